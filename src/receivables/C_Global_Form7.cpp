/*
 * Gives the financial windows their common frame: tool bar, Enter key handling and first placement
 * on screen. The constructor loads the designed form and publishes the parts of its tool bar for
 * descendants to fill. The static helpers arrange those bars and set how dataset fields take part
 * in updates.
 */
#include "src/receivables/C_Global_Form7.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaEnter.h"

#include "ui_C_Global_Form7.h"

TCF_Global_Form7::TCF_Global_Form7(QObject* owner) : platform::ui::Form(owner)
{
    SetName(QStringLiteral("CF_Global_Form7"));
    SetKeyPreview(true);
    // Only this holder is local; the widgets it creates belong to the window, so the pointers
    // copied below outlive it.
    Ui::TCF_Global_Form7 ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    // The tool bar starts with a separator.
    AdicionaDivisor(*ToolBar1, QStringLiteral("ToolButton0"));
}

void TCF_Global_Form7::OrdenaToolBar(const QList<QWidget*>& ordem)
{
    int esquerda = 0;
    for (QWidget* controle : ordem) {
        // isHidden() is true only for controls hidden explicitly, so the order can be set before
        // the window is shown. Widths 60, hidden, 8 and 40 place the shown ones at 0, 60 and 68.
        if (!controle || controle->isHidden())
            continue;
        controle->move(esquerda, controle->y());
        esquerda += controle->width();
    }
}

QFrame* TCF_Global_Form7::AdicionaDivisor(TToolBar& barra, const QString& nome)
{
    auto* divisor = new QFrame(&barra);
    divisor->setObjectName(nome);
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    divisor->resize(8, barra.ButtonHeight());
    barra.AddControl(divisor);
    return divisor;
}

void TCF_Global_Form7::SetFlagField(platform::db::DataSet& DataSet, const QStringList& Fields, unsigned Flags)
{
    for (const QString& nome : Fields) {
        if (platform::db::Field* campo = DataSet.FindField(nome)) {
            // Replaces the flags outright, so calling this after SetFlagKey drops the key flags
            // unless Flags contains them. Names not in the dataset are skipped.
            campo->ProviderFlags = Flags;
            campo->Required = false;
        }
    }
}

void TCF_Global_Form7::SetFlagKey(platform::db::DataSet& DataSet, const QStringList& Keys)
{
    using F = platform::db::Field;
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        F* campo = DataSet.Fields(i);
        if (Keys.contains(campo->FieldName(), Qt::CaseInsensitive))
            campo->ProviderFlags |= F::pfInUpdate | F::pfInWhere | F::pfInKey;
        else
            campo->ProviderFlags &= ~unsigned(F::pfInWhere);
    }
}

void TCF_Global_Form7::FormKeyPress(QChar& Key) { korva::TrataTeclaEnter(korva::RegraEnter::A, *this, Key); }

void TCF_Global_Form7::showEvent(QShowEvent* event)
{
    // Placed on the first showing only, so a window shown again stays where the user moved it.
    if (!placed_) {
        placed_ = true;
        PosicionaPrimeiraExibicao(*this, false);
    }
    platform::ui::Form::showEvent(event);
}
