/*
 * Edits one credit and settles titles, cheques and returns against it, each kind in its own tab
 * and list. Before a settlement is written the credit itself is saved and given its bank movement,
 * because the new rows hang on both. Quick settlements go straight to the identification routines,
 * while the detailed ones insert a row in a cached query, fill it through a one-time hook and let
 * a dialog save it. After each operation the affected list is read again and the totals are
 * recalculated from the database. Refusals end in an Abort exception, so code after a failed check
 * does not run.
 */
#include "src/settlement/PostagemEmCurso.h"
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/settlement/IdentificacaoTituloCredito.h"
#include "src/settlement/RegrasIdentificacaoTitulo.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoCreditoDetalhe.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"
#include "src/settlement/ChequesIdentificacaoCredito.h"
#include "src/settlement/SQLChequeIdentificado.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe_Devolucao.h"
#include "src/settlement/U_Identificacao_Credito_Cheque.h"
#include "src/settlement/U_Identificacao_Credito_Titulo.h"
#include "src/settlement/SQLLiquidacaoTituloModifica.h"

#include "ui_U_Identificacao_Credito_Detalhe.h"

#include <QAction>
#include <QComboBox>
#include <QAbstractButton>
#include <QMenu>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace korva::liquidacao::credito;
using platform::Decimal;
using platform::db::DataSetState;
using korva::FormatFloat;
using korva::HabilitaCampo;
using korva::RetornaDataServidor;

namespace {

using Colunas = std::initializer_list<std::pair<const char*, const char*>>;

// Columns appear in the order of the list given. The grid is read-only, so rows change through the
// buttons and dialogs and not by typing in a cell.
void MontaGrade(platform::ui::DBGrid* grade, platform::db::DataSource* fonte, Colunas colunas)
{
    grade->SetDataSource(fonte);
    grade->SetReadOnly(true);
    for (const auto& [campo, titulo] : colunas) {
        platform::ui::GridColumn* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

QString Dinheiro(const Decimal& valor) { return FormatFloat(QStringLiteral("###,###,###,##0.00"), valor); }

// Keeps "no code" apart from code 0: a null field or one holding only blanks gives nullopt, and
// callers pass that on or skip the assignment.
std::optional<qint64> Codigo(const platform::db::Field* f)
{
    if (f->IsNull() || f->AsString().trimmed().isEmpty())
        return std::nullopt;
    return f->AsLargeInt();
}

// The grid stays quiet while its rows are walked, and wakes again whatever happens.
class GradeSuspensa {
public:
    explicit GradeSuspensa(platform::db::Query& q) : q_(q) { q_.DisableControls(); }
    ~GradeSuspensa()
    {
        // The cursor ends on the first row and not where it stood before the walk, so whatever is
        // needed from a row must be read inside the scope. It moves before the controls wake,
        // which spares the grid the jump.
        q_.First();
        q_.EnableControls();
    }
    GradeSuspensa(const GradeSuspensa&) = delete;
    GradeSuspensa& operator=(const GradeSuspensa&) = delete;

private:
    platform::db::Query& q_;
};

// Only an explicit Yes counts; any other result of the box is taken as a refusal.
bool Pergunta(const QString& texto)
{
    return platform::ui::MessageDlg(texto, platform::ui::mtConfirmation, platform::ui::mbYesNo)
           == platform::ui::mrYes;
}

}  // namespace

// Builds the window once around the credits data source: controls first, then queries and their
// events, then the two dialogs, then grids and signals. The order matters, since the dialogs and
// grids are bound to data sources whose queries are configured by then, and the handlers use the
// member pointers copied from ui_.
TF_Identificacao_Credito_Detalhe::TF_Identificacao_Credito_Detalhe(platform::db::DataSource& creditos, QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Identificacao_Credito_Detalhe>())
{
    SetName(QStringLiteral("F_Identificacao_Credito_Detalhe"));
    SetCaption(QStringLiteral("Identificação de Créditos"));
    MontaCorpo(*this, *ui_);
    korva::VinculaCampos(*this, creditos);
    // Shown, never typed into: the field link decides, not the edit's own flag.
    for (platform::ui::DBEdit* e : {ui_->DBEditConta, ui_->DBEditNomeConta, ui_->DBEditCodigoBanco, ui_->DBEditNomeBanco,
                                    ui_->DBEditCodigoAgencia, ui_->DBEditNomeAgencia, ui_->DBEditIndice,
                                    ui_->DBEditDescricaoHistorico, ui_->DBEditDescricaoTipoBaixa, ui_->DBEditRazaoSocial})
        e->SetReadOnly(true);
    // A credit is never started here: the list's Novo does it.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);

    // These members are plain copies of the ui_ pointers, so the handlers and other code can reach
    // the controls without the generated class. They must be set before the signals below are
    // connected, because several connections use them.
    grdTitulos = ui_->grdTitulos;
    grdCheques = ui_->grdCheques;
    grdDevolucoes = ui_->grdDevolucoes;
    edPesquisaTitulo = ui_->edPesquisaTitulo;
    B_Baixar = ui_->B_Baixar;
    edDataIdentificacao = ui_->edDataIdentificacao;
    edDataIdentificacaoCheque = ui_->edDataIdentificacaoCheque;
    B_ExcluiTitulo = ui_->B_ExcluiTitulo;
    edPesquisaCheque = ui_->edPesquisaCheque;
    B_BaixarCheque = ui_->B_BaixarCheque;
    B_ExcluiCheque = ui_->B_ExcluiCheque;
    B_AdicionaDevolucao = ui_->B_AdicionaDevolucao;
    B_ExcluiDevolucao = ui_->B_ExcluiDevolucao;
    lbValorPendente = ui_->lbValorPendente;
    lbTotalTitulos = ui_->lbTotalTitulos;
    lbTotalCheques = ui_->lbTotalCheques;
    lbTotalDevolucoes = ui_->lbTotalDevolucoes;
    pcIdentificacao = ui_->pcIdentificacao;
    PanelCliente = ui_->PanelCliente;
    PanelDataAlteracao = ui_->PanelDataAlteracao;
    b_Cliente = ui_->b_Cliente;
    b_Historico = ui_->b_Historico;
    b_Especie = ui_->b_Especie;
    b_TipoBaixa = ui_->b_TipoBaixa;
    cbCriterioCheque = ui_->cbCriterioCheque;
    edBancoCheque = ui_->edBancoCheque;
    edAgenciaCheque = ui_->edAgenciaCheque;
    edContaCheque = ui_->edContaCheque;
    B_BaixarDetalhes = ui_->B_BaixarDetalhes;
    B_ModificaTitulo = ui_->B_ModificaTitulo;
    B_BaixarChequeDetalhes = ui_->B_BaixarChequeDetalhes;
    B_ModificaCheque = ui_->B_ModificaCheque;
    b_PesquisaTitulo = ui_->b_PesquisaTitulo;
    b_PesquisaCheque = ui_->b_PesquisaCheque;

    for (platform::db::Query* q : {&Q_Titulo, &Q_Cheque, &Q_DevolucaoCredito})
        q->SetDatabase(&Data_Base());
    // The texts carry one parameter each, filled by the matching Abre method: "movimento" for
    // titles, "credito" for cheques and returns.
    Q_Titulo.SQL().SetText(sql::TextoTitulosIdentificados());
    Q_Cheque.SQL().SetText(sql::TextoChequesIdentificados());
    Q_DevolucaoCredito.SQL().SetText(sql::TextoDevolucoesCredito());
    // The dialogs edit the lists' rows in the cache; their saves write them.
    for (platform::db::Query* q : {&Q_Titulo, &Q_Cheque}) {
        q->SetCachedUpdates(true);
        // Both queries share one hook. It is set only around a detailed settlement, which fills
        // the new row through it; at other times it is empty and an inserted row stays as the
        // dataset made it.
        q->AfterInsert = [this](platform::db::DataSet&) {
            if (preencheNovaLinha_)
                preencheNovaLinha_();
        };
    }
    // Posting from a dialog passes through AntesDeGravarLinha, where an Abort stops the post. The
    // flag tells it whether the row is a title, which has one more check on the gross value.
    Q_Titulo.BeforePost = [this](platform::db::DataSet&) { AntesDeGravarLinha(Q_Titulo, true); };
    Q_Cheque.BeforePost = [this](platform::db::DataSet&) { AntesDeGravarLinha(Q_Cheque, false); };
    for (platform::db::Query* q : {&Q_Titulo, &Q_Cheque})
        q->AfterPost = [this](platform::db::DataSet&) { HabilitaCamposInsercao(); };
    // One dialog of each kind serves the whole life of the window. Whatever differs between two
    // uses, such as credit, Tag or enabled values, must therefore be set again before each
    // opening, or the previous use shows through.
    F_Titulo = std::make_unique<TF_Identificacao_Credito_Titulo>(this);
    F_Titulo->Vincula(DS_Titulo);
    F_Cheque = std::make_unique<TF_Identificacao_Credito_Cheque>(this);
    F_Cheque->Vincula(DS_Cheque);
    // The formats are set on opening, when the fields exist to receive them, and again on each
    // reopening of the list.
    Q_Titulo.AfterOpen = [this](platform::db::DataSet&) {
        for (const char* c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
            Q_Titulo.FieldByName(QLatin1String(c))->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_Cheque.AfterOpen = [this](platform::db::DataSet&) {
        for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO"})
            Q_Cheque.FieldByName(QLatin1String(c))->DisplayFormat = QStringLiteral("##,###,###,##0.00");
    };
    Q_DevolucaoCredito.AfterOpen = [this](platform::db::DataSet&) {
        Q_DevolucaoCredito.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral(",0.00");
    };
    MontaGrade(grdTitulos, &DS_Titulo,
               {{"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"NUMERO_TITULO", "Título"}, {"CODIGO_ESPECIE", "Espécie"},
                {"FAVORECIDO", "Cliente"}, {"NOME_FANTASIA_CEDENTE", "Cedente"}, {"VALOR_BRUTO", "Bruto"},
                {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Líquido"},
                {"ID_ORDEM_VENDA", "Ordem Venda"}, {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
                {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente"}});
    MontaGrade(grdCheques, &DS_Cheque,
               {{"SEQUENCIAL_CHEQUE_PRE", "Chave"}, {"NUMERO_CHEQUE", "Cheque"}, {"VALOR_BRUTO", "Bruto"},
                {"VALOR_LIQUIDO", "Líquido"}});
    MontaGrade(grdDevolucoes, &DS_DevolucaoCredito,
               {{"DATA", "Data"}, {"NUMERO_CONTA", "Conta"}, {"CODIGO_ESPECIE_MOVIMENTO", "Espécie"},
                {"DOCUMENTO", "Documento"}, {"DESCRICAO_HISTORICO", "Histórico"}, {"VALOR", "Valor"}});

    using platform::ui::On;
    // Qt emits clicked for the user's action but not for setChecked, so code that sets the radio
    // buttons has to call TipoClick itself, as FormShow does.
    On(ui_->rbIndefinido, &QRadioButton::clicked, this, &TF_Identificacao_Credito_Detalhe::TipoClick);
    On(ui_->rbAdiantamento, &QRadioButton::clicked, this, &TF_Identificacao_Credito_Detalhe::TipoClick);
    On(b_Cliente, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe::b_ClienteClick);
    On(b_Historico, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe::b_HistoricoClick);
    On(b_Especie, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe::b_EspecieClick);
    On(b_TipoBaixa, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe::b_TipoBaixaClick);
    // editingFinished comes with Enter or loss of focus. The lookups write the field by program
    // and so call the same exit handlers directly.
    On(ui_->DBEditCliente, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe::e_ClienteExit);
    On(ui_->DBEditHistorico, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe::e_HistoricoExit);
    On(ui_->DBEditTipoBaixa, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe::e_TipoBaixaExit);
    On(B_Baixar, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_BaixarClick);
    On(B_BaixarDetalhes, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_BaixarDetalhesClick);
    On(B_ModificaTitulo, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_ModificaTituloClick);
    On(b_PesquisaTitulo, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe::b_PesquisaTituloClick);
    // The grids' double click and menus act only while their button may (never in a view-only credit).
    On(grdTitulos, &QAbstractItemView::doubleClicked, [this] {
        if (B_ModificaTitulo->isEnabled())
            B_ModificaTituloClick();
    });
    // textChanged also fires when the code clears the edit, so emptying the search after a
    // settlement disables both buttons again.
    On(edPesquisaTitulo, &QLineEdit::textChanged, [this] {
        B_Baixar->setEnabled(!edPesquisaTitulo->text().isEmpty());
        B_BaixarDetalhes->setEnabled(!edPesquisaTitulo->text().isEmpty());
    });
    On(B_ExcluiTitulo, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_ExcluiTituloClick);
    On(B_BaixarCheque, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_BaixarChequeClick);
    On(B_BaixarChequeDetalhes, &QPushButton::clicked, this,
       &TF_Identificacao_Credito_Detalhe::B_BaixarChequeDetalhesClick);
    On(B_ModificaCheque, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_ModificaChequeClick);
    On(b_PesquisaCheque, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe::b_PesquisaChequeClick);
    On(grdCheques, &QAbstractItemView::doubleClicked, [this] {
        if (B_ModificaCheque->isEnabled())
            B_ModificaChequeClick();
    });
    On(cbCriterioCheque, qOverload<int>(&QComboBox::currentIndexChanged), this,
       &TF_Identificacao_Credito_Detalhe::CriterioChequeMudou);
    On(edPesquisaCheque, &QLineEdit::textChanged, [this] {
        B_BaixarCheque->setEnabled(!edPesquisaCheque->text().isEmpty());
        B_BaixarChequeDetalhes->setEnabled(!edPesquisaCheque->text().isEmpty());
    });
    // Called once by hand, since no index change has happened yet: it brings the bank, branch and
    // account edits in line with the starting criterion.
    CriterioChequeMudou();
    // The grids' and the search edit's menus: each item presses its button
    // while that is enabled (none: the item does nothing).
    auto menu = [](QWidget* alvo, std::initializer_list<std::tuple<QString, QKeySequence, QAbstractButton*>> itens) {
        auto* m = new QMenu(alvo);
        for (const auto& [texto, atalho, botao] : itens) {
            auto* item = new QAction(texto, alvo);
            item->setShortcut(atalho);
            // Return and Ctrl+Delete are used by more than one grid in this window. Limiting each
            // shortcut to its focused widget keeps them from clashing.
            item->setShortcutContext(Qt::WidgetShortcut);
            // The action must be added to the widget itself as well as to the menu: a widget
            // shortcut answers only through a widget that holds the action.
            alvo->addAction(item);
            m->addAction(item);
            if (botao)
                On(item, &QAction::triggered, [b = botao] {
                    if (b->isEnabled())
                        b->click();
                });
        }
        // The custom policy replaces the widget's own context menu, including the standard cut and
        // paste menu of the search edit.
        alvo->setContextMenuPolicy(Qt::CustomContextMenu);
        On(alvo, &QWidget::customContextMenuRequested, [m, alvo](const QPoint& p) { m->popup(alvo->mapToGlobal(p)); });
    };
    menu(edPesquisaTitulo, {{QStringLiteral("Baixar (&Detalhes)"), QKeySequence(Qt::CTRL | Qt::Key_Return), B_BaixarDetalhes}});
    menu(grdTitulos, {{QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return), B_ModificaTitulo},
                      {QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiTitulo}});
    // The cheque grid's "&Modifica" is bound to nothing: it does nothing.
    menu(grdCheques, {{QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return), nullptr},
                      {QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiCheque}});
    menu(grdDevolucoes, {{QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), B_AdicionaDevolucao},
                         {QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiDevolucao}});
    On(B_ExcluiCheque, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_ExcluiChequeClick);
    On(B_AdicionaDevolucao, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_AdicionaDevolucaoClick);
    On(B_ExcluiDevolucao, &QPushButton::clicked, this, &TF_Identificacao_Credito_Detalhe::B_ExcluiDevolucaoClick);
    On(pcIdentificacao, &QTabWidget::currentChanged, this, &TF_Identificacao_Credito_Detalhe::AbaMudou);
    // F3 presses an edit's lookup button, only while that button is enabled.
    using Pesquisa = void (TF_Identificacao_Credito_Detalhe::*)();
    // Pairs each edit with the button that gates the key and the lookup to run. The lookup is
    // called directly, so the button's enabled state has to be tested by hand in the handler.
    const std::pair<QLineEdit*, std::pair<QToolButton*, Pesquisa>> pesquisas[] = {
        {ui_->DBEditCliente, {b_Cliente, &TF_Identificacao_Credito_Detalhe::b_ClienteClick}},
        {ui_->DBEditHistorico, {b_Historico, &TF_Identificacao_Credito_Detalhe::b_HistoricoClick}},
        {ui_->DBEditEspecie, {b_Especie, &TF_Identificacao_Credito_Detalhe::b_EspecieClick}},
        {ui_->DBEditTipoBaixa, {b_TipoBaixa, &TF_Identificacao_Credito_Detalhe::b_TipoBaixaClick}},
    };
    for (const auto& [campo, alvo] : pesquisas)
        new platform::ui::EventHandler(campo, QEvent::KeyPress, [this, alvo = alvo](QEvent& e) {
            if (static_cast<QKeyEvent&>(e).key() != Qt::Key_F3 || !alvo.first->isEnabled())
                return false;
            platform::ui::RunGuarded(this, [&] { (this->*alvo.second)(); });
            return true;
        });
    // F3 in the searches: their lookups.
    for (auto [campo, pesquisa] : {std::pair{edPesquisaTitulo, &TF_Identificacao_Credito_Detalhe::b_PesquisaTituloClick},
                                   std::pair{edPesquisaCheque, &TF_Identificacao_Credito_Detalhe::b_PesquisaChequeClick}})
        new platform::ui::EventHandler(campo, QEvent::KeyPress, [this, pesquisa = pesquisa](QEvent& e) {
            // Here the condition is an open credits dataset and not an enabled button; the lookups
            // themselves also stop when that dataset is empty.
            if (static_cast<QKeyEvent&>(e).key() != Qt::Key_F3 || !MainTable || !MainTable->Active())
                return false;
            platform::ui::RunGuarded(this, [&] { (this->*pesquisa)(); });
            return true;
        });
}

// Defined here, where the generated form class is complete, as the unique_ptr that holds it needs
// for its deletion.
TF_Identificacao_Credito_Detalhe::~TF_Identificacao_Credito_Detalhe() = default;

// False also when there is no MainTable, so callers may use it without a null test of their own.
// Edit and Insert both count as editing.
bool TF_Identificacao_Credito_Detalhe::Editando() const
{
    return MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert);
}

// Reads the current row without testing MainTable, so callers must first have made sure that it is
// there, open and not empty.
qint64 TF_Identificacao_Credito_Detalhe::Credito() const
{
    return MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CREDITO_INDEFINIDO"))->AsLargeInt();
}

// Brings the window in line with the current credit. Titles are loaded here, cheques and returns
// only when their tab is opened; the total still covers the three kinds, because it is read from
// the database and not from the lists.
void TF_Identificacao_Credito_Detalhe::FormShow()
{
    FirstTabField = ui_->rbIndefinido;
    TF_DetailGrid2::FormShow();
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    AbreTitulos();
    CalculaValorTotal();
    const bool adiantamento = MainTable->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("A");
    // The radio buttons follow the stored type: "A" marks the advance and anything else, null
    // included, the undefined credit. TipoClick is called afterwards because setChecked does not
    // trigger it.
    ui_->rbAdiantamento->setChecked(adiantamento);
    ui_->rbIndefinido->setChecked(!adiantamento);
    TipoClick();
    if (Editando())
        HabilitaCamposInsercao();
    // Today, unless the company identifies at the credit's own date.
    const bool naEntrada = sql::DataIdentificacaoNaEntrada(Credito());
    const QDate data = naEntrada ? MainTable->FieldByName(QStringLiteral("DATA"))->AsDateTime().date()
                                 : RetornaDataServidor().date();
    for (platform::ui::DateEdit* e : {edDataIdentificacao, edDataIdentificacaoCheque}) {
        // When the date is dictated by the credit's own entry date the edits are locked; otherwise
        // they start at the server's date and the user may change it.
        e->setEnabled(!naEntrada);
        e->SetDate(data);
    }
    // If another tab was current this fires AbaMudou, which does nothing for the titles tab; its
    // list was already opened above.
    pcIdentificacao->setCurrentWidget(ui_->tsTitulos);
}

// Titles are found by the credit's bank movement, unlike cheques and returns, which go by the
// credit's key. A new credit must therefore have received its movement before this list can show
// what was settled on it. Closing first also drops cached rows that were not written.
void TF_Identificacao_Credito_Detalhe::AbreTitulos()
{
    Q_Titulo.Close();
    Q_Titulo.ParamByName(QStringLiteral("movimento"))
        ->SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsVariant());
    Q_Titulo.Open();
}

void TF_Identificacao_Credito_Detalhe::AbreCheques()
{
    Q_Cheque.Close();
    Q_Cheque.ParamByName(QStringLiteral("credito"))->SetValue(Credito());
    Q_Cheque.Open();
}

void TF_Identificacao_Credito_Detalhe::AbreDevolucoes()
{
    Q_DevolucaoCredito.Close();
    Q_DevolucaoCredito.ParamByName(QStringLiteral("credito"))->SetValue(Credito());
    Q_DevolucaoCredito.Open();
}

// Loads a list when its tab is entered, so Q_Cheque and Q_DevolucaoCredito stay closed until then;
// that is why the handlers acting on their rows test Active() first. The titles tab returns
// without a reload, as its list is open since FormShow and refreshed after each operation on it.
void TF_Identificacao_Credito_Detalhe::AbaMudou(int)
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    if (pcIdentificacao->currentWidget() == ui_->tsCheques) {
        cbCriterioCheque->setCurrentIndex(0);
        // Setting index 0 signals nothing when 0 is already current, so the reset is called
        // explicitly to clear an old search in that case too.
        CriterioChequeMudou();
        cbCriterioCheque->setFocus();
        AbreCheques();
    }
    else if (pcIdentificacao->currentWidget() == ui_->tsDevolucoes)
        AbreDevolucoes();
    else
        return;
    CalculaValorTotal();
}

// Totals come from the database, plus an amount not written yet. With Soma() at 550.00 and
// adicional at 100.00, ValorTotal becomes 650.00, and on a credit of 1000.00 the pending label
// shows 350.00. Without a current credit it returns adicional and leaves ValorTotal and the labels
// untouched.
Decimal TF_Identificacao_Credito_Detalhe::CalculaValorTotal(const Decimal& adicional)
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return adicional;
    const sql::TotaisCredito t = sql::Totais(Credito());
    lbTotalTitulos->setText(Dinheiro(t.titulos));
    lbTotalCheques->setText(Dinheiro(t.cheques));
    lbTotalDevolucoes->setText(Dinheiro(t.devolucoes));
    ValorTotal = adicional + t.Soma();
    lbValorPendente->setText(Dinheiro(MainTable->FieldByName(QStringLiteral("VALOR"))->AsDecimal() - ValorTotal));
    return ValorTotal;
}

// True means that the total exceeds the credit, so callers stop on true. With 950.00 already
// identified and adicional at 100.00, it holds 1050.00 against the credit's value. That value is
// taken from the row as it stands, with changes not saved yet. Without a current credit the answer
// is false.
bool TF_Identificacao_Credito_Detalhe::ValidaTotalCredito(const Decimal& adicional)
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return false;
    const Decimal total = CalculaValorTotal(adicional);
    const bool ultrapassa = TotalUltrapassa(MainTable->FieldByName(QStringLiteral("VALOR"))->AsDecimal(), total);
    if (ultrapassa)
        platform::ui::MessageDlg(kTotalUltrapassa, platform::ui::mtError, {platform::ui::mbOK});
    // The label shows the stored state again.
    CalculaValorTotal();
    return ultrapassa;
}

// The SQL routine decides and writes; this method only mirrors its result in the open row. Manter
// means nothing changed, Limpar empties the date, and the remaining case puts today's server date
// there, without the time.
void TF_Identificacao_Credito_Detalhe::AtualizaDataIdentificacao()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    const DataIdentificacao feito = sql::AtualizaDataIdentificacao(Credito());
    if (feito == DataIdentificacao::Manter)
        return;
    // The row follows what was written, without counting as a change of it.
    platform::db::Field* data = MainTable->FieldByName(QStringLiteral("DATA_IDENTIFICACAO"));
    // Remembered before Edit(), since Editando() is true afterwards. If the user was already
    // editing, the row stays open and the unfinished changes are not posted along with this field.
    const bool editava = Editando();
    if (!editava)
        MainTable->Edit();
    if (feito == DataIdentificacao::Limpar)
        data->Clear();
    else
        data->SetAsDateTime(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
    if (!editava)
        MainTable->Post();
}

void TF_Identificacao_Credito_Detalhe::AtualizaMoeda(qint64 sequencialTituloReceber, qint64 moeda)
{
    sql::AtualizaMoeda(sequencialTituloReceber, moeda);
}

// Writes the client to the database and then mirrors it in the row, posting only if the row was
// not already being edited. Zero means that no client is left: B_ExcluiTituloClick passes it when
// the last title goes, and the field then gets 0 and not null.
void TF_Identificacao_Credito_Detalhe::AtualizaClientePrimeiraIdentificacao(qint64 cliente)
{
    sql::AtualizaClientePrimeiraIdentificacao(Credito(), cliente);
    platform::db::Field* campo = MainTable->FieldByName(QStringLiteral("CLIENTE_PRIMEIRA_IDENTIFICACAO"));
    const bool editava = Editando();
    if (!editava)
        MainTable->Edit();
    campo->SetValue(cliente != 0 ? QVariant(cliente) : QVariant(0));
    if (!editava)
        MainTable->Post();
}

// Applies the chosen type to the window and, while editing, to the row. Panels follow the type in
// any state, but fields are touched only in edit or insert, so showing a credit that is merely
// browsed changes nothing in it.
void TF_Identificacao_Credito_Detalhe::TipoClick()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    const QString tipo = ui_->rbIndefinido->isChecked() ? QStringLiteral("I") : QStringLiteral("A");
    const bool editando = Editando();
    // The comparison matters because FormShow also comes through here: assigning an equal value
    // could mark an untouched credit as modified and make GravaCreditoAntesDaLinha save it.
    if (editando && MainTable->FieldByName(QStringLiteral("TIPO"))->AsString() != tipo)
        MainTable->FieldByName(QStringLiteral("TIPO"))->SetAsString(tipo);
    PanelCliente->setVisible(tipo != QLatin1String("I"));
    // An undefined credit has no client, so code and name go together. Fields already null are
    // skipped, which keeps the row from counting as changed.
    if (tipo == QLatin1String("I") && editando)
        for (const char* campo : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE"})
            if (platform::db::Field* f = MainTable->FieldByName(QLatin1String(campo)); !f->IsNull())
                f->Clear();
    ui_->tsTitulos->setEnabled(true);
    ui_->tsCheques->setEnabled(true);
    const bool mostra = MostraDataAlteracao(tipo, MainTable->FieldByName(QStringLiteral("TIPO_CRIACAO"))->AsString());
    PanelDataAlteracao->setVisible(mostra);
    if (!editando)
        return;
    // The date is stamped once: one already there is kept when the type is clicked again, and it
    // is removed when the panel no longer applies. Here the time of day is stored too.
    platform::db::Field* data = MainTable->FieldByName(QStringLiteral("DATA_ALTERACAO_TIPO"));
    if (mostra && data->IsNull())
        data->SetAsDateTime(RetornaDataServidor());
    else if (!mostra && !data->IsNull())
        data->Clear();
}

// Movement data can be typed only while the credit is being inserted. Once saved, the row is in
// Edit and not in Insert, so the same call locks the fields; this is why it is repeated after each
// save that may have changed the state.
void TF_Identificacao_Credito_Detalhe::HabilitaCamposInsercao()
{
    const bool inserindo = MainTable && MainTable->State() == DataSetState::Insert;
    for (QWidget* e : {ui_->DBEditHistorico, ui_->DBEditEspecie, ui_->DBEditDocumento, ui_->DBEditValor,
                       ui_->DBEditTipoBaixa, ui_->DBEditData})
        HabilitaCampo(e, inserindo ? 1 : 0);
    for (QToolButton* b : {b_Historico, b_Especie, b_TipoBaixa})
        b->setEnabled(inserindo);
}

// F_PesquisaGlobal is one object shared by the lookups, so each of them sets its query, result
// column and search mode before opening it. A cancelled search returns an invalid or null value
// and leaves the field as it was.
void TF_Identificacao_Credito_Detalhe::b_ClienteClick()
{
    ui_->DBEditCliente->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaClientes());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(escolhido.toLongLong());
    // Assigning the field does not fire the edit's editingFinished, so the name is fetched by
    // calling the exit handler directly.
    e_ClienteExit();
}

// Refreshes the name from the code, in edit or insert only. When the lookup finds no name the old
// one is cleared, so a name never stays beside a code it does not belong to.
void TF_Identificacao_Credito_Detalhe::e_ClienteExit()
{
    if (!Editando())
        return;
    const QString nome = sql::RazaoSocialCliente(Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))));
    platform::db::Field* razao = MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    if (nome.isEmpty())
        razao->Clear();
    else
        razao->SetAsString(nome);
}

void TF_Identificacao_Credito_Detalhe::b_HistoricoClick()
{
    ui_->DBEditHistorico->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaHistoricos());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_HISTORICO"))->SetValue(escolhido.toLongLong());
    e_HistoricoExit();
}

// A blank code leaves description and kind as they are. With a code, both are replaced by what the
// history gives, so a kind typed earlier is overwritten, and an empty result clears its field.
void TF_Identificacao_Credito_Detalhe::e_HistoricoExit()
{
    if (!Editando())
        return;
    const auto codigo = Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_HISTORICO")));
    if (!codigo)
        return;
    const sql::HistoricoCredito h = sql::HistoricoSemTransferencia(codigo);
    for (const auto& [campo, valor] : {std::pair<const char*, QString>{"DESCRICAO_HISTORICO", h.descricao},
                                       std::pair<const char*, QString>{"CODIGO_ESPECIE_MOVIMENTO", h.especie}}) {
        platform::db::Field* f = MainTable->FieldByName(QLatin1String(campo));
        if (valor.isEmpty())
            f->Clear();
        else
            f->SetAsString(valor);
    }
}

// The kind is a text code with no description in the row, so it is stored as a string and no exit
// handler follows.
void TF_Identificacao_Credito_Detalhe::b_EspecieClick()
{
    ui_->DBEditEspecie->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaEspecies());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->SetAsString(escolhido.toString());
}

void TF_Identificacao_Credito_Detalhe::b_TipoBaixaClick()
{
    ui_->DBEditTipoBaixa->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaTiposBaixa());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"))->SetValue(escolhido.toLongLong());
    e_TipoBaixaExit();
}

// Unlike the history, a blank code is passed on to the lookup here, and an empty answer clears the
// description.
void TF_Identificacao_Credito_Detalhe::e_TipoBaixaExit()
{
    if (!Editando())
        return;
    const QString descricao =
        sql::DescricaoTipoBaixaBancaria(Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"))));
    platform::db::Field* f = MainTable->FieldByName(QStringLiteral("DESCRICAO_TIPO_BAIXA"));
    if (descricao.isEmpty())
        f->Clear();
    else
        f->SetAsString(descricao);
}

// Does not return: it ends in Abort, and callers count on nothing after it being run. The client
// is cleared on request, and only while the row can be changed.
void TF_Identificacao_Credito_Detalhe::RecusaForaDaRede(bool limpaCliente)
{
    platform::ui::MessageDlg(kForaDaRede, platform::ui::mtError, {platform::ui::mbOK});
    if (limpaCliente && Editando()) {
        MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Clear();
        MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))->Clear();
    }
    platform::Abort();
}

// Holds the client as typed in the edit against the titles already identified. The check itself
// receives only the client and the kind of key; the titles reach it through list 2 of the IN
// clause helper, which is emptied first so that keys from an earlier check do not count. With no
// client or no titles there is nothing to compare.
void TF_Identificacao_Credito_Detalhe::ValidaClienteDosTitulos()
{
    const qint64 cliente = ui_->DBEditCliente->text().trimmed().toLongLong();
    if (ui_->DBEditCliente->text().trimmed().isEmpty() || !Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    korva::LimpaClausulaIn(2);
    {
        GradeSuspensa suspensa(Q_Titulo);
        for (Q_Titulo.First(); !Q_Titulo.Eof(); Q_Titulo.Next())
            korva::InsereClausulaIn(2, Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt());
    }
    // Stands outside the block on purpose: the grid is awake again before the refusal shows its
    // message and aborts.
    if (!sql::ClienteTitulosAceitos(cliente, sql::ChaveTitulo::Sequencial))
        RecusaForaDaRede(false);
}

// Checks the identified titles among themselves, taking the first row's client as the base. Rows
// of that same client are skipped without a query: for clients 10, 10 and 25, only 25 is asked
// about against 10. The walk stops at the first refusal.
void TF_Identificacao_Credito_Detalhe::ValidaClientesTitulosIdentificados()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    const bool indefinido = ui_->rbIndefinido->isChecked();
    bool recusado = false;
    {
        GradeSuspensa suspensa(Q_Titulo);
        Q_Titulo.First();
        const qint64 base = Q_Titulo.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt();
        for (; !Q_Titulo.Eof() && !recusado; Q_Titulo.Next()) {
            const qint64 cliente = Q_Titulo.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt();
            recusado = cliente != base && sql::TituloForaDaRede(indefinido, base, cliente, 0);
        }
    }
    if (recusado)
        RecusaForaDaRede(true);
}

// The checks run before the inherited save, and each of them aborts on refusal, so a credit that
// fails one is not handed on. Both client checks come first, then the sign of the value, then the
// total.
void TF_Identificacao_Credito_Detalhe::Grava()
{
    ValidaClienteDosTitulos();
    ValidaClientesTitulosIdentificados();
    // A negative value is refused as such, before it is held to what it identifies.
    if (MainTable && MainTable->Active() && !MainTable->IsEmpty()) {
        if (const auto negativo = korva::liquidacao::RecusaNegativo(
                MainTable->FieldByName(QStringLiteral("VALOR"))->AsDecimal(), QStringLiteral("do crédito"))) {
            platform::ui::MessageDlg(*negativo, platform::ui::mtError, {platform::ui::mbOK});
            platform::Abort();
        }
    }
    if (ValidaTotalCredito())
        platform::Abort();
    TF_DetailGrid2::Grava();
}

void TF_Identificacao_Credito_Detalhe::Novo()
{
    if (ValidaTotalCredito())
        platform::Abort();
    TF_DetailGrid2::Novo();
}

// A refused client check aborts here, so the inherited exit is not reached and the window stays
// open for the correction.
void TF_Identificacao_Credito_Detalhe::B_SairClick()
{
    ValidaClienteDosTitulos();
    ValidaClientesTitulosIdentificados();
    TF_DetailGrid2::B_SairClick();
}

// Closing is refused through the action and not by Abort: caNone keeps the window open while more
// is identified than the credit is worth.
void TF_Identificacao_Credito_Detalhe::FormClose(platform::ui::CloseAction& action)
{
    if (ValidaTotalCredito()) {
        action = platform::ui::caNone;
        return;
    }
    TF_DetailGrid2::FormClose(action);
}

void TF_Identificacao_Credito_Detalhe::AposExclusao()
{
    CalculaValorTotal();
    AtualizaDataIdentificacao();
}

// Puts the focus back on the title search and aborts, so it does not return. The text typed stays
// there to be corrected; a caller that wants it gone clears it first, as the "inexistente"
// handlers do.
void TF_Identificacao_Credito_Detalhe::RecusaPesquisa(const QString& texto)
{
    platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
    edPesquisaTitulo->setFocus();
    platform::Abort();
}

// Compares a new title's client and assignor with the titles already listed. Without an assignor
// (0), rows of the same client are skipped: for a new title of client 10, a row of client 10
// passes at once and a row of client 25 is asked about. With an assignor, each row is asked about
// until one is refused.
void TF_Identificacao_Credito_Detalhe::ValidaClienteTituloIdentificado(qint64 cliente, qint64 cedente)
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    const bool indefinido = ui_->rbIndefinido->isChecked();
    bool recusado = false;
    {
        GradeSuspensa suspensa(Q_Titulo);
        for (Q_Titulo.First(); !Q_Titulo.Eof() && !recusado; Q_Titulo.Next()) {
            const qint64 doTitulo = Q_Titulo.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsLargeInt();
            if (cedente != 0 || doTitulo != cliente)
                recusado = sql::TituloForaDaRede(indefinido, cliente, doTitulo, cedente);
        }
    }
    if (recusado)
        RecusaPesquisa(QStringLiteral("Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou "
                                      "Cedentes diferentes do Cliente ou Rede do Cliente da Identificação de Crédito! "
                                      "Por favor, verifique."));
}

// Saves the credit before a row is hung on it, since that row needs the credit's key and bank
// movement. On return the credit is saved, has its movement and is back in Edit, so the user can
// go on. A credit being inserted is saved even if nothing was typed; one merely browsed is left
// alone.
void TF_Identificacao_Credito_Detalhe::GravaCreditoAntesDaLinha()
{
    // An unchanged saved credit has nothing to save; one whose save failed has.
    if (!Editando()
        || (MainTable->State() == DataSetState::Edit && !MainTable->Modified() && !MainTable->UpdatesPending()))
        return;
    try {
        Grava();  // this window's save, with its checks
        AtribuiMovimentoBancario();
        // Tested again only now, because both the save and the assignment of the movement may have
        // left the dataset in another state.
        if (!Editando())
            MainTable->Edit();
        HabilitaCamposInsercao();  // saved now: its movement data stays
    } catch (const platform::EAbort&) {
        // A refusal has already told the user why, so it passes through unchanged; this keeps it
        // from being reported a second time by the general message below.
        throw;
    } catch (const std::exception&) {
        platform::ui::MessageDlg(QStringLiteral("Erro! Não foi possível efetuar a baixa!"), platform::ui::mtError,
                                 {platform::ui::mbOK});
        platform::Abort();
    }
}

// Fills in the movement that saving the credit produced. It returns at once if the field has a
// value, then asks the database by the credit's key, and as a last resort reopens the whole
// credits dataset. The second path leaves the row in Edit; the third leaves it as reopened.
void TF_Identificacao_Credito_Detalhe::AtribuiMovimentoBancario()
{
    const QString campo = QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO");
    if (!MainTable->FieldByName(campo)->IsNull())
        return;
    // The key is kept before the dataset closes, because it is needed to find the same credit
    // again after the reopening.
    const qint64 credito = Credito();
    if (const auto movimento = sql::RetornaMovimentoBancarioCredito(credito)) {
        if (!Editando())
            MainTable->Edit();
        MainTable->FieldByName(campo)->SetAsInteger(*movimento);
        return;
    }
    // Still none: the list's credits read again and back on this one.
    MainTable->Close();
    MainTable->Open();
    const bool achou = MainTable->Locate(QStringLiteral("SEQUENCIAL_CREDITO_INDEFINIDO"), credito);
    // No row may hang on a credit without its movement, nor on another credit.
    if (!achou || MainTable->FieldByName(campo)->IsNull())
        throw platform::Exception(QStringLiteral("O crédito gravado não tem movimento bancário."));
}

// Settles the searched title without a dialog: find it, check its client against the credit and
// the listed titles, save the credit, identify, refresh. The identificando_ flag turns away a
// second start, since message boxes keep processing events while this method is still running.
void TF_Identificacao_Credito_Detalhe::B_BaixarClick()
{
    const QString texto = edPesquisaTitulo->text().trimmed();
    if (texto.isEmpty() || !MainTable || !MainTable->Active() || MainTable->IsEmpty() || identificando_)
        return;
    korva::liquidacao::PostagemEmCurso emCurso(identificando_, {B_Baixar, B_BaixarDetalhes, B_BaixarCheque, B_BaixarChequeDetalhes});
    // The title the text names under the criterion, found first: a text that
    // names none (a key that is not a number too) is refused as such.
    const auto inexistente = [this] {
        edPesquisaTitulo->clear();
        RecusaPesquisa(QStringLiteral("Título receber inexistente nesta empresa!"));
    };
    // The combo index is cast straight to the enum, so the order of the combo's items must stay
    // the same as that of CriterioTitulo.
    const auto encontrado =
        sql::TituloPeloCriterio(static_cast<CriterioTitulo>(ui_->cbCriterioTitulo->currentIndex()), texto);
    // The handler ends in Abort, and the dereference that follows relies on it.
    if (!encontrado)
        inexistente();
    const qint64 chave = *encontrado;
    const QString cliente = ui_->DBEditCliente->text().trimmed();
    if (!cliente.isEmpty()) {
        // List 2 holds just this title here, so the check judges the new title alone; the ones
        // already listed are compared further down.
        korva::LimpaClausulaIn(2);
        korva::InsereClausulaIn(2, chave);
        if (!sql::ClienteTitulosAceitos(cliente.toLongLong(), sql::ChaveTitulo::Sequencial))
            RecusaPesquisa(QStringLiteral("Atenção! Não é permitido informar títulos de clientes ou cedentes diferentes "
                                          "do cliente ou da mesma rede de cliente da Identificação de Crédito!"));
    }
    const auto [clienteTitulo, cedente] = sql::ClienteECedente(chave);
    ValidaClienteTituloIdentificado(clienteTitulo, cedente);
    // Saved only after the title has passed the checks above, so a mistyped search or a title of
    // another client does not store the credit.
    GravaCreditoAntesDaLinha();
    // Filled after the save, because a new credit may have received its key and movement only
    // there.
    CreditoAIdentificar c;
    c.credito = Credito();
    c.movimento = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    c.tipoBaixa = Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")));
    c.dataCredito = MainTable->FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
    c.dataIdentificacao = edDataIdentificacao->Date();
    // The identification routine talks to this window through these callbacks. recusa and
    // tituloInexistente end in Abort, while ultrapassa answers true when the amount would take the
    // total over the credit.
    AcoesDaAba aba;
    aba.recusa = [this](const QString& t) { RecusaPesquisa(t); };
    aba.tituloInexistente = inexistente;
    aba.confirma = Pergunta;
    aba.ultrapassa = [this](const platform::Decimal& v) { return ValidaTotalCredito(v); };
    TituloIdentificado feito;
    try {
        feito = IdentificaTituloRapido(chave, c, aba);
    } catch (...) {
        AbreTitulos();  // whatever was not written leaves the list
        throw;
    }
    AbreTitulos();
    CalculaValorTotal();
    AtualizaDataIdentificacao();
    // Exactly one title after the reload means that this was the first, and its client is recorded
    // on the credit. Later titles leave that client as it is.
    if (Q_Titulo.RecordCount() == 1)
        AtualizaClientePrimeiraIdentificacao(feito.cliente);
    edPesquisaTitulo->clear();
    edPesquisaTitulo->setFocus();
}

void TF_Identificacao_Credito_Detalhe::B_ExcluiTituloClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()
        || !Pergunta(QStringLiteral("Deseja realmente excluir este registro?")))
        return;
    // Both keys come from the current row, so they must be read before AbreTitulos closes the
    // list. The receipt and its link to the credit are handed over in the same call.
    sql::ExcluiTituloIdentificado(Q_Titulo.FieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO"))->AsLargeInt(),
                                  Q_Titulo.FieldByName(QStringLiteral("ID_CREDITO_IDENTIFICADO"))->AsLargeInt());
    AbreTitulos();
    HabilitaCamposInsercao();
    AposExclusao();
    // Judged on the reloaded list: once no title is left, the client of the first identification
    // is reset to 0.
    if (Q_Titulo.IsEmpty())
        AtualizaClientePrimeiraIdentificacao(0);
}

// The cheque the search names, the credit saved first; none when there is
// nothing to search. A cheque not found clears the search and stops.
std::optional<qint64> TF_Identificacao_Credito_Detalhe::ChequeDaPesquisa()
{
    // Two outcomes are kept apart: an empty search or missing credit returns nullopt and the
    // caller simply leaves, whereas a search that finds no cheque aborts. The credit is saved only
    // once the cheque is known.
    const QString texto = edPesquisaCheque->text().trimmed();
    if (texto.isEmpty() || !MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return std::nullopt;
    const auto cheque = LocalizaChequeDoCredito(PesquisaDoCheque(), Credito());
    if (!cheque) {
        edPesquisaCheque->clear();
        edPesquisaCheque->setFocus();
        platform::Abort();
    }
    GravaCreditoAntesDaLinha();
    return cheque;
}

// Settles the searched cheque without a dialog. The flag and buttons are taken before the search,
// so they also cover the saving of the credit inside ChequeDaPesquisa.
void TF_Identificacao_Credito_Detalhe::B_BaixarChequeClick()
{
    if (identificando_)
        return;
    korva::liquidacao::PostagemEmCurso emCurso(identificando_, {B_Baixar, B_BaixarDetalhes, B_BaixarCheque, B_BaixarChequeDetalhes});
    const auto cheque = ChequeDaPesquisa();
    if (!cheque)
        return;
    CreditoDoCheque c;
    c.credito = Credito();
    c.movimento = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    c.tipoBaixa = Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")));
    c.dataCredito = MainTable->FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
    c.dataIdentificacao = edDataIdentificacaoCheque->Date();
    c.ultrapassaCredito = [this](const Decimal& valor) { return ValidaTotalCredito(valor); };
    // A refusal, or a failure (passed on), leaves the list as the database has it.
    bool gravado = false;
    try {
        gravado = IdentificaChequeRapido(*cheque, c, this);
    } catch (...) {
        AbreCheques();
        CalculaValorTotal();
        throw;
    }
    AbreCheques();
    CalculaValorTotal();
    // A refusal comes back as false and not as an exception. The abort waits until list and totals
    // are refreshed, and it skips the date update and the clearing of the search, so the text
    // remains.
    if (!gravado)
        platform::Abort();
    AtualizaDataIdentificacao();
    edPesquisaCheque->clear();
    edPesquisaCheque->setFocus();
}

void TF_Identificacao_Credito_Detalhe::B_ExcluiChequeClick()
{
    if (!Q_Cheque.Active() || Q_Cheque.IsEmpty() || !Pergunta(QStringLiteral("Deseja excluir registro?")))
        return;
    // The link and the cheque's movement go together.
    sql::ExcluiChequeIdentificado(Q_Cheque.FieldByName(QStringLiteral("ID_CREDITO_IDENTIFICADO_CHEQUE"))->AsLargeInt());
    AbreCheques();
    AposExclusao();
    B_Sair->setEnabled(true);
}

// Opens the dialog for a return on a saved credit, handing it the credit's account and the
// server's date. The total check goes along as a callback, so the dialog can test an amount
// against this credit. The list is read again however the dialog was closed.
void TF_Identificacao_Credito_Detalhe::B_AdicionaDevolucaoClick()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    GravaCreditoAntesDaLinha();
    TF_Identificacao_Credito_Detalhe_Devolucao dialogo(this);
    dialogo.Credito = Credito();
    dialogo.ContaCorrente = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt();
    dialogo.NumeroConta = MainTable->FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString();
    dialogo.NomeConta = MainTable->FieldByName(QStringLiteral("NOME_CONTA"))->AsString();
    dialogo.Data = RetornaDataServidor().date();
    // The list window may not exist, in which case its global pointer is null and the unified
    // chart of accounts counts as off.
    dialogo.PlanoContasUnificado = F_Identificacao_Credito && F_Identificacao_Credito->plano_contas_unificado == 1;
    dialogo.UltrapassaCredito = [this](const Decimal& valor) { return ValidaTotalCredito(valor); };
    dialogo.ShowModal();
    AbreDevolucoes();
    // A return leaves the identification date alone.
    CalculaValorTotal();
}

void TF_Identificacao_Credito_Detalhe::B_ExcluiDevolucaoClick()
{
    if (!Q_DevolucaoCredito.Active() || Q_DevolucaoCredito.IsEmpty()
        || !Pergunta(QStringLiteral("Deseja excluir registro?")))
        return;
    sql::ExcluiDevolucaoCredito(
        Q_DevolucaoCredito.FieldByName(QStringLiteral("ID_CREDITO_IDENTIFICADO_DEVOLUCAO"))->AsLargeInt());
    AbreDevolucoes();
    // A return's add or removal leaves the identification date alone.
    CalculaValorTotal();
}

// Turns the window into a viewer. The general disabling has to come first, since Sair is enabled
// again right after it; in the opposite order the user would have no exit button. The record is
// opened last, on controls already locked.
void TF_Identificacao_Credito_Detalhe::MostraSomenteLeitura(platform::db::Query& creditos)
{
    HabilitaControles(this, false);
    // The type is a pair of plain radio buttons, which the walk above leaves alone.
    for (QRadioButton* r : {ui_->rbIndefinido, ui_->rbAdiantamento})
        r->setEnabled(false);
    B_Sair->setEnabled(true);
    Sair1->setEnabled(true);
    for (QToolButton* b : {B_Novo, B_Grava}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (QAction* a : {Novo1, Grava1}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    ConsultaRegistro(creditos);
}

namespace {

// The columns of `origem` the new row shares by name.
void CopiaCampos(const platform::db::Query& origem, platform::db::Query& linha)
{
    // An empty source leaves the new row as it is, without an error.
    if (origem.Eof())
        return;
    // Columns that the list does not have are skipped. Callers copy first and assign their own
    // values afterwards, so the calculated ones win over those copied.
    for (int i = 0; i < origem.FieldCount(); ++i)
        if (platform::db::Field* f = linha.FindField(origem.Fields(i)->FieldName()))
            f->SetValue(origem.Fields(i)->Value());
}

void DefineValor(platform::db::Query& linha, const char* campo, const Decimal& valor)
{
    linha.FieldByName(QLatin1String(campo))->SetAsDecimal(valor);
}

// Two parallel arrays: the account numbers the user sees and the codes stored, both in the order
// surcharge 1, surcharge 2, discount 1, discount 2. AntesDeGravarLinha and the filling of a new
// title pair them by index with amounts and defaults, so the order must not change in one alone.
const char* const kNumerosContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char* const kCodigosContas[4] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};

}  // namespace

// Sets what both dialogs need on each opening. The company is the one of the credit's own account.
void TF_Identificacao_Credito_Detalhe::PreparaDialogo(TF_Identificacao_Credito_Valores& dialogo)
{
    dialogo.Credito = Credito();
    dialogo.v_codigo_empresa = sql::ContaDoCreditoIndefinido(Credito()).empresa;
}

// Runs before each post of a title or cheque row: turns account numbers into codes, fills the two
// sums and checks the total. An Abort in any step stops the post. It needs a current credit, whose
// account gives the company used to look up the numbers.
void TF_Identificacao_Credito_Detalhe::AntesDeGravarLinha(platform::db::Query& linha, bool titulo)
{
    std::array<QString, 4> numeros;
    for (std::size_t i = 0; i < 4; ++i)
        numeros[i] = linha.FieldByName(QLatin1String(kNumerosContas[i]))->AsString();
    const sql::ContasRecebimento contas =
        sql::CodigosDasContas(sql::ContaDoCreditoIndefinido(Credito()).empresa, numeros);
    if (!contas.recusa.isEmpty()) {
        platform::ui::MessageDlg(contas.recusa, platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
    // A number that gives no code clears the stored one, so the row does not keep the account of
    // an earlier entry.
    for (std::size_t i = 0; i < 4; ++i) {
        platform::db::Field* f = linha.FieldByName(QLatin1String(kCodigosContas[i]));
        if (contas.contas[i])
            f->SetValue(*contas.contas[i]);
        else if (!f->IsNull())
            f->Clear();
    }
    const auto valor = [&](const char* campo) {
        const platform::db::Field* f = linha.FieldByName(QLatin1String(campo));
        return f->IsNull() ? Decimal() : f->AsDecimal();
    };
    // Null amounts count as zero: ACRESCIMO1 at 10.00 with ACRESCIMO2 null gives 10.00 in
    // ACRESCIMOS. The list shows these sums and not the single amounts.
    DefineValor(linha, "ACRESCIMOS", valor("ACRESCIMO1") + valor("ACRESCIMO2"));
    DefineValor(linha, "DESCONTOS", valor("DESCONTO1") + valor("DESCONTO2"));
    // Only a new row adds to the identified total; a changed one is already in it.
    if (linha.State() == DataSetState::Insert && ValidaTotalCredito(valor("VALOR_LIQUIDO"))) {
        CalculaValorTotal();
        platform::Abort();
    }
    // Applies only to a title settled through the details, for which B_BaixarDetalhesClick sets
    // the flag to 1. The dialog recalculates first, so that the comparison uses the values as
    // typed; a gross value equal to the old one passes.
    if (titulo && baixa_detalhes == 1) {
        F_Titulo->Atualiza_Valor();
        if (F_Titulo->New_ValorBruto > F_Titulo->Old_ValorBruto) {
            platform::ui::MessageDlg(QStringLiteral("Total de Valor Bruto maior que Valor do Título!"),
                                     platform::ui::mtError, {platform::ui::mbOK});
            platform::Abort();
        }
    }
}

// Searches among titles of the client given by the credit's type, its client code and the client
// of its first identification. The result column follows the chosen criterion, so what lands in
// the edit can be searched again under the same criterion.
void TF_Identificacao_Credito_Detalhe::b_PesquisaTituloClick()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    edPesquisaTitulo->setFocus();
    PesquisaTituloDoCredito(
        *edPesquisaTitulo,
        ClienteDaPesquisaTitulos(ui_->rbAdiantamento->isChecked(),
                                 Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))),
                                 MainTable->FieldByName(QStringLiteral("CLIENTE_PRIMEIRA_IDENTIFICACAO"))->AsLargeInt()),
        ColunaDaPesquisaPeloCriterio(static_cast<CriterioTitulo>(ui_->cbCriterioTitulo->currentIndex())));
}

// Settles the searched title through the dialog, where amounts and accounts can be changed before
// saving. The credit is saved first, the title checked and prepared, and its values go into a new
// cached row of Q_Titulo that the dialog edits.
void TF_Identificacao_Credito_Detalhe::B_BaixarDetalhesClick()
{
    const QString texto = edPesquisaTitulo->text().trimmed();
    if (texto.isEmpty() || !MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    GravaCreditoAntesDaLinha();
    const auto inexistente = [this] {
        edPesquisaTitulo->clear();
        RecusaPesquisa(QStringLiteral("Título receber inexistente nesta empresa!"));
    };
    const auto encontrado =
        sql::TituloPeloCriterio(static_cast<CriterioTitulo>(ui_->cbCriterioTitulo->currentIndex()), texto);
    if (!encontrado)
        inexistente();
    const qint64 chave = *encontrado;
    // Only titles in situation "A" for the credit's company go on; any other answer is refused
    // before the dialog opens.
    if (sql::SituacaoAprovacaoTitulo(chave, sql::ContaDoCreditoIndefinido(Credito()).empresa) != QLatin1String("A"))
        RecusaPesquisa(QStringLiteral("Atenção! Não é permitdo incluir Títulos a Receber originados de Notas de Saída "
                                      "não autorizada!"));
    const QString cliente = ui_->DBEditCliente->text().trimmed();
    if (!cliente.isEmpty()) {
        korva::LimpaClausulaIn(2);
        korva::InsereClausulaIn(2, chave);
        if (!sql::ClienteTitulosAceitos(cliente.toLongLong(), sql::ChaveTitulo::Sequencial))
            RecusaPesquisa(QStringLiteral("Atenção! Não é permitido informar títulos de clientes diferente do Cliente "
                                          "informado na Identificação de Crédito ou que não pertençam a mesma rede!"));
    }
    CreditoAIdentificar c;
    c.credito = Credito();
    c.movimento = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    c.tipoBaixa = Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")));
    c.dataCredito = MainTable->FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
    c.dataIdentificacao = edDataIdentificacao->Date();
    AcoesDaAba aba;
    aba.recusa = [this](const QString& t) { RecusaPesquisa(t); };
    aba.tituloInexistente = inexistente;
    aba.confirma = Pergunta;
    aba.ultrapassa = [this](const platform::Decimal& v) { return ValidaTotalCredito(v); };
    const TituloPreparado p = PreparaTitulo(chave, c, aba);

    PreparaDialogo(*F_Titulo);
    const auto mostrado = sql::TituloNaLinha(p.recebimento.titulo, p.indiceConta);
    const std::array<qint64, 4> padrao = korva::liquidacao::modifica::sql::LeParametros(p.empresa).contaPadrao;
    // Runs from AfterInsert when the dialog adds its row. It captures this method's locals by
    // reference, so it must be emptied before the method ends, on the failure path too; a later
    // insertion would otherwise use variables that no longer exist.
    preencheNovaLinha_ = [&] {
        CopiaCampos(*mostrado, Q_Titulo);
        const auto& v = p.recebimento.valores;
        const Decimal montantes[4] = {v.acrescimo1, v.acrescimo2, v.desconto1, v.desconto2};
        const char* const nomes[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
        for (int i = 0; i < 4; ++i) {
            DefineValor(Q_Titulo, nomes[i], montantes[i]);
            // A default account is proposed only for an amount that is not zero and has a default
            // configured. With a surcharge 1 of 15.00 and default 345, CONTA_CA1 gets "345"; a
            // zero discount gets no proposal. This is the visible number, which AntesDeGravarLinha
            // turns into the stored code.
            if (!montantes[i].IsZero() && padrao[static_cast<std::size_t>(i)] != 0)
                Q_Titulo.FieldByName(QLatin1String(kNumerosContas[i]))
                    ->SetAsString(QString::number(padrao[static_cast<std::size_t>(i)]));
        }
        DefineValor(Q_Titulo, "VALOR_ABERTO", p.aberto);
        DefineValor(Q_Titulo, "VALOR_BRUTO", v.bruto);
        DefineValor(Q_Titulo, "VALOR_LIQUIDO", v.liquido);
        // Both dates start equal, at midnight.
        const QDateTime data(p.recebimento.data, QTime(0, 0));
        Q_Titulo.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(data);
        Q_Titulo.FieldByName(QStringLiteral("DATA_BASE"))->SetAsDateTime(data);
        if (p.recebimento.cotacao)
            DefineValor(Q_Titulo, "VALOR_COTACAO", *p.recebimento.cotacao);
        Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->SetValue(c.movimento);
        if (c.tipoBaixa)
            Q_Titulo.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"))->SetValue(*c.tipoBaixa);
    };
    F_Titulo->Recebimento = p.recebimento;
    F_Titulo->IndiceCredito = p.indiceConta;
    // The dialog object is reused, so a save from an earlier opening would still read as true
    // after a cancelled one.
    F_Titulo->Gravou = false;
    F_Titulo->HabilitaValores(true);
    F_Titulo->SetTag(0);
    baixa_detalhes = 1;
    try {
        F_Titulo->NovoRegistro(Q_Titulo);
    } catch (...) {
        // The failure path undoes the same state as the normal one before passing the exception
        // on: hook emptied, flag back to 0, and the unfinished row dropped by reading the list
        // again.
        preencheNovaLinha_ = nullptr;
        baixa_detalhes = 0;
        AbreTitulos();
        throw;
    }
    preencheNovaLinha_ = nullptr;
    // Held while the dialog was open, so a save tried again is checked again.
    baixa_detalhes = 0;
    // A title saved here and registered at a bank is withdrawn from it.
    if (F_Titulo->Gravou)
        PedeRetiradaSeRegistrado(p.recebimento.titulo);
    // Done whether or not the user saved: a cancelled row disappears with the reload and the
    // totals come out unchanged.
    AbreTitulos();
    CalculaValorTotal();
    AtualizaDataIdentificacao();
    edPesquisaTitulo->clear();
}

// Reopens an identified title with its values locked. The flag at 0 switches off the gross value
// check, and since the row is not an insertion the total check is skipped as well.
void TF_Identificacao_Credito_Detalhe::B_ModificaTituloClick()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty())
        return;
    baixa_detalhes = 0;
    PreparaDialogo(*F_Titulo);
    F_Titulo->IndiceCredito = sql::ContaDoCreditoIndefinido(Credito()).indice;
    F_Titulo->HabilitaValores(false);
    F_Titulo->SetTag(1);
    try {
        F_Titulo->AlteraRegistro(Q_Titulo);
    } catch (...) {
        AbreTitulos();
        throw;
    }
    AbreTitulos();
    CalculaValorTotal();
    AtualizaDataIdentificacao();
}

// Gathers the search as typed. Bank, branch and account are filled in for the number criterion
// only; with the others they stay empty. The combo's items must keep the order of CriterioCheque,
// because the index is cast to it.
sql::PesquisaCheque TF_Identificacao_Credito_Detalhe::PesquisaDoCheque() const
{
    sql::PesquisaCheque p;
    p.criterio = static_cast<sql::CriterioCheque>(cbCriterioCheque->currentIndex());
    p.texto = edPesquisaCheque->text();
    if (p.criterio == sql::CriterioCheque::Numero) {
        p.banco = edBancoCheque->text();
        p.agencia = edAgenciaCheque->text();
        p.conta = edContaCheque->text();
    }
    return p;
}

// Starts a clean search for each criterion. The bank, branch and account edits are also emptied
// when hidden, so nothing typed earlier comes back when the number criterion is chosen again.
void TF_Identificacao_Credito_Detalhe::CriterioChequeMudou()
{
    const bool numero = cbCriterioCheque->currentIndex() == static_cast<int>(sql::CriterioCheque::Numero);
    edPesquisaCheque->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{edBancoCheque, edAgenciaCheque, edContaCheque, ui_->LabelBancoCheque,
                                                      ui_->LabelAgenciaCheque, ui_->LabelContaCheque})
        w->setVisible(numero);
    for (QLineEdit* e : {edBancoCheque, edAgenciaCheque, edContaCheque})
        e->clear();
}

void TF_Identificacao_Credito_Detalhe::b_PesquisaChequeClick()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    edPesquisaCheque->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaChequesCredito());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("credito"))->SetValue(Credito());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull()) {
        // A cancelled lookup empties the search here, which also disables the two settlement
        // buttons through textChanged.
        edPesquisaCheque->clear();
        return;
    }
    const qint64 cheque = escolhido.toLongLong();
    const sql::ChequeEscolhido e = sql::LeChequeEscolhido(cheque);
    // Fills in what PesquisaDoCheque reads back under the same criterion. A number alone can
    // repeat between accounts, so bank, branch and account come with it; the bar code and the key
    // stand on their own.
    switch (static_cast<sql::CriterioCheque>(cbCriterioCheque->currentIndex())) {
    case sql::CriterioCheque::Numero:
        edPesquisaCheque->setText(e.numero);
        edBancoCheque->setText(e.banco);
        edAgenciaCheque->setText(e.agencia);
        edContaCheque->setText(e.conta);
        break;
    case sql::CriterioCheque::CodigoBarra:
        edPesquisaCheque->setText(e.codigoBarra);
        break;
    case sql::CriterioCheque::Chave:
        edPesquisaCheque->setText(QString::number(cheque));
        break;
    }
}

// Settles the searched cheque through the dialog. By the time the dates are checked the credit is
// already saved, so a refusal here leaves a stored credit without this cheque.
void TF_Identificacao_Credito_Detalhe::B_BaixarChequeDetalhesClick()
{
    const auto cheque = ChequeDaPesquisa();
    if (!cheque)
        return;
    const auto lido = sql::LeChequeNaDataDoCredito(Credito(), *cheque);
    if (!lido) {
        platform::ui::MessageDlg(sql::kSemParametrosFinanceiros, platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
    const QDate dataCredito = MainTable->FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
    const QDate dataIdentificacao = edDataIdentificacaoCheque->Date();
    if (korva::liquidacao::DataForaDoIntervalo(dataIdentificacao)) {
        platform::ui::MessageDlg(korva::liquidacao::kDataInvalida, platform::ui::mtError, {platform::ui::mbOK});
        edDataIdentificacaoCheque->setFocus();
        platform::Abort();
    }
    // The same day is accepted: for a credit dated the 10th, identifying on the 9th is refused and
    // on the 10th goes through.
    if (dataCredito > dataIdentificacao) {
        platform::ui::MessageDlg(QStringLiteral("Data da Identificação não pode ser menor que a data de entrada do crédito!"),
                                 platform::ui::mtError, {platform::ui::mbOK});
        edDataIdentificacaoCheque->setFocus();
        platform::Abort();
    }
    // The cheque's values at the credit's date.
    const ValoresChequeIdentificado v = ValoresDoChequeIdentificado(lido->valores);
    const auto mostrado = sql::ChequeNaLinha(*cheque);
    const qint64 movimento = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    const auto tipoBaixa = Codigo(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")));
    // As with titles, the hook refers to this method's locals and is emptied on both ways out. The
    // copied columns come first and the assignments after them win.
    preencheNovaLinha_ = [&] {
        CopiaCampos(*mostrado, Q_Cheque);
        Q_Cheque.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->SetValue(*cheque);
        Q_Cheque.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->SetValue(movimento);
        if (tipoBaixa)
            Q_Cheque.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"))->SetValue(*tipoBaixa);
        Q_Cheque.FieldByName(QStringLiteral("TIPO"))->SetValue(1);
        Q_Cheque.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(dataIdentificacao, QTime(0, 0)));
        DefineValor(Q_Cheque, "VALOR_ABERTO", lido->valores.aberto);
        DefineValor(Q_Cheque, "VALOR_BRUTO", v.bruto);
        DefineValor(Q_Cheque, "VALOR_LIQUIDO", v.liquido);
        DefineValor(Q_Cheque, "ACRESCIMO1", v.acrescimo1);
        DefineValor(Q_Cheque, "ACRESCIMO2", v.acrescimo2);
        DefineValor(Q_Cheque, "DESCONTO1", v.desconto1);
        DefineValor(Q_Cheque, "DESCONTO2", v.desconto2);
    };
    PreparaDialogo(*F_Cheque);
    // Emptied so that nothing from the previous cheque is carried over. Only the settlement kind
    // is given here; GravaIdentificacaoCheque takes credit, movement, cheque, date, amounts and
    // accounts from the dialog and its row.
    F_Cheque->Cheque = {};
    F_Cheque->Cheque.tipoBaixa = tipoBaixa;
    F_Cheque->HabilitaValores(true);
    // Tag 0 makes the dialog write the link to the credit together with the movement.
    F_Cheque->SetTag(0);
    try {
        F_Cheque->NovoRegistro(Q_Cheque);
    } catch (...) {
        preencheNovaLinha_ = nullptr;
        AbreCheques();
        CalculaValorTotal();
        throw;
    }
    preencheNovaLinha_ = nullptr;
    FinalizaInclusaoCheque();
}

// Follows the dialog whether it saved or was cancelled, because list, totals and identification
// date are worked out again from the database.
void TF_Identificacao_Credito_Detalhe::FinalizaInclusaoCheque()
{
    AbreCheques();
    CalculaValorTotal();
    AtualizaDataIdentificacao();
    edPesquisaCheque->clear();
    edPesquisaCheque->setFocus();
}

// Reopens an identified cheque with its amounts locked. Its row is not an insertion, so the
// dialog's save changes the four ledger accounts and nothing else, and Tag plays no part in that
// path.
void TF_Identificacao_Credito_Detalhe::B_ModificaChequeClick()
{
    if (!Q_Cheque.Active() || Q_Cheque.IsEmpty())
        return;
    PreparaDialogo(*F_Cheque);
    F_Cheque->HabilitaValores(false);
    F_Cheque->SetTag(1);
    try {
        F_Cheque->AlteraRegistro(Q_Cheque);
    } catch (...) {
        // Reading the list again drops a change that was cached but not written, before the
        // failure is passed on.
        AbreCheques();
        throw;
    }
    AbreCheques();
    CalculaValorTotal();
    AtualizaDataIdentificacao();
}
