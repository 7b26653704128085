/*
 * Reverses a settled transaction, builds a mirror of one, or takes back what a bank return booked,
 * all through SQL written in the caller's transaction; nothing here commits. The reversal is one
 * server procedure call, while the mirror starts with a procedure and then copies rows downwards,
 * from titles to kinds to the receipts under each kind. The two bank-return removals share the
 * movement's number and depend on order: the rebates are found through the receipts, so they have
 * to go before the receipts are deleted.
 */
#include "src/records/settlement/CancelamentoLiquidacao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <vector>

namespace korva::registros::liquidacao {

namespace {

// Runs a statement with a single whole-number parameter and returns the count of rows it touched.
// The callers here ignore that count, so a delete or update that matches no row passes without an
// error.
int Executa(platform::db::Transaction& transacao, const QString& sql, const QString& nome, qint64 valor)
{
    return Comando(BancoCompartilhado(), sql).Inteiro(nome, valor).Executa(transacao);
}

}  // namespace

void CancelaTransacaoLiquidada(platform::db::Transaction& transacao, qint64 id, const QString& origemLancamento)
{
    // The casts give each parameter an explicit type, so PostgreSQL can match the call to the
    // procedure's signature instead of having to infer it from untyped values.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(CAST(:id AS numeric), "
                           "CAST(:origem AS varchar))"))
        .Inteiro(QStringLiteral("id"), id)
        .Texto(QStringLiteral("origem"), origemLancamento)
        .Executa(transacao);
}

// Fills the mirror e.id from the model e.modelo. The header procedure has to come first, because
// the UPDATE that follows finds the mirror by its key and would change nothing if the row did not
// exist yet. The model's own rows are only read, never altered.
void CopiaTransacaoLiquidacao(platform::db::Transaction& transacao, const AberturaEspelho& e)
{
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(CAST(:id AS numeric), "
                           "CAST(:empresa AS numeric), CAST(:local AS numeric), CAST(:data_base AS timestamp), "
                           "CAST(:modelo AS numeric))"))
        .Inteiro(QStringLiteral("id"), e.id)
        .Inteiro(QStringLiteral("empresa"), e.empresa)
        .Inteiro(QStringLiteral("local"), e.empresaLocal)
        .Data(QStringLiteral("data_base"), e.dataBase)
        .Inteiro(QStringLiteral("modelo"), e.modelo)
        .Executa(transacao);

    // Whatever the server set, the mirror keeps the model's header values.
    Comando(BancoCompartilhado(),
            QStringLiteral("UPDATE korva_fin.transacao_liquidacao n SET data_baixa = m.data_baixa, "
                           "sequencial_conta_corrente = m.sequencial_conta_corrente, codigo_indice = m.codigo_indice, "
                           "tc_valor = m.tc_valor FROM korva_fin.transacao_liquidacao m "
                           "WHERE n.id_transacao_liquidacao = CAST(:id AS numeric) "
                           "AND m.id_transacao_liquidacao = CAST(:modelo AS numeric)"))
        .Inteiro(QStringLiteral("id"), e.id)
        .Inteiro(QStringLiteral("modelo"), e.modelo)
        .Executa(transacao);

    // The trailing zeros fill valor_liquidado and the four _dado columns, so a model title of 500
    // settled in full arrives in the mirror with its 500 and a settled value of 0. The select list
    // has to keep the order of the column list, since values are matched by position alone. ORDER
    // BY hands out the new keys in the order of the model's.
    Comando(BancoCompartilhado(),
            QStringLiteral("INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, "
                           "id_transacao_liquidacao, sequencial_titulo_receber, valor_bruto, valor_liquido, acrescimo1, "
                           "acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1, "
                           "conta_desconto2, valor_liquidado, acrescimo1_dado, acrescimo2_dado, desconto1_dado, "
                           "desconto2_dado) "
                           "SELECT nextval('korva_fin.sq_transacao_titulo_receber'), CAST(:id AS numeric), "
                           "sequencial_titulo_receber, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, "
                           "desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, 0, 0, 0, "
                           "0, 0 FROM korva_fin.transacao_titulo_receber "
                           "WHERE id_transacao_liquidacao = CAST(:modelo AS numeric) "
                           "ORDER BY id_transacao_titulo_receber"))
        .Inteiro(QStringLiteral("id"), e.id)
        .Inteiro(QStringLiteral("modelo"), e.modelo)
        .Executa(transacao);

    // The kinds are collected before any is copied, and the block closes the query first, so the
    // inserts into the same table do not run while it is still being read.
    std::vector<qint64> tipos;
    {
        auto consulta = sql::Abre(QStringLiteral("SELECT id_transacao_tipo_baixa FROM korva_fin.transacao_tipo_baixa "
                                                 "WHERE id_transacao_liquidacao = CAST(:modelo AS numeric) "
                                                 "ORDER BY id_transacao_tipo_baixa"),
                                  {{"modelo", e.modelo}});
        for (; !consulta->Eof(); consulta->Next())
            tipos.push_back(consulta->Fields(0)->AsVariant().toLongLong());
    }
    // Each kind is copied on its own, as its receipts need to know the new key of their parent. A
    // model without kinds leaves the list empty and the loop does nothing.
    for (const qint64 tipo : tipos) {
        // The key is drawn ahead of the insert because both statements below use it. If kind 40 of
        // the model draws 91, the copied kind is stored as 91 and the receipts of 40 are copied
        // with 91 as their parent.
        const qint64 novo =
            sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_tipo_baixa')")).toLongLong();
        Comando(BancoCompartilhado(),
                QStringLiteral("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, "
                               "id_transacao_liquidacao, codigo_tipo_baixa, valor, valor_troco_cheque, id_armazem, "
                               "observacao) SELECT CAST(:novo AS numeric), CAST(:id AS numeric), codigo_tipo_baixa, "
                               "valor, valor_troco_cheque, id_armazem, observacao FROM korva_fin.transacao_tipo_baixa "
                               "WHERE id_transacao_tipo_baixa = CAST(:tipo AS numeric)"))
            .Inteiro(QStringLiteral("novo"), novo)
            .Inteiro(QStringLiteral("id"), e.id)
            .Inteiro(QStringLiteral("tipo"), tipo)
            .Executa(transacao);
        // Copies the receipts of this one kind with fresh keys; a kind without receipts inserts
        // nothing. Values such as sequencial_movimento_bancario and sequencial_titulo_receber are
        // carried over unchanged, so the copies point at the same bank movement and title as the
        // model's receipts. A column added here has to go into both lists at the same position.
        Comando(BancoCompartilhado(),
                QStringLiteral(
                    "INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
                    "sequencial_conta_corrente, codigo_historico_bancario, codigo_especie_movimento, "
                    "sequencial_movimento_bancario, documento, valor, codigo_banco, codigo_agencia, "
                    "sequencial_agencia, numero_conta, sequencial_especie_titulo, numero_cheque, "
                    "data_vencimento_original, data_vencimento, portador, codigo_barra, codigo_empresa, "
                    "codigo_empresa_local, codigo_empresa_origem, sequencial_titulo_receber, numero_titulo, "
                    "codigo_representante, codigo_empenho, id_especie_cobranca, data_emissao, codigo_indice, multa, "
                    "mora_diaria, desconto, data_desconto, numero_titulo_banco, despesas, observacao, origem, "
                    "codigo_cliente_emitente, valor_credito_indefinido) "
                    "SELECT nextval('korva_fin.sq_transacao_recebimento'), CAST(:novo AS numeric), "
                    "sequencial_conta_corrente, codigo_historico_bancario, codigo_especie_movimento, "
                    "sequencial_movimento_bancario, documento, valor, codigo_banco, codigo_agencia, "
                    "sequencial_agencia, numero_conta, sequencial_especie_titulo, numero_cheque, "
                    "data_vencimento_original, data_vencimento, portador, codigo_barra, codigo_empresa, "
                    "codigo_empresa_local, codigo_empresa_origem, sequencial_titulo_receber, numero_titulo, "
                    "codigo_representante, codigo_empenho, id_especie_cobranca, data_emissao, codigo_indice, multa, "
                    "mora_diaria, desconto, data_desconto, numero_titulo_banco, despesas, observacao, origem, "
                    "codigo_cliente_emitente, valor_credito_indefinido FROM korva_fin.transacao_recebimento "
                    "WHERE id_transacao_tipo_baixa = CAST(:tipo AS numeric) ORDER BY id_transacao_recebimento"))
            .Inteiro(QStringLiteral("novo"), novo)
            .Inteiro(QStringLiteral("tipo"), tipo)
            .Executa(transacao);
    }
}

// Works in two passes, first listing the rebates to remove and then deleting them, because the
// listing joins through relac_abatimento_cobranca, which the second pass empties. A movement whose
// receipts have no rebate gives an empty list and nothing is deleted.
void RemoveAbatimentosRetorno(platform::db::Transaction& transacao, qint64 movimentoBancario)
{
    // Each receipt's first rebate only, as the bank return booked one per receipt.
    struct Abatimento {
        qint64 id;
        // Holds 0 when the rebate has no instruction; the two deletes by instruction then look for
        // the number 0 rather than for null.
        qint64 instrucao;
    };
    std::vector<Abatimento> abatimentos;
    {
        // DISTINCT ON keeps the first row of each receipt in ORDER BY order, which is the lowest
        // rebate key. A receipt 7 with rebates 31 and 35 yields only 31, and 35 stays stored.
        // PostgreSQL requires the ORDER BY to begin with the DISTINCT ON column, so the two change
        // together.
        auto consulta = sql::Abre(
            QStringLiteral("SELECT DISTINCT ON (r.sequencial_recebimento_titulo) a.id_relac_abatimento_cobranca, "
                           "coalesce(a.sequencial_instrucao_receber, 0) FROM korva_fin.recebimento_titulo r "
                           "JOIN korva_fin.relac_abatimento_cobranca a "
                           "ON a.id_recebimento_titulo = r.sequencial_recebimento_titulo "
                           "WHERE r.sequencial_movimento_bancario = CAST(:movimento AS numeric) "
                           "ORDER BY r.sequencial_recebimento_titulo, a.id_relac_abatimento_cobranca"),
            {{"movimento", movimentoBancario}});
        for (; !consulta->Eof(); consulta->Next())
            abatimentos.push_back({consulta->Fields(0)->AsVariant().toLongLong(),
                                   consulta->Fields(1)->AsVariant().toLongLong()});
    }
    // Rows that refer to the instruction go before the instruction itself: the rebate link, then
    // the approvals, then instrucao_titulo. In another order a foreign key, or a reader of those
    // rows, could meet an instruction that is already gone. When two rebates share an instruction,
    // the second round simply finds nothing left to delete.
    for (const Abatimento& a : abatimentos) {
        Executa(transacao,
                QStringLiteral("DELETE FROM korva_fin.relac_abatimento_cobranca "
                               "WHERE id_relac_abatimento_cobranca = CAST(:id AS numeric)"),
                QStringLiteral("id"), a.id);
        Executa(transacao,
                QStringLiteral("DELETE FROM korva_fin.titulo_pagar_aprovacao "
                               "WHERE sequencial_instrucao_receber = CAST(:instrucao AS numeric)"),
                QStringLiteral("instrucao"), a.instrucao);
        Executa(transacao,
                QStringLiteral("DELETE FROM korva_fin.instrucao_titulo "
                               "WHERE sequencial_instrucao_receber = CAST(:instrucao AS numeric)"),
                QStringLiteral("instrucao"), a.instrucao);
    }
}

// Removes the receipts by movement and title together, so other titles paid in the same movement
// keep theirs. The movement is settled last, from whatever receipts remain.
void RemoveRecebimentoRetorno(platform::db::Transaction& transacao, qint64 movimentoBancario, qint64 tituloReceber)
{
    Comando(BancoCompartilhado(),
            QStringLiteral("DELETE FROM korva_fin.recebimento_titulo WHERE sequencial_movimento_bancario = "
                           "CAST(:movimento AS numeric) AND sequencial_titulo_receber = CAST(:titulo AS numeric)"))
        .Inteiro(QStringLiteral("movimento"), movimentoBancario)
        .Inteiro(QStringLiteral("titulo"), tituloReceber)
        .Executa(transacao);
    // Clears the received value along with the settlement kind, date and user, so that no trace of
    // the settlement stays on the title.
    Executa(transacao,
            QStringLiteral("UPDATE korva_fin.titulo_receber SET valor_recebido = 0, codigo_tipo_baixa = NULL, "
                           "data_baixa = NULL, usuario_baixa = NULL "
                           "WHERE sequencial_titulo_receber = CAST(:titulo AS numeric)"),
            QStringLiteral("titulo"), tituloReceber);

    // An aggregate without GROUP BY returns one row even when nothing matches; HAVING drops that
    // row, so null here means that no receipt is left. The coalesce keeps receipts with a null
    // value from making the sum null, so remaining receipts that total 0 still count as remaining.
    // The delete above has to come first, or the removed receipt would still be in the sum.
    const QVariant resto = sql::Valor(QStringLiteral("SELECT sum(coalesce(valor_liquido, 0)) FROM "
                                                     "korva_fin.recebimento_titulo WHERE sequencial_movimento_bancario "
                                                     "= CAST(:movimento AS numeric) HAVING count(*) > 0"),
                                      {{"movimento", movimentoBancario}});
    if (resto.isNull()) {
        Executa(transacao,
                QStringLiteral("DELETE FROM korva_fin.movimento_bancario "
                               "WHERE sequencial_movimento_bancario = CAST(:movimento AS numeric)"),
                QStringLiteral("movimento"), movimentoBancario);
    } else {
        // With receipts of 100 and 250 on the movement, taking back the 100 leaves 250 as its
        // value. The sum goes through text into Decimal, which avoids a detour through binary
        // floating point.
        Comando(BancoCompartilhado(),
                QStringLiteral("UPDATE korva_fin.movimento_bancario SET valor = CAST(:valor AS numeric) "
                               "WHERE sequencial_movimento_bancario = CAST(:movimento AS numeric)"))
            .Numero(QStringLiteral("valor"), platform::Decimal::Parse(resto.toString()))
            .Inteiro(QStringLiteral("movimento"), movimentoBancario)
            .Executa(transacao);
    }
}

}  // namespace korva::registros::liquidacao
