#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

#include <utility>

namespace platform::db {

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
    if (Joined())
        database.ReleaseSavepoint(savepoint_);
    else
        database.Commit();
}

void Transaction::Rollback()
{
    if (!Active()) {
        database_ = nullptr;
        return;
    }
    Database& database = *std::exchange(database_, nullptr);
    if (Joined())
        database.RollbackToSavepoint(savepoint_);
    else
        database.Rollback();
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
