#pragma once

#include "src/printing/documents/ImpressaoModeloRelatorio.h"

// Report models of the template documents (TIPO "R") laid out on the layout
// template format: every pipeline the model names must be one of the given
// datasets ("RBpp_" + query name), any other text is refused.
namespace korva::impressao {

class RelatorioModeloDocumento final : public ImpressaoModeloRelatorio {
public:
    void Visualiza(const QString& modelo, const DadosRelatorio& dados) override;
    void Imprime(const QString& modelo, const DadosRelatorio& dados) override;
};

// The model laid out as PDF pages in memory (the preview's and print's pages).
QByteArray RelatorioModeloEmPdf(const QString& modelo, const DadosRelatorio& dados);

}  // namespace korva::impressao
