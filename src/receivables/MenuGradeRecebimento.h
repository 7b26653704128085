#pragma once

#include <QKeySequence>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QWidget;

// The pop-up menu of a receipt dialog's grid: each entry clicks its button
// (only while the button is enabled, unless `sempre`) and answers its key
// while the grid has the focus.
namespace korva::recebimento {

struct EntradaMenu {
    QAbstractButton* botao = nullptr;
    QKeySequence atalho;
    QString caption;
    bool sempre = false;
};

void MenuDaGrade(QWidget& grade, std::initializer_list<EntradaMenu> entradas);

}  // namespace korva::recebimento
