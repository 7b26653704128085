#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"

namespace korva::xml {

// Rules of the import's cost rows (accounts and cost objects of the
// direct-application items), kept outside the window.

// The description of the account whose code is `conta`, of the company or of
// a company the company is a branch of; none when there is no such account.
std::optional<QString> DescricaoContaContabil(platform::db::Database& banco, const QString& conta, qint64 codigoEmpresa);

// The description of the cost object cut to the grid's 19 characters; none
// when there is no such cost object.
std::optional<QString> DescricaoObjetoCusto(platform::db::Database& banco, const QString& codigo);

// The message refusing a cost row, empty when it may be posted: an account
// needs a value, a row with neither stays harmless.
QString VerificaLinhaDistribuicao(const platform::Decimal& valor, const std::optional<platform::Decimal>& conta);

// A freight total shared out by the weight of each referenced item in the
// referenced invoice, each share rounded to cents.
std::vector<platform::Decimal> RateiaFreteProporcional(const std::vector<platform::Decimal>& valoresItens,
                                                       const platform::Decimal& total);

}  // namespace korva::xml
