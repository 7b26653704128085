#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QList>

// The cheque receipt the payee signs: one per cheque and payee text, two to
// an A4 page, with the sums of the payments, the value in words, what the
// cheque pays and the place and date.
class TF_Recibo_Cheque : public platform::report::Report {
public:
    explicit TF_Recibo_Cheque(platform::db::Database& conexao);

    // Reads the receipts of the cheques (bank movement keys) of an account
    // for a company; the configuration is read now.
    void AbreRecibos(const QList<qint64>& chaves, qint64 sequencialContaCorrente, qint64 empresa);

    platform::db::Query Q_Recibo;
    platform::report::Label* QRLabel1 = nullptr;  // "Recebemos de " + company
    platform::report::Label* QRRichText1 = nullptr;  // amount in words
    platform::report::Label* QRLabel4 = nullptr;  // place and date

private:
    void QRBand1BeforePrint(bool& imprime);

    platform::report::DataSetReportSource fonte_;
};
