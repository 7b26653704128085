#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include "src/foundation/core/JsonResposta.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace korva::integracoes::viagens {

namespace {

using Json = nlohmann::ordered_json;

const QString MensagemApi = QStringLiteral(
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
    "Comerciais, aba Sistema Monitoramento");
const QString MensagemPgr = QStringLiteral(
    "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
    "Parâmetros Comerciais, aba Sistema Monitoramento");

const QString FormatoPonteiro = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// The first non-empty member of that name met depth first, entering
// objects and the first element of arrays; an array on the way that does
// not start with an object ends the search with ''. Walked with a stack of
// its own, so a reply's nesting never deepens the call stack.
QString Procura(const Json& raiz, const QString& nome)
{
    struct Quadro {
        const Json* no;
        Json::const_iterator atual;
    };
    std::vector<Quadro> pilha{{&raiz, raiz.cbegin()}};
    while (!pilha.empty()) {
        Quadro& q = pilha.back();
        if (q.atual == q.no->cend()) {
            pilha.pop_back();
            continue;
        }
        const auto it = q.atual++;
        const Json& valor = *it;
        if (valor.is_object()) {
            pilha.push_back({&valor, valor.cbegin()});
        } else if (valor.is_array()) {
            if (valor.empty() || !valor.front().is_object())
                return {};
            pilha.push_back({&valor.front(), valor.front().cbegin()});
        } else if (QString::fromStdString(it.key()).trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
            const QString achado = json::TextoDoValor(valor);
            if (!achado.isEmpty())
                return achado;
        }
    }
    return {};
}

}  // namespace

QStringList ValidaParametrizacao(const EstadoValidacao& e)
{
    QStringList linhas;
    const QString& layout = e.layout;
    const QString status = QString::number(e.status);
    const bool envia = e.acao == QLatin1String("Envia");
    const bool resolve = e.acao == QLatin1String("Resolve");
    const bool cancela = e.acao == QLatin1String("Cancela");

    if (layout == QLatin1String("P")) {
        if (!e.possuiApi)
            linhas << MensagemApi;
        else if (status != QLatin1String("3") && cancela)
            linhas << QStringLiteral("Atenção viagem não liberada!");
    } else if (layout == QLatin1String("T")) {
        if (!e.possuiApi)
            linhas << MensagemApi;
        else if (!e.possuiPgr)
            linhas << MensagemPgr;
        if (status == QLatin1String("1") && envia)
            linhas << QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!");
        if (status == QLatin1String("3") && cancela)
            linhas << QStringLiteral("Atenção, Viagem Cancelada");
    } else if (layout == QLatin1String("X")) {
        if (!e.possuiApi)
            linhas << MensagemApi;
    }
    if (layout != QLatin1String("X") && status == QLatin1String("0") && resolve)
        linhas << QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia");
    if (status == QLatin1String("3") && (envia || resolve)) {
        if (layout == QLatin1String("P"))
            linhas << QStringLiteral("Viagem Liberada");
        else if (layout == QLatin1String("T"))
            linhas << QStringLiteral("Atenção Viagem Cancelada");
    }
    if (status == QLatin1String("2") && envia) {
        if (layout == QLatin1String("P"))
            linhas << QStringLiteral("Viagem em Liberação, utilize a opção Resolve");
        else if (layout == QLatin1String("T"))
            linhas << QStringLiteral("Atenção Viagem Enviada!");
    }
    if (layout == QLatin1String("P")) {
        if (e.pedidoSemRota)
            linhas << QStringLiteral("Atenção, pedido ") + *e.pedidoSemRota
                          + QStringLiteral(" não possui id de monitoramento informado ");
        else if (linhas.isEmpty() && !e.possuiPoi)
            linhas << QStringLiteral("Atenção, pedido ") + e.pedidoReferencia
                          + QStringLiteral(" não possui poi de monitoramento informado ");
    }
    return linhas;
}

QString FormataPonteiro(const QDateTime& momento)
{
    return momento.toString(FormatoPonteiro);
}

bool TokenValido(const QString& token, const QString& ponteiro, const QDateTime& agora)
{
    if (token.trimmed().isEmpty())
        return false;
    const QDateTime inicio = QDateTime::fromString(ponteiro.trimmed(), FormatoPonteiro);
    if (!inicio.isValid())
        return false;
    return agora <= inicio.addSecs(ValidadeTokenMinutos * 60);
}

QString getCamposJsonString(const QString& texto, const QString& value)
{
    QString ascii = texto;
    for (QChar& c : ascii)
        if (c.unicode() > 127)
            c = u'?';
    const Json raiz = json::Analisa<Json>(ascii.toStdString());
    if (!raiz.is_object())
        return {};
    return Procura(raiz, value.trimmed());
}

QString IdentificadorLog(const QString& identificador, int operacao)
{
    static const char* const palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    const QString palavra = operacao >= 0 && operacao <= 4 ? QString::fromUtf8(palavras[operacao]) : QString();
    return identificador.isEmpty() ? palavra : identificador + u' ' + palavra;
}

SituacaoLog SituacaoDoStatus(int s)
{
    if (s >= 200 && s <= 299)
        return {QStringLiteral("Integração Concluida"), 0};
    if (s >= 300 && s <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), 1};
    if (s >= 500 && s <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), 1};
    if (s == 999)
        return {QStringLiteral("Integração Pendente (Falha)"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), 1};
}

QString MensagemRetornoLog(const QString& layout, const QString& msgRetorno, const QString& jsonRetorno)
{
    return layout == QLatin1String("T") ? msgRetorno : jsonRetorno.left(2000);
}

bool MovePonteiro(const QString& nomeRecurso)
{
    return nomeRecurso != QLatin1String("obterRotas");
}

std::optional<QString> TextoErroHTTP(int s)
{
    if (s == 400 || s == 404)
        return QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
    if (s == 401)
        return QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    if (s == 403)
        return QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
    if (s >= 400 && s <= 499)
        return QStringLiteral("Falha de Comunicação");
    return std::nullopt;
}

QString TextoFalhaEnvio(int s, const QString& mensagem, bool abortoSilencioso, bool contaNaoEncontrado)
{
    if (s == 400 || (s == 404 && contaNaoEncontrado))
        return QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
    if (s == 403)
        return QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
    if (s == 401)
        return QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    if (abortoSilencioso)
        return {};
    return mensagem;
}

QString MascaraCampos(const QString& texto, const QStringList& campos)
{
    Json raiz;
    try {
        raiz = json::Analisa<Json>(texto.toStdString());
    } catch (const json::ErroRespostaProfunda&) {
        return texto;  // unread, as any text that is not an object
    }
    if (!raiz.is_object())
        return texto;
    bool mudou = false;
    for (const QString& campo : campos) {
        const std::string nome = campo.toStdString();
        if (raiz.contains(nome)) {
            raiz[nome] = "********";
            mudou = true;
        }
    }
    return mudou ? QString::fromStdString(json::Texto(raiz)) : texto;
}

}  // namespace korva::integracoes::viagens
