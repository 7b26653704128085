#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_Filter.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque_Detalhe;

namespace platform::ui {
class DBGrid;
}

// "Detalhes Recebimento": the receipt of this connection's work rows by
// post-dated cheques. Cheques are typed or read in the cheque detail and
// stored in KORVA_FIN.CHEQUE_PRE as each is saved; OK writes one cheque
// receipt per title linked to every cheque.
//
// The caller creates it, sets CodigoTipoBaixa and EmpresaLocal (and
// operacao_cheque, "N"), shows it with ShowModal and, on mrOk, reads its work
// rows again. Cancel deletes the cheques it stored and the work rows.
class TF_Recebimento_Titulo_Cheque : public TFilter {
    Q_OBJECT

public:
    explicit TF_Recebimento_Titulo_Cheque(QObject* owner = nullptr);
    ~TF_Recebimento_Titulo_Cheque() override;

    QVariant CodigoTipoBaixa;
    QVariant EmpresaLocal;
    QString operacao = QStringLiteral("N");
    QString operacao_cheque = QStringLiteral("N");
    // The deposit account accepted by the account check; new cheques take it.
    qint64 seq_conta = 0;

    // The titles' net total and the cheques' total.
    platform::Decimal TotalTitulos();
    platform::Decimal TotalCheques();
    int QuantidadeTitulos();
    int QuantidadeCheques();
    // The company the account and cheque rules use (the title's local
    // company when the window's is 0).
    QVariant EmpresaDasRegras() const;

    bool ContaExit(bool comMensagem);
    void b_contaClick();
    void SpeedButton1Click();  // adds a cheque
    void SpeedButton2Click();  // modifies it
    void SpeedButton3Click();  // deletes it
    void b_modificaClick();
    void b_excluiClick();
    void B_OKClick() override;
    void B_CancelaClick() override;

    platform::db::Query Q_Recebimento_Titulo;
    platform::db::DataSource DS_Recebimento_Titulo;
    platform::db::Query Q_Cheque_Pre;
    platform::db::DataSource DS_Cheque_Pre;
    TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;
    TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

    QLineEdit* Edit3 = nullptr;
    QToolButton* b_conta = nullptr;
    QLabel* lbNomeConta = nullptr;
    QLabel* lbBanco = nullptr;
    QLabel* lbAgencia = nullptr;
    QLabel* lbNomeBancoAgencia = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    platform::ui::DBGrid* DBGrid2 = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QLabel* lbTotal = nullptr;
    QLabel* lbTotalCheque = nullptr;

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void AtualizaTotais();
    void RegraAdicionaCheque();
    void ChequeNovo();

    platform::db::UpdateSQL Upd_Recebimento_Titulo;
    platform::db::UpdateSQL Upd_Cheque_Pre;
};

// The dialog while one exists (the settlement window asks whether a receipt
// of this kind is being taken); null otherwise.
extern TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque;
