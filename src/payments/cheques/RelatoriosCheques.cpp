/*
 * Opens the two documents printed from a list of cheques. The issued-cheque list goes straight to
 * a preview, while receipts first pass through a dialog that is given the cheque keys and the
 * account.
 */
#include "src/payments/cheques/RelatoriosCheques.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payments/cheques/U_Rel_Cheque_Emitido.h"
#include "src/payments/cheques/U_Relatorio_Recibo.h"

#include <QWidget>

#include <memory>

namespace korva::cheques {

void MostraRelacaoChequesEmitidos(platform::db::Database& conexao, const QList<qint64>& cheques,
                                  const QString& nomeBanco, QWidget* pai)
{
    TF_Rel_Cheque_Emitido relacao(conexao);
    relacao.NomeBanco = nomeBanco;
    relacao.AbreCheques(cheques);
    // Declared after relacao and so destroyed before it: the report outlives the window that shows
    // it.
    std::unique_ptr<TF_Preview> previa(platform::ui::CreateForm<TF_Preview>(pai));
    previa->SetCaption(relacao.ReportTitle);
    previa->Execute(relacao);
}

void EmiteRecibosCheques(platform::db::Database& conexao, const QList<qint64>& chequesSelecionados,
                         qint64 sequencialContaCorrente, QWidget* pai)
{
    if (chequesSelecionados.isEmpty()) {
        platform::ui::MessageDlg(kSelecioneChequesRecibo, platform::ui::mtInformation, platform::ui::mbOK);
        return;
    }
    std::unique_ptr<TF_Relatorio_Recibo> dialogo(
        platform::ui::CreateForm<TF_Relatorio_Recibo>(pai, conexao));
    // ShowModal returns once the dialog is closed, so the keys and the account have to be in place
    // before it.
    dialogo->Cheques = chequesSelecionados;
    dialogo->SequencialContaCorrente = sequencialContaCorrente;
    dialogo->ShowModal();
}

}  // namespace korva::cheques
