#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

// Short-lived statements of the item rules on the shared connection, each
// value bound by name.
namespace korva::itens_entrada {

using ValoresSql = std::initializer_list<std::pair<const char*, QVariant>>;

// The statement opened with the values bound.
std::unique_ptr<platform::db::Query> AbreConsulta(const QString& sql, ValoresSql valores = {});

// The first column of the first row; Null when there is no row.
QVariant ValorConsulta(const QString& sql, ValoresSql valores = {});

}  // namespace korva::itens_entrada
