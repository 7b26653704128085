#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/DesfazerPendente.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace platform::db {

namespace {

struct Devolucao {
    std::uint64_t serial;     // of the transaction whose work it puts back
    std::uint64_t savepoint;  // of the guard that took it, 0 for the owner
    std::function<void()> devolve;
};

// Per database, what puts rows back should the open transaction's work be undone.
std::map<const Database*, std::vector<Devolucao>>& Pendentes()
{
    static std::map<const Database*, std::vector<Devolucao>> pendentes;
    return pendentes;
}

// Runs (innermost first) and drops what the work of transaction `serial` from
// `savepoint` on took (0: all of it); what older transactions left is dropped.
void Devolve(const Database& database, std::uint64_t serial, std::uint64_t savepoint) noexcept
{
    auto it = Pendentes().find(&database);
    if (it == Pendentes().end())
        return;
    std::vector<Devolucao> aDevolver;
    auto& lista = it->second;
    const auto inicio = std::stable_partition(lista.begin(), lista.end(),
                                              [&](const Devolucao& d) { return d.savepoint < savepoint; });
    for (auto d = inicio; d != lista.end(); ++d)
        if (d->serial == serial)
            aDevolver.push_back(std::move(*d));
    lista.erase(inicio, lista.end());
    lista.erase(std::remove_if(lista.begin(), lista.end(), [&](const Devolucao& d) { return d.serial != serial; }),
                lista.end());
    if (lista.empty())
        Pendentes().erase(it);
    for (auto d = aDevolver.rbegin(); d != aDevolver.rend(); ++d) {
        try {
            d->devolve();
        } catch (...) {
        }
    }
}

}  // namespace

void DescartaDevolucoes(const Database& database) noexcept { Pendentes().erase(&database); }

Transaction::Transaction(Database& database) : database_(&database)
{
    if (database.InTransaction()) {
        savepoint_ = database.OpenSavepoint();
    } else {
        database.StartTransaction();
        serial_ = database.TransactionSerial();
    }
}

Transaction::~Transaction() { Release(); }

Transaction::Transaction(Transaction&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)),
      serial_(std::exchange(other.serial_, 0)),
      savepoint_(std::exchange(other.savepoint_, 0))
{
}

Transaction& Transaction::operator=(Transaction&& other) noexcept
{
    if (this != &other) {
        Release();
        database_ = std::exchange(other.database_, nullptr);
        serial_ = std::exchange(other.serial_, 0);
        savepoint_ = std::exchange(other.savepoint_, 0);
    }
    return *this;
}

bool Transaction::Active() const
{
    if (!database_)
        return false;
    return Joined() ? database_->HasSavepoint(savepoint_)
                    : serial_ != 0 && database_->TransactionSerial() == serial_;
}

void Transaction::Commit()
{
    if (!Active()) {
        database_ = nullptr;
        return;
    }
    Database& database = *std::exchange(database_, nullptr);
    if (Joined()) {
        // What it took stays with the guard it joined.
        database.ReleaseSavepoint(savepoint_);
        return;
    }
    try {
        database.Commit();
    } catch (...) {
        Devolve(database, serial_, 0);
        throw;
    }
    DescartaDevolucoes(database);
}

void Transaction::Rollback()
{
    if (!Active()) {
        // An owned transaction that ended without its commit (the session
        // was lost) was undone by the server.
        if (database_ && !Joined())
            Devolve(*database_, serial_, 0);
        database_ = nullptr;
        return;
    }
    Database& database = *std::exchange(database_, nullptr);
    const std::uint64_t serial = database.TransactionSerial();
    try {
        if (Joined())
            database.RollbackToSavepoint(savepoint_);
        else
            database.Rollback();
    } catch (...) {
        Devolve(database, serial, savepoint_);
        throw;
    }
    Devolve(database, serial, savepoint_);
}

void Transaction::AoDesfazer(std::function<void()> devolve)
{
    if (!Active() || !devolve)
        return;
    Pendentes()[database_].push_back({database_->TransactionSerial(), savepoint_, std::move(devolve)});
}

void Transaction::Release() noexcept
{
    try {
        Rollback();
    } catch (...) {
        // A destructor does not throw; the failure that unwinds goes on.
    }
}

}  // namespace platform::db
