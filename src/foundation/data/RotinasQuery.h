#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QStringList>

#include <memory>

// Helpers around the queries of the windows: creating and reopening them,
// telling whether the current record really changed, and rewriting their SQL.
namespace korva {

// A query on the shared connection with SQL as its text, already open.
std::unique_ptr<platform::db::Query> CriaQuery(const QString& SQL);

// Closes and reopens Query and goes back to the same position, when the
// reopened query still has that many rows. The key column name is not used.
void ReabreQuery(platform::db::Query& Query, const QString& Chave = {});

// Whether the current record holds a real change: a blob or memo whose
// content changed (any state); in Edit, a field whose value differs as text
// from the value read; in Insert, a field that is not null. Fields typed over
// with the same value do not count. False without an open dataset or record.
bool RegistroAlterado(const platform::db::DataSet* Query);

// Replaces De by Para in every line of the query's SQL (see SubstituiTexto).
void SubstituiTextoSQL(platform::db::Query& Query, const QString& De, const QString& Para);

// Switches the named optional blocks of the query's SQL on (Ativa) or off.
// An active block N is "/*N(I)*/ ... /*N(F)*/" with ordinary ":name"
// parameters; an inactive one is the comment "/*N(R) ... N(R)*/" in which
// parameters are written "::name". Every occurrence of every name switches;
// a block already in the wanted state stays as it is. PostgreSQL casts
// ("x::int") inside a block are kept as they are. The query's SQL is set once
// at the end (which closes the query).
void AtivaBlocoSQL(platform::db::Query& Query, const QStringList& Blocos, bool Ativa);

// The same on a text.
QString AtivaBlocoTexto(const QString& SQL, const QStringList& Blocos, bool Ativa);

}  // namespace korva
