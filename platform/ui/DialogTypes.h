#pragma once

#include <QFlags>
#include <QList>
#include <QString>

// Vocabulary of the message boxes the system's windows show: box types,
// button sets, modal results and the Windows-style MessageBox flags.
namespace platform::ui {

enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum MsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
Q_DECLARE_FLAGS(MsgDlgButtons, MsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgDlgButtons)

inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// The numbers are those of the Windows dialog ids, so a MessageBox answer
// (IDYES...) and a modal result (mrYes...) compare equal.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// Windows MessageBox flags and answers, as the system's code passes them.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONERROR = MB_ICONHAND;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

inline constexpr int IDOK = mrOk;
inline constexpr int IDCANCEL = mrCancel;
inline constexpr int IDABORT = mrAbort;
inline constexpr int IDRETRY = mrRetry;
inline constexpr int IDIGNORE = mrIgnore;
inline constexpr int IDYES = mrYes;
inline constexpr int IDNO = mrNo;

enum class DialogKind { MessageDlg, ShowMessage, MessageBox, InputQuery, ShowModal, OpenFile, SaveFile, SelectFolder };

// One message box, whatever routine asked for it; both dialog services work on this.
struct MessageRequest {
    DialogKind kind = DialogKind::MessageDlg;
    QString caption;
    QString text;
    MsgDlgType type = mtCustom;
    QList<MsgDlgBtn> buttons;  // in the order they are laid out
    MsgDlgBtn defaultButton = mbOK;
    MsgDlgBtn cancelButton = mbCancel;  // the answer of Esc or of closing the box

    MsgDlgButtons ButtonSet() const;
    bool Offers(ModalResult result) const;
};

// MessageDlg(text, type, buttons): buttons in their fixed order, the caption
// that the type implies, default OK or Yes, escape Cancel, No or OK.
MessageRequest MessageDlgRequest(const QString& text, MsgDlgType type, MsgDlgButtons buttons);
// ShowMessage(text): a plain box with OK under the application's title.
MessageRequest ShowMessageRequest(const QString& text);
// MessageBox(text, caption, flags): buttons, icon and default button from the flags.
MessageRequest MessageBoxRequest(const QString& text, const QString& caption, unsigned flags);

ModalResult ResultOf(MsgDlgBtn button);
// Captions in the active language ("&Sim", "Atenção"...).
QString ButtonCaption(MsgDlgBtn button);
QString TypeCaption(MsgDlgType type);
// Readable names for diagnostics ("mrYes", "mbYes|mbNo").
QString ResultName(ModalResult result);
QString ButtonsName(MsgDlgButtons buttons);
QString KindName(DialogKind kind);

}  // namespace platform::ui
