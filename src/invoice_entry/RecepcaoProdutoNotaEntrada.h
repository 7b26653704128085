#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// The physical reception an incoming invoice points at ("Recepção Produto"):
// a reception of the invoice's company and of its party's entity that no
// invoice took yet, neither by number and series nor by its id.
namespace korva::nota_entrada {

// The lookup's statement (parameters EMPRESA and ENTIDADE).
QString SQLPesquisaRecepcao();

// The entity whose receptions the invoice may take: its supplier's. The
// older register takes the client's when the invoice has no supplier
// (ClienteSemFornecedor). Null when the party has none.
QVariant EntidadeDaRecepcao(platform::db::DataSet& Nota, bool ClienteSemFornecedor = false);

// Whether the header's ID_RECEPCAO_PRODUTO may stay. A stored invoice whose
// reception did not change is not checked against links to invoices.
bool RecepcaoPermitida(platform::db::DataSet& Nota, bool ClienteSemFornecedor = false);

}  // namespace korva::nota_entrada
