/*
 * Lets the user tick open titles payable and adds the keys of the ticked ones to list 99. The
 * caller sets the client, company, currency and base date first; showing the form then runs the
 * query with them. Ticks are edits of the SELECIONA field held in the query's cache, and the
 * buttons and the confirmation work by walking the whole query. List 99 is written only on
 * confirmation, after at least one ticked row was found.
 */
#include "src/settlement/U_AdicionarTituloPagar.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/settlement/SQLAdicionarTituloPagar.h"

#include "ui_U_AdicionarTituloPagar.h"

#include <QLabel>
#include <QPushButton>

using namespace platform::ui;

namespace {

// Field and caption of each grid column, in display order. SELECIONA has no caption because the
// constructor turns it into the check box column.
const std::pair<const char*, const char*> kColunas[] = {
    {"SELECIONA", ""},
    {"CODIGO_EMPRESA", "Empresa"},
    {"CODIGO_EMPRESA_LOCAL", "Empresa Local"},
    {"SEQUENCIAL_ESPECIE_TITULO", "Espécie"},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
    {"NUMERO_TITULO", "Título"},
    {"DATA_EMISSAO", "Emissão"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"FAVORECIDO", "Favorecido"},
    {"CIFRA", "Moeda"},
    {"VALOR", "Valor Aberto"},
};

}  // namespace

TF_AdicionarTituloPagar::TF_AdicionarTituloPagar(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_AdicionarTituloPagar>())
{
    SetName(QStringLiteral("F_AdicionarTituloPagar"));
    SetCaption(QStringLiteral("Adicionar Títulos a Pagar"));
    MontaCorpo(*this, *ui_);
    grdTitulosPagar = ui_->grdTitulosPagar;
    L_SemTitulos = ui_->L_SemTitulos;
    B_SelecionarTodos = ui_->B_SelecionarTodos;
    B_DesmarcarTodos = ui_->B_DesmarcarTodos;
    B_InverterSelecao = ui_->B_InverterSelecao;

    Q_TitulosPagar.SetDatabase(&Data_Base());
    Q_TitulosPagar.SQL().SetText(korva::liquidacao::sql::TextoTitulosPagarAbertos());
    // The ticks live in the cache only: nothing is ever written back.
    Q_TitulosPagar.SetCachedUpdates(true);
    // Abre closes and reopens the query, so the mask is put on the field after each open rather
    // than once here.
    Q_TitulosPagar.AfterOpen = [this](platform::db::DataSet&) {
        Q_TitulosPagar.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral(",0.00");
    };
    grdTitulosPagar->SetDataSource(&DS_TitulosPagar);
    grdTitulosPagar->SetOptions(DBGrid::Editing | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grdTitulosPagar->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        if (QLatin1String(campo) == QLatin1String("SELECIONA")) {
            // The check box maps to the same 1 and 0 that MarcaTitulos and B_OKClick compare with;
            // all other columns are read-only, so ticking is the only edit the grid allows.
            coluna->SetCheckBox(true);
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        } else {
            coluna->SetReadOnly(true);
        }
    }
    grdTitulosPagar->Footer().SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum,
                                           QStringLiteral("#,0.00;-#,0.00"));
    On(B_SelecionarTodos, &QPushButton::clicked, this, &TF_AdicionarTituloPagar::B_SelecionarTodosClick);
    On(B_DesmarcarTodos, &QPushButton::clicked, this, &TF_AdicionarTituloPagar::B_DesmarcarTodosClick);
    On(B_InverterSelecao, &QPushButton::clicked, this, &TF_AdicionarTituloPagar::B_InverterSelecaoClick);
}

TF_AdicionarTituloPagar::~TF_AdicionarTituloPagar() = default;

void TF_AdicionarTituloPagar::FormShow()
{
    TFilter::FormShow();
    Abre();
}

void TF_AdicionarTituloPagar::Abre()
{
    // Closed first so that the new parameter values take effect in a fresh read; ticks made before
    // are lost with it.
    Q_TitulosPagar.Close();
    Q_TitulosPagar.ParamByName(QStringLiteral("DATA_BASE"))->SetValue(dataBase);
    Q_TitulosPagar.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(CodigoCliente);
    Q_TitulosPagar.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Empresa);
    Q_TitulosPagar.ParamByName(QStringLiteral("MOEDA"))->SetValue(Moeda);
    Q_TitulosPagar.Open();
    const bool vazio = Q_TitulosPagar.IsEmpty();
    if (vazio)
        MessageDlg(QStringLiteral("Cliente não possui nenhum titulo a pagar em aberto."), mtWarning, {mbOK});
    B_OK->setEnabled(!vazio);
    L_SemTitulos->setVisible(vazio);
}

void TF_AdicionarTituloPagar::MarcaTitulos(int de, int para)
{
    if (!Q_TitulosPagar.Active() || Q_TitulosPagar.IsEmpty())
        return;
    // Rows that do not hold the value de are left alone: with (0, 1), the ticks 0, 1, 0 become 1,
    // 1, 1 after two edits.
    for (Q_TitulosPagar.First(); !Q_TitulosPagar.Eof(); Q_TitulosPagar.Next())
        if (Q_TitulosPagar.FieldByName("SELECIONA")->AsInteger() == de) {
            Q_TitulosPagar.Edit();
            Q_TitulosPagar.FieldByName("SELECIONA")->SetAsInteger(para);
            Q_TitulosPagar.Post();
        }
    Q_TitulosPagar.First();
}

void TF_AdicionarTituloPagar::B_InverterSelecaoClick()
{
    if (!Q_TitulosPagar.Active() || Q_TitulosPagar.IsEmpty())
        return;
    for (Q_TitulosPagar.First(); !Q_TitulosPagar.Eof(); Q_TitulosPagar.Next()) {
        // Each row is decided from its own value in a single pass. Two MarcaTitulos passes could
        // not do this: (0, 1) followed by (1, 0) would leave every row unticked.
        const int atual = Q_TitulosPagar.FieldByName("SELECIONA")->AsInteger();
        Q_TitulosPagar.Edit();
        Q_TitulosPagar.FieldByName("SELECIONA")->SetAsInteger(atual == 1 ? 0 : 1);
        Q_TitulosPagar.Post();
    }
    Q_TitulosPagar.First();
}

void TF_AdicionarTituloPagar::B_OKClick()
{
    // The button's state is tested here as well, so a call that does not come from a click does
    // nothing while there are no rows.
    if (!B_OK->isEnabled() || !Q_TitulosPagar.Active())
        return;
    // The keys are gathered before anything is inserted, so an empty selection leaves list 99
    // untouched.
    std::vector<qint64> escolhidos;
    for (Q_TitulosPagar.First(); !Q_TitulosPagar.Eof(); Q_TitulosPagar.Next())
        if (Q_TitulosPagar.FieldByName("SELECIONA")->AsInteger() == 1)
            escolhidos.push_back(Q_TitulosPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt());
    if (escolhidos.empty()) {
        // The walk left the query at its end; the user goes on ticking from the first row.
        Q_TitulosPagar.First();
        MessageDlg(QStringLiteral("Não Existe Titulo selecionado, verifique"), mtWarning, {mbOK});
        return;  // the dialog stays open
    }
    // Keys are added to whatever list 99 already holds, since nothing here empties it. The modal
    // result is set after the last insert, so an insert that throws does not close the dialog as
    // accepted.
    for (const qint64 titulo : escolhidos)
        korva::InsereClausulaIn(99, titulo);
    SetModalResult(mrOk);
}

void TF_AdicionarTituloPagar::B_CancelaClick() { SetModalResult(mrCancel); }
