/*
 * Sends a JSON request to an API registered in the database and turns the outcome into a text or
 * an exception, with the exchange logged on the way. RequestJson drives it: it loads the
 * registration, turns down a missing or unencrypted address before anything is sent, makes the
 * HTTP call, checks the reply and decides what the caller gets. The free functions build the error
 * object and the message head that callers fill in. Lookups run on the shared connection, while
 * GravaLogIntegracao writes its rows on another.
 */
#include "src/integrations/ConexaoWebhook.h"

#include "platform/db/Query.h"
#include "platform/net/EnderecoSeguro.h"
#include "platform/net/HttpCliente.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/integrations/LogIntegracao.h"

#include <stdexcept>

namespace korva::integracoes {

using platform::db::Query;

QString RetornaJsonErro(const QString& texto)
{
    JsonOrdenado erro;
    // Fixed text whatever went wrong: a 403 with an empty body also yields errorCode "404" here,
    // and the real status reaches the caller through AStatusCode.
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = texto.toStdString();
    return QString::fromStdString(erro.dump());
}

QString MensagemEnderecoApiSemCriptografia(const QString& ANomeApi)
{
    return QStringLiteral("O endereço da API %1 (URL do cadastro de integração API) usa http:// e levaria usuário, "
                          "senha ou token sem criptografia. Informe um endereço https://.")
        .arg(ANomeApi);
}

QString RetornaOperacao(const QString& AOperacao)
{
    // Only the first character counts, and its case matters: "I" and "INS" give "insert", while
    // "i" and an empty text fall through to "update".
    const QChar l = AOperacao.isEmpty() ? QChar() : AOperacao.at(0);
    if (l == u'I')
        return QStringLiteral("insert");
    if (l == u'D')
        return QStringLiteral("delete");
    return QStringLiteral("update");
}

JsonOrdenado RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao)
{
    JsonOrdenado head;
    head["documento"] = ADocumento.toStdString();
    head["operacao"] = AOperacao.toStdString();
    // Parsed without exceptions, so a key that is not a JSON number becomes 0 instead of failing
    // the message: " 45 " gives 45, while "12A", "007" (leading zeros are not valid JSON) and an
    // empty text give 0.
    const JsonOrdenado id = JsonOrdenado::parse(Aid_integracao.trimmed().toStdString(), nullptr, false);
    head["id_integracao"] = id.is_number() ? id : JsonOrdenado(0);
    return head;
}

namespace {

struct Api {
    // Tells an unregistered API from one registered without a URL; RequestJson answers both with
    // the same error.
    bool existe = false;
    QString nome;
    QString url;
    QString usuario;
    QString senha;
};

Api LeApi(const QString& nomeApi)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT NOME, RTRIM(URL, '/') URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA
  FROM KORVA_MAT.INTEGRACAO_API
 WHERE UPPER(NOME) = UPPER(CAST(:NOME AS VARCHAR))
 ORDER BY ID_INTEGRACAO_API
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("NOME"))->SetAsString(nomeApi);
    q.Open();
    Api api;
    if (q.IsEmpty())
        return api;
    api.existe = true;
    api.nome = q.FieldByName("NOME")->AsString();
    api.url = q.FieldByName("URL")->AsString();
    api.usuario = q.FieldByName("USUARIO")->AsString();
    api.senha = q.FieldByName("SENHA")->AsString();
    return api;
}

// Why an exchange failed: the text raised, and what the log keeps as the reply.
struct FalhaTroca : std::runtime_error {
    // With textoNaMensagem true the text also goes to the log's erro field; false leaves that
    // field empty, for when retornoLog already holds the text.
    FalhaTroca(const QString& texto, const QString& retornoLog, bool textoNaMensagem)
        : std::runtime_error(texto.toStdString()), retorno(retornoLog), textoNaMensagem(textoNaMensagem)
    {
    }
    QString retorno;
    bool textoNaMensagem;
};

// Null means there is no request to make, so callers must test the result before using it; the
// letter must be upper case.
const char* MetodoHttp(const QString& operacao)
{
    const QChar l = operacao.isEmpty() ? QChar() : operacao.at(0);
    if (l == u'I')
        return "POST";
    if (l == u'U')
        return "PUT";
    if (l == u'D')
        return "DELETE";
    return nullptr;
}

}  // namespace

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    return RecursoIntegracaoHabilitado(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT IR.STORED_PROCEDURE
  FROM KORVA_MAT.INTEGRACAO_API IA
  JOIN KORVA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
 WHERE UPPER(IR.NOME_RECURSO) = UPPER(CAST(:RECURSO AS VARCHAR))
   AND UPPER(IA.NOME) LIKE '%' || UPPER(CAST(:NOME AS VARCHAR)) || '%'
   AND IA.URL IS NOT NULL
 ORDER BY IR.ID_INTEGRACAO_RECURSO
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("RECURSO"))->SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("NOME"))->SetAsString(ANomeApi);
    q.Open();
    const QString servico = q.IsEmpty() ? QString() : q.FieldByName("STORED_PROCEDURE")->AsString();
    // A resource registered with a blank path is treated like a missing one, so the result is
    // empty only if ANomeRecurso is.
    return servico.isEmpty() ? ANomeRecurso : servico;
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT IR.NOME_RECURSO
  FROM KORVA_MAT.INTEGRACAO_API IA
  JOIN KORVA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
 WHERE UPPER(IR.STORED_PROCEDURE) = UPPER(CAST(:SERVICO AS VARCHAR))
   AND UPPER(IA.NOME) LIKE '%' || UPPER(CAST(:NOME AS VARCHAR)) || '%'
   AND IA.URL IS NOT NULL
 ORDER BY IR.ID_INTEGRACAO_RECURSO
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("SERVICO"))->SetAsString(AServico);
    q.ParamByName(QStringLiteral("NOME"))->SetAsString(ANomeApi);
    q.Open();
    const QString nome = q.IsEmpty() ? QString() : q.FieldByName("NOME_RECURSO")->AsString();
    return nome.isEmpty() ? AServico : nome;
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const JsonOrdenado& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    const Api api = LeApi(ANomeApi);
    // This return and the next come before any exchange, so they write no log row and leave
    // AStatusCode as the caller had it.
    if (!api.existe || api.url.isEmpty())
        return RetornaJsonErro(QStringLiteral("URL API não informado."));
    if (platform::net::LevariaCredenciaisEmClaro(api.url))
        return RetornaJsonErro(MensagemEnderecoApiSemCriptografia(api.nome));
    TrocaIntegracao troca;
    troca.nomeApi = ANomeApi;
    troca.servico = AServico;
    troca.operacao = AMetodoLog;
    troca.chave = Aid_integracao;
    // Serialised once and used for both the log and the request body, so the log shows the text
    // that was sent.
    troca.envio = QString::fromStdString(AJson.dump());
    try {
        QString texto;
        // For another operation letter texto stays empty, fails the check for "status" and
        // "message" below, and ends as a FalhaTroca logged with code 404.
        if (const char* metodo = MetodoHttp(AOperacao)) {
            platform::net::PedidoHttp pedido;
            pedido.url = api.url + u'/' + AServico;
            pedido.corpo = troca.envio.toUtf8();
            pedido.cabecalhos = {{"Content-Type", "application/json; charset=UTF-8"},
                                 {"Content-Encoding", "UTF-8"},
                                 {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                                 {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
            pedido.usuario = api.usuario;
            pedido.senha = api.senha;
            pedido.tempoLimiteMs = TempoLimiteMs;
            const platform::net::RespostaHttp resposta = platform::net::Envia(metodo, pedido);
            texto = QString::fromUtf8(resposta.corpo);
            // Set only once a response has arrived; when the connection fails, the caller's value
            // stays untouched.
            AStatusCode = static_cast<int>(resposta.status);
            troca.codigo = AStatusCode;
            if (resposta.status >= 300) {
                // An empty 403 gets a text of its own, so that the caller and the log have
                // something to show.
                if (resposta.status == 403 && texto.trimmed().isEmpty())
                    texto = RetornaJsonErro(QStringLiteral("403 : Permissão negada"));
                troca.retorno = texto;
                GravaLogIntegracao(troca);
                return texto;
            }
        }
        // Only the first occurrence is renamed. The 10 is the length of the key with its two
        // quotes, which keeps the colon and value after it in place.
        const qsizetype posicao = texto.indexOf(QStringLiteral("\"mensagem\""));
        if (posicao >= 0)
            texto.replace(posicao, 10, QStringLiteral("\"message\""));
        // A plain text search, not a look at the structure: the two words may stand anywhere in
        // the reply, even inside a value, so the parsed object is tested again further down.
        if (!texto.contains(QStringLiteral("status")) || !texto.contains(QStringLiteral("message")))
            throw FalhaTroca(QStringLiteral("Atenção Json fora do padrão esperado pelo Marvessa ERP! Campos esperados: "
                                            "status e message, por favor verifique!"),
                             texto, true);
        troca.retorno = texto;
        GravaLogIntegracao(troca);
        // Logged as it came; a reply nested past the bound goes no further.
        json::ConfereProfundidade(texto.toStdString());
        // With any other value the reply goes back unjudged, even if its status reports a failure.
        if (AJsonRetorno != u"N")
            return texto;
        const JsonOrdenado reply = json::Analisa<JsonOrdenado>(texto.toStdString());
        // The words were found in the text but there is no top-level status to judge, as when the
        // reply is an array of objects; the caller gets it as it came.
        if (!reply.is_object() || !reply.contains("status"))
            return texto;
        if (reply["status"].is_string() && reply["status"].get<std::string>() == "OK")
            return QStringLiteral("OK");
        const JsonOrdenado& mensagem = reply.contains("message") ? reply["message"] : JsonOrdenado();
        const QString motivo =
            QString::fromStdString(mensagem.is_string() ? mensagem.get<std::string>() : json::Texto(mensagem));
        // The reply was already logged with its HTTP code, so a refusal leaves two rows: a 200
        // reply with status "Erro" gives one row with code 200, then one with code 404 from the
        // handler below, which stays pending.
        throw FalhaTroca(motivo, RetornaJsonErro(motivo), false);
    } catch (const FalhaTroca& falha) {
        troca.codigo = 404;
        troca.retorno = falha.retorno;
        troca.erro = falha.textoNaMensagem ? QString::fromUtf8(falha.what()) : QString();
        GravaLogIntegracao(troca);
        throw;
    } catch (const platform::net::ErroHttp& erro) {
        // 10061 is the code the log turns into its refused-connection status; other transport
        // failures are filed as 404 and so count as pending on the client side.
        troca.codigo = erro.ConexaoRecusada() ? 10061 : 404;
        troca.retorno = RetornaJsonErro(QString::fromUtf8(erro.what()));
        GravaLogIntegracao(troca);
        // Rethrown after logging, so the caller must be ready to catch it; the log row is written
        // first because nothing here runs afterwards.
        throw;
    }
}

}  // namespace korva::integracoes
