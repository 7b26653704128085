#pragma once

#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/payables/RegrasCustoTitulo.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QToolButton;
class QWidget;

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Custo;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// "Distribuição Financeira": one cost row of the title, the current row of
// the detail window's cost rows.
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // What the window reads of the title detail.
    struct Detalhe {
        std::function<korva::titulo_pagar::TituloDoCusto()> Titulo;
        // The list was opened by the goods-return assistant.
        std::function<bool()> Devolucao;
        // The invoice that opened the title is closed: the row is read-only.
        std::function<bool()> NotaFechada;
        // The totals reopened; returns "Distribuído" and "A Distribuir".
        std::function<std::pair<QString, QString>()> Totais;
        // The account facts last read, shared with the row checks.
        korva::titulo_pagar::FatosConta* fatos = nullptr;
    };

    explicit TF_Titulo_Pagar_Detalhe_Custo(QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    void Vincula(platform::db::DataSource& DS_Custo_Titulo_Pagar, Detalhe detalhe);

    void B_GravaClick() override;
    void DBEdit3Exit();
    void DBEdit2Exit();
    void DBEdit4Exit();
    // The lookups: a chosen value goes to the row and the edit's exit runs.
    void b_empenhoClick();
    void b_objetoClick();
    void btn_historicoClick();
    // Refreshes the account facts of the commitment and applies them to the row.
    void verifica_conta_contabil(const QVariant& codigo_empenho);

    int plano_contas_unificado = 0;

    platform::ui::DBEdit* DBEdit1 = nullptr;  // value
    platform::ui::DBEdit* DBEdit3 = nullptr;  // commitment
    platform::ui::DBEdit* DBEdit2 = nullptr;  // cost object
    platform::ui::DBEdit* DBEdit4 = nullptr;  // history code
    platform::ui::DBEdit* DBText1 = nullptr;
    platform::ui::DBEdit* DBText2 = nullptr;
    platform::ui::DBEdit* DBText4 = nullptr;
    platform::ui::DBMemo* DBMemo1 = nullptr;
    QToolButton* b_empenho = nullptr;
    QToolButton* b_objeto = nullptr;
    QToolButton* btn_historico = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* L_Conta_Contabil = nullptr;
    QLabel* DBText12 = nullptr;
    QLabel* DBText13 = nullptr;
    QWidget* Panelhistorico = nullptr;
    QGroupBox* GroupBox1 = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    platform::db::Query& Custo() const;
    void HabilitaObjeto(bool habilitado);
    void MostraTotais();

    Detalhe detalhe_;
    std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Custo> ui_;
};
