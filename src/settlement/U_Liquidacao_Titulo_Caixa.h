/*
 * Declares the window for the cash of one account, whose handlers pass control from the account to
 * the operation and on to the transfer fields. It shares the balance and two configuration flags
 * between them, and works on a settlement source owned by its caller.
 */
#pragma once

#include "platform/core/Decimal.h"
#include "src/foundation/forms/C_Filter.h"
#include "src/settlement/ConexaoSenha.h"
#include "src/settlement/RegrasCaixa.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QButtonGroup;

namespace korva::liquidacao {
class OrigemLiquidacao;
}

// "Abertura / Fechamento de Caixa": opens, transfers from and closes the
// cash of a cash account, writing its row and printing its line.
class TF_Liquidacao_Titulo_Caixa : public TFilter {
    Q_OBJECT

public:
    TF_Liquidacao_Titulo_Caixa(QObject* owner, korva::liquidacao::OrigemLiquidacao& origem);

    void B_OKClick() override;
    void edCaixaRecebedorExit();
    void b_caixaClick();
    void RadioOperacaoClick();
    void cbTransferirClick();
    void SpeedButton1Click();
    void edContaExit();
    void edHistoricoExit();
    void b_contaClick();
    void b_historicoClick();

    QLineEdit* edCaixaRecebedor = nullptr;
    QToolButton* b_caixa = nullptr;
    QLabel* L_Caixa = nullptr;
    QLabel* L_Saldo = nullptr;
    QButtonGroup* RadioOperacao = nullptr;
    QLineEdit* Senha = nullptr;
    QCheckBox* cbTransferir = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* rbEnviar = nullptr;
    QRadioButton* rbReceber = nullptr;
    QLineEdit* edConta = nullptr;
    QLabel* L_Conta = nullptr;
    QLineEdit* edHistorico = nullptr;
    QLabel* L_Historico = nullptr;
    QToolButton* b_conta = nullptr;
    QToolButton* b_historico = nullptr;
    QLineEdit* edDocumento = nullptr;
    QLineEdit* edComplemento = nullptr;
    QLineEdit* edValor = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    // Both flags are filled by FormShow and stay false until then.
    bool utiliza_empresa_local = false;
    bool autentica_documento_liquidacao = false;
    // Balance of the last account accepted, zero after an invalid one; a closing with transfer
    // sends all of it.
    platform::Decimal v_saldo;

protected:
    void FormShow() override;

private:
    korva::liquidacao::OperacaoCaixa Operacao() const;
    // An operation (or the paper feed) while it runs.
    bool operando_ = false;
    // Held by reference, so the caller must keep it alive as long as the window.
    korva::liquidacao::OrigemLiquidacao& origem_;
    korva::liquidacao::ConexaoSenha Database_Login;
};
