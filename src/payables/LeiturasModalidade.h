#pragma once

#include "src/payables/CorteCodigoBarra.h"
#include "src/payables/RegrasModalidade.h"

#include <QList>

// What the modality rules read from the database, on the shared connection.
namespace korva::titulo_pagar {

// The bank's default bar-code layout; 0 when it has none (the lowest id when
// more than one is marked).
int RetornaTipoCodBarPadrao(int banco);

// The fields of a layout that cut the bar code or the typeable line, in ORDEM
// order.
QList<CampoLeiauteBoleto> CamposLeiauteBoleto(int idTipoCodbar, LeiauteBoleto leiaute);

// The title's live rows (rejected electronic payments left out) and those
// already paid.
TotaisModalidade TotaisModalidadeDoTitulo(qint64 sequencialTitulo);

}  // namespace korva::titulo_pagar
