#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

// Statements of the register on the shared connection, with their values
// always bound by name (never written into the text).
namespace korva::nota_entrada {

using ValoresSql = std::initializer_list<std::pair<const char*, QVariant>>;

// The statement opened with the values bound.
std::unique_ptr<platform::db::Query> AbreConsulta(const QString& sql, ValoresSql valores = {});

// The first column of the first row; Null when there is no row.
QVariant ValorConsulta(const QString& sql, ValoresSql valores = {});

// Runs a statement that returns no rows.
void ExecutaComando(const QString& sql, ValoresSql valores = {});

}  // namespace korva::nota_entrada
