#pragma once

#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

namespace platform::db {
class DataSet;
}

// The mercantile sales duplicate: one A4 page per row of the duplicate query,
// each with two identical copies ("1ª Via", "2ª Via").
namespace korva::impressao {

class RelatorioDuplicata {
public:
    explicit RelatorioDuplicata(platform::db::DataSet& duplicatas);
    RelatorioDuplicata(const RelatorioDuplicata&) = delete;
    RelatorioDuplicata& operator=(const RelatorioDuplicata&) = delete;

    platform::report::Report& Relatorio() { return relatorio_; }

private:
    void MontaVia(double topo, const QString& via);

    platform::db::DataSet& duplicatas_;
    platform::report::DataSetReportSource fonte_;
    platform::report::Report relatorio_;
    std::vector<platform::report::ImageElement*> logotipos_;
};

}  // namespace korva::impressao
