#pragma once

#include "platform/db/UpdateSQL.h"

#include <QString>

// How a title payable is paid (korva_fin.titulo_pagar_modalidade): the rows
// the modality window edits through the title detail's cached dataset.
namespace korva::registros::pagar {

// The statements of the cached dataset whose fields carry the columns' names.
void PreparaAtualizacaoModalidade(platform::db::UpdateSQL& atualizacao, const QString& marcador);

}  // namespace korva::registros::pagar
