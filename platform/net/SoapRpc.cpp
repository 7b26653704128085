/*
 * Makes a SOAP call by writing the envelope as text, posting it and taking one text value out of
 * the XML reply. ChamaRpc runs the whole path: EnvelopeRpc builds and encodes the request, Post
 * carries it, and LeResultadoRpc decodes, parses and checks the answer. Reply elements are found
 * by local name, because each service picks its own namespace prefixes. An unreadable reply or a
 * fault ends in ErroSoap, while an ErroHttp from Post passes through unchanged.
 */
#include "platform/net/SoapRpc.h"

#include "platform/net/HttpCliente.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <pugixml.hpp>

namespace platform::net {

namespace {

// Whether the request's charset carries the character as it is.
bool Cabe(QChar c, const QString& charset)
{
    if (charset.startsWith(QLatin1String("UTF"), Qt::CaseInsensitive))
        return !c.isSurrogate();
    // In Latin-1 the byte values are the first 256 Unicode code points, so a comparison is enough.
    if (charset.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0
        || charset.compare(QLatin1String("latin1"), Qt::CaseInsensitive) == 0)
        return c.unicode() <= 0xFF;
    QStringEncoder codificador(charset.toLatin1().constData(), QStringConverter::Flag::Stateless);
    (void)codificador.encode(QString(c));
    return !c.isSurrogate() && !codificador.hasError();
}

// Escapes markup; what the charset cannot carry becomes &#N;.
QString Escapa(const QString& texto, const QString& charset)
{
    QString saida;
    saida.reserve(texto.size() + 16);
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        switch (c.unicode()) {
        case '&': saida += QLatin1String("&amp;"); break;
        case '<': saida += QLatin1String("&lt;"); break;
        case '>': saida += QLatin1String("&gt;"); break;
        case '"': saida += QLatin1String("&quot;"); break;
        // An XML parser turns a raw carriage return into a line feed; as a reference it arrives
        // intact.
        case '\r': saida += QLatin1String("&#13;"); break;
        default:
            // A surrogate pair is one character and must be written as one. U+1F600 is copied
            // whole for a UTF charset and becomes &#128512; for ISO-8859-1.
            if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
                const char32_t ponto = QChar::surrogateToUcs4(c, texto.at(i + 1));
                if (charset.startsWith(QLatin1String("UTF"), Qt::CaseInsensitive))
                    saida += texto.mid(i, 2);
                else
                    saida += QStringLiteral("&#%1;").arg(quint32(ponto));
                // Steps over the low half, which would otherwise be written a second time.
                ++i;
            } else if (Cabe(c, charset))
                saida += c;
            else
                saida += QStringLiteral("&#%1;").arg(c.unicode());
        }
    }
    return saida;
}

// "SOAP-ENV:Body" and "soap:Body" both give "Body". The namespace address behind the prefix is not
// compared.
QString NomeLocal(const pugi::xml_node& no)
{
    const QString nome = QString::fromUtf8(no.name());
    const int doisPontos = nome.indexOf(u':');
    return doisPontos < 0 ? nome : nome.mid(doisPontos + 1);
}

// Looks at direct children only, ignoring case, and returns the first match. Without one it
// returns a null node, which pugixml treats as having no children, so calls can be nested without
// a test between them.
pugi::xml_node Filho(const pugi::xml_node& pai, const QString& nomeLocal)
{
    for (pugi::xml_node filho : pai.children())
        if (filho.type() == pugi::node_element && NomeLocal(filho).compare(nomeLocal, Qt::CaseInsensitive) == 0)
            return filho;
    return {};
}

// Skips text and comments, which may stand between the tags.
pugi::xml_node PrimeiroElemento(const pugi::xml_node& pai)
{
    for (pugi::xml_node filho : pai.children())
        if (filho.type() == pugi::node_element)
            return filho;
    return {};
}

// Joins the node's own text and CDATA pieces in order, since one value may be split over several.
// Text inside nested elements is left out.
QString Texto(const pugi::xml_node& no)
{
    QString texto;
    for (pugi::xml_node filho : no.children())
        if (filho.type() == pugi::node_pcdata || filho.type() == pugi::node_cdata)
            texto += QString::fromUtf8(filho.value());
    return texto;
}

QString Charset(const QByteArray& tipoConteudo, const QByteArray& corpo)
{
    static const QRegularExpression doCabecalho(QStringLiteral(R"(charset\s*=\s*"?([A-Za-z0-9._:-]+))"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression daDeclaracao(QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([A-Za-z0-9._:-]+))"));
    QRegularExpressionMatch achado = doCabecalho.match(QString::fromLatin1(tipoConteudo));
    if (achado.hasMatch())
        return achado.captured(1);
    // The charset is not known yet, so the start of the body is read as Latin-1, which accepts any
    // byte and leaves the ASCII of the declaration intact.
    achado = daDeclaracao.match(QString::fromLatin1(corpo.left(200)));
    return achado.hasMatch() ? achado.captured(1) : QStringLiteral("UTF-8");
}

}  // namespace

QString AcaoSoap(const ServicoSoapRpc& Servico, const QString& Operacao)
{
    QString acao = Servico.acaoPadrao;
    return acao.replace(QLatin1String("%operationName%"), Operacao);
}

QByteArray EnvelopeRpc(const ServicoSoapRpc& Servico, const QString& Operacao, const ParametrosSoap& Parametros)
{
    // Created first so that an unknown charset name is refused before anything is built.
    QStringEncoder codificador(Servico.charset.toLatin1().constData());
    if (!codificador.isValid())
        throw ErroSoap("Conjunto de caracteres desconhecido: " + Servico.charset.toStdString());
    // The three values go in with a single arg call, so a "%2" inside one of them is not taken for
    // a placeholder. Operacao is inserted unescaped and has to be a valid XML name.
    QString xml = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"%1\"?>"
                      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                      "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                      "<NS1:%2 xmlns:NS1=\"%3\">")
                      .arg(Servico.charset, Operacao, Escapa(Servico.ns, Servico.charset));
    for (const auto& [nome, valor] : Parametros)
        xml += QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>").arg(nome, Escapa(valor, Servico.charset));
    xml += QStringLiteral("</NS1:%1></SOAP-ENV:Body></SOAP-ENV:Envelope>").arg(Operacao);
    return codificador.encode(xml);
}

QString LeResultadoRpc(const QByteArray& Corpo, const QByteArray& TipoConteudo)
{
    const QString charset = Charset(TipoConteudo, Corpo);
    QStringDecoder decodificador(charset.toLatin1().constData());
    if (!decodificador.isValid())
        throw ErroSoap("Resposta SOAP em conjunto de caracteres desconhecido: " + charset.toStdString());
    // Everything is brought to UTF-8 and the parser is told so below. Otherwise a declaration
    // naming ISO-8859-1, still present in the text, could make it convert a second time.
    const QByteArray utf8 = QString(decodificador.decode(Corpo)).toUtf8();
    pugi::xml_document documento;
    // The DOCTYPE is kept as a node only to be refused; entities are never expanded.
    const pugi::xml_parse_result lido = documento.load_buffer(utf8.constData(), size_t(utf8.size()),
                                                              pugi::parse_default | pugi::parse_doctype,
                                                              pugi::encoding_utf8);
    if (!lido)
        throw ErroSoap(std::string("Resposta SOAP ilegível: ") + lido.description());
    for (pugi::xml_node no : documento.children())
        if (no.type() == pugi::node_doctype)
            throw ErroSoap("Resposta SOAP com declaração DOCTYPE, que não é aceita.");
    const pugi::xml_node envelope = documento.document_element();
    const pugi::xml_node corpo = NomeLocal(envelope) == u"Envelope" ? Filho(envelope, QStringLiteral("Body"))
                                                                     : pugi::xml_node();
    if (!corpo)
        throw ErroSoap("Resposta SOAP sem envelope.");
    // Must come before the search for the result: a Fault is also the first element of the body,
    // and its first child would be returned as if it were the answer.
    if (const pugi::xml_node falha = Filho(corpo, QStringLiteral("Fault")))
        throw ErroSoap(("Falha SOAP: " + Texto(Filho(falha, QStringLiteral("faultstring")))).toStdString());
    // In a body holding <opResponse><return>42</return></opResponse>, resposta is opResponse,
    // parte is return and the result is "42". An empty part gives an empty string, not an error.
    const pugi::xml_node resposta = PrimeiroElemento(corpo);
    const pugi::xml_node parte = resposta ? PrimeiroElemento(resposta) : pugi::xml_node();
    if (!parte)
        throw ErroSoap("Resposta SOAP sem resultado.");
    return Texto(parte);
}

QString ChamaRpc(const ServicoSoapRpc& Servico, const QString& Operacao, const ParametrosSoap& Parametros)
{
    PedidoHttp pedido;
    pedido.url = Servico.endereco;
    pedido.corpo = EnvelopeRpc(Servico, Operacao, Parametros);
    // The charset named here must match the one the envelope was encoded in. SOAP 1.1 wants the
    // action in quotes.
    pedido.cabecalhos = {{"Content-Type", "text/xml; charset=" + Servico.charset.toLatin1()},
                         {"SOAPAction", '"' + AcaoSoap(Servico, Operacao).toUtf8() + '"'}};
    pedido.tempoLimiteMs = Servico.tempoLimiteMs;
    pedido.tamanhoMaximoResposta = Servico.tamanhoMaximoResposta;
    const RespostaHttp resposta = Post(pedido);
    // The status is not looked at first: a readable result is returned whatever the status, which
    // matters only once reading has failed.
    try {
        return LeResultadoRpc(resposta.corpo, resposta.tipoConteudo);
    } catch (const ErroSoap&) {
        // A fault travels with status 500; any other failing status says more than the body.
        if (resposta.status >= 300 && !resposta.corpo.contains("Fault"))
            throw ErroSoap("O serviço respondeu HTTP " + std::to_string(resposta.status) + ".");
        throw;
    }
}

}  // namespace platform::net
