/*
 * Takes new keys from the server's sequences, opens, fills, settles or cancels a settlement
 * transaction through the routines of pkg_transacao_liquidacao, and updates a few columns
 * directly. The two key functions run without a guard; the others bind their values on a Comando
 * and run in the caller's transaction, which they never commit. A caller draws the key first and
 * then passes it to the routine that creates the row. Row counts are ignored, so an UPDATE or
 * DELETE whose key matches nothing ends quietly.
 */
#include "src/records/settlement/TransacaoLiquidacao.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::liquidacao {

// The key is drawn outside any guard the caller holds. A PostgreSQL sequence does not go back on
// rollback, so an abandoned key leaves a gap and is not given out again.
qint64 ProximaTransacaoLiquidacao()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_liquidacao')"), {}).toLongLong();
}

// Draws from a different sequence than the transaction's key, so the two kinds of id are not
// interchangeable even when their numbers match.
qint64 ProximoTipoBaixa()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_tipo_baixa')"), {}).toLongLong();
}

void GeraTransacaoLiquidacao(platform::db::Transaction& transacao, const AberturaTransacao& a)
{
    // a.id must already be drawn from ProximaTransacaoLiquidacao, as nothing is returned from
    // here. An invalid dataBase is bound as null; a valid one goes as the start of its day.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(CAST(:id AS numeric), "
                           "CAST(:empresa AS numeric), CAST(:local AS numeric), CAST(:data_base AS timestamp))"))
        .Inteiro(QStringLiteral("id"), a.id)
        .Inteiro(QStringLiteral("empresa"), a.empresa)
        .Inteiro(QStringLiteral("local"), a.empresaLocal)
        .Data(QStringLiteral("data_base"), a.dataBase)
        .Executa(transacao);
}

void GeraTransacaoTipoBaixa(platform::db::Transaction& transacao, const ValorTipoBaixa& v)
{
    Comando comando(BancoCompartilhado(),
                    QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_tipo_baixa(CAST(:id AS numeric), "
                                   "CAST(:transacao AS numeric), CAST(:tipo AS numeric), CAST(:valor AS numeric), "
                                   "CAST(:troco AS numeric), CAST(:comprovante AS varchar), "
                                   "CAST(:pagamento AS timestamp), CAST(:fatura AS varchar))"));
    // Names tie the values to the statement, so the binding order is free. The order that matters
    // is that of the CALL's arguments, where the payment date comes before the invoice number.
    comando.Inteiro(QStringLiteral("id"), v.id)
        .Inteiro(QStringLiteral("transacao"), v.transacao)
        .Inteiro(QStringLiteral("tipo"), v.tipoBaixa)
        .Numero(QStringLiteral("valor"), v.valor)
        .Numero(QStringLiteral("troco"), v.trocoCheque)
        .Texto(QStringLiteral("comprovante"), v.comprovanteRetencao)
        .Texto(QStringLiteral("fatura"), v.numeroFatura);
    // Data takes a plain QDate, so a missing payment date becomes an invalid one, which Data binds
    // as null. The routine thus gets null for "no date" instead of some default day.
    comando.Data(QStringLiteral("pagamento"), v.dataPagamento.value_or(QDate()));
    comando.Executa(transacao);
}

void CancelaTransacaoLiquidacao(platform::db::Transaction& transacao, qint64 id)
{
    // The id goes to the server as given, 0 included; the decision on what may be cancelled is
    // left to the routine.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(CAST(:id AS numeric))"))
        .Inteiro(QStringLiteral("id"), id)
        .Executa(transacao);
}

void ValidaTransacaoLiquidacao(platform::db::Transaction& transacao, qint64 id)
{
    // Returns nothing when the transaction is accepted: a refusal reaches the caller as an
    // exception, so it has to run before LiquidacaoTitulos and within the same guard to stop the
    // settlement.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.valida_transacao_liquidacao(CAST(:id AS numeric))"))
        .Inteiro(QStringLiteral("id"), id)
        .Executa(transacao);
}

void LiquidacaoTitulos(platform::db::Transaction& transacao, qint64 id, qint64 empresa, const QString& origem)
{
    // The third argument is fixed at 1 for all callers of this function. The origin passes through
    // NULLIF before the cast, so the routine sees null where the caller has none.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.liquidacao_titulos(CAST(:id AS numeric), "
                           "CAST(:empresa AS numeric), 1, CAST(NULLIF(:origem, '') AS varchar))"))
        .Inteiro(QStringLiteral("id"), id)
        .Inteiro(QStringLiteral("empresa"), empresa)
        .Texto(QStringLiteral("origem"), origem)
        .Executa(transacao);
}

void GravaCabecalho(platform::db::Transaction& transacao, const CabecalhoTransacao& c)
{
    // The account and the rate are optionals and clear their columns when empty. The currency is a
    // plain qint64, so an indice of 0 is written as 0 and not as null. All four columns are
    // written each time, so c must hold the unchanged ones too.
    Comando(BancoCompartilhado(),
            QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET sequencial_conta_corrente = CAST(:conta AS numeric), "
                           "data_baixa = CAST(:data AS timestamp), codigo_indice = CAST(:indice AS numeric), "
                           "tc_valor = CAST(:tc AS numeric) WHERE id_transacao_liquidacao = CAST(:id AS numeric)"))
        .Inteiro(QStringLiteral("conta"), c.conta)
        .Data(QStringLiteral("data"), c.dataBaixa)
        .Inteiro(QStringLiteral("indice"), c.indice)
        .Numero(QStringLiteral("tc"), c.tcValor)
        .Inteiro(QStringLiteral("id"), c.id)
        .Executa(transacao);
}

void AtualizaConversaoValores(platform::db::Transaction& transacao, qint64 id, qint64 indiceConta,
                              const QDate& dataBase, qint64 empresaLocal)
{
    // Passes the index whose rate the server is to look up; AtualizaConversao below passes the
    // conversion value itself. The second argument is therefore a code here and an amount there,
    // and the two calls cannot be swapped.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.atualiza_conversao_valores(CAST(:id AS numeric), "
                           "CAST(:indice AS numeric), CAST(:data_base AS timestamp), CAST(:local AS numeric))"))
        .Inteiro(QStringLiteral("id"), id)
        .Inteiro(QStringLiteral("indice"), indiceConta)
        .Data(QStringLiteral("data_base"), dataBase)
        .Inteiro(QStringLiteral("local"), empresaLocal)
        .Executa(transacao);
}

void AtualizaConversao(platform::db::Transaction& transacao, qint64 id, const platform::Decimal& valorConversao,
                       const QDate& dataBase, qint64 empresaLocal)
{
    // The Decimal is bound as a decimal and cast to numeric, so the rate does not pass through a
    // floating-point number on its way into the statement.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.atualiza_conversao(CAST(:id AS numeric), "
                           "CAST(:valor AS numeric), CAST(:data_base AS timestamp), CAST(:local AS numeric))"))
        .Inteiro(QStringLiteral("id"), id)
        .Numero(QStringLiteral("valor"), valorConversao)
        .Data(QStringLiteral("data_base"), dataBase)
        .Inteiro(QStringLiteral("local"), empresaLocal)
        .Executa(transacao);
}

void GravaObservacaoTipoBaixa(platform::db::Transaction& transacao, qint64 idTransacaoTipoBaixa,
                              const QString& observacao)
{
    // Replaces the whole observation instead of adding to it. It becomes visible to other
    // connections when the caller commits.
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE korva_fin.transacao_tipo_baixa SET observacao = "
                                                 "CAST(:observacao AS varchar) "
                                                 "WHERE id_transacao_tipo_baixa = CAST(:id AS numeric)"))
        .Texto(QStringLiteral("observacao"), observacao)
        .Inteiro(QStringLiteral("id"), idTransacaoTipoBaixa)
        .Executa(transacao);
}

void GravaArmazemTipoBaixa(platform::db::Transaction& transacao, qint64 idTransacaoTipoBaixa, qint64 idArmazem)
{
    // idArmazem is wrapped in a filled optional, so 0 is stored as 0; this function cannot clear
    // the warehouse to null.
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE korva_fin.transacao_tipo_baixa SET id_armazem = "
                                                 "CAST(:armazem AS numeric) "
                                                 "WHERE id_transacao_tipo_baixa = CAST(:id AS numeric)"))
        .Inteiro(QStringLiteral("armazem"), idArmazem)
        .Inteiro(QStringLiteral("id"), idTransacaoTipoBaixa)
        .Executa(transacao);
}

void ExcluiTituloPagarDaCompensacao(platform::db::Transaction& transacao, qint64 tituloPagar)
{
    // Removes just this title's number from list 99. The other numbers picked there stay, and a
    // title that is not in the list is no error.
    Comando(BancoCompartilhado(), QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99 "
                                                 "AND numero = CAST(:titulo AS numeric)"))
        .Inteiro(QStringLiteral("titulo"), tituloPagar)
        .Executa(transacao);
}

void GravaRelatorioBaixaCancelamento(platform::db::Transaction& transacao, qint64 idRecebimentoFaturaWf,
                                     const QByteArray& relatorio)
{
    Comando c(BancoCompartilhado(), QStringLiteral("UPDATE korva_ger.recebimento_fatura_wf SET relatorio_liquidacao = :relatorio "
                                                   "WHERE id_recebimento_fatura_wf = CAST(:id AS numeric)"));
    // Comando has no binder for bytes, so the report is set on the query behind it through
    // Consulta(). Running it with c.Executa keeps the check for an open transaction, which calling
    // ExecSQL on the query directly would skip.
    c.Inteiro(QStringLiteral("id"), idRecebimentoFaturaWf);
    c.Consulta().ParamByName(QStringLiteral("relatorio"))->SetAsBytes(relatorio);
    c.Executa(transacao);
}

}  // namespace korva::registros::liquidacao
