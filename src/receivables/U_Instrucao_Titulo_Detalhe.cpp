/*
 * Edits the complement and observation of the pending line that the main window's data source
 * stands on, and stamps that line with the server's date. Vincula ties the editors to the source
 * and has to come before the dialog is shown. FormShow then writes the date, and B_OKClick checks
 * the complement by its kind, writes both texts to the line and closes with mrOk. The Insert and
 * Escape keys take the same path as the two buttons.
 */
#include "src/receivables/U_Instrucao_Titulo_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/receivables/RegrasInstrucaoDevolucao.h"

#include "ui_U_Instrucao_Titulo_Detalhe.h"

#include <QAction>
#include <QDate>

using namespace platform::ui;

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Instrucao_Titulo_Detalhe>())
{
    SetName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    auto* corpo = new QWidget(this);
    ui_->setupUi(corpo);
    Layout()->addWidget(corpo);
    DBEdit1 = ui_->DBEdit1;
    DBMemo1 = ui_->DBMemo1;
    VarezuDBDateTimeEdit1 = ui_->VarezuDBDateTimeEdit1;
    DBMemo1->setMaximumHeight(160);
    const std::pair<Qt::Key, void (TF_Instrucao_Titulo_Detalhe::*)()> teclas[] = {
        {Qt::Key_Insert, &TF_Instrucao_Titulo_Detalhe::Ok1Click},
        {Qt::Key_Escape, &TF_Instrucao_Titulo_Detalhe::Cancela1Click}};
    for (const auto& [tecla, acao] : teclas) {
        auto* atalho = new QAction(this);
        atalho->setShortcut(QKeySequence(tecla));
        atalho->setShortcutContext(Qt::WindowShortcut);
        addAction(atalho);
        On(atalho, &QAction::triggered, this, acao);
    }
    resize(520, 300);
}

// Defaulted here rather than in the header because unique_ptr needs the complete Ui class to
// delete it.
TF_Instrucao_Titulo_Detalhe::~TF_Instrucao_Titulo_Detalhe() = default;

void TF_Instrucao_Titulo_Detalhe::Vincula(platform::db::DataSource& DS_Instrucao)
{
    // A borrowed pointer: the source belongs to the caller and must outlive its use here.
    fonte_ = &DS_Instrucao;
    DBEdit1->SetDataSource(&DS_Instrucao);
    DBEdit1->SetDataField(QStringLiteral("COMPLEMENTO"));
    DBMemo1->SetDataSource(&DS_Instrucao);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    VarezuDBDateTimeEdit1->SetDataSource(&DS_Instrucao);
    VarezuDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
}

void TF_Instrucao_Titulo_Detalhe::FormShow()
{
    TFilter::FormShow();
    DBEdit1->setFocus();
    // Midnight of the server's day, not of the workstation's clock; it replaces any date the line
    // had, on each showing.
    if (fonte_ && fonte_->GetDataSet())
        fonte_->GetDataSet()->FieldByName("DATA")->SetAsDateTime(
            QDateTime(korva::RetornaDataServidor().date(), QTime()));
    VarezuDBDateTimeEdit1->setEnabled(false);
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick()
{
    const QString complemento = DBEdit1->text();
    const QString tipo = tipoComplemento.trimmed().toUpper();
    if (tipo == QLatin1String("N")) {
        const auto lido = korva::titulo_receber::LeComplementoNumerico(complemento);
        if (!lido.recusa.isEmpty()) {
            MessageDlg(lido.recusa, mtError, {mbOK});
            DBEdit1->setFocus();
            return;
        }
    } else if (tipo == QLatin1String("D")) {
        // An empty text and an impossible day such as 31/02 both fail here; kinds other than N and
        // D go through unchecked.
        if (!QDate::fromString(complemento.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            MessageDlg(QStringLiteral("Data inválida. Por favor, verifique!"), mtError, {mbOK});
            DBEdit1->setFocus();
            return;
        }
    }
    // What was typed goes into the line as it stands; with several titles
    // the main window copies it to each of them.
    if (fonte_ && fonte_->GetDataSet()) {
        platform::db::DataSet& linha = *fonte_->GetDataSet();
        // A complement that is disabled or read-only keeps the value the line already has.
        if (DBEdit1->isEnabled() && !DBEdit1->isReadOnly())
            linha.FieldByName("COMPLEMENTO")->SetAsString(complemento);
        linha.FieldByName("OBSERVACAO")->SetAsString(DBMemo1->toPlainText());
    }
    SetModalResult(mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick() { SetModalResult(mrCancel); }

void TF_Instrucao_Titulo_Detalhe::Ok1Click()
{
    // The shortcut presses the button instead of calling the handler, so a disabled button also
    // switches off its key.
    if (B_OK->isEnabled())
        B_OK->click();
}

void TF_Instrucao_Titulo_Detalhe::Cancela1Click()
{
    if (B_Cancela->isEnabled())
        B_Cancela->click();
}
