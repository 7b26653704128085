/*
 * Switches a deferral entry on or off from the tax situation and keeps its colour and value in
 * step.
 */
#include "src/foundation/forms/ControlesFiscais.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/VerificacoesFiscais.h"

#include <QPalette>

namespace korva {

namespace {
// The original's clMenu: the light grey of a disabled entry.
const QColor kCorDesabilitado(0xF0, 0xF0, 0xF0);
}  // namespace

void HabilitaDiferimento(const QString& CodigoSituacao, platform::ui::DBEdit* Edit, int Diferimento)
{
    // Only a result of exactly 1 enables the entry.
    const bool habilita = DiferimentoDaSituacao(CodigoSituacao, Diferimento) == 1;
    Edit->setEnabled(habilita);
    QPalette palette = Edit->palette();
    palette.setColor(QPalette::Base, habilita ? QColor(Qt::white) : kCorDesabilitado);
    Edit->setPalette(palette);
    // Enabling leaves the value alone. An entry without a bound field has nothing to zero.
    if (!habilita)
        if (auto* field = Edit->Field())
            field->SetAsFloat(0);
}

}  // namespace korva
