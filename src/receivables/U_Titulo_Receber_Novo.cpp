/*
 * Lists the receivable titles, with search, company and status filters, sorting by column, marks
 * for boletos, printing and export. Each opening of the list passes through the query's
 * BeforeOpen, which applies the search controls and the sort as they stand at that moment, and
 * AfterOpen, which sets up the fields again. B_PesquisaClick is the central path: the first
 * showing, F9 and a click on a column title all press its button. The marks are posted to the
 * query at once, with Regras.vSelecao telling them from real edits. New, change and delete are
 * handed to a detail window that FormCreate makes and FormDestroy deletes.
 */
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include "platform/core/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/TeclaEnter.h"
#include "src/receivables/ExportacaoTitulosReceber.h"
#include "src/receivables/ListagemTitulosReceber.h"
#include "src/receivables/RelatorioTituloReceber.h"
#include "src/receivables/SQLTituloReceber.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "ui_U_Titulo_Receber_Novo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

// Set by the constructor and cleared by the destructor; the inconsistencies window reads the
// current title through it and has to allow for null.
TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

using namespace platform::ui;
namespace tr_ = korva::titulo_receber;

namespace {

// One grid column: its field, its caption and whether it is shown.
struct Coluna {
    const char* campo;
    const char* titulo;
    bool visivel;
};

// The grid's bands and their columns.
const struct {
    // Heading above the band's columns; an empty one leaves them without a heading.
    const char* banda;
    // Hidden columns count towards the band's size, because ConfiguraGrade derives the start of
    // the next band from it.
    std::initializer_list<Coluna> colunas;
} kBandas[] = {
    {"",
     {{"CODIGO_EMPRESA", "Empresa", true},
      {"CHAVE", "Chave", true},
      {"CODIGO_ESPECIE", "Esp.", true},
      {"NUMERO_TITULO", "Número", true},
      {"CODIGO_CLIENTE", "Cliente", true},
      {"DESCRICAO_TITULO", "Favorecido", true},
      {"CIDADE_CLIENTE", "Cidade", true},
      {"DATA_VENCIMENTO", "Vencimento", true},
      {"CIFRA", "Moeda", true},
      {"VALOR", "Valor", true},
      {"DATA_BAIXA", "DATA_BAIXA", false},
      {"TIPO_COBRANCA", "TIPO_COBRANCA", false},
      {"QTDE_INCONSISTENCIAS", "QTDE_INCONSISTENCIAS", false},
      {"QTDE_BOLETOS", "QTDE_BOLETOS", false}}},
    {"Boleto",
     {{"CHECK", "Gerar", true}, {"GERADO", "Gerado", true}, {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", true}}},
    {"",
     {{"VALOR_CANCELADO", "Valor Cancelado", true},
      {"VALOR_RECEBIDO_GRID", "Valor Recebido", true},
      {"VALOR_ATUALIZADO", "Valor Atualizado", true},
      {"DATA_EMISSAO", "Emissão", true},
      {"CODIGO_TIPO_BAIXA", "Tipo Baixa", true},
      {"CODIGO_EMPENHO", "Empenho", true},
      {"DATA_BAIXA", "Liquidacao", true},
      {"SEQUENCIAL_BORDERO", "Borderô", true}}},
    {"Ordem Venda",
     {{"NUMERO_ORDEM_VENDA", "No. Ordem Venda", true},
      {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", true},
      {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente", true}}},
};

// AfterOpen looks up each of these names without a null check, so a name added here has to be a
// field of the list's query. The same goes for the rates below.
const char* const kFormatoValor[] = {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO",
                                     "VALOR_LUCRO_PERDA", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO",
                                     "VALOR_ABERTO", "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO",
                                     "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"};
// Rates and daily interest, shown with four decimals where the amounts have two.
const char* const kFormatoTaxa[] = {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

// The list's query takes its status filters as the letters S and N.
QString SimNao(const QCheckBox* caixa) { return caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QObject* owner) : TF_EntryGrid2(owner)
{
    SetName(QStringLiteral("F_Titulo_Receber_Novo"));
    SetCaption(QStringLiteral("Títulos a Receber"));
    resize(1300, 700);
    F_Titulo_Receber_Novo = this;

    for (platform::db::Query* q : {&Q_Titulo_Receber, &Q_Empresa})
        q->SetDatabase(&Data_Base());
    Q_Titulo_Receber.Name = QStringLiteral("Q_Titulo_Receber");
    Q_Titulo_Receber.SQL().SetText(tr_::SQLListaTituloReceber());
    // Hooked on the query so that whoever opens it, be it the search, a change of company or the
    // printing, gets the current search and sort.
    Q_Titulo_Receber.BeforeOpen = [this](platform::db::DataSet&) {
        tr_::PreparaAbertura(Q_Titulo_Receber, Pesquisa());
    };
    // Formats and the change handler are attached to the fields again after each opening.
    Q_Titulo_Receber.AfterOpen = [this](platform::db::DataSet& d) {
        for (const char* nome : kFormatoValor)
            d.FieldByName(QLatin1String(nome))->DisplayFormat = QStringLiteral(",0.00");
        for (const char* nome : kFormatoTaxa)
            d.FieldByName(QLatin1String(nome))->DisplayFormat = QStringLiteral(",0.0000");
        // A mark typed in the grid is a selection change, not an edit, and
        // is posted as soon as the grid has written it.
        d.FieldByName("CHECK")->OnChange = [this](platform::db::Field&) {
            Regras.vSelecao = true;
            // A zero timer fires once the present event is over, when the grid has finished
            // writing the field. Giving this window as its context drops the call if the window is
            // destroyed first.
            QTimer::singleShot(0, this, [this] {
                try {
                    // Things may have changed before the timer fires. MarcaTodos, for one, has
                    // already posted the row by then, and there is nothing left to do.
                    if (Regras.vSelecao && Q_Titulo_Receber.Active() &&
                        Q_Titulo_Receber.State() == platform::db::DataSetState::Edit)
                        Q_Titulo_Receber.Post();
                } catch (const std::exception& erro) {
                    // An exception must not escape into Qt's event loop, so it goes to the
                    // application's handler.
                    Application::Instance().HandleException(this, erro);
                }
            });
        };
    };
    // Offers the companies the user may see, labelled like "(07) Name" for code 7, plus an entry
    // with code 0 for all of them. Sorting is by the label.
    Q_Empresa.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #4103*/ codigo_empresa,
       '(' || to_char(codigo_empresa, 'FM09') || ') ' || razao_social AS razao_social
  FROM korva_fis.empresa
 WHERE korva.permissao_empresa(codigo_empresa) = 1
UNION ALL
SELECT 0, '<Todas>'
 ORDER BY 2)SQL"));

    Ui::TF_Titulo_Receber_Novo ui;
    MontaCorpo(*this, ui);
    DBLookupComboBox1 = ui.DBLookupComboBox1;
    ComboBox1 = ui.ComboBox1;
    ComboBox2 = ui.ComboBox2;
    Word_Search = ui.Word_Search;
    RadioMaiuscula = ui.RadioMaiuscula;
    RadioMinuscula = ui.RadioMinuscula;
    RadioIdentico = ui.RadioIdentico;
    CheckBox1 = ui.CheckBox1;
    CheckBox2 = ui.CheckBox2;
    CheckBox3 = ui.CheckBox3;
    B_Pesquisa = ui.B_Pesquisa;
    b_SelecionarTodos = ui.b_SelecionarTodos;
    b_DesmarcarTodos = ui.b_DesmarcarTodos;
    b_InverterSelecao = ui.b_InverterSelecao;
    grd_TituloReceber = ui.grd_TituloReceber;
    // The base's listing of the grid.
    B_Print->setEnabled(true);
    ComboBox1->addItems(tr_::ItensCampoPesquisa());
    // Called directly because the combo's signal is connected only further down; without it the
    // operators would start empty.
    ComboBox1Change();
    ConfiguraGrade();

    On(B_Pesquisa, &QToolButton::clicked, this, &TF_Titulo_Receber_Novo::B_PesquisaClick);
    b_exportar = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_exportar"), QStringLiteral("Exportar"),
                                  QStringLiteral("Exporta os títulos listados"));
    On(b_exportar, &QToolButton::clicked, this, &TF_Titulo_Receber_Novo::b_exportarClick);
    b_Boleto = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_Boleto"), QStringLiteral("&Boleto"),
                                QStringLiteral("Exportar dados"));
    On(b_Boleto, &QToolButton::clicked, this, &TF_Titulo_Receber_Novo::b_BoletoClick);
    auto* exportar = new QAction(QStringLiteral("Exportar"), grd_TituloReceber);
    grd_TituloReceber->addAction(exportar);
    grd_TituloReceber->setContextMenuPolicy(Qt::ActionsContextMenu);
    On(exportar, &QAction::triggered, this, &TF_Titulo_Receber_Novo::b_exportarClick);
    // Only the tool-bar button itself previews the listing; its menu item (Ctrl+P) does not.
    if (QAction* imprime = PopupMenu1 ? korva::ItemDoMenu(*PopupMenu1, "Imprime1") : nullptr)
        QObject::disconnect(imprime, &QAction::triggered, nullptr, nullptr);
    // This signal comes only from a choice by the user, so filling the combo in CarregaEmpresas
    // does not open the list.
    On(DBLookupComboBox1, qOverload<int>(&QComboBox::activated), [this](int) { DBLookupComboBox1Click(); });
    On(ComboBox1, qOverload<int>(&QComboBox::currentIndexChanged), [this](int) { ComboBox1Change(); });
    // The clicked signal is not sent by setChecked, so CliqueCheck can tick a box without calling
    // itself again.
    On(CheckBox1, &QCheckBox::clicked, [this] { CliqueCheck(0); });
    On(CheckBox2, &QCheckBox::clicked, [this] { CliqueCheck(1); });
    On(CheckBox3, &QCheckBox::clicked, [this] { CliqueCheck(2); });
    On(b_SelecionarTodos, &QPushButton::clicked, this, &TF_Titulo_Receber_Novo::b_SelecionarTodosClick);
    On(b_DesmarcarTodos, &QPushButton::clicked, this, &TF_Titulo_Receber_Novo::b_DesmarcarTodosClick);
    On(b_InverterSelecao, &QPushButton::clicked, this, &TF_Titulo_Receber_Novo::b_InverterSelecaoClick);
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo()
{
    // Deletes the detail window here if that has not been done yet; FormDestroy leaves null
    // pointers behind, so a repeated call finds nothing more to delete.
    FormDestroy();
    if (F_Titulo_Receber_Novo == this)
        F_Titulo_Receber_Novo = nullptr;
}

// Prints the rows of the list itself, so the bound controls are cut off while the report walks
// through the query. Both ways out, normal and by exception, connect them again.
void TF_Titulo_Receber_Novo::B_PrintClick()
{
    tr_::FiltroListagem filtro;
    filtro.abertos = CheckBox1->isChecked();
    filtro.liquidados = CheckBox2->isChecked();
    filtro.vencidos = CheckBox3->isChecked();
    filtro.empresa = DBLookupComboBox1->currentText();
    filtro.usuario = korva::RetornaUsuario().trimmed();
    Q_Titulo_Receber.DisableControls();
    try {
        // A captured sort: the rows are read again in its order.
        if (!OrdenacaoCxGrid.isEmpty() && Q_Titulo_Receber.Active()) {
            // Reopening passes through BeforeOpen, which applies the order kept in
            // OrdenacaoCxGrid.
            Q_Titulo_Receber.Close();
            Q_Titulo_Receber.Open();
        }
        tr_::RelatorioListagemTitulos listagem(Q_Titulo_Receber, filtro);
        // Declared after the listing and therefore destroyed before it, so the preview does not
        // outlive the report it shows.
        const std::unique_ptr<TF_Preview> preview(CreateForm<TF_Preview>(this));
        preview->Execute(listagem.Relatorio());
    } catch (...) {
        Q_Titulo_Receber.EnableControls();
        throw;
    }
    Q_Titulo_Receber.EnableControls();
}

void TF_Titulo_Receber_Novo::GeraRelatorio(qint64 Chave, const QDate& Data, int GeraArquivo)
{
    tr_::GeraRelatorio(this, Chave, Data, GeraArquivo);
}

void TF_Titulo_Receber_Novo::b_exportarClick() { tr_::ExportaTitulos(Q_Titulo_Receber); }

// Builds the columns from kBandas and attaches the colours, the inconsistency button, the sorting
// and the double click.
void TF_Titulo_Receber_Novo::ConfiguraGrade()
{
    grd_TituloReceber->SetDataSource(&DS_Titulo_Receber);
    // Editing is allowed for the sake of the mark column; the other columns are made read-only one
    // by one below.
    grd_TituloReceber->SetOptions(DBGrid::Editing | DBGrid::AlwaysShowSelection);
    // Index of the first column of the band being added. The bands have 14, 3, 8 and 3 columns, so
    // they start at 0, 14, 17 and 25.
    int primeira = 0;
    for (const auto& banda : kBandas) {
        for (const Coluna& c : banda.colunas) {
            GridColumn* coluna = grd_TituloReceber->Columns().Add();
            coluna->SetFieldName(QLatin1String(c.campo));
            coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
            coluna->SetVisible(c.visivel);
            if (QLatin1String(c.campo) == QLatin1String("CHECK")) {
                coluna->SetCheckBox(true);
                // The mark is stored as 1 or 0, the same values that MarcaTodos and InverteSelecao
                // write.
                coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
            } else if (QLatin1String(c.campo) == QLatin1String("GERADO")) {
                // Titles that got no boleto offer their inconsistencies here.
                coluna->SetReadOnly(true);
                coluna->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
            } else {
                coluna->SetReadOnly(true);
            }
        }
        grd_TituloReceber->Bands().Add(QString::fromUtf8(banda.banda), primeira, int(banda.colunas.size()));
        primeira += int(banda.colunas.size());
    }
    // Told once, after the last band has been added.
    grd_TituloReceber->BandsChanged();
    // Settled black, past due red, due today or later (or undated) blue.
    grd_TituloReceber->OnDrawColumnCell = [](const GridCell& cell, CellStyle& style) {
        // Tested first, so a selected cell keeps its white on blue whatever the state of the
        // title.
        if (cell.Selected) {
            style.Background = QColor(Qt::darkBlue);
            style.Foreground = QColor(Qt::white);
            return;
        }
        style.Font.setBold(false);
        if (!cell.FieldText(QStringLiteral("DATA_BAIXA")).isEmpty()) {
            style.Foreground = QColor(Qt::black);
            return;
        }
        const QVariant vencimento = cell.FieldValue(QStringLiteral("DATA_VENCIMENTO"));
        // Only the dates are compared. A title due today is not past due, whatever the time of
        // day, and one without a due date never is.
        const bool vencido = vencimento.isValid() && !vencimento.isNull() &&
                             vencimento.toDateTime().date() < platform::Clock::Now().date();
        style.Foreground = vencido ? QColor(Qt::red) : QColor(Qt::blue);
    };
    // The button appears only where it has something to show: no boleto generated and at least one
    // inconsistency recorded.
    grd_TituloReceber->OnShowEditButton = [](const GridCell& cell) {
        return cell.Column && cell.Column->FieldName() == QLatin1String("GERADO") &&
               cell.FieldText(QStringLiteral("GERADO")) == QStringLiteral("Não") &&
               cell.FieldText(QStringLiteral("QTDE_INCONSISTENCIAS")).toInt() > 0;
    };
    grd_TituloReceber->OnEditButtonClick = [this](GridColumn& coluna) {
        if (coluna.FieldName() == QLatin1String("GERADO"))
            MostraInconsistencias();
    };
    grd_TituloReceber->OnTitleClick = [this](GridColumn& coluna) {
        // Ctrl held during the click adds the column to the sort instead of starting a new one.
        OrdenaPorTitulo(coluna.FieldName(), QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    };
    // Goes through the button, since a disabled button ignores click(); a double click thus does
    // nothing where changing is not allowed.
    On(grd_TituloReceber, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });
    cxGridBandTV = grd_TituloReceber;
}

void TF_Titulo_Receber_Novo::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    ConsultaParametrosCobranca = false;
    Regras.id_adiantamento_fornecedor = 0;
    telaAdiantamentoFornecedor = 0;
    // One detail window serves all titles; it is made here and deleted in FormDestroy.
    detalhe_ = CreateForm<TF_Titulo_Receber_Novo_Detalhe>(*this, this);
    Regras.SetDetalhe(detalhe_);
    MainTable = &Q_Titulo_Receber;
    SetMaintableFiltro(&Q_Titulo_Receber);
    // Keeps the query's text as it was before any search, for B_PesquisaClick to start from.
    sql_anterior = Q_Titulo_Receber.SQL().Text();
    CarregaEmpresas();
    // The instalment generator of the detail collects the titles it makes here.
    korva::LimpaClausulaIn(33);
}

// Forgets the sort of an earlier showing and loads the list before the base class shows the
// window.
void TF_Titulo_Receber_Novo::FormShow()
{
    Regras.vSelecao = false;
    // Cleared before the search below, which then falls back to the order of the keys.
    OrdenacaoCxGrid.clear();
    ordenacao_.clear();
    B_Pesquisa->click();
    TF_EntryGrid2::FormShow();
    // The search above has already run, so these resets affect only the next opening of the list.
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    consulta = false;
    if (SomenteLeitura) {
        // The base showing enables by the user's rights: disabled again here.
        HabilitaControles(this, false);
        // The call above also disabled the way out of the window.
        B_Sair->setEnabled(true);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_Titulo_Receber_Novo::FormDestroy()
{
    // The rules hold a pointer to the detail window, so they let go of it before it is deleted.
    Regras.SetDetalhe(nullptr);
    // A null table means that FormCreate has not run or that this clean-up is already done; the
    // base class is then not called.
    if (MainTable)
        TF_EntryGrid2::FormDestroy();
    MainTable = nullptr;
    MainTableFiltro = nullptr;
    delete detalhe_;
    detalhe_ = nullptr;
}

void TF_Titulo_Receber_Novo::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TF_EntryGrid2::FormKeyDown(key, shift);
    // The base class receives the key by reference and may change it; only an F9 it leaves in
    // place starts the search.
    if (key == Qt::Key_F9)
        B_Pesquisa->click();
}

void TF_Titulo_Receber_Novo::FormKeyPress(QChar& key) { korva::TrataTeclaEnter(korva::RegraEnter::A, *this, key); }

void TF_Titulo_Receber_Novo::CarregaEmpresas()
{
    DBLookupComboBox1->clear();
    Q_Empresa.Close();
    Q_Empresa.Open();
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        DBLookupComboBox1->addItem(Q_Empresa.FieldByName("RAZAO_SOCIAL")->AsString(),
                                   Q_Empresa.FieldByName("CODIGO_EMPRESA")->AsLargeInt());
    // Selects the entry for all companies. Its code was stored as a qint64, and the value sought
    // has the same type.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(qint64(0)));
}

// No selection counts as 0, the same code as the entry for all companies.
qint64 TF_Titulo_Receber_Novo::EmpresaSelecionada() const
{
    return DBLookupComboBox1->currentIndex() >= 0 ? DBLookupComboBox1->currentData().toLongLong() : 0;
}

// Takes a snapshot of the search controls. Both the check of the typed text and the opening of the
// query use it, so they work from the same values.
tr_::PesquisaLivre TF_Titulo_Receber_Novo::Pesquisa() const
{
    tr_::PesquisaLivre p;
    p.campo = ComboBox1->currentIndex();
    p.operador = ComboBox2->currentText();
    p.texto = Word_Search->text();
    p.caixa = RadioMaiuscula->isChecked()   ? tr_::Caixa::Maiusculas
              : RadioMinuscula->isChecked() ? tr_::Caixa::Minusculas
                                            : tr_::Caixa::Identico;
    // Without a sort of the user's, the titles come in the order of their keys:
    // reading the list again (a detail closed, a batch run) keeps the rows
    // where the clerk left them, whatever the database did to the rows.
    p.ordenacao = OrdenacaoCxGrid.isEmpty() ? QStringLiteral("CHAVE ASC") : OrdenacaoCxGrid;
    return p;
}

void TF_Titulo_Receber_Novo::ConfereTextoPesquisa() const
{
    // A text that does not convert raises before the list is touched.
    const tr_::PesquisaLivre p = Pesquisa();
    // The converted value is thrown away; the call is made only for the error it may raise. An
    // empty text or no chosen field needs no check.
    if (!p.texto.isEmpty() && p.campo >= 0)
        tr_::ValorDoParametro(p.campo, tr_::TextoDaPesquisa(p.texto, p.caixa, p.operador));
}

// Rebuilds the list from the original query text and all the filters.
void TF_Titulo_Receber_Novo::B_PesquisaClick()
{
    Regras.vSelecao = false;
    WaitCursor ampulheta;
    // Comes before Close, so a text that cannot be converted leaves the present rows on the
    // screen.
    ConfereTextoPesquisa();
    Q_Titulo_Receber.Close();
    // Goes back to the text kept by FormCreate, whatever earlier openings made of it. The
    // parameters are looked up afterwards because they belong to this text.
    Q_Titulo_Receber.SQL().SetText(sql_anterior);
    auto parametro = [this](const char* nome) { return Q_Titulo_Receber.ParamByName(QLatin1String(nome)); };
    parametro("EMPRESA")->SetAsInteger(EmpresaSelecionada());
    parametro("CHAVE")->SetAsInteger(0);
    parametro("ABERTO")->SetAsString(SimNao(CheckBox1));
    parametro("LIQUIDADO")->SetAsString(SimNao(CheckBox2));
    parametro("VENCIDO")->SetAsString(SimNao(CheckBox3));
    Q_Titulo_Receber.Open();
}

// Changes the company alone. The status parameters keep the values of the last search, while
// BeforeOpen still reads the search text as it is now.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Click()
{
    ConfereTextoPesquisa();
    Q_Titulo_Receber.Close();
    Q_Titulo_Receber.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(EmpresaSelecionada());
    Q_Titulo_Receber.Open();
}

void TF_Titulo_Receber_Novo::CliqueCheck(int caixa)
{
    // Given the three boxes and the one just clicked, the rule names a box to be ticked, 0 or 1;
    // any other answer changes nothing. The list itself waits for the next search.
    const int marcar = tr_::CaixaAMarcar(CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(), caixa);
    if (marcar == 0)
        CheckBox1->setChecked(true);
    else if (marcar == 1)
        CheckBox2->setChecked(true);
}

// Which operators make sense depends on the chosen field, so the list is replaced and its first
// entry selected.
void TF_Titulo_Receber_Novo::ComboBox1Change()
{
    ComboBox2->clear();
    ComboBox2->addItems(tr_::OperadoresDoCampo(ComboBox1->currentIndex()));
    ComboBox2->setCurrentIndex(0);
}

// Marks or clears each listed title in turn, and leaves the cursor at the end of the list.
void TF_Titulo_Receber_Novo::MarcaTodos(int Valor)
{
    if (!Q_Titulo_Receber.Active())
        return;
    for (Q_Titulo_Receber.First(); !Q_Titulo_Receber.Eof(); Q_Titulo_Receber.Next()) {
        Q_Titulo_Receber.Edit();
        Q_Titulo_Receber.FieldByName("CHECK")->SetAsInteger(Valor);
        // Set before each Post, so that the post is taken for a mark and not for a change to the
        // title.
        Regras.vSelecao = true;
        // Posting at once also leaves the timer started by the field's OnChange with nothing to
        // do.
        Q_Titulo_Receber.Post();
    }
}

void TF_Titulo_Receber_Novo::InverteSelecao()
{
    if (!Q_Titulo_Receber.Active())
        return;
    for (Q_Titulo_Receber.First(); !Q_Titulo_Receber.Eof(); Q_Titulo_Receber.Next()) {
        Q_Titulo_Receber.Edit();
        platform::db::Field* marca = Q_Titulo_Receber.FieldByName("CHECK");
        // A 0 becomes 1 and anything else becomes 0.
        marca->SetAsInteger(marca->AsInteger() == 0 ? 1 : 0);
        Regras.vSelecao = true;
        Q_Titulo_Receber.Post();
    }
}

void TF_Titulo_Receber_Novo::b_SelecionarTodosClick()
{
    Regras.vSelecao = true;
    MarcaTodos(1);
}

void TF_Titulo_Receber_Novo::b_DesmarcarTodosClick()
{
    Regras.vSelecao = true;
    MarcaTodos(0);
}

void TF_Titulo_Receber_Novo::b_InverterSelecaoClick()
{
    Regras.vSelecao = true;
    InverteSelecao();
}

// Clicking VALOR sorts by "VALOR ASC" and clicking it again by "VALOR DESC "; Ctrl with CHAVE then
// gives "VALOR DESC ,CHAVE ASC". The columns keep the order in which they were chosen.
void TF_Titulo_Receber_Novo::OrdenaPorTitulo(const QString& campo, bool acrescenta)
{
    if (campo.isEmpty())
        return;
    auto existente = std::find_if(ordenacao_.begin(), ordenacao_.end(), [&](const auto& c) { return c.first == campo; });
    // A column already in the sort only changes direction, with or without Ctrl, and the others
    // stay.
    if (existente != ordenacao_.end()) {
        existente->second = !existente->second;
    } else {
        if (!acrescenta)
            ordenacao_.clear();
        ordenacao_.append({campo, false});
    }
    QString texto;
    for (const auto& [nome, descendente] : ordenacao_) {
        if (!texto.isEmpty())
            texto += QLatin1Char(',');
        texto += nome + (descendente ? QStringLiteral(" DESC ") : QStringLiteral(" ASC"));
    }
    OrdenacaoCxGrid = texto;
    // The new order takes effect only when the list is read again.
    B_Pesquisa->click();
}

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(const platform::db::DataSet& dataSet) const
{
    return tr_::TRegrasTitulo::habilitarDataEmissao(dataSet);
}

int TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso() const { return tr_::TRegrasTitulo::DiasEmissaoTituloAvulso(); }

void TF_Titulo_Receber_Novo::B_NovoClick()
{
    // Splitting into instalments is open for a new title only; B_AlteraClick closes the button
    // again in the shared detail window.
    detalhe_->b_parcela->setEnabled(true);
    detalhe_->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick()
{
    // Double-clicking the grid leads here too, possibly with no title listed.
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty())
        return;
    detalhe_->b_parcela->setEnabled(false);
    detalhe_->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick()
{
    if (!Q_Titulo_Receber.Active() || Q_Titulo_Receber.IsEmpty())
        return;
    // The deletion is left to the detail window, as inserting and changing are.
    detalhe_->ExcluiRegistro(Q_Titulo_Receber);
}
