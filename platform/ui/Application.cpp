/*
 * Keeps guarded pointers to the windows the application owns and deals with exceptions that reach
 * it from event handlers. Errors pass from HandleException to OnException or, when that is unset,
 * to ShowException, which uses the current dialog service. Windows enter the list through Adopt
 * and are deleted by FreeForms, which the destructor also calls while a QCoreApplication exists.
 */
#include "platform/ui/Application.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace platform::ui {

Application::Application() = default;

Application::~Application()
{
    // Widgets outlive no QApplication: if the host already destroyed it the
    // process is ending, and the windows go with it.
    if (QCoreApplication::instance())
        FreeForms();
}

Application& Application::Instance()
{
    static Application instance;
    return instance;
}

// Being noexcept, the function would end the process if anything escaped, so every path ends in a
// catch. An EAbort thrown by the handler itself is dropped as silently as the first one.
void Application::HandleException(QObject* sender, const std::exception& error) noexcept
{
    if (dynamic_cast<const platform::EAbort*>(&error))
        return;
    try {
        if (OnException)
            OnException(sender, error);
        else
            ShowException(error);
    } catch (const platform::EAbort&) {
    } catch (const std::exception& second) {
        // The second error goes straight to the box, not back to OnException, which has just
        // failed.
        try {
            ShowException(second);
        } catch (...) {
            qCritical("Unhandled error while showing an error: %s", second.what());
        }
    } catch (...) {
        qCritical("Unhandled error of unknown kind in the exception handler");
    }
}

void Application::ShowException(const std::exception& error)
{
    QString text = MessageOf(error);
    // Compares character codes: letters and digits sort above the period, so "Disk full" becomes
    // "Disk full.", while a text ending in "." or "!" stays as it is.
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    Dialogs().MessageBox(text, Title(), MB_OK | MB_ICONSTOP);
}

QString Application::ExeName() const { return QCoreApplication::applicationFilePath(); }

// Only the last suffix is cut: /opt/report.v2.exe gives "report.v2".
QString Application::Title() const { return QFileInfo(ExeName()).completeBaseName(); }

// Pending events run inside this call, so handlers may re-enter the caller or close its windows
// before it returns.
void Application::ProcessMessages() { QCoreApplication::processEvents(); }

int Application::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    return Dialogs().MessageBox(text, caption, flags);
}

QList<Form*> Application::Forms() const
{
    QList<Form*> alive;
    for (const auto& form : forms_)
        if (form)
            alive << form.data();
    return alive;
}

// The member list is emptied before the first delete, so a window destructor that calls Forms or
// Adopt works on a fresh list and not on the one being walked.
void Application::FreeForms()
{
    // Freeing one window may free others (the ones it owns): hold guarded pointers.
    const auto forms = std::exchange(forms_, {});
    for (const auto& form : forms)
        delete form.data();
}

void Application::Adopt(Form* form)
{
    // Entries of windows destroyed elsewhere have turned null; dropping them here keeps the list
    // from growing with each window opened.
    forms_.removeIf([](const QPointer<Form>& f) { return f.isNull(); });
    forms_ << form;
}

QString MessageOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const platform::Exception*>(&error))
        return own->Message();
    return QString::fromUtf8(error.what());
}

}  // namespace platform::ui
