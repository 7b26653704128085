#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/data/LeitorCheque.h"
#include "src/foundation/forms/C_Filter.h"
#include "src/payments/RegrasChequesTerceiro.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro;
}

namespace platform::ui {
class DateEdit;
class DBGrid;
}  // namespace platform::ui

// "Adicionar Cheques": finds received cheques by key, bank data, customer,
// due-date period or bar code (typed or read by the serial reader) and adds
// the ticked ones to the chosen cheques of the write-off (key list 9). The
// hits of the current mode are key list 1.
class TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro : public TFilter {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro() override;

    void FormShow() override;
    void FormClose();
    void validarRadiosGroup();
    void LimpaCampos();
    korva::pagamento::cheques_terceiro::ModoPesquisa Modo() const;
    // The exits: false when the search refused (the focus stays on the edit).
    bool Edit1Exit();
    bool Edt_ChequeExit();
    bool Edt_ClienteExit();
    bool Edt_DataFinalExit();
    bool Edit8Exit();
    void b_clienteClick();
    void configuraLeitor();
    void SB_LeitorClick();
    void ComDataPacket1Packet(const QString& Str);
    void B_OKClick() override;
    void B_CancelaClick() override;

    // Run once the ticked cheques are in key list 9 (the write-off dialog
    // reads its list again).
    std::function<void()> AoAdicionar;

    double codigo_empresa = 0;
    double codigo_empresa_local = 0;
    int utiliza_leitor_cheque = 0;

    platform::db::Query Q_ChequesTerceiro;
    platform::db::DataSource DS_Cheques{&Q_ChequesTerceiro};
    korva::LeitorCheque Leitor;

    QRadioButton *rbChave = nullptr, *rbNumeroCheque = nullptr, *rbCliente = nullptr, *rbPeriodo = nullptr,
                 *rbCodigoBarras = nullptr;
    QLineEdit *Edit1 = nullptr, *Edt_Banco = nullptr, *Edt_Agencia = nullptr, *Edt_Conta = nullptr, *Edt_Cheque = nullptr;
    QLineEdit *Edt_Cliente = nullptr, *Edit8 = nullptr;
    platform::ui::DateEdit *Edt_DataInicio = nullptr, *Edt_DataFinal = nullptr;
    QToolButton* b_cliente = nullptr;
    QLabel *Lbl_Cliente = nullptr, *ComLed1 = nullptr;
    platform::ui::DBGrid* View_Cheques = nullptr;
    QToolButton* SB_Leitor = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Reabre();
    void Modo(QWidget* primeiro);
    void Informa(const QString& texto);
    void Foca(QWidget* campo);

    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro> ui_;
};
