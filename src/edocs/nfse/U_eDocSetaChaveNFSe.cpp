/*
 * Dialog that takes the verification key of an NFS-e typed by the user, checks it and has
 * GravadorChaveNFSe write it. It closes through the base class only after a successful write.
 */
#include "src/edocs/nfse/U_eDocSetaChaveNFSe.h"

#include "platform/ui/DialogService.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/nfse/GravadorChaveNFSe.h"
#include "src/edocs/nfse/RegrasNFSe.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_eDocSetaChaveNFSe.h"

#include <QDate>
#include <QLineEdit>

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(korva::edoc::nfse::GravadorChaveNFSe& Gravador, QObject* owner)
    : TFilter(owner), gravador_(Gravador)
{
    SetName(QStringLiteral("F_eDocSetaChaveNFSe"));
    SetCaption(QStringLiteral("Informe Chave NFSe"));
    Ui::TF_eDocSetaChaveNFSe ui;
    MontaCorpo(*this, ui);
    edChave = ui.edChave;
    edNFSe = ui.edNFSe;
    // The number is display only, yet it is read back on OK.
    edNFSe->setEnabled(false);
    // The key is typed in capitals.
    connect(edChave, &QLineEdit::textEdited, edChave, [this](const QString& texto) {
        // setText moves the cursor to the end, so its position is saved and restored for edits in
        // mid-text. textEdited does not fire for setText, so this does not call itself.
        const int cursor = edChave->cursorPosition();
        edChave->setText(texto.toUpper());
        edChave->setCursorPosition(cursor);
    });
}

void TF_eDocSetaChaveNFSe::FormShow()
{
    TFilter::FormShow();
    edChave->setFocus();
}

void TF_eDocSetaChaveNFSe::B_OKClick()
{
    using namespace korva::edoc::nfse;
    const QString aviso = ValidaChaveNFSe(edChave->text(), edNFSe->text());
    if (!aviso.isEmpty()) {
        platform::ui::ShowMessage(aviso);
        return;
    }
    // A failed write is shown and the dialog stays open with the typed key, ready for another try.
    try {
        gravador_.GravaChave(edChave->text().trimmed(), edNFSe->text().trimmed(), QDate::currentDate());
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(korva::edoc::TextoDoErro(erro), platform::ui::mtError, platform::ui::mbOK);
        return;
    }
    platform::ui::ShowMessage(QStringLiteral("Ok, chave aplicada!"));
    TFilter::B_OKClick();
}
