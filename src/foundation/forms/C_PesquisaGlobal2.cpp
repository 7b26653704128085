/*
 * Runs a modal lookup over a statement passed in by the caller and hands back one column of the
 * chosen row. The base class builds the query and the search clause, while the code here adds the
 * search button and decides when those shared steps run. One Query serves every lookup, so Open
 * fills it, shows the dialog over it and closes it again before returning.
 */
#include "src/foundation/forms/C_PesquisaGlobal2.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"

#include <QLineEdit>
#include <QPushButton>

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QObject* owner)
    : TF_PesquisaGlobalCampo(owner, QStringLiteral("F_PesquisaGlobal2"), OperadoresPesquisaGlobal2(),
                             QStringLiteral("&Pesquisar"))
{
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), BarraFerramentas);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    // Clicking the button leaves the keyboard focus where it was, for instance in the search box.
    B_Pesquisa->setFocusPolicy(Qt::NoFocus);
    AdicionaNaBarra(B_Pesquisa);
    platform::ui::On(B_Pesquisa, &QPushButton::clicked, this, &TF_PesquisaGlobal2::B_PesquisaClick);
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& column) { DBGrid1TitleClick(column.FieldName()); };
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return Open(SQL, {}, ResultField, DefaultField, DefaultOperator, Style);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, const ValoresParametros& Parametros, int ResultField,
                                  int DefaultField, int DefaultOperator, pgStyle Style)
{
    ParametrosChamador = Parametros;
    MontaConsulta(SQL);
    VinculaParametrosChamador();
    Query.Open();
    AplicaEstilo(Style, B_Pesquisa, DefaultField, DefaultOperator);
    const bool escolhido = ShowModal() == platform::ui::mrOk;
    // Read before Query.Close(), while the query still stands on the chosen row.
    const QVariant resultado = escolhido ? ValorDaColuna(ResultField) : QVariant();
    Query.Close();
    return resultado;
}

void TF_PesquisaGlobal2::FormShow()
{
    TF_PesquisaGlobalCampo::FormShow();
    // isVisibleTo asks whether the box would show along with this window, so the test also holds
    // while the window itself is not on screen yet.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    const platform::ui::WaitCursor ampulheta;
    AplicaClausulaPesquisa();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(const QString& fieldName) { OrdenaPelaColuna(fieldName); }
