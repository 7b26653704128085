#include "src/integrations/trips/OperacoesTrafegus.h"

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"
#include "src/integrations/trips/RespostaMonitoramento.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace korva::integracoes::viagens {

namespace {

using Json = nlohmann::ordered_json;

// The member as JSON text ("[...]"), '' when the reply has none.
QString MembroComoTexto(const QString& resposta, const char* membro)
{
    const Json lido = json::Analisa<Json>(resposta.toStdString());
    if (!lido.is_object() || !lido.contains(membro))
        return {};
    return QString::fromStdString(json::Texto(lido[membro]));
}

}  // namespace

QString SegmentoUrl(const QString& valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

RecursoIntegracao OperacoesTrafegus::RecursoOuAborta(const QString& nome, const QString& nomeLog)
{
    const std::optional<RecursoIntegracao> r = base_.Recurso(nome);
    if (r)
        ultimoRecurso_ = r->nomeRecurso.isEmpty() ? nome : r->nomeRecurso;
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
    const platform::net::RespostaHttp r = EnviaMonitoramento(s_, metodo, pedido);
    ultima_ = {static_cast<int>(r.status), QString::fromUtf8(r.corpo)};
    if (ultima_.status >= 500)
        throw platform::Exception(QStringLiteral("Erro no servidor: ") + QString::number(ultima_.status));
    return ultima_;
}

void OperacoesTrafegus::MarcaFalha(const QString& recurso, const QString& envio, const QString& identificador,
                                   const QString& linha, bool falhaNoRetorno)
{
    s_.statusCode = ultima_.status;
    s_.recurso = recurso;
    s_.jsonEnvio = envio;
    s_.identificador = identificador;
    if (falhaNoRetorno)
        s_.msgRetorno = QStringLiteral("Falha");
    s_.Linha(linha, CorLinha::Vermelho);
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
        const Resposta r = Busca(url);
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
        MarcaFalha(nome, QString(), identificador,
                   QStringLiteral("Atenção! Falha na Busca de Motorista - ") + ultima_.corpo);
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
        MarcaFalha(nome, QString::fromUtf8(corpo), identificador,
                   QStringLiteral("Atenção! Falha no Envio do Motorista - ") + erros);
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
        MarcaFalha(QStringLiteral("efetivarviagem"), QStringLiteral("{}"), QStringLiteral("Efetivando viagem Pendente"),
                   QStringLiteral("Atenção! Falha na efetivação da viagem - ") + ultima_.corpo);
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
        MarcaFalha(QStringLiteral("CancelarViagem"), QStringLiteral("{}"), QStringLiteral("Cancelamento viagem Pendente"),
                   QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + ultima_.corpo
                       + QStringLiteral(", verique no console de integração"),
                   false);
        return false;
    }
}

}  // namespace korva::integracoes::viagens

namespace korva::integracoes::viagens {

namespace {

// An insert body: the object as the single element of the fixed member.
QByteArray CorpoInclusao(const char* membro, const nlohmann::ordered_json& objeto)
{
    return QByteArray("{\"") + membro + "\":[" + QByteArray::fromStdString(objeto.dump()) + "]}";
}

}  // namespace

OperacoesTrafegus::Resposta OperacoesTrafegus::Busca(const QString& url)
{
    const Resposta r = Envia("GET", url, "{}");
    if (const std::optional<QString> erro = TextoErroHTTP(r.status))
        throw platform::Exception(*erro);
    return r;
}

bool OperacoesTrafegus::BuscarVeiculo(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("BuscarVeiculo");
    const QString identificador = nome + QStringLiteral(" Placa: ") + d.placa;
    s_.Linha(QStringLiteral("Buscando veículo"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    const QString url = recurso.url + SegmentoUrl(d.placa);
    s_.msgRetorno.clear();
    try {
        const Resposta r = Busca(url);
        const QString codigo = getCamposJsonString(r.corpo, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            s_.Linha(QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo"), CorLinha::Preto);
            return EnviarVeiculo(d);
        }
        s_.Linha(QStringLiteral("Veículo encontrado, iniciando atualização do veículo"), CorLinha::Verde);
        s_.msgRetorno = QStringLiteral("Sucesso");
        Loga(nome, 2, identificador, r.corpo, url, s_.Romaneio(), r.status);
        base_.GravaCodigoVeiculo(d.codigoVeiculo, codigo);
        return true;
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MarcaFalha(nome, QString(), identificador,
                   QStringLiteral("Atenção! Falha na Busca de Veículo - ") + ultima_.corpo);
        throw;
    }
}

bool OperacoesTrafegus::EnviarVeiculo(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("EnviarVeiculo");
    const QString identificador = nome + QStringLiteral(" Placa: ") + d.placa;
    s_.Linha(QStringLiteral("Enviando veículo"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    nlohmann::ordered_json veiculo;
    veiculo["placa"] = d.placa.toStdString();
    veiculo["tipo_veiculo"] = d.tipoRodado.toStdString();
    const QByteArray corpo = CorpoInclusao("veiculo", veiculo);
    s_.msgRetorno.clear();
    QString erros;
    try {
        const Resposta r = Envia("POST", recurso.url, corpo);
        erros = MembroComoTexto(r.corpo, "error");
        const QString codigo = getCamposJsonString(r.corpo, QStringLiteral("codigo_veiculo"));
        if (!codigo.isEmpty()) {
            base_.GravaCodigoVeiculo(d.codigoVeiculo, codigo);
            s_.msgRetorno = QStringLiteral("Sucesso");
            Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), s_.Romaneio(), r.status);
            s_.Linha(QStringLiteral("Veículo enviado com sucesso!"), CorLinha::Verde);
            return true;
        }
        s_.Linha(QStringLiteral("Falha! ") + erros, CorLinha::Vermelho);
        s_.erro = true;
        s_.msgRetorno = QStringLiteral("Falha");
        Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), QStringLiteral("Romaneio: ") + s_.Romaneio(), 999);
        return false;
    } catch (const std::exception&) {
        MarcaFalha(QStringLiteral("BuscarVeiculo"), QString::fromUtf8(corpo), identificador,
                   QStringLiteral("Atenção! Falha no Envio de Veículo - ") + erros);
        platform::Abort();
    }
}

bool OperacoesTrafegus::BuscarAjudante(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("BuscarAjudante");
    const QString identificador = nome + QStringLiteral(" Romaneio:") + s_.Romaneio();
    s_.Linha(QStringLiteral("Buscando Ajudante"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    const QString url = recurso.url + SegmentoUrl(d.cpfAjudante);
    try {
        const Resposta r = Busca(url);
        Loga(nome, 2, identificador, r.corpo, url, d.idEntidadeAjudante, r.status);
        const QString codigo = getCamposJsonString(r.corpo, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            s_.Linha(QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante"), CorLinha::Verde);
            EnviarAjudante(d);
            return true;
        }
        s_.Linha(QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante"), CorLinha::Preto);
        base_.GravaCodigoMotorista(d.idEntidadeAjudante, codigo);
        return true;
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MarcaFalha(nome, QStringLiteral("{}"), identificador,
                   QStringLiteral("Atenção! Falha na Busca do Ajudante - ") + ultima_.corpo, false);
        throw;
    }
}

bool OperacoesTrafegus::EnviarAjudante(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("EnviarAjudante");
    const QString identificador = nome + QStringLiteral(" Romaneio: ") + s_.Romaneio();
    s_.Linha(QStringLiteral("Enviando ajudante"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    nlohmann::ordered_json ajudante;
    ajudante["cpf_ajudante"] = d.cpfAjudante.toStdString();
    ajudante["nome"] = d.nomeAjudante.toStdString();
    const QByteArray corpo = CorpoInclusao("ajudante", ajudante);
    QString erro;
    try {
        const Resposta r = Envia("POST", recurso.url, corpo);
        erro = getCamposJsonString(r.corpo, QStringLiteral("error"));
        Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), d.idEntidadeAjudante, r.status);
        const QString codigo = getCamposJsonString(r.corpo, QStringLiteral("codigo_embarcador"));
        if (!codigo.isEmpty()) {
            base_.GravaCodigoMotorista(d.idEntidadeAjudante, codigo);
            s_.Linha(QStringLiteral("Ajudante enviado com sucesso!"), CorLinha::Verde);
            return true;
        }
        // A refused assistant leaves the trip going: the error flag stays.
        s_.Linha(QStringLiteral("Falha! ") + erro, CorLinha::Vermelho);
        Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), d.idEntidadeAjudante, 999);
        return false;
    } catch (const std::exception&) {
        MarcaFalha(nome, QString::fromUtf8(corpo), identificador,
                   QStringLiteral("Atenção! Falha no Envio do Ajudante - ") + erro, false);
        platform::Abort();
    }
}

bool OperacoesTrafegus::BuscarTransportador(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("BuscarTransportador");
    const QString identificador = nome + QStringLiteral(" Romaneio: ") + s_.Romaneio();
    s_.Linha(QStringLiteral("Buscando Transportador"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    const QString url = recurso.url + SegmentoUrl(d.documentoTransportador);
    s_.msgRetorno.clear();
    try {
        const Resposta r = Busca(url);
        if (getCamposJsonString(r.corpo, QStringLiteral("codigo")).isEmpty()) {
            s_.Linha(QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador"), CorLinha::Verde);
            EnviarTransportador(d);
            return true;
        }
        s_.Linha(QStringLiteral("Transportador encontrado"), CorLinha::Verde);
        s_.msgRetorno = QStringLiteral("Sucesso");
        Loga(nome, 2, identificador, r.corpo, url, d.documentoTransportador, r.status);
        return true;
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MarcaFalha(nome, QStringLiteral("{}"), identificador,
                   QStringLiteral("Atenção! Falha na Busca do Transportador - ") + ultima_.corpo);
        throw;
    }
}

bool OperacoesTrafegus::EnviarTransportador(const RomaneioTrafegus& d)
{
    static const QString nome = QStringLiteral("EnviarTransportador");
    const QString identificador = nome + QStringLiteral(" Romaneio: ") + s_.Romaneio();
    s_.Linha(QStringLiteral("Enviando Transportador"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    nlohmann::ordered_json transportador;
    transportador["documento_transportador"] = d.documentoTransportador.toStdString();
    transportador["tipo_pessoa"] = "pjur";
    transportador["nome"] = d.razaoSocial.toStdString();
    transportador["razao_social"] = d.razaoSocial.toStdString();
    const QByteArray corpo = CorpoInclusao("transportador", transportador);
    s_.msgRetorno.clear();
    QString erro;
    try {
        const Resposta r = Envia("POST", recurso.url, corpo);
        erro = getCamposJsonString(r.corpo, QStringLiteral("error"));
        if (!getCamposJsonString(r.corpo, QStringLiteral("codigo_transportador")).isEmpty()) {
            s_.Linha(QStringLiteral("Transportador enviado com sucesso!"), CorLinha::Verde);
            s_.msgRetorno = QStringLiteral("Sucesso");
            Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), d.documentoTransportador, r.status);
            return true;
        }
        s_.Linha(QStringLiteral("Falha! ") + erro, CorLinha::Vermelho);
        s_.erro = true;
        s_.msgRetorno = QStringLiteral("Falha");
        Loga(nome, 0, identificador, r.corpo, QString::fromUtf8(corpo), d.documentoTransportador, 999);
        return false;
    } catch (const std::exception&) {
        MarcaFalha(nome, QString::fromUtf8(corpo), identificador,
                   QStringLiteral("Atenção! Falha no Envio do Transportador - ") + erro);
        platform::Abort();
    }
}

bool OperacoesTrafegus::InserirViagem(const QString& documento)
{
    static const QString nome = QStringLiteral("InserirViagem");
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + s_.Romaneio();
    s_.Linha(QStringLiteral("Enviando Viagem"), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome, nome);
    const QByteArray corpo = documento.toUtf8();
    s_.msgRetorno.clear();
    QString mensagens;
    try {
        const Resposta r = Envia("POST", recurso.url, corpo);
        if (const std::optional<QString> erro = TextoErroHTTP(r.status))
            throw platform::Exception(*erro);
        mensagens = MembroComoTexto(r.corpo, "mensagem");
        const QString codigo = getCamposJsonString(r.corpo, QStringLiteral("cod_viagem"));
        if (!codigo.isEmpty()) {
            s_.statusCode = r.status;
            base_.GravaViagemInserida(codigo);
            s_.Linha(QStringLiteral("Viagem enviado com sucesso!"), CorLinha::Verde);
            s_.msgRetorno = QStringLiteral("Sucesso");
            s_.viagemFaturada = true;
            Loga(nome, 0, identificador, r.corpo, documento, s_.Romaneio(), r.status);
            return true;
        }
        // Refused (a reply that is not JSON included): the error flag keeps
        // the trip from being put in effect.
        s_.Linha(mensagens, CorLinha::Vermelho);
        s_.erro = true;
        s_.msgRetorno = QStringLiteral("Falha");
        Loga(nome, 0, identificador, r.corpo, documento, s_.Romaneio(), 999);
        return true;
    } catch (const std::exception&) {
        MarcaFalha(QStringLiteral("enviarViagem"), documento, identificador,
                   QStringLiteral("Atenção! Falha no Envio de Viagem - ") + mensagens);
        throw;
    }
}

bool OperacoesTrafegus::Atualiza(const Atualizacao& a, const std::function<void(const QString&)>& grava)
{
    s_.Linha(a.linha, CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(a.recurso, a.recurso);
    const QString url = recurso.url + SegmentoUrl(a.segmento);
    s_.msgRetorno.clear();
    try {
        const Resposta r = Envia("PUT", url, a.corpo);
        if (r.status != 200)
            return true;
        s_.Linha(a.linhaSucesso, CorLinha::Preto);
        grava(getCamposJsonString(r.corpo, a.membroCodigo));
        Loga(a.recurso, 1, a.identificador, r.corpo, QString::fromUtf8(a.corpo), a.chave, r.status);
        return true;
    } catch (const std::exception&) {
        MarcaFalha(a.recurso, QString::fromUtf8(a.corpo), a.identificador, a.falha + ultima_.corpo, false);
        platform::Abort();
    }
}

bool OperacoesTrafegus::AtualizarVeiculo(const RomaneioTrafegus& d)
{
    nlohmann::ordered_json veiculo;
    veiculo["placa"] = d.placa.toStdString();
    veiculo["tipo_veiculo"] = d.tipoRodado.toStdString();
    const Atualizacao a{QStringLiteral("AtualizarVeiculo"),
                        QStringLiteral("Atualizando veículo"),
                        QStringLiteral("Atualizando veículo"),
                        QStringLiteral("Atenção! Falha na Busca de Veículo - "),
                        d.placa,
                        QByteArray::fromStdString(veiculo.dump()),
                        d.placa,
                        s_.Romaneio(),
                        QStringLiteral("codigo")};
    return Atualiza(a, [&](const QString& codigo) { base_.GravaCodigoVeiculo(d.codigoVeiculo, codigo); });
}

bool OperacoesTrafegus::AtualizarMotorista(const RomaneioTrafegus& d)
{
    nlohmann::ordered_json motorista;
    motorista["cpf_motorista"] = d.cpfMotorista.toStdString();
    motorista["nome"] = d.nomeMotorista.toStdString();
    const Atualizacao a{QStringLiteral("AtualizarMotorista"),
                        QStringLiteral("Atualizando motorista"),
                        QStringLiteral("Atualizando motorista"),
                        QStringLiteral("Atenção! Falha na Atualização do Motorista - "),
                        d.idMotoristaTrafegus,
                        QByteArray::fromStdString(motorista.dump()),
                        s_.Romaneio(),
                        d.idEntidadeMotorista,
                        QStringLiteral("codigo")};
    return Atualiza(a, [&](const QString& codigo) { base_.GravaCodigoMotorista(d.idEntidadeMotorista, codigo); });
}

bool OperacoesTrafegus::AtualizarAjudante(const RomaneioTrafegus& d)
{
    nlohmann::ordered_json ajudante;
    ajudante["cpf_ajudante"] = d.cpfAjudante.toStdString();
    ajudante["nome"] = d.nomeAjudante.toStdString();
    const Atualizacao a{QStringLiteral("AtualizarAjudante"),
                        QStringLiteral("Atualizando judante"),
                        QStringLiteral("Atualizando motorista"),
                        QStringLiteral("Atenção! Falha na Atualização do Ajudante - "),
                        d.cpfAjudante,
                        QByteArray::fromStdString(ajudante.dump()),
                        s_.Romaneio(),
                        d.idEntidadeAjudante,
                        QStringLiteral("codigo_embarcador")};
    return Atualiza(a, [&](const QString& codigo) { base_.GravaCodigoMotorista(d.idEntidadeAjudante, codigo); });
}

}  // namespace korva::integracoes::viagens
