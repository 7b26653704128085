#include "src/invoice_items/ConsultaItens.h"

#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::itens_entrada {

std::unique_ptr<platform::db::Query> AbreConsulta(const QString& sql, ValoresSql valores)
{
    auto query = std::make_unique<platform::db::Query>(&BancoCompartilhado());
    query->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        query->ParamByName(QLatin1String(nome))->SetValue(valor);
    query->Open();
    return query;
}

QVariant ValorConsulta(const QString& sql, ValoresSql valores)
{
    const auto query = AbreConsulta(sql, valores);
    return query->IsEmpty() ? QVariant() : query->Fields(0)->Value();
}

}  // namespace korva::itens_entrada
