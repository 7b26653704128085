#include "platform/core/Clock.h"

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

}  // namespace platform
