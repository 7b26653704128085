#pragma once

#include <QDate>
#include <QDateTime>

namespace platform {

// The client's clock (Now, Date). Tests pin it so that due dates, late days
// and file names are reproducible; the server has its own twin, korva.agora().
class Clock {
public:
    static QDateTime Now();
    static QDate Today();

    static void Pin(const QDateTime& moment);
    static void Unpin();
    static bool IsPinned();

    // Waits ms milliseconds; a pinned clock is moved on by them instead, so
    // a test neither waits nor loses the pause.
    static void Sleep(int ms);
};

}  // namespace platform
