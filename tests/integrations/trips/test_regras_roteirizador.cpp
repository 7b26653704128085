// Route planner: the time window goes in UTC and distances become kilometres.
#include "src/integrations/trips/RegrasRoteirizador.h"

#include <gtest/gtest.h>

using namespace korva::integracoes::viagens;
using platform::Decimal;

TEST(JanelaRotas, PonteiroLocalVaiEmUtc)
{
    const auto janela = JanelaDoPonteiro("01/03/2024 06:30:00", QTimeZone(-3 * 3600));
    ASSERT_TRUE(janela.has_value());
    EXPECT_EQ(janela->inicio.toStdString(), "2024-03-01T09:30:00.000Z");
    EXPECT_EQ(janela->fim.toStdString(), "2024-03-02T09:30:00.000Z");
    // Late in the evening the UTC day is already the next one.
    EXPECT_EQ(JanelaDoPonteiro("31/12/2024 22:15:00", QTimeZone(-3 * 3600))->inicio.toStdString(),
              "2025-01-01T01:15:00.000Z");
    EXPECT_EQ(JanelaDoPonteiro("01/03/2024 06:30:00", QTimeZone(0))->inicio.toStdString(), "2024-03-01T06:30:00.000Z");
    EXPECT_FALSE(JanelaDoPonteiro("", QTimeZone(0)).has_value());
    EXPECT_FALSE(JanelaDoPonteiro("2024-03-01 06:30", QTimeZone(0)).has_value());
}

TEST(DistanciaRota, MetrosEmQuilometros)
{
    const std::pair<const char16_t*, const char*> casos[] = {
        {u"800", "0.8"}, {u"0", "0"}, {u"12345", "12.345"}, {u"800.5", "0.8005"}, {u"1000", "1"},
    };
    for (const auto& [metros, km] : casos)
        EXPECT_EQ(KmDaDistancia(Decimal::Parse(metros)).ToString().toStdString(), km) << km;
}
