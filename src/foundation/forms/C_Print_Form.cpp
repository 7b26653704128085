/*
 * Prepares the frame of a report form: toolbar, popup menu, permission check and a guard around
 * the preview and print handlers. The constructor builds the widgets and wires the clicks. Both
 * report buttons pass through CliqueGuardado, which uses BotaoClicado to run one handler at a
 * time, while the exit button closes directly.
 */
#include "src/foundation/forms/C_Print_Form.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/TeclaEnter.h"

#include "ui_C_Print_Form.h"

#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>

using namespace platform::ui;

TF_Print_Form::TF_Print_Form(QObject* owner) : Form(owner)
{
    SetKeyPreview(true);

    // The ui object lives only during the constructor; the widgets belong to the form, so the
    // needed pointers are copied out.
    Ui::TF_Print_Form ui;
    ui.setupUi(this);
    const TMolduraToolBar moldura = ui.Panel_ToolBar->Moldura();
    Panel_ToolBar = moldura.Panel_ToolBar;
    Bevel_Panel = moldura.Bevel_Panel;
    Panel_TopToolBar = moldura.Panel_TopToolBar;
    ToolBar1 = moldura.ToolBar1;
    B_Visualiza = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                              QStringLiteral("Exibe o relatório no vídeo"));
    B_Imprime = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprime o relatório"));
    B_Sair = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"));
    On(B_Visualiza, &QToolButton::clicked, [this] { CliqueGuardado(&TF_Print_Form::B_VisualizaClick); });
    On(B_Imprime, &QToolButton::clicked, [this] { CliqueGuardado(&TF_Print_Form::B_ImprimeClick); });
    On(B_Sair, &QToolButton::clicked, [this] { B_SairClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Qt shows the text after the tab in the shortcut column; it registers no key by itself.
    Visualiza1 = PopupMenu1->addAction(QStringLiteral("Visualiza\tCtrl+L"));
    Visualiza1->setObjectName(QStringLiteral("Visualiza1"));
    Imprime1 = PopupMenu1->addAction(QStringLiteral("Imprime\tCtrl+P"));
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Sair1 = PopupMenu1->addAction(QStringLiteral("Sair\tEsc"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
}

void TF_Print_Form::CliqueGuardado(void (TF_Print_Form::*handler)())
{
    // Pending edits write their values before the report reads them.
    SetActiveControl(nullptr);
    // A click that arrives while a handler is still running, for instance from a nested event
    // loop, is dropped.
    if (BotaoClicado)
        return;
    // Restores the flag on every way out, an exception included, so the buttons do not stay
    // blocked.
    QScopedValueRollback clicado(BotaoClicado, true);
    (this->*handler)();
}

void TF_Print_Form::B_SairClick() { Close(); }

void TF_Print_Form::FormShow()
{
    // The permission is looked up by the form's Name() at each show, and one answer governs both
    // buttons.
    const bool pode = korva::TemPermissao(QStringLiteral("print"), Name());
    B_Imprime->setEnabled(pode);
    B_Visualiza->setEnabled(pode);
}

void TF_Print_Form::FormKeyPress(QChar& key) { korva::TrataTeclaEnter(korva::RegraEnter::A, *this, key); }
