#pragma once

#include "platform/core/Decimal.h"
#include "src/foundation/forms/C_Filter.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
namespace platform::ui {
class DateEdit;
}

// "Detalhes Devolução Crédito": a new return of part of a credit, leaving the
// credit's own account. "&OK" checks it and writes the debit movement and its
// link; the dialog stays open on a refusal.
class TF_Identificacao_Credito_Detalhe_Devolucao : public TFilter {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Detalhe_Devolucao(QObject* owner = nullptr);

    // Set by the caller before showing.
    qint64 Credito = 0;
    qint64 ContaCorrente = 0;
    QString NumeroConta, NomeConta;
    QDate Data;
    // The list window's unified chart of accounts: the commitment is then a
    // ledger account, and the caption and messages say so.
    bool PlanoContasUnificado = false;
    // The credit's ceiling with the return's value added: true when refused
    // (the caller has told the user).
    std::function<bool(const platform::Decimal&)> UltrapassaCredito;

    void b_historicoClick();
    void e_HistoricoExit();
    void b_especieClick();
    void b_empenhoClick();
    void b_ContaClick();
    // The active account of the typed number in the credit's company; an
    // empty number clears the account, one that matches none is refused.
    void e_ContaExit();
    // The commitment's description; an inactive one, or one not for finance, is refused.
    void e_EmpenhoExit();
    void B_OKClick() override;
    void B_CancelaClick() override;

    QLineEdit* e_Historico = nullptr;
    QLineEdit* e_Especie = nullptr;
    QLineEdit* e_Documento = nullptr;
    platform::ui::DateEdit* e_Data = nullptr;
    QLineEdit* e_Valor = nullptr;
    QLineEdit* e_Empenho = nullptr;
    QLineEdit* e_Nominal = nullptr;
    QLabel* lbHistorico = nullptr;  // the history's description
    QLabel* lbConta = nullptr;
    QLabel* lbEmpenho = nullptr;
    QLabel* lbRotuloEmpenho = nullptr;
    QToolButton* b_historico = nullptr;
    QToolButton* b_especie = nullptr;
    QToolButton* b_empenho = nullptr;
    QToolButton* b_Conta = nullptr;
    QLineEdit* e_Conta = nullptr;

protected:
    void FormShow() override;

private:
    // The return being written.
    bool gravando_ = false;
    qint64 empresa_ = 0;  // the company of the credit's account
    std::optional<platform::Decimal> ValorDigitado() const;
};
