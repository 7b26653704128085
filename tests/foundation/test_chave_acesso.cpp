/*
 * Checks ValidaChaveAcesso, which compares a 44-digit key with the data typed for a note and
 * returns the mismatches as text, empty when all agrees. The tests show its stages: length, check
 * digit, then the fields, where a failure in either of the first two yields a single line and no
 * field comparison. Several tests start from one valid key and change a digit or a typed field;
 * keys built by ComDigito cover what that key cannot, such as a shorter document or special
 * series.
 */
#include "src/foundation/core/ChaveAcesso.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/EConvertError.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// A published NF-e key: state 52, April 2006, CNPJ 33009911002506, model 55,
// series 012, number 000000780, check digit 5.
const QString kChave = "52060433009911002506550120000007800267301615";
// Digits 6 to 19 of kChave, counting from 0.
const QString kCnpj = "33009911002506";
// The key holds only year and month, here 0604, so day and time do not count.
const QDateTime kEmissao(QDate(2006, 4, 17), QTime(10, 0));

// A key of our own: the 43 digits given and their check digit.
QString ComDigito(const QString& digitos) { return digitos + Modulo11(digitos, 9, false); }

// Ends in a line break, as each mismatch line does; kRodape does not.
const QString kCabecalho = QString::fromUtf8("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n");
const QString kRodape = QString::fromUtf8("Por Favor Corrija a Informação e Tente Novamente!");

TEST(ValidaChaveAcesso, ChaveQueConfereDaVazio)
{
    EXPECT_EQ(ValidaChaveAcesso(kChave, 52, kCnpj, kEmissao, 55, 12, 780, ""), "");
    // The typed document is trimmed and left-filled with zeros.
    const QString cpf = ComDigito("5206040000012345678955001000000780026730161");
    // " 123456789 " becomes 00000123456789, the 14 digits that follow 520604 in this key.
    EXPECT_EQ(ValidaChaveAcesso(cpf, 52, " 123456789 ", kEmissao, 55, 1, 780, ""), "");
}

TEST(ValidaChaveAcesso, TamanhoErradoDaSoALinhaDoTamanho)
{
    // The lengths tried are 43 and 45. In the first call the other arguments disagree too, so the
    // lone line shows that a wrong length ends the check.
    EXPECT_EQ(ValidaChaveAcesso(kChave.left(43), 35, "1", QDateTime(), 1, 1, 1, ""),
              QString::fromUtf8("Chave de Acesso deve possuir 44 dígitos\n"));
    EXPECT_EQ(ValidaChaveAcesso(kChave + "0", 52, kCnpj, kEmissao, 55, 12, 780, ""),
              QString::fromUtf8("Chave de Acesso deve possuir 44 dígitos\n"));
}

TEST(ValidaChaveAcesso, DigitoErradoDaSoChaveInvalida)
{
    QString errada = kChave;
    // Position 43 is the check digit, 5 in the valid key. The other typed data is wrong as well
    // but goes unreported.
    errada[43] = u'6';
    EXPECT_EQ(ValidaChaveAcesso(errada, 35, "11111111111111", QDateTime(QDate(2020, 1, 1), QTime()), 57, 1, 1, ""),
              QString::fromUtf8("Chave de Acesso Inválida!\n"));
}

TEST(ValidaChaveAcesso, SemEmitenteNaoComparaOsCampos)
{
    // An empty issuer turns off the whole field comparison, although state, date, model, series
    // and number all differ here; the alternative document does not stand in for it.
    EXPECT_EQ(ValidaChaveAcesso(kChave, 35, "", QDateTime(QDate(2020, 1, 1), QTime()), 57, 1, 1, "99"), "");
}

TEST(ValidaChaveAcesso, CadaDivergenciaNaSuaOrdem)
{
    const QString texto =
        ValidaChaveAcesso(kChave, 35, "11111111111111", QDateTime(QDate(2007, 5, 1), QTime()), 57, 1, 1, "22");
    // Month is reported before year, although the key stores the year first (06, then 04).
    EXPECT_EQ(texto, kCabecalho
                         + QString::fromUtf8("   Estado inválido\n"
                                             "   Mês Inválido\n"
                                             "   Ano Inválido\n"
                                             "   CNPJ/CPF inválido\n"
                                             "   Modelo inválido\n"
                                             "   Série inválida\n"
                                             "   Número inválido\n")
                         + kRodape);
}

// nome labels the failure message. An empty linha means that the key must be accepted.
struct CasoCampo {
    const char* nome;
    int uf;
    const char* cnpj;
    QDate emissao;
    int modelo, serie, numero;
    const char* alternativo;
    const char* linha;
};

class UmaDivergencia : public ::testing::TestWithParam<CasoCampo> {};

TEST_P(UmaDivergencia, SoALinhaDoCampo)
{
    const CasoCampo& c = GetParam();
    // For "mes" this gives the header, "   Mês Inválido", a line break and the footer.
    const QString esperado = c.linha[0] ? kCabecalho + QString::fromUtf8(c.linha) + "\n" + kRodape : QString();
    EXPECT_EQ(ValidaChaveAcesso(kChave, c.uf, c.cnpj, QDateTime(c.emissao, QTime(8, 0)), c.modelo, c.serie,
                                c.numero, c.alternativo),
              esperado)
        << c.nome;
}

// Each row departs from the values of kChave in one field: the year 2016 gives 16 against 06, and
// series 1 stands against 012. The document rows also vary the alternative, since a match with
// either is enough.
INSTANTIATE_TEST_SUITE_P(
    Campos, UmaDivergencia,
    ::testing::Values(
        CasoCampo{"estado", 53, "33009911002506", QDate(2006, 4, 1), 55, 12, 780, "", "   Estado inválido"},
        CasoCampo{"mes", 52, "33009911002506", QDate(2006, 5, 1), 55, 12, 780, "", "   Mês Inválido"},
        CasoCampo{"ano", 52, "33009911002506", QDate(2016, 4, 1), 55, 12, 780, "", "   Ano Inválido"},
        CasoCampo{"modelo", 52, "33009911002506", QDate(2006, 4, 1), 65, 12, 780, "", "   Modelo inválido"},
        CasoCampo{"serie", 52, "33009911002506", QDate(2006, 4, 1), 55, 1, 780, "", "   Série inválida"},
        CasoCampo{"numero", 52, "33009911002506", QDate(2006, 4, 1), 55, 12, 781, "", "   Número inválido"},
        CasoCampo{"documento", 52, "11111111111111", QDate(2006, 4, 1), 55, 12, 780, "22222222222222",
                  "   CNPJ/CPF inválido"},
        // No alternative document: the supplier's must match.
        CasoCampo{"documento sem alternativo", 52, "11111111111111", QDate(2006, 4, 1), 55, 12, 780, "",
                  "   CNPJ/CPF inválido"},
        // The company's own document as the issuer is accepted.
        CasoCampo{"documento alternativo", 52, "11111111111111", QDate(2006, 4, 1), 55, 12, 780, "33009911002506",
                  ""}));

// 890, 895 and 899 sample the series for which neither document is compared; 889, just below,
// still reports the mismatch, which puts the lower edge at 890.
TEST(ValidaChaveAcesso, SerieAvulsaNaoComparaODocumento)
{
    for (const char* serie : {"890", "895", "899"}) {
        const QString chave = ComDigito(QString("52060433009911002506") + "55" + serie + "000000780026730161");
        EXPECT_EQ(ValidaChaveAcesso(chave, 52, "11111111111111", kEmissao, 55, QString(serie).toInt(), 780,
                                    "22222222222222"),
                  "")
            << serie;
    }
    const QString chave889 = ComDigito("5206043300991100250655889000000780026730161");
    EXPECT_EQ(ValidaChaveAcesso(chave889, 52, "11111111111111", kEmissao, 55, 889, 780, "22222222222222"),
              kCabecalho + QString::fromUtf8("   CNPJ/CPF inválido\n") + kRodape);
}

TEST(ValidaChaveAcesso, NaoDigitoLevantaErroDeConversao)
{
    QString comLetra = kChave;
    // The length is still 44, so the size check does not catch it first; the letter falls within
    // the issuer's digits.
    comLetra[10] = u'X';
    EXPECT_THROW(ValidaChaveAcesso(comLetra, 52, kCnpj, kEmissao, 55, 12, 780, ""), EConvertError);
}

}  // namespace
