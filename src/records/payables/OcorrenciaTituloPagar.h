#pragma once

#include "platform/db/UpdateSQL.h"

#include <QString>

// The occurrences recorded on a title payable (korva_fin.historico_ocorrencia),
// written through the title detail's cached dataset. Their kinds
// (korva_fin.ocorrencia_pagar) are a registry the titles only read.
namespace korva::registros::pagar {

// The statements of the cached dataset whose fields carry the columns'
// names; the creation moment stays as first written.
void PreparaAtualizacaoOcorrencia(platform::db::UpdateSQL& atualizacao, const QString& marcador);

}  // namespace korva::registros::pagar
