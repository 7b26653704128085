/*
 * Runs a modal dialog over the current record of a dataset that belongs to the caller. The three
 * entry methods hand the mode letter and the dataset to Mostra, and the first activation then puts
 * the dataset in edit or insert state or disables the controls. OK posts and reruns the query,
 * while Cancel undoes a pending edit. Mode and dataset have to be set before the form is shown,
 * because activation reads them.
 */
#include "src/payments/cheques/C_Detail_Grid.h"

#include "platform/db/Query.h"

#include "platform/ui/DialogService.h"

#include <QToolButton>

using namespace platform::ui;
using platform::db::DataSetState;

TF_Detail_Grid::TF_Detail_Grid(QObject* owner) : TFilter(owner)
{
    SetName(QStringLiteral("F_Detail_Grid"));
    SetCaption(QStringLiteral("Inserir o nome"));
}

void TF_Detail_Grid::Mostra(QChar operacao, platform::db::DataSet* tabela)
{
    operation = operacao;
    MainTable = tabela;
    ShowModal();
}

void TF_Detail_Grid::NovoRegistro(platform::db::DataSet& CurrentTable) { Mostra(QLatin1Char('N'), &CurrentTable); }
void TF_Detail_Grid::AlteraRegistro(platform::db::DataSet& CurrentTable) { Mostra(QLatin1Char('A'), &CurrentTable); }
void TF_Detail_Grid::ConsultaRegistro(platform::db::DataSet& CurrentTable) { Mostra(QLatin1Char('C'), &CurrentTable); }

void TF_Detail_Grid::Foca()
{
    if (FirstTabField)
        FirstTabField->setFocus();
}

void TF_Detail_Grid::showEvent(QShowEvent* event)
{
    // Cleared ahead of the base handler, so the activation of this showing finds it false and does
    // its work.
    ativado_ = false;
    TFilter::showEvent(event);
}

void TF_Detail_Grid::FormActivate()
{
    if (ativado_)
        return;
    // Set before the message box below, whose closing can activate the form again.
    ativado_ = true;
    press_ok = false;
    if (!MainTable) {
        // Shown without a dataset: say so and close; the application goes on.
        MessageDlg(QStringLiteral("Procedimento inválido de ativação do formulário."), mtError, {mbOK});
        Close();
        return;
    }
    if (operation == QLatin1Char('A')) {
        MainTable->Edit();
        Foca();
    } else if (operation == QLatin1Char('N')) {
        MainTable->Insert();
        Foca();
    } else if (operation == QLatin1Char('C')) {
        for (QWidget* controle : findChildren<QWidget*>())
            if (controle->focusPolicy() & Qt::TabFocus)
                controle->setEnabled(false);
        B_OK->setEnabled(true);
    }
}

void TF_Detail_Grid::B_OKClick()
{
    press_ok = true;
    if (!MainTable) {
        Close();
        return;
    }
    if (operation == QLatin1Char('N')) {
        // In "N" the dialog stays open for the next record. Insert has to follow Reabre, since
        // reopening the query would drop a pending new record.
        MainTable->Post();
        Reabre();
        MainTable->Insert();
        Foca();
        return;
    }
    if (operation == QLatin1Char('A')) {
        MainTable->Post();
        Reabre();
    }
    SetModalResult(mrOk);
    Close();
}

// A posted change can move the row in an ordered query: run it again so the
// caller's grid shows the rows where they now stand.
void TF_Detail_Grid::Reabre()
{
    auto* consulta = dynamic_cast<platform::db::Query*>(MainTable);
    if (!consulta || !consulta->Active())
        return;
    consulta->Close();
    consulta->Open();
}

void TF_Detail_Grid::CancelaPendente()
{
    // Checking the state makes a repeated call harmless: FormClose calls this again after
    // B_CancelaClick.
    if (MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert))
        MainTable->Cancel();
}

void TF_Detail_Grid::B_CancelaClick()
{
    CancelaPendente();
    SetModalResult(mrCancel);
    Close();
}

void TF_Detail_Grid::FormClose(CloseAction& /*action*/)
{
    if (!press_ok)
        CancelaPendente();
}
