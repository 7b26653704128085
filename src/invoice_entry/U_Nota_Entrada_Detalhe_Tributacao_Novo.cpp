/*
 * Edits one ICMS or IPI line of an incoming invoice through data-bound edits and two groups of
 * radio buttons. The buttons are not bound to fields: Escolhe writes a click to MainTable, and
 * MostraEscolhas sets the buttons from it. HabilitaDesabilita decides what may be changed, both on
 * showing and after a change of tax type. EhFrete, Natureza and CodigoEmpresa must be set before
 * the window opens, as the locking and the generated note depend on them.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"

#include "ui_U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

using platform::db::DataSetState;
using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Tributacao_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Tributacao_Novo"));
    SetCaption(QStringLiteral("Nota Entrada Tributação Detalhe "));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    DBEdit4 = ui_->DBEdit4;
    DBEdit5 = ui_->DBEdit5;
    rtipoimposto = ui_->rtipoimposto;
    cx = ui_->cx;
    // Each edit takes its field name from its own dataField property. DS_Tributacao has no dataset
    // until FormShow assigns MainTable.
    for (DBEdit* edit : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) {
        edit->SetDataSource(&DS_Tributacao);
        edit->SetDataField(edit->property("dataField").toString());
    }
    // Leaving the panel for another control of the window saves the line
    // and closes the window.
    for (QWidget* controle : ui_->PnlTributacao->findChildren<QWidget*>())
        OnEvent(controle, QEvent::FocusOut, [this](QEvent&) {
            // Qt has already moved the focus when FocusOut arrives, so this is the control being
            // entered. It is null when no widget of the application takes the focus. Moves within
            // the panel or to another window, such as a message box, do not save, nor does a table
            // with no pending edit.
            QWidget* destino = QApplication::focusWidget();
            if (destino && destino->window() == this && !ui_->PnlTributacao->isAncestorOf(destino) && MainTable
                && MainTable->State() != DataSetState::Browse && MainTable->State() != DataSetState::Inactive)
                B_GravaClick();
            return false;
        });
    // clicked comes from the user and not from setChecked, so MostraEscolhas does not trigger
    // these handlers. The field is written first because the call after it reads the table.
    for (int tipo : {1, 2})
        On(BotaoTipo(tipo), &QRadioButton::clicked, [this, tipo] {
            Escolhe("CODIGO_TIPO_IMPOSTO", tipo);
            rtipoimpostoClick();
        });
    for (int tipo = 1; tipo <= 5; ++tipo)
        On(BotaoTributacao(tipo), &QRadioButton::clicked, [this, tipo] {
            Escolhe("CODIGO_TIPO_TRIBUTACAO", tipo);
            cxExit();
        });
}

TF_Nota_Entrada_Detalhe_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Tributacao_Novo() = default;

QRadioButton* TF_Nota_Entrada_Detalhe_Tributacao_Novo::BotaoTipo(int tipo) const
{
    // Any value other than 2 shows as ICMS.
    return tipo == 2 ? ui_->rbIPI : ui_->rbICMS;
}

QRadioButton* TF_Nota_Entrada_Detalhe_Tributacao_Novo::BotaoTributacao(int tipo) const
{
    QRadioButton* const botoes[] = {ui_->rbTributado, ui_->rbIsentas, ui_->rbOutras, ui_->rbDiferenca,
                                    ui_->rbSubstituicao};
    // Out-of-range codes fall to the nearest end: 0 gives rbTributado, 3 gives rbOutras and 9
    // gives rbSubstituicao.
    return botoes[std::clamp(tipo, 1, 5) - 1];
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::Escolhe(const char* campo, int valor)
{
    if (MainTable && MainTable->State() != DataSetState::Browse)
        MainTable->FieldByName(campo)->SetAsInteger(valor);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::MostraEscolhas()
{
    BotaoTipo(MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger())->setChecked(true);
    BotaoTributacao(MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger())->setChecked(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow()
{
    DS_Tributacao.SetDataSet(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    const int tipo = MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger();
    // A line without a valid type starts as ICMS. The treatment 1 set here does not last on an
    // editable insert: HabilitaDesabilita changes it to 2 straight away.
    if (tipo != 1 && tipo != 2) {
        MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(1);
        MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(1);
    }
    HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::rtipoimpostoClick() { HabilitaDesabilita(); }

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    // HabilitaDesabilita may have disabled this group for a locked line shown before.
    rtipoimposto->setEnabled(true);
}

// Fills in the note only while inserting, so an existing line keeps its text. During an insert,
// each choice of treatment replaces whatever the note held.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit()
{
    if (!MainTable || MainTable->State() != DataSetState::Insert)
        return;
    MainTable->FieldByName("OBSERVACOES")
        ->SetAsString(korva::nota_entrada::ObservacaoImposto(Natureza,
                                                             MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->Value(),
                                                             MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value(),
                                                             CodigoEmpresa));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita()
{
    const DataSetState estado = MainTable->State();
    // With EhFrete 0, a new line is open, and an existing one only if its ORIGEM is "M". Any other
    // EhFrete locks even a new line.
    const bool editavel = EhFrete == 0
                          && (estado == DataSetState::Insert
                              || (estado == DataSetState::Edit
                                  && MainTable->FieldByName("ORIGEM")->AsString() == u"M"));
    if (editavel) {
        DBEdit1->setEnabled(true);
        rtipoimposto->setEnabled(true);
        cx->setEnabled(true);
        // Only 2 and 3 can be chosen below, so an insert is put on 2. This happens on each call:
        // picking 3 and then changing the tax type returns the line to 2.
        if (estado == DataSetState::Insert)
            MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(2);
        for (int tipo : {1, 4, 5})
            BotaoTributacao(tipo)->setEnabled(false);
        for (int tipo : {2, 3})
            BotaoTributacao(tipo)->setEnabled(true);
        DBEdit2->setEnabled(false);
        DBEdit3->setEnabled(false);
        DBEdit4->setEnabled(true);
        DBEdit5->setEnabled(true);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, rtipoimposto, cx, DBEdit2, DBEdit3, DBEdit4})
            w->setEnabled(false);
    }
    // Runs last on both paths, so that the buttons show the treatment just written above.
    MostraEscolhas();
}
