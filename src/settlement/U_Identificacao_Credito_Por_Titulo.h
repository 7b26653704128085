#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/foundation/forms/OrdenacaoColuna.h"
#include "src/settlement/RegrasIdentificacaoPorTitulo.h"

#include <QDate>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TF_Identificacao_Credito_Por_Titulo_Detalhe;
class TF_Identificacao_Credito_Por_Cheque_Detalhe;
class TF_Identificacao_Credito_Valores;

namespace Ui {
class TF_Identificacao_Credito_Por_Titulo;
}
namespace platform::ui {
class DateEdit;
class DBGrid;
}

// What the window needs of the credit list that opens it: the list's company
// (parameters, accounts, cheques) and its run, so the list shows the
// credits' new state after a recording.
class ListaDaIdentificacaoPorTitulo {
public:
    virtual ~ListaDaIdentificacaoPorTitulo() = default;
    virtual qint64 EmpresaDaLista() const = 0;
    virtual void ExecutaLista() = 0;
};

// "Identificação de Crédito por Título / Cheque": one title receivable or
// one post-dated cheque is loaded, unidentified credits are gathered below
// with the amount of each to use, and "&Grava" records the whole of it in one
// transaction: per credit a title receipt or a cheque movement with its link,
// the accruals and discounts spread over the credits.
class TF_Identificacao_Credito_Por_Titulo : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Por_Titulo(ListaDaIdentificacaoPorTitulo& lista, QObject* owner = nullptr);
    ~TF_Identificacao_Credito_Por_Titulo() override;

    QDate Data_Base;

    // Loads the title (or cheque) chosen when it changed, then shows its values.
    void AtualizaDadosTitulo();
    void AtualizaDadosCheque();
    // After a recording: the searches, the loaded documents and the chosen
    // credits cleared, the list run again.
    void LimpaCampos();
    void AtualizaTotalCreditos();

    bool LocalizaTituloEscolhido();
    bool LocalizaChequeEscolhido();
    // The filter's account: false (told) when the number names none.
    bool ContaExit();
    void b_executaClick();
    void b_ContaClick();
    void B_AdicionarClick();
    void B_RemoverClick();
    void B_BaixarTituloClick();
    void B_DetalhesTituloClick();
    void B_BaixarChequeClick();
    void B_DetalhesChequeClick();
    void b_PesquisaTituloClick();
    void b_PesquisaChequeClick();
    void CriterioChequeChange();
    // "&Grava": records the identification of the active tab.
    void SpeedButton3Click();

    platform::db::Query qryCreditoIndefinido, qryCredito, Q_Titulo, Q_Cheque_Selecionado;
    platform::db::DataSource DS_CreditoIndefinido, DS_Credito, DS_Titulo, DS_Cheque;

    qint64 vTituloEscolhido = 0;
    qint64 vChequeEscolhido = 0;
    qint64 sequencial_conta_corrente = 0;
    // The receipt being prepared, one per tab: a cheque loaded after a title
    // never lends its values to the title.
    korva::liquidacao::credito::portitulo::ValoresDocumento valoresTitulo, valoresCheque;

    std::unique_ptr<TF_Identificacao_Credito_Por_Titulo_Detalhe> F_Identificacao_Credito_Por_Titulo_Detalhe;
    std::unique_ptr<TF_Identificacao_Credito_Por_Cheque_Detalhe> F_Identificacao_Credito_Por_Cheque_Detalhe;

    QToolButton* SpeedButton3 = nullptr;  // "&Grava"
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabTitulo = nullptr;
    QWidget* TabCheque = nullptr;
    QComboBox* ComboCriterioTitulo = nullptr;
    QLineEdit* EdtTitulo = nullptr;
    QToolButton* b_PesquisaTitulo = nullptr;
    QPushButton* B_BaixarTitulo = nullptr;
    QPushButton* B_DetalhesTitulo = nullptr;
    QComboBox* ComboCriterioCheque = nullptr;
    QLineEdit* EdtCheque = nullptr;
    QLineEdit* EdtBanco = nullptr;
    QLineEdit* EdtAgencia = nullptr;
    QLineEdit* EdtContaCheque = nullptr;
    QToolButton* b_PesquisaCheque = nullptr;
    QPushButton* B_BaixarCheque = nullptr;
    QPushButton* B_DetalhesCheque = nullptr;
    // Number, due date, open value, gross, accruals, discounts and net.
    std::array<QLabel*, 7> LabelsTitulo{}, LabelsCheque{};
    QComboBox* Combo_Empresa = nullptr;
    QLineEdit* Edit_Conta = nullptr;
    QToolButton* b_Conta = nullptr;
    QLabel* LblNomeConta = nullptr;
    QLabel* LblCodigoBanco = nullptr;
    QLabel* LblNomeBanco = nullptr;
    QLabel* LblCodigoAgencia = nullptr;
    QLabel* LblNomeAgencia = nullptr;
    platform::ui::DateEdit* DateEdit1 = nullptr;
    platform::ui::DateEdit* DateEdit2 = nullptr;
    QToolButton* b_executa = nullptr;
    platform::ui::DBGrid* grdCreditos = nullptr;
    platform::ui::DBGrid* grdEscolhidos = nullptr;
    QPushButton* B_Adicionar = nullptr;
    QPushButton* B_Remover = nullptr;
    QLabel* LblTotal = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // "&Grava" while the recording runs.
    bool gravando_ = false;
    // The recording of "&Grava".
    void Grava();
    // What the title and the cheque tabs do alike, given the tab's search
    // edit and how it finds and loads the document the edit names.
    using Localiza = bool (TF_Identificacao_Credito_Por_Titulo::*)();
    using Atualiza = void (TF_Identificacao_Credito_Por_Titulo::*)();
    // Leaving a search edit: its search runs when it holds text, then the
    // company box takes the focus (a search not found keeps it).
    void SaiDaPesquisa(QLineEdit* edit, Localiza localiza, Atualiza atualiza);
    // The tab's "Baixar": nothing without text; from the edit, moving the
    // focus leaves it and that runs the search once.
    void BaixaDocumento(QLineEdit* edit, Localiza localiza, Atualiza atualiza);
    // The tab's "Detalhes": the document found and loaded (`carregado`)
    // opens in its value dialog for the list's company.
    void DetalhaDocumento(Localiza localiza, Atualiza atualiza, platform::db::Query& carregado,
                          TF_Identificacao_Credito_Valores& dialogo);
    void MostraTitulo();
    void MostraCheque();
    void ReabreEscolhidos();
    void HabilitaGrava();
    void ConfereContas(platform::db::DataSet& linha, bool titulo);
    void AntesDeGravarEscolhido(platform::db::DataSet& linha);

    // Sorting by a column title wraps the statement (its conditions sit in
    // sub-selects); each grid keeps its order over later texts.
    struct OrdemDaGrade {
        QString coluna;
        korva::DirecaoOrdem direcao = korva::DirecaoOrdem::Nenhuma;
    };
    void OrdenaGrade(platform::db::Query& consulta, OrdemDaGrade& ordem, const QString& base, const QString& campo);
    void PoeTextoCreditos(const QString& base);

    OrdemDaGrade ordemCreditos_, ordemEscolhidos_;
    QString textoCreditos_;  // the unidentified credits' text before its order
    ListaDaIdentificacaoPorTitulo& lista_;
    std::unique_ptr<Ui::TF_Identificacao_Credito_Por_Titulo> ui_;
    QString textoInicial_;
};

extern TF_Identificacao_Credito_Por_Titulo* F_Identificacao_Credito_Por_Titulo;
