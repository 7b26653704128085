#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"

#include <memory>

class QToolButton;
class TF_IdentificacaoCreditoPagarDetalhe;

namespace Ui {
class TF_IdentificacaoCreditoPagarDetalheTitulo;
}
namespace platform::ui {
class DBEdit;
}

// "Detalhes Pagamento": the values and accounts of one payment of a supplier
// credit, on the credit detail's current payment row. Tag 0: a payment added
// through this window (values editable as the company allows); 1: a payment
// added without showing it or one being changed (values read-only).
class TF_IdentificacaoCreditoPagarDetalheTitulo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_IdentificacaoCreditoPagarDetalheTitulo(TF_IdentificacaoCreditoPagarDetalhe& credito);
    ~TF_IdentificacaoCreditoPagarDetalheTitulo() override;

    void B_SairClick() override;
    // The net from the values, then the default account of each non-zero
    // value that has none and no account for a zero one.
    void Atualiza_Valor();
    // The description of a slot's account (0 surcharge 1 … 3 discount 2).
    void AtualizaDescricaoConta(int slot);
    // The account lookup of a slot; the chosen account is taken as chosen.
    void PesquisaConta(int slot);
    // The value edits become writable (adding through the window) or not.
    void HabilitaValores(bool habilita);

    double v_conta_acrescimo1 = 0, v_conta_acrescimo2 = 0, v_conta_desconto1 = 0, v_conta_desconto2 = 0;

    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit7 = nullptr;
    platform::ui::DBEdit* DBEdit8 = nullptr;
    platform::ui::DBEdit* DBEdit9 = nullptr;
    platform::ui::DBEdit* DBEdit10 = nullptr;
    platform::ui::DBEdit* DBEdit11 = nullptr;
    platform::ui::DBEdit* DBEdit12 = nullptr;
    platform::ui::DBEdit* DBEdit13 = nullptr;
    platform::ui::DBEdit* DBEdit14 = nullptr;
    QToolButton* b_ca1 = nullptr;
    QToolButton* b_ca2 = nullptr;
    QToolButton* b_cd1 = nullptr;
    QToolButton* b_cd2 = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_IdentificacaoCreditoPagarDetalheTitulo> ui_;
    TF_IdentificacaoCreditoPagarDetalhe& credito_;
};
