#pragma once

#include "src/foundation/core/Texto.h"

#include <QString>

#include <optional>

namespace korva::titulo_pagar {

// Why a bar code or typeable line was refused, and in which kind of box.
struct RecusaCodigoBarra {
    enum class Caixa { Advertencia, Erro };
    Caixa caixa = Caixa::Erro;
    QString mensagem;

    bool operator==(const RecusaCodigoBarra&) const = default;
};

using TalvezRecusa = std::optional<RecusaCodigoBarra>;

inline RecusaCodigoBarra Erro(const QString& mensagem) { return {RecusaCodigoBarra::Caixa::Erro, mensagem}; }
inline RecusaCodigoBarra Advertencia(const QString& mensagem)
{
    return {RecusaCodigoBarra::Caixa::Advertencia, mensagem};
}

// True when every character is 0-9 (an empty text too).
inline bool SoDigitos(const QString& texto) { return SomenteNumeros(texto) == texto; }

}  // namespace korva::titulo_pagar
