#pragma once

#include <QDate>

namespace platform::db {
class Query;
}

namespace korva::liquidacao::credito {

// The credits dataset holding only that credit, when it is still pending and
// its account belongs to the company; empty otherwise. What the settlement's
// advances dialog shows in the detail window.
void AbreCreditoUnico(platform::db::Query& creditos, qint64 empresa, qint64 contaCorrente, const QDate& data,
                      qint64 chave);

}  // namespace korva::liquidacao::credito
