#pragma once

#include "platform/core/Decimal.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QString>

namespace platform::db {
class DataSet;
}
namespace platform::report {
class Label;
}

// "Identificação Crédito Fornecedor": the listed credits per supplier and,
// inside it, per currency, with the sums of value and pending value of each
// currency and, at the end, the totals per currency of the summary rows.
namespace korva::pagamento::credito {

class RelatorioCreditoPagar {
public:
    // `creditos` the list's rows, `resumo` one row per currency (cifra_indice,
    // valor, valor_pendente); `periodo` and `situacao` the header lines.
    RelatorioCreditoPagar(platform::db::DataSet& creditos, platform::db::DataSet& resumo, const QString& periodo,
                          const QString& situacao);
    platform::report::Report& Relatorio() { return relatorio_; }

private:
    platform::report::Report relatorio_;
    platform::report::DataSetReportSource fonte_;
    platform::Decimal somaValor_, somaPendente_;
};

// "#,0.00;-#,0.00"
QString DinheiroRelatorio(const platform::Decimal& valor);

}  // namespace korva::pagamento::credito
