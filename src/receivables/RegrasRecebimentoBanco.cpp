/*
 * Computes and checks the amounts of a receipt line and adds up net amounts. AtualizaValor derives
 * one total from the other, and the two checks return the first message that applies, or nothing;
 * they are separate calls that the caller has to make itself.
 */
#include "src/receivables/RegrasRecebimentoBanco.h"

#include "src/foundation/core/Formatacao.h"

namespace korva::recebimento {

using platform::Decimal;

ValoresLinha AtualizaValor(ValoresLinha v, TotalDigitado digitado)
{
    // Gross 100 with surcharge 5 and deduction 3 gives net 102; typing net 102 leads back to gross
    // 100.
    if (digitado == TotalDigitado::Bruto)
        v.liquido = v.bruto + v.acrescimo1 + v.acrescimo2 - v.desconto1 - v.desconto2;
    else
        v.bruto = v.liquido - v.acrescimo1 - v.acrescimo2 + v.desconto1 + v.desconto2;
    return v;
}

std::optional<QString> ContaFaltando(const ValoresLinha& v, const ContasLinha& c)
{
    // The table refers to the caller's amounts and accounts without copying them, and its row
    // order decides which message comes first.
    const struct {
        const Decimal& valor;
        const QString& conta;
        const char* mensagem;
    } regras[] = {
        {v.acrescimo1, c.acrescimo1, "Falta Conta Acréscimo 1 !"},
        {v.acrescimo2, c.acrescimo2, "Falta Conta Acréscimo 2 !"},
        {v.desconto1, c.desconto1, "Falta Conta Desconto 1 !"},
        {v.desconto2, c.desconto2, "Falta Conta Desconto 2 !"},
    };
    // An amount of zero or less needs no account, and an account of blanks only counts as missing.
    for (const auto& r : regras)
        if (r.valor > Decimal() && r.conta.trimmed().isEmpty())
            return QString::fromUtf8(r.mensagem);
    return std::nullopt;
}

std::optional<QString> ValorNegativo(const ValoresLinha& v)
{
    const std::pair<const Decimal&, const char*> valores[] = {
        {v.bruto, "Valor Bruto"},     {v.acrescimo1, "Acréscimo 1"}, {v.acrescimo2, "Acréscimo 2"},
        {v.desconto1, "Desconto 1"},  {v.desconto2, "Desconto 2"},   {v.liquido, "Valor Líquido"},
    };
    for (const auto& [valor, nome] : valores)
        if (valor.IsNegative())
            return QStringLiteral("O %1 não pode ser negativo!").arg(QString::fromUtf8(nome));
    return std::nullopt;
}

Decimal TotalLiquido(const std::vector<Decimal>& liquidos)
{
    // Starts at zero, which is also the answer for an empty list.
    Decimal total;
    for (const Decimal& l : liquidos)
        total += l;
    return total;
}

QString FormataTotal(const Decimal& valor) { return FormatFloat(QStringLiteral("#,###,###,##0.00"), valor); }

}  // namespace korva::recebimento
