#pragma once

#include "platform/db/Query.h"

#include <functional>

namespace korva::liquidacao::credito {

// The credit list's dataset. Once a credit's row is written (insert or
// update, inside the save's transaction) AposEscrever runs with its key, so
// that what follows from the stored credit is brought up to date in the same
// save.
class ConjuntoCreditos : public platform::db::Query {
public:
    using platform::db::Query::Query;

    std::function<void(qint64 credito)> AposEscrever;

protected:
    void ApplyRow(platform::db::UpdateKind kind, int row) override;
};

}  // namespace korva::liquidacao::credito
