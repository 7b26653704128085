#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Filter.h"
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
namespace Ui {
class TF_Liquidacao_Titulo_Detalhe;
}
namespace platform::ui {
class DBGrid;
}

namespace korva::liquidacao {
class OrigemLiquidacao;
class PainelTiposBaixa;
class ListaRecebimentos;
class PainelRetencao;
class PainelRecebimentoBanco;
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
    TF_Liquidacao_Titulo_Detalhe(QObject* owner, const korva::liquidacao::OrigemLiquidacao& origem);
    ~TF_Liquidacao_Titulo_Detalhe() override;

    // Cancellation mode: the mirror the cancellation window made.
    void Set_ID_TRANSACAO_LIQUIDACAO(qint64 valor);

    // Makes the transaction (unless in cancellation mode) and opens it. A
    // failed generation leaves the id at 0, nothing written, and raises: the
    // window is not shown.
    void validarTitulos();

    qint64 IdTransacao() const { return transacao_.Id(); }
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

    // "Adicionar Títulos a Pagar" with the client, company and currency of
    // the titles and the settlement date; registered by its owner.
    std::function<void(qint64 cliente, qint64 empresa, qint64 indice, const QDate& data)> AdicionaTitulosPagar;

    platform::db::Query Q_Transacao_Liquidacao;
    platform::db::Query Q_Transacao_Titulo_Receber;
    platform::db::DataSource DS_Transacao_Titulo_Receber{&Q_Transacao_Titulo_Receber};
    platform::db::Query Q_Total_Transacao_Titulo_Receber;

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
    // The receipt kinds box, in place of the placeholder group box.
    korva::liquidacao::PainelTiposBaixa* Painel_Tipos_Baixa = nullptr;
    // The panels on the right of the kinds: the cheques of a kind C, the
    // titles of a conversion, the withholding voucher of a kind R and the bank
    // receipt of a kind B.
    korva::liquidacao::ListaRecebimentos* Lista_Cheques = nullptr;
    korva::liquidacao::ListaRecebimentos* Lista_Conversoes = nullptr;
    korva::liquidacao::PainelRetencao* Painel_Comprovante_Retencao = nullptr;
    korva::liquidacao::PainelRecebimentoBanco* Painel_Recebimento_Banco = nullptr;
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

private:
    void AbreTiposBaixa();
    // The currency mode, the currency controls and the exchange rate.
    void AplicaMoeda();
    // Shows the right-hand panel of the current receipt kind.
    void MostraPainelDoTipo(korva::liquidacao::tipos::Painel painel);
    // Fills the right-hand panel with the current kind's receipts.
    void AbrePainelDoTipo(korva::liquidacao::tipos::Painel painel, const korva::liquidacao::tipos::LinhaTipoBaixa* linha);
    // The current kind's index in the kinds' list; -1 without rows.
    int LinhaDoTipoAtual() const;

    const korva::liquidacao::OrigemLiquidacao& origem_;
    korva::liquidacao::TransacaoLiquidacaoAberta transacao_;
    std::unique_ptr<Ui::TF_Liquidacao_Titulo_Detalhe> ui_;
};
