/*
 * Tells the time from one optional pinned moment shared by these functions, or from the system
 * clock when none is set.
 */
#include "platform/core/Clock.h"

#include <QThread>

#include <optional>

namespace platform {

namespace {
std::optional<QDateTime>& pinned()
{
    static std::optional<QDateTime> moment;
    return moment;
}
}  // namespace

QDateTime Clock::Now()
{
    if (pinned())
        return *pinned();
    return QDateTime::currentDateTime();
}

QDate Clock::Today() { return Now().date(); }

void Clock::Pin(const QDateTime& moment) { pinned() = moment; }

void Clock::Unpin() { pinned().reset(); }

bool Clock::IsPinned() { return pinned().has_value(); }

void Clock::Sleep(int ms)
{
    // Returning first on zero or negative waits keeps a pinned clock from moving backwards.
    if (ms <= 0)
        return;
    if (pinned()) {
        *pinned() = pinned()->addMSecs(ms);
        return;
    }
    QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace platform
