#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <memory>

class QGroupBox;
class QLabel;
class QTextEdit;
class QToolButton;
namespace Ui {
class TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento;
}

// ".: Atenção :.": before a write-off, the open advance balances of the
// suppliers being paid; "&Prosseguir" goes on, the exit stops.
class TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento() override;

    // The balances per supplier; the caller opens it.
    platform::db::Query Q_SaldoFornecedorAdiantamento;

    QLabel* lblMensagem = nullptr;
    QToolButton* btnProsseguir = nullptr;
    QGroupBox* gbSaldoAdiantamentoFornecedores = nullptr;
    QTextEdit* richAdiantamentos = nullptr;

    void btnProsseguirClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento> ui_;
};

// The write-off start's notice: opens the balances of the suppliers under
// key 9 and, when any is open, asks whether to go on. True: go on.
bool AvisaSaldoAdiantamento();
