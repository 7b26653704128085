/*
 * Routes exceptions from Qt-invoked handlers to the application, runs per-object event filters,
 * and keeps the mark that silences handlers while a window is destroyed.
 */
#include "platform/ui/EventRouting.h"

#include "platform/ui/Application.h"

#include <QVariant>
#include <QWidget>

#include <stdexcept>

namespace platform::ui {

void RouteCurrentException(QObject* sender) noexcept
{
    try {
        // Rethrows the exception in flight to sort it by type; outside a catch block this would
        // end in std::terminate.
        throw;
    } catch (const std::exception& e) {
        Application::Instance().HandleException(sender, e);
    } catch (...) {
        Application::Instance().HandleException(sender, std::runtime_error("Erro desconhecido."));
    }
}

EventHandler::EventHandler(QObject* target, QEvent::Type type, Handler handler)
    : QObject(target), type_(type), handler_(std::move(handler))
{
    // The target is dereferenced here, so it must not be null.
    target->installEventFilter(this);
}

bool EventHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != type_ || WindowGoing(watched))
        return false;
    bool stop = false;
    if (!RunGuarded(parent(), [&] { stop = handler_(*event); }))
        stop = true;
    return stop;
}

EventHandler* OnEvent(QObject* target, QEvent::Type type, EventHandler::Handler handler)
{
    return new EventHandler(target, type, std::move(handler));
}

namespace {
constexpr char kWindowGoing[] = "platform.ui.windowGoing";
}

void MarkWindowGoing(QWidget* window)
{
    // A dynamic property is stored by QObject, so it outlives the members of the derived window.
    window->setProperty(kWindowGoing, true);
}

// Null or an object that is not a widget gives false.
bool WindowGoing(const QObject* object)
{
    // Any window up the chain: a form may sit inside another one.
    for (const auto* widget = qobject_cast<const QWidget*>(object); widget; widget = widget->parentWidget())
        if (widget->property(kWindowGoing).toBool())
            return true;
    return false;
}

}  // namespace platform::ui
