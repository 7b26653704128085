#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Texto.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// Published boletos (typeable line as printed) and the bar code the FEBRABAN
// layout gives for each: bank, currency, general digit, due factor, amount,
// then the free field taken from the three fields of the line.
struct Boleto {
    const char* banco;
    QString linha;
    QString codigoBarras;
};

const Boleto kBoletos[] = {
    {"341", "34191.79001 01043.510047 91020.150008 1 12340000050000",
     "34191123400000500001790001043510049102015000"},
    {"104", "10492.00650 61000.100042 09922.269841 3 72670000001000",
     "10493726700000010002006561000100040992226984"},
    {"001", "00190.50095 40144.816069 06809.350314 3 37370000000100",
     "00193373700000001000500940144816060680935031"},
};

// The bar code rebuilt from the line, so the two published forms are checked
// against each other as well.
QString CodigoDaLinha(const QString& linha)
{
    const QString d = SomenteNumeros(linha);
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

TEST(Boletos, LinhaECodigoPublicadosConferem)
{
    for (const Boleto& b : kBoletos) {
        const QString linha = SomenteNumeros(b.linha);
        EXPECT_EQ(CodigoDaLinha(b.linha), b.codigoBarras) << b.banco;
        EXPECT_TRUE(ValidaLinhaDigitavel(linha)) << b.banco;
        EXPECT_TRUE(ValidaCodigoBarras(b.codigoBarras)) << b.banco;
        EXPECT_EQ(CalculaDVCodigoBarras(b.codigoBarras), QString(b.codigoBarras).mid(4, 1).toInt()) << b.banco;
        // The general digit of the line is the bar code's.
        EXPECT_EQ(linha.mid(32, 1), QString(b.codigoBarras).mid(4, 1)) << b.banco;
    }
}

TEST(Boletos, QualquerDigitoTrocadoNoCodigoEhRecusado)
{
    for (const Boleto& b : kBoletos) {
        const QString codigo = b.codigoBarras;
        for (int i = 0; i < codigo.size(); ++i) {
            QString errado = codigo;
            errado[i] = QChar(u'0' + (codigo[i].unicode() - u'0' + 1) % 10);
            EXPECT_FALSE(ValidaCodigoBarras(errado)) << b.banco << " posição " << i + 1;
        }
    }
}

TEST(Boletos, DigitoDeCampoErradoNaLinhaEhRecusado)
{
    for (const Boleto& b : kBoletos) {
        const QString linha = SomenteNumeros(b.linha);
        // Every digit of the three fields and each field's own digit.
        for (int posicao = 1; posicao <= 32; ++posicao) {
            QString errada = linha;
            errada[posicao - 1] = QChar(u'0' + (linha[posicao - 1].unicode() - u'0' + 1) % 10);
            EXPECT_FALSE(ValidaLinhaDigitavel(errada)) << b.banco << " posição " << posicao;
        }
        // The general digit and the amount are not the line's to check.
        QString geral = linha;
        geral[32] = QChar(u'0' + (linha[32].unicode() - u'0' + 1) % 10);
        geral[46] = QChar(u'0' + (linha[46].unicode() - u'0' + 1) % 10);
        EXPECT_TRUE(ValidaLinhaDigitavel(geral)) << b.banco;
    }
}

TEST(Boletos, TamanhoErradoNaoEhValidoENaoDigitoLevantaErro)
{
    const QString codigo = kBoletos[0].codigoBarras;
    EXPECT_FALSE(ValidaCodigoBarras(codigo.left(43)));
    EXPECT_FALSE(ValidaLinhaDigitavel(SomenteNumeros(kBoletos[0].linha).left(46)));
    EXPECT_THROW(ValidaCodigoBarras(codigo.left(43) + u'x'), EConvertError);
    EXPECT_THROW(ValidaLinhaDigitavel(kBoletos[0].linha), EConvertError);
}

TEST(Boletos, NaoDigitoEmQualquerPosicaoDaLinhaLevantaErro)
{
    // Wherever it stands (within the first eight, at the end of the 47, past
    // them, in a text too short) and whatever its code next to the digits.
    const QString linha = SomenteNumeros(kBoletos[0].linha);
    const QString casos[] = {
        u'/' + linha.mid(1),
        linha.left(7) + u':' + linha.mid(8),
        linha.left(46) + QChar(0x0660),
        linha + QChar(0x8030),
        linha + u' ',
        QStringLiteral("123x"),
        QString(linha).replace(20, 1, QChar(0xFF10)),
    };
    for (const QString& texto : casos)
        EXPECT_THROW(ValidaLinhaDigitavel(texto), EConvertError) << texto.toStdString();
    // Digits only, of the wrong length: not valid, no error.
    for (const QString& texto : {linha + u'0', linha.left(8), QString()})
        EXPECT_FALSE(ValidaLinhaDigitavel(texto)) << texto.toStdString();
}

TEST(CalculaDVCodigoBarras, TextoCurtoSujoOuVazio)
{
    // 44 zeros: sum 0, remainder 0, digit 1.
    EXPECT_EQ(CalculaDVCodigoBarras(u""), 1);
    const QString codigo = kBoletos[0].codigoBarras;
    // Position 5 does not enter the sum.
    QString outroGeral = codigo;
    outroGeral[4] = u'7';
    EXPECT_EQ(CalculaDVCodigoBarras(outroGeral), 1);
    // Shorter codes are filled with zeros on the right; blanks around are trimmed.
    const QString curto = codigo.left(30);
    EXPECT_EQ(CalculaDVCodigoBarras("  " + curto + " "), CalculaDVCodigoBarras(curto + QString(14, u'0')));
    // Non-digits count as 0; text beyond 44 characters is ignored.
    QString comLetra = codigo;
    comLetra[10] = u'A';
    QString comZero = codigo;
    comZero[10] = u'0';
    EXPECT_EQ(CalculaDVCodigoBarras(comLetra), CalculaDVCodigoBarras(comZero));
    EXPECT_EQ(CalculaDVCodigoBarras(codigo + "999"), 1);
}

TEST(CalculaDVCodigoBarras, RestosQueDaoUm)
{
    // Position 44 weighs 2: a 4 there gives sum 8 -> 11 - 8 = 3; a 5 gives
    // 10 -> remainder 10 -> 1; position 43 (weight 3) with 4 gives 12 ->
    // remainder 1 -> 1.
    EXPECT_EQ(CalculaDVCodigoBarras(QString(43, u'0') + u'4'), 3);
    EXPECT_EQ(CalculaDVCodigoBarras(QString(43, u'0') + u'5'), 1);
    EXPECT_EQ(CalculaDVCodigoBarras(QString(42, u'0') + "40"), 1);
}

TEST(Modulo11, ChavesDeAcessoPublicadas)
{
    // NF-e access keys from published examples; digit 44 is the check digit.
    for (const char* chave : {"52060433009911002506550120000007800267301615",
                              "35080599999090910270550010000000015180051273"}) {
        const QString c = chave;
        EXPECT_EQ(Modulo11(c.left(43), 9, false), c.right(1)) << chave;
    }
}

TEST(Modulo11, PesosRestoEDigito)
{
    // 3x2 + 2x3 + 1x4 = 16, remainder 5, digit 6.
    EXPECT_EQ(Modulo11("123", 9, false), "6");
    EXPECT_EQ(Modulo11("123", 9, true), "5");
    // Weights cycle back to 2 after PesoMaximo: 1x2 + 1x3 + 1x2 = 7 with 3.
    EXPECT_EQ(Modulo11("111", 3, true), "7");
    // Remainders 0 and 1 give "0".
    EXPECT_EQ(Modulo11("0", 9, false), "0");
    EXPECT_EQ(Modulo11("6", 9, true), "1");
    EXPECT_EQ(Modulo11("6", 9, false), "0");
    EXPECT_THROW(Modulo11("12a", 9, false), EConvertError);
}

TEST(DigitoContaBradesco, PesosDoisSeteSeisCincoQuatroTresDois)
{
    const std::pair<const char*, const char*> casos[] = {
        {"0001", "9"},       // 1x2 = 2 -> 9
        {"1234", "3"},       // 1x5 + 2x4 + 3x3 + 4x2 = 30 -> r 8 -> 3
        {"3381", "2"},       // 15 + 12 + 24 + 2 = 53 -> r 9 -> 2
        {"0325", "5"},       // 3x4 + 2x3 + 5x2 = 28 -> r 6 -> 5
        {"123456", "0"},     // 7 + 12 + 15 + 16 + 15 + 12 = 77 -> r 0 -> 0
        {"0000006", "0"},    // 12 -> r 1 -> 0
        {"0000005", "1"},    // 10 -> r 10 -> 1
        {"", "0"},           // zeros
        {"1234567", "4"},    // 2 + 14 + 18 + 20 + 20 + 18 + 14 = 106 -> r 7 -> 4
    };
    for (const auto& [numero, digito] : casos)
        EXPECT_EQ(DigitoContaBradesco(numero), digito) << numero;
}

TEST(CalculaDigitoModulo, ModuloDezEOnze)
{
    // Modulo 10 of the first field of a published line.
    EXPECT_EQ(CalculaDigitoModulo("341917900", 10), 1);
    // Separators are skipped.
    EXPECT_EQ(CalculaDigitoModulo("3419.1790-0", 10), 1);
    // Modulo 11, weights 2 to 9: 123 -> 16 -> r 5 -> 6.
    EXPECT_EQ(CalculaDigitoModulo("123", 11), 6);
    // Remainder 1 -> 0; 6x2 = 12.
    EXPECT_EQ(CalculaDigitoModulo("6", 11), 0);
    // Sum 0 or no digits -> 0; other modulos -> 0.
    EXPECT_EQ(CalculaDigitoModulo("000", 10), 0);
    EXPECT_EQ(CalculaDigitoModulo("", 11), 0);
    EXPECT_EQ(CalculaDigitoModulo("123", 7), 0);
    EXPECT_EQ(CalculaDigitoModulo("123", 0), 0);
    // Multiple of 10 -> 0: 5x2 = 10 -> 1 + 0 = 1 -> 9; "19": 9x2=18 -> 9, 1 -> 10 -> 0.
    EXPECT_EQ(CalculaDigitoModulo("5", 10), 9);
    EXPECT_EQ(CalculaDigitoModulo("19", 10), 0);
}

TEST(ValidaCPFCNPJ, DigitosPublicadosComOuSemPontuacao)
{
    const struct {
        const char* documento;
        bool cpf, cnpj;
    } casos[] = {
        {"52998224725", true, false},
        {"529.982.247-25", true, false},
        {"52998224724", false, false},   // second digit wrong
        {"52998224715", false, false},   // first digit wrong
        {"5299822472", false, false},    // short
        {"5299822472a", false, false},   // a letter is not ignored
        {"11222333000181", false, true},
        {"11.222.333/0001-81", false, true},
        {"11222333000182", false, false},
        {"", false, false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ValidaCPF(QString::fromUtf8(caso.documento)), caso.cpf) << caso.documento;
        EXPECT_EQ(ValidaCNPJ(QString::fromUtf8(caso.documento)), caso.cnpj) << caso.documento;
    }
}

}  // namespace

TEST(Boletos, LinhaImpressaTemOsPontosEBrancosIgnorados)
{
    for (const Boleto& b : kBoletos) {
        const QString linha = b.linha;
        EXPECT_TRUE(ValidaLinhaDigitavelImpressa(linha)) << b.banco;
        EXPECT_EQ(ValidaLinhaDigitavelImpressa(linha), ValidaLinhaDigitavel(SomenteNumeros(linha))) << b.banco;
    }
    const QString linha = kBoletos[0].linha;
    QString errada = linha;
    errada[10] = u'0';  // the first field's digit
    const struct {
        QString texto;
        bool valida;
    } casos[] = {
        {errada, false},
        {linha + u'1', false},
        {linha.chopped(1), false},
        {QString(), false},
        {QStringLiteral("  ") + linha + QStringLiteral("  "), true},
        {QString(linha).replace(u' ', u'-'), true},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ValidaLinhaDigitavelImpressa(caso.texto), caso.valida) << caso.texto.toStdString();
}

TEST(Texto, SomenteNumerosDeixaSoOsDigitos)
{
    EXPECT_EQ(SomenteNumeros(u"12.345-6 x"), "123456");
    EXPECT_TRUE(SomenteNumeros(u"abc").isNull());
    EXPECT_TRUE(SomenteNumeros(QString()).isNull());
}
