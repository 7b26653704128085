/*
 * Supports the cost distribution of an import: it looks up the descriptions of ledger accounts and
 * cost objects, checks a distribution row and splits freight over items. The look-ups return an
 * empty optional when the code is not found, and the other two functions only calculate.
 */
#include "src/xml_import/DistribuicaoCustoImportacao.h"

#include "platform/db/Query.h"

namespace korva::xml {

std::optional<QString> DescricaoContaContabil(platform::db::Database& banco, const QString& conta, qint64 codigoEmpresa)
{
    // Accounts are kept by the head office; a branch reaches them through
    // its row in the branch table.
    platform::db::Query q(&banco);
    // An account of the company itself sorts before one reached through the branch table, so the
    // company's own description wins when both have the same account.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT C.DESCRICAO
  FROM KORVA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                                  FROM KORVA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY CASE WHEN C.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("CONTA"))->SetAsString(conta.trimmed());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0)->AsString();
}

// The code arrives as typed text; anything that is not an integer counts as not found, without a
// query.
std::optional<QString> DescricaoObjetoCusto(platform::db::Database& banco, const QString& codigo)
{
    bool numero = false;
    const qint64 valor = codigo.trimmed().toLongLong(&numero);
    if (!numero)
        return std::nullopt;
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(
        "SELECT DESCRICAO FROM KORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"));
    q.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetAsInteger(valor);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0)->AsString().left(19);
}

// Refuses only a row with an account above 0 and a value of 0; an empty text means the row is
// accepted.
QString VerificaLinhaDistribuicao(const platform::Decimal& valor, const std::optional<platform::Decimal>& conta)
{
    if (valor.IsZero() && conta && conta->Sign() > 0)
        return QStringLiteral("É necessário informar o Valor! ");
    return {};
}

// Returns one part per item in the same order, or an empty vector when the values sum to 0, so
// check the size before indexing.
std::vector<platform::Decimal> RateiaFreteProporcional(const std::vector<platform::Decimal>& valoresItens,
                                                       const platform::Decimal& total)
{
    std::vector<platform::Decimal> partes;
    platform::Decimal soma;
    for (const platform::Decimal& v : valoresItens)
        soma = soma + v;
    // An invoice of no value has nothing to weigh the freight by.
    if (soma.IsZero())
        return partes;
    // The ratio keeps 20 places and only the product is rounded to cents: items of 100 and 300
    // share 50.00 as 12.50 and 37.50. Parts are rounded one by one, so 10.00 over three equal
    // items gives 3.33 each.
    for (const platform::Decimal& v : valoresItens)
        partes.push_back((v.Divide(soma, 20, platform::Rounding::HalfEven) * total).Round(2, platform::Rounding::HalfEven));
    return partes;
}

}  // namespace korva::xml
