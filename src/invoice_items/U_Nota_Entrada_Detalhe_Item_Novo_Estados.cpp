// "Detalhes Item Entrada": the states the invoice detail decides when an item
// is shown (stock, warehouse, occurrence bulletins, stock quantity) and the
// ICMS relief fields.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/invoice_items/EstadoCamposImposto.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QLabel>
#include <QToolButton>

using platform::db::DataSetState;
using platform::ui::DBEdit;
using namespace korva::itens_entrada;

namespace {

// Quantities, unit value and discount go to 0 together, so an item without stock keeps no amount
// from an earlier state of the row.
const char* const kCamposZeradosSemEstoque[] = {"QUANTIDADE_CAIXA",   "QUANTIDADE_CONVERSAO",     "QUANTIDADE_UND",
                                                "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"};

}  // namespace

// Turns the facts gathered in situacaoDetalhe_ into open or closed fields. MainTable must already
// be set, since its state is read without a test.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraEstadosDoDetalhe()
{
    const SituacaoDetalheItem& s = situacaoDetalhe_;
    const bool insercao = MainTable->State() == DataSetState::Insert;

    // The warehouse of an item of a bulletin invoice comes with the bulletin.
    if (s.solicitaBoletimOcorrencia == 0) {
        // Both controls open just for an item being inserted. When the invoice asks for a
        // bulletin, they keep the state they had.
        HabilitaControle(DBEdit11, insercao, korva::clMenu());
        b_almoxarifado->setEnabled(insercao);
    }

    // An invoice that moves no stock and brings no order or bulletin has no
    // quantities or values of its own.
    const bool semEstoque = s.estoque == 0 && !s.ordensCompraEntregues && !s.boletins;
    // One source of quantities is enough to open these fields: with estoque at 0 and no delivered
    // orders but a bulletin present, semEstoque is false.
    for (DBEdit* edit : {DBEdit1, DBEdit12, ui_->DBEdit14, DBEdit17, DBEdit21})
        HabilitaControle(edit, !semEstoque, korva::clMenu());
    // The zeros are written just while the row is being edited; an item that is merely shown keeps
    // its stored figures.
    if (semEstoque && EmEdicao(MainTable)) {
        for (const char* campo : kCamposZeradosSemEstoque)
            MainTable->FieldByName(QLatin1String(campo))->SetAsInteger(0);
    }
    // A discount the invoice gives as a whole is not typed on its items.
    if (!semEstoque)
        HabilitaDescontoItem(detalhe_.DescontoNotaRateado().IsZero());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraMaterialDoItem()
{
    // The bulletin flag comes from the category query here, not from situacaoDetalhe_. A closed or
    // empty query counts as no bulletin and hides both boxes.
    const bool boletim = Q_Categoria.Active() && !Q_Categoria.IsEmpty()
                         && Q_Categoria.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA")->AsInteger() == 1;
    ui_->chkPautaIcms->setVisible(boletim);
    ui_->chkPautaIcmsSt->setVisible(boletim);

    // This is true for the Edit state alone. An insert or a plain view reopens cbTipoAplicacao,
    // while a stored item under edit keeps the box as earlier checks left it.
    const bool edicao = MainTable->State() == DataSetState::Edit;
    if (!edicao)
        cbTipoAplicacao->setEnabled(true);

    // Grid purchasing: the material of a stored item comes from its order's grid.
    if (korva::RetornaConfig(QStringLiteral("compra_grade")).toInt() == 1) {
        const bool insercao = MainTable->State() == DataSetState::Insert;
        // Cost rows close the material even on an insert, while b_fornecedor depends on the insert
        // alone. With another setting of compra_grade neither control is touched.
        HabilitaControle(DBEdit1, insercao && !ItemTemCustos(), korva::clMenu());
        b_fornecedor->setEnabled(insercao);
    }

    // Only a service's description is typed on a stored item.
    if (edicao) {
        // The type is read from the material table on each call in Edit. A type other than S, or
        // none, closes the memo. cbTipoAplicacaoClick switches the same memo, so the call that
        // runs last decides.
        const QString tipo = korva::sql::Valor(QStringLiteral("SELECT tipo_material FROM korva_mat.material "
                                                              "WHERE codigo_material = :material"),
                                               {{"material", MainTable->FieldByName("CODIGO_MATERIAL")->Value()}})
                                 .toString();
        HabilitaControle(ui_->DBMemo1, tipo == u"S", korva::clMenu());
    }
}

// Chooses between a typed and a computed stock quantity, and sets the field, the box count and
// vCalculaQtdeEstoque to match.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraQuantidadeEstoque()
{
    const SituacaoDetalheItem& s = situacaoDetalhe_;
    // Boxes or pieces are asked only by a category that counts them.
    const bool caixas = Q_Categoria.Active() && !Q_Categoria.IsEmpty()
                        && Q_Categoria.FieldByName("UTILIZA_QUANTIDADE_CAIXA")->AsInteger() == 1;
    ui_->lbl14->setVisible(caixas);
    ui_->DBEdit19->setVisible(caixas);
    // Both conditions are needed: with informarQtdeAuxMovEstoque at 1 but items from a bulletin's
    // order, the quantity is still computed.
    const bool digitada = s.informarQtdeAuxMovEstoque == 1 && !s.itensPedidoBoletim;
    DBEdit* estoque = ui_->DBTxtQdtEstoque;
    // Enabled state, read-only, focus and colour change together, so a computed quantity is
    // skipped by the keyboard and looks closed as well.
    estoque->setEnabled(digitada);
    estoque->SetReadOnly(!digitada);
    estoque->setFocusPolicy(digitada ? Qt::StrongFocus : Qt::NoFocus);
    korva::DefineCor(estoque, digitada ? clWindow() : clBtnFace());
    // This must stay the opposite of digitada, or a calculation could replace the quantity the
    // user typed.
    vCalculaQtdeEstoque = !digitada;
    if (!digitada)
        return;
    // The user types the stock quantity: the boxes give way to it.
    ui_->lbl14->setVisible(false);
    ui_->DBEdit19->setVisible(false);
    // The count becomes null rather than 0, since no boxes are asked for in this case.
    if (EmEdicao(MainTable))
        MainTable->FieldByName("QUANTIDADE_CAIXA")->Clear();
    // The remembered entry value is emptied with the column, so a later comparison does not start
    // from the old box count.
    valoresEntrada_[ui_->DBEdit19] = QString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada()
{
    // With a value other than 1 there is no message and the three edits stay as they are.
    if (situacaoDetalhe_.exigeBoletimOcorrencia != 1)
        return;
    const bool boletim = situacaoDetalhe_.boletins;
    if (boletim)
        platform::ui::MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de "
                                                "Ocorrencia vinculado na Nota de Entrada "),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
    // Without a bulletin this opens the edits again. DBEdit12 and DBEdit14 are also closed by
    // MostraEstadosDoDetalhe for an item without stock, so the order of the two calls decides
    // their final state.
    for (DBEdit* edit : {DBEdit12, ui_->DBEdit14, ui_->DBEdit16})
        edit->setEnabled(!boletim);
}

// Opens the relief fields for a special regime of 1, or for a bulletin invoice with either a
// relief reason or a company that demands the fiscal benefit. The regime alone is enough; a reason
// without a bulletin is not.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposDesoneracao(DBEdit* EditAliquota, DBEdit* EditValor,
                                                                 platform::ui::DBCheckBox* CheckLibera,
                                                                 double PossuiRegimeEspecial)
{
    if (!MainTable)
        return;
    const bool boletim = situacaoDetalhe_.solicitaBoletimOcorrencia == 1;
    const bool motivo = !MainTable->FieldByName("MOTIVO_DESONERACAO_ICMS")->AsString().trimmed().isEmpty();
    bool habilita = PossuiRegimeEspecial == 1;
    // The company is queried last, and just for a bulletin invoice without a reason; in the other
    // cases the query is spared.
    if (boletim && (motivo || ExigeBeneficioFiscalEmpresa()))
        habilita = true;
    HabilitaControle(EditAliquota, habilita, korva::clMenu());
    CheckLibera->setEnabled(habilita);
    // The value follows the release box and not habilita: an open rate with the box unticked still
    // leaves the value closed.
    HabilitaControle(EditValor, CheckLibera->isChecked(), korva::clMenu());
    // The figures are zeroed when nothing supports them: no bulletin, no reason and regime 0. A
    // bulletin invoice without a reason may have its fields closed, but keeps its stored figures.
    if (!boletim && !motivo && PossuiRegimeEspecial == 0 && EmEdicao(MainTable)) {
        // An edit or box may have no bound column, so each field is tested before it gets its 0.
        for (platform::db::Field* campo : {EditValor->Field(), EditAliquota->Field(), CheckLibera->Field()})
            if (campo)
                campo->SetAsInteger(0);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDesoneracaoDoItem()
{
    HabilitaCamposDesoneracao(ui_->Edt_AliquotaDesoneracao, ui_->Edt_ValorDesoneracao, ui_->chkLiberadaValorDesoneracao,
                              NotaAtual().PossuiRegimeEspecial);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ExigeBeneficioFiscalEmpresa() const
{
    // The company comes from the invoice's header, not from the item. A null setting counts as 0,
    // so the benefit is not demanded.
    return korva::sql::Valor(QStringLiteral("SELECT nvl(exige_beneficio_fiscal_icms, 0) FROM korva_fis.empresa "
                                            "WHERE codigo_empresa = :empresa"),
                             {{"empresa", Cabecalho("CODIGO_EMPRESA")}})
               .toInt()
           == 1;
}
