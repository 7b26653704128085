#pragma once

#include "platform/db/DataSet.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QString>

// "Listagem de Títulos a Receber": the listed titles in the list's order,
// one line each, with the situation boxes and company of the search and the
// totals of the original, received and updated values.
namespace korva::titulo_receber {

struct FiltroListagem {
    bool abertos = false, liquidados = false, vencidos = false;
    QString empresa;  // the company chosen in the list
    QString usuario;  // the database user, trimmed
};

class RelatorioListagemTitulos {
public:
    RelatorioListagemTitulos(platform::db::DataSet& titulos, const FiltroListagem& filtro);
    platform::report::Report& Relatorio() { return relatorio_; }

private:
    platform::report::Report relatorio_;
    platform::report::DataSetReportSource fonte_;
};

}  // namespace korva::titulo_receber
