/*
 * Runs the list of titles payable: it searches by company and status boxes, shows the rows in a
 * grid, and hands new, changed and deleted rows to the detail window. The constructor sets up the
 * queries and events; FormCreate then creates the detail and receipt windows and keeps the query
 * text that each search restores. List and detail share one dataset, Q_TituloPagar, so the detail
 * edits the list's current row. Flags such as AtivaOuDesativa must be set before the detail opens,
 * since its show reads them.
 */
#include "src/payables/U_Titulo_Pagar.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/AberturaListaTitulo.h"
#include "src/payables/SQLTituloPagar.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "ui_U_Titulo_Pagar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

using namespace platform::ui;

namespace {

const std::pair<const char*, const char*> kColunasGrade[] = {
    {"SEQUENCIAL_TITULO_PAGAR", "Chave"},  {"NUMERO_TITULO", "Número"},
    {"CODIGO_ESPECIE", "Espécie"},         {"RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"},
    {"DATA_EMISSAO", "Emissão"},           {"DATA_VENCIMENTO", "Vencimento"},
    {"VALOR", "Valor"},                    {"VALOR_LIQUIDO", "Valor Líquido"},
    {"DATA_BAIXA", "Baixa"},               {"SITUACAO", "Situação"},
    {"RETORNO", "PagFor"},
};

// AfterOpen looks up each of these names and uses the field at once, so a name listed here must
// also be a column of the list's query.
const char* const kFormatoValor[] = {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
                                     "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA",
                                     "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                                     "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL",
                                     "VALOR_LIQUIDO_DOLAR"};
const char* const kFormatoTaxa[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

QString SimNao(const QCheckBox* caixa) { return caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

}  // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QObject* owner) : TF_EntryGrid2(owner)
{
    SetName(QStringLiteral("F_Titulo_Pagar"));
    SetCaption(QStringLiteral("Título a Pagar"));
    resize(1000, 560);
    F_Titulo_Pagar = this;

    for (platform::db::Query* q : {&Q_TituloPagar, &Q_Empresa, &Q_BloqueiaAlteracaoTitulo})
        q->SetDatabase(&Data_Base());
    Q_TituloPagar.Name = QStringLiteral("Q_TituloPagar");
    Q_TituloPagar.SQL().SetText(korva::titulo_pagar::SQLListaTituloPagar());
    // Hooked to the dataset and not to the search button, so the preparation also runs when
    // another window sets the parameters and opens the query itself.
    Q_TituloPagar.BeforeOpen = [this](platform::db::DataSet&) { korva::titulo_pagar::PreparaAbertura(Q_TituloPagar); };
    Q_TituloPagar.AfterOpen = [](platform::db::DataSet& d) {
        for (const char* nome : kFormatoValor)
            d.FieldByName(QLatin1String(nome))->DisplayFormat = QStringLiteral(",0.00");
        for (const char* nome : kFormatoTaxa)
            d.FieldByName(QLatin1String(nome))->DisplayFormat = QStringLiteral(",0.0000");
    };
    // The added row with code 0 stands for all companies. The two-digit prefix makes the sort by
    // label follow the company number: 7 becomes (07) and comes before (12).
    Q_Empresa.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #4043*/ codigo_empresa,
       '(' || to_char(codigo_empresa, 'FM00') || ') ' || razao_social AS razao_social
  FROM korva_fis.empresa
 WHERE korva.permissao_empresa(codigo_empresa) = 1
UNION ALL
SELECT 0, '<Todas>'
 ORDER BY 2)SQL"));
    Q_BloqueiaAlteracaoTitulo.SQL().SetText(QStringLiteral(
        "SELECT /*PRG #4043*/ altera_titulo_pagar FROM korva_fin.parametros WHERE codigo_empresa = :codigo_empresa"));

    // The layout object is local, while the widgets go on living in the window, so the pointers
    // needed later are copied out before it goes away.
    Ui::TF_Titulo_Pagar ui;
    MontaCorpo(*this, ui);
    Combo_Empresa = ui.Combo_Empresa;
    CheckBox1 = ui.CheckBox1;
    CheckBox2 = ui.CheckBox2;
    CheckBox3 = ui.CheckBox3;
    CheckBox4 = ui.CheckBox4;
    ComboBox1 = ui.ComboBox1;
    ComboBox2 = ui.ComboBox2;
    Word_Search = ui.Word_Search;
    B_Pesquisa = ui.B_Pesquisa;
    DBGrid1 = ui.DBGrid1;
    ConfiguraGrade();
    On(B_Pesquisa, &QToolButton::clicked, this, &TF_Titulo_Pagar::B_PesquisaClick);
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    // Runs while the queries and Regras are still alive: the detail window's destructor calls back
    // into Regras, which would be gone if the window were left to be deleted as a child.
    FormDestroy();
    // A list created later may have taken the global; it is cleared only while it still points to
    // this one.
    if (F_Titulo_Pagar == this)
        F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::ConfiguraGrade()
{
    DBGrid1->SetDataSource(&DS_TituloPagar);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunasGrade) {
        GridColumn* coluna = DBGrid1->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    DBGrid1->OnTitleClick = [this](GridColumn& coluna) { OnCliqueTitulo(coluna); };
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] { B_AlteraClick(); });
    Grid = DBGrid1;
}

void TF_Titulo_Pagar::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    // The detail receives this list by reference and registers itself with Regras, so it must not
    // outlive the list.
    detalhe_ = CreateForm<TF_Titulo_Pagar_Detalhe>(*this, this);
    recibo_ = CreateForm<TF_Titulo_Pagar_DataPagamento>(this);
    MainTable = &Q_TituloPagar;
    SetMaintableFiltro(&Q_TituloPagar);
    vCapitalGiro = false;
    // Kept as the text every search starts from; B_PesquisaClick puts it back before it fills the
    // parameters.
    sql_titulo_pagar = Q_TituloPagar.SQL().Text();
    CarregaEmpresas();
}

void TF_Titulo_Pagar::FormDestroy()
{
    // MainTable doubles as the mark that FormCreate has run and the inherited teardown has not. It
    // is set to null below, so a second call skips that teardown, and deleting the null pointers
    // does nothing.
    if (MainTable)
        TF_EntryGrid2::FormDestroy();
    MainTable = nullptr;
    MainTableFiltro = nullptr;
    delete detalhe_;
    detalhe_ = nullptr;
    delete recibo_;
    recibo_ = nullptr;
}

void TF_Titulo_Pagar::CarregaEmpresas()
{
    Combo_Empresa->clear();
    Q_Empresa.Close();
    Q_Empresa.Open();
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        Combo_Empresa->addItem(Q_Empresa.FieldByName("RAZAO_SOCIAL")->AsString(),
                               Q_Empresa.FieldByName("CODIGO_EMPRESA")->Value());
    Q_Empresa.Close();
    // When no row has code 0, findData gives -1 and nothing is selected; EmpresaSelecionada then
    // answers 0 as well, so the search still asks for all companies.
    Combo_Empresa->setCurrentIndex(Combo_Empresa->findData(0));
}

QVariant TF_Titulo_Pagar::EmpresaSelecionada() const
{
    return Combo_Empresa->currentIndex() >= 0 ? Combo_Empresa->currentData() : QVariant(0);
}

bool TF_Titulo_Pagar::habilitarDataEmissao(const platform::db::DataSet& dataSet) const
{
    return Regras.habilitarDataEmissao(dataSet);
}

void TF_Titulo_Pagar::B_PesquisaClick()
{
    WaitCursor ampulheta;
    Q_TituloPagar.Close();
    // Drops any change made to the SQL since FormCreate, so one search does not inherit the text
    // of another.
    Q_TituloPagar.SQL().SetText(sql_titulo_pagar);
    auto parametro = [this](const char* nome) { return Q_TituloPagar.ParamByName(QLatin1String(nome)); };
    parametro("EMPRESA")->SetValue(EmpresaSelecionada());
    parametro("USUARIO")->SetAsString(korva::RetornaUsuario().trimmed());
    // Another window may have left a single title's key in CHAVE; 0 takes it out of the search.
    parametro("CHAVE")->SetAsInteger(0);
    parametro("ABERTO")->SetAsString(SimNao(CheckBox1));
    parametro("LIQUIDADO")->SetAsString(SimNao(CheckBox2));
    parametro("VENCIDO")->SetAsString(SimNao(CheckBox3));
    // This flag goes as the number 1 or 0, unlike the three above, which go as S or N.
    parametro("RETORNO_PAGFOR")->SetAsInteger(CheckBox4->isChecked() ? 1 : 0);
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::B_NovoClick()
{
    // Set before the window opens, because its show reads the flag when it applies the state
    // rules.
    detalhe_->AtivaOuDesativa = true;
    detalhe_->NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick()
{
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty())
        return;
    // Taken before the change opens, so the log text holds the values the title had. The seven
    // values go in with one arg call, so a value that itself contains %2 is not replaced again.
    Log_Korva = QStringLiteral("Chave: %1; Emissao: %2; Vencimento: %3; Valor: %4; Baixa: %5; Valor Pago: %6; "
                               "Local de cobrança: %7")
                    .arg(Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString(),
                         Q_TituloPagar.FieldByName("DATA_EMISSAO")->AsString(),
                         Q_TituloPagar.FieldByName("DATA_VENCIMENTO")->AsString(),
                         korva::FormatFloat(QStringLiteral("###,###,##0.00"),
                                            Q_TituloPagar.FieldByName("VALOR")->AsDecimal()),
                         Q_TituloPagar.FieldByName("DATA_BAIXA")->AsString(),
                         korva::FormatFloat(QStringLiteral("###,###,##0.00"),
                                            Q_TituloPagar.FieldByName("VALOR_PAGO")->AsDecimal()),
                         Q_TituloPagar.FieldByName("CODIGO_EMPRESA_LOCAL")->AsString());
    // Reopened for this row's company before the detail shows: its Situacao reads the first field
    // as the permission to change, and takes a closed or empty query as no permission.
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("codigo_empresa"))
        ->SetValue(Q_TituloPagar.FieldByName("CODIGO_EMPRESA")->Value());
    Q_BloqueiaAlteracaoTitulo.Open();
    if (Regras.TituloEditavel(Q_TituloPagar)) {
        detalhe_->AtivaOuDesativa = true;
        // Instalments are not offered on an existing title; the detail's B_NovoClick turns the
        // button on again.
        detalhe_->HabilitaParcelas(false);
        detalhe_->AlteraRegistro(Q_TituloPagar);
    } else {
        // A title that may not be changed is shown without AlteraRegistro, so no edit is started
        // here, and the false flag tells the state rules to treat it as view only.
        detalhe_->AtivaOuDesativa = false;
        detalhe_->MainTable = &Q_TituloPagar;
        detalhe_->ShowModal();
    }
    detalhe_->ReabreTotalAdiantamento();
}

void TF_Titulo_Pagar::B_ExcluiClick()
{
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty())
        return;
    detalhe_->AtivaOuDesativa = true;
    detalhe_->ExcluiRegistro(Q_TituloPagar);
}
