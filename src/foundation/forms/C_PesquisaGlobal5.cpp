/*
 * Runs the lookup in two forms, one value or several, both through Mostra, which builds the query,
 * opens it and shows the dialog. Mostra leaves the query open on the chosen row, so its callers
 * read their values first and close it afterwards. The style reaches FormShow through Tag, and a
 * search that narrows the list to one row presses OK by itself. A ROWID column stays in the query
 * but is hidden from the user.
 */
#include "src/foundation/forms/C_PesquisaGlobal5.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Upper case, because names are converted with toUpper before they are compared with it.
const QString kRowId = QStringLiteral("ROWID");
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QObject* owner)
    : TF_PesquisaGlobalCampo(owner, QStringLiteral("F_PesquisaGlobal5"), OperadoresPesquisaGlobal5(),
                             QStringLiteral("&Localizar"))
{
    B_Localiza = new QPushButton(QStringLiteral("&Localizar"), BarraFerramentas);
    B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    B_Localiza->setAutoDefault(false);
    B_Localiza->setFocusPolicy(Qt::NoFocus);
    B_Localiza->setEnabled(false);
    AdicionaNaBarra(B_Localiza);
    platform::ui::On(B_Localiza, &QPushButton::clicked, this, &TF_PesquisaGlobal5::B_LocalizaClick);
    // The button follows the text: enabled from the first character, disabled again when the box
    // is emptied.
    platform::ui::On(Word_Search, &QLineEdit::textChanged,
                     [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& column) { DBGrid1TitleClick(column.FieldName()); };
    // Tied to the opening of the query rather than called once from Mostra, so a later reopening
    // hides the column as well.
    Query.AfterOpen = [this](platform::db::DataSet&) { EscondeRowId(); };
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    return Open(SQL, {}, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const ValoresParametros& Parametros, int ResultField,
                                  int DefaultField, int DefaultOperator, pgStyle Style, const QString& OrderField)
{
    const bool escolhido = Mostra(SQL, Parametros, DefaultField, DefaultOperator, Style, OrderField);
    // The value has to be taken before Close, while the query is still on the chosen row.
    const QVariant resultado = escolhido ? ValorDaColuna(ResultField) : QVariant();
    Query.Close();
    return resultado;
}

QVariantList TF_PesquisaGlobal5::OpenVarios(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                            pgStyle Style, const QString& OrderField)
{
    // The dialog is reused, so the options are kept here and put back on both ways out. Otherwise
    // the next single lookup would still allow several rows.
    const auto opcoes = DBGrid1->GetOptions();
    DBGrid1->SetOptions(opcoes | platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::MultiSelect);
    QVariantList valores;
    try {
        if (Mostra(SQL, {}, DefaultField, DefaultOperator, Style, OrderField) && !Query.IsEmpty()) {
            // The rows first: moving the cursor selects its row alone.
            QList<int> linhas = DBGrid1->SelectedRows();
            // SelectedRows counts from 0 and RecNo from 1. With nothing marked and the cursor on
            // record 4, the list gets 3, and the loop turns it back into SetRecNo(4).
            if (linhas.isEmpty())
                linhas << Query.RecNo() - 1;
            for (const int linha : linhas) {
                Query.SetRecNo(linha + 1);
                valores << ValorDaColuna(ResultField);
            }
        }
    } catch (...) {
        // The same clean-up as on the normal path, done before the exception goes on to the
        // caller.
        DBGrid1->SetOptions(opcoes);
        Query.Close();
        throw;
    }
    DBGrid1->SetOptions(opcoes);
    Query.Close();
    return valores;
}

bool TF_PesquisaGlobal5::Mostra(const QString& SQL, const ValoresParametros& Parametros, int DefaultField,
                                int DefaultOperator, pgStyle Style, const QString& OrderField)
{
    ParametrosChamador = Parametros;
    MontaConsulta(SQL);
    VinculaParametrosChamador();
    // Goes in after the statement is built and before it is opened, so the first list already
    // comes ordered. A name made only of spaces counts as none.
    if (!OrderField.trimmed().isEmpty())
        Query.SQL().Add(QStringLiteral("ORDER BY ") + korva::ColunaSql(Query, OrderField.trimmed()));
    Query.Open();
    AplicaEstilo(Style, B_Localiza, DefaultField, DefaultOperator);
    if (Style == pgWordSearch) {
        // Takes ROWID out of the searchable fields. The loop stops at the first match, so removing
        // an entry cannot upset the remaining indexes.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ComboBox1->itemText(i).toUpper() == kRowId) {
                ComboBox1->removeItem(i);
                break;
            }
    }
    // Set before ShowModal, because FormShow reads it to choose between the search box (1) and the
    // grid (0) for the focus.
    SetTag(Style == pgWordSearch ? 1 : 0);
    return ShowModal() == platform::ui::mrOk;
}

void TF_PesquisaGlobal5::FormShow()
{
    TF_PesquisaGlobalCampo::FormShow();
    if (Tag() == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    {
        // The inner block ends the wait cursor before the row count is checked, so it is gone by
        // the time OK may close the dialog.
        const platform::ui::WaitCursor ampulheta;
        AplicaClausulaPesquisa();
    }
    // Exactly one row left: it is the one wanted.
    if (Query.RecordCount() == 1)
        B_OK->click();
    else if (!Query.IsEmpty())
        Query.First();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString& fieldName) { OrdenaPelaColuna(fieldName); }

void TF_PesquisaGlobal5::EscondeRowId()
{
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i) {
        platform::ui::GridColumn* coluna = DBGrid1->Columns()[i];
        if (coluna->FieldName().toUpper() == kRowId)
            coluna->SetVisible(false);
    }
}
