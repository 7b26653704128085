#pragma once

namespace platform::db {
class UpdateSQL;
}

// The conversion titles and promissory notes of a kind V or P of a
// settlement transaction: rows of korva_fin.transacao_recebimento under the
// kind's row, written from the detail window's conversion list.
namespace korva::registros::liquidacao {

// Insert, update and delete of the list's cached changes, by
// ID_TRANSACAO_RECEBIMENTO (old value in the WHERE); the field
// CODIGO_BANCO_PORTADOR is stored as CODIGO_BANCO.
void PreparaConversoes(platform::db::UpdateSQL& atualizacao);

}  // namespace korva::registros::liquidacao
