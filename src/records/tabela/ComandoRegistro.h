#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace platform::db {
class Database;
class Query;
class Transaction;
}  // namespace platform::db

namespace korva::registros {

// A key or code as a window's field or a caller holds it: empty is none; a
// text that is no whole number raises with a message the user can read.
std::optional<qint64> InteiroDe(const QVariant& valor);

// One write of a gateway, its values bound by type (an empty optional, text
// or date is null). It runs only inside a transaction that is still open:
// the guard is the caller's proof.
class Comando {
public:
    Comando(platform::db::Database& banco, const QString& sql);
    ~Comando();
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    Comando& Inteiro(const QString& nome, std::optional<qint64> valor);
    Comando& Numero(const QString& nome, const std::optional<platform::Decimal>& valor);
    Comando& Texto(const QString& nome, const QString& valor);
    Comando& Data(const QString& nome, const QDate& valor);

    // For values bound by the caller's own rules.
    platform::db::Query& Consulta() { return *query_; }

    // Runs the statement; the rows it changed. Refuses a guard that no
    // longer frames work (committed, rolled back or moved from).
    int Executa(const platform::db::Transaction& transacao);

private:
    std::unique_ptr<platform::db::Query> query_;
};

// A statement whose values are all keys (whole numbers), run as a Comando;
// the rows it changed.
int ExecutaPorChaves(platform::db::Database& banco, const platform::db::Transaction& transacao, const QString& sql,
                     std::initializer_list<std::pair<const char*, qint64>> chaves);

}  // namespace korva::registros
