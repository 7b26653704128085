#pragma once

#include <QString>

#include "src/xml_import/OrigemDocumentoXml.h"

namespace korva::xml {

// Opens a file with the workstation's program for its kind; false when that
// could not be started.
class AbridorArquivos {
public:
    virtual ~AbridorArquivos() = default;
    virtual bool Abre(const QString& arquivo) = 0;
};

// Through the desktop's file associations.
class AbridorArquivosSistema : public AbridorArquivos {
public:
    bool Abre(const QString& arquivo) override;
};

// An access key of an NF-e or CT-e: exactly 44 digits.
bool ChaveAcessoValida(const QString& chave);

// The address that answers with the address of a document's printout.
QString UrlImprimeDocumento(const QString& servidor, const QString& chave);

// Asks the manager for the printout of the document with the key, downloads
// it into the folder as "<key>.pdf" (replacing an earlier one) and returns
// the file's path. Raises platform::Exception saying why when the key is not
// one, the manager gives no http(s) address, the download fails or is not a
// PDF; the file is then left as it was.
QString BaixaDocumentoImpresso(const ParametrosGerenciador& parametros, const QString& chave, const QString& pasta);

// The download above, then the file opened; a file that does not open is said.
void VisualizaDocumentoImpresso(const ParametrosGerenciador& parametros, const QString& chave, const QString& pasta,
                                AbridorArquivos& abridor);

}  // namespace korva::xml
