#pragma once

// The host's goods-return window "Devolução de Produtos" over the demo
// orders: it fills the return context and shows the returns wizard.
namespace korva::janelas_hospedeiro {

void AbreDevolucaoProdutos(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
