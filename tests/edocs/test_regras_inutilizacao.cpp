/*
 * Checks the rules for voiding a range of unused document numbers, from typed input to encoded
 * request and parsed reply. The range check is driven through a table in which a blank expected
 * text means acceptance, so one test body covers both outcomes. Refused replies are exercised by
 * catching the exception from validaException and comparing its text, while accepted ones are
 * split into protocol and message. The last two tests take a Pedido through its field list to the
 * encoded form body. They need no window, database or network.
 */
#include "src/edocs/RegrasInutilizacao.h"

#include "src/edocs/ClienteManager.h"

#include <gtest/gtest.h>

using namespace korva::edoc::inutilizacao;

namespace {

// Sits exactly on the accepted limit: the row "Quinze" passes with it, while "MotivoCurto" cuts it
// to 14 characters and is refused. Changing its length breaks both rows.
const QString kMotivo15 = QStringLiteral("Numero pulado!!");  // 15 characters

// The faixa initialisers are positional: series, first number, last number, reason.
struct CasoFaixa {
    const char* nome;
    FaixaDigitada faixa;
    const char* esperado;  // empty: accepted
    bool aviso;
};

class ConfereFaixaTeste : public ::testing::TestWithParam<CasoFaixa> {};

TEST_P(ConfereFaixaTeste, RecusaNaOrdem)
{
    const CasoFaixa& c = GetParam();
    const auto recusa = ConfereFaixa(c.faixa);
    // An accepted row returns here, so its aviso value is not compared with anything.
    if (QString::fromUtf8(c.esperado).isEmpty()) {
        // The streamed text is evaluated only when the expectation fails, which is when recusa
        // holds a value, so the dereference does not touch an empty optional.
        EXPECT_FALSE(recusa.has_value()) << recusa->texto.toStdString();
        return;
    }
    // ASSERT rather than EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->texto.toStdString(), c.esperado);
    EXPECT_EQ(recusa->aviso, c.aviso);
}

// Several rows break more than one rule to pin the order. "SemInicial" also lacks the last number
// and the reason, yet the first number is reported; "SemFinal" also lacks the reason.
// "NaoNumerico" has a letter O in "1O".
INSTANTIATE_TEST_SUITE_P(
    Casos, ConfereFaixaTeste,
    ::testing::Values(
        CasoFaixa{"SemInicial", {"1", "", "", ""}, "O Campo faixa inicial deve ser preenchido!", false},
        CasoFaixa{"SemFinal", {"1", "10", "", ""}, "O Campo faixa final deve ser preenchido!", false},
        CasoFaixa{"SemSerie", {"", "10", "12", kMotivo15}, "O Campo Série deve ser preenchido!", false},
        CasoFaixa{"FinalMenor", {"1", "12", "10", kMotivo15},
                  "O campo faixa inicial não pode ser maior que o campo faixa final!", true},
        CasoFaixa{"MotivoCurto", {"1", "10", "12", kMotivo15.left(14)},
                  "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", false},
        CasoFaixa{"NaoNumerico", {"1", "1O", "12", kMotivo15}, "As faixas de numeração devem ser numéricas!", false},
        CasoFaixa{"UmSoNumero", {"1", "10", "10", kMotivo15}, "", false},
        CasoFaixa{"Quinze", {"1", "10", "12", kMotivo15}, "", false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ConfereFaixa, EmitenteDoCTeDepoisDaSerie)
{
    // Series and issuer are both missing here and the series is reported; in the next call the
    // issuer and the reason are missing and the issuer is reported.
    EXPECT_EQ(ConfereFaixa({"", "1", "2", kMotivo15}, true, false)->texto,
              QStringLiteral("O Campo Série deve ser preenchido!"));
    EXPECT_EQ(ConfereFaixa({"1", "1", "2", ""}, true, false)->texto, QStringLiteral("O Emitente deve ser preenchido!"));
    EXPECT_FALSE(ConfereFaixa({"1", "1", "2", kMotivo15}, true, true).has_value());
}

// Turns the throw into a value, so refused and accepted replies can be compared in the same way.
// The marker "<aceito>" stands for no exception.
QString MensagemDaRecusa(const QString& retorno)
{
    try {
        validaException(retorno);
    } catch (const std::exception& e) {
        return korva::edoc::TextoDoErro(e);
    }
    return QStringLiteral("<aceito>");
}

TEST(RetornoInutilizacao, RecusasMostramOTextoDepoisDasDuasVirgulas)
{
    // Traced: "EXCEPTION,Classe,Falha" loses everything through the first comma, then through the
    // second, leaving "Falha". With a single comma there is one cut. The 102 rows show that this
    // code does not save a reply whose text speaks of rejection.
    const std::pair<const char*, const char*> casos[] = {
        {"EXCEPTION,Classe,Falha", "Falha"},
        {"EXCEPTION,Falha sozinha", "Falha sozinha"},
        {"123|102|,REJEICAO: duplicidade", "REJEICAO: duplicidade"},  // one comma: only it goes
        {"123|102|,x,rejeição de numeração", "rejeição de numeração"},
        {"123|241|,x,Um numero da faixa ja foi utilizado", "Um numero da faixa ja foi utilizado"},
        {"exception,a,b", "b"},  // lower case escapes the word, not the code test
        {"Sem virgula", "Sem virgula"},
        // The manager's own exception form: class and message, never the raw reply.
        {"EXCEPTION|EDemo|Faixa recusada", "EDemo Faixa recusada"},
        {"exception|EspdManException|Série inexistente", "EspdManException Série inexistente"},
    };
    for (const auto& [retorno, esperado] : casos)
        EXPECT_EQ(MensagemDaRecusa(QString::fromUtf8(retorno)).toStdString(), std::string(esperado)) << retorno;
    EXPECT_NE(MensagemDaRecusa(QStringLiteral("|102|REJEICAO")), QStringLiteral("<aceito>"));
    EXPECT_EQ(MensagemDaRecusa(QStringLiteral("123456|102|,Inutilização homologada")), QStringLiteral("<aceito>"));
}

TEST(RetornoInutilizacao, ProtocoloEMensagem)
{
    // The outer spaces and the comma before the message are both gone from the result.
    const RetornoAceito nfe = LeRetornoNFe(QStringLiteral("  123456|102|,Inutilização homologada "));
    EXPECT_EQ(nfe.protocolo, QStringLiteral("123456"));
    EXPECT_EQ(nfe.mensagem, QStringLiteral("Inutilização homologada"));
    // CT-e: the message follows the reply code.
    const RetornoAceito cte = LeRetornoCTe(QStringLiteral("987|102|Inutilizacao de numero homologado;"));
    EXPECT_EQ(cte.protocolo, QStringLiteral("987"));
    // The closing semicolon comes back as a space and is kept, so this message must not be
    // compared as if trimmed.
    EXPECT_EQ(cte.mensagem, QStringLiteral("Inutilizacao de numero homologado "));
}

TEST(FormularioInutilizacao, CodificaNomesEValoresSemAbrirCampos)
{
    // Form encoding: a space becomes "+", "ç" becomes its two UTF-8 bytes %C3%A7, and the
    // characters * - . _ stay as they are.
    EXPECT_EQ(CodificaFormularioValor(QStringLiteral("Nota & perdida=sim ção*-._")),
              QStringLiteral("Nota+%26+perdida%3Dsim+%C3%A7%C3%A3o*-._"));
    Pedido p{"24", "99888777000166", "1", "10", "12", "Faixa & pulada por erro", "grupo1"};
    const QString corpo = CodificaFormulario(CamposNFe(p));
    EXPECT_EQ(corpo, QStringLiteral("Grupo=grupo1&CNPJ=99888777000166&Ano=24&Serie=1&NFIni=10&NFFin=12&"
                                    "Justificativa=Faixa+%26+pulada+por+erro"));
    // Seven fields need six separators; an unescaped "&" from the reason would raise the count to
    // seven.
    EXPECT_EQ(corpo.count(u'&'), 6);
}

TEST(FormularioInutilizacao, CTeDeixaDeForaCamposVaziosEJuntaOArquivo)
{
    // The second and last values, CNPJ and group, are blank, so neither name appears in the list
    // below.
    Pedido p{"24", "", "3", "5", "5", "Numero pulado!!", ""};
    const Campos campos = CamposCTe(p);
    QStringList nomes;
    for (const auto& c : campos)
        nomes << c.first;
    EXPECT_EQ(nomes.join(u','), QStringLiteral("Ano,Serie,CTIni,CTFin,Justificativa,arquivo"));
    // The last field repeats the others as name=value lines, each ended by CRLF, and is itself
    // already URL-encoded inside the field list.
    EXPECT_EQ(campos.last().second,
              korva::edoc::CodificaUrl(
                  QStringLiteral("Ano=24\r\nSerie=3\r\nCTIni=5\r\nCTFin=5\r\nJustificativa=Numero pulado!!\r\n")));
}

}  // namespace
