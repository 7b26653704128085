#include "platform/ui/EventRouting.h"

#include "platform/ui/Application.h"

#include <stdexcept>

namespace platform::ui {

void RouteCurrentException(QObject* sender) noexcept
{
    try {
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
    target->installEventFilter(this);
}

bool EventHandler::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != type_)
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

}  // namespace platform::ui
