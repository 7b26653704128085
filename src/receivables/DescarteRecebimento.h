#pragma once

#include <initializer_list>

namespace platform::db {
class DataSet;
class Database;
}  // namespace platform::db

namespace korva::recebimento {

// Deletes every row of the receipt's cached datasets and applies them in one
// transaction, in the order given; a failure leaves their updates pending.
void DescartaEmUmaTransacao(platform::db::Database& banco, std::initializer_list<platform::db::DataSet*> conjuntos);

}  // namespace korva::recebimento
