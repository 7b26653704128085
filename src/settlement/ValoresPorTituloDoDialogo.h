#pragma once

#include "src/settlement/RegrasIdentificacaoPorTitulo.h"

#include <optional>

namespace platform::db {
class DataSet;
}

// What the value dialogs of the identification by title or cheque read of
// the row they edit.
namespace korva::liquidacao::credito::portitulo {

// Gross, net, the four amounts and the four account keys of the row.
ValoresDocumento ValoresDaLinha(const platform::db::DataSet& linha);

// A typed account number whose description was not found: the refusal
// naming it (pair 0..3: accrual 1, 2, discount 1, 2).
std::optional<QString> ContaNaoEncontrada(const platform::db::DataSet& linha, int par);

}  // namespace korva::liquidacao::credito::portitulo
