/*
 * Shifts a window rectangle into the screen area without changing its size.
 */
#include "src/invoice_items/PosicaoFormularioItem.h"

#include <algorithm>

namespace korva::itens_entrada {

QRect MantemNaTela(QRect Janela, const QRect& Tela, int MargemInferior)
{
    const int direita = Tela.left() + Tela.width();
    const int base = Tela.top() + Tela.height() - MargemInferior;
    if (Janela.left() + Janela.width() > direita)
        Janela.moveLeft(direita - Janela.width());
    if (Janela.top() + Janela.height() > base)
        Janela.moveTop(base - Janela.height());
    // These go last so that the top-left corner wins: 900 wide on a screen 800 wide is first moved
    // to -100, then back to 0.
    Janela.moveLeft(std::max(Janela.left(), Tela.left()));
    Janela.moveTop(std::max(Janela.top(), Tela.top()));
    return Janela;
}

}  // namespace korva::itens_entrada
