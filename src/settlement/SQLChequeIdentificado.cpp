#include "src/settlement/SQLChequeIdentificado.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::credito::sql {

namespace ks = korva::sql;
using platform::Decimal;

namespace {

QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
std::optional<qint64> Codigo(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

}  // namespace

std::optional<ChequeLocalizado> LocalizaCheque(const QString& chave, qint64 credito)
{
    bool numero = false;
    const qint64 sequencial = chave.trimmed().toLongLong(&numero);
    if (!numero)
        return std::nullopt;
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT p.sequencial_cheque_pre,
       CASE WHEN p.codigo_indice IS NULL OR p.codigo_indice = cc.codigo_indice THEN 1 ELSE 0 END mesma_moeda
  FROM korva_fin.cheque_pre p
  LEFT JOIN korva_fin.credito_indefinido ci ON ci.sequencial_credito_indefinido = :credito
  LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
 WHERE p.sequencial_cheque_pre = :chave AND p.data_baixa IS NULL
   AND p.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas))SQL"),
                      {{"chave", sequencial}, {"credito", credito}});
    if (q->Eof())
        return std::nullopt;
    return ChequeLocalizado{q->FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->AsLargeInt(),
                            q->FieldByName(QStringLiteral("MESMA_MOEDA"))->AsInteger() == 1};
}

std::optional<ChequeNaDataDoCredito> LeChequeNaDataDoCredito(qint64 credito, qint64 cheque)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT pkg_cheque_pre.valor_aberto(:cheque, m.data::date) aberto,
       pkg_cheque_pre.valor_atualizado(:cheque_atualizado, m.data::date) atualizado,
       coalesce(tb.calcular_juro, 0) calcular_juro,
       pa.codigo_empresa tem_parametros, pa.rec_acrescimo1, pa.rec_acrescimo2,
       coalesce(pa.rec_acrescimo1_mora, 0) rec_acrescimo1_mora
  FROM korva_fin.credito_indefinido ci
  JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = ci.codigo_tipo_baixa
  LEFT JOIN korva_fin.parametros pa ON pa.codigo_empresa = cc.codigo_empresa
 WHERE ci.sequencial_credito_indefinido = :credito)SQL"),
                      {{"cheque", cheque}, {"cheque_atualizado", cheque}, {"credito", credito}});
    if (q->Eof() || q->FieldByName(QStringLiteral("TEM_PARAMETROS"))->IsNull())
        return std::nullopt;
    ChequeNaDataDoCredito c;
    c.valores.aberto = q->FieldByName(QStringLiteral("ABERTO"))->AsDecimal();
    c.valores.atualizado = q->FieldByName(QStringLiteral("ATUALIZADO"))->AsDecimal();
    c.valores.calcularJuro = q->FieldByName(QStringLiteral("CALCULAR_JURO"))->AsInteger() == 1;
    c.valores.moraNoAcrescimo1 = q->FieldByName(QStringLiteral("REC_ACRESCIMO1_MORA"))->AsInteger() == 1;
    c.contaAcrescimo1 = Codigo(q->FieldByName(QStringLiteral("REC_ACRESCIMO1"))->Value());
    c.contaAcrescimo2 = Codigo(q->FieldByName(QStringLiteral("REC_ACRESCIMO2"))->Value());
    return c;
}

qint64 GravaChequeIdentificado(const ChequeIdentificado& c)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    const auto& v = c.valores;
    ks::Executa(QStringLiteral(R"SQL(/*PRG # 6359*/
INSERT INTO korva_fin.movimento_cheque_pre
       (sequencial_movimento_bancario, sequencial_cheque_pre, codigo_tipo_baixa, tipo, valor_bruto, valor_liquido,
        acrescimo1, acrescimo2, desconto1, desconto2, data,
        conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2)
VALUES (:movimento, :cheque, :tipo_baixa, 1, CAST(:bruto AS numeric), CAST(:liquido AS numeric),
        CAST(:acrescimo1 AS numeric), CAST(:acrescimo2 AS numeric), CAST(:desconto1 AS numeric),
        CAST(:desconto2 AS numeric), CAST(:data AS date),
        :conta_acrescimo1, :conta_acrescimo2, :conta_desconto1, :conta_desconto2))SQL"),
                {{"movimento", c.movimento}, {"cheque", c.cheque}, {"tipo_baixa", Nulo(c.tipoBaixa)},
                 {"bruto", v.bruto.ToString()}, {"liquido", v.liquido.ToString()},
                 {"acrescimo1", v.acrescimo1.ToString()}, {"acrescimo2", v.acrescimo2.ToString()},
                 {"desconto1", v.desconto1.ToString()}, {"desconto2", v.desconto2.ToString()},
                 {"data", c.data}, {"conta_acrescimo1", Nulo(c.contaAcrescimo1)},
                 {"conta_acrescimo2", Nulo(c.contaAcrescimo2)}, {"conta_desconto1", Nulo(c.contaDesconto1)},
                 {"conta_desconto2", Nulo(c.contaDesconto2)}});
    const qint64 chave =
        ks::Valor(QStringLiteral("INSERT INTO korva_fin.credito_identificado_cheque"
                                 " (id_credito_identificado_cheque, sequencial_credito_indefinido, sequencial_cheque_pre,"
                                 "  valor_liquido, sequencial_movimento_bancario)"
                                 " VALUES (nextval('korva_fin.sq_credito_identificado_cheque'), :credito, :cheque,"
                                 "         CAST(:valor AS numeric), :movimento)"
                                 " RETURNING id_credito_identificado_cheque"),
                  {{"credito", c.credito}, {"cheque", c.cheque}, {"valor", v.liquido.ToString()},
                   {"movimento", c.movimento}})
            .toLongLong();
    transacao.Commit();
    return chave;
}

bool ExcluiChequeIdentificado(qint64 idCreditoIdentificadoCheque)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    auto q = ks::Abre(QStringLiteral("DELETE FROM korva_fin.credito_identificado_cheque"
                                     " WHERE id_credito_identificado_cheque = :id"
                                     " RETURNING sequencial_movimento_bancario, sequencial_cheque_pre"),
                      {{"id", idCreditoIdentificadoCheque}});
    if (q->Eof())
        return false;
    ks::Executa(QStringLiteral("DELETE FROM korva_fin.movimento_cheque_pre"
                               " WHERE sequencial_movimento_bancario = :movimento AND sequencial_cheque_pre = :cheque"),
                {{"movimento", q->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->Value()},
                 {"cheque", q->FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->Value()}});
    transacao.Commit();
    return true;
}

std::optional<QDate> UltimaDataMovimentoCheque(qint64 cheque)
{
    const QVariant data = ks::Valor(QStringLiteral("SELECT to_char(max(data), 'YYYY-MM-DD')"
                                                   "  FROM korva_fin.movimento_cheque_pre"
                                                   " WHERE sequencial_cheque_pre = :cheque"),
                                    {{"cheque", cheque}});
    if (data.isNull())
        return std::nullopt;
    return QDate::fromString(data.toString(), Qt::ISODate);
}

}  // namespace korva::liquidacao::credito::sql
