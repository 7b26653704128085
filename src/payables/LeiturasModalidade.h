#pragma once

#include "src/payables/CorteCodigoBarra.h"
#include "src/payables/GradeCamposBoleto.h"
#include "src/payables/RegrasModalidade.h"

#include <QList>
#include <QString>

#include <optional>

// What the modality rules read from the database, on the shared connection.
namespace korva::titulo_pagar {

// The bank's default bar-code layout; 0 when it has none (the lowest id when
// more than one is marked).
int RetornaTipoCodBarPadrao(int banco);

// The fields of a layout that cut the bar code or the typeable line, in ORDEM
// order.
QList<CampoLeiauteBoleto> CamposLeiauteBoleto(int idTipoCodbar, LeiauteBoleto leiaute);

// The distinct captions and columns of a layout, for the field grid.
QList<CampoGradeBoleto> CamposGradeBoleto(int idTipoCodbar, LeiauteBoleto leiaute);

// The title's live rows (rejected electronic payments left out) and those
// already paid.
TotaisModalidade TotaisModalidadeDoTitulo(qint64 sequencialTitulo);

// The payee bank a Santander row has without the account credit: the one
// stored for the row, else the title's supplier's, else the first active
// account of the supplier's entity; none when no row comes back.
std::optional<QString> BancoFavorecidoSemCreditoSantander(const QString& idModalidade, const QString& sequencialTitulo);

}  // namespace korva::titulo_pagar
