/*
 * Edits one collection instruction of a title, on the current row of the dataset given to Vincula.
 * Vincula has to run before the form is used, because it binds the controls and sets MainTable,
 * which the other methods work on. FormShow then opens or locks the fields from the row's state
 * and the two title flags. Typing a code and picking one in the search both end in DBEdit1Exit,
 * which checks the code and writes the description and any fixed complement to the row.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/RegrasInstrucaoTitulo.h"

#include "ui_U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include <QAction>
#include <QPalette>
#include <QToolButton>

using namespace platform::ui;
using namespace korva::titulo_receber;
using platform::db::DataSetState;

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Titulo_Receber_Novo_Detalhe_Instrucao>())
{
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    MontaCorpo(*this, *ui_);
    // Copied only after MontaCorpo has built the controls that ui_ points to.
    DBDateEdit1 = ui_->DBDateEdit1;
    DBEdit1 = ui_->DBEdit1;
    DBText1 = ui_->DBText1;
    DBEdit2 = ui_->DBEdit2;
    DBMemo1 = ui_->DBMemo1;
    b_instrucao = ui_->b_instrucao;
    DBText1->SetReadOnly(true);
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    On(b_instrucao, &QToolButton::clicked, [this] { b_instrucaoClick(); });
    auto* f3 = new QAction(QStringLiteral("F3"), DBEdit1);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // F3 acts only while the code field itself has the focus; elsewhere in the window the key
    // stays free.
    f3->setShortcutContext(Qt::WidgetShortcut);
    DBEdit1->addAction(f3);
    On(f3, &QAction::triggered, [this] {
        if (b_instrucao->isEnabled())
            b_instrucao->click();
    });
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
TF_Titulo_Receber_Novo_Detalhe_Instrucao::~TF_Titulo_Receber_Novo_Detalhe_Instrucao() = default;

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Vincula(platform::db::DataSource& DS_Instrucao)
{
    // The loop below looks up each edit's column here, so an edit added to the loop needs its pair
    // in this table. The date and the memo are bound by name instead.
    const std::pair<QWidget*, const char*> campos[] = {
        {DBDateEdit1, "DATA"}, {DBEdit1, "CODIGO_INSTRUCAO_COBRANCA"}, {DBText1, "DESCRICAO"},
        {DBEdit2, "COMPLEMENTO"}, {DBMemo1, "OBSERVACAO"}};
    DBDateEdit1->SetDataSource(&DS_Instrucao);
    DBDateEdit1->SetDataField(QStringLiteral("DATA"));
    for (DBEdit* e : {DBEdit1, DBText1, DBEdit2}) {
        e->SetDataSource(&DS_Instrucao);
        for (const auto& [w, c] : campos)
            if (w == e)
                e->SetDataField(QLatin1String(c));
    }
    DBMemo1->SetDataSource(&DS_Instrucao);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // The cast is unchecked: the data source must already have a dataset, and it must be a Query.
    MainTable = static_cast<platform::db::Query*>(DS_Instrucao.GetDataSet());
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow()
{
    FirstTabField = DBDateEdit1;
    TF_DetailGrid2::FormShow();
    // A stored line keeps everything but its observation.
    const bool novo = MainTable && MainTable->State() == DataSetState::Insert;
    // DBMemo1 is left out of the list, which is what keeps the observation open on a stored line.
    for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit1, DBEdit1, DBEdit2, DBText1, b_instrucao})
        w->setEnabled(novo);
    DBEdit2->setInputMask(QString());
    if (tituloInserindo) {
        // The date comes from the server, not the workstation, and the empty time makes it
        // midnight: 14:35 on the server is stored as 00:00 of that day.
        if (novo)
            MainTable->FieldByName("DATA")->SetAsDateTime(QDateTime(korva::RetornaDataServidor().date(), QTime()));
        DBDateEdit1->setEnabled(false);
    } else if (tituloEditando) {
        DBDateEdit1->setEnabled(false);
    }
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() { MainTable->Append(); }

// The colour is taken from the form's palette, not the field's own, so switching back to enabled
// restores the normal background after any number of changes.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::HabilitaComplemento(bool habilitado)
{
    DBEdit2->setEnabled(habilitado);
    QPalette cores = DBEdit2->palette();
    cores.setColor(QPalette::Base, habilitado ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    DBEdit2->setPalette(cores);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit()
{
    // In Browse the row cannot take values, so leaving the field changes nothing.
    if (!MainTable || MainTable->State() == DataSetState::Browse)
        return;
    platform::db::Field* complemento = MainTable->FieldByName("COMPLEMENTO");
    const QVariant codigo = MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value();
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        complemento->Clear();
        return;
    }
    const TipoInstrucao tipo = LeTipoInstrucao(codigo, true);
    if (!tipo.existe) {
        MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), mtError, {mbOK});
        DBEdit1->setFocus();
        return;
    }
    if (!tipo.permitido) {
        MessageDlg(MensagemSemPermissaoNoTipo(tipo.descricao), mtInformation, {mbOK});
        // Raises, so the caller stops too and neither the complement nor the description is
        // written.
        platform::Abort();
    }
    const ModoComplemento modo = ComplementoDoTipo(tipo);
    // The mask is set before a fixed complement reaches the field.
    DBEdit2->setInputMask(modo.mascara);
    HabilitaComplemento(modo.habilitado);
    DBEdit2->SetReadOnly(modo.somenteLeitura);
    // Without a fixed text the complement already in the row stays.
    if (modo.fixo)
        complemento->SetAsString(*modo.fixo);
    MainTable->FieldByName("DESCRICAO")->SetAsString(tipo.descricao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick()
{
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #4050*/ descricao "Descrição",
       codigo_instrucao_cobranca "Código"
  FROM korva_fin.instrucao_cobranca
 WHERE upper(descricao) LIKE :WordSearch
   AND visivel_titulo_receber = 1
   AND pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1
 ORDER BY descricao)SQL"));
    // Result columns count from 1: 2 is the code, while the user searches by the description in
    // column 1.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // Needed before the value is set, and also because DBEdit1Exit returns at once in Browse.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->SetValue(escolhido);
    // Setting the field from code does not leave the edit, so the check is called by hand.
    DBEdit1Exit();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_GravaClick()
{
    // Lasts until the method returns, also when the save raises.
    const BotaoOcupado ocupado(B_Grava);
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick()
{
    // The field being typed in loses the focus before the base class handles the new line.
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick();
}
