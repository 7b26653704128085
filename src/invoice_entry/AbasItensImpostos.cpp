/*
 * Drives the items and taxes tabs of the invoice window, in a newer and an older layout chosen by
 * opcoes_.telaAntiga. The constructor sets up the queries and their events, then wires the
 * controls, then settles which tax dialogs to use; FormularioItem is given separately, and item
 * editing does nothing until it is set. A click usually saves the header, hands a query to a
 * dialog and reads the rows again, while the query events supply defaults and run the checks
 * around each post. The methods share the header's current record, vSelecao, which tells a tick
 * from a real edit, and naturezaVerificada_, which keeps a nature from being checked twice.
 */
#include "src/invoice_entry/AbasItensImpostos.h"

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridDetailLevel.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/OutraTributacaoNotaEntrada.h"
#include "src/invoice_entry/TotaisNotaEntrada.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/records/invoice/RegistroItemEntrada.h"
#include "src/records/invoice/RegistroTributacaoEntrada.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace korva::nota_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Query;
using namespace platform::ui;

namespace {

struct ColunaItem {
    const char* campo;
    const char* titulo;
};

// The items grid by band: the product, then each tax with its situation,
// base, rate, reduction, value and the books' exempt and other amounts.
struct BandaItens {
    const char* banda;
    std::initializer_list<ColunaItem> colunas;
};

// "Und" is the unit the quantity is in (the purchase unit), not the stock's.
const BandaItens kBandasItens[] = {
    {"Produto",
     {{"SELECIONADO", "Sel."}, {"CODIGO_MATERIAL", "Código"}, {"CODIGO_MATERIAL_FORNECEDOR", "Cód. Fabricante"},
      {"NOME_MATERIAL", "Nome"}, {"CODIGO_ALMOXARIFADO", "Almox."}, {"NOTA_REMESSA", "Nota Remessa"},
      {"QUANTIDADE_CONVERSAO", "Quantidade"}, {"UNIDADE_QUANTIDADE", "Und"}, {"VALOR_UNITARIO_ITEM", "Unitário"},
      {"VALOR_TOTAL", "Valor Total"}, {"PERCENTUAL_DESCONTO_ITEM", "% Desconto"}, {"VALOR_DESCONTO_ITEM", "Desconto"},
      {"PERCENTUAL_ACRESCIMO", "% Acréscimo"}, {"VALOR_ACRESCIMO", "Acréscimo"}, {"VALOR_UNITARIO", "Custo Médio"},
      {"CODIGO_NATUREZA_OPERACAO", "CFOP"}, {"CODIGO_CONTA_CONTABIL", "Conta Contábil"}}},
    {"ICMS",
     {{"CODIGO_SITUACAO_TRIBUTARIA", "CST"}, {"BASE_CALCULO_ICMS", "Base"}, {"ICMS", "Alíquota"},
      {"REDUCAO_ICMS", "% Redução"}, {"VALOR_ICMS_NFE", "Valor"}, {"VALOR_ICMS_ISENTAS", "Isentas"},
      {"VALOR_ICMS_OUTRAS", "Outras"}}},
    {"ST",
     {{"BASE_CALCULO_ICMS_ST", "Base"}, {"ALIQUOTA_ICMS_ST", "Alíquota"}, {"ALIQUOTA_REDUCAO_ICMS_ST", "% Redução"},
      {"VALOR_ICMS_ST", "Valor"}, {"VALOR_ICMS_ST_RETIDO", "Retido"}}},
    {"IPI",
     {{"SITUACAO_TRIBUTARIA_IPI", "CST"}, {"BASE_CALCULO_IPI", "Base"}, {"IPI", "Alíquota"}, {"VALOR_IPI_NFE", "Valor"},
      {"VALOR_IPI_ISENTAS", "Isentas"}, {"VALOR_IPI_OUTRAS", "Outras"}}},
    {"DIFAL",
     {{"BASE_DIFERENCIAL_ALIQUOTA", "Base"}, {"DIFERENCIAL_ALIQUOTA", "Alíquota"},
      {"VALOR_DIFERENCIAL_ALIQUOTA", "Valor"}}},
    {"PIS/PASEP",
     {{"SITUACAO_TRIBUTARIA_PIS", "CST"}, {"BASE_CALCULO_PIS", "Base"}, {"ALIQUOTA_PERCENTUAL_PIS", "Alíquota"},
      {"VALOR_PIS_NFE", "Valor"}}},
    {"COFINS",
     {{"SITUACAO_TRIBUTARIA_COFINS", "CST"}, {"BASE_CALCULO_COFINS", "Base"}, {"ALIQUOTA_PERCENTUAL_COFINS", "Alíquota"},
      {"VALOR_COFINS_NFE", "Valor"}}},
};

// Under each item, the order items of its material.
const ColunaItem kColunasOrdemItem[] = {
    {"ANO_NUMERO_ORDEM_COMPRA", "Ordem Compra"}, {"ID_ITEM_COMPRA", "Item"}, {"QUANTIDADE", "Quantidade"},
    {"QUANTIDADE_RECEBIDA", "Recebida"}, {"QUANTIDADE_SALDO", "Saldo"}, {"VALOR_UNITARIO", "Unitário"},
    {"VALOR_TOTAL", "Valor Total"},
};

// The older grid: product, its codes and name, quantity and values, ICMS rate,
// discounts and additions, average unit cost.
const ColunaItem kColunasItensAntiga[] = {
    {"MATERIAL.CODIGO_MATERIAL", "Produto"},   {"CODIGO_MATERIAL_FORNECEDOR", "Cód Fabricante"},
    {"NOME_MATERIAL", "Nome"},                 {"NOTA_REMESSA", "Nota Remessa"},
    {"A.CODIGO_ALMOXARIFADO", "Almox."},       {"QUANTIDADE_CONVERSAO", "Quantidade"},
    {"UM.CODIGO_UNIDADE_MEDIDA", "Und"},       {"VALOR_UNITARIO_ITEM", "Unitário"},
    {"I.VALOR_TOTAL", "Valor Total"},          {"ICMS", "ICMS"},
    {"PERCENTUAL_DESCONTO", "% Desconto"},     {"VALOR_DESCONTO", "Desconto"},
    {"PERCENTUAL_ACRESCIMO", "% Acréscimo"},   {"VALOR_ACRESCIMO", "Acréscimo"},
    {"VALOR_UNITARIO", "Custo Médio Unitário"},
};

const char* const kColunasTributacao[][2] = {
    {"TIPO_IMPOSTO", "Tipo Imposto"}, {"CODIGO_NATUREZA_OPERACAO", "Natureza"},
    {"DESCRICAO_NATUREZA_OPERACAO", "Descrição"}, {"TRIBUTACAO", "Tipo"}, {"BASE_CALCULO", "Base Cálculo"},
    {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_CREDITADO", "Valor Imposto"}, {"OBSERVACOES", "Observações"},
};

const char* const kColunasOutros[][2] = {
    {"NOME_IMPOSTO", "Imposto"}, {"BASE_CALCULO", "Base Cálculo"}, {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_CREDITADO", "Valor"},
};

// The array is taken by reference so that its length N is deduced, and the loop then covers the
// whole table without a separate count.
template <std::size_t N>
void Colunas(DBGrid* grade, platform::db::DataSource& fonte, const char* const (&colunas)[N][2])
{
    grade->SetDataSource(&fonte);
    grade->SetReadOnly(true);
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

void Formato(DataSet& d, std::initializer_list<const char*> campos, const char* formato)
{
    // FindField yields null for a name the open statement lacks, and the name is passed over. One
    // list can therefore serve statements with different columns.
    for (const char* campo : campos)
        if (auto* f = d.FindField(campo))
            f->DisplayFormat = QString::fromLatin1(formato);
}

void FormataItens(DataSet& itens)
{
    Formato(itens,
            {"VALOR_TOTAL", "I.VALOR_TOTAL", "VALOR_IPI", "VALOR_MERCADORIA", "ICMS", "IPI", "PERCENTUAL_DESCONTO",
             "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_BASE_DEPRECIACAO_BEM",
             "VALOR_DEPRECIACAO_ACUMULADA", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_ICMS_NFE",
             "BASE_CALCULO_ICMS", "VALOR_FRETE", "VALOR_IPI_NFE", "BASE_CALCULO_IPI", "BASE_CALCULO_COFINS",
             "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_ISS", "VALOR_ISS",
             "DESPESAS_ACESSORIAS", "DESPESAS_ADUANEIRAS", "IOF", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO",
             "BASE_CALCULO_ICMS_ST_RETIDO", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_VALOR_ICMS",
             "IMPRIME_OBS_BASE_CALCULO_ICMS", "DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
             "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA", "BASE_DIFERENCIAL_ALIQUOTA",
             "DIFERENCIAL_ALIQUOTA", "VALOR_DESONERACAO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA",
             "VALOR_ICMS_ISENTAS", "VALOR_ICMS_OUTRAS", "VALOR_IPI_ISENTAS", "VALOR_IPI_OUTRAS"},
            "###,###,##0.00");
    Formato(itens, {"QUANTIDADE_UND", "ICMS_DIFERIDO"}, ",0.0000");
    Formato(itens, {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"}, "###,###,##0.0000");
    Formato(itens, {"VALOR_UNITARIO"}, "###,##0.0000000");
    Formato(itens, {"CUSTO_MEDIO"}, "###,##0.000000");
    Formato(itens, {"VALOR_UNITARIO_ITEM"}, ",0.0000000");
    Formato(itens, {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM", "VALOR_ORIGINAL_CIAP_BEM"},
            ",0.00");
    Formato(itens, {"VALOR_BASE_CIAP_BEM"}, ",0.000");
    Formato(itens, {"ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS", "CREDITO_PRESUMIDO_PIS_COFINS",
                    "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IMPRIME_OBS_ALIQUOTA_ICMS",
                    "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPORT_VALOR_ADICIONAL_RENOV", "DIFAL_ALIQUOTA_ICMS_DESTINO",
                    "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_PERCENTUAL_POBREZA",
                    "DIFAL_ALIQUOTA_INTERESTADUAL", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"},
            "#0.00");
    Formato(itens, {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}, "#0.0000");
    // Boxes of a composed product are weighed in fractions; others are counted.
    const auto* composicao = itens.FindField("POSSUI_COMPOSICAO");
    // A statement without POSSUI_COMPOSICAO is treated like a product that is not composed.
    Formato(itens, {"QUANTIDADE_CAIXA"}, composicao && composicao->AsInteger() != 0 ? ",0.00" : ",0");
}

// Asked before a check that may send the focus to a control and abort: when the control is hidden
// or disabled, the user could not be brought back to it.
bool PodeFocar(QWidget* w) { return w->isVisible() && w->isEnabled(); }

struct ItemDaGrade {
    const char* nome;
    const char* legenda;
    QKeySequence atalho;
    QToolButton* botao;
};

// A grid's popup menu whose items click the grid's buttons; their shortcuts
// work while the grid has the focus.
void MenuDaGrade(DBGrid* grade, const char* nome, std::initializer_list<ItemDaGrade> itens)
{
    // The grid owns the menu, and the object name matters: Liga finds the older layout's menu
    // again among the grid's children by this name to add more entries.
    auto* menu = new QMenu(grade);
    menu->setObjectName(QLatin1String(nome));
    for (const ItemDaGrade& i : itens)
        korva::ItemMenu(menu, QLatin1String(i.nome), QString::fromUtf8(i.legenda), i.atalho, i.botao)
            ->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    On(grade, &QWidget::customContextMenuRequested,
       [grade, menu](const QPoint& ponto) { menu->popup(grade->viewport()->mapToGlobal(ponto)); });
}

}  // namespace

TAbasItensImpostos::TAbasItensImpostos(const ControlesItensImpostos& controles, DetalheItensImpostos& detalhe,
                                       OpcoesItensImpostos opcoes)
    : Q_Item_Entrada(&BancoCompartilhado()),
      Q_Grid_Tributacao(&BancoCompartilhado()),
      Q_Outra_Tributacao(&BancoCompartilhado()),
      Q_ItensOrdemCompraNota(&BancoCompartilhado()),
      c_(controles),
      opcoes_(opcoes),
      detalhe_(detalhe)
{
    // The query events set here capture this object and read FormularioItem and the dialog
    // pointers when they fire, not now. Those may therefore be filled in later, provided no query
    // is opened or posted in between.
    ConfiguraItens();
    ConfiguraTributacao();
    Liga();
    // The other methods use this plain pointer whichever way it was filled. A window passed in the
    // options is not owned here; one created below is held by the F_ member, which must live as
    // long as the pointer is used.
    JanelaTributacao = opcoes_.janelaTributacao;
    if (!JanelaTributacao) {
        F_Nota_Entrada_Detalhe_Tributacao_Novo.reset(CreateForm<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(nullptr));
        JanelaTributacao = F_Nota_Entrada_Detalhe_Tributacao_Novo.get();
    }
    JanelaOutraTributacao = opcoes_.janelaOutraTributacao;
    if (!JanelaOutraTributacao) {
        F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.reset(CreateForm<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(nullptr));
        JanelaOutraTributacao = F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.get();
    }
    // The rebuild runs once the line is written, inside its save (a delete
    // rebuilds nothing).
    JanelaOutraTributacao->OnCommit = [this](bool exclusao) {
        if (exclusao)
            return;
        detalhe_.AtualizaDataEntrada();
        GeraTributacao(Chave(), false);
    };
}

TAbasItensImpostos::~TAbasItensImpostos() = default;

void TAbasItensImpostos::ConfiguraItens()
{
    Q_Item_Entrada.SQL().SetText(SQLItensDaNota());
    registros::PreparaAtualizacaoItemEntrada(Upd_Item_Entrada);
    Q_Item_Entrada.UpdateObject = &Upd_Item_Entrada;
    // With cached updates a post changes only the local rows, and the database is written when the
    // updates are applied. This is what lets a tick be posted without storing the item.
    Q_Item_Entrada.SetCachedUpdates(true);
    if (opcoes_.telaAntiga) {
        MontaGradeItensAntiga();
    } else {
        MontaGradeItens();
        // The tick of each item, changed one at a time by a click (the grid itself stays read-only).
        if (GridColumn* selecao = c_.grd_Itens->Columns().ColumnByFieldName(QStringLiteral("SELECIONADO"))) {
            selecao->SetCheckBox(true);
            // The same 1 and 0 are what MarcaItens is called with to tick or clear the whole list.
            selecao->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        }
    }

    // Every opening formats the fields and, in the newer layout, opens the order items as well, so
    // a call to AbreItens refreshes both levels of the grid.
    Q_Item_Entrada.AfterOpen = [this](DataSet& itens) {
        FormataItens(itens);
        if (!opcoes_.telaAntiga)
            AbreItensOrdemCompra();
    };
    // An expanded row would stay open under another item.
    Q_Item_Entrada.BeforeScroll = [this](DataSet&) {
        if (c_.grd_Itens->HasDetailLevel())
            c_.grd_Itens->DetailLevel().FullCollapse();
    };
    // Keeps the supplier's material code in the item form in step with the current row. It is
    // skipped while ticks are being set, as these may run through the whole list. A statement
    // without the column gives an empty text.
    Q_Item_Entrada.AfterScroll = [this](DataSet& item) {
        if (vSelecao || !FormularioItem)
            return;
        const auto* codigo = item.FindField("CODIGO_MATERIAL_FORNECEDOR");
        FormularioItem->MostraCodigoMaterialFornecedor(codigo ? codigo->AsString() : QString());
    };
    Q_Item_Entrada.BeforeInsert = [this](DataSet&) { vSelecao = false; };
    // Runs at the start of Edit. Code that wants its post taken as a mere tick therefore has to
    // set vSelecao after Edit; set earlier, it would be cleared here and the post handled as a
    // full save.
    Q_Item_Entrada.BeforeEdit = [this](DataSet&) { vSelecao = false; };
    Q_Item_Entrada.AfterInsert = [this](DataSet& item) {
        if (!FormularioItem)
            return;
        PadroesNovoItem(item, ContextoDosItens(), *FormularioItem);
        // A new item's material is typed or looked up.
        FormularioItem->TravaMaterial(false);
    };
    Q_Item_Entrada.AfterEdit = [this](DataSet& item) { PadroesItemEditado(item, ContextoDosItens()); };
    Q_Item_Entrada.BeforePost = [this](DataSet& item) {
        if (!FormularioItem)
            return;
        // The window supplies the context, but only this class knows whether the post is a tick,
        // so vSelecao is added before the check.
        ContextoItemEntrada contexto = detalhe_.ContextoItem();
        contexto.vSelecao = vSelecao;
        VerificaItemEntrada(item, contexto, *FormularioItem);
    };
    Q_Item_Entrada.AfterPost = [this](DataSet& itens) {
        // A tick posted (also one turned back to its stored value) saves nothing.
        if (!FormularioItem || vSelecao)
            return;
        // The header save is passed in as an action, so AposGravarItem decides if and when it
        // happens. When that function returns false, neither the material lock nor the entry date
        // is touched.
        AcoesItens acoes;
        acoes.GravaCabecalho = [this](DataSet&) { detalhe_.GravaCabecalho(); };
        if (!AposGravarItem(itens, detalhe_.CabecalhoNota(), ContextoDosItens(), *FormularioItem, acoes))
            return;
        // AfterInsert had freed the material for typing. After the save it is locked only when
        // compra_grade is 1; any other value leaves it free.
        FormularioItem->TravaMaterial(RetornaConfig(QStringLiteral("compra_grade")).toInt() == 1);
        detalhe_.AtualizaDataEntrada();
    };
    // The ticks cannot change while an item is being edited.
    DS_Item_Entrada.OnStateChange = [this](platform::db::DataSource& fonte) {
        // Insert counts as editing too. Either mark button may be absent from a layout, hence the
        // null test.
        const bool editando = fonte.State() == DataSetState::Edit || fonte.State() == DataSetState::Insert;
        c_.grd_Itens->SetReadOnly(true);
        for (QToolButton* marca : {c_.b_MarcarTodos, c_.b_DesmarcarTodos})
            if (marca)
                marca->setEnabled(!editando);
    };
}

void TAbasItensImpostos::MontaGradeItensAntiga()
{
    DBGrid* grade = c_.grd_Itens;
    grade->SetDataSource(&DS_Item_Entrada);
    grade->SetReadOnly(true);
    // Several rows can be selected because this layout's change and removal work from the grid's
    // selection, not from the ticks of the newer one.
    grade->SetOptions(DBGrid::RowSelect | DBGrid::MultiSelect | DBGrid::AlwaysShowSelection);
    for (const ColunaItem& coluna : kColunasItensAntiga) {
        GridColumn* c = grade->Columns().Add();
        c->SetFieldName(QLatin1String(coluna.campo));
        c->Title().SetCaption(QString::fromUtf8(coluna.titulo));
    }
    // The shipment note is shown only by a category that books returns by it.
    if (GridColumn* remessa = grade->Columns().ColumnByFieldName(QStringLiteral("NOTA_REMESSA")))
        remessa->SetVisible(false);
    grade->OnTitleClick = [this](GridColumn& coluna) { OrdenaItens(coluna); };
}

// Sorts by rewriting the statement and reading the items again. Clicking the third field's title
// gives "ORDER BY 3", a second click "ORDER BY 3 DESC", and a third "ORDER BY 3" once more.
// Clicking another title starts in ascending order.
void TAbasItensImpostos::OrdenaItens(const GridColumn& Coluna)
{
    const platform::db::Field* campo = Q_Item_Entrada.FindField(Coluna.FieldName());
    // A field that is not plain data, such as a calculated one, has no place in the statement to
    // sort by.
    if (!campo || campo->Kind() != platform::db::FieldKind::Data)
        return;
    // By the column's place in the statement: some names repeat in it.
    int posicao = 0;
    // Fields are compared by address, not by name, so a repeated name still leads to the clicked
    // column. SQL counts columns from 1: the field at index 4 gives position 5.
    for (int i = 0; i < Q_Item_Entrada.FieldCount(); ++i)
        if (Q_Item_Entrada.Fields(i) == campo)
            posicao = i + 1;
    QString texto = Q_Item_Entrada.SQL().Text();
    // The search runs backwards from the end, so the last ORDER BY is the one replaced and an
    // earlier one, in a subquery for instance, stays. What follows it is cut off too, so the
    // ordering has to be the statement's last clause.
    const qsizetype ordem = texto.lastIndexOf(QLatin1String("ORDER BY"), -1, Qt::CaseInsensitive);
    const QString atual = ordem >= 0 ? texto.mid(ordem).trimmed() : QString();
    const QString crescente = QStringLiteral("ORDER BY %1").arg(posicao);
    const QString nova = atual == crescente ? crescente + QStringLiteral(" DESC") : crescente;
    if (ordem >= 0)
        texto.truncate(ordem);
    Q_Item_Entrada.SQL().SetText(texto.trimmed() + u'\n' + nova);
    AbreItens();
}

void TAbasItensImpostos::B_SelecionarTodosClick()
{
    if (!c_.B_SelecionarTodos || !c_.B_SelecionarTodos->isEnabled() || !Q_Item_Entrada.Active())
        return;
    c_.grd_Itens->selectAll();
    Q_Item_Entrada.First();
    // Moving the cursor leaves its row alone selected: the whole list again.
    for (int linha = 0; linha < Q_Item_Entrada.RecordCount(); ++linha)
        c_.grd_Itens->SelectRow(linha);
}

void TAbasItensImpostos::MontaGradeItens()
{
    DBGrid* grade = c_.grd_Itens;
    grade->SetDataSource(&DS_Item_Entrada);
    grade->SetReadOnly(true);
    for (const BandaItens& banda : kBandasItens) {
        // The band begins where the columns stood before its own were added. On a grid that starts
        // empty, the product band takes columns 0 to 16, so ICMS starts at 17 and, with seven
        // columns, ST at 24. Adding a column to a band shifts the later ones by itself.
        const int primeira = grade->Columns().Count();
        for (const ColunaItem& coluna : banda.colunas) {
            GridColumn* c = grade->Columns().Add();
            c->SetFieldName(QLatin1String(coluna.campo));
            c->Title().SetCaption(QString::fromUtf8(coluna.titulo));
        }
        grade->Bands().Add(QString::fromUtf8(banda.banda), primeira, int(banda.colunas.size()));
    }
    grade->BandsChanged();
    // The shipment note is shown only by a category that books returns by it.
    if (GridColumn* remessa = grade->Columns().ColumnByFieldName(QStringLiteral("NOTA_REMESSA")))
        remessa->SetVisible(false);

    Q_ItensOrdemCompraNota.SQL().SetText(SQLItensOrdemCompraDaNota());
    GridDetailLevel& nivel = grade->DetailLevel();
    nivel.SetDataSource(&DS_ItensOrdemCompraNota);
    // The link is the material code, not the item, so two items of one material show the same
    // order lines.
    nivel.SetLink(QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL"));
    for (const ColunaItem& coluna : kColunasOrdemItem) {
        GridColumn* c = nivel.Columns().Add();
        c->SetFieldName(QLatin1String(coluna.campo));
        c->Title().SetCaption(QString::fromUtf8(coluna.titulo));
    }
    // Closing a row's orders hides the order history of its item.
    On(&nivel, &GridDetailLevel::Collapsed, [this](int) {
        if (c_.b_Historico_OC)
            c_.b_Historico_OC->setVisible(false);
    });
}

void TAbasItensImpostos::AbreItensOrdemCompra()
{
    Q_ItensOrdemCompraNota.Close();
    // The key comes from the items query's parameter, not from the header, so both levels of the
    // grid always show the same invoice.
    Q_ItensOrdemCompraNota.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetValue(Q_Item_Entrada.ParamByName(QStringLiteral("sequencial_nota_entrada"))->Value());
    Q_ItensOrdemCompraNota.Open();
    Formato(Q_ItensOrdemCompraNota, {"VALOR_UNITARIO", "VALOR_TOTAL"}, "#,###,###,##0.00");
    Formato(Q_ItensOrdemCompraNota, {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"}, "#,###,###,##0.0000");
}

void TAbasItensImpostos::ConfiguraTributacao()
{
    Q_Grid_Tributacao.SQL().SetText(SQLGradeTributacao());
    registros::PreparaAtualizacaoTributacaoManual(UpdateSQL1);
    Q_Grid_Tributacao.UpdateObject = &UpdateSQL1;
    Q_Grid_Tributacao.SetCachedUpdates(true);
    Colunas(c_.grd_Tributacao, ds_grid_tributacao, kColunasTributacao);
    // Fires when the current row changes as well as when its data does, so the buttons follow the
    // line selected.
    ds_grid_tributacao.OnDataChange = [this](platform::db::DataSource&, platform::db::Field*) {
        HabilitaBotoesTributacao();
    };
    Q_Grid_Tributacao.AfterOpen = [](DataSet& linhas) {
        Formato(linhas, {"BASE_CALCULO", "IMPOSTO_CREDITADO"}, "#,###,###,##0.00");
        Formato(linhas, {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"}, "#,###,###,##0.0000");
    };
    Q_Grid_Tributacao.AfterInsert = [this](DataSet& linha) { IniciaLinhaManual(linha, Chave()); };
    Q_Grid_Tributacao.BeforePost = [this](DataSet& linha) {
        CompletaLinhaManual(linha, c_.Edit1->currentText().trimmed().toDouble(), c_.Label32->text(),
                            detalhe_.CabecalhoNota().FieldByName("CODIGO_EMPRESA")->Value());
    };

    Q_Outra_Tributacao.SQL().SetText(SQLOutraTributacao());
    ConfiguraGravacaoOutraTributacao(Upd_Outra_Tributacao);
    Q_Outra_Tributacao.UpdateObject = &Upd_Outra_Tributacao;
    Q_Outra_Tributacao.SetCachedUpdates(true);
    Colunas(c_.grd_OutrosImpostos, DS_Outra_Tributacao, kColunasOutros);
    Q_Outra_Tributacao.AfterOpen = [](DataSet& linhas) {
        Formato(linhas, {"BASE_CALCULO", "IMPOSTO_CREDITADO"}, "##,###,##0.00");
        Formato(linhas, {"ALIQUOTA"}, "##,###,##0.0000");
    };
    Q_Outra_Tributacao.AfterInsert = [this](DataSet& linha) {
        IniciaOutraTributacao(linha, Chave(), c_.Edit1->currentText());
    };
    Q_Outra_Tributacao.BeforePost = [this](DataSet& linha) {
        ContextoOutraTributacao contexto;
        // Taken from the parameter the list was opened with, so the line is checked against the
        // same country whose taxes are listed.
        contexto.codigoPais = Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais"))->Value();
        contexto.sequencialCategoria = detalhe_.CabecalhoNota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
        contexto.ehFrete = detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger();
        const auto* total = detalhe_.CabecalhoNota().FieldByName("VALOR_TOTAL");
        // An invoice without a total yet is checked as if the total were zero.
        contexto.valorTotalNota = total->IsNull() ? platform::Decimal() : total->AsDecimal();
        auto* janela = JanelaOutraTributacao;
        // isVisibleTo tells whether the panel is shown within the dialog even while the dialog
        // itself is hidden; isVisible would then answer false.
        contexto.painelRetencaoVisivel = janela->PanelCodigoRetencao->isVisibleTo(janela);
        contexto.FocaImposto = [janela] { janela->DBEdit4->setFocus(); };
        contexto.FocaBase = [janela] { janela->DBEdit1->setFocus(); };
        VerificaOutraTributacao(linha, contexto);
    };
    DS_Outra_Tributacao.OnDataChange = [this](platform::db::DataSource&, platform::db::Field*) {
        // An empty list counts as automatic, which switches both buttons off and also keeps ORIGEM
        // from being read without a row. A row whose ORIGEM is not "A" can be changed; it can be
        // deleted too unless the header's SITUACAO is C or F.
        const bool automatica =
            Q_Outra_Tributacao.IsEmpty() || Q_Outra_Tributacao.FieldByName("ORIGEM")->AsString() == u"A";
        const QString situacao = detalhe_.CabecalhoNota().FieldByName("SITUACAO")->AsString();
        c_.b_modifica_tributacao->setEnabled(!automatica);
        c_.b_del_tributacao->setEnabled(!automatica && situacao != u"C" && situacao != u"F");
    };
}

void TAbasItensImpostos::Liga()
{
    On(c_.b_add_item, &QToolButton::clicked, [this] { b_add_itemClick(); });
    On(c_.b_modifica_item, &QToolButton::clicked, [this] { b_modifica_itemClick(); });
    On(c_.b_exclui_item, &QToolButton::clicked, [this] { b_exclui_itemClick(); });
    if (c_.b_MarcarTodos)
        On(c_.b_MarcarTodos, &QToolButton::clicked, [this] { MarcaItens(1); });
    if (c_.b_DesmarcarTodos)
        On(c_.b_DesmarcarTodos, &QToolButton::clicked, [this] { MarcaItens(0); });
    if (c_.B_SelecionarTodos)
        On(c_.B_SelecionarTodos, &QToolButton::clicked, [this] { B_SelecionarTodosClick(); });
    // A double click on the tick column is left to the click handler below, so ticking quickly
    // does not open the item.
    On(c_.grd_Itens, &QAbstractItemView::doubleClicked, [this](const QModelIndex& celula) {
        if (!EhColunaSelecao(celula))
            b_modifica_itemClick();
    });
    On(c_.grd_Itens, &QAbstractItemView::clicked, [this](const QModelIndex& celula) { grd_ItensClick(celula); });
    // activated comes from the user's choice alone; filling or setting the box from code does not
    // clear the search text.
    On(c_.cbCampoPesq, qOverload<int>(&QComboBox::activated), [this] { cbCampoPesqClick(); });
    // The search field is chosen, never typed (a letter would pick another field).
    OnEvent(c_.cbCampoPesq, QEvent::KeyPress, [](QEvent& evento) {
        // Returning true swallows the key. Arrows and function keys carry no text and pass, so the
        // list can still be walked with the keyboard.
        return !static_cast<QKeyEvent&>(evento).text().isEmpty();
    });
    On(c_.edtPesq, &QLineEdit::textChanged, [this] { edtPesqChange(); });
    On(c_.b_gera_tributacao, &QToolButton::clicked, [this] { b_gera_tributacaoClick(); });
    On(c_.b_adiciona_tributacao, &QToolButton::clicked, [this] { b_adiciona_tributacaoClick(); });
    On(c_.b_exclui_tributacao, &QToolButton::clicked, [this] { b_exclui_tributacaoClick(); });
    On(c_.b_add_tributacao, &QToolButton::clicked, [this] { b_add_tributacaoClick(); });
    On(c_.b_modifica_tributacao, &QToolButton::clicked, [this] { b_modifica_tributacaoClick(); });
    On(c_.b_del_tributacao, &QToolButton::clicked, [this] { b_del_tributacaoClick(); });
    On(c_.grd_OutrosImpostos, &QAbstractItemView::doubleClicked, [this] {
        if (c_.b_modifica_tributacao->isEnabled())
            b_modifica_tributacaoClick();
    });
    On(c_.SpeedButton1, &QToolButton::clicked, [this] { SpeedButton1Click(); });
    OnEvent(c_.Edit1, QEvent::KeyPress, [this](QEvent& evento) {
        // With the button off the key is not consumed and goes on to the box as usual.
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || !c_.SpeedButton1->isEnabled())
            return false;
        c_.SpeedButton1->click();
        return true;
    });
    On(c_.grd_Tributacao, &QAbstractItemView::clicked, [this] { view_TributacaoCellClick(); });
    if (opcoes_.telaAntiga) {
        MenuDaGrade(c_.grd_Itens, "PopupMenu4",
                    {{"Adiciona4", "Adiciona", QKeySequence(Qt::Key_Insert), c_.b_add_item},
                     {"Modifica4", "Modifica", QKeySequence(Qt::Key_Return), c_.b_modifica_item},
                     {"Exclui4", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), c_.b_exclui_item}});
        // Looks up the menu that MenuDaGrade has just created. The name must match the one passed
        // above, or the extra entry is left out without a message.
        if (auto* menu = c_.grd_Itens->findChild<QMenu*>(QStringLiteral("PopupMenu4"))) {
            korva::Separador(menu, QStringLiteral("N9"));
            korva::ItemMenu(menu, QStringLiteral("Seleciona4"), QStringLiteral("Seleciona"), {}, c_.B_SelecionarTodos);
        }
        // Enter in the tax grid moves on to the next control.
        OnEvent(c_.grd_Tributacao, QEvent::KeyPress, [this](QEvent& evento) {
            const int tecla = static_cast<QKeyEvent&>(evento).key();
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
                return false;
            c_.grd_Tributacao->nextInFocusChain()->setFocus(Qt::TabFocusReason);
            return true;
        });
    } else {
        MenuDaGrade(c_.grd_Itens, "PopupMenuItens",
                    {{"Adiciona2", "Adiciona", QKeySequence(Qt::Key_Insert), c_.b_add_item},
                     {"Modifica2", "Modifica", QKeySequence(Qt::Key_Return), c_.b_modifica_item},
                     {"Exclui2", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), c_.b_exclui_item}});
    }
    MenuDaGrade(c_.grd_Tributacao, "PopupMenu5",
                {{"MenuItem1", "Adiciona", QKeySequence(Qt::Key_Insert), c_.b_adiciona_tributacao},
                 {"MenuItem3", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), c_.b_exclui_tributacao}});
    MenuDaGrade(c_.grd_OutrosImpostos, "PopupMenu7",
                {{"Adiciona5", "Adiciona", QKeySequence(Qt::Key_Insert), c_.b_add_tributacao},
                 {"Modifica5", "Modifica", QKeySequence(Qt::Key_Return), c_.b_modifica_tributacao},
                 {"Exclui5", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), c_.b_del_tributacao}});
    // The signal comes with Enter and again when the box loses focus. Comparing with the last text
    // checked prevents a second message: 1102 confirmed with Enter is not checked again on leaving
    // the box, but 1102 changed to 1403 is.
    On(c_.Edit1->lineEdit(), &QLineEdit::editingFinished, [this] {
        if (c_.Edit1->currentText().trimmed() != naturezaVerificada_)
            Edit1Exit();
    });
    // The total is written into the header, so it is recalculated only while the header is being
    // edited. Leaving one of these boxes while merely viewing changes nothing.
    for (DBEdit* valor : {c_.DBEdit26, c_.DBEdit27, c_.DBEdit29})
        valor->OnExit = [this] {
            if (CabecalhoEmEdicao())
                Valor_Total();
        };
}

QVariant TAbasItensImpostos::Chave()
{
    return detalhe_.CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

bool TAbasItensImpostos::CabecalhoEmEdicao()
{
    const DataSetState s = detalhe_.CabecalhoNota().State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

// Gathers what the item routines need to know about the invoice. It is built afresh at each call
// because the header's record and the state of the controls may have changed since the last one.
ContextoItens TAbasItensImpostos::ContextoDosItens()
{
    const Query& n = detalhe_.CabecalhoNota();
    // A column the header lacks gives an empty value instead of failing; read with toInt, as the
    // two import flags are, it counts as 0.
    auto valor = [&](const char* campo) {
        const auto* f = n.FindField(campo);
        return f ? f->Value() : QVariant();
    };
    ContextoItens c;
    c.sequencialNotaEntrada = valor("SEQUENCIAL_NOTA_ENTRADA");
    c.sequencialCategoria = valor("SEQUENCIAL_CATEGORIA_ENTRADA");
    c.codigoEmpresa = valor("CODIGO_EMPRESA");
    c.codigoPaisNota = valor("CODIGO_PAIS");
    c.codigoPaisEmpresa = detalhe_.CodigoPaisEmpresa();
    c.importacao = valor("IMPORTACAO").toInt();
    c.importada = valor("IMPORTADA").toInt();
    // The lock is deduced from the control: a disabled discount box means the header's discount
    // must not be changed. Disabling DBEdit8 for another reason would reach the item rules too.
    c.descontoCabecalhoTravado = !c_.DBEdit8->isEnabled();
    c.importacaoCat108 = detalhe_.ImportacaoCat108();
    c.exigeValoresItem = !opcoes_.telaAntiga;
    return c;
}

// --- items ------------------------------------------------------------------------

void TAbasItensImpostos::AoExibir(bool EmEdicao)
{
    AbreItens();
    // The tax lines of this invoice, not those of the one shown before: the
    // screen state reads them before their tab is entered.
    AbreTributacao();
    Formato(Q_Grid_Tributacao, {"BASE_CALCULO", "IMPOSTO_CREDITADO"}, "#,###,###,##0.00");
    Formato(Q_Grid_Tributacao, {"ALIQUOTA"}, "#,###,###,##0.0000");
    c_.Edit1->clear();
    if (!Q_Grid_Tributacao.IsEmpty()) {
        // The nature of the first stored line fills the box; without lines it stays empty and the
        // check below is not run.
        Q_Grid_Tributacao.First();
        c_.Edit1->setCurrentText(Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
    }
    AbreOutraTributacao();
    // The check is made only in editing and when the box can take the focus, since a failed check
    // sends the user there and aborts. When just viewing, the nature stays in the box but its name
    // is cleared.
    if (!c_.Edit1->currentText().trimmed().isEmpty() && EmEdicao && PodeFocar(c_.Edit1))
        Edit1Exit();
    else
        c_.Label32->clear();
}

void TAbasItensImpostos::AbreItens()
{
    // Closed first so that the statement runs again for the invoice now shown; the AfterOpen
    // handler then formats the rows.
    Q_Item_Entrada.Close();
    Q_Item_Entrada.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(Chave());
    Q_Item_Entrada.Open();
}

void TAbasItensImpostos::b_add_itemClick()
{
    if (!c_.b_add_item->isEnabled() || !FormularioItem)
        return;
    // Saved first so that the new item belongs to a stored invoice. The items are read again at
    // the end with the key the header then holds.
    detalhe_.GravaCabecalho();
    FormularioItem->NovoRegistro(Q_Item_Entrada);
    detalhe_.AtualizaCampos();
    AbreItens();
}

void TAbasItensImpostos::b_modifica_itemClick()
{
    if (!c_.b_modifica_item->isEnabled() || !FormularioItem)
        return;
    // Abort rather than a plain return, so whatever called the click stops as well.
    if (Q_Item_Entrada.IsEmpty())
        platform::Abort();
    if (opcoes_.telaAntiga) {
        ModificaItensSelecionadosNaGrade();
        return;
    }
    // The material of a stored item stays; its warehouse may change.
    Q_Item_Entrada.FieldByName("CODIGO_MATERIAL")->ReadOnly = true;
    FormularioItem->TravaMaterial(true);
    // From here on, generating taxes in the newer layout uses the header's own key instead of
    // ChaveNotaImportada.
    NotaImportadaXML = false;
    FormularioItem->AlteraRegistro(Q_Item_Entrada);
    AbreItens();
}

void TAbasItensImpostos::ModificaItensSelecionadosNaGrade()
{
    // The material of a stored item stays; its warehouse may change.
    Q_Item_Entrada.FieldByName("CODIGO_MATERIAL")->ReadOnly = true;
    FormularioItem->TravaMaterial(true);
    // The selected rows are visited in the order they were marked; the last
    // is edited, and afterwards the first is current again.
    QList<QVariant> chaves;
    // Grid rows count from 0 and records from 1, so row 4 is record 5. The loop leaves the last
    // marked row current, which is the one AlteraRegistro edits; with nothing selected, the row
    // already current is edited. Keys are collected because row numbers may differ after the items
    // are read again.
    for (int linha : c_.grd_Itens->SelectedRowsInMarkingOrder()) {
        Q_Item_Entrada.SetRecNo(linha + 1);
        chaves << Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
    }
    FormularioItem->AlteraRegistro(Q_Item_Entrada);
    AbreItens();
    // Walked backwards so that the first marked row ends up current: keys 10, 20 and 30 are
    // located as 30, 20, 10. A key no longer in the list is passed over.
    for (auto chave = chaves.crbegin(); chave != chaves.crend(); ++chave)
        if (Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), *chave))
            c_.grd_Itens->SelectRow(Q_Item_Entrada.RecNo() - 1);
}

void TAbasItensImpostos::b_exclui_itemClick()
{
    if (!c_.b_exclui_item->isEnabled() || Q_Item_Entrada.IsEmpty() || !FormularioItem)
        return;
    if (opcoes_.telaAntiga) {
        ExcluiItensSelecionadosNaGrade();
        return;
    }
    // The items are read again only when the removal reports success, so a refused one leaves the
    // list, its cursor and its ticks as they were.
    if (ExcluiItensSelecionados(Q_Item_Entrada, ContextoDosItens(), *FormularioItem))
        AbreItens();
}

void TAbasItensImpostos::ExcluiItensSelecionadosNaGrade()
{
    // Row numbers are turned into record numbers, as in ModificaItensSelecionadosNaGrade: row 0
    // becomes record 1. The order of marking is kept.
    QList<int> linhas;
    for (int linha : c_.grd_Itens->SelectedRowsInMarkingOrder())
        linhas << linha + 1;
    const ContextoItens contexto = ContextoDosItens();
    AcoesItens acoes;
    acoes.GravaCabecalho = [this](DataSet&) { detalhe_.GravaCabecalho(); };
    // The button stays off while the removal runs.
    c_.b_exclui_item->setEnabled(false);
    try {
        ExcluiItensDaGrade(Q_Item_Entrada, linhas, detalhe_.CabecalhoNota(), contexto, *FormularioItem, acoes);
    } catch (...) {
        // A failure must not leave the button locked. The exception travels on, so the steps
        // below, from reading the items to refreshing the fields, are skipped.
        c_.b_exclui_item->setEnabled(true);
        throw;
    }
    c_.b_exclui_item->setEnabled(true);
    AbreItens();
    if (contexto.importada == 1 && Q_Item_Entrada.IsEmpty())
        MessageDlg(QStringLiteral("Atenção!\nO XML desta Nota Fiscal deverá ser importado novamente para continuar a "
                                  "escrituração do mesmo"),
                   mtInformation, {mbOK});
    detalhe_.ReabreCustos();
    detalhe_.AtualizaCampos();
}

// The namespace is spelled out because this method hides the free function of the same name;
// unqualified, the name would find only the member.
void TAbasItensImpostos::MarcaItens(int Valor) { korva::nota_entrada::MarcaItens(Q_Item_Entrada, Valor, vSelecao); }

// Goes by the field's name, not by a fixed position, so moving the tick column in kBandasItens
// breaks nothing. The older layout has no such column, and there the answer is false for every
// cell.
bool TAbasItensImpostos::EhColunaSelecao(const QModelIndex& Celula) const
{
    if (!Celula.isValid() || Celula.column() >= c_.grd_Itens->Columns().Count())
        return false;
    const GridColumn* coluna = c_.grd_Itens->Columns()[Celula.column()];
    return coluna && coluna->FieldName().compare(QLatin1String("SELECIONADO"), Qt::CaseInsensitive) == 0;
}

void TAbasItensImpostos::grd_ItensClick(const QModelIndex& Celula)
{
    if (!EhColunaSelecao(Celula) || !Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()
        || Q_Item_Entrada.State() != DataSetState::Browse)
        return;
    // The cursor is moved only when the click is on another row, since each move fires the scroll
    // events, which collapse expanded rows and refresh the item form.
    if (Q_Item_Entrada.RecNo() != Celula.row() + 1)
        Q_Item_Entrada.SetRecNo(Celula.row() + 1);
    korva::nota_entrada::AlternaMarcaItem(Q_Item_Entrada, vSelecao);
}

void TAbasItensImpostos::cbCampoPesqClick()
{
    // Clearing the text fires edtPesqChange, which returns at once on an empty text, so the cursor
    // stays where it is.
    c_.edtPesq->clear();
    c_.edtPesq->setFocus();
}

void TAbasItensImpostos::edtPesqChange()
{
    const QString texto = c_.edtPesq->text();
    if (texto.isEmpty() || !Q_Item_Entrada.Active())
        return;
    const platform::db::LocateOptions opcoes{true, true};
    if (c_.cbCampoPesq->currentText() == u"Código") {
        bool numero = false;
        // Codes are searched as numbers. Typing "12" looks for 12, while "12a" does not convert
        // and empties the box; that fires this method again, and the empty text ends it.
        const double codigo = texto.toDouble(&numero);
        if (!numero) {
            c_.edtPesq->clear();
            return;
        }
        Q_Item_Entrada.Locate(QStringLiteral("CODIGO_MATERIAL"), codigo, opcoes);
    } else if (c_.cbCampoPesq->currentText() == u"Descrição") {
        Q_Item_Entrada.Locate(QStringLiteral("NOME_MATERIAL"), texto, opcoes);
    }
}

// --- tax lines --------------------------------------------------------------------

void TAbasItensImpostos::GeraTributacaoAusente() { GeraTributacao(Chave(), false); }

void TAbasItensImpostos::AtualizaAba(const QString& aba)
{
    if (aba == u"TabSheetItens") {
        // Decided again at each entry to the tab, because the grid was built with the column
        // hidden and the answer depends on the invoice shown.
        if (GridColumn* remessa = c_.grd_Itens->Columns().ColumnByFieldName(QStringLiteral("NOTA_REMESSA")))
            remessa->SetVisible(detalhe_.ContextoItem().realizaApontamentoRetornoNotaRemessa == 1);
        AbreItens();
        return;
    }
    if (aba != u"TabSheetImpostos")
        return;
    const auto naturezas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT DISTINCT codigo_natureza_operacao
  FROM korva_mat.tributacao_entrada
 WHERE sequencial_nota_entrada = :sequencial_nota_entrada
   AND codigo_natureza_operacao IS NOT NULL
 ORDER BY codigo_natureza_operacao)SQL"),
                                        {{"sequencial_nota_entrada", Chave()}});
    c_.Edit1->clear();
    for (naturezas->First(); !naturezas->Eof(); naturezas->Next())
        c_.Edit1->addItem(naturezas->Fields(0)->AsString());
    // With no stored nature, -1 leaves nothing selected.
    c_.Edit1->setCurrentIndex(c_.Edit1->count() > 0 ? 0 : -1);
    if (c_.Edit1->currentText().isEmpty())
        c_.Label32->clear();
    AtualizaTributacao();
    // Needed for an invoice without a nature: AtualizaTributacao then returns before opening
    // anything, and the other taxes would still be those of the invoice shown before.
    AbreOutraTributacao();
}

void TAbasItensImpostos::AbreTributacao()
{
    Q_Grid_Tributacao.Close();
    Q_Grid_Tributacao.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(Chave());
    Q_Grid_Tributacao.ParamByName(QStringLiteral("frete"))
        ->SetValue(detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger());
    Q_Grid_Tributacao.Open();
}

void TAbasItensImpostos::AbreOutraTributacao()
{
    const QVariant pais = korva::sql::Valor(QStringLiteral(R"SQL(SELECT pais.codigo_pais
  FROM korva_fis.pais, korva_fis.empresa
 WHERE pais.codigo_pais = empresa.codigo_pais
   AND empresa.codigo_empresa = :codigo_empresa)SQL"),
                                        {{"codigo_empresa", detalhe_.CabecalhoNota().FieldByName("CODIGO_EMPRESA")->Value()}});
    Q_Outra_Tributacao.Close();
    Q_Outra_Tributacao.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(Chave());
    // This parameter also serves as the store of the country: PreparaOutraTributacao and the check
    // before a post read it back from here instead of asking the database again.
    Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais"))->SetValue(pais);
    Q_Outra_Tributacao.ParamByName(QStringLiteral("frete"))
        ->SetValue(detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger());
    Q_Outra_Tributacao.Open();
}

// Reloads both tax lists and brings the box into line with them. A blank nature ends it at once,
// leaving the lists as they are.
void TAbasItensImpostos::AtualizaTributacao()
{
    const QString natureza = c_.Edit1->currentText().trimmed();
    if (natureza.isEmpty())
        return;
    AbreTributacao();
    AbreOutraTributacao();
    c_.b_gera_tributacao->setEnabled(natureza != u"0");
    if (!Q_Grid_Tributacao.IsEmpty()) {
        Q_Grid_Tributacao.First();
        // The stored lines win over the box: with 1102 in the box and 1403 on the first line, 1403
        // is shown and then checked.
        c_.Edit1->setCurrentText(Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
    }
    // The check runs once: twice would repeat its message.
    if (!c_.Edit1->currentText().trimmed().isEmpty())
        Edit1Exit();
}

// Checks the nature in the box, shows its name and opens the tax lines. An empty text only
// switches generation off. How a bad nature ends depends on the layout: the older one always stops
// with Abort, the newer one stops only if the user can be sent back to the box.
void TAbasItensImpostos::Edit1Exit()
{
    const QString texto = c_.Edit1->currentText().trimmed();
    // Noted before the check, so a nature that fails also counts as checked, and its message does
    // not return until the text changes.
    naturezaVerificada_ = texto;
    c_.b_gera_tributacao->setEnabled(!texto.isEmpty() && texto != u"0");
    if (texto.isEmpty())
        return;
    const std::optional<platform::Decimal> codigo = platform::Decimal::TryParse(texto);
    // In the newer layout text that is no number raises an error here; in the older one it goes on
    // and is reported further down like a nature that does not exist.
    if (!codigo && !opcoes_.telaAntiga)
        throw platform::EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    const Query& n = detalhe_.CabecalhoNota();
    EstadosNota estados;
    estados.ehFrete = n.FieldByName("EH_FRETE")->AsInteger();
    estados.ufEmpresa = n.FieldByName("UF_EMPRESA")->AsString();
    estados.ufParceiro = n.FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
    estados.codigoPaisEmpresa = detalhe_.CodigoPaisEmpresa();
    // The older register reads a code that is no number as no nature at all.
    VerificacaoNatureza v;
    if (codigo)
        v = VerificaNatureza(codigo->ToString(), estados);
    else
        v.resultado = ResultadoNatureza::Inexistente;
    if (v.resultado != ResultadoNatureza::Valida && opcoes_.telaAntiga) {
        MessageDlg(v.Mensagem(), mtError, {mbOK});
        c_.Edit1->setFocus();
        platform::Abort();
    }
    if (v.resultado != ResultadoNatureza::Valida) {
        MessageDlg(v.Mensagem(), mtError, {mbOK});
        // The newer layout records the divergence whether or not the box can take the focus. If it
        // cannot, the method carries on: the name is shown and the lines are opened.
        detalhe_.MarcaDivergencia();
        if (PodeFocar(c_.Edit1)) {
            // For this result the taxes tab is brought forward first, so the user sees the box
            // that is about to get the focus.
            if (v.resultado == ResultadoNatureza::NaoForaDoEstado)
                detalhe_.ExibeAbaImpostos();
            c_.Edit1->setFocus();
            platform::Abort();
        }
    }
    c_.Label32->setText(v.nome);
    AbreTributacao();
}

void TAbasItensImpostos::view_TributacaoCellClick()
{
    if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty())
        return;
    const auto* natureza = Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO");
    if (natureza->IsNull())
        return;
    const QString texto = c_.Edit1->currentText().trimmed();
    // Compared as numbers, so "1102" in the box matches a stored 1102 however it is written. An
    // empty box stands for 0, and text that is no number matches nothing and is replaced by the
    // line's nature.
    const std::optional<platform::Decimal> caixa = platform::Decimal::TryParse(texto.isEmpty() ? QStringLiteral("0") : texto);
    if (caixa && *caixa == natureza->AsDecimal())
        return;
    // Choosing a line of another nature shows it without checking it.
    c_.Edit1->setCurrentText(natureza->AsString());
    // Marked as already checked, so leaving the box later does not run the check for a nature that
    // merely came from a stored line.
    naturezaVerificada_ = natureza->AsString();
    c_.Label32->setText(RetornaValorCampo(QStringLiteral("KORVA_MAT.Natureza_Operacao"), QStringLiteral("Nome"),
                                          QStringLiteral("Codigo_Natureza_Operacao"), {}, natureza->Value())
                            .toString());
}

void TAbasItensImpostos::b_gera_tributacaoClick()
{
    if (!opcoes_.telaAntiga) {
        // While NotaImportadaXML is set, the taxes are generated for the imported invoice's key,
        // which the window supplies.
        GeraTributacao(NotaImportadaXML ? detalhe_.ChaveNotaImportada() : Chave());
        AtualizaTributacao();
        return;
    }
    // The header is stored with the lines it now has: both in one
    // transaction, the button off while it runs.
    const bool habilitado = c_.b_gera_tributacao->isEnabled();
    c_.b_gera_tributacao->setEnabled(false);
    try {
        // Commit is reached only when the header was saved and the lines were generated; an
        // exception from either one leaves the block before it.
        platform::db::Transaction transacao(BancoCompartilhado());
        detalhe_.GravaCabecalho();
        GeraTributacao(Chave());
        transacao.Commit();
    } catch (...) {
        // Puts back the state found at the start instead of simply enabling the button.
        c_.b_gera_tributacao->setEnabled(habilitado);
        throw;
    }
    c_.b_gera_tributacao->setEnabled(habilitado);
    AtualizaTributacao();
}

// Keeps the two buttons in step with the current tax line. Without a visible items tab, an empty
// list always allows a line to be added by hand. The add button is only ever switched on here, so
// switching it off is left to others.
void TAbasItensImpostos::HabilitaBotoesTributacao()
{
    const bool abaItens = c_.PageControl1->isTabVisible(c_.PageControl1->indexOf(c_.TabSheetItens));
    c_.b_exclui_tributacao->setEnabled(PodeExcluirLinha(Q_Grid_Tributacao, abaItens));
    if (!abaItens && Q_Grid_Tributacao.IsEmpty())
        c_.b_adiciona_tributacao->setEnabled(true);
}

// Asks, then deletes the current row of whichever tax query it is given. Answering no changes
// nothing, and the caller is not told which way it went.
void TAbasItensImpostos::ExcluiLinha(Query& linhas)
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    platform::db::Transaction transacao(BancoCompartilhado());
    // The order matters. Delete only marks the cached row, ApplyUpdates writes it to the database,
    // and Commit makes it final. CommitUpdates comes last, so the cache gives up the pending
    // change only once the database has accepted it.
    linhas.Delete();
    linhas.ApplyUpdates();
    transacao.Commit();
    linhas.CommitUpdates();
}

void TAbasItensImpostos::b_exclui_tributacaoClick()
{
    if (!c_.b_exclui_tributacao->isEnabled())
        return;
    if (Q_Grid_Tributacao.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe Tributação gerada para ser removida!"), QStringLiteral(".:: Advertência ::."),
                   MB_ICONWARNING);
        platform::Abort();
    }
    ExcluiLinha(Q_Grid_Tributacao);
    // The whole tab is refreshed, not just the lines: the deleted one may have been the last of
    // its nature, which must then leave the box's list.
    AtualizaAba(QStringLiteral("TabSheetImpostos"));
}

void TAbasItensImpostos::b_adiciona_tributacaoClick()
{
    if (!c_.b_adiciona_tributacao->isEnabled())
        return;
    if (c_.Edit1->currentText().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Informe a Natureza de Operação!"), mtError, {mbOK});
        c_.Edit1->setFocus();
        return;
    }
    // Saved before the dialog opens, because the manual line takes the invoice key from the header
    // as soon as it is inserted.
    detalhe_.GravaCabecalho();
    auto& janela = *JanelaTributacao;
    janela.EhFrete = detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger();
    // The dialog gets the nature as a number. BeforePost reads the box again when the line is
    // posted, so the box is expected to stay unchanged while the dialog is open.
    janela.Natureza = c_.Edit1->currentText().trimmed().toDouble();
    janela.CodigoEmpresa = detalhe_.CabecalhoNota().FieldByName("CODIGO_EMPRESA")->Value();
    janela.rtipoimposto->setEnabled(true);
    janela.NovoRegistro(Q_Grid_Tributacao);
    detalhe_.MudancaDePagina();
}

void TAbasItensImpostos::b_add_tributacaoClick()
{
    if (!c_.b_add_tributacao->isEnabled())
        return;
    detalhe_.GravaCabecalho();
    // The dialog's context must be filled before it opens; this also makes sure the query is open
    // for the insert.
    PreparaOutraTributacao();
    JanelaOutraTributacao->NovoRegistro(Q_Outra_Tributacao);
    AtualizaTributacao();
}

void TAbasItensImpostos::b_modifica_tributacaoClick()
{
    if (!c_.b_modifica_tributacao->isEnabled() || Q_Outra_Tributacao.IsEmpty())
        return;
    NotaImportadaXML = false;
    PreparaOutraTributacao();
    JanelaOutraTributacao->AlteraRegistro(Q_Outra_Tributacao);
    AtualizaTributacao();
}

void TAbasItensImpostos::PreparaOutraTributacao()
{
    auto& janela = *JanelaOutraTributacao;
    const Query& n = detalhe_.CabecalhoNota();
    janela.EhFrete = n.FieldByName("EH_FRETE")->AsInteger();
    janela.Situacao = n.FieldByName("SITUACAO")->AsString();
    janela.SequencialCategoria = n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    // Opening the query is what sets codigo_pais, so this has to come before the parameter is read
    // below.
    if (!Q_Outra_Tributacao.Active())
        AbreOutraTributacao();
    janela.CodigoPais = Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais"))->Value();
}

void TAbasItensImpostos::SpeedButton1Click()
{
    c_.Edit1->setFocus();
    const Query& n = detalhe_.CabecalhoNota();
    QString condicao;
    if (n.FieldByName("EH_FRETE")->AsInteger() != 1) {
        const QString ufEmpresa = n.FieldByName("UF_EMPRESA")->AsString();
        const QString ufParceiro = n.FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
        // Narrows the search by where the partner is. Company SP with partner SP gives 'DE', SP
        // with RJ gives 'FE', and SP with EX gives 'EI'. For freight no condition is added, so
        // natures of every type are offered.
        condicao = ufEmpresa == ufParceiro ? QStringLiteral("\n   AND TIPO_NATUREZA = 'DE'")
                   : ufParceiro != u"EX"   ? QStringLiteral("\n   AND TIPO_NATUREZA = 'FE'")
                                           : QStringLiteral("\n   AND TIPO_NATUREZA = 'EI'");
    }
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                       "  FROM KORVA_MAT.NATUREZA_OPERACAO\n WHERE OPERACAO = 'E'")
            + condicao + QStringLiteral("\n ORDER BY NOME"),
        2, 1, 1, pgWordSearch, {});
    // Closing the search without a choice leaves the box and its name as they were.
    if (!escolhida.isValid() || escolhida.isNull())
        return;
    c_.Edit1->setCurrentText(escolhida.toString());
    // Checked at once, since setting the text from code does not fire editingFinished. The check
    // also records the nature, so leaving the box does not repeat it.
    Edit1Exit();
}

void TAbasItensImpostos::b_del_tributacaoClick()
{
    if (!c_.b_del_tributacao->isEnabled() || Q_Outra_Tributacao.IsEmpty())
        return;
    ExcluiLinha(Q_Outra_Tributacao);
}

// --- header amounts ---------------------------------------------------------------

void TAbasItensImpostos::atualizaDadosCustoMedioUnitario()
{
    AbreItens();
    if (Q_Item_Entrada.IsEmpty() || !FormularioItem)
        return;
    Q_Item_Entrada.First();
    if (!RecalculaCustoUnitario(Q_Item_Entrada))
        return;
    // Read again so that the loop below works on the rows as they stand after the recalculation.
    AbreItens();
    // The bulletin check stays out of these saves; the category's switch
    // comes back afterwards, also after a failure.
    int& solicita = detalhe_.SolicitaBoletimOcorrencia();
    // solicita is a reference into the window, so setting it to 0 changes the window's own switch;
    // the old value is kept to put back on either way out.
    const int anterior = solicita;
    solicita = 0;
    try {
        // Each Edit and Post goes through the full item events, with their defaults, checks and
        // save, exactly as if the user had edited the item. BeforeEdit clears vSelecao, so none of
        // these posts is taken for a tick.
        for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) {
            Q_Item_Entrada.Edit();
            FormularioItem->ValorUnitario();
            Q_Item_Entrada.Post();
        }
    } catch (...) {
        solicita = anterior;
        throw;
    }
    solicita = anterior;
}

void TAbasItensImpostos::PesoNota()
{
    // The qualified name reaches the free function that works out the weight; unqualified, it
    // would mean this method.
    AplicaPesoNota(detalhe_.CabecalhoNota(), korva::nota_entrada::PesoNota(Chave()));
}

void TAbasItensImpostos::Valor_Total() { AplicaValorTotal(detalhe_.CabecalhoNota(), detalhe_.ImportacaoCat108()); }

void TAbasItensImpostos::RecalculaImpostoItens()
{
    AcoesRecalculo acoes;
    acoes.FocaValorProdutos = [this] { c_.DBEdit7->setFocus(); };
    // The older "Processar" stores the header along with the rebuilt lines.
    if (opcoes_.telaAntiga)
        acoes.GravaCabecalho = [this] { detalhe_.GravaCabecalho(); };
    // Set before every run because the two layouts differ: only the newer one turns on
    // stRetidoNoCusto.
    Recalculo.stRetidoNoCusto = !opcoes_.telaAntiga;
    // Runs after the recalculation so that the grids show its result: first the items, then the
    // tax lines, which also checks the nature again.
    acoes.AposRecalcular = [this] {
        AbreItens();
        AtualizaTributacao();
    };
    Recalculo.Recalcula(detalhe_.CabecalhoNota(), acoes);
}


}  // namespace korva::nota_entrada
