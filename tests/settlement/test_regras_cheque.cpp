/*
 * Checks the rules for a cheque in a settlement: the amount to propose, the reason to refuse it
 * and the fields open for each reader mode. The inputs are plain values and the results are
 * compared directly, with no form or database involved.
 */
#include "src/settlement/RegrasChequeLiquidacao.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao::cheque;
using platform::Decimal;

namespace {

TEST(RegrasCheque, ValorPropostoEOQueFaltaNoTipo)
{
    EXPECT_EQ(ValorProposto(Decimal::Parse(u"500.00"), Decimal::Parse(u"300.00")), Decimal::Parse(u"200.00"));
    EXPECT_EQ(ValorProposto(Decimal::Parse(u"500.00"), Decimal::Parse(u"500.00")), Decimal());
}

TEST(RegrasCheque, RecusasNaOrdem)
{
    struct Caso {
        const char* valor;
        bool escola;
        qint64 emitente;
        bool cadastrado;
        bool repetido;
        std::optional<QString> recusa;
    };
    // The zero row also lacks its issuer and is repeated, yet only the amount is reported, so that
    // test comes first. The issuer is required only when the school flag is set.
    const Caso casos[] = {
        {"10.00", false, 0, false, false, std::nullopt},
        {"0.00", true, 0, true, true, kValorZero},
        {"-1.00", false, 0, false, false, kValorZero},
        {"10.00", true, 0, true, false, kSemEmitente},
        {"10.00", true, 7, false, false, std::nullopt},
        {"10.00", false, 0, true, false, kChequeRepetido},
        // the same cheque twice under the kind
        {"10.00", false, 0, false, true, kChequeRepetido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(RecusaCheque({Decimal::Parse(QString::fromLatin1(c.valor)), c.escola, c.emitente, c.cadastrado, c.repetido}),
                  c.recusa);
    }
}

TEST(RegrasCheque, EstadoDosCamposPeloLeitor)
{
    const EstadoCamposCheque sem = EstadoDosCampos(false, ModoLeitor::Serial);
    EXPECT_FALSE(sem.leitorVisivel);
    EXPECT_TRUE(sem.dadosDigitados);
    EXPECT_FALSE(sem.codigoBarraEditavel);
    EXPECT_FALSE(sem.botaoCodigoBarra);
    // These modes fill the bar code through the button and keep the field locked. Keyboard mode
    // and a failed reader, in the next loop, open the field for typing and hide the button.
    for (ModoLeitor m : {ModoLeitor::Serial, ModoLeitor::SemLeitor, ModoLeitor::Outro}) {
        const EstadoCamposCheque e = EstadoDosCampos(true, m);
        EXPECT_TRUE(e.leitorVisivel);
        EXPECT_FALSE(e.dadosDigitados);
        EXPECT_FALSE(e.codigoBarraEditavel);
        EXPECT_TRUE(e.botaoCodigoBarra);
    }
    for (ModoLeitor m : {ModoLeitor::Teclado, ModoLeitor::Falhou}) {
        const EstadoCamposCheque e = EstadoDosCampos(true, m);
        EXPECT_TRUE(e.codigoBarraEditavel);
        EXPECT_FALSE(e.botaoCodigoBarra);
    }
}

}  // namespace
