#include "src/foundation/core/Criptografia.h"
#include "src/foundation/core/EConvertError.h"

#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

using namespace korva;

namespace {

// Settings go to a folder of the test's own.
class Criptografia : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, pasta_.path() + "/sistema");
    }

    static void DefineSufixo(const QString& sufixo)
    {
        QSettings preferencias("Marvessa", "preferencias");
        if (sufixo.isEmpty())
            preferencias.remove(kChaveSufixoCriptografia);
        else
            preferencias.setValue(kChaveSufixoCriptografia, sufixo);
        preferencias.sync();
    }

    QTemporaryDir pasta_;
};

TEST_F(Criptografia, IdaEVoltaComAMesmaChave)
{
    const QString textos[] = {"", "a", "senha123", QString::fromUtf8("Ação é ótima!"), QString(40, u'z'),
                              QString::fromLatin1("\x01\x7f\xfe")};
    for (const QString& chave : {QString(), QString("outra chave")}) {
        for (const QString& texto : textos) {
            const QString cifrado = Criptografa("E", texto, chave);
            EXPECT_EQ(cifrado.size(), 2 + 2 * texto.size());
            EXPECT_TRUE(QRegularExpression("^[0-9A-F]*$").match(cifrado).hasMatch()) << cifrado.toStdString();
            EXPECT_EQ(Criptografa("D", cifrado, chave), texto) << texto.toStdString();
        }
    }
}

TEST_F(Criptografia, CadaCifraEhDiferenteMasVoltaAoMesmoTexto)
{
    QSet<QString> vistos;
    for (int i = 0; i < 20; ++i) {
        const QString cifrado = Criptografa("E", "mesmo texto", "");
        vistos.insert(cifrado);
        EXPECT_EQ(Criptografa("D", cifrado, ""), "mesmo texto");
    }
    EXPECT_GT(vistos.size(), 1);
}

TEST_F(Criptografia, ChaveDiferenteNaoDevolveOTexto)
{
    const QString cifrado = Criptografa("E", "segredo", "chave A");
    EXPECT_NE(Criptografa("D", cifrado, "chave B"), "segredo");
}

// A text enciphered by hand with the default suffix and a first offset of
// 0x10: each pair is ((offset + code) mod 255) xor key code.
TEST_F(Criptografia, DecifraTextoGravadoComOSufixoPadrao)
{
    const QString chave = QString("k") + "q7Vd#K2m!Rz9@Tw4$Lp8%Hs3&Bn6*Xc1+Gf5=Jy0?Ue7^Ma";
    int deslocamento = 0x10;
    QString cifrado = "10";
    const QString texto = "AB";
    for (int i = 0; i < texto.size(); ++i) {
        deslocamento = ((deslocamento + texto[i].unicode()) % 255) ^ chave[i].unicode();
        cifrado += QString::number(deslocamento, 16).toUpper().rightJustified(2, u'0');
    }
    EXPECT_EQ(Criptografa("D", cifrado, "k"), "AB");
}

TEST_F(Criptografia, SufixoVemDaConfiguracao)
{
    const QString cifradoPadrao = Criptografa("E", "texto", "");
    DefineSufixo("outro sufixo de instalação");
    EXPECT_EQ(SufixoChaveCriptografia(), QString::fromUtf8("outro sufixo de instalação"));
    const QString cifradoOutro = Criptografa("E", "texto", "");
    EXPECT_EQ(Criptografa("D", cifradoOutro, ""), "texto");
    EXPECT_NE(Criptografa("D", cifradoPadrao, ""), "texto");
    DefineSufixo("");
    EXPECT_EQ(Criptografa("D", cifradoPadrao, ""), "texto");
}

TEST_F(Criptografia, ModoDesconhecidoDaTextoVazio)
{
    for (const char* modo : {"e", "d", "", "X", "ED"})
        EXPECT_EQ(Criptografa(modo, "texto", ""), "") << modo;
    EXPECT_EQ(Criptografa("e", Criptografa("E", "texto", ""), ""), "");
}

TEST_F(Criptografia, TextoQueNaoEhHexadecimalLevantaErro)
{
    for (const char* texto : {"", "1", "12G4", "12 4", "123", "+1"})
        EXPECT_THROW(Criptografa("D", texto, ""), EConvertError) << texto;
    // Lower-case hexadecimal reads too.
    const QString cifrado = Criptografa("E", "abc", "");
    EXPECT_EQ(Criptografa("D", cifrado.toLower(), ""), "abc");
}

}  // namespace
