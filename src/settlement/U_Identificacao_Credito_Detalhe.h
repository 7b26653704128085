#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include "src/settlement/SQLChequeIdentificado.h"

#include <functional>
#include <optional>
#include <memory>

class QComboBox;
class QLabel;
class TF_Identificacao_Credito_Titulo;
class TF_Identificacao_Credito_Cheque;
class TF_Identificacao_Credito_Valores;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
namespace Ui {
class TF_Identificacao_Credito_Detalhe;
}
namespace platform::ui {
class DBGrid;
class DateEdit;
}

// "Identificação de Créditos": one unidentified credit of the list's credits
// dataset (the caller's), with its movement data, kind and customer, and
// what identifies it so far in the tabs "Títulos", "Cheques" and
// "Devoluções Créditos".
class TF_Identificacao_Credito_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Detalhe(platform::db::DataSource& creditos, QObject* owner = nullptr);
    ~TF_Identificacao_Credito_Detalhe() override;

    // The credit locked: every control disabled or read-only, no "Novo" nor
    // "Grava" (nor their menu items), only "Sair". Shown modally.
    void MostraSomenteLeitura(platform::db::Query& creditos);

    // The three lists' totals read again plus `adicional`; the pending label
    // shows the credit's value less that.
    platform::Decimal CalculaValorTotal(const platform::Decimal& adicional = {});
    // The identified net total (plus `adicional`) above the credit: says so
    // and answers true.
    bool ValidaTotalCredito(const platform::Decimal& adicional = {});
    // Marks the credit identified today at its full value, clears the mark
    // otherwise (committed as it runs); the row follows.
    void AtualizaDataIdentificacao();
    // The settlement currency of a title (see the records gateway).
    void AtualizaMoeda(qint64 sequencialTituloReceber, qint64 moeda);
    // The client of the first identified title, 0 clears it; the row follows.
    void AtualizaClientePrimeiraIdentificacao(qint64 cliente);

    void Grava() override;
    // Hidden, but held to the ceiling like Grava should anything trigger it.
    void Novo() override;
    void B_SairClick() override;

    // Handlers of the window's controls.
    void TipoClick();
    void b_ClienteClick();
    void e_ClienteExit();
    void b_HistoricoClick();
    void e_HistoricoExit();
    void b_EspecieClick();
    void b_TipoBaixaClick();
    void e_TipoBaixaExit();
    // "&Baixar": the title the key names identified at once, with its open
    // value as gross and its updated value as net.
    void B_BaixarClick();
    void B_ExcluiTituloClick();
    // "Baixar(&Detalhes)": the title's receipt shown in the title dialog,
    // written with its link when saved there.
    void B_BaixarDetalhesClick();
    // "Modifica": the identified title's ledger accounts in the title dialog.
    void B_ModificaTituloClick();
    // The title lookup (lookup button, F3 in the search edit).
    void b_PesquisaTituloClick();
    // "&Baixar" of the cheques: the cheque the search names, at its value.
    void B_BaixarChequeClick();
    std::optional<qint64> ChequeDaPesquisa();
    // "Baixar(&Detalhes)" of the cheques: the cheque's movement shown in the
    // cheque dialog, written with its link when saved there.
    void B_BaixarChequeDetalhesClick();
    void B_ModificaChequeClick();
    void B_ExcluiChequeClick();
    void b_PesquisaChequeClick();
    // "&Critério" of the cheques: bank, agency and account only for a number.
    void CriterioChequeMudou();
    // "Adiciona" of the returns: the return dialog on the credit's account.
    void B_AdicionaDevolucaoClick();
    void B_ExcluiDevolucaoClick();
    void AbaMudou(int indice);

    platform::db::Query Q_Titulo, Q_Cheque, Q_DevolucaoCredito;
    platform::db::DataSource DS_Titulo{&Q_Titulo}, DS_Cheque{&Q_Cheque}, DS_DevolucaoCredito{&Q_DevolucaoCredito};
    platform::ui::DBGrid* grdTitulos = nullptr;
    platform::ui::DBGrid* grdCheques = nullptr;
    platform::ui::DBGrid* grdDevolucoes = nullptr;
    QLineEdit* edPesquisaTitulo = nullptr;
    QPushButton* B_Baixar = nullptr;
    platform::ui::DateEdit* edDataIdentificacao = nullptr;
    platform::ui::DateEdit* edDataIdentificacaoCheque = nullptr;
    QPushButton* B_ExcluiTitulo = nullptr;
    QLineEdit* edPesquisaCheque = nullptr;
    QComboBox* cbCriterioCheque = nullptr;
    QLineEdit* edBancoCheque = nullptr;
    QLineEdit* edAgenciaCheque = nullptr;
    QLineEdit* edContaCheque = nullptr;
    QPushButton* B_BaixarDetalhes = nullptr;
    QPushButton* B_ModificaTitulo = nullptr;
    QPushButton* B_BaixarChequeDetalhes = nullptr;
    QPushButton* B_ModificaCheque = nullptr;
    QToolButton* b_PesquisaTitulo = nullptr;
    QToolButton* b_PesquisaCheque = nullptr;
    // The title and cheque dialogs, made with the window.
    std::unique_ptr<TF_Identificacao_Credito_Titulo> F_Titulo;
    std::unique_ptr<TF_Identificacao_Credito_Cheque> F_Cheque;
    // 1 while the title dialog shows a detailed add: its posts check the gross.
    int baixa_detalhes = 0;
    QPushButton* B_BaixarCheque = nullptr;
    QPushButton* B_ExcluiCheque = nullptr;
    QPushButton* B_AdicionaDevolucao = nullptr;
    QPushButton* B_ExcluiDevolucao = nullptr;
    QLabel* lbValorPendente = nullptr;
    QLabel* lbTotalTitulos = nullptr;
    QLabel* lbTotalCheques = nullptr;
    QLabel* lbTotalDevolucoes = nullptr;
    QTabWidget* pcIdentificacao = nullptr;
    QWidget* PanelCliente = nullptr;
    QWidget* PanelDataAlteracao = nullptr;
    QToolButton* b_Cliente = nullptr;
    QToolButton* b_Historico = nullptr;
    QToolButton* b_Especie = nullptr;
    QToolButton* b_TipoBaixa = nullptr;
    platform::Decimal ValorTotal;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    // A title or cheque identification while it runs.
    bool identificando_ = false;
    bool Editando() const;
    qint64 Credito() const;
    void AbreTitulos();
    void AbreCheques();
    void AbreDevolucoes();
    // The header's movement data may change only while the credit is new.
    void HabilitaCamposInsercao();
    // The customer rules of the identified titles, before "Grava" and "Sair".
    void ValidaClienteDosTitulos();
    void ValidaClientesTitulosIdentificados();
    // The pairwise rule between an added title and the identified ones.
    void ValidaClienteTituloIdentificado(qint64 cliente, qint64 cedente);
    // Saves a changed credit before a row hangs on it.
    void GravaCreditoAntesDaLinha();
    // The movement the database gave the saved credit, into its row; when
    // it has none yet, the list's credits are read again.
    void AtribuiMovimentoBancario();
    [[noreturn]] void RecusaPesquisa(const QString& texto);
    [[noreturn]] void RecusaForaDaRede(bool limpaCliente);
    // After a row was taken out.
    void AposExclusao();
    // The search state of the cheques tab.
    korva::liquidacao::credito::sql::PesquisaCheque PesquisaDoCheque() const;
    // The checks and account codes of a title or cheque row before it is posted.
    void AntesDeGravarLinha(platform::db::Query& linha, bool titulo);
    // The credit's company and account currency.
    void PreparaDialogo(TF_Identificacao_Credito_Valores& dialogo);
    void FinalizaInclusaoCheque();

    std::unique_ptr<Ui::TF_Identificacao_Credito_Detalhe> ui_;
    // Fills the row a detailed add inserts.
    std::function<void()> preencheNovaLinha_;
};
