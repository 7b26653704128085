#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

// Statements on the shared connection with their values always bound by
// name (never written into the text).
namespace korva::sql {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// The statement opened with the values bound.
std::unique_ptr<platform::db::Query> Abre(const QString& sql, Valores valores = {});

// The first column of the first row; Null when there is no row.
QVariant Valor(const QString& sql, Valores valores = {});

// Whether the statement returns a row.
bool Existe(const QString& sql, Valores valores = {});

// Runs a statement that returns no rows.
void Executa(const QString& sql, Valores valores = {});

}  // namespace korva::sql
