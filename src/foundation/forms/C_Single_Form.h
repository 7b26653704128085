#pragma once

#include "src/foundation/forms/C_Global_Form.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// The older windows' usual base: sizeable, the exit button "&Sair" (also
// Esc, through the pop-up menu's Sair1) and Enter moving to the next field
// (Enter rule A: in a grid it moves to the next column).
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT

public:
    explicit TF_Single_Form(QObject* owner = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    void B_SairClick() override;
    // Clicks B_Sair.
    void Sair1Click() override;

protected:
    void FormCreate() override;
    void FormKeyPress(QChar& Key) override;
    // No behaviour of its own; descendants call it first from their destructor.
    virtual void FormDestroy() {}
};
