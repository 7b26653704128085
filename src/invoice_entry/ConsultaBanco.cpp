/*
 * Forwards the statement text and its bound values unchanged to the korva::sql functions; nothing
 * is caught here, so their exceptions reach the caller.
 */
#include "src/invoice_entry/ConsultaBanco.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

std::unique_ptr<platform::db::Query> AbreConsulta(const QString& sql, ValoresSql valores)
{
    return korva::sql::Abre(sql, valores);
}

QVariant ValorConsulta(const QString& sql, ValoresSql valores) { return korva::sql::Valor(sql, valores); }

void ExecutaComando(const QString& sql, ValoresSql valores) { korva::sql::Executa(sql, valores); }

}  // namespace korva::nota_entrada
