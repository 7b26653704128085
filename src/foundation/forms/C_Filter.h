#pragma once

#include "platform/ui/Form.h"
#include "src/foundation/forms/ToolBar.h"

#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

// Base of the older parameter dialogs: "&OK" and "&Cancela" on the toolbar,
// Enter rule B. Both buttons close the dialog; a descendant's OK handler
// calls the base one first, then checks the typed parameters and sets the
// modal result to mrOk when they are acceptable. Callers act on mrOk only.
class TFilter : public platform::ui::Form {
    Q_OBJECT

public:
    explicit TFilter(QObject* owner = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;

    QVBoxLayout* Layout() const { return static_cast<QVBoxLayout*>(layout()); }

    // Close the window (shown modally: the result is mrCancel).
    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    void FormKeyPress(QChar& Key) override;
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};
