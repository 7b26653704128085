/*
 * A search window whose Open returns one field of the row the user picks, and a grid helper that
 * sorts by a clicked title. Open prepares the query, shows the window modally, copies the current
 * row into Results and closes the query again, also after an exception. DefineParametro binds the
 * search word, both for the first opening and when the search button is clicked. OrdenaGrid is
 * independent of the window: it rewrites the SQL of the query behind any given grid and puts the
 * old statement back if the new one fails.
 */
#include "src/foundation/forms/C_PesquisaGlobal.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

using platform::ui::On;

TF_PesquisaGlobal::TF_PesquisaGlobal(QObject* owner)
    : TF_PesquisaGlobalGrade(owner, QStringLiteral("F_PesquisaGlobal"), QStringLiteral("&Pesquisar"))
{
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), this);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    // Clicking the button leaves the keyboard focus where it was, so the user can go on typing the
    // word.
    B_Pesquisa->setFocusPolicy(Qt::NoFocus);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    RadioButton1 = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addWidget(Label1);
    painel->addWidget(RadioButton1);
    painel->addWidget(RadioButton2);
    painel->addWidget(RadioButton3);
    painel->addWidget(Word_Search, 1);
    painel->addWidget(B_Pesquisa);
    Corpo->insertWidget(0, Panel1);
    setTabOrder(Word_Search, DBGrid1);

    PopupMenu2 = new QMenu(this);
    Pesquisar2 = PopupMenu2->addAction(QStringLiteral("&Localizar"));
    Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
    Pesquisar2->setShortcut(QKeySequence(Qt::Key_Return));
    // Limits the Enter shortcut to the widget holding the action, so Enter elsewhere in the window
    // is not taken; for Word_Search, returnPressed triggers the action instead.
    Pesquisar2->setShortcutContext(Qt::WidgetShortcut);

    On(B_Pesquisa, &QPushButton::clicked, this, &TF_PesquisaGlobal::B_PesquisaClick);
    On(Pesquisar2, &QAction::triggered, this, &TF_PesquisaGlobal::PesquisaEFocaGrade);
    On(Word_Search, &QLineEdit::returnPressed, [this] { Pesquisar2->trigger(); });
    On(Word_Search, &QWidget::customContextMenuRequested,
       [this](const QPoint& pos) { PopupMenu2->popup(Word_Search->mapToGlobal(pos)); });
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& column) { OrdenaGrid(*DBGrid1, column); };
}

QVariant TF_PesquisaGlobal::Open()
{
    UsaBancoCompartilhado();
    QVariant resultado;
    try {
        // Opened before the window shows, so that a bad statement reaches the caller.
        PreparaPesquisa();
        if (ShowModal() == platform::ui::mrOk) {
            Results.clear();
            // OK on an empty result still fills Results with one invalid QVariant per field, so
            // positions stay the same. The values are copied before the query is closed below.
            const bool temLinha = Query.Active() && !Query.IsEmpty();
            for (int i = 0; i < Query.FieldCount(); ++i)
                Results << (temLinha ? Query.Fields(i)->AsVariant() : QVariant());
            // ResultField counts from 1. A position outside the row gives an invalid QVariant, as
            // a cancelled dialog does.
            resultado = Results.value(ResultField - 1);
        }
    } catch (...) {
        Query.Close();
        throw;
    }
    Query.Close();
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const { return Results.value(index - 1); }

// The word is cleared before it is bound, so the first opening uses %% in the default mode, which
// LIKE matches with every non-null text. With WordSearch on, the statement must have a parameter
// of that name.
void TF_PesquisaGlobal::PreparaPesquisa()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch)
        DefineParametro();
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::FormShow()
{
    TF_PesquisaGlobalGrade::FormShow();
    if (WordSearch)
        Word_Search->setFocus();
}

// Typing " abc " binds %ABC% for Conteúdo, ABC% for Iniciado por and %ABC for Finalizado por. The
// word is upper-cased here; how the column's case is treated is up to the statement.
void TF_PesquisaGlobal::DefineParametro()
{
    const QString palavra = Word_Search->text().trimmed().toUpper();
    QString valor = u'%' + palavra + u'%';
    if (RadioButton2->isChecked())
        valor = palavra + u'%';
    else if (RadioButton3->isChecked())
        valor = u'%' + palavra;
    Query.ParamByName(QStringLiteral("WordSearch"))->SetAsString(valor);
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    const platform::ui::WaitCursor ampulheta;
    DefineParametro();
    Query.Close();
    Query.Open();
}

// --- OrdenaGrid ---------------------------------------------------------------

namespace {

struct ParametroGuardado {
    QString name;
    platform::db::FieldType type;
    QVariant value;
};

std::vector<ParametroGuardado> GuardaParametros(platform::db::Query& query)
{
    std::vector<ParametroGuardado> guardados;
    for (int i = 0; i < query.Params().Count(); ++i) {
        const platform::db::Param* param = query.Params().Items(i);
        guardados.push_back({param->Name(), param->DataType(), param->Value()});
    }
    return guardados;
}

// Matches by name in the query's current parameters, so it has to follow the change of SQL text;
// names not found are skipped.
void DevolveParametros(platform::db::Query& query, const std::vector<ParametroGuardado>& guardados)
{
    for (const ParametroGuardado& guardado : guardados)
        if (platform::db::Param* param = query.Params().FindParam(guardado.name)) {
            param->SetDataType(guardado.type);
            param->SetValue(guardado.value);
        }
}

// The trailing SQL comment is part of the text OrdenaGrid searches for to see which direction is
// in force, so both must stay exactly as written there.
const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");

}  // namespace

// Splits the statement into base, condition and order, and joins them again with the clicked
// column as the order. Does nothing when the grid has no data source or its data set is not a
// Query.
void OrdenaGrid(platform::ui::DBGrid& Grid, const platform::ui::GridColumn& Column)
{
    const platform::ui::WaitCursor ampulheta;
    platform::db::DataSource* fonte = Grid.DataSource();
    auto* query = fonte ? dynamic_cast<platform::db::Query*>(fonte->GetDataSet()) : nullptr;
    if (!query)
        return;

    const QString texto = query->SQL().Text();
    const auto parametros = GuardaParametros(*query);
    // Used only to find the keywords; the pieces are cut from texto, so names and literals keep
    // their case.
    const QString minusculo = texto.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));
    const auto semQuebraFinal = [](QString parte) {
        if (parte.endsWith(u'\n'))
            parte.chop(1);
        return parte;
    };

    QString base = texto;
    if (where >= 0)
        base = texto.left(where);
    else if (orderBy >= 0)
        base = texto.left(orderBy);
    QString condicao;
    if (where >= 0) {
        // Skips the five letters of "where" and one separator. In "select * from T where A = 1
        // order by B", where is at 16 and order by at 28, so the condition is cut from 22 and the
        // order from 28 + 9 = 37.
        const qsizetype inicio = where + 6;
        condicao = orderBy > where ? texto.mid(inicio, orderBy - inicio) : semQuebraFinal(texto.mid(inicio));
    }
    const QString ordemAntiga = orderBy >= 0 ? semQuebraFinal(texto.mid(orderBy + 9)) : QString();

    const QString coluna = korva::ColunaSql(*query, Column.FieldName());
    QString novo = base;
    if (!condicao.trimmed().isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    // A column not yet sorted by this function starts with ASC, a second click finds that text and
    // gives DESC, and a third gives ASC again.
    const QString direcao = texto.contains(QStringLiteral(" order by ") + coluna + kAsc) ? kDesc : kAsc;
    if (ordemAntiga != coluna)
        novo += QStringLiteral(" order by ") + coluna + direcao;

    query->SQL().SetText(novo);
    DevolveParametros(*query, parametros);
    try {
        query->Close();
        query->Open();
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception&) {
        platform::ui::MessageDlg(QStringLiteral("Erro no filtro!"), platform::ui::mtError, {platform::ui::mbOK});
        // Brings back the old text first and its parameters second, then reopens, so the grid
        // shows the former rows before Abort ends the click.
        query->SQL().SetText(texto);
        DevolveParametros(*query, parametros);
        query->Close();
        query->Open();
        platform::Abort();
    }
}
