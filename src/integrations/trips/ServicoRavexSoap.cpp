/*
 * Builds the SOAP 1.1 requests that import or cancel a trip, posts them, and turns the reply into
 * a Retorno2 or a FalhaSoap. The small envelope parts go through pugixml, while the trip is
 * written as text by EscritorFioTexto and spliced into the envelope. Both operations meet in
 * Chama, which sends the request and hands the body to LeRetorno. Replies are searched by local
 * element name, so the prefixes the service chooses do not matter.
 */
#include "src/integrations/trips/ServicoRavexSoap.h"

#include "platform/net/HttpCliente.h"

#include <QSettings>
#include <QTimeZone>

#include <pugixml.hpp>

#include <sstream>
#include <type_traits>

namespace korva::integracoes::viagens::ravexsoap {

namespace {

const char* const kEnvelopeSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

// Returns a temporary, so the c_str() calls in this code must stay inside the statement that hands
// the text to pugixml, which copies it.
std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// A date as UTC text. Most dates of a trip repeat (the zero date, the
// estimates) and the zone lookup is slow, so the last one is kept.
const std::string& EmUtc(const QDateTime& valor)
{
    // The returned reference points to per-thread text that the next call with another date
    // overwrites; use it before calling again. The test for an invalid last date forces the first
    // call to format. As an example, 08:00 in a zone three hours behind UTC ends in
    // "T11:00:00.000Z".
    thread_local QDateTime ultimo;
    thread_local std::string texto;
    if (ultimo != valor || ultimo.timeSpec() != valor.timeSpec() || !ultimo.isValid()) {
        texto = Utf8(valor.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + "Z");
        ultimo = valor;
    }
    return texto;
}

// The same fields written straight into the request text: a large trip has
// hundreds of thousands of elements, and a document tree of them was slow.
class EscritorFioTexto {
public:
    // Keeps a reference, so the string must outlive the writer.
    explicit EscritorFioTexto(std::string& saida) : s_(saida) {}

    // An unassigned text leaves its element out altogether, while an assigned empty one writes an
    // empty element. This differs from missing decimals and dates, which are sent as nil.
    void Campo(const char* nome, const Texto& t)
    {
        if (t.Atribuido())
            Elemento(nome, Utf8(t.Valor()), true);
    }
    // Bool is excluded so that it is written as true or false and not as 1 or 0. The widening
    // makes narrow integer types print as numbers.
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    void Campo(const char* nome, I valor, Tipo)
    {
        Elemento(nome, std::to_string(static_cast<long long>(valor)), false);
    }
    void Campo(const char* nome, bool valor, Tipo) { Elemento(nome, valor ? "true" : "false", false); }
    void Campo(const char* nome, const platform::Decimal& valor, Tipo)
    {
        Elemento(nome, Utf8(valor.Normalized().ToString()), false);
    }
    void Campo(const char* nome, const DecimalNil& valor, Tipo tipo)
    {
        if (valor)
            Campo(nome, *valor, tipo);
        else
            Nil(nome);
    }
    void Campo(const char* nome, const DataHora& valor, Tipo)
    {
        // A null date and an invalid one are both sent as nil, which also keeps invalid dates out
        // of EmUtc.
        if (valor && valor->isValid())
            Elemento(nome, EmUtc(*valor), false);
        else
            Nil(nome);
    }
    // An unassigned list writes nothing; an assigned empty one writes its opening and closing
    // tags. Items go back through Campos with this same writer, so lists inside items nest without
    // further code.
    template <class T>
    void Lista(const char* nome, const Opcional<std::vector<T>>& lista)
    {
        if (!lista.Atribuido())
            return;
        Abre(nome);
        for (const T& item : lista.Valor()) {
            Abre(NomeElemento(item));
            Campos(item, *this);
            Fecha(NomeElemento(item));
        }
        Fecha(nome);
    }
    void Abre(const char* nome) { s_.append("<").append(nome).append(">"); }
    void Fecha(const char* nome) { s_.append("</").append(nome).append(">"); }

private:
    // Escaping is skipped just for text produced by this class, such as digits, booleans and
    // dates. Names are written as they are and must be valid element names.
    void Elemento(const char* nome, const std::string& texto, bool escapa)
    {
        Abre(nome);
        if (escapa)
            Escapa(texto);
        else
            s_.append(texto);
        Fecha(nome);
    }
    void Escapa(const std::string& texto)
    {
        // Working byte by byte is correct for UTF-8, since the bytes of a multi-byte character are
        // never equal to one of these ASCII signs.
        for (char c : texto) {
            switch (c) {
            case '&': s_.append("&amp;"); break;
            case '<': s_.append("&lt;"); break;
            case '>': s_.append("&gt;"); break;
            case '"': s_.append("&quot;"); break;
            default: s_.push_back(c);
            }
        }
    }
    // Relies on the xsi prefix that Operacao declares on the envelope; the two must change
    // together.
    void Nil(const char* nome) { s_.append("<").append(nome).append(" xsi:nil=\"true\" />"); }
    std::string& s_;
};

// The envelope with the operation element in the service namespace.
pugi::xml_node Operacao(pugi::xml_document& doc, const QString& ns, const char* operacao)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = kEnvelopeSoap11;
    env.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    env.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    pugi::xml_node op = env.append_child("soap:Body").append_child(operacao);
    // As a default namespace this also covers the unprefixed elements below, including the trip
    // text inserted later.
    op.append_attribute("xmlns") = Utf8(ns).c_str();
    return op;
}

QByteArray TextoXml(const pugi::xml_document& doc)
{
    std::ostringstream saida;
    // Raw format adds no indentation or line breaks.
    doc.save(saida, "", pugi::format_raw);
    return QByteArray::fromStdString(saida.str());
}

// The local name of an element ("soap:Fault" -> "Fault").
QString NomeLocal(const pugi::xml_node& no)
{
    const QString nome = QString::fromUtf8(no.name());
    const int doisPontos = nome.indexOf(':');
    return doisPontos < 0 ? nome : nome.mid(doisPontos + 1);
}

// Looks at direct children alone and returns an empty node, which tests as false, when none
// matches.
pugi::xml_node Filho(const pugi::xml_node& pai, const QString& nomeLocal)
{
    for (pugi::xml_node filho : pai.children())
        if (filho.type() == pugi::node_element && NomeLocal(filho) == nomeLocal)
            return filho;
    return {};
}

// The first element of that local name below raiz, in document order. The
// walk follows the tree's own links (child, sibling, parent): a reply's
// nesting never deepens the call stack.
pugi::xml_node Descendente(const pugi::xml_node& raiz, const QString& nomeLocal)
{
    pugi::xml_node no = raiz.first_child();
    while (no) {
        if (no.type() == pugi::node_element) {
            if (NomeLocal(no) == nomeLocal)
                return no;
            if (const pugi::xml_node filho = no.first_child()) {
                no = filho;
                continue;
            }
        }
        // With no sibling left, climbs until an ancestor has one. Stopping at raiz keeps the walk
        // from leaving its subtree.
        while (!no.next_sibling()) {
            no = no.parent();
            if (!no || no == raiz)
                return {};
        }
        no = no.next_sibling();
    }
    return {};
}

}  // namespace

QString NamespaceServico()
{
    // An unset preference gives an empty text, the value the client's constructor replaces with
    // the endpoint.
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    return preferencias.value(QStringLiteral("MonitoramentoViagemR/Namespace")).toString();
}

QByteArray EnvelopeImportarViagem(const QString& ns, const QString& login, const QString& senha, const Viagem& viagem)
{
    // The envelope around the trip from the document writer, the trip
    // streamed into its place.
    pugi::xml_document doc;
    pugi::xml_node op = Operacao(doc, ns, "ImportarViagem");
    op.append_child("Login").text().set(Utf8(login).c_str());
    op.append_child("Senha").text().set(Utf8(senha).c_str());
    // A placeholder whose element is cut out below; this text and both marker literals must stay
    // identical. The first match is the right one, because pugixml escapes angle brackets in the
    // login, password and namespace, so none of them can contain the marker.
    op.append_child("Viagem").text().set("VIAGEM");
    const std::string envelope = TextoXml(doc).toStdString();
    const size_t marca = envelope.find("<Viagem>VIAGEM</Viagem>");
    std::string saida = envelope.substr(0, marca);
    // Room for about 1 MiB of trip avoids repeated reallocation; it is not a limit.
    saida.reserve(envelope.size() + 1024 * 1024);
    EscritorFioTexto escritor(saida);
    escritor.Abre("Viagem");
    Campos(viagem, escritor);
    escritor.Fecha("Viagem");
    saida.append(envelope, marca + std::string("<Viagem>VIAGEM</Viagem>").size(), std::string::npos);
    return QByteArray::fromStdString(saida);
}

QByteArray EnvelopeCancelarViagem(const QString& ns, const QString& login, const QString& senha, qint32 idViagem,
                                  const QString& identificador, const QString& cnpj, const QString& anomalia)
{
    pugi::xml_document doc;
    pugi::xml_node op = Operacao(doc, ns, "CancelarViagem");
    op.append_child("Login").text().set(Utf8(login).c_str());
    op.append_child("Senha").text().set(Utf8(senha).c_str());
    // Unlike unassigned texts of a trip, the arguments here are written even when empty.
    op.append_child("IdViagem").text().set(std::to_string(idViagem).c_str());
    op.append_child("Identificador").text().set(Utf8(identificador).c_str());
    op.append_child("Cnpj").text().set(Utf8(cnpj).c_str());
    op.append_child("Anomalia").text().set(Utf8(anomalia).c_str());
    return TextoXml(doc);
}

Retorno2 LeRetorno(const QByteArray& corpo, const QString& operacao)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(corpo.constData(), size_t(corpo.size())))
        throw FalhaSoap("A resposta do webservice não pôde ser lida.");
    const pugi::xml_node corpoSoap = Descendente(doc, QStringLiteral("Body"));
    if (!corpoSoap)
        throw FalhaSoap("A resposta do webservice não pôde ser lida.");
    // Checked before the result, since a fault reply has no response element and its own text
    // would otherwise be lost.
    if (const pugi::xml_node falha = Filho(corpoSoap, QStringLiteral("Fault"))) {
        const pugi::xml_node texto = Filho(falha, QStringLiteral("faultstring"));
        throw FalhaSoap(texto ? texto.text().get() : "Falha SOAP sem descrição.");
    }
    // For ImportarViagem the path is ImportarViagemResponse, then ImportarViagemResult. A missing
    // step is an error, never an empty return.
    const pugi::xml_node resposta = Filho(corpoSoap, operacao + QStringLiteral("Response"));
    const pugi::xml_node resultado = resposta ? Filho(resposta, operacao + QStringLiteral("Result")) : pugi::xml_node();
    if (!resultado)
        throw FalhaSoap("A resposta do webservice não trouxe o resultado.");
    Retorno2 r;
    // A missing Id leaves the default of Retorno2, but one that is present must be a whole number:
    // " 42 " reads as 42, while an empty or non-numeric text raises.
    if (const pugi::xml_node id = Filho(resultado, QStringLiteral("Id"))) {
        bool ok = false;
        r.Id = QString::fromUtf8(id.text().get()).trimmed().toInt(&ok);
        if (!ok)
            throw FalhaSoap("A resposta do webservice não pôde ser lida.");
    }
    if (const pugi::xml_node m = Filho(resultado, QStringLiteral("Mensagem")))
        r.Mensagem = QString::fromUtf8(m.text().get());
    if (const pugi::xml_node i = Filho(resultado, QStringLiteral("Identificador")))
        r.Identificador = QString::fromUtf8(i.text().get());
    return r;
}

// The body works on ns_, because the parameters have already been moved from.
ClienteRavexSoap::ClienteRavexSoap(QString endereco, QString ns) : endereco_(std::move(endereco)), ns_(std::move(ns))
{
    // Unset, the namespace is the endpoint: the service publishes its
    // address as its target namespace.
    if (ns_.isEmpty())
        ns_ = endereco_;
}

Retorno2 ClienteRavexSoap::ImportarViagem(const QString& login, const QString& senha, const Viagem& viagem) const
{
    return Chama(QStringLiteral("ImportarViagem"), EnvelopeImportarViagem(ns_, login, senha, viagem));
}

Retorno2 ClienteRavexSoap::CancelarViagem(const QString& login, const QString& senha, qint32 idViagem,
                                          const QString& identificador, const QString& cnpj,
                                          const QString& anomalia) const
{
    return Chama(QStringLiteral("CancelarViagem"),
                 EnvelopeCancelarViagem(ns_, login, senha, idViagem, identificador, cnpj, anomalia));
}

Retorno2 ClienteRavexSoap::Chama(const QString& operacao, const QByteArray& envelope) const
{
    platform::net::PedidoHttp pedido;
    pedido.url = endereco_;
    pedido.corpo = envelope;
    pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
    // The action is sent in double quotes: namespace, slash, operation name.
    pedido.cabecalhos.append(qMakePair(QByteArray("SOAPAction"), '"' + (ns_ + "/" + operacao).toUtf8() + '"'));
    pedido.tamanhoMaximoResposta = 16 * 1024 * 1024;
    platform::net::RespostaHttp resposta;
    try {
        // Transport failures are turned into FalhaSoap, so they reach the caller as the same type
        // as a service fault.
        resposta = platform::net::Post(pedido);
    } catch (const platform::net::ErroHttp& e) {
        throw FalhaSoap(e.what());
    }
    // A fault comes with status 500: its text is the error.
    if (resposta.status != 200) {
        // Called for its exception; a result that does parse is dropped, because a status other
        // than 200 always fails here. The search for "Fault" separates a SOAP fault, whose text is
        // passed on, from something like an HTML error page, which is reported by its status, for
        // example "HTTP 502".
        try {
            LeRetorno(resposta.corpo, operacao);
        } catch (const FalhaSoap& falha) {
            if (resposta.corpo.contains("Fault"))
                throw;
        }
        throw FalhaSoap("HTTP " + std::to_string(resposta.status));
    }
    // A fault sent with status 200 still raises, from inside LeRetorno.
    return LeRetorno(resposta.corpo, operacao);
}

}  // namespace korva::integracoes::viagens::ravexsoap
