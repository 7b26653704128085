#pragma once

#include <QDate>

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

namespace platform::report {
class ImageElement;
class Label;
}  // namespace platform::report

namespace korva::xml {

// The divergences the tax authority reported for the XML imports of one
// company on one day: a listing with the company's logo and, in the footer,
// the database user who prints it.
class RelatorioDivergenciasImportacao {
public:
    RelatorioDivergenciasImportacao();
    RelatorioDivergenciasImportacao(const RelatorioDivergenciasImportacao&) = delete;
    RelatorioDivergenciasImportacao& operator=(const RelatorioDivergenciasImportacao&) = delete;

    // Reads the rows of the company on the day (the time is dropped).
    void Abre(qint64 codigoEmpresa, const QDate& dataImportacao);

    platform::db::Query Q_Divergencia;
    platform::report::Report ppRDivergencia;
    platform::report::ImageElement* ppImage1 = nullptr;
    platform::report::Label* ppLabel2 = nullptr;  // "Usuário: ..." filled at print time

private:
    void Monta();
    void ppRDivergenciaBeforePrint();

    platform::report::DataSetReportSource fonte_{Q_Divergencia};
    platform::report::Label* razaoSocial_ = nullptr;
    bool logotipoCarregado_ = false;
};

}  // namespace korva::xml
