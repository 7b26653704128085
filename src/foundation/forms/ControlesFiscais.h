#pragma once

#include <QString>

namespace platform::ui {
class DBEdit;
}

namespace korva {

// Enables the deferral field of a tax situation that allows deferral
// (Diferimento -1: look it up); otherwise disables it and zeroes its field.
void HabilitaDiferimento(const QString& CodigoSituacao, platform::ui::DBEdit* Edit, int Diferimento);

}  // namespace korva
