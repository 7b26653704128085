// "Detalhes Item Entrada": quantities and values, the material typed, the
// CFOP and PIS/COFINS codes, the ICMS relief and the DIFAL tab. The rules
// are in their units; these handlers pass the item and its invoice to them.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "src/foundation/forms/TeclaF3.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/invoice_items/ChecagensImpostoItem.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_items/DesoneracaoItem.h"
#include "src/invoice_items/DifalItem.h"
#include "src/invoice_items/EntradaMaterialItem.h"
#include "src/invoice_items/EstadoCamposImposto.h"
#include "src/invoice_items/FormatoIcmsStRetido.h"
#include "src/invoice_items/NaturezaOperacaoItem.h"
#include "src/invoice_items/PatrimonioItem.h"
#include "src/invoice_items/U_MsgRegraNaoLocalizada.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Patrimonio.h"
#include "src/invoice_items/ValoresItem.h"
#include "src/records/invoice/CustoMedioItemEntrada.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

namespace {

bool Editavel(const DBEdit* edit)
{
    // Nothing can have been typed into a disabled or read-only edit, so the exit handlers use this
    // to skip their recalculation.
    return edit->isEnabled() && !edit->ReadOnly();
}

// Leaves the edit refused: the focus goes back to it.
[[noreturn]] void Recusa(QWidget* edit)
{
    if (edit->isEnabled())
        edit->setFocus(Qt::OtherFocusReason);
    // Control does not come back from here: the steps that follow a call to Recusa in a handler,
    // and in the handlers that called it, are skipped.
    platform::Abort();
}

// What the missing-rules window tells of the invoice and the item.
TF_MsgRegraNaoLocalizada::Dados DadosRegraNaoLocalizada(const DadosNotaItem& nota, const platform::db::DataSet& item)
{
    // Four independent subqueries give one row whatever is missing. A code that is not found
    // leaves just its own name Null, instead of losing the whole row as a join would.
    const auto nomes = korva::sql::Abre(QStringLiteral(R"SQL(SELECT
       (SELECT descricao FROM korva_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = :categoria) categoria,
       (SELECT nome FROM korva_mat.material WHERE codigo_material = :material) material,
       (SELECT codigo_ncm FROM korva_fis.classificacao_fiscal WHERE id_classificacao_fiscal = :ncm) ncm,
       (SELECT razao_social FROM korva_mat.fornecedor WHERE codigo_fornecedor = :fornecedor) fornecedor)SQL"),
                                    {{"categoria", nota.Categoria},
                                     {"material", item.FieldByName("CODIGO_MATERIAL")->Value()},
                                     {"ncm", item.FieldByName("ID_CLASSIFICACAO_FISCAL")->Value()},
                                     {"fornecedor", nota.CodigoFornecedor}});
    TF_MsgRegraNaoLocalizada::Dados d;
    d.DataEntrada = nota.DataEntrada;
    d.CodigoCategoria = nota.Categoria;
    d.NomeCategoria = nomes->FieldByName("CATEGORIA")->AsString();
    d.CodigoProduto = item.FieldByName("CODIGO_MATERIAL")->Value();
    d.NomeProduto = nomes->FieldByName("MATERIAL")->AsString();
    // On an entry the goods come from the other party's state and arrive in the company's.
    d.UfOrigem = nota.UfClienteFornecedor;
    d.UfDestino = nota.UfEmpresa;
    d.Ncm = nomes->FieldByName("NCM")->AsString();
    d.NaturezaEstabelecimento = nota.NaturezaEstabelecimento;
    d.Enquadramento = nota.Enquadramento;
    d.CodigoFornecedor = nota.CodigoFornecedor;
    d.NomeFornecedor = nomes->FieldByName("FORNECEDOR")->AsString();
    return d;
}

}  // namespace

// Edits whose exit asks Alterado need an OnEnter that stores their value in valoresEntrada_.
// Without it the exit compares with an empty text, which counts as 0, and takes each non-zero
// value for a change. When adding an edit, set both handlers.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaValoresMaterialDifal()
{
    // The material has its own remembered value because DBEdit1Exit and Edit1Exit also renew it,
    // once they have taken a code.
    DBEdit1->OnEnter = [this] { materialAnterior_ = MainTable ? MainTable->FieldByName("CODIGO_MATERIAL")->Value() : QVariant(); };
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    On(b_fornecedor, &QToolButton::clicked, [this] { b_fornecedorClick(); });
    // F3 in the material edit looks the material up, while its button is enabled.
    korva::LigaF3(DBEdit1, b_fornecedor);
    DBEdit11->OnExit = [this] { DBEdit11Exit(); };
    On(b_almoxarifado, &QToolButton::clicked, [this] { b_almoxarifadoClick(); });
    // Edit1 and edtNotaRemessa hold plain text that their handlers translate into item fields, so
    // they are followed by the focus event and not by OnExit.
    OnEvent(ui_->Edit1, QEvent::FocusOut, [this](QEvent&) {
        Edit1Exit();
        return false;
    });
    OnEvent(ui_->edtNotaRemessa, QEvent::FocusOut, [this](QEvent&) {
        edtNotaRemessaExit();
        return false;
    });
    On(ui_->btnNotaRemessa, &QToolButton::clicked, [this] { btnNotaRemessaClick(); });
    DBEdit12->OnExit = [this] { DBEdit12Exit(); };
    DBEdit21->OnEnter = [this] { valoresEntrada_[DBEdit21] = DBEdit21->Field() ? DBEdit21->Field()->AsString() : QString(); };
    DBEdit21->OnExit = [this] { DBEdit21Exit(); };
    for (DBEdit* edit : {DBEdit12, ui_->DBEdit14, DBEdit17, ui_->DBEdit22, ui_->DBEdit15, ui_->DBEdit16})
        edit->OnEnter = [this, edit] {
            // Quantity, unit value and goods value are locked by an occurrence bulletin.
            if (edit == DBEdit12 || edit == ui_->DBEdit14 || edit == ui_->DBEdit16)
                verificaBoletimNotaEntrada();
            valoresEntrada_[edit] = edit->Field() ? edit->Field()->AsString() : QString();
        };
    // These edits share ValorExit directly. DBEdit12, DBEdit16 and DBEdit21 have exits of their
    // own because they do more around the common calculation.
    for (DBEdit* edit : {ui_->DBEdit14, DBEdit17, ui_->DBEdit22, ui_->DBEdit15})
        edit->OnExit = [this, edit] {
            if (Editavel(edit))
                ValorExit(edit);
        };
    ui_->DBEdit16->OnExit = [this] { DBEdit16Exit(); };
    DBEdit18->OnEnter = [this] { cfopAnterior_ = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value(); };
    DBEdit18->OnExit = [this] { DBEdit18Exit(); };
    DBEdit51->OnEnter = [this] { pisCofinsAnterior_ = MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value(); };
    DBEdit51->OnExit = [this] { DBEdit51Exit(); };
    // Each tax edit remembers its value on entering; its exit compares.
    for (DBEdit* edit : {DBEdit20, DBEdit38, ui_->edtReducaoIcms, ui_->edtAliquotaIcms, ui_->edtAliquotaIpi,
                         ui_->Edt_AliquotaDesoneracao, ui_->edtAliquotaIcmsInterno})
        edit->OnEnter = [this, edit] { valoresEntrada_[edit] = edit->Field() ? edit->Field()->AsString() : QString(); };
    ui_->Edt_AliquotaDesoneracao->OnExit = [this] { Edt_AliquotaDesoneracaoExit(); };
    DBEdit20->OnExit = [this] { DBEdit20Exit(); };
    // The ICMS CST takes digits only.
    DBEdit20->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), DBEdit20));
    DBEdit38->OnExit = [this] { DBEdit38Exit(); };
    ui_->edtReducaoIcms->OnExit = [this] { ReducaoIcmsExit(); };
    ui_->edtAliquotaIcms->OnExit = [this] { AliquotaIcmsExit(); };
    ui_->edtAliquotaIpi->OnExit = [this] { AliquotaIpiExit(); };
    LigaCamposImposto();
    LigaFormatoIcmsSt();
    // A stock cost box changes the average cost at once.
    for (DBCheckBox* caixa : {ui_->chkCreditaIcms, ui_->chkCreditaIcmsSt, ui_->chkCreditaIpi, ui_->chkCreditaPis,
                              ui_->chkCreditaCofins, ui_->chkCreditaDifal})
        caixa->OnClick = [this] { ValorUnitario(); };
    // These two recalculate at each exit, changed or not, so they need no remembered value.
    for (DBEdit* edit : {ui_->edtAliquotaEstadoOrigem, ui_->edtBaseDiferencial})
        edit->OnExit = [this] { AliquotaDifalExit(); };
    // The internal rate recalculates only when it changed.
    ui_->edtAliquotaIcmsInterno->OnExit = [this] {
        if (Alterado(ui_->edtAliquotaIcmsInterno))
            AliquotaDifalExit();
    };
    // A typed rate difference moves the average cost and "DIF (+)".
    ui_->edtDiferencialAliquota->OnExit = [this] {
        if (!EmEdicao(MainTable))
            return;
        ValorUnitario();
        DifalItem(*MainTable, DadosNota()).AtualizaCheckDifAliquota();
    };
    ui_->edtIcmsDiferido->OnExit = [this] {
        if (!EmEdicao(MainTable))
            return;
        AtualizacoesImposto a;
        // A ticked release box means the user typed the ICMS value, which then must not be
        // calculated over.
        a.atualiza_valor_imposto = !Marcada(ui_->chkLiberadoIcms);
        VerificaSituacaoCom(a);
    };
    ui_->edtDifaValorCombatePobreza->OnExit = [this] {
        // BasesPisCofinsLiminar reads the item without testing for editing, so the test has to be
        // made here.
        if (EmEdicao(MainTable))
            BasesPisCofinsLiminar();
    };
    On(ui_->btnCalcularDifal, &QPushButton::clicked, [this] { btnCalcularDifalClick(); });
    ui_->chkLiberaBaseDifal->OnClick = [this] { chkLiberaBaseDifalClick(); };
}

// The data is read again from the invoice's key at each call and nothing is kept here. A handler
// that needs it several times should hold it in a local, as DBEdit1Exit does.
DadosNotaItem TF_Nota_Entrada_Detalhe_Item_Novo::DadosNota() const
{
    return LeDadosNotaItem(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"));
}

// Recalculates the item's average cost from the item and the invoice header. Handlers that change
// amounts call Valor_Total first, so that the cost starts from current totals. It tests for
// editing itself, so it can be called from anywhere.
void TF_Nota_Entrada_Detalhe_Item_Novo::ValorUnitario()
{
    if (!EmEdicao(MainTable))
        return;
    korva::registros::NotaCusto nota;
    nota.SequencialNotaEntrada = Cabecalho("SEQUENCIAL_NOTA_ENTRADA");
    nota.CodigoEmpresa = Cabecalho("CODIGO_EMPRESA");
    nota.CodigoFornecedor = Cabecalho("CODIGO_FORNECEDOR");
    nota.CodigoCliente = Cabecalho("CODIGO_CLIENTE");
    nota.Categoria = Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA");
    // A Null header amount counts as zero. Other amounts are parsed from their text, so this step
    // does not convert them through a double.
    const auto dec = [this](const char* campo) {
        const QVariant v = Cabecalho(campo);
        return v.isNull() ? platform::Decimal() : platform::Decimal::Parse(v.toString());
    };
    nota.TotalProdutos = dec("TOTAL_PRODUTOS");
    nota.Descontos = dec("DESCONTOS");
    nota.DespesasAcessorias = dec("DESPESAS_ACESSORIAS");
    nota.Frete = dec("FRETE");
    // Declared outside the call because the callback below holds it by reference; it has to live
    // until Valor_Unitario returns.
    DifalItem difal(*MainTable, DadosNota());
    // The DIFAL is handed over as a callback, so that Valor_Unitario can have it calculated at its
    // own point of the cost calculation instead of before or after it.
    const korva::registros::CustoMedio custo = korva::registros::Valor_Unitario(
        *MainTable, nota, [&] { difal.CalculaDifalItem(Marcada(ui_->chkLiberaBaseDifal)); });
    // Has to follow the cost calculation, whose result carries the "Antes" figure passed here.
    BaseDepreciacaoAposCustoMedio(*MainTable, ControlePatrimonial(), custo.Antes);
}

// The taxes after a value changed: the release boxes untick (so every
// value follows) and the bases that depend on the value are recomputed;
// without a change the typed values stay.
void TF_Nota_Entrada_Detalhe_Item_Novo::RefazImpostos(bool alterado, bool soIcmsIpi)
{
    // With soIcmsIpi the boxes of PIS, COFINS and ISS are left out, so values released there stay
    // released.
    const QList<DBCheckBox*> caixas = soIcmsIpi ? QList<DBCheckBox*>{ui_->chkLiberadaBaseIcms, ui_->chkLiberadoIcms,
                                                                     ui_->chkLiberadoIpi}
                                                : QList<DBCheckBox*>{ui_->chkLiberadaBaseIcms, ui_->chkLiberadoIcms,
                                                                     ui_->chkLiberadoIpi,
                                                                     ui_->chkLiberadoCofins, ui_->chkLiberadoPis,
                                                                     ui_->chkLiberadoIss};
    // The boxes are unticked before they are read below, and the order matters. After a change
    // every box in the list is clear, so each flag taken from one becomes true. Without a change a
    // ticked chkLiberadoIcms gives atualiza_valor_imposto = false and the typed ICMS stays.
    if (alterado)
        for (DBCheckBox* caixa : caixas)
            Desmarca(caixa);
    AtualizacoesImposto a;
    // A base the user released keeps its typed value.
    a.atualiza_base = !Marcada(ui_->chkLiberadaBaseIcms);
    a.atualiza_valor_imposto = !Marcada(ui_->chkLiberadoIcms);
    // The IPI base is not governed by a release box here, so it follows a change alone; the
    // PIS/COFINS and ISS bases below do the same.
    a.atualiza_base_ipi = alterado;
    a.atualiza_valor_ipi = !Marcada(ui_->chkLiberadoIpi);
    // For an IPI value the PIS, COFINS and ISS flags stay at the defaults of the structure.
    if (!soIcmsIpi) {
        a.atualiza_base_pis_cofins = a.atualiza_base_iss = alterado;
        a.atualiza_valor_pis = !Marcada(ui_->chkLiberadoPis);
        a.atualiza_valor_cofins = !Marcada(ui_->chkLiberadoCofins);
        a.atualiza_valor_iss = !Marcada(ui_->chkLiberadoIss);
    }
    VerificaSituacaoCom(a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit()
{
    if (!Editavel(DBEdit12) || !EmEdicao(MainTable))
        return;
    // The stock quantity is the conversion factor times the quantity in the purchase unit: with a
    // factor of 12 and 5 units bought, QUANTIDADE_UND becomes 60. It is set before ValorExit, so
    // that totals and cost work with the new quantity.
    if (vCalculaQtdeEstoque) {
        const auto fator = FatorConversaoCompra(MainTable->FieldByName("CODIGO_MATERIAL")->Value(),
                                                MainTable->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
        MainTable->FieldByName("QUANTIDADE_UND")
            ->SetAsDecimal(fator * MainTable->FieldByName("QUANTIDADE_CONVERSAO")->AsDecimal());
    }
    ValorExit(DBEdit12);
    // Renewed only after ValorExit, which needs the old value to detect the change. A second exit
    // without typing then finds nothing changed and keeps the released taxes.
    valoresEntrada_[DBEdit12] = MainTable->FieldByName("QUANTIDADE_CONVERSAO")->AsString();
    AbaPatrimonio->MostraAgregado();
}

// Common exit of the value edits, always in the order totals, cost, taxes, because each step uses
// figures left by the one before. The IPI value and the freight take shorter paths that do not
// call Valor_Total_Item.
void TF_Nota_Entrada_Detalhe_Item_Novo::ValorExit(DBEdit* edit)
{
    if (!EmEdicao(MainTable))
        return;
    // Taken before the calculations, which write to the item and could alter the very field being
    // compared.
    const bool alterado = Alterado(edit);
    if (edit == ui_->DBEdit15) {
        // The IPI value only moves the ICMS and IPI figures.
        Valor_Total(*MainTable);
        ValorUnitario();
        RefazImpostos(alterado, true);
        return;
    }
    // The freight enters the cost, not the goods value.
    if (edit == ui_->DBEdit22) {
        Valor_Total(*MainTable);
        ValorUnitario();
        RefazImpostos(alterado);
        return;
    }
    // When Valor_Total_Item returns false the user is sent to the discount, but this is not a
    // refusal: the totals, the cost and the taxes below are still calculated.
    if (!Valor_Total_Item(*MainTable) && DBEdit21->isEnabled())
        DBEdit21->setFocus(Qt::OtherFocusReason);
    Valor_Total(*MainTable);
    ValorUnitario();
    // A new unit value withdraws the release of the relief value, so that it is calculated again
    // instead of staying as typed.
    if (alterado && edit == ui_->DBEdit14)
        Desmarca(ui_->chkLiberadaValorDesoneracao);
    RefazImpostos(alterado);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfigurarCampoDesconto(const QVariant& SequencialItemEntrada,
                                                                const platform::Decimal& DescontoItem,
                                                                const QString& GravarValor)
{
    // The current discount is added from the value passed in, since the item may not be stored
    // yet. If SomaDescontosItens gives 15 and this item has 3, the total is 18.
    const platform::Decimal total =
        SomaDescontosItens(Cabecalho("SEQUENCIAL_NOTA_ENTRADA"), SequencialItemEntrada) + DescontoItem;
    // The invoice's discount can be typed only while no item has one: a total of 0 opens it, a
    // total of 18 closes it.
    detalhe_.HabilitaDescontoNota(total.IsZero());
    auto& cabecalho = detalhe_.CabecalhoNota();
    // Any other GravarValor just sets whether the discount is open. A header that is not being
    // edited is left alone and not put into edit mode.
    if (GravarValor == u"S" && (cabecalho.State() == DataSetState::Edit || cabecalho.State() == DataSetState::Insert))
        cabecalho.FieldByName("DESCONTOS")->SetAsDecimal(total);
}

// The item discounts add up to the invoice's.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit21Exit()
{
    // An unchanged discount stops here, so merely passing through the edit does not rewrite the
    // invoice's discount.
    if (!Editavel(DBEdit21) || !EmEdicao(MainTable) || !Alterado(DBEdit21))
        return;
    // The header comes first: ValorUnitario, reached through ValorExit, reads DESCONTOS from it
    // and would otherwise spread the old discount over the cost.
    ConfigurarCampoDesconto(MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value(),
                            MainTable->FieldByName("VALOR_DESCONTO_ITEM")->AsDecimal(), QStringLiteral("S"));
    ValorExit(DBEdit21);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit()
{
    if (!Editavel(ui_->DBEdit16) || !EmEdicao(MainTable))
        return;
    Valor_Total(*MainTable);
    // On a category that moves stock a goods value gives the unit value.
    if (situacaoDetalhe_.estoque == 1) {
        ValorUnitario();
        Valor_Unitario_Item(*MainTable);
    }
    RefazImpostos(Alterado(ui_->DBEdit16));
}

// Takes over a typed or picked material. The data that depends on it is filled in only when the
// code changed, while the tax rules at the end run at each exit with a code. A refusal in the
// middle aborts the whole chain.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit()
{
    if (!EmEdicao(MainTable) || DBEdit1->text().trimmed().isEmpty())
        return;
    const QVariant material = MainTable->FieldByName("CODIGO_MATERIAL")->Value();
    // Compared as text, so that the same code held in two different numeric types does not look
    // like a change.
    const bool alterado = material.toString() != materialAnterior_.toString();
    if (alterado) {
        if (!ValidaMaterial(material))
            Recusa(DBEdit1);
        const DadosNotaItem nota = DadosNota();
        PreencheDadosMaterial(*MainTable, nota.SequencialNotaEntrada);
        // The material's IVA is applied only when the company's country code is 5860.
        if (detalhe_.CodigoPaisEmpresa().toInt() == 5860)
            AplicaIvaDoMaterial();
        PropoeUnidadeCompra(*MainTable, nota);
        if (!PropoeAlmoxarifado(*MainTable, nota))
            Recusa(DBEdit1);
        // Checks the warehouse just proposed and brings its name. It may abort, which also ends
        // this handler, and it does nothing while the warehouse edit is locked.
        DBEdit11Exit();
        AplicaDescontoAutomaticoCusto(*MainTable, nota);
        // A service is of direct application; a material kept by lot shows its lots.
        if (nota.Transferencia == 0) {
            const auto tipo = korva::sql::Abre(
                QStringLiteral("SELECT tipo_material, utiliza_lote_validade FROM korva_mat.material "
                               "WHERE codigo_material = :material"),
                {{"material", material}});
            const QString lote = tipo->FieldByName("UTILIZA_LOTE_VALIDADE")->AsString();
            {
                // Hiding the current tab makes Qt select another one and emit currentChanged. The
                // blocker keeps the tab-change handlers from running, and the braces end it right
                // after this step.
                const QSignalBlocker semTroca(PageControl1);
                PageControl1->setTabVisible(PageControl1->indexOf(ui_->TabLoteValidade), lote == u"S");
            }
            // FindField gives null where the item's query lacks the column, so an optional column
            // is skipped. FieldByName is used for the columns the code relies on.
            if (auto* f = MainTable->FindField(QStringLiteral("UTILIZA_LOTE_VALIDADE")))
                f->SetAsString(lote);
            if (tipo->FieldByName("TIPO_MATERIAL")->AsString() == u"S")
                MainTable->FieldByName("APLICACAO_DIRETA")->SetAsInteger(1);
            // Also locks the box when the item already had direct application before this
            // material, not just for a service.
            ui_->chkAplicacaoDireta->setEnabled(MainTable->FieldByName("APLICACAO_DIRETA")->AsInteger() != 1);
        }
        // Set after all the steps passed. When the lookup called this handler, the real exit that
        // follows sees the same code and does not fill the item in a second time.
        materialAnterior_ = material;
    }
    // Outside the test for a change: leaving the edit with the same material applies the tax rules
    // again.
    AplicaRegrasMaterial();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick()
{
    if (!EmEdicao(MainTable) || !F_PesquisaGlobal2)
        return;
    // Entering the edit stores the present material in materialAnterior_, so that the picked one
    // is recognized as a change.
    DBEdit1->setFocus(Qt::OtherFocusReason);
    const QVariant fornecedor = Cabecalho("CODIGO_FORNECEDOR");
    // The list by supplier code needs both the configuration and a supplier on the invoice; if
    // either is missing the general material list is used.
    const bool codigosFornecedor =
        korva::RetornaConfig(QStringLiteral("utiliza_material_fornecedor")).toInt() == 1 && !fornecedor.isNull();
    // The field may be read only from an open query with a row, so the two tests have to stay in
    // front of it.
    const bool soBoletim = Q_Categoria.Active() && !Q_Categoria.IsEmpty()
                           && Q_Categoria.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA")->AsInteger() == 1;
    // Blocked materials show in red while the list is open.
    auto* grade = F_PesquisaGlobal2->DBGrid1;
    // The search window is shared by other lookups, so its cell painter is exchanged for this
    // search and the former one is kept.
    auto desenho = std::exchange(grade->OnDrawColumnCell, [](const GridCell& celula, CellStyle& estilo) {
        if (celula.FieldText(QStringLiteral("Situação")) == u"Bloqueado")
            estilo.Foreground = QColor(Qt::red);
    });
    // The guard puts the former painter back on each way out, including a cancelled search and an
    // exception. Without it other lists would keep this colouring.
    const auto devolve = qScopeGuard([&] { grade->OnDrawColumnCell = std::move(desenho); });
    const QVariant codigo =
        codigosFornecedor
            ? F_PesquisaGlobal2->Open(SqlPesquisaMaterial(true, soBoletim), {{QStringLiteral("fornecedor"), fornecedor}},
                                      2, 1, 1, pgWordSearch)
            : F_PesquisaGlobal2->Open(SqlPesquisaMaterial(false, soBoletim), 2, 1, 1, pgWordSearch);
    if (codigo.isNull())
        return;
    auto* material = MainTable->FieldByName("CODIGO_MATERIAL");
    // A read-only material field keeps its code, and DBEdit1Exit then runs on the code that was
    // already there.
    if (!material->ReadOnly)
        material->SetValue(codigo);
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit()
{
    if (!Editavel(DBEdit11) || !EmEdicao(MainTable))
        return;
    // A new item is of the invoice's company; a stored one keeps its own.
    const auto* empresaItem = MainTable->FindField(QStringLiteral("CODIGO_EMPRESA"));
    // The header's company also serves when the item's query has no company column.
    const QVariant empresa = MainTable->State() == DataSetState::Insert || !empresaItem
                                 ? Cabecalho("CODIGO_EMPRESA")
                                 : empresaItem->Value();
    const QVariant almoxarifado = MainTable->FieldByName("CODIGO_ALMOXARIFADO")->Value();
    QString nome;
    // Null converts to 0, so a missing, zero or negative warehouse is not validated; the name
    // shown is emptied instead.
    if (almoxarifado.toDouble() > 0) {
        nome = detalhe_.ValidaAlmoxarifado(almoxarifado, empresa, MainTable->FieldByName("CODIGO_MATERIAL")->Value());
        // An empty name is how ValidaAlmoxarifado reports a refusal. The abort also stops
        // DBEdit1Exit and the lookup when they are the callers.
        if (nome.isEmpty())
            platform::Abort();
    }
    if (auto* f = MainTable->FindField(QStringLiteral("NOME_ALMOXARIFADO")))
        f->SetAsString(nome);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick()
{
    if (!EmEdicao(MainTable) || !F_PesquisaGlobal)
        return;
    DBEdit11->setFocus(Qt::OtherFocusReason);
    // The shared search window receives its text first, because the parameters set below belong to
    // this statement. The list is limited to warehouses with an active stock record of the
    // material.
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT a.nome "Nome", a.codigo_almoxarifado "Código"
  FROM korva_mat.v_almoxarifado a
 WHERE a.codigo_empresa = :empresa
   AND EXISTS (SELECT 1 FROM korva_mat.estoque e
                WHERE e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = :material
                  AND e.ativo = 1)
 ORDER BY a.nome)SQL"));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(Cabecalho("CODIGO_EMPRESA"));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("material"))->SetValue(MainTable->FieldByName("CODIGO_MATERIAL")->Value());
    // The code is the second column. Both settings are made for each search because the window is
    // shared and would keep those of the previous one.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // A search without a choice may come back as Null or as empty text, and neither may reach the
    // field.
    if (codigo.isNull() || codigo.toString().isEmpty())
        return;
    MainTable->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(codigo);
    DBEdit11Exit();
}

// Translates the supplier's own material code into ours. It fills in the item directly and does
// not go through DBEdit1Exit, so the tax rules of the material are not applied here.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit()
{
    const QString codigo = ui_->Edit1->text().trimmed();
    if (codigo.isEmpty() || !EmEdicao(MainTable))
        return;
    auto* material = MainTable->FieldByName("CODIGO_MATERIAL");
    const MaterialFornecedor achado = LocalizaMaterialFornecedor(Cabecalho("CODIGO_FORNECEDOR"), codigo);
    // With an unknown supplier code the item is left unchanged and the user goes on to type the
    // material's own code.
    if (achado.CodigoMaterial.isNull()) {
        if (DBEdit1->isEnabled())
            DBEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!material->ReadOnly) {
        material->SetValue(achado.CodigoMaterial);
        if (auto* nome = MainTable->FindField(QStringLiteral("NOME_MATERIAL")))
            nome->SetAsString(achado.Nome);
    }
    if (auto* f = MainTable->FindField(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")))
        f->SetAsString(codigo);
    // The next stop is DBEdit19 while it is visible, otherwise the quantity. The cast is needed
    // because the two branches of the conditional have to share one type.
    QWidget* proximo = ui_->DBEdit19->isVisible() ? static_cast<QWidget*>(ui_->DBEdit19) : DBEdit12;
    if (proximo->isEnabled())
        proximo->setFocus(Qt::OtherFocusReason);
    const DadosNotaItem nota = DadosNota();
    PropoeUnidadeCompra(*MainTable, nota);
    // A new item receives the default warehouse of its material; a stored item keeps the one it
    // has.
    if (MainTable->State() == DataSetState::Insert && !achado.CodigoMaterial.isNull()) {
        const QVariant almoxarifado = korva::sql::Valor(
            QStringLiteral("SELECT codigo_almoxarifado FROM korva_mat.material WHERE codigo_material = :material"),
            {{"material", achado.CodigoMaterial}});
        MainTable->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(almoxarifado);
    }
    // Marks the translated code as already seen, so that DBEdit1Exit does not take it for a newly
    // typed material.
    materialAnterior_ = material->Value();
}

// Brings the remittance panel in line with the category and the item. The item stores the key of
// the outgoing invoice while the user works with its number, so the number is looked up again for
// display.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaPaineisCodigo()
{
    const bool remessa = Q_Categoria.Active() && !Q_Categoria.IsEmpty()
                         && Q_Categoria.FieldByName("REALIZAR_APONTAMENTO_RET_REM")->AsInteger() == 1;
    ui_->pnlNotaSaida->setVisible(remessa);
    const QVariant chave = MainTable ? MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value() : QVariant();
    ui_->edtNotaRemessa->setText(
        chave.isNull() ? QString()
                       : korva::sql::Valor(QStringLiteral("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :chave"),
                                       {{"chave", chave}})
                             .toString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit()
{
    if (!EmEdicao(MainTable))
        return;
    auto* chave = MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA");
    const QString numero = ui_->edtNotaRemessa->text().trimmed();
    if (numero.isEmpty()) {
        // Emptying the number removes the link; it is a valid entry and not a refusal.
        chave->Clear();
        return;
    }
    const QVariant achada =
        LocalizaNotaRemessa(numero, MainTable->FieldByName("CODIGO_MATERIAL")->Value(), DadosNota());
    // Written before the refusal on purpose: a number that is not found leaves the key Null, so
    // the item does not keep a link to an invoice other than the one shown in the edit.
    chave->SetValue(achada);
    if (achada.isNull())
        Recusa(ui_->edtNotaRemessa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick()
{
    if (!EmEdicao(MainTable) || !F_PesquisaGlobal2)
        return;
    ui_->edtNotaRemessa->setFocus(Qt::OtherFocusReason);
    // The search returns the number and not the key, so the pick can go through edtNotaRemessaExit
    // like typed text. Outgoing invoices name a client and this one a supplier; the two are
    // matched by their common id_entidade.
    const QVariant numero = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT DISTINCT ns.nota_saida AS "Nota Saída", ns.data_saida AS "Data Saída"
  FROM korva_mat.nota_saida ns
  JOIN korva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
  JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
  JOIN korva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  JOIN korva_mat.fornecedor f ON f.id_entidade = c.id_entidade
 WHERE ns.situacao = 'I' AND cp.remessa_armazenagem = 1 AND f.codigo_fornecedor = :fornecedor
   AND EXISTS (SELECT 1 FROM korva_ven.item_saida_produto i
                 JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida AND pr.codigo_material = :material)
 ORDER BY ns.data_saida)SQL"),
        {{"fornecedor", Cabecalho("CODIGO_FORNECEDOR")}, {"material", MainTable->FieldByName("CODIGO_MATERIAL")->Value()}},
        1, 1, 1, pgWordSearch);
    if (numero.isNull())
        return;
    ui_->edtNotaRemessa->setText(numero.toString());
    edtNotaRemessaExit();
}

// Applies the tax rules to the item's material and then refreshes the cost and the DIFAL. If a
// rule is missing it returns early, with the tax fields emptied and no cost calculated; that is a
// plain return, so DBEdit1Exit still ends normally.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasMaterial()
{
    UsaRegraImpostoAutomatico();
    const DadosNotaItem nota = DadosNota();
    if (vImpostoEntradaAutomatico) {
        const RegrasAplicadas regras = AplicaRegrasImposto(*MainTable, nota);
        if (!regras.Completas()) {
            std::unique_ptr<TF_MsgRegraNaoLocalizada> aviso(
                CreateForm<TF_MsgRegraNaoLocalizada>(DadosRegraNaoLocalizada(nota, *MainTable), this));
            aviso->ChamaTela(regras.FaltaICMS, regras.FaltaIPI, regras.FaltaPISCOFINS);
            aviso.reset();
            // No field may stay marked as decided by a rule once the rules are incomplete, so the
            // list goes before the fields are emptied.
            camposDaRegra_.clear();
            LimpaCamposImpostos();
            if (DBEdit1->isEnabled())
                DBEdit1->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A rule's value cannot be changed; what no rule decided stays open.
        camposDaRegra_ = regras.CamposBloqueados;
        // Controls are matched by the name in their "dataField" property. One that is not a DBEdit
        // stays open in this loop; the credit boxes have their own loop below.
        for (QWidget* controle : CamposImpostos()) {
            const auto* edit = qobject_cast<DBEdit*>(controle);
            const bool regra = edit && regras.CamposBloqueados.contains(edit->property("dataField").toString());
            HabilitaControle(controle, !regra, clBtnFace());
        }
        for (DBCheckBox* caixa : {ui_->chkCreditaIcms, ui_->chkCreditaIcmsSt, ui_->chkCreditaIpi, ui_->chkCreditaPis,
                                  ui_->chkCreditaCofins, ui_->chkCreditaDifal})
            caixa->setEnabled(!regras.CamposBloqueados.contains(caixa->property("dataField").toString()));
        // Passed as changed although nothing was typed: the rules have just written new codes and
        // rates, so released values are withdrawn and all bases and values are calculated again.
        RefazImpostos(true);
    }
    // The present state goes in and ValidaAplicacaoDireta may change it. The result is applied
    // before the abort, so the box is right even when the item is refused.
    bool habilita = ui_->chkAplicacaoDireta->isEnabled();
    const bool aceita = ValidaAplicacaoDireta(*MainTable, habilita);
    ui_->chkAplicacaoDireta->setEnabled(habilita);
    if (!aceita)
        platform::Abort();
    // A new item goes on with its cost split (choosing the tab stores nothing).
    if (MainTable->State() == DataSetState::Insert && PageControl1->isTabVisible(PageControl1->indexOf(ui_->TabSheet2))) {
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentWidget(ui_->TabSheet2);
        AbaPatrimonio->Q_SeriePlaca.Close();
    }
    // Also runs without automatic rules, since a new material changes the cost by itself. The
    // DIFAL tab comes last, after the rate difference has been calculated.
    ValorUnitario();
    DifalItem(*MainTable, nota).CalculaDiferencialAliquotaItem();
    HabilitaAbaDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit()
{
    if (!EmEdicao(MainTable))
        return;
    // Runs on each way out from here, aborts included, so the DIFAL tab fits the CFOP left in the
    // field even after a refusal.
    const auto fim = qScopeGuard([this] { HabilitaAbaDifal(); });
    // A CFOP is required: an empty one is cleared in the field and the exit aborted, so neither
    // validation nor cost runs.
    if (DBEdit18->text().trimmed().isEmpty()) {
        MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Clear();
        platform::Abort();
    }
    const bool alterado = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() != cfopAnterior_.toString();
    if (!ValidaNaturezaOperacaoItem(*MainTable, DadosNota(), detalhe_.CodigoPaisEmpresa().toInt(), alterado))
        Recusa(DBEdit18);
    // Read again from the field rather than reused, because the validation receives the whole item
    // and may write to it.
    cfopAnterior_ = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
    ValorUnitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit()
{
    if (!EmEdicao(MainTable))
        return;
    auto* descricao = MainTable->FindField(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS"));
    // Without a code just the description is emptied; the tax values stay as they are and nothing
    // is recalculated.
    if (DBEdit51->text().trimmed().isEmpty()) {
        if (descricao)
            descricao->Clear();
        return;
    }
    const QString codigo = MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
    const bool alterado = codigo != pisCofinsAnterior_.toString();
    // The edit follows the PIS field, and COFINS takes the same code before validation, so the two
    // agree even if the code is refused.
    MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString(codigo);
    // The boxes are unticked first because the validation below receives them along with the rate
    // and value edits.
    if (alterado) {
        Desmarca(ui_->chkLiberadoPis);
        Desmarca(ui_->chkLiberadoCofins);
    }
    if (!korva::itens_entrada::ValidaTributacaoPISCOFINS(codigo, false, ui_->edtAliquotaPis, ui_->edtValorPis,
                                                         ui_->edtAliquotaCofins, ui_->edtValorCofins,
                                                         ui_->chkLiberadoPis, ui_->chkLiberadoCofins)) {
        // A refused code ends the exit without recalculating. The tab and the edit are brought
        // forward except for companies of country code 5860.
        if (detalhe_.CodigoPaisEmpresa().toInt() != 5860) {
            PageControl4->setCurrentWidget(ui_->tbPisCofins);
            if (DBEdit51->isEnabled())
                DBEdit51->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (descricao)
        descricao->SetValue(korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fis.situacao_tributaria_pis_cofins "
                                                             "WHERE codigo_situacao_tributaria = :cst AND operacao = 'E'"),
                                              {{"cst", codigo}}));
    // The code decides "PIS (-)" and "COFINS (-)".
    if (AplicaSituacaoPisCofins(*MainTable, DadosNota(), alterado)) {
        ui_->chkCreditaPis->setEnabled(false);
        ui_->chkCreditaCofins->setEnabled(false);
    }
    pisCofinsAnterior_ = codigo;
    AtualizacoesImposto a;
    // The bases follow a new code alone, the values whenever they are not released. With the same
    // code and chkLiberadoPis ticked, neither the bases nor the PIS value is asked for.
    a.atualiza_base_pis_cofins = alterado;
    a.atualiza_valor_pis = !Marcada(ui_->chkLiberadoPis);
    a.atualiza_valor_cofins = !Marcada(ui_->chkLiberadoCofins);
    if (recalculo_)
        recalculo_->verifica_situacao(NotaAtual(), MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                                      MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), codigo, a);
}

// Describes the tax edits in a table: the edit, the release boxes a change unticks, and the flags
// for the recalculation. One loop gives them all the same enter and exit handlers, so a new edit
// of this kind needs just a new row.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaCamposImposto()
{
    using Flags = std::function<void(AtualizacoesImposto&, bool alterado)>;
    struct Campo {
        DBEdit* edit;
        QList<DBCheckBox*> desmarca;
        Flags flags;
    };
    DBCheckBox* icms = ui_->chkLiberadoIcms;
    DBCheckBox* ipi = ui_->chkLiberadoIpi;
    DBCheckBox* pis = ui_->chkLiberadoPis;
    DBCheckBox* cofins = ui_->chkLiberadoCofins;
    DBCheckBox* iss = ui_->chkLiberadoIss;
    // The boxes are captured as pointer copies because the lambda outlives this method.
    const auto pisCofins = [pis, cofins](AtualizacoesImposto& a, bool) {
        a.atualiza_valor_pis = !Marcada(pis);
        a.atualiza_valor_cofins = !Marcada(cofins);
    };
    // A new ICMS base also releases PIS and COFINS, since their bases follow it. A new PIS base
    // unticks both boxes and a new COFINS base just its own; there a ticked chkLiberadoPis keeps
    // the typed PIS value.
    const QList<Campo> campos{
        {ui_->edtBaseIcms, {icms, pis, cofins},
         [icms](AtualizacoesImposto& a, bool alterado) {
             a.atualiza_valor_imposto = !Marcada(icms);
             a.atualiza_base_pis_cofins = a.atualiza_valor_pis = a.atualiza_valor_cofins = alterado;
         }},
        {ui_->edtBaseIpi, {ipi}, [ipi](AtualizacoesImposto& a, bool) { a.atualiza_valor_ipi = !Marcada(ipi); }},
        {ui_->edtBasePis, {pis, cofins}, pisCofins},
        {ui_->edtBaseCofins, {cofins}, pisCofins},
        {ui_->edtAliquotaPis, {pis}, [pis](AtualizacoesImposto& a, bool) { a.atualiza_valor_pis = !Marcada(pis); }},
        {ui_->edtAliquotaCofins, {cofins},
         [cofins](AtualizacoesImposto& a, bool) { a.atualiza_valor_cofins = !Marcada(cofins); }},
        {DBEdit58, {iss}, [iss](AtualizacoesImposto& a, bool) { a.atualiza_valor_iss = !Marcada(iss); }},
        {ui_->edtAliquotaIss, {iss}, [iss](AtualizacoesImposto& a, bool) { a.atualiza_valor_iss = !Marcada(iss); }},
    };
    for (const Campo& c : campos) {
        c.edit->OnEnter = [this, e = c.edit] { valoresEntrada_[e] = e->Field() ? e->Field()->AsString() : QString(); };
        // The row is captured by copy: the table is a local of this method and is gone by the time
        // an edit is left.
        c.edit->OnExit = [this, c] {
            if (!EmEdicao(MainTable))
                return;
            const bool alterado = Alterado(c.edit);
            // Has to come before the flags, which read the boxes. A changed edtAliquotaPis unticks
            // chkLiberadoPis and so gives atualiza_valor_pis = true; left unchanged with the box
            // ticked, it gives false and the typed value stays.
            if (alterado)
                for (DBCheckBox* caixa : c.desmarca)
                    Desmarca(caixa);
            AtualizacoesImposto a;
            c.flags(a, alterado);
            VerificaSituacaoCom(a);
            // The DIFAL depends on the ICMS base, so it is calculated after the recalculation
            // above.
            if (c.edit == ui_->edtBaseIcms)
                DifalItem(*MainTable, DadosNota()).CalculaDifalItem(Marcada(ui_->chkLiberaBaseDifal));
            // The credits of PIS and COFINS enter the average cost, so a new rate has to reach it.
            if (c.edit == ui_->edtAliquotaPis || c.edit == ui_->edtAliquotaCofins)
                ValorUnitario();
        };
    }
    // The highlighted ICMS moves the PIS/COFINS bases of an injunction.
    edtIcmsDestacado->OnEnter = [this] {
        valoresEntrada_[edtIcmsDestacado] = edtIcmsDestacado->Field() ? edtIcmsDestacado->Field()->AsString() : QString();
    };
    edtIcmsDestacado->OnExit = [this, pisCofins] {
        // Unlike the edits of the table, this one does nothing without a change. It unticks no box
        // either, so released PIS and COFINS values stay as typed while their bases move.
        if (!EmEdicao(MainTable) || !Alterado(edtIcmsDestacado))
            return;
        AtualizacoesImposto a;
        a.atualiza_base_pis_cofins = true;
        pisCofins(a, true);
        VerificaSituacaoCom(a);
    };
    // The credit base and type must be linked to the CFOP.
    for (DBEdit* credito : {ui_->edtBaseCredito, ui_->edtTipoCredito})
        credito->OnExit = [this, credito] {
            if (!EmEdicao(MainTable))
                return;
            const bool base = credito == ui_->edtBaseCredito;
            auto* descricao = MainTable->FindField(base ? QStringLiteral("DESCRICAO_BASE_CREDITO")
                                                        : QStringLiteral("DESCRICAO_TIPO_CREDITO"));
            if (credito->text().trimmed().isEmpty()) {
                if (descricao)
                    descricao->Clear();
                return;
            }
            // Read at each exit and not remembered, because the CFOP may have changed since the
            // credit code was typed.
            const QVariant natureza = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
            const QVariant codigo = credito->Field()->Value();
            const bool aceito = base ? korva::itens_entrada::ValidaBaseCreditoCFOP(descricao, natureza, codigo)
                                     : korva::itens_entrada::ValidaTipoCreditoCFOP(descricao, natureza, codigo);
            // The focus returns to the edit and the exit aborts. The lookup buttons call this same
            // handler, so a picked code can be refused here too.
            if (!aceito)
                Recusa(credito);
        };
}

// Gives the recalculation the two steps that need the form. recalculo_ must already exist, as it
// is used here without a test.
void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraRecalculo()
{
    recalculo_->RecalculaDifal = [this] {
        if (MainTable)
            DifalItem(*MainTable, DadosNota()).RecalculaDifal(Marcada(ui_->chkLiberaBaseDifal));
    };
    recalculo_->CreditoAlterado = [this] { ValorUnitario(); };
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::Alterado(const QWidget* edit) const
{
    // The cast is unchecked, so callers may pass nothing but a DBEdit. The field's value is
    // compared and not the text on the screen.
    const auto* e = static_cast<const DBEdit*>(edit);
    const QString agora = e->Field() ? e->Field()->AsString() : QString();
    // An empty field counts as 0: clearing a value is a change, leaving 0 empty is not.
    const auto normal = [](const QString& t) { return t.isEmpty() ? QStringLiteral("0") : t; };
    // From "" to "0" is no change, and from "5" to "" is one, because it compares "0" with "5". An
    // edit whose value was not remembered counts as having started from 0.
    return normal(agora) != normal(valoresEntrada_.value(edit));
}

// Common way into the recalculation: it adds the item's three current tax codes to the flags of
// the caller. Without recalculo_ it does nothing; otherwise MainTable must be set, as it is read
// without a test.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaSituacaoCom(const AtualizacoesImposto& atualiza)
{
    if (!recalculo_)
        return;
    recalculo_->verifica_situacao(NotaAtual(), MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                                  MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                                  MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), atualiza);
}

// Works with the state the last recalculation left in recalculo_, so the callers run
// VerificaSituacaoCom first. The item's own ICMS code is the fallback while the recalculation
// holds none.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracao()
{
    if (!recalculo_)
        return;
    auto& r = *recalculo_;
    CalculaDesoneracaoICMS(*MainTable, DadosNota(),
                           {r.V_CodigoSituacaoTributaria.isEmpty()
                                ? MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()
                                : r.V_CodigoSituacaoTributaria,
                            r.V_Diferimento, r.V_CodigoTipoReducao, r.V_CodigoTipoTributacao});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit()
{
    if (!EmEdicao(MainTable))
        return;
    const bool alterado = Alterado(ui_->Edt_AliquotaDesoneracao);
    // The box is unticked before the flag below is read from it, so that a new rate replaces a
    // released relief value.
    if (alterado)
        Desmarca(ui_->chkLiberadaValorDesoneracao);
    AtualizacoesImposto a;
    a.atualiza_valor_desoneracao = !Marcada(ui_->chkLiberadaValorDesoneracao);
    VerificaSituacaoCom(a);
    if (alterado)
        CalculaDesoneracao();
}

// Validates the ICMS code, opens or closes the fields it governs and recalculates ICMS, cost,
// DIFAL and relief. Later steps depend on the tax type stored halfway, and the old code has to
// survive until the books' remark has been updated.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit()
{
    if (!EmEdicao(MainTable))
        return;
    if (DBEdit20->text().trimmed().isEmpty()) {
        if (auto* d = MainTable->FindField(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")))
            d->Clear();
        return;
    }
    const QString cst = MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    const bool alterado = Alterado(DBEdit20);
    if (alterado)
        Desmarca(ui_->chkLiberadoIcms);
    const NotaDoItem nota = NotaAtual();
    // "090" on an ICMS transfer or special-regime category does not go through
    // ValidaTributacaoICMS; the edits are opened directly instead. With automatic rules just the
    // base is opened and the rate stays closed.
    const bool especial = (nota.NotaTransferenciaIcms == 1 || nota.PossuiRegimeEspecial == 1) && cst == u"090";
    if (especial) {
        if (!vImpostoEntradaAutomatico)
            vHabilitaCheck = true;
        if (!vImpostoEntradaAutomatico)
            HabilitaControle(ui_->edtAliquotaIcms, true, korva::clMenu());
        HabilitaControle(ui_->edtBaseIcms, true, korva::clMenu());
    } else if (!korva::itens_entrada::ValidaTributacaoICMS(cst, false, ui_->edtAliquotaIcms, nota.NotaTransferenciaIcms,
                                                           ui_->edtValorIcms, ui_->chkLiberadoIcms,
                                                           Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").toString(),
                                                           nota.PossuiRegimeEspecial)) {
        // A refused code ends the exit here: description, tax type and taxes stay those of the
        // previous code.
        vHabilitaCheck = false;
        if (detalhe_.CodigoPaisEmpresa().toInt() != 5860) {
            PageControl4->setCurrentWidget(ui_->tbIcms);
            DBEdit20->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    HabilitaDesoneracaoDoItem();
    const auto tipo = korva::sql::Abre(QStringLiteral("SELECT descricao, nvl(codigo_tipo_tributacao, 0) codigo_tipo_tributacao "
                                                  "FROM korva_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :cst"),
                                   {{"cst", cst}});
    // A code missing from the table leaves the description Null, and the tax type below becomes 0.
    if (auto* d = MainTable->FindField(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")))
        d->SetValue(tipo->IsEmpty() ? QVariant() : tipo->FieldByName("DESCRICAO")->Value());
    // Stored before the recalculation, the highlighted ICMS and the relief, which all work with
    // this type.
    if (recalculo_)
        recalculo_->V_CodigoTipoTributacao = tipo->IsEmpty() ? 0 : tipo->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    // Needs the code from before the change, which is why valoresEntrada_ is not renewed until
    // further down.
    AtualizaObservacaoLivrosPorCst(valoresEntrada_.value(DBEdit20), cst, alterado, vHabilitaCheck);
    // A highlighted ICMS typed for the former code does not carry over to the new one.
    if (alterado)
        MainTable->FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsInteger(0);
    AtualizacoesImposto a;
    a.atualiza_valor_imposto = !Marcada(ui_->chkLiberadoIcms);
    VerificaSituacaoCom(a);
    ValorUnitario();
    DifalItem(*MainTable, DadosNota()).CalculaDifalItem(Marcada(ui_->chkLiberaBaseDifal));
    if (recalculo_)
        HabilitaIcmsDestacado(recalculo_->V_CodigoTipoTributacao);
    // From here a second exit with the same code is no change, as happens when the lookup called
    // this handler and the focus leaves later. The steps below still use the local "alterado".
    valoresEntrada_[DBEdit20] = cst;
    // A supplier's injunction keeps the ICMS out of the PIS/COFINS bases.
    if (alterado && FornecedorLiminarExcluiICMSBasePIS(Cabecalho("CODIGO_FORNECEDOR")) == 1) {
        AtualizacoesImposto pisCofins;
        pisCofins.atualiza_base_pis_cofins = true;
        pisCofins.atualiza_valor_pis = !Marcada(ui_->chkLiberadoPis);
        pisCofins.atualiza_valor_cofins = !Marcada(ui_->chkLiberadoCofins);
        VerificaSituacaoCom(pisCofins);
    }
    // Left for last because it takes the tax type, deferral and reduction that the recalculation
    // above left in recalculo_.
    if (alterado)
        CalculaDesoneracao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit()
{
    if (!EmEdicao(MainTable))
        return;
    auto* descricao = MainTable->FindField(QStringLiteral("DESCRICAO_SITUACAO_IPI"));
    if (DBEdit38->text().trimmed().isEmpty()) {
        if (descricao)
            descricao->Clear();
        return;
    }
    const bool alterado = Alterado(DBEdit38);
    // Unticked before the validation, which receives the box, and before the flag for the IPI
    // value is read from it.
    if (alterado)
        Desmarca(ui_->chkLiberadoIpi);
    // A refused code ends the exit before the description and the recalculation. For country code
    // 5860 that happens without moving the user to the IPI tab.
    if (!korva::itens_entrada::ValidaTributacaoIPI(MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), false,
                                                   ui_->edtAliquotaIpi, ui_->edtValorIpi, ui_->chkLiberadoIpi)) {
        if (detalhe_.CodigoPaisEmpresa().toInt() != 5860) {
            PageControl4->setCurrentWidget(ui_->tbIpi);
            DBEdit38->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (descricao)
        descricao->SetValue(korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fis.situacao_tributaria_ipi "
                                                             "WHERE codigo_situacao_ipi = :cst"),
                                              {{"cst", MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->Value()}}));
    AtualizacoesImposto a;
    a.atualiza_valor_ipi = !Marcada(ui_->chkLiberadoIpi);
    // The base follows a new code, while the value is calculated at each exit unless it is
    // released.
    a.atualiza_base_ipi = alterado;
    VerificaSituacaoCom(a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReducaoIcmsExit()
{
    if (!EmEdicao(MainTable))
        return;
    const bool alterado = Alterado(ui_->edtReducaoIcms);
    if (alterado)
        Desmarca(ui_->chkLiberadoIcms);
    AtualizacoesImposto a;
    a.atualiza_valor_imposto = !Marcada(ui_->chkLiberadoIcms);
    // A reduction acts on the base, so the base is asked for besides the value. Its release box is
    // not unticked here: a base the user released stays as typed even with a new reduction.
    a.atualiza_base = !Marcada(ui_->chkLiberadaBaseIcms);
    VerificaSituacaoCom(a);
    if (alterado)
        CalculaDesoneracao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AliquotaIcmsExit()
{
    if (!EmEdicao(MainTable))
        return;
    ValorUnitario();
    if (Alterado(ui_->edtAliquotaIcms))
        Desmarca(ui_->chkLiberadoIcms);
    AtualizacoesImposto a;
    a.atualiza_valor_imposto = !Marcada(ui_->chkLiberadoIcms);
    VerificaSituacaoCom(a);
    // "090" on a transfer or special-regime category keeps rate, base and value open.
    const NotaDoItem nota = NotaAtual();
    // Placed after the recalculation, so that the state set here is the one that stays. With
    // automatic rules the rate is left closed.
    if ((nota.NotaTransferenciaIcms == 1 || nota.PossuiRegimeEspecial == 1)
        && MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString() == u"090") {
        if (!vImpostoEntradaAutomatico)
            HabilitaControle(ui_->edtAliquotaIcms, true, korva::clMenu());
        HabilitaControle(ui_->edtBaseIcms, true, korva::clMenu());
        ui_->chkLiberadoIcms->setEnabled(true);
    }
    HabilitaDesoneracaoDoItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AliquotaIpiExit()
{
    if (!EmEdicao(MainTable))
        return;
    if (Alterado(ui_->edtAliquotaIpi))
        Desmarca(ui_->chkLiberadoIpi);
    AtualizacoesImposto a;
    a.atualiza_valor_ipi = !Marcada(ui_->chkLiberadoIpi);
    VerificaSituacaoCom(a);
    // The cost comes last, so it works with the IPI value just recalculated.
    ValorUnitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AliquotaDifalExit()
{
    if (!EmEdicao(MainTable))
        return;
    DifalItem difal(*MainTable, DadosNota());
    // The rate difference is calculated first because the DIFAL below is based on it. The ticked
    // box is passed on to tell that the user released the base.
    difal.CalculaDiferencialAliquotaItem();
    difal.RecalculaDifal(Marcada(ui_->chkLiberaBaseDifal));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalcularDifalClick()
{
    if (!EmEdicao(MainTable))
        return;
    // A missing ending-state rate zeroes the split, and the injunction's bases follow it.
    if (!DifalItem(*MainTable, DadosNota()).CalculaPartilhaDifal() && ui_->edtDifalAliquotaDestino->isEnabled())
        ui_->edtDifalAliquotaDestino->setFocus(Qt::OtherFocusReason);
    BasesPisCofinsLiminar();
}

// The poverty fund leaves the PIS/COFINS bases of a supplier's injunction.
void TF_Nota_Entrada_Detalhe_Item_Novo::BasesPisCofinsLiminar()
{
    // Without an injunction, or with no highlighted ICMS above zero, there is nothing to take out
    // of the bases and they stay as they are.
    if (FornecedorLiminarExcluiICMSBasePIS(Cabecalho("CODIGO_FORNECEDOR")) != 1
        || MainTable->FieldByName("VALOR_ICMS_DESTACADO_NFE")->AsDecimal() <= platform::Decimal())
        return;
    AtualizacoesImposto a;
    a.atualiza_base_pis_cofins = true;
    a.atualiza_valor_pis = !Marcada(ui_->chkLiberadoPis);
    a.atualiza_valor_cofins = !Marcada(ui_->chkLiberadoCofins);
    VerificaSituacaoCom(a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaBaseDifalClick()
{
    if (!EmEdicao(MainTable))
        return;
    // Unticking gives the calculated base back in place of the typed one. The edit's state is read
    // before LiberaCampoImposto changes it, so a call with the edit already closed, as on showing
    // an item, does not recalculate.
    if (!Marcada(ui_->chkLiberaBaseDifal) && ui_->edtBaseDiferencial->isEnabled())
        DifalItem(*MainTable, DadosNota()).CalculaDifalItem(false);
    LiberaCampoImposto(ui_->edtBaseDiferencial, ui_->chkLiberaBaseDifal);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraDifal()
{
    // The DIFAL value is a result and is not typed, so its edit is closed whenever the tab is
    // shown.
    HabilitaControle(ui_->edtValorDiferencial, false, clInactiveBorder());
    // Showing an item is not a click, so the handler is called by hand to open or close the base
    // edit according to the box.
    if (ui_->chkLiberaBaseDifal->OnClick)
        ui_->chkLiberaBaseDifal->OnClick();
    if (EmEdicao(MainTable))
        DifalItem(*MainTable, DadosNota()).CalculaDiferencialAliquotaItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaFormatoIcmsSt()
{
    // Sets the text of the format list without opening the query.
    Q_FormatoICMSSTRetido.SQL().SetText(SqlFormatosIcmsStRetido());
    auto* formato = ui_->DBLCBFormatoICMSST;
    formato->SetListSource(&DS_FormatoICMSSTRetido);
    formato->SetKeyField(QStringLiteral("CODIGO"));
    formato->SetListField(QStringLiteral("DESCRICAO"));
    formato->SetDataSource(&DS_Item_Entrada);
    formato->SetDataField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    // "activated" is emitted for a choice of the user and not when the program sets the value, so
    // moving to another item does not recalculate its taxes.
    On(formato, &QComboBox::activated, [this](int) {
        VerificaSituacaoCom(AtualizacoesImposto{});
        ValorIcmsStExit();
    });
    for (DBEdit* edit : {ui_->edtValorIcmsSt, ui_->edtValorIcmsStRetido})
        edit->OnExit = [this] { ValorIcmsStExit(); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ValorIcmsStExit()
{
    if (!EmEdicao(MainTable))
        return;
    // The copy comes first, so that the total and then the cost work with the ICMS ST value it
    // leaves in the item.
    CopiaIcmsStRetido(*MainTable);
    Valor_Total(*MainTable);
    ValorUnitario();
}
