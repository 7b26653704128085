// The cost rows of the import window ("Distribuição Financeira"): the rows of
// the current item added and removed, account and cost object picked and
// described, the check before a row is posted, and the save's copy.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/xml_import/DistribuicaoCustoImportacao.h"
#include "src/xml_import/TabelasImportacao.h"

#include "ui_U_Nota_Entrada_DE_PARA_Produtos.h"

using namespace korva::xml;
using platform::db::Field;
using platform::db::MemTable;

namespace {

// The grid columns the user types into; the two codes have a lookup button.
struct ColunaDistribuicao {
    const char* campo;
    // When true, the column gets the "..." button. A new lookup column also needs its own branch
    // in OnEditButtonClick, or its button does nothing.
    bool pesquisa;
};
const ColunaDistribuicao kColunasEditaveis[] = {
    {"CodigoContaContabil", true}, {"CodigoObjetoCusto", true}, {"Valor", false}};

// Both codes must parse as whole numbers after trimming: " 007" matches "7", while a blank or
// non-numeric code on either side matches nothing. A filter whose code is still empty therefore
// hides every row.
bool MesmoProduto(const Field* campo, const QString& codigo)
{
    bool ok = false, okCodigo = false;
    const qint64 produto = campo->AsString().trimmed().toLongLong(&ok);
    const qint64 esperado = codigo.trimmed().toLongLong(&okCodigo);
    return ok && okCodigo && produto == esperado;
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::LigaDistribuicaoCusto()
{
    // The save's copy gets its fields here, before the loops below look them up by name.
    // RxMDistribuicaoCusto must already have its own when this method runs.
    DefineTabelaDistribuicaoCusto(RxMDistribuicaoCustoAux);
    for (MemTable* tabela : {&RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux})
        tabela->FieldByName("Valor")->DisplayFormat = QStringLiteral(",0.00");

    // The older window shows a refused code in a box naming the document.
    auto recusaCodigo = [this](const QString& texto) {
        // RecusaValor never returns, so the handlers below reach *descricao only when a
        // description was found. They capture this lambda by copy because it is a local that ends
        // with this method, while they stay on the fields.
        RecusaValor(texto, imp_.carga.cabecalho.numeroNota + QStringLiteral(" - ") + texto,
                    QStringLiteral("Distribuição de Custo"));
    };
    // Runs for a code typed in the grid and for one set by the lookup button, so both are checked
    // and described the same way. The description is looked up for the import's company.
    RxMDistribuicaoCusto.FieldByName("CodigoContaContabil")->OnChange = [this, recusaCodigo](Field& campo) {
        if (campo.IsNull() || gerandoRateio_)
            return;
        const std::optional<QString> descricao =
            DescricaoContaContabil(korva::BancoCompartilhado(), campo.AsDecimal().ToString(), imp_.codigoEmpresa);
        if (!descricao)
            recusaCodigo(QStringLiteral("Conta Contábil não existe!"));
        RxMDistribuicaoCusto.FieldByName("ContaContabil")->SetAsString(*descricao);
    };
    // Each table describes the cost object on its own row.
    for (MemTable* tabela : {&RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux}) {
        tabela->FieldByName("CodigoObjetoCusto")->OnChange = [this, tabela, recusaCodigo](Field& campo) {
            if (campo.AsString().trimmed().isEmpty() || gerandoRateio_)
                return;
            const std::optional<QString> descricao = DescricaoObjetoCusto(korva::BancoCompartilhado(), campo.AsString());
            if (!descricao)
                recusaCodigo(QStringLiteral("Objeto de Custo não existe!"));
            tabela->FieldByName("ObjetoCusto")->SetAsString(*descricao);
        };
    }
    RxMDistribuicaoCusto.BeforePost = [this](platform::db::DataSet& tabela) {
        const Field* conta = tabela.FieldByName("CodigoContaContabil");
        // A null account is passed as nullopt, so the check can tell a missing account from one
        // whose code is 0. An empty answer lets the post go on.
        const QString recusa = VerificaLinhaDistribuicao(
            tabela.FieldByName("Valor")->AsDecimal(),
            conta->IsNull() ? std::nullopt : std::optional<platform::Decimal>(conta->AsDecimal()));
        if (recusa.isEmpty())
            return;
        // An unattended run has nobody to close a box, so it raises the text as the newer window
        // does.
        if (versao_ == VersaoImportacao::V3 || modoMultiCTe_)
            throw platform::Exception(recusa);
        platform::ui::MessageDlg(recusa, platform::ui::mtError, platform::ui::mbOK);
        // Returning normally would let the post continue as if the row had been accepted, so the
        // box has to be followed by Abort.
        platform::Abort();
    };
    // Each table shows the rows of one material, codes compared as numbers.
    RxMDistribuicaoCusto.OnFilterRecord = [this](platform::db::DataSet& tabela, bool& aceita) {
        aceita = MesmoProduto(tabela.FieldByName("ProdutoPara"), produtoDistribuicao_);
    };
    RxMDistribuicaoCustoAux.OnFilterRecord = [this](platform::db::DataSet& tabela, bool& aceita) {
        aceita = MesmoProduto(tabela.FieldByName("ProdutoPara"), CodigoProdutoAux);
    };
    // CodigoProdutoAux is empty until FiltraDistribuicaoAux is first called with a code, so from
    // here on the copy shows no rows until then. The panel's own table gets its filter switched on
    // by FiltraDistribuicao.
    RxMDistribuicaoCustoAux.SetFiltered(true);

    BIncluirDistribuicao = ui_->BIncluirDistribuicao;
    BExcluirDistribuicao = ui_->BExcluirDistribuicao;
    platform::ui::On(BIncluirDistribuicao, &QToolButton::clicked, [this] { BIncluirDistribuicaoClick(); });
    platform::ui::On(BExcluirDistribuicao, &QToolButton::clicked, [this] { BExcluirDistribuicaoClick(); });
    platform::ui::DBGrid* grade = ui_->cxGridDistribuicao;
    grade->Footer().SetAggregate(QStringLiteral("Valor"), platform::ui::GridFooter::Aggregate::Sum);
    // The array copies the button pointers, so both members must be assigned before it is built.
    const std::tuple<const char*, QKeySequence, QToolButton*> menu[] = {
        {"&Adiciona", QKeySequence(Qt::Key_Insert), BIncluirDistribuicao},
        {"&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), BExcluirDistribuicao}};
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [texto, atalho, botao] : menu) {
        auto* item = new QAction(QString::fromUtf8(texto), grade);
        item->setShortcut(atalho);
        // Insert and Ctrl+Delete act only while this grid has the focus, which keeps them from
        // changing cost rows when the user is working elsewhere in the window.
        item->setShortcutContext(Qt::WidgetShortcut);
        grade->addAction(item);
        // Going through the button's click means a disabled button also blocks its menu entry and
        // shortcut.
        platform::ui::On(item, &QAction::triggered, [b = botao] { b->click(); });
    }
    for (int i = 0; i < grade->Columns().Count(); ++i) {
        platform::ui::GridColumn* coluna = grade->Columns()[i];
        for (const ColunaDistribuicao& c : kColunasEditaveis) {
            // Columns outside kColunasEditaveis keep the read-only setting they came with.
            if (coluna->FieldName() != QLatin1String(c.campo))
                continue;
            coluna->SetReadOnly(false);
            if (c.pesquisa)
                coluna->SetButtonStyle(platform::ui::GridColumn::ButtonStyle::Ellipsis);
        }
    }
    grade->OnEditButtonClick = [this](platform::ui::GridColumn& coluna) {
        if (coluna.FieldName() == QLatin1String("CodigoContaContabil"))
            cxGrid5DBCodigoContaContabilPropertiesButtonClick();
        else if (coluna.FieldName() == QLatin1String("CodigoObjetoCusto"))
            cxGrid5DBCodObjetoCustoPropertiesButtonClick();
    };
    platform::ui::OnEvent(grade, QEvent::KeyPress, [grade](QEvent& evento) {
        // F3 does what the "..." of the selected column does; for other keys EditButtonClick is
        // not called at all.
        return static_cast<QKeyEvent&>(evento).key() == Qt::Key_F3 && grade->EditButtonClick();
    });
}

void TF_Nota_Entrada_DE_PARA_Produtos::BIncluirDistribuicaoClick()
{
    // A cost row takes its item and material from the current item row, so without items there is
    // nothing to attach it to.
    if (RxMemoryData.IsEmpty())
        return;
    RxMDistribuicaoCusto.Append();
    RxMDistribuicaoCusto.FieldByName("Valor")->SetAsDecimal(platform::Decimal());
    RxMDistribuicaoCusto.FieldByName("id_item")->SetAsInteger(RxMemoryData.FieldByName("id_item")->AsLargeInt());
    // The filter compares this code, so a row without the current material's code would drop out
    // of the panel.
    RxMDistribuicaoCusto.FieldByName("ProdutoPara")->SetAsString(RxMemoryData.FieldByName("ProdutoPara")->AsString());
    const Field* almoxarifado = RxMemoryData.FieldByName("CodigoAlmoxarifado");
    // An item without a warehouse leaves the field null instead of storing 0 as a code.
    if (!almoxarifado->IsNull())
        RxMDistribuicaoCusto.FieldByName("CodigoAlmoxarifado")->SetAsDecimal(almoxarifado->AsDecimal());
    // The row is posted with value 0 and no account, and BeforePost runs on it too.
    // VerificaLinhaDistribuicao has to accept that pair for the button to add a row.
    RxMDistribuicaoCusto.Post();
    FocaContaDistribuicao();
}

void TF_Nota_Entrada_DE_PARA_Produtos::FocaContaDistribuicao()
{
    platform::ui::DBGrid* grade = ui_->cxGridDistribuicao;
    grade->setFocus();
    // The position is looked up by field name, so the columns can be reordered in the form;
    // removing the account column would break this line.
    grade->SetSelectedIndex(grade->Columns().ColumnByFieldName(QStringLiteral("CodigoContaContabil"))->Index());
}

void TF_Nota_Entrada_DE_PARA_Produtos::BExcluirDistribuicaoClick()
{
    // Deletes the current row at once, without asking. The test covers the shortcut pressed on an
    // empty grid.
    if (!RxMDistribuicaoCusto.IsEmpty())
        RxMDistribuicaoCusto.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid5DBCodigoContaContabilPropertiesButtonClick()
{
    if (RxMDistribuicaoCusto.IsEmpty())
        return;
    const QString codigo = MontaSQLPesquisa(static_cast<int>(TipoPesquisa::ContaContabil));
    const std::optional<platform::Decimal> conta = platform::Decimal::TryParse(codigo.trimmed());
    // A cancelled lookup returns an empty code, which does not parse, so the method leaves before
    // the row is put into edit.
    if (!conta)
        return;
    RxMDistribuicaoCusto.Edit();
    // Setting the field fires its OnChange, which fills ContaContabil or refuses the code. The row
    // stays in edit, and BeforePost checks it when it is posted.
    RxMDistribuicaoCusto.FieldByName("CodigoContaContabil")->SetAsDecimal(*conta);
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid5DBCodObjetoCustoPropertiesButtonClick()
{
    if (RxMDistribuicaoCusto.IsEmpty())
        return;
    const QString codigo = MontaSQLPesquisa(static_cast<int>(TipoPesquisa::ObjetoCusto));
    // Unlike the account, a cost object's code is kept as text, so only a blank answer counts as
    // cancelled.
    if (codigo.trimmed().isEmpty())
        return;
    RxMDistribuicaoCusto.Edit();
    RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto")->SetAsString(codigo.trimmed());
}

void TF_Nota_Entrada_DE_PARA_Produtos::FiltraDistribuicao(const QString& codigoProduto)
{
    // The code is stored first because the filter reads it. Switching the filter off and on makes
    // the table test its rows again: going from "10" to "20" hides the rows of 10 and shows those
    // of 20.
    produtoDistribuicao_ = codigoProduto;
    RxMDistribuicaoCusto.SetFiltered(false);
    RxMDistribuicaoCusto.SetFiltered(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos::FiltraDistribuicaoAux(const QString& codigoProduto)
{
    // Same order as in FiltraDistribuicao, but on the save's copy, so the rows shown in the panel
    // are not disturbed.
    CodigoProdutoAux = codigoProduto;
    RxMDistribuicaoCustoAux.SetFiltered(false);
    RxMDistribuicaoCustoAux.SetFiltered(true);
}
