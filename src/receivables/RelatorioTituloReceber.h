#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"

#include <QDate>

class QObject;

// "Título a Receber Manual": one page of a title receivable, shown on screen
// or filed as PDF with the title for its approval.
namespace korva::titulo_receber {

// One row for :CHAVE, :HOJE the reference date of the updated value.
QString SQLRelatorioTituloReceber();

class RelatorioTituloReceber {
public:
    explicit RelatorioTituloReceber(platform::db::Query& titulo);
    platform::report::Report& Relatorio() { return relatorio_; }

private:
    platform::report::Report relatorio_;
    platform::report::DataSetReportSource fonte_;
};

// The report of title `chave` on `data`. geraArquivo 1: the PDF replaces the
// title's stored report, inside the caller's transaction when one is open;
// any other value: the preview (owned by `dono`). No such title: a message on
// screen, nothing when filing.
void GeraRelatorio(QObject* dono, qint64 chave, const QDate& data, int geraArquivo);

}  // namespace korva::titulo_receber
