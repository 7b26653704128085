/*
 * Runs the window of the lookup dialogs: a grid over one query, the keys and menus that pick or
 * cancel, and a panel that narrows the list by field, operator and word. MontaConsulta has to come
 * first: it wraps the caller's statement, adds the two marker lines by which later steps find
 * their place, and chooses the parameter name they use. Once the query is open, AplicaEstilo fills
 * the panel from its fields. A search then rewrites the lines after the WHERE marker, a title
 * click those after the ORDER BY marker, and both open the same Query again.
 */
#include "src/foundation/forms/C_PesquisaGlobalBase.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::ui::On;

// The order is part of the contract: a default operator is passed as a 1-based position in the
// combo, so "Contendo" is 1 here and 3 in the list below. The texts matter too, since
// MontaPredicado compares them literally and raises on one it does not know.
QStringList OperadoresPesquisaGlobal2()
{
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

QStringList OperadoresPesquisaGlobal5()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

namespace {

QPushButton* Botao(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QAction* Acao(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // The keys are handled by the window; the menu only shows them.
    action->setShortcut(shortcut);
    // With this context the shortcut can fire only while the menu itself has the focus, so it does
    // not compete with the key handling of the window.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

bool TeclaEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// --- grid, OK and Cancel ------------------------------------------------------

TF_PesquisaGlobalGrade::TF_PesquisaGlobalGrade(QObject* owner, const QString& name, const QString& pesquisar)
    : platform::ui::Form(owner), DataSource1(&Query)
{
    SetName(name);
    SetCaption(QStringLiteral("Pesquisa"));
    resize(640, 440);
    Query.Name = QStringLiteral("Query");

    BarraFerramentas = new QFrame(this);
    BarraFerramentas->setObjectName(QStringLiteral("ToolBar1"));
    auto* barra = new QHBoxLayout(BarraFerramentas);
    barra->setContentsMargins(0, 0, 0, 0);
    B_OK = Botao(BarraFerramentas, QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Botao(BarraFerramentas, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    barra->addWidget(B_OK);
    barra->addWidget(B_Cancela);
    // This stretch must stay the last item; AdicionaNaBarra counts on it.
    barra->addStretch();

    DBGrid1 = new platform::ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    QFont titulos = DBGrid1->horizontalHeader()->font();
    titulos.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titulos);
    DBGrid1->horizontalHeader()->setHighlightSections(true);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = new QMenu(this);
    OK1 = Acao(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = Acao(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    Pesquisar1 = Acao(PopupMenu1, QStringLiteral("Pesquisar1"), pesquisar, QKeySequence(Qt::Key_F3));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BarraFerramentas);
    Corpo = new QVBoxLayout;
    layout->addLayout(Corpo, 1);
    Corpo->addWidget(DBGrid1, 1);
    SetKeyPreview(true);
    platform::ui::OnEvent(DBGrid1, QEvent::KeyPress, [this](QEvent& event) {
        const auto& tecla = static_cast<const QKeyEvent&>(event);
        return DBGrid1KeyDown(tecla.key(), tecla.modifiers());
    });

    On(B_OK, &QPushButton::clicked, this, &TF_PesquisaGlobalGrade::B_OKClick);
    On(B_Cancela, &QPushButton::clicked, this, &TF_PesquisaGlobalGrade::B_CancelaClick);
    // Going through click() keeps one path for menu, keys and mouse, and a disabled button also
    // blocks its menu entry.
    On(OK1, &QAction::triggered, [this] { B_OK->click(); });
    On(Cancela1, &QAction::triggered, [this] { B_Cancela->click(); });
    On(Pesquisar1, &QAction::triggered, this, &TF_PesquisaGlobalGrade::Pesquisar);
    On(DBGrid1, &QAbstractItemView::doubleClicked, this, &TF_PesquisaGlobalGrade::DBGrid1DblClick);
    // On a scroll area Qt gives this position relative to the viewport, not to the widget with its
    // headers, hence the mapping from the viewport.
    On(DBGrid1, &QWidget::customContextMenuRequested,
       [this](const QPoint& pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });
}

// Inserts before the trailing stretch so the buttons stay packed to the left: with OK, Cancel and
// the stretch the count is 3, so the new widget goes to index 2, and the next one to index 3.
void TF_PesquisaGlobalGrade::AdicionaNaBarra(QWidget* widget)
{
    auto* barra = static_cast<QHBoxLayout*>(BarraFerramentas->layout());
    barra->insertWidget(barra->count() - 1, widget);
}

void TF_PesquisaGlobalGrade::DBGrid1DblClick() { B_OK->click(); }

void TF_PesquisaGlobalGrade::B_OKClick() { SetModalResult(platform::ui::mrOk); }

void TF_PesquisaGlobalGrade::B_CancelaClick() { SetModalResult(platform::ui::mrCancel); }

void TF_PesquisaGlobalGrade::PesquisaEFocaGrade()
{
    Pesquisar();
    if (IsShowingModal())
        DBGrid1->setFocus();
}

void TF_PesquisaGlobalGrade::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    platform::ui::Form::FormKeyDown(key, shift);
    // Esc cancels wherever the cursor is, the search box included.
    if (key == Qt::Key_Escape && !(shift & (Qt::ControlModifier | Qt::AltModifier))) {
        key = 0;
        Cancela1->trigger();
        return;
    }
    if (key != Qt::Key_F3)
        return;
    // F3 is cleared even when AplicaEstilo disabled the search for pgSingle; then nothing else
    // happens.
    key = 0;
    if (Pesquisar1->isEnabled())
        Pesquisar1->trigger();
}

// Uses only Enter without Ctrl or Alt; other keys return false and stay with the grid. Esc is
// taken in FormKeyDown.
bool TF_PesquisaGlobalGrade::DBGrid1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (shift & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (TeclaEnter(key)) {
        OK1->trigger();
        return true;
    }
    return false;
}

void TF_PesquisaGlobalGrade::UsaBancoCompartilhado()
{
    platform::db::Database* banco = &korva::BancoCompartilhado();
    if (Query.GetDatabase() != banco)
        Query.SetDatabase(banco);
}

// --- field, operator and word -----------------------------------------------------

TF_PesquisaGlobalCampo::TF_PesquisaGlobalCampo(QObject* owner, const QString& name, const QStringList& operadores,
                                               const QString& pesquisar)
    : TF_PesquisaGlobalGrade(owner, name, pesquisar)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operadores);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto* painel = new QVBoxLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    auto* busca = new QHBoxLayout;
    busca->addWidget(ComboBox1);
    busca->addWidget(ComboBox2);
    busca->addWidget(Word_Search, 1);
    painel->addLayout(busca);
    LinhaOpcoes = new QHBoxLayout;
    LinhaOpcoes->addWidget(RadioMaiuscula);
    LinhaOpcoes->addWidget(RadioMinuscula);
    LinhaOpcoes->addWidget(RadioIdentico);
    LinhaOpcoes->addStretch();
    painel->addLayout(LinhaOpcoes);
    // Index 0 puts the panel above the grid, which the base constructor has already added.
    Corpo->insertWidget(0, Panel1);
    setTabOrder(Word_Search, DBGrid1);

    PopupMenu2 = new QMenu(this);
    Localizar1 = PopupMenu2->addAction(QStringLiteral("&Localizar"));
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    Localizar1->setShortcutContext(Qt::WidgetShortcut);

    On(Localizar1, &QAction::triggered, this, &TF_PesquisaGlobalCampo::PesquisaEFocaGrade);
    On(Word_Search, &QLineEdit::returnPressed, [this] { Localizar1->trigger(); });
    On(Word_Search, &QWidget::customContextMenuRequested,
       [this](const QPoint& pos) { PopupMenu2->popup(Word_Search->mapToGlobal(pos)); });
}

korva::Predicado TF_PesquisaGlobalCampo::Predicado(const QString& operador, const QString& valor) const
{
    return korva::MontaPredicado(operador, valor, parametro_);
}

void TF_PesquisaGlobalCampo::VinculaParametrosChamador()
{
    for (const auto& [nome, valor] : ParametrosChamador)
        Query.ParamByName(nome)->SetValue(valor);
}

// Leaves the query closed, with the text ready to open and nothing yet after either marker.
void TF_PesquisaGlobalCampo::MontaConsulta(const QString& sqlChamador)
{
    UsaBancoCompartilhado();
    DefineNomeParametro(sqlChamador);
    Query.Close();
    auto& sql = Query.SQL();
    sql.BeginUpdate();
    sql.Clear();
    sql.Add(QStringLiteral("SELECT * FROM ("));
    sql.Add(sqlChamador);
    // On its own line the closing parenthesis survives a caller's statement that ends in a "--"
    // comment. The alias lets the outer clauses treat the result as one table.
    sql.Add(QStringLiteral(") T"));
    sql.Add(korva::kClausulaWhere);
    sql.Add(korva::kClausulaOrderBy);
    sql.EndUpdate();
}

void TF_PesquisaGlobalCampo::OrdenaPelaColuna(const QString& fieldName)
{
    const platform::ui::WaitCursor ampulheta;
    // The column is resolved before the text is touched, because ColunaSql may send the current
    // statement to the server to learn its column names.
    const QString coluna = korva::ColunaSql(Query, fieldName);
    auto& sql = Query.SQL();
    sql.BeginUpdate();
    const int marcador = korva::UltimaLinhaCom(sql, korva::kClausulaOrderBy);
    if (marcador >= 0)
        while (sql.Count() > marcador)
            sql.Delete(sql.Count() - 1);
    sql.Add(korva::kClausulaOrderBy);
    sql.Add(QStringLiteral("ORDER BY ") + coluna);
    sql.EndUpdate();
    Query.Open();
}

void TF_PesquisaGlobalCampo::DefineNomeParametro(const QString& sqlChamador)
{
    parametro_ = korva::NomeParametroLivre(sqlChamador, QStringLiteral("PESQUISA_VALOR"));
}

// Columns count from 1 while Fields counts from 0, so column 1 reads Fields(0). A closed or empty
// query or a number out of range gives an invalid QVariant instead of an error.
QVariant TF_PesquisaGlobalCampo::ValorDaColuna(int coluna) const
{
    if (!Query.Active() || Query.IsEmpty() || coluna < 1 || coluna > Query.FieldCount())
        return {};
    return Query.Fields(coluna - 1)->AsVariant();
}

// The query must already be open, since the field combo is filled from its fields. With pgSingle
// the method stops before the combos, which keep what they had.
void TF_PesquisaGlobalCampo::AplicaEstilo(pgStyle Style, QPushButton* botaoPesquisa, int DefaultField,
                                          int DefaultOperator)
{
    const bool pesquisa = Style == pgWordSearch;
    botaoPesquisa->setVisible(pesquisa);
    Panel1->setVisible(pesquisa);
    Pesquisar1->setEnabled(pesquisa);
    if (!pesquisa)
        return;
    PreencheCampos();
    SelecionaEntrada(ComboBox1, DefaultField);
    SelecionaEntrada(ComboBox2, DefaultOperator);
}

void TF_PesquisaGlobalCampo::PreencheCampos()
{
    ComboBox1->clear();
    for (int i = 0; i < Query.FieldCount(); ++i)
        ComboBox1->addItem(Query.Fields(i)->FieldName());
}

void TF_PesquisaGlobalCampo::SelecionaEntrada(QComboBox* combo, int entrada)
{
    // Entry 3 of nine becomes index 2; 0 or 10 becomes -1, which shows no selection.
    combo->setCurrentIndex(entrada >= 1 && entrada <= combo->count() ? entrada - 1 : -1);
}

// Builds the clause and its value without touching the query text. For a text column shown as NOME
// and stored as nome, with Contendo, upper case and the word abc, the line is WHERE Upper("nome")
// LIKE :PESQUISA_VALOR and the value %ABC%. An operator combo with no selection has an empty text,
// on which MontaPredicado raises.
TF_PesquisaGlobalCampo::ClausulaPesquisa TF_PesquisaGlobalCampo::MontaClausulaPesquisa()
{
    const QString campo = ComboBox1->currentText();
    const platform::db::Field* field = Query.FindField(campo);
    const auto tipo = field ? field->DataType() : platform::db::FieldType::Unknown;
    QString palavra = Word_Search->text();
    // The conversion to text goes inside Upper or Lower, which need a character argument; an
    // unknown field gets the generic cast.
    QString coluna = korva::ExpressaoTexto(tipo, korva::ColunaSql(Query, campo));
    // Word and column are folded the same way, so case does not matter with the first two choices;
    // with RadioIdentico both stay as typed and stored.
    if (RadioMaiuscula->isChecked()) {
        palavra = palavra.toUpper();
        coluna = QStringLiteral("Upper(%1)").arg(coluna);
    } else if (RadioMinuscula->isChecked()) {
        palavra = palavra.toLower();
        coluna = QStringLiteral("Lower(%1)").arg(coluna);
    }
    const korva::Predicado predicado = Predicado(ComboBox2->currentText(), palavra);
    return {QStringLiteral("WHERE ") + coluna + u' ' + predicado.sql, predicado.valor};
}

void TF_PesquisaGlobalCampo::AplicaClausulaPesquisa(const ClausulaPesquisa& clausula,
                                                    const std::function<void(platform::db::SqlLines&)>& complemento)
{
    auto& sql = Query.SQL();
    sql.BeginUpdate();
    const int where = korva::UltimaLinhaCom(sql, korva::kClausulaWhere);
    const int orderBy = korva::UltimaLinhaCom(sql, korva::kClausulaOrderBy);
    const int fim = orderBy > where ? orderBy : sql.Count();
    for (int i = fim - 1; i >= where && where >= 0; --i)
        sql.Delete(i);
    const int posicao = where >= 0 ? where : sql.Count();
    sql.Insert(posicao, korva::kClausulaWhere);
    sql.Insert(posicao + 1, clausula.linha);
    if (complemento)
        complemento(sql);
    sql.EndUpdate();
    // Bound only after the update ends, since before the first search the text does not contain
    // this parameter. It is sent as text because the column side has been converted to text too.
    Query.ParamByName(parametro_)->SetAsString(clausula.valor);
    VinculaParametrosChamador();
    Query.Open();
}
