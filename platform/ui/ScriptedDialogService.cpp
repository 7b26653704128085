/*
 * Plays the user's part from a script, with no one at the screen. A question is first recorded in
 * shown_, then Take removes the front of answers_, which must be of the matching kind, and the
 * choice is written back into the record. Single-button boxes skip the queue. A modal form is
 * really shown, but the queued handler drives it in place of a modal loop. Whatever doesn't fit
 * the script goes through Fail, which notes it in failures_ and throws.
 */
#include "platform/ui/ScriptedDialogService.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QPointer>

namespace platform::ui {

namespace {

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

}  // namespace

QString Describe(const ShownDialog& dialog)
{
    QString description = KindName(dialog.kind);
    if (!dialog.caption.isEmpty())
        description += u' ' + Quoted(dialog.caption);
    if (!dialog.text.isEmpty())
        description += u' ' + Quoted(dialog.text);
    if (dialog.buttons)
        description += QStringLiteral(" [%1]").arg(ButtonsName(dialog.buttons));
    return description;
}

// Spells the answer as the call that queued it, so a failure message can be matched to the test's
// script.
QString ScriptedDialogService::QueuedAnswer::Describe() const
{
    switch (kind) {
    case Kind::Button: return QStringLiteral("Answer(%1)").arg(ResultName(result));
    case Kind::Input: return confirmed ? QStringLiteral("AnswerInput(%1)").arg(Quoted(text)) : QStringLiteral("CancelInput()");
    case Kind::File: return QStringLiteral("AnswerFile(%1)").arg(Quoted(text));
    case Kind::Modal: return QStringLiteral("AnswerModal(...)");
    }
    return {};
}

void ScriptedDialogService::Answer(ModalResult result)
{
    // The values follow the field order of QueuedAnswer: kind, result, confirmed, text, handler,
    // then meanwhile, left empty here.
    answers_.push_back({QueuedAnswer::Kind::Button, result, false, {}, {}});
}

void ScriptedDialogService::Answer(ModalResult result, std::function<void()> meanwhile)
{
    answers_.push_back({QueuedAnswer::Kind::Button, result, false, {}, {}, std::move(meanwhile)});
}

void ScriptedDialogService::AnswerInput(const QString& text)
{
    answers_.push_back({QueuedAnswer::Kind::Input, mrOk, true, text, {}});
}

void ScriptedDialogService::CancelInput()
{
    answers_.push_back({QueuedAnswer::Kind::Input, mrCancel, false, {}, {}});
}

void ScriptedDialogService::AnswerFile(const QString& path)
{
    answers_.push_back({QueuedAnswer::Kind::File, mrNone, !path.isEmpty(), path, {}});
}

void ScriptedDialogService::AnswerModal(ModalHandler handler)
{
    answers_.push_back({QueuedAnswer::Kind::Modal, mrNone, false, {}, std::move(handler)});
}

QStringList ScriptedDialogService::Texts() const
{
    QStringList texts;
    for (const auto& dialog : shown_)
        if (dialog.kind == DialogKind::MessageDlg || dialog.kind == DialogKind::ShowMessage
            || dialog.kind == DialogKind::MessageBox)
            texts << dialog.text;
    return texts;
}

QStringList ScriptedDialogService::PendingAnswerNames() const
{
    QStringList names;
    for (const auto& answer : answers_)
        names << answer.Describe();
    return names;
}

void ScriptedDialogService::Fail(const QString& message)
{
    // Noted before the throw, so the failure still shows in Failures() if the window's code
    // catches the exception.
    failures_ << message;
    throw ScriptedDialogError(message.toStdString());
}

ScriptedDialogService::QueuedAnswer ScriptedDialogService::Take(QueuedAnswer::Kind kind, const ShownDialog& asked)
{
    if (answers_.empty())
        Fail(QStringLiteral("%1 was shown, but no answer was queued").arg(Describe(asked)));
    // Fail throws before anything is removed, so an answer of the wrong kind stays at the front of
    // the queue.
    if (answers_.front().kind != kind)
        Fail(QStringLiteral("%1 was shown, but the next queued answer is %2")
                 .arg(Describe(asked), answers_.front().Describe()));
    QueuedAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

ModalResult ScriptedDialogService::Ask(const MessageRequest& request)
{
    shown_.push_back({request.kind, request.caption, request.text, request.type, request.ButtonSet(), mrNone});
    if (request.buttons.size() == 1) {
        shown_.back().answer = ResultOf(request.buttons.first());
        return shown_.back().answer;
    }
    const ShownDialog asked = shown_.back();
    // meanwhile can show more boxes, which makes back() another record and may move the vector's
    // storage; the index still finds this one.
    const size_t index = shown_.size() - 1;
    const QueuedAnswer answer = Take(QueuedAnswer::Kind::Button, asked);
    // mrYes for a box with only OK and Cancel fails here; the answer has already left the queue.
    if (!request.Offers(answer.result))
        Fail(QStringLiteral("%1 was answered %2, which is none of its buttons").arg(Describe(asked), ResultName(answer.result)));
    // The boxes `meanwhile` shows come after this one.
    if (answer.meanwhile)
        answer.meanwhile();
    shown_[index].answer = answer.result;
    return answer.result;
}

bool ScriptedDialogService::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    shown_.push_back({DialogKind::InputQuery, caption, prompt, mtCustom, {}, mrNone});
    const QueuedAnswer answer = Take(QueuedAnswer::Kind::Input, shown_.back());
    shown_.back().answer = answer.result;
    if (answer.confirmed)
        value = answer.text;
    return answer.confirmed;
}

ModalResult ScriptedDialogService::ShowModal(Form& form)
{
    const std::size_t index = shown_.size();
    shown_.push_back({DialogKind::ShowModal, form.Caption(), form.Name(), mtCustom, {}, mrNone});
    // Taken before BeginModal, so a missing answer throws before the form is shown or its modal
    // state begins.
    const QueuedAnswer answer = Take(QueuedAnswer::Kind::Modal, shown_.back());

    form.BeginModal();
    QPointer<Form> alive(&form);
    ModalResult requested = mrNone;
    try {
        form.show();
        form.activateWindow();
        // Let the window come up (activation, focus) as a modal loop would.
        QCoreApplication::processEvents();
        requested = answer.handler(form);
    } catch (const ScriptedDialogError& error) {
        // Ends what BeginModal began, unless the form is gone or has ended it already.
        if (alive && alive->IsShowingModal())
            alive->EndModal();
        // Errors from Fail are already in the list; those thrown directly, as by the typed
        // AnswerModal, are added here, without duplicates.
        if (!failures_.contains(QString::fromStdString(error.what())))
            failures_ << QString::fromStdString(error.what());
        throw;
    } catch (...) {
        if (alive && alive->IsShowingModal())
            alive->EndModal();
        throw;
    }
    // A destroyed form must not be touched from here on; Fail throws, so the lines below don't run
    // for it.
    if (!alive)
        Fail(QStringLiteral("%1 was destroyed while it was shown modally").arg(Describe(shown_[index])));
    // A form the script closed itself keeps its own result, so requested applies only while it is
    // still modal.
    if (form.IsShowingModal() && requested != mrNone)
        // As a user's click would: a failure of the close goes to the application.
        RunGuarded(&form, [&] { form.SetModalResult(requested); });
    if (form.IsShowingModal()) {
        // Comes before Fail, which throws and would leave the form modal. This is reached when the
        // handler returned mrNone with the form open, or when the close did not go through.
        form.EndModal();
        Fail(QStringLiteral("%1 was left open by the script (it returned %2)")
                 .arg(Describe(shown_[index]), ResultName(requested)));
    }
    const ModalResult result = form.EndModal();
    shown_[index].answer = result;
    return result;
}

QString ScriptedDialogService::FileAnswer(DialogKind kind, const QString& caption, const QString& text)
{
    shown_.push_back({kind, caption, text, mtCustom, {}, mrNone});
    const QueuedAnswer answer = Take(QueuedAnswer::Kind::File, shown_.back());
    shown_.back().answer = answer.text.isEmpty() ? mrCancel : mrOk;
    return answer.text;
}

QString ScriptedDialogService::OpenFileName(const FileDialogRequest& request)
{
    return FileAnswer(DialogKind::OpenFile, request.title, request.filter);
}

QString ScriptedDialogService::SaveFileName(const FileDialogRequest& request)
{
    // Only a save path goes through WithDefaultExtension; open and folder dialogs return the
    // scripted path unchanged.
    return WithDefaultExtension(FileAnswer(DialogKind::SaveFile, request.title, request.filter), request.defaultExt);
}

QString ScriptedDialogService::SelectDirectory(const QString& caption, const QString& initialDir)
{
    return FileAnswer(DialogKind::SelectFolder, caption, initialDir);
}

}  // namespace platform::ui
