#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// The physical reception an incoming invoice points at ("Recepção Produto"):
// a reception of the invoice's company and of its supplier's entity that no
// invoice took yet, neither by number and series nor by its id.
namespace korva::nota_entrada {

// The lookup's statement (parameters EMPRESA and FORNECEDOR).
QString SQLPesquisaRecepcao();

// Whether the header's ID_RECEPCAO_PRODUTO may stay. A stored invoice whose
// reception did not change is not checked against links to invoices.
bool RecepcaoPermitida(platform::db::DataSet& Nota);

}  // namespace korva::nota_entrada
