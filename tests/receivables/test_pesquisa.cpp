// What a search of the titles list means, without a database.
#include "platform/core/Exceptions.h"
#include "src/foundation/core/EConvertError.h"
#include "src/receivables/PesquisaTituloReceber.h"

#include <gtest/gtest.h>

using namespace korva::titulo_receber;

namespace {

// One combination of the three boxes, each "S" when ticked and "N" when not, with the SQL blocks
// it should switch on.
struct Situacao {
    const char* aberto;
    const char* liquidado;
    const char* vencido;
    QStringList blocos;
};

class BlocosTest : public ::testing::TestWithParam<Situacao> {};

TEST_P(BlocosTest, CaixasEscolhemOsBlocos)
{
    const Situacao& s = GetParam();
    // The last argument is the title's key, and 0 means none was given, so the boxes decide. The
    // blocks are compared in order, not just as a set.
    EXPECT_EQ(BlocosSituacao(QLatin1String(s.aberto), QLatin1String(s.liquidado), QLatin1String(s.vencido), 0), s.blocos)
        << s.aberto << s.liquidado << s.vencido;
    // A key lists its title whatever the boxes say.
    EXPECT_EQ(BlocosSituacao(QLatin1String(s.aberto), QLatin1String(s.liquidado), QLatin1String(s.vencido), 7),
              QStringList{"CRITERIO-01"});
}

// Ticking all boxes or none gives no block, so neither narrows the list. The rest is not a plain
// sum of boxes: open alone takes A and B, and adding overdue removes B instead of adding a block.
INSTANTIATE_TEST_SUITE_P(OitoCombinacoes, BlocosTest,
                         ::testing::Values(Situacao{"S", "N", "N", {"CRITERIO-A", "CRITERIO-B"}},
                                           Situacao{"S", "S", "N", {"CRITERIO-F"}},
                                           Situacao{"S", "N", "S", {"CRITERIO-A"}},
                                           Situacao{"N", "S", "N", {"CRITERIO-D"}},
                                           Situacao{"N", "S", "S", {"CRITERIO-C"}},
                                           Situacao{"N", "N", "S", {"CRITERIO-A", "CRITERIO-C"}},
                                           Situacao{"S", "S", "S", {}}, Situacao{"N", "N", "N", {}}));

TEST(PesquisaTituloReceber, OperadoresPorTipoDeCampo)
{
    const QStringList comparacoes{"=", "<", "<=", ">", ">=", "<>"};
    // Fields are positions in ItensCampoPesquisa. These nine take numbers or dates and offer
    // comparisons only.
    for (int campo : {1, 6, 7, 8, 9, 10, 11, 14, 17})
        EXPECT_EQ(OperadoresDoCampo(campo), comparacoes) << campo;
    // Here the three text operators come first and the comparisons after them. With the nine
    // above, the two lists cover positions 0 to 19 once each.
    for (int campo : {0, 2, 3, 4, 5, 12, 13, 15, 16, 18, 19})
        EXPECT_EQ(OperadoresDoCampo(campo), QStringList({"Contendo", "Iniciado", "Finalizado"}) + comparacoes) << campo;
    EXPECT_EQ(ItensCampoPesquisa().size(), 20);
    EXPECT_EQ(ItensCampoPesquisa().at(14), QStringLiteral("Borderô"));
}

// The text is trimmed, put in the chosen case and only then given its wildcards. "Silva " with
// Contendo goes to "silva" and then "%silva%"; trimming later would leave the blank inside the
// pattern. A comparison such as = adds no wildcard.
TEST(PesquisaTituloReceber, TextoConformeCaixaEOperador)
{
    struct Caso {
        const char* digitado;
        Caixa caixa;
        const char* operador;
        const char* esperado;
    };
    const Caso casos[] = {
        {" silva", Caixa::Maiusculas, "Iniciado", "SILVA%"},
        {"Silva ", Caixa::Minusculas, "Contendo", "%silva%"},
        {" SiLva", Caixa::Identico, "Finalizado", "%SiLva"},
        {" 12 ", Caixa::Maiusculas, "=", "12"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoDaPesquisa(QString::fromUtf8(c.digitado), c.caixa, QLatin1String(c.operador)),
                  QLatin1String(c.esperado))
            << c.digitado << " " << c.operador;
}

TEST(PesquisaTituloReceber, ConversaoDosValores)
{
    EXPECT_EQ(ValorDoParametro(4, QStringLiteral("SILVA%")).toString(), QStringLiteral("SILVA%"));
    // The decimal comma typed by the user becomes a point, and the two decimals are kept.
    EXPECT_EQ(ValorDoParametro(11, QStringLiteral("1250,50")).toString(), QStringLiteral("1250.50"));
    // The day is read first: 13/05 can only be 13 May.
    EXPECT_EQ(ValorDoParametro(8, QStringLiteral("13/05/2024")).toDate(), QDate(2024, 5, 13));
    // "Borderô" and "No. Ordem Venda" take 0 for a text that is no number.
    EXPECT_EQ(ValorDoParametro(14, QStringLiteral("abc")).toString(), QStringLiteral("0"));
    // The 12 inside does not help: with wildcards around it the text is no longer a number, so it
    // becomes 0 instead of being refused as in field 11.
    EXPECT_EQ(ValorDoParametro(17, QStringLiteral("%12%")).toString(), QStringLiteral("0"));
    EXPECT_EQ(ValorDoParametro(14, QStringLiteral("42")).toString(), QStringLiteral("42"));
}

TEST(PesquisaTituloReceber, NumeroOuDataQueNaoConverteRecusa)
{
    // Field 1 refuses the same text that fields 14 and 17 turn into 0.
    EXPECT_THROW(ValorDoParametro(1, QStringLiteral("abc")), korva::EConvertError);
    // The wildcards of a text operator make a number unreadable.
    EXPECT_THROW(ValorDoParametro(11, QStringLiteral("%10%")), korva::EConvertError);
    // Neither the day nor the month exists; the date is refused, not carried over into a later
    // one.
    EXPECT_THROW(ValorDoParametro(7, QStringLiteral("32/13/2024")), korva::EConvertError);
}

TEST(PesquisaTituloReceber, OperadorSoNoBlocoEscolhido)
{
    // The == marks the place of the operator. The first block is active between its two marks,
    // while the second is still inside an SQL comment.
    const QString sql = QStringLiteral("SELECT 1\n /*CRITERIO-04(I)*/ AND a == :X /*CRITERIO-04(F)*/\n"
                                       " /*CRITERIO-11(R) AND b == ::Y CRITERIO-11(R)*/");
    // Iniciado becomes LIKE, and the wildcard comes separately with the value from
    // TextoDaPesquisa.
    const QString like = AplicaOperador(sql, QStringLiteral("CRITERIO-04"), QStringLiteral("Iniciado"));
    EXPECT_TRUE(like.contains(QStringLiteral("a LIKE :X")));
    // The block that was not named keeps its ==, so blocks can be given their operators one at a
    // time.
    EXPECT_TRUE(like.contains(QStringLiteral("b == ::Y")));
    // The operator is also replaced in a block that is still commented out, and the doubled colon
    // of its parameter stays.
    EXPECT_TRUE(AplicaOperador(sql, QStringLiteral("CRITERIO-11"), QStringLiteral(">=")).contains(QStringLiteral("b >= ::Y")));
}

TEST(PesquisaTituloReceber, Ordenacao)
{
    // The mark itself is replaced by the ORDER BY, and the order text is used as given, with its
    // trailing blank.
    EXPECT_EQ(AplicaOrdenacao(QStringLiteral("SELECT 1\n/*ORDENACAO*/"), QStringLiteral("VALOR ASC,CHAVE DESC ")),
              QStringLiteral("SELECT 1\n ORDER BY VALOR ASC,CHAVE DESC "));
    // A text already ordered loses its order for the mark.
    EXPECT_EQ(AplicaOrdenacao(QStringLiteral("SELECT 1 ORDER BY 1"), {}), QStringLiteral("SELECT 1 \n\n/*ORDENACAO*/"));
    // With neither a mark nor an order in the text, the ORDER BY is added at the end.
    EXPECT_EQ(AplicaOrdenacao(QStringLiteral("SELECT 1"), QStringLiteral("VALOR ASC")),
              QStringLiteral("SELECT 1\n ORDER BY VALOR ASC"));
}

// The three flags are the boxes after a click and the last argument is the box just cleared. If
// none is left ticked, another one is returned: box 1 after clearing 0, otherwise box 0.
TEST(PesquisaTituloReceber, NenhumaCaixaFicaDesmarcada)
{
    EXPECT_EQ(CaixaAMarcar(false, false, false, 0), 1);
    EXPECT_EQ(CaixaAMarcar(false, false, false, 1), 0);
    EXPECT_EQ(CaixaAMarcar(false, false, false, 2), 0);
    // One box is still ticked, so -1 says there is nothing to do.
    EXPECT_EQ(CaixaAMarcar(false, true, false, 0), -1);
}

}  // namespace
