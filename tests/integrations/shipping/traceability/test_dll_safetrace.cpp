/*
 * Sends through the library in the host's folder to a fake HTTP server and checks both what
 * arrives there and what text comes back. Failures are not thrown: they come back as a reply
 * beginning with FALHA, in the same way as a refusal by the service itself.
 */
#include "tests/integrations/shipping/traceability/TextoTeste.h"
#include "src/integrations/shipping/traceability/BibliotecaSafeTrace.h"
#include "tests/integrations/ServidorFalso.h"

#include <gtest/gtest.h>

// The library the host ships, loaded as the remittance loads it.
namespace {

using namespace korva::integracoes::rastreabilidade;
using teste_integracoes::ServidorFalso;

QString Envia(const QString& url, const QString& xml = QStringLiteral("<pedido/>"))
{
    BibliotecaDLLSafeTrace biblioteca(QStringLiteral(SAFETRACE_HOST_DIR));
    return biblioteca.EnviarXMLSafeTrace(url, xml, QString::fromUtf8("usuário"), QStringLiteral("s3nha"));
}

TEST(DLLSafeTrace, EntregaOXMLPorPostComAutenticacaoEDevolveOCorpo)
{
    ServidorFalso servico;
    servico.responde = [](const auto&) { return ServidorFalso::Resposta{200, "Recebido"}; };
    EXPECT_EQ(Envia(QString::fromStdString(servico.Url() + "/ws/remessa"),
                    QString::fromUtf8("<razao>FRIGORÍFICO</razao>")),
              "Recebido");
    const auto recebidos = servico.Recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].metodo, "POST");
    EXPECT_EQ(recebidos[0].caminho, "/ws/remessa");
    // XML and credentials arrive in Windows-1252, not UTF-8: Í is the one byte CD here, and á is
    // E1 inside the Base64 text below.
    EXPECT_EQ(recebidos[0].corpo, "<razao>FRIGOR\xCD" "FICO</razao>");
    EXPECT_EQ(recebidos[0].autorizacao,
              "Basic " + QByteArray("usu\xE1rio:s3nha").toBase64().toStdString());
}

TEST(DLLSafeTrace, FalhasDoServicoRespondemFalha)
{
    ServidorFalso servico;
    servico.responde = [](const auto&) { return ServidorFalso::Resposta{500, "estrutura inválida"}; };
    EXPECT_EQ(Envia(QString::fromStdString(servico.Url())), QString::fromUtf8("FALHA: HTTP 500 estrutura inválida"));
    servico.responde = [](const auto&) { return ServidorFalso::Resposta{200, ""}; };
    // With an empty body the status takes its place, so this success still gives a readable reply.
    EXPECT_EQ(Envia(QString::fromStdString(servico.Url())), "HTTP 200");
    const QString fechada =
        Envia(QStringLiteral("http://127.0.0.1:%1/").arg(ServidorFalso::PortaFechada()));
    // The rest of the text depends on how the connection failed, so just the prefix is fixed.
    EXPECT_TRUE(fechada.startsWith(QStringLiteral("FALHA: "))) << fechada.toStdString();
}

TEST(DLLSafeTrace, CredenciaisNaoSaemSemHttps)
{
    // The refusal is a reply like the other failures, so a caller needs no second way of handling
    // errors.
    EXPECT_EQ(Envia(QStringLiteral("http://safetrace.example/ws")),
              QString::fromUtf8("FALHA: o endereço do webservice precisa ser https"));
    for (const char* url : {"ftp://safetrace.example/", "sem endereço"})
        EXPECT_TRUE(Envia(QString::fromUtf8(url)).startsWith(QStringLiteral("FALHA: "))) << url;
}

}  // namespace
