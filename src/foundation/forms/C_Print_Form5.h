#pragma once

#include "platform/ui/Form.h"
#include "src/foundation/forms/DialogoImpressao.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"

class QToolButton;

namespace platform::db {
class Query;
}
namespace platform::report {
class PaginatedDocument;
class Report;
}  // namespace platform::report

// The base of the cx-generation report windows ("Relatorio"): the guarded
// "&Visualiza" and "&Imprime" of the older base, hidden "E&xportar" and
// "&Envia" buttons for descendants, and services to preview a report and
// to export rows to a spreadsheet or a report to a PDF file.
class TF_Print_Form5 : public platform::ui::Form {
    Q_OBJECT

public:
    explicit TF_Print_Form5(QObject* owner = nullptr);

    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}
    virtual void B_SairClick();

    // Shows the report in a preview window of its own, freed afterwards.
    void Preview(QObject* Sender, platform::report::PaginatedDocument& Report);
    // Opens the export dialog on the rows and the report.
    void exportar_relatorio(platform::db::Query* Q_Registro, platform::report::Report* ppRelatorio, int NumeroTotalColunas);
    // The rows of Q_Registro into a spreadsheet file; offers to open it.
    void exportar_excel2(platform::db::Query& Q_Registro, const QString& caminho);
    // The report into a PDF file, asking before overwriting one.
    void exportar_pdf(platform::report::Report& ppRelatorio, const QString& caminho);
    // The first NumeroTotalColunas fields (all when 0) into a spreadsheet
    // file, values typed by their text, asking before overwriting one.
    void exportar_excel(platform::db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);

    TPrintDialog PrintDialog1;

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    TToolBar* ToolBar1 = nullptr;
    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exportar = nullptr;
    QToolButton* B_Envia = nullptr;
    QToolButton* B_Sair = nullptr;

protected:
    void FormKeyPress(QChar& key) override;

private:
    void CliqueGuardado(void (TF_Print_Form5::*handler)());
    // The spreadsheet in the desktop's program for it; a warning when none opens it.
    void AbrePlanilha(const QString& caminho);
    // Asks before replacing an existing file; false when the user said No.
    bool PodeSobrescrever(const QString& caminho);

    bool BotaoClicado = false;
};

// The report window the export dialog works through while it is open.
extern TF_Print_Form5* F_Print_Form5;
