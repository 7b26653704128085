/*
 * Runs the receipt form: a button click leads to Emite, which shows the printer dialog, reads the
 * receipts of the selected cheques and sends them to a preview or to the printer. Cheques and
 * SequencialContaCorrente have to be filled in before a button is used.
 */
#include "src/payments/cheques/U_Relatorio_Recibo.h"

#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payments/cheques/U_Recibo_Cheque.h"

#include <QPrinter>
#include <QToolButton>

#include <memory>

TF_Relatorio_Recibo::TF_Relatorio_Recibo(QObject* owner, platform::db::Database& conexao)
    : TF_Print_Form(owner), conexao_(conexao)
{
    setObjectName(QStringLiteral("F_Relatorio_Recibo"));
    SetCaption(QStringLiteral("Impressão de Recibos"));
}

void TF_Relatorio_Recibo::FormShow()
{
    TF_Print_Form::FormShow();
    B_Visualiza->setEnabled(true);
    B_Imprime->setEnabled(true);
}

void TF_Relatorio_Recibo::Emite(bool visualiza)
{
    if (!PrintDialog1.Execute())
        return;
    if (!visualiza && !PrintDialog1.Execute())
        return;
    // The report lives for this one document, also when reading it fails.
    TF_Recibo_Cheque recibo(conexao_);
    if (Cheques.isEmpty())
        return;
    recibo.AbreRecibos(Cheques, SequencialContaCorrente, korva::RetornaEmpresa().toLongLong());
    if (visualiza) {
        // The preview is declared after the report and so is destroyed before it, which matters
        // because it shows that very object.
        std::unique_ptr<TF_Preview> previa(platform::ui::CreateForm<TF_Preview>(this));
        previa->SetCaption(QStringLiteral("Recibos"));
        previa->Execute(recibo);
        return;
    }
    // Without pages the method ends before a printer is set up, so no empty job is sent.
    if (recibo.PageCount() == 0)
        return;
    QPrinter impressora(QPrinter::HighResolution);
    PrintDialog1.ConfiguraImpressora(impressora);
    recibo.Print(impressora);
}
