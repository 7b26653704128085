#include "src/payments/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payments/BotoesOcupados.h"
#include "src/payments/MovimentoChequePago.h"
#include "src/payments/RegrasEstornoPagamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/records/banking/ChequeCancelado.h"
#include "src/records/banking/MovimentoBancario.h"

#include "ui_U_Pagamento_Titulo_Novo_Trocar_Cheque.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace platform::ui;
using namespace korva::pagamento;

TF_Pagamento_Titulo_Novo_Trocar_Cheque::TF_Pagamento_Titulo_Novo_Trocar_Cheque(QObject* owner, qint64 movimento)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Trocar_Cheque>()), movimento_(movimento)
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Trocar_Cheque"));
    SetCaption(QStringLiteral("Trocar o Cheque"));
    MontaCorpo(*this, *ui_);
    mMotivo = ui_->mMotivo;
    eNumeroCheque = ui_->eNumeroCheque;
    B_OK->setText(QStringLiteral("&Imprime"));
    ImprimeCheque = [](qint64 m) {
        if (!F_Pagamento_Titulo_Novo)
            throw platform::Exception(QStringLiteral("A janela de pagamento não está aberta para imprimir o cheque."));
        F_Pagamento_Titulo_Novo->Impressao_Cheque(m);
    };
}

TF_Pagamento_Titulo_Novo_Trocar_Cheque::~TF_Pagamento_Titulo_Novo_Trocar_Cheque() = default;

void TF_Pagamento_Titulo_Novo_Trocar_Cheque::FormActivate()
{
    mMotivo->clear();
    eNumeroCheque->clear();
}

void TF_Pagamento_Titulo_Novo_Trocar_Cheque::AtualizaNumeroCheque(platform::db::Transaction& transacao, qint64 numero,
                                                                  qint64 movimento, qint64 contaCorrente,
                                                                  const QString& documentoLido)
{
    // The same turn as the cheque numbering: no number goes to two cheques.
    korva::registros::MovimentosBancarios movimentos(korva::BancoCompartilhado());
    movimentos.TravaNumeracaoCheques(transacao, contaCorrente);
    movimentos.TrocaNumeroCheque(transacao, movimento, documentoLido, QString::number(numero));
}

void TF_Pagamento_Titulo_Novo_Trocar_Cheque::ImprimeChequeTrocado(qint64 movimento)
{
    if (MessageDlg(QString::fromUtf8(kPerguntaImprimirCheque), mtConfirmation, {mbYes, mbNo}) == mrYes && movimento > 0)
        ImprimeCheque(movimento);
}

void TF_Pagamento_Titulo_Novo_Trocar_Cheque::B_OKClick()
{
    // Off while the swap and its print run: a second press would swap again.
    const BotoesOcupados ocupados(trocando_, {B_OK, B_Cancela});
    if (ocupados.Recusado())
        return;
    const std::optional<MovimentoChequePago> cheque =
        movimento_ > 0 ? LeMovimentoChequePago(movimento_) : std::nullopt;
    const QString recusa = RecusaTrocaCheque(mMotivo->toPlainText(), eNumeroCheque->text(), cheque ? cheque->documento : QString());
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        return;
    }
    if (movimento_ <= 0 || !cheque) {
        SetModalResult(mrCancel);
        return;
    }
    try {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        AtualizaNumeroCheque(transacao, *NumeroCheque(eNumeroCheque->text()), movimento_, cheque->contaCorrente,
                             cheque->documento);
        korva::registros::ChequeCancelado antigo;
        antigo.contaCorrente = cheque->contaCorrente;
        antigo.numeroCheque = cheque->documento;
        antigo.valor = cheque->valor;
        antigo.justificativa = mMotivo->toPlainText().trimmed();
        korva::registros::RegistraChequeCancelado(transacao, antigo);
        transacao.Commit();
    } catch (const platform::EAbort&) {
        throw;
    } catch (const platform::Exception& e) {
        throw platform::Exception(ErroOperacaoCancelada(e.Message()));
    } catch (const std::exception& e) {
        throw platform::Exception(ErroOperacaoCancelada(QString::fromUtf8(e.what())));
    }
    // The swap is stored: a printer that fails says so, and the dialog still
    // closes as swapped so that the caller shows the new number.
    try {
        ImprimeChequeTrocado(movimento_);
    } catch (const platform::EAbort&) {
    } catch (const platform::Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
    }
    SetModalResult(mrOk);
}

void TF_Pagamento_Titulo_Novo_Trocar_Cheque::B_CancelaClick() { SetModalResult(mrCancel); }

bool TrocaChequeDoMovimento(qint64 movimento)
{
    if (const auto cheque = LeMovimentoChequePago(movimento); cheque && cheque->conciliado) {
        MessageDlg(QString::fromUtf8(kMovimentoConciliadoTroca), mtError, {mbOK});
        return false;
    }
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Trocar_Cheque> dialogo(
        CreateForm<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(nullptr, movimento));
    return dialogo->ShowModal() == mrOk;
}
