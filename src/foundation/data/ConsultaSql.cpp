/*
 * Runs one-off statements on the shared connection. Prepara builds the query and binds the named
 * values, Abre opens it, and Valor and Existe read the opened result before it is released.
 */
#include "src/foundation/data/ConsultaSql.h"

#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::sql {

namespace {

std::unique_ptr<platform::db::Query> Prepara(const QString& sql, Valores valores)
{
    auto query = std::make_unique<platform::db::Query>(&BancoCompartilhado());
    query->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        query->ParamByName(QLatin1String(nome))->SetValue(valor);
    return query;
}

}  // namespace

std::unique_ptr<platform::db::Query> Abre(const QString& sql, Valores valores)
{
    auto query = Prepara(sql, valores);
    query->Open();
    return query;
}

QVariant Valor(const QString& sql, Valores valores)
{
    const auto query = Abre(sql, valores);
    // With no row the result is an invalid QVariant, for which isNull() is true.
    return query->IsEmpty() ? QVariant() : query->Fields(0)->Value();
}

bool Existe(const QString& sql, Valores valores) { return !Abre(sql, valores)->IsEmpty(); }

void Executa(const QString& sql, Valores valores) { Prepara(sql, valores)->ExecSQL(); }

}  // namespace korva::sql
