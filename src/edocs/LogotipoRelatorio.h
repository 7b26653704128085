#pragma once

// The company logo the e-document reports print.
#include "src/foundation/data/RotinasBanco.h"

#include <QImage>

#include <exception>
#include <functional>
#include <utility>

namespace korva::edoc {

using CarregaLogo = std::function<QImage()>;

// The loader a report was handed, or the current company's logo when none.
inline CarregaLogo CarregaLogoOuDaEmpresa(CarregaLogo Carrega)
{
    return Carrega ? std::move(Carrega) : CarregaLogo([] { return korva::CarregaLogotipoEmpresa(); });
}

// The logo; a null image when it cannot be read: the report prints without it.
inline QImage LogotipoOuNenhum(const CarregaLogo& Carrega)
{
    try {
        return Carrega();
    } catch (const std::exception&) {
        return QImage();
    }
}

}  // namespace korva::edoc
