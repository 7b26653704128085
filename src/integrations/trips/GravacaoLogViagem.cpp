/*
 * Stores exchanges with the integration services as log rows on the shared connection, singly or
 * as a batch. Both ways first resolve the resource name and API to a key, give up without writing
 * if there is none, insert, and then stamp the resource's pointer with the same moment as the
 * rows. No transaction is opened here, so keeping the insert and the stamp together is up to the
 * caller.
 */
#include "src/integrations/trips/GravacaoLogViagem.h"

#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "platform/core/Exceptions.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korva::integracoes::viagens {

using platform::db::Query;

namespace {

// The resource's key under the API, or null when it is not registered.
QVariant RecursoDoLog(const QString& nomeRecurso, double idApi)
{
    // The name is compared without regard to case, and among duplicates the lowest key is taken.
    // The null variant is the callers' signal to write nothing.
    Query recurso(&BancoCompartilhado());
    recurso.SQL().SetText(QStringLiteral(R"SQL(SELECT R.ID_INTEGRACAO_RECURSO
  FROM KORVA_MAT.INTEGRACAO_RECURSO R
  JOIN KORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API
 WHERE UPPER(R.NOME_RECURSO) = UPPER(CAST(:NOME AS VARCHAR)) AND A.ID_INTEGRACAO_API = :API
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)SQL"));
    recurso.ParamByName("NOME")->SetAsString(nomeRecurso);
    recurso.ParamByName("API")->SetAsFloat(idApi);
    recurso.Open();
    return recurso.IsEmpty() ? QVariant() : recurso.FieldByName("ID_INTEGRACAO_RECURSO")->Value();
}

// Expects a key already found by RecursoDoLog and the moment text used for the log rows, so that
// pointer and log agree.
void CarimbaPonteiro(const QString& nomeRecurso, const QVariant& idRecurso, const QString& agora)
{
    if (!MovePonteiro(nomeRecurso))
        return;
    Query ponteiro(&BancoCompartilhado());
    ponteiro.SQL().SetText(QStringLiteral(
        "UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :MOMENTO WHERE ID_INTEGRACAO_RECURSO = :RECURSO"));
    ponteiro.ParamByName("MOMENTO")->SetAsString(agora);
    ponteiro.ParamByName("RECURSO")->SetValue(idRecurso);
    ponteiro.ExecSQL();
}

}  // namespace

bool GravaLogIntegracao(const RegistroLogViagem& r)
{
    // Looked up before anything else, so an unregistered resource neither uses up a sequence
    // number nor moves a pointer.
    const QVariant idRecurso = RecursoDoLog(r.nomeRecurso, r.idApi);
    if (idRecurso.isNull())
        return false;

    const SituacaoLog situacao = SituacaoDoStatus(r.statusCode);
    // Taken once and used for both the row and the pointer; a second reading of the clock could
    // put them apart.
    const QString agora = FormataPonteiro(platform::Clock::Now());
    const qint64 id = RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_INTEGRACAO_LOG"));

    Query insere(&BancoCompartilhado());
    insere.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.INTEGRACAO_LOG
    (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO,
     JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)
VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :RESOLVE))SQL"));
    insere.ParamByName("ID")->SetValue(QVariant(id));
    insere.ParamByName("RECURSO")->SetValue(idRecurso);
    insere.ParamByName("MOMENTO")->SetAsString(agora);
    insere.ParamByName("IDENTIFICADOR")->SetAsString(IdentificadorLog(r.identificador, r.operacao));
    insere.ParamByName("CHAVE")->SetAsString(r.chave);
    insere.ParamByName("SITUACAO")->SetAsString(situacao.situacao);
    insere.ParamByName("ENVIO")->SetAsString(r.jsonEnvio);
    insere.ParamByName("RETORNO")->SetAsString(r.jsonRetorno);
    insere.ParamByName("MENSAGEM")->SetAsString(MensagemRetornoLog(r.layout, r.msgRetorno, r.jsonRetorno));
    insere.ParamByName("RESOLVE")->SetAsInteger(situacao.resolve);
    insere.ExecSQL();

    // Stamped after the insert: if the insert raises, the pointer does not advance past an
    // exchange that was not logged.
    CarimbaPonteiro(r.nomeRecurso, idRecurso, agora);
    return true;
}

int GravaLogIntegracaoLote(const std::vector<RegistroLogViagem>& registros)
{
    // Besides avoiding needless queries, this guards front(), which is undefined on an empty
    // vector.
    if (registros.empty())
        return 0;
    const RegistroLogViagem& primeiro = registros.front();
    // One key serves the whole batch, so a row of another resource would be filed under the wrong
    // one. The check precedes all database work, so a mixed batch writes nothing. Names are
    // compared exactly here, so two spellings that differ only in case are refused although the
    // lookup would treat them as equal.
    for (const RegistroLogViagem& r : registros)
        if (r.nomeRecurso != primeiro.nomeRecurso || r.idApi != primeiro.idApi)
            throw platform::Exception(QStringLiteral("Lote de log com recursos diferentes: ") + r.nomeRecurso);
    const QVariant idRecurso = RecursoDoLog(primeiro.nomeRecurso, primeiro.idApi);
    if (idRecurso.isNull())
        return 0;

    // All rows of the batch share this moment; their order can be told from their ids, not from
    // the timestamp.
    const QString agora = FormataPonteiro(platform::Clock::Now());
    QJsonArray linhas;
    for (const RegistroLogViagem& r : registros) {
        // The situation is worked out for each row from its own status, so one batch can mix
        // successes and failures.
        const SituacaoLog situacao = SituacaoDoStatus(r.statusCode);
        linhas.append(QJsonObject{{"identificador", IdentificadorLog(r.identificador, r.operacao)},
                                  {"chave", r.chave},
                                  {"situacao", situacao.situacao},
                                  {"envio", r.jsonEnvio},
                                  {"retorno", r.jsonRetorno},
                                  {"mensagem", MensagemRetornoLog(r.layout, r.msgRetorno, r.jsonRetorno)},
                                  {"resolve", situacao.resolve}});
    }
    // The rows travel as one JSON value; the keys are taken in the rows' order.
    Query insere(&BancoCompartilhado());
    // WITH ORDINALITY numbers the array elements and the inner ORDER BY feeds them to nextval in
    // that order. The ->> operator yields text, which is why resolve, sent as a number, is cast
    // back to an integer.
    insere.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.INTEGRACAO_LOG
    (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO,
     JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)
SELECT nextval('korva_mat.sq_integracao_log'), :RECURSO, :MOMENTO, L.V->>'identificador', L.V->>'chave',
       L.V->>'situacao', L.V->>'envio', L.V->>'retorno', L.V->>'mensagem', CAST(L.V->>'resolve' AS INTEGER)
  FROM (SELECT V, N FROM json_array_elements(CAST(:LINHAS AS JSON)) WITH ORDINALITY AS E(V, N) ORDER BY N) L)SQL"));
    insere.ParamByName("RECURSO")->SetValue(idRecurso);
    insere.ParamByName("MOMENTO")->SetAsString(agora);
    insere.ParamByName("LINHAS")->SetAsString(QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)));
    insere.ExecSQL();

    CarimbaPonteiro(primeiro.nomeRecurso, idRecurso, agora);
    // Each array element yields one row and a failed insert raises, so the batch size is the
    // number written.
    return static_cast<int>(registros.size());
}

}  // namespace korva::integracoes::viagens
