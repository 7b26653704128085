#pragma once

#include "src/printing/boleto/CodigoBarraBoleto.h"
#include "src/printing/boleto/TituloBoleto.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform::report {
class Report;
}

// The boleto's page: the payer's receipt and the compensation slip with its
// bar code (Interleaved 2 of 5 drawn by zint), written as a one-page PDF.
namespace korva::boleto {

// The bars of a 44-digit bar code, one pixel per narrow module.
QImage BarrasCodigo(const QString& codigo);

// The instruction lines as the page lays them out (the boleto's own lines,
// then the fixed ones the page adds for the payer).
QStringList MensagemInstrucao(const TituloBoleto& titulo);

// The page as a report, for the preview or the printer.
std::unique_ptr<platform::report::Report> RelatorioBoleto(const TituloBoleto& titulo, const CodigoBarra& codigo);

// The page as PDF bytes.
QByteArray PdfBoleto(const TituloBoleto& titulo, const CodigoBarra& codigo);

// Writes the page to `caminho` (replacing it) and returns how many pages were written.
int GravaPdfBoleto(const TituloBoleto& titulo, const CodigoBarra& codigo, const QString& caminho);

// "Tit", the nosso número, the document number and the digits of the moment,
// ".pdf": a plain name (no folder part) whatever the numbers hold.
QString NomeArquivoBoleto(const TituloBoleto& titulo, const QDateTime& momento);

}  // namespace korva::boleto
