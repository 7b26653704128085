#pragma once

// Inside platform/db: the work of the open transaction was committed for good
// (Database::CommitWork), so nothing taken with Transaction::AoDesfazer is put
// back any more.
namespace platform::db {

class Database;

void DescartaDevolucoes(const Database& database) noexcept;

}  // namespace platform::db
