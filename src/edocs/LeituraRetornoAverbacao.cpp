// The insurer's result text read into a record; no database, no network, so
// that it can be fuzzed alone.
#include "src/edocs/U_AverbacaoSeguroATM.h"

#include "platform/core/Exceptions.h"

#include <pugixml.hpp>

namespace korva::edoc {

namespace {

// Counted in UTF-8 bytes, not characters: an accented letter weighs two. A reply of exactly
// 2097152 bytes still passes.
const qint64 kTamanhoMaximoRetorno = 2 * 1024 * 1024;

// A null node or one without text gives an empty string, so a missing element and an empty one
// read the same.
QString Texto(const pugi::xml_node& no)
{
    return QString::fromUtf8(no.child_value()).trimmed();
}

// Looks at direct children only and returns the first match, or a null node. pugixml accepts calls
// on a null node, so lookups can be chained without a test in between.
pugi::xml_node FilhoSemCaixa(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node filho : pai.children())
        if (filho.type() == pugi::node_element && QString::fromUtf8(filho.name()).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return filho;
    return {};
}

QString Campo(const pugi::xml_node& pai, const char* nome) { return Texto(FilhoSemCaixa(pai, nome)); }

void LeProtocolo(const pugi::xml_node& protocolo, TXMLAverbacao& r)
{
    r.DataAverbacao = Campo(protocolo, "DATA");
    r.HoraAverbacao = Campo(protocolo, "HORA");
    r.ProtocoloAverbacao = Campo(protocolo, "PROTOCOLONUMERO");
}

}  // namespace

// The raw text first decides which element to expect, then the parsed tree must hold that element.
// A reply that is too large, malformed, carries a DOCTYPE or lacks the element raises, and no
// record is returned.
TXMLAverbacao LerRetornoAverbacao(const QString& resposta)
{
    TXMLAverbacao r;
    // Upper-casing makes the tag search ignore case, as FilhoSemCaixa does later. When both tags
    // occur, AVERBADO wins; with neither, the reply is read as an error.
    const QString maiusculas = resposta.toUpper();
    const char* elemento = "ERRO";
    r.tipoRetorno = TTipoRetorno::trErroAverbacao;
    if (maiusculas.contains(QLatin1String("<AVERBADO>"))) {
        r.tipoRetorno = TTipoRetorno::trAverbado;
        elemento = "AVERBADO";
    } else if (maiusculas.contains(QLatin1String("<TESTE>"))) {
        r.tipoRetorno = TTipoRetorno::trTeste;
        elemento = "TESTE";
    }
    r.XML = resposta;

    const QByteArray utf8 = resposta.toUtf8();
    if (utf8.size() > kTamanhoMaximoRetorno)
        throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro grande demais."));
    pugi::xml_document documento;
    // pugixml drops a DOCTYPE by default; parse_doctype keeps it as a node, which the loop below
    // needs in order to refuse it.
    const pugi::xml_parse_result lido = documento.load_buffer(utf8.constData(), size_t(utf8.size()),
                                                              pugi::parse_default | pugi::parse_doctype,
                                                              pugi::encoding_utf8);
    if (!lido)
        throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro ilegível: ")
                                  + QString::fromUtf8(lido.description()));
    for (pugi::xml_node no : documento.children())
        if (no.type() == pugi::node_doctype)
            throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro com declaração DOCTYPE, que não é aceita."));
    // The root's own name is not checked, but the result must sit directly under it.
    const pugi::xml_node resultado = FilhoSemCaixa(documento.document_element(), elemento);
    if (!resultado)
        throw platform::Exception(QStringLiteral("Retorno da Averbação Seguro sem o elemento ")
                                  + QString::fromLatin1(elemento) + QStringLiteral("."));

    r.NumDoc = Campo(resultado, "NUMDOC");
    r.SerieDoc = Campo(resultado, "SERIEDOC");
    r.FilialDoc = Campo(resultado, "FILIALDOC");
    r.CNPJEmissor = Campo(resultado, "CNPJEMISSOR");
    // Registered and test replies carry PROTOCOLO directly under the result, and the error fields
    // keep their initial values.
    if (r.tipoRetorno != TTipoRetorno::trErroAverbacao) {
        LeProtocolo(FilhoSemCaixa(resultado, "PROTOCOLO"), r);
        return r;
    }
    const pugi::xml_node detalhe = FilhoSemCaixa(resultado, "ERRODETALHE");
    r.CodigoErro = Campo(detalhe, "CODIGO");
    r.ValorEnviado = Campo(detalhe, "VALORENVIADO");
    r.ValorEsperado = Campo(detalhe, "VALORESPERADO");
    r.Limite = Campo(detalhe, "LIMITE");
    r.DescCompletaErro = Campo(detalhe, "DESCCOMPLETA");
    // Here the protocol is looked up inside ERRODETALHE. The type changes to trAverbado while the
    // error fields read above stay filled, so CodigoErro can be "001" on a registered document.
    if (r.CodigoErro == u"001") {
        // Kept: error 001 counts as registered, with the protocol the error carries.
        LeProtocolo(FilhoSemCaixa(detalhe, "PROTOCOLO"), r);
        r.tipoRetorno = TTipoRetorno::trAverbado;
    }
    return r;
}

}  // namespace korva::edoc
