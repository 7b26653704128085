#pragma once

#include "src/edocs/FonteTX2NFCe.h"

#include <functional>
#include <memory>

namespace platform::db {
class Database;
}

// Which coupon text builder the point of sale's sends use, made on the
// coupon connection; registered where the builder is put together.
namespace korva::edoc {

using FabricaFonteTX2NFCe = std::function<std::unique_ptr<FonteTX2NFCe>(platform::db::Database& BancoCupom)>;

namespace registro {
inline FabricaFonteTX2NFCe fonteNFCe;
}

inline void RegistraFabricaFonteTX2NFCe(FabricaFonteTX2NFCe f) { registro::fonteNFCe = std::move(f); }
inline const FabricaFonteTX2NFCe& FabricaFonteTX2NFCeRegistrada() { return registro::fonteNFCe; }

}  // namespace korva::edoc
