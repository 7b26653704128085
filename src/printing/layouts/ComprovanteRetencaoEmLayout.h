#pragma once

#include "src/printing/api/ImpressaoComprovanteRetencao.h"

#include <QString>

class QPrinter;

// The IVA withholding receipt printed on a layout of
// korva_fis.layout_nota_fiscal (pipeline RBpp_Imprime_Comprovante_Retencao).
namespace korva::impressao {

// Prints receipt `idComprovante` on layout `idLayout` through `printer`: the
// paper form waiting for the layouts' printer is the job's page. A layout
// that does not exist or was never drawn is refused with the reason.
void ImprimeComprovanteEmLayout(qint64 idLayout, qint64 idComprovante, QPrinter& printer);

// What the payment write-off reaches through its interface: the forms of the
// layouts' printer and the receipt printed there.
class ComprovanteRetencaoNosLayouts : public ImpressaoComprovanteRetencao {
public:
    void SetCustomForm(const QString& nome, int larguraCm, int alturaCm) override;
    void Imprime(qint64 idLayout, qint64 idComprovante) override;

    // Jobs written to this PDF file instead of the printer (empty: the
    // printer); for runs without printers, such as the tests.
    void DefineArquivoDeSaida(const QString& arquivoPdf) { arquivo_ = arquivoPdf; }

private:
    QString arquivo_;
};

}  // namespace korva::impressao
