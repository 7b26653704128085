#pragma once

#include "platform/ui/Form.h"
#include "src/foundation/forms/ToolBar.h"

#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

// Base of the newer parameter dialogs: OK (SpeedButton2) and Cancel
// (SpeedButton1) on the toolbar, Enter rule C. Both first take the focus
// away from the focused field, so that its exit handler runs; when that
// handler keeps the focus (it refused the value) the dialog stays open.
class TFilter5 : public platform::ui::Form {
    Q_OBJECT

public:
    explicit TFilter5(QObject* owner = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    QVBoxLayout* Layout() const { return static_cast<QVBoxLayout*>(layout()); }

    // Ends the dialog with mrOk / mrCancel.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    void FormKeyPress(QChar& Key) override;

private:
    // Clears the active control; false when its exit handler kept the focus.
    bool LeaveActiveControl();
};
