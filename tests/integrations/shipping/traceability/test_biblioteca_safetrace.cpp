/*
 * Checks how the sending library is found, loaded, called and unloaded, and how text crosses its
 * boundary as Windows-1252 bytes. The load failures use an empty folder, a file that is no library
 * and a plugin without the envioXML export, and are told apart by their messages. The successful
 * calls go to the recording plugin: GravadorSafeTrace sets the reply before the call and gives
 * back the argument bytes after it.
 */
#include "tests/integrations/shipping/traceability/TextoTeste.h"
#include "src/integrations/shipping/traceability/BibliotecaSafeTrace.h"
#include "tests/integrations/shipping/traceability/GravadorSafeTrace.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <dlfcn.h>

namespace {

using namespace korva::integracoes::rastreabilidade;
using teste_rastreabilidade::GravadorSafeTrace;

// Turns the exception of a send into its text. The marker returned when nothing is thrown matches
// none of the expected messages, so a send that goes through fails these tests.
QString Erro(BibliotecaSafeTrace& biblioteca)
{
    try {
        biblioteca.EnviarXMLSafeTrace(QStringLiteral("u"), QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b"));
    } catch (const std::exception& erro) {
        return QString::fromUtf8(erro.what());
    }
    return QStringLiteral("<sem erro>");
}

TEST(BibliotecaSafeTrace, SemOArquivoNaPastaDoPrograma)
{
    QTemporaryDir vazia;
    BibliotecaDLLSafeTrace biblioteca(vazia.path());
    EXPECT_EQ(Erro(biblioteca), QString::fromUtf8("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
}

TEST(BibliotecaSafeTrace, ArquivoQueNaoEBibliotecaDaAMensagemDoSistema)
{
    QTemporaryDir pasta;
    QFile falsa(QDir(pasta.path()).filePath(QStringLiteral("DLLSafeTrace.so")));
    ASSERT_TRUE(falsa.open(QIODevice::WriteOnly));
    falsa.write("isto não é uma biblioteca");
    falsa.close();
    BibliotecaDLLSafeTrace biblioteca(pasta.path());
    const QString erro = Erro(biblioteca);
    EXPECT_TRUE(erro.contains(QStringLiteral("DLLSafeTrace.so"))) << erro.toStdString();
    // A file that can't be loaded is reported in the loader's own words; the communication prefix
    // belongs to a library that did load, as in the next test.
    EXPECT_FALSE(erro.startsWith(QStringLiteral("Falha na comunicação")));
}

TEST(BibliotecaSafeTrace, SemAFuncaoDeEnvioEFalhaDeComunicacao)
{
    BibliotecaDLLSafeTrace biblioteca(QStringLiteral(SAFETRACE_PLUGIN_SEM_ENVIO_DIR));
    EXPECT_TRUE(Erro(biblioteca).startsWith(QString::fromUtf8("Falha na comunicação com o WebService Safe Trace ")));
}

TEST(BibliotecaSafeTrace, EnviaOsQuatroTextosEmWindows1252EDescarregaABiblioteca)
{
    GravadorSafeTrace gravador;
    gravador.Respostas({QByteArray("Recebido: a\xE7\xE3o")});
    BibliotecaDLLSafeTrace biblioteca(QStringLiteral(SAFETRACE_PLUGIN_DIR));
    const QString resposta = biblioteca.EnviarXMLSafeTrace(QStringLiteral("https://st.example/ws"),
                                                           QString::fromUtf8("<razao>FRIGORÍFICO – 1</razao>"),
                                                           QString::fromUtf8("usuário"), QStringLiteral("s3nh@"));
    EXPECT_EQ(resposta, QString::fromUtf8("Recebido: ação"));
    const auto chamadas = gravador.Chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0][0], QByteArray("https://st.example/ws"));
    // The literal is split because a hex escape takes in every hex digit after it, so the F would
    // become part of the number. The en dash is the single byte 96.
    EXPECT_EQ(chamadas[0][1], QByteArray("<razao>FRIGOR\xCD" "FICO \x96 1</razao>"));
    EXPECT_EQ(chamadas[0][2], QByteArray("usu\xE1rio"));
    EXPECT_EQ(chamadas[0][3], QByteArray("s3nh@"));
    const QByteArray caminho = QFile::encodeName(biblioteca.Caminho());
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process,
    // so null shows that the send closed it again.
    EXPECT_EQ(dlopen(caminho.constData(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(BibliotecaSafeTrace, RespostaNulaEVazia)
{
    GravadorSafeTrace gravador;
    gravador.Respostas({QByteArray("<nulo>")});
    BibliotecaDLLSafeTrace biblioteca(QStringLiteral(SAFETRACE_PLUGIN_DIR));
    EXPECT_EQ(biblioteca.EnviarXMLSafeTrace(QStringLiteral("u"), QStringLiteral("x"), QStringLiteral("a"),
                                            QStringLiteral("b")),
              QString());
}

TEST(BibliotecaSafeTrace, Windows1252IdaEVolta)
{
    const QString texto = QString::fromUtf8("€ „Ação“ — Ÿ ñ");
    const QByteArray bytes = CodificaWindows1252(texto);
    // Bytes 80 to 9F are where Windows-1252 departs from Latin-1: the euro sign is 80 and Ÿ is 9F.
    EXPECT_EQ(bytes, QByteArray("\x80 \x84" "A\xE7\xE3o\x93 \x97 \x9F \xF1"));
    EXPECT_EQ(DecodificaWindows1252(bytes), texto);
    // A character outside the code page becomes a question mark, so encoding can lose text.
    EXPECT_EQ(CodificaWindows1252(QString::fromUtf8("日")), QByteArray("?"));
}

}  // namespace
