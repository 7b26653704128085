/*
 * Runs the asset tab of an invoice item: asset data, depreciation, serial and plate numbers,
 * locations, and the CIAP credit with its instalments. Abre reads the category's asset control
 * into Operacao, and that letter ("A", "T", "R" or empty) decides which edits, tabs and columns
 * the other methods show or unlock. Edits are bound to the item dataset, and their exit handlers
 * pass the item to the rules in PatrimonioItem. Three side lists, keyed by the item, write their
 * own rows when posted and are reread through AbreLista. Steps that depend on a stored item first
 * call the form's GravaItem or Grava callback, so a save can happen in the middle of a handler and
 * change the item's state.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Patrimonio.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/ControlFocus.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/invoice_items/PatrimonioItem.h"
#include "src/records/tabela/GravaAoPostar.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Patrimonio.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

namespace {

// The description of an active cost object; empty for an inactive or missing one.
QString DescricaoObjetoCustoAtivo(const QVariant& codigo)
{
    // A missing row and an inactive one give the same empty text, so callers can only tell
    // "usable" from "not usable".
    return korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_ger.objeto_custo "
                                            "WHERE codigo_objeto_custo = :codigo AND ativo = 1"),
                             {{"codigo", codigo}})
        .toString();
}

// Adds the columns in the order given. Other code reaches them by position (Columns()[3] is the
// instalment value, Columns()[0] the location's cost object), so reordering a list means changing
// those indexes too.
void Colunas(DBGrid* grade, std::initializer_list<std::tuple<const char*, const char*, bool>> colunas)
{
    for (const auto& [campo, titulo, somenteLeitura] : colunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        coluna->SetReadOnly(somenteLeitura);
    }
}

}  // namespace

// Builds the whole tab once: field bindings, events, SQL of the three lists and their grids. No
// list is opened here; that waits for Abre, when the item and the note's header can be read.
TAbaPatrimonioItem::TAbaPatrimonioItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario, QWidget* parent)
    : QWidget(parent),
      Q_SeriePlaca(&korva::BancoCompartilhado()),
      Q_Localizacao_Bem(&korva::BancoCompartilhado()),
      Q_CiapBem(&korva::BancoCompartilhado()),
      itens_(DS_Item_Entrada),
      formulario_(std::move(formulario)),
      ui_(std::make_unique<Ui::TAbaPatrimonioItem>())
{
    // Must come first: the member pointers below are copies of widgets that exist only after
    // setupUi has run.
    ui_->setupUi(this);
    DBEdit34 = ui_->DBEdit34;
    DBEdit27 = ui_->DBEdit27;
    DBEdit31 = ui_->DBEdit31;
    DBValorCredito = ui_->DBValorCredito;
    cbGerarCIAP = ui_->cbGerarCIAP;
    cbNumeroParcela = ui_->cbNumeroParcela;
    edtValorParcela = ui_->edtValorParcela;
    bGerarParcelas = ui_->bGerarParcelas;
    tsDepreciacao = ui_->tsDepreciacao;

    // Each edit carries its field name in the "dataField" property of the form, so a new bound
    // edit needs that property rather than a line here.
    for (auto* edit : findChildren<DBEdit*>()) {
        edit->SetDataSource(&itens_);
        edit->SetDataField(edit->property("dataField").toString());
    }
    ui_->DBMemoComplemento->SetDataSource(&itens_);
    ui_->DBMemoComplemento->SetDataField(QStringLiteral("COMPLEMENTO_BEM"));
    cbGerarCIAP->SetDataSource(&itens_);
    cbGerarCIAP->SetDataField(QStringLiteral("GERAR_CIAP_BEM"));
    cbGerarCIAP->SetValueChecked(QStringLiteral("1"));
    cbGerarCIAP->SetValueUnchecked(QStringLiteral("0"));
    // The blank first entry stands for "no count" and makes each index equal its number: index 0
    // is empty, index 48 is "48".
    QStringList contagens{QString()};
    for (int n = 1; n <= 48; ++n)
        contagens << QString::number(n);
    cbNumeroParcela->SetItems(contagens);
    cbNumeroParcela->SetStyle(DBComboBox::DropDownList);
    cbNumeroParcela->setMaxVisibleItems(13);
    cbNumeroParcela->SetDataSource(&itens_);
    cbNumeroParcela->SetDataField(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));

    DBEdit34->OnEnter = [this] { DBEdit34Enter(); };
    DBEdit34->OnExit = [this] { DBEdit34Exit(); };
    ui_->DBEdit22->OnExit = [this] { DBEdit22Exit(); };
    DBEdit31->OnExit = [this] { DBEdit31Exit(); };
    ui_->DBEdit29->OnExit = [this] { DBEdit29Exit(); };
    ui_->DBEdit25->OnExit = [this] { DBEdit25Exit(); };
    ui_->DBEdit24->OnExit = [this] { DBEdit24Exit(); };
    ui_->DBEdit28->OnExit = [this] { DBEdit28Exit(); };
    On(ui_->btnBem, &QToolButton::clicked, [this] { btnBemClick(); });
    On(ui_->btnCategoriaBem, &QToolButton::clicked, [this] { btnCategoriaBemClick(); });
    korva::LigaF3(ui_->DBEdit29, ui_->btnBem);
    korva::LigaF3(ui_->DBEdit22, ui_->btnCategoriaBem);
    On(ui_->btnMarcaBem, &QToolButton::clicked, [this] { btnMarcaBemClick(); });
    On(ui_->btnModeloBem, &QToolButton::clicked, [this] { btnModeloBemClick(); });
    On(ui_->btnLocalBem, &QToolButton::clicked, [this] { btnLocalBemClick(); });
    korva::LigaF3(ui_->DBEdit25, ui_->btnMarcaBem);
    korva::LigaF3(ui_->DBEdit24, ui_->btnModeloBem);
    korva::LigaF3(ui_->DBEdit28, ui_->btnLocalBem);
    ui_->DBEdit23->OnExit = [this] { DBEdit23Exit(); };
    On(ui_->btnObjetoCustoBem, &QToolButton::clicked, [this] { btnObjetoCustoBemClick(); });
    On(ui_->btnResponsavelBem, &QToolButton::clicked, [this] { btnResponsavelBemClick(); });
    On(ui_->btnAgregado, &QToolButton::clicked, [this] { btnAgregadoClick(); });
    // Unlike the other edits this one works from editingFinished, which Qt emits on Enter as well
    // as on losing focus. The handler may therefore run twice for one code and has to give the
    // same result each time.
    On(ui_->DBEdit35, &QLineEdit::editingFinished, [this] { DBEdit35Exit(); });
    korva::LigaF3(ui_->DBEdit23, ui_->btnObjetoCustoBem);
    korva::LigaF3(ui_->DBEdit33, ui_->btnResponsavelBem);
    korva::LigaF3(ui_->DBEdit35, ui_->btnAgregado);
    cbGerarCIAP->OnClick = [this] { cbGerarCIAPClick(); };
    // Remembers the credit as it stood on entry; DBValorCreditoExit compares against it to tell a
    // real change from just passing through.
    DBValorCredito->OnEnter = [this] {
        if (Item())
            valorBaseCiapOld = Item()->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"))->AsDecimal();
    };
    DBValorCredito->OnExit = [this] { DBValorCreditoExit(); };
    cbNumeroParcela->OnChange = [this] { cbNumeroParcelaChange(); };
    // IsControlExit picks out the focus losses that count as leaving the box; the exit rules run
    // for those only.
    OnEvent(cbNumeroParcela, QEvent::FocusOut, [this](QEvent& evento) {
        if (IsControlExit(static_cast<QFocusEvent&>(evento)))
            cbNumeroParcelaExit();
        return false;
    });
    On(bGerarParcelas, &QToolButton::clicked, [this] { bGerarParcelasClick(); });
    On(ui_->btnAdicionaLocalizacao, &QToolButton::clicked, [this] { btnAdicionaLocalizacaoClick(); });
    On(ui_->btnExcluiLocalizacao, &QToolButton::clicked, [this] { btnExcluiLocalizacaoClick(); });
    On(ui_->pcPatrimonio, &QTabWidget::currentChanged, [this](int) { pcPatrimonioChange(); });

    // The sequence number is computed over the same id that orders the rows, so it runs 1, 2, 3
    // down the grid. The left join keeps rows that have no asset yet, with an empty asset code.
    Q_SeriePlaca.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ row_number() OVER (ORDER BY s.id_item_entrada_bem) seq,
       s.id_item_entrada_bem, s.sequencial_item_entrada, s.id_bem, s.numero_serie, s.numero_placa_registro, b.codigo_bem
  FROM korva_mat.item_entrada_bem s
  LEFT JOIN korva_fis.bem b ON b.id_bem = s.id_bem
 WHERE s.sequencial_item_entrada = :sequencial_item_entrada
 ORDER BY s.id_item_entrada_bem)SQL"));
    // Only the two editable columns are written. The asset code comes from the join and the
    // sequence is computed, so neither belongs in the update.
    Upd_SeriePlaca.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_mat.item_entrada_bem
   SET numero_serie = :numero_serie, numero_placa_registro = :numero_placa_registro
 WHERE id_item_entrada_bem = :OLD_id_item_entrada_bem)SQL"));
    // Each posted or deleted row is written at once.
    korva::registros::GravaAoPostar(Q_SeriePlaca, Upd_SeriePlaca);
    // Serial rows belong to the assets: none is added or removed here.
    Q_SeriePlaca.BeforeInsert = [](DataSet&) { platform::Abort(); };
    Q_SeriePlaca.BeforeDelete = [](DataSet&) { platform::Abort(); };
    DS_SeriePlaca.SetDataSet(&Q_SeriePlaca);
    ui_->grdSeriePlaca->SetDataSource(&DS_SeriePlaca);
    Colunas(ui_->grdSeriePlaca, {{"SEQ", "Seq", true},
                                 {"CODIGO_BEM", "Código Bem", true},
                                 {"NUMERO_SERIE", "Número de Série", false},
                                 {"NUMERO_PLACA_REGISTRO", "Número Placa (Registro)", false}});

    // Locations whose cost object does not exist are not listed.
    Q_Localizacao_Bem.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ l.id_localizacao_bem, l.sequencial_item_entrada,
       l.codigo_objeto_custo, o.descricao, l.quantidade
  FROM korva_fis.localizacao_bem l
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = l.codigo_objeto_custo
 WHERE l.sequencial_item_entrada = :sequencial_item_entrada
 ORDER BY l.id_localizacao_bem)SQL"));
    // The description is left out because it comes from the joined cost object; it sits in the row
    // for display only.
    Upd_Localizacao_Bem.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_fis.localizacao_bem
       (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
VALUES (:id_localizacao_bem, :sequencial_item_entrada, :codigo_objeto_custo, :quantidade))SQL"));
    Upd_Localizacao_Bem.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_fis.localizacao_bem
   SET codigo_objeto_custo = :codigo_objeto_custo, quantidade = :quantidade
 WHERE id_localizacao_bem = :OLD_id_localizacao_bem)SQL"));
    Upd_Localizacao_Bem.DeleteSQL.SetText(
        QStringLiteral("DELETE FROM korva_fis.localizacao_bem WHERE id_localizacao_bem = :OLD_id_localizacao_bem"));
    // Each posted or deleted row is written at once.
    korva::registros::GravaAoPostar(Q_Localizacao_Bem, Upd_Localizacao_Bem);
    // Takes the handler that GravaAoPostar has just installed, so it must stay after that call.
    // The wrapper runs it first, which puts the row in the database before the sum is taken.
    const auto gravaLocalizacao = Q_Localizacao_Bem.AfterPost;
    const auto somaLocalizacao = [this, gravaLocalizacao](DataSet& lista) {
        gravaLocalizacao(lista);
        // The sum is asked for by item key instead of being added up from the grid's rows, so it
        // depends on the write in the line above.
        const Decimal soma = SomaLocalizacaoBem(ChaveItem());
        ui_->lblSomaLocalizacao->setText(korva::FormatFloat(QStringLiteral("0"), soma));
        // A sum that fails the check only sends the focus back to the grid. The row has already
        // been posted and written by then, so nothing is undone.
        if (!ValidaSomaLocalizacao(soma, Item()->FieldByName(QStringLiteral("QUANTIDADE_CONVERSAO"))->AsDecimal()))
            ui_->grdLocalizacao->setFocus();
    };
    Q_Localizacao_Bem.AfterPost = somaLocalizacao;
    // This replaces the AfterDelete handler, so a deletion runs the handler taken from AfterPost
    // and then refreshes the sum in the same way.
    Q_Localizacao_Bem.AfterDelete = somaLocalizacao;
    // A new row gets its own id from the sequence and the key of the current item. Without the
    // item key it would not come back when the list is reread.
    Q_Localizacao_Bem.AfterInsert = [this](DataSet& linha) {
        linha.FieldByName(QStringLiteral("ID_LOCALIZACAO_BEM"))
            ->SetValue(korva::RetornaSequencial(QStringLiteral("korva_fis.sq_localizacao_bem")));
        linha.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->SetValue(ChaveItem());
    };
    DS_Localizacao_Bem.SetDataSet(&Q_Localizacao_Bem);
    ui_->grdLocalizacao->SetDataSource(&DS_Localizacao_Bem);
    Colunas(ui_->grdLocalizacao, {{"CODIGO_OBJETO_CUSTO", "Objeto Custo", false},
                                  {"DESCRICAO", "Descrição", true},
                                  {"QUANTIDADE", "Quantidade", false}});
    // The cost object of a row is picked from a list too (its cell button, F3).
    ui_->grdLocalizacao->Columns()[0]->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    // The cursor skips the description, which follows the cost object code and is not typed.
    ui_->grdLocalizacao->Columns()[1]->SetFocusable(false);
    ui_->grdLocalizacao->OnEditButtonClick = [this](GridColumn&) { ObjetoCustoLocalizacaoClick(); };
    // Any key other than F3 gives false without touching the cell button; for F3 the result is
    // whatever EditButtonClick reports.
    OnEvent(ui_->grdLocalizacao, QEvent::KeyPress, [this](QEvent& evento) {
        return static_cast<QKeyEvent&>(evento).key() == Qt::Key_F3 && ui_->grdLocalizacao->EditButtonClick();
    });
    ui_->grdLocalizacao->Footer().SetAggregate(QStringLiteral("QUANTIDADE"), GridFooter::Aggregate::Sum);
    const std::tuple<const char*, QKeySequence, QToolButton*> menuLocalizacao[] = {
        {"Adiciona", QKeySequence(Qt::Key_Insert), ui_->btnAdicionaLocalizacao},
        {"Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), ui_->btnExcluiLocalizacao}};
    // With this policy Qt builds the context menu from the grid's own actions. The same actions
    // carry the shortcuts, limited by WidgetShortcut to the time the grid itself has the focus.
    ui_->grdLocalizacao->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const auto& [texto, atalho, botao] : menuLocalizacao) {
        auto* item = new QAction(QString::fromUtf8(texto), ui_->grdLocalizacao);
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WidgetShortcut);
        ui_->grdLocalizacao->addAction(item);
        // The menu entry clicks the real button, so a disabled button also blocks the menu and the
        // shortcut. The pointer is copied into a named capture because C++17 does not let a lambda
        // capture a structured binding directly.
        On(item, &QAction::triggered, [b = botao] { b->click(); });
    }

    // Year and month of each instalment: the entry date plus (row read − 1) months.
    Q_CiapBem.SQL().SetText(QStringLiteral(R"SQL(SELECT c.id_item_entrada_bem_ciap, c.sequencial_item_entrada, c.numero_parcela,
       c.valor, to_char(add_months(CAST(:data_aquisicao AS date), CAST(c.lida - 1 AS integer)), 'YYYY') ano,
       to_char(add_months(CAST(:data_aquisicao AS date), CAST(c.lida - 1 AS integer)), 'MM') mes,
       sum(c.valor) OVER () total_parcelas
  FROM (SELECT x.*, row_number() OVER () lida FROM korva_mat.item_entrada_bem_ciap x
         WHERE x.sequencial_item_entrada = :sequencial_item_entrada) c
 ORDER BY c.numero_parcela)SQL"));
    // Year, month and total are computed by the select, so the instalment's value is the one
    // column to write back.
    Upd_CiapBem.ModifySQL.SetText(QStringLiteral(
        "UPDATE korva_mat.item_entrada_bem_ciap SET valor = :valor WHERE id_item_entrada_bem_ciap = :OLD_id_item_entrada_bem_ciap"));
    // Each posted or deleted row is written at once.
    korva::registros::GravaAoPostar(Q_CiapBem, Upd_CiapBem);
    // Instalments are made by GeraParcelasCiap and removed by ExcluiParcelasCiap as a whole set;
    // the grid may neither add nor delete single ones.
    Q_CiapBem.BeforeInsert = [](DataSet&) { platform::Abort(); };
    Q_CiapBem.BeforeDelete = [](DataSet&) { platform::Abort(); };
    DS_CiapBem.SetDataSet(&Q_CiapBem);
    ui_->grdCiap->SetDataSource(&DS_CiapBem);
    // The value column starts read-only. Abre, the tab change and the CIAP tick unlock it for a
    // transfer.
    Colunas(ui_->grdCiap, {{"NUMERO_PARCELA", "Parcela", true}, {"ANO", "Ano", true}, {"MES", "Mês", true},
                           {"VALOR", "Valor", true}});
    // Number, year and month take no focus, which leaves the value as the column the cursor can
    // reach.
    for (int coluna = 0; coluna < 3; ++coluna)
        ui_->grdCiap->Columns()[coluna]->SetFocusable(false);
    ui_->grdCiap->Footer().SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum);
}

// Defined here because destroying the unique_ptr needs the complete Ui type, which the generated
// header included above provides.
TAbaPatrimonioItem::~TAbaPatrimonioItem() = default;

// The gate before writing to the item. True also guarantees that Item() is not null, which the
// handlers rely on when they dereference it right after the test.
bool TAbaPatrimonioItem::ItemEmEdicao() const
{
    return Item() && (Item()->State() == DataSetState::Edit || Item()->State() == DataSetState::Insert);
}

// Without an item the key is a null value. Used as a query parameter it equals no row, so the
// lists open empty instead of showing another item's rows.
QVariant TAbaPatrimonioItem::ChaveItem() const
{
    return Item() ? Item()->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value() : QVariant();
}

// Closes, binds the current item's key and opens again, so it serves both as first opening and as
// refresh. Display formats and the change handler are set after every Open, on the fields of the
// list just opened.
void TAbaPatrimonioItem::AbreLista(platform::db::Query& lista)
{
    lista.Close();
    lista.ParamByName(QStringLiteral("sequencial_item_entrada"))->SetValue(ChaveItem());
    // Instalment months count from the note's entry date. With an entry on 15/11/2024 the first
    // row read adds 0 months and shows 2024 and 11; the third adds 2 and shows 2025 and 01.
    if (&lista == &Q_CiapBem)
        lista.ParamByName(QStringLiteral("data_aquisicao"))->SetValue(formulario_.Cabecalho("DATA_ENTRADA"));
    lista.Open();
    // Three decimals are shown, matching the instalment value edit. The second section puts the
    // minus sign before the currency.
    if (&lista == &Q_CiapBem)
        lista.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral("R$ ,0.000;-R$ ,0.000");
    if (&lista == &Q_Localizacao_Bem) {
        lista.FieldByName(QStringLiteral("QUANTIDADE"))->DisplayFormat = QStringLiteral("0");
        // A cost object chosen or typed in a row names itself (active ones only).
        lista.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->OnChange = [&lista](platform::db::Field& campo) {
            // An inactive or unknown code clears the description but leaves the typed code in the
            // row. Setting the code from the search list passes through here too, so
            // ObjetoCustoLocalizacaoClick does not fill the description itself.
            const QString descricao = DescricaoObjetoCustoAtivo(campo.Value());
            auto* f = lista.FieldByName(QStringLiteral("DESCRICAO"));
            if (descricao.isEmpty())
                f->Clear();
            else
                f->SetAsString(descricao);
        };
    }
}

// Brings the tab in line with the current item and note. Operacao has to be set first, since the
// visibility methods, the read-only rules and the aggregate tab all read it.
void TAbaPatrimonioItem::Abre()
{
    const ControlePatrimonio controle = ControlePatrimonioDaCategoria(formulario_.Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"));
    // When the control value is not 1, Operacao stays empty. Every later test for "A", "T" or "R"
    // then fails, which hides the return fields and keeps instalment values read-only.
    Operacao = controle.Controle == 1 ? controle.Operacao : QString();
    // Both start from the stored code. codBemOld keeps it as the baseline against which
    // DBEdit34Exit decides whether the code was changed.
    codBemOld = codBemNew = Item() ? Item()->FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"))->AsString() : QString();
    valorBaseCiapOld = Item() ? Item()->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"))->AsDecimal() : Decimal();
    const bool gera = controle.GeraBens();
    for (QWidget* w : {static_cast<QWidget*>(DBEdit34), static_cast<QWidget*>(ui_->lbl_DBEdit34)})
        w->setVisible(gera);
    for (QWidget* w : {static_cast<QWidget*>(ui_->DBEdit29), static_cast<QWidget*>(ui_->lbl_DBEdit29),
                       static_cast<QWidget*>(ui_->btnBem)})
        w->setVisible(Operacao == u"R");
    MostraPorOperacao();
    // Instalment values can be typed only for operation "T" and while the note's status is not
    // "F"; pcPatrimonioChange applies the same pair of conditions again.
    ui_->grdCiap->Columns()[3]->SetReadOnly(Operacao != u"T" || formulario_.Cabecalho("SITUACAO").toString() == u"F");
    // A ticked box is not enough: the CIAP fields also need a category that generates assets.
    MostraCiap(cbGerarCIAP->isChecked() && gera);
    for (auto* lista : {&Q_SeriePlaca, &Q_Localizacao_Bem, &Q_CiapBem})
        AbreLista(*lista);
    // The asset's cost object is chosen only for an asset back from repair.
    for (QWidget* w : {static_cast<QWidget*>(ui_->DBEdit23), static_cast<QWidget*>(ui_->btnObjetoCustoBem)})
        w->setEnabled(Operacao == u"R");
    const QVariant objeto = Item() ? Item()->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM"))->Value() : QVariant();
    ui_->lblDescObjetoCusto->setText(DescricaoObjetoCustoAtivo(objeto));
    // The item stores the aggregate's id while the edit shows its code, so the code is looked up
    // here by id. DBEdit35Exit makes the opposite conversion.
    const auto agregado = korva::sql::Abre(QStringLiteral("SELECT codigo_bem, descricao FROM korva_fis.bem WHERE id_bem = :id"),
                                           {{"id", Item() ? Item()->FieldByName(QStringLiteral("ID_AGREGADO"))->Value() : QVariant()}});
    ui_->DBEdit35->setText(agregado->IsEmpty() ? QString() : agregado->FieldByName(QStringLiteral("CODIGO_BEM"))->AsString());
    ui_->lblDescAgregado->setText(agregado->IsEmpty() ? QString() : agregado->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    MostraAgregado();
}

// Sets edits and tabs for the three known operations. With any other value it returns at once and
// leaves the widgets as they were.
void TAbaPatrimonioItem::MostraPorOperacao()
{
    const bool retorno = Operacao == u"R";
    if (Operacao != u"A" && Operacao != u"T" && !retorno)
        return;
    // No item counts as an empty field, so the edits stay enabled in that case.
    const auto nulo = [this](const char* campo) {
        return !Item() || Item()->FieldByName(QLatin1String(campo))->IsNull();
    };
    // A code already given is kept.
    DBEdit34->setEnabled(nulo("CODIGO_BEM_INICIAL"));
    for (QWidget* w : {static_cast<QWidget*>(ui_->DBEdit29), static_cast<QWidget*>(ui_->btnBem)})
        w->setEnabled(nulo("CODIGO_BEM"));
    // An asset back from repair keeps the register's description.
    ui_->DBEdit21->SetReadOnly(retorno);
    korva::DefineCor(ui_->DBEdit21, retorno ? korva::clMenu() : korva::clWhite());
    for (QWidget* w : {static_cast<QWidget*>(ui_->DBEdit30), static_cast<QWidget*>(ui_->lbl_DBEdit30)})
        w->setVisible(Operacao != u"A");
    auto* abas = ui_->pcPatrimonio;
    // A return hides these four tabs. For the other operations all four are shown here, and the
    // depreciation tab is then decided separately further down.
    for (QWidget* aba : {static_cast<QWidget*>(tsDepreciacao), static_cast<QWidget*>(ui_->tsSeriePlaca),
                         static_cast<QWidget*>(ui_->tsCiap), static_cast<QWidget*>(ui_->tsLocalizacao)})
        abas->setTabVisible(abas->indexOf(aba), !retorno);
    // Goes back to the main data tab, so that opening another item does not stay on a tab meant
    // for the previous one. If the current tab changes, pcPatrimonioChange runs as a consequence.
    abas->setCurrentWidget(ui_->tsDados);
    if (retorno)
        return;
    // Depreciation of the item's asset category (the flag the item holds when
    // its dataset carries it): a category with a rate gives life and rate.
    const auto categoria = korva::sql::Abre(QStringLiteral("SELECT nvl(calcular_depreciacao, 0) calcular_depreciacao, "
                                                           "nvl(taxa_depreciacao, 0) taxa_depreciacao "
                                                           "FROM korva_fis.categoria WHERE id_categoria = :id"),
                                            {{"id", Item() ? Item()->FieldByName(QStringLiteral("ID_CATEGORIA_BEM"))->Value()
                                                           : QVariant()}});
    // When the item's dataset has this field it decides alone, even if it says 0 and the category
    // says 1. The category's own flag is used only when the field does not exist.
    const auto* calcula = Item() ? Item()->FindField(QStringLiteral("CALCULAR_DEPRECIACAO")) : nullptr;
    const bool deprecia = calcula ? calcula->AsInteger() == 1
                                  : !categoria->IsEmpty()
                                        && categoria->FieldByName(QStringLiteral("CALCULAR_DEPRECIACAO"))->AsInteger() == 1;
    abas->setTabVisible(abas->indexOf(tsDepreciacao), deprecia);
    if (!deprecia)
        return;
    // A category with a rate of 10 locks life and rate and greys them; a rate of 0, or no category
    // found, leaves both open for typing.
    const bool trava = !categoria->IsEmpty()
                       && categoria->FieldByName(QStringLiteral("TAXA_DEPRECIACAO"))->AsDecimal() != platform::Decimal();
    for (DBEdit* edit : {DBEdit27, DBEdit31}) {
        edit->setEnabled(!trava);
        korva::DefineCor(edit, trava ? korva::clMenu() : korva::clWhite());
    }
}

// Answers from the tab's actual visibility, which MostraPorOperacao sets: hidden for "R", shown
// for "A" and "T". The result is therefore meaningful only after Abre.
bool TAbaPatrimonioItem::AbaObjetoCustoVisivel() const
{
    return ui_->pcPatrimonio->isTabVisible(ui_->pcPatrimonio->indexOf(ui_->tsLocalizacao));
}

void TAbaPatrimonioItem::MostraAgregado()
{
    // The item has a single ID_AGREGADO, so the link is offered for exactly one unit: a quantity
    // of 1 with operation "A" shows the tab, a quantity of 3 hides it.
    const bool umaUnidade = Item() && Item()->FieldByName(QStringLiteral("QUANTIDADE_CONVERSAO"))->AsDecimal() == platform::Decimal(1);
    auto* abas = ui_->pcPatrimonio;
    abas->setTabVisible(abas->indexOf(ui_->TabSheet7), umaUnidade && Operacao == u"A");
}

void TAbaPatrimonioItem::DBEdit23Exit()
{
    if (ui_->DBEdit23->text().trimmed().isEmpty())
        return;
    // Looks up the code held by the item's field, not the text in the edit, so it also works when
    // Escolhe calls it right after setting the field.
    ui_->lblDescObjetoCusto->setText(
        DescricaoObjetoCustoAtivo(Item()->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM"))->Value()));
}

void TAbaPatrimonioItem::btnObjetoCustoBemClick()
{
    // The two numbers are column positions in the select, counted from 1: column 2, the code, goes
    // into the item and column 1, the description, is the one searched.
    Escolhe(ui_->DBEdit23, QStringLiteral(R"SQL(SELECT /*PRG #1757*/ descricao AS "Objeto Custo", codigo_objeto_custo AS "Código"
  FROM korva_ger.objeto_custo
 WHERE ativo = 1
 ORDER BY descricao)SQL"),
            {}, 2, 1, "CODIGO_OBJETO_CUSTO_BEM", &TAbaPatrimonioItem::DBEdit23Exit);
}

void TAbaPatrimonioItem::btnResponsavelBemClick()
{
    // The employee's name is written; nothing checks it.
    ui_->DBEdit33->setFocus();
    const QVariant nome = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ codigo_funcionario AS "Código", nome AS "Nome"
  FROM korva_rh.funcionario
 ORDER BY nome)SQL"),
                                                  2, 2, 1, pgWordSearch);
    if (nome.isNull() || !Item())
        return;
    // The item enters edit state only after a name was chosen; closing the search without a choice
    // leaves the item untouched.
    if (!ItemEmEdicao())
        Item()->Edit();
    Item()->FieldByName(QStringLiteral("RESPONSAVEL_BEM"))->SetValue(nome);
}

// Turns the typed asset code into the id stored in the item. This edit is filled and read by hand,
// so nothing reaches the item except through this method.
void TAbaPatrimonioItem::DBEdit35Exit()
{
    if (!ItemEmEdicao())
        return;
    const QString codigo = ui_->DBEdit35->text().trimmed();
    // An emptied code removes the link: both the description and ID_AGREGADO are cleared.
    if (codigo.isEmpty()) {
        ui_->lblDescAgregado->clear();
        Item()->FieldByName(QStringLiteral("ID_AGREGADO"))->Clear();
        return;
    }
    const auto bem = korva::sql::Abre(QStringLiteral("SELECT id_bem, descricao FROM korva_fis.bem "
                                                     "WHERE codigo_bem = CAST(:codigo AS numeric)"),
                                      {{"codigo", codigo}});
    if (bem->IsEmpty())
        return;
    ui_->lblDescAgregado->setText(bem->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    Item()->FieldByName(QStringLiteral("ID_AGREGADO"))->SetValue(bem->FieldByName(QStringLiteral("ID_BEM"))->Value());
}

void TAbaPatrimonioItem::btnAgregadoClick()
{
    ui_->DBEdit35->setFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ descricao AS "Descrição", codigo_bem AS "Código"
  FROM korva_fis.bem
 WHERE data_baixa IS NULL
 ORDER BY descricao)SQL"),
                                                    2, 1, 1, pgWordSearch);
    if (codigo.isNull() || !Item())
        return;
    // Edit must come before the call to DBEdit35Exit, which returns without doing anything unless
    // the item is being edited.
    if (!ItemEmEdicao())
        Item()->Edit();
    ui_->DBEdit35->setText(codigo.toString());
    DBEdit35Exit();
}

// Refreshes what the chosen tab shows. The note's status is read again at each change, so a note
// closed meanwhile locks the grids without a new call to Abre.
void TAbaPatrimonioItem::pcPatrimonioChange()
{
    const bool fechada = formulario_.Cabecalho("SITUACAO").toString() == u"F";
    if (ui_->pcPatrimonio->currentWidget() == ui_->tsSeriePlaca) {
        AbreLista(Q_SeriePlaca);
        // The assets are made when the item is stored.
        if (Q_SeriePlaca.IsEmpty() && ItemEmEdicao() && formulario_.GravaItem) {
            // Saving here lets the user see the new assets without leaving the item. The list is
            // then read a second time, because the first reading came before they existed.
            formulario_.GravaItem();
            AbreLista(Q_SeriePlaca);
        }
        ui_->grdSeriePlaca->SetReadOnly(fechada);
    } else if (ui_->pcPatrimonio->currentWidget() == ui_->tsCiap) {
        ui_->grdCiap->Columns()[3]->SetReadOnly(fechada || Operacao != u"T");
    }
}

// Proposes the next free code when the user enters an empty edit. The proposal goes through the
// item's field and codBemNew is read from the edit afterwards, so it takes up the proposed code.
void TAbaPatrimonioItem::DBEdit34Enter()
{
    if (DBEdit34->text().trimmed().isEmpty()) {
        const QVariant proximo = ProximoCodigoBem();
        if (ItemEmEdicao())
            Item()->FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"))->SetValue(proximo);
    }
    codBemNew = DBEdit34->text();
}

void TAbaPatrimonioItem::DBEdit34Exit()
{
    if (!Item())
        return;
    codBemNew = DBEdit34->text().trimmed();
    // A refused code returns the focus to the edit and aborts, so neither the save nor the reread
    // below takes place.
    if (!ValidaCodigoBemInicial(codBemNew, formulario_.Cabecalho("CODIGO_EMPRESA"), ChaveItem())) {
        DBEdit34->setFocus();
        platform::Abort();
    }
    // Only an item in Edit state is saved here; one still being inserted gets its assets at a
    // later save. If the stored code is 100 and the user leaves with 120, the item is saved and
    // the serial list reread; leaving with 100 does neither.
    if (codBemOld != codBemNew && Item()->State() == DataSetState::Edit) {
        if (formulario_.GravaItem)
            formulario_.GravaItem();
        AbreLista(Q_SeriePlaca);
    }
}

// Applies the chosen category to the item, then shows or hides the depreciation tab from the
// result. MostraPorOperacao applies the matching rules when the item is opened, so a change to one
// has to be made in the other.
void TAbaPatrimonioItem::DBEdit22Exit()
{
    if (!ItemEmEdicao())
        return;
    const CategoriaBem categoria = AplicaCategoriaBem(*Item());
    // FindField is used because not every item dataset needs to carry this display field; without
    // it the label is simply emptied.
    const auto* descricao = Item()->FindField(QStringLiteral("DESC_CATEGORIA"));
    ui_->lblDescCategoria->setText(descricao ? descricao->AsString() : QString());
    auto* abas = ui_->pcPatrimonio;
    abas->setTabVisible(abas->indexOf(tsDepreciacao), categoria.MostraDepreciacao);
    if (!categoria.MostraDepreciacao)
        return;
    // When the category sets life and rate, both edits are locked and greyed together, so the pair
    // cannot drift from the category.
    for (DBEdit* edit : {DBEdit27, DBEdit31}) {
        edit->setEnabled(!categoria.TravaVidaTaxa);
        korva::DefineCor(edit, categoria.TravaVidaTaxa ? korva::clMenu() : korva::clWhite());
    }
}

void TAbaPatrimonioItem::DBEdit31Exit()
{
    if (ItemEmEdicao())
        AplicaTaxaDepreciacao(*Item());
}

// Fills the item from the register when an asset comes back from repair. It runs both when the
// code edit is left and after a pick in btnBemClick, and does nothing for an empty or unknown
// code.
void TAbaPatrimonioItem::DBEdit29Exit()
{
    if (!ItemEmEdicao() || ui_->DBEdit29->text().trimmed().isEmpty())
        return;
    // Left joins are needed because an asset may lack brand, model, place, category or cost
    // object; an inner join would make such an asset look nonexistent.
    const auto bem = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ b.id_bem, b.descricao, b.complemento, b.id_categoria,
       b.id_marca_bem, b.id_modelo_bem, b.numero_serie, b.valor_base_depreciacao, b.vida_util, b.taxa_depreciacao,
       b.valor_depreciacao_acumulada, b.codigo_objeto_custo, b.id_local, b.responsavel,
       c.descricao desc_categoria, mb.codigo_marca_bem, mb.descricao desc_marca_bem,
       mo.codigo_modelo_bem, mo.descricao desc_modelo_bem, oc.descricao desc_objeto_custo, l.descricao desc_local
  FROM korva_fis.bem b
  LEFT JOIN korva_fis.categoria c ON c.id_categoria = b.id_categoria
  LEFT JOIN korva_fis.marca_bem mb ON mb.id_marca_bem = b.id_marca_bem
  LEFT JOIN korva_fis.modelo_bem mo ON mo.id_modelo_bem = b.id_modelo_bem
  LEFT JOIN korva_ger.objeto_custo oc ON oc.codigo_objeto_custo = b.codigo_objeto_custo
  LEFT JOIN korva_fis.local l ON l.id_local = b.id_local
 WHERE b.codigo_bem = CAST(:codigo AS numeric))SQL"),
                                      {{"codigo", ui_->DBEdit29->text().trimmed()}});
    if (bem->IsEmpty())
        return;
    // Pairs of item field and register column. Each destination is fetched with FieldByName, so
    // these are fields the item must have, unlike the display fields below, which are tried with
    // FindField.
    const std::pair<const char*, const char*> copia[] = {
        {"DESCRICAO_BEM", "DESCRICAO"}, {"ID_BEM", "ID_BEM"}, {"COMPLEMENTO_BEM", "COMPLEMENTO"},
        {"ID_CATEGORIA_BEM", "ID_CATEGORIA"}, {"ID_MARCA_BEM", "ID_MARCA_BEM"}, {"ID_MODELO_BEM", "ID_MODELO_BEM"},
        {"NUMERO_SERIE_BEM", "NUMERO_SERIE"}, {"VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO"},
        {"VIDA_UTIL_BEM", "VIDA_UTIL"}, {"TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO"},
        {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
        {"CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO"}, {"ID_LOCAL_BEM", "ID_LOCAL"},
        {"RESPONSAVEL_BEM", "RESPONSAVEL"}};
    // Values are copied unconditionally: whatever the item already held in these fields is
    // replaced, including by an empty value from the register.
    for (const auto& [destino, origem] : copia)
        Item()->FieldByName(QLatin1String(destino))->SetValue(bem->FieldByName(QLatin1String(origem))->Value());
    // What the item shows of the asset: brand, model and place codes and names
    // where the item record carries them, the category and cost object beside their edits.
    for (const char* campo : {"DESC_CATEGORIA", "CODIGO_MARCA_BEM", "DESC_MARCA_BEM", "CODIGO_MODELO_BEM",
                              "DESC_MODELO_BEM", "DESC_OBJETO_CUSTO", "DESC_LOCAL"})
        if (auto* f = Item()->FindField(QLatin1String(campo)))
            f->SetValue(bem->FieldByName(QLatin1String(campo))->Value());
    // The two labels are taken from the query row, so they are right even when the item dataset
    // has no matching display field.
    ui_->lblDescCategoria->setText(bem->FieldByName(QStringLiteral("DESC_CATEGORIA"))->AsString());
    ui_->lblDescObjetoCusto->setText(bem->FieldByName(QStringLiteral("DESC_OBJETO_CUSTO"))->AsString());
}

void TAbaPatrimonioItem::btnBemClick()
{
    // Offers only assets without a write-off date. The pick goes into CODIGO_BEM, and DBEdit29Exit
    // then copies the rest of the asset's data.
    Escolhe(ui_->DBEdit29, QStringLiteral(R"SQL(SELECT /*PRG #1757*/ descricao AS "Descrição", codigo_bem AS "Código"
  FROM korva_fis.bem
 WHERE data_baixa IS NULL
 ORDER BY descricao)SQL"),
            {}, 2, 1, "CODIGO_BEM", &TAbaPatrimonioItem::DBEdit29Exit);
}

void TAbaPatrimonioItem::btnCategoriaBemClick()
{
    // The columns are the other way round from the cost object list: column 1, the id, is stored
    // and column 2, the description, is searched.
    Escolhe(ui_->DBEdit22, QStringLiteral(R"SQL(SELECT /*PRG #1757*/ id_categoria AS "Categoria", descricao AS "Descrição"
  FROM korva_fis.categoria
 ORDER BY descricao)SQL"),
            {}, 1, 2, "ID_CATEGORIA_BEM", &TAbaPatrimonioItem::DBEdit22Exit);
}

// The grid's counterpart of Escolhe, working on the location row instead of the item. It leaves
// the row in edit state; the write and the sum check happen when the row is posted.
void TAbaPatrimonioItem::ObjetoCustoLocalizacaoClick()
{
    ui_->grdLocalizacao->setFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT /*PRG #1757*/ descricao AS "Objeto Custo", codigo_objeto_custo AS "Código"
  FROM korva_ger.objeto_custo
 WHERE ativo = 1
 ORDER BY descricao)SQL"),
                                                    2, 1, 1, pgWordSearch);
    if (codigo.isNull() || !Q_Localizacao_Bem.Active())
        return;
    if (Q_Localizacao_Bem.State() != DataSetState::Edit && Q_Localizacao_Bem.State() != DataSetState::Insert)
        Q_Localizacao_Bem.Edit();
    Q_Localizacao_Bem.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(codigo);
}

// Only rereads the serial list for the current item. Unlike opening its tab, this does not save
// the item when the list is empty.
void TAbaPatrimonioItem::ReabreSeriePlaca()
{
    AbreLista(Q_SeriePlaca);
}

// Like the model and place exits below, this runs when the user leaves the edit and also after a
// pick, so both ways end in the same rule.
void TAbaPatrimonioItem::DBEdit25Exit()
{
    if (ItemEmEdicao())
        AplicaMarcaBem(*Item());
}

void TAbaPatrimonioItem::DBEdit24Exit()
{
    if (ItemEmEdicao())
        AplicaModeloBem(*Item());
}

void TAbaPatrimonioItem::DBEdit28Exit()
{
    if (ItemEmEdicao())
        AplicaLocalBem(*Item());
}

// Shared path of the search buttons: focus the edit, let the user pick, put the value in the
// item's field and run the edit's exit handler. The handler is called explicitly because setting a
// field from code does not leave the edit, and the names that go with the code would stay old.
void TAbaPatrimonioItem::Escolhe(QWidget* edit, const QString& sql, const QList<QPair<QString, QVariant>>& parametros,
                                 int coluna, int colunaPesquisa, const char* campo, void (TAbaPatrimonioItem::*saida)())
{
    edit->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(sql, parametros, coluna, colunaPesquisa, 1, pgWordSearch);
    if (escolhido.isNull() || !Item())
        return;
    // The edit state is needed both for the SetValue below and for the exit handler, which returns
    // early when the item is not being edited.
    if (!ItemEmEdicao())
        Item()->Edit();
    Item()->FieldByName(QLatin1String(campo))->SetValue(escolhido);
    (this->*saida)();
}

void TAbaPatrimonioItem::btnMarcaBemClick()
{
    // What is picked and stored is the brand's code; resolving it further is left to
    // AplicaMarcaBem, called by the exit handler.
    Escolhe(ui_->DBEdit25, QStringLiteral(R"SQL(SELECT /*PRG #1757*/ codigo_marca_bem AS "Código", descricao AS "Marca"
  FROM korva_fis.marca_bem
 ORDER BY descricao)SQL"),
            {}, 1, 2, "CODIGO_MARCA_BEM", &TAbaPatrimonioItem::DBEdit25Exit);
}

void TAbaPatrimonioItem::btnModeloBemClick()
{
    // Only the models of the item's brand; none without a brand.
    const QString marca = Item() ? Item()->FieldByName(QStringLiteral("ID_MARCA_BEM"))->AsDecimalString() : QString();
    // Without a brand the parameter is null, and a comparison with null is not true for any row,
    // so the list comes up empty.
    Escolhe(ui_->DBEdit24, QStringLiteral(R"SQL(SELECT /*PRG #1757*/ codigo_modelo_bem AS "Código", descricao AS "Modelo"
  FROM korva_fis.modelo_bem
 WHERE id_marca_bem = CAST(:marca AS numeric)
 ORDER BY descricao)SQL"),
            {{QStringLiteral("marca"), marca.isEmpty() ? QVariant() : QVariant(marca)}}, 1, 2, "CODIGO_MODELO_BEM",
            &TAbaPatrimonioItem::DBEdit24Exit);
}

void TAbaPatrimonioItem::btnLocalBemClick()
{
    // A place bound to a cost object is offered only where the asset stands:
    // the asset's own cost object when coming back from repair, else the
    // cost objects of the item's locations. Places open to any are always offered.
    const bool retorno = Operacao == u"R";
    // The two texts name different parameters, :objeto_custo and :item, so the choice made here
    // must agree with the parameter appended below.
    const QString sql = retorno ? QStringLiteral(R"SQL(SELECT /*PRG #1757*/ descricao AS "Local", id_local AS "Código"
  FROM korva_fis.local
 WHERE codigo_objeto_custo IS NULL OR codigo_objeto_custo = CAST(:objeto_custo AS numeric)
 ORDER BY descricao)SQL")
                                : QStringLiteral(R"SQL(SELECT /*PRG #1757*/ descricao AS "Local", id_local AS "Código"
  FROM korva_fis.local
 WHERE codigo_objeto_custo IS NULL
    OR codigo_objeto_custo IN (SELECT codigo_objeto_custo FROM korva_fis.localizacao_bem
                                WHERE sequencial_item_entrada = CAST(:item AS numeric))
 ORDER BY descricao)SQL");
    QList<QPair<QString, QVariant>> parametros;
    if (retorno) {
        const auto* objeto = Item() ? Item()->FindField(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")) : nullptr;
        // An asset without a cost object passes null, which leaves only the places that are not
        // bound to one.
        parametros.append({QStringLiteral("objeto_custo"), objeto && !objeto->IsNull() ? QVariant(objeto->AsDecimalString()) : QVariant()});
    } else {
        parametros.append({QStringLiteral("item"), ChaveItem()});
    }
    Escolhe(ui_->DBEdit28, sql, parametros, 2, 1, "ID_LOCAL_BEM", &TAbaPatrimonioItem::DBEdit28Exit);
}

// Credit and generate button appear whenever CIAP is on. Count, instalment value and original
// credit appear only for operation "T"; otherwise the tick handler fixes the count at 48 and there
// is nothing to choose.
void TAbaPatrimonioItem::MostraCiap(bool mostra)
{
    const bool transferencia = Operacao == u"T";
    for (QWidget* w : {static_cast<QWidget*>(DBValorCredito), static_cast<QWidget*>(ui_->lbl_DBValorCredito),
                       static_cast<QWidget*>(bGerarParcelas)})
        w->setVisible(mostra);
    for (QWidget* w : {static_cast<QWidget*>(cbNumeroParcela), static_cast<QWidget*>(ui_->lblNumeroParcela),
                       static_cast<QWidget*>(edtValorParcela), static_cast<QWidget*>(ui_->lblValorParcela),
                       static_cast<QWidget*>(ui_->DBValorOriginal), static_cast<QWidget*>(ui_->lbl_DBValorOriginal)})
        w->setVisible(mostra && transferencia);
    ui_->grdCiap->setEnabled(mostra);
}

// Runs when the box is clicked. Ticking prepares the fields and opens the instalments; unticking
// clears the credit, saves and deletes them. Both ways end by recalculating the depreciation base,
// which depends on the credit.
void TAbaPatrimonioItem::cbGerarCIAPClick()
{
    const bool marcada = cbGerarCIAP->isChecked();
    if (marcada && ItemEmEdicao()) {
        MostraCiap(true);
        // A transfer may have any count from the list, so it is cleared for the user to choose.
        // The other operations get the full 48.
        if (Operacao == u"T")
            Item()->FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"))->Clear();
        else
            Item()->FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"))->SetAsInteger(48);
        // Only a transfer's instalments take values of their own.
        ui_->grdCiap->Columns()[3]->SetReadOnly(Operacao != u"T");
        AbreLista(Q_CiapBem);
    } else {
        MostraCiap(false);
        edtValorParcela->setText(QStringLiteral("0"));
        // An item in edit can only get here with the box unticked, because the ticked case was
        // taken by the first branch; clearing and deleting are therefore intended.
        if (ItemEmEdicao()) {
            // Unticked by the user: the credit goes, the item is stored and its instalments removed.
            for (const char* campo : {"VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "NUMERO_PARCELA_CIAP_BEM"})
                Item()->FieldByName(QLatin1String(campo))->SetAsInteger(0);
            Item()->FieldByName(QStringLiteral("GERAR_CIAP_BEM"))->SetAsInteger(0);
            // The zeros are stored before the instalments are deleted, so the saved item no longer
            // claims a credit when its instalments go.
            if (formulario_.GravaItem)
                formulario_.GravaItem();
            ExcluiParcelasCiap(ChaveItem());
            // Closing the list empties the grid, which would otherwise go on showing the deleted
            // instalments.
            Q_CiapBem.Close();
        }
    }
    // The state is tested again because the save above may have ended the edit.
    if (ItemEmEdicao())
        BaseDepreciacaoBem(*Item(), true);
}

// Keeps count, original credit and depreciation base consistent with a new credit. A credit of
// 4800 with no count gives 48 instalments and an original of 4800; an empty or zero credit clears
// the count.
void TAbaPatrimonioItem::DBValorCreditoExit()
{
    if (!ItemEmEdicao())
        return;
    auto* credito = Item()->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"));
    auto* parcelas = Item()->FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
    if (!credito->IsNull() && credito->AsDecimal() != Decimal()) {
        // Only a missing count is filled in: a transfer with 24 already chosen keeps 24.
        if (parcelas->AsInteger() == 0)
            parcelas->SetAsInteger(48);
    } else {
        parcelas->Clear();
    }
    // This runs before the unchanged-credit test, so with 48 instalments the original follows the
    // credit on every exit.
    if (parcelas->AsInteger() == 48)
        Item()->FieldByName(QStringLiteral("VALOR_ORIGINAL_CIAP_BEM"))->SetValue(credito->Value());
    // Passing through an unchanged credit keeps a typed instalment value.
    if (credito->AsDecimal() == valorBaseCiapOld)
        return;
    // The instalment value belonged to the old credit. For a transfer it is worked out again
    // below; for the other operations it stays 0 until bGerarParcelasClick fills it.
    edtValorParcela->setText(QStringLiteral("0"));
    BaseDepreciacaoBem(*Item(), true);
    if (Operacao == u"T")
        cbNumeroParcelaChange();
}

// Shows the instalment value for the current credit and count. It only writes to the edit: no
// instalment is created or changed until the user asks to generate them.
void TAbaPatrimonioItem::cbNumeroParcelaChange()
{
    if (!Item())
        return;
    // The count comes from the text just selected in the box rather than from the item's field.
    // The blank entry converts to 0, so ValorParcelaCiap can receive a count of zero.
    const Decimal valor = ValorParcelaCiap(Item()->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"))->AsDecimal(),
                                           cbNumeroParcela->currentText().toInt());
    edtValorParcela->setText(korva::FormatFloat(QStringLiteral(",0.000"), valor));
}

// A count other than 48 lets the original credit be typed (cleared while it
// still equals the credit); 48 takes the credit as the original.
void TAbaPatrimonioItem::cbNumeroParcelaExit()
{
    if (!ItemEmEdicao())
        return;
    auto* original = Item()->FieldByName(QStringLiteral("VALOR_ORIGINAL_CIAP_BEM"));
    const auto* credito = Item()->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"));
    // With a credit of 4800 and a count of 24, an original of 4800 is set to 0 for typing, while
    // one of 6000 is kept. With 48 the original becomes 4800 and its edit is locked.
    const bool quarentaOito = Item()->FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"))->AsInteger() == 48;
    ui_->DBValorOriginal->setEnabled(!quarentaOito);
    korva::DefineCor(ui_->DBValorOriginal, quarentaOito ? korva::clMenu() : korva::clWhite());
    if (quarentaOito)
        original->SetValue(credito->Value());
    else if (credito->AsDecimal() == original->AsDecimal())
        original->SetAsInteger(0);
}

// Validates, saves the item, writes the instalments, saves again and rereads the list. It serves
// operations "A" and "T"; for any other it returns without a message.
void TAbaPatrimonioItem::bGerarParcelasClick()
{
    if (!Item() || !(Operacao == u"A" || Operacao == u"T"))
        return;
    const QVariant parcelas = Item()->FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"))->Value();
    const QVariant credito = Item()->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"))->AsDecimalString();
    // The abort has to come before the first save, so that a refused count or credit leaves both
    // the item and its present instalments alone.
    if (!ValidaGerarParcelasCiap(parcelas, credito))
        platform::Abort();
    // Instalments are written under the item's key, so the item is stored before they are
    // generated.
    if (formulario_.GravaItem)
        formulario_.GravaItem();
    const Decimal valorCredito = Item()->FieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM"))->AsDecimal();
    Decimal valorParcela = ValorParcelaCiap(valorCredito, parcelas.toInt());
    // A value typed for a transfer takes precedence over the calculated one. The text "1.234,500"
    // loses its dot, has the comma turned into a point and is read as 1234.5; a zero or unreadable
    // text keeps the calculation. The changes are made on a copy, not on the edit.
    if (Operacao == u"T" && edtValorParcela->isVisible()) {
        const auto digitado = Decimal::TryParse(edtValorParcela->text().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
        if (digitado && *digitado != Decimal())
            valorParcela = *digitado;
    }
    // Shows the value really used, whether typed or calculated, in the same format as
    // cbNumeroParcelaChange.
    edtValorParcela->setText(korva::FormatFloat(QStringLiteral(",0.000"), valorParcela));
    GeraParcelasCiap(ChaveItem(), parcelas, valorCredito, valorParcela);
    if (formulario_.GravaItem)
        formulario_.GravaItem();
    AbreLista(Q_CiapBem);
}

// Called at closing: returns false only when the user declines to go on with a mismatch. Otherwise
// the assets are distributed over the locations, which means a true result can come with changes
// already committed.
bool TAbaPatrimonioItem::ConfereLocalizacoesNoFechamento()
{
    if (!Item())
        return true;
    const auto* compra = Item()->FieldByName(QStringLiteral("QUANTIDADE_CONVERSAO"));
    // An item with 5 units and locations adding up to 4 raises the question; equal sums or an
    // empty quantity go straight on. Answering yes accepts the difference without correcting it.
    if (!compra->IsNull() && SomaLocalizacaoBem(ChaveItem()) != compra->AsDecimal()
        && MessageDlg(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá "
                                     "ser igual a quantidade Compra do Item da Nota! Deseja continuar?"),
                      mtConfirmation, mbYesNo)
               != mrYes)
        return false;
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    DistribuiBensNasLocalizacoes(transacao, ChaveItem());
    // Committed before the list is reread, so the grid shows the locations as the distribution
    // left them.
    transacao.Commit();
    AbreLista(Q_Localizacao_Bem);
    return true;
}

void TAbaPatrimonioItem::GravaAntesDaLocalizacao()
{
    // The base save: the detail's checks (the CIAP's too) run before a location is written.
    if (!ItemEmEdicao())
        return;
    // Grava takes precedence, and GravaItem is the fallback when the form gave no Grava. With
    // neither set, the item is left in edit and the caller carries on.
    if (formulario_.Grava)
        formulario_.Grava();
    else if (formulario_.GravaItem)
        formulario_.GravaItem();
}

// The item is saved first because the location row refers to its key. Insert then fires
// AfterInsert, which fills in the row's id and that key.
void TAbaPatrimonioItem::btnAdicionaLocalizacaoClick()
{
    GravaAntesDaLocalizacao();
    // An already open list is not reread here, only a closed one is opened, since a row cannot be
    // inserted into a closed list.
    if (!Q_Localizacao_Bem.Active())
        AbreLista(Q_Localizacao_Bem);
    ui_->grdLocalizacao->setFocus();
    Q_Localizacao_Bem.Insert();
}

void TAbaPatrimonioItem::btnExcluiLocalizacaoClick()
{
    // The save comes before the question, so answering no keeps the location but the item has been
    // stored all the same.
    GravaAntesDaLocalizacao();
    if (!Q_Localizacao_Bem.Active() || Q_Localizacao_Bem.IsEmpty())
        return;
    // Delete leads to the AfterDelete handler, which writes the removal and then refreshes and
    // checks the sum.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) == mrYes)
        Q_Localizacao_Bem.Delete();
}
