#include "src/integrations/trips/OperacoesTrafegus.h"

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace korva::integracoes::viagens {

namespace {

using Json = nlohmann::ordered_json;

// The member as JSON text ("[...]"), '' when the reply has none.
QString MembroComoTexto(const QString& resposta, const char* membro)
{
    const Json json = Json::parse(resposta.toStdString(), nullptr, false);
    if (!json.is_object() || !json.contains(membro))
        return {};
    return QString::fromStdString(json[membro].dump());
}

}  // namespace

QString SegmentoUrl(const QString& valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

RecursoIntegracao OperacoesTrafegus::RecursoOuAborta(const QString& nome, const QString& nomeLog)
{
    const std::optional<RecursoIntegracao> r = base_.Recurso(nome);
    if (!r || r->usuario.isEmpty() || r->senha.isEmpty()) {
        s_.statusCode = 999;
        s_.recurso = nomeLog;
        s_.identificador = QStringLiteral("Autenticação Pendente");
        s_.Linha(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), CorLinha::Vermelho);
        platform::Abort();
    }
    return *r;
}

OperacoesTrafegus::Resposta OperacoesTrafegus::Envia(const QByteArray& metodo, const QString& url,
                                                     const QByteArray& corpo)
{
    platform::net::PedidoHttp pedido;
    pedido.url = url;
    pedido.corpo = corpo;
    pedido.usuario = s_.usuarioBasic;
    pedido.senha = s_.senhaBasic;
    pedido.seguirRedirecionamentos = true;
    pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    pedido.cabecalhos.append(qMakePair(QByteArray("X-App-Trafegus"), codigoAplicacao_));
    ultima_ = {};
    const platform::net::RespostaHttp r = platform::net::Envia(metodo, pedido);
    ultima_ = {static_cast<int>(r.status), QString::fromUtf8(r.corpo)};
    if (ultima_.status >= 500)
        throw platform::Exception(QStringLiteral("Erro no servidor: ") + QString::number(ultima_.status));
    return ultima_;
}

void OperacoesTrafegus::Loga(const QString& recurso, int operacao, const QString& identificador,
                             const QString& retorno, const QString& envio, const QString& chave, int status)
{
    RegistroLogViagem r;
    r.nomeRecurso = recurso;
    r.operacao = operacao;
    r.identificador = identificador;
    r.jsonRetorno = retorno;
    r.jsonEnvio = envio;
    r.chave = chave;
    r.statusCode = status;
    r.idApi = s_.idApi;
    r.layout = s_.layout;
    r.msgRetorno = s_.msgRetorno;
    base_.GravaLog(r);
}

bool OperacoesTrafegus::BuscarMotorista(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("BuscarMotorista");
    const QString identificador = nome + QStringLiteral(" Romaneio: ") + s_.Romaneio();
    s_.Linha(QStringLiteral("Buscando motorista"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    const QString url = recurso.url + SegmentoUrl(d.cpfMotorista);
    s_.msgRetorno.clear();
    try {
        const Resposta r = Envia("GET", url, "{}");
        if (const std::optional<QString> erro = TextoErroHTTP(r.status))
            throw platform::Exception(*erro);
        const QString codigo = getCamposJsonString(r.corpo, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            s_.Linha(QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista"), CorLinha::Preto);
            EnviarMotorista(d);
            return true;
        }
        s_.Linha(QStringLiteral("Motorista encontrado, iniciando atualização do motorista"), CorLinha::Verde);
        s_.msgRetorno = QStringLiteral("Sucesso");
        Loga(nome, 2, identificador, r.corpo, url, d.idEntidadeMotorista, r.status);
        base_.GravaCodigoMotorista(d.idEntidadeMotorista, codigo);
        return true;
    } catch (const platform::EAbort&) {
        throw;  // the insert has already filled the failure fields
    } catch (const std::exception&) {
        s_.statusCode = ultima_.status;
        s_.recurso = nome;
        s_.jsonEnvio.clear();
        s_.identificador = identificador;
        s_.msgRetorno = QStringLiteral("Falha");
        s_.Linha(QStringLiteral("Atenção! Falha na Busca de Motorista - ") + ultima_.corpo, CorLinha::Vermelho);
        throw;
    }
}

bool OperacoesTrafegus::EnviarMotorista(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("EnviarMotorista");
    const QString identificador = nome + QStringLiteral(" Romaneio: ") + s_.Romaneio();
    s_.Linha(QStringLiteral("Enviando Motorista"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    Json motorista;
    motorista["cpf_motorista"] = d.cpfMotorista.toStdString();
    motorista["nome"] = d.nomeMotorista.toStdString();
    const QByteArray corpo = "{\"motorista\":[" + QByteArray::fromStdString(motorista.dump()) + "]}";
    s_.msgRetorno.clear();
    QString erros;
    try {
        const Resposta r = Envia("POST", recurso.url, corpo);
        erros = MembroComoTexto(r.corpo, "error");
        const QString codigo = getCamposJsonString(r.corpo, QStringLiteral("codigo_motorista"));
        if (!codigo.isEmpty()) {
            base_.GravaCodigoMotorista(d.idEntidadeMotorista, codigo);
            s_.Linha(QStringLiteral("Motorista enviado com sucesso!"), CorLinha::Verde);
            s_.msgRetorno = QStringLiteral("Sucesso");
            Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), d.idEntidadeMotorista, r.status);
            return true;
        }
        s_.Linha(QStringLiteral("Falha! ") + erros, CorLinha::Vermelho);
        s_.erro = true;
        s_.msgRetorno = QStringLiteral("Falha");
        Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), d.idEntidadeMotorista, 999);
        return false;
    } catch (const std::exception&) {
        s_.statusCode = ultima_.status;
        s_.recurso = nome;
        s_.jsonEnvio = QString::fromUtf8(corpo);
        s_.identificador = identificador;
        s_.msgRetorno = QStringLiteral("Falha");
        s_.Linha(QStringLiteral("Atenção! Falha no Envio do Motorista - ") + erros, CorLinha::Vermelho);
        platform::Abort();
    }
}

bool OperacoesTrafegus::AtualizarViagem(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("AtualizarViagem");
    s_.Linha(QStringLiteral("Efetivando Viagem"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, QStringLiteral("efetivarviagem"));
    QString url = recurso.url;
    url.replace(QStringLiteral(":id_viagem"), SegmentoUrl(d.idViagem.isEmpty() ? QStringLiteral("0") : d.idViagem));
    s_.msgRetorno.clear();
    try {
        const Resposta r = Envia("PUT", url, " {\"status_viagem\": {\"id_novo_status\": 1}}");
        if (r.status == 201) {
            base_.GravaStatusRomaneio(2);
            s_.Linha(QStringLiteral("Viagem Efetivada com sucesso!"), CorLinha::Verde);
            s_.msgRetorno = QStringLiteral("Sucesso");
        } else {
            s_.Linha(r.corpo, CorLinha::Vermelho);
            s_.msgRetorno = QStringLiteral("Falha");
        }
        Loga(nome, 0, QStringLiteral("Efetivando viagem"), r.corpo, QStringLiteral("{}"), s_.Romaneio(), r.status);
        return true;
    } catch (const std::exception&) {
        s_.statusCode = ultima_.status;
        s_.recurso = QStringLiteral("efetivarviagem");
        s_.jsonEnvio = QStringLiteral("{}");
        s_.identificador = QStringLiteral("Efetivando viagem Pendente");
        s_.msgRetorno = QStringLiteral("Falha");
        s_.Linha(QStringLiteral("Atenção! Falha na efetivação da viagem - ") + ultima_.corpo, CorLinha::Vermelho);
        platform::Abort();
    }
}

bool OperacoesTrafegus::CancelarViagem(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("cancelarViagem");
    s_.Linha(QStringLiteral("CancelarViagem"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, QStringLiteral("CancelarViagem"));
    QString url = recurso.url;
    url.replace(QStringLiteral(":id_viagem"), SegmentoUrl(d.idViagem.isEmpty() ? QStringLiteral("0") : d.idViagem));
    try {
        const Resposta r = Envia("PUT", url, " {\"status_viagem\": {\"id_novo_status\": 2}}");
        if (r.status != 201) {
            s_.Linha(r.corpo, CorLinha::Vermelho);
            return true;
        }
        base_.GravaStatusRomaneio(3);
        s_.Linha(QStringLiteral("Viagem Cancelada com sucesso!"), CorLinha::Verde);
        Loga(nome, 0, QStringLiteral("Cancelamento viagem"), r.corpo, QStringLiteral("{}"), s_.Romaneio(), 201);
        return true;
    } catch (const std::exception&) {
        s_.statusCode = ultima_.status;
        s_.recurso = QStringLiteral("CancelarViagem");
        s_.jsonEnvio = QStringLiteral("{}");
        s_.identificador = QStringLiteral("Cancelamento viagem Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + ultima_.corpo
                     + QStringLiteral(", verique no console de integração"),
                 CorLinha::Vermelho);
        return false;
    }
}

}  // namespace korva::integracoes::viagens
