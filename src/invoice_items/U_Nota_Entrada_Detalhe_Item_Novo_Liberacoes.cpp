// "Detalhes Item Entrada": the release boxes that let the user type a tax
// value instead of having it computed, the discount-in-taxes box, the
// computed ICMS value and the IVA tab's figures.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "src/invoice_items/ChecagensImpostoItem.h"
#include "src/invoice_items/EstadoCamposImposto.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QScopedValueRollback>

using platform::ui::DBCheckBox;
using platform::ui::DBEdit;
using namespace korva::itens_entrada;

namespace {

void Foca(QWidget* controle)
{
    // Callers come here after checks that may have closed the field, and the field may sit on a
    // hidden tab; in both cases the focus stays where it is.
    if (controle->isEnabled() && controle->isVisible())
        controle->setFocus(Qt::OtherFocusReason);
}

// The box unticked (its column 0) and the value it frees typed no longer.
void Recolhe(DBCheckBox* caixa, DBEdit* valor)
{
    // A column already at 0 is not written again, which avoids a needless change to the row.
    if (auto* campo = caixa->Field(); campo && campo->AsFloat() != 0)
        campo->SetAsInteger(0);
    DefineLiberado(valor, false);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaLiberacoes()
{
    // One handler serves the seven boxes and learns from the captured pointer which one was
    // clicked. The discount box has its own handler because it acts on several taxes at once.
    for (DBCheckBox* caixa : {ui_->chkLiberadaBaseIcms, ui_->chkLiberadoIcms, ui_->chkLiberadoIpi, ui_->chkLiberadoPis,
                              ui_->chkLiberadoCofins, ui_->chkLiberadoIss, ui_->chkLiberadaValorDesoneracao})
        caixa->OnClick = [this, caixa] { chkLiberadoICMSClick(caixa); };
    ui_->chkNaoConsideraDesconto->OnClick = [this] { cbNaoConsideraDescontoClick(); };

    // The highlighted ICMS follows the ICMS value, typed or computed.
    auto* valorIcms = ui_->edtValorIcms;
    // The entry value is taken from the column rather than the displayed text, and is empty if the
    // edit has no column.
    valorIcms->OnEnter = [this, valorIcms] {
        valoresEntrada_[valorIcms] = valorIcms->Field() ? valorIcms->Field()->AsString() : QString();
    };
    const auto destacado = [this] {
        // Updating the highlighted taxes can change the ICMS value and so fire OnChange again. The
        // flag stops that inner call; without it the two could call each other endlessly.
        if (atualizandoDestacado_ || !recalculo_ || !EmEdicao(MainTable))
            return;
        // The rollback puts the flag back when the scope ends, even by an exception, so a failed
        // update does not block later ones.
        const QScopedValueRollback<bool> dentro(atualizandoDestacado_, true);
        recalculo_->AtualizaImpostosDestacados(NotaAtual(), Marcada(ui_->chkLiberadoPis),
                                               Marcada(ui_->chkLiberadoCofins));
    };
    // Leaving the field updates the highlighted taxes just if the value differs from the one kept
    // on entry, while OnChange below reacts to each change.
    valorIcms->OnExit = [this, valorIcms, destacado] {
        if (Alterado(valorIcms))
            destacado();
    };
    valorIcms->OnChange = destacado;
    LigaValoresIva();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::PeloUsuario(const QWidget* caixa) const
{
    // A click puts the focus on the box, while a change made by code usually leaves it elsewhere.
    // chkLiberadoICMSClick uses this to recalculate for the user's click and not for boxes that
    // Desmarca turns off.
    return isVisible() && focusWidget() == caixa;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Desmarca(DBCheckBox* caixa)
{
    if (auto* campo = caixa->Field(); campo && Marcada(caixa) && EmEdicao(MainTable))
        campo->SetAsInteger(0);
    // The handler runs even if the box was already off, so the field it frees is brought into the
    // right state in any case. As the box lacks the focus, the recalculation is left to the
    // caller.
    chkLiberadoICMSClick(caixa);
}

// Each branch follows one path: give up if the tax has no code or base, open the value, let the
// tax's check decide, then focus the value if the box is still ticked or ask for a recalculation
// if the user unticked it. The early returns skip both the recalculation and the material's rules.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(DBCheckBox* caixa)
{
    if (!EmEdicao(MainTable))
        return;
    const bool marcada = Marcada(caixa);
    const bool peloUsuario = PeloUsuario(caixa);
    const auto codigo = [this](const char* campo) { return MainTable->FieldByName(QLatin1String(campo))->AsString(); };
    const NotaDoItem nota = NotaAtual();
    AtualizacoesImposto a;
    bool recalcula = false;

    if (caixa == ui_->chkLiberadaBaseIcms) {
        LiberaCampoImposto(ui_->edtBaseIcms, caixa);
        if (marcada)
            Foca(ui_->edtBaseIcms);
        if (peloUsuario) {
            // A change of the base makes a typed ICMS value outdated, so its release is dropped
            // and the value is computed again.
            if (Marcada(ui_->chkLiberadoIcms))
                Desmarca(ui_->chkLiberadoIcms);
            // The value is recalculated either way, but the base just on unticking. A tick asks
            // for the value alone and leaves the typed base standing; an untick also asks for the
            // ICMS base and the PIS and COFINS base and values.
            a.atualiza_valor_imposto = true;
            a.atualiza_base = a.atualiza_base_pis_cofins = a.atualiza_valor_pis = a.atualiza_valor_cofins = !marcada;
            recalcula = true;
        }
    } else if (caixa == ui_->chkLiberadoIcms) {
        const QString cst = codigo("CODIGO_SITUACAO_TRIBUTARIA");
        // Without a tax code there is nothing to release: the box goes back to 0 and the value is
        // closed.
        if (cst.trimmed().isEmpty()) {
            Recolhe(caixa, ui_->edtValorIcms);
            return;
        }
        // Read-only is lifted before the check, so that the check has the last word on the field.
        ui_->edtValorIcms->SetReadOnly(false);
        korva::itens_entrada::ValidaTributacaoICMS(cst, false, ui_->edtAliquotaIcms, nota.NotaTransferenciaIcms, ui_->edtValorIcms, caixa,
                             Cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").toString(), nota.PossuiRegimeEspecial);
        // The box is read again instead of using marcada, because the check receives it and may
        // have unticked it.
        if (Marcada(caixa))
            Foca(ui_->edtValorIcms);
        else if (peloUsuario)
            recalcula = a.atualiza_valor_imposto = true;
    } else if (caixa == ui_->chkLiberadoIpi) {
        const QString cst = codigo("SITUACAO_TRIBUTARIA_IPI");
        if (cst.trimmed().isEmpty()) {
            Recolhe(caixa, ui_->edtValorIpi);
            return;
        }
        ui_->edtValorIpi->SetReadOnly(false);
        korva::itens_entrada::ValidaTributacaoIPI(cst, false, ui_->edtAliquotaIpi, ui_->edtValorIpi, caixa);
        if (Marcada(caixa))
            Foca(ui_->edtValorIpi);
        else if (peloUsuario)
            recalcula = a.atualiza_valor_ipi = true;
    } else if (caixa == ui_->chkLiberadoPis || caixa == ui_->chkLiberadoCofins) {
        // PIS and COFINS share one tax code, so an empty code takes back both releases and the
        // check gets both pairs of fields.
        const bool pis = caixa == ui_->chkLiberadoPis;
        const QString cst = codigo("SITUACAO_TRIBUTARIA_PIS");
        if (cst.trimmed().isEmpty()) {
            Recolhe(ui_->chkLiberadoPis, ui_->edtValorPis);
            Recolhe(ui_->chkLiberadoCofins, ui_->edtValorCofins);
            return;
        }
        ui_->edtValorPis->SetReadOnly(false);
        ui_->edtValorCofins->SetReadOnly(false);
        korva::itens_entrada::ValidaTributacaoPISCOFINS(cst, false, ui_->edtAliquotaPis, ui_->edtValorPis, ui_->edtAliquotaCofins,
                                  ui_->edtValorCofins, ui_->chkLiberadoPis, ui_->chkLiberadoCofins);
        if (Marcada(caixa)) {
            Foca(pis ? ui_->edtValorPis : ui_->edtValorCofins);
        } else if (peloUsuario) {
            recalcula = true;
            // Just the clicked tax is recalculated: unticking COFINS leaves the PIS flag false, so
            // a typed PIS value is not asked to change.
            a.atualiza_valor_pis = pis;
            a.atualiza_valor_cofins = !pis;
        }
    } else if (caixa == ui_->chkLiberadoIss) {
        // The comparison is strict: a base of 100 with a rate of 0 fails, and the release is taken
        // back.
        const auto positivo = [this](const char* campo) {
            return MainTable->FieldByName(QLatin1String(campo))->AsDecimal() > platform::Decimal();
        };
        // A value is released only over a base and a rate.
        if (!positivo("BASE_CALCULO_ISS") || !positivo("ALIQUOTA_ISS")) {
            Recolhe(caixa, ui_->edtValorIss);
            return;
        }
        ui_->edtValorIss->SetReadOnly(false);
        LiberaCampoValorImposto(DBEdit58, ui_->edtAliquotaIss, ui_->edtValorIss, caixa);
        if (Marcada(caixa))
            Foca(ui_->edtValorIss);
        else if (peloUsuario)
            recalcula = a.atualiza_valor_iss = true;
    } else if (caixa == ui_->chkLiberadaValorDesoneracao) {
        DBEdit* valor = ui_->Edt_ValorDesoneracao;
        LiberaCampoImposto(valor, caixa);
        if (codigo("CODIGO_SITUACAO_TRIBUTARIA").trimmed().isEmpty()) {
            Recolhe(caixa, valor);
            return;
        }
        valor->SetReadOnly(false);
        if (marcada)
            Foca(valor);
        else if (peloUsuario)
            recalcula = a.atualiza_valor_desoneracao = true;
        // The tick read at the start sets the final state here, after LiberaCampoImposto and the
        // lifting of read-only, so an unticked box ends with a closed value.
        valor->setEnabled(marcada);
        DefineLiberado(valor, marcada);
    } else {
        return;
    }
    // The branches just collect flags, so one click leads to at most one recalculation from this
    // point.
    if (recalcula)
        VerificaSituacaoCom(a);
    // This comes last because the checks and the recalculation above may have opened a field that
    // the material's rules keep closed.
    ReaplicaRegraImpostoAutomatico();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReaplicaRegraImpostoAutomatico()
{
    // With no fields on record, the rules are applied in full. Otherwise the known fields are just
    // closed again, matched by their dataField property; controls that are not a DBEdit are passed
    // over.
    if (camposDaRegra_.isEmpty()) {
        UsaRegraImpostoAutomatico();
        return;
    }
    // A check that opened a field the material's rules decided closes it again.
    for (QWidget* controle : CamposImpostos())
        if (const auto* edit = qobject_cast<DBEdit*>(controle);
            edit && camposDaRegra_.contains(edit->property("dataField").toString()))
            HabilitaControle(controle, false, clBtnFace());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick()
{
    if (!isVisible() || !EmEdicao(MainTable))
        return;
    // The calculator must know the new choice before VerificaSituacaoCom runs below, or the
    // figures would still follow the old one.
    if (recalculo_)
        recalculo_->NaoConsideraDesconto = MainTable->FieldByName("NAO_CONSIDERA_DESCONTO")->AsInteger() == 1;
    // Typed values give way first, so the recalculation can replace them. The focus is on the
    // discount box, so these boxes start no recalculation of their own and one at the end covers
    // them. The relief value is neither released here nor flagged below.
    for (DBCheckBox* caixa : {ui_->chkLiberadaBaseIcms, ui_->chkLiberadoIcms, ui_->chkLiberadoIpi,
                              ui_->chkLiberadoCofins, ui_->chkLiberadoPis, ui_->chkLiberadoIss})
        Desmarca(caixa);
    AtualizacoesImposto a;
    a.atualiza_base = a.atualiza_valor_imposto = a.atualiza_base_ipi = a.atualiza_valor_ipi = true;
    a.atualiza_base_pis_cofins = a.atualiza_base_iss = a.atualiza_valor_pis = a.atualiza_valor_cofins = true;
    a.atualiza_valor_iss = true;
    VerificaSituacaoCom(a);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaValoresIva()
{
    for (DBEdit* edit : {ui_->edtBaseIva, ui_->edtTasaIva, ui_->edtValorIva})
        edit->OnEnter = [this, edit] { valoresEntrada_[edit] = edit->Field() ? edit->Field()->AsString() : QString(); };
    // A typed base or tax marks the item's taxation as changed by hand.
    const auto manual = [this] { MainTable->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->SetAsInteger(1); };
    ui_->edtBaseIva->OnExit = [this, manual] {
        if (!EmEdicao(MainTable))
            return;
        AtualizacoesImposto a;
        if (Alterado(ui_->edtBaseIva)) {
            // A typed base asks for a new value but not for a new base, which would overwrite what
            // was typed. An unchanged base still has the situation checked, but is not marked as
            // manual.
            a.atualiza_valor_imposto = true;
            VerificaSituacaoCom(a);
            manual();
        } else {
            VerificaSituacaoCom(a);
        }
    };
    ui_->edtTasaIva->OnExit = [this] {
        if (!EmEdicao(MainTable))
            return;
        // The unit value is worked out before the taxes. A changed rate then asks for both base
        // and value, an unchanged one for neither, and in neither case is the item marked as
        // changed by hand.
        ValorUnitario();
        AtualizacoesImposto a;
        a.atualiza_valor_imposto = a.atualiza_base = Alterado(ui_->edtTasaIva);
        VerificaSituacaoCom(a);
    };
    // A typed tax is just marked: a recalculation here would replace the value the user has
    // entered.
    ui_->edtValorIva->OnExit = [this, manual] {
        if (EmEdicao(MainTable) && Alterado(ui_->edtValorIva))
            manual();
    };
}
