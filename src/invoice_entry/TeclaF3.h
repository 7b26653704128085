#pragma once

class QToolButton;
class QWidget;

namespace korva::nota_entrada {

// F3 in Campo clicks Botao while the button is enabled.
void LigaF3(QWidget* Campo, QToolButton* Botao);

}  // namespace korva::nota_entrada
