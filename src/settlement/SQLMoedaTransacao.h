#pragma once

#include "src/settlement/RegrasMoedaTransacao.h"

#include <QDate>

#include <optional>

// The reads behind the currency of a settlement transaction; values bound.
namespace korva::liquidacao::moeda::sql {

// The currency with the installation's currencies and its index value on
// the date; none when the code is no currency.
std::optional<MoedaLida> LeMoeda(qint64 codigo, const QDate& data);

// The currency lookup: every currency in international-currency mode, else
// the national and the two foreign ones; columns "Descricao", "Código",
// the description filtered by :WordSearch.
QString TextoPesquisaMoeda(bool internacional);

}  // namespace korva::liquidacao::moeda::sql
