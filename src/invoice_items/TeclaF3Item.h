#pragma once

class QToolButton;
class QWidget;

namespace korva::itens_entrada {

// F3 in a field clicks its lookup button while the button is enabled.
void LigaF3(QWidget* Campo, QToolButton* Botao);

}  // namespace korva::itens_entrada
