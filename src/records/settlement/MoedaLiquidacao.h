#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

// korva_fin.temp_moeda_liquidacao: the currency each listed title is settled
// in. The rows belong to the session (its view filters by backend), so
// clearing them never touches another connection's titles.
namespace korva::registros {

// Title key and the currency it is settled in.
using MoedaDoTitulo = std::pair<qint64, qint64>;

// One row per title in one statement: a title already there takes the new
// currency; a key given twice keeps the last. Commits nothing.
void GravaMoedasLiquidacao(const std::vector<MoedaDoTitulo>& moedas);

// Empties the session's rows; commits nothing.
void ExcluiMoedasLiquidacao();

}  // namespace korva::registros
