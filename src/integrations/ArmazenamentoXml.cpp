/*
 * Asks the storage service for the notes addressed to a company and turns the SOAP reply into
 * NFeStruct records. GetIXRD settles the address and returns a client bound to it; each query then
 * builds an envelope, posts it and walks the reply by local element names, following href
 * references through an index of the body. Transport errors, SOAP faults and unexpected statuses
 * all reach the caller as platform::Exception. The address is fixed when the client is made, while
 * the reply limit is read from the preferences at each query.
 */
#include "src/integrations/ArmazenamentoXml.h"

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"

#include <QSettings>

#include <pugixml.hpp>

#include <cstring>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace korva::integracoes {

namespace {

constexpr const char* kNamespace = "urn:U_XRD-IXRD";

// Name without its namespace prefix.
const char* NomeLocal(const pugi::xml_node& no)
{
    // The server chooses its own prefixes, so names are compared after the last colon:
    // "SOAP-ENV:Body" and "soap:Body" both give "Body".
    const char* nome = no.name();
    const char* doisPontos = std::strrchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

// Returns the first direct child with that local name, or a null node. pugixml accepts calls on
// null nodes, so lookups can be chained and only the last result tested.
pugi::xml_node FilhoLocal(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node filho : pai.children())
        if (std::strcmp(NomeLocal(filho), nome) == 0)
            return filho;
    return {};
}

// A null node or an element without text gives an empty string, so a missing field is not an
// error.
QString Texto(const pugi::xml_node& no) { return QString::fromUtf8(no.text().get()); }

// RPC encoding may put a value elsewhere in the body and point at it
// (href="#id"). The body's ids are indexed once, so a reply of n notes costs
// n lookups, not n searches of the whole reply.
class Referencias {
public:
    // The keys are views into the parsed document's own text, so the document must outlive this
    // object and stay unchanged.
    explicit Referencias(pugi::xml_node corpo)
    {
        struct Indexa : pugi::xml_tree_walker {
            std::unordered_map<std::string_view, pugi::xml_node>* porId;
            bool for_each(pugi::xml_node& n) override
            {
                if (n.type() == pugi::node_element)
                    if (const pugi::xml_attribute id = n.attribute("id"))
                        porId->emplace(id.value(), n);  // the first of a repeated id answers, as a search would
                // Returning false would end the walk and leave later ids out of the index.
                return true;
            }
        } indexa;
        indexa.porId = &porId_;
        corpo.traverse(indexa);
    }

    // A node without a local href comes back as it is; href="#id1" gives the element whose id is
    // "id1"; an unknown id gives a null node, which then reads as empty. One step is followed, not
    // a chain.
    pugi::xml_node Resolve(const pugi::xml_node& no) const
    {
        const pugi::xml_attribute href = no.attribute("href");
        if (!href || href.value()[0] != '#')
            return no;
        const auto achado = porId_.find(std::string_view(href.value() + 1));
        return achado == porId_.end() ? pugi::xml_node() : achado->second;
    }

private:
    std::unordered_map<std::string_view, pugi::xml_node> porId_;
};

NFeStruct LeNota(const pugi::xml_node& item, const Referencias& referencias)
{
    NFeStruct nota;
    // Each field is resolved on its own, because an item written in place can still point
    // elsewhere for a single value.
    auto texto = [&](const char* campo) { return Texto(referencias.Resolve(FilhoLocal(item, campo))); };
    nota.chave = texto("chave");
    nota.situacao = texto("situacao");
    nota.serie = texto("serie");
    nota.dtautorizacao = texto("dtautorizacao");
    nota.dtemissao = texto("dtemissao");
    nota.dtcancelamento = texto("dtcancelamento");
    nota.docdestinatario = texto("docdestinatario");
    nota.nomedestinatario = texto("nomedestinatario");
    nota.cnpj = texto("cnpj");
    // toInt gives 0 for missing or non-numeric text, so 0 in the numeric fields can also mean that
    // nothing was sent.
    nota.nnf = texto("nnf").toInt();
    nota.codnf = texto("codnf").toInt();
    nota.xmldestinatario = texto("xmldestinatario");
    nota.eventos = texto("eventos").toInt();
    nota.email = texto("email");
    return nota;
}

// Builds the request as a tree rather than by joining text, so pugixml escapes the values: a
// customwhere holding "a < 5" leaves as "a &lt; 5" and cannot break the XML.
QByteArray Envelope(const QString& grupo, const QString& cnpj, const QString& datainicial, const QString& datafinal,
                    int limit, const QString& customwhere)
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
    auto operacao = corpo.append_child("NS1:ConsultaNotasDestinadas");
    operacao.append_attribute("xmlns:NS1") = kNamespace;
    // RPC encoding states the type beside each value, hence the xsi:type on every parameter.
    auto parametro = [&](const char* nome, const char* tipo, const QString& valor) {
        auto no = operacao.append_child(nome);
        no.append_attribute("xsi:type") = tipo;
        no.text().set(valor.toUtf8().constData());
    };
    parametro("grupo", "xsd:string", grupo);
    parametro("cnpj", "xsd:string", cnpj);
    parametro("datainicial", "xsd:string", datainicial);
    parametro("datafinal", "xsd:string", datafinal);
    parametro("limit", "xsd:int", QString::number(limit));
    parametro("customwhere", "xsd:string", customwhere);
    std::ostringstream saida;
    doc.save(saida, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(saida.str());
}

class ClienteIXRD : public IXRD {
public:
    explicit ClienteIXRD(QString endereco) : endereco_(std::move(endereco)) {}

    std::vector<NFeStruct> ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                                   const QString& datafinal, int limit,
                                                   const QString& customwhere) override
    {
        platform::net::PedidoHttp pedido;
        pedido.url = endereco_;
        pedido.corpo = Envelope(grupo, cnpj, datainicial, datafinal, limit, customwhere);
        pedido.cabecalhos = {{"Content-Type", "text/xml; charset=utf-8"},
                             {"SOAPAction", QByteArray("\"") + kNamespace + "#ConsultaNotasDestinadas\""}};
        pedido.tempoLimiteMs = kTempoLimiteArmazenamentoMs;
        // Read at each call, so a changed preference takes effect on the next query without a new
        // client.
        pedido.tamanhoMaximoResposta = TamanhoMaximoRespostaArmazenamentoXml();
        platform::net::RespostaHttp resposta;
        try {
            resposta = platform::net::Post(pedido);
        } catch (const platform::net::ErroHttp& erro) {
            // Size is the one transport failure the user can cure, by asking for a shorter period,
            // so it gets its own text; the others pass on the transport's message.
            if (erro.RespostaGrandeDemais())
                throw platform::Exception(
                    QStringLiteral("A resposta do serviço de armazenamento de XML passa de %1 bytes e foi recusada: "
                                   "consulte um período menor.")
                        .arg(pedido.tamanhoMaximoResposta));
            throw platform::Exception(QString::fromStdString(erro.what()));
        }
        pugi::xml_document doc;
        const bool lido = doc.load_buffer(resposta.corpo.constData(), size_t(resposta.corpo.size()));
        // A reply that is not XML leaves corpo null, which skips the fault test and ends in the
        // HTTP status error below.
        const pugi::xml_node corpo = lido ? FilhoLocal(FilhoLocal(doc, "Envelope"), "Body") : pugi::xml_node();
        // Tested before the status: SOAP over HTTP sends faults with status 500, and the service's
        // own explanation would be lost behind the bare number.
        if (const pugi::xml_node falha = FilhoLocal(corpo, "Fault"))
            throw platform::Exception(Texto(FilhoLocal(falha, "faultstring")));
        if (resposta.status != 200 || !corpo)
            throw platform::Exception(
                QStringLiteral("Serviço de armazenamento de XML respondeu HTTP %1").arg(resposta.status));
        const Referencias referencias(corpo);
        const pugi::xml_node retornoOperacao = FilhoLocal(corpo, "ConsultaNotasDestinadasResponse");
        // The return element is taken by position, not by name, and may itself be an href to an
        // array placed beside the response in the body. If any step finds nothing, the list is
        // null and the result is an empty vector.
        const pugi::xml_node lista = referencias.Resolve(retornoOperacao.first_child());
        std::vector<NFeStruct> notas;
        // Items can be references too, so each is resolved before its fields are read; nodes other
        // than elements are passed over.
        for (pugi::xml_node item : lista.children())
            if (item.type() == pugi::node_element)
                notas.push_back(LeNota(referencias.Resolve(item), referencias));
        return notas;
    }

    quint8 XmlArmazenado(const QString& grupo, const QString& chave) override
    {
        return XmlArmazenadoSoap(endereco_, grupo, chave);
    }

private:
    QString endereco_;
};

}  // namespace

// Absent, non-numeric, zero and negative settings all fall back to the default, so 0 cannot be
// used to lift the limit.
qint64 TamanhoMaximoRespostaArmazenamentoXml()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    bool ok = false;
    const qint64 valor = preferencias.value(QLatin1String(kChaveTamanhoMaximoArmazenamentoXml)).toLongLong(&ok);
    return ok && valor > 0 ? valor : kTamanhoMaximoRespostaArmazenamentoPadrao;
}

QString EnderecoArmazenamentoXml()
{
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    return preferencias.value(QLatin1String(kChaveEnderecoArmazenamentoXml)).toString();
}

std::unique_ptr<IXRD> GetIXRD(bool UseWSDL, const QString& Addr)
{
    if (UseWSDL)
        throw platform::Exception(QStringLiteral("O serviço de armazenamento de XML é usado só pelo endereço SOAP."));
    // An address given by the caller wins, and the preferences are read only when it is empty.
    // With neither, the error names the missing key.
    const QString endereco = Addr.isEmpty() ? EnderecoArmazenamentoXml() : Addr;
    if (endereco.isEmpty())
        throw platform::Exception(QStringLiteral("Endereço do serviço de armazenamento de XML não configurado (%1).")
                                      .arg(QLatin1String(kChaveEnderecoArmazenamentoXml)));
    return std::make_unique<ClienteIXRD>(endereco);
}

}  // namespace korva::integracoes
