#pragma once

#include <QString>

#include <optional>

// The magnetic (CMC-7) line of a cheque, as a reader sends it: once the
// framing characters are gone ("!", ":", "<", ">", "?", "Ç", "ç") it is 30
// digits holding bank 1-3, branch 4-7, cheque number 12-17 and account 24-29.
// Only its length is checked; its check digits are not.
namespace korva {

inline constexpr int kTamanhoLinhaCmc7 = 30;

struct LinhaCmc7 {
    QString linha;  // the cleaned text, whole
    // Each piece the text is long enough to hold; the cut stops at the
    // first one it is too short for.
    std::optional<QString> banco;
    std::optional<QString> agencia;
    std::optional<QString> cheque;
    std::optional<QString> conta;

    // Every piece was cut.
    bool Completa() const { return conta.has_value(); }
};

LinhaCmc7 CortaLinhaCmc7(const QString& lida);

// A bar code of a cheque may be empty or of exactly 30 characters.
bool TamanhoCodigoBarraChequeValido(const QString& codigo);

}  // namespace korva
