/*
 * Stores and removes the cheques of a settlement kind as rows of korva_fin.transacao_recebimento,
 * inside the caller's transaction. Saving picks an insert or an update and feeds both from one
 * chain of parameters; removal goes by the cheque's key alone. The caller supplies the key and
 * says whether the cheque is new, as nothing here draws a key or looks the row up first.
 */
#include "src/records/settlement/ChequeRecebido.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::liquidacao {

// The flag novo alone decides between the two statements; a wrong flag is not corrected. A stored
// cheque sent as new is left to the table's key to refuse, and a new one sent as stored matches no
// row and raises the exception below.
void GravaChequeRecebido(platform::db::Transaction& transacao, const ChequeRecebido& c, bool novo)
{
    // Both statements use the same 17 parameter names, which is what lets them share the bindings
    // below. A new column needs a place in each statement and one more binding.
    const QString insere = QStringLiteral(R"SQL(INSERT INTO korva_fin.transacao_recebimento
    (id_transacao_recebimento, id_transacao_tipo_baixa, codigo_banco, codigo_agencia, sequencial_agencia, numero_conta,
     numero_cheque, data_vencimento_original, data_vencimento, valor, portador, sequencial_especie_titulo, codigo_barra,
     data_emissao, codigo_cliente_emitente, codigo_objeto_custo, codigo_historico_bancario)
VALUES (CAST(:id AS numeric), CAST(:tipo AS numeric), CAST(:banco AS numeric), CAST(:agencia AS varchar),
        CAST(:seq_agencia AS numeric), CAST(:conta AS varchar), CAST(:numero AS varchar),
        CAST(:venc_original AS timestamp), CAST(:vencimento AS timestamp), CAST(:valor AS numeric),
        CAST(:portador AS varchar), CAST(:especie AS numeric), CAST(:codigo_barra AS varchar),
        CAST(:emissao AS timestamp), CAST(:emitente AS numeric), CAST(:objeto_custo AS numeric),
        CAST(:historico AS numeric)))SQL");
    // Key and kind appear only in the WHERE, so an update cannot move a cheque to another kind.
    // Columns of the row that are not listed keep their stored values.
    const QString altera = QStringLiteral(R"SQL(UPDATE korva_fin.transacao_recebimento
   SET codigo_banco = CAST(:banco AS numeric), codigo_agencia = CAST(:agencia AS varchar),
       sequencial_agencia = CAST(:seq_agencia AS numeric), numero_conta = CAST(:conta AS varchar),
       numero_cheque = CAST(:numero AS varchar), data_vencimento_original = CAST(:venc_original AS timestamp),
       data_vencimento = CAST(:vencimento AS timestamp), valor = CAST(:valor AS numeric), portador = CAST(:portador AS varchar),
       sequencial_especie_titulo = CAST(:especie AS numeric), codigo_barra = CAST(:codigo_barra AS varchar),
       data_emissao = CAST(:emissao AS timestamp), codigo_cliente_emitente = CAST(:emitente AS numeric),
       codigo_objeto_custo = CAST(:objeto_custo AS numeric),
       codigo_historico_bancario = CAST(:historico AS numeric)
 WHERE id_transacao_recebimento = CAST(:id AS numeric) AND id_transacao_tipo_baixa = CAST(:tipo AS numeric))SQL");
    const int linhas = Comando(BancoCompartilhado(), novo ? insere : altera)
        .Inteiro(QStringLiteral("id"), c.id)
        .Inteiro(QStringLiteral("tipo"), c.tipoBaixa)
        .Inteiro(QStringLiteral("banco"), c.banco)
        .Texto(QStringLiteral("agencia"), c.agencia)
        .Inteiro(QStringLiteral("seq_agencia"), c.sequencialAgencia)
        .Texto(QStringLiteral("conta"), c.conta)
        .Texto(QStringLiteral("numero"), c.numero)
        .Data(QStringLiteral("venc_original"), c.vencimentoOriginal)
        .Data(QStringLiteral("vencimento"), c.vencimento)
        .Numero(QStringLiteral("valor"), c.valor)
        .Texto(QStringLiteral("portador"), c.portador)
        .Inteiro(QStringLiteral("especie"), c.especie)
        .Texto(QStringLiteral("codigo_barra"), c.codigoBarra)
        .Data(QStringLiteral("emissao"), c.emissao)
        .Inteiro(QStringLiteral("emitente"), c.emitente)
        .Inteiro(QStringLiteral("objeto_custo"), c.objetoCusto)
        .Inteiro(QStringLiteral("historico"), c.historico)
        .Executa(transacao);
    // Zero rows means that the cheque was deleted or now sits under another kind, and raising
    // keeps the edit from being lost silently. An insert needs no such check, since a single
    // VALUES row is either stored or fails with a database error.
    if (!novo && linhas != 1)
        throw platform::Exception(QStringLiteral("O cheque %1 não está mais neste tipo de baixa.").arg(c.id));
}

void ExcluiChequeRecebido(platform::db::Transaction& transacao, qint64 id)
{
    // The row count is not looked at, so removing a cheque that is already gone passes quietly.
    Comando(BancoCompartilhado(),
            QStringLiteral("DELETE FROM korva_fin.transacao_recebimento WHERE id_transacao_recebimento = CAST(:id AS numeric)"))
        .Inteiro(QStringLiteral("id"), id)
        .Executa(transacao);
}

}  // namespace korva::registros::liquidacao
