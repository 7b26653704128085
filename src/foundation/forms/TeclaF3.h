#pragma once

class QToolButton;
class QWidget;

namespace korva {

// F3 in Campo clicks its lookup button while the button is enabled.
void LigaF3(QWidget* Campo, QToolButton* Botao);

}  // namespace korva
