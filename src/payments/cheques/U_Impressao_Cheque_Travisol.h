#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/dotmatrix/PrintSink.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/payments/cheques/ExecucaoChequeCliente.h"
#include "src/payments/cheques/ListaChequesCliente.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TF_Impressao_Cheque_Modifica_Travisol;

namespace platform::ui {
class DBGrid;
}

namespace Ui {
class TF_Impressao_Cheque_Travisol;
}

// "Impressão dos Cheques": the print list of one bank account's customer
// cheques, kept under this window's own key, with the print run, backs,
// copies, the issued-cheque list and the receipts.
class TF_Impressao_Cheque_Travisol : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Impressao_Cheque_Travisol(QObject* owner = nullptr);
    ~TF_Impressao_Cheque_Travisol() override;

    // Field exits and buttons.
    void VarezuSpinEdit1Exit();
    void Edit1Exit();
    void VarezuSpinEdit2Exit();
    void b_contaClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void b_executaClick();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_selecionarClick();
    void B_PrintClick();
    void b_versoClick();
    void SpeedButton1Click();
    void b_relacaoClick();
    void SpeedButton2Click();

    // Refreshes the grid, the total and the button states.
    void AtualizaLista();
    // The cheques of the grid's selected rows.
    QList<qint64> ChequesSelecionados() const;

    korva::pagamento::cheques::ListaChequesCliente& Lista() { return *lista_; }
    qint64 seq_conta = 0;
    qint64 SequencialAgencia = 0;

    // The printers: the workstation's dot-matrix printer for faces and backs,
    // a CUPS queue for the copies. Tests put memory sinks in their place.
    std::function<std::unique_ptr<platform::dotmatrix::TRDprint>()> CriaImpressora;
    std::function<std::unique_ptr<platform::dotmatrix::PrintSink>()> CriaDestinoCopias;

    platform::db::Query TB_Work_Cheque;
    platform::db::DataSource DS_Work_Cheque{&TB_Work_Cheque};
    TF_Impressao_Cheque_Modifica_Travisol* F_Impressao_Cheque_Modifica_Travisol = nullptr;

    QSpinBox* VarezuSpinEdit1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QSpinBox* VarezuSpinEdit2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QSpinBox* VarezuSpinEdit3 = nullptr;
    QSpinBox* VarezuSpinEdit4 = nullptr;
    QToolButton* b_conta = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* b_executa = nullptr;
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QLineEdit* DBEdit1 = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* b_verso = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* b_relacao = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* B_selecionar = nullptr;

protected:
    void FormCreate() override;
    void FormDestroy() override;

private:
    void EstadoBotoes();
    // Checks the account again; false when it is unknown.
    bool ContaEscolhida();
    korva::pagamento::cheques::PedidoImpressao Pedido() const;
    platform::dotmatrix::TRDprint& Impressora();

    std::unique_ptr<Ui::TF_Impressao_Cheque_Travisol> ui_;
    std::unique_ptr<korva::pagamento::cheques::ListaChequesCliente> lista_;
    std::unique_ptr<platform::dotmatrix::TRDprint> impressora_;
    platform::db::UpdateSQL Upd_Work_Cheque;
    bool listaAberta_ = false;
    bool emSaida_ = false;
    bool imprimindo_ = false;  // a numbering or print run under way
};

extern TF_Impressao_Cheque_Travisol* F_Impressao_Cheque_Travisol;
