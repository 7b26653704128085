/*
 * Feeds a serial reader through a pseudo-terminal and checks how it cuts the byte stream into
 * packets. The port name is set before Abre; bytes written to the terminal afterwards reach the
 * reader while the Qt event loop runs, so the tests that send data wait with qWait or QTRY_COMPARE
 * before counting signals.
 */
#include "platform/serial/LeitorSerial.h"

#include "tests/support/Pty.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using platform::serial::Enquadramento;
using platform::serial::LeitorSerial;

namespace {

// A packet is what lies between 0x02 '<' and ':' 0x03, both left out of the signal. The limit of
// 40 counts the content alone.
const Enquadramento kStxEtx{QByteArray("\x02<"), QByteArray(":\x03"), 40};

TEST(LeitorSerial, PacoteEntreInicioEFimMesmoEmPedacos)
{
    korva::test::Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    LeitorSerial leitor(kStxEtx);
    leitor.Porta().setPortName(pty.Caminho());
    QSignalSpy conexao(&leitor, &LeitorSerial::Conexao);
    ASSERT_TRUE(leitor.Abre());
    EXPECT_EQ(conexao.count(), 1);
    QSignalSpy pacotes(&leitor, &LeitorSerial::Pacote);
    // Noise before the start string is not part of the packet.
    pty.Envia("lixo\x02<1234");
    QTest::qWait(20);
    pty.Envia("5678:");
    // Running the event loop here lets the reader take this piece by itself, so the stop string
    // arrives cut in two: ':' now, 0x03 with the next write.
    QTest::qWait(20);
    EXPECT_EQ(pacotes.count(), 0);
    pty.Envia("\x03\x02<abc:\x03");
    QTRY_COMPARE(pacotes.count(), 2);
    EXPECT_EQ(pacotes[0][0].toByteArray(), QByteArray("12345678"));
    EXPECT_EQ(pacotes[1][0].toByteArray(), QByteArray("abc"));
    // A stop string without a start gives no packet.
    pty.Envia("solto:\x03\x02<ok:\x03");
    QTRY_COMPARE(pacotes.count(), 3);
    EXPECT_EQ(pacotes[2][0].toByteArray(), QByteArray("ok"));
    leitor.Fecha();
    // Conexao fires once on opening and once more on closing.
    EXPECT_EQ(conexao.count(), 2);
    EXPECT_FALSE(leitor.Conectado());
}

TEST(LeitorSerial, LinhasDeControleDesligadasNaoImpedemALeitura)
{
    korva::test::Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    LeitorSerial leitor(kStxEtx);
    // Left alone, the lines stay as Linux raises them on open.
    EXPECT_TRUE(leitor.Linhas().dtr);
    EXPECT_TRUE(leitor.Linhas().rts);
    leitor.DefineLinhas({.dtr = false, .rts = false});
    EXPECT_FALSE(leitor.Linhas().dtr);
    EXPECT_FALSE(leitor.Linhas().rts);
    leitor.Porta().setPortName(pty.Caminho());
    // A pseudo-terminal has no control lines: their refusal leaves the port
    // open, without an error, and reading.
    ASSERT_TRUE(leitor.Abre());
    EXPECT_EQ(leitor.Porta().error(), QSerialPort::NoError);
    QSignalSpy pacotes(&leitor, &LeitorSerial::Pacote);
    pty.Envia("\x02<ok:\x03");
    QTRY_COMPARE(pacotes.count(), 1);
    EXPECT_EQ(pacotes[0][0].toByteArray(), QByteArray("ok"));
}

TEST(LeitorSerial, PacoteLongoDemaisEDescartadoUmaVez)
{
    korva::test::Pty pty;
    LeitorSerial leitor(kStxEtx);
    leitor.Porta().setPortName(pty.Caminho());
    ASSERT_TRUE(leitor.Abre());
    QSignalSpy pacotes(&leitor, &LeitorSerial::Pacote);
    QSignalSpy longos(&leitor, &LeitorSerial::PacoteLongo);
    // Each piece brings 30 nines and no stop string. The second passes the limit of 40; the last
    // two belong to the same discarded run and must not be reported again.
    for (int i = 0; i < 4; ++i) {
        pty.Envia("\x02<" + QByteArray(30, '9'));
        QTest::qWait(5);
    }
    QTRY_COMPARE(longos.count(), 1);
    // The stop string ends the discarded run without a packet; the 40 ones after it are exactly at
    // the limit and pass.
    pty.Envia(":\x03\x02<" + QByteArray(40, '1') + ":\x03");
    QTRY_COMPARE(pacotes.count(), 1);
    EXPECT_EQ(pacotes[0][0].toByteArray(), QByteArray(40, '1'));
    EXPECT_EQ(longos.count(), 1);
}

TEST(LeitorSerial, PortaQueNaoExisteNaoAbre)
{
    LeitorSerial leitor(kStxEtx);
    leitor.Porta().setPortName(QStringLiteral("/dev/nao-existe"));
    QSignalSpy conexao(&leitor, &LeitorSerial::Conexao);
    EXPECT_FALSE(leitor.Abre());
    EXPECT_EQ(conexao.count(), 0);
}

}  // namespace
