/*
 * Asks for a user name and password and tests them by opening a separate PostgreSQL connection to
 * the host, port and database of the shared one. OK runs the test: success records the user and
 * ends the dialog with mrOk, while failure shows one message and leaves the dialog open for
 * another try. The test connection belongs to the dialog and is dropped before each new attempt,
 * on close and on destruction. The other queries run on the shared connection, not on the one
 * being tested.
 */
#include "src/foundation/forms/U_Login_Confirmacao.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>

#include <vector>

using namespace platform::ui;

namespace {

// An edit that turns what is typed into upper case.
void Maiusculas(QLineEdit* edit)
{
    // textEdited fires only for the user's edits, so the setText below does not call this handler
    // again. setText also moves the cursor to the end, hence the saved position: typing b between
    // A and C leaves the cursor at 2, not 3.
    On(edit, &QLineEdit::textEdited, [edit](const QString& texto) {
        const int cursor = edit->cursorPosition();
        edit->setText(texto.toUpper());
        edit->setCursorPosition(cursor);
    });
}

}  // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(QObject* owner)
    : TFilter(owner), Query1(&korva::BancoCompartilhado())
{
    SetName(QStringLiteral("F_Login_Confirmacao"));
    SetCaption(QStringLiteral("Login"));
    Query1.Name = QStringLiteral("Query1");
    Query1.SQL().SetText(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    auto* figura = new QLabel(corpo);
    figura->setObjectName(QStringLiteral("Image1"));
    figura->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Label_Prompt = new QLabel(QStringLiteral("Digite o nome do usuário e a senha"), corpo);
    Label_Prompt->setObjectName(QStringLiteral("Label_Prompt"));
    Usuario = new QLineEdit(corpo);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Maiusculas(Usuario);
    Senha = new QLineEdit(corpo);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    auto* rotuloUsuario = new QLabel(QStringLiteral("Usuário"), corpo);
    rotuloUsuario->setBuddy(Usuario);
    auto* rotuloSenha = new QLabel(QStringLiteral("Senha"), corpo);
    rotuloSenha->setBuddy(Senha);
    grade->addWidget(figura, 0, 0, 3, 1, Qt::AlignTop);
    grade->addWidget(Label_Prompt, 0, 1, 1, 2);
    grade->addWidget(rotuloUsuario, 1, 1);
    grade->addWidget(Usuario, 1, 2);
    grade->addWidget(rotuloSenha, 2, 1);
    grade->addWidget(Senha, 2, 2);
    Layout()->addWidget(corpo);

    // Catches text that was put in the box by code and so never passed through the textEdited
    // handler.
    On(Usuario, &QLineEdit::editingFinished, [this] { Usuario->setText(Usuario->text().toUpper()); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cancel1 = PopupMenu1->addAction(QStringLiteral("Cancel"));
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    Cancel1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The action must belong to the window too, or Escape would not work while the menu is closed.
    addAction(Cancel1);
    On(Cancel1, &QAction::triggered, [this] { B_CancelaClick(); });
}

TF_Login_Confirmacao::~TF_Login_Confirmacao() { Desconecta(); }

void TF_Login_Confirmacao::FormActivate()
{
    TFilter::FormActivate();
    // Replaces whatever the box held, so a name set by the caller before activation does not last.
    Usuario->setText(korva::RetornaUsuario());
}

void TF_Login_Confirmacao::FormShow()
{
    TFilter::FormShow();
    Query1.Close();
    Query1.Open();
}

void TF_Login_Confirmacao::FormKeyPress(QChar& Key)
{
    if (Key == u'\r' && ActiveControl() == Senha) {
        // The key is cleared and the base handler skipped, so that one Enter is not acted on
        // twice.
        Key = QChar();
        B_OK->click();
        return;
    }
    TFilter::FormKeyPress(Key);
}

void TF_Login_Confirmacao::FormClose(CloseAction& Action)
{
    TFilter::FormClose(Action);
    Desconecta();
    // A dialog object that is shown again must not start with the last password still in the box.
    Senha->clear();
}

bool TF_Login_Confirmacao::Conecta(const QString& usuario, const QString& senha)
{
    Desconecta();
    // An empty password would let libpq look for one elsewhere (a password
    // file, the environment): only what was typed may prove the user.
    if (senha.isEmpty() || usuario.trimmed().isEmpty())
        return false;
    PGconn* compartilhada = korva::BancoCompartilhado().Handle();
    if (!compartilhada)
        return false;
    // These copies, like the two below, must live until the connect call returns, because the
    // value array only points into them.
    const QByteArray host = PQhost(compartilhada);
    const QByteArray porta = PQport(compartilhada);
    const QByteArray banco = PQdb(compartilhada);
    // Role names are folded to lower case by the server, as unquoted names are.
    const QByteArray login = usuario.trimmed().toLower().toUtf8();
    const QByteArray segredo = senha.toUtf8();
    // The two arrays are read in pairs up to the null entry, so a key added to one needs its value
    // at the same place in the other. The passfile entry keeps libpq away from the user's password
    // file, the timeout is in seconds, and the final 0 makes libpq take the database name
    // literally instead of parsing it as a connection string.
    const char* chaves[] = {"host", "port", "dbname", "user", "password", "passfile", "connect_timeout", nullptr};
    const char* valores[] = {host.constData(), porta.constData(), banco.constData(), login.constData(),
                             segredo.constData(), "/dev/null", "10", nullptr};
    Database_Login.reset(PQconnectdbParams(chaves, valores, 0));
    const bool conectada = Database_Login && PQstatus(Database_Login.get()) == CONNECTION_OK;
    // libpq returns an object even for a failed attempt, and it still has to be released with
    // PQfinish.
    if (!conectada)
        Desconecta();
    return conectada;
}

void TF_Login_Confirmacao::Desconecta() { Database_Login.reset(); }

void TF_Login_Confirmacao::B_OKClick()
{
    bool conectada = false;
    try {
        // Reopening the query exercises the shared connection first; if that throws, no login is
        // tried and conectada stays false.
        Query1.Close();
        Query1.Open();
        conectada = Conecta(Usuario->text(), Senha->text());
    } catch (...) {
        // Whatever failed, the answer is the same message below.
    }
    if (conectada) {
        current_user = Usuario->text();
        conectou = true;
        SetModalResult(mrOk);
        return;
    }
    // Resets a success left from an earlier showing of the same object.
    conectou = false;
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), mtError, mbOK);
    Senha->setFocus();
}

void TF_Login_Confirmacao::B_CancelaClick()
{
    conectou = false;
    Close();
}

bool TF_Login_Confirmacao::permiteClienteDevRomaneio()
{
    // Needs no successful login, since it reads only the text of Usuario. No row for that name
    // gives false, and so does any value other than 1.
    platform::db::Query query(&korva::BancoCompartilhado());
    query.SQL().SetText(QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM KORVA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO"));
    query.ParamByName(QStringLiteral("USUARIO"))->SetAsString(Usuario->text());
    query.Open();
    return !query.IsEmpty() && query.FieldByName("PERMITE_CLIENTE_DEV_ROMANEIO")->AsFloat() == 1.0;
}
