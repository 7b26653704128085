/*
 * Runs the form in which one item of an entry invoice is typed, checked and stored. NovoRegistro
 * or AlteraRegistro binds the item dataset and builds the tax recalculation before the base class
 * takes over; FormShow then loads the category, fills the tabs and sets which controls may be
 * used. The tabs reach the invoice header and the save routines through callbacks given in the
 * constructor, so the form stays the one place that stores the item. Three save paths exist:
 * Grava, GravaItem and GravaPeloDetalhe, which differ in the dataset handlers they let run.
 * FormClose does the last checks and can keep the form open.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "src/invoice_items/ValoresItem.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/invoice_items/ChecagensImpostoItem.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_items/EstadoCamposImposto.h"
#include "src/invoice_items/LoteValidadeItem.h"
#include "src/invoice_items/PatrimonioItem.h"
#include "src/invoice_items/PosicaoFormularioItem.h"
#include "src/invoice_items/RegraImpostoEntrada.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_DistribuicaoCusto.h"
#include "src/invoice_items/ImportacaoItem.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Importacao.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_LoteValidade.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Patrimonio.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Previdencia.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QGroupBox>
#include <QMoveEvent>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

namespace {

// A company with this country code sees the IVA tab in place of the ICMS, ICMS ST, IPI, PIS/COFINS
// and ISS tabs, and none of the credit boxes.
constexpr int kPaisIva = 5860;
// Compared with the invoice's country, not the company's, to decide whether GroupBox1 is shown.
constexpr int kPaisBrasil = 55;

}  // namespace

// Binds the controls, then connects the signals, and creates the tabs last, because their
// callbacks use members set up before them. No item is bound yet: DS_Item_Entrada gets its dataset
// in NovoRegistro or AlteraRegistro.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(DetalheDoItem& detalhe)
    : TF_DetailGrid2(nullptr),
      detalhe_(detalhe),
      ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Item_Novo>()),
      Q_Categoria(&korva::BancoCompartilhado()),
      Q_FormatoICMSSTRetido(&korva::BancoCompartilhado())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"));
    SetCaption(QStringLiteral("Detalhes Item Entrada"));
    MontaCorpo(*this, *ui_);
    Panel1 = ui_->Panel1;
    pnlCodigo = ui_->pnlCodigo;
    pnlValores = ui_->pnlValores;
    DBEdit1 = ui_->DBEdit1;
    b_fornecedor = ui_->b_fornecedor;
    DBEdit11 = ui_->DBEdit11;
    b_almoxarifado = ui_->b_almoxarifado;
    DBEdit12 = ui_->DBEdit12;
    DBEdit17 = ui_->DBEdit17;
    DBEdit21 = ui_->DBEdit21;
    DBEdit18 = ui_->DBEdit18;
    DBEdit20 = ui_->DBEdit20;
    DBEdit38 = ui_->DBEdit38;
    DBEdit51 = ui_->DBEdit51;
    DBEdit58 = ui_->DBEdit58;
    edtIcmsDestacado = ui_->edtIcmsDestacado;
    btnVisualizaRegrasImpostos = ui_->btnVisualizaRegrasImpostos;
    GroupBox1 = ui_->GroupBox1;
    GroupBox2 = ui_->GroupBox2;
    PageControl4 = ui_->PageControl4;
    PageControl1 = ui_->PageControl1;
    tbDifal = ui_->tbDifal;
    tbIva = ui_->tbIva;
    chkPossuiRetencao = ui_->chkPossuiRetencao;
    dbCheckImprimeObsLivros = ui_->dbCheckImprimeObsLivros;
    cbTipoAplicacao = ui_->chkAplicacaoDireta;
    // What the bulletin's price list decided is shown, never typed.
    ui_->chkPautaIcms->SetReadOnly(true);
    ui_->chkPautaIcmsSt->SetReadOnly(true);
    DBEditCSTOBS = ui_->DBEditCSTOBS;
    DBEditRubro = ui_->edtRubro;

    // Each edit names its column in the "dataField" property of the form's design, so a new edit
    // needs no code here. The loop runs before the tab widgets are created further down, so it
    // does not rebind their edits.
    for (auto* edit : findChildren<DBEdit*>()) {
        edit->SetDataSource(&DS_Item_Entrada);
        edit->SetDataField(edit->property("dataField").toString());
    }
    for (auto* caixa : findChildren<DBCheckBox*>()) {
        caixa->SetDataSource(&DS_Item_Entrada);
        caixa->SetDataField(caixa->property("dataField").toString());
        // The columns behind the boxes hold 1 or 0, and the rest of the code compares them with 1,
        // as in FormShow and TemRateio.
        caixa->SetValueChecked(QStringLiteral("1"));
        caixa->SetValueUnchecked(QStringLiteral("0"));
    }
    ui_->DBMemo1->SetDataSource(&DS_Item_Entrada);
    ui_->DBMemo1->SetDataField(QStringLiteral("DETALHES"));
    // The material's name has a label and not an edit, so a data link of its own copies the field
    // to the label at each change. With no field bound the label is emptied.
    nomeMaterial_.OnDataChange = [this] {
        const platform::db::Field* nome = nomeMaterial_.Field();
        ui_->lblNomeMaterial->setText(nome ? nome->AsString() : QString());
    };
    nomeMaterial_.SetReadOnly(true);
    nomeMaterial_.SetFieldName(QStringLiteral("NOME_MATERIAL"));
    nomeMaterial_.SetDataSource(&DS_Item_Entrada);

    On(btnVisualizaRegrasImpostos, &QToolButton::clicked, [this] { btnVisualizaRegrasImpostosClick(); });
    F_Nota_Entrada_Detalhe_Item_RegrasImposto.reset(CreateForm<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(nullptr));
    On(PageControl1, &QTabWidget::currentChanged, [this](int) {
        // The order counts: PageControl1Change first stores an item still being inserted, and only
        // then does the lots tab look for lots by the item's key.
        PageControl1Change();
        if (PageControl1->currentWidget() == ui_->TabLoteValidade)
            AbaLotes->Entra();
    });
    On(PageControl4, &QTabWidget::currentChanged, [this](int) { PageControl4Change(); });
    LigaValoresMaterialDifal();
    LigaPesquisasImpostos();
    LigaObservacaoLivros();
    LigaLiberacoes();
    cbTipoAplicacao->OnClick = [this] { cbTipoAplicacaoClick(); };
    // Cost rows left by unticking "Aplicação Direta" go in the save's transaction.
    OnCommit = [this](bool) { ExcluiCustosPendentes(); };
    // Grava ends the edit, so the callback opens the item for editing again; the tab can go on
    // changing its fields after an addition is made.
    AbaImportacao = new TAbaImportacaoItem(DS_Item_Entrada, [this] { Grava(); MainTable->Edit(); }, ui_->TS_Importacao);
    (new QVBoxLayout(ui_->TS_Importacao))->addWidget(AbaImportacao);
    AbaPrevidencia = new TAbaPrevidenciaItem(
        DS_Item_Entrada, {[this](const char* campo) { return Cabecalho(campo); }, [this] { GravaPeloDetalhe(); }});
    PageControl1->addTab(AbaPrevidencia, QStringLiteral("Previdência"));
    // ClickAdiciona_ is handed over by reference, so the form and the lots tab read and write the
    // same flag.
    AbaLotes = new TAbaLoteValidadeItem(DS_Item_Entrada,
                                        {[this](const char* campo) { return Cabecalho(campo); },
                                         [this] { Grava(); MainTable->Edit(); }, ClickAdiciona_},
                                        ui_->TabLoteValidade);
    (new QVBoxLayout(ui_->TabLoteValidade))->addWidget(AbaLotes);
    AbaCusto = new TAbaDistribuicaoCustoItem(DS_Item_Entrada,
                                             {[this](const char* campo) { return Cabecalho(campo); },
                                              [this] { GravaPeloDetalhe(); }, [this](bool trava) { TravaMaterial(trava); },
                                              [this] {
                                                  // Tells the cost tab whether the item may go on. A
                                                  // non-empty answer from ValidaAlmoxarifado accepts
                                                  // the warehouse and material; an empty one sends the
                                                  // focus back to the material, undoes the direct
                                                  // application and returns false.
                                                  if (!detalhe_
                                                           .ValidaAlmoxarifado(
                                                               MainTable->FieldByName("CODIGO_ALMOXARIFADO")->Value(),
                                                               Cabecalho("CODIGO_EMPRESA"),
                                                               MainTable->FieldByName("CODIGO_MATERIAL")->Value())
                                                           .isEmpty())
                                                      return true;
                                                  if (DBEdit1->isEnabled())
                                                      DBEdit1->setFocus(Qt::OtherFocusReason);
                                                  if (Marcada(cbTipoAplicacao)) {
                                                      // The field is set to 0 before the click handler is
                                                      // called, so that the handler works from the
                                                      // unticked state.
                                                      MainTable->FieldByName("APLICACAO_DIRETA")->SetAsInteger(0);
                                                      cbTipoAplicacaoClick();
                                                  }
                                                  return false;
                                              }},
                                             ui_->TabSheet2);
    (new QVBoxLayout(ui_->TabSheet2))->addWidget(AbaCusto);
    // The assets tab receives two ways to save: GravaItem, which posts without the dataset's own
    // handlers, and the usual Grava followed by a new edit.
    AbaPatrimonio = new TAbaPatrimonioItem(DS_Item_Entrada, {[this](const char* campo) { return Cabecalho(campo); },
                                                             [this] { GravaItem(); }, [this] {
                                                                 Grava();
                                                                 MainTable->Edit();
                                                             }});
    ui_->grid78->addWidget(AbaPatrimonio, 1, 0, 1, 2);
    // The box belongs to the form but the fields it governs are on the social security tab, so the
    // click is passed on with the box's present state.
    chkPossuiRetencao->OnClick = [this] { AbaPrevidencia->chkPossuiContribuicaoClick(Marcada(chkPossuiRetencao)); };
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() = default;

// --- opening ----------------------------------------------------------------

// Imports on another's account or to order name their intermediary.
bool TF_Nota_Entrada_Detalhe_Item_Novo::IntermediadorExigido() const
{
    // Answers false while there is no open item, so it can be asked at any moment of the form's
    // life.
    return MainTable && MainTable->Active() && korva::itens_entrada::AplicaTipoIntermediador(*MainTable, false);
}

// The dataset and the recalculation must be ready before the base method is called, since FormShow
// uses recalculo_ without testing it.
void TF_Nota_Entrada_Detalhe_Item_Novo::NovoRegistro(platform::db::Query& itens)
{
    DS_Item_Entrada.SetDataSet(&itens);
    recalculo_ = std::make_unique<RecalculoImpostoItem>(itens);
    ConfiguraRecalculo();
    novoItem_ = true;
    // A deletion of cost rows left pending by the previous item must not be carried out when this
    // one is saved.
    excluiCustosAoGravar_ = false;
    TF_DetailGrid2::NovoRegistro(itens);
}

// Prepares the same state as NovoRegistro, for an item that exists already. The recalculation is
// built anew because it works on the dataset it was given.
void TF_Nota_Entrada_Detalhe_Item_Novo::AlteraRegistro(platform::db::Query& itens)
{
    DS_Item_Entrada.SetDataSet(&itens);
    recalculo_ = std::make_unique<RecalculoImpostoItem>(itens);
    ConfiguraRecalculo();
    novoItem_ = false;
    excluiCustosAoGravar_ = false;
    TF_DetailGrid2::AlteraRegistro(itens);
}

// A field the header does not have gives a null value instead of an error. Callers then read 0 or
// an empty text, which they treat as "not set".
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::Cabecalho(const char* campo) const
{
    const auto* f = detalhe_.CabecalhoNota().FindField(QLatin1String(campo));
    return f ? f->Value() : QVariant();
}

// Keeps just the first character, which is what the comparisons with "C", "F", "O" and "R" rely
// on. A null situation gives an empty text that matches none of them.
QString TF_Nota_Entrada_Detalhe_Item_Novo::SituacaoNota() const
{
    return Cabecalho("SITUACAO").toString().left(1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCategoria()
{
    // Opened again at each show, since the invoice's category may differ from the last time. The
    // nvl turns unset flags into 0, so the flags can be compared without testing for null.
    Q_Categoria.Close();
    Q_Categoria.SQL().SetText(QStringLiteral(R"SQL(SELECT nvl(solicitar_boletim_ocorrencia, 0) solicitar_boletim_ocorrencia,
       nvl(nota_complemento, 0) nota_complemento, nvl(importacao, 0) importacao,
       nvl(nota_transferencia_icms, 0) nota_transferencia_icms, nvl(possui_regime_especial, 0) possui_regime_especial,
       nvl(utiliza_quantidade_caixa, 0) utiliza_quantidade_caixa, nvl(devolucao, 0) devolucao,
       nvl(objeto_custo_item_nota_entrada, 0) objeto_custo_item_nota_entrada, nvl(estoque, 0) estoque,
       nvl(realizar_apontamento_ret_rem, 0) realizar_apontamento_ret_rem
  FROM korva_mat.categoria_nota_entrada
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada)SQL"));
    Q_Categoria.ParamByName(QStringLiteral("sequencial_categoria_entrada"))
        ->SetValue(Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"));
    Q_Categoria.Open();
}

int TF_Nota_Entrada_Detalhe_Item_Novo::NotaComplemento() const
{
    // Without a category the answer is 0, the same as a category with the flag off.
    // NotaTransferenciaIcms follows the same rule.
    return Q_Categoria.Active() && !Q_Categoria.IsEmpty() ? Q_Categoria.FieldByName("NOTA_COMPLEMENTO")->AsInteger() : 0;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::NotaTransferenciaIcms() const
{
    return Q_Categoria.Active() && !Q_Categoria.IsEmpty()
               ? Q_Categoria.FieldByName("NOTA_TRANSFERENCIA_ICMS")->AsInteger()
               : 0;
}

// Takes a fresh picture of the invoice for each recalculation, so changes in the header or
// category since the last call are seen. AbreCategoria must have run before, or the three values
// taken from the category are 0.
NotaDoItem TF_Nota_Entrada_Detalhe_Item_Novo::NotaAtual() const
{
    // Amounts are read as decimals and not through Cabecalho and double, which would bring in
    // binary rounding. A missing field counts as zero.
    const auto valor = [this](const char* campo) {
        const auto* f = detalhe_.CabecalhoNota().FindField(QLatin1String(campo));
        return f ? f->AsDecimal() : platform::Decimal();
    };
    NotaDoItem n;
    n.Situacao = SituacaoNota();
    n.CreditoCiap = Cabecalho("CREDITO_CIAP").toDouble();
    n.DescontoNota = detalhe_.DescontoNotaRateado();
    n.TotalProdutos = valor("TOTAL_PRODUTOS");
    n.ValorServico = valor("VALOR_SERVICO");
    n.DespesasAcessorias = valor("DESPESAS_ACESSORIAS");
    n.CategoriaNotaComplemento = NotaComplemento();
    n.CodigoFornecedor = Cabecalho("CODIGO_FORNECEDOR");
    n.CodigoEmpresa = Cabecalho("CODIGO_EMPRESA");
    n.NotaTransferenciaIcms = NotaTransferenciaIcms();
    n.PossuiRegimeEspecial = Q_Categoria.Active() && !Q_Categoria.IsEmpty()
                                 ? Q_Categoria.FieldByName("POSSUI_REGIME_ESPECIAL")->AsFloat()
                                 : 0;
    return n;
}

// --- show ---------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow()
{
    // The steps below depend on their order: first the general enabling by invoice, then the
    // item's values, the category and the tabs, and then the restrictions that take controls away
    // again.
    auto& r = *recalculo_;
    // Switched off while the fields and the old and new codes are being loaded, and on again once
    // they agree.
    r.executaVerificaSituacao = false;
    r.V_CodigoTipoTributacao = r.V_Diferimento = r.V_CodigoTipoReducao = 0;
    r.V_CodigoSituacaoTributaria.clear();
    descartando_ = false;
    validaBaseCiap = true;
    camposDaRegra_.clear();
    Q_FormatoICMSSTRetido.Close();
    Q_FormatoICMSSTRetido.Open();

    HabilitaPorNota();
    MostraAbasPorPais();

    const auto campo = [this](const char* nome) { return MainTable->FieldByName(QLatin1String(nome))->AsString(); };
    // Old and new codes start equal, so the item as stored counts as unchanged until the user
    // types another code.
    r.sit_trib_Old = r.sit_trib_New = campo("CODIGO_SITUACAO_TRIBUTARIA");
    r.sitTribIPIOld = r.sitTribIPINew = campo("SITUACAO_TRIBUTARIA_IPI");
    r.sit_trib_pis_cofins_old = r.sit_trib_pis_cofins_new = campo("SITUACAO_TRIBUTARIA_PIS");
    r.aliq_New = MainTable->FieldByName("ICMS")->AsFloat();
    materialAnterior_ = MainTable->FieldByName("CODIGO_MATERIAL")->Value();
    cfopAnterior_ = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
    pisCofinsAnterior_ = MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value();
    r.NaoConsideraDesconto = MainTable->FieldByName("NAO_CONSIDERA_DESCONTO")->AsInteger() == 1;

    // An item without an ICMS situation gets -1 instead of the field's value, because 0 is a type
    // that HabilitaIcmsDestacado accepts.
    r.V_CodigoTipoTributacao = r.sit_trib_Old.trimmed().isEmpty()
                                   ? -1
                                   : MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    HabilitaIcmsDestacado(r.V_CodigoTipoTributacao);
    r.executaVerificaSituacao = true;

    // Must come before AbreAbasDoItem and VerificaSituacao: the first reads the category to choose
    // the visible tabs, the second through NotaAtual.
    AbreCategoria();
    situacaoDetalhe_ = detalhe_.Situacao();
    MostraEstadosDoDetalhe();
    AbreAbasDoItem();
    // Only an item opened for change is checked against its stored codes; a new one has none yet.
    if (MainTable->State() == DataSetState::Edit)
        VerificaSituacao(r.sit_trib_Old, r.sitTribIPIOld, r.sit_trib_pis_cofins_old);
    vHabilitaCheck = false;

    // Takes the first of the material, warehouse and quantity edits that is enabled. The quantity
    // is the fallback even when it is disabled as well.
    FirstTabField = DBEdit1->isEnabled() ? static_cast<QWidget*>(DBEdit1)
                    : DBEdit11->isEnabled() ? static_cast<QWidget*>(DBEdit11)
                                            : static_cast<QWidget*>(DBEdit12);
    // A blank use is filled with "C", but only while the row accepts changes; on a read-only item
    // the field stays blank.
    if (EmEdicao(MainTable) && MainTable->FieldByName("UTILIZACAO")->AsString().isEmpty())
        MainTable->FieldByName("UTILIZACAO")->SetAsString(QStringLiteral("C"));

    // The taxation group serves Brazilian invoices and companies of the IVA country.
    GroupBox1->setVisible(Cabecalho("CODIGO_PAIS").toInt() == kPaisBrasil
                          || detalhe_.CodigoPaisEmpresa().toInt() == kPaisIva);

    // Closed and pending invoices are read-only.
    const QString situacao = SituacaoNota();
    // "C" and "R" are not locked here. For them HabilitaPorNota leaves the controls as they were.
    const bool travada = situacao == u"F" || situacao == u"O";
    if (travada) {
        korva::HabilitaControles(Panel1, false);
        korva::HabilitaControles(PageControl1, false);
    }
    for (QToolButton* botao : {B_Novo, B_Grava})
        botao->setEnabled(!travada);
    for (QAction* item : {Novo1, Grava1})
        item->setEnabled(!travada);
    // Trip expenses are added where cost rows may be removed.
    AbaCusto->btnDespesa->setEnabled(AbaCusto->b_exc_obj_custo_empenho->isEnabled());

    // The boxes' states are the program's, whatever box had the focus last time.
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
    AplicaLiberacoes();
    // The codes' exits set their fields as for a code just typed (unchanged).
    if (EmEdicao(MainTable)) {
        valoresEntrada_[DBEdit20] = r.sit_trib_Old;
        valoresEntrada_[DBEdit38] = r.sitTribIPIOld;
        DBEdit20Exit();
        DBEdit38Exit();
        DBEdit51Exit();
    }
    HabilitaAbaDifal();
    ui_->lblDescCstObs->setText(
        korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :cst"),
                      {{"cst", MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->Value()}})
            .toString());
    MostraQuantidadeEstoque();
    // Comes after the release boxes and the code exits, so the locks of the automatic rules are
    // laid over whatever states those steps set.
    UsaRegraImpostoAutomatico();
    recalculo_->AtualizaImpostosDestacados(NotaAtual(), Marcada(ui_->chkLiberadoPis), Marcada(ui_->chkLiberadoCofins));
    HabilitaDesoneracaoDoItem();
    MostraDifal();
    AjustaPaineisCodigo();

    // The base class shows the form before AjustaForm runs, because the position can be corrected
    // only once the window has its frame.
    TF_DetailGrid2::FormShow();
    MostraMaterialDoItem();
    AjustaForm();
    // The books' observation starts off on a new item and follows its box on a
    // stored one: unticked, its columns are zeroed and its code cleared, as a
    // click on the box does (no book reads them while the box is unticked).
    const bool insercao = MainTable->State() == DataSetState::Insert;
    // An insertion counts as unticked whatever the box shows, and the box is also disabled until
    // the item is stored.
    const bool observacao = !insercao && Marcada(dbCheckImprimeObsLivros);
    HabilitaObservacaoLivros(observacao, true);
    if (MainTable->State() == DataSetState::Insert)
        dbCheckImprimeObsLivros->setEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPorNota()
{
    // In these four situations nothing is enabled here. FormShow goes further for "F" and "O" and
    // disables the panels.
    const QString situacao = SituacaoNota();
    if (situacao == u"C" || situacao == u"F" || situacao == u"O" || situacao == u"R")
        return;
    // On an imported invoice the codes and values come from the document, so both panels are
    // switched off. The three edits are enabled after that, since switching off the panel would
    // undo it.
    if (Cabecalho("IMPORTADA").toInt() == 1) {
        korva::HabilitaControles(pnlCodigo, false);
        korva::HabilitaControles(pnlValores, false);
        // What the document does not give stays typed by the user.
        for (DBEdit* edit : {ui_->DBLookupComboBox1, ui_->DBEdit19, ui_->DBEdit15}) {
            edit->setEnabled(true);
            edit->SetReadOnly(false);
        }
        return;
    }
    // Everything is enabled first. The later steps of FormShow then disable what this item, its
    // taxes or the automatic rules don't allow.
    for (QWidget* painel : {Panel1, static_cast<QWidget*>(PageControl1), pnlCodigo, pnlValores})
        korva::HabilitaControles(painel, true);
}

// The DIFAL tab is left out of this list because it depends on the item's CFOP and not on the
// country; HabilitaAbaDifal decides it.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraAbasPorPais()
{
    const bool iva = detalhe_.CodigoPaisEmpresa().toInt() == kPaisIva;
    for (QWidget* caixa : {static_cast<QWidget*>(ui_->chkCreditaIcms), static_cast<QWidget*>(ui_->chkCreditaIcmsSt),
                           static_cast<QWidget*>(ui_->chkCreditaIpi), static_cast<QWidget*>(ui_->chkCreditaPis),
                           static_cast<QWidget*>(ui_->chkCreditaCofins), static_cast<QWidget*>(ui_->chkCreditaDifal)})
        caixa->setVisible(!iva);
    for (QWidget* aba : {ui_->tbIcms, ui_->tbIcmsSt, ui_->tbIpi, ui_->tbPisCofins, ui_->tbIss})
        PageControl4->setTabVisible(PageControl4->indexOf(aba), !iva);
    PageControl4->setTabVisible(PageControl4->indexOf(tbIva), iva);
    // The page is chosen after the visibility is set, so the current page is one that the country
    // shows.
    PageControl4->setCurrentWidget(iva ? tbIva : ui_->tbIcms);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaLiberacoes()
{
    // Runs the click handler for each release box as if it had just been clicked, so that the
    // fields tied to it follow the stored tick.
    for (DBCheckBox* caixa : {ui_->chkLiberadaBaseIcms, ui_->chkLiberadoIcms, ui_->chkLiberadoIpi, ui_->chkLiberadoPis,
                              ui_->chkLiberadoCofins, ui_->chkLiberadoIss, ui_->chkLiberadaValorDesoneracao})
        chkLiberadoICMSClick(caixa);
}

// --- field states -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::UsaRegraImpostoAutomatico()
{
    // The qualified name is needed: inside the class the plain name would find this method instead
    // of the function that looks at the category and entry date.
    vImpostoEntradaAutomatico = korva::itens_entrada::UsaRegraImpostoAutomatico(
        Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA"), Cabecalho("DATA_ENTRADA").toDate());
    vDataImpostoEntradaAutomatico = vImpostoEntradaAutomatico ? InicioImpostoEntradaAutomatico() : QVariant();
    // The recalculation keeps its own copy of the flag, which must agree with the form's.
    if (recalculo_)
        recalculo_->vImpostoEntradaAutomatico = vImpostoEntradaAutomatico;
    btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
    // Fields are locked when the rules apply, but not unlocked when they don't; enabling them is
    // left to HabilitaPorNota.
    if (vImpostoEntradaAutomatico)
        BloqueiaCamposImpostos();
}

// Shared by LimpaCamposImpostos and BloqueiaCamposImpostos, so a tax field added here is covered
// by both. The credit boxes are not in the list; BloqueiaCamposImpostos disables them separately.
QList<QWidget*> TF_Nota_Entrada_Detalhe_Item_Novo::CamposImpostos() const
{
    return {DBEdit18,
            DBEdit20,
            ui_->edtAliquotaIcms,
            ui_->edtReducaoIcms,
            ui_->edtIcmsDiferido,
            ui_->edtDiferencialAliquota,
            ui_->edtAliquotaIcmsInterno,
            ui_->edtReducaoIcmsSt,
            ui_->DbEdtAliquotaAproveitamentoICMSST,
            ui_->edtAliquotaEstadoOrigem,
            ui_->DBLCBFormatoICMSST,
            DBEdit38,
            ui_->edtAliquotaIpi,
            ui_->edtBaseCredito,
            ui_->edtTipoCredito,
            DBEdit51,
            ui_->edtAliquotaPis,
            ui_->edtAliquotaCofins,
            ui_->edtCreditoPresumido};
}

// Unlike BloqueiaCamposImpostos, this also erases the values, but only of bound edits and only
// while the item is being edited. The controls are disabled in either case.
void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaCamposImpostos()
{
    for (QWidget* controle : CamposImpostos()) {
        if (auto* edit = qobject_cast<DBEdit*>(controle); edit && edit->Field() && EmEdicao(MainTable))
            edit->Field()->Clear();
        korva::DefineCor(controle, clBtnFace());
        controle->setEnabled(false);
    }
}

// Locks the fields and keeps their values, so the user still sees what the automatic rules filled
// in.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaCamposImpostos()
{
    for (QWidget* controle : CamposImpostos()) {
        controle->setEnabled(false);
        korva::DefineCor(controle, clBtnFace());
    }
    for (QWidget* caixa : {static_cast<QWidget*>(ui_->chkCreditaIcms), static_cast<QWidget*>(ui_->chkCreditaIcmsSt),
                           static_cast<QWidget*>(ui_->chkCreditaIpi), static_cast<QWidget*>(ui_->chkCreditaPis),
                           static_cast<QWidget*>(ui_->chkCreditaCofins), static_cast<QWidget*>(ui_->chkCreditaDifal)})
        caixa->setEnabled(false);
}

// The highlighted ICMS may be typed on an open invoice when the taxation type is 0 or above and
// not 1. So -1 (no situation) and 1 lock the edit, while 0 and 2 open it.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int TipoTributacao)
{
    const QString situacao = SituacaoNota();
    const bool fechada = situacao == u"C" || situacao == u"F" || situacao == u"O" || situacao == u"R";
    const bool habilita = !fechada && TipoTributacao >= 0 && TipoTributacao != 1;
    edtIcmsDestacado->setEnabled(habilita);
    edtIcmsDestacado->SetReadOnly(!habilita);
    korva::DefineCor(edtIcmsDestacado, habilita ? clWindow() : korva::clMenu());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal()
{
    const QString cfop = MainTable ? MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() : QString();
    // The first digit of the CFOP decides: 2102 (from another state) and 3102 (from abroad) show
    // the tab, 1102 (within the state) hides it. An empty CFOP hides it too, and is tested first
    // because front() needs at least one character.
    const bool difal = !cfop.isEmpty() && QStringLiteral("2,3").contains(cfop.front());
    const int indice = PageControl4->indexOf(tbDifal);
    PageControl4->setTabEnabled(indice, difal);
    PageControl4->setTabVisible(indice, difal);
}

// --- rules reached through the interface ------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaSituacao(const QString& Icms, const QString& Ipi, const QString& PisCofins)
{
    // Builds the recalculation if a caller comes before NovoRegistro or AlteraRegistro has done
    // so. With no item either, the call does nothing.
    if (!recalculo_ && MainTable) {
        recalculo_ = std::make_unique<RecalculoImpostoItem>(*MainTable);
        ConfiguraRecalculo();
    }
    if (recalculo_)
        recalculo_->verifica_situacao(NotaAtual(), Icms, Ipi, PisCofins, {});
}

platform::Decimal TF_Nota_Entrada_Detalhe_Item_Novo::TotalLote(const QVariant& SequencialItemEntrada)
{
    return TotalLoteValidade(SequencialItemEntrada);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDescontoItem(bool Habilita)
{
    for (DBEdit* edit : {DBEdit17, DBEdit21})
        HabilitaControle(edit, Habilita, korva::clMenu());
}

// The edit and its search button are locked together, since either of them could change the
// material. The cost tab calls this through a callback.
void TF_Nota_Entrada_Detalhe_Item_Novo::TravaMaterial(bool Trava)
{
    DBEdit1->setEnabled(!Trava);
    b_fornecedor->setEnabled(!Trava);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraCodigoMaterialFornecedor(const QString& Codigo)
{
    ui_->Edit1->setText(Codigo);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FocaCampo(CampoItem campo)
{
    QWidget* alvo = nullptr;
    switch (campo) {
    case CampoItem::QuantidadeCompra: alvo = DBEdit12; break;
    case CampoItem::BaseIcmsSt: alvo = ui_->edtBaseIcmsSt; break;
    case CampoItem::AliquotaIcmsSt: alvo = ui_->DbEdtAliquotaAproveitamentoICMSST; break;
    case CampoItem::ValorIcmsSt: alvo = ui_->edtValorIcmsSt; break;
    case CampoItem::FormatoIcmsSt: alvo = ui_->DBLCBFormatoICMSST; break;
    case CampoItem::ReducaoIcms: alvo = ui_->edtReducaoIcms; break;
    case CampoItem::AliquotaIcmsInterno: alvo = ui_->edtAliquotaIcmsInterno; break;
    default: break;  // the import and remittance fields come with their tabs
    }
    if (!alvo)
        return;
    // In Qt a page's parent is the stacked widget inside the tab widget, so the tab widget is the
    // page's grandparent. The loop goes up through all ancestors, so with tabs inside tabs each
    // level is turned to the page that holds the field.
    for (QWidget* pai = alvo->parentWidget(); pai; pai = pai->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(pai->parentWidget() ? pai->parentWidget()->parentWidget() : nullptr))
            if (abas->indexOf(pai) >= 0)
                abas->setCurrentWidget(pai);
    // A disabled field is shown by turning its page but does not get the focus.
    if (alvo->isEnabled())
        alvo->setFocus(Qt::OtherFocusReason);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaCFOPEntrada(const QVariant& Natureza)
{
    // The full namespace is needed in this and the next methods: without it each would call itself
    // and not the shared rule of the same name.
    return korva::itens_entrada::ValidaCFOPEntrada(Natureza);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaBaseCreditoCFOP(const QVariant& BaseCredito, const QVariant& Natureza)
{
    // The description field goes along with the codes, or null when no item is bound.
    return korva::itens_entrada::ValidaBaseCreditoCFOP(MainTable ? MainTable->FindField(QStringLiteral("DESCRICAO_BASE_CREDITO")) : nullptr,
                                                       Natureza, BaseCredito);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaTipoCreditoCFOP(const QVariant& TipoCredito, const QVariant& Natureza)
{
    return korva::itens_entrada::ValidaTipoCreditoCFOP(MainTable ? MainTable->FindField(QStringLiteral("DESCRICAO_TIPO_CREDITO")) : nullptr,
                                                       Natureza, TipoCredito);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaTributacaoICMS(const QString& Situacao, const QString& CategoriaEntrada,
                                                             int NotaTransferenciaIcms)
{
    return korva::itens_entrada::ValidaTributacaoICMS(Situacao, true, ui_->edtAliquotaIcms, NotaTransferenciaIcms,
                                                      ui_->edtValorIcms, nullptr, CategoriaEntrada, 0);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaTributacaoIPI(const QString& Situacao)
{
    return korva::itens_entrada::ValidaTributacaoIPI(Situacao, true, ui_->edtAliquotaIpi, ui_->edtValorIpi, nullptr);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaTributacaoPISCOFINS(const QString& Situacao)
{
    return korva::itens_entrada::ValidaTributacaoPISCOFINS(Situacao, true, ui_->edtAliquotaPis, ui_->edtValorPis,
                                                           ui_->edtAliquotaCofins, ui_->edtValorCofins, nullptr,
                                                           nullptr);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaPISCOFINSPessoaFisica(const QString& Situacao, const QVariant& Fornecedor)
{
    return korva::itens_entrada::ValidaPISCOFINSPessoaFisica(Situacao, Fornecedor);
}

// --- save, discard, close ------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick()
{
    // A value typed without leaving its edit still reaches the total and the average cost.
    if (EmEdicao(MainTable)) {
        // The total is computed before the unit value, and both before the save, so the row is
        // stored with figures that agree with the last value typed.
        korva::itens_entrada::Valor_Total(*MainTable);
        ValorUnitario();
    }
    detalhe_.ReabreTotaisCusto();
    // With withholding ticked, both the tax type and the service type are required; a zero in
    // either one stops the save. Abort leaves the form open with the item still being edited.
    if (Marcada(chkPossuiRetencao)
        && (MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat() == 0
            || MainTable->FieldByName("CODIGO_TIPO_SERVICO")->AsFloat() == 0)) {
        MessageDlg(QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item "
                                  "da Nota de Entrada!"),
                   mtWarning, {mbOK});
        platform::Abort();
    }
    Grava();
    // Closing runs FormClose, so its asset and lot checks can still hold the form open although
    // the item is already stored.
    Close();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick()
{
    // A disabled save button means the item can't be stored, so leftover changes are dropped
    // without a question. With the button enabled, the form just closes and FormClose asks.
    if (!B_Grava->isEnabled() && MainTable) {
        // Set before closing so that FormClose returns at once and skips its checks.
        descartando_ = true;
        MainTable->CancelUpdates();
        if (EmEdicao(MainTable))
            MainTable->Cancel();
    }
    Close();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(CloseAction& action)
{
    if (descartando_ || !MainTable || NO_Update)
        return;
    // These checks come before the question about saving, so they hold whatever the user would
    // answer. The locations are looked at only when the assets tab and its cost objects are
    // visible.
    if (!ValidaSomaParcelaCIAPBem()
        || (PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabSheet1)) && AbaPatrimonio->AbaObjetoCustoVisivel()
            && !AbaPatrimonio->ConfereLocalizacoesNoFechamento())) {
        action = caNone;
        return;
    }
    if (!AbaLotes->ConfereNoFechamento()) {
        // The item goes back to edit so that the user can correct its quantity or lots; caNone
        // keeps the form open.
        if (!EmEdicao(MainTable))
            MainTable->Edit();
        action = caNone;
        return;
    }
    // With nothing pending and no edit open there is nothing to ask, and the form closes.
    if (!MainTable->UpdatesPending() && !EmEdicao(MainTable))
        return;
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        Grava();
        break;
    case mrNo:
        // Dropping the changes leaves the stored item in place, so an item with cost apportionment
        // must still pass VerificaRateioItem; if it doesn't, the form stays open and nothing is
        // cancelled.
        if ((MainTable->UpdatesPending() || MainTable->State() == DataSetState::Edit) && TemRateio()
            && !detalhe_.VerificaRateioItem()) {
            action = caNone;
            return;
        }
        // Applies to a row that is still being inserted and has nothing waiting to be applied.
        if (MainTable->State() == DataSetState::Insert && !MainTable->UpdatesPending())
            MainTable->FieldByName("CODIGO_MATERIAL")->Clear();
        Cancela();
        break;
    default:
        action = caNone;
        break;
    }
}

// Either source is enough: a category that asks for cost objects per item, or the item's own
// direct application. A missing category counts as 0, which leaves the decision to the item.
bool TF_Nota_Entrada_Detalhe_Item_Novo::TemRateio() const
{
    const int categoria = Q_Categoria.Active() && !Q_Categoria.IsEmpty()
                              ? Q_Categoria.FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")->AsInteger()
                              : 0;
    return categoria == 1 || MainTable->FieldByName("APLICACAO_DIRETA")->AsInteger() == 1;
}

// Stores the item in its own transaction and returns with it in edit again. The dataset's post
// handlers are set aside for the duration, and the detail's BeforePostItem is called directly in
// their place.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItem()
{
    const double ciap = MainTable->FieldByName("VALOR_BASE_CIAP_BEM")->AsFloat();
    const double unitario = MainTable->FieldByName("VALOR_UNITARIO_ITEM")->AsFloat();
    // Equal values are refused as well: with a unit value of 100.00, a CIAP value of 100.00 stops
    // the save and 99.99 passes. The test comes before the handlers are taken away, so the abort
    // has nothing to restore.
    if (ciap >= unitario) {
        MessageDlg(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP %1 (Aba Patrimônio) deve ser menor que o "
                                  "valor unitário do item %2")
                       .arg(korva::FormatFloat(QStringLiteral("#,##0.00"), ciap),
                            korva::FormatFloat(QStringLiteral("#,##0.00"), unitario)),
                   mtError, {mbOK});
        platform::Abort();
    }
    // The handlers are moved out and later moved back, so each path out of the method from here on
    // must call devolve exactly once, or the dataset would be left without them.
    auto antes = std::move(MainTable->BeforePost);
    auto depois = std::move(MainTable->AfterPost);
    MainTable->BeforePost = {};
    MainTable->AfterPost = {};
    const auto devolve = [&] {
        MainTable->BeforePost = std::move(antes);
        MainTable->AfterPost = std::move(depois);
        if (!EmEdicao(MainTable))
            MainTable->Edit();
    };
    try {
        // Runs before the transaction is opened, so a refused item has not touched the database.
        detalhe_.BeforePostItem(*MainTable);
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        MainTable->Post();
        MainTable->ApplyUpdates();
        // The cost rows to be removed go in the same transaction, so they disappear only if the
        // item itself is stored.
        ExcluiCustosPendentes();
        transacao.Commit();
        // The cache is cleared after the database commit. If the commit fails, the changes are
        // still pending and can be saved again.
        MainTable->CommitUpdates();
    } catch (...) {
        // Restores the handlers and the edit state first, then passes the same exception on to the
        // caller.
        devolve();
        throw;
    }
    devolve();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaPeloDetalhe()
{
    // Only the item's own checks are set aside: the detail runs the ones
    // that complete the row.
    auto antes = std::move(MainTable->BeforePost);
    // AfterPost stays in place here, unlike in GravaItem, and the write itself goes through Grava.
    MainTable->BeforePost = {};
    const auto devolve = [&] {
        MainTable->BeforePost = std::move(antes);
        // Grava ends the edit; the tabs that asked for the save go on changing the item, so it is
        // opened again. The same happens after a failure.
        if (!EmEdicao(MainTable))
            MainTable->Edit();
    };
    try {
        detalhe_.BeforePostItem(*MainTable);
        Grava();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change()
{
    // Leaving the first page stores a new item, because the other tabs hold rows that refer to it.
    // Items already stored are not saved by a page change, nor is anything saved while the form is
    // hidden.
    if (!MainTable || MainTable->State() != DataSetState::Insert || !isVisible())
        return;
    Grava();
    MainTable->Edit();
    // A stored item may take lots from its grid.
    AbaLotes->TagLotes = 1;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change()
{
    // Each tax page is paired with the edit that gets the focus when the page is opened. The IVA
    // page has no pair, so the focus stays where it was.
    const std::pair<QWidget*, QWidget*> focos[] = {{ui_->tbIcms, DBEdit20},
                                                   {ui_->tbIcmsSt, ui_->DbEdtAliquotaAproveitamentoICMSST},
                                                   {ui_->tbIpi, DBEdit38},
                                                   {ui_->tbPisCofins, DBEdit51},
                                                   {ui_->tbIss, DBEdit58},
                                                   {tbDifal, ui_->edtDifalBaseDestino}};
    for (const auto& [aba, campo] : focos)
        if (PageControl4->currentWidget() == aba && campo->isEnabled() && campo->isVisible())
            campo->setFocus(Qt::OtherFocusReason);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick()
{
    // The rules shown are the ones whose ids are recorded on the item, not ones looked up anew for
    // the present date or category.
    const auto chave = [this](const char* campo) { return MainTable->FieldByName(QLatin1String(campo))->AsFloat(); };
    F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(chave("ID_PARAMETRO_IMP_ENT_ICMS"), chave("ID_PARAMETRO_IMP_ENT_IPI"),
                                                         chave("ID_PARAMETRO_IMP_ENT_PISCOFINS"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm()
{
    if (const QScreen* tela = screen()) {
        const QRect atual = frameGeometry();
        const QRect ajustada = MantemNaTela(atual, tela->geometry(), 30);
        // Only the position is corrected; a change of size in the computed rectangle is ignored.
        if (ajustada.topLeft() != atual.topLeft())
            move(ajustada.topLeft());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::moveEvent(QMoveEvent* event)
{
    TF_DetailGrid2::moveEvent(event);
    // Moves made before the form is shown are left alone; AjustaForm places it in FormShow.
    if (!isVisible())
        return;
    if (const QScreen* tela = screen()) {
        const QRect atual = frameGeometry();
        const QRect ajustada = MantemNaTela(atual, tela->geometry(), 0);
        // Calling move here brings another move event. The comparison ends the chain: once the
        // corrected position needs no further change, move is not called again.
        if (ajustada.topLeft() != atual.topLeft())
            move(ajustada.topLeft());
    }
}

// --- the item's tabs -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreAbasDoItem()
{
    // The tabs load their rows before their visibility is decided, and the hidden ones are loaded
    // as well.
    AbaImportacao->Abre();
    AbaPrevidencia->Abre(Marcada(chkPossuiRetencao));
    AbaLotes->Abre();
    AbaCusto->Abre();
    AbaPatrimonio->Abre();
    // Showing the tabs is no page change (that would store a new item).
    const QSignalBlocker semTroca(PageControl1);
    // Each page is paired with its condition: the category's import flag, a material kept by lots
    // on an invoice not in situation "O", cost apportionment, and asset control equal to 1. The
    // social security page is not listed, so its visibility is not changed here.
    const std::pair<QWidget*, bool> abas[] = {
        {ui_->TS_Importacao, Q_Categoria.FieldByName("IMPORTACAO")->AsInteger() == 1},
        {ui_->TabLoteValidade, AbaLotes->UsaLotes() && SituacaoNota() != u"O"},
        {ui_->TabSheet2, TemRateio()},
        {ui_->TabSheet1, ControlePatrimonial() == 1}};
    for (const auto& [aba, visivel] : abas)
        PageControl1->setTabVisible(PageControl1->indexOf(aba), visivel);
    // Each item starts on the first tab it has.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->isTabVisible(i)) {
            // Chosen after the visibility is set, since the page left open by the previous item
            // may now be hidden.
            PageControl1->setCurrentIndex(i);
            break;
        }
}

// --- assets of the item --------------------------------------------------------

int TF_Nota_Entrada_Detalhe_Item_Novo::ControlePatrimonial() const
{
    // Looked up from the invoice's category at each call, so no copy has to be kept up to date
    // when the category changes.
    return ControlePatrimonioDaCategoria(Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")).Controle;
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::OperacaoControlePatrimonial() const
{
    return ControlePatrimonioDaCategoria(Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")).Operacao;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaSomaParcelaCIAPBem()
{
    const bool olha = validaBaseCiap;
    // The flag works once: a caller that sets it to false skips a single check, and the next call
    // checks again.
    validaBaseCiap = true;
    // Categories that generate no assets pass without looking at the instalments.
    if (!olha || !MainTable || !ControlePatrimonioDaCategoria(Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")).GeraBens())
        return true;
    return ValidaSomaParcelaCiap(*MainTable);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem()
{
    if (!MainTable || !ControlePatrimonioDaCategoria(Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")).GeraBens())
        return;
    const auto vazio = [this](const char* campo) { return MainTable->FieldByName(QLatin1String(campo))->AsString().isEmpty(); };
    // Nothing is generated while description, category, brand and model are all empty and CIAP is
    // not requested. One filled field is enough to go on, for instance a brand alone, and so is
    // GERAR_CIAP_BEM equal to 1.
    if (vazio("DESCRICAO_BEM") && vazio("ID_CATEGORIA_BEM") && vazio("ID_MARCA_BEM") && vazio("ID_MODELO_BEM")
        && MainTable->FieldByName("GERAR_CIAP_BEM")->AsInteger() != 1)
        return;
    // This is a reference to the tab's own code, so the value taken from the item below is kept in
    // the tab too. A code already there comes first; the item's initial code is used only when it
    // is empty.
    QString& codigo = AbaPatrimonio->codBemNew;
    if (codigo.isEmpty())
        codigo = MainTable->FieldByName("CODIGO_BEM_INICIAL")->AsString();
    // The serial rows show what the server made, also after a failure.
    try {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::itens_entrada::GerarBem(transacao, *MainTable, codigo);
        transacao.Commit();
    } catch (...) {
        try {
            AbaPatrimonio->ReabreSeriePlaca();
        } catch (const std::exception&) {
            // The first failure is the one to report.
        }
        // The inner handler has ended by now, so the bare throw raises the failure of the
        // generation and not the one from reopening the rows.
        throw;
    }
    AbaPatrimonio->ReabreSeriePlaca();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDadosBemPatrimonio()
{
    // Without an item there is nothing to update. The company comes from the invoice header, since
    // the function receives only the item's row.
    if (MainTable)
        korva::itens_entrada::AtualizaDadosBemPatrimonio(*MainTable, Cabecalho("CODIGO_EMPRESA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ExcluirCiapItem(const QVariant& SequencialItemEntrada)
{
    ExcluiParcelasCiap(SequencialItemEntrada);
}
