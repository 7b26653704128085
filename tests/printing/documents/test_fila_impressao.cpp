/*
 * Checks how a document is sent to a print queue and waited for. A scripted queue serves the tests
 * of the copies, the pauses, the time limit and the printer's name, with the pause passed in as a
 * callback so that nothing really sleeps. The CUPS queue is then tried with its server set to a
 * path that does not exist, to check its refusals.
 */
#include "src/printing/documents/FilaImpressao.h"

#include "platform/core/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace korva::impressao;

namespace {

class FilaFalsa : public FilaImpressao {
public:
    // How many times Pendente answers true before the job is gone: with 3, the fourth question
    // gets false.
    int rodadasPendente = 0;  // -1: never empties
    QStringList enviados;
    int consultas = 0;
    QString trabalho = QStringLiteral("HP-7");
    QString Envia(const QString& arquivo, const QString& impressora, int copias) override
    {
        enviados << QStringLiteral("%1|%2|%3").arg(arquivo, impressora).arg(copias);
        return trabalho;
    }
    bool Pendente(const QString&, const QString& trabalho) override
    {
        // The id returned by Envia must come back unchanged, or the wait would watch some other
        // job.
        EXPECT_EQ(trabalho, this->trabalho);
        ++consultas;
        return rodadasPendente < 0 || consultas <= rodadasPendente;
    }
};

TEST(FilaImpressao, CopiesReachTheJobZeroGivesOne)
{
    // Read in pairs: a request below one copy becomes one, and anything from one up passes as it
    // is.
    const int pedidas[] = {2, 0, -3, 1};
    const int enviadas[] = {2, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        FilaFalsa fila;
        ImprimeEAguarda(fila, "a.pdf", "HP", pedidas[i], [](int) {});
        EXPECT_EQ(fila.enviados, QStringList{QStringLiteral("a.pdf|HP|%1").arg(enviadas[i])});
    }
}

TEST(FilaImpressao, WaitsInHalfSecondStepsWhileTheJobIsQueued)
{
    FilaFalsa fila;
    fila.rodadasPendente = 3;
    int dormido = 0;
    EXPECT_TRUE(ImprimeEAguarda(fila, "a.pdf", "HP", 1, [&](int ms) { dormido += ms; }));
    // Four steps of 500 ms: one for each of the three answers that found the job queued and one
    // for the fourth, which found it gone.
    EXPECT_EQ(dormido, 2000);
}

TEST(FilaImpressao, WaitStopsAfterTwoMinutes)
{
    FilaFalsa fila;
    fila.rodadasPendente = -1;
    int dormido = 0;
    EXPECT_FALSE(ImprimeEAguarda(fila, "a.pdf", "HP", 1, [&](int ms) { dormido += ms; }));
    // The limit is 240 steps of 500 ms. The callback just adds them up, so the test itself takes
    // no time.
    EXPECT_EQ(dormido, 120000);
    EXPECT_TRUE(AvisoFilaParada("HP_Expedicao").contains(QStringLiteral("HP_Expedicao")));
}

TEST(FilaImpressao, AStoppedQueueNamesThePrinterTheJobWentTo)
{
    // A printer that was asked for is named as it is. Otherwise the name is the job id up to its
    // last dash: "HP-Laser-Fiscal-12" gives "HP-Laser-Fiscal". With no dash to cut at, the word
    // "padrão" stands in.
    struct Caso {
        const char* pedida;
        const char* trabalho;
        const char* nomeada;
    } casos[] = {
        {"Expedicao", "Expedicao-3", "Expedicao"},
        {"", "HP-Laser-Fiscal-12", "HP-Laser-Fiscal"},  // the default destination, dashes in its name
        {"", "12", "padrão"},                           // a job id without its printer
    };
    for (const Caso& c : casos) {
        FilaFalsa fila;
        fila.rodadasPendente = -1;
        fila.trabalho = c.trabalho;
        EXPECT_EQ(ImprimeEAguardaFilaParada(fila, "a.pdf", c.pedida, 1, [](int) {}), std::optional<QString>(c.nomeada))
            << c.trabalho;
    }
    FilaFalsa livre;
    // An emptied queue gives no name at all, which is how callers tell success from a stopped
    // queue.
    EXPECT_EQ(ImprimeEAguardaFilaParada(livre, "a.pdf", "", 1, [](int) {}), std::nullopt);
}

// The real queue with no print server to reach: a Portuguese refusal, never a
// job taken for printed.
class FilaCupsSemServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable belongs to the whole process, so its value is kept and put back for the
        // tests that follow. An empty value is treated as not set.
        anterior_ = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", "/nonexistent/korva-cups.sock");
    }
    void TearDown() override
    {
        if (anterior_.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", anterior_);
    }
    QByteArray anterior_;
};

TEST_F(FilaCupsSemServidor, NoDefaultPrinterIsRefusedInPortuguese)
{
    FilaImpressaoCups fila;
    try {
        fila.Envia(QStringLiteral("/tmp/nada.pdf"), QString(), 1);
        // Reached only when Envia returns instead of throwing.
        FAIL() << "sent without a printer";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nenhuma impressora disponível."));
    }
}

TEST_F(FilaCupsSemServidor, ANamedPrinterThatCannotTakeTheJobIsNamedInTheRefusal)
{
    FilaImpressaoCups fila;
    try {
        fila.Envia(QStringLiteral("/tmp/nada.pdf"), QStringLiteral("HP-Expedicao"), 2);
        FAIL() << "a job id came back without a server";
    } catch (const platform::Exception& e) {
        // Just the start is compared, because the reason after the colon comes from the print
        // system and may vary.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A impressora HP-Expedicao recusou o documento: ")))
            << e.Message().toStdString();
    }
}

TEST_F(FilaCupsSemServidor, AJobIdWithoutANumberIsNeverWaitedFor)
{
    FilaImpressaoCups fila;
    // A job is asked about by the number after the last dash. "HP-Expedicao" and an empty id have
    // none, so the answer is false at once and nobody waits for them.
    EXPECT_FALSE(fila.Pendente(QStringLiteral("HP"), QStringLiteral("HP-Expedicao")));
    EXPECT_FALSE(fila.Pendente(QStringLiteral("HP"), QString()));
}

}  // namespace
