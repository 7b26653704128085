// The titles grid of the import window: a CT-e's titles made again for the
// entry category, titles added and removed by hand, the supplier of a title.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

#include "platform/core/Exceptions.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/xml_import/TabelasImportacao.h"
#include "src/xml_import/TitulosImportacao.h"

using namespace korva::xml;
using platform::db::DataSet;
using platform::db::Field;
using platform::ui::GridColumn;

namespace {

// What the user may change on a title that is not the carrier's.
const char* const kColunasTituloEditaveis[] = {"Fornecedor", "NumeroDuplicata", "Valor", "DataVencimento"};

// Gives -1 when no column shows the field. LigaTitulos and sbInserirTituloClick use the result
// directly as an index, so the names they pass must exist in cxGrid2.
int IndiceColuna(platform::ui::DBGrid& grade, const char* campo)
{
    for (int i = 0; i < grade.Columns().Count(); ++i) {
        if (grade.Columns()[i]->FieldName() == QLatin1String(campo))
            return i;
    }
    return -1;
}

// The menu entry presses the tool button instead of calling the handler. QToolButton::click does
// nothing on a disabled button, so the entry cannot get round one that is switched off. The grid
// owns the action.
QAction* AcaoMenuGrade(platform::ui::DBGrid& grade, const char* nome, const QString& texto, QToolButton* botao)
{
    auto* acao = new QAction(texto, &grade);
    acao->setObjectName(QLatin1String(nome));
    QObject::connect(acao, &QAction::triggered, botao, &QToolButton::click);
    grade.addAction(acao);
    return acao;
}

}  // namespace

// Sets up the titles grid and the rules of RxMTitulos. MostraTitulos uses Adiciona1 and Exclui1,
// so this has to run before it.
void TF_Nota_Entrada_DE_PARA_Produtos::LigaTitulos()
{
    for (const char* campo : kColunasTituloEditaveis)
        cxGrid2->Columns()[IndiceColuna(*cxGrid2, campo)]->SetReadOnly(false);
    cxGrid2->Columns()[IndiceColuna(*cxGrid2, "Fornecedor")]->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    cxGrid2->Footer().SetAggregate(QStringLiteral("Valor"), platform::ui::GridFooter::Aggregate::Sum);
    cxGrid2->OnEditButtonClick = [this](GridColumn& coluna) {
        if (coluna.FieldName() == QLatin1String("Fornecedor"))
            cxGrid2DBTableView1FornedeorPropertiesButtonClick();
    };
    // F3 acts as the ellipsis button of the current cell. Other keys give false without trying the
    // button, and so does F3 where EditButtonClick has nothing to do.
    platform::ui::OnEvent(cxGrid2, QEvent::KeyPress, [this](QEvent& evento) {
        return static_cast<QKeyEvent&>(evento).key() == Qt::Key_F3 && cxGrid2->EditButtonClick();
    });

    // The older window links no advances.
    if (versao_ == VersaoImportacao::V2)
        cxGrid2->Columns()[IndiceColuna(*cxGrid2, "AdiantamentoDescricao")]->SetVisible(false);

    sbInserirTitulo->setToolTip(QStringLiteral("Inclui Titulo"));
    sbExcluirTitulo->setToolTip(QStringLiteral("Exclui Titulo"));
    platform::ui::On(sbInserirTitulo, &QToolButton::clicked, [this] { sbInserirTituloClick(); });
    platform::ui::On(sbExcluirTitulo, &QToolButton::clicked, [this] { sbExcluirTituloClick(); });
    cxGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    Adiciona1 = AcaoMenuGrade(*cxGrid2, "Adiciona1", QStringLiteral("Adiciona"), sbInserirTitulo);
    Exclui1 = AcaoMenuGrade(*cxGrid2, "Exclui1", QStringLiteral("Exclui"), sbExcluirTitulo);

    // Rows the load or the rules write carry their names already.
    RxMTitulos.FieldByName("Fornecedor")->OnChange = [this](Field&) {
        // Without this test, filling the grid would look each supplier up in the database and
        // write its name again.
        if (!preenchendo_)
            RxMTitulosfornecedorChange();
    };
    // Writing the adjusted number fires OnChange again. The comparison ends that second pass,
    // which depends on NumeroDuplicataTitulo returning an already adjusted number unchanged.
    RxMTitulos.FieldByName("NumeroDuplicata")->OnChange = [](Field& campo) {
        const QString numero = campo.AsString();
        if (NumeroDuplicataTitulo(numero) != numero)
            campo.SetAsString(NumeroDuplicataTitulo(numero));
    };
    // Marks a new row as an ordinary title from the start, so that BeforeEdit lets it be changed
    // later and geraTitulosAutomaticos does not take it for an advance.
    RxMTitulos.OnNewRecord = [](DataSet& tabela) {
        tabela.FieldByName("Adiantamento")->SetAsInteger(0);
        tabela.FieldByName("Sequencial")->SetAsInteger(0);
    };
    // An advance is linked to the invoice as it stands.
    RxMTitulos.BeforeEdit = [](DataSet& tabela) {
        if (tabela.FieldByName("Adiantamento")->AsInteger() == 1)
            platform::Abort();
    };
    cxGrid2->OnDrawColumnCell = [this](const platform::ui::GridCell& celula, platform::ui::CellStyle& estilo) {
        // Advances are drawn in blue. Other rows take the text colour from the palette at each
        // drawing and so follow a change of theme.
        estilo.Foreground = celula.FieldValue(QStringLiteral("Adiantamento")).toInt() == 1
            ? QColor(Qt::blue)
            : cxGrid2->palette().color(QPalette::WindowText);
    };
}

// Refills the table from imp_.carga.titulos, so the caller must have stored the list there first.
// The buttons, the menu entries and the grid are then opened or locked together.
void TF_Nota_Entrada_DE_PARA_Produtos::MostraTitulos(bool editaveis)
{
    preenchendo_ = true;
    try {
        PreencheTitulos(RxMTitulos, imp_.carga.titulos);
    } catch (...) {
        // The flag is dropped on a failure too; if it stayed set, suppliers typed afterwards would
        // no longer be checked or named.
        preenchendo_ = false;
        throw;
    }
    preenchendo_ = false;
    for (QToolButton* botao : {sbInserirTitulo, sbExcluirTitulo})
        botao->setEnabled(editaveis);
    for (QAction* acao : {Adiciona1, Exclui1})
        acao->setEnabled(editaveis);
    cxGrid2->SetReadOnly(!editaveis);
}

// Makes the titles again from the carrier's parcels for the category now typed. Advances in the
// grid are kept, while the other rows, hand-made ones included, are replaced.
void TF_Nota_Entrada_DE_PARA_Produtos::geraTitulosAutomaticos()
{
    if (!imp_.documento || imp_.tipoDocumento != QLatin1String("CTe"))
        return;
    const auto parcelas = Titulos().ParcelasTransportadora(imp_.carga.fornecedor.codigoFornecedor, CategoriaDigitada());
    std::vector<TituloImportacao> titulos = LeTitulos(RxMTitulos);
    // Drops the rows that are not advances before the total below is taken and before the new
    // titles are added, so old and new titles do not end up side by side.
    std::erase_if(titulos, [](const TituloImportacao& titulo) { return titulo.adiantamento != 1; });

    BaseTitulosCTe base;
    base.numeroNota = imp_.carga.cabecalho.numeroNota;
    base.dataEmissao = QDate::fromString(edt_DataEmi->text(), QStringLiteral("dd/MM/yyyy"));
    base.valorTotal = imp_.carga.cabecalho.valorTotal;
    base.codigoFornecedor = imp_.carga.fornecedor.codigoFornecedor;
    // The namespace is needed: inside this class the plain name finds the member
    // TotalAdiantamentos, which takes no arguments.
    base.adiantamentos = korva::xml::TotalAdiantamentos(titulos);
    TitulosCTe novos = GeraTitulosCTe(imp_.documento->documento.Informacoes(), base, parcelas);

    titulos.insert(titulos.end(), novos.titulos.begin(), novos.titulos.end());
    // The import's list and its editable mark are stored before MostraTitulos, which fills the
    // grid from that list.
    imp_.carga.titulos = std::move(titulos);
    imp_.carga.titulosEditaveis = novos.editaveis;
    MostraTitulos(novos.editaveis);
}

// Starts a title worth 0 for the document's issuer, due on the issue date, and leaves the user on
// its supplier cell.
void TF_Nota_Entrada_DE_PARA_Produtos::sbInserirTituloClick()
{
    if (imp_.tipoDocumento != QLatin1String("CTe"))
        return;
    RxMTitulos.Append();
    try {
        RxMTitulos.FieldByName("Valor")->SetAsInteger(0);
        RxMTitulos.FieldByName("NumeroDuplicata")->SetAsString(QStringLiteral("0"));
        const QDate emissao = QDate::fromString(edt_DataEmi->text(), QStringLiteral("dd/MM/yyyy"));
        // When the issue date cannot be read, the due date stays unset.
        if (emissao.isValid())
            RxMTitulos.FieldByName("DataVencimento")->SetValue(emissao);
        // This fires RxMTitulosfornecedorChange, which looks the supplier up and writes its
        // registered name. The next line then replaces it with the sender's name shown in the
        // window, so the two must stay in this order.
        RxMTitulos.FieldByName("Fornecedor")->SetAsInteger(imp_.carga.fornecedor.codigoFornecedor);
        RxMTitulos.FieldByName("RazaoSocial")->SetAsString(L_Remetente->text());
        RxMTitulos.Post();
    } catch (...) {
        // A title the issuer cannot have is not left half made.
        RxMTitulos.Cancel();
        throw;
    }
    cxGrid2->setFocus();
    cxGrid2->SetSelectedIndex(IndiceColuna(*cxGrid2, "Fornecedor"));
}

void TF_Nota_Entrada_DE_PARA_Produtos::sbExcluirTituloClick()
{
    if (imp_.tipoDocumento != QLatin1String("CTe") || RxMTitulos.IsEmpty())
        return;
    RxMTitulos.Delete();
}

// The chosen code goes into the field as if typed, so the same check and naming run through
// OnChange.
void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid2DBTableView1FornedeorPropertiesButtonClick()
{
    const QString codigo = MontaSQLPesquisa(static_cast<int>(TipoPesquisa::Fornecedor));
    if (codigo.isEmpty())
        return;
    // A row being inserted or edited is already open. On an advance, Edit is stopped by BeforeEdit
    // and the supplier stays as it was.
    if (RxMTitulos.State() == platform::db::DataSetState::Browse)
        RxMTitulos.Edit();
    RxMTitulos.FieldByName("Fornecedor")->SetAsString(codigo);
}

// Checks the supplier just set and writes its name beside it. An emptied code returns at once and
// leaves the name as it was.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMTitulosfornecedorChange()
{
    const Field* fornecedor = RxMTitulos.FieldByName("Fornecedor");
    if (fornecedor->AsString().isEmpty())
        return;
    const std::optional<QString> nome = RazaoSocialFornecedor(korva::BancoCompartilhado(), fornecedor->AsDecimal());
    // The name is read from the optional further down, so this branch depends on RecusaValor not
    // returning.
    if (!nome) {
        const QString texto = QStringLiteral("Fornecedor não existe!");
        RecusaValor(texto, imp_.carga.cabecalho.numeroNota + QStringLiteral(" - ") + texto, QStringLiteral("Títulos"));
    }
    if (RxMTitulos.State() == platform::db::DataSetState::Browse)
        RxMTitulos.Edit();
    RxMTitulos.FieldByName("RazaoSocial")->SetAsString(*nome);
}

// Adds up the advances from the grid's present rows, not from imp_.carga.titulos, so rows not yet
// copied back to the import are counted.
platform::Decimal TF_Nota_Entrada_DE_PARA_Produtos::TotalAdiantamentos()
{
    return korva::xml::TotalAdiantamentos(LeTitulos(RxMTitulos));
}
