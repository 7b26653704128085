/*
 * Asks the storage service about a single document key and returns its answer as a small number.
 * XmlArmazenadoSoap builds the envelope, posts it and finds the response by local names. Transport
 * errors, faults, other statuses and answers that are not a number from 0 to 255 become
 * exceptions, so a returned value always comes from the service.
 */
#include "src/integrations/ArmazenamentoXml.h"

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace korva::integracoes {

namespace {

constexpr const char* kNamespaceXrd = "urn:U_XRD-IXRD";

// Matches on the name after the prefix and returns a null node when nothing fits, which lets calls
// be nested without a test between them.
pugi::xml_node Filho(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node filho : pai.children()) {
        const char* completo = filho.name();
        const char* doisPontos = std::strrchr(completo, ':');
        if (std::strcmp(doisPontos ? doisPontos + 1 : completo, nome) == 0)
            return filho;
    }
    return {};
}

QByteArray EnvelopeXmlArmazenado(const QString& grupo, const QString& chave)
{
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto envelope = doc.append_child("SOAP-ENV:Envelope");
    envelope.append_attribute("xmlns:SOAP-ENV") = "http://schemas.xmlsoap.org/soap/envelope/";
    envelope.append_attribute("xmlns:SOAP-ENC") = "http://schemas.xmlsoap.org/soap/encoding/";
    envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    auto corpo = envelope.append_child("SOAP-ENV:Body");
    corpo.append_attribute("SOAP-ENV:encodingStyle") = "http://schemas.xmlsoap.org/soap/encoding/";
    auto operacao = corpo.append_child("NS1:XmlArmazenado");
    operacao.append_attribute("xmlns:NS1") = kNamespaceXrd;
    // Both parameters are strings, so one loop writes them with the same type mark; text().set
    // escapes special characters in the values.
    for (const auto& [nome, valor] : {std::pair{"grupo", grupo}, std::pair{"chave", chave}}) {
        auto no = operacao.append_child(nome);
        no.append_attribute("xsi:type") = "xsd:string";
        no.text().set(valor.toUtf8().constData());
    }
    std::ostringstream saida;
    doc.save(saida, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(saida.str());
}

}  // namespace

quint8 XmlArmazenadoSoap(const QString& endereco, const QString& grupo, const QString& chave)
{
    platform::net::PedidoHttp pedido;
    pedido.url = endereco;
    pedido.corpo = EnvelopeXmlArmazenado(grupo, chave);
    pedido.cabecalhos = {{"Content-Type", "text/xml; charset=utf-8"},
                         {"SOAPAction", QByteArray("\"") + kNamespaceXrd + "#XmlArmazenado\""}};
    pedido.tempoLimiteMs = kTempoLimiteArmazenamentoMs;
    platform::net::RespostaHttp resposta;
    try {
        resposta = platform::net::Post(pedido);
    } catch (const platform::net::ErroHttp& erro) {
        throw platform::Exception(QString::fromStdString(erro.what()));
    }
    pugi::xml_document doc;
    // The mask keeps a DOCTYPE out of the parsed tree whatever the default options hold.
    const bool lido = doc.load_buffer(resposta.corpo.constData(), size_t(resposta.corpo.size()),
                                      pugi::parse_default & ~pugi::parse_doctype);
    const pugi::xml_node corpo = lido ? Filho(Filho(doc, "Envelope"), "Body") : pugi::xml_node();
    // Comes before the status test, as faults arrive with an HTTP error status and carry the more
    // useful text.
    if (const pugi::xml_node falha = Filho(corpo, "Fault"))
        throw platform::Exception(QString::fromUtf8(Filho(falha, "faultstring").text().get()));
    if (resposta.status != 200 || !corpo)
        throw platform::Exception(QStringLiteral("Serviço de armazenamento de XML respondeu HTTP %1").arg(resposta.status));
    // The value is the response's first child, whatever the service calls it; without a response
    // element this is a null node, refused below.
    const pugi::xml_node retorno = Filho(corpo, "XmlArmazenadoResponse").first_child();
    bool numero = false;
    const uint valor = QString::fromUtf8(retorno.text().get()).trimmed().toUInt(&numero);
    // The range test must precede the cast: 256 would wrap to 0 and look like a genuine answer.
    // Empty text, a minus sign and letters already fail in toUInt.
    if (!retorno || !numero || valor > 255)
        throw platform::Exception(QStringLiteral("Resposta inválida do serviço de armazenamento de XML."));
    return static_cast<quint8>(valor);
}

}  // namespace korva::integracoes
