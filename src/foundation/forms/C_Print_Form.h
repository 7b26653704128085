#pragma once

#include "platform/ui/Form.h"
#include "src/foundation/forms/DialogoImpressao.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"

class QAction;
class QMenu;
class QToolButton;

// The base of the older report parameter windows ("Relatorio"). A
// descendant puts its parameter controls below the toolbar (`layout()`)
// and overrides B_VisualizaClick (print to screen) and B_ImprimeClick
// (print to the printer); the base runs them behind a guard that lets
// pending edits write their values and ignores a click while another one
// is still running.
class TF_Print_Form : public platform::ui::Form {
    Q_OBJECT

public:
    explicit TF_Print_Form(QObject* owner = nullptr);

    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}
    virtual void B_SairClick();

    TPrintDialog PrintDialog1;

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Sair = nullptr;
    // Lists the commands and their keys; the items do nothing of their own.
    QMenu* PopupMenu1 = nullptr;
    QAction* Visualiza1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

protected:
    void FormShow() override;
    void FormKeyPress(QChar& key) override;

private:
    void CliqueGuardado(void (TF_Print_Form::*handler)());

    bool BotaoClicado = false;
};
