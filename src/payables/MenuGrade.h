#pragma once

#include <QKeySequence>
#include <QString>

#include <initializer_list>

class QAbstractButton;

namespace platform::ui {
class DBGrid;
}

namespace korva::titulo_pagar {

// One entry of a grid's pop-up menu: it clicks `botao` (a separator when
// null) and answers `atalho` while the grid has the focus. An empty caption
// takes the button's text without its mnemonic.
struct EntradaMenuGrade {
    QAbstractButton* botao = nullptr;
    QKeySequence atalho;
    QString caption;
};

// The grid's pop-up entries click their buttons, and only while the button
// is enabled, so a view-only window blocks them as it blocks the buttons.
void MenuDaGrade(platform::ui::DBGrid& grade, std::initializer_list<EntradaMenuGrade> entradas);

}  // namespace korva::titulo_pagar
