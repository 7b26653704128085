/*
 * Lets the user pick titles from a grid and passes the keys of the checked ones to SelecaoTitulos.
 * The constructor ties query, data source, grid and button together, but the query stays closed
 * until Abre binds its four parameters and opens it. The check marks are values of the CHECADO
 * field in the query's cached rows. Both b_selecionar_todosClick and B_OKClick walk those same
 * rows, the first to set the marks and the second to read them.
 */
#include "src/settlement/U_Liquidacao_Titulo_Seleciona_Titulo.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/settlement/SQLLiquidacaoTitulo.h"
#include "src/settlement/SelecaoTitulos.h"

#include "ui_U_Liquidacao_Titulo_Seleciona_Titulo.h"

#include <QPushButton>

using namespace platform::ui;

namespace {

// Field name and caption of each grid column, in display order. The names must match fields of the
// search query; the captions are UTF-8 and are decoded as such when the columns are built.
const std::pair<const char*, const char*> kColunas[] = {
    {"CHECADO", ""},
    {"CODIGO_EMPRESA", "Emp."},
    {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
    {"CODIGO_ESPECIE", "Esp."},
    {"NUMERO_TITULO", "Título"},
    {"DATA_EMISSAO", "Emissão"},
    {"DESCRICAO", "Favorecido"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"VALOR", "Valor"},
    {"VALOR_ABERTO", "Valor Aberto"},
    {"VALOR_ATUALIZADO", "Vlr Atualizado"},
};

}  // namespace

TF_Liquidacao_Titulo_Seleciona_Titulo::TF_Liquidacao_Titulo_Seleciona_Titulo(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Liquidacao_Titulo_Seleciona_Titulo>())
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Seleciona_Titulo"));
    SetCaption(QStringLiteral("Selecionar Título"));
    B_OK->setText(QStringLiteral("&Ok"));
    // Has to come before the two pointers below are copied, because the widgets of ui_ are created
    // here.
    MontaCorpo(*this, *ui_);
    grdTitulos = ui_->grdTitulos;
    b_selecionar_todos = ui_->b_selecionar_todos;

    Q_Pesquisa_titulo.SetDatabase(&Data_Base());
    Q_Pesquisa_titulo.SQL().SetText(korva::liquidacao::sql::TextoPesquisaTitulo());
    // The checks live in the cache only: nothing is ever written.
    Q_Pesquisa_titulo.SetCachedUpdates(true);
    // The formats are set after each opening, when the fields of the result can be looked up by
    // name.
    Q_Pesquisa_titulo.AfterOpen = [this](platform::db::DataSet&) {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
            Q_Pesquisa_titulo.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    };
    grdTitulos->SetDataSource(&DS_Pesquisa_titulo);
    grdTitulos->SetOptions(DBGrid::Editing | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grdTitulos->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        // The grid as a whole allows editing, so every column but the check one is made read-only.
        // The values "1" and "0" must agree with B_OKClick, which takes the rows where CHECADO is
        // 1.
        if (QLatin1String(campo) == QLatin1String("CHECADO")) {
            coluna->SetCheckBox(true);
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        } else {
            coluna->SetReadOnly(true);
        }
    }
    On(b_selecionar_todos, &QPushButton::clicked, this, &TF_Liquidacao_Titulo_Seleciona_Titulo::b_selecionar_todosClick);
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TF_Liquidacao_Titulo_Seleciona_Titulo::~TF_Liquidacao_Titulo_Seleciona_Titulo() = default;

bool TF_Liquidacao_Titulo_Seleciona_Titulo::Abre(const QDate& dataBase, qint64 empresa, qint64 local,
                                                 const QString& numero)
{
    // Closing first allows the same dialog to search again: the next Open runs with the new
    // parameters.
    Q_Pesquisa_titulo.Close();
    Q_Pesquisa_titulo.ParamByName(QStringLiteral("data_base"))->SetValue(dataBase);
    Q_Pesquisa_titulo.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    Q_Pesquisa_titulo.ParamByName(QStringLiteral("local"))->SetValue(local);
    Q_Pesquisa_titulo.ParamByName(QStringLiteral("numero_titulo"))->SetValue(numero);
    Q_Pesquisa_titulo.Open();
    return !Q_Pesquisa_titulo.IsEmpty();
}

void TF_Liquidacao_Titulo_Seleciona_Titulo::b_selecionar_todosClick()
{
    // Each row is put in edit state, marked and posted before the cursor moves on. The loop ends
    // past the last row, so First afterwards takes the grid back to the top.
    for (Q_Pesquisa_titulo.First(); !Q_Pesquisa_titulo.Eof(); Q_Pesquisa_titulo.Next()) {
        Q_Pesquisa_titulo.Edit();
        Q_Pesquisa_titulo.FieldByName("CHECADO")->SetAsInteger(1);
        Q_Pesquisa_titulo.Post();
    }
    Q_Pesquisa_titulo.First();
}

void TF_Liquidacao_Titulo_Seleciona_Titulo::B_OKClick()
{
    // With nothing checked the list stays empty, is still handed over, and the dialog still closes
    // with mrOk.
    std::vector<qint64> escolhidos;
    for (Q_Pesquisa_titulo.First(); !Q_Pesquisa_titulo.Eof(); Q_Pesquisa_titulo.Next())
        if (Q_Pesquisa_titulo.FieldByName("CHECADO")->AsInteger() == 1)
            escolhidos.push_back(Q_Pesquisa_titulo.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt());
    korva::liquidacao::SelecaoTitulos::AdicionaEscolhidos(escolhidos);
    SetModalResult(mrOk);
}

void TF_Liquidacao_Titulo_Seleciona_Titulo::B_CancelaClick() { SetModalResult(mrCancel); }
