#pragma once

#include "platform/ui/DialogTypes.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>

namespace platform::ui {

// The library's own application object (the host owns the QApplication):
// owns the library's windows and frees them when it goes, and is the one
// place where exceptions that escaped an event handler end up.
class Application : public QObject {
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;

    Application();
    ~Application() override;

    // The instance of the library.
    static Application& Instance();

    // Set by the library frame to the error dialog; unset, the message is
    // shown in a box.
    ExceptionHandler OnException;

    // The silent abort ends here; any other exception goes to OnException.
    // Never throws: a failure of the handler itself is shown in a box.
    void HandleException(QObject* sender, const std::exception& error) noexcept;
    // The default display: the message in an error box under the title.
    void ShowException(const std::exception& error);

    // The host program's path and the application title (its base name).
    QString ExeName() const;
    QString Title() const;

    static void ProcessMessages();
    // The library needs no window of its own to exist.
    void CreateHandle() {}

    int MessageBox(const QString& text, const QString& caption, unsigned flags = MB_OK);

    template <class T, class... Args>
    T* CreateForm(Args&&... args);

    // Windows owned by the application that are still alive.
    QList<Form*> Forms() const;
    // Frees every owned window (at unload).
    void FreeForms();
    // Called by a window whose owner is the application.
    void Adopt(Form* form);

private:
    QList<QPointer<Form>> forms_;
};

// The text a user sees for an exception.
QString MessageOf(const std::exception& error);

template <class T, class... Args>
T* Application::CreateForm(Args&&... args)
{
    return platform::ui::CreateForm<T>(this, std::forward<Args>(args)...);
}

}  // namespace platform::ui
