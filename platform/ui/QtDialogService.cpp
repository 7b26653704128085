/*
 * Puts a window's questions to the user through Qt and returns once they are answered, while
 * events go on being handled. Message boxes map each Qt button to the service's own button and
 * turn the click into a result. Forms take another path: ShowModal runs an event loop that ends
 * when the form is hidden or destroyed, then asks the form for its result. Filters written for
 * Windows are converted before a file dialog sees them. No state is kept between calls.
 */
#include "platform/ui/QtDialogService.h"

#include "platform/ui/DefaultButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Translator.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <map>

namespace platform::ui {

namespace {

QMessageBox::Icon IconOf(MsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole RoleOf(MsgDlgBtn button)
{
    switch (button) {
    case mbYes:
    case mbYesToAll:
    case mbAll: return QMessageBox::YesRole;
    case mbNo:
    case mbNoToAll: return QMessageBox::NoRole;
    case mbCancel:
    case mbAbort: return QMessageBox::RejectRole;
    case mbHelp: return QMessageBox::HelpRole;
    // Buttons not listed, mbOK among them, count as accepting. The role guides the button's
    // placement in the box; the result comes from the map in Ask.
    default: return QMessageBox::AcceptRole;
    }
}

// Ends a modal loop once its window is hidden (a minimised window stays visible).
class LoopEndsOnHide : public QObject {
public:
    LoopEndsOnHide(QWidget& window, QEventLoop& loop) : window_(&window), loop_(loop)
    {
        window.installEventFilter(this);
        // Destruction ends the loop too, in case no Hide event reaches the filter; otherwise exec
        // would never return.
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }
    ~LoopEndsOnHide() override
    {
        // The window may have been deleted during the loop; window_ is null then and there is no
        // filter to remove.
        if (window_)
            window_->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == window_ && !window_->isVisible())
            loop_.exit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop& loop_;
};

// Shows a window and runs its modal loop until it is hidden. QDialog::exec
// starts its loop only after show() returns, so a window closed while it was
// being shown (its show handler waited on a message box, and a key or a
// timer closed the window meanwhile) would leave a loop nobody could end.
void RunModalLoop(QWidget& window)
{
    // The watch is set before show(), so a hide during show() only calls exit on a loop that isn't
    // running yet. That has no lasting effect, which is why visibility is tested again before
    // exec.
    QEventLoop loop;
    LoopEndsOnHide watch(window, loop);
    QPointer<QWidget> alive(&window);
    window.show();
    if (alive && window.isVisible())
        loop.exec(QEventLoop::DialogExec);
}

QString FileDialogFilter(const FileDialogRequest& request)
{
    return request.filter.isEmpty() ? QString() : QtFileFilter(request.filter);
}

}  // namespace

ModalResult QtDialogService::Ask(const MessageRequest& request)
{
    QMessageBox box(IconOf(request.type), request.caption, request.text, QMessageBox::NoButton,
                    WindowForDialogs());
    // With buttons of its own, the box's exec returns no usable code, so the click is traced back
    // through this map.
    std::map<QAbstractButton*, MsgDlgBtn> buttons;
    for (auto b : request.buttons) {
        QPushButton* button = box.addButton(ButtonCaption(b), RoleOf(b));
        buttons[button] = b;
        if (b == request.defaultButton)
            box.setDefaultButton(button);
        if (b == request.cancelButton)
            box.setEscapeButton(button);
    }
    box.exec();
    const auto chosen = buttons.find(box.clickedButton());
    // No known button was clicked: the cancel button's result counts if the request offers it,
    // otherwise mrCancel.
    if (chosen == buttons.end())
        return request.Offers(ResultOf(request.cancelButton)) ? ResultOf(request.cancelButton) : mrCancel;
    return ResultOf(chosen->second);
}

bool QtDialogService::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    QInputDialog dialog(WindowForDialogs());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(ButtonCaption(mbOK));
    dialog.setCancelButtonText(ButtonCaption(mbCancel));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

ModalResult QtDialogService::ShowModal(Form& form)
{
    form.BeginModal();
    CentreOnParent(form);
    FocusDefaultButton(form);
    QPointer<Form> alive(&form);
    // Once shown: in front, with the keys going to it.
    QMetaObject::invokeMethod(
        &form, [alive] {
            // Runs when an event loop takes it from the queue, normally the one RunModalLoop
            // starts, so the focus is set again after show().
            if (alive)
                FocusDefaultButton(*alive);
        },
        Qt::QueuedConnection);
    RunModalLoop(form);
    // A form destroyed during the loop can't be asked for its result, so that counts as a cancel.
    return alive ? form.EndModal() : mrCancel;
}

QString QtDialogService::OpenFileName(const FileDialogRequest& request)
{
    QFileDialog dialog(WindowForDialogs(), request.title, request.initialDir, FileDialogFilter(request));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogService::SaveFileName(const FileDialogRequest& request)
{
    QFileDialog dialog(WindowForDialogs(), request.title, request.initialDir, FileDialogFilter(request));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The windows ask about an existing file themselves, with their own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Added to a name typed without a suffix: "report" with "xlsx" is returned as "report.xlsx".
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogService::SelectDirectory(const QString& caption, const QString& initialDir)
{
    return QFileDialog::getExistingDirectory(WindowForDialogs(), caption, initialDir);
}

QString QtDialogService::ClipboardText() { return QGuiApplication::clipboard()->text(); }

void QtDialogService::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// Takes the parts in pairs, description then patterns. "Text (*.txt)|*.txt|All|*.*" gives "Text
// (*.txt *.TXT);;All (*)"; an empty filter gives an empty string.
QString QtFileFilter(const QString& windowsFilter)
{
    // Qt reads the patterns from the parentheses, so the ones the description already ends with
    // are cut; "Old (97) (*.xls)" keeps "Old (97)".
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    // A last description with no patterns after it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingPatterns);
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            // Windows' "*.*" is every file, with or without a dot.
            const QString pattern = p.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : p.trimmed();
            // "*.Xls" becomes "*.Xls *.xls *.XLS", for file systems that tell case apart; the
            // check keeps "*" from appearing three times.
            for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!patterns.contains(variant))
                    patterns << variant;
        }
        filters << QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns.join(u' '));
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace platform::ui
