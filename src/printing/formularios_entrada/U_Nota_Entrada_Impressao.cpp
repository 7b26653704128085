/*
 * Asks for the client, carrier and rural property of an invoice before it is printed, editing the
 * calling list's current row directly. FormShow must run first: it reads the invoicing method,
 * which decides the visible fields and how the property is handled, and puts the row into edit.
 * Each lookup button writes the chosen code and then runs the same exit step as leaving the field,
 * which refreshes the name shown. OK checks the client, completes the row and has the list save
 * it; Cancel undoes the row's edits. Both set the modal result last, so a step that throws leaves
 * the dialog open.
 */
#include "src/printing/formularios_entrada/U_Nota_Entrada_Impressao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/printing/api/ImpressaoNotasEntrada.h"

#include "ui_U_Nota_Entrada_Impressao.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// Points to the dialog built last and owns nothing; the constructor sets it and the destructor
// clears it.
TF_Nota_Entrada_Impressao* F_Nota_Entrada_Impressao = nullptr;

using namespace korva::formularios_entrada::impressao_nota;
using platform::db::DataSetState;

namespace {

TF_PesquisaGlobal2& Pesquisa()
{
    // The shared lookup; the dialog never owns it.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = platform::ui::Application::Instance().CreateForm<TF_PesquisaGlobal2>();
    return *F_PesquisaGlobal2;
}

// Tests whether there is a value, not what it is, so a chosen code of 0 still counts. The three
// lookups return on false before they touch the row.
bool Escolhido(const QVariant& valor) { return valor.isValid() && !valor.isNull(); }

}  // namespace

TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(QObject* owner, korva::impressao::ListaNotasEntrada& Lista)
    : TFilter(owner), lista_(Lista), ui_(std::make_unique<Ui::TF_Nota_Entrada_Impressao>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Impressao"));
    SetCaption(QStringLiteral("Impressão"));
    // The body is built before the pointers below are copied, because the widgets in ui_ exist
    // only once the form is set up. LigaEventos dereferences those copies and so comes after them.
    MontaCorpo(*this, *ui_);
    Label2 = ui_->Label2;
    DBEdit1 = ui_->DBEdit1;
    b_Cliente = ui_->b_Cliente;
    DBText1 = ui_->DBText1;
    Label3 = ui_->Label3;
    DBEdit2 = ui_->DBEdit2;
    b_transportadora = ui_->b_transportadora;
    Lb_Transportadora = ui_->Lb_Transportadora;
    Label1 = ui_->Label1;
    Edit_Propriedade = ui_->Edit_Propriedade;
    b_propriedade = ui_->b_propriedade;
    Lb_Propriedade = ui_->Lb_Propriedade;

    platform::db::DataSource& notas = lista_.DS_Nota_Entrada();
    DBEdit1->SetDataSource(&notas);
    DBEdit1->SetDataField(QStringLiteral("CODIGO_CLIENTE"));
    DBText1->SetDataSource(&notas);
    DBText1->SetDataField(QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    // The name follows from the code: DBEdit1Exit writes it, so it is not typed here.
    DBText1->SetReadOnly(true);
    DBEdit2->SetDataSource(&notas);
    DBEdit2->SetDataField(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    LigaEventos();
    F_Nota_Entrada_Impressao = this;
}

TF_Nota_Entrada_Impressao::~TF_Nota_Entrada_Impressao()
{
    // With two dialogs alive the global names the newer one. Destroying the older must leave it
    // alone, hence the comparison.
    if (F_Nota_Entrada_Impressao == this)
        F_Nota_Entrada_Impressao = nullptr;
}

void TF_Nota_Entrada_Impressao::LigaEventos()
{
    using platform::ui::On;
    using platform::ui::OnEvent;
    On(b_Cliente, &QToolButton::clicked, this, &TF_Nota_Entrada_Impressao::b_ClienteClick);
    On(b_transportadora, &QToolButton::clicked, this, &TF_Nota_Entrada_Impressao::b_transportadoraClick);
    On(b_propriedade, &QToolButton::clicked, this, &TF_Nota_Entrada_Impressao::b_propriedadeClick);
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    OnEvent(Edit_Propriedade, QEvent::FocusOut, [this](QEvent& evento) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent&>(evento).reason();
        // Switching windows or opening a popup also takes the focus away, though the user has not
        // left the field. Without this test a half-typed property would be checked and reported at
        // that moment.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false;
        try {
            Edit_PropriedadeExit();
        } catch (...) {
            // The field keeps the focus until it holds a number.
            Edit_Propriedade->setFocus();
            // Rethrown so that the error is still reported; the handler only puts the focus back.
            throw;
        }
        return false;
    });
    korva::LigaF3(DBEdit1, b_Cliente);
    korva::LigaF3(Edit_Propriedade, b_propriedade);
    // The carrier's lookup answers F3 even while its button is off.
    OnEvent(DBEdit2, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        b_transportadoraClick();
        return true;
    });
}

QVariant TF_Nota_Entrada_Impressao::Campo(const char* nome) const
{
    return lista_.Q_Nota_Entrada().FieldByName(nome)->Value();
}

// Can be called repeatedly: a row already in Edit or Insert keeps its state and the values entered
// so far.
void TF_Nota_Entrada_Impressao::EmEdicao()
{
    platform::db::DataSet& notas = lista_.Q_Nota_Entrada();
    if (notas.State() != DataSetState::Edit && notas.State() != DataSetState::Insert)
        notas.Edit();
}

void TF_Nota_Entrada_Impressao::FormShow()
{
    TFilter::FormShow();
    // No exit event has happened yet, so the carrier's name is filled in by hand for the code
    // already in the row.
    DBEdit2Exit();
    // Read at every showing and before the property is handled, since Edit_PropriedadeExit and the
    // property lookup both branch on metodo_.
    metodo_ = MetodoConfigurado();
    const bool cliente = MostraCliente(metodo_);
    const bool propriedade = MostraPropriedade(metodo_);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, DBEdit1, b_Cliente, DBText1})
        w->setVisible(cliente);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, b_propriedade, Edit_Propriedade, Lb_Propriedade})
        w->setVisible(propriedade);
    // Emptied even when the field will be hidden, because B_OKClick reads this text in either
    // case. A property left from an earlier showing would otherwise go into this invoice.
    Edit_Propriedade->clear();
    if (propriedade) {
        Lb_Propriedade->setText(QStringLiteral("-"));
        Edit_Propriedade->setText(lista_.Q_Nota_Entrada().FieldByName("ID_PROPRIEDADE_RURAL")->AsString());
        // The cattle farmers' property is named only once the field is left.
        if (metodo_ == MetodoFaturamento::A)
            Edit_PropriedadeExit();
    }
    // Puts the row into edit before anything is typed. DBEdit1Exit relies on this, and OK then
    // saves the row even if the user changed nothing.
    EmEdicao();
    lista_.set_id_propriedade(0);
}

void TF_Nota_Entrada_Impressao::b_ClienteClick()
{
    if (DBEdit1->isVisible())
        DBEdit1->setFocus();
    const QVariant codigo = Pesquisa().Open(SqlPesquisaCliente(), 2, 1, 1, pgWordSearch);
    if (!Escolhido(codigo))
        return;
    EmEdicao();
    lista_.Q_Nota_Entrada().FieldByName("CODIGO_CLIENTE")->SetValue(codigo);
    // Setting the field from code is not leaving it, so the name is refreshed explicitly.
    DBEdit1Exit();
}

void TF_Nota_Entrada_Impressao::DBEdit1Exit()
{
    const QString nome = NomeCliente(Campo("CODIGO_CLIENTE"));
    platform::db::Field* razao = lista_.Q_Nota_Entrada().FieldByName("RAZAO_SOCIAL_CLIENTE");
    // A code without a name clears the column, so the previous client's name does not stay beside
    // the new code.
    if (nome.isEmpty())
        razao->Clear();
    else
        razao->SetAsString(nome);
}

void TF_Nota_Entrada_Impressao::b_transportadoraClick()
{
    DBEdit2->setFocus();
    const QVariant codigo = Pesquisa().Open(SqlPesquisaTransportadora(), 2, 1, 1, pgWordSearch);
    if (!Escolhido(codigo))
        return;
    EmEdicao();
    lista_.Q_Nota_Entrada().FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(codigo);
    DBEdit2Exit();
}

void TF_Nota_Entrada_Impressao::DBEdit2Exit()
{
    Lb_Transportadora->setText(NomeTransportadora(Campo("SEQUENCIAL_TRANSPORTADORA")));
}

void TF_Nota_Entrada_Impressao::b_propriedadeClick()
{
    Edit_Propriedade->setFocus();
    QVariant codigo;
    // Trimmed so that a code of blanks counts as no client; the lookup then uses the statement
    // without the client parameter.
    const QString cliente = lista_.Q_Nota_Entrada().FieldByName("CODIGO_CLIENTE")->AsString().trimmed();
    if (metodo_ == MetodoFaturamento::A && !cliente.isEmpty())
        // The client's own properties; its code is bound, never written into the statement.
        codigo = Pesquisa().Open(SqlPesquisaPropriedade(metodo_, true), {{QStringLiteral("CODIGO_CLIENTE"), Campo("CODIGO_CLIENTE")}},
                                 2, 1, 1, pgWordSearch);
    else
        codigo = Pesquisa().Open(SqlPesquisaPropriedade(metodo_, false), 2, 1, 1, pgWordSearch);
    if (!Escolhido(codigo))
        return;
    Edit_Propriedade->setText(codigo.toString());
    Edit_PropriedadeExit();
}

// Names the property for every method, but writes it to the row only when the method is not A.
// Under A the row gets it in B_OKClick. For example, " 42 " is trimmed to "42" and, outside A,
// stored at once as 42.
void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit()
{
    const QString texto = Edit_Propriedade->text().trimmed();
    Lb_Propriedade->setText(NomePropriedade(metodo_, texto));
    if (metodo_ == MetodoFaturamento::A)
        return;
    // The cattle farmers' property goes into the invoice at once; an emptied
    // field takes it away.
    EmEdicao();
    platform::db::Field* propriedade = lista_.Q_Nota_Entrada().FieldByName("ID_PROPRIEDADE_RURAL");
    if (texto.isEmpty())
        propriedade->Clear();
    else
        propriedade->SetAsFloat(korva::StrToFloat(texto));
}

void TF_Nota_Entrada_Impressao::B_OKClick()
{
    // The field being left writes first; a property that is no number stops here.
    if (ActiveControl() == Edit_Propriedade) {
        Edit_PropriedadeExit();
    }
    SetActiveControl(nullptr);

    platform::db::DataSet& notas = lista_.Q_Nota_Entrada();
    // Method C skips the check and does not even look the client up. For the others Abort ends the
    // click here, before the row is saved or the dialog closes.
    if (metodo_ != MetodoFaturamento::C && !ClienteCadastrado(Campo("CODIGO_CLIENTE"))) {
        platform::ui::MessageDlg(MensagemClienteNaoCadastrado(), platform::ui::mtError, platform::ui::mbOK);
        platform::Abort();
    }
    // Fills only an empty CGC_CLIENTE, from the supplier's; a value already there is kept.
    if (notas.FieldByName("CGC_CLIENTE")->AsString().isEmpty())
        notas.FieldByName("CGC_CLIENTE")->SetAsString(CgcDoClienteFornecedor(notas.FieldByName("CGC_FORNECEDOR")->AsString()));
    const QString texto = Edit_Propriedade->text().trimmed();
    if (!texto.isEmpty()) {
        // The list gets the number first and the row takes it back from the list, so both hold the
        // same value. With an empty text the list keeps the 0 set by FormShow.
        lista_.set_id_propriedade(korva::StrToFloat(texto));
        notas.FieldByName("ID_PROPRIEDADE_RURAL")->SetAsFloat(lista_.id_propriedade());
    } else {
        notas.FieldByName("ID_PROPRIEDADE_RURAL")->Clear();
    }
    // Only a row in Edit is saved from here; one being inserted is not.
    if (notas.State() == DataSetState::Edit)
        lista_.GravaNota();
    SetModalResult(platform::ui::mrOk);
}

void TF_Nota_Entrada_Impressao::B_CancelaClick()
{
    // Resets the list's copy separately, because cancelling the row does not touch it.
    lista_.set_id_propriedade(0);
    // The row goes back to what it was: nothing typed here stays on it.
    platform::db::DataSet& notas = lista_.Q_Nota_Entrada();
    if (notas.State() == DataSetState::Edit || notas.State() == DataSetState::Insert)
        notas.Cancel();
    SetModalResult(platform::ui::mrCancel);
}
