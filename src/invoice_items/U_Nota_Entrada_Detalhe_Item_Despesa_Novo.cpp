/*
 * Lists trip expenses for a company and supplier, lets the user tick rows and passes the keys of
 * the ticked ones to GravaDespesasViagem together with the item row. Abre has to run before the
 * form is shown: it stores the two codes and opens the list through btnLocalizarClick, which later
 * searches use as well. Ticks are held as 1 or 0 in SELECIONADO, and the total, the mark buttons
 * and the save all read them from Q_ViagemDespesa.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "platform/db/Conversions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_items/DespesaViagemItem.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;

namespace {

// Field name and title of each grid column. The order is also that of the search combo, and the
// bands and the preselected index 2 (ID_BEM) count on it, so inserting a column means adjusting
// them.
const std::pair<const char*, const char*> kColunas[] = {
    {"SELECIONADO", "Selecionado"},        {"ID_CTE_VIAGEM", "Viagem"},
    {"ID_BEM", "Cód. Veiculo"},            {"DESCRICAO_BEM", "Descrição Veiculo"},
    {"CONTA_CONTABIL", "Conta"},           {"DESCRICAO_CONTA", "Descrição Conta"},
    {"CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo"}, {"DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo"},
    {"DESPESA_VALOR", "Valor Despesa"}};

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(QObject* owner, DataSet& item)
    : TF_EntryGrid2(owner),
      Q_ViagemDespesa(&korva::BancoCompartilhado()),
      item_(item),
      ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa_Novo"));
    SetCaption(QStringLiteral("Distribuição Financiera de Despesa"));
    MontaCorpo(*this, *ui_);
    grdClientes = ui_->grdClientes;
    ComboCampo = ui_->ComboCampo;
    ComboBox2 = ui_->ComboBox2;
    edPesquisa = ui_->edPesquisa;
    lblTotal = ui_->lblTotal;
    btnGravar = ui_->btnGravar;
    btnLocalizar = ui_->btnLocalizar;
    MainTable = &Q_ViagemDespesa;
    Grid = grdClientes;
    // The list's own commands stand for the base's: nothing is added, changed,
    // deleted, filtered or printed here.
    for (QToolButton* botao : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
        botao->setVisible(false);
    for (QAction* item : {Novo1, Altera1, Exclui1, N1, Filtro1, Imprime1, N2})
        item->setVisible(false);

    // The ticks live only in the list's cached rows.
    Q_ViagemDespesa.SetCachedUpdates(true);
    // A posted tick or value changes the total at once, without a call from the grid.
    Q_ViagemDespesa.AfterPost = [this](DataSet&) { MostraTotal(); };
    ds_ViagemDespesa.SetDataSet(&Q_ViagemDespesa);
    grdClientes->SetDataSource(&ds_ViagemDespesa);
    for (const auto& [campo, titulo] : kColunas) {
        auto* coluna = grdClientes->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        const bool selecao = QLatin1String(campo) == QLatin1String("SELECIONADO");
        // Only the tick and the expense value can be edited in the grid.
        coluna->SetReadOnly(!selecao && QLatin1String(campo) != QLatin1String("DESPESA_VALOR"));
        if (selecao) {
            coluna->SetCheckBox(true);
            // The ticked value has to stay 1, since MostraTotal and btnGravarClick compare with
            // it.
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        }
        // The combo shows the title but carries the field name as item data, which
        // btnLocalizarClick reads to build the condition.
        ComboCampo->addItem(QString::fromUtf8(titulo), QLatin1String(campo));
    }
    // This sum is not tied to the ticks, unlike lblTotal, which adds the ticked rows only.
    grdClientes->Footer().SetAggregate(QStringLiteral("DESPESA_VALOR"), GridFooter::Aggregate::Sum);
    // The trip, then the vehicle, the account and the cost object of each expense, then its value.
    const std::tuple<const char*, int, int> bandas[] = {
        {"", 0, 2}, {"Veículo", 2, 2}, {"Conta contábil", 4, 2}, {"Objeto de Custo", 6, 2}, {"", 8, 1}};
    // Each band gives its first column and its width: Veículo, 2 and 2, covers ID_BEM and
    // DESCRICAO_BEM. Together the five cover columns 0 to 8.
    for (const auto& [titulo, primeira, colunas] : bandas)
        grdClientes->Bands().Add(QString::fromUtf8(titulo), primeira, colunas);
    ComboCampo->setCurrentIndex(2);
    // These texts are more than labels: the chosen one is passed as the operator to
    // CondicaoPesquisaDespesa and ValorPesquisaDespesa, so a changed wording must be matched
    // there.
    ComboBox2->addItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    On(btnLocalizar, &QToolButton::clicked, [this] { btnLocalizarClick(); });
    On(btnGravar, &QToolButton::clicked, [this] { btnGravarClick(); });
    // Qt sends editingFinished on Enter and also when the box loses focus; the test keeps a blank
    // box from reloading the list.
    On(edPesquisa, &QLineEdit::editingFinished, [this] {
        if (!edPesquisa->text().trimmed().isEmpty())
            btnLocalizarClick();
    });
    On(ui_->btnMarcarTodosImportar, &QToolButton::clicked, [this] { MarcaTodos(1); });
    On(ui_->btnDesmarcarTodosImportar, &QToolButton::clicked, [this] { MarcaTodos(0); });
    On(ui_->btnInverterTodosImportar, &QToolButton::clicked, [this] { MarcaTodos(-1); });
}

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() { FormDestroy(); }

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow()
{
    // The list is open already (Abre); the base reads the rights and the filter state.
    TF_EntryGrid2::FormShow();
    ComboCampo->setCurrentIndex(2);
    ComboBox2->setCurrentIndex(0);
    MostraTotal();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Abre(const QVariant& CodigoEmpresa, const QVariant& CodigoFornecedor)
{
    codigoEmpresa_ = CodigoEmpresa;
    codigoFornecedor_ = CodigoFornecedor;
    // With the search text empty, the call below builds no condition and lists all the expenses of
    // the company and supplier.
    edPesquisa->clear();
    btnLocalizarClick();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick()
{
    using namespace korva::itens_entrada;
    const QString campo = ComboCampo->currentData().toString();
    const QString operador = ComboBox2->currentText();
    const QString valor = edPesquisa->text().trimmed();
    QString condicao;
    if (!valor.isEmpty()) {
        if (ColunaNumericaDespesa(campo)) {
            bool numero = false;
            QString(valor).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
            if (!numero) {
                MessageDlg(QStringLiteral("Valor Inválido!"), mtError, {mbOK});
                return;
            }
        }
        condicao = CondicaoPesquisaDespesa(campo, operador);
    }
    Q_ViagemDespesa.Close();
    // The condition is appended with its own WHERE, so SqlDespesasViagem must not end in an outer
    // WHERE, ORDER BY or the like. The typed value is not part of this text; it goes into
    // valor_pesquisa.
    Q_ViagemDespesa.SQL().SetText(SqlDespesasViagem() + (condicao.isEmpty() ? QString() : QStringLiteral("\n WHERE ") + condicao)
                                  + QStringLiteral("\n ORDER BY id_cte_viagem, id_cte_viagem_despesa"));
    Q_ViagemDespesa.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(codigoEmpresa_);
    Q_ViagemDespesa.ParamByName(QStringLiteral("codigo_fornecedor"))->SetValue(codigoFornecedor_);
    // The valor_pesquisa parameter is set only when a condition was added to the SQL.
    if (!condicao.isEmpty()) {
        QString pesquisa = ValorPesquisaDespesa(operador, valor);
        // For a numeric column "12,5" is sent as "12.5"; a text containing % is a pattern and
        // keeps its comma.
        if (ColunaNumericaDespesa(campo) && !pesquisa.contains(QLatin1Char('%')))
            pesquisa.replace(QLatin1Char(','), QLatin1Char('.'));
        Q_ViagemDespesa.ParamByName(QStringLiteral("valor_pesquisa"))->SetValue(pesquisa);
    }
    Q_ViagemDespesa.Open();
    Q_ViagemDespesa.FieldByName(QStringLiteral("DESPESA_VALOR"))->DisplayFormat = QStringLiteral("0.00");
    MostraTotal();
}

// Marca 1 ticks the rows, 0 clears them and a negative value inverts each one.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::MarcaTodos(int Marca)
{
    if (!Q_ViagemDespesa.Active())
        return;
    // Bound controls are held off during the walk, so the grid does not follow the cursor row by
    // row.
    Q_ViagemDespesa.DisableControls();
    for (Q_ViagemDespesa.First(); !Q_ViagemDespesa.Eof(); Q_ViagemDespesa.Next()) {
        auto* marca = Q_ViagemDespesa.FieldByName(QStringLiteral("SELECIONADO"));
        Q_ViagemDespesa.Edit();
        // With Marca -1, a row at 1 goes to 0 and a row at any other value goes to 1.
        marca->SetAsInteger(Marca < 0 ? (marca->AsInteger() == 1 ? 0 : 1) : Marca);
        Q_ViagemDespesa.Post();
    }
    Q_ViagemDespesa.EnableControls();
    MostraTotal();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::MostraTotal()
{
    Decimal total;
    if (Q_ViagemDespesa.Active()) {
        const auto* marca = Q_ViagemDespesa.FieldByName(QStringLiteral("SELECIONADO"));
        const auto* valor = Q_ViagemDespesa.FieldByName(QStringLiteral("DESPESA_VALOR"));
        // Rows are read by number, counted from 1, and not with First and Next. Posting in
        // MarcaTodos calls this method in the middle of its own walk, which a moved cursor would
        // upset.
        for (int linha = 1; linha <= Q_ViagemDespesa.RecordCount(); ++linha)
            if (Q_ViagemDespesa.RecordValue(linha, *marca).toInt() == 1)
                total += platform::db::convert::ToDecimal(valor->DataType(), Q_ViagemDespesa.RecordValue(linha, *valor));
    }
    lblTotal->setText(korva::FormatFloat(QStringLiteral(",00000000.00"), total));
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick()
{
    QList<QVariant> despesas;
    if (Q_ViagemDespesa.Active()) {
        // A tick still being edited is posted first, so that the row counts in the reading below.
        if (Q_ViagemDespesa.State() == DataSetState::Edit)
            Q_ViagemDespesa.Post();
        const auto* marca = Q_ViagemDespesa.FieldByName(QStringLiteral("SELECIONADO"));
        const auto* chave = Q_ViagemDespesa.FieldByName(QStringLiteral("ID_CTE_VIAGEM_DESPESA"));
        for (int linha = 1; linha <= Q_ViagemDespesa.RecordCount(); ++linha)
            if (Q_ViagemDespesa.RecordValue(linha, *marca).toInt() == 1)
                despesas.append(Q_ViagemDespesa.RecordValue(linha, *chave));
    }
    // Rows and links in one transaction, the button off while they are
    // written; the window closes either way.
    struct Fecha {
        TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* f;
        ~Fecha()
        {
            // A destructor does this so that it also happens when the writing throws. It is set up
            // before the button is disabled, so the button cannot stay off.
            f->btnGravar->setEnabled(true);
            f->Close();
        }
    } fecha{this};
    btnGravar->setEnabled(false);
    // With nothing ticked, nothing is written and the window just closes.
    if (!despesas.isEmpty())
        korva::itens_entrada::GravaDespesasViagem(despesas, item_);
}
