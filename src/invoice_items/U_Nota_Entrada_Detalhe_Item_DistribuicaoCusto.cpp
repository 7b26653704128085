/*
 * Keeps an entry item's cost rows in a cached query and shows them in a read-only grid, while the
 * row dialog F_Objeto_Custo does the editing. The constructor wires query events, grid, menu and
 * dialog; Abre then adapts captions and columns to the configuration and the invoice category and
 * loads the rows through AbreLinhas. Every post, whatever started it, runs through BeforePost,
 * which is where the rules on value, asset, account and service order are enforced. The item
 * itself belongs to the surrounding form and is reached through Item(), which may be null, and
 * through the callbacks in formulario_. Commands that create cost rows first have the form store
 * the item, and bulk fills end by reopening the query.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_DistribuicaoCusto.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_items/DistribuicaoCustoItem.h"
#include "src/invoice_items/EntradaMaterialItem.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "src/records/invoice/RegistroCustosNotaEntrada.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_DistribuicaoCusto.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

TAbaDistribuicaoCustoItem::TAbaDistribuicaoCustoItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario,
                                                     QWidget* parent)
    : QWidget(parent),
      Q_Objeto_Custo_Empenho(&korva::BancoCompartilhado()),
      itens_(DS_Item_Entrada),
      formulario_(std::move(formulario)),
      ui_(std::make_unique<Ui::TAbaDistribuicaoCustoItem>())
{
    ui_->setupUi(this);
    cxGridDistribuicao = ui_->cxGridDistribuicao;
    b_add_obj_custo_empenho = ui_->b_add_obj_custo_empenho;
    b_modify_obj_custo_empenho = ui_->b_modify_obj_custo_empenho;
    b_exc_obj_custo_empenho = ui_->b_exc_obj_custo_empenho;
    btnDespesa = ui_->btnDespesa;
    Panel5 = ui_->Panel5;
    Edit2 = ui_->Edit2;
    Label29 = ui_->Label29;

    // Rows without a commitment are not listed.
    Q_Objeto_Custo_Empenho.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ o.id_objeto_custo_item_entrada,
       o.sequencial_nota_entrada, o.codigo_material, o.codigo_almoxarifado, o.codigo_empenho, o.codigo_objeto_custo,
       o.valor, o.id_bem, o.quantidade_combustivel, o.km_atual, o.num_os_manutencao_industrial,
       o.quantidade_os_manutencao, o.num_os_frotas, o.versao_registro, b.descricao descricao_bem, b.codigo_bem,
       e.descricao descricao_empenho, oc.descricao descricao_objeto_custo,
       CAST(CASE WHEN o.num_os_frotas IS NOT NULL
                 THEN (SELECT to_char(f.data_abertura, 'DD/MM/YYYY') FROM korva_fro.ordem_servico f
                        WHERE f.numero_ordem_servico = o.num_os_frotas)
                 ELSE (SELECT substr(m.descricao, 1, 255) FROM korva_man.ordem_servico m
                        WHERE m.numero_ordem_servico = o.num_os_manutencao_industrial) END AS varchar(255)) desc_ordem_servico,
       nvl(o.num_os_frotas, o.num_os_manutencao_industrial) num_os_servico
  FROM korva_mat.objeto_custo_item_entrada o
  JOIN korva_ger.empenho e ON e.codigo_empenho = o.codigo_empenho
  LEFT JOIN korva_fis.bem b ON b.id_bem = o.id_bem
  LEFT JOIN korva_ger.objeto_custo oc ON oc.codigo_objeto_custo = o.codigo_objeto_custo
 WHERE o.codigo_material = :codigo_material
   AND o.codigo_almoxarifado = :codigo_almoxarifado
   AND o.sequencial_nota_entrada = :sequencial_nota_entrada
 ORDER BY o.id_objeto_custo_item_entrada)SQL"));
    // The update object receives its statements before it is attached. The query joins several
    // tables for display, so the writes to the cost table come from this object and not from the
    // SELECT.
    korva::registros::PreparaAtualizacaoCustoItem(UPD_Objeto_Custo_Empenho);
    Q_Objeto_Custo_Empenho.SetCachedUpdates(true);
    Q_Objeto_Custo_Empenho.UpdateObject = &UPD_Objeto_Custo_Empenho;
    // A new row gets its key from the sequence at insert time, so the key is already there for the
    // dialog and for links made to the row.
    Q_Objeto_Custo_Empenho.AfterInsert = [this](DataSet& linha) {
        linha.FieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
            ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")));
        // The suggested value is the ADistribuir figure computed at the moment of the insert, so
        // it is worked out afresh for each new row and not remembered from an earlier one.
        linha.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(TotalCustoItem(*Item()).ADistribuir);
        // These three fields are also the WHERE parameters of the SELECT. A row lacking one of
        // them would not come back when AbreLinhas reopens the query.
        for (const char* campo : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
            linha.FieldByName(QLatin1String(campo))->SetValue(Item()->FieldByName(QLatin1String(campo))->Value());
    };
    // The checks run in a fixed order and the first refusal aborts the post, so later ones may
    // count on the earlier ones having passed. The lambda reads F_Objeto_Custo, which is created
    // only at the end of the constructor; that works because no row is posted before then.
    Q_Objeto_Custo_Empenho.BeforePost = [this](DataSet& linha) {
        if (!ValidaValorLinhaCusto(*Item(), linha))
            platform::Abort();
        // The asset is checked by its CODIGO_BEM text, and only when the dialog says that
        // equipment must be informed.
        if (F_Objeto_Custo->InformaEquipamento()
            && !ValidaBemDaLinha(linha, linha.FieldByName(QStringLiteral("CODIGO_BEM"))->AsString()))
            platform::Abort();
        // This is the dialog's own plano_contas_unificado, not the member of the same name in this
        // class, which Abre fills for the panel and the caption.
        if (F_Objeto_Custo->plano_contas_unificado == 1) {
            const QVariant codigo = linha.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
            const ContaCusto conta = ContaContabilDaLinha(codigo, formulario_.Cabecalho("CODIGO_EMPRESA"));
            // The account is written to the row before the cost object is checked against it. With
            // a refusal the abort leaves the row unposted, still holding the account just applied.
            AplicaContaContabil(linha, conta);
            if (!ValidaObjetoCustoDaConta(linha, conta))
                platform::Abort();
            // A null CODIGO_EMPENHO skips only this financial check; the account lookup and the
            // cost object check above have already run for it.
            if (!codigo.isNull() && !ValidaContaFinanceira(codigo, *Item(), formulario_.Cabecalho("CODIGO_EMPRESA")))
                platform::Abort();
        }
        if (F_Objeto_Custo->Frotas() && !ValidaFrotas(linha))
            platform::Abort();
        // With SITUACAO equal to F on the invoice, the industrial maintenance check is left out,
        // while all the other checks still apply.
        if (F_Objeto_Custo->ManutencaoIndustrial() && formulario_.Cabecalho("SITUACAO").toString() != u"F"
            && !ValidaManutencaoIndustrial(linha, Item()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value()))
            platform::Abort();
    };
    // A row that goes frees the trip expense it was made from.
    Q_Objeto_Custo_Empenho.BeforeDelete = [](DataSet& linha) {
        // This must happen before the delete, while the row's key can still be read from the
        // dataset.
        LiberaDespesasDaLinha(linha.FieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))->Value());
    };
    DS_Objeto_Custo_Empenho.SetDataSet(&Q_Objeto_Custo_Empenho);

    cxGridDistribuicao->SetDataSource(&DS_Objeto_Custo_Empenho);
    cxGridDistribuicao->SetReadOnly(true);
    cxGridDistribuicao->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    // The order of this list matters: Abre changes the caption of column index 2, which is
    // CODIGO_EMPENHO (0 is CODIGO_OBJETO_CUSTO, 1 its description). A column inserted before it
    // would receive the wrong title. NUM_OS_SERVICO is computed in the SELECT: it shows
    // num_os_frotas when the row has one, otherwise num_os_manutencao_industrial.
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_OBJETO_CUSTO", "Objeto Custo"}, {"DESCRICAO_OBJETO_CUSTO", "Descrição"}, {"CODIGO_EMPENHO", "Empenho"},
        {"DESCRICAO_EMPENHO", "Descrição"},     {"CODIGO_BEM", "Bem"},                   {"VALOR", "Valor"},
        {"QUANTIDADE_COMBUSTIVEL", "Qtde. Comb"}, {"KM_ATUAL", "Km Atual"},            {"NUM_OS_SERVICO", "OS"},
        {"QUANTIDADE_OS_MANUTENCAO", "Qtde. OS"}};
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = cxGridDistribuicao->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // The footer adds up VALOR over the listed rows: rows of 60.00 and 40.00 show 100.00.
    cxGridDistribuicao->Footer().SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum);
    // Each menu entry points to a button instead of a handler, so a command has a single path.
    // QToolButton::click does nothing on a disabled button, which means that disabling the button
    // also disables its menu entry and shortcut.
    const std::tuple<const char*, QKeySequence, QToolButton*> menu[] = {
        {"Adiciona", QKeySequence(Qt::Key_Insert), b_add_obj_custo_empenho},
        {"Modifica", QKeySequence(Qt::ALT | Qt::Key_Return), b_modify_obj_custo_empenho},
        {"Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exc_obj_custo_empenho},
        {"Despesa", QKeySequence(), btnDespesa}};
    cxGridDistribuicao->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [texto, atalho, botao] : menu) {
        auto* item = new QAction(QString::fromUtf8(texto), cxGridDistribuicao);
        item->setShortcut(atalho);
        // Widget scope keeps Insert and Ctrl+Delete to the moments when the grid has the focus, so
        // they still work as editing keys in the text fields.
        item->setShortcutContext(Qt::WidgetShortcut);
        cxGridDistribuicao->addAction(item);
        // The init-capture copies the button pointer. The lambda outlives this loop, and C++17
        // does not let a structured binding be captured by name.
        On(item, &QAction::triggered, [b = botao] { b->click(); });
    }
    On(cxGridDistribuicao, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) { b_modify_obj_custo_empenho->click(); });
    On(b_add_obj_custo_empenho, &QToolButton::clicked, [this] { b_add_obj_custo_empenhoClick(); });
    On(b_modify_obj_custo_empenho, &QToolButton::clicked, [this] { b_modify_obj_custo_empenhoClick(); });
    On(b_exc_obj_custo_empenho, &QToolButton::clicked, [this] { b_exc_obj_custo_empenhoClick(); });
    On(btnDespesa, &QToolButton::clicked, [this] { btnDespesaClick(); });
    On(ui_->SpeedButton2, &QToolButton::clicked, [this] { SpeedButton2Click(); });
    On(Edit2, &QLineEdit::editingFinished, [this] { Edit2Exit(); });
    On(ui_->SpeedButton1, &QToolButton::clicked, [this] {
        Edit2->setFocus();
        const QVariant tabela = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT id_tabela_rateio AS "Tabela",
       descricao AS "Descrição"
  FROM korva_ger.tabela_rateio)SQL"),
                                                        1, 2, 1, pgWordSearch);
        // A null result means that no table was chosen, and the code typed before stays as it was.
        if (tabela.isNull())
            return;
        Edit2->setText(tabela.toString());
        // QLineEdit::setText does not emit editingFinished, so the description lookup has to be
        // called by hand after the code is filled in.
        Edit2Exit();
    });
    korva::LigaF3(Edit2, ui_->SpeedButton1);

    // The dialog has no owner and lives in the unique_ptr. It is a member declared after the query
    // and data source it is bound to, so it is destroyed before them.
    F_Objeto_Custo.reset(CreateForm<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>(nullptr));
    // The item is handed over as a function and not as a pointer, so the dialog asks for the
    // current dataset at each use. The third function lets it find out whether the current row is
    // tied to a trip expense.
    F_Objeto_Custo->Vincula(DS_Objeto_Custo_Empenho, {formulario_.Cabecalho, [this] { return Item(); },
                                                      [this] { return LinhaDeDespesa(); }});
}

// Defined here because the header only forward-declares the dialog and Ui types, and unique_ptr
// needs the complete types to delete them.
TAbaDistribuicaoCustoItem::~TAbaDistribuicaoCustoItem() = default;

// Reloads the grid for the current item. It closes first, so without an item the query stays
// closed and the grid shows no rows of a previous item.
void TAbaDistribuicaoCustoItem::AbreLinhas()
{
    Q_Objeto_Custo_Empenho.Close();
    if (!Item())
        return;
    // Parameter names are the field names in lower case: CODIGO_MATERIAL fills :codigo_material. A
    // rename on either side breaks this pairing.
    for (const char* campo : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
        Q_Objeto_Custo_Empenho.ParamByName(QString::fromLatin1(campo).toLower())
            ->SetValue(Item()->FieldByName(QLatin1String(campo))->Value());
    Q_Objeto_Custo_Empenho.Open();
    const std::pair<const char*, const char*> formatos[] = {{"VALOR", ",0.00"},
                                                            {"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"},
                                                            {"KM_ATUAL", "##,###,##0"},
                                                            {"QUANTIDADE_OS_MANUTENCAO", "###,###,##0.00"}};
    // The formats are set on the fields after Open, again on every reload, and change only how the
    // numbers are shown.
    for (const auto& [campo, formato] : formatos)
        Q_Objeto_Custo_Empenho.FieldByName(QLatin1String(campo))->DisplayFormat = QLatin1String(formato);
}

void TAbaDistribuicaoCustoItem::Abre()
{
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Panel5->setVisible(plano_contas_unificado == 1);
    // Trip expenses are for categories that use them.
    btnDespesa->setEnabled(
        korva::sql::Valor(QStringLiteral(R"SQL(SELECT nvl(c.utiliza_despesa_viagem, 0)
  FROM korva_mat.nota_entrada n
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE n.sequencial_nota_entrada = :nota)SQL"),
                          {{"nota", formulario_.Cabecalho("SEQUENCIAL_NOTA_ENTRADA")}})
            .toInt()
        == 1);
    // Relies on the column order set in the constructor, where index 2 is CODIGO_EMPENHO.
    cxGridDistribuicao->Columns()[2]->Title().SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                                      : QStringLiteral("Empenho"));
    // Fuel columns for a fuel on a category that asks for the asset; order
    // columns where the category requires maintenance orders.
    const auto categoria = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nvl(c.informar_equipamento_item, 0) informar_equipamento,
       nvl(c.exige_os_mnt_aplicacao_direta, 0) exige_os
  FROM korva_mat.nota_entrada n
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
 WHERE n.sequencial_nota_entrada = :nota)SQL"),
                                            {{"nota", formulario_.Cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
    // If the invoice has no category row, both flags are false and the fuel and order columns are
    // all hidden. The query turns null flags into 0, so they count as not set.
    const bool equipamento = !categoria->IsEmpty() && categoria->FieldByName(QStringLiteral("INFORMAR_EQUIPAMENTO"))->AsInteger() == 1;
    const bool ordens = !categoria->IsEmpty() && categoria->FieldByName(QStringLiteral("EXIGE_OS"))->AsInteger() == 1;
    // The order of the conditions matters: Item() is tested before it is dereferenced, and the
    // fuel family lookup runs only when the category asks for the equipment.
    const bool combustivel = equipamento && Item()
                             && korva::itens_entrada::MaterialFamiliaCombustivel(Item()->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value(),
                                                                                 formulario_.Cabecalho("CODIGO_EMPRESA"));
    auto& colunas = cxGridDistribuicao->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        const QString campo = colunas[i]->FieldName();
        // Columns are found by field name here, so their position does not matter. For example, a
        // fuel item on a category with informar_equipamento 1 and exige_os 0 shows Qtde. Comb and
        // Km Atual but hides OS and Qtde. OS.
        if (campo == u"QUANTIDADE_COMBUSTIVEL" || campo == u"KM_ATUAL")
            colunas[i]->SetVisible(combustivel);
        else if (campo == u"NUM_OS_SERVICO" || campo == u"QUANTIDADE_OS_MANUTENCAO")
            colunas[i]->SetVisible(ordens);
    }
    AbreLinhas();
}

bool TAbaDistribuicaoCustoItem::LinhaDeDespesa()
{
    // The tests for an open and non-empty query come first because the key is read from the
    // current row. Without a row the answer is false and the database is not asked.
    return Q_Objeto_Custo_Empenho.Active() && !Q_Objeto_Custo_Empenho.IsEmpty()
           && korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada = :id"),
                                 {{"id", Q_Objeto_Custo_Empenho.FieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))->Value()}});
}

// Brings an item that is only being browsed into edit state before the form's callback stores it.
// An item already in Edit or Insert is left as it is, so pending changes are kept.
void TAbaDistribuicaoCustoItem::GravaItem()
{
    if (Item() && Item()->State() != DataSetState::Edit && Item()->State() != DataSetState::Insert)
        Item()->Edit();
    if (formulario_.GravaItem)
        formulario_.GravaItem();
}

void TAbaDistribuicaoCustoItem::b_add_obj_custo_empenhoClick()
{
    if (!b_add_obj_custo_empenho->isEnabled() || !Item())
        return;
    // The form's warehouse check runs only for a code above zero and only if the form supplied the
    // callback. It comes before GravaItem, so a refused warehouse is not stored.
    if (Item()->FieldByName("CODIGO_ALMOXARIFADO")->AsFloat() > 0 && formulario_.AlmoxarifadoValido
        && !formulario_.AlmoxarifadoValido())
        return;
    GravaItem();
    // The total is taken after the item was stored, so the check for room for another row works
    // with the item as it stands after GravaItem.
    if (!ValidaSaldoParaAdicionar(TotalCustoItem(*Item())))
        return;
    if (!korva::itens_entrada::ValidaNotaAlmoxarifado(*Item()))
        platform::Abort();
    if (!Q_Objeto_Custo_Empenho.Active())
        AbreLinhas();
    F_Objeto_Custo->NovoRegistro(Q_Objeto_Custo_Empenho);
    // The lock follows whether rows exist once the dialog call returns, not whether a row was
    // added: a cancelled first row leaves the query empty and the material free.
    if (formulario_.TravaMaterial)
        formulario_.TravaMaterial(!Q_Objeto_Custo_Empenho.IsEmpty());
}

void TAbaDistribuicaoCustoItem::b_modify_obj_custo_empenhoClick()
{
    GravaItem();
    if (b_modify_obj_custo_empenho->isEnabled() && Q_Objeto_Custo_Empenho.Active() && !Q_Objeto_Custo_Empenho.IsEmpty())
        F_Objeto_Custo->AlteraRegistro(Q_Objeto_Custo_Empenho);
}

void TAbaDistribuicaoCustoItem::b_exc_obj_custo_empenhoClick()
{
    if (!Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty())
        return;
    F_Objeto_Custo->ExcluiRegistro(Q_Objeto_Custo_Empenho);
    // Deleting the last row passes false and so releases the material; while other rows remain it
    // stays locked.
    if (formulario_.TravaMaterial)
        formulario_.TravaMaterial(!Q_Objeto_Custo_Empenho.IsEmpty());
}

void TAbaDistribuicaoCustoItem::btnDespesaClick()
{
    if (!Item())
        return;
    if (formulario_.GravaItem)
        formulario_.GravaItem();
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> despesas(
        CreateForm<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(nullptr, *Item()));
    // The destructor of this local reloads the rows however the function is left, also when Abre
    // or ShowModal throws. Being declared after the window, it runs first, while the window still
    // exists.
    struct Reabre {
        TAbaDistribuicaoCustoItem* aba;
        ~Reabre() { aba->AbreLinhas(); }
    } reabre{this};
    despesas->Abre(formulario_.Cabecalho("CODIGO_EMPRESA"), formulario_.Cabecalho("CODIGO_FORNECEDOR"));
    despesas->ShowModal();
}

void TAbaDistribuicaoCustoItem::Edit2Exit()
{
    const QString codigo = Edit2->text().trimmed();
    if (codigo.isEmpty())
        return;
    // The code is text from the edit field, so the statement casts it to a number to compare it
    // with the key.
    Label29->setText(korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_ger.tabela_rateio "
                                                      "WHERE id_tabela_rateio = CAST(:id AS numeric)"),
                                       {{"id", codigo}})
                         .toString());
}

void TAbaDistribuicaoCustoItem::SpeedButton2Click()
{
    GravaItem();
    if (Edit2->text().trimmed().isEmpty())
        return;
    // The question shows Label29, the description that Edit2Exit looked up for the code, so the
    // user confirms the table by name.
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(Label29->text()),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    IncluiDistribuicaoTabelaRateio(Edit2->text().trimmed(), *Item());
    // The helper receives only the table code and the item, not this query, so the new rows appear
    // in the grid only after this reload.
    AbreLinhas();
}
