#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <QString>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TF_Pagamento_Titulo_Novo;

namespace Ui {
class TF_Pagamento_Titulo_Novo_Baixa_Detalhe;
}

namespace platform::ui {
class DBDateEdit;
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// "Detalhes Pagamento Título": the values one title is paid with (gross,
// two surcharges and two discounts with their accounts, document, date and
// note), edited on the payment window's current work row.
class TF_Pagamento_Titulo_Novo_Baixa_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Detalhe(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Baixa_Detalhe() override;

    // Binds every control to the window's work rows.
    void Vincula(TF_Pagamento_Titulo_Novo& janela);

    void B_GravaClick() override;
    void B_SairClick() override;
    void DBEdit6Exit();
    void Atualiza_Valor();
    void AtualizaDescricaoConta(int slot);
    void Edt_CriterioExit();
    // With "Chave" only digits and backspace pass (Key becomes null otherwise).
    void Edt_CriterioKeyPress(QChar& Key);
    // The account lookup of a slot (0 surcharge 1 … 3 discount 2).
    void PesquisaConta(int slot);

    double v_conta_acrescimo1 = 0, v_conta_acrescimo2 = 0, v_conta_desconto1 = 0, v_conta_desconto2 = 0;
    QString sql_anterior;
    QString v_titulo_pagar;
    QString v_filtro_titulo_pagar;
    QString v_cgc_fornecedor;
    int v_Indice_titulo = 0;
    double v_codigo_indice = 0;
    double v_codigoFornecedorAnterior = 0;

    QFrame* Pn_Criterio = nullptr;
    QComboBox* CBox_Criterio = nullptr;
    QLineEdit* Edt_Criterio = nullptr;
    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::DBDateEdit* VarezuDBDateTimeEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit4 = nullptr;
    platform::ui::DBEdit* DBEdit5 = nullptr;
    platform::ui::DBEdit* DBEdit6 = nullptr;
    platform::ui::DBEdit* DBEdit7 = nullptr;
    platform::ui::DBEdit* DBEdit8 = nullptr;
    platform::ui::DBEdit* DBEdit9 = nullptr;
    platform::ui::DBEdit* DBEdit10 = nullptr;
    platform::ui::DBEdit* DBEdit11 = nullptr;
    platform::ui::DBEdit* DBEdit12 = nullptr;
    platform::ui::DBEdit* DBEdit13 = nullptr;
    platform::ui::DBEdit* DBEdit14 = nullptr;
    platform::ui::DBEdit* DBEdit19 = nullptr;
    platform::ui::DBMemo* DBMemo1 = nullptr;
    QToolButton* b_ca1 = nullptr;
    QToolButton* b_ca2 = nullptr;
    QToolButton* b_cd1 = nullptr;
    QToolButton* b_cd2 = nullptr;
    QLabel* DBText1 = nullptr;
    QLabel* DBText2 = nullptr;
    QLabel* DBText6 = nullptr;
    QLabel* DBText7 = nullptr;
    QLabel* DBText8 = nullptr;
    QLabel* DBText9 = nullptr;
    QLabel* Label45 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void FormShow() override;

private:
    platform::db::Query& Linha();
    void LimpaCamposTitulo();
    // A new criterion starts the search over: the row forgets the title.
    void CBox_CriterioChange();
    void MostraTextos();
    // The open title the add path may take (empty when it may not).
    std::unique_ptr<platform::db::Query> AbreTitulo(qint64 titulo);
    // Steps after the look-up: refusals, then the new row's values.
    void PreencheTitulo(platform::db::Query& titulo);

    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Baixa_Detalhe> ui_;
    TF_Pagamento_Titulo_Novo* janela_ = nullptr;
};

extern TF_Pagamento_Titulo_Novo_Baixa_Detalhe* F_Pagamento_Titulo_Novo_Baixa_Detalhe;
