// The import's save: checks, the transaction, the invoice header, the mapping
// memory and the closing.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "platform/db/Transaction.h"

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick() {}
