#pragma once

#include "src/foundation/forms/C_Single_Form.h"
#include "src/receivables/BaixaRecebimento.h"
#include "src/receivables/SQLRecebimentoTitulo.h"

#include <QDate>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Liquidação de Títulos": the open titles of a search are marked and settled
// by a write-off type (first tab); the settlements of a period are listed,
// cancelled or have a title taken out (second tab). Its only opener is the
// returns wizard, which enters return mode with EntraModoDevolucao.
class TF_Recebimento_Titulo : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Recebimento_Titulo(QObject* owner = nullptr);
    ~TF_Recebimento_Titulo() override;

    // Return mode, set by the returns wizard before the window is shown: the
    // returning customer's open titles of any company, the search locked;
    // receipts join the wizard's open transaction; every rule takes the
    // company from the current title's local company. `integral`: a full
    // return, whose direct receipt is written at zero.
    // `sqlPendentes`: the goods-return window's open-titles text (same
    // parameters as SQLPendentes; empty: the window's own).
    void EntraModoDevolucao(qint64 codigoCliente, const QString& razaoSocial, bool integral,
                            const QString& sqlPendentes = QString());
    bool devolucao = false;
    bool devolucao_integral = false;
    QString v_tipo_baixa;
    QDate v_data_base;
    bool permite_cancelar = false;
    QString sql_pendentes_devolucao;

    // The dialogs of the roads; the real ones by default, doubles in tests.
    void UsaDialogos(korva::recebimento::DialogosRecebimento& dialogos) { dialogos_ = &dialogos; }

    QTabWidget* PageControl1 = nullptr;
    QComboBox* CB_Local = nullptr;    // the local lookup
    QComboBox* CB_Empresa = nullptr;  // the company lookup (0: any)
    QLineEdit* E_DataBase = nullptr;
    QComboBox* CB_Criterio = nullptr;
    QLineEdit* E_Chave = nullptr;
    QLineEdit* E_Codigo = nullptr;
    QToolButton* b_cliente = nullptr;  // customer or representative look-up, also F3
    QLabel* L_Nome = nullptr;
    QLineEdit* E_Mes = nullptr;
    QLabel* L_Mes = nullptr;
    QLineEdit* E_DataInicial = nullptr;
    QLineEdit* E_DataFinal = nullptr;
    QPushButton* b_executa = nullptr;
    QTableWidget* G_Pendentes = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* b_tipo_baixa = nullptr;  // also F3 in Edit3
    QLabel* L_DescricaoTipo = nullptr;
    QPushButton* B_Baixar = nullptr;
    QPushButton* B_Detalhes = nullptr;
    QLineEdit* E_LiqInicial = nullptr;
    QLineEdit* E_LiqFinal = nullptr;
    QComboBox* CB_LiqTipo = nullptr;  // the type lookup of the settled list (0: "<Todos>")
    QPushButton* B_Pesquisa = nullptr;
    QTableWidget* G_Baixas = nullptr;
    QLabel* L_ValorTotal = nullptr;
    QLabel* L_Quantidade = nullptr;
    QPushButton* B_CancelarBaixa = nullptr;
    QPushButton* B_Imprime = nullptr;
    QTableWidget* G_Detalhes = nullptr;
    QPushButton* B_CancelarTitulo = nullptr;
    QPushButton* B_Modifica = nullptr;

    void CriterioChange();
    void CB_LocalChange();  // the local company becomes the company
    void E_ChaveExit();  // key, number or bank number: adds the title to the list
    void b_executaClick();
    void E_DataBaseExit();  // a changed base date recomputes the list
    void E_CodigoExit();    // the customer's or representative's name
    void E_MesExit();
    void b_clienteClick();
    void Edit3Exit();
    void b_tipo_baixaClick();
    void B_BaixarClick();
    void B_DetalhesClick();  // the current title in the titles list, read-only
    void Reativa_Sql();
    void PageControl1Change();
    void B_PesquisaClick();
    void G_BaixasRowChange();
    void B_CancelarBaixaClick();
    void B_CancelarTituloClick();
    void B_ModificaClick();
    void B_ImprimeClick();  // a conversion's promissory notes

    const std::vector<korva::recebimento::sql_recebimento::LinhaPendente>& Pendentes() const { return pendentes_; }
    const std::vector<korva::recebimento::sql_recebimento::LinhaBaixa>& Baixas() const { return baixas_; }
    // Marks a pending row (the grid's check column); marked rows show white text.
    void MarcaPendente(int linha, bool marcado);
    bool Marcado(int linha) const;
    // A click on a column title sorts that grid by the column.
    void OrdenaPendentes(int coluna);
    void OrdenaBaixas(int coluna);

protected:
    void FormShow() override;
    // F9 ("Executa Consulta"): the search of the tab shown.
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    korva::recebimento::sql_recebimento::Criterio CriterioAtual() const;
    qint64 EmpresaLocal() const;
    qint64 LocalEscolhido() const;
    qint64 EmpresaEscolhida() const;
    void CarregaEmpresas(QComboBox* lista, bool todas, qint64 escolhida);
    QDate DataBase() const;
    void MostraPendentes();
    void HabilitaDetalhes();
    void MostraBaixas();
    void PintaMarca(int linha);
    void DeixaUmaMarca(int mantida);
    bool marcaUnica_ = false;
    bool pesquisandoChave_ = false;
    void MostraDetalhes(const std::vector<korva::recebimento::sql_recebimento::LinhaDetalheBaixa>& detalhes);

    korva::recebimento::DialogosRecebimento dialogosReais_;
    korva::recebimento::DialogosRecebimento* dialogos_ = &dialogosReais_;
    std::vector<qint64> chavesPesquisadas_;
    std::vector<korva::recebimento::sql_recebimento::LinhaPendente> pendentes_;
    std::vector<korva::recebimento::sql_recebimento::LinhaBaixa> baixas_;
};
