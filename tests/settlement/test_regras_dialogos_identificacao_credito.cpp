/*
 * Checks the rules behind the credit identification dialogs: the account a positive amount
 * requires, the question about a cheque's date, and the net amount with its suggested adjustment.
 * The net and gross calculation comes from the settlement title rules, so one test runs both
 * directions of it to keep the dialogs in step.
 */
#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"
#include "src/settlement/RegrasLiquidacaoTituloModifica.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao::credito;
using platform::Decimal;

namespace {

Decimal D(const char* s) { return Decimal::Parse(QString::fromLatin1(s)); }

TEST(RegrasDialogosIdentificacaoCredito, ValorPositivoSemContaEOPrimeiroARecusar)
{
    struct Caso {
        // The position gives the meaning: surcharge 1, surcharge 2, discount 1, discount 2. The
        // first positive amount without an account, in that order, names the message.
        std::array<ValorEConta, 4> pares;
        std::optional<QString> mensagem;
    };
    const QString conta = QStringLiteral("31101");
    const Caso casos[] = {
        {{{{D("0"), {}}, {D("0"), {}}, {D("5"), {}}, {D("0"), {}}}}, QStringLiteral("Falta Conta Desconto 1 !")},
        {{{{D("0"), {}}, {D("0"), {}}, {D("-5"), {}}, {D("0"), {}}}}, std::nullopt},  // negative: no account needed
        {{{{D("1"), conta}, {D("2"), QStringLiteral("  ")}, {D("5"), {}}, {D("0"), {}}}},
         QStringLiteral("Falta Conta Acréscimo 2 !")},  // in order; blanks are empty
        {{{{D("1"), conta}, {D("0"), {}}, {D("0"), {}}, {D("0.01"), {}}}}, QStringLiteral("Falta Conta Desconto 2 !")},
        {{{{D("1"), conta}, {D("2"), conta}, {D("3"), conta}, {D("4"), conta}}}, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ContaFaltando(c.pares), c.mensagem);
}

TEST(RegrasDialogosIdentificacaoCredito, DataDoCreditoAntesDaUltimaMovimentacaoPergunta)
{
    const QDate ultima(2024, 3, 10);
    // The same day is accepted, and so is any date when the cheque has no earlier movement. Only a
    // credit dated before the last movement leads to the question.
    EXPECT_TRUE(DataMovimentoChequeAceita(ultima, ultima));
    EXPECT_TRUE(DataMovimentoChequeAceita(QDate(2024, 3, 9), std::nullopt));
    EXPECT_FALSE(DataMovimentoChequeAceita(QDate(2024, 3, 9), ultima));
    // The last movement comes first in the text and the credit second, with a carriage return
    // between the lines.
    EXPECT_EQ(PerguntaDataMovimentoCheque(ultima, QDate(2024, 3, 9)),
              QStringLiteral("A última data de movimentação deste cheque (10/03/2024)\r"
                             "é maior do que a data do crédito (09/03/2024)\r"
                             "Deseja informar uma data válida ?"));
}

// The dialogs' amounts are the settlement title dialog's.
TEST(RegrasDialogosIdentificacaoCredito, BrutoELiquidoESugestaoDoTituloDaLiquidacao)
{
    using namespace korva::liquidacao::modifica;
    ValoresTitulo v;
    v.bruto = D("100");
    v.acrescimo1 = D("5");
    v.desconto2 = D("2");
    // 100 + 5 - 2 = 103 net.
    const auto liquido = RecalculaValores(v, ModoValor::Bruto);
    EXPECT_EQ(liquido.liquido, D("103"));
    auto deVolta = liquido;
    // The gross is cleared so that the 100 can only come from working backwards: 103 - 5 + 2.
    deVolta.bruto = Decimal();
    EXPECT_EQ(RecalculaValores(deVolta, ModoValor::Liquido).bruto, D("100"));
    // A net of 90 against 100 open falls short by 10, which is offered as a discount. A net above
    // the open amount is offered as a surcharge.
    const auto s = SugestaoPeloLiquido(D("90"), D("100"));
    EXPECT_EQ(s.rotulo, QStringLiteral("Desconto Sugerido"));
    EXPECT_EQ(s.valor, QStringLiteral("10,00"));
}

TEST(RegrasDialogosIdentificacaoCredito, SugestaoSoComValorEmAbertoAcimaDeZero)
{
    struct Caso {
        const char *liquido, *aberto, *rotulo, *valor;
    };
    // Equal amounts suggest nothing. With zero or less open, both texts stay empty even though the
    // amounts differ.
    const Caso casos[] = {
        {"90", "100", "Desconto Sugerido", "10,00"},
        {"110", "100", "Acréscimo Sugerido", "10,00"},
        {"100", "100", "", ""},
        {"10", "0", "", ""},  // nothing open: nothing suggested
        {"10", "-5", "", ""},
    };
    for (const auto& c : casos) {
        const SugestaoValor s = SugestaoDoDialogo(D(c.liquido), D(c.aberto));
        EXPECT_EQ(s.rotulo, QString::fromUtf8(c.rotulo)) << c.liquido << "/" << c.aberto;
        EXPECT_EQ(s.valor, QString::fromUtf8(c.valor)) << c.liquido << "/" << c.aberto;
    }
}

}  // namespace
