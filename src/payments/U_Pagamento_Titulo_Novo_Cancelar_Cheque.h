#pragma once

#include "src/foundation/forms/C_Filter5.h"
#include "src/payments/MovimentoChequePago.h"

#include <memory>

class QPlainTextEdit;
namespace platform::db {
class Transaction;
}
namespace Ui {
class TF_Pagamento_Titulo_Novo_Cancelar_Cheque;
}

// "Justificativa": why a paid cheque's number is cancelled. OK records it
// (korva_fin.cheque_cancelado) inside the caller's transaction.
class TF_Pagamento_Titulo_Novo_Cancelar_Cheque : public TFilter5 {
    Q_OBJECT

public:
    TF_Pagamento_Titulo_Novo_Cancelar_Cheque(QObject* owner, platform::db::Transaction& transacao,
                                             const korva::pagamento::MovimentoChequePago& cheque);
    ~TF_Pagamento_Titulo_Novo_Cancelar_Cheque() override;

    QPlainTextEdit* Memo1 = nullptr;

    void SpeedButton2Click() override;

private:
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Cancelar_Cheque> ui_;
    platform::db::Transaction& transacao_;
    korva::pagamento::MovimentoChequePago cheque_;
};

// The justification of the cheque of a bank movement, asked while the
// caller's cancellation transaction is open: true when it was recorded
// there, false when the clerk cancelled (the caller then gives up).
bool JustificaCancelamentoCheque(platform::db::Transaction& transacao, qint64 movimento);
