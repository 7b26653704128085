#pragma once

#include <QRect>

namespace korva::itens_entrada {

// The window moved back inside the screen: right edge within its width,
// bottom edge at least MargemInferior above its foot; when it does not fit,
// its top-left corner stays on the screen.
QRect MantemNaTela(QRect Janela, const QRect& Tela, int MargemInferior);

}  // namespace korva::itens_entrada
