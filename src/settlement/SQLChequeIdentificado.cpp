/*
 * Ties a cheque to an unidentified credit: finds the cheque, values it on the day of the credit's
 * bank movement, and records, changes or removes its use. LocalizaCheque or the lookup text yields
 * the cheque's key, LeChequeNaDataDoCredito turns it into values and default accounts, and
 * GravaChequeIdentificado stores the outcome. A cheque's use is a row of movimento_cheque_pre,
 * addressed by bank movement and cheque together, plus an optional row linking it to the credit.
 * The functions that write open their own transaction on the shared connection.
 */
#include "src/settlement/SQLChequeIdentificado.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::credito::sql {

namespace ks = korva::sql;
using platform::Decimal;

namespace {

// Binds a missing key as null, so that the column stays empty instead of holding 0.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
// The reverse of Nulo: a null column becomes none, which keeps "no account" apart from an account
// with key 0.
std::optional<qint64> Codigo(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

}  // namespace

// A typed number is compared by value: with bank 1, " 0123 " finds a cheque stored as '000123',
// since both are 123. Agency and account are compared as exact text after trimming, so '12' does
// not find '0012'. A stored number holding anything but digits is not found by number. Among
// several matches the lowest key wins.
std::optional<ChequeLocalizado> LocalizaCheque(const PesquisaCheque& pesquisa, qint64 credito)
{
    const QString texto = pesquisa.texto.trimmed();
    bool numero = false;
    const qint64 valor = texto.toLongLong(&numero);
    bool bancoNumero = false;
    const qint64 banco = pesquisa.banco.trimmed().toLongLong(&bancoNumero);
    // The statement compares this with 0, 1 and 2, so the values of CriterioCheque and the
    // branches of its WHERE have to change together.
    const int criterio = static_cast<int>(pesquisa.criterio);
    // A bar code may pass without being a number, as it can hold letters or be too long for a
    // qint64. :numero is then bound as null, which does no harm because the bar code branch does
    // not read it.
    if ((pesquisa.criterio != CriterioCheque::CodigoBarra && !numero)
        || (pesquisa.criterio == CriterioCheque::Numero && !bancoNumero))
        return std::nullopt;
    // A cheque in another currency is still returned, with mesma_moeda 0, so the caller can tell
    // it from a cheque that does not exist. A cheque without a currency counts as equal. The
    // credit is reached through left joins, so one without a bank account does not hide the
    // cheque; it gives 0 unless the cheque has no currency either.
    auto q = ks::Abre(QStringLiteral(R"SQL(/*PRG # 6359*/
SELECT p.sequencial_cheque_pre,
       CASE WHEN p.codigo_indice IS NULL OR p.codigo_indice = cc.codigo_indice THEN 1 ELSE 0 END mesma_moeda
  FROM korva_fin.cheque_pre p
  LEFT JOIN korva_fin.credito_indefinido ci ON ci.sequencial_credito_indefinido = :credito
  LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
 WHERE p.data_baixa IS NULL
   AND p.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)
   AND ((CAST(:criterio AS integer) = 0 AND p.sequencial_cheque_pre = CAST(:numero AS numeric))
        OR (CAST(:criterio AS integer) = 1 AND p.numero_cheque ~ '^[0-9]+$'
            AND CAST(p.numero_cheque AS numeric) = CAST(:numero AS numeric)
            AND p.codigo_banco = CAST(:banco AS numeric) AND p.codigo_agencia = CAST(:agencia AS varchar)
            AND p.conta = CAST(:conta AS varchar))
        OR (CAST(:criterio AS integer) = 2 AND p.codigo_barra = CAST(:codigo AS varchar)))
 ORDER BY p.sequencial_cheque_pre LIMIT 1)SQL"),
                      {{"credito", credito},
                       {"criterio", criterio},
                       {"numero", numero ? QVariant(valor) : QVariant()},
                       {"banco", bancoNumero ? QVariant(banco) : QVariant()},
                       {"agencia", pesquisa.agencia.trimmed()},
                       {"conta", pesquisa.conta.trimmed()},
                       {"codigo", texto}});
    if (q->Eof())
        return std::nullopt;
    return ChequeLocalizado{q->FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->AsLargeInt(),
                            q->FieldByName(QStringLiteral("MESMA_MOEDA"))->AsInteger() == 1};
}

// The part named cr holds the credit's currency and date, and the cross join hands them to each
// cheque; a credit without a bank movement therefore gives an empty list. Unlike LocalizaCheque,
// this leaves out cheques of another currency. The coalesce keeps cheques without a number in
// reach of a pattern such as '%'. ORDER BY 1 sorts by the key, so it depends on "Chave" staying
// first.
QString TextoPesquisaChequesCredito()
{
    return QStringLiteral(R"SQL(/*PRG # 6697*/
WITH cr AS (SELECT cc.codigo_indice, m.data::date data
              FROM korva_fin.credito_indefinido ci
              JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
              LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
             WHERE ci.sequencial_credito_indefinido = CAST(:credito AS numeric))
SELECT p.sequencial_cheque_pre "Chave", p.numero_cheque "Cheque", p.codigo_barra "Código Barra",
       p.codigo_banco "Banco", p.codigo_agencia "Agência", p.conta "Conta", i.cifra "Moeda", p.valor "Valor",
       p.data_vencimento "Data Vencimento", c.razao_social "Cliente",
       pkg_cheque_pre.valor_aberto(p.sequencial_cheque_pre, cr.data) "Valor Aberto",
       pkg_cheque_pre.valor_atualizado(p.sequencial_cheque_pre, cr.data) "Valor Atualizado"
  FROM korva_fin.cheque_pre p
  CROSS JOIN cr
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = p.codigo_indice
 WHERE p.data_baixa IS NULL
   AND p.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)
   AND (p.codigo_indice IS NULL OR p.codigo_indice = cr.codigo_indice)
   AND coalesce(p.numero_cheque, '') LIKE :WordSearch
 ORDER BY 1)SQL");
}

// Reads by key alone, without checking company or settlement, so the key should come from a search
// that did. An unknown key gives empty texts. The fields match what PesquisaCheque takes for a
// search by number or by bar code.
ChequeEscolhido LeChequeEscolhido(qint64 cheque)
{
    auto q = ks::Abre(QStringLiteral("SELECT numero_cheque, codigo_barra, codigo_banco, codigo_agencia, conta"
                                     "  FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = :cheque"),
                      {{"cheque", cheque}});
    ChequeEscolhido e;
    if (q->Eof())
        return e;
    e.numero = q->FieldByName(QStringLiteral("NUMERO_CHEQUE"))->AsString();
    e.codigoBarra = q->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString();
    e.banco = q->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString();
    e.agencia = q->FieldByName(QStringLiteral("CODIGO_AGENCIA"))->AsString();
    e.conta = q->FieldByName(QStringLiteral("CONTA"))->AsString();
    return e;
}

// The date comes from the credit's bank movement, and the financial parameters from the company
// that owns the movement's account, not from the cheque's company. A credit without a settlement
// kind gets calcularJuro false through the coalesce.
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
    // Two cases end here: no credit with a bank movement, and a credit whose account's company has
    // no row in parametros. The second still returns a row because of the left join, and is
    // recognised by codigo_empresa, the join column, being null.
    if (q->Eof() || q->FieldByName(QStringLiteral("TEM_PARAMETROS"))->IsNull())
        return std::nullopt;
    ChequeNaDataDoCredito c;
    c.valores.aberto = q->FieldByName(QStringLiteral("ABERTO"))->AsDecimal();
    c.valores.atualizado = q->FieldByName(QStringLiteral("ATUALIZADO"))->AsDecimal();
    c.valores.calcularJuro = q->FieldByName(QStringLiteral("CALCULAR_JURO"))->AsInteger() == 1;
    c.valores.moraNoAcrescimo1 = q->FieldByName(QStringLiteral("REC_ACRESCIMO1_MORA"))->AsInteger() == 1;
    // The default accounts may be unset even where parameters exist, so they stay optional.
    c.contaAcrescimo1 = Codigo(q->FieldByName(QStringLiteral("REC_ACRESCIMO1"))->Value());
    c.contaAcrescimo2 = Codigo(q->FieldByName(QStringLiteral("REC_ACRESCIMO2"))->Value());
    return c;
}

// The net value is what the credit gives up and what the link row stores, while the gross value
// goes with the cheque. Surcharges and discounts make the two differ, so they must not be swapped
// in the check below.
qint64 GravaChequeIdentificado(const ChequeIdentificado& c)
{
    // Opened before ConfereIdentificacao so that the check and both inserts share one transaction.
    // With the check outside it, the credit or the cheque could change between being read and
    // being written.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    const auto& v = c.valores;
    // Credit and cheque held and read again: another clerk may have used them.
    ConfereIdentificacao(c.credito, v.liquido, std::nullopt, c.cheque, v.bruto, std::nullopt);
    // Amounts travel as text and are cast to numeric in the statement, so they do not pass through
    // floating point. Accounts and settlement kind that are not given are stored as null.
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
    // The movement has to be committed on this path too. The 0 tells the caller that no link key
    // exists.
    if (!c.vinculo) {
        transacao.Commit();
        return 0;
    }
    // RETURNING hands back the key drawn from the sequence by this very insert, so no second read
    // is needed.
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
    // One commit covers both rows, so a failed link insert does not leave a committed movement
    // without its link.
    transacao.Commit();
    return chave;
}

// The id is that of the link row, as returned by GravaChequeIdentificado, not that of the cheque
// or the credit.
bool ExcluiChequeIdentificado(qint64 idCreditoIdentificadoCheque)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    // The link goes first because its deleted row supplies the bank movement and the cheque, the
    // pair needed to find the other row.
    auto q = ks::Abre(QStringLiteral("DELETE FROM korva_fin.credito_identificado_cheque"
                                     " WHERE id_credito_identificado_cheque = :id"
                                     " RETURNING sequencial_movimento_bancario, sequencial_cheque_pre"),
                      {{"id", idCreditoIdentificadoCheque}});
    // No link with this id, for instance on a second call: no movement is touched and the answer
    // is false.
    if (q->Eof())
        return false;
    // The result does not depend on how many movements this removes; true says that the link was
    // there.
    ks::Executa(QStringLiteral("DELETE FROM korva_fin.movimento_cheque_pre"
                               " WHERE sequencial_movimento_bancario = :movimento AND sequencial_cheque_pre = :cheque"),
                {{"movimento", q->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->Value()},
                 {"cheque", q->FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->Value()}});
    transacao.Commit();
    return true;
}

// The order in contas is surcharge 1, surcharge 2, discount 1, discount 2. All four columns are
// overwritten, so an empty entry clears its account: {10, none, none, 7} leaves 10 in
// conta_acrescimo1, 7 in conta_desconto2 and null in the other two. To change one account, pass
// the current values of the others.
void AlteraContasChequeIdentificado(qint64 movimento, qint64 cheque, const std::array<std::optional<qint64>, 4>& contas)
{
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    ks::Executa(QStringLiteral(R"SQL(/*PRG # 6697*/
UPDATE korva_fin.movimento_cheque_pre
   SET conta_acrescimo1 = :ca1, conta_acrescimo2 = :ca2, conta_desconto1 = :cd1, conta_desconto2 = :cd2
 WHERE sequencial_movimento_bancario = :movimento AND sequencial_cheque_pre = :cheque)SQL"),
                {{"ca1", Nulo(contas[0])}, {"ca2", Nulo(contas[1])}, {"cd1", Nulo(contas[2])}, {"cd2", Nulo(contas[3])},
                 {"movimento", movimento}, {"cheque", cheque}});
    transacao.Commit();
}

// The open value here is as of the current day from korva.agora(), returned as data_dia, and not
// as of the credit's date used by LeChequeNaDataDoCredito. A client code without a client row
// still shows as the code and a dash. The caller owns the query and should expect no row for an
// unknown key.
std::unique_ptr<platform::db::Query> ChequeNaLinha(qint64 cheque)
{
    return ks::Abre(QStringLiteral(R"SQL(/*PRG # 6697*/
SELECT p.numero_cheque, p.codigo_cliente || ' - ' || coalesce(c.razao_social, '') cliente,
       p.data_vencimento vencimento, p.valor, korva.agora()::date data_dia,
       pkg_cheque_pre.valor_aberto(p.sequencial_cheque_pre, korva.agora()::date) valor_aberto_dia
  FROM korva_fin.cheque_pre p
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.sequencial_cheque_pre = :cheque)SQL"),
                    {{"cheque", cheque}});
}

// max over no movements still returns one row, holding null, and that null becomes none. The date
// is fetched as YYYY-MM-DD text, the form that Qt::ISODate parses.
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
