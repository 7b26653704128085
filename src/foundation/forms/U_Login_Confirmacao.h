#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/C_Filter.h"

#include <libpq-fe.h>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

// Proves who the user is before an action: the typed user name and
// password must open a second connection to the shared connection's
// database. The caller creates the dialog, may disable Usuario so that
// only the current user can confirm, shows it modally and reads conectou
// and current_user. The password is compared as typed and is never shown,
// kept or logged; the second connection lives until the dialog closes.
class TF_Login_Confirmacao : public TFilter {
    Q_OBJECT

public:
    explicit TF_Login_Confirmacao(QObject* owner = nullptr);
    ~TF_Login_Confirmacao() override;

    bool conectou = false;
    QString current_user;

    void B_OKClick() override;
    void B_CancelaClick() override;

    // Whether the employee whose user name is in Usuario may take customer
    // returns on a shipping list.
    bool permiteClienteDevRomaneio();

    QLabel* Label_Prompt = nullptr;
    QLineEdit* Usuario = nullptr;
    QLineEdit* Senha = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Cancel1 = nullptr;
    platform::db::Query Query1;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormKeyPress(QChar& Key) override;
    void FormClose(platform::ui::CloseAction& Action) override;

private:
    // Opens the second connection; false on any failure.
    bool Conecta(const QString& usuario, const QString& senha);
    void Desconecta();

    struct FechaConexao {
        void operator()(PGconn* conexao) const { PQfinish(conexao); }
    };
    std::unique_ptr<PGconn, FechaConexao> Database_Login;
};
