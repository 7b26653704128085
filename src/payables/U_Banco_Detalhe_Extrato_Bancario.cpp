/*
 * Edits one statement mapping: the statement text, how it is matched, and a credit and a debit
 * history code with their descriptions. Credit and debit share the same two methods, told apart by
 * the letter C or D. A code arrives by typing or from the search window, and both ways end in
 * SaidaHistorico, which checks it and fills the description or refuses it.
 */
#include "src/payables/U_Banco_Detalhe_Extrato_Bancario.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/RegrasBanco.h"
#include "src/foundation/forms/VinculoCampos.h"

#include "ui_U_Banco_Detalhe_Extrato_Bancario.h"

#include <QAction>
#include <QToolButton>

using namespace korva::titulo_pagar;
using platform::db::DataSetState;

namespace {

// The shortcut works only while its own edit has the focus. That lets both history fields use F3
// in one window, each opening its own search, where a window-wide shortcut would be ambiguous.
void LigaF3(platform::ui::DBEdit* edit, QToolButton* botao)
{
    auto* f3 = new QAction(QStringLiteral("F3"), edit);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetShortcut);
    edit->addAction(f3);
    platform::ui::On(f3, &QAction::triggered, [botao] { botao->click(); });
}

}  // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(platform::db::DataSource& DS_HistConcBanco,
                                                                     QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Banco_Detalhe_Extrato_Bancario>())
{
    SetName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    SetCaption(QStringLiteral("Banco Extrato Bancário"));
    MontaCorpo(*this, *ui_);
    edtDescricao = ui_->edtDescricao;
    edtHistoricoCredito = ui_->edtHistoricoCredito;
    edtHistoricoDebito = ui_->edtHistoricoDebito;
    ui_->rgFormaBusca->SetItems({{QStringLiteral("Texto Exato"), QStringLiteral("0")},
                                 {QStringLiteral("Texto Iniciado Por"), QStringLiteral("1")}});
    korva::VinculaCampos(*this, DS_HistConcBanco);
    // The statement text is kept in upper case, as the statements bring it.
    korva::ForcaCaixa(*edtDescricao, true);
    edtHistoricoCredito->OnExit = [this] { SaidaHistorico(u'C'); };
    edtHistoricoDebito->OnExit = [this] { SaidaHistorico(u'D'); };
    platform::ui::On(ui_->b_HistoricoCredito, &QToolButton::clicked, [this] { PesquisaHistorico(u'C'); });
    platform::ui::On(ui_->b_HistoricoDebito, &QToolButton::clicked, [this] { PesquisaHistorico(u'D'); });
    LigaF3(edtHistoricoCredito, ui_->b_HistoricoCredito);
    LigaF3(edtHistoricoDebito, ui_->b_HistoricoDebito);
}

TF_Banco_Detalhe_Extrato_Bancario::~TF_Banco_Detalhe_Extrato_Bancario() = default;

void TF_Banco_Detalhe_Extrato_Bancario::FormShow()
{
    FirstTabField = edtDescricao;
    TF_DetailGrid2::FormShow();
    edtDescricao->setFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    edtDescricao->setFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(QChar tipo)
{
    // Any letter other than C is treated as debit, here and in SaidaHistorico.
    platform::ui::DBEdit* edit = tipo == u'C' ? edtHistoricoCredito : edtHistoricoDebito;
    edit->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(SQLPesquisaHistorico(tipo));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull() || !MainTable)
        return;
    // The field can be written only while the row is being edited, so a row merely being viewed is
    // switched to edit first.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(edit->DataField())->SetValue(escolhido);
    // Setting the field from code does not leave the edit, so the check that OnExit would run is
    // called directly.
    SaidaHistorico(tipo);
}

void TF_Banco_Detalhe_Extrato_Bancario::SaidaHistorico(QChar tipo)
{
    if (!MainTable)
        return;
    platform::ui::DBEdit* edit = tipo == u'C' ? edtHistoricoCredito : edtHistoricoDebito;
    platform::db::Field* descricao =
        MainTable->FieldByName(tipo == u'C' ? QStringLiteral("DESC_HIST_CRE") : QStringLiteral("DESC_HIST_DEB"));
    platform::db::Field* codigo = MainTable->FieldByName(edit->DataField());
    // A blank code is allowed and clears the description, so the text of the previous code does
    // not stay beside an empty field.
    if (codigo->AsString().trimmed().isEmpty()) {
        descricao->Clear();
        return;
    }
    const HistoricoExtrato historico = LeHistoricoExtrato(codigo->AsLargeInt(), tipo);
    // A refused code shows its reason, gets the focus back and ends in Abort, so the description
    // below is not written. The code itself stays in the field to be corrected.
    if (historico.recusa) {
        platform::ui::MessageDlg(*historico.recusa, platform::ui::mtInformation, {platform::ui::mbOK});
        edit->setFocus();
        platform::Abort();
    }
    descricao->SetAsString(historico.descricao);
}
