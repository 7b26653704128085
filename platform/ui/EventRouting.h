#pragma once

#include <QEvent>
#include <QObject>

class QWidget;

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Exceptions must never travel through Qt's event loop: every handler that Qt
// calls runs through these helpers, which hand a failure to
// Application::HandleException (the silent abort ends there without a word).
namespace platform::ui {

// A window being destroyed marks itself so the exit handlers of its controls
// (signals and event handlers) stop running: Qt still moves the focus out of
// them after the window's own members are gone.
void MarkWindowGoing(QWidget* window);
bool WindowGoing(const QObject* object);

// Hands the exception being handled (inside a catch block) to the application.
void RouteCurrentException(QObject* sender) noexcept;

// Runs action; an exception goes to the application. true when it completed.
template <class Action>
bool RunGuarded(QObject* sender, Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        RouteCurrentException(sender);
        return false;
    }
}

namespace detail {
// Calls the handler with the signal's arguments when it takes them, else with
// none. A function of its own: clang does not discard an `if constexpr`
// branch inside a lambda nested in a generic lambda.
template <class Handler, class... Args>
void CallHandler(Handler& handler, Args&&... args)
{
    if constexpr (std::is_invocable_v<Handler&, Args...>)
        std::invoke(handler, std::forward<Args>(args)...);
    else
        std::invoke(handler);
}

template <class Method, class Receiver, class... Args>
void CallMethod(Method method, Receiver* receiver, Args&&... args)
{
    if constexpr (std::is_invocable_v<Method, Receiver*, Args...>)
        std::invoke(method, receiver, std::forward<Args>(args)...);
    else
        std::invoke(method, receiver);
}
}  // namespace detail

// Connects a signal to a handler that may throw:
//   On(B_Grava, &QPushButton::clicked, [this] { B_GravaClick(); });
// The handler takes the signal's arguments or none; it lives as long as the sender.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, Handler handler)
{
    QObject* source = sender;
    return QObject::connect(sender, signal, sender, [source, handler = std::move(handler)](auto&&... args) mutable {
        if (WindowGoing(source))
            return;
        RunGuarded(source, [&] { detail::CallHandler(handler, std::forward<decltype(args)>(args)...); });
    });
}

// The same with a handler method of a receiver, connected for the receiver's lifetime:
//   On(B_Grava, &QPushButton::clicked, this, &TF_X::B_GravaClick);
template <class Sender, class Signal, class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
QMetaObject::Connection On(Sender* sender, Signal signal, Receiver* receiver, Method method)
{
    QObject* source = sender;
    return QObject::connect(sender, signal, receiver, [source, receiver, method](auto&&... args) {
        if (WindowGoing(source))
            return;
        RunGuarded(source, [&] { detail::CallMethod(method, receiver, std::forward<decltype(args)>(args)...); });
    });
}

// An event filter that runs a handler for one event type of one object (a key
// or close event of a control, say). The handler returns true to stop the
// event; when it throws, the failure goes to the application and the event
// stops. The filter belongs to the target.
class EventHandler : public QObject {
public:
    using Handler = std::function<bool(QEvent& event)>;
    EventHandler(QObject* target, QEvent::Type type, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type type_;
    Handler handler_;
};

EventHandler* OnEvent(QObject* target, QEvent::Type type, EventHandler::Handler handler);


}  // namespace platform::ui
