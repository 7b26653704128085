#pragma once

#include "src/foundation/core/Texto.h"

#include <QString>

#include <optional>

namespace korva::titulo_pagar {

// Why a modality row, its bar code or typeable line was refused, in which
// kind of box, and which edit of the older Bradesco tab takes the focus.
struct RecusaModalidade {
    enum class Caixa { Advertencia, Erro };
    enum class Foco { Nenhum, ValorBradesco, ModalidadeBradesco };
    Caixa caixa = Caixa::Erro;
    QString mensagem;
    Foco foco = Foco::Nenhum;

    bool operator==(const RecusaModalidade&) const = default;
};

using TalvezRecusa = std::optional<RecusaModalidade>;

inline RecusaModalidade Erro(const QString& mensagem) { return {RecusaModalidade::Caixa::Erro, mensagem}; }
inline RecusaModalidade Advertencia(const QString& mensagem)
{
    return {RecusaModalidade::Caixa::Advertencia, mensagem};
}

// True when every character is 0-9 (an empty text too).
inline bool SoDigitos(const QString& texto) { return SomenteNumeros(texto) == texto; }

}  // namespace korva::titulo_pagar
