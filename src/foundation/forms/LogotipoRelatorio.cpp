/*
 * Adds an image box to a report band and fills it from the band's before-print handler.
 */
#include "src/foundation/forms/LogotipoRelatorio.h"

#include "platform/report/ReportBand.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/data/RotinasBanco.h"

#include <memory>

namespace korva {

platform::report::ImageElement& LogotipoEmpresaNoCabecalho(platform::report::Band& cabecalho)
{
    auto& logotipo = cabecalho.Add<platform::report::ImageElement>(0, 0, 30, 15);
    logotipo.SetStretch(false);
    // The flag outlives this call inside the handler, and copies of the handler share it.
    auto carregado = std::make_shared<bool>(false);
    cabecalho.SetBeforePrint([carregado, &logotipo](bool&) {
        if (*carregado)
            return;
        *carregado = true;
        try {
            logotipo.SetImage(CarregaLogotipoEmpresa());
        } catch (...) {
            // The report goes without the logo.
        }
    });
    return logotipo;
}

}  // namespace korva
