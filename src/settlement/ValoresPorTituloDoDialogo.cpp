/*
 * Reads the amounts and account keys of an edited row into a ValoresDocumento, and tells when a
 * typed account number has no description beside it.
 */
#include "src/settlement/ValoresPorTituloDoDialogo.h"

#include "platform/db/DataSet.h"

namespace korva::liquidacao::credito::portitulo {

using platform::Decimal;

namespace {

Decimal ValorDe(const platform::db::DataSet& q, const char* campo)
{
    // A null amount counts as zero, so the sums made with it need no null test.
    const auto* f = q.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

std::optional<qint64> CodigoDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    // Null, blank and 0 all mean that no account was given. The blank test comes before the number
    // is read.
    if (f->IsNull() || f->AsString().trimmed().isEmpty() || f->AsLargeInt() == 0)
        return std::nullopt;
    return f->AsLargeInt();
}

}  // namespace

ValoresDocumento ValoresDaLinha(const platform::db::DataSet& linha)
{
    ValoresDocumento v;
    v.bruto = ValorDe(linha, "VALOR_BRUTO");
    v.liquido = ValorDe(linha, "VALOR_LIQUIDO");
    // The order is fixed: accruals 1 and 2, then discounts 1 and 2. The accounts below follow it,
    // so that position 2, for example, is discount 1 in both lists.
    v.acrescimos = {ValorDe(linha, "ACRESCIMO1"), ValorDe(linha, "ACRESCIMO2"), ValorDe(linha, "DESCONTO1"),
                    ValorDe(linha, "DESCONTO2")};
    v.contas = {CodigoDe(linha, "CONTA_ACRESCIMO1"), CodigoDe(linha, "CONTA_ACRESCIMO2"),
                CodigoDe(linha, "CONTA_DESCONTO1"), CodigoDe(linha, "CONTA_DESCONTO2")};
    return v;
}

std::optional<QString> ContaNaoEncontrada(const platform::db::DataSet& linha, int par)
{
    // Both tables are indexed by par, which must be 0 to 3; their entries have to stay in the same
    // order.
    static const char* const kContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    static const char* const kDescricoes[4] = {"DESCRICAO_CONTA_CA1", "DESCRICAO_CONTA_CA2", "DESCRICAO_CONTA_CD1",
                                               "DESCRICAO_CONTA_CD2"};
    const QString numero = linha.FieldByName(QLatin1String(kContas[par]))->AsString().trimmed();
    // A blank number is no refusal. Number "123" with a blank description is refused, and with a
    // description it is accepted.
    if (numero.isEmpty() || !linha.FieldByName(QLatin1String(kDescricoes[par]))->AsString().trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("A conta contábil %1 não existe nesta empresa !").arg(numero);
}

}  // namespace korva::liquidacao::credito::portitulo
