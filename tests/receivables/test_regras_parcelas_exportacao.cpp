/*
 * Checks how a title number is split and continued, how new instalments get their due dates, and
 * how the CSV export writes its header, fields and file name. The number cases run through one
 * parameterized test, where the parts returned by SeparaNumeroTitulo, not the original text, are
 * handed on to PrimeiraParcelaNova. A mistake in splitting can therefore also show up as a wrong
 * next instalment. The remaining tests call plain functions and share no state.
 */
#include "src/receivables/ExportacaoTitulosReceber.h"
#include "src/receivables/ParcelasTituloReceber.h"

#include <gtest/gtest.h>

namespace {

using namespace korva::titulo_receber;

struct CasoNumero {
    const char* numero;
    const char* separador;
    const char* prefixo;
    const char* parcela;
    const char* sufixo;
    int primeiraNova;
};

class NumeroParcelaTest : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroParcelaTest, PartesEPrimeiraParcela)
{
    const CasoNumero& c = GetParam();
    const PartesNumeroTitulo partes = SeparaNumeroTitulo(QString::fromUtf8(c.numero), QString::fromUtf8(c.separador));
    EXPECT_EQ(partes.prefixo, QString::fromUtf8(c.prefixo));
    EXPECT_EQ(partes.parcela, QString::fromUtf8(c.parcela));
    EXPECT_EQ(partes.sufixo, QString::fromUtf8(c.sufixo));
    // The instalment is read as a number, so "01" leads to 2 and its leading zero plays no part.
    EXPECT_EQ(PrimeiraParcelaNova(partes), c.primeiraNova);
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, NumeroParcelaTest,
    ::testing::Values(
        CasoNumero{"5001/01", "/", "5001", "01", "", 2},
        // A suffix after the instalment is read but not carried.
        CasoNumero{"5001/03/A", "/", "5001", "03", "A", 4},
        // "/" and "-" both stand for the company's separator.
        CasoNumero{"5001-07", "/", "5001", "07", "", 8},
        CasoNumero{"NF10/2-X", "-", "NF10", "2", "X", 3},
        // No separator: the whole number is the instalment.
        CasoNumero{"123", "/", "", "123", "", 124},
        // An instalment that is no whole number restarts at 1.
        CasoNumero{"ABC", "/", "", "ABC", "", 1}, CasoNumero{"5001/A", "/", "5001", "A", "", 1},
        // An empty instalment part counts as the first.
        CasoNumero{"5001/ ", "/", "5001", "1", "", 2},
        // No separator configured for the company.
        CasoNumero{"5001/01", "", "", "1", "", 2}));

// The instalment index starts at 1 and the term is counted in days, not months: 10 January plus 2
// x 30 days is 11 March. A term of 0 leaves the original date, and the fixed rule ignores both
// index and term.
TEST(VencimentoParcelaTest, ProjecaoSomaOPrazoACadaParcelaEFixoRepeteOOriginal)
{
    const QDate original(2025, 1, 10);
    struct Caso {
        RegraVencimento regra;
        int i, dias;
        QDate esperado;
    };
    for (const Caso& c : {Caso{RegraVencimento::ProjecaoDias, 1, 30, QDate(2025, 2, 9)},
                          Caso{RegraVencimento::ProjecaoDias, 2, 30, QDate(2025, 3, 11)},
                          Caso{RegraVencimento::ProjecaoDias, 3, 30, QDate(2025, 4, 10)},
                          Caso{RegraVencimento::ProjecaoDias, 2, 0, original},
                          Caso{RegraVencimento::Fixo, 1, 30, original}, Caso{RegraVencimento::Fixo, 3, 30, original}})
        EXPECT_EQ(VencimentoParcela(c.regra, original, c.i, c.dias), c.esperado) << c.i << " " << c.dias;
}

// The header's spacing is uneven, with a space before most commas, one after the last comma and
// one at the end, and the test holds it exactly. Literals are split after some hex escapes because
// a following c or a would otherwise be read as another hex digit.
TEST(ExportacaoTest, CabecalhoByteAByte)
{
    EXPECT_EQ(CabecalhoExportacao().toUtf8(),
              QByteArray("Empresa ,Chave ,Esp\xC3\xA9" "cie ,Titulo ,Descri\xC3\xA7\xC3\xA3o ,Cliente ,Empenho ,"
                         "Emiss\xC3\xA3o ,Vencimento ,Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,"
                         "Tipo Baixa, Esp\xC3\xA9" "cie Cobran\xC3\xA7" "a "));
}

// Inner quotes are doubled before the field is wrapped, and line breaks stay as they are inside
// the quotes. Plain and empty texts are written without quotes.
TEST(ExportacaoTest, CampoComVirgulaAspasOuQuebraVaiEntreAspas)
{
    struct Caso {
        const char* texto;
        const char* escrito;
    };
    for (const Caso& c : {Caso{"SILVA CARNES LTDA", "SILVA CARNES LTDA"}, Caso{"", ""},
                          Caso{"Silva, Filhos", "\"Silva, Filhos\""}, Caso{"O \"Rei\"", "\"O \"\"Rei\"\"\""},
                          Caso{"linha\nduas", "\"linha\nduas\""}, Caso{"a\r\nb", "\"a\r\nb\""}})
        EXPECT_EQ(CampoCsv(QString::fromUtf8(c.texto)), QString::fromUtf8(c.escrito)) << c.texto;
}

// The name is not inspected first, so one that already ends in .csv receives the extension a
// second time.
TEST(ExportacaoTest, ExtensaoSempreAcrescentada)
{
    EXPECT_EQ(ArquivoExportacao(QStringLiteral("/tmp/t")), QStringLiteral("/tmp/t.csv"));
    EXPECT_EQ(ArquivoExportacao(QStringLiteral("/tmp/t.csv")), QStringLiteral("/tmp/t.csv.csv"));
}

}  // namespace
