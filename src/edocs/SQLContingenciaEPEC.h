#pragma once

#include <QString>

namespace platform::db {
class Database;
}

namespace korva::edoc::epec {

// Q_Nota: the NF-e issued in EPEC (form 4) still in processing or rejected,
// and those of list key 2 (processed in the dialog), by number, with the
// counts over the whole result (qtd_erros, qtd_autorizados, qtd_total).
QString SQLNotasEPEC();

// The items of the invoice's source document by its origin (:SEQUENCIAL_NOTA);
// empty for an origin whose items are not known here.
QString SQLItensDaOrigem(const QString& Origem);

// Rebuilds the NF-e row and its items from the source invoice in replication
// mode, in one transaction: the mode is switched off again after the work,
// whether it succeeded or not; a failure undoes everything and raises with
// the database's text.
void RegeraNFe(platform::db::Database& Banco, qint64 IdNotaFiscal);

}  // namespace korva::edoc::epec
