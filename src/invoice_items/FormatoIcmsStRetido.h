#pragma once

#include <QString>

namespace platform::db {
class DataSet;
}

namespace korva::itens_entrada {

// The list of the retained ICMS-ST format combo: an empty entry first, so the
// format can be cleared, then the formats of the view (CODIGO, DESCRICAO).
QString SqlFormatosIcmsStRetido();

// Formats 1 and 2 say the retained value is the item's ST value.
void CopiaIcmsStRetido(platform::db::DataSet& item);

}  // namespace korva::itens_entrada
