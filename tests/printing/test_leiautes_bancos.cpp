// Worked examples per bank, computed by hand from the FEBRABAN bar-code rules
// and each bank's published free field. Every boleto here is due on
// 15/03/2024 (factor 9656: days since 07/10/1997) for R$ 1.234,50
// (0000123450). The bar code is bank, "9", its digit, factor, value and the
// free field; its digit is modulo 11 of the other 43 digits by weights 2 to 9
// from the right, 11 - remainder, 1 when that gives 0, 10 or 11. The line's
// three fields (bank, "9" and free field 1-5; free field 6-15; 16-25) each
// take a modulo-10 digit: weights 2, 1 from the right, a product's digits
// added, 10 - the remainder (0 for none).
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/printing/ComposicaoBoleto.h"
#include "src/printing/boleto/CodigoBarraBoleto.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace korva::boleto;
using platform::Decimal;

namespace {

struct Exemplo {
    const char* nome;
    const char* banco;
    const char* agencia;
    const char* digitoAgencia;
    const char* conta;
    const char* digitoConta;
    const char* carteira;
    const char* cedente;
    const char* digitoCedente;
    const char* convenio;
    const char* nossoNumero;
    bool cedente7 = false;
    // Expected.
    const char* campoLivre;
    const char* codigo;
    const char* linha;
    const char* nossoNumeroComDigito;  // ImprimirDigitoBoleto 1
    const char* nossoNumeroRegra;      // NossoNumeroRegraPadrao 1
    int cobrancaRegistrada = 1;
};

TituloBoleto Titulo(const Exemplo& e)
{
    TituloBoleto t;
    auto& c = t.Cedente.Conta;
    c.CodigoBanco = QString::fromLatin1(e.banco);
    c.CodigoAgencia = QString::fromLatin1(e.agencia);
    c.DigitoAgencia = QString::fromLatin1(e.digitoAgencia);
    c.NumeroConta = QString::fromLatin1(e.conta);
    c.DigitoConta = QString::fromLatin1(e.digitoConta);
    t.Carteira = QString::fromLatin1(e.carteira);
    t.Cedente.CodigoCedente = QString::fromLatin1(e.cedente);
    t.Cedente.DigitoCodigoCedente = QString::fromLatin1(e.digitoCedente);
    t.Cedente.CodigoConvenio = QString::fromLatin1(e.convenio);
    t.Cedente.Cedente7posicoes = e.cedente7;
    t.NossoNumero = QString::fromLatin1(e.nossoNumero);
    t.DataVencimento = QDate(2024, 3, 15);
    t.ValorDocumento = Decimal::Parse(u"1234.50");
    t.Parcela = QStringLiteral("001");
    t.CobrancaRegistrada = e.cobrancaRegistrada;
    return t;
}

void Confere(const Exemplo& e)
{
    SCOPED_TRACE(e.nome);
    TituloBoleto t = Titulo(e);
    EXPECT_EQ(CampoLivre(t), QString::fromLatin1(e.campoLivre));
    const CodigoBarra c = MontaCodigoBarra(t);
    EXPECT_EQ(c.Codigo, QString::fromLatin1(e.codigo));
    EXPECT_EQ(c.LinhaDigitavel, QString::fromLatin1(e.linha));
    EXPECT_TRUE(korva::ValidaCodigoBarras(c.Codigo));
    EXPECT_TRUE(korva::ValidaLinhaDigitavel(c.LinhaDigitavel));
    EXPECT_EQ(c.Codigo.mid(5, 4), QStringLiteral("9656"));

    // Printed as stored unless the account asks for the bank's form.
    EXPECT_EQ(NossoNumeroImpresso(t), QString::fromLatin1(e.nossoNumero));
    t.Cedente.Conta.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(NossoNumeroImpresso(t), QString::fromLatin1(e.nossoNumeroComDigito));
    t.Cedente.Conta.ImprimirDigitoBoleto = 0;
    t.Cedente.Conta.NossoNumeroRegraPadrao = 1;
    EXPECT_EQ(NossoNumeroImpresso(t), QString::fromLatin1(e.nossoNumeroRegra));
}

}  // namespace

// Banco do Brasil: agreements of 4 and 6 digits take sequences of 7 and 5
// (nosso número of 11, then agency of 4, account of 8, portfolio); one of 7 a
// sequence of 10 after six zeros, then the portfolio. The 11 digits print
// with a modulo-11 digit (weights 9 down to 2 from the right, the remainder
// itself, 10 as "X"); the 17 have none.
TEST(LeiautesBancos, BancoDoBrasil)
{
    const Exemplo exemplos[] = {
        // 1234 + 0000123 + 1234 + 12345678 + 18. Bar code digit: sum 726, 726 mod 11 = 0 -> 1.
        // Fields: "0019" "12340" sum 25 -> 5; "0001231234" sum 26 -> 4; "1234567818" sum 46 -> 4.
        // Nosso número digit over 12340000123: 3*9+2*8+1*7+4*2+3*9+2*8+1*7 = 108, 108 mod 11 = 9.
        {"agreement of 4", "1", "1234", "", "12345678", "", "18", "", "", "1234", "123", false,
         "1234000012312341234567818", "00191965600001234501234000012312341234567818",
         "00191234050001231234412345678184196560000123450", "12340000123-9", "12340000123"},
        // The same nosso número in its full form (agreement + sequence) draws the same field.
        {"agreement of 4, full form", "1", "1234", "", "12345678", "", "18", "", "", "1234", "12340000123", false,
         "1234000012312341234567818", "00191965600001234501234000012312341234567818",
         "00191234050001231234412345678184196560000123450", "12340000123-9", "12340000123"},
        // 123456 + 00123 + 1234 + 12345678 + 18. Digit: sum 786, rest 5 -> 6.
        // Fields: "001912345" sum 26 -> 4; "6001231234" sum 32 -> 8; "1234567818" sum 46 -> 4.
        // Nosso número 12345600123: 3*9+2*8+1*7+6*4+5*3+4*2+3*9+2*8+1*7 = 147, 147 mod 11 = 4.
        {"agreement of 6", "1", "1234", "", "12345678", "", "18", "", "", "123456", "123", false,
         "1234560012312341234567818", "00196965600001234501234560012312341234567818",
         "00191234546001231234812345678184696560000123450", "12345600123-4", "12345600123"},
        // 000000 + 1234567 + 0000000005 + 18. Digit: sum 552, rest 2 -> 9.
        // Fields: "001900000" sum 11 -> 9; "0123456700" sum 26 -> 4; "0000000518" sum 9 -> 1.
        {"agreement of 7", "1", "1234", "", "12345678", "", "18", "", "", "1234567", "5", false,
         "0000001234567000000000518", "00199965600001234500000001234567000000000518",
         "00190000090123456700400000005181996560000123450", "12345670000000005", "12345670000000005"},
        {"agreement of 7, full form", "1", "1234", "", "12345678", "", "18", "", "", "1234567", "12345670000000005", false,
         "0000001234567000000000518", "00199965600001234500000001234567000000000518",
         "00190000090123456700400000005181996560000123450", "12345670000000005", "12345670000000005"},
    };
    for (const Exemplo& e : exemplos)
        Confere(e);
}

TEST(LeiautesBancos, BancoDoBrasilRefusesAnAgreementOfAnotherLength)
{
    Exemplo e{"agreement of 5", "1", "1234", "", "12345678", "", "18", "", "", "12345", "123"};
    try {
        CampoLivre(Titulo(e));
        FAIL() << "accepted";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(QString::fromUtf8(erro.what()), QStringLiteral("O convênio (12345) do boleto do banco 001 deve ter 4, 6 ou 7 dígitos."));
    }
    // A sequence longer than the agreement leaves room for is refused, not cut.
    Exemplo longo{"sequence of 8", "1", "1234", "", "12345678", "", "18", "", "", "1234", "12345678"};
    EXPECT_THROW(CampoLivre(Titulo(longo)), platform::Exception);
}

// Caixa (SIGCB): the payee of 6 with its modulo-11 digit, or of 7 on its own;
// nosso número (15) in parts of 3, 3 and 9 after the registration constant 1
// and the issuer constant 4; a modulo-11 digit (weights 2 to 9, 11 - rest,
// 0 above 9). It prints as "14" + the 15 digits and their digit.
TEST(LeiautesBancos, Caixa)
{
    const Exemplo exemplos[] = {
        // Payee digit: 6*2+5*3+4*4+3*5+2*6+1*7 = 77, rest 0 -> 11 -> 0. Field digit over
        // 123456000010004000000101: sum 144, rest 1 -> 10 -> 0. Bar code: sum 511, rest 5 -> 6.
        // Fields: "104912345" sum 34 -> 6; "6000010004" sum 16 -> 4; "0000001010" sum 2 -> 8.
        // Printed digit over 14000000000000101: 1*2+1*4+4*9+1*2 = 44, rest 0 -> 0.
        {"payee of 6", "104", "1234", "", "00012345", "0", "14", "123456", "", "", "101", false,
         "1234560000100040000001010", "10496965600001234501234560000100040000001010",
         "10491234566000010004400000010108696560000123450", "14000000000000101-0", "14000000000000101"},
        // Field digit over 123456700010004000000101: sum 165, rest 0 -> 0. Bar code: sum 539, rest 0 -> 1.
        // Fields: "104912345" -> 6; "6700010004" sum 21 -> 9; "0000001010" -> 8.
        {"payee of 7", "104", "1234", "", "00012345", "0", "14", "1234567", "", "", "101", true,
         "1234567000100040000001010", "10491965600001234501234567000100040000001010",
         "10491234566700010004900000010108196560000123450", "14000000000000101-0", "14000000000000101"},
        // Without registration the first constant is 2 and the number prints after "24".
        // Field digit over 123456000020004000000100: sum 149, rest 6 -> 5. Bar code: sum 526, rest 9 -> 2.
        // Fields: "104912345" -> 6; "6000020004" sum 18 -> 2; "0000001005" sum 2 -> 8.
        // Printed digit over 24000000000000100: 1*4+4*9+2*2 = 44, rest 0 -> 11 -> 0.
        {"unregistered", "104", "1234", "", "00012345", "0", "24", "123456", "", "", "100", false,
         "1234560000200040000001005", "10492965600001234501234560000200040000001005",
         "10491234566000020004200000010058296560000123450", "24000000000000100-0", "24000000000000100", 0},
    };
    for (const Exemplo& e : exemplos)
        Confere(e);
}

// Sicoob: portfolio, agency, modality 01, client of 7, nosso número of 7 and
// its digit (weights 3, 1, 9, 7 over agency, client of 10 and number; 11 -
// rest, 0 for rests 0 and 1), instalment. The client is the payee code
// followed by its digit when kept apart, else the code as typed.
TEST(LeiautesBancos, Sicoob)
{
    // Base 3069 0000123456 0000101: 3*3+6*9+9*7+1*3+2*1+3*9+4*7+5*3+6*1+1*9+1*3 = 219, rest 10 -> 1.
    // Bar code: sum 672, rest 1 -> 10 -> 1. Fields: "756913069" sum 42 -> 8; "0101234560" sum 23 -> 7;
    // "0001011001" sum 7 -> 3.
    const Exemplo apartado{"digit apart", "756", "3069", "", "12345", "6", "1", "000012345", "6", "", "101", false,
                           "1306901012345600001011001", "75691965600001234501306901012345600001011001",
                           "75691306980101234560700010110013196560000123450", "0000101-1", "0000101"};
    Confere(apartado);
    Exemplo junto = apartado;
    junto.nome = "digit inside";
    junto.cedente = "123456";
    junto.digitoCedente = "";
    Confere(junto);
}

// Banks that identify the payee by an operation (agreement) of 7: agency of 4
// without its digit, portfolio of 3, operation, nosso número of 10 and a
// modulo-10 digit over agency, portfolio and number. The number prints with
// that digit.
TEST(LeiautesBancos, BancosDeOperacao)
{
    const Exemplo exemplos[] = {
        // Digit over 1234 121 0000000101: sum 24 -> 6. Bar code: sum 661, rest 1 -> 10 -> 1.
        // Fields: "707912341" sum 35 -> 5; "2112345670" sum 35 -> 5; "0000001016" sum 5 -> 5.
        {"707", "707", "1234", "5", "1234567", "8", "121", "000123456", "7", "1234567", "101", false,
         "1234121123456700000001016", "70791965600001234501234121123456700000001016",
         "70791234152112345670500000010165196560000123450", "0000000101-6", "0000000101"},
        // Digit over 0001 110 0000004321: sum 18 -> 2. Bar code: sum 577, rest 5 -> 6.
        // Fields: "224900011" sum 26 -> 4; "1076543210" sum 32 -> 8; "0000043212" sum 20 -> 0.
        {"224", "224", "0001", "", "1234567", "", "110", "", "", "7654321", "4321", false,
         "0001110765432100000043212", "22496965600001234500001110765432100000043212",
         "22490001141076543210800000432120696560000123450", "0000004321-2", "0000004321"},
        // Digit over 0001 110 0000000099: sum 22 -> 8. Bar code: sum 562, rest 1 -> 1.
        // Fields: "246900011" sum 23 -> 7; "1011223340" sum 23 -> 7; "0000000998" sum 25 -> 5.
        {"246", "246", "0001", "", "1234567", "", "110", "", "", "1122334", "99", false,
         "0001110112233400000000998", "24691965600001234500001110112233400000000998",
         "24690001171011223340700000009985196560000123450", "0000000099-8", "0000000099"},
        // Digit over 0001 112 0000012345: sum 23 -> 7. Bar code: sum 620, rest 4 -> 7.
        // Fields: "643900011" sum 25 -> 5; "1222334450" sum 37 -> 3; "0000123457" sum 26 -> 4.
        {"643", "643", "0001", "", "1234567", "", "112", "", "", "2233445", "12345", false,
         "0001112223344500000123457", "64397965600001234500001112223344500000123457",
         "64390001151222334450300001234574796560000123450", "0000012345-7", "0000012345"},
    };
    for (const Exemplo& e : exemplos)
        Confere(e);
}

TEST(LeiautesBancos, AnOperationBankWithoutItsOperationIsRefused)
{
    Exemplo e{"707 without operation", "707", "1234", "", "1234567", "", "121", "", "", "", "101"};
    try {
        CampoLivre(Titulo(e));
        FAIL() << "accepted";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(QString::fromUtf8(erro.what()), QStringLiteral("O campo operação do boleto do banco 707 não foi informado."));
    }
}

// Safra, registered collection: system 7, agency of 5 and account of 9 (each
// with its digit), nosso número of 9, kind 2. Agency 1980-0, account
// 00582837-2 and number 15737 give the fields "42297.19804", "00058.283722"
// and "00001.573724" of an example the bank validated.
TEST(LeiautesBancos, Safra)
{
    // Bar code: sum 836, rest 0 -> 11 -> 1. Fields: "422971980" sum 46 -> 4;
    // "0005828372" sum 38 -> 2; "0000157372" sum 26 -> 4.
    Confere({"422", "422", "1980", "0", "00582837", "2", "02", "", "", "", "15737", false, "7198000058283720000157372",
             "42291965600001234507198000058283720000157372", "42297198040005828372200001573724196560000123450", "000015737",
             "000015737"});
}

TEST(LeiautesBancos, ABadNossoNumeroIsRefusedOnEveryBank)
{
    for (const char* banco : {"1", "104", "341", "422", "707", "756"}) {
        for (const char* numero : {"2233A50", "", "0", "0000", " ", "12-3", "\xd9\xa1\xd9\xa2"}) {
            SCOPED_TRACE(std::string(banco) + " [" + numero + "]");
            TituloBoleto t = Titulo({"", banco, "1234", "", "12345678", "", "18", "1234567", "", "1234567", ""});
            t.NossoNumero = QString::fromUtf8(numero);
            const QString esperado = QStringLiteral("Nosso Número em branco ou Inválido (") + t.NossoNumero + u')';
            EXPECT_EQ(RecusaNossoNumero(t.NossoNumero), esperado);
            try {
                MontaCodigoBarra(t);
                FAIL() << "accepted";
            } catch (const platform::Exception& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), esperado);
            }
        }
    }
    EXPECT_FALSE(RecusaNossoNumero(QStringLiteral("0000101")));
}

TEST(LeiautesBancos, OtherBanksPrintTheirNossoNumeroWithItsDigit)
{
    // Itaú 109, agency 0057, account 12345, number 12345678: DAC 8 (the bank's own example).
    TituloBoleto itau = Titulo({"", "341", "0057", "", "12345", "", "110", "", "", "", "12345678"});
    itau.Cedente.Conta.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(NossoNumeroImpresso(itau), QStringLiteral("110/12345678-8"));
    // Bradesco: modulo 11 of portfolio and number by weights 2 to 7 from the right, rest 1 printed "P".
    // 0900000000101: 1*2+1*4+9*7 = 69, rest 3 -> 8.
    TituloBoleto bradesco = Titulo({"", "237", "1234", "", "0012345", "", "09", "", "", "", "101"});
    bradesco.Cedente.Conta.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(NossoNumeroImpresso(bradesco), QStringLiteral("09/00000000101-8"));
    // 09 and 00000000006: 6*2 + 9*7 = 75, rest 9 -> 2; 09 and 00000000002: 2*2 + 63 = 67, rest 1 -> "P".
    bradesco.NossoNumero = QStringLiteral("2");
    EXPECT_EQ(NossoNumeroImpresso(bradesco), QStringLiteral("09/00000000002-P"));
    // Santander 000000000101: 1*2+0*3+1*4 = 6, rest 6 -> 5.
    TituloBoleto santander = Titulo({"", "33", "3421", "", "130001234", "", "101", "1234567", "", "", "101"});
    santander.Cedente.Conta.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(NossoNumeroImpresso(santander), QStringLiteral("000000000101-5"));
}

// The printed digit at the remainders each bank treats apart.
TEST(LeiautesBancos, PrintedDigitsAtTheirEdgeRemainders)
{
    const struct {
        const char* nome;
        Exemplo e;
        const char* impresso;
    } casos[] = {
        // 12340000002 by weights 9 to 2 from the right: 2*9+4*2+3*9+2*8+1*7 = 76, rest 10 -> "X".
        {"001 rest 10", {"", "1", "1234", "", "12345678", "", "18", "", "", "1234", "2"}, "12340000002-X"},
        // 12340000007: 7*9+8+27+16+7 = 121, rest 0 -> 0.
        {"001 rest 0", {"", "1", "1234", "", "12345678", "", "18", "", "", "1234", "7"}, "12340000007-0"},
        // 000000000005 by weights 2 to 9: 10, rest 10 -> 1; 000000000006: 12, rest 1 -> 0.
        {"033 rest 10", {"", "33", "3421", "", "130001234", "", "101", "1234567", "", "", "5"}, "000000000005-1"},
        {"033 rest 1", {"", "33", "3421", "", "130001234", "", "101", "1234567", "", "", "6"}, "000000000006-0"},
        // 09 and 00000000007 by weights 2 to 7: 7*2+9*7 = 77, rest 0 -> 0.
        {"237 rest 0", {"", "237", "1234", "", "0012345", "", "09", "", "", "", "7"}, "09/00000000007-0"},
        // CSB 0000000006 by weights 2 to 7: 12, rest 1 -> 0.
        {"399 rest 1", {"", "399", "0742", "", "0012345", "", "CSB", "1234567", "", "", "6"}, "0000000006-0"},
        // 3069 0000123456 0000001 by weights 3, 1, 9, 7: 210, rest 1 -> 0.
        {"756 rest 1", {"", "756", "3069", "", "12345", "", "1", "123456", "", "", "1"}, "0000001-0"},
        // 1234 121 0000000019 by modulo 10: sum 30 -> 0.
        {"707 sum 30", {"", "707", "1234", "", "1234567", "", "121", "", "", "1234567", "19"}, "0000000019-0"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TituloBoleto t = Titulo(caso.e);
        t.Cedente.Conta.ImprimirDigitoBoleto = 1;
        EXPECT_EQ(NossoNumeroImpresso(t), QString::fromLatin1(caso.impresso));
        EXPECT_TRUE(korva::ValidaCodigoBarras(MontaCodigoBarra(t).Codigo));
    }
}

// The laser print takes bank 1's agreement from the nosso número only in its
// full form; a bare counter keeps the account's agreement.
TEST(LeiautesBancos, TheLaserAgreementOfBank1)
{
    using korva::impressao::ConvenioLaserBrasil;
    EXPECT_EQ(ConvenioLaserBrasil(QStringLiteral("5"), QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(ConvenioLaserBrasil(QStringLiteral("12345670000000005"), QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(ConvenioLaserBrasil(QStringLiteral("76543210000000005"), QStringLiteral("1234567")), QStringLiteral("7654321"));
    // Eleven digits: the account's agreement when it begins them, else the first six.
    EXPECT_EQ(ConvenioLaserBrasil(QStringLiteral("12340000123"), QStringLiteral("1234")), QStringLiteral("1234"));
    EXPECT_EQ(ConvenioLaserBrasil(QStringLiteral("12345600101"), QStringLiteral("998877")), QStringLiteral("123456"));

    // Counter 5 on a 7-digit agreement: the account's agreement + 0000000005.
    TituloBoleto t = Titulo({"", "1", "1234", "", "12345678", "", "18", "", "", "", "5"});
    t.Cedente.CodigoConvenio = ConvenioLaserBrasil(t.NossoNumero, QStringLiteral("1234567"));
    EXPECT_EQ(CampoLivre(t), QStringLiteral("0000001234567000000000518"));
}
