#pragma once

#include "src/invoice_entry/DocumentosDestinados.h"
#include "src/invoice_entry/ImportadorDocumentoRecebido.h"

#include <QByteArray>
#include <QString>
#include <vector>

// "&Gerar Nota Entrada" of the recipient documents tab: the marked authorised
// documents, one at a time, open the import window loaded with their stored
// XML. Every refusal is a red line in the tab's result box.
namespace korva::nota_entrada {

struct DocumentoDestinadoMarcado {
    QString chave;
    QString situacao;
    QString xml;      // "Sim"/"Não": the XML was downloaded
    QString evento;   // latest manifest event code
    QString especie;  // "NFE" or "CTE"
    bool marcado = false;
};

// The layout version of a document's text: an NF-e's by a plain search of
// versao="..." (the later of 2.00, 3.10, 4.00 found wins), a CT-e's from its
// process document (or its bare infCte); empty when none.
QString RetornaVersaoXML(const QByteArray& Xml, const QString& Especie);

// The stored XML of a key (first row); null when there is none.
QByteArray XmlArmazenado(const QString& Chave);

inline constexpr int kMaximoNotasImportacao = 10;

// The run. Returns true when every marked document was handled (the caller
// then searches the tab again); a refusal inside one document writes its line
// and ends the run with the silent abort.
bool ImportaDocumentosMarcados(const std::vector<DocumentoDestinadoMarcado>& Documentos, qint64 Empresa,
                               QuadroResultado& Quadro, ImportadorDocumentoRecebido& Importador);

// One document (importaXmlMde).
void ImportaDocumentoDestinado(qint64 Empresa, const QString& Chave, const QString& Especie, QuadroResultado& Quadro,
                               ImportadorDocumentoRecebido& Importador);

}  // namespace korva::nota_entrada
