#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/U_Relatorio_Default.h"

#include <QList>

// "Relação Cheques Emitidos": the cheques of a print run grouped by supplier,
// one line per paid title (its net payment), or the cheque itself with its
// payee and full value when it pays none, with totals per supplier and overall.
class TF_Rel_Cheque_Emitido : public TF_Relatorio_Default {
public:
    explicit TF_Rel_Cheque_Emitido(platform::db::Database& conexao);

    // Reads the lines of the cheques (bank movement keys); none: an empty report.
    void AbreCheques(const QList<qint64>& chaves);
    // Shown in the page header as "Banco: " + name.
    QString NomeBanco;

    platform::db::Query Q_Relatorio;
    platform::report::Label* QRLabel2 = nullptr;       // bank line
    platform::report::Label* TotalFornecedor = nullptr;  // group footer
    platform::report::Label* TotalGeral = nullptr;       // summary

protected:
    void QuickRepBeforePrint(bool& PrintReport) override;

private:
    void QRBand2BeforePrint(bool& imprime);

    platform::Decimal somaFornecedor_;
    platform::Decimal somaGeral_;
};
