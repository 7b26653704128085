/*
 * Builds a tree of XML elements from a load list or a single order, optionally saves it to disk,
 * and returns it as text. The overloads for each type nest by calling one another, from load list
 * to order, to its inputs and boxes, to the box's batch, each appending under the node it is
 * given. Both public functions go through one template that wraps the object in an envelope, saves
 * the enveloped document, and cuts the envelope out of the returned text alone. Saved file and
 * returned text therefore differ.
 */
#include "src/integrations/shipping/traceability/XMLSafeTrace.h"

#include "platform/core/Exceptions.h"

#include <pugixml.hpp>

#include <QDir>
#include <QFileInfo>

#include <string>


namespace korva::integracoes::rastreabilidade {

namespace {

// An empty value still gets its element, with no text node inside, so the set and order of
// elements stay the same for every object. pugixml escapes characters such as & and < when the
// node is printed, so values are passed in raw.
void Texto(pugi::xml_node pai, const char* nome, const QString& valor)
{
    pugi::xml_node no = pai.append_child(nome);
    if (!valor.isEmpty())
        no.append_child(pugi::node_pcdata).set_value(valor.toUtf8().constData());
}

// A zero is written as "0", not as an empty element: unlike text, a number has no empty form here.
void Numero(pugi::xml_node pai, const char* nome, qint64 valor) { Texto(pai, nome, QString::number(valor)); }

// The wrapper element is appended even when the vector is empty. The overload for each member is
// chosen by its type, so a new list type needs its own SerializaObjetoXML.
template <typename Membro>
void Lista(pugi::xml_node pai, const char* nome, const std::vector<Membro>& membros)
{
    pugi::xml_node no = pai.append_child(nome);
    for (const Membro& membro : membros)
        SerializaObjetoXML(no, membro);
}

// pugixml may hand over one printout in several pieces, so each call appends and none replaces.
struct Escritor : pugi::xml_writer {
    std::string texto;
    void write(const void* dados, size_t tamanho) override { texto.append(static_cast<const char*>(dados), tamanho); }
};

// Cuts only the first occurrence; a text without the fragment stays as it is, which lets Gera try
// the fragments of both root types in turn.
void RemovePrimeira(QString& texto, const QString& trecho)
{
    const int posicao = texto.indexOf(trecho);
    if (posicao >= 0)
        texto.remove(posicao, trecho.size());
}

template <typename Objeto>
QString Gera(const Objeto& objeto, const QString& NomeArquivo)
{
    pugi::xml_document documento;
    pugi::xml_node declaracao = documento.append_child(pugi::node_declaration);
    declaracao.append_attribute("version") = "1.0";
    pugi::xml_node corpo = documento.append_child("Envelope").append_child("Body");
    SerializaObjetoXML(corpo, objeto);

    if (!NomeArquivo.isEmpty()) {
        QFileInfo info(NomeArquivo);
        QString caminho = NomeArquivo;
        // A path that is an existing folder, or ends in a slash, gets the default file name:
        // "out/" becomes "out/XMLEnvioSafeTrace.xml".
        if (info.isDir() || NomeArquivo.endsWith(u'/'))
            caminho = QDir(NomeArquivo).filePath(QStringLiteral("XMLEnvioSafeTrace.xml"));
        // A folder that does not exist skips the save without an error, and the text is still
        // returned. Only a save that was tried and failed raises.
        if (QFileInfo(caminho).absoluteDir().exists()
            && !documento.save_file(caminho.toLocal8Bit().constData(), "", pugi::format_raw, pugi::encoding_utf8))
            throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(caminho));
    }

    // The declaration on its own line, then the elements without breaks.
    Escritor declaracaoTexto, elementos;
    // Declaration and root element are printed apart because raw format puts no break between
    // them, and the line break is added by hand below.
    declaracao.print(declaracaoTexto, "", pugi::format_raw, pugi::encoding_utf8);
    documento.document_element().print(elementos, "", pugi::format_raw, pugi::encoding_utf8);
    QString texto = QString::fromStdString(declaracaoTexto.texto) + u'\n' + QString::fromUtf8(elementos.texto);
    // The longer pair must go first. A load list gives "<Envelope><Body><romaneio><pedidos>..."
    // and is left with "<pedidos>..."; the shorter pair then finds nothing. For an order the
    // longer pair finds nothing and the shorter one leaves "<pedido>...". With the shorter pair
    // first, a load list would keep its "romaneio" element. Values cannot match, since their < is
    // escaped.
    RemovePrimeira(texto, QStringLiteral("<Envelope><Body><romaneio>"));
    RemovePrimeira(texto, QStringLiteral("</romaneio></Body></Envelope>"));
    RemovePrimeira(texto, QStringLiteral("<Envelope><Body>"));
    RemovePrimeira(texto, QStringLiteral("</Body></Envelope>"));
    return texto;
}

}  // namespace

void SerializaObjetoXML(pugi::xml_node pai, const loteDesossa& objeto)
{
    pugi::xml_node no = pai.append_child("loteDesossa");
    Texto(no, "inter", objeto.inter);
}

void SerializaObjetoXML(pugi::xml_node pai, const caixa& objeto)
{
    pugi::xml_node no = pai.append_child("caixa");
    Numero(no, "codigoArquivo", objeto.codigoArquivo);
    Texto(no, "numeroPedido", objeto.numeroPedido);
    Numero(no, "codigoProduto", objeto.codigoProduto);
    Texto(no, "nomeProduto", objeto.nomeProduto);
    Texto(no, "pesoLiquidoProduto", objeto.pesoLiquidoProduto);
    Texto(no, "idCaixa", objeto.idCaixa);
    Texto(no, "dataDesossa", objeto.dataDesossa);
    // Here the batch is an object, so it gives an element with an "inter" child. In "entrada" the
    // element of the same name holds plain text.
    SerializaObjetoXML(no, objeto.loteDesossa);
    Texto(no, "sifFrigorifico", objeto.sifFrigorifico);
    Texto(no, "numeroNota", objeto.numeroNota);
    Texto(no, "palete", objeto.palete);
    Numero(no, "cnpjDestino", objeto.cnpjDestino);
}

// The order of these calls is the order of the elements in the output, so a new member goes at its
// place in the sequence.
void SerializaObjetoXML(pugi::xml_node pai, const entrada& objeto)
{
    pugi::xml_node no = pai.append_child("entrada");
    Numero(no, "codigoArquivo", objeto.codigoArquivo);
    Texto(no, "numeroPedido", objeto.numeroPedido);
    Texto(no, "dataAbate", objeto.dataAbate);
    Texto(no, "loteAbate", objeto.loteAbate);
    Texto(no, "sequencialAbateLote", objeto.sequencialAbateLote);
    Texto(no, "sexo", objeto.sexo);
    Texto(no, "idBanda", objeto.idBanda);
    Numero(no, "qtdeDentes", objeto.qtdeDentes);
    Texto(no, "acabamento", objeto.acabamento);
    Texto(no, "pesoCarcacaQuente", objeto.pesoCarcacaQuente);
    Texto(no, "dataDesossa", objeto.dataDesossa);
    Texto(no, "loteDesossa", objeto.loteDesossa);
    Texto(no, "nomeQuarto", objeto.nomeQuarto);
    Texto(no, "sifFrigorifico", objeto.sifFrigorifico);
    Texto(no, "razaosocialFrigorifico", objeto.razaosocialFrigorifico);
    Numero(no, "cnpjFrigorifico", objeto.cnpjFrigorifico);
    Texto(no, "ufFrigorifico", objeto.ufFrigorifico);
    Texto(no, "municipioFrigorifico", objeto.municipioFrigorifico);
    Texto(no, "nomePropriedade", objeto.nomePropriedade);
    Texto(no, "razaoSocialPropriedade", objeto.razaoSocialPropriedade);
    Numero(no, "cnpjPropriedade", objeto.cnpjPropriedade);
    Texto(no, "ufPropriedade", objeto.ufPropriedade);
    Texto(no, "nirfPropriedade", objeto.nirfPropriedade);
    Texto(no, "municipioPropriedade", objeto.municipioPropriedade);
    Texto(no, "latitudePropriedade", objeto.latitudePropriedade);
    Texto(no, "longitudePropriedade", objeto.longitudePropriedade);
    Texto(no, "CAR", objeto.CAR);
    Texto(no, "codPropriedade", objeto.codPropriedade);
    Texto(no, "nfPropriedade", objeto.nfPropriedade);
    Texto(no, "GTA", objeto.GTA);
    Texto(no, "sifDesossa", objeto.sifDesossa);
}

void SerializaObjetoXML(pugi::xml_node pai, const pedido& objeto)
{
    pugi::xml_node no = pai.append_child("pedido");
    Texto(no, "tipoProteina", objeto.tipoProteina);
    Texto(no, "numeroPedido", objeto.numeroPedido);
    Texto(no, "emailRetorno", objeto.emailRetorno);
    Texto(no, "sifFrigorifico", objeto.sifFrigorifico);
    Texto(no, "siglaWebService", objeto.siglaWebService);
    Lista(no, "entradas", objeto.entradas);
    Lista(no, "caixas", objeto.caixas);
}

void SerializaObjetoXML(pugi::xml_node pai, const romaneio& objeto)
{
    pugi::xml_node no = pai.append_child("romaneio");
    Lista(no, "pedidos", objeto.pedidos);
}

// Gera is local to this file, so another root type needs a function here as well as its
// serializer.
QString GeraXMLSafeTrace(const romaneio& objeto, const QString& NomeArquivo) { return Gera(objeto, NomeArquivo); }
QString GeraXMLSafeTrace(const pedido& objeto, const QString& NomeArquivo) { return Gera(objeto, NomeArquivo); }

}  // namespace korva::integracoes::rastreabilidade
