/*
 * A window base that exposes its toolbar parts and a vertical layout to descendants and positions
 * itself once.
 */
#pragma once

#include "platform/ui/Form.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/ToolBar.h"

#include <QFrame>
#include <QVBoxLayout>

// Base of the newer windows: as TF_Global_Form, with Panel_Separator_1
// under the toolbar.
class TF_Global_Form5 : public platform::ui::Form, public korva::ComandosJanela {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QObject* owner = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QFrame* Panel_Separator_1 = nullptr;

    // The unchecked cast requires the form's layout to be a QVBoxLayout.
    QVBoxLayout* Layout() const { return static_cast<QVBoxLayout*>(layout()); }

protected:
    // Takes effect only if called before the first showing, when the value is read.
    void SetSizeable(bool sizeable) { sizeable_ = sizeable; }
    void showEvent(QShowEvent* event) override;

private:
    bool sizeable_ = false;
    bool placed_ = false;
};
