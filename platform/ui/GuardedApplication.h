#pragma once

#include <QApplication>

#include <exception>

class QWidget;

// Exceptions that escape an event handler, a slot connected without the
// helpers of EventRouting.h or a timer: Qt cannot carry them, so the
// program's QApplication catches them in notify and hands them to the
// library whose window received the event. The host and each library carry
// their own copy of this code; a window carries, as a property, the route
// into its own library, so nothing but a plain function pointer crosses the
// boundary.
namespace platform::ui {

// The QApplication of the host and of test programs. It also keeps Esc on an
// open drop-down from reaching the window's Esc shortcut.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The route of the code that calls it: rethrows the exception and hands it
// to this copy's Application::HandleException.
using ExceptionRoute = void (*)(QObject* receiver, const std::exception_ptr& error);
void RouteToThisApplication(QObject* receiver, const std::exception_ptr& error);

// Events of window and its children end in this copy's Application.
void MarkOwnWindow(QWidget* window);
// The route marked on receiver or its nearest marked parent; this copy's own
// when none is.
ExceptionRoute RouteOf(const QObject* receiver);

// Hands the exception being handled (inside a catch block) to the library
// that owns receiver. Never throws.
void RouteEventException(QObject* receiver) noexcept;

}  // namespace platform::ui
