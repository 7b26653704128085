/*
 * Looks up how to reach a monitoring API and stores the token it last gave. BuscaRecurso reads an
 * API's credentials and the address of one of its resources, RecusaEnderecoApi tells whether the
 * API's URL must be refused, and GravaToken writes the token that a later BuscaRecurso reads back.
 */
#include "src/integrations/trips/SQLMonitoramentoViagens.h"

#include "platform/db/Query.h"
#include "platform/net/EnderecoSeguro.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/ConexaoWebhook.h"

namespace korva::integracoes::viagens {

using platform::db::Query;

// Both sides are put in upper case, so the name matches in any case. If the name is registered
// twice under the API, the lowest resource id wins. The address is the API's URL joined directly
// to the resource path, with no separator added, so the slash between them must be stored in one
// of the two.
std::optional<RecursoIntegracao> BuscaRecurso(const QString& nomeRecurso, double idApi)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT R.ID_INTEGRACAO_RECURSO, A.NOME AS INTEGRACAO, TRIM(A.DOMINIO) AS OPERADOR,
       TRIM(A.USUARIO) AS USUARIO, TRIM(A.SENHA) AS SENHA, TRIM(A.TOKEN) AS TOKEN,
       UPPER(R.NOME_RECURSO) AS NOME_RECURSO, COALESCE(A.URL, '') || COALESCE(R.STORED_PROCEDURE, '') AS RECURSO,
       R.PONTEIRO_INTEGRACAO
  FROM KORVA_MAT.INTEGRACAO_RECURSO R
  JOIN KORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API
 WHERE UPPER(R.NOME_RECURSO) = UPPER(CAST(:NOME AS VARCHAR)) AND A.ID_INTEGRACAO_API = :API
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)SQL"));
    q.ParamByName("NOME")->SetAsString(nomeRecurso);
    q.ParamByName("API")->SetAsFloat(idApi);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    RecursoIntegracao r;
    r.idRecurso = q.FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat();
    r.integracao = q.FieldByName("INTEGRACAO")->AsString();
    r.operador = q.FieldByName("OPERADOR")->AsString();
    r.usuario = q.FieldByName("USUARIO")->AsString();
    r.senha = q.FieldByName("SENHA")->AsString();
    r.token = q.FieldByName("TOKEN")->AsString();
    r.nomeRecurso = q.FieldByName("NOME_RECURSO")->AsString();
    r.url = q.FieldByName("RECURSO")->AsString();
    r.ponteiro = q.FieldByName("PONTEIRO_INTEGRACAO")->AsString();
    return r;
}

// An empty answer means only that there is nothing to refuse: it also comes for an API that isn't
// registered or has no URL, so it doesn't prove that the API exists.
QString RecusaEnderecoApi(qint64 idApi)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT NOME, TRIM(URL) AS URL FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :API"));
    q.ParamByName("API")->SetAsFloat(idApi);
    q.Open();
    // The order of the tests matters: the row and its URL are checked before the address is
    // examined.
    if (q.IsEmpty() || q.FieldByName("URL")->AsString().isEmpty()
        || !platform::net::LevariaCredenciaisEmClaro(q.FieldByName("URL")->AsString()))
        return {};
    return MensagemEnderecoApiSemCriptografia(q.FieldByName("NOME")->AsString());
}

// Overwrites the previous token, so just the last one is kept. An unknown API id changes no row
// and raises no error here.
void GravaToken(double idApi, const QString& token)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("UPDATE KORVA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN WHERE ID_INTEGRACAO_API = :API"));
    q.ParamByName("TOKEN")->SetAsString(token);
    q.ParamByName("API")->SetAsFloat(idApi);
    q.ExecSQL();
}

}  // namespace korva::integracoes::viagens
