/*
 * Links a purchase order to an invoice by a typed or searched number and starts the making of
 * invoice items from it. Search and edit exit both end in DBEdit1Exit, which looks the number up
 * among the open orders and puts the order's key in the current row. Saving and New then work
 * through the OrdensCompraNota object. That object and the callbacks arrive through Vincula, which
 * must therefore run before the user can search, check or save.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/OrdensCompraNotaEntrada.h"
#include "src/invoice_entry/TeclaF3.h"

#include "ui_U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

using namespace platform::ui;
using platform::db::DataSetState;

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Ordem_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Ordem_Novo"));
    SetCaption(QStringLiteral("Detalhes Ordem Compra"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    b_pesquisa = ui_->b_pesquisa;
    lblData = ui_->lblData;
    lblProcesso = ui_->lblProcesso;
    lblValor = ui_->lblValor;
    On(b_pesquisa, &QToolButton::clicked, [this] { b_pesquisaClick(); });
    korva::nota_entrada::LigaF3(DBEdit1, b_pesquisa);
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    // Enter in the edit checks the number at once.
    auto* enter = new QAction(QStringLiteral("Enter"), DBEdit1);
    enter->setShortcut(QKeySequence(Qt::Key_Return));
    enter->setShortcutContext(Qt::WidgetShortcut);
    enter->setVisible(false);
    DBEdit1->addAction(enter);
    On(enter, &QAction::triggered, [this] { DBEdit1Exit(); });
}

TF_Nota_Entrada_Detalhe_Ordem_Novo::~TF_Nota_Entrada_Detalhe_Ordem_Novo() = default;

// Ordens is kept as a pointer and not copied, so it must outlive the use of this form. The
// callbacks are moved in and may be empty, as each is tested before its call.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::Vincula(platform::db::DataSource& DS_Ordem_Compra_Entregue,
                                                  korva::nota_entrada::OrdensCompraNota& Ordens, Detalhe detalhe)
{
    DBEdit1->SetDataSource(&DS_Ordem_Compra_Entregue);
    DBEdit1->SetDataField(QStringLiteral("NUMERO_ORDEM"));
    ordens_ = &Ordens;
    detalhe_ = std::move(detalhe);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos()
{
    for (QLabel* rotulo : {lblData, lblProcesso, lblValor})
        rotulo->clear();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    // The labels are not bound to the table, so without this they would still show the order
    // checked last.
    LimpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick()
{
    DBEdit1->setFocus();
    const korva::nota_entrada::NotaDasOrdens nota = ordens_->Nota();
    // The search form is shared, so its query, result field, word search and width are set here
    // before it opens.
    F_PesquisaGlobal->Query.SQL().SetText(korva::nota_entrada::SQLPesquisaOrdemCompra());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(nota.empresa);
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("FORNECEDOR"))->SetValue(nota.GrupoFornecedor());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("DATA_EMISSAO"))->SetValue(nota.dataEmissao);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    F_PesquisaGlobal->resize(750, F_PesquisaGlobal->height());
    const QVariant escolhida = F_PesquisaGlobal->Open();
    // Leaving the search without a choice keeps the row as it was.
    if (!escolhida.isValid() || escolhida.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM"))->SetValue(escolhida);
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit()
{
    auto* numero = MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM"));
    // Text in the edit wins over the field. With an empty edit the field keeps its value, and that
    // value is what gets checked.
    if (!DBEdit1->text().isEmpty())
        numero->SetAsString(DBEdit1->text());
    const auto ordem = ordens_->OrdemAbertaPorNumero(numero->AsString());
    if (!ordem) {
        MessageDlg(QStringLiteral("Ordem de Compra não cadastrada ou já baixada!"), mtWarning, {mbOK});
        // The emptied number is what later makes B_GravaClick refuse the row.
        numero->Clear();
        return;
    }
    lblData->setText(ordem->data);
    lblProcesso->setText(ordem->processo);
    lblValor->setText(ordem->valor);
    // The user enters the document number, but the row refers to the order by year and number;
    // B_NovoClick reads this pair to generate items.
    MainTable->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->SetValue(ordem->ano);
    MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->SetValue(ordem->numero);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick()
{
    LimpaRotulos();
    if (MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM"))->AsString().isEmpty()) {
        MessageDlg(QStringLiteral("Ordem de Compra inválida!"), mtInformation, {mbOK});
        return;
    }
    GeraItemEntrada();
    Close();
}

// Does nothing unless the GeraItens callback is set and returns true. The order matters: the items
// are generated first, so that the reopened list and then the header data can reflect them.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada()
{
    if (!detalhe_.GeraItens || !detalhe_.GeraItens())
        return;
    ordens_->GravaEGeraItens();
    if (detalhe_.ReabreItens)
        detalhe_.ReabreItens();
    atualizaDados();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados()
{
    if (detalhe_.AtualizaDados)
        detalhe_.AtualizaDados();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick()
{
    LimpaRotulos();
    // Read before the base handler runs, because afterwards the current row may be a new, empty
    // one that no longer holds the order's key.
    const QVariant ano = MainTable->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->Value();
    const QVariant numero = MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->Value();
    TF_DetailGrid2::B_NovoClick();
    const DataSetState estado = MainTable->State();
    // An empty number in insert or edit state marks the fresh row. Items are then generated for
    // the order left behind: if that was year 2024, number 15, those saved values are passed
    // although the current row is blank.
    if ((estado == DataSetState::Insert || estado == DataSetState::Edit)
        && MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM"))->AsString().isEmpty())
        ordens_->GeraItens(ano, numero);
    // The pending row is dropped before the orders are reopened, and a new insert is started last
    // so that the user can enter the next order.
    MainTable->Cancel();
    ordens_->Abre();
    atualizaDados();
    MainTable->Insert();
}
