#pragma once

#include "platform/db/DataSet.h"

#include <QString>

// Two header fields completed when the user leaves them: the series, written
// in the layout of the document model, and the rural property, which brings
// its description and state.
namespace korva::nota_entrada {

// The default species and series of a document model (:CODIGO), the default
// series in the model's layout and the layout itself (Q_EspecieSerie).
QString SQLEspecieSerie();

// The header's SERIE formatted by the database with FormatoSerie, the layout
// of the header's model (CODIGO_MODELO_DOCUMENTO), leading blanks removed.
// Nothing when the layout or the series is empty, or when the header is not
// being inserted or edited. A series that is no number raises the database's
// error and SERIE keeps the typed text.
void FormataSerie(platform::db::DataSet& Cabecalho, const QString& FormatoSerie);

// While the header is being inserted or edited: an empty ID_PROPRIEDADE_RURAL
// clears DESC_PROPRIEDADE_RURAL; a known property gives its description and
// the state of its postal code's city (UF_CLIENTE_FORNECEDOR, empty when the
// postal code or city is unknown); an unknown one changes nothing.
void VerificaPropriedadeRural(platform::db::DataSet& Cabecalho);

}  // namespace korva::nota_entrada
