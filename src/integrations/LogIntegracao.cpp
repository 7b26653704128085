/*
 * Files one exchange in the integration log and keeps track of what is still pending.
 * GravaLogIntegracao finds the resource, translates the code into a status, takes an id from the
 * sequence, then closes earlier pending rows, inserts the new one and, if nothing was pending,
 * stamps the resource. The resource is looked up on the shared connection, and the writes go
 * through a separate one opened for each call.
 */
#include "src/integrations/LogIntegracao.h"

#include "platform/core/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::integracoes {

using platform::db::Query;

namespace {

struct Situacao {
    const char* situacao;
    const char* ultimaMensagem;
    // 1 leaves the row pending until a later exchange with the same resource, operation and key
    // closes it; 0 needs no follow-up.
    int resolve;
};

// Only 2xx counts as done. The ranges leave gaps: 404 is pending on the client side and 503 on the
// server side, but 429, 0 and anything else outside them fall to "ERRO DESCONHECIDO", which is
// pending too.
Situacao SituacaoDoCodigo(int codigo)
{
    if (codigo >= 200 && codigo <= 299)
        return {"Integração Concluida", "Integração OK", 0};
    if (codigo >= 300 && codigo <= 414)
        return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (codigo >= 500 && codigo <= 511)
        return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    if (codigo == 10061)
        return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

// The resource the exchange belongs to: the name registered for the service
// path under the API (the path itself when none), then the first resource of
// that name whose path contains the service path.
QVariant RecursoDoServico(const QString& nomeApi, const QString& servico)
{
    Query q(&BancoCompartilhado());
    // MIN settles on one name when several resources share the path. STRPOS accepts a longer
    // registered path, so "pedido" finds "v1/pedido"; a resource whose path is null cannot match,
    // since STRPOS then gives null. The lowest id wins.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.ID_INTEGRACAO_RECURSO
  FROM KORVA_MAT.INTEGRACAO_RECURSO R
 WHERE UPPER(R.NOME_RECURSO) = UPPER(COALESCE(
         (SELECT MIN(IR.NOME_RECURSO)
            FROM KORVA_MAT.INTEGRACAO_RECURSO IR
            JOIN KORVA_MAT.INTEGRACAO_API IA ON IA.ID_INTEGRACAO_API = IR.ID_INTEGRACAO_API
           WHERE UPPER(IR.STORED_PROCEDURE) = UPPER(CAST(:SERVICO AS VARCHAR))
             AND UPPER(IA.NOME) LIKE '%' || UPPER(CAST(:NOME_API AS VARCHAR)) || '%'
             AND IA.URL IS NOT NULL), CAST(:SERVICO AS VARCHAR)))
   AND STRPOS(UPPER(R.STORED_PROCEDURE), UPPER(CAST(:SERVICO AS VARCHAR))) > 0
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)SQL"));
    q.ParamByName("SERVICO")->SetAsString(servico);
    q.ParamByName("NOME_API")->SetAsString(nomeApi);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldByName("ID_INTEGRACAO_RECURSO")->Value();
}

}  // namespace

QString IdentificadorOperacao(const QString& Operacao)
{
    // Upper-cased first, so "i" and "I" are the same here, unlike in RetornaOperacao.
    const QChar l = Operacao.isEmpty() ? QChar() : Operacao.at(0).toUpper();
    if (l == u'I')
        return QStringLiteral("INCLUSÃO");
    if (l == u'U')
        return QStringLiteral("ALTERAÇÃO");
    if (l == u'G')
        return QStringLiteral("CONSULTA");
    if (l == u'D')
        return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

void GravaLogIntegracao(const TrocaIntegracao& Troca)
{
    const QVariant recurso = RecursoDoServico(Troca.nomeApi, Troca.servico);
    // Leaves before a sequence number is taken or a connection opened.
    if (!recurso.isValid() || recurso.isNull())
        return;
    const Situacao situacao = SituacaoDoCodigo(Troca.codigo);
    const QString identificador = IdentificadorOperacao(Troca.operacao);
    // Taken once, so the row and the resource's stamp carry the same moment.
    const QString agora = platform::Clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));

    // "Sequence KORVA_MAT.SQ_INTEGRACAO_LOG não existe!" when it cannot be read.
    const QVariant id = RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_INTEGRACAO_LOG"));

    platform::db::Database log(QStringLiteral("Data_Base_Integracao"));
    AbreConexaoPropria(log);
    Query resolve(&log);
    // A new exchange closes the older pending rows even when it fails itself, and takes over the
    // pending mark. If row 10 failed and row 15 fails again, row 10 gets ID_RESOLVE_INTEGRACAO 15
    // and flag 0 while row 15 holds flag 1; a successful row 20 then closes row 15.
    resolve.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.INTEGRACAO_LOG
   SET ID_RESOLVE_INTEGRACAO = :ID, RESOLVE_INTEGRACAO = 0
 WHERE ID_INTEGRACAO_RECURSO = :RECURSO AND IDENTIFICADOR = :IDENTIFICADOR
   AND CHAVE = :CHAVE AND ID_INTEGRACAO_LOG < :ID AND RESOLVE_INTEGRACAO = 1)SQL"));
    resolve.ParamByName("ID")->SetValue(id);
    resolve.ParamByName("RECURSO")->SetValue(recurso);
    resolve.ParamByName("IDENTIFICADOR")->SetAsString(identificador);
    resolve.ParamByName("CHAVE")->SetAsString(Troca.chave);
    resolve.ExecSQL();
    // Must be read from this update, as it decides below whether the resource is stamped.
    const bool haviaPendentes = resolve.RowsAffected() > 0;

    Query insere(&log);
    insere.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.INTEGRACAO_LOG
    (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO,
     JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)
VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :RESOLVE))SQL"));
    insere.ParamByName("ID")->SetValue(id);
    insere.ParamByName("RECURSO")->SetValue(recurso);
    insere.ParamByName("MOMENTO")->SetAsString(agora);
    insere.ParamByName("IDENTIFICADOR")->SetAsString(identificador);
    insere.ParamByName("CHAVE")->SetAsString(Troca.chave);
    insere.ParamByName("SITUACAO")->SetAsString(QString::fromUtf8(situacao.situacao));
    insere.ParamByName("ENVIO")->SetAsString(Troca.envio);
    insere.ParamByName("RETORNO")->SetAsString(Troca.retorno);
    // The failure's text takes precedence; without one the reply serves as the message too.
    insere.ParamByName("MENSAGEM")->SetAsString(Troca.erro.isEmpty() ? Troca.retorno : Troca.erro);
    insere.ParamByName("RESOLVE")->SetAsInteger(situacao.resolve);
    insere.ExecSQL();

    // An exchange that closed pending rows leaves the resource's time and last message as they
    // were.
    if (haviaPendentes)
        return;
    Query carimbo(&log);
    carimbo.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.INTEGRACAO_RECURSO
   SET PONTEIRO_INTEGRACAO = :MOMENTO, ULTIMA_MENSAGEM = :MENSAGEM
 WHERE ID_INTEGRACAO_RECURSO = :RECURSO)SQL"));
    carimbo.ParamByName("MOMENTO")->SetAsString(agora);
    carimbo.ParamByName("MENSAGEM")->SetAsString(QString::fromUtf8(situacao.ultimaMensagem));
    carimbo.ParamByName("RECURSO")->SetValue(recurso);
    carimbo.ExecSQL();
}

}  // namespace korva::integracoes
