#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace platform::db {
class DataSet;
}
namespace platform::report {
class DataSetReportSource;
}

// The base of the system's listing reports: A4 portrait with a page header
// (company logo, title, a rule) and a page footer (a rule, the product line,
// date and time of printing and the page number). Nothing is printed for an
// empty dataset. Descendants add their own bands and set the title.
class TF_Relatorio_Default : public platform::report::Report {
public:
    TF_Relatorio_Default();
    ~TF_Relatorio_Default() override;

    // The rows the report prints (not owned; nullptr: none).
    void SetDataSet(platform::db::DataSet* dataSet);
    platform::db::DataSet* DataSet() const { return dataSet_; }

    // Caption of the preview window.
    QString ReportTitle;

    // Shows the report in the preview window, modally.
    void Preview();

    platform::report::Band& QRBand2;  // page header
    platform::report::ImageElement* QRImage1 = nullptr;
    platform::report::Label* QRLabel1 = nullptr;
    platform::report::ShapeElement* QRShape1 = nullptr;
    platform::report::Band& QRBand4;  // page footer
    platform::report::ShapeElement* QRShape2 = nullptr;
    platform::report::Label* QRLabel4 = nullptr;
    platform::report::Label* QRLabel5 = nullptr;
    platform::report::SystemData* QRSysData1 = nullptr;
    platform::report::Label* QRLabel6 = nullptr;
    platform::report::SystemData* QRSysData2 = nullptr;

    // 1 once the logo has been loaded into QRImage1 (it is loaded once per report).
    int QRImage1Tag = 0;

protected:
    // Runs before the report prints; descendants call the base first.
    virtual void QuickRepBeforePrint(bool& PrintReport);
    // Loads the current company's logo once; a failure leaves it empty.
    void CarregaLogotipo();

private:
    platform::db::DataSet* dataSet_ = nullptr;
    std::unique_ptr<platform::report::DataSetReportSource> source_;
};
