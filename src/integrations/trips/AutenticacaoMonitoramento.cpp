/*
 * Prepares a session for its calls by leaving in it either user and password or a token. The login
 * resource is looked up first, and missing settings or an error already in the session end the
 * action there. Layout "T" copies the credentials; the others reuse the stored token while it is
 * valid or request a new one, which is kept for later sessions. A token request leaves a log row
 * whether it succeeds or fails, with secrets masked.
 */
#include "src/integrations/trips/AutenticacaoMonitoramento.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/integrations/trips/GravacaoLogViagem.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"
#include "src/integrations/trips/RespostaMonitoramento.h"
#include "src/integrations/trips/SQLMonitoramentoViagens.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace korva::integracoes::viagens {

namespace {

using Json = nlohmann::ordered_json;

// Credentials never reach the log: the token in the reply, the uuid in the body.
const QStringList CamposTokenResposta = {QStringLiteral("access_token"), QStringLiteral("token")};
const QStringList CamposSenhaEnvio = {QStringLiteral("uuid")};

// Raised and caught within the token request, so a refused reply takes the same path as a failed
// connection or unreadable JSON. Its text is not shown or logged; the reply itself is.
struct FalhaToken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only the reply is masked here. The caller must pass envio with its secrets already removed.
void Loga(const SessaoMonitoramento& s, const char* identificador, const QString& retorno, const QString& envio,
          int status)
{
    RegistroLogViagem r;
    r.nomeRecurso = RecursoAutenticacao;
    r.operacao = 0;
    r.identificador = QString::fromUtf8(identificador);
    r.jsonRetorno = MascaraCampos(retorno, CamposTokenResposta);
    r.jsonEnvio = envio;
    r.chave = s.Romaneio();
    r.statusCode = status;
    r.idApi = s.idApi;
    r.layout = s.layout;
    r.msgRetorno = s.msgRetorno;
    GravaLogIntegracao(r);
}

}  // namespace

bool Autenticacao(SessaoMonitoramento& s)
{
    const std::optional<RecursoIntegracao> recurso = BuscaRecurso(RecursoAutenticacao, s.idApi);
    // Records the failure in the session under status 999. A second call overwrites the identifier
    // of the first: with no resource at all both blocks below run, two lines are written and
    // "Recurso Pendente" remains. With only the user or password missing, "Autenticação Pendente"
    // stays.
    auto falhaLogin = [&s](const char* identificador) {
        s.statusCode = 999;
        s.recurso = RecursoAutenticacao;
        s.jsonEnvio.clear();
        s.identificador = QString::fromUtf8(identificador);
        s.erro = true;
    };
    bool resultado = true;
    if (!recurso || recurso->usuario.isEmpty() || recurso->senha.isEmpty()) {
        s.Linha(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), CorLinha::Vermelho);
        falhaLogin("Autenticação Pendente");
        resultado = false;
    }
    if (!recurso) {
        s.Linha(QStringLiteral("Atenção, recurso ") + RecursoAutenticacao + QStringLiteral(" não parametrizado na API ")
                    + QString::number(s.idApi, 'f', 0) + QStringLiteral(", verifique no console de Integração."),
                CorLinha::Vermelho);
        falhaLogin("Recurso Pendente");
        resultado = false;
    }
    // The flag may come from the checks above or from an earlier action. Past this point the
    // resource is known to exist, which the dereferences below rely on.
    if (s.erro)
        platform::Abort();

    // No request is made for this layout, so it writes no log row and keeps no token.
    if (s.layout == QLatin1String("T")) {
        s.usuarioBasic = recurso->usuario;
        s.senhaBasic = recurso->senha;
        return true;
    }

    // A token still valid spares the request, and no log row is written.
    if (TokenValido(recurso->token, recurso->ponteiro, platform::Clock::Now())) {
        s.accessToken = recurso->token;
        return resultado;
    }

    platform::net::PedidoHttp pedido;
    pedido.url = recurso->url;
    pedido.seguirRedirecionamentos = true;
    QString envioLog;
    const char* membroToken = "token";
    // User and password are percent-encoded because a raw & or = would split the form: "a&b" has
    // to travel as "a%26b".
    if (s.layout == QLatin1String("X")) {
        // The credentials travel as form fields; the log keeps an empty object.
        pedido.corpo = "password=" + QUrl::toPercentEncoding(recurso->senha) + "&username="
                       + QUrl::toPercentEncoding(recurso->usuario) + "&grant_type=password";
        pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        envioLog = QStringLiteral("{}");
        membroToken = "access_token";
    } else {
        // The ordered JSON type keeps the members in the order they are set here.
        Json corpo;
        corpo["operationCode"] = recurso->operador.toStdString();
        corpo["userCode"] = recurso->usuario.toStdString();
        corpo["uuid"] = recurso->senha.toStdString();
        pedido.corpo = QByteArray::fromStdString(corpo.dump());
        pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        envioLog = MascaraCampos(QString::fromUtf8(pedido.corpo), CamposSenhaEnvio);
    }

    QString retorno;
    // Stays 0 when the call fails before any reply. The session then carries 0, while the log row
    // of a failure is written with 999.
    int status = 0;
    try {
        const platform::net::RespostaHttp resposta = EnviaMonitoramento(s, "POST", pedido);
        retorno = QString::fromUtf8(resposta.corpo);
        status = static_cast<int>(resposta.status);
        // Server errors fail before the body is parsed. Other statuses are judged by the reply: a
        // 401 without a token fails at the check below.
        if (status >= 500)
            throw FalhaToken("server error");
        const Json lido = json::Analisa<Json>(resposta.corpo.toStdString());
        // The order matters: reading a missing key of a const JSON object is undefined, and get on
        // a non-string throws, so each test guards the next.
        if (!lido.is_object() || !lido.contains(membroToken) || !lido[membroToken].is_string()
            || lido[membroToken].get<std::string>().empty())
            throw FalhaToken("no token");
        s.accessToken = QString::fromStdString(lido[membroToken].get<std::string>());
        // Storing and logging are inside the try as well: a standard exception from either clears
        // the token and counts as a failed login.
        GravaToken(s.idApi, s.accessToken);
        Loga(s, "Atualização Token", retorno, envioLog, status);
    } catch (const std::exception&) {
        s.statusCode = status;
        s.recurso = RecursoAutenticacao;
        s.jsonEnvio = envioLog;
        s.identificador = QStringLiteral("Validação Token Pendente");
        s.Linha(QStringLiteral("Erro ao executar ") + MascaraCampos(retorno, CamposTokenResposta), CorLinha::Vermelho);
        s.erro = true;
        s.accessToken.clear();
        Loga(s, "Atualização Token Falha", retorno, envioLog, 999);
        return false;
    }
    return resultado;
}

}  // namespace korva::integracoes::viagens
