/*
 * Edits one note about an asset of an invoice: the asset's code and a free text. Typing the code
 * and picking it with the button or F3 both end in DBEdit1Exit, which accepts an asset if
 * ProcuraBemDaNota finds it for this invoice. Vincula has to run before either, because the
 * invoice key is read through the object it stores.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/HistoricoEquipamentoNotaEntrada.h"
#include "src/invoice_entry/TeclaF3.h"

#include "ui_U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include <QToolButton>

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"));
    SetCaption(QStringLiteral("Detalhes Histórico do Equipamento"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBMemo1 = ui_->DBMemo1;
    b_bem = ui_->b_bem;
    FirstTabField = DBEdit1;
    // The memo takes tab characters instead of moving on.
    DBMemo1->setTabChangesFocus(false);
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    korva::nota_entrada::LigaF3(DBEdit1, b_bem);
    On(b_bem, &QToolButton::clicked, [this] {
        DBEdit1->setFocus();
        // The word filter is appended as one more AND, so SQLBensDaNota has to end inside its
        // WHERE clause.
        F_PesquisaGlobal->Query.SQL().SetText(korva::nota_entrada::SQLBensDaNota()
                                              + QStringLiteral("\n   AND B.DESCRICAO LIKE :WordSearch"));
        F_PesquisaGlobal->Query.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
            ->SetValue(Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant escolhido = F_PesquisaGlobal->Open();
        if (!escolhido.isValid() || escolhido.isNull())
            return;
        MainTable->FieldByName("CODIGO_BEM")->SetValue(escolhido);
        // Setting the field does not leave the edit, so the check that fills ID_BEM and DESCRICAO
        // is called here.
        DBEdit1Exit();
    });
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() = default;

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::Vincula(platform::db::DataSource& DS, korva::nota_entrada::DetalheDasAbas& Detalhe)
{
    detalhe_ = &Detalhe;
    DBEdit1->SetDataSource(&DS);
    DBEdit1->SetDataField(QStringLiteral("CODIGO_BEM"));
    ui_->DBTextBem->SetDataSource(&DS);
    ui_->DBTextBem->SetDataField(QStringLiteral("DESCRICAO"));
    DBMemo1->SetDataSource(&DS);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FocaBem() { DBEdit1->setFocus(); }

// A code that is not found shows the message, takes the focus back and aborts, so ID_BEM and
// DESCRICAO keep their former values. A found one rewrites code, id and description together, so
// that the three describe the same asset.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit1Exit()
{
    const auto bem = korva::nota_entrada::ProcuraBemDaNota(Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                                           DBEdit1->text());
    if (!bem) {
        MessageDlg(QString::fromUtf8(korva::nota_entrada::kBemInvalidoCodigo), mtInformation, {mbOK});
        DBEdit1->setFocus();
        platform::Abort();
    }
    MainTable->FieldByName("CODIGO_BEM")->SetValue(bem->codigoBem);
    MainTable->FieldByName("ID_BEM")->SetValue(bem->idBem);
    MainTable->FieldByName("DESCRICAO")->SetAsString(bem->descricao);
}
