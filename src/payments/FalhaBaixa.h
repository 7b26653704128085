#pragma once

#include <exception>

namespace korva::pagamento {

// A settlement that failed and was undone: its text in ".:: Advertência ::.",
// whatever was thrown.
void MostraFalhaBaixa(const std::exception_ptr& erro);

}  // namespace korva::pagamento
