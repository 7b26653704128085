#pragma once

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"

namespace korva::xml {

enum class TipoDocumentoFiscal { NFe, CTe };

// An NF-e or CT-e the import refuses to read: the text says why.
class EDocumentoRecusado : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// One element of a fiscal document (valid while its document lives). Children are found by local name inside the
// document's own namespace, so a prefix or a foreign element (the signature)
// never answers for it. An element that is not there reads as empty text.
class NoXml {
public:
    NoXml() = default;
    NoXml(pugi::xml_node no, const char* espacoNomes) : no_(no), espacoNomes_(espacoNomes) {}

    bool Existe() const { return static_cast<bool>(no_); }
    QString Nome() const;

    // The first child element at the end of a path such as "ide/dhEmi".
    NoXml Filho(const char* caminho) const;
    // Every child element with that local name, in document order.
    std::vector<NoXml> Filhos(const char* nome) const;
    // The next element after this one under the same parent, whatever its name.
    NoXml ProximoIrmao() const;
    // The text of the element at the end of the path; empty when it is missing.
    QString Texto(const char* caminho) const;
    QString Atributo(const char* nome) const;

private:
    friend class DocumentoFiscalXml;
    friend class FilhosXml;
    // An element already found in the namespace: its children that declare
    // none of their own are in it too, without walking up the tree again.
    static NoXml NoEspaco(pugi::xml_node no, const char* espacoNomes)
    {
        NoXml confirmado(no, espacoNomes);
        confirmado.noEspaco_ = true;
        return confirmado;
    }

    pugi::xml_node no_;
    const char* espacoNomes_ = nullptr;
    bool noEspaco_ = false;
};

// The child elements of one element with their local names, walked once: an
// element whose many fields are read (an item's prod) is not searched from
// its first child for each of them. Answers as NoXml::Filho of one name.
class FilhosXml {
public:
    explicit FilhosXml(const NoXml& pai);

    NoXml Filho(std::string_view nome) const;
    QString Texto(std::string_view nome) const;

private:
    struct Entrada {
        std::string_view local;
        pugi::xml_node no;
    };
    NoXml pai_;
    std::string_view prefixoPai_;
    QVarLengthArray<Entrada, 32> filhos_;  // an element of a fiscal document has few children
};

// Largest document the import accepts, in bytes: setting
// ImportacaoXml/TamanhoMaximo of QSettings("Marvessa", "preferencias").
qint64 TamanhoMaximoDocumentoXml();

// An authorised NF-e (nfeProc) or CT-e (cteProc), parsed once. The bytes are kept
// as they came: the document is stored as received.
class DocumentoFiscalXml {
public:
    // Raises EDocumentoRecusado for a document above the size cap, one that is not
    // well-formed XML, one with a DOCTYPE or entity declaration, and one whose root
    // is not the authorised document of the kind asked for. The text is decoded
    // by the declared encoding (UTF-8, windows-1252, ISO-8859-1); a byte the
    // encoding does not allow, a control character, a character reference to
    // no character or an undeclared entity is refused naming its line, never
    // replaced or cut.
    static DocumentoFiscalXml Le(const QByteArray& bytes, TipoDocumentoFiscal tipo,
                                 qint64 tamanhoMaximo = TamanhoMaximoDocumentoXml());

    TipoDocumentoFiscal Tipo() const { return tipo_; }
    const QByteArray& Bytes() const { return bytes_; }
    // nfeProc/NFe/infNFe or cteProc/CTe/infCte.
    NoXml Informacoes() const { return informacoes_; }

private:
    DocumentoFiscalXml() = default;

    TipoDocumentoFiscal tipo_ = TipoDocumentoFiscal::NFe;
    QByteArray bytes_;
    std::shared_ptr<pugi::xml_document> arvore_;
    NoXml informacoes_;
};

}  // namespace korva::xml
