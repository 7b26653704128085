/*
 * Checks the text rules for a boleto's instruction lines and for the warning about a nosso-número
 * range that is running out. The tests call LinhasInstrucaoBoleto and MensagemFaixa directly with
 * values built in place, without a database or dialogs. The first gives eight lines, padded with
 * empty ones, and the second an optional text whose lines are parted by a carriage return.
 */
#include "src/printing/FaixaNossoNumero.h"
#include "src/printing/LinhasInstrucao.h"

#include <gtest/gtest.h>

using namespace korva::impressao;
using platform::Decimal;

// The full stop stays with its sentence, while the space or line break after it is dropped. The
// comma in "2,00" does not cut.
TEST(LinhasInstrucao, ObservationIsCutAtEachFullStop)
{
    const QStringList linhas = LinhasInstrucaoBoleto(true, QStringLiteral("Pague em dia. Multa de 2,00.\r\n Juros diários."), {});
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Pague em dia."), QStringLiteral("Multa de 2,00."),
                                   QStringLiteral("Juros diários."), {}, {}, {}, {}, {}}));
}

// Text with no full stop after it yields no line, and the instruction list does not step in for
// it: that list serves only when the observation is off or blank.
TEST(LinhasInstrucao, EdgeCasesOfTheCut)
{
    // No full stop: eight empty lines although the observation is printed.
    EXPECT_EQ(LinhasInstrucaoBoleto(true, QStringLiteral("Sem ponto final"), {QStringLiteral("  "), QStringLiteral("Sem ponto final")}),
              QStringList(8, QString()));
    // Ten sentences: the first eight.
    QString dez;
    for (int i = 1; i <= 10; ++i)
        dez += QStringLiteral("Frase %1. ").arg(i);
    const QStringList oito = LinhasInstrucaoBoleto(true, dez, {});
    // Stops the test on a wrong size, because last() must not be called on an empty list.
    ASSERT_EQ(oito.size(), 8);
    EXPECT_EQ(oito.last(), QStringLiteral("Frase 8."));
    // A sentence of 90 characters keeps 70.
    const QString longa = QString(89, u'a') + u'.';
    // The cut at 70 also takes the full stop, which was character 90.
    EXPECT_EQ(LinhasInstrucaoBoleto(true, longa, {}).first(), QString(70, u'a'));
    // Without an observation (or with a blank one): the instruction list, each cut.
    const QStringList lista{QStringLiteral("  "), QString(80, u'b'), QStringLiteral("ESTE BOLETO")};
    // A blank entry keeps its place as the first line instead of being skipped.
    EXPECT_EQ(LinhasInstrucaoBoleto(false, QString(), lista),
              (QStringList{QStringLiteral("  "), QString(70, u'b'), QStringLiteral("ESTE BOLETO"), {}, {}, {}, {}, {}}));
    // Looks at index 1 because index 0 holds the blank entry, which would not show that the list
    // was used.
    EXPECT_EQ(LinhasInstrucaoBoleto(true, QStringLiteral("   "), lista).at(1), QString(70, u'b'));
}

TEST(FaixaNossoNumero, MessagesByNumberRangeAndFlag)
{
    struct Caso {
        const char* tipo;
        int numero;
        int fim;
        int resta;
        int flag;
        const char* primeiraLinha;  // nullptr: no message
    };
    // The range has ended once the next number reaches the end (999 + 1 = 1000), whatever the
    // flag. The early warning needs flag 1 and no more numbers left than resta: 1000 - 900 = 100
    // warns, 1000 - 899 = 101 does not. Types "C" and "X" name the account in the text.
    const Caso casos[] = {
        {"B", 999, 1000, 0, 0, "A faixa de nosso-número acabou!"},
        {"B", 1200, 1000, 0, 0, "A faixa de nosso-número acabou!"},
        {"B", 900, 1000, 100, 1, "A faixa de nosso-número atual está acabando!!"},
        {"B", 900, 1000, 100, 0, nullptr},
        {"B", 899, 1000, 100, 1, nullptr},
        {"C", 999, 1000, 0, 0, "A faixa de nosso-número da conta corrente 12345-6(CONTA MOVIMENTO) acabou!"},
        {"C", 950, 1000, 60, 1, "A faixa de nosso-número atual da conta corrente 12345-6(CONTA MOVIMENTO) está acabando!!"},
        {"X", 999, 1000, 0, 0, "A faixa de nosso-número da conta corrente 12345-6(CONTA MOVIMENTO) acabou!"},
    };
    for (const Caso& c : casos) {
        // The flag is part of the trace because two rows share type "B" and number 900.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c.tipo)).arg(c.numero).arg(c.flag).toStdString());
        FaixaConta f;
        f.tipoNumeracao = QString::fromLatin1(c.tipo);
        f.numeroBoleto = Decimal(c.numero);
        f.fim = Decimal(c.fim);
        f.quantidadeResta = Decimal(c.resta);
        f.flagMensagem = c.flag;
        f.nomeBanco = QStringLiteral("ITAU");
        f.nomeConta = QStringLiteral("12345-6(CONTA MOVIMENTO)");
        const auto m = MensagemFaixa(f);
        if (!c.primeiraLinha) {
            EXPECT_FALSE(m.has_value());
            continue;
        }
        // Ends the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(m.has_value());
        // The expected texts hold accented letters in UTF-8, which fromLatin1 would garble.
        EXPECT_EQ(m->split(u'\r').first(), QString::fromUtf8(c.primeiraLinha));
    }
}

// "Atual" shows the next number, 999 + 1, and not the counter itself, so here it equals the limit.
TEST(FaixaNossoNumero, FiveLinesWithTheNextNumberAndTheLimit)
{
    FaixaConta f;
    f.numeroBoleto = Decimal(999);
    f.fim = Decimal(1000);
    f.nomeBanco = QStringLiteral("ITAU");
    EXPECT_EQ(MensagemFaixa(f)->split(u'\r'),
              (QStringList{QStringLiteral("A faixa de nosso-número acabou!"), QStringLiteral("Nosso-Número: "),
                           QStringLiteral(" Atual  -> 1000"), QStringLiteral(" Limite -> 1000"),
                           QStringLiteral("Entre em contato com o Banco ITAU, para obter uma nova faixa.")}));
}

// The same account is reused, so the order of the assignments matters: first no end, then an end
// but no counter, then both.
TEST(FaixaNossoNumero, NoEndOrNoCountGivesNothing)
{
    FaixaConta f;
    f.numeroBoleto = Decimal(100000);
    EXPECT_FALSE(MensagemFaixa(f).has_value());  // an account without an end
    f.fim = Decimal(10);
    f.numeroBoleto.reset();  // a numbering kind without a counter
    EXPECT_FALSE(MensagemFaixa(f).has_value());
    // A null count before the end is 0: only the ended message can appear.
    f.numeroBoleto = Decimal(5);
    // With the flag on, 10 - 5 = 5 numbers are left, more than the count of 0, so no warning is
    // due.
    f.flagMensagem = 1;
    EXPECT_FALSE(MensagemFaixa(f).has_value());
}
