#pragma once

#include "src/foundation/forms/C_Filter.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
namespace platform::db {
class Transaction;
}
namespace Ui {
class TF_Pagamento_Titulo_Novo_Trocar_Cheque;
}

// "Trocar o Cheque": gives a paid cheque a new number; the old number is
// kept as cancelled with the reason, and the new cheque may be printed.
class TF_Pagamento_Titulo_Novo_Trocar_Cheque : public TFilter {
    Q_OBJECT

public:
    // movimento: the cheque's bank movement (0: nothing to swap).
    TF_Pagamento_Titulo_Novo_Trocar_Cheque(QObject* owner, qint64 movimento);
    ~TF_Pagamento_Titulo_Novo_Trocar_Cheque() override;

    QPlainTextEdit* mMotivo = nullptr;
    QLineEdit* eNumeroCheque = nullptr;

    // Prints the cheque of a movement; by default the payment window's
    // cheque printer.
    std::function<void(qint64 movimento)> ImprimeCheque;

    void B_OKClick() override;
    void B_CancelaClick() override;
    // The new number, under the account's numbering lock: refused when the
    // cheque no longer holds `documentoLido` or another cheque holds `numero`.
    static void AtualizaNumeroCheque(platform::db::Transaction& transacao, qint64 numero, qint64 movimento,
                                     qint64 contaCorrente, const QString& documentoLido);
    void ImprimeChequeTrocado(qint64 movimento);

protected:
    void FormActivate() override;

private:
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Trocar_Cheque> ui_;
    qint64 movimento_ = 0;
    bool trocando_ = false;  // "&Imprime" under way
};

// The swap of the cheque of a bank movement, refused on a reconciled
// movement; true after a completed swap (the caller searches again).
bool TrocaChequeDoMovimento(qint64 movimento);
