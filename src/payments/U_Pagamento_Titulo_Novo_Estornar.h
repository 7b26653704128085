#pragma once

#include "platform/core/Decimal.h"
#include "src/foundation/forms/C_Filter.h"

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class TNumEdit;
namespace platform::ui {
class DateEdit;
}
namespace Ui {
class TF_Pagamento_Titulo_Novo_Estornar;
}

// "Estornar Pagamento": reverses one payment of a bank movement (a cheque's:
// every title the cheque paid) through the server, on a date, history and
// species the clerk gives.
class TF_Pagamento_Titulo_Novo_Estornar : public TFilter {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Estornar(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Estornar() override;

    // The paid row: the movement and its payment (id_pagamento_titulo);
    // false when that payment is no longer on the movement.
    bool Carrega(qint64 movimento, qint64 idPagamentoTitulo);

    platform::ui::DateEdit* cxDateEdit1 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    QToolButton* b_historico = nullptr;
    QLabel* lbhistorico = nullptr;
    QLineEdit* EdtEspecie = nullptr;
    QToolButton* B_Especie = nullptr;
    QLabel* DBText1 = nullptr;  // NUMERO_TITULO
    QLabel* DBText2 = nullptr;  // SEQUENCIAL_TITULO_PAGAR
    QLabel* DBText3 = nullptr;  // VALOR_LIQUIDO

    void B_OKClick() override;
    void B_CancelaClick() override;
    void b_historicoClick();
    void B_EspecieClick();
    // The exits; false when they refused the value (focus given back).
    bool NumEdit1Exit();
    bool EdtEspecieExit();
    static bool PagamentoPorCheque(qint64 movimento);
    static bool ValidaHistoricoEstorno(qint64 codigo);

private:
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Estornar> ui_;
    qint64 movimento_ = 0;
    qint64 idPagamentoTitulo_ = 0;
    qint64 titulo_ = 0;
    platform::Decimal valorLiquido_;
    bool estornando_ = false;  // "&OK" under way
};

// Opens the reversal for the paid row; true when it closed with OK (the
// question was answered), so the caller searches its lists again.
bool EstornaPagamentoTitulo(qint64 movimento, qint64 idPagamentoTitulo);
