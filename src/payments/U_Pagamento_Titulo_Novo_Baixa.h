#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_Filter.h"
#include "src/payments/ConfirmacaoBaixa.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class TF_Pagamento_Titulo_Novo;
class TF_Pagamento_Titulo_Novo_Baixa_Detalhe;

namespace Ui {
class TF_Pagamento_Titulo_Novo_Baixa;
}

namespace platform::ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
}  // namespace platform::ui

// "Pagamento Título": completes the payment the window's write-off start
// prepared. Edits the header (account, history, species, document, date,
// payee, rate, due date, receipt number) in the window's Q_TransacaoPag and
// the titles in its Q_Pagamento_Titulo; a change of account or rate
// recomputes every title. "&OK" and "&Cancela" hand over to the
// confirmation.
class TF_Pagamento_Titulo_Novo_Baixa : public TFilter {
    Q_OBJECT

public:
    TF_Pagamento_Titulo_Novo_Baixa(TF_Pagamento_Titulo_Novo& janela, QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo_Baixa() override;

    // --- Handlers (Sender nullptr: the dialog runs the exit itself, silently) ---
    void FormShow();
    void FormClose();
    void dbNumeroContaExit(QObject* Sender);
    void dbHistBancExit(QObject* Sender);
    void dbEspMovExit(QObject* Sender);
    void dbDocumentoExit();
    void dbTcValorExit();
    bool ValidaHistorico();
    bool ValidaEspecie();
    void AjustaTelaAdiantamento();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void b_contaClick();
    void b_especieClick();
    void b_historicoClick();
    void CbDtVencimentoClick();
    // The due date validated or changed: the own cheques are split again.
    void dbdVencimentoAlterado();
    void CheckNumReciboClick();
    void AtualizaLiquidacaoFracionada();
    // A packet of the serial cheque reader: bank in 1-3, agency in 4-7.
    void ComDataPacket1Packet(const QString& Str);
    void ArmazenaPropriedades();
    platform::Decimal RetornaTotalLiquido();
    platform::Decimal RetornaTotalCompensar();
    // At the show: one line per supplier with an open advance balance.
    void MostraSaldosAdiantamento();
    // The receivables chosen for offset (key 7 of korva.clausula_in).
    std::vector<qint64> TitulosReceberEscolhidos() const;
    void MostraTotalRetencao();
    // Prints the withholding receipts of this payment on their layout and
    // marks each one printed.
    void ImprimeComprovanteRetencao();
    void B_OKClick() override;
    void B_CancelaClick() override;

    // The write-off kind of the window ('B', 'A', 'T', 'CD'...).
    QString Tipo() const;
    bool ModoAdiantamento() const;
    bool ModoCheque() const;
    // The net to pay, after offsets.
    void AtualizaLiquido();
    // The dialog's state for the confirmation, and what only the dialog does for it.
    korva::pagamento::DadosConfirmacaoBaixa DadosDaConfirmacao();
    korva::pagamento::ServicosConfirmacaoBaixa ServicosDaConfirmacao();

    // --- Call points other units fill ---
    // Replace "&OK" and "&Cancela" (otherwise the confirmation runs).
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> Confirmacao;
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> CancelamentoBaixa;
    // Own cheques split into several (ValidaCheques) and the reader set-up.
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> ValidaCheques;
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> ConfiguraLeitor;
    // The split cheques add up to the payment ("&OK" while grpCheques shows;
    // shows its own message).
    std::function<bool(TF_Pagamento_Titulo_Novo_Baixa&)> ConfereTotalCheques;
    // Advance titles and credits of the supplier: whether any exists; the
    // subforms shown on a click.
    std::function<bool(TF_Pagamento_Titulo_Novo_Baixa&)> ExistemAdiantamentos;
    std::function<bool(TF_Pagamento_Titulo_Novo_Baixa&)> ExistemCreditos;
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> MostraAdiantamentos;
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> MostraCreditos;
    // The receivables chooser of an accepted offset offer: true when some
    // were put under key 7.
    std::function<bool(TF_Pagamento_Titulo_Novo_Baixa&, const platform::Decimal& totalTitulos)> EscolheCompensacao;
    // Advance mode: applies the advances subform's rows and returns their
    // TOTAL_ADIANTAMENTO, asked by "&OK" at its check (unset: none applied).
    std::function<platform::Decimal(TF_Pagamento_Titulo_Novo_Baixa&)> TotalAdiantamentos;
    // Kind 'T': the received cheques selected (count and TOTAL_VALOR), asked
    // by "&OK" at its check, and the settlement with them (unset: none).
    std::function<korva::pagamento::ChequesRecebidosSelecionados(TF_Pagamento_Titulo_Novo_Baixa&)> ChequesSelecionados;
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&, korva::pagamento::DadosConfirmacaoBaixa&)> LiquidaChequesRecebidos;

    // --- State ---
    int utiliza_leitor_cheque = 0;
    bool liquidacao_cheque_fracionada = false;
    double v_codigo_indice = 0;
    platform::Decimal valor_limite_cobranca;
    int idPagamentoAdiantamento = 0;
    platform::Decimal TotalCompensacao;
    bool CompensouTitulosReceber = false;
    QString operacao = QStringLiteral("N");
    QString new_value;
    double liquida_varios_cheques = 0;
    qint64 codigo_fornecedor = 0;
    double existe_retencao = 0;
    platform::Decimal valor_retencao;
    QVariant v_sequencialConta;
    double v_id_transacao_liquidacao = 0;
    double NumeroConta = 0;
    double Historico = 0;
    bool VerificaExcecao = true;
    bool contaAlteravel = true;

    // The withholding receipt row of this payment (country 5860).
    platform::db::Query Q_ComprovanteRetencao;
    platform::db::DataSource Ds_ComprovanteRetencao{&Q_ComprovanteRetencao};
    platform::db::UpdateSQL UPd_ComprovanteRetencao;

    // --- Controls ---
    platform::ui::DBGrid* Grid_Titulos = nullptr;
    QToolButton *b_adiciona = nullptr, *b_modifica = nullptr, *b_exclui = nullptr;
    QFrame *PanelCredito = nullptr, *PanelAdiantamento = nullptr, *pnlAdiantamentosFornecedor = nullptr;
    QLabel *lbExistemCredito = nullptr, *lbExistemAdiantamento = nullptr;
    QTextEdit* richAdiantamentos = nullptr;
    platform::ui::DBEdit *dbNumeroConta = nullptr, *dbHistBanc = nullptr, *dbEspMov = nullptr, *dbDocumento = nullptr;
    platform::ui::DBEdit *dbNominal = nullptr, *dbTcValor = nullptr, *dbValorLimiteLiqCheque = nullptr;
    platform::ui::DBEdit *dbNumeroRecibo = nullptr, *dbComprovanteRetencao = nullptr;
    platform::ui::DBDateEdit *dbdDataBaixa = nullptr, *dbdVencimento = nullptr;
    QToolButton *b_conta = nullptr, *b_historico = nullptr, *b_especie = nullptr;
    QLabel *dbLbNomeConta = nullptr, *dbLbDescHistBanc = nullptr, *Label16 = nullptr, *Label22 = nullptr;
    QLabel *Label17 = nullptr, *Label11 = nullptr, *Label18 = nullptr, *ComLed1 = nullptr;
    QFrame *pnlValorcambio = nullptr, *PanelChequePre = nullptr, *PanelRecibo = nullptr, *pnlQtdeValorCheque = nullptr;
    QGroupBox *gbLiqChequeFracionada = nullptr, *grpCheques = nullptr, *gbAdiantamentos = nullptr;
    QCheckBox *cbLiqChequeFracionada = nullptr, *CbDtVencimento = nullptr, *CheckNumRecibo = nullptr;
    QLabel *lbl_ValorLimite = nullptr, *lblQtdCheques = nullptr;
    QLineEdit* EdtValor = nullptr;
    QFrame *pnlComprovanteRetencao = nullptr, *Pn_ChequesSelecionados = nullptr, *Pn_CompensacaoFinanceira = nullptr;
    QLabel *lblTotalRetencao = nullptr, *Label9 = nullptr, *lblTotalCompValor = nullptr, *lblLiquidoValor = nullptr;
    QLabel* DBText1 = nullptr;
    QToolButton *B_Porta = nullptr, *b_CodBarManual = nullptr;

private:
    platform::db::Query& Cabecalho();
    platform::db::Query& Titulos();
    void EditaCabecalho();
    // Recomputes the titles in the paying currency: by the account's
    // currency (the write-off date holds the discount limit), or at a typed
    // rate over the unconfigured titles only.
    void RecalculaTitulos(qint64 moedaConta, const std::optional<platform::Decimal>& taxaDigitada);
    void Reconta();
    void RecusaCampo(const QString& texto, QWidget* campo);
    void OfereceCompensacao();

    TF_Pagamento_Titulo_Novo& janela_;
    bool confirmando_ = false;  // "&OK" or "&Cancela" under way
    std::unique_ptr<Ui::TF_Pagamento_Titulo_Novo_Baixa> ui_;
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa_Detalhe> detalhe_;
};

extern TF_Pagamento_Titulo_Novo_Baixa* F_Pagamento_Titulo_Novo_Baixa;
