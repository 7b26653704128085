/*
 * Runs a lookup described by parametrosPesquisa and returns the chosen values as text, with an
 * optional active/inactive filter and optional check marks on several rows. Open wraps the
 * statement, builds the grid columns and shows the dialog; FormShow then queues a first search,
 * which goes through the same B_LocalizaClick as the button. Marks are kept in the SEL field of
 * the query under cached updates, and Escolhidos collects them after OK. The parameters are
 * cleared at the end of each Open, so a caller fills them again before every call.
 */
#include "src/foundation/forms/C_PesquisaGlobal5Report.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::On;

namespace {

// In multiple selection the caller's statement has to deliver a column with this name, since marks
// are written to and read from it and the wrapper adds no column of its own.
const QString kSel = QStringLiteral("SEL");
const QColor kFundoSelecionado = QColor::fromRgb(10, 36, 106);

// Builds one text-only button of the marking bar; the parent panel owns it.
QToolButton* BotaoMarca(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QObject* owner)
    : TF_PesquisaGlobalCampo(owner, QStringLiteral("F_PesquisaGlobal5Report"), OperadoresPesquisaGlobal5(),
                             QStringLiteral("&Localizar"))
{
    Query.SetCachedUpdates(true);  // the marks live in the cache only

    B_Localiza = new QPushButton(QStringLiteral("&Localizar"), BarraFerramentas);
    B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    B_Localiza->setAutoDefault(false);
    B_Localiza->setFocusPolicy(Qt::NoFocus);
    B_Localiza->setEnabled(false);
    AdicionaNaBarra(B_Localiza);
    Localizar1->setText(QStringLiteral("Localizar"));

    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    LinhaOpcoes->addWidget(pnlAtivo);

    // Parented to the window and placed in Corpo, apart from the search panel, so Open can show or
    // hide the marking buttons on their own.
    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    b_SelecionarTodos = BotaoMarca(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Todos"),
                                   QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = BotaoMarca(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Nenhum"),
                                  QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = BotaoMarca(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter"),
                                   QStringLiteral("Inverter Seleção"));
    auto* marcas = new QHBoxLayout(pnlMultiplasSelecao);
    marcas->setContentsMargins(0, 0, 0, 0);
    marcas->addWidget(b_SelecionarTodos);
    marcas->addWidget(b_DesmarcarTodos);
    marcas->addWidget(b_InverterSelecao);
    marcas->addStretch();
    Corpo->addWidget(pnlMultiplasSelecao);

    On(B_Localiza, &QPushButton::clicked, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    // The check boxes are tied to clicked, which setChecked does not emit. FormShow can therefore
    // reset them without starting a search, while a click by the user searches at once.
    On(chkAtivos, &QCheckBox::clicked, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    On(chkInativos, &QCheckBox::clicked, this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    On(Word_Search, &QLineEdit::textChanged, [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    On(b_SelecionarTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::b_SelecionarTodosClick);
    On(b_DesmarcarTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick);
    On(b_InverterSelecao, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::b_InverterSelecaoClick);

    DBGrid1->OnDrawColumnCell = [this](const platform::ui::GridCell& cell, platform::ui::CellStyle& style) {
        // The current row takes fixed colours and returns early, so the red of an inactive row
        // does not show while the cursor is on it.
        if (cell.Model && cell.Row == cell.Model->CurrentRow()) {
            style.Background = kFundoSelecionado;
            style.Foreground = Qt::white;
            return;
        }
        // A row counts as active when the panel is hidden, when there is no flag field or when the
        // flag reads exactly "1". Any other text, such as "0", paints the row red.
        const bool ativo = !pnlAtivo->isVisibleTo(this) || campoAtivo_.isEmpty() ||
                           cell.FieldText(campoAtivo_) == QLatin1String("1");
        style.Foreground = ativo ? QColor(Qt::black) : QColor(Qt::red);
    };

    InicializaParametrosPesquisa();
}

void TF_PesquisaGlobal5Report::InicializaParametrosPesquisa() { parametrosPesquisa = TParametrosPesquisa(); }

// Closes the query and writes the statement afresh, which drops the conditions of the previous
// search. The caller's text becomes a derived table T, so search and order apply to its result
// columns without its own clauses being touched.
void TF_PesquisaGlobal5Report::MontaConsultaBase()
{
    UsaBancoCompartilhado();
    Query.Close();
    auto& sql = Query.SQL();
    sql.BeginUpdate();
    sql.Clear();
    sql.Add(QStringLiteral("SELECT T.*  FROM ("));
    sql.Add(parametrosPesquisa.Sql);
    sql.Add(QStringLiteral(") T "));
    // The WHERE and ORDER BY lines stand outside the parentheses and so act on T, not inside the
    // caller's statement.
    sql.Add(korva::kClausulaWhere);
    sql.Add(korva::kClausulaOrderBy);
    sql.EndUpdate();
}

void TF_PesquisaGlobal5Report::AbreConsulta()
{
    MontaConsultaBase();
    Query.Open();
}

// No value means the lookup was cancelled or failed; an empty list means it was accepted but no
// row gave a value. Exceptions raised in the body end here and also come back as no value.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> resultado;
    try {
        // A reference, not a copy: the field name assigned below is seen through p, and p turns
        // blank once InicializaParametrosPesquisa has run.
        const TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        // A caller that names no flag field gets ATIVO if that text occurs in the statement, in
        // upper or lower case. Without either, campoAtivo_ stays empty and the panel is hidden.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QStringLiteral("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        campoAtivo_ = p.nomeCampoAtivo;
        pnlAtivo->setVisible(!campoAtivo_.isEmpty());

        DefineNomeParametro(p.Sql);
        DBGrid1->Columns().Clear();
        AbreConsulta();
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);

        PreencheCampos();
        // Runs before entries are taken out of ComboBox1, because MontaColunas uses its count and
        // allows for the flag entry itself.
        MontaColunas();
        // The flag has its own check boxes, so it is not offered as a search field. SEL is taken
        // out only in multiple selection; otherwise it is an ordinary column and stays searchable.
        for (const QString& oculto : {campoAtivo_, kSel}) {
            const int entrada = oculto.isEmpty() ? -1 : ComboBox1->findText(oculto, Qt::MatchFixedString);
            if (entrada >= 0 && (oculto != kSel || multipla))
                ComboBox1->removeItem(entrada);
        }
        // Chosen after the removals, so the index refers to the shortened list. Text that is not a
        // number gives 0 from toInt.
        SelecionaEntrada(ComboBox1, p.DefaultField.toInt());
        SelecionaEntrada(ComboBox2, p.DefaultOperator.toInt());
        // Tells FormShow to put the focus in the search box.
        SetTag(1);

        // Cleared before ShowModal, since PrimeiraPesquisa may set it while the dialog is up.
        falhouAbertura_ = false;
        const bool aceito = ShowModal() == platform::ui::mrOk && !falhouAbertura_;
        if (aceito)
            resultado = Escolhidos();
        // Must follow Escolhidos, which still needs ResultField and the selection mode from the
        // parameters, and the open query.
        InicializaParametrosPesquisa();
        Query.Close();
    } catch (...) {
        // A failed lookup clears the parameters too, so nothing of it carries over into the next
        // one.
        InicializaParametrosPesquisa();
        Query.Close();
        return std::nullopt;
    }
    return resultado;
}

// Rebuilds the grid from the fields of the open query, so it needs Query to be open and
// campoAtivo_ to be set.
void TF_PesquisaGlobal5Report::MontaColunas()
{
    auto& colunas = DBGrid1->Columns();
    colunas.Clear();
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        // Added first so that it is column 0, which the resize mode further down relies on.
        platform::ui::GridColumn* marca = colunas.Add();
        marca->SetFieldName(kSel);
        marca->SetCheckBox(true);
        // The same 1 and 0 that MarcaTodas and DBGrid1DblClick write into the field.
        marca->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        marca->Title().SetCaption(QStringLiteral(" "));
        marca->Title().SetAlignment(Qt::AlignCenter);
        marca->SetWidth(28);
    }
    bool primeira = true;
    for (int i = 0; i < Query.FieldCount(); ++i) {
        const QString nome = Query.Fields(i)->FieldName();
        if (nome.compare(campoAtivo_, Qt::CaseInsensitive) == 0 && !campoAtivo_.isEmpty())
            continue;  // the flag colours the rows, it is not shown
        // Already added above as the check box column; without this it would appear twice.
        if (parametrosPesquisa.utilizaMultiplasSelecao && nome.compare(kSel, Qt::CaseInsensitive) == 0)
            continue;
        platform::ui::GridColumn* coluna = colunas.Add();
        coluna->SetFieldName(nome);
        coluna->SetReadOnly(true);
        coluna->Title().SetAlignment(Qt::AlignCenter);
        if (primeira && coluna->Width() < 50)
            coluna->SetWidth(50);
        primeira = false;
    }
    // Only the check box column takes input; rows are picked whole otherwise.
    using platform::ui::DBGrid;
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    DBGrid1->SetOptions(multipla ? DBGrid::Options(DBGrid::Editing | DBGrid::AlwaysShowSelection)
                                 : DBGrid::Options(DBGrid::RowSelect | DBGrid::AlwaysShowSelection));
    DBGrid1->SetReadOnly(!multipla);
    // Few columns share the width; more are fitted to their contents.
    const bool poucas = ComboBox1->count() - (campoAtivo_.isEmpty() ? 0 : 1) <= 3;
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    // The flag does not count, as it has no column. Four entries with a flag make 3 and share the
    // width; four without one are fitted to their contents.
    titulos->setSectionResizeMode(poucas ? QHeaderView::Stretch : QHeaderView::Interactive);
    // Column 0 holds the check box and keeps to its contents even when the others stretch.
    if (multipla)
        titulos->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    if (!poucas)
        DBGrid1->resizeColumnsToContents();
}

void TF_PesquisaGlobal5Report::FormShow()
{
    TF_PesquisaGlobalCampo::FormShow();
    if (Tag() == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
    // The dialog is reused, so each lookup starts again with active rows only. The queued search
    // below reads these states, so they have to be set before it runs.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // Searched once the window is up: a search that finds one row closes it.
    QMetaObject::invokeMethod(this, [this] { PrimeiraPesquisa(); }, Qt::QueuedConnection);
}

// The first search, run from the event loop after FormShow has returned. Its failure is kept in
// falhouAbertura_ because an exception here could not reach the catch in Open through the event
// loop.
void TF_PesquisaGlobal5Report::PrimeiraPesquisa()
{
    // The dialog may have been closed before the queued call arrived; then there is nothing left
    // to search for.
    if (!IsShowingModal())
        return;
    try {
        B_LocalizaClick();
    } catch (...) {
        // A statement that does not open ends the lookup without a word.
        falhouAbertura_ = true;
        // Asked again, since the search itself may already have closed the dialog.
        if (IsShowingModal())
            SetModalResult(platform::ui::mrCancel);
    }
}

// Rebuilds the statement with the typed search and the active filter, then reopens it. A result of
// exactly one row is accepted at once, even when it comes from the first search.
void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // Leaving both boxes unchecked would ask for no rows at all, so the user is told and the
    // current list stays as it is.
    if (pnlAtivo->isVisibleTo(this) && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        platform::ui::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                                 platform::ui::mtInformation, {platform::ui::mbOK});
        return;
    }
    {
        const platform::ui::WaitCursor ampulheta;
        // The flag's type and the search clause are worked out while the query is still open,
        // because MontaConsultaBase closes it. Only flagTexto is used afterwards, not the field
        // pointer.
        const platform::db::Field* flag = campoAtivo_.isEmpty() ? nullptr : Query.FindField(campoAtivo_);
        const bool flagTexto = flag && (flag->DataType() == platform::db::FieldType::String ||
                                        flag->DataType() == platform::db::FieldType::Memo);
        const QString colunaFlag = campoAtivo_.isEmpty() ? QString() : korva::ColunaSql(Query, campoAtivo_);
        const ClausulaPesquisa clausula = MontaClausulaPesquisa();
        MontaConsultaBase();
        AplicaClausulaPesquisa(clausula, [&](platform::db::SqlLines& sql) {
            if (!pnlAtivo->isVisibleTo(this))
                return;
            // Matches the literal to the column's type: for active rows a text flag is compared
            // with '1' in quotes, any other type with a bare 1.
            const auto valor = [flagTexto](int v) { return flagTexto ? QStringLiteral("'%1'").arg(v) : QString::number(v); };
            // One box checked adds a condition for 1 or 0. With both checked, an empty line is
            // added instead and no row is filtered out.
            if (chkAtivos->isChecked() && !chkInativos->isChecked())
                sql.Add(QStringLiteral(" AND ") + colunaFlag + QStringLiteral(" = ") + valor(1) + u' ');
            else if (chkInativos->isChecked() && !chkAtivos->isChecked())
                sql.Add(QStringLiteral(" AND ") + colunaFlag + QStringLiteral(" = ") + valor(0) + u' ');
            else
                sql.Add(QString());
        });
    }
    // Checked after the inner block, so the wait cursor is gone before the dialog may close.
    if (Query.RecordCount() == 1)
        B_OKClick();
    else if (!Query.IsEmpty())
        Query.First();
}

// A double click accepts the current row; on a closed or empty list it does nothing.
void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    if (!Query.Active() || Query.IsEmpty())
        return;
    // Escolhidos goes by the marks and not by the cursor, so the clicked row is marked before OK.
    // Rows marked earlier are returned along with it.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query.Edit();
        Query.FieldByName(kSel)->SetAsInteger(1);
        Query.Post();
    }
    B_OK->click();
}

// Walks every row and replaces its mark with novoValor(current mark). The plain function pointer
// takes only lambdas without captures, as the three callers pass.
void TF_PesquisaGlobal5Report::MarcaTodas(int (*novoValor)(int atual))
{
    if (!Query.Active())
        Query.Open();
    if (Query.IsEmpty())
        return;
    // The loop moves the cursor to the end, so the user's row is remembered and returned to.
    // Controls are disabled meanwhile, which keeps the grid from following each step.
    const platform::db::Bookmark marca = Query.GetBookmark();
    Query.DisableControls();
    try {
        Query.First();
        while (!Query.Eof()) {
            Query.Edit();
            platform::db::Field* sel = Query.FieldByName(kSel);
            // Each row goes through Edit, change and Post before Next, so its mark is in the cache
            // before the cursor leaves it.
            sel->SetAsInteger(novoValor(sel->AsInteger()));
            Query.Post();
            Query.Next();
        }
        Query.GotoBookmark(marca);
    } catch (...) {
        // Controls must be enabled again on this path too, or the grid would stay cut off from the
        // query.
        Query.EnableControls();
        throw;
    }
    Query.EnableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    MarcaTodas([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    MarcaTodas([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    // Whatever is not 0 counts as marked: 1 becomes 0, and 0 becomes 1.
    MarcaTodas([](int atual) { return atual != 0 ? 0 : 1; });
}

// Collects the values as text, leaving out rows where the field is null. Open calls it before
// closing the query.
QStringList TF_PesquisaGlobal5Report::Escolhidos()
{
    QStringList escolhidos;
    if (!Query.Active())
        return escolhidos;
    // The column is counted differently in the two modes: from 1 with a single choice, from 0 with
    // multiple selection. A ResultField of 2 reads Fields(1) in the first and Fields(2) in the
    // second.
    const int resultField = parametrosPesquisa.ResultField.toInt();
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        const platform::db::Field* campo =
            resultField >= 1 && resultField <= Query.FieldCount() ? Query.Fields(resultField - 1) : nullptr;
        if (campo && !Query.IsEmpty() && !campo->IsNull())
            escolhidos << campo->AsString();
        return escolhidos;
    }
    // A column out of range gives an empty list, not a cancelled lookup.
    if (resultField < 0 || resultField >= Query.FieldCount())
        return escolhidos;
    Query.First();
    // A lone row counts as chosen even without a mark, which is what lets a search that finds one
    // row close the dialog by itself.
    const bool unica = Query.RecordCount() == 1;
    while (!Query.Eof()) {
        const platform::db::Field* campo = Query.Fields(resultField);
        // A row without a value has nothing to give; the other marked rows still count.
        if ((unica || Query.FieldByName(kSel)->AsInteger() == 1) && !campo->IsNull())
            escolhidos << campo->AsString();
        Query.Next();
    }
    return escolhidos;
}
