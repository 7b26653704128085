/*
 * Builds a dialog whose OK and cancel buttons sit on the toolbar and both just close the window,
 * so acceptance has to come from an override of B_OKClick.
 */
#include "src/foundation/forms/C_Filter.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaEnter.h"

#include "ui_C_Filter.h"

TFilter::TFilter(QObject* owner) : platform::ui::Form(owner)
{
    SetKeyPreview(true);
    Ui::TFilter ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    B_OK = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    // The handlers are virtual, so a click runs the descendant's override even though the
    // connection is made here.
    platform::ui::On(B_OK, &QToolButton::clicked, this, &TFilter::B_OKClick);
    platform::ui::On(B_Cancela, &QToolButton::clicked, this, &TFilter::B_CancelaClick);
}

void TFilter::B_OKClick() { Close(); }

void TFilter::B_CancelaClick() { Close(); }

void TFilter::FormKeyPress(QChar& Key) { korva::TrataTeclaEnter(korva::RegraEnter::B, *this, Key); }

void TFilter::showEvent(QShowEvent* event)
{
    if (!placed_) {
        // Set on the first show only, so showing the same window again does not move it.
        placed_ = true;
        PosicionaPrimeiraExibicao(*this, false);
    }
    platform::ui::Form::showEvent(event);
}
