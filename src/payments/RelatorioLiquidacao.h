#pragma once

#include <QByteArray>

namespace platform::db {
class DataSet;
}

// "Liquidação por Cancelamento - Pagar": the work rows of a write-off by
// cancellation, one group per title, as the approver reads it. Made in
// memory: no file is written.
namespace korva::pagamento {

QByteArray RelatorioLiquidacaoPdf(platform::db::DataSet& linhas);

}  // namespace korva::pagamento
