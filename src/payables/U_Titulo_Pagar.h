#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/payables/RegrasTitulo.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

namespace platform::ui {
class DBGrid;
}

// The titles-payable list: the one entry into the titles. No command shows
// it: other windows create it unseen, set the parameters of Q_TituloPagar
// (CHAVE, EMPRESA, USUARIO, ABERTO, LIQUIDADO, VENCIDO) and open it, set the
// flags the detail window reads, then insert a row or click "&Altera". The
// title's rules (TRegrasTitulo) are the dataset's event handlers, so they
// run whichever window drives the row.
class TF_Titulo_Pagar : public TF_EntryGrid2, private korva::titulo_pagar::ContextoLista {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar(QObject* owner = nullptr);
    ~TF_Titulo_Pagar() override;

    // A new title in the detail window.
    void B_NovoClick() override;
    // The change rule: editable, or shown only for viewing.
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The search: the designed query with the company and status boxes.
    void B_PesquisaClick();

    // The issue date of the row may be typed (new hand-typed title inside
    // the issue-day window).
    bool habilitarDataEmissao(const platform::db::DataSet& dataSet) const;

    platform::db::Query Q_TituloPagar;
    platform::db::DataSource DS_TituloPagar{&Q_TituloPagar};
    // The title's rules and the update object.
    korva::titulo_pagar::TRegrasTitulo Regras{Q_TituloPagar, *this};
    platform::db::Query Q_Empresa;
    // ALTERA_TITULO_PAGAR of the title's company, opened by the change.
    platform::db::Query Q_BloqueiaAlteracaoTitulo;

    QString sql_titulo_pagar;
    bool titulo = false;
    int utiliza_devolucao = 0;
    // The goods-return assistant's company, customer and amount.
    qint64 v_EmpresaDevolucao = 0;
    qint64 v_ClienteDevolucao = 0;
    platform::Decimal v_ValorDevolucao;
    bool v_CadastroContrato = false;
    bool vCapitalGiro = false;
    platform::Decimal v_ValorContrato;
    platform::Decimal v_valor_titulo;

    QComboBox* Combo_Empresa = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QToolButton* B_Pesquisa = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;

    TF_Titulo_Pagar_Detalhe* Detalhe() const { return detalhe_; }
    // The receipt dialog of the list's titles, created and released with it.
    TF_Titulo_Pagar_DataPagamento* Recibo() const { return recibo_; }

protected:
    void FormCreate() override;
    void FormDestroy() override;

private:
    QVariant EmpresaSelecionada() const override;
    void CarregaEmpresas();
    void ConfiguraGrade();

    TF_Titulo_Pagar_Detalhe* detalhe_ = nullptr;
    TF_Titulo_Pagar_DataPagamento* recibo_ = nullptr;
};

// The list created last.
extern TF_Titulo_Pagar* F_Titulo_Pagar;
