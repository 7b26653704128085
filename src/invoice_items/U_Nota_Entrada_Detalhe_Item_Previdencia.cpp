/*
 * Ties the withholding controls to the current invoice item and decides which of them can be
 * changed. Values live in the item's dataset: the controls show its fields, while exit and click
 * handlers call the calculations of PrevidenciaItem to refill it. A changed base or rate runs the
 * full tax calculation, whereas a typed withheld amount runs just the totals. Picking a code from
 * a list writes the field and then runs the same handler as leaving the edit. Process amounts come
 * back from a modal form, opened after the item has been saved.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Previdencia.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/invoice_items/EstadoCamposImposto.h"
#include "src/invoice_items/PrevidenciaItem.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Previdencia.h"

#include <QLabel>
#include <QToolButton>

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

// The data source is kept by reference, so it must outlive the tab. The callbacks in formulario
// give access to the invoice header and to the item save.
TAbaPrevidenciaItem::TAbaPrevidenciaItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario,
                                         QWidget* parent)
    : QWidget(parent),
      itens_(DS_Item_Entrada),
      formulario_(std::move(formulario)),
      ui_(std::make_unique<Ui::TAbaPrevidenciaItem>())
{
    // Has to run first: the pointers below and the findChildren loops need the widgets it creates.
    ui_->setupUi(this);
    edtTipoImposto = ui_->edtTipoImposto;
    edtPrincipalBase = ui_->edtPrincipalBase;
    edtRetencaoPrincipal = ui_->edtRetencaoPrincipal;
    edtRetencaoAdicional = ui_->edtRetencaoAdicional;
    chkLiberaRetencaoPrincipal = ui_->chkLiberaRetencaoPrincipal;
    chkLiberaRetencaoAdicional = ui_->chkLiberaRetencaoAdicional;

    // The field name comes from the control's "dataField" property, so an edit added to the form
    // is bound here without new code as long as it carries that property.
    for (auto* edit : findChildren<DBEdit*>()) {
        edit->SetDataSource(&itens_);
        edit->SetDataField(edit->property("dataField").toString());
    }
    for (auto* caixa : findChildren<DBCheckBox*>()) {
        caixa->SetDataSource(&itens_);
        caixa->SetDataField(caixa->property("dataField").toString());
        caixa->SetValueChecked(QStringLiteral("1"));
        caixa->SetValueUnchecked(QStringLiteral("0"));
    }
    // Totals and amounts are computed; only the released amounts are typed.
    for (DBEdit* total : {ui_->edtProcessoPrincipal, ui_->edtTotalPrincipal, ui_->edtProcessoAdicional,
                          ui_->edtTotalAdicional, ui_->edtTotalGeral})
        total->SetReadOnly(true);

    // The dataset is asked for at each exit instead of being captured, so the handler follows the
    // data source if it is given another one.
    const auto recalcula = [this] {
        if (Item())
            CalculaImpostosPrevidencia(*Item());
    };
    for (DBEdit* entrada : {ui_->edtPrincipalBase, ui_->edtSubcontratado, ui_->edtBase15Anos, ui_->edtBase20Anos,
                            ui_->edtBase25Anos, ui_->edtPrincipalAliq, ui_->edtAliq15Anos, ui_->edtAliq20Anos,
                            ui_->edtAliq25Anos})
        entrada->OnExit = recalcula;
    // A withheld amount typed by hand is an input of the totals, so the full tax calculation is
    // not run for it. Outside edit or insert nothing is recalculated.
    for (DBEdit* retido : {edtRetencaoPrincipal, edtRetencaoAdicional})
        retido->OnExit = [this] {
            if (Item() && ItemEmEdicao())
                CalculaTotaisPrevidencia(*Item());
        };
    edtTipoImposto->OnExit = [this] { edtTipoImpostoExit(); };
    chkLiberaRetencaoPrincipal->OnClick = [this] { chkLiberaRetencaoClick(true); };
    chkLiberaRetencaoAdicional->OnClick = [this] { chkLiberaRetencaoClick(false); };
    On(ui_->lblPrevProcessoPrincipal, &QToolButton::clicked, [this] { AbreProcessosPrevidencia(true); });
    On(ui_->lblPrevProcessoAdicional, &QToolButton::clicked, [this] { AbreProcessosPrevidencia(false); });
    // Lists the entry tax types flagged for social-security withholding. A null
    // permitir_todas_categorias counts as 1, so such a type is offered for every category; with 0
    // it appears only if it has a row for the category of the invoice header.
    On(ui_->btnTipoImposto, &QToolButton::clicked, [this] {
        edtTipoImposto->setFocus();
        const QVariant codigo = F_PesquisaGlobal2->Open(
            QStringLiteral(R"SQL(SELECT t.codigo_tipo_imposto AS "Código", t.descricao AS "Nome"
  FROM korva_fis.tipo_imposto t
 WHERE t.entrada = 1
   AND t.reinf_retencao_previdenciaria = 1
   AND (nvl(t.permitir_todas_categorias, 1) = 1
        OR EXISTS (SELECT 1 FROM korva_fis.tipo_imposto_categoria_entrada c
                    WHERE c.codigo_tipo_imposto = t.codigo_tipo_imposto
                      AND c.sequencial_categoria_entrada = :categoria)))SQL"),
            {{QStringLiteral("categoria"), formulario_.Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}}, 1, 2, 1,
            pgWordSearch);
        // A null code means nothing was picked, and the item is then not even put in edit.
        if (codigo.isNull() || !Item())
            return;
        Item()->Edit();
        Item()->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->SetValue(codigo);
        // Setting the field from code does not leave the edit, so the exit handler is called
        // directly to apply the type and refresh its description.
        edtTipoImpostoExit();
    });
    korva::LigaF3(edtTipoImposto, ui_->btnTipoImposto);
    ui_->edtTipoServico->OnExit = [this] { edtTipoServicoExit(); };
    On(ui_->btnTipoServico, &QToolButton::clicked, [this] {
        ui_->edtTipoServico->setFocus();
        const QVariant codigo = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT codigo AS "Código", descricao AS "Descrição"
  FROM korva_fis.v_reinf_classificacao_servicos)SQL"),
                                                        1, 2, 1, pgWordSearch);
        if (codigo.isNull() || !Item())
            return;
        Item()->Edit();
        Item()->FieldByName(QStringLiteral("CODIGO_TIPO_SERVICO"))->SetValue(codigo);
        edtTipoServicoExit();
    });
    korva::LigaF3(ui_->edtTipoServico, ui_->btnTipoServico);
}

TAbaPrevidenciaItem::~TAbaPrevidenciaItem() = default;

bool TAbaPrevidenciaItem::ItemEmEdicao() const
{
    return Item() && (Item()->State() == DataSetState::Edit || Item()->State() == DataSetState::Insert);
}

// The four rates are locked or opened together, and the colour follows so that a locked rate looks
// like the form's background.
void TAbaPrevidenciaItem::AliquotasEditaveis(bool Editaveis)
{
    for (DBEdit* aliquota : {ui_->edtPrincipalAliq, ui_->edtAliq15Anos, ui_->edtAliq20Anos, ui_->edtAliq25Anos}) {
        aliquota->SetReadOnly(!Editaveis);
        korva::DefineCor(aliquota, Editaveis ? clWindow() : clBtnFace());
    }
}

// Goes from the general to the particular: the whole tab is switched first, then the rates and the
// withheld amounts get their own state on top of it. Reversing the steps would let the general
// switch overwrite the narrower ones.
void TAbaPrevidenciaItem::Abre(bool PossuiContribuicao)
{
    HabilitaPrevidencia(PossuiContribuicao);
    if (!Item())
        return;
    // A dataset without this column leaves the rates locked, the same as a value of 0.
    const auto* permite = Item()->FindField(QStringLiteral("PERMITIR_ALIQUOTAS_DIVERSAS"));
    AliquotasEditaveis(permite && permite->AsInteger() != 0);
    // Runs both handlers as if the boxes had been clicked, to bring the edits in line with them.
    // While the item is being edited, an unchecked box also triggers the full tax calculation.
    for (const bool principal : {true, false})
        chkLiberaRetencaoClick(principal);
    // Totals are written to the item's fields, so they are refreshed just when the item is already
    // in edit or insert.
    if (ItemEmEdicao())
        CalculaTotaisPrevidencia(*Item());
}

void TAbaPrevidenciaItem::HabilitaPrevidencia(bool Habilita)
{
    for (QWidget* painel : {ui_->pnlPrevidencia, static_cast<QWidget*>(ui_->pcRetencao), ui_->pnlTotal})
        korva::HabilitaControles(painel, Habilita);
    // Only edits whose "tag" property is 1 follow the switch in read-only state and colour. A
    // missing property converts to 0, so the other edits keep what was set elsewhere, such as the
    // read-only totals.
    for (auto* edit : findChildren<DBEdit*>())
        if (edit->property("tag").toInt() == 1) {
            edit->SetReadOnly(!Habilita);
            korva::DefineCor(edit, Habilita ? clWindow() : clBtnFace());
        }
    for (DBCheckBox* caixa : {chkLiberaRetencaoPrincipal, chkLiberaRetencaoAdicional})
        caixa->setEnabled(Habilita);
}

// Clicks are ignored unless the item is being edited, which also covers the box changing while the
// item is merely shown.
void TAbaPrevidenciaItem::chkPossuiContribuicaoClick(bool Marcada)
{
    if (!ItemEmEdicao())
        return;
    // With the header in situation "F" the click ends here, before the controls or the base are
    // touched.
    if (formulario_.Cabecalho("SITUACAO").toString() == u"F")
        platform::Abort();
    HabilitaPrevidencia(Marcada);
    // Checking the box fills the base; unchecking it only disables the controls, and no value is
    // cleared here.
    if (Marcada)
        PreencheBasePrevidencia(*Item());
}

void TAbaPrevidenciaItem::edtTipoImpostoExit()
{
    if (!Item())
        return;
    const auto tipo = AplicaTipoImpostoPrevidencia(*Item(), formulario_.Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                                   formulario_.Cabecalho("CODIGO_FORNECEDOR"));
    const auto* descricao = Item()->FindField(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"));
    ui_->lblDescricaoTipoImposto->setText(descricao ? descricao->AsString() : QString());
    // An unknown code brings the focus back, while an empty one lets the user move on. In both
    // cases the rates keep their previous state, since the method returns before setting them.
    if (!tipo.Encontrado) {
        if (!Item()->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->IsNull())
            edtTipoImposto->setFocus();
        return;
    }
    AliquotasEditaveis(tipo.PermiteAliquotasDiversas);
}

void TAbaPrevidenciaItem::edtTipoServicoExit()
{
    if (!Item())
        return;
    const bool encontrado = AplicaTipoServicoPrevidencia(*Item());
    const auto* descricao = Item()->FindField(QStringLiteral("DESCRICAO_TIPO_SERVICO"));
    // The description is taken from the item's dataset when it has that column; otherwise it is
    // queried by code. The code is bound as text, hence the cast to numeric.
    ui_->lblDescricaoTipoServico->setText(
        descricao ? descricao->AsString()
                  : korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fis.v_reinf_classificacao_servicos "
                                                     "WHERE codigo = CAST(:codigo AS numeric)"),
                                      {{"codigo", Item()->FieldByName(QStringLiteral("CODIGO_TIPO_SERVICO"))->AsString()}})
                        .toString());
    // Unlike the tax type, an empty code is not tested here: the result of
    // AplicaTipoServicoPrevidencia alone decides whether the focus returns.
    if (!encontrado)
        ui_->edtTipoServico->setFocus();
}

void TAbaPrevidenciaItem::chkLiberaRetencaoClick(bool Principal)
{
    DBCheckBox* caixa = Principal ? chkLiberaRetencaoPrincipal : chkLiberaRetencaoAdicional;
    DBEdit* valor = Principal ? edtRetencaoPrincipal : edtRetencaoAdicional;
    const bool liberada = caixa->isChecked();
    valor->setEnabled(liberada);
    // The release state is recorded before the recalculation below, which therefore runs with the
    // new state.
    DefineLiberado(CampoImposto(valor), liberada);
    // Withdrawing the release calculates the taxes again. Granting it changes no amount, so the
    // current one stays as the starting point for typing.
    if (!liberada && ItemEmEdicao())
        CalculaImpostosPrevidencia(*Item());
}

void TAbaPrevidenciaItem::AbreProcessosPrevidencia(bool Principal)
{
    if (!Item())
        return;
    // The process rows refer to the item by its key and are written as soon as they are posted, so
    // the item is stored first. Its key is read after this save.
    if (formulario_.GravaItem)
        formulario_.GravaItem();
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_Processos> processos(CreateForm<TF_Nota_Entrada_Detalhe_Item_Processos>(
        nullptr, formulario_.Cabecalho("CODIGO_EMPRESA"), RetornaTipoProcesso(Principal),
        Item()->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->Value()));
    processos->ShowModal();
    // The item must be in edit again before the total can be assigned, whatever state the save
    // left it in.
    if (!ItemEmEdicao())
        Item()->Edit();
    // The total replaces the field and is not added to it: with 100.00 in the item and rows of
    // 50.00 and 30.00, the field becomes 80.00. It is read while the closed form still exists.
    Item()
        ->FieldByName(Principal ? QStringLiteral("PREV_VALOR_PROCESSO_PRINCIPAL") : QStringLiteral("PREV_VALOR_PROCESSO_ADICIONAL"))
        ->SetAsDecimal(processos->valorTotalDosProcessos());
    CalculaImpostosPrevidencia(*Item());
}
