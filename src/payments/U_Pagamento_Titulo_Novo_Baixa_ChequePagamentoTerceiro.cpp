/*
 * Drives a modal search dialog. The chosen radio button fixes the search mode, and that mode
 * decides which edits are enabled and which SQL the grid query holds. Leaving an edit, or a packet
 * from the cheque reader, runs the matching exit routine, which checks the input, records hits in
 * key list 1 where the mode works by list, and reopens the query through Reabre. B_OKClick then
 * walks the grid rows and copies the ticked keys to list 9. The two company codes are bound into
 * the cheque queries, so they must be set before the first search, and closing the dialog sets
 * them back to 0.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/U_ConfiguraLeitor.h"
#include "src/payments/SQLChequesTerceiro.h"

#include "ui_U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"

#include <QApplication>
#include <QFocusEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using namespace platform::ui;
using namespace korva::pagamento::cheques_terceiro;

namespace {

// Shown for any failure while a reader packet is handled, whether the packet cannot be cut, the
// search refuses or an exception comes up.
const QString kErroLeitura = QStringLiteral("Erro na leitura do cheque.!");

// Field name and caption of the grid columns, in display order. FLAG has to stay first, because
// validarRadiosGroup shows or hides the tick column as Columns()[0]. The captions hold accented
// letters and are therefore read with fromUtf8.
const std::pair<const char*, const char*> kColunas[] = {
    {"FLAG", ""},           {"CHAVE", "Chave"},    {"NUMERO_CHEQUE", "Cheque"},        {"CODIGO_BANCO", "Banco"},
    {"CODIGO_AGENCIA", "Agência"}, {"NUMERO_CONTA", "Conta"}, {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"},
};

// A search that refused: the exit stops here (a packet turns it into the
// reading error).
struct PesquisaRecusada {};

}  // namespace

// Builds the dialog in dependency order: the body first, then the member pointers copied out of
// ui_, then the query, the grid columns and the event wiring, which all work through those
// pointers.
TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro"));
    SetCaption(QStringLiteral("Adicionar Cheques"));
    // The button is created in any case; FormShow decides by configuration whether it is visible.
    SB_Leitor = CriaBotaoToolBar(*ToolBar1, QStringLiteral("SB_Leitor"), QStringLiteral("&Leitor"));
    MontaCorpo(*this, *ui_);
    auto& u = *ui_;
    rbChave = u.rbChave, rbNumeroCheque = u.rbNumeroCheque, rbCliente = u.rbCliente, rbPeriodo = u.rbPeriodo;
    rbCodigoBarras = u.rbCodigoBarras;
    Edit1 = u.Edit1, Edt_Banco = u.Edt_Banco, Edt_Agencia = u.Edt_Agencia, Edt_Conta = u.Edt_Conta;
    Edt_Cheque = u.Edt_Cheque, Edt_Cliente = u.Edt_Cliente, Edit8 = u.Edit8;
    Edt_DataInicio = u.Edt_DataInicio, Edt_DataFinal = u.Edt_DataFinal;
    b_cliente = u.b_cliente, Lbl_Cliente = u.Lbl_Cliente, ComLed1 = u.ComLed1, View_Cheques = u.View_Cheques;
    ComLed1->setToolTip(QStringLiteral("Leitor Desativado"));
    // Typing is limited to digits up to the largest signed 32-bit number. A validator does not
    // check text set by code, such as the customer picked in b_clienteClick.
    Edit1->setValidator(new QIntValidator(0, 2147483647, Edit1));
    Edt_Cliente->setValidator(new QIntValidator(0, 2147483647, Edt_Cliente));

    Q_ChequesTerceiro.SetDatabase(&Data_Base());
    // Ticks stay in the cache: nothing is ever written.
    Q_ChequesTerceiro.SetCachedUpdates(true);
    // Runs after each open, so the money format lands on the fields of the current result and OK
    // is enabled only when that result has rows. validarRadiosGroup turns OK off again when the
    // query is closed for a new mode.
    Q_ChequesTerceiro.AfterOpen = [this](platform::db::DataSet&) {
        Q_ChequesTerceiro.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral("##,###,##0.00");
        B_OK->setEnabled(!Q_ChequesTerceiro.IsEmpty());
    };
    View_Cheques->SetDataSource(&DS_Cheques);
    View_Cheques->SetOptions(DBGrid::Editing | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = View_Cheques->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        // The tick column is the one column left writable. Its 1 and 0 are the values B_OKClick
        // tests, so both places must change together.
        if (QLatin1String(campo) == QLatin1String("FLAG")) {
            coluna->SetCheckBox(true);
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        } else {
            coluna->SetReadOnly(true);
        }
    }
    View_Cheques->Footer().SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum, QStringLiteral("##,###,##0.00"));

    // clicked is emitted for the user's clicks but not for setChecked, which is why FormShow calls
    // validarRadiosGroup itself after it checks the first button.
    for (QRadioButton* rb : {rbChave, rbNumeroCheque, rbCliente, rbPeriodo, rbCodigoBarras})
        On(rb, &QRadioButton::clicked, [this] { validarRadiosGroup(); });
    // Only the edits that end a search are watched. Bank, branch and account are read when the
    // cheque number is left, and the initial date when the final date is left. The casts give the
    // list elements one common type, which the loop needs.
    for (QWidget* campo : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edt_Cheque),
                           static_cast<QWidget*>(Edt_Cliente), static_cast<QWidget*>(Edt_DataFinal),
                           static_cast<QWidget*>(Edit8)})
        campo->installEventFilter(this);
    On(b_cliente, &QToolButton::clicked, [this] { b_clienteClick(); });
    On(SB_Leitor, &QToolButton::clicked, [this] { SB_LeitorClick(); });

    connect(&Leitor, &korva::LeitorCheque::Pacote, this, [this](const QString& texto) {
        // Only while this dialog is the window in front.
        QWidget* frente = QApplication::activeModalWidget();
        // A packet that arrives while another modal window is on top, such as the reader settings,
        // is dropped. activeModalWidget may return null, and then IsShowingModal alone decides.
        if (!IsShowingModal() || (frente && frente != this))
            return;
        ComDataPacket1Packet(texto);
    });
    connect(&Leitor, &korva::LeitorCheque::Conexao, this, [this](bool conectado) {
        ComLed1->setToolTip(conectado ? QStringLiteral("Leitor Ativado") : QStringLiteral("Leitor Desativado"));
    });
    OnClose = [this](CloseAction&) { FormClose(); };
}

// Closes the reader also when the dialog is destroyed without going through FormClose; after a
// normal close this is a second call to Fecha.
TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::~TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro()
{
    Leitor.Fecha();
}

// Turns focus changes into searches. The results of the exits are not used here, since a refusing
// exit moves the focus back itself through Foca. Focus-out events still go on to the base class,
// so the edits do their own focus handling, while F3 on the customer edit is consumed.
bool TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        const auto* foco = static_cast<QFocusEvent*>(evento);
        // Opening a popup or switching windows is not leaving the field. Without this test, a
        // message box shown by an exit would take the focus from the edit and could start the same
        // search again.
        if (foco->reason() != Qt::PopupFocusReason && foco->reason() != Qt::ActiveWindowFocusReason) {
            RunGuarded(this, [&] {
                if (objeto == Edit1) Edit1Exit();
                else if (objeto == Edt_Cheque) Edt_ChequeExit();
                else if (objeto == Edt_Cliente) Edt_ClienteExit();
                else if (objeto == Edt_DataFinal) Edt_DataFinalExit();
                else if (objeto == Edit8) Edit8Exit();
            });
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == Edt_Cliente &&
               static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        RunGuarded(this, [this] { b_clienteClick(); });
        return true;
    }
    return TFilter::eventFilter(objeto, evento);
}

// Each showing starts in key mode with empty fields, whatever mode was used before. The reader is
// set up only when the configuration value is exactly 1; a text that is no number converts to 0
// and leaves it off.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::FormShow()
{
    rbChave->setChecked(true);
    validarRadiosGroup();
    utiliza_leitor_cheque = korva::RetornaConfig(QStringLiteral("utiliza_leitor_cheque")).toInt();
    const bool leitor = utiliza_leitor_cheque == 1;
    SB_Leitor->setVisible(leitor);
    ComLed1->setVisible(leitor);
    if (leitor) {
        try {
            configuraLeitor();
        } catch (...) {
            // The dialog stays usable by typing.
        }
    }
}

// A reader that fails to close must not keep the dialog open, so the exception ends here. The
// company codes return to 0 and have to be set again before the dialog is used another time.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::FormClose()
{
    if (utiliza_leitor_cheque == 1) {
        try {
            Leitor.Fecha();
        } catch (...) {
        }
    }
    codigo_empresa = 0;
    codigo_empresa_local = 0;
}

// Derives the mode from the radio buttons each time, so there is no second copy to keep in step.
// Key mode is also the answer when no button is checked.
ModoPesquisa TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Modo() const
{
    if (rbNumeroCheque->isChecked()) return ModoPesquisa::NumeroCheque;
    if (rbCliente->isChecked()) return ModoPesquisa::Cliente;
    if (rbPeriodo->isChecked()) return ModoPesquisa::Periodo;
    if (rbCodigoBarras->isChecked()) return ModoPesquisa::CodigoBarras;
    return ModoPesquisa::Chave;
}

// Empties the inputs together with key list 1. If the list survived, hits of the former mode would
// mix with those of the next one, and bar code mode even stores codes there instead of keys.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::LimpaCampos()
{
    for (QLineEdit* e : {Edit1, Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque, Edt_Cliente, Edit8})
        e->clear();
    Lbl_Cliente->clear();
    Edt_DataInicio->clear();
    Edt_DataFinal->clear();
    korva::LimpaClausulaIn(1);
}

// Resets the dialog for the checked mode and leaves the query closed: only its SQL is prepared
// here, and the first successful exit opens it through Reabre.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::validarRadiosGroup()
{
    LimpaCampos();
    const ModoPesquisa modo = Modo();
    Q_ChequesTerceiro.Close();
    Q_ChequesTerceiro.SQL().Clear();
    B_OK->setEnabled(false);
    // Inputs of each mode; the first one listed receives the focus. In customer mode, for example,
    // Edt_Cliente and b_cliente are enabled and the other eight controls are disabled and greyed.
    const std::pair<ModoPesquisa, std::vector<QWidget*>> campos[] = {
        {ModoPesquisa::Chave, {Edit1}},
        {ModoPesquisa::NumeroCheque, {Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque}},
        {ModoPesquisa::Cliente, {Edt_Cliente, b_cliente}},
        {ModoPesquisa::Periodo, {Edt_DataInicio, Edt_DataFinal}},
        {ModoPesquisa::CodigoBarras, {Edit8}},
    };
    QWidget* primeiro = nullptr;
    for (const auto& [m, lista] : campos)
        for (QWidget* w : lista) {
            w->setEnabled(m == modo);
            w->setStyleSheet(m == modo ? QStringLiteral("background-color: white;")
                                       : QStringLiteral("background-color: palette(button);"));
            if (m == modo && !primeiro)
                primeiro = w;
        }
    // Where the tick column is hidden the user cannot set FLAG. B_OKClick still requires 1 in it,
    // so in those modes the value has to come from the query.
    View_Cheques->Columns()[0]->SetVisible(UsuarioMarca(modo));
    Q_ChequesTerceiro.SQL().SetText(sql::MontaSQLCheques(modo));
    // Both dates start at the server's current date, a period of one day. No search runs yet; that
    // waits until the final date is left.
    if (modo == ModoPesquisa::Periodo) {
        Edt_DataInicio->SetDate(korva::RetornaDataServidor().date());
        Edt_DataFinal->SetDate(korva::RetornaDataServidor().date());
    }
    // During FormShow the window may not be visible yet, and then the focus is left alone.
    if (primeiro && isVisible())
        primeiro->setFocus();
}

// Runs the current mode's SQL again with fresh parameters. Customer and period are bound directly;
// the other three modes rely on key list 1, so a new hit must be inserted before this call or it
// will not show.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Reabre()
{
    auto& q = Q_ChequesTerceiro;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(codigo_empresa);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->SetValue(codigo_empresa_local);
    switch (Modo()) {
    case ModoPesquisa::Cliente:
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Edt_Cliente->text().trimmed().toLongLong());
        break;
    case ModoPesquisa::Periodo:
        q.ParamByName(QStringLiteral("DATA_INICIAL"))->SetValue(Edt_DataInicio->Date());
        q.ParamByName(QStringLiteral("DATA_FINAL"))->SetValue(Edt_DataFinal->Date());
        break;
    default: break;
    }
    q.Open();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Informa(const QString& texto)
{
    MessageDlg(texto, mtInformation, {mbOK});
}

// Sets the focus from the event loop. Passing campo as the timer's context cancels the call if the
// widget is destroyed first, and the test inside covers a mode change that disabled the field in
// between.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Foca(QWidget* campo)
{
    // After the focus change under way is over.
    QTimer::singleShot(0, campo, [campo] {
        if (campo->isEnabled() && campo->isVisible())
            campo->setFocus();
    });
}

// Looks for one cheque by key and adds it to the rows already found, since list 1 is not emptied
// between keys. An empty edit, 0 or a text that is no number converts to 0 and counts as nothing
// to search. Typing 0012 searches for 12, and 12 is also what the message shows.
bool TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edit1Exit()
{
    const qint64 chave = Edit1->text().trimmed().toLongLong();
    if (chave == 0)
        return true;
    const auto achado = korva::sql::Valor(sql::TextoProcuraChave(false), {{"chave", chave},
                                                                         {"CODIGO_EMPRESA", codigo_empresa},
                                                                         {"CODIGO_EMPRESA_LOCAL", codigo_empresa_local}});
    const QString texto = QString::number(chave);
    // The second query does not change the outcome; it only tells a cheque already chosen for this
    // write-off from one that is unknown or settled, so that the message fits.
    if (!achado.isValid() || achado.isNull()) {
        const bool escolhido = korva::sql::Existe(sql::TextoProcuraChave(true), {{"chave", chave},
                                                                                 {"CODIGO_EMPRESA", codigo_empresa},
                                                                                 {"CODIGO_EMPRESA_LOCAL", codigo_empresa_local}});
        Informa(escolhido ? QStringLiteral("A Chave ") + texto + QStringLiteral(" já foi selecionado pra esta liquidação.!")
                          : QStringLiteral("A Chave ") + texto + QStringLiteral(" inexistente ou já foi liquidado.!"));
        Edit1->clear();
        Foca(Edit1);
        return false;
    }
    korva::InsereClausulaIn(1, chave);
    Reabre();
    // Clearing the edit and keeping the focus lets keys be entered one after another. The
    // focus-out that follows an empty edit returns at once.
    Edit1->clear();
    Foca(Edit1);
    return true;
}

// Searches by number together with bank, branch and account. A refusal clears only the cheque
// number, so the other three can be kept for the next try; success clears all four.
bool TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_ChequeExit()
{
    const QString numero = Edt_Cheque->text().trimmed();
    if (numero.isEmpty())
        return true;
    bool bancoNumerico = false;
    // The bank is compared as a number, so 001 is bound as 1. Text that does not convert, an empty
    // edit included, is bound as null.
    const qint64 banco = Edt_Banco->text().trimmed().toLongLong(&bancoNumerico);
    const QVariant valorBanco = bancoNumerico ? QVariant(banco) : QVariant();  // no bank: nothing matches
    const auto procura = [&](bool escolhido) {
        return korva::sql::Abre(sql::TextoProcuraCheque(escolhido), {{"numero", numero},
                                                                     {"banco", valorBanco},
                                                                     {"agencia", Edt_Agencia->text().trimmed()},
                                                                     {"conta", Edt_Conta->text().trimmed()},
                                                                     {"CODIGO_EMPRESA", codigo_empresa},
                                                                     {"CODIGO_EMPRESA_LOCAL", codigo_empresa_local}});
    };
    auto q = procura(false);
    // Eof directly after opening means no row. The same parameters are then tried against the
    // cheques already chosen, just to pick the message.
    if (q->Eof()) {
        const bool escolhido = !procura(true)->Eof();
        Informa(escolhido ? QStringLiteral("Esse Cheque ") + numero + QStringLiteral(" já foi selecionado pra esta liquidação.!")
                          : QStringLiteral("Cheque ") + numero + QStringLiteral(" inexistente ou já foi liquidado.!"));
        Edt_Cheque->clear();
        Foca(Edt_Cheque);
        return false;
    }
    // The same data may match more than one cheque, and each match goes into list 1 before the
    // single Reabre.
    for (; !q->Eof(); q->Next())
        korva::InsereClausulaIn(1, q->Fields(0)->AsLargeInt());
    Reabre();
    for (QLineEdit* e : {Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque})
        e->clear();
    return true;
}

// Searches by the code read from the magnetic line (CMC7). The cleaned code is written back to the
// edit, so the user sees what was searched, and a refusal leaves it there to be corrected.
bool TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edit8Exit()
{
    // Trimmed a second time because removing characters can leave blanks at the ends. If nothing
    // remains, no search runs and the call counts as success.
    const QString codigo = RemoveCaracteresCMC7(Edit8->text().trimmed()).trimmed();
    if (codigo.isEmpty())
        return true;
    Edit8->setText(codigo);
    const auto procura = [&](bool escolhido) {
        return korva::sql::Existe(sql::TextoProcuraCodigoBarra(escolhido), {{"codigo_barra", codigo},
                                                                            {"CODIGO_EMPRESA", codigo_empresa},
                                                                            {"CODIGO_EMPRESA_LOCAL", codigo_empresa_local}});
    };
    if (!procura(false)) {
        Informa(procura(true) ? QStringLiteral("Esse Código de Barras ") + codigo +
                                    QStringLiteral(" já foi selecionado pra esta liquidação.!")
                              : QStringLiteral("Código de Barras ") + codigo + QStringLiteral(" inexistente ou já foi liquidado.!"));
        Foca(Edit8);
        return false;
    }
    // In this mode list 1 receives the bar code text and not a cheque key, unlike the key and
    // cheque number searches.
    korva::InsereClausulaIn(1, codigo);
    Reabre();
    Edit8->clear();
    Foca(Edit8);
    return true;
}

// Opens the grid directly for the customer, without key list 1. The name is looked up before the
// test for 0, so the label is rewritten even when the edit was emptied; with code 0 the grid keeps
// its state and the call succeeds.
bool TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_ClienteExit()
{
    const QString codigo = Edt_Cliente->text().trimmed();
    const qint64 cliente = codigo.toLongLong();
    const QVariant nome = korva::RetornaValorCampo(QStringLiteral("Korva_Fin.Cliente"), QStringLiteral("razao_social"),
                                                   QStringLiteral("codigo_cliente"), QString(), cliente);
    Lbl_Cliente->setText(nome.toString());
    if (cliente == 0)
        return true;
    Reabre();
    // There is no separate check beforehand: the reopened grid itself shows whether the customer
    // has cheques.
    if (Q_ChequesTerceiro.IsEmpty()) {
        Informa(QStringLiteral("Não foi encontrado cheque para o cliente ") + codigo + QStringLiteral("-") + nome.toString() +
                QStringLiteral(" ou o cheque já foi liquidados.!"));
        Foca(Edt_Cliente);
        return false;
    }
    return true;
}

// Searches once both dates are filled in. Equal dates are accepted as a period of one day; only a
// final date before the initial one is refused, and then the grid keeps its former rows because
// Reabre is not reached.
bool TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_DataFinalExit()
{
    if (Edt_DataInicio->Empty() || Edt_DataFinal->Empty())
        return true;
    if (Edt_DataFinal->Date() < Edt_DataInicio->Date()) {
        MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, {mbOK});
        Foca(Edt_DataInicio);
        return false;
    }
    Reabre();
    if (Q_ChequesTerceiro.IsEmpty()) {
        Informa(QStringLiteral("Não foi encontrado cheque no período selecionado ou já foram liquidados. Por favor verifique."));
        Foca(Edt_DataFinal);
        return false;
    }
    return true;
}

// Picks a customer from the global search, from the button or F3. Cancelling, which yields an
// invalid or null value, leaves the code as it was.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::b_clienteClick()
{
    Edt_Cliente->setFocus();
    if (!F_PesquisaGlobal2)
        return;
    const QVariant escolhido = F_PesquisaGlobal2->Open(sql::TextoPesquisaCliente(), 2, 1, 1, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Edt_Cliente->setText(escolhido.toString());
    // Called directly because the edit already has the focus: setting its text causes no
    // focus-out, so the search would otherwise wait until the user leaves the field.
    Edt_ClienteExit();
}

// Prepares the reader for this company and this machine, and reports a failure without passing it
// on. Exceptions not derived from std::exception still leave here and are caught in FormShow.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::configuraLeitor()
{
    try {
        Leitor.Configura(QVariant(static_cast<qint64>(codigo_empresa)), korva::RetornaNomeMaquina());
    } catch (const std::exception&) {
        QString texto = korva::MensagemFalhaLeitorCheque();
        // The last character of the text gives way to the closing ".!" used in the next line.
        texto.chop(1);
        MessageDlg(texto + QStringLiteral(".!"), mtError, {mbOK});
    }
}

// Closes the reader before its port settings are changed and opens it again afterwards. Opening
// happens after OK and after Cancel alike, so looking at the settings does not leave the reader
// off.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::SB_LeitorClick()
{
    try {
        if (Leitor.Conectado())
            Leitor.Fecha();
        TF_ConfiguraLeitor configuracao(this);
        configuracao.Prepara(Leitor.Porta());
        if (configuracao.ShowModal() == mrOk)
            korva::AjustaPorta(Leitor.Porta(), configuracao.ParametroEscolhido());
        if (!Leitor.Conectado())
            Leitor.Abre();
    } catch (...) {
    }
}

// Handles a packet as if its contents had been typed: fills the edits of the current mode and
// calls that mode's exit. When a search refuses, the user sees the exit's own message first and
// the reading error after it.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::ComDataPacket1Packet(const QString& Str)
{
    try {
        switch (Modo()) {
        case ModoPesquisa::NumeroCheque: {
            // No value means the packet could not be cut into its parts; throwing before the edits
            // are touched keeps their contents.
            const auto campos = CortaPacoteCheque(Str);
            if (!campos)
                throw PesquisaRecusada{};
            Edt_Banco->setText(campos->banco);
            Edt_Agencia->setText(campos->agencia);
            Edt_Cheque->setText(campos->cheque);
            Edt_Conta->setText(campos->conta);
            if (!Edt_ChequeExit())
                throw PesquisaRecusada{};
            // Ready for the next cheque. The exit has emptied the edits by now, so a focus-out
            // caused here finds nothing to search.
            if (Edt_Banco->isEnabled())
                Edt_Banco->setFocus();
            break;
        }
        case ModoPesquisa::CodigoBarras:
            Edit8->setText(LimpaPacoteCodigoBarras(Str));
            if (Edit8->isEnabled() && !Edit8Exit())
                throw PesquisaRecusada{};
            break;
        default: break;  // other modes do not read cheques
        }
    } catch (...) {
        MessageDlg(kErroLeitura, mtError, {mbOK});
    }
}

// Hands the ticked rows of the grid to the write-off. With no search made or no row ticked the
// dialog stays open after a message, and nothing has been added to list 9.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::B_OKClick()
{
    auto& q = Q_ChequesTerceiro;
    int marcados = 0;
    if (q.Active()) {
        // A tick just set may still be in the row's edit buffer; posting puts it in the cached
        // rows, so that the loop below counts it.
        if (q.State() != platform::db::DataSetState::Browse)
            q.Post();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("FLAG"))->AsInteger() == 1) {
                korva::InsereClausulaIn(9, q.FieldByName(QStringLiteral("CHAVE"))->AsLargeInt());
                ++marcados;
            }
    }
    if (marcados == 0) {
        Informa(QStringLiteral("ATENÇÃO! Nenhum cheque foi selecionado. Por favor verifique."));
        return;
    }
    // The callback runs after the loop has filled list 9, because its receiver reads that list
    // again, and before the dialog is told to close.
    if (AoAdicionar)
        AoAdicionar();
    SetModalResult(mrOk);
}

// There is nothing to undo here: this dialog writes list 9 in B_OKClick alone, and the ticks exist
// only in the query's cache.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::B_CancelaClick()
{
    TFilter::B_CancelaClick();
}
