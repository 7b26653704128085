#pragma once

#include "src/foundation/forms/C_Filter.h"
#include "src/printing/formularios_entrada/RegrasImpressaoNota.h"

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
namespace Ui {
class TF_Nota_Entrada_Impressao;
}
namespace platform::ui {
class DBEdit;
}
namespace korva::impressao {
class ListaNotasEntrada;
}

// "Impressão": before an incoming invoice is printed on its pre-printed
// form, the client, carrier and rural property of the print, on the calling
// list's invoice row. OK saves them into the invoice (the list's own checks
// and save) and tells the list the property of the print; Cancel gives the
// row back as it was and prints nothing. The rows shown follow the
// installation's billing method.
class TF_Nota_Entrada_Impressao : public TFilter {
    Q_OBJECT

public:
    TF_Nota_Entrada_Impressao(QObject* owner, korva::impressao::ListaNotasEntrada& Lista);
    ~TF_Nota_Entrada_Impressao() override;

    void B_OKClick() override;
    void B_CancelaClick() override;
    void b_ClienteClick();
    void b_transportadoraClick();
    void b_propriedadeClick();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void Edit_PropriedadeExit();

    korva::formularios_entrada::impressao_nota::MetodoFaturamento Metodo() const { return metodo_; }

    QLabel* Label2 = nullptr;
    platform::ui::DBEdit* DBEdit1 = nullptr;
    QToolButton* b_Cliente = nullptr;
    platform::ui::DBEdit* DBText1 = nullptr;
    QLabel* Label3 = nullptr;
    platform::ui::DBEdit* DBEdit2 = nullptr;
    QToolButton* b_transportadora = nullptr;
    QLabel* Lb_Transportadora = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit_Propriedade = nullptr;
    QToolButton* b_propriedade = nullptr;
    QLabel* Lb_Propriedade = nullptr;

protected:
    void FormShow() override;

private:
    void LigaEventos();
    // The row in edit state (the dialog's writes go into it).
    void EmEdicao();
    QVariant Campo(const char* nome) const;

    korva::impressao::ListaNotasEntrada& lista_;
    korva::formularios_entrada::impressao_nota::MetodoFaturamento metodo_ =
        korva::formularios_entrada::impressao_nota::MetodoFaturamento::Outro;
    std::unique_ptr<Ui::TF_Nota_Entrada_Impressao> ui_;
};

extern TF_Nota_Entrada_Impressao* F_Nota_Entrada_Impressao;
