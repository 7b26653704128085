// Boleto and bill bar codes and typeable lines: conversion, the exit checks,
// the cutting by a layout and the bill analysis, without a window.
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/payables/CodigoBarraArrecadacao.h"
#include "src/payables/CodigoBarraBoleto.h"
#include "src/payables/CorteCodigoBarra.h"
#include "src/payables/GradeCamposBoleto.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;
using platform::Decimal;

namespace {

// The line has 47 digits: fields of 10, 11 and 11 that each end in their own check digit, the
// general digit at 33, then 14 digits of due factor and amount. The bar code has 44, because the
// three field digits are dropped.
const QString kLinha = QStringLiteral("23791234546789012345767890123457110000000012345");
const QString kCodigo = QStringLiteral("23791100000000123451234567890123456789012345");

const QString kDac = QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
const QString kQtdLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kDvCodigo =
    QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString kQtdCodigo = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");

// Positions count from 1, as in the slip's own numbering, and must lie inside the text. The text
// is taken by value, so the shared constants stay intact.
QString Troca(QString texto, int posicao, QChar c)
{
    texto[posicao - 1] = c;
    return texto;
}

// Turns an accepted result into an empty string, so that one comparison covers both the accepted
// and the refused rows of a table.
QString Mensagem(const TalvezRecusa& recusa) { return recusa ? recusa->mensagem : QString(); }

// Traced: bank and currency "2379", general digit "1" from position 33, "10000000012345" from
// 34-47, then the free digits "12345", "6789012345" and "6789012345" without the check digits 4, 7
// and 7. That order gives kCodigo.
TEST(BoletoLinhaDigitavel, ConverteParaOCodigoDeBarrasComDigitoGeralValido)
{
    EXPECT_EQ(ConverteLinhaDigitavelCodigoBarra(kLinha), kCodigo);
    EXPECT_TRUE(korva::ValidaCodigoBarras(kCodigo));
}

struct CasoTexto {
    const char* nome;
    QString texto;
    LeiauteBoleto leiaute;
    QString esperado;  // empty: accepted
};

// Only a text that is too long gets the quantity message. A short one, such as 20 digits of a line
// or "2379" with no fifth position, fails on its check digits instead, and so does a letter
// anywhere, even in the amount at position 40.
TEST(BoletoSaida, RecusaCadaTextoComAMensagemDaSuaEntrada)
{
    const CasoTexto casos[] = {
        {"linha certa", kLinha, LeiauteBoleto::LinhaDigitavel, {}},
        {"linha com o décimo dígito trocado", Troca(kLinha, 10, u'5'), LeiauteBoleto::LinhaDigitavel, kDac},
        {"linha longa demais", kLinha + u'1', LeiauteBoleto::LinhaDigitavel, kQtdLinha},
        {"linha com letra", Troca(kLinha, 40, u'A'), LeiauteBoleto::LinhaDigitavel, kDac},
        {"linha curta para os dígitos", kLinha.left(20), LeiauteBoleto::LinhaDigitavel, kDac},
        {"código certo", kCodigo, LeiauteBoleto::CodigoBarra, {}},
        {"código com o quinto dígito trocado", Troca(kCodigo, 5, u'2'), LeiauteBoleto::CodigoBarra, kDvCodigo},
        {"código longo demais", kCodigo + u'1', LeiauteBoleto::CodigoBarra, kQtdCodigo},
        {"código com letra", Troca(kCodigo, 30, u'x'), LeiauteBoleto::CodigoBarra, kDvCodigo},
        {"código curto para o dígito geral", QStringLiteral("2379"), LeiauteBoleto::CodigoBarra, kDvCodigo},
    };
    for (const CasoTexto& caso : casos)
        EXPECT_EQ(Mensagem(VerificaTextoBoleto(caso.texto, caso.leiaute)), caso.esperado) << caso.nome;
}

// Published lines, and their bar codes as printed under them.
const struct {
    // Both texts are literals, so the expected code does not depend on the conversion under test.
    // In the second pair the line ends in 72670000000999, which moves to positions 6-19 of the
    // code, right after "2379" and the general digit 7.
    QString linha, codigo;
} kPublicadas[] = {
    {QStringLiteral("34191090082233502123845678900007171950000060000"),
     QStringLiteral("34191719500000600001090022335021234567890000")},
    {QStringLiteral("23797506039190000012508005429108772670000000999"),
     QStringLiteral("23797726700000009997506091900000120800542910")},
};

TEST(BoletoLinhaDigitavel, LinhasPublicadasPassamEViramSeusCodigos)
{
    for (const auto& p : kPublicadas) {
        EXPECT_EQ(Mensagem(VerificaTextoBoleto(p.linha, LeiauteBoleto::LinhaDigitavel)), QString())
            << p.linha.toStdString();
        EXPECT_EQ(ConverteLinhaDigitavelCodigoBarra(p.linha), p.codigo);
    }
}

// The field digits do not cover the general digit (33), the due factor (34-37)
// nor the amount (38-47): a slip there is caught by the rebuilt bar code.
TEST(BoletoLinhaDigitavel, DigitoTrocadoForaDosCamposERecusado)
{
    for (const auto& p : kPublicadas)
        for (int posicao : {33, 34, 40, 47}) {
            // Raises the digit by one and wraps 9 to 0, so the changed line is sure to differ from
            // the right one.
            const QChar trocado = p.linha[posicao - 1] == u'9' ? u'0' : QChar(p.linha[posicao - 1].unicode() + 1);
            const QString errada = Troca(p.linha, posicao, trocado);
            // This must hold first: if the field digits already noticed the slip, the refusal
            // below would say nothing about the check on the rebuilt bar code.
            ASSERT_TRUE(korva::ValidaLinhaDigitavel(errada)) << "the field digits alone let it pass";
            EXPECT_EQ(Mensagem(VerificaTextoBoleto(errada, LeiauteBoleto::LinhaDigitavel)), kDac)
                << p.linha.toStdString() << " @" << posicao;
        }
}

// A utility or tax slip typed into a boleto entry: the rebuilt code starts with
// 8 and carries its general digit at position 4, by the modulo of its value
// kind (third digit 6: modulo 10, 5: modulo 11). The boleto rule (position 5,
// modulo 11) would refuse both lines; a slip at 33 or 40 is refused.
TEST(BoletoLinhaDigitavel, ContaComecandoPor8SegueORegraDaPropriaConta)
{
    // In the first row the line rebuilds to "8663" followed by 00000012345, an amount of 123.45.
    // Position 33 of the line thus lands on position 5 of the code, which is the first amount
    // digit in a bill and the general digit in a boleto.
    const struct {
        const char* nome;
        QString linha, codigo;
    } contas[] = {
        {"módulo 10", QStringLiteral("86635678270270115123145678901237000000123451234"),
         QStringLiteral("86630000001234512345678202701151234567890123")},
        {"módulo 11", QStringLiteral("85852027011151234567689012345677000000123451234"),
         QStringLiteral("85850000001234512342027011512345678901234567")},
    };
    for (const auto& conta : contas) {
        ASSERT_EQ(ConverteLinhaDigitavelCodigoBarra(conta.linha), conta.codigo) << conta.nome;
        // With the boleto rule shown to fail on this code, the acceptance on the next line can
        // only come from the bill's own rule.
        ASSERT_FALSE(korva::ValidaCodigoBarras(conta.codigo)) << conta.nome << ": the boleto rule would refuse it";
        EXPECT_EQ(Mensagem(VerificaTextoBoleto(conta.linha, LeiauteBoleto::LinhaDigitavel)), QString()) << conta.nome;
        for (int posicao : {33, 40}) {
            // Writes 9, or 0 where a 9 already stands, so the text always changes. Both positions
            // lie outside the three checked fields, as the next assertion confirms.
            const QString errada = Troca(conta.linha, posicao, conta.linha[posicao - 1] == u'9' ? u'0' : u'9');
            ASSERT_TRUE(korva::ValidaLinhaDigitavel(errada)) << conta.nome << " @" << posicao;
            EXPECT_EQ(Mensagem(VerificaTextoBoleto(errada, LeiauteBoleto::LinhaDigitavel)), kDac)
                << conta.nome << " @" << posicao;
        }
    }
}

struct CasoModalidade {
    int banco;
    bool cnab240;
    const char* modalidade;
    bool recusa;
};

// The text is wrong in every row of the table, since its general digit 1 is turned into 7. A
// refusal therefore tells that the bank checks this modality, and an acceptance that it does not.
TEST(BoletoSaida, DigitoErradoSoERecusadoNasModalidadesQueOBancoValida)
{
    const QString errado = Troca(kCodigo, 5, u'7');
    // For bank 237, "31" is checked in both layouts but "30" only with CNAB 240. For 745, "081" is
    // checked and "81" is not: the codes are compared as text, so a leading zero matters and must
    // not be stripped on the way.
    const CasoModalidade casos[] = {
        {237, false, "31", true},  {237, false, "30", false}, {237, true, "30", true},
        {237, true, "31", true},   {341, false, "13", true},  {341, false, "01", false},
        {422, false, "COB", true}, {422, false, "31", false}, {745, false, "081", true},
        {745, false, "81", false}, {104, false, "31", false}, {33, false, "11", true},
    };
    for (const CasoModalidade& caso : casos) {
        const TalvezRecusa recusa = VerificaSaidaBoleto(caso.banco, caso.cnab240, QString::fromLatin1(caso.modalidade),
                                                        errado, LeiauteBoleto::CodigoBarra);
        EXPECT_EQ(recusa.has_value(), caso.recusa) << caso.banco << " " << caso.modalidade;
    }
    // An empty text passes even in a modality that is checked; leaving the entry blank is not a
    // wrong digit.
    EXPECT_FALSE(VerificaSaidaBoleto(237, false, QStringLiteral("31"), {}, LeiauteBoleto::CodigoBarra));
}

// Layout cutting --------------------------------------------------------------

TEST(BoletoCompleto, SoOTextoInteiroECorretoViraCodigoELinha)
{
    const struct {
        QString texto;
        LeiauteBoleto leiaute;
        QString codigo;  // empty: nothing stored
        QString linha;
    } casos[] = {
        {kLinha, LeiauteBoleto::LinhaDigitavel, kCodigo, kLinha},
        {kCodigo, LeiauteBoleto::CodigoBarra, kCodigo, QString()},
        {kLinha.left(46), LeiauteBoleto::LinhaDigitavel, QString(), QString()},
        {Troca(kLinha, 10, u'0'), LeiauteBoleto::LinhaDigitavel, QString(), QString()},
        {kCodigo.left(43), LeiauteBoleto::CodigoBarra, QString(), QString()},
        {Troca(kCodigo, 5, u'9'), LeiauteBoleto::CodigoBarra, QString(), QString()},
        // A line in the bar-code layout is not a bar code.
        {kLinha, LeiauteBoleto::CodigoBarra, QString(), QString()},
        {QString(), LeiauteBoleto::LinhaDigitavel, QString(), QString()},
    };
    for (const auto& caso : casos) {
        const auto boleto = BoletoCompleto(caso.texto, caso.leiaute);
        // EXPECT lets the test go on after a mismatch, so the fields are read inside the if, where
        // the optional is known to hold a value.
        EXPECT_EQ(boleto.has_value(), !caso.codigo.isEmpty()) << caso.texto.toStdString();
        if (boleto) {
            EXPECT_EQ(boleto->codigoBarra, caso.codigo);
            EXPECT_EQ(boleto->linhaDigitavel, caso.linha);
        }
    }
}

// A field is a column, a start position counted from 1 and a length. The second one ends at 35 +
// 10 - 1 = 44, beyond the 40 digits given. The first ends at 29 and would fit, yet it is not
// returned either: a refusal leaves no partial cut.
TEST(CorteBoleto, TextoMaisCurtoQueOLeiauteERecusadoComPosicoes)
{
    const QList<CampoLeiauteBoleto> campos = {{"NOSSO_NUMERO", 20, 10}, {"NUMERO_DOCUMENTO", 35, 10}};
    const CorteBoleto corte = CortaCodigoBarra(kCodigo.left(40), LeiauteBoleto::CodigoBarra, campos);
    ASSERT_TRUE(corte.recusa);
    EXPECT_EQ(corte.recusa->mensagem,
              QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                             "desse banco!\rExistem campos parametrizados que vão até a posição 44 e o código de "
                             "barras informado possui apenas 40 posições."));
    EXPECT_TRUE(corte.valores.isEmpty());
}

TEST(CorteBoleto, JuntaPorcoesDaMesmaColunaELeOValorEmCentavos)
{
    //                          1234567890123456789012345
    const QString texto = QStringLiteral("123xx45yy0000012345ABCDE");
    // Positions 1-3 give "123" and 6-7 give "45", joined to "12345" in the order of the list. The
    // result has one entry per column, placed where the column first appears, so the amount stays
    // second although a later portion goes to the first column.
    const QList<CampoLeiauteBoleto> campos = {
        {"NOSSO_NUMERO", 1, 3}, {"VALOR_DOCUMENTO", 10, 10}, {"NOSSO_NUMERO", 6, 2}, {"CODIGO_CEDENTE", 20, 5}};
    const CorteBoleto corte = CortaCodigoBarra(texto, LeiauteBoleto::CodigoBarra, campos);
    ASSERT_FALSE(corte.recusa);
    const QList<ValorCortado> esperado = {
        {"NOSSO_NUMERO", "12345", std::nullopt},
        {"VALOR_DOCUMENTO", "123.45", Decimal::Parse(u"123.45")},
        {"CODIGO_CEDENTE", "ABCDE", std::nullopt},
    };
    EXPECT_EQ(corte.valores, esperado);
}

TEST(CorteBoleto, SegundaPorcaoDeColunaNumericaSegueOValorEscritoComDuasCasas)
{
    const QList<CampoLeiauteBoleto> campos = {{"VALOR_DOCUMENTO", 1, 4}, {"VALOR_DOCUMENTO", 5, 2}};
    const CorteBoleto corte = CortaCodigoBarra(QStringLiteral("123467"), LeiauteBoleto::CodigoBarra, campos);
    ASSERT_EQ(corte.valores.size(), 1);
    EXPECT_EQ(corte.valores[0].numero, Decimal::Parse(u"12.3467"));
}

TEST(CorteBoleto, ValorQueNaoEDigitoERecusadoSemCortarNada)
{
    const QList<CampoLeiauteBoleto> campos = {{"NOSSO_NUMERO", 1, 3}, {"VALOR_DOCUMENTO", 4, 4}};
    // Positions 4-7 hold "12a4", which is no number. The refusal uses the message of the layout
    // passed in, here the line's, and the "123" already available for the first column is dropped
    // with it.
    const CorteBoleto corte = CortaCodigoBarra(QStringLiteral("12312a4"), LeiauteBoleto::LinhaDigitavel, campos);
    ASSERT_TRUE(corte.recusa);
    EXPECT_EQ(corte.recusa->mensagem, kDac);
    EXPECT_TRUE(corte.valores.isEmpty());
}

// A layout may name a numeric field wider than any number (a read bar code
// of 39 digits or more, or a second portion joined to the first): refused,
// nothing cut, never thrown at the window.
TEST(CorteBoleto, CampoNumericoDeMaisDe38DigitosERecusadoSemCortarNada)
{
    // 41 digits in all: "12" and then 39 threes, long enough for each field of the table, so that
    // the length of the text is not what gets refused.
    const QString longo = QStringLiteral("12") + QString(39, u'3');
    struct Caso {
        QList<CampoLeiauteBoleto> campos;
        // The count expected in the message. It is taken after the cents are placed, which is why
        // two digits followed by 39 give 42: "12" has become "0.12", with three digits.
        int digitos;
    };
    const Caso casos[] = {
        {{{"NOSSO_NUMERO", 1, 2}, {"VALOR_DOCUMENTO", 3, 39}}, 39},
        {{{"VALOR_DOCUMENTO", 1, 41}}, 41},
        // 0.12 then 39 more digits of the second portion.
        {{{"VALOR_DOCUMENTO", 1, 2}, {"VALOR_DOCUMENTO", 3, 39}}, 42},
    };
    for (const Caso& caso : casos) {
        const CorteBoleto corte = CortaCodigoBarra(longo, LeiauteBoleto::CodigoBarra, caso.campos);
        ASSERT_TRUE(corte.recusa) << caso.digitos;
        EXPECT_EQ(corte.recusa->mensagem, QStringLiteral("O campo VALOR_DOCUMENTO do código de barras tem %1 dígitos, "
                                                         "mais do que um valor numérico comporta (38).")
                                              .arg(caso.digitos));
        EXPECT_TRUE(corte.valores.isEmpty());
    }
    // 38 digits still fit.
    const CorteBoleto cabe =
        CortaCodigoBarra(QString(38, u'9'), LeiauteBoleto::CodigoBarra, {{"VALOR_DOCUMENTO", 1, 38}});
    ASSERT_FALSE(cabe.recusa);
    // The limit is 38 digits including the two decimal places, so 36 nines stand before the point.
    EXPECT_EQ(cabe.valores[0].texto, QString(36, u'9') + QStringLiteral(".99"));
}

// No fields means no values and no refusal. An empty list of values is therefore not a sign of
// failure by itself; the refusal has to be tested.
TEST(CorteBoleto, SemCamposNoLeiauteNadaECortado)
{
    const CorteBoleto corte = CortaCodigoBarra(kCodigo, LeiauteBoleto::CodigoBarra, {});
    EXPECT_FALSE(corte.recusa);
    EXPECT_TRUE(corte.valores.isEmpty());
}

// Bills -----------------------------------------------------------------------

// Value kind 6 (modulo 10), segment 6: due date at 24-31 (2027-01-15).
const QString kContaModulo10 = QStringLiteral("86630000001234512345678202701151234567890123");
// A bill's line has 48 digits: the 44 of the code cut in four groups of 11, each followed by its
// check digit. Here "86630000001" is followed by 9 and "23451234567" by 4.
const QString kLinhaModulo10 = QStringLiteral("866300000019234512345674820270115125345678901231");
// Value kind 8 (modulo 11), segment 5: due date at 20-27 (2027-01-15).
const QString kContaModulo11 = QStringLiteral("85850000001234512342027011512345678901234567");
// The same cut as above, with block digits by modulo 11: "85850000001" is followed by 0 and
// "23451234202" by 1.
const QString kLinhaModulo11 = QStringLiteral("858500000010234512342021701151234569789012345675");
// The same with month 13 in its date.
const QString kContaDataInvalida = QStringLiteral("85810000001234512342026130112345678901234567");

const QString kDvConta = QStringLiteral("Atenção! Dígito Verificador não confere!");
// Earlier than the due date 2027-01-15 carried by both bills, so that the date counts as a due
// date.
const QDate kEmissao(2026, 12, 1);

// ValidaCodigoBarra fills the record that it is given and returns a refusal or nothing, so
// EXPECT_FALSE here means accepted. The line comes from the filled record, not from the text that
// was passed.
TEST(ContaCodigoBarra, AnalisaValorVencimentoEBlocosPeloModuloDoTipoDeValor)
{
    const struct {
        QString codigo, linha;
    } casos[] = {{kContaModulo10, kLinhaModulo10}, {kContaModulo11, kLinhaModulo11}};
    for (const auto& caso : casos) {
        TCodBarFEBRABAN registro;
        EXPECT_FALSE(ValidaCodigoBarra(caso.codigo, kEmissao, registro)) << qPrintable(caso.codigo);
        EXPECT_EQ(registro.codigoBarra, caso.codigo);
        EXPECT_EQ(registro.LinhaDigitavel(), caso.linha);
        // Positions 5-15 hold 00000012345, read as cents. The place is the same in both bills,
        // whereas the date starts at 24 in segment 6 and at 20 in segment 5.
        EXPECT_EQ(registro.Valor, Decimal::Parse(u"123.45"));
        EXPECT_EQ(registro.DataVencimento, QDate(2027, 1, 15));
        EXPECT_TRUE(ValidaDataCodigoBarra(caso.codigo, kEmissao));
    }
    EXPECT_EQ(ModuloArrecadacao(kContaModulo10), 10);
    // Three characters are enough, since the third one decides: 6 and 7 give modulo 10 and 8 gives
    // modulo 11.
    EXPECT_EQ(ModuloArrecadacao(QStringLiteral("857")), 10);
    EXPECT_EQ(ModuloArrecadacao(kContaModulo11), 11);
}

// In the second row the general digit 3 stays and the third digit becomes 8, so a digit made by
// modulo 10 is now checked by modulo 11 and fails. "858" ends before position 4 and counts as a
// wrong digit, while 45 digits get the quantity message.
TEST(ContaCodigoBarra, RecusaDigitoGeralErradoAusenteOuTamanhoExcessivo)
{
    const struct {
        const char* nome;
        QString codigo;
        QString esperado;
    } casos[] = {
        {"dígito geral trocado", Troca(kContaModulo11, 4, u'6'), kDvConta},
        {"módulo 10 com dígito de módulo 11", Troca(kContaModulo10, 3, u'8'), kDvConta},
        {"curto demais para o dígito geral", QStringLiteral("858"), kDvConta},
        {"mais de 44", kContaModulo11 + u'0', kQtdCodigo},
    };
    for (const auto& caso : casos) {
        TCodBarFEBRABAN registro;
        EXPECT_EQ(Mensagem(ValidaCodigoBarra(caso.codigo, kEmissao, registro)), caso.esperado) << caso.nome;
    }
}

TEST(ContaCodigoBarra, VencimentoAnteriorAEmissaoOuIlegivelNaoEVencimento)
{
    TCodBarFEBRABAN registro;
    // A date one day before the issue does not refuse the bill; it only leaves DataVencimento
    // invalid. On the issue day itself the date still counts, as the last assertion of this group
    // shows.
    EXPECT_FALSE(ValidaCodigoBarra(kContaModulo11, QDate(2027, 1, 16), registro));
    EXPECT_FALSE(registro.DataVencimento.isValid());
    EXPECT_FALSE(ValidaDataCodigoBarra(kContaModulo11, QDate(2027, 1, 16)));
    EXPECT_TRUE(ValidaDataCodigoBarra(kContaModulo11, QDate(2027, 1, 15)));

    EXPECT_FALSE(ValidaCodigoBarra(kContaDataInvalida, kEmissao, registro));
    EXPECT_FALSE(registro.DataVencimento.isValid());
    // Month 13 spoils the date alone: the code is accepted and its amount is still read.
    EXPECT_EQ(registro.Valor, Decimal::Parse(u"123.45"));
    // The date at 20-27 is complete in these 43 digits and later than the issue, so it is the
    // missing last digit that turns the answer to false.
    EXPECT_FALSE(ValidaDataCodigoBarra(kContaModulo11.left(43), kEmissao));
}

TEST(ContaCodigoBarra, LetrasNoValorDaoValorZeroSemErroDeConversao)
{
    TCodBarFEBRABAN registro;
    // Position 8 lies inside the amount at 5-15. The returned refusal is ignored on purpose, as
    // the point is that the amount falls to zero instead of throwing.
    ValidaCodigoBarra(Troca(kContaModulo11, 8, u'X'), kEmissao, registro);
    EXPECT_TRUE(registro.Valor.IsZero());
}

// Cuts a 48-digit line into the four entries of the window, each with its check digit last.
std::array<QString, 4> Blocos(const QString& linha)
{
    return {linha.mid(0, 12), linha.mid(12, 12), linha.mid(24, 12), linha.mid(36, 12)};
}

TEST(ContaBlocos, QuatroBlocosEmOrdemFormamOCodigoDeBarras)
{
    for (const auto& [linha, codigo] : {std::pair{kLinhaModulo10, kContaModulo10}, {kLinhaModulo11, kContaModulo11}}) {
        // The blocks are filled one at a time, and each is checked while the later ones are still
        // empty. A bar code comes back only at index 3, once all four are there; before that
        // codigoBarra is empty without any refusal.
        std::array<QString, 4> blocos{};
        for (int i = 0; i < 4; ++i) {
            blocos[i] = Blocos(linha)[i];
            const SaidaBlocoLinha saida = VerificaBlocoLinha(blocos, i);
            EXPECT_FALSE(saida.recusa) << i;
            EXPECT_EQ(saida.codigoBarra, i == 3 ? codigo : QString()) << i;
        }
    }
}

TEST(ContaBlocos, RecusaBlocoForaDeOrdemTamanhoOuDigito)
{
    const std::array<QString, 4> certos = Blocos(kLinhaModulo11);
    const struct {
        const char* nome;
        std::array<QString, 4> blocos;
        int indice;
        // Order and length mistakes are shown as a warning, and a wrong check digit as an error.
        RecusaModalidade::Caixa caixa;
        QString esperado;
    } casos[] = {
        {"bloco 2 antes do 1", {QString(), certos[1], {}, {}}, 1, RecusaModalidade::Caixa::Advertencia,
         QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor "
                        "verifique.")},
        {"bloco com 11", {certos[0].left(11), {}, {}, {}}, 0, RecusaModalidade::Caixa::Advertencia,
         QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.")},
        {"dígito do bloco trocado", {certos[0], Troca(certos[1], 12, u'0'), {}, {}}, 1,
         RecusaModalidade::Caixa::Erro, QStringLiteral("Atenção! Dígito Verificardo não confere!")},
        {"letra no dígito", {certos[0], Troca(certos[1], 12, u'A'), {}, {}}, 1, RecusaModalidade::Caixa::Erro,
         QStringLiteral("Atenção! Dígito Verificardo não confere!")},
    };
    for (const auto& caso : casos) {
        const SaidaBlocoLinha saida = VerificaBlocoLinha(caso.blocos, caso.indice);
        // Stops the test here when there is no refusal, because the next lines read through it.
        ASSERT_TRUE(saida.recusa) << caso.nome;
        EXPECT_EQ(saida.recusa->caixa, caso.caixa) << caso.nome;
        EXPECT_EQ(saida.recusa->mensagem, caso.esperado) << caso.nome;
        EXPECT_TRUE(saida.codigoBarra.isEmpty());
    }
    // Checking a block that is still empty is no mistake, even with block 2 empty as well, so the
    // user can pass through the entries.
    EXPECT_FALSE(VerificaBlocoLinha({certos[0], {}, {}, {}}, 2).recusa);
}

}  // namespace

TEST(GradeCamposBoleto, MostraOValorDeCadaColunaComoAGradeOEdita)
{
    // Cents are turned into the shortest number: 12350 shows as "123.5" and 10000 as "100". A text
    // column keeps its leading zeros, as in "00012". CAMPO_LIVRE is left out of the map, and
    // linha.value then gives a default ValorDaColuna, which becomes the single blank cell.
    const QMap<QString, ValorDaColuna> linha{
        {QStringLiteral("VALOR_DOCUMENTO"), {{}, Decimal::FromCents(12350)}},
        {QStringLiteral("VALOR"), {{}, Decimal::FromCents(10000)}},
        {QStringLiteral("NOSSO_NUMERO"), {QStringLiteral("00012"), {}}},
    };
    const QList<CampoGradeBoleto> campos{{QStringLiteral("Valor"), QStringLiteral("VALOR_DOCUMENTO")},
                                         {QStringLiteral("Total"), QStringLiteral("VALOR")},
                                         {QStringLiteral("Nosso número"), QStringLiteral("NOSSO_NUMERO")},
                                         {QStringLiteral("Livre"), QStringLiteral("CAMPO_LIVRE")}};
    const QList<LinhaGradeBoleto> esperado{
        {QStringLiteral("Valor"), QStringLiteral("123.5"), QStringLiteral("VALOR_DOCUMENTO")},
        {QStringLiteral("Total"), QStringLiteral("100"), QStringLiteral("VALOR")},
        {QStringLiteral("Nosso número"), QStringLiteral("00012"), QStringLiteral("NOSSO_NUMERO")},
        // An empty column still gives an editable cell.
        {QStringLiteral("Livre"), QStringLiteral(" "), QStringLiteral("CAMPO_LIVRE")},
    };
    EXPECT_EQ(MontaGradeBoleto(campos, [&linha](const QString& coluna) { return linha.value(coluna); }), esperado);
}
