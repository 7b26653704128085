/*
 * Turns the arguments of the message box routines into one MessageRequest, and turns buttons,
 * types, results and kinds into captions or diagnostic names. The constant kButtons table ties a
 * button to its result, caption and name, and its row order decides the layout of MessageDlg
 * boxes. MessageBox flags are cut into bit groups instead: buttons in the lowest four bits, then
 * the icon, then the default button.
 */
#include "platform/ui/DialogTypes.h"

#include "platform/ui/Application.h"
#include "platform/ui/Translator.h"

#include <array>
#include <utility>

namespace platform::ui {

namespace {

struct ButtonInfo {
    MsgDlgBtn button;
    ModalResult result;
    const char* caption;  // Portuguese source text
    const char* name;
};

// Layout order of MessageDlg buttons.
constexpr std::array<ButtonInfo, 11> kButtons{{
    {mbYes, mrYes, "&Sim", "mbYes"},
    {mbNo, mrNo, "&Não", "mbNo"},
    {mbOK, mrOk, "OK", "mbOK"},
    {mbCancel, mrCancel, "Cancelar", "mbCancel"},
    {mbAbort, mrAbort, "&Abortar", "mbAbort"},
    {mbRetry, mrRetry, "&Repetir", "mbRetry"},
    {mbIgnore, mrIgnore, "&Ignorar", "mbIgnore"},
    {mbAll, mrAll, "&Todos", "mbAll"},
    {mbNoToAll, mrNoToAll, "N&ão para todos", "mbNoToAll"},
    {mbYesToAll, mrYesToAll, "Sim para t&odos", "mbYesToAll"},
    {mbHelp, mrNone, "A&juda", "mbHelp"},
}};

const ButtonInfo& InfoOf(MsgDlgBtn button)
{
    for (const auto& info : kButtons)
        if (info.button == button)
            return info;
    // Row 2 is OK, so a value that matches no row, such as two buttons combined, is treated as OK.
    // Moving the rows changes this fallback.
    return kButtons[2];
}

MsgDlgType TypeFromIcon(unsigned flags)
{
    // Only the icon bits count: MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124, which leaves
    // 0x20 and gives mtConfirmation.
    switch (flags & 0xF0) {
    case MB_ICONHAND: return mtError;
    case MB_ICONQUESTION: return mtConfirmation;
    case MB_ICONEXCLAMATION: return mtWarning;
    case MB_ICONASTERISK: return mtInformation;
    default: return mtCustom;
    }
}

QList<MsgDlgBtn> ButtonsFromFlags(unsigned flags)
{
    // The same 0x124 leaves 0x4 here, so Yes and No. MB_OK and unlisted values share the default.
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {mbOK, mbCancel};
    case MB_ABORTRETRYIGNORE: return {mbAbort, mbRetry, mbIgnore};
    case MB_YESNOCANCEL: return {mbYes, mbNo, mbCancel};
    case MB_YESNO: return {mbYes, mbNo};
    case MB_RETRYCANCEL: return {mbRetry, mbCancel};
    default: return {mbOK};
    }
}

}  // namespace

MsgDlgButtons MessageRequest::ButtonSet() const
{
    MsgDlgButtons set;
    for (auto b : buttons)
        set |= b;
    return set;
}

bool MessageRequest::Offers(ModalResult result) const
{
    // Help maps to mrNone, so asking for mrNone succeeds only when the box has a Help button.
    for (auto b : buttons)
        if (ResultOf(b) == result)
            return true;
    return false;
}

MessageRequest MessageDlgRequest(const QString& text, MsgDlgType type, MsgDlgButtons buttons)
{
    MessageRequest r;
    r.kind = DialogKind::MessageDlg;
    r.caption = TypeCaption(type);
    r.text = text;
    r.type = type;
    // Walking the table, not the flags, fixes the order: mbCancel | mbYes is laid out as Yes,
    // Cancel.
    for (const auto& info : kButtons)
        if (buttons.testFlag(info.button))
            r.buttons << info.button;
    // An empty set gets OK, which also guarantees an element for first() and last() below.
    if (r.buttons.isEmpty())
        r.buttons << mbOK;
    const auto set = r.ButtonSet();
    // With Abort, Retry and Ignore none of the preferred buttons is present, so the default is
    // Abort and Esc answers Ignore.
    r.defaultButton = set.testFlag(mbOK) ? mbOK : set.testFlag(mbYes) ? mbYes : r.buttons.first();
    r.cancelButton = set.testFlag(mbCancel) ? mbCancel : set.testFlag(mbNo) ? mbNo : set.testFlag(mbOK) ? mbOK : r.buttons.last();
    return r;
}

MessageRequest ShowMessageRequest(const QString& text)
{
    MessageRequest r = MessageDlgRequest(text, mtCustom, mbOK);
    r.kind = DialogKind::ShowMessage;
    return r;
}

MessageRequest MessageBoxRequest(const QString& text, const QString& caption, unsigned flags)
{
    MessageRequest r;
    r.kind = DialogKind::MessageBox;
    r.caption = caption;
    r.text = text;
    r.type = TypeFromIcon(flags);
    r.buttons = ButtonsFromFlags(flags);
    // 0x124 gives index 1, the second button, here No. An index past the end falls back to the
    // first button.
    const qsizetype defaultIndex = (flags >> 8) & 0xF;
    r.defaultButton = r.buttons.value(defaultIndex, r.buttons.first());
    const auto set = r.ButtonSet();
    // Unlike in MessageDlgRequest, a Yes/No box keeps mbCancel here although that button is not in
    // its list.
    r.cancelButton = set.testFlag(mbCancel) ? mbCancel : r.buttons.size() == 1 ? r.buttons.first() : mbCancel;
    return r;
}

ModalResult ResultOf(MsgDlgBtn button) { return InfoOf(button).result; }

QString ButtonCaption(MsgDlgBtn button) { return Translate(QString::fromUtf8(InfoOf(button).caption)); }

QString TypeCaption(MsgDlgType type)
{
    switch (type) {
    case mtWarning: return Translate(QStringLiteral("Atenção"));
    case mtError: return Translate(QStringLiteral("Erro"));
    case mtInformation: return Translate(QStringLiteral("Informação"));
    case mtConfirmation: return Translate(QStringLiteral("Confirmação"));
    case mtCustom: break;
    }
    return Application::Instance().Title();
}

QString ResultName(ModalResult result)
{
    // Indexed by the numeric value of ModalResult, so the order must follow the enum.
    static const std::array<const char*, 11> names{"mrNone", "mrOk",     "mrCancel", "mrAbort",   "mrRetry",   "mrIgnore",
                                                   "mrYes",  "mrNo",     "mrAll",    "mrNoToAll", "mrYesToAll"};
    // A negative result becomes a huge index and, like 42, takes the numeric form: "mr(42)".
    const auto index = static_cast<std::size_t>(result);
    return index < names.size() ? QString::fromLatin1(names[index]) : QStringLiteral("mr(%1)").arg(int(result));
}

QString ButtonsName(MsgDlgButtons buttons)
{
    // Names come out in table order, and an empty set gives an empty string.
    QStringList names;
    for (const auto& info : kButtons)
        if (buttons.testFlag(info.button))
            names << QString::fromLatin1(info.name);
    return names.join(u'|');
}

QString KindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::MessageDlg: return QStringLiteral("MessageDlg");
    case DialogKind::ShowMessage: return QStringLiteral("ShowMessage");
    case DialogKind::MessageBox: return QStringLiteral("MessageBox");
    case DialogKind::InputQuery: return QStringLiteral("InputQuery");
    case DialogKind::ShowModal: return QStringLiteral("ShowModal");
    case DialogKind::OpenFile: return QStringLiteral("OpenFile");
    case DialogKind::SaveFile: return QStringLiteral("SaveFile");
    case DialogKind::SelectFolder: return QStringLiteral("SelectFolder");
    }
    return {};
}

}  // namespace platform::ui
