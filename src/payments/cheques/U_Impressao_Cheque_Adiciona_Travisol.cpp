/*
 * Offers the cheques of one account that are not yet on the cheque window's list and adds the
 * chosen one to it. Two queries, for unnumbered cheques and for numbered ones in a period, take
 * turns behind one data source and grid. b_executa picks the query and Reabre reads it; B_Sair or
 * a double click adds the current row, tells the caller and reads again. The dialog thus stays
 * open for the next cheque until it is closed.
 */
#include "src/payments/cheques/U_Impressao_Cheque_Adiciona_Travisol.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/payments/cheques/ListaChequesCliente.h"
#include "src/payments/cheques/SQLJanelaChequeCliente.h"

#include "ui_U_Impressao_Cheque_Adiciona_Travisol.h"

#include <QRadioButton>
#include <QToolButton>

using namespace korva::pagamento::cheques;
using namespace platform::ui;

TF_Impressao_Cheque_Adiciona_Travisol* F_Impressao_Cheque_Adiciona_Travisol = nullptr;

// lista is kept as a reference and must outlive the dialog; aposAdicionar may be empty.
TF_Impressao_Cheque_Adiciona_Travisol::TF_Impressao_Cheque_Adiciona_Travisol(ListaChequesCliente& lista, qint64 conta,
                                                                             std::function<void()> aposAdicionar,
                                                                             QObject* owner)
    : TF_Single_Form(owner),
      ui_(std::make_unique<Ui::TF_Impressao_Cheque_Adiciona_Travisol>()),
      lista_(lista),
      conta_(conta),
      aposAdicionar_(std::move(aposAdicionar))
{
    SetName(QStringLiteral("F_Impressao_Cheque_Adiciona_Travisol"));
    SetCaption(QStringLiteral("Adicionar Cheques"));
    MontaCorpo(*this, *ui_);
    rbNaoImpressos = ui_->rbNaoImpressos;
    rbImpressos = ui_->rbImpressos;
    VarezuDateTimeEdit1 = ui_->VarezuDateTimeEdit1;
    VarezuDateTimeEdit2 = ui_->VarezuDateTimeEdit2;
    b_executa = ui_->b_executa;
    DBGrid1 = ui_->DBGrid1;
    // The inherited exit button serves as the add button here: B_SairClick does not close the
    // dialog, which is left to b_cancela.
    B_Sair->setText(QStringLiteral("&OK"));
    b_cancela = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_cancela"), QStringLiteral("&Cancela"));

    for (platform::db::Query* q : {&Q_Nao_Impresso, &Q_Impresso})
        q->SetDatabase(&Data_Base());
    Q_Nao_Impresso.SQL().SetText(SQLNaoImpressos());
    Q_Impresso.SQL().SetText(SQLImpressos());
    for (platform::db::Query* q : {&Q_Nao_Impresso, &Q_Impresso})
        q->AfterOpen = [](platform::db::DataSet& d) {
            d.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral("###,###,##0.00");
        };
    DS_Cheques.SetDataSet(&Q_Nao_Impresso);
    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Cheques, {{"DOCUMENTO", "Nº"}, {"NOMINAL", "Nominal"}, {"VALOR", "Valor"}});

    On(rbImpressos, &QRadioButton::toggled, [this](bool marcado) { EscolheImpressos(marcado); });
    On(b_executa, &QToolButton::clicked, this, &TF_Impressao_Cheque_Adiciona_Travisol::b_executaClick);
    On(b_cancela, &QToolButton::clicked, this, &TF_Impressao_Cheque_Adiciona_Travisol::b_cancelaClick);
    // The double click calls the method directly, past the button, so the button's enabled state
    // has to be tested here.
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (B_Sair->isEnabled())
            B_SairClick();
    });
}

TF_Impressao_Cheque_Adiciona_Travisol::~TF_Impressao_Cheque_Adiciona_Travisol()
{
    FormDestroy();
    // Cleared just when it points to this dialog, so destroying another instance leaves the
    // pointer alone.
    if (F_Impressao_Cheque_Adiciona_Travisol == this)
        F_Impressao_Cheque_Adiciona_Travisol = nullptr;
}

void TF_Impressao_Cheque_Adiciona_Travisol::FormCreate()
{
    TF_Single_Form::FormCreate();
    rbNaoImpressos->setChecked(true);
    // rbImpressos sends no toggled signal if it was already off, so the date fields are set up by
    // a direct call.
    EscolheImpressos(false);
}

void TF_Impressao_Cheque_Adiciona_Travisol::EscolheImpressos(bool impressos)
{
    for (DateEdit* data : {VarezuDateTimeEdit1, VarezuDateTimeEdit2}) {
        if (!impressos)
            data->clear();
        data->setEnabled(impressos);
    }
}

void TF_Impressao_Cheque_Adiciona_Travisol::b_executaClick()
{
    DBGrid1->setFocus();
    if (rbImpressos->isChecked()) {
        const QDate inicial = VarezuDateTimeEdit1->Date();
        const QDate final = VarezuDateTimeEdit2->Date();
        QString recusa;
        if (!inicial.isValid() || !final.isValid())
            recusa = QStringLiteral("Período inicial e/ou final não pode ficar em branco !");
        else if (final < inicial)
            recusa = QStringLiteral("Período inicial não pode ser maior que o final !");
        // A refusal returns before the data source is switched, so the grid keeps what it showed.
        // Equal dates pass and mean a single day.
        if (!recusa.isEmpty()) {
            MessageDlg(recusa, mtError, mbOK);
            VarezuDateTimeEdit1->setFocus();
            return;
        }
        DS_Cheques.SetDataSet(&Q_Impresso);
    } else {
        DS_Cheques.SetDataSet(&Q_Nao_Impresso);
    }
    Reabre();
}

// Each query is closed before new values are bound, so both are read afresh. Q_Impresso depends on
// the two dates and not on the chosen button; without both it stays closed. The order of the dates
// is not checked here: with the final one earlier, BETWEEN finds nothing.
void TF_Impressao_Cheque_Adiciona_Travisol::Reabre()
{
    Q_Nao_Impresso.Close();
    Q_Nao_Impresso.ParamByName(QStringLiteral("conta"))->SetAsInteger(conta_);
    Q_Nao_Impresso.ParamByName(QStringLiteral("janela"))->SetAsInteger(lista_.Janela());
    Q_Nao_Impresso.Open();
    const QDate inicial = VarezuDateTimeEdit1->Date();
    const QDate final = VarezuDateTimeEdit2->Date();
    Q_Impresso.Close();
    if (inicial.isValid() && final.isValid()) {
        Q_Impresso.ParamByName(QStringLiteral("conta"))->SetAsInteger(conta_);
        Q_Impresso.ParamByName(QStringLiteral("janela"))->SetAsInteger(lista_.Janela());
        Q_Impresso.ParamByName(QStringLiteral("inicial"))->SetAsDateTime(inicial.startOfDay());
        Q_Impresso.ParamByName(QStringLiteral("final"))->SetAsDateTime(final.startOfDay());
        Q_Impresso.Open();
    }
}

void TF_Impressao_Cheque_Adiciona_Travisol::B_SairClick()
{
    platform::db::DataSet* cheques = DS_Cheques.GetDataSet();
    // Past this test there is a current row to read the key from.
    if (!cheques || !cheques->Active() || cheques->IsEmpty())
        return;
    const qint64 movimento = cheques->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    const ResultadoAdicao resultado = lista_.Adiciona(movimento);
    if (resultado == ResultadoAdicao::JaExiste) {
        MessageDlg(QStringLiteral("Este registro já existe !"), mtError, mbOK);
        DBGrid1->setFocus();
        return;
    }
    // Calling an empty std::function would throw.
    if (aposAdicionar_)
        aposAdicionar_();
    // Once the cheque is on the window's list in work_cheque, the NOT EXISTS test drops it from
    // the grid.
    Reabre();
}

void TF_Impressao_Cheque_Adiciona_Travisol::b_cancelaClick() { Close(); }
