#pragma once

#include <cstdint>
#include <functional>

namespace platform::db {

class Database;

// Frames a unit of work on a database. Begins the transaction when none is
// open; inside one already open it joins it under a savepoint of its own, so
// that its failure undoes only its own work. Commit ends it (a joined guard
// releases its savepoint and leaves the end to the owner); a guard destroyed
// or moved-from without Commit rolls back what it framed.
//
// A transaction that must outlive the code that began it (a lock taken before
// the save that ends it) is handed on by moving the guard.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();

    // What puts a window's rows back as they were should the work this guard
    // framed be undone: run when the guard rolls back, or later, when a guard
    // it joined (up to the owner) rolls back or the owner's commit fails.
    // Dropped once the work is committed for good (the owner's commit, or a
    // routine that commits the connection). Its own failures are dropped: the
    // error that undid the work goes on.
    void AoDesfazer(std::function<void()> devolve);

    // Whether the guard still frames work: not yet ended, and its transaction
    // or savepoint is still open (a statement may have ended it).
    bool Active() const;
    // Whether it joined a transaction that was already open.
    bool Joined() const { return savepoint_ != 0; }

private:
    void Release() noexcept;

    Database* database_ = nullptr;
    std::uint64_t serial_ = 0;     // the owned transaction's serial number
    std::uint64_t savepoint_ = 0;  // the joined guard's savepoint
};

}  // namespace platform::db
