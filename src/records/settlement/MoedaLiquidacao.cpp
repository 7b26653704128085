/*
 * Keeps the currency chosen for each title in korva_fin.temp_moeda_liquidacao, replacing the rows
 * of the keys given and leaving the others until the whole table is emptied.
 */
#include "src/records/settlement/MoedaLiquidacao.h"

#include "src/foundation/data/ConsultaSql.h"

#include <QStringList>

namespace korva::registros {

namespace {

// Writes a PostgreSQL array literal: 12 and 15 become {12,15}, and an empty list becomes {}.
QString ListaNumeros(const std::vector<qint64>& numeros)
{
    QStringList textos;
    textos.reserve(qsizetype(numeros.size()));
    for (qint64 n : numeros)
        textos << QString::number(n);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

void GravaMoedasLiquidacao(const std::vector<MoedaDoTitulo>& moedas)
{
    if (moedas.empty())
        return;
    std::vector<qint64> chaves, codigos;
    chaves.reserve(moedas.size());
    codigos.reserve(moedas.size());
    for (const auto& [chave, moeda] : moedas) {
        chaves.push_back(chave);
        codigos.push_back(moeda);
    }
    // The two arrays pair up by position, so they have to be filled in step. When a key repeats,
    // the highest ordinal wins: (12, 1) followed by (12, 3) stores only currency 3.
    sql::Executa(QStringLiteral(R"SQL(WITH /*PRG# 3714*/ novas AS (
         SELECT DISTINCT ON (L.chave) L.chave, L.moeda
           FROM unnest(:CHAVES::numeric[], :MOEDAS::numeric[]) WITH ORDINALITY AS L(chave, moeda, ordem)
          ORDER BY L.chave, L.ordem DESC),
     antigas AS (
         DELETE FROM korva_fin.temp_moeda_liquidacao M
          WHERE M.chave IN (SELECT N.chave FROM novas N))
INSERT INTO korva_fin.temp_moeda_liquidacao (chave, moeda)
SELECT N.chave, N.moeda FROM novas N)SQL"),
                 {{"CHAVES", ListaNumeros(chaves)}, {"MOEDAS", ListaNumeros(codigos)}});
}

void ExcluiMoedasLiquidacao() { sql::Executa(QStringLiteral("DELETE /*PRG# 3715*/ FROM korva_fin.temp_moeda_liquidacao")); }

}  // namespace korva::registros
