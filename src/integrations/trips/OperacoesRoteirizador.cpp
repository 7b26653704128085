/*
 * Drives a load list through its release at the route planner, storing a status number for each
 * stage reached: 1 loading confirmed, 2 release requested, 3 release done, 0 reverted. Each public
 * operation announces itself on the session, checks its configured resource, sends one HTTP
 * request and then judges the reply. The session is shared state: it supplies the bearer token,
 * which must be filled before the first call, and carries the resource name, identifier, payload
 * and status code of the latest attempt. Nothing here checks the stored stage, so the order of the
 * calls is up to the caller.
 */
#include "src/integrations/trips/OperacoesRoteirizador.h"

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/integrations/trips/OperacoesTrafegus.h"
#include "src/integrations/trips/RespostaMonitoramento.h"

#include <nlohmann/json.hpp>

namespace korva::integracoes::viagens {

namespace {

using Json = nlohmann::ordered_json;

// The reply's top-level "status"; raises when the reply is not an object or has none.
QString StatusDaResposta(const QString& corpo)
{
    // The checks below turn a reply without a status into an exception, which the callers' try
    // blocks treat as a failed call.
    const Json lido = json::Analisa<Json>(corpo.toStdString());
    if (!lido.is_object() || !lido.contains("status"))
        throw platform::Exception(QStringLiteral("Resposta sem status"));
    const Json& status = lido["status"];
    // A status that is not a JSON string is taken as its text, so a number such as 3 compares as
    // unequal to "DONE" instead of raising a type error.
    return QString::fromStdString(status.is_string() ? status.get<std::string>() : json::Texto(status));
}

// Fills the :idRoute placeholder of the configured address; an empty route becomes 0, so
// "/x/:idRoute/y" gives "/x/0/y" and the path keeps its segment. An address without the
// placeholder comes back unchanged.
QString ComRota(QString url, const QString& idRota)
{
    return url.replace(QStringLiteral(":idRoute"), SegmentoUrl(idRota.isEmpty() ? QStringLiteral("0") : idRota));
}

}  // namespace

RecursoIntegracao ConfereRecursoRoteirizador(SessaoMonitoramento& sessao, const std::optional<RecursoIntegracao>& r,
                                             const QString& nome)
{
    // The absent case must be tested first, since the rest of the function dereferences the
    // optional.
    if (!r || r->usuario.isEmpty() || r->senha.isEmpty()) {
        sessao.identificador = QStringLiteral("Autenticação Pendente");
        sessao.Linha(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"),
                     CorLinha::Vermelho);
        platform::Abort();
    }
    // Only the requested name is upper-cased and the comparison is case-sensitive: a request for
    // "liberarViagem" matches a stored "LIBERARVIAGEM" but not a stored "liberarViagem".
    if (r->nomeRecurso.compare(nome.toUpper()) != 0) {
        sessao.identificador = QStringLiteral("Recurso Pendente");
        sessao.Linha(QStringLiteral("Atenção, recurso ") + nome + QStringLiteral(" não parametrizado na API ")
                         + QString::number(sessao.idApi, 'f', 0)
                         + QStringLiteral(", verifique no console de Integração."),
                     CorLinha::Vermelho);
        platform::Abort();
    }
    return *r;
}

// Resets the session's call fields before the check, so an abort there leaves this operation's
// name, an empty payload and code 999 instead of the previous call's values. The operations call
// it outside their try blocks, so that abort goes straight to their caller.
RecursoIntegracao OperacoesRoteirizador::RecursoOuAborta(const QString& nome, const QString& nomeLog)
{
    const std::optional<RecursoIntegracao> r = base_.Recurso(nome);
    s_.recurso = nomeLog;
    s_.jsonEnvio.clear();
    s_.statusCode = 999;
    return ConfereRecursoRoteirizador(s_, r, nome);
}

OperacoesRoteirizador::Resposta OperacoesRoteirizador::Envia(const QByteArray& metodo, const QString& url,
                                                             const QByteArray& corpo)
{
    platform::net::PedidoHttp pedido;
    pedido.url = url;
    pedido.corpo = corpo;
    pedido.seguirRedirecionamentos = true;
    pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    pedido.cabecalhos.append(qMakePair(QByteArray("Authorization"), "Bearer " + s_.accessToken.toUtf8()));
    // Zero stands until a reply below 500 arrives; a transport exception or a server error
    // therefore leaves 0 in the session, not the real code.
    s_.statusCode = 0;
    const platform::net::RespostaHttp r = EnviaMonitoramento(s_, metodo, pedido);
    const Resposta resposta{static_cast<int>(r.status), QString::fromUtf8(r.corpo)};
    // Codes from 500 up leave as an exception, so callers get no Resposta and their own copy of
    // the reply text stays empty. Lower codes, 4xx included, are returned for the caller to judge.
    if (resposta.status >= 500)
        throw platform::Exception(QStringLiteral("Erro no servidor: ") + resposta.corpo);
    s_.statusCode = resposta.status;
    return resposta;
}

void OperacoesRoteirizador::Loga(const QString& recurso, const QString& identificador, const QString& retorno,
                                 const QString& envio, int status)
{
    RegistroLogViagem r;
    r.nomeRecurso = recurso;
    r.identificador = identificador;
    r.jsonRetorno = retorno;
    r.jsonEnvio = envio;
    r.chave = s_.Romaneio();
    r.statusCode = status;
    r.idApi = s_.idApi;
    r.layout = s_.layout;
    base_.GravaLog(r);
}

// Succeeds on exactly 200; any other code is thrown into the local catch, which leaves the failure
// in the session and aborts. The result is therefore true or no return at all.
bool OperacoesRoteirizador::ConfirmarCarregamento(const QString& nome, const QString& idRota, const QStringList& pois)
{
    s_.Linha(QStringLiteral("Enviando Carregamento dos Pedidos"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, QStringLiteral("confirmarCarregamento"));
    Json objeto;
    objeto["idRoute"] = idRota.toStdString();
    // Created as an array up front so that an empty list is sent as [] and the member is still
    // present.
    objeto["pois"] = Json::array();
    for (const QString& poi : pois)
        objeto["pois"].push_back(poi.toStdString());
    // The body is an array holding one object: route 12 with points 7 and 9 gives
    // [{"idRoute":"12","pois":["7","9"]}].
    const QByteArray corpo = "[" + QByteArray::fromStdString(objeto.dump()) + "]";
    QString retorno;
    try {
        const Resposta r = Envia("POST", recurso.url, corpo);
        retorno = r.corpo;
        if (r.status != 200)
            throw platform::Exception(r.corpo);
        // Being inside the try, a standard exception from this write or from the log also ends as
        // a pending confirmation, although the planner has already answered 200.
        base_.GravaStatusRomaneio(1);
        Loga(nome, QStringLiteral("Confirmação de Careregamento Concluído"), r.corpo, QString::fromUtf8(corpo), r.status);
        s_.Linha(QStringLiteral("Carregamento de Pedidos confirmado"), CorLinha::Verde);
        return true;
    } catch (const std::exception&) {
        s_.recurso = QStringLiteral("confirmarCarregamento");
        s_.jsonEnvio = QString::fromUtf8(corpo);
        s_.identificador = QStringLiteral("Confirmação de Careregamento Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + retorno
                     + QStringLiteral(", verique no console de integração"),
                 CorLinha::Vermelho);
        platform::Abort();
    }
}

// Only asks for the release: the expected code is 202, and stage 2 means requested. Stage 3 is
// stored by ConsultarLiberacaoViagem once the planner reports the end.
bool OperacoesRoteirizador::LiberarViagem(const QString& nome, const QString& idRota)
{
    s_.Linha(QStringLiteral("Enviando Liberação de Viagem"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, QStringLiteral("liberarViagem"));
    const QString url = ComRota(recurso.url, idRota);
    QString retorno;
    try {
        const Resposta r = Envia("POST", url, "{}");
        retorno = r.corpo;
        if (r.status != 202)
            throw platform::Exception(r.corpo);
        base_.GravaStatusRomaneio(2);
        s_.Linha(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                "Liberada pelo sistema de monitoramento"),
                 CorLinha::Destaque);
        Loga(nome, QStringLiteral("Liberação de Viagem Concluído"), r.corpo, url, r.status);
        return true;
    } catch (const std::exception&) {
        s_.recurso = QStringLiteral("liberarViagem");
        s_.jsonEnvio = QStringLiteral("Apenas url: ") + url;
        s_.identificador = QStringLiteral("Liberação de Viagem Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + retorno, CorLinha::Vermelho);
        platform::Abort();
    }
}

// Returns true both when the release is done and when it is still pending, so true means only that
// the query was answered; the stored stage tells the two apart.
bool OperacoesRoteirizador::ConsultarLiberacaoViagem(const QString& nome, const QString& idRota)
{
    s_.Linha(QStringLiteral("Consultando Liberação de Viagem"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, QStringLiteral("ConsultarLiberacaoViagem"));
    const QString url = ComRota(recurso.url, idRota);
    QString retorno;
    try {
        const Resposta r = Envia("GET", url, "{}");
        retorno = r.corpo;
        // The status text inside the reply decides, not the HTTP code. Anything but DONE leaves
        // the stage and the log untouched, so the query can be repeated.
        if (StatusDaResposta(r.corpo) != QLatin1String("DONE")) {
            s_.Linha(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), CorLinha::Destaque);
            return true;
        }
        base_.GravaStatusRomaneio(3);
        Loga(nome, QStringLiteral("Processo de Liberação de Viagem Concluído"), r.corpo, url, r.status);
        s_.Linha(QStringLiteral("Processo de Liberação de Viagem Concluído"), CorLinha::Verde);
        return true;
    } catch (const std::exception&) {
        s_.recurso = QStringLiteral("ConsultarLiberacaoViagem");
        s_.jsonEnvio = QStringLiteral("Apenas url: ") + url;
        s_.identificador = QStringLiteral("Processo de Liberação de Viagem Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + retorno, CorLinha::Vermelho);
        platform::Abort();
    }
}

// Unlike the other operations, a failed call returns false instead of aborting, and the session's
// identifier and payload are not filled. A missing or misnamed resource still aborts, as that
// check runs before the try.
bool OperacoesRoteirizador::ReverterLiberacaoViagem(const QString& nome, const QString& idRota)
{
    s_.Linha(QStringLiteral("Cancelando Liberação de Viagem"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, QStringLiteral("ReverterLiberacaoViagem"));
    const QString url = ComRota(recurso.url, idRota);
    QString retorno;
    try {
        const Resposta r = Envia("POST", url, "{}");
        retorno = r.corpo;
        // Any status but REVERTED is shown in red with its code and still returns true; the stored
        // stage goes back to 0 only past this point.
        if (StatusDaResposta(r.corpo) != QLatin1String("REVERTED")) {
            s_.Linha(QStringLiteral("statuscode: ") + QString::number(r.status) + QStringLiteral(" error: ") + r.corpo,
                     CorLinha::Vermelho);
            return true;
        }
        base_.GravaStatusRomaneio(0);
        Loga(nome, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"), r.corpo, url, r.status);
        s_.Linha(QStringLiteral("Liberação de Viagem Cancelada"), CorLinha::Verde);
        return true;
    } catch (const std::exception&) {
        s_.Linha(QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + retorno, CorLinha::Vermelho);
        return false;
    }
}

}  // namespace korva::integracoes::viagens
