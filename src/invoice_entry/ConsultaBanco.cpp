#include "src/invoice_entry/ConsultaBanco.h"

#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::nota_entrada {

namespace {

std::unique_ptr<platform::db::Query> Prepara(const QString& sql, ValoresSql valores)
{
    auto query = std::make_unique<platform::db::Query>(&BancoCompartilhado());
    query->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        query->ParamByName(QLatin1String(nome))->SetValue(valor);
    return query;
}

}  // namespace

std::unique_ptr<platform::db::Query> AbreConsulta(const QString& sql, ValoresSql valores)
{
    auto query = Prepara(sql, valores);
    query->Open();
    return query;
}

QVariant ValorConsulta(const QString& sql, ValoresSql valores)
{
    const auto query = AbreConsulta(sql, valores);
    return query->IsEmpty() ? QVariant() : query->Fields(0)->Value();
}

void ExecutaComando(const QString& sql, ValoresSql valores)
{
    Prepara(sql, valores)->ExecSQL();
}

}  // namespace korva::nota_entrada
