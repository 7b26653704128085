#pragma once

#include "platform/ui/Form.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/ToolBar.h"

#include <QFrame>
#include <QVBoxLayout>

// Base of the older windows: the toolbar strip at the top (buttons 70 x 26),
// caption "<Inserir um Título>", a fixed border, centred on the screen.
// Descendants add their controls to Layout(), under the strip.
class TF_Global_Form : public platform::ui::Form, public korva::ComandosJanela {
    Q_OBJECT

public:
    explicit TF_Global_Form(QObject* owner = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;

    QVBoxLayout* Layout() const { return static_cast<QVBoxLayout*>(layout()); }

    // Closes the window (bound by descendants to their exit button).
    void B_SairClick() override;

protected:
    // Whether the user may resize the window.
    void SetSizeable(bool sizeable) { sizeable_ = sizeable; }
    void showEvent(QShowEvent* event) override;

private:
    bool sizeable_ = false;
    bool placed_ = false;
};
