#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <utility>
#include <vector>

// The A4 conference copy of NFS-e read from the database alone.
namespace korva::edoc::conferencia {

// RelatorioNFSe: one copy per NFS-e of KORVA.CLAUSULA_IN key 5, each on its
// own page with its services in blocks that each fit a page.
class RelatorioConferenciaNFSe {
public:
    RelatorioConferenciaNFSe();
    RelatorioConferenciaNFSe(const RelatorioConferenciaNFSe&) = delete;
    RelatorioConferenciaNFSe& operator=(const RelatorioConferenciaNFSe&) = delete;

    // Reopens Q_DanfeConferenciaNFSe on key 5: some NFS-e is there.
    bool TemNotas();
    // The situation of the query's first row (empty without rows).
    QString Situacao();
    // Reopens and lays the report out; false when no NFS-e is there.
    bool Prepara();
    platform::report::Report& Relatorio() { return relatorio_; }
    platform::db::Query Q_DanfeConferenciaNFSe, Q_DanfeConferenciaNFSeItem;

private:
    void ppDetailBandBeforePrint();

    platform::report::DataSetReportSource fonte_;
    platform::report::Report relatorio_;
    std::vector<std::pair<QString, platform::report::Label*>> cabecalho_;
    std::vector<platform::report::Label*> colunasItens_;
};

}  // namespace korva::edoc::conferencia
