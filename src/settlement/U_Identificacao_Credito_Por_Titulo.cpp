/*
 * Settles one title or one cheque with bank credits that have no owner yet. Available credits sit
 * in qryCreditoIndefinido; choosing some puts their keys in key list 1, from which qryCredito
 * shows them with an editable amount used. The document is found by a Localiza method, which sets
 * its key, and then loaded by an Atualiza method, which fills valoresTitulo or valoresCheque and
 * the labels; the detail dialogs may replace those values. Grava gathers the document of the
 * current tab and the chosen credits into one record, hands it to GravaIdentificacao, and on
 * success clears the window and searches again.
 */
#include "src/settlement/PostagemEmCurso.h"
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/U_Identificacao_Credito_Por_Titulo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/settlement/RegrasIdentificacaoCredito.h"
#include "src/settlement/RegrasIdentificacaoTitulo.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoPorTitulo.h"
#include "src/settlement/SQLIdentificacaoTitulo.h"
#include "src/settlement/SQLLiquidacaoTitulo.h"
#include "src/settlement/U_Identificacao_Credito_Por_Cheque_Detalhe.h"
#include "src/settlement/U_Identificacao_Credito_Por_Titulo_Detalhe.h"
#include "src/settlement/ValoresPorTituloDoDialogo.h"

#include "ui_U_Identificacao_Credito_Por_Titulo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <vector>

using platform::Decimal;
using platform::db::DataSet;
using platform::ui::On;
namespace credito = korva::liquidacao::credito;
namespace portitulo = korva::liquidacao::credito::portitulo;
namespace psql = korva::liquidacao::credito::portitulo::sql;

TF_Identificacao_Credito_Por_Titulo* F_Identificacao_Credito_Por_Titulo = nullptr;

namespace {

// The name "SpeedButton3" is also the key with which the constructor fetches the finished button
// from the toolbar, so both strings have to stay equal.
const korva::AcaoJanela kAcoes[] = {
    {korva::Single, "SpeedButton3", nullptr, "&Grava", "Grava os dados", {}, nullptr},
};

void Erro(const QString& texto) { platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK}); }

QString Moeda(const Decimal& v) { return korva::FormatFloat(QStringLiteral(",0.00"), v); }

// A null column counts as zero, which lets sums and comparisons of amounts go without null tests
// of their own. The column itself must exist in the data set.
Decimal ValorDe(const DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

// What the loaded document shows: number, due date, the day's open value,
// gross, accruals, discounts and net.
void Mostra(const std::array<QLabel*, 7>& rotulos, const QString& numero, const QDate& vencimento,
            const Decimal& abertoDia, const portitulo::ValoresDocumento& v)
{
    // The positions are a contract with LabelsTitulo and LabelsCheque, which the constructor fills
    // in this same order. Moving a label there without moving it here would put an amount under
    // the wrong heading.
    rotulos[0]->setText(numero);
    rotulos[1]->setText(vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    rotulos[2]->setText(Moeda(abertoDia));
    rotulos[3]->setText(Moeda(v.bruto));
    // Two accruals share one label, and so do two discounts below: accruals of 10.00 and 2.50 are
    // shown as 12.50.
    rotulos[4]->setText(Moeda(v.acrescimos.acrescimo1 + v.acrescimos.acrescimo2));
    rotulos[5]->setText(Moeda(v.acrescimos.desconto1 + v.acrescimos.desconto2));
    rotulos[6]->setText(Moeda(v.liquido));
}

// Leaves the labels blank, unlike Mostra with empty values, which still writes zero amounts in the
// five money labels.
void LimpaRotulos(const std::array<QLabel*, 7>& rotulos)
{
    for (QLabel* r : rotulos)
        r->clear();
}

// The editing columns of the title or cheque row take the window's values.
void PoeNaLinha(DataSet& linha, const portitulo::ValoresDocumento& v)
{
    // Edit opens the row for change and nothing here posts it; the caller has to call Post, which
    // also runs the BeforePost check of the accounts.
    linha.Edit();
    linha.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(v.bruto);
    linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(v.liquido);
    linha.FieldByName(QStringLiteral("ACRESCIMO1"))->SetAsDecimal(v.acrescimos.acrescimo1);
    linha.FieldByName(QStringLiteral("ACRESCIMO2"))->SetAsDecimal(v.acrescimos.acrescimo2);
    linha.FieldByName(QStringLiteral("DESCONTO1"))->SetAsDecimal(v.acrescimos.desconto1);
    linha.FieldByName(QStringLiteral("DESCONTO2"))->SetAsDecimal(v.acrescimos.desconto2);
}

}  // namespace

// The steps depend on one another: widgets are fetched from the form before they are wired,
// queries get their SQL before anything opens them, and the signals are connected after the combos
// are filled, so filling them triggers no handler.
TF_Identificacao_Credito_Por_Titulo::TF_Identificacao_Credito_Por_Titulo(ListaDaIdentificacaoPorTitulo& lista,
                                                                         QObject* owner)
    : TF_Single_Form(owner), lista_(lista), ui_(std::make_unique<Ui::TF_Identificacao_Credito_Por_Titulo>())
{
    SetName(QStringLiteral("F_Identificacao_Credito_Por_Titulo"));
    SetCaption(QStringLiteral("Identificação de Crédito por Título / Cheque"));
    resize(1000, 640);
    F_Identificacao_Credito_Por_Titulo = this;
    korva::MontaAcoes(*this, *this, korva::Single, ToolBar1, nullptr, kAcoes, int(std::size(kAcoes)));
    SpeedButton3 = korva::BotaoDaBarra(*ToolBar1, "SpeedButton3");

    MontaCorpo(*this, *ui_);
    PageControl1 = ui_->PageControl1;
    TabTitulo = ui_->TabTitulo;
    TabCheque = ui_->TabCheque;
    ComboCriterioTitulo = ui_->ComboCriterioTitulo;
    EdtTitulo = ui_->EdtTitulo;
    b_PesquisaTitulo = ui_->b_PesquisaTitulo;
    B_BaixarTitulo = ui_->B_BaixarTitulo;
    B_DetalhesTitulo = ui_->B_DetalhesTitulo;
    ComboCriterioCheque = ui_->ComboCriterioCheque;
    EdtCheque = ui_->EdtCheque;
    EdtBanco = ui_->EdtBanco;
    EdtAgencia = ui_->EdtAgencia;
    EdtContaCheque = ui_->EdtContaCheque;
    b_PesquisaCheque = ui_->b_PesquisaCheque;
    B_BaixarCheque = ui_->B_BaixarCheque;
    B_DetalhesCheque = ui_->B_DetalhesCheque;
    LabelsTitulo = {ui_->LblTituloNumero,  ui_->LblTituloVencimento, ui_->LblTituloAberto, ui_->LblTituloBruto,
                    ui_->LblTituloAcrescimo, ui_->LblTituloDesconto,  ui_->LblTituloLiquido};
    LabelsCheque = {ui_->LblChequeNumero,  ui_->LblChequeVencimento, ui_->LblChequeAberto, ui_->LblChequeBruto,
                    ui_->LblChequeAcrescimo, ui_->LblChequeDesconto,  ui_->LblChequeLiquido};
    Combo_Empresa = ui_->Combo_Empresa;
    Edit_Conta = ui_->Edit_Conta;
    b_Conta = ui_->b_Conta;
    LblNomeConta = ui_->LblNomeConta;
    LblCodigoBanco = ui_->LblCodigoBanco;
    LblNomeBanco = ui_->LblNomeBanco;
    LblCodigoAgencia = ui_->LblCodigoAgencia;
    LblNomeAgencia = ui_->LblNomeAgencia;
    DateEdit1 = ui_->DateEdit1;
    DateEdit2 = ui_->DateEdit2;
    b_executa = ui_->b_executa;
    grdCreditos = ui_->grdCreditos;
    grdEscolhidos = ui_->grdEscolhidos;
    B_Adicionar = ui_->B_Adicionar;
    B_Remover = ui_->B_Remover;
    LblTotal = ui_->LblTotal;

    // The leading :: picks the global function that gives the database connection. The plain
    // Data_Base used in the methods below is something else: the value sent as the data_base
    // parameter.
    for (auto* q : {&qryCreditoIndefinido, &qryCredito, &Q_Titulo, &Q_Cheque_Selecionado})
        q->SetDatabase(&::Data_Base());
    qryCreditoIndefinido.SQL().SetText(psql::TextoCreditosIndefinidos());
    // textoInicial_ keeps the search text with its filter mark still in place, as the starting
    // point for B_AdicionarClick and LimpaCampos. textoCreditos_ is the text in use without any
    // ordering, which header clicks build on.
    textoInicial_ = qryCreditoIndefinido.SQL().Text();
    textoCreditos_ = textoInicial_;
    qryCredito.SQL().SetText(psql::TextoCreditosEscolhidos());
    qryCredito.SetCachedUpdates(true);  // the amounts used live here only
    Q_Titulo.SQL().SetText(psql::TextoTitulo());
    // Posting the loaded row therefore changes the copy in memory. What gets recorded is taken
    // from valoresTitulo by Grava, not from this row.
    Q_Titulo.SetCachedUpdates(true);
    Q_Cheque_Selecionado.SQL().SetText(psql::TextoCheque());
    Q_Cheque_Selecionado.SetCachedUpdates(true);
    DS_CreditoIndefinido.SetDataSet(&qryCreditoIndefinido);
    DS_Credito.SetDataSet(&qryCredito);
    DS_Titulo.SetDataSet(&Q_Titulo);
    DS_Cheque.SetDataSet(&Q_Cheque_Selecionado);
    qryCreditoIndefinido.AfterOpen = [](DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral(",0.00");
    };
    qryCredito.AfterOpen = [](DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_ABERTO"))->DisplayFormat = QStringLiteral(",0.00");
    };
    // The value dialogs show the document's amounts with two decimals.
    const auto formato = [](const char* mascara, std::initializer_list<const char*> campos) {
        // The names are copied into a vector because the handler runs long after this call, when
        // the array behind the initializer_list is gone. The mask can stay a plain pointer, being
        // a string literal.
        return [mascara, campos = std::vector<const char*>(campos)](DataSet& d) {
            for (const char* campo : campos)
                if (auto* f = d.FindField(QLatin1String(campo)))
                    f->DisplayFormat = QLatin1String(mascara);
        };
    };
    Q_Titulo.AfterOpen = formato("##,###,##0.00", {"VALOR", "ABATIMENTO", "VALOR_ATUALIZADO", "VALOR_ABERTO",
                                                   "VALOR_LIQUIDO", "VALOR_BRUTO", "VALOR_ABERTO_DIA", "ACRESCIMO1",
                                                   "ACRESCIMO2", "DESCONTO1", "DESCONTO2"});
    Q_Cheque_Selecionado.AfterOpen =
        formato("##,###,###,##0.00", {"VALOR", "VALOR_BAIXADO", "VALOR_ABERTO", "VALOR_BRUTO", "VALOR_LIQUIDO",
                                      "VALOR_ATUALIZADO", "VALOR_ABERTO_DIA", "VALOR_MORA", "ACRESCIMO1", "ACRESCIMO2",
                                      "DESCONTO1", "DESCONTO2"});
    // The check sits on the post itself, so it covers an amount posted by the grid as well as the
    // explicit Post calls in Grava and in the header click.
    qryCredito.BeforePost = [this](DataSet& d) { AntesDeGravarEscolhido(d); };
    // Credits are chosen with "&Adicionar" only: a row appended in the grid
    // would be a credit without a key.
    qryCredito.BeforeInsert = [](DataSet&) { platform::Abort(); };
    // Chosen credits leave through B_RemoverClick, which also updates the keys behind the query. A
    // row deleted here alone would leave its key among the chosen ones.
    qryCredito.BeforeDelete = [](DataSet&) { platform::Abort(); };
    qryCredito.AfterPost = [this](DataSet&) { AtualizaTotalCreditos(); };
    Q_Titulo.BeforePost = [this](DataSet& d) { ConfereContas(d, true); };
    Q_Cheque_Selecionado.BeforePost = [this](DataSet& d) { ConfereContas(d, false); };

    auto colunas = [](platform::ui::DBGrid& grade, platform::db::DataSource& fonte,
                      std::initializer_list<std::pair<const char*, const char*>> lista, const char* editavel) {
        grade.SetDataSource(&fonte);
        grade.SetOptions(platform::ui::DBGrid::MultiSelect | platform::ui::DBGrid::AlwaysShowSelection);
        auto& c = grade.Columns();
        c.Clear();
        for (const auto& [campo, titulo] : lista) {
            auto* coluna = c.Add();
            coluna->SetFieldName(QLatin1String(campo));
            coluna->Title().SetCaption(QString::fromUtf8(titulo));
            // qstrcmp gives 0 for equal names, so a single column stays open to typing. With
            // "VALOR_ABERTO" as editavel, the DATA column compares as different and becomes
            // read-only; with nullptr all the columns do.
            coluna->SetReadOnly(!editavel || qstrcmp(campo, editavel) != 0);
        }
    };
    colunas(*grdCreditos, DS_CreditoIndefinido,
            {{"ORIGEM", "Origem"}, {"ID_CREDITO_INDEFINIDO", "Chave"}, {"DOCUMENTO", "Documento"}, {"DATA", "Data"},
             {"DESCRICAO_HISTORICO", "Histórico"}, {"VALOR", "Valor"}},
            nullptr);
    grdCreditos->SetReadOnly(true);
    // The text without ordering is passed as the base, including the condition that leaves out
    // credits already chosen, so sorting does not bring those credits back.
    grdCreditos->OnTitleClick = [this](platform::ui::GridColumn& coluna) {
        platform::ui::RunGuarded(grdCreditos, [&] {
            OrdenaGrade(qryCreditoIndefinido, ordemCreditos_, textoCreditos_, coluna.FieldName());
        });
    };
    colunas(*grdEscolhidos, DS_Credito,
            {{"ORIGEM", "Origem"}, {"ID_CREDITO_INDEFINIDO", "Chave"}, {"DOCUMENTO", "Documento"}, {"DATA", "Data"},
             {"DESCRICAO", "Histórico"}, {"VALOR_ABERTO", "Valor"}},
            "VALOR_ABERTO");
    grdEscolhidos->OnTitleClick = [this](platform::ui::GridColumn& coluna) {
        platform::ui::RunGuarded(grdEscolhidos, [&] {
            if (qryCredito.State() == platform::db::DataSetState::Edit)
                qryCredito.Post();  // a typed amount is checked before the rows are read again
            OrdenaGrade(qryCredito, ordemEscolhidos_, psql::TextoCreditosEscolhidos(), coluna.FieldName());
            AtualizaTotalCreditos();
        });
    };

    // The order of the entries matters: LocalizaTituloEscolhido casts the index straight to
    // CriterioTitulo. Inserting or swapping an entry means changing the enumeration too.
    ComboCriterioTitulo->addItems({QStringLiteral("Chave"), QStringLiteral("Número Título"),
                                   QStringLiteral("Código Barras")});
    // The index is cast to CriterioCheque, and 1 and 2 are also tested by number in
    // CriterioChequeChange and b_PesquisaChequeClick.
    ComboCriterioCheque->addItems({QStringLiteral("Chave"), QStringLiteral("Numero Cheque"),
                                   QStringLiteral("Código Barra")});
    for (const auto& [codigo, texto] : korva::liquidacao::sql::Empresas(false))
        Combo_Empresa->addItem(texto, codigo);

    On(SpeedButton3, &QToolButton::clicked, [this] { SpeedButton3Click(); });
    On(b_executa, &QToolButton::clicked, [this] { b_executaClick(); });
    On(b_Conta, &QToolButton::clicked, [this] { b_ContaClick(); });
    On(B_Adicionar, &QPushButton::clicked, [this] { B_AdicionarClick(); });
    On(B_Remover, &QPushButton::clicked, [this] { B_RemoverClick(); });
    On(B_BaixarTitulo, &QPushButton::clicked, [this] { B_BaixarTituloClick(); });
    On(B_DetalhesTitulo, &QPushButton::clicked, [this] { B_DetalhesTituloClick(); });
    On(B_BaixarCheque, &QPushButton::clicked, [this] { B_BaixarChequeClick(); });
    On(B_DetalhesCheque, &QPushButton::clicked, [this] { B_DetalhesChequeClick(); });
    On(b_PesquisaTitulo, &QToolButton::clicked, [this] { b_PesquisaTituloClick(); });
    On(b_PesquisaCheque, &QToolButton::clicked, [this] { b_PesquisaChequeClick(); });
    // Double clicks go through the buttons, so a disabled button also stops the double click, and
    // both ways run the same handler.
    On(grdCreditos, &QAbstractItemView::doubleClicked, [this] { B_Adicionar->click(); });
    On(grdEscolhidos, &QAbstractItemView::doubleClicked, [this] { B_Remover->click(); });
    On(ComboCriterioCheque, &QComboBox::currentIndexChanged, [this] { CriterioChequeChange(); });
    On(ComboCriterioTitulo, &QComboBox::currentIndexChanged, [this] { EdtTitulo->clear(); });
    // Buttons follow the text even when the program changes it, so clearing the edit elsewhere in
    // this class also disables them.
    On(EdtTitulo, &QLineEdit::textChanged, [this](const QString& t) {
        B_BaixarTitulo->setEnabled(!t.isEmpty());
        B_DetalhesTitulo->setEnabled(!t.isEmpty());
    });
    On(EdtCheque, &QLineEdit::textChanged, [this](const QString& t) {
        B_BaixarCheque->setEnabled(!t.isEmpty());
        B_DetalhesCheque->setEnabled(!t.isEmpty());
    });
    // Entering the cheque tab starts a fresh search by key. CriterioChequeChange is called
    // directly because setCurrentIndex(0) sends no signal when the index is already 0, and the old
    // text would then remain.
    On(PageControl1, &QTabWidget::currentChanged, [this](int pagina) {
        if (PageControl1->widget(pagina) != TabCheque)
            return;
        ComboCriterioCheque->setCurrentIndex(0);
        CriterioChequeChange();
        ComboCriterioCheque->setFocus();
    });
    for (QLineEdit* e : {EdtTitulo, EdtCheque, Edit_Conta, EdtContaCheque})
        e->installEventFilter(this);
    // Exits on filters of their own: the window's filter also sees every event
    // of the application (key preview), so it would run each exit twice. A
    // message box or another window taking the focus is no exit.
    const auto saida = [](QLineEdit* edit, std::function<void()> acao) {
        // Returning false lets the edit handle its own loss of focus after the action has run.
        platform::ui::OnEvent(edit, QEvent::FocusOut, [acao](QEvent& e) {
            const Qt::FocusReason razao = static_cast<QFocusEvent&>(e).reason();
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
                acao();
            return false;
        });
    };
    saida(Edit_Conta, [this] { ContaExit(); });
    saida(EdtTitulo, [this] {
        SaiDaPesquisa(EdtTitulo, &TF_Identificacao_Credito_Por_Titulo::LocalizaTituloEscolhido,
                      &TF_Identificacao_Credito_Por_Titulo::AtualizaDadosTitulo);
    });
    saida(EdtCheque, [this] {
        SaiDaPesquisa(EdtCheque, &TF_Identificacao_Credito_Por_Titulo::LocalizaChequeEscolhido,
                      &TF_Identificacao_Credito_Por_Titulo::AtualizaDadosCheque);
    });
    // Leaving the account number leads back to the cheque number, so that when the user then
    // leaves that field the search finds bank, agency and account already filled in.
    saida(EdtContaCheque, [this] { EdtCheque->setFocus(); });

    // The edits start empty and textChanged is sent on a change, so the initial state has to be
    // set by hand.
    B_BaixarTitulo->setEnabled(false);
    B_DetalhesTitulo->setEnabled(false);
    B_BaixarCheque->setEnabled(false);
    B_DetalhesCheque->setEnabled(false);

    F_Identificacao_Credito_Por_Titulo_Detalhe = std::make_unique<TF_Identificacao_Credito_Por_Titulo_Detalhe>(this);
    F_Identificacao_Credito_Por_Titulo_Detalhe->Vincula(DS_Titulo);
    // The confirmed values go in first, then the refresh. As the same title is still loaded,
    // AtualizaDadosTitulo skips the reading and just redraws the labels; a reload here would
    // replace the confirmed values with calculated ones.
    F_Identificacao_Credito_Por_Titulo_Detalhe->AoConfirmar = [this](const portitulo::ValoresDocumento& v) {
        valoresTitulo = v;
        AtualizaDadosTitulo();
    };
    F_Identificacao_Credito_Por_Cheque_Detalhe = std::make_unique<TF_Identificacao_Credito_Por_Cheque_Detalhe>(this);
    F_Identificacao_Credito_Por_Cheque_Detalhe->Vincula(DS_Cheque);
    F_Identificacao_Credito_Por_Cheque_Detalhe->AoConfirmar = [this](const portitulo::ValoresDocumento& v) {
        valoresCheque = v;
        AtualizaDadosCheque();
    };
    HabilitaGrava();
    // The combo reached index 0 before its signal was connected, so the bank, agency and account
    // fields are hidden by this call.
    CriterioChequeChange();
}

// The global pointer is reset only while it still points here; if another window of this class has
// been created since, the pointer belongs to that one.
TF_Identificacao_Credito_Por_Titulo::~TF_Identificacao_Credito_Por_Titulo()
{
    qryCredito.Close();
    if (F_Identificacao_Credito_Por_Titulo == this)
        F_Identificacao_Credito_Por_Titulo = nullptr;
}

// Each showing starts on the title tab with no document chosen. Zero stands for "no document" in
// both keys.
void TF_Identificacao_Credito_Por_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    ComboCriterioCheque->setCurrentIndex(0);
    PageControl1->setCurrentWidget(TabTitulo);
    vTituloEscolhido = 0;
    vChequeEscolhido = 0;
}

bool TF_Identificacao_Credito_Por_Titulo::eventFilter(QObject* objeto, QEvent* evento)
{
    // F3 presses the search button that belongs to the edit, and returning true keeps the key from
    // being handled again. Any other object falls through to the base class, which matters because
    // this filter also receives events from the rest of the application.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        if (objeto == EdtTitulo)
            b_PesquisaTitulo->click();
        else if (objeto == EdtCheque)
            b_PesquisaCheque->click();
        else if (objeto == Edit_Conta)
            b_Conta->click();
        else
            return TF_Single_Form::eventFilter(objeto, evento);
        return true;
    }
    return TF_Single_Form::eventFilter(objeto, evento);
}

// Searching by cheque number (index 1) also needs bank, agency and account, so these appear and
// the cheque edit shrinks from 370 to 90 to make room. The three are emptied on each change, so
// values typed for one criterion do not reach a search by another.
void TF_Identificacao_Credito_Por_Titulo::CriterioChequeChange()
{
    EdtCheque->clear();
    const bool numero = ComboCriterioCheque->currentIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{EdtBanco, EdtAgencia, EdtContaCheque, ui_->LabelBanco,
                                                     ui_->LabelAgencia, ui_->LabelContaCheque})
        w->setVisible(numero);
    EdtBanco->clear();
    EdtAgencia->clear();
    EdtContaCheque->clear();
    EdtCheque->setFixedWidth(numero ? 90 : 370);
}

// Turns the typed account into sequencial_conta_corrente and returns whether a search may go on.
// An empty edit gives 0 and the text "< Todas >", a number not found gives -1 and puts the focus
// back, and otherwise the key of the account found is kept.
bool TF_Identificacao_Credito_Por_Titulo::ContaExit()
{
    const QString numero = Edit_Conta->text().trimmed();
    const QString traco = QStringLiteral("-");
    if (numero.isEmpty()) {
        LblNomeConta->setText(QStringLiteral("< Todas >"));
        for (QLabel* l : {LblCodigoBanco, LblNomeBanco, LblCodigoAgencia, LblNomeAgencia})
            l->setText(traco);
        sequencial_conta_corrente = 0;
        return true;
    }
    const auto conta = credito::sql::ResolveConta(Combo_Empresa->currentData().toLongLong(), numero, std::nullopt);
    if (!conta) {
        sequencial_conta_corrente = -1;
        for (QLabel* l : {LblNomeConta, LblCodigoBanco, LblNomeBanco, LblCodigoAgencia, LblNomeAgencia})
            l->setText(traco);
        Erro(credito::kContaInvalida);
        Edit_Conta->setFocus();
        return false;
    }
    sequencial_conta_corrente = conta->sequencial;
    LblNomeConta->setText(conta->nome);
    LblCodigoBanco->setText(conta->codigoBanco);
    LblNomeBanco->setText(conta->nomeBanco);
    LblCodigoAgencia->setText(conta->codigoAgencia);
    LblNomeAgencia->setText(conta->nomeAgencia);
    return true;
}

// ContaExit is called directly after the choice, because setText alone causes no exit from the
// edit and the names beside it would stay those of the former account.
void TF_Identificacao_Credito_Por_Titulo::b_ContaClick()
{
    Edit_Conta->setFocus();
    const QVariant escolhida = F_PesquisaGlobal2->Open(
        psql::TextoPesquisaContas(), {{QStringLiteral("empresa"), Combo_Empresa->currentData()}}, 1, 2, 1,
        pgWordSearch);
    if (!escolhida.isValid() || escolhida.isNull())
        return;
    Edit_Conta->setText(escolhida.toString());
    ContaExit();
}

// The account is resolved again because its key depends on the company in Combo_Empresa, which may
// have changed since the edit was left. The SQL text is not touched, so the current ordering and
// the exclusion of chosen credits stay in force.
void TF_Identificacao_Credito_Por_Titulo::b_executaClick()
{
    if (!ContaExit())
        return;
    qryCreditoIndefinido.Close();
    qryCreditoIndefinido.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetValue(sequencial_conta_corrente);
    qryCreditoIndefinido.ParamByName(QStringLiteral("data_inicial"))->SetValue(DateEdit1->Date());
    qryCreditoIndefinido.ParamByName(QStringLiteral("data_final"))->SetValue(DateEdit2->Date());
    qryCreditoIndefinido.Open();
}

// To be called after the keys in list 1 change, since the query shows the new choice once it is
// opened again. The button and the total come last because they read the reopened rows.
void TF_Identificacao_Credito_Por_Titulo::ReabreEscolhidos()
{
    qryCredito.Close();
    qryCredito.Open();
    HabilitaGrava();
    AtualizaTotalCreditos();
}

// Active is tested first so that IsEmpty is asked of an open query. The chosen credits alone
// decide; the document plays no part here.
void TF_Identificacao_Credito_Por_Titulo::HabilitaGrava()
{
    SpeedButton3->setEnabled(qryCredito.Active() && !qryCredito.IsEmpty());
}

void TF_Identificacao_Credito_Por_Titulo::B_AdicionarClick()
{
    if (!qryCreditoIndefinido.Active() || qryCreditoIndefinido.IsEmpty())
        return;
    // With nothing chosen yet, list 1 may still hold keys from earlier use, so it is emptied. When
    // credits are already chosen it is kept, and the new keys join the old ones.
    if (!qryCredito.Active() || qryCredito.IsEmpty())
        korva::LimpaClausulaIn(1);
    std::vector<qint64> chaves;
    const QList<int> linhas = grdCreditos->SelectedRows();
    if (linhas.isEmpty()) {
        chaves.push_back(qryCreditoIndefinido.FieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))->AsLargeInt());
    } else {
        for (int linha : linhas) {
            // Grid rows count from 0 and records from 1: selected rows 0 and 3 are read from
            // records 1 and 4. Without a selection, the branch above takes the current record.
            qryCreditoIndefinido.SetRecNo(linha + 1);
            chaves.push_back(qryCreditoIndefinido.FieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))->AsLargeInt());
        }
    }
    for (qint64 chave : chaves)
        korva::InsereClausulaIn(1, chave);
    grdCreditos->clearSelection();
    ReabreEscolhidos();
    qryCreditoIndefinido.Close();
    // The text starts from textoInicial_ and not from textoCreditos_, because after the first
    // addition the latter no longer contains the mark to be replaced. Both queries are reopened
    // after list 1 is complete, so the added credits move from one grid to the other.
    QString texto = textoInicial_;
    texto.replace(psql::kFiltro, psql::CondicaoSemEscolhidos());
    PoeTextoCreditos(texto);
    qryCreditoIndefinido.Open();
    AtualizaTotalCreditos();
}

void TF_Identificacao_Credito_Por_Titulo::B_RemoverClick()
{
    if (!qryCredito.Active() || qryCredito.IsEmpty())
        return;
    // List 2 carries the keys to take out, apart from the chosen ones in list 1. It is emptied
    // first so that an earlier removal is not repeated, and filled before RemoveEscolhidos, which
    // takes no arguments.
    korva::LimpaClausulaIn(2);
    const QList<int> linhas = grdEscolhidos->SelectedRows();
    if (linhas.isEmpty()) {
        korva::InsereClausulaIn(2, qryCredito.FieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))->AsLargeInt());
    } else {
        for (int linha : linhas) {
            qryCredito.SetRecNo(linha + 1);
            korva::InsereClausulaIn(2, qryCredito.FieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))->AsLargeInt());
        }
    }
    grdEscolhidos->clearSelection();
    psql::RemoveEscolhidos();
    // This has to be read before Close, after which the query would count as empty in any case. An
    // empty or closed list goes back to the initial text; otherwise the text in use is kept.
    const bool vazia = !qryCreditoIndefinido.Active() || qryCreditoIndefinido.IsEmpty();
    qryCreditoIndefinido.Close();
    if (vazia)
        PoeTextoCreditos(textoInicial_);
    qryCreditoIndefinido.Open();
    ReabreEscolhidos();
}

// Changes the text of the available credits without losing the sorting: the base is remembered
// bare and the last column clicked is applied on top. An empty column means that no header has
// been clicked yet.
void TF_Identificacao_Credito_Por_Titulo::PoeTextoCreditos(const QString& base)
{
    textoCreditos_ = base;
    const OrdemDaGrade& o = ordemCreditos_;
    qryCreditoIndefinido.SQL().SetText(o.coluna.isEmpty() ? base : korva::OrdenaTextoSql(base, o.coluna, o.direcao));
}

void TF_Identificacao_Credito_Por_Titulo::OrdenaGrade(platform::db::Query& consulta, OrdemDaGrade& ordem,
                                                       const QString& base, const QString& campo)
{
    if (campo.isEmpty())
        return;
    // First click ascending, the next on the same column descending.
    const QString coluna = korva::ColunaSql(consulta, campo);
    // The direction comes from the text the query has now, so it must be read before that text is
    // replaced. The new text is built from the bare base, which keeps a second click from adding
    // another ordering to the first.
    const korva::DirecaoOrdem direcao = korva::ProximaDirecao(consulta.SQL().Text(), coluna);
    consulta.Close();
    consulta.SQL().SetText(korva::OrdenaTextoSql(base, coluna, direcao));
    // Remembered so that PoeTextoCreditos can sort the available credits the same way after their
    // text changes.
    ordem = {coluna, direcao};
    consulta.Open();
}

// Checks the amount to be used from a chosen credit: first that it is not negative, then against
// VALOR, the amount of that same credit. Abort stops the post, and with it whatever the caller
// meant to do next, such as recording. A blank amount is checked as zero.
void TF_Identificacao_Credito_Por_Titulo::AntesDeGravarEscolhido(DataSet& linha)
{
    const auto* f = linha.FieldByName(QStringLiteral("VALOR_ABERTO"));
    const Decimal digitado = f->IsNull() ? Decimal() : f->AsDecimal();
    if (const auto negativo = korva::liquidacao::RecusaNegativo(digitado, QStringLiteral("usado do crédito"))) {
        Erro(*negativo);
        platform::Abort();
    }
    if (!portitulo::ValorUsadoAceito(digitado, ValorDe(linha, "VALOR"))) {
        Erro(portitulo::kValorAcimaDoCredito);
        platform::Abort();
    }
}

void TF_Identificacao_Credito_Por_Titulo::AtualizaTotalCreditos()
{
    if (!qryCredito.Active() || qryCredito.IsEmpty()) {
        LblTotal->setText(QStringLiteral("0,00"));
        return;
    }
    Decimal total;
    // The sum walks through all rows, so the current record is noted and restored, and the
    // controls are switched off meanwhile to keep the grid from following. Amounts used of 100.00
    // and 50.25 give a total of 150.25.
    const int atual = qryCredito.RecNo();
    qryCredito.DisableControls();
    for (qryCredito.First(); !qryCredito.Eof(); qryCredito.Next())
        total += ValorDe(qryCredito, "VALOR_ABERTO");
    qryCredito.SetRecNo(atual);
    qryCredito.EnableControls();
    LblTotal->setText(Moeda(total));
}

// Sets just the key; the data are read by AtualizaDadosTitulo, which must be called afterwards. A
// false result tells callers to stop, with the message already shown and the focus back in the
// edit.
bool TF_Identificacao_Credito_Por_Titulo::LocalizaTituloEscolhido()
{
    const auto titulo = credito::sql::TituloPeloCriterio(
        static_cast<credito::CriterioTitulo>(ComboCriterioTitulo->currentIndex()), EdtTitulo->text());
    if (!titulo) {
        Erro(QStringLiteral("Título não encontrado."));
        EdtTitulo->setFocus();
        return false;
    }
    vTituloEscolhido = *titulo;
    return true;
}

void TF_Identificacao_Credito_Por_Titulo::AtualizaDadosTitulo()
{
    const auto parametro = Q_Titulo.ParamByName(QStringLiteral("sequencial_titulo_receber"));
    // The title is read when none is loaded or the key differs. For the same key the reading is
    // skipped, which spares a query and keeps amounts confirmed in the detail dialog.
    if (!Q_Titulo.Active() || parametro->Value().toLongLong() != vTituloEscolhido) {
        Q_Titulo.Close();
        parametro->SetValue(vTituloEscolhido);
        Q_Titulo.ParamByName(QStringLiteral("data_base"))->SetValue(Data_Base);
        Q_Titulo.Open();
        valoresTitulo = {};
        if (!Q_Titulo.IsEmpty()) {
            const auto parametros = credito::sql::ParametrosRecebimentoDaEmpresa(lista_.EmpresaDaLista());
            if (!parametros) {
                Erro(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!"));
                // If the query stayed open with this key, the test at the top would take the title
                // as loaded and the next attempt would skip the parameters.
                Q_Titulo.Close();  // the next load tries again
                platform::Abort();
            }
            const auto t = credito::sql::TituloEscolhidoNaData(vTituloEscolhido, Data_Base, std::nullopt);
            if (t) {
                // The amounts are worked out for the base date from the title and the company's
                // receipt parameters. They go both to valoresTitulo, for the labels and the
                // recording, and to the row, for the detail dialog.
                const credito::ValoresRecebimento v = credito::ValoresDoTituloPorCreditos(t->valores, *parametros, Data_Base);
                valoresTitulo.bruto = v.bruto;
                valoresTitulo.liquido = v.liquido;
                valoresTitulo.acrescimos = {v.acrescimo1, v.acrescimo2, v.desconto1, v.desconto2};
                PoeNaLinha(Q_Titulo, valoresTitulo);
                Q_Titulo.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(v.bruto);
                // Posting runs ConfereContas, which fills the account keys and the two total
                // columns of the row, and which may refuse the accounts and abort.
                Q_Titulo.Post();
            }
        }
    }
    MostraTitulo();
}

// A key that brought no row is reset to 0, so it cannot be taken for a loaded title later. The
// day's open value comes from the row, while the other amounts come from valoresTitulo, which the
// dialog may have changed.
void TF_Identificacao_Credito_Por_Titulo::MostraTitulo()
{
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) {
        vTituloEscolhido = 0;
        Mostra(LabelsTitulo, QString(), QDate(), Decimal(), {});
        return;
    }
    Mostra(LabelsTitulo, Q_Titulo.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(),
           Q_Titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime().date(),
           ValorDe(Q_Titulo, "VALOR_ABERTO_DIA"), valoresTitulo);
}

// An empty edit ends the search without a message. Bank, agency and account are passed whatever
// the criterion, being blank unless the search is by number. A cheque that is not found sets the
// key to 0 and empties the edit, which disables its buttons.
bool TF_Identificacao_Credito_Por_Titulo::LocalizaChequeEscolhido()
{
    if (EdtCheque->text().isEmpty())
        return false;
    credito::sql::PesquisaCheque p;
    p.criterio = static_cast<credito::sql::CriterioCheque>(ComboCriterioCheque->currentIndex());
    p.texto = EdtCheque->text();
    p.banco = EdtBanco->text();
    p.agencia = EdtAgencia->text();
    p.conta = EdtContaCheque->text();
    const auto cheque = psql::ChequeDaEmpresa(lista_.EmpresaDaLista(), p);
    vChequeEscolhido = cheque.value_or(0);
    if (!cheque) {
        Erro(credito::sql::kChequeInexistente);
        EdtCheque->setFocus();
        EdtCheque->clear();
        return false;
    }
    return true;
}

// Works like the title's loading, with two differences: the amounts are taken from the row as read
// instead of being calculated, and the row is not posted, so the accounts are not checked at this
// point. The company's parameters just have to exist.
void TF_Identificacao_Credito_Por_Titulo::AtualizaDadosCheque()
{
    const auto parametro = Q_Cheque_Selecionado.ParamByName(QStringLiteral("cheque"));
    if (!Q_Cheque_Selecionado.Active() || parametro->Value().toLongLong() != vChequeEscolhido) {
        Q_Cheque_Selecionado.Close();
        parametro->SetValue(vChequeEscolhido);
        Q_Cheque_Selecionado.ParamByName(QStringLiteral("data_base"))->SetValue(Data_Base);
        Q_Cheque_Selecionado.Open();
        valoresCheque = {};
        if (!credito::sql::ParametrosRecebimentoDaEmpresa(lista_.EmpresaDaLista())) {
            Erro(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!"));
            Q_Cheque_Selecionado.Close();
            platform::Abort();
        }
        if (!Q_Cheque_Selecionado.IsEmpty())
            valoresCheque = portitulo::ValoresDaLinha(Q_Cheque_Selecionado);
    }
    MostraCheque();
}

void TF_Identificacao_Credito_Por_Titulo::MostraCheque()
{
    if (!Q_Cheque_Selecionado.Active() || Q_Cheque_Selecionado.IsEmpty()) {
        vChequeEscolhido = 0;
        Mostra(LabelsCheque, QString(), QDate(), Decimal(), {});
        return;
    }
    Mostra(LabelsCheque, Q_Cheque_Selecionado.FieldByName(QStringLiteral("NUMERO_CHEQUE"))->AsString(),
           Q_Cheque_Selecionado.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime().date(),
           ValorDe(Q_Cheque_Selecionado, "VALOR_ABERTO_DIA"), valoresCheque);
}

// Translates the four account numbers of the row into keys before it is posted. The two name
// tables run in parallel: index 2 reads the number in CONTA_CD1 and writes the key to
// CONTA_DESCONTO1. A refusal aborts before any column has been changed.
void TF_Identificacao_Credito_Por_Titulo::ConfereContas(DataSet& linha, bool titulo)
{
    static const char* const kNumeros[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    static const char* const kChaves[4] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                                           "CONTA_DESCONTO2"};
    std::array<QString, 4> numeros;
    for (std::size_t i = 0; i < 4; ++i)
        numeros[i] = linha.FieldByName(QLatin1String(kNumeros[i]))->AsString();
    const auto contas = credito::sql::CodigosDasContas(lista_.EmpresaDaLista(), numeros);
    if (!contas.recusa.isEmpty()) {
        Erro(contas.recusa);
        platform::Abort();
    }
    // A number without an account clears its key column, otherwise the key of an account used
    // before would remain beside it.
    for (std::size_t i = 0; i < 4; ++i) {
        auto* f = linha.FieldByName(QLatin1String(kChaves[i]));
        if (contas.contas[i])
            f->SetValue(*contas.contas[i]);
        else
            f->Clear();
    }
    // The title row also has total columns, derived here so that they agree with their parts:
    // discounts of 5.00 and 1.50 post DESCONTOS as 6.50.
    if (titulo) {
        linha.FieldByName(QStringLiteral("ACRESCIMOS"))->SetAsDecimal(ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2"));
        linha.FieldByName(QStringLiteral("DESCONTOS"))->SetAsDecimal(ValorDe(linha, "DESCONTO1") + ValorDe(linha, "DESCONTO2"));
    }
}

// Common exit of the title and cheque edits; the two member pointers say which document is meant
// and must belong together. When the search fails the focus stays where Localiza put it, and it
// moves on to the company combo after a successful load or with an empty edit.
void TF_Identificacao_Credito_Por_Titulo::SaiDaPesquisa(QLineEdit* edit, Localiza localiza, Atualiza atualiza)
{
    if (!edit->text().isEmpty()) {
        if (!(this->*localiza)())
            return;
        (this->*atualiza)();
    }
    Combo_Empresa->setFocus();
}

void TF_Identificacao_Credito_Por_Titulo::BaixaDocumento(QLineEdit* edit, Localiza localiza, Atualiza atualiza)
{
    if (edit->text().isEmpty())
        return;
    // Moving the focus away already runs SaiDaPesquisa through the exit filter, so calling it as
    // well would search twice. The direct call serves when the edit has lost the focus before.
    if (edit->hasFocus())
        Combo_Empresa->setFocus();
    else
        SaiDaPesquisa(edit, localiza, atualiza);
}

// The document is located again from the text, which may have changed since the last load, and its
// row must be loaded before the dialog opens because the dialog edits that row. The company is
// that of the list, not the one in Combo_Empresa, which serves the search for the bank account.
void TF_Identificacao_Credito_Por_Titulo::DetalhaDocumento(Localiza localiza, Atualiza atualiza,
                                                           platform::db::Query& carregado,
                                                           TF_Identificacao_Credito_Valores& dialogo)
{
    if (!(this->*localiza)())
        return;
    (this->*atualiza)();
    if (carregado.IsEmpty())
        return;
    dialogo.v_codigo_empresa = lista_.EmpresaDaLista();
    dialogo.AlteraRegistro(carregado);
}

void TF_Identificacao_Credito_Por_Titulo::B_BaixarTituloClick()
{
    BaixaDocumento(EdtTitulo, &TF_Identificacao_Credito_Por_Titulo::LocalizaTituloEscolhido,
                   &TF_Identificacao_Credito_Por_Titulo::AtualizaDadosTitulo);
}

void TF_Identificacao_Credito_Por_Titulo::B_DetalhesTituloClick()
{
    DetalhaDocumento(&TF_Identificacao_Credito_Por_Titulo::LocalizaTituloEscolhido,
                     &TF_Identificacao_Credito_Por_Titulo::AtualizaDadosTitulo, Q_Titulo,
                     *F_Identificacao_Credito_Por_Titulo_Detalhe);
}

void TF_Identificacao_Credito_Por_Titulo::B_BaixarChequeClick()
{
    BaixaDocumento(EdtCheque, &TF_Identificacao_Credito_Por_Titulo::LocalizaChequeEscolhido,
                   &TF_Identificacao_Credito_Por_Titulo::AtualizaDadosCheque);
}

void TF_Identificacao_Credito_Por_Titulo::B_DetalhesChequeClick()
{
    DetalhaDocumento(&TF_Identificacao_Credito_Por_Titulo::LocalizaChequeEscolhido,
                     &TF_Identificacao_Credito_Por_Titulo::AtualizaDadosCheque, Q_Cheque_Selecionado,
                     *F_Identificacao_Credito_Por_Cheque_Detalhe);
}

// The chosen value goes into the edit as it comes, to be looked up under the criterion in force
// when the edit is left. Combo indexes start at 0 and the argument at 1, so "Número Título", index
// 1, is passed as 2.
void TF_Identificacao_Credito_Por_Titulo::b_PesquisaTituloClick()
{
    EdtTitulo->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(psql::TextoPesquisaTitulos(),
                                                       ComboCriterioTitulo->currentIndex() + 1, 2, 1, pgWordSearch);
    if (escolhido.isValid() && !escolhido.isNull())
        EdtTitulo->setText(escolhido.toString());
}

void TF_Identificacao_Credito_Por_Titulo::b_PesquisaChequeClick()
{
    EdtCheque->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(
        psql::TextoPesquisaCheques(),
        {{QStringLiteral("empresa"), lista_.EmpresaDaLista()}, {QStringLiteral("data_base"), Data_Base}}, 1, 2, 1,
        pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    const qint64 chave = escolhido.toLongLong();
    const credito::sql::ChequeEscolhido c = credito::sql::LeChequeEscolhido(chave);
    // The search returns the key of the cheque whatever the criterion, so the key is turned into
    // the text that the criterion expects. By number, bank, agency and account are filled too,
    // since LocalizaChequeEscolhido passes all four on.
    switch (ComboCriterioCheque->currentIndex()) {
    case 1:
        EdtCheque->setText(c.numero);
        EdtBanco->setText(c.banco);
        EdtAgencia->setText(c.agencia);
        EdtContaCheque->setText(c.conta);
        break;
    case 2:
        EdtCheque->setText(c.codigoBarra);
        break;
    default:
        EdtCheque->setText(QString::number(chave));
    }
}

// gravando_ keeps a second click from starting another recording while one is running. The inner
// block ends emCurso before HabilitaGrava is called, which gives the latter the last word on the
// button.
void TF_Identificacao_Credito_Por_Titulo::SpeedButton3Click()
{
    if (gravando_)
        return;
    {
        korva::liquidacao::PostagemEmCurso emCurso(gravando_, {SpeedButton3});
        Grava();
    }
    // Once over, "&Grava" follows the credits chosen again.
    HabilitaGrava();
}

void TF_Identificacao_Credito_Por_Titulo::Grava()
{
    // An amount still being typed is posted first, so that it passes its check and is part of the
    // recording. If it is refused, Abort leaves this method before anything is gathered.
    if (qryCredito.Active() && (qryCredito.State() == platform::db::DataSetState::Edit))
        qryCredito.Post();
    const bool titulo = PageControl1->currentWidget() != TabCheque;
    psql::Gravacao g;
    g.documento = titulo ? psql::Documento::Titulo : psql::Documento::Cheque;
    g.chave = titulo ? vTituloEscolhido : vChequeEscolhido;
    const portitulo::ValoresDocumento& v = titulo ? valoresTitulo : valoresCheque;
    g.liquido = v.liquido;
    g.totais = v.acrescimos;
    g.contas = v.contas;
    if (qryCredito.Active()) {
        const int atual = qryCredito.RecNo();
        for (qryCredito.First(); !qryCredito.Eof(); qryCredito.Next()) {
            psql::CreditoDaGravacao c;
            c.credito = qryCredito.FieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))->AsLargeInt();
            c.movimento = qryCredito.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
            const auto* tipo = qryCredito.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"));
            // With a null column tipoBaixa keeps its initial state, so a missing type is not
            // passed on as type 0.
            if (!tipo->IsNull())
                c.tipoBaixa = tipo->AsLargeInt();
            c.data = qryCredito.FieldByName(QStringLiteral("DATA"))->AsDateTime().date();
            // VALOR_ABERTO is the amount the user may have lowered: a credit whose VALOR is 500.00
            // with 300.00 typed goes to the recording as 300.00 used.
            c.usado = ValorDe(qryCredito, "VALOR_ABERTO");
            g.creditos.push_back(c);
        }
        qryCredito.SetRecNo(atual);
    }
    // A returned value is the reason for refusal. The window is then left as it is, so the user
    // can correct the data and record again. The two messages about sums that do not match are
    // shown as information, the others as errors.
    if (const auto recusa = psql::GravaIdentificacao(g)) {
        if (*recusa == portitulo::kSomaTitulo || *recusa == portitulo::kSomaCheque)
            platform::ui::MessageDlg(*recusa, platform::ui::mtInformation, {platform::ui::mbOK});
        else
            Erro(*recusa);
        return;
    }
    lista_.ExecutaLista();
    LimpaCampos();
    AtualizaTotalCreditos();
}

// Which edit and labels are cleared depends on the current tab, but both documents are unloaded
// and both keys go back to 0.
void TF_Identificacao_Credito_Por_Titulo::LimpaCampos()
{
    if (PageControl1->currentWidget() != TabCheque) {
        EdtTitulo->clear();
        EdtTitulo->setFocus();
        LimpaRotulos(LabelsTitulo);
    } else {
        EdtCheque->clear();
        ComboCriterioCheque->setFocus();
        LimpaRotulos(LabelsCheque);
    }
    qryCredito.Close();
    korva::LimpaClausulaIn(1);
    qryCreditoIndefinido.Close();
    // The initial text drops the condition built from the chosen credits, whose list has just been
    // emptied, while the sorting is kept.
    PoeTextoCreditos(textoInicial_);
    // The recorded document's open values changed: the next load reads it again.
    Q_Titulo.Close();
    Q_Titulo.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetValue(qint64(0));
    Q_Cheque_Selecionado.Close();
    Q_Cheque_Selecionado.ParamByName(QStringLiteral("cheque"))->SetValue(qint64(0));
    vTituloEscolhido = 0;
    vChequeEscolhido = 0;
    HabilitaGrava();
    // Repeats the search with the account and dates on screen, so the grid shows the credits as
    // they are after the recording. It comes last because it needs the restored text and the
    // emptied key list.
    b_executa->click();
}
