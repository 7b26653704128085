#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/RotinasFinanceiro.h"
#include "src/foundation/forms/C_Single_Form.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

namespace korva::pagamento {
struct ParametrosBaixa;
}
namespace korva::registros::pagar {
struct LinhaTransacaoTitulo;
}

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class TNumEdit;
namespace platform::db {
class Transaction;
}
namespace platform::ui {
class DBGrid;
class DateEdit;
}  // namespace platform::ui

// What the write-off start hands the write-off dialog: the transaction is
// prepared, the window's Q_TransacaoPag is in edit with NOMINAL set and
// Q_Pagamento_Titulo holds exactly its work rows.
class TF_Pagamento_Titulo_Novo_Baixa;
class TAbaBaixasEstornadas;
class AbaTitulosPagos;

struct EntregaBaixa {
    qint64 transacao = 0;
    QString Label9;          // the net total, "#,###,###,##0.00"
    QString operacao;        // "N": a new payment
    qint64 moedaDialogo = 0; // the currency Q_DescIndice shows
};

// "Pagamento Título": the open titles payable the user may pay, found by a
// criterion (keys collected one by one, a supplier, a period, a payment
// remittance...), marked, with their totals per currency; the payments
// tab, the reversals tab and the write-off belong to their own units.
class TF_Pagamento_Titulo_Novo : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_Pagamento_Titulo_Novo(QObject* owner = nullptr);
    ~TF_Pagamento_Titulo_Novo() override;

    // --- Datasets ---
    platform::db::Query Q_Local;
    platform::db::Query Q_Empresa;
    platform::db::Query Q_Titulo_Aberto;
    platform::db::DataSource DS_Titulo_Aberto{&Q_Titulo_Aberto};
    platform::db::Query Q_Auxiliar;
    platform::db::Query Q_Tipo_Baixa;
    platform::db::Query Q_ParametrosFinanceiro;
    platform::db::Query Q_TransacaoPag;
    platform::db::DataSource DS_TransacaoPag{&Q_TransacaoPag};
    platform::db::UpdateSQL Updt_TransacaoPag;
    // The description of the currency the write-off dialog pays in.
    platform::db::Query Q_DescIndice;
    platform::db::DataSource DS_DescIndice{&Q_DescIndice};
    platform::db::Query Q_Pagamento_Titulo;
    platform::db::DataSource DS_Pagamento_Titulo{&Q_Pagamento_Titulo};
    platform::db::UpdateSQL Upd_Pagamento_Titulo;
    // The work rows as the posted rows are written from them.
    platform::db::Query Q_Transacao;
    platform::db::UpdateSQL Upd_Transacao;
    // A bank movement of the payment, opened empty; a posted row is written at once.
    platform::db::Query Q_MovimentoBancario;
    platform::db::UpdateSQL Upd_MovimentoBancario;

    // --- State other dialogs read ---
    korva::TParametrizacaoImpressoraCheque vParametrizacaoImpressoraCheque;
    int V_UtilizaEmpresaLocalConformeContaCorrente = 0;
    qint64 empresa = 0;
    qint64 codigo_fornecedor = 0;
    qint64 seqTransacaoPag = 0;
    int indice_titulo = 0;
    int indice_conta_default = 0;
    int moeda_nacional = 0;
    int moeda_estrangeira1 = 0;
    QString cifra_nacional;
    QString cifra_estrangeira1;
    int imprime_cheque_avulso = 0;
    int permite_cancelar = 0;
    QString sql_anterior_titulo;
    QString sql_anterior;
    QString v_sql_anterior_titulo;
    int multa1 = 0, mora1 = 0, outros1 = 0, desconto_ate1 = 0, abatimento1 = 0, desconto_diario1 = 0;
    int multa2 = 0, mora2 = 0, outros2 = 0, desconto_ate2 = 0, abatimento2 = 0, desconto_diario2 = 0;
    int Agrupa = 0;

    // Call points the write-off dialogs fill: the dialog that completes the
    // prepared payment, and the advance-balance notice (false stops).
    std::function<void(const EntregaBaixa&)> AbreDialogoBaixa;
    // Fills the write-off dialog's call points before it is shown.
    std::function<void(TF_Pagamento_Titulo_Novo_Baixa&)> ConfiguraDialogoBaixa;
    std::function<bool()> AvisoSaldoAdiantamento;
    int BaixarPeloFechamentoViagem() const { return FBaixarPeloFechamentoViagem; }
    void SetBaixarPeloFechamentoViagem(int valor) { FBaixarPeloFechamentoViagem = valor; }

    // --- Controls ---
    QToolButton* b_seleciona = nullptr;
    QToolButton* B_imprimir_cheques = nullptr;
    QToolButton* b_detalhes = nullptr;
    QFrame* Pnl_EmpresaLocal = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;
    QFrame* Panel3 = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;
    platform::ui::DateEdit* DateEdit3 = nullptr;
    TNumEdit* Edit3 = nullptr;
    QToolButton* b_fornecedor = nullptr;
    QLabel* Label2 = nullptr;
    TNumEdit* EdtGrupoEmpenho = nullptr;
    QToolButton* SpdB_GrupoEmpenho = nullptr;
    QLabel* Lbl_DescricaoGrupoEmpenho = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TNumEdit* Edit1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    platform::ui::DateEdit* DateEdit1 = nullptr;
    platform::ui::DateEdit* DateEdit2 = nullptr;
    TNumEdit* edtRemessaPagto = nullptr;
    QToolButton* B_RemessaPagto = nullptr;
    QToolButton* b_executa = nullptr;
    QToolButton* SpeedButton_Executa = nullptr;
    TNumEdit* edtIndice = nullptr;
    QToolButton* btnInidce = nullptr;
    QLabel* lblDescricaoIndice = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabS_BaixasEstornadas = nullptr;
    // The content of tab "Baixas Estornadas".
    TAbaBaixasEstornadas* BaixasEstornadas = nullptr;
    // The content of "Títulos Pagos".
    AbaTitulosPagos* TitulosPagos = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* b_banco = nullptr;
    QLabel* Label5 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    platform::ui::DBGrid* cxGridTitulosAbertosDBTV = nullptr;
    QFrame* Panel7 = nullptr;
    QToolButton* SpB_MarcarTodos = nullptr;
    QToolButton* SpB_DesmarcarTodos = nullptr;
    QToolButton* SpB_InverteSelecao = nullptr;
    QLabel* LbNacional = nullptr;
    QLabel* DBText1 = nullptr;
    QLabel* LbEstrangeira1 = nullptr;
    QLabel* DBText2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* InsereTtulos1 = nullptr;

    // --- Handlers ---
    void PageControl1Change();
    void b_detalhesClick();
    void b_executaClick();
    void Reativa_Sql();
    void Edit2Exit();
    void b_bancoClick();
    void SpB_MarcarTodosClick();
    void SpB_DesmarcarTodosClick();
    void SpB_InverteSelecaoClick();
    void ComboBox1Change();
    void Edit1Exit();
    void Edit4Exit();
    void Edit3Exit();
    void b_fornecedorClick();
    void edtRemessaPagtoExit();
    void B_RemessaPagtoClick();
    void edtIndiceExit();
    void btnInidceClick();
    void EdtGrupoEmpenhoExit();
    void SpdB_GrupoEmpenhoClick();
    void DBLookupComboBox1CloseUp();
    void DBLookupComboBox2CloseUp();
    void InsereTtulos1Click();
    void preencheFiltroCriterio();
    // "&Baixar": prepares the payment of the marked titles.
    void SpeedButton3Click();

    // --- Public operations ---
    // Positions the window on one title: "B" ready for a write-off through
    // the key filter; false when the title is refused or anything fails.
    // Other kinds open the payments tab from dataBase to today's server
    // date and answer whether it lists the title.
    bool InicializaDados(double empresaLocal, double empresa, double sequencialTitulo, double codigoTipoBaixa,
                         double Desconto, const QDate& dataBase, const QString& Tipo);
    // The receipt of the titles just written off (key lists 0, 99 and 12),
    // in the configured layout.
    void ImprimeReciboPagamento();
    // Runs "&Baixar" without a user; whether the title was written off.
    bool executarBaixa(double sequencialTitulo);
    // The row cancellation of the payments tab on its current row (with its
    // question); whether the title is open afterwards. Without the right to
    // cancel it refuses and writes nothing.
    bool executarCancelamento(double sequencialTitulo);
    void validaSelecaoTitulosExterior() {}
    void AtualizaMoeda(qint64 sequencial_titulo_pagar, qint64 moeda);
    // Prints the cheque of a bank movement on this workstation's cheque
    // printer (read at show): the company filter's city for the escape
    // family, the local company's for the libraries.
    void Impressao_Cheque(qint64 seqMovimentoBancario);
    std::optional<platform::Decimal> ValorIndice(int codigo_indice, const QDate& data_base);
    static platform::Decimal Redonda(const platform::Decimal& VR, int casas);
    // The text of a row's VALOR: its value in its currency's mask.
    static QString ValorGetText(const platform::db::DataSet& linhas);

    // The payment flags (Q_ParametrosFinanceiro) of a company.
    void AbreParametrosFinanceiro(qint64 codigoEmpresa);
    // The company of the current row of each list (0 when none).
    qint64 EmpresaFiltro() const;
    qint64 EmpresaLocal() const;
    QString CidadeFiltro() const;
    QString CidadeLocal() const;
    int Criterio() const;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    bool baixando_ = false;  // "&Baixar" under way
    void CarregaEmpresas(QComboBox* combo, platform::db::Query& query);
    void PosicionaEmpresa(QComboBox* combo, platform::db::Query& query, qint64 codigo);
    int LiberacaoPagamento();
    // Opens the flags for the company filter when closed.
    bool LiberacaoPagamentoAberta();
    void AbreAuxiliarRegistraMoedas();
    void AposAbrirLista();
    void AtualizaTotais();
    void AtivaBotoesLista();
    void ProcuraTitulos(const QString& sql, const char* parametro, const QVariant& valor, QWidget* campo,
                        const QString& segundaLinhaLiberado);
    void ReabrePelaChave();
    void ValidaEspecieUsuario(const QString& usuario, qint64 sequencialTitulo);
    int RetornaUtilizaEmpresaLocalCC(qint64 codigoEmpresa);
    void MostraControlesCriterio();
    void PreparaBaixa();
    // The checks and values of a work row before it is stored.
    void Q_Pagamento_TituloBeforePost();
    // Binds whichever of ID_TRANSACAO_PAGAMENTO, DATA_BASE and USUARIO the text has.
    void LigaParametrosLinhas(platform::db::Query& linhas);
    // The value formats of a work-row dataset; VALOR follows its row's currency.
    static void FormataLinhas(platform::db::Query& linhas);
    // Copies the work rows into the posted rows through Q_Transacao.
    void GravaLinhasEfetuadas(platform::db::Transaction& transacao);
    // The cancellation road: one title, reviewed in the detail, then filed
    // for approval or posted.
    void BaixaCancelamento(qint64 codigoTipo, const QString& textoTipo, const korva::pagamento::ParametrosBaixa& parametros);
    // Header and work rows of the prepared payment, in one transaction.
    void GravaTransacao(const QString& textoTipo, const std::vector<korva::registros::pagar::LinhaTransacaoTitulo>& linhas);
    void EntregaAoDialogo(const EntregaBaixa& entrega);

    int FBaixarPeloFechamentoViagem = 0;
    int criterioAnterior_ = -1;
};

extern TF_Pagamento_Titulo_Novo* F_Pagamento_Titulo_Novo;
