/*
 * Passes the item form's queries on to korva::sql unchanged, for a whole result, which the caller
 * then owns, or one value.
 */
#include "src/invoice_items/ConsultaItens.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

std::unique_ptr<platform::db::Query> AbreConsulta(const QString& sql, ValoresSql valores)
{
    return korva::sql::Abre(sql, valores);
}

QVariant ValorConsulta(const QString& sql, ValoresSql valores) { return korva::sql::Valor(sql, valores); }

}  // namespace korva::itens_entrada
