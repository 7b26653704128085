/*
 * Keeps the rejection log of a remittance run in a database table. Starting a run draws a new id
 * from a sequence and stores it with the payment in the shared state. Writing and querying both
 * read that state, so the start must come first; otherwise rows would go under an earlier id.
 */
#include "src/bankfiles/remessa/LogRemessa.h"

#include "platform/db/Query.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

using platform::db::Query;

void IniciaLogRemessa(TEstadoRemessa& Estado, double SequencialPagamento)
{
    Estado.IdExecucaoRemessa = korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_EXECUCAO_REMESSA"));
    Estado.SequencialPagamento = SequencialPagamento;
}

void GravaLogRemessaPagfor(const TEstadoRemessa& Estado, const QString& Mensagem, double SequencialTituloPagar,
                           double CodigoFornecedor)
{
    auto& banco = korva::BancoCompartilhado();
    Query q(&banco);
    // User and time come from functions inside the statement, so the database supplies them, not
    // the client.
    q.SQL() << QStringLiteral("INSERT INTO KORVA_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO, ")
            << QStringLiteral("       ID_EXECUCAO_REMESSA, SEQUENCIAL_PAGAMENTO, USUARIO, DATA_LOG) ")
            << QStringLiteral(" VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM, :EXECUCAO, :PAGAMENTO, korva.usuario(), korva.agora())");
    q.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(SequencialTituloPagar);
    q.ParamByName(QStringLiteral("CODIGO"))->SetAsFloat(CodigoFornecedor);
    q.ParamByName(QStringLiteral("MENSAGEM"))->SetAsString(Mensagem);
    q.ParamByName(QStringLiteral("EXECUCAO"))->SetAsFloat(Estado.IdExecucaoRemessa);
    q.ParamByName(QStringLiteral("PAGAMENTO"))->SetAsFloat(Estado.SequencialPagamento);
    // The log survives whatever the run does next.
    q.EndsWithCommit = true;
    q.ExecSQL();
}

bool LogRemessaPossuiRejeicoes(const TEstadoRemessa& Estado, const QString& Programa)
{
    Query q(&korva::BancoCompartilhado());
    // Programa is pasted into an SQL comment, not bound as a parameter, so it must not contain the
    // characters that close one.
    q.SQL() << QStringLiteral("Select /*%1*/ 1 from korva_fin.log_remessa_pagfor").arg(Programa)
            << QStringLiteral(" where id_execucao_remessa = :EXECUCAO")
            << QStringLiteral(" limit 1");
    q.ParamByName(QStringLiteral("EXECUCAO"))->SetAsFloat(Estado.IdExecucaoRemessa);
    q.Open();
    // One row is enough, whatever its message: everything logged under the run's id counts as a
    // refusal.
    return !q.IsEmpty();
}
