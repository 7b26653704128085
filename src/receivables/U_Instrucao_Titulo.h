#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/receivables/RegrasInstrucaoDevolucao.h"

#include <memory>

struct ModoLinha;
struct ValoresLinha;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TContaCorrente;
class TF_Instrucao_Titulo_Detalhe;

namespace platform::ui {
class DBGrid;
}

namespace Ui {
class TF_Instrucao_Titulo;
}

// "Instruções": one collection instruction on each of several titles of the
// returned order at once. Opened by the returns wizard:
//   auto* janela = CreateForm<TF_Instrucao_Titulo>(assistente);
//   janela->devolucao = true;
//   janela->contextoDevolucao = ...;            // the return's values
//   janela->Q_Titulo.SQL().SetText(sqlTitulos); // param SEQUENCIAL_PEDIDO
//   janela->Q_Titulo.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
//   janela->Q_Titulo.Open();
//   janela->Edit_Instrucao->setText(codigo); janela->Lb_Instrucao->setText(descricao);
//   (search controls disabled), janela->ShowModal(); delete janela;
class TF_Instrucao_Titulo : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Instrucao_Titulo(QObject* owner = nullptr);
    ~TF_Instrucao_Titulo() override;

    // Set by the creator: the window works for a goods return.
    bool devolucao = false;
    korva::titulo_receber::ContextoDevolucao contextoDevolucao;
    // Sum of the values of the pending lines (Label6).
    platform::Decimal valor_total;
    std::unique_ptr<TContaCorrente> contaCorrenteSelecionada;

    // The returned order's open titles; the creator may replace its SQL.
    platform::db::Query Q_Titulo;
    platform::db::DataSource DS_Titulo{&Q_Titulo};
    // The pending lines, kept in the window until confirmed.
    platform::db::MemTable Q_Instrucao;
    platform::db::DataSource DS_Instrucao{&Q_Instrucao};
    platform::db::Query Q_Empresa;

    TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe = nullptr;

    // Search controls (the wizard disables them).
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QPushButton* b_seleciona = nullptr;

    QLineEdit* Edit_Instrucao = nullptr;
    QPushButton* b_instrucao = nullptr;
    QLabel* Lb_Instrucao = nullptr;
    QLineEdit* Edit_Especie = nullptr;
    QPushButton* b_especie = nullptr;
    QLabel* Lb_Especie = nullptr;
    QFrame* pnlContaCorrente = nullptr;
    QLineEdit* EdtEmpresaLocal = nullptr;
    QPushButton* b_pesquisaEmpresaLocal = nullptr;
    QLabel* lblDescricaoEmpresaLocal = nullptr;
    QLineEdit* EdtContaCorrente = nullptr;
    QPushButton* b_pesquisaContaCorrente = nullptr;
    QLabel* lblDescricaoContaCorrente = nullptr;
    QLabel* lblDescricaoBanco = nullptr;
    QLabel* lblDescricaoAgencia = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;  // titles
    platform::ui::DBGrid* DBGrid2 = nullptr;  // pending lines
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_remove = nullptr;
    QPushButton* b_confirmar = nullptr;
    QLabel* Label6 = nullptr;

    void Edit_InstrucaoExit();
    void b_instrucaoClick();
    void Edit_EspecieExit();
    void b_especieClick();
    void EdtEmpresaLocalExit() { SelecionaEmpresaLocal(false); }
    void b_pesquisaEmpresaLocalClick() { SelecionaEmpresaLocal(true); }
    void EdtContaCorrenteExit() { SelecionaContaCorrente(false); }
    void b_pesquisaContaCorrenteClick() { SelecionaContaCorrente(true); }
    void b_adicionaClick();
    void b_removeClick();
    void b_confirmarClick();
    void b_selecionaClick();
    void DBGrid1TitleClick(const QString& campo);

    // True when an account of the kind's bank and the local company is selected.
    bool SelecionaContaCorrente(bool openLookUp);
    void SelecionaEmpresaLocal(bool openLookUp);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void FormDestroy() override;

private:
    void Atualiza_Dados();
    void AtualizaTotais();
    void LimpaEspecie();
    void PreparaLinha(const ModoLinha& modo);
    void PreencheLinha(const ValoresLinha& valores);
    void ReabreTitulos();
    void Q_TituloBeforeOpen();
    void Q_TituloAfterOpen();
    void PosicionaTituloDaLinha();
    void AbreTitulosComFiltro();
    // The text of the titles query as the creator set it, before the window's
    // own condition and ordering.
    QString sqlBaseTitulos_;
    QString ordemTitulos_;
    bool excluiInstruidos_ = false;
    QVariant codigoInstrucaoCobrancaMaximo_;
    std::unique_ptr<platform::db::Query> parametrosFinanceiro_;
    std::unique_ptr<Ui::TF_Instrucao_Titulo> ui_;
};
