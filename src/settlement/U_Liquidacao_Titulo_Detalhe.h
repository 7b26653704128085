#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Filter.h"
#include "src/settlement/EfetivacaoLiquidacao.h"
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"
#include "src/settlement/TransacaoLiquidacaoAberta.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;
class QStackedWidget;
class QGroupBox;
class TF_Liquidacao_Titulo_Detalhe_Adiantamento;
namespace Ui {
class TF_Liquidacao_Titulo_Detalhe;
}
namespace platform::ui {
class DBGrid;
}

namespace korva::liquidacao {
class CancelamentoEmCurso;
class OrigemLiquidacao;
class PainelTiposBaixa;
class ListaRecebimentos;
class PainelRetencao;
class PainelRecebimentoBanco;
class PainelRecebimentoGraos;
class MoedaTransacaoLiquidacao;
class MemoObservacao;
class ConversoesDoTipo;
class EntradaChequesLiquidacao;
namespace tipos {
struct LinhaTipoBaixa;
}
}

// "Liquidação de Títulos": one settlement transaction of titles receivable,
// its header, titles, receipt kinds and their panels. The opener prepares
// it (a new transaction from its list 2, or the mirror of a cancellation)
// before showing it; closing without executing undoes the transaction.
class TF_Liquidacao_Titulo_Detalhe : public TFilter {
    Q_OBJECT

public:
    TF_Liquidacao_Titulo_Detalhe(QObject* owner, korva::liquidacao::OrigemLiquidacao& origem);
    ~TF_Liquidacao_Titulo_Detalhe() override;

    // Cancellation mode: the mirror the cancellation window made.
    void Set_ID_TRANSACAO_LIQUIDACAO(qint64 valor);

    // Makes the transaction (unless in cancellation mode) and opens it. A
    // failed generation leaves the id at 0, nothing written, and raises: the
    // window is not shown.
    void validarTitulos();

    qint64 IdTransacao() const { return transacao_.Id(); }
    korva::liquidacao::OrigemLiquidacao& Origem() const { return origem_; }
    bool Cancelamento() const { return transacao_.Cancelamento(); }

    // Lock and unlock a container's edits, grids and look-up buttons.
    static void BloqueiaPainel(QWidget* painel);
    static void LiberaPainel(QWidget* painel);

    // Leaving the settlement date: a date other than the one entered with is
    // refused while cheques or conversion titles were issued on another day
    // (the old date returns); raises the refusal.
    void Edt_Data_BaixaEnter();
    void Edt_Data_BaixaExit();

    // The account's balance panel, when the cash register is in use.
    void AtualizaSaldo();

    // "Caixa &Recebedor": the lookup, and leaving the number (only while the
    // header is unlocked). An unknown number clears the account; with the
    // cash register in use it is refused (raises the refusal).
    void B_Pesquisa_ContaClick();
    void Edt_Numero_ContaExit();

    // Before the header is stored: its account and, with an offset, the
    // titles payable (raises or aborts with the refusal).
    void ConfereCabecalho();

    // Refreshes the titles' total under their grid.
    void AtualizaTotaisTransacao();

    // Before a title row is posted: the sums, the accounts a value needs and
    // the gross value that may not grow (raises the refusal's text).
    void ConfereLinhaTitulo();

    void B_CancelaClick() override;

    // "&OK": executes the settlement shown (EfetivacaoLiquidacao); on success
    // the selection's list is read again, the receipt offered and the window
    // closed; on failure the error box, the header back in edit, window open.
    void B_OKClick() override;
    // With the cash register in use and authentication on: the window that
    // authenticates the settled titles one by one (unset: the authentication
    // window over this one).
    std::function<void(qint64 idTransacao)> AutenticaTitulos;

    // The transaction's currency and exchange rate ("..." and F3, leaving
    // the currency, leaving the rate): see MoedaTransacaoLiquidacao.
    void b_indiceClick();
    void DBEdit8Exit();
    void DBEdit9Exit();
    QLineEdit* Edt_Moeda = nullptr;
    QToolButton* B_Pesquisa_Moeda = nullptr;
    QLineEdit* Edt_Valor_Cambio = nullptr;
    // "Modifica" (also Enter and a double click on the titles) edits the
    // current title in the title dialog; "Exclui" (also Ctrl+Del) removes
    // it. Both refresh the titles' total; neither acts while disabled.
    void B_ModificaClick();
    void B_ExcluiClick();

    // On show: the first title whose client also has open titles payable
    // (when its company offsets) is offered the offset; on yes the titles
    // must share client, company and currency before the titles payable are
    // chosen (AdicionaTitulosPagar).
    void OfereceCompensacao();
    // Re-reads the titles payable picked for the offset and gives the
    // company's offset kind the smaller of their total and the titles total.
    void AtualizaTitulosPagar();
    // Takes the title payable (its key) out of the offset once confirmed,
    // then reads the list and the offset amount again.
    void ExcluiTituloPagar(qint64 tituloPagar);

    // "Adiciona" and "Exclui" of the selected titles payable: the titles are
    // chosen (AdicionaTitulosPagar) or the current one taken out once
    // confirmed; the list and the offset amount are read again after each.
    void B_Adiciona_Titulo_PagarClick();
    void B_Exclui_Titulo_PagarClick();

    // "Adiciona" of the titles: a title receivable joins the transaction
    // through the title dialog; the titles' total is refreshed after it.
    void b_adicionaClick();

    // The "Existem Adiantamentos..." warning: shown while a kind asking for
    // it is used and the titles' clients have open advances; a click on it
    // (while shown) lists them in the advances dialog.
    void VerificaAdiantamento();
    void lbExistemAdiantamentoClick();
    QPushButton* lbExistemAdiantamento = nullptr;
    TF_Liquidacao_Titulo_Detalhe_Adiantamento* Adiantamentos = nullptr;

    // "Im&prime": the promissory note of the current conversion receipt.
    void B_ImprimeClick();

    // Leaving the cancellation remarks: stored at once on the kind's row.
    void mmObservacaoExit();

    // "Adicionar Títulos a Pagar" with the client, company and currency of
    // the titles and the settlement date; registered by its owner.
    std::function<void(qint64 cliente, qint64 empresa, qint64 indice, const QDate& data)> AdicionaTitulosPagar;

    platform::db::Query Q_Transacao_Liquidacao;
    platform::db::Query Q_Transacao_Titulo_Receber;
    platform::db::DataSource DS_Transacao_Titulo_Receber{&Q_Transacao_Titulo_Receber};
    platform::db::Query Q_Total_Transacao_Titulo_Receber;
    platform::db::Query Q_TitulosPagar_Selecionados;
    platform::db::DataSource DS_TitulosPagar_Selecionados{&Q_TitulosPagar_Selecionados};

    platform::ui::DBGrid* grdTitulos = nullptr;
    platform::ui::DBGrid* grdTiposBaixa = nullptr;
    platform::ui::DBGrid* grdCheques = nullptr;
    platform::ui::DBGrid* grdConversao = nullptr;
    platform::ui::DBGrid* grdTitulosPagar = nullptr;
    QStackedWidget* Paineis_Tipo_Baixa = nullptr;
    QGroupBox* GroupBox_Adiantamentos = nullptr;
    QGroupBox* Panel_Cabecalho = nullptr;
    QGroupBox* Panel_Saldo = nullptr;
    QGroupBox* Panel_Caixa = nullptr;
    QLabel* Lbl_Total_Titulos = nullptr;
    QLabel* Lbl_Saldo_Anterior = nullptr;
    QLabel* Lbl_Debito = nullptr;
    QLabel* Lbl_Credito = nullptr;
    QLabel* Lbl_Saldo_Atual = nullptr;
    QLabel* Lbl_Saldo_Caixa = nullptr;
    QLineEdit* Edt_Numero_Conta = nullptr;
    QToolButton* B_Pesquisa_Conta = nullptr;
    QWidget* Edt_Data_Baixa = nullptr;
    QLabel* Lbl_Total_Baixas = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Modifica = nullptr;
    QPushButton* B_Exclui = nullptr;
    QPushButton* B_Imprime = nullptr;
    QPushButton* B_Adiciona_Titulo_Pagar = nullptr;
    QPushButton* B_Exclui_Titulo_Pagar = nullptr;
    // The remarks of a cancellation kind (upper case, at most 512).
    korva::liquidacao::MemoObservacao* mmObservacao = nullptr;
    // The receipt kinds box, in place of the placeholder group box.
    korva::liquidacao::PainelTiposBaixa* Painel_Tipos_Baixa = nullptr;
    // The panels on the right of the kinds: the cheques of a kind C, the
    // titles of a conversion, the withholding voucher of a kind R and the bank
    // receipt of a kind B.
    korva::liquidacao::ListaRecebimentos* Lista_Cheques = nullptr;
    korva::liquidacao::ListaRecebimentos* Lista_Conversoes = nullptr;
    korva::liquidacao::PainelRetencao* Painel_Comprovante_Retencao = nullptr;
    korva::liquidacao::PainelRecebimentoBanco* Painel_Recebimento_Banco = nullptr;
    // The warehouse of a grain receipt kind.
    korva::liquidacao::PainelRecebimentoGraos* Painel_Recebimento_Graos = nullptr;
    // The buttons of the conversion titles and what a new one proposes.
    korva::liquidacao::ConversoesDoTipo* Conversoes = nullptr;
    // The cheque list's buttons and their dialog.
    korva::liquidacao::EntradaChequesLiquidacao* Entrada_Cheques = nullptr;
    std::optional<korva::liquidacao::cheque::ContextoCheque> ContextoDoCheque();

protected:
    void FormClose(platform::ui::CloseAction& action) override;
    void FormShow() override;

public:
    // Read when the transaction is prepared.
    int utiliza_empresa_local = 0;
    int gera_doc_sequencial_bancario = 0;
    int utiliza_caixa_financeira = 0;
    bool autentica_documento_liquidacao = false;
    QString v_ramo_atividade;
    int v_conta_moeda_internacional = 0;
    QDate v_data_baixa_anterior;
    // Cancellation mode: the settled transaction being cancelled (set by the opener).
    qint64 v_id_transacao_liquidacao_cancela = 0;
    // Cancellation mode: the cancellation window, which the title dialog asks
    // for a new mirror when a title is added.
    void VinculaCancelamento(korva::liquidacao::CancelamentoEmCurso& cancelamento) { cancelamento_ = &cancelamento; }
    korva::liquidacao::CancelamentoEmCurso* CancelamentoVinculado() const { return cancelamento_; }
    // Cancellation mode with the cash register and authentication on: the
    // authentication dialog for the cancelled transaction (set by its owner;
    // without it the cancellation is refused).
    std::function<void(qint64 idTransacao)> AutenticaCancelamento;

private:
    // "&OK" while its posting runs.
    bool postando_ = false;
    korva::liquidacao::CancelamentoEmCurso* cancelamento_ = nullptr;
    // Whether every title has the client of the first; leaves the titles on their last row.
    bool TitulosMesmoCliente();
    void MostraAdiantamentos(bool existem);
    void AbreTiposBaixa();
    // Reads the titles payable picked for the offset into their grid.
    void AbreTitulosPagar();
    // The cancellation remarks of the current kind: shown, and open to typing
    // only while the kind has its row (there is nowhere else to keep them).
    void MostraObservacao(const korva::liquidacao::tipos::LinhaTipoBaixa* linha);
    // The currency mode, the currency controls and the exchange rate.
    void AplicaMoeda();
    // Shows the right-hand panel of the current receipt kind.
    void MostraPainelDoTipo(korva::liquidacao::tipos::Painel painel);
    // Fills the right-hand panel with the current kind's receipts.
    void AbrePainelDoTipo(korva::liquidacao::tipos::Painel painel, const korva::liquidacao::tipos::LinhaTipoBaixa* linha);
    // The current kind's index in the kinds' list; -1 without rows.
    int LinhaDoTipoAtual() const;

    korva::liquidacao::OrigemLiquidacao& origem_;
    korva::liquidacao::TransacaoLiquidacaoAberta transacao_;
    std::unique_ptr<Ui::TF_Liquidacao_Titulo_Detalhe> ui_;
    std::unique_ptr<korva::liquidacao::MoedaTransacaoLiquidacao> moeda_;
};
