/*
 * Compares the XML text that GeraXMLSafeTrace returns with exact strings, so a change in element
 * order, white space or empty elements makes a test fail. Two helpers fill a pedido with one
 * entrada and two caixas, and that same order serves the reference comparison, the list of orders
 * and the saving to a folder. The romaneio overload is checked against the output of the pedido
 * overload, so the two must write an order in the same way. Saving is a side effect asked for by a
 * second argument, and it is read back from a temporary folder.
 */
#include "tests/integrations/shipping/traceability/TextoTeste.h"
#include "src/integrations/shipping/traceability/XMLSafeTrace.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace korva::integracoes::rastreabilidade;

// A file that cannot be opened gives an empty string, so the caller checks for emptiness first;
// otherwise a missing fixture would look like a wrong document.
QString Fixture(const char* nome)
{
    QFile arquivo(QStringLiteral(KORVA_FIXTURES_DIR "/rastreabilidade/") + QString::fromLatin1(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}

// The two boxes of an order differ just in their id and product code; everything else is fixed
// here, so the reference file repeats the same values for both.
caixa Caixa(const QString& idCaixa, qint64 codigoProduto)
{
    caixa c;
    c.numeroPedido = QStringLiteral("500");
    c.codigoProduto = codigoProduto;
    c.nomeProduto = QStringLiteral("PICANHA BOVINA RESFRIADA");
    c.pesoLiquidoProduto = QStringLiteral("1,234.500");
    c.idCaixa = idCaixa;
    c.dataDesossa = QStringLiteral("2026-12-01 08:30:00 UTC");
    c.loteDesossa.inter = QStringLiteral("2026-11-30 UTC");
    c.sifFrigorifico = QStringLiteral("1234");
    c.numeroNota = QStringLiteral("4321");
    // A field with no value, so the reference comparison also covers how an empty text of a box is
    // written.
    c.palete = QString();
    c.cnpjDestino = 11111111000111;
    return c;
}

pedido PedidoDeDuasCaixas()
{
    pedido p;
    p.tipoProteina = QStringLiteral("BOVINA");
    p.numeroPedido = QStringLiteral("500");
    p.emailRetorno = QStringLiteral("qualidade@frigo.com.br");
    p.sifFrigorifico = QStringLiteral("1234");
    entrada e;
    e.numeroPedido = QStringLiteral("300");
    e.dataAbate = QStringLiteral("2026-11-30 05:00:00 UTC");
    e.loteAbate = QStringLiteral("3");
    e.sequencialAbateLote = QStringLiteral("17");
    e.sexo = QStringLiteral("M");
    e.idBanda = QStringLiteral("1");
    e.qtdeDentes = 4;
    e.acabamento = QStringLiteral("MEDIANA");
    e.pesoCarcacaQuente = QStringLiteral("130.500");
    e.dataDesossa = QStringLiteral("2026-12-01 06:00:00 UTC");
    e.loteDesossa = QStringLiteral("320");
    e.nomeQuarto = QStringLiteral("DIANTEIRO");
    e.sifFrigorifico = QStringLiteral("1234");
    // An ampersand cannot stand bare in XML text, so this name brings escaping into the
    // comparison, along with an accented letter.
    e.razaosocialFrigorifico = QStringLiteral("FRIGORÍFICO & CIA");
    e.cnpjFrigorifico = 12345678000190;
    e.ufFrigorifico = QStringLiteral("MS");
    e.municipioFrigorifico = QStringLiteral("CAMPO GRANDE");
    e.nomePropriedade = QStringLiteral("FAZENDA BOA VISTA");
    e.razaoSocialPropriedade = QStringLiteral("JOSE PECUARISTA");
    // Eleven digits, where cnpjFrigorifico has fourteen: both lengths pass through the comparison,
    // and neither number fits in 32 bits.
    e.cnpjPropriedade = 12345678901;
    e.ufPropriedade = QStringLiteral("MS");
    e.nirfPropriedade = QStringLiteral("N1");
    e.municipioPropriedade = QStringLiteral("CAMPO GRANDE");
    e.latitudePropriedade = QStringLiteral("-20.4");
    e.longitudePropriedade = QStringLiteral("-54.6");
    e.CAR = QStringLiteral("CAR-1");
    e.codPropriedade = QStringLiteral("430");
    e.nfPropriedade = QStringLiteral("91");
    e.GTA = QStringLiteral("1001");
    e.sifDesossa = QStringLiteral("1234");
    p.entradas.push_back(e);
    p.caixas.push_back(Caixa(QStringLiteral("123456"), 7891234567890));
    p.caixas.push_back(Caixa(QStringLiteral("123457"), 789123));
    return p;
}

TEST(XMLSafeTrace, PedidoComDuasCaixasEUmaEntradaComoNoArquivoDeReferencia)
{
    const QString esperado = Fixture("pedido_duas_caixas.xml");
    EXPECT_FALSE(esperado.isEmpty());
    // trimmed() drops white space at the ends of the reference file, such as a last line break.
    // The generated text is not trimmed, so it must have none itself.
    EXPECT_EQ(GeraXMLSafeTrace(PedidoDeDuasCaixas()), esperado.trimmed());
}

TEST(XMLSafeTrace, RomaneioDaOElementoPedidosComCadaPedidoNaOrdem)
{
    romaneio r;
    r.pedidos.push_back(PedidoDeDuasCaixas());
    pedido segundo;
    segundo.numeroPedido = QStringLiteral("501");
    r.pedidos.push_back(segundo);
    const QString texto = GeraXMLSafeTrace(r);
    // Section 1 onwards is all that follows the first line break, which leaves out the XML
    // declaration. What remains can be set inside the pedidos element.
    const QString pedidoSozinho = GeraXMLSafeTrace(PedidoDeDuasCaixas()).section(u'\n', 1);
    EXPECT_EQ(texto.section(u'\n', 0, 0), QStringLiteral("<?xml version=\"1.0\"?>"));
    // The second order has a number and nothing else: its empty texts and lists become self-closed
    // elements, and siglaWebService is SAFETRACE although the test sets no such value.
    EXPECT_EQ(texto.section(u'\n', 1),
              QStringLiteral("<pedidos>") + pedidoSozinho
                  + QStringLiteral("<pedido><tipoProteina/><numeroPedido>501</numeroPedido><emailRetorno/>"
                                   "<sifFrigorifico/><siglaWebService>SAFETRACE</siglaWebService><entradas/>"
                                   "<caixas/></pedido></pedidos>"));
}

TEST(XMLSafeTrace, RomaneioSemPedidosDaUmElementoVazio)
{
    EXPECT_EQ(GeraXMLSafeTrace(romaneio{}), QStringLiteral("<?xml version=\"1.0\"?>\n<pedidos/>"));
}

TEST(XMLSafeTrace, GravaODocumentoNaPastaQuandoPedido)
{
    QTemporaryDir pasta;
    // The folder is passed with its closing slash, and the document is then expected there under a
    // fixed file name.
    GeraXMLSafeTrace(PedidoDeDuasCaixas(), pasta.path() + u'/');
    QFile arquivo(QDir(pasta.path()).filePath(QStringLiteral("XMLEnvioSafeTrace.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(conteudo.contains(QStringLiteral("<Envelope><Body><pedido>")));
    // A folder that does not exist writes nothing and is no error.
    EXPECT_NO_THROW(GeraXMLSafeTrace(PedidoDeDuasCaixas(), pasta.path() + QStringLiteral("/nao/existe.xml")));
}

}  // namespace
