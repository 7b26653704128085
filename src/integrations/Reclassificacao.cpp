#include "src/integrations/Reclassificacao.h"

#include "platform/db/Query.h"
#include "platform/net/HttpCliente.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/integrations/LogIntegracao.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace korva::integracoes {

using Json = nlohmann::ordered_json;
using platform::db::Query;

namespace {

// The error object the webhook module gives back for failures of its own.
QString JsonErro(const QString& texto)
{
    Json erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = texto.toStdString();
    return QString::fromStdString(erro.dump());
}

QString Operacao(const QString& letra)
{
    const QChar l = letra.isEmpty() ? QChar() : letra.at(0).toUpper();
    if (l == u'I')
        return QStringLiteral("insert");
    if (l == u'D')
        return QStringLiteral("delete");
    return QStringLiteral("update");
}

struct Api {
    QString url;
    QString usuario;
    QString senha;
    QString servico;
};

// The API registered under exactly that name, with the service path of the resource.
Api LeApi(const QString& nomeApi, const QString& recurso)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT RTRIM(IA.URL, '/') URL, TRIM(IA.USUARIO) USUARIO, TRIM(IA.SENHA) SENHA,
       (SELECT IR.STORED_PROCEDURE FROM KORVA_MAT.INTEGRACAO_RECURSO IR
         WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
           AND UPPER(IR.NOME_RECURSO) = UPPER(CAST(:RECURSO AS VARCHAR))
         ORDER BY IR.ID_INTEGRACAO_RECURSO LIMIT 1) SERVICO
  FROM KORVA_MAT.INTEGRACAO_API IA
 WHERE UPPER(IA.NOME) = UPPER(CAST(:NOME AS VARCHAR)))SQL"));
    q.ParamByName(QStringLiteral("RECURSO"))->SetAsString(recurso);
    q.ParamByName(QStringLiteral("NOME"))->SetAsString(nomeApi);
    q.Open();
    Api api;
    if (q.IsEmpty())
        return api;
    api.url = q.FieldByName("URL")->AsString();
    api.usuario = q.FieldByName("USUARIO")->AsString();
    api.senha = q.FieldByName("SENHA")->AsString();
    api.servico = q.FieldByName("SERVICO")->AsString();
    if (api.servico.isEmpty())
        api.servico = recurso;
    return api;
}

// The invoice as the message's "dados": company, entry date and document name.
bool LeNota(double chave, Json& dados)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CODIGO_EMPRESA, TO_CHAR(DATA_ENTRADA, 'YYYY-MM-DD HH24:MI:SS') DATA,
       'NE' || SEQUENCIAL_NOTA_ENTRADA DOCUMENTO
  FROM KORVA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO)SQL"));
    q.ParamByName(QStringLiteral("ID_RECLASSIFICACAO"))->SetAsFloat(chave);
    q.Open();
    if (q.IsEmpty())
        return false;
    dados["codigo_empresa"] = q.FieldByName("CODIGO_EMPRESA")->AsFloat();
    const QString data = q.FieldByName("DATA")->AsString();
    dados["data"] = data.isEmpty() ? Json() : Json(data.toStdString());
    dados["documento"] = q.FieldByName("DOCUMENTO")->AsString().toStdString();
    return true;
}

// One row per origin, destination and warehouse; a material mapped onto itself is no reclassification.
Json LeItens(double chave)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CAST(CODIGO_MATERIAL_ORIGEM AS VARCHAR) ORIGEM,
       CAST(CODIGO_MATERIAL_DESTINO AS VARCHAR) DESTINO,
       CODIGO_ALMOXARIFADO, SUM(NVL(QUANTIDADE, 0)) QUANTIDADE, SUM(NVL(PESO, 0)) PESO
  FROM KORVA_MAT.ITEM_ENTRADA_COMPOSTO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO
   AND CODIGO_MATERIAL_ORIGEM IS NOT NULL
   AND CODIGO_MATERIAL_ORIGEM IS DISTINCT FROM CODIGO_MATERIAL_DESTINO
 GROUP BY CODIGO_MATERIAL_ORIGEM, CODIGO_MATERIAL_DESTINO, CODIGO_ALMOXARIFADO
 ORDER BY 1, 2)SQL"));
    q.ParamByName(QStringLiteral("ID_RECLASSIFICACAO"))->SetAsFloat(chave);
    q.Open();
    Json itens = Json::array();
    for (q.First(); !q.Eof(); q.Next()) {
        Json item;
        item["codigo_produto_origem"] = q.FieldByName("ORIGEM")->AsString().toStdString();
        item["codigo_almoxarifado_origem"] = q.FieldByName("CODIGO_ALMOXARIFADO")->AsFloat();
        item["id_endereco_origem"] = " ";
        item["codigo_produto_destino"] = q.FieldByName("DESTINO")->AsString().toStdString();
        item["codigo_almoxarifado_destino"] = q.FieldByName("CODIGO_ALMOXARIFADO")->AsFloat();
        item["id_endereco_destino"] = " ";
        item["quantidade"] = q.FieldByName("QUANTIDADE")->AsFloat();
        item["peso"] = q.FieldByName("PESO")->AsFloat();
        itens.push_back(std::move(item));
    }
    return itens;
}

// Why an exchange failed: the text raised to the caller, and what the log keeps as the reply.
struct FalhaTroca : std::runtime_error {
    FalhaTroca(const QString& texto, const QString& retornoLog, bool textoNaMensagem)
        : std::runtime_error(texto.toStdString()), retorno(retornoLog), textoNaMensagem(textoNaMensagem)
    {
    }
    QString retorno;
    bool textoNaMensagem;  // the log's message is the failure's text rather than the reply
};

// One exchange with the API, logged, and the reply contract: members
// "status" and "message" ("mensagem" is accepted for it); with "N" a status
// other than "OK" fails with the reply's message. An HTTP error status comes
// back as its body; other failures raise after their log row.
QString EnviaJson(const Api& api, const Json& mensagem, const QString& chave, const QString& operacao,
                  const QString& jsonRetorno, int tempoLimiteMs)
{
    if (api.url.isEmpty())
        return JsonErro(QStringLiteral("URL API não informado."));
    TrocaIntegracao troca;
    troca.nomeApi = QString::fromLatin1(kApiWebhooks);
    troca.servico = api.servico;
    troca.operacao = operacao;
    troca.chave = chave;
    troca.envio = QString::fromStdString(mensagem.dump());
    try {
        platform::net::PedidoHttp pedido;
        pedido.url = api.url + u'/' + api.servico;
        pedido.corpo = troca.envio.toUtf8();
        pedido.cabecalhos = {{"Content-Type", "application/json; charset=UTF-8"},
                             {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}};
        pedido.usuario = api.usuario;
        pedido.senha = api.senha;
        pedido.tempoLimiteMs = tempoLimiteMs;
        const platform::net::RespostaHttp resposta = platform::net::Post(pedido);
        QString texto = QString::fromUtf8(resposta.corpo);
        troca.codigo = static_cast<int>(resposta.status);
        if (resposta.status >= 300) {
            if (resposta.status == 403 && texto.trimmed().isEmpty())
                texto = JsonErro(QStringLiteral("403 : Permissão negada"));
            troca.retorno = texto;
            GravaLogIntegracao(troca);
            return texto;
        }
        const qsizetype posicao = texto.indexOf(QStringLiteral("\"mensagem\""));
        if (posicao >= 0)
            texto.replace(posicao, 10, QStringLiteral("\"message\""));
        if (!texto.contains(QStringLiteral("status")) || !texto.contains(QStringLiteral("message")))
            throw FalhaTroca(QStringLiteral("Atenção Json fora do padrão esperado pelo Marvessa ERP! Campos esperados: "
                                            "status e message, por favor verifique!"),
                             texto, true);
        troca.retorno = texto;
        GravaLogIntegracao(troca);
        if (jsonRetorno != u"N")
            return texto;
        const Json reply = Json::parse(texto.toStdString(), nullptr, false);
        if (!reply.is_object() || !reply.contains("status"))
            return texto;
        if (reply["status"].is_string() && reply["status"].get<std::string>() == "OK")
            return QStringLiteral("OK");
        const Json& mensagemReply = reply.contains("message") ? reply["message"] : Json();
        const QString motivo = QString::fromStdString(mensagemReply.is_string() ? mensagemReply.get<std::string>()
                                                                                 : mensagemReply.dump());
        throw FalhaTroca(motivo, JsonErro(motivo), false);
    } catch (const FalhaTroca& falha) {
        troca.codigo = 404;
        troca.retorno = falha.retorno;
        troca.erro = falha.textoNaMensagem ? QString::fromUtf8(falha.what()) : QString();
        GravaLogIntegracao(troca);
        throw;
    } catch (const platform::net::ErroHttp& erro) {
        troca.codigo = erro.ConexaoRecusada() ? 10061 : 404;
        troca.retorno = JsonErro(QString::fromUtf8(erro.what()));
        GravaLogIntegracao(troca);
        throw;
    }
}

}  // namespace

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& AJsonRetorno, const QString& ATipoReclassificacao)
{
    const QString api = QString::fromLatin1(kApiWebhooks);
    const QString recurso = QString::fromLatin1(kRecursoReclassificacao);
    if (!RecursoIntegracaoHabilitado(api, recurso))
        return QStringLiteral("OK");
    if (ATipoReclassificacao != u"NF")
        return QStringLiteral("OK");
    try {
        bool numero = false;
        double chave = AId_Reclassificacao.toDouble(&numero);
        if (!numero)
            chave = 0;
        Json dados;
        if (!LeNota(chave, dados))
            return QStringLiteral("OK");
        Json itens = LeItens(chave);
        if (itens.empty())
            throw std::runtime_error(
                (QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao)
                    .toStdString());
        dados["itens"] = std::move(itens);
        Json mensagem;
        mensagem["documento"] = "Reclassificacao";
        mensagem["operacao"] = Operacao(AOperacao).toStdString();
        mensagem["id_integracao"] = Json::parse(numero ? AId_Reclassificacao.toStdString() : std::string("0"));
        mensagem["dados"] = std::move(dados);
        return EnviaJson(LeApi(api, recurso), mensagem, AId_Reclassificacao, AOperacao, AJsonRetorno, TempoLimiteMs);
    } catch (const std::exception& erro) {
        return QString::fromUtf8(erro.what());
    }
}

}  // namespace korva::integracoes
