// "Detalhes Item Entrada": the "Aplicação Direta" switch with the item's
// cost rows, the books' observation of the supplier's ICMS figures and the
// IVA tab's code.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_items/DistribuicaoCustoItem.h"
#include "src/invoice_items/EntradaMaterialItem.h"
#include "src/invoice_items/EstadoCamposImposto.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_DistribuicaoCusto.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

namespace {

// nvl turns a null type into 0, so a situation without a type counts as "not 1" when
// AtualizaObservacaoLivrosPorCst compares the old code with the new one.
int TipoTributacao(const QString& cst)
{
    return korva::sql::Valor(QStringLiteral("SELECT nvl(codigo_tipo_tributacao, 0) FROM korva_fis.situacao_tributaria "
                                        "WHERE codigo_situacao_tributaria = :cst"),
                         {{"cst", cst}})
        .toInt();
}

// Serves both the observation's code and the item's own code. The QVariant parameter lets one
// caller pass a field's value and the other a string.
QString DescricaoSituacao(const QVariant& cst)
{
    return korva::sql::Valor(QStringLiteral("SELECT descricao FROM korva_fis.situacao_tributaria "
                                        "WHERE codigo_situacao_tributaria = :cst"),
                         {{"cst", cst}})
        .toString();
}

}  // namespace

// --- direct application ---------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Item_Novo::ItemTemCustos() const
{
    // The dataset is tested first, so the answer is false, with no lookup, while the form has no
    // MainTable.
    return MainTable && ItemPossuiCustos(*MainTable);
}

// Works in a fixed order: refuse an untick that cost rows forbid, let ValidaAplicacaoDireta
// decide, then set the cost tab, the pending deletion and the memo. Abort leaves the handler at
// once, so a refusal keeps the tab and the deletion flag as they were.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick()
{
    if (!EmEdicao(MainTable))
        return;
    auto* aplicacao = MainTable->FieldByName("APLICACAO_DIRETA");
    const bool marcada = aplicacao->AsInteger() == 1;
    // A stored item keeps the option while cost rows depend on it.
    if (!marcada && isVisible() && !novoItem_ && ItemTemCustos()) {
        // The 1 goes back into the row before the message and the Abort. Otherwise the refused
        // untick would stay in the dataset and be saved with the item.
        aplicacao->SetAsInteger(1);
        MessageDlg(QStringLiteral("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições "
                                  "financeiras relacionadas !"),
                   mtError, {mbOK});
        platform::Abort();
    }
    // While the form is hidden, as when a record is being loaded, a change of the column causes no
    // validation and leaves the tab and the deletion flag alone.
    if (!isVisible())
        return;
    // habilita goes in with the box's current state and is applied as the check leaves it, before
    // the refusal is looked at. A refused item therefore still gets the new enabled state.
    bool habilita = cbTipoAplicacao->isEnabled();
    const bool aceita = ValidaAplicacaoDireta(*MainTable, habilita);
    cbTipoAplicacao->setEnabled(habilita);
    if (!aceita)
        platform::Abort();
    // The category can demand costs by itself. With its flag at 1 and APLICACAO_DIRETA at 0,
    // comCustos is true: the tab shows and no deletion is pending. The query must be active and
    // not empty before its field is read.
    const bool porCategoria = Q_Categoria.Active() && !Q_Categoria.IsEmpty()
                              && Q_Categoria.FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")->AsInteger() != 0;
    const bool comCustos = porCategoria || aplicacao->AsInteger() == 1;
    {
        // Showing the tab is no page change (that would store the item).
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setTabVisible(PageControl1->indexOf(ui_->TabSheet2), comCustos);
    }
    // Nothing is deleted here; ExcluiCustosPendentes acts on this flag when the item is saved.
    // Ticking the option again before that resets the flag and the cost rows survive.
    excluiCustosAoGravar_ = !comCustos;
    if (comCustos)
        AbaCusto->Abre();
    // When the category brings the costs, the memo keeps the state it already has.
    if (!porCategoria)
        HabilitaControle(ui_->DBMemo1, comCustos, korva::clMenu());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ExcluiCustosPendentes()
{
    // Most saves stop here: rows are deleted only if the last accepted click left the item without
    // costs.
    if (!excluiCustosAoGravar_ || !MainTable)
        return;
    // Kept until the option is ticked again: a save that fails rolls the
    // delete back and the next one repeats it (the guard joins the save's).
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    // An exception from the delete skips Commit, so the deletion is not confirmed on its own.
    ExcluiCustosItem(transacao, *MainTable);
    transacao.Commit();
}

// --- books' observation -----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaObservacaoLivros()
{
    dbCheckImprimeObsLivros->OnClick = [this] { dbCheckImprimeObsLivrosClick(); };
    DBEditCSTOBS->OnExit = [this] { DBEditCSTOBSExit(); };
    // The trimmed code is kept on entry because DBEditRubroExit needs the old code to tell a
    // change from a mere pass through the field. DBEditCSTOBS needs no such value: its exit looks
    // the description up each time.
    DBEditRubro->OnEnter = [this] { valoresEntrada_[DBEditRubro] = DBEditRubro->text().trimmed(); };
    DBEditRubro->OnExit = [this] { DBEditRubroExit(); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick()
{
    // Carries the box's state to the observation fields. The visibility test keeps a hidden form
    // from reaching the branch that can clear the stored figures.
    if (isVisible())
        HabilitaObservacaoLivros(Marcada(dbCheckImprimeObsLivros));
}

// Opening touches no data. Closing clears the label in any case, but the columns just when Limpa
// is set and the row is being edited: with Habilita and Limpa both false, the five fields close
// and their stored figures remain.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool Habilita, bool Limpa)
{
    for (QWidget* controle : {static_cast<QWidget*>(DBEditCSTOBS), static_cast<QWidget*>(ui_->DBEditAliqObs),
                              static_cast<QWidget*>(ui_->DBEditReducaoObs), static_cast<QWidget*>(ui_->DBEditBaseObs),
                              static_cast<QWidget*>(ui_->DBEditValorObs)})
        HabilitaControle(controle, Habilita, korva::clMenu());
    if (b_cst_obsicms)
        b_cst_obsicms->setEnabled(Habilita);
    if (Habilita)
        return;
    ui_->lblDescCstObs->clear();
    if (!Limpa || !EmEdicao(MainTable))
        return;
    // This column is optional in the dataset, hence FindField and the null test. The columns below
    // are fetched with FieldByName and are expected to exist.
    if (auto* descricao = MainTable->FindField(QStringLiteral("DESC_CST_OBS_ICMS")))
        descricao->Clear();
    // IMPRIME_OBS_LIVROS is in the list too, so the switch goes to 0 together with the figures it
    // governs.
    for (const char* campo : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                              "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_LIVROS"})
        MainTable->FieldByName(QLatin1String(campo))->SetAsInteger(0);
    // The code is emptied to null, where the figures above get 0.
    MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->Clear();
}

// Keeps the description in step with the code, in the label and, if the dataset has the column, in
// the row. An empty code clears both and ends in Abort, so the lookup below does not run for it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit()
{
    auto* descricao = MainTable ? MainTable->FindField(QStringLiteral("DESC_CST_OBS_ICMS")) : nullptr;
    if (DBEditCSTOBS->text().trimmed().isEmpty()) {
        ui_->lblDescCstObs->clear();
        if (descricao && EmEdicao(MainTable))
            descricao->Clear();
        platform::Abort();
    }
    // The lookup takes the code from the row, not from the edit's text, so the typed code must
    // have reached the field by now.
    const QString texto = DescricaoSituacao(MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->Value());
    ui_->lblDescCstObs->setText(texto);
    // The label is filled in any state, but the row is written just while it is being edited.
    if (descricao && EmEdicao(MainTable))
        descricao->SetAsString(texto);
}

// Decides what a new tax code does to the observation switch. With an earlier code, what counts is
// whether the type moves to or from 1: from 2 to 1 sets the switch, from 1 to 3 reapplies it as it
// stands, and from 2 to 3 does nothing. Without an earlier code the switch is simply reapplied.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaObservacaoLivrosPorCst(const QString& anterior, const QString& atual,
                                                                       bool alterado, bool travada)
{
    // In situation F the box is closed and the columns and figures stay as stored, even if the
    // code changed.
    if (SituacaoNota() == u"F") {
        dbCheckImprimeObsLivros->setEnabled(false);
        return;
    }
    dbCheckImprimeObsLivros->setEnabled(!travada);
    // An unchanged code stops here, which also spares the two type queries below.
    if (!alterado)
        return;
    if (!anterior.trimmed().isEmpty()) {
        const int de = TipoTributacao(anterior);
        const int para = TipoTributacao(atual);
        if (de != 1 && para == 1) {
            // The column is written before the handler is called, so that the handler applies the
            // new state and not the old one. With travada the switch goes to 0, and the fields are
            // closed instead of opened.
            if (EmEdicao(MainTable))
                MainTable->FieldByName("IMPRIME_OBS_LIVROS")->SetAsInteger(travada ? 0 : 1);
            dbCheckImprimeObsLivrosClick();
            return;
        }
        if (de == 1 && para != 1)
            dbCheckImprimeObsLivrosClick();
        return;
    }
    dbCheckImprimeObsLivrosClick();
}

// --- IVA ---------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit()
{
    // Takes a new code through the item in order: description, observation switch, taxes, unit
    // value. AplicaIvaDoMaterial also calls it directly, so it cannot count on the field having
    // been entered.
    if (!EmEdicao(MainTable))
        return;
    auto* descricao = MainTable->FindField(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"));
    // An empty code clears the description and aborts before any tax is touched. The remembered
    // code is not replaced either.
    if (DBEditRubro->text().trimmed().isEmpty()) {
        if (descricao)
            descricao->Clear();
        platform::Abort();
    }
    const QString codigo = MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    if (descricao)
        descricao->SetAsString(DescricaoSituacao(codigo));
    // If the field was never entered there is no remembered value, so a filled code counts as
    // changed.
    const QString anterior = valoresEntrada_.value(DBEditRubro);
    const bool alterado = codigo != anterior;
    // The box is open only while the IVA rate is not typed.
    AtualizaObservacaoLivrosPorCst(anterior, codigo, alterado, ui_->edtTasaIva->isEnabled());
    // The figures follow a new code, or any code while the clause is still open to typing.
    AtualizacoesImposto a;
    // Both flags share one condition. An unchanged code with DBEditInciso closed or hidden gives
    // false for both; VerificaSituacaoCom still runs, but without being asked for a new base or
    // value.
    a.atualiza_valor_imposto = a.atualiza_base =
        alterado || (ui_->DBEditInciso->isEnabled() && ui_->DBEditInciso->isVisible());
    VerificaSituacaoCom(a);
    // The remembered code moves on to the current one, so a second exit without a new entry is not
    // taken for another change.
    valoresEntrada_[DBEditRubro] = codigo;
    ValorUnitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaIvaDoMaterial()
{
    // When the parameters are not applied, the fields stay open and focus returns to DBEdit1 if it
    // can take it.
    if (!AplicaParametrosIva(*MainTable)) {
        if (DBEdit1->isEnabled())
            DBEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The exit handlers are run by hand because the codes did not come from typing. They must run
    // before the loop below: DBEditRubroExit reads whether edtTasaIva and DBEditInciso are
    // enabled, and closing them first would change its result. If it aborts on an empty code, the
    // fields are not closed.
    DBEdit18Exit();
    DBEditRubroExit();
    // The material decides the IVA: its fields stay as given.
    for (QWidget* controle : {static_cast<QWidget*>(DBEdit18), static_cast<QWidget*>(b_cfop),
                              static_cast<QWidget*>(DBEditRubro), static_cast<QWidget*>(B_Rubro),
                              static_cast<QWidget*>(ui_->DBEditInciso), static_cast<QWidget*>(ui_->DBEditCasilla),
                              static_cast<QWidget*>(ui_->edtBaseIva), static_cast<QWidget*>(ui_->edtTasaIva),
                              static_cast<QWidget*>(ui_->edtValorIva)})
        controle->setEnabled(false);
}
