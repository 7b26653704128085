#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/DocumentoFiscalXml.h"

#include <optional>

class TF_Nota_Entrada_DE_PARA_Produtos;
class QObject;

namespace korva::xml {

// Which import window a document goes to: the kind ExecutaWS binds it as and
// the window of its layout (NF-e 4.00 and CT-e 3.00/4.00 the newer one, older
// layouts the older one).
struct DocumentoParaImportar {
    QString especie;  // "NFE" or "CTE"
    VersaoImportacao versao = VersaoImportacao::V3;
    std::optional<DocumentoFiscalXml> lido;  // the document as read to tell it
};

// Raises EDocumentoRecusado for a file that is neither an authorised NF-e nor
// an authorised CT-e.
DocumentoParaImportar IdentificaDocumento(const QByteArray& bytes);

// The import window of a layout for the company, with the document bound
// (ExecutaWS) and its key read.
std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> CriaJanelaImportacao(VersaoImportacao versao, const QByteArray& bytes,
                                                                      const QString& especie, qint64 empresa,
                                                                      QObject* dono = nullptr,
                                                                      std::optional<DocumentoFiscalXml> lido = std::nullopt);

// The file's bytes; raises EDocumentoRecusado for a file it cannot open or
// one above the documents' size cap (refused unread).
QByteArray LeArquivoXml(const QString& arquivo);

// Reads the file (refused above the size cap without reading it), opens the
// import window of its layout for the current company and releases it after.
void AbreImportacaoXml(const QString& arquivo);

// Asks for an XML file and imports it; nothing when the user cancels.
void EscolheEAbreImportacaoXml();

}  // namespace korva::xml
