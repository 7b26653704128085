#include "platform/ui/GuardedApplication.h"

#include "platform/ui/EventRouting.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace platform::ui {

namespace {
// The same name in every copy: the host reads what a library wrote.
constexpr char kRota[] = "korva_rota_excecao";
}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // Esc on an open drop-down (a combo's list, a calendar, a menu) is the
    // drop-down's alone. The combo's list hides itself while the key is still
    // being offered to shortcuts, and the window's Esc shortcut (Sair) would
    // then close the whole window under it.
    if (event->type() == QEvent::ShortcutOverride && activePopupWidget()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        event->accept();
    // A handler may free its window before it fails.
    QPointer<QObject> alive(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        RouteEventException(alive.data());
        return true;
    }
}

void RouteToThisApplication(QObject* receiver, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (...) {
        RouteCurrentException(receiver);
    }
}

void MarkOwnWindow(QWidget* window)
{
    const ExceptionRoute own = &RouteToThisApplication;
    window->setProperty(kRota, QVariant::fromValue(reinterpret_cast<quintptr>(own)));
}

ExceptionRoute RouteOf(const QObject* receiver)
{
    for (const QObject* o = receiver; o; o = o->parent()) {
        const QVariant rota = o->property(kRota);
        if (rota.isValid())
            return reinterpret_cast<ExceptionRoute>(rota.value<quintptr>());
    }
    return &RouteToThisApplication;
}

void RouteEventException(QObject* receiver) noexcept
{
    const std::exception_ptr error = std::current_exception();
    try {
        RouteOf(receiver)(receiver, error);
    } catch (...) {
        qCritical("An error could not be shown");
    }
}

}  // namespace platform::ui
