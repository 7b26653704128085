/*
 * Holds the decisions behind supplier credits: which situations are listed, whether the linked
 * titles match the credit, and what a new payment starts with. A title that was found passes
 * RecusaTitulo first; its starting values are then calculated, and the accounts are chosen from
 * those values.
 */
#include "src/payments/RegrasCreditoPagar.h"

using platform::Decimal;
using platform::Rounding;

namespace korva::pagamento::credito {

CaixasSituacao AposClique(CaixasSituacao caixas, bool clicouPendentes)
{
    // The boxes arrive with the click already applied. If unticking "pendentes" left both off,
    // "identificados" is turned on, and the other way round.
    if (!caixas.pendentes && !caixas.identificados) {
        if (clicouPendentes)
            caixas.identificados = true;
        else
            caixas.pendentes = true;
    }
    return caixas;
}

bool BlocoPendente(const CaixasSituacao& c) { return c.pendentes && !c.identificados; }
bool BlocoIdentificado(const CaixasSituacao& c) { return c.identificados && !c.pendentes; }

QString TextoSituacao(const CaixasSituacao& c)
{
    if (BlocoPendente(c))
        return QStringLiteral("Situação: Pendente");
    if (BlocoIdentificado(c))
        return QStringLiteral("Situação: Identificado");
    return QStringLiteral("Situação: Pendente, Identificado");
}

namespace {

// As the amounts are shown: to the cent, half away from zero.
Decimal Centavos(const Decimal& valor) { return valor.Round(2, Rounding::HalfAwayFromZero); }

}  // namespace

// Shares its rounding with the test below, so a credit cannot be both identified and overdrawn: a
// total of 99.995 becomes 100.00 and matches a credit of 100.00.
bool CreditoIdentificado(const Decimal& total, const Decimal& valor) { return Centavos(total) == Centavos(valor); }
bool TotalUltrapassaCredito(const Decimal& total, const Decimal& valor) { return Centavos(total) > Centavos(valor); }

std::optional<qint64> ChaveDigitada(const QString& texto)
{
    bool ok = false;
    const qint64 chave = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return chave;
}

std::optional<QString> RecusaTitulo(const std::optional<TituloEncontrado>& titulo, const CreditoDoPagamento& credito)
{
    if (!titulo)
        return QString::fromUtf8(kTituloInexistente);
    // Currency is tested before supplier, so a title wrong in both gets the currency message.
    if (titulo->indice != credito.indice)
        return QString::fromUtf8(kMoedaDiferente);
    if (titulo->fornecedor != credito.fornecedor)
        return QString::fromUtf8(kOutroFornecedor);
    return std::nullopt;
}

// The charges are taken by value, so setting the rates to 1 does not reach the caller's copy.
// RecusaTitulo's currency check is what makes a rate of 1 right.
ValoresBaixa ValoresPagamentoCredito(EncargosTitulo titulo, const DistribuicaoEncargos& flags, const QDate& hoje)
{
    // No conversion: the title is in the credit's currency.
    titulo.taxaAberto = Decimal(1);
    titulo.taxaValor = Decimal(1);
    // One date fills all three date arguments, so the calculation sees no gap between them.
    return CalculaValoresDialogo(titulo, flags, hoje, hoje, hoje);
}

NumerosContas ContasPagamentoCredito(const ValoresBaixa& v, const NumerosContas& padroes)
{
    // The order here must match that of the default accounts, since both are read by the same
    // index: two increases, then two discounts.
    const Decimal valores[4] = {v.acrescimo1, v.acrescimo2, v.desconto1, v.desconto2};
    NumerosContas contas;
    for (size_t i = 0; i < 4; ++i)
        contas[i] = valores[i].IsZero() ? QString() : padroes[i];
    return contas;
}

}  // namespace korva::pagamento::credito
