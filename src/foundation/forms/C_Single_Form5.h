#pragma once

#include "src/foundation/forms/C_Global_Form5.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// The newer windows' usual base: sizeable, the exit button "&Sair" (also
// Esc) and Enter moving to the next field except in memos (Enter rule B).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QObject* owner = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    // Closes the window.
    void B_SairClick() override;
    // Clicks B_Sair.
    void Sair1Click() override;

protected:
    void FormCreate() override;
    void FormKeyPress(QChar& Key) override;
    // No behaviour of its own; descendants call it first from their destructor.
    virtual void FormDestroy() {}
};
