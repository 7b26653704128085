/*
 * Asks the clerk why a paid cheque is cancelled and writes the answer into a transaction that the
 * caller owns and has to commit. JustificaCancelamentoCheque reads the cheque, shows the form
 * modally and reports whether it ended in mrOk. The OK handler records the row before it hands
 * over to the base class, so an error while recording skips the base step.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payments/RegrasEstornoPagamento.h"
#include "src/records/banking/ChequeCancelado.h"

#include "ui_U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"

#include <QPlainTextEdit>

using namespace platform::ui;

namespace {

constexpr int kTamanhoJustificativa = 200;

}  // namespace

// Keeps a reference to the transaction, which must outlive the form, but its own copy of the
// cheque.
TF_Pagamento_Titulo_Novo_Cancelar_Cheque::TF_Pagamento_Titulo_Novo_Cancelar_Cheque(
    QObject* owner, platform::db::Transaction& transacao, const korva::pagamento::MovimentoChequePago& cheque)
    : TFilter5(owner), ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Cancelar_Cheque>()), transacao_(transacao),
      cheque_(cheque)
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Cancelar_Cheque"));
    SetCaption(QStringLiteral("Justificativa"));
    MontaCorpo(*this, *ui_);
    Memo1 = ui_->Memo1;
    // The memo stops at its column's size.
    On(Memo1, &QPlainTextEdit::textChanged, [this] {
        // setPlainText fires textChanged again from inside this handler; the nested run finds the
        // length within the limit and stops. Pasting 250 characters leaves the first 200, and the
        // cursor is sent to the end because setPlainText puts it back at the start.
        const QString texto = Memo1->toPlainText();
        if (texto.size() > kTamanhoJustificativa) {
            Memo1->setPlainText(texto.left(kTamanhoJustificativa));
            Memo1->moveCursor(QTextCursor::End);
        }
    });
}

TF_Pagamento_Titulo_Novo_Cancelar_Cheque::~TF_Pagamento_Titulo_Novo_Cancelar_Cheque() = default;

void TF_Pagamento_Titulo_Novo_Cancelar_Cheque::SpeedButton2Click()
{
    // Blanks pass here and are stored as an empty justification.
    if (Memo1->toPlainText().isEmpty()) {
        MessageDlg(QString::fromUtf8(korva::pagamento::kJustificativaCancelamento), mtError, {mbOK});
        Memo1->setFocus();
        return;
    }
    korva::registros::ChequeCancelado linha;
    linha.contaCorrente = cheque_.contaCorrente;
    linha.numeroCheque = cheque_.documento;
    linha.valor = cheque_.valor;
    linha.justificativa = Memo1->toPlainText().trimmed();
    korva::registros::RegistraChequeCancelado(transacao_, linha);
    TFilter5::SpeedButton2Click();
}

bool JustificaCancelamentoCheque(platform::db::Transaction& transacao, qint64 movimento)
{
    const auto cheque = korva::pagamento::LeMovimentoChequePago(movimento);
    // A movement that is not found raises before the form is built, so false is left to mean that
    // the clerk gave up.
    if (!cheque)
        throw platform::Exception(QStringLiteral("Movimento bancário %1 inexistente.").arg(movimento));
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Cancelar_Cheque> dialogo(
        CreateForm<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(nullptr, transacao, *cheque));
    return dialogo->ShowModal() == mrOk;
}
