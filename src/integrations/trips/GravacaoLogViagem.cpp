#include "src/integrations/trips/GravacaoLogViagem.h"

#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

namespace korva::integracoes::viagens {

using platform::db::Query;

bool GravaLogIntegracao(const RegistroLogViagem& r)
{
    Query recurso(&BancoCompartilhado());
    recurso.SQL().SetText(QStringLiteral(R"SQL(SELECT R.ID_INTEGRACAO_RECURSO
  FROM KORVA_MAT.INTEGRACAO_RECURSO R
  JOIN KORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API
 WHERE UPPER(R.NOME_RECURSO) = UPPER(CAST(:NOME AS VARCHAR)) AND A.ID_INTEGRACAO_API = :API
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)SQL"));
    recurso.ParamByName("NOME")->SetAsString(r.nomeRecurso);
    recurso.ParamByName("API")->SetAsFloat(r.idApi);
    recurso.Open();
    if (recurso.IsEmpty())
        return false;
    const QVariant idRecurso = recurso.FieldByName("ID_INTEGRACAO_RECURSO")->Value();

    const SituacaoLog situacao = SituacaoDoStatus(r.statusCode);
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

    if (MovePonteiro(r.nomeRecurso)) {
        Query ponteiro(&BancoCompartilhado());
        ponteiro.SQL().SetText(QStringLiteral(
            "UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :MOMENTO WHERE ID_INTEGRACAO_RECURSO = :RECURSO"));
        ponteiro.ParamByName("MOMENTO")->SetAsString(agora);
        ponteiro.ParamByName("RECURSO")->SetValue(idRecurso);
        ponteiro.ExecSQL();
    }
    return true;
}

}  // namespace korva::integracoes::viagens
