#pragma once

#include "src/receivables/C_Global_Form7.h"

class QAction;
class QMenu;
class QToolButton;

// Detail base of the financial library: "&Novo" runs the show handler again,
// "&Grava" is the descendant's, "&Sair" closes; the window's context menu
// offers the same, and a child menu serves descendants' grids.
class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT

public:
    explicit TCF_DetailGrid7(QObject* owner = nullptr);

    virtual void B_NovoClick();
    virtual void B_Novo2Click();
    virtual void B_Grava2Click();
    virtual void B_SairClick();

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* Detail_PopupMenu = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* Child_PopupMenu = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;
};
