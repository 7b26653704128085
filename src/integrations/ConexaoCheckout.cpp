/*
 * Sends a checkout API request over HTTP and records the exchange in the database. A request reads
 * the API's address and credentials from INTEGRACAO_API, builds the URL and headers, sends, then
 * classifies the status code for a row in INTEGRACAO_LOG and a stamp on the resource. Settings,
 * lookups and log share one lazily opened database connection, owned by the object and separate
 * from the application's shared one. Callers tell success by the returned text "OK"; other results
 * are an error JSON, while the status code and the response body come back through reference
 * parameters.
 */
#include "src/integrations/ConexaoCheckout.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/EnderecoSeguro.h"
#include "platform/net/HttpCliente.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/LogIntegracao.h"

#include <atomic>
#include <stdexcept>

namespace korva::integracoes {

using platform::db::Query;

namespace {

// What a status code means for the log: `situacao` goes to the log row, `ultimaMensagem` to the
// resource's row, and `resolve` is 1 when the exchange still needs attention, 0 when it is done.
struct Situacao {
    const char* situacao;
    const char* ultimaMensagem;
    int resolve;
};

// The ranges have gaps that fall to the last line: 404 is a client pendency, but 415 to 499, 0 and
// anything from 512 up except 10061 give "ERRO DESCONHECIDO". That case also keeps `resolve` at 1.
Situacao SituacaoDoCodigo(int codigo)
{
    if (codigo >= 200 && codigo <= 299)
        return {"Integração Concluida", "Integração OK", 0};
    if (codigo >= 300 && codigo <= 414)
        return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
    if (codigo >= 500 && codigo <= 511)
        return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
    // Not an HTTP status but the Winsock code for a refused connection.
    if (codigo == 10061)
        return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

// Only the first letter counts, and in upper case: "INSERT" gives POST, while "insert", an empty
// text or any other letter ends as PATCH.
const char* MetodoHttp(const QString& operacao)
{
    const QChar l = operacao.isEmpty() ? QChar() : operacao.at(0);
    if (l == u'I')
        return "POST";
    if (l == u'U')
        return "PUT";
    if (l == u'G')
        return "GET";
    if (l == u'D')
        return "DELETE";
    return "PATCH";
}

// The counter is atomic, so objects on different threads get distinct names. A number is not
// reused within the process, which also keeps a reopened connection from clashing with the one it
// replaces.
QString NomeConexao()
{
    static std::atomic<int> contador{0};
    return QStringLiteral("Data_Base_Checkout_%1").arg(++contador);
}

}  // namespace

TMarvessaCheckoutConn::TMarvessaCheckoutConn() = default;

TMarvessaCheckoutConn::~TMarvessaCheckoutConn()
{
    if (conexao_ && conexao_->Connected())
        conexao_->Close();
}

// Opens the connection on first use and again if it was found closed; otherwise the same one is
// returned. The shared "Data_Base" must exist and be connected first, or this raises. Reopening
// destroys the previous Database object, so a reference obtained earlier must not be kept across
// calls.
platform::db::Database& TMarvessaCheckoutConn::Conexao()
{
    if (conexao_ && conexao_->Connected())
        return *conexao_;
    if (!platform::db::Database::Find(QStringLiteral("Data_Base")) || !BancoCompartilhado().Connected())
        throw platform::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    conexao_ = std::make_unique<platform::db::Database>(NomeConexao());
    AbreConexaoPropria(*conexao_);
    // Session settings belong to one connection, so they have to be applied again each time a new
    // one is opened.
    conexao_->Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
    return *conexao_;
}

// True when the resource is registered for this API, ignoring case, and the API has a URL. An id
// that isn't a number is searched as 0.
bool TMarvessaCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso)
{
    Query q(&Conexao());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_MAT.INTEGRACAO_API IA
  JOIN KORVA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
 WHERE UPPER(IR.NOME_RECURSO) = UPPER(CAST(:RECURSO AS VARCHAR))
   AND IA.ID_INTEGRACAO_API = :ID_API
   AND IA.URL IS NOT NULL)SQL"));
    q.ParamByName(QStringLiteral("RECURSO"))->SetAsString(ANomeRecurso);
    bool numero = false;
    const qint64 id = AIdAPI.trimmed().toLongLong(&numero);
    q.ParamByName(QStringLiteral("ID_API"))->SetAsInteger(numero ? id : 0);
    q.Open();
    return !q.IsEmpty();
}

// The service path to call for a resource: its STORED_PROCEDURE, or the resource name itself when
// there is no row or the column is empty. With duplicate registrations the lowest id wins, so the
// answer is stable.
QString TMarvessaCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso)
{
    Query q(&Conexao());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT IR.STORED_PROCEDURE
  FROM KORVA_MAT.INTEGRACAO_API IA
  JOIN KORVA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
 WHERE UPPER(IR.NOME_RECURSO) = UPPER(CAST(:RECURSO AS VARCHAR))
   AND IA.ID_INTEGRACAO_API = :ID_API
   AND IA.URL IS NOT NULL
 ORDER BY IR.ID_INTEGRACAO_RECURSO
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("RECURSO"))->SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("ID_API"))->SetAsInteger(AIdAPI.trimmed().toLongLong());
    q.Open();
    const QString servico = q.IsEmpty() ? QString() : q.FieldByName("STORED_PROCEDURE")->AsString();
    return servico.isEmpty() ? ANomeRecurso : servico;
}

// Empty means no objection. A missing API or a blank URL also gives empty here, because
// RequestJson reports that case itself with its own message.
QString TMarvessaCheckoutConn::RecusaEnderecoSemCriptografia(const QString& AIdAPI)
{
    Query api(&Conexao());
    api.SQL().SetText(QStringLiteral(
        "SELECT NOME, RTRIM(URL, '/') URL FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_API"));
    api.ParamByName(QStringLiteral("ID_API"))->SetAsInteger(AIdAPI.trimmed().toLongLong());
    api.Open();
    if (api.IsEmpty() || api.FieldByName("URL")->AsString().isEmpty()
        || !platform::net::LevariaCredenciaisEmClaro(api.FieldByName("URL")->AsString()))
        return {};
    return RetornaJsonErro(MensagemEnderecoApiSemCriptografia(api.FieldByName("NOME")->AsString()));
}

QString TMarvessaCheckoutConn::RetornaJsonLinkExpirado()
{
    const QString agora = platform::Clock::Now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
    const std::string momento = agora.toStdString();
    JsonOrdenado pagamento;
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = momento;
    pagamento["status"] = "EXPIRED";
    JsonOrdenado pedido;
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = momento;
    pedido["payment"] = std::move(pagamento);
    JsonOrdenado raiz;
    raiz["$id"] = "1";
    raiz["productId"] = "";
    raiz["createdDate"] = momento;
    raiz["orders"] = JsonOrdenado::array({std::move(pedido)});
    return QString::fromStdString(raiz.dump());
}

// Returns "OK" or an error JSON. On an HTTP error AJsonRetorno keeps the raw body, while the
// returned text wraps it in a message. When no response arrives, AStatusCode stays as the caller
// passed it and is logged so; callers should therefore initialise it.
QString TMarvessaCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao,
                                           const JsonOrdenado& AJson, const QString& AParametro, int& AStatusCode,
                                           QString& AJsonRetorno, const QString& AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente)
{
    AJsonRetorno.clear();
    const QString envio = QString::fromStdString(AJson.dump());
    try {
        QString nome, url, usuario, senha, token;
        {
            // The query lives in its own block so that it is gone before the HTTP call, which may
            // last up to the time limit.
            Query api(&Conexao());
            api.SQL().SetText(QStringLiteral(R"SQL(SELECT NOME, RTRIM(URL, '/') URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA,
       TRIM(TOKEN) TOKEN
  FROM KORVA_MAT.INTEGRACAO_API
 WHERE ID_INTEGRACAO_API = :ID_API)SQL"));
            api.ParamByName(QStringLiteral("ID_API"))->SetAsInteger(AIdAPI.trimmed().toLongLong());
            api.Open();
            if (!api.IsEmpty()) {
                nome = api.FieldByName("NOME")->AsString();
                url = api.FieldByName("URL")->AsString();
                usuario = api.FieldByName("USUARIO")->AsString();
                senha = api.FieldByName("SENHA")->AsString();
                token = api.FieldByName("TOKEN")->AsString();
            }
        }
        // The 500 set here makes the log classify a missing address as a server pendency. The
        // exception leads to the common handler, which writes the log row.
        if (url.isEmpty()) {
            AStatusCode = 500;
            AJsonRetorno = RetornaJsonErro(QStringLiteral("URL API não informado."));
            throw std::runtime_error("URL API não informado.");
        }
        // Refused before anything is sent or logged.
        if (platform::net::LevariaCredenciaisEmClaro(url)) {
            AStatusCode = 0;
            AJsonRetorno = RetornaJsonErro(MensagemEnderecoApiSemCriptografia(nome));
            return AJsonRetorno;
        }
        platform::net::PedidoHttp pedido;
        // Trailing slashes were trimmed in the SELECT, so the parts join with single ones: service
        // "orders" and parameter "7" give base/orders/7, and an empty parameter adds no final
        // slash.
        pedido.url = url + u'/' + AServico + (AParametro.isEmpty() ? QString() : u'/' + AParametro);
        pedido.corpo = envio.toUtf8();
        pedido.cabecalhos = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        if (AAutenticacao == TAutenticacao::BASIC) {
            pedido.usuario = usuario;
            pedido.senha = senha;
        } else {
            pedido.cabecalhos.append({"Authorization", "Bearer " + token.toUtf8()});
        }
        pedido.tempoLimiteMs = TempoLimiteMs;
        pedido.seguirRedirecionamentos = true;
        platform::net::RespostaHttp resposta;
        try {
            resposta = platform::net::Envia(MetodoHttp(AOperacao), pedido);
        } catch (const platform::net::ErroHttp&) {
            throw std::runtime_error("Erro ao executar ");
        }
        AJsonRetorno = QString::fromUtf8(resposta.corpo);
        AStatusCode = static_cast<int>(resposta.status);
        if (resposta.status > 299) {
            // A 404 without a body, for a link whose validity has passed, counts as an expired
            // link and not as a failure. All four conditions are needed: a 404 within the validity
            // period, or one with a body, is still an error. The log keeps the real 404 and an
            // empty return, while the caller receives "OK" and the substitute JSON; AStatusCode
            // remains 404.
            if (AVerificaVigencia && AJsonRetorno.isEmpty() && resposta.status == 404 && !ADataVigente) {
                GravaLogIntegracao(AIdAPI, ARecurso, QString(), envio, Aid_integracao, AStatusCode, AMetodoLog);
                AJsonRetorno = RetornaJsonLinkExpirado();
                return QStringLiteral("OK");
            }
            // The text travels through the exception as UTF-8 and is decoded as UTF-8 in the
            // handler, so accents in the body survive.
            throw std::runtime_error((QStringLiteral("Erro ao executar ") + AJsonRetorno).toStdString());
        }
        GravaLogIntegracao(AIdAPI, ARecurso, AJsonRetorno, envio, Aid_integracao, AStatusCode, AMetodoLog);
        return QStringLiteral("OK");
    } catch (const std::exception& erro) {
        const QString resultado = RetornaJsonErro(QString::fromUtf8(erro.what()));
        GravaLogIntegracao(AIdAPI, ARecurso, resultado, envio, Aid_integracao, AStatusCode, AMetodoLog);
        return resultado;
    }
}

// Writes the log row in steps: find the resource, reserve an id, insert, fill in the texts, stamp
// the resource. Being noexcept, it must swallow every exception, since one escaping would
// terminate the program. An empty or unregistered resource leaves no log.
void TMarvessaCheckoutConn::GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& retorno,
                                               const QString& envio, const QString& chave, int codigo,
                                               const QString& operacao) noexcept
{
    try {
        if (ARecurso.isEmpty())
            return;
        platform::db::Database& banco = Conexao();
        Query recurso(&banco);
        recurso.SQL().SetText(QStringLiteral(R"SQL(SELECT ID_INTEGRACAO_RECURSO FROM KORVA_MAT.INTEGRACAO_RECURSO
 WHERE UPPER(NOME_RECURSO) = UPPER(CAST(:RECURSO AS VARCHAR)) AND ID_INTEGRACAO_API = :ID_API
 ORDER BY ID_INTEGRACAO_RECURSO LIMIT 1)SQL"));
        recurso.ParamByName(QStringLiteral("RECURSO"))->SetAsString(ARecurso);
        recurso.ParamByName(QStringLiteral("ID_API"))->SetAsInteger(AIdAPI.trimmed().toLongLong());
        recurso.Open();
        if (recurso.IsEmpty())
            return;
        const QVariant idRecurso = recurso.FieldByName("ID_INTEGRACAO_RECURSO")->Value();
        const Situacao situacao = SituacaoDoCodigo(codigo);
        const QString agora = platform::Clock::Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));

        Query sequencia(&banco);
        // The id is drawn before the insert because the later UPDATE needs it to find the same
        // row.
        sequencia.SQL().SetText(QStringLiteral("SELECT nextval('korva_mat.sq_integracao_log') SEQUENCIAL"));
        sequencia.Open();
        const QVariant id = sequencia.FieldByName("SEQUENCIAL")->Value();

        Query insere(&banco);
        insere.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.INTEGRACAO_LOG
    (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO)
VALUES (:ID, :RECURSO, :MOMENTO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :RESOLVE))SQL"));
        insere.ParamByName(QStringLiteral("ID"))->SetValue(id);
        insere.ParamByName(QStringLiteral("RECURSO"))->SetValue(idRecurso);
        insere.ParamByName(QStringLiteral("MOMENTO"))->SetAsString(agora);
        insere.ParamByName(QStringLiteral("IDENTIFICADOR"))->SetAsString(IdentificadorOperacao(operacao));
        insere.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
        insere.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(QString::fromUtf8(situacao.situacao));
        insere.ParamByName(QStringLiteral("RESOLVE"))->SetAsInteger(situacao.resolve);
        insere.ExecSQL();

        Query textos(&banco);
        textos.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.INTEGRACAO_LOG
   SET JSON_ENVIO = :ENVIO, JSON_RETORNO = :RETORNO, MENSAGEM_RETORNO = :RETORNO
 WHERE ID_INTEGRACAO_LOG = :ID)SQL"));
        textos.ParamByName(QStringLiteral("ENVIO"))->SetAsString(envio);
        // Bound once, but used for both JSON_RETORNO and MENSAGEM_RETORNO.
        textos.ParamByName(QStringLiteral("RETORNO"))->SetAsString(retorno);
        textos.ParamByName(QStringLiteral("ID"))->SetValue(id);
        textos.ExecSQL();

        Query carimbo(&banco);
        carimbo.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.INTEGRACAO_RECURSO
   SET PONTEIRO_INTEGRACAO = :MOMENTO, ULTIMA_MENSAGEM = :MENSAGEM
 WHERE ID_INTEGRACAO_RECURSO = :RECURSO)SQL"));
        // The same instant as the log row's, so the resource's pointer matches its latest entry.
        carimbo.ParamByName(QStringLiteral("MOMENTO"))->SetAsString(agora);
        carimbo.ParamByName(QStringLiteral("MENSAGEM"))->SetAsString(QString::fromUtf8(situacao.ultimaMensagem));
        carimbo.ParamByName(QStringLiteral("RECURSO"))->SetValue(idRecurso);
        carimbo.ExecSQL();
    } catch (...) {
        // The exchange stands without its log row.
    }
}

}  // namespace korva::integracoes
