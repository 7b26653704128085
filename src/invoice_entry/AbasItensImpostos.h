#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/RecalculoNotaEntrada.h"
#include "src/invoice_entry/VerificacaoItemEntrada.h"

#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;
class TF_Nota_Entrada_Detalhe_Tributacao_Novo;
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

namespace platform::ui {
class DBGrid;
class DBEdit;
class GridColumn;
}  // namespace platform::ui

class QModelIndex;

namespace korva::nota_entrada {

// The controls of the tabs "I&tens" and "Imp&ostos" of the detail window.
struct ControlesItensImpostos {
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetItens = nullptr;
    platform::ui::DBGrid* grd_Itens = nullptr;
    QToolButton* b_add_item = nullptr;
    QToolButton* b_modifica_item = nullptr;
    QToolButton* b_exclui_item = nullptr;
    // The ticks of the newer grid; the older grid selects its rows itself and
    // has "Se&leciona Tudo" instead.
    QToolButton* b_MarcarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* B_SelecionarTodos = nullptr;
    QToolButton* b_Historico_OC = nullptr;
    QComboBox* cbCampoPesq = nullptr;
    QLineEdit* edtPesq = nullptr;
    QComboBox* Edit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label32 = nullptr;
    QToolButton* b_gera_tributacao = nullptr;
    QToolButton* b_adiciona_tributacao = nullptr;
    QToolButton* b_exclui_tributacao = nullptr;
    platform::ui::DBGrid* grd_Tributacao = nullptr;
    QToolButton* b_add_tributacao = nullptr;
    QToolButton* b_modifica_tributacao = nullptr;
    QToolButton* b_del_tributacao = nullptr;
    platform::ui::DBGrid* grd_OutrosImpostos = nullptr;
    // The header's products, discount, ST, IPI and services edits.
    platform::ui::DBEdit* DBEdit7 = nullptr;
    platform::ui::DBEdit* DBEdit8 = nullptr;
    platform::ui::DBEdit* DBEdit26 = nullptr;
    platform::ui::DBEdit* DBEdit27 = nullptr;
    platform::ui::DBEdit* DBEdit29 = nullptr;
};

// What the two tabs ask of the detail window.
class DetalheItensImpostos {
public:
    virtual ~DetalheItensImpostos() = default;
    virtual platform::db::Query& CabecalhoNota() const = 0;
    // The header put in edit, saved with the window's save, put in edit again.
    virtual void GravaCabecalho() = 0;
    // Switches of the category and the window's state for the item checks.
    virtual ContextoItemEntrada ContextoItem() = 0;
    virtual QVariant CodigoPaisEmpresa() = 0;
    virtual bool ImportacaoCat108() = 0;
    // After an add: the header's field states.
    virtual void AtualizaCampos() = 0;
    virtual void ExibeAbaImpostos() = 0;
    // A nature failed its check.
    virtual void MarcaDivergencia() = 0;
    // The page change of the window, for the current tab.
    virtual void MudancaDePagina() = 0;
    // The entry-date edit after an item or an other tax is saved.
    virtual void AtualizaDataEntrada() = 0;
    // The category asks for occurrence bulletins (the unit-cost refresh
    // switches it off while it saves the items).
    virtual int& SolicitaBoletimOcorrencia() = 0;
    // The invoice an XML import has just written (while NotaImportadaXML).
    virtual QVariant ChaveNotaImportada() = 0;
    // After items went: the cost distribution and its totals read again.
    virtual void ReabreCustos() {}
};

// Where the older detail runs the two tabs otherwise.
struct OpcoesItensImpostos {
    // The older register: its fifteen grid columns with rows selected in the
    // grid (no ticks, no order items below), the item post's work after every
    // post, removal of the rows selected, a nature that is no number
    // "CFOP inexistente !", "Processar" saving the header in its transaction
    // and the recalculation's cost split without retained ST.
    bool telaAntiga = false;
    // The line windows the detail made itself (it keeps them); none: the tabs
    // make and keep their own.
    TF_Nota_Entrada_Detalhe_Tributacao_Novo* janelaTributacao = nullptr;
    TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* janelaOutraTributacao = nullptr;
};

// The items grid with its search, ticks and buttons, the tax-line and
// other-tax grids with "Processar" and the nature box, and the header amount
// exits that recalculate the items. The item form is reached through its
// interface.
class TAbasItensImpostos {
public:
    TAbasItensImpostos(const ControlesItensImpostos& controles, DetalheItensImpostos& detalhe,
                       OpcoesItensImpostos opcoes = {});
    ~TAbasItensImpostos();

    platform::db::Query Q_Item_Entrada;
    platform::db::Query Q_Grid_Tributacao;
    platform::db::Query Q_Outra_Tributacao;
    platform::db::DataSource DS_Item_Entrada{&Q_Item_Entrada};
    platform::db::DataSource ds_grid_tributacao{&Q_Grid_Tributacao};
    platform::db::DataSource DS_Outra_Tributacao{&Q_Outra_Tributacao};
    // The order items of the invoice's materials, under their items in the grid.
    platform::db::Query Q_ItensOrdemCompraNota;
    platform::db::DataSource DS_ItensOrdemCompraNota{&Q_ItensOrdemCompraNota};
    platform::db::UpdateSQL Upd_Item_Entrada;
    platform::db::UpdateSQL UpdateSQL1;
    platform::db::UpdateSQL Upd_Outra_Tributacao;

    itens_entrada::FormularioItemEntrada* FormularioItem = nullptr;
    // The windows of a manual tax line and of an other tax (the tabs' own
    // unless the detail gave its).
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Tributacao_Novo> F_Nota_Entrada_Detalhe_Tributacao_Novo;
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo> F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
    TF_Nota_Entrada_Detalhe_Tributacao_Novo* JanelaTributacao = nullptr;
    TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* JanelaOutraTributacao = nullptr;
    RecalculoNotaEntrada Recalculo;
    bool vSelecao = false;

    // The window's show: the items and tax lines of the invoice, the first
    // line's nature of operation checked when the invoice is being edited.
    void AoExibir(bool EmEdicao);
    // Entering a tab (the page change).
    void AtualizaAba(const QString& aba);
    // The generation block of the tab "Imp&ostos" for an invoice without lines.
    void GeraTributacaoAusente();

    void AbreItens();
    void b_add_itemClick();
    void b_modifica_itemClick();
    void b_exclui_itemClick();
    void MarcaItens(int Valor);
    // "Se&leciona Tudo" of the older grid: every row selected, the first current.
    void B_SelecionarTodosClick();
    // A title click of the older grid orders its items by that column.
    void OrdenaItens(const platform::ui::GridColumn& Coluna);
    // A click in the items grid: on the selection column it ticks or unticks
    // that item alone.
    void grd_ItensClick(const QModelIndex& Celula);
    void cbCampoPesqClick();
    void edtPesqChange();

    void AtualizaTributacao();
    void AbreOutraTributacao();
    void Edit1Exit();
    // A line of another nature: the box and the name take it, unchecked.
    void view_TributacaoCellClick();
    void b_gera_tributacaoClick();
    void b_adiciona_tributacaoClick();
    void b_exclui_tributacaoClick();
    void b_add_tributacaoClick();
    void b_modifica_tributacaoClick();
    void b_del_tributacaoClick();
    void SpeedButton1Click();

    // The validation of an imported invoice: the unit cost of every item
    // again, each item saved in full.
    void atualizaDadosCustoMedioUnitario();
    void PesoNota();

    void Valor_Total();
    // The window sets the recalculation's old and new amounts first.
    void RecalculaImpostoItens();

private:
    bool EhColunaSelecao(const QModelIndex& Celula) const;
    void Liga();
    void ConfiguraItens();
    void MontaGradeItens();
    void MontaGradeItensAntiga();
    void ExcluiItensSelecionadosNaGrade();
    void ModificaItensSelecionadosNaGrade();
    void AbreItensOrdemCompra();
    void ConfiguraTributacao();
    ContextoItens ContextoDosItens();
    QVariant Chave();
    bool CabecalhoEmEdicao();
    void HabilitaBotoesTributacao();
    void AbreTributacao();
    void PreparaOutraTributacao();
    void ExcluiLinha(platform::db::Query& linhas);

    ControlesItensImpostos c_;
    OpcoesItensImpostos opcoes_;
    // The nature last checked: leaving the box unchanged checks nothing.
    QString naturezaVerificada_;
    DetalheItensImpostos& detalhe_;
};

}  // namespace korva::nota_entrada
