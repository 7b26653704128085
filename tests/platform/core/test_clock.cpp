// The client's clock: a pinned clock moves on by the pauses instead of waiting.
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using platform::Clock;

TEST(Clock, PausaComORelogioFixoSoOAdiantaEPausaLivreEspera)
{
    const QDateTime inicio(QDate(2026, 3, 10), QTime(10, 0));
    Clock::Pin(inicio);
    QElapsedTimer cronometro;
    cronometro.start();
    Clock::Sleep(300);
    Clock::Sleep(300);
    Clock::Sleep(0);
    EXPECT_EQ(Clock::Now(), inicio.addMSecs(600));
    EXPECT_LT(cronometro.elapsed(), 250);
    Clock::Unpin();

    cronometro.restart();
    Clock::Sleep(30);
    EXPECT_GE(cronometro.elapsed(), 25);
}
