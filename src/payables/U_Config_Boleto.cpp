/*
 * Edits one field row of a bar-code layout, whose NOME_CAMPO must be a column of the modality
 * table. A name arrives by typing or from the column search, which writes it straight into
 * MainTable. Leaving the edit normalises the name and only warns about a wrong one. The refusal
 * that stops a row is ConfereNomeCampoBoleto, a free function meant to run on the row before it is
 * posted.
 */
#include "src/payables/U_Config_Boleto.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/TiposCodigoBarra.h"
#include "src/foundation/forms/VinculoCampos.h"

#include "ui_U_Config_Boleto.h"

#include <QAction>
#include <QToolButton>

using namespace korva::titulo_pagar;
using platform::db::DataSetState;

namespace {

void NomeInvalido() { platform::ui::MessageDlg(QStringLiteral("Nome de Campo Inválido!"), platform::ui::mtError, {platform::ui::mbOK}); }

}  // namespace

void ConfereNomeCampoBoleto(platform::db::DataSet& campos)
{
    bool valido = false;
    try {
        valido = CampoDaModalidade(campos.FieldByName(QStringLiteral("NOME_CAMPO"))->AsString().trimmed().toUpper());
    } catch (const std::exception&) {
        valido = false;
    }
    // The abort is raised after the try block, so the handler above cannot take it for a failed
    // test and swallow it.
    if (!valido) {
        NomeInvalido();
        platform::Abort();
    }
}

TF_Config_Boleto::TF_Config_Boleto(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Config_Boleto>())
{
    SetName(QStringLiteral("F_Config_Boleto"));
    SetCaption(QStringLiteral("Detalhes Pagamento Eletrônico"));
    MontaCorpo(*this, *ui_);
    DBEdit2 = ui_->DBEdit2;
    b_Campo = ui_->b_Campo;
    ui_->RadioGroup1->SetItems({{QStringLiteral("Código Barra"), QStringLiteral("0")},
                                {QStringLiteral("Linha Digitável"), QStringLiteral("1")}});
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    platform::ui::On(b_Campo, &QToolButton::clicked, [this] { b_CampoClick(); });
    auto* f3 = new QAction(QStringLiteral("F3"), DBEdit2);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // The widget context keeps F3 to the moments when this edit has the focus. The action goes
    // through click(), so F3 does nothing while the button is disabled.
    f3->setShortcutContext(Qt::WidgetShortcut);
    DBEdit2->addAction(f3);
    platform::ui::On(f3, &QAction::triggered, [this] { b_Campo->click(); });
}

TF_Config_Boleto::~TF_Config_Boleto() = default;

void TF_Config_Boleto::Vincula(platform::db::DataSource& DS_ConfigBoleto)
{
    korva::VinculaCampos(*this, DS_ConfigBoleto);
}

void TF_Config_Boleto::FormShow()
{
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow();
}

void TF_Config_Boleto::b_CampoClick()
{
    DBEdit2->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
        "SELECT /*PRG# 3496*/ upper(column_name) \"Nome do Campo\" FROM information_schema.columns "
        " WHERE table_schema = 'korva_fin' AND table_name = 'titulo_pagar_modalidade' ORDER BY 1"));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // An invalid or null result means nothing was chosen, and the row stays as it was.
    if (!escolhido.isValid() || escolhido.isNull() || !MainTable)
        return;
    // A row that is only being browsed is opened for change first; one already in edit or insert
    // keeps its state.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_CAMPO"))->SetAsString(escolhido.toString());
}

void TF_Config_Boleto::DBEdit2Exit()
{
    if (!MainTable)
        return;
    platform::db::Field* campo = MainTable->FieldByName(QStringLiteral("NOME_CAMPO"));
    const QString nome = campo->AsString().trimmed().toUpper();
    if (nome.isEmpty())
        return;
    // Only a warning: the focus is not pulled back and the typed text stays in the row.
    if (!CampoDaModalidade(nome)) {
        NomeInvalido();
        return;
    }
    // Writes only on a difference: " abc " becomes "ABC", while "ABC" is left alone.
    if (campo->AsString() != nome)
        campo->SetAsString(nome);
    platform::db::Field* descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO"));
    // Limited to a new row, so a description cleared on purpose in an existing field is not filled
    // again.
    if (MainTable->State() == DataSetState::Insert && descricao->AsString().isEmpty())
        descricao->SetAsString(nome);
}
