#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The settlement events of a title payable: payments, invoice offsets (also
// those waiting for approval) and payment reversals, read from one query
// whose text carries the marker where the payment filter goes.
namespace korva::titulo_pagar {

// The history's text; parameters :sequencial (the title) and :HOJE.
QString SQLHistoricoPagamento();

// Reads the history into `baixa` from `sqlBaixa`, the title `chave` and the
// day `hoje`; `filtro` goes where the payments' branch has its marker.
void AbreHistoricoPagamento(platform::db::Query& baixa, const QString& sqlBaixa, const QVariant& chave,
                            const QDate& hoje, const QString& filtro = {});

// The gross amount settled outside the payment modalities: the history read
// by a query of its own with the payments made through a modality left out,
// reversals (their generated movement) subtracting. The window's history,
// its grid and its print keep every event.
platform::Decimal TotalBaixasSemModalidade(const QString& sqlBaixa, const QVariant& chave, const QDate& hoje);

// What the print's header and summary show of the title.
struct TituloDoHistorico {
    QString empresa;
    QString numero;
    QString fornecedor;
    QDate vencimento;
    platform::Decimal valor;
    platform::Decimal atualizado;
};

// "Histórico Pagamento": the header with the title, one line per event of
// the history as it stands, the summary and the page footer.
class RelatorioHistoricoPagamento {
public:
    RelatorioHistoricoPagamento(platform::db::Query& baixa, const TituloDoHistorico& titulo);
    platform::report::Report& Relatorio() { return relatorio_; }

private:
    platform::report::Report relatorio_;
    platform::report::DataSetReportSource fonte_;
};

}  // namespace korva::titulo_pagar
