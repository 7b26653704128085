// The save's item rows, their costs, purchase-order links, titles and
// referenced documents.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "platform/db/Transaction.h"

void TF_Nota_Entrada_DE_PARA_Produtos::AgrupaItensGravacao(platform::db::Transaction&) {}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaItensNota(platform::db::Transaction&, qint64) {}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaCustosOrdensTitulos(platform::db::Transaction&, qint64) {}

void TF_Nota_Entrada_DE_PARA_Produtos::GravaDocumentosReferenciados(platform::db::Transaction&, qint64) {}
