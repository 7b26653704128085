/*
 * Checks how a title becomes a 25-digit free field, a 44-digit bar code, a 47-digit typeable line
 * and a one-page PDF. The tests start from one shared title, change the fields the bank under test
 * needs, and compare mostly with literal digits. CampoLivre is tested alone and again inside
 * MontaCodigoBarra, whose result feeds the typeable line checks and GravaPdfBoleto. The PDF tests
 * write to a temporary directory, and those that look at the page's content read its text back
 * from the file.
 */
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"
#include "src/printing/boleto/PaginaBoleto.h"
#include "tests/platform/report/PdfText.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace korva::boleto;
using platform::Decimal;

namespace {

// DataJuliana is typed in by hand beside DataVencimento, so the two have to be changed together:
// 15 March 2024 is day 75 of a leap year, hence 075 followed by the year's last digit, 4. Payee
// code and agreement hold the same digits, so a layout that swapped them would not show up with
// this title.
TituloBoleto Boleto(const QString& banco)
{
    TituloBoleto t;
    t.Cedente.Conta.CodigoBanco = banco;
    t.Cedente.Conta.CodigoAgencia = QStringLiteral("0057");
    t.Cedente.Conta.NumeroConta = QStringLiteral("12345");
    t.Cedente.CodigoCedente = QStringLiteral("1234567");
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    t.Carteira = QStringLiteral("110");
    t.NossoNumero = QStringLiteral("12345678");
    t.DataVencimento = QDate(2024, 3, 15);
    t.DataJuliana = QStringLiteral("0754");
    t.Parcela = QStringLiteral("001");
    t.ValorDocumento = Decimal::Parse(u"1234.50");
    return t;
}

}  // namespace

// The expected text splits into 110, 12345678, 8, 0057, 12345, 7 and 000. Both digits are mod 10
// with weights 2 and 1 from the right, adding the digits of each product. Agency, account,
// portfolio and number sum to 72, so 80 - 72 = 8; agency and account alone sum to 23, so 30 - 23 =
// 7.
TEST(CodigoBarraBoleto, ItauFreeFieldMatchesTheBanksPublishedExample)
{
    // Agency 0057, account 12345-7, portfolio 110, nosso número 12345678-8.
    EXPECT_EQ(CampoLivre(Boleto(QStringLiteral("341"))), QStringLiteral("1101234567880057123457000"));
}

// For portfolio 126 the sum over portfolio and number is 45, which gives 5. With agency and
// account still included it would be 76 and the digit 4, so the wrong branch fails here. mid(3, 9)
// skips the portfolio and takes the eight number digits plus their check digit.
TEST(CodigoBarraBoleto, ItauPortfoliosWithoutAccountLeaveItOutOfTheDigit)
{
    TituloBoleto t = Boleto(QStringLiteral("341"));
    t.Carteira = QStringLiteral("126");
    // Mod 10 of "12612345678" only.
    EXPECT_EQ(CampoLivre(t).mid(3, 9), QStringLiteral("123456785"));
}

// The 44 positions are bank (3), currency 9 (1), general digit (1), due date factor (4), value in
// cents (10) and free field (25). The general digit at index 4 is not compared with a literal;
// ValidaCodigoBarras covers it at the end.
TEST(CodigoBarraBoleto, BarCodeCarriesFactorValueAndAValidGeneralDigit)
{
    const CodigoBarra c = MontaCodigoBarra(Boleto(QStringLiteral("341")));
    ASSERT_EQ(c.Codigo.size(), 44);
    EXPECT_EQ(c.Codigo.left(4), QStringLiteral("3419"));
    // 9656 is the number of days from 7 October 1997 to 15 March 2024.
    EXPECT_EQ(c.Codigo.mid(5, 4), QStringLiteral("9656"));
    EXPECT_EQ(c.Codigo.mid(9, 10), QStringLiteral("0000123450"));
    EXPECT_EQ(c.Codigo.mid(19), QStringLiteral("1101234567880057123457000"));
    EXPECT_TRUE(korva::ValidaCodigoBarras(c.Codigo));
}

// The four-digit factor reaches 9999 on 21 February 2025 and starts again at 1000 the next day. 14
// March is 20 days after that restart, so 1020; counting on from the old base would give 10020,
// which does not fit the field.
TEST(CodigoBarraBoleto, FactorRestartsAfterFebruary2025)
{
    TituloBoleto t = Boleto(QStringLiteral("341"));
    t.DataVencimento = QDate(2025, 3, 14);
    EXPECT_EQ(MontaCodigoBarra(t).Codigo.mid(5, 4), QStringLiteral("1020"));
}

TEST(CodigoBarraBoleto, TypeableLinePassesItsChecksAndConvertsBack)
{
    // Each bank has its own free field layout, so the shared title is adjusted per bank before it
    // is composed. SCOPED_TRACE puts the bank's number in a failure message, since the assertions
    // are the same for all seven.
    for (const char* banco : {"1", "33", "104", "237", "341", "399", "756"}) {
        SCOPED_TRACE(banco);
        TituloBoleto t = Boleto(QString::fromLatin1(banco));
        if (QLatin1String(banco) == QLatin1String("1"))
            t.Carteira = QStringLiteral("18");
        if (QLatin1String(banco) == QLatin1String("33"))
            t.Carteira = QStringLiteral("101");
        if (QLatin1String(banco) == QLatin1String("237"))
            t.Carteira = QStringLiteral("09");
        if (QLatin1String(banco) == QLatin1String("756")) {
            t.Carteira = QStringLiteral("1");
            t.NossoNumero = QStringLiteral("1234567");
        }
        // The shared payee code has seven digits, and bank 104 refuses one that does not fit in
        // six unless the title is marked for seven positions.
        if (QLatin1String(banco) == QLatin1String("104"))
            t.Cedente.CodigoCedente = QStringLiteral("123456");
        if (QLatin1String(banco) == QLatin1String("399"))
            t.Carteira = QStringLiteral("CNR");
        const CodigoBarra c = MontaCodigoBarra(t);
        ASSERT_EQ(c.Codigo.size(), 44);
        ASSERT_EQ(c.LinhaDigitavel.size(), 47);
        EXPECT_TRUE(korva::ValidaLinhaDigitavel(c.LinhaDigitavel));
        EXPECT_TRUE(korva::ValidaCodigoBarras(c.Codigo));
        EXPECT_EQ(CodigoDaLinhaDigitavel(c.LinhaDigitavel), c.Codigo);
        // The converter has to accept the line as printed, with its separators, as well as the
        // bare 47 digits; both must give back the same bar code.
        EXPECT_EQ(CodigoDaLinhaDigitavel(LinhaFormatada(c.LinhaDigitavel)), c.Codigo);
    }
}

// Each expected text is 25 digits and can be cut by the widths noted beside it. For bank 33 the
// number's digit is mod 11 with weights 2 to 9 from the right: 12345678 sums to 156, the remainder
// is 2, and 11 - 2 = 9. For bank 399 the date part is 0754, the day of the year and the year's
// last digit.
TEST(CodigoBarraBoleto, FreeFieldsFollowEachBanksLayout)
{
    struct Caso {
        const char* banco;
        const char* carteira;
        const char* esperado;
    };
    const Caso casos[] = {
        // Seven-digit agreement: six zeros, agreement, number (10), portfolio.
        {"1", "18", "0000001234567001234567818"},
        // "9", payee (7), number (12) with its digit, IOF 0, portfolio.
        {"33", "101", "9123456700001234567890101"},
        // Agency, portfolio, number (11), account (7), 0.
        {"237", "09", "0057090001234567800123450"},
        // Payee (7), number (13), Julian date, product 2.
        {"399", "CNR", "1234567000001234567807542"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        TituloBoleto t = Boleto(QString::fromLatin1(c.banco));
        t.Carteira = QString::fromLatin1(c.carteira);
        EXPECT_EQ(CampoLivre(t), QString::fromLatin1(c.esperado));
    }
}

// The replacement of other bank codes by 237 happens earlier, when the title is composed. At this
// level the title already says 237, and the bar code must start with that number.
TEST(CodigoBarraBoleto, BanksDrawnAs237UseItsLayout)
{
    TituloBoleto t = Boleto(QStringLiteral("237"));
    t.Carteira = QStringLiteral("09");
    EXPECT_TRUE(BancoComLeiaute(QStringLiteral("237")));
    EXPECT_EQ(MontaCodigoBarra(t).Codigo.left(3), QStringLiteral("237"));
}

TEST(CodigoBarraBoleto, AnotherBankIsRefusedInPortuguese)
{
    // Banks no layout here covers (453 and 604 publish none), and no bank at all.
    for (const char* banco : {"453", "604", "", "748"}) {
        SCOPED_TRACE(banco);
        try {
            MontaCodigoBarra(Boleto(QString::fromLatin1(banco)));
            // FAIL returns from the test, so the first bank wrongly accepted also stops the banks
            // after it from being tried.
            FAIL() << "accepted";
        } catch (const platform::Exception& e) {
            // The message holds accented Portuguese, so it is decoded as UTF-8 before the search;
            // only the fixed part is compared.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("não possui leiaute de boleto")));
        }
    }
}

// Cutting a long number would print a slip that pays another title, so nine significant digits
// must throw. Ten characters with two leading zeros still come down to eight digits and pass.
TEST(CodigoBarraBoleto, NumberLongerThanItsFieldIsRefusedNotCut)
{
    TituloBoleto t = Boleto(QStringLiteral("341"));
    t.NossoNumero = QStringLiteral("123456789");
    EXPECT_THROW(CampoLivre(t), platform::Exception);
    t.NossoNumero = QStringLiteral("0012345678");  // leading zeros do not count
    EXPECT_NO_THROW(CampoLivre(t));
}

TEST(CodigoBarraBoleto, ValueOverTenDigitsIsRefused)
{
    TituloBoleto t = Boleto(QStringLiteral("341"));
    t.ValorDocumento = Decimal::Parse(u"100000000.00");
    EXPECT_THROW(MontaCodigoBarra(t), platform::Exception);
    // An open value below zero (a title paid over) has no bar code either; zero has one.
    t.ValorDocumento = Decimal::Parse(u"-0.01");
    EXPECT_THROW(MontaCodigoBarra(t), platform::Exception);
    t.ValorDocumento = Decimal();
    EXPECT_EQ(MontaCodigoBarra(t).Codigo.mid(9, 10), QStringLiteral("0000000000"));
}

// The document number holds path separators, which must not reach the file name. The end of the
// name is day, month, year, hour, minute, second and milliseconds run together: 01 03 2024 10 20
// 30 400.
TEST(PaginaBoleto, FileNameIsAPlainNameWhateverTheNumbersHold)
{
    TituloBoleto t = Boleto(QStringLiteral("341"));
    t.NumeroDocumento = QStringLiteral("../../etc/x");
    const QString nome = NomeArquivoBoleto(t, QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30, 400)));
    EXPECT_FALSE(nome.contains(u'/'));
    EXPECT_TRUE(nome.startsWith(QStringLiteral("Tit12345678")));
    EXPECT_TRUE(nome.endsWith(QStringLiteral("01032024102030400.pdf")));
}

TEST(PaginaBoleto, WritesOnePagePdfWithTheBars)
{
    QTemporaryDir pasta;
    const TituloBoleto t = Boleto(QStringLiteral("341"));
    const CodigoBarra c = MontaCodigoBarra(t);
    const QString caminho = pasta.filePath(QStringLiteral("b.pdf"));
    EXPECT_EQ(GravaPdfBoleto(t, c, caminho), 1);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    // A null image has width 0, so this check also catches a code that produced no bars.
    const QImage barras = BarrasCodigo(c.Codigo);
    EXPECT_GT(barras.width(), 100);
}

// The expected digits agree with mod 11 over weights 4, 3 and 2: for 341, 12 + 12 + 2 = 26, the
// remainder is 4, and 11 - 4 = 7. Banks 104 and 756 come to 10 and 11, and both print 0.
TEST(PaginaBoleto, TheSlipHeadsWithTheBanksNumberAndItsDigit)
{
    // The clearing numbers with their check digits as the banks print them.
    const struct {
        const char* banco;
        const char* carteira;
        const char* cabecalho;
    } casos[] = {
        {"1", "18", "001-9"},   {"33", "101", "033-7"}, {"104", "14", "104-0"}, {"237", "09", "237-2"}, {"341", "110", "341-7"},
        {"399", "CNR", "399-9"}, {"422", "02", "422-7"}, {"246", "110", "246-1"}, {"707", "121", "707-2"}, {"756", "1", "756-0"},
    };
    QTemporaryDir pasta;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.banco);
        TituloBoleto t = Boleto(QString::fromLatin1(caso.banco));
        t.Carteira = QString::fromLatin1(caso.carteira);
        t.NossoNumero = QStringLiteral("1234567");
        if (QLatin1String(caso.banco) == QLatin1String("104"))
            t.Cedente.CodigoCedente = QStringLiteral("123456");
        // One file per bank, so a page left by the previous bank cannot satisfy the check.
        const QString caminho = pasta.filePath(QStringLiteral("b%1.pdf").arg(QLatin1String(caso.banco)));
        ASSERT_EQ(GravaPdfBoleto(t, MontaCodigoBarra(t), caminho), 1);
        // Splitting on white space makes the heading match as a whole word, not as part of a
        // longer run of digits.
        const QStringList palavras = korva::test::PdfToText(caminho).split(QRegularExpression(QStringLiteral("\\s+")));
        EXPECT_TRUE(palavras.contains(QString::fromLatin1(caso.cabecalho))) << palavras.join(u' ').toStdString();
    }
}

// The page shows the payer's and the payee's registration as they are
// written (the composition keeps the 15 digits the bank files use), and the
// receipt's typeable line inside its box.
TEST(PaginaBoleto, InscricoesFormatadasELinhaDigitavelNaSuaCaixa)
{
    QTemporaryDir pasta;
    TituloBoleto t = Boleto(QStringLiteral("341"));
    t.Sacado.Nome = QStringLiteral("Churrascaria Fogo Alto Ltda");
    t.Sacado.Tipo = TipoInscricao::PessoaJuridica;
    // Fifteen digits, a 14-digit CNPJ with one zero in front. The page has to drop that zero
    // before it applies the mask, and the raw text must not appear.
    t.Sacado.NumeroCPFCGC = QStringLiteral("012345678000195");
    t.Cedente.Nome = QStringLiteral("Joao da Silva");
    t.Cedente.Tipo = TipoInscricao::PessoaFisica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("52998224725");
    const CodigoBarra c = MontaCodigoBarra(t);
    const QString caminho = pasta.filePath(QStringLiteral("b.pdf"));
    ASSERT_EQ(GravaPdfBoleto(t, c, caminho), 1);
    const QString texto = korva::test::PdfToText(caminho);
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ: 12.345.678/0001-95"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CPF: 529.982.247-25"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("012345678000195")));

    // The receipt's box "Linha Digitável" ends 10 mm from the sheet's right
    // edge (the margin), its text 0.8 mm inside: in points, 199.2 mm from the left.
    const double direita = 199.2 * 72.0 / 25.4;
    // The last group is the due date factor and the value, 96560000123450 for this title. As the
    // rightmost part of the line, it is what would cross the edge of the box first.
    const QString ultimoGrupo = LinhaFormatada(c.LinhaDigitavel).section(u' ', -1);
    int achados = 0;
    for (const korva::test::PdfWord& w : korva::test::PdfWords(caminho)) {
        // The receipt: the top 36 mm of the slip, under the 10 mm margin.
        if (w.text != ultimoGrupo || w.yMin > (10.0 + 36.0) * 72.0 / 25.4)
            continue;
        ++achados;
        EXPECT_LE(w.xMax, direita) << "the typeable line runs out of its box";
    }
    // Without this count the loop would pass when no word matched at all, for example if the line
    // were split differently or drawn lower down.
    EXPECT_EQ(achados, 1) << ultimoGrupo.toStdString();
}
