/*
 * Lets the user pick open advance titles to set against an invoice's due dates. Lista takes the
 * titles in and keeps them twice: abertos_ stays complete, while listados_ is what the grid shows
 * and changes with sorting and adding. MostraLista rebuilds the table from listados_ row by row,
 * and the add button hands that list over together with the grid's selected rows, so the two must
 * stay in the same order. What is accepted gathers in escolhidos_ until the next call of Lista.
 */
#include "src/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "platform/ui/EventRouting.h"

#include <algorithm>
#include <set>

#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/xml_import/SelecaoAdiantamentos.h"

#include "ui_U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

using korva::xml::AdicaoAdiantamentos;
using korva::xml::TituloAdiantamento;
using platform::db::FieldType;

namespace {

// One grid column: the table field, its heading and its type.
struct Coluna {
    const char* campo;
    const char* titulo;
    FieldType tipo;
};

// The order here is the order on screen. MostraLista, ValorMonetario and ValorDaColuna repeat
// these field names as text, so a renamed or added column has to be changed there as well.
const Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa", FieldType::LargeInt},
    {"DATA_EMISSAO", "Data Emissão", FieldType::Date},
    {"NUMERO_TITULO", "Número Título", FieldType::String},
    {"DESCRICAO_ORIGEM", "Origem", FieldType::String},
    {"DATA_VENCIMENTO", "Vencimento", FieldType::Date},
    {"VALOR", "Valor Título", FieldType::BCD},
    {"VALOR_ABERTO", "Valor Aberto", FieldType::BCD},
    {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", FieldType::BCD},
    {"DATA_BAIXA", "Data Liquidação", FieldType::Date},
    {"CODIGO_FORNECEDOR", "Fornecedor", FieldType::LargeInt},
    {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social", FieldType::String},
};

// Turns a null date into an empty QVariant, so that the field is set to no value instead of to an
// invalid date.
QVariant Data(const QDate& data) { return data.isNull() ? QVariant() : QVariant(data); }

// The amount of a money column; none for the other columns.
const platform::Decimal* ValorMonetario(const TituloAdiantamento& t, const QString& campo)
{
    if (campo == QLatin1String("VALOR"))
        return &t.valor;
    if (campo == QLatin1String("VALOR_ABERTO"))
        return &t.valorAberto;
    if (campo == QLatin1String("RESSARCIMENTO_ABERTO"))
        return &t.ressarcimentoAberto;
    return nullptr;
}

// The value any other column sorts by, as the grid shows it.
QVariant ValorDaColuna(const TituloAdiantamento& t, const QString& campo)
{
    if (campo == QLatin1String("CODIGO_EMPRESA"))
        return t.codigoEmpresa;
    if (campo == QLatin1String("DATA_EMISSAO"))
        return t.dataEmissao;
    if (campo == QLatin1String("NUMERO_TITULO"))
        return t.numeroTitulo;
    if (campo == QLatin1String("DESCRICAO_ORIGEM"))
        return t.descricaoOrigem;
    if (campo == QLatin1String("DATA_VENCIMENTO"))
        return t.dataVencimento;
    if (campo == QLatin1String("DATA_BAIXA"))
        return t.dataBaixa;
    if (campo == QLatin1String("CODIGO_FORNECEDOR"))
        return t.codigoFornecedor;
    // The supplier's name is also the answer for a field not named above, so a new column without
    // its own test would sort by that name.
    return t.razaoSocialFornecedor;
}

}  // namespace

// MontaCorpo comes before the first use of the grid and tool bar pointers. The table gets its
// fields before CreateDataSet, and the grid columns are then made from the same list.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(QObject* owner)
    : TF_Single_Form(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"));
    SetCaption(QStringLiteral("Titulo Adiantamento"));
    MontaCorpo(*this, *ui_);
    DBGrid1 = ui_->DBGrid1;

    // Text fields get room for 100 characters; the other types take no size.
    for (const Coluna& c : kColunas)
        Q_Titulo_Adiantamento.AddField(QString::fromLatin1(c.campo), c.tipo, c.tipo == FieldType::String ? 100 : 0);
    Q_Titulo_Adiantamento.CreateDataSet();
    DBGrid1->SetDataSource(&DS_Titulo_Adiantamento);
    for (const Coluna& c : kColunas) {
        auto* coluna = DBGrid1->Columns().Add();
        coluna->SetFieldName(QString::fromLatin1(c.campo));
        // The headings have accents and are read as UTF-8, while the field names are plain ASCII.
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
    }
    DBGrid1->SetOptions(platform::ui::DBGrid::MultiSelect | platform::ui::DBGrid::AlwaysShowSelection);
    DBGrid1->SetReadOnly(true);
    DBGrid1->OnTitleClick = [this](platform::ui::GridColumn& column) { DBGrid1TitleClick(column); };

    btnAdicionaVencimento = CriaBotaoToolBar(*ToolBar1, QStringLiteral("btnAdicionaVencimento"),
                                             QStringLiteral("Adiciona no Vencimento"),
                                             QStringLiteral("Adiciona no Vencimento"));
    platform::ui::On(btnAdicionaVencimento, &QToolButton::clicked, [this] { btnAdicionaVencimentoClick(); });
}

// Defined here, where the Ui class is complete, because the unique_ptr has to be able to delete
// it.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() = default;

// Starts a new round: the earlier choices are forgotten and the full list is shown in the order
// received.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::Lista(const std::vector<TituloAdiantamento>& abertos)
{
    abertos_ = abertos;
    listados_ = abertos;
    escolhidos_.clear();
    MostraLista();
}

// Empties and refills the whole table, so a caller changes listados_ first and then calls this.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::MostraLista()
{
    Q_Titulo_Adiantamento.EmptyTable();
    for (const TituloAdiantamento& t : listados_) {
        Q_Titulo_Adiantamento.Append();
        auto campo = [this](const char* nome) { return Q_Titulo_Adiantamento.FieldByName(nome); };
        campo("CODIGO_EMPRESA")->SetAsInteger(t.codigoEmpresa);
        campo("DATA_EMISSAO")->SetValue(Data(t.dataEmissao));
        campo("NUMERO_TITULO")->SetAsString(t.numeroTitulo);
        campo("DESCRICAO_ORIGEM")->SetAsString(t.descricaoOrigem);
        campo("DATA_VENCIMENTO")->SetValue(Data(t.dataVencimento));
        campo("VALOR")->SetAsDecimal(t.valor);
        campo("VALOR_ABERTO")->SetAsDecimal(t.valorAberto);
        campo("RESSARCIMENTO_ABERTO")->SetAsDecimal(t.ressarcimentoAberto);
        campo("DATA_BAIXA")->SetValue(Data(t.dataBaixa));
        campo("CODIGO_FORNECEDOR")->SetAsInteger(t.codigoFornecedor);
        campo("RAZAO_SOCIAL_FORNECEDOR")->SetAsString(t.razaoSocialFornecedor);
        Q_Titulo_Adiantamento.Post();
    }
    // Appending leaves the cursor on the last row; this puts the user back at the top.
    Q_Titulo_Adiantamento.First();
}

// Adds the selected titles and shows the list without them. With titles 1, 2 and 3 open, adding 1
// leaves 2 and 3 on screen; adding 2 next leaves 1 and 3, while escolhidos_ holds 1 and 2.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick()
{
    // Since a title added earlier shows again, the keys already chosen are passed along so that
    // the selection can be checked against them.
    std::set<qint64> naNota;
    for (const TituloAdiantamento& t : escolhidos_)
        naNota.insert(t.sequencialTituloPagar);
    // rVALOR_TOTAL is not set by the methods here and must hold its value before the button is
    // used.
    const AdicaoAdiantamentos adicao =
        korva::xml::AdicionaAdiantamentosSelecionados(listados_, DBGrid1->SelectedRows(), rVALOR_TOTAL, naNota);
    // Done before any message, so titles accepted in this use are kept even when a box follows or
    // the method returns early.
    escolhidos_.insert(escolhidos_.end(), adicao.adicionados.begin(), adicao.adicionados.end());
    if (adicao.caixa != AdicaoAdiantamentos::Caixa::Nenhuma) {
        platform::ui::MessageDlg(adicao.mensagem,
                                 adicao.caixa == AdicaoAdiantamentos::Caixa::Erro ? platform::ui::mtError
                                                                                   : platform::ui::mtWarning,
                                 platform::ui::mbOK);
        // When the selection was not gone through to the end, the list is not rebuilt, and the
        // user returns to the grid as it was.
        if (!adicao.percorrida) {
            DBGrid1->setFocus();
            return;
        }
    }
    // The list leaves out what this use added; what earlier uses added shows again.
    listados_.clear();
    for (const TituloAdiantamento& t : abertos_) {
        // Titles are matched by sequencialTituloPagar. Because the list is rebuilt from abertos_,
        // it goes back to the order Lista received, and a sort made by a heading click is lost.
        const bool agora = std::any_of(adicao.adicionados.begin(), adicao.adicionados.end(), [&](const TituloAdiantamento& a) {
            return a.sequencialTituloPagar == t.sequencialTituloPagar;
        });
        if (!agora)
            listados_.push_back(t);
    }
    MostraLista();
}

// Sorts listados_ and not just the table, which keeps the rows on screen in step with the list the
// add button uses.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick(platform::ui::GridColumn& column)
{
    const QString campo = column.FieldName();
    // The sort is ascending and stable, so equal rows keep their former order: clicking Vencimento
    // and then Fornecedor groups by supplier with due dates in order inside each. Both titles are
    // asked for the same field, so when the first gives an amount the second does too.
    std::stable_sort(listados_.begin(), listados_.end(), [&](const TituloAdiantamento& a, const TituloAdiantamento& b) {
        // Money sorts exactly.
        if (const platform::Decimal* valorA = ValorMonetario(a, campo))
            return *valorA < *ValorMonetario(b, campo);
        return QVariant::compare(ValorDaColuna(a, campo), ValorDaColuna(b, campo)) == QPartialOrdering::Less;
    });
    MostraLista();
}
