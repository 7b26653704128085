#pragma once

#include "src/foundation/forms/C_Filter.h"
#include "src/payables/RelatorioReciboPagar.h"

#include <QVariant>

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_DataPagamento;
}

namespace platform::ui {
class DateEdit;
}

// The payment receipts of titles payable: asks the payment date when the
// configured layout needs one and prints the receipt of the titles the
// caller put in list 0 of korva.clausula_in (and, in transaction mode,
// lists 99 and 12).
class TF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_DataPagamento(QObject* owner = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    void B_OKClick() override;
    void B_CancelaClick() override;

    // The header company and the firm named in the declaration.
    void AbreEmpresas(const QVariant& empresa, const QVariant& firma);
    // The layout IMPRIME_RECIBO_PAGAR names; C and D first ask the date,
    // proposing the latest payment of `titulo`. False when nothing printed.
    bool ImprimeRecibo(const QVariant& titulo);
    // Prints one layout with the date in the editor, in the preview.
    void Imprime(korva::titulo_pagar::LayoutRecibo layout);

    platform::ui::DateEdit* data_pagamento = nullptr;
    // 'N': the receipt covers every payment of the titles; 'S': only those
    // of the current payment transactions.
    QString v_lista_valor_liquidado = QStringLiteral("N");

private:
    korva::titulo_pagar::EmpresaRecibo empresa_;
    korva::titulo_pagar::EmpresaRecibo firma_;
    std::unique_ptr<Ui::TF_Titulo_Pagar_DataPagamento> ui_;
};
