#pragma once

#include "platform/core/Exceptions.h"
#include "src/edocs/FonteTX2NFCe.h"

#include <functional>
#include <memory>

#include <QString>

class TF_eDoc;

// Which coupon text builder the point of sale's sends and resends use, made
// for the window that sends (its coupon connection, parameters and status);
// the frame registers the real one.
namespace korva::edoc {

using FabricaFonteTX2NFCe = std::function<std::unique_ptr<FonteTX2NFCe>(TF_eDoc& Janela)>;

namespace registro {
inline FabricaFonteTX2NFCe fonteNFCe;
}

inline void RegistraFabricaFonteTX2NFCe(FabricaFonteTX2NFCe f) { registro::fonteNFCe = std::move(f); }
inline const FabricaFonteTX2NFCe& FabricaFonteTX2NFCeRegistrada() { return registro::fonteNFCe; }

inline std::unique_ptr<FonteTX2NFCe> FonteTX2NFCeDaJanela(TF_eDoc& Janela)
{
    if (!registro::fonteNFCe)
        throw platform::Exception(QStringLiteral("O texto da NFCe ainda não está disponível nesta instalação."));
    return registro::fonteNFCe(Janela);
}

}  // namespace korva::edoc
