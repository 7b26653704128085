#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Database;
}

// The bar-code layouts of a bank (KORVA_FIN.TIPO_CODBAR) and their fields
// (KORVA_FIN.CONFIG_BOLETO), as the bank registry edits them.
namespace korva::titulo_pagar {

// Whether another type than `tipo` is the bank's default layout.
bool ExisteTipoCodBarPadrao(qint64 banco, qint64 tipo);

// How many fields the type has.
int QuantidadeCamposTipo(qint64 tipo);

// Removes the type's fields and the type in one transaction of `banco`.
void ExcluiTipoComCampos(platform::db::Database& banco, qint64 tipo);

// The order a new bar-code field of the type gets: one more than the highest
// order among its bar-code fields (kind 0), 1 when there is none.
int ProximaOrdemCampo(qint64 tipo);

// The columns of the payment modality table, upper case, by name.
QStringList CamposDaModalidade();
// Whether `nome` (upper case) is a column of the payment modality table.
bool CampoDaModalidade(const QString& nome);

// Copies a type and its fields to another bank (the same bank included);
// the copy is never the default. A type that does not exist copies nothing.
// Runs on `banco` in its open transaction; answers the new type's id, 0 when
// nothing was copied.
qint64 CopiaTipoCodBar(platform::db::Database& banco, qint64 tipoOrigem, qint64 bancoDestino);

}  // namespace korva::titulo_pagar
