#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The export tree of incoming invoices' XML files: under the company's base
// folder, a folder per company tax number, in it one per year and month of
// entry, in it "NF" + key + ".xml"; an existing file is never overwritten.
namespace korva::nota_entrada {

// base/<digits of the tax number>/yyyy-mm. Only digits of the stored tax
// number are used, so no stored value can lead outside the base folder.
QString PastaExportacaoXml(const QString& CaminhoBase, const QString& Cgc, const QDate& DataEntrada);
// pasta/NF<digits of the key>.xml
QString ArquivoExportacaoXml(const QString& Pasta, const QString& Chave);

// Creates the missing folders and writes the file unless it exists; returns
// whether it wrote. Raises with the system's reason when it cannot.
bool GravaXmlExportado(const QString& Arquivo, const QByteArray& Conteudo);

}  // namespace korva::nota_entrada
