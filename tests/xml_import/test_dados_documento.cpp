/*
 * Parses one sample invoice and several small hand-written XML bodies with DocumentoFiscalXml::Le,
 * then checks what LeCabecalho and LeItensNFe read from the result. Amounts are compared as
 * Decimal, while keys, dates, weights and codes are compared as text, so their exact spelling is
 * part of the expectation. The short bodies isolate one rule per test: a missing or malformed
 * total, repeated volumes, an absent date, the form of the access key and the net value of an
 * item.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "src/xml_import/DadosDocumento.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

// The parsed document is a temporary that is gone once this returns, so the header must not refer
// back into it.
CabecalhoDocumento CabecalhoNFe(const QByteArray& conteudo)
{
    return LeCabecalho(DocumentoFiscalXml::Le(NFe(conteudo), TipoDocumentoFiscal::NFe));
}

}  // namespace

TEST(LeCabecalho, RealNFe)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(Amostra(kNFeIcms40), TipoDocumentoFiscal::NFe);
    const CabecalhoDocumento c = LeCabecalho(doc);
    // The NF-e key is expected with its "NFe" prefix, whereas the CT-e test below expects a
    // full-length key without one.
    EXPECT_EQ(c.chaveAcesso, QStringLiteral("NFe26180875335849000115550010000016871192213331"));
    EXPECT_EQ(c.dataEmissao, QStringLiteral("16/08/2018"));
    // The key holds the same number and series padded, as 000001687 and 001; the header gives them
    // unpadded.
    EXPECT_EQ(c.numeroNota, QStringLiteral("1687"));
    EXPECT_EQ(c.serie, QStringLiteral("1"));
    EXPECT_EQ(c.especie, QStringLiteral("55"));
    EXPECT_EQ(c.valorTotal, Decimal::Parse(u"5780.00"));
    EXPECT_EQ(c.totalProdutos, Decimal::Parse(u"5780.00"));

    const auto itens = LeItensNFe(doc);
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].numero, 1);
    // Just the last two digits are compared, so a leading origin digit would not matter here.
    EXPECT_EQ(itens[0].icms.cst.right(2), QStringLiteral("40"));
    // An item without a tax amount gives empty text, not a zero.
    EXPECT_TRUE(itens[0].icms.valor.isEmpty());
}

TEST(LeCabecalho, TotalIsTheDecimalItIs)
{
    EXPECT_EQ(CabecalhoNFe("<total><ICMSTot><vNF>100</vNF></ICMSTot></total>").valorTotal, Decimal(100));
    // Decimals compare by value, so 1234.5 and 1234.50 are equal.
    EXPECT_EQ(CabecalhoNFe("<total><ICMSTot><vNF>1234.5</vNF></ICMSTot></total>").valorTotal, Decimal::Parse(u"1234.50"));
    // A missing total raises an error instead of passing for zero, and so does a decimal comma in
    // the next case.
    EXPECT_THROW(CabecalhoNFe("<total><ICMSTot/></total>"), platform::EConvertError);
    EXPECT_THROW(CabecalhoNFe("<total><ICMSTot><vNF>1,00</vNF></ICMSTot></total>"), platform::EConvertError);
}

TEST(LeCabecalho, LastVolumeAndMissingDate)
{
    const CabecalhoDocumento c = CabecalhoNFe(
        "<total><ICMSTot><vNF>1</vNF></ICMSTot></total><transp><transporta><UF>SC</UF></transporta>"
        "<vol><esp>CAIXA</esp><pesoL>1.0</pesoL><pesoB>1.5</pesoB></vol>"
        "<vol><esp>PALETE</esp><pesoL>20.0</pesoL><pesoB>22.5</pesoB></vol></transp>");
    // With two volumes the last one wins and nothing is added up: the net weight is 20.0, not
    // 21.0.
    EXPECT_EQ(c.especieVolume, QStringLiteral("PALETE"));
    EXPECT_EQ(c.pesoLiquido, QStringLiteral("20.0"));
    EXPECT_EQ(c.pesoBruto, QStringLiteral("22.5"));
    EXPECT_EQ(c.ufTransportadora, QStringLiteral("SC"));
    // With no date in the document the day, month and year are blank, and the two slashes between
    // them remain.
    EXPECT_EQ(c.dataEmissao, QStringLiteral("//"));
}

TEST(LeCabecalho, CTeKeyKeepsTheDigitsOnlyWhenTheIdHasItsLength)
{
    const QByteArray corpo = "<ide><nCT>4</nCT><dhEmi>2012-01-06T17:25:56-02:00</dhEmi></ide><vPrest><vTPrest>150.5</vTPrest></vPrest>";
    const QByteArray chave = "35240100000000000000570010000000011000000010";
    // The prefix is dropped because 44 digits follow it; "CTe123" below is too short for a key and
    // comes back whole.
    EXPECT_EQ(LeCabecalho(DocumentoFiscalXml::Le(CTe(corpo, "CTe" + chave), TipoDocumentoFiscal::CTe)).chaveAcesso,
              QString::fromLatin1(chave));
    EXPECT_EQ(LeCabecalho(DocumentoFiscalXml::Le(CTe(corpo, "CTe123"), TipoDocumentoFiscal::CTe)).chaveAcesso,
              QStringLiteral("CTe123"));
    const CabecalhoDocumento c = LeCabecalho(DocumentoFiscalXml::Le(CTe(corpo), TipoDocumentoFiscal::CTe));
    EXPECT_EQ(c.especie, QStringLiteral("57"));
    EXPECT_EQ(c.valorTotal, Decimal::Parse(u"150.50"));
    EXPECT_EQ(c.valorServico, c.valorTotal);
    // The day is the one written in the document, reordered to day/month/year.
    EXPECT_EQ(c.dataEmissao, QStringLiteral("06/01/2012"));
}

TEST(LeItensNFe, NetValueAndTextsAsWritten)
{
    const auto itens = LeItensNFe(DocumentoFiscalXml::Le(
        NFe("<det nItem=\"1\"><prod><cProd>AÇO-1</cProd><xProd>CORAÇÃO BOVINO</xProd><uCom>CX</uCom>"
            "<vProd>100.00</vProd><vFrete>30</vFrete><vDesc>10</vDesc><vOutro>5</vOutro><xPed>2024/15</xPed></prod></det>"
            "<det nItem=\"2\"><prod><vProd>100</vProd><vDesc>0</vDesc><vOutro>12.50</vOutro></prod></det>"),
        TipoDocumentoFiscal::NFe));
    ASSERT_EQ(itens.size(), 2u);
    // Discount is subtracted and other charges are added, but freight stays out: 100 - 10 + 5 =
    // 95, not 125. The second item gives 100 - 0 + 12.50 = 112.50.
    EXPECT_EQ(itens[0].ValorLiquido(), Decimal(95));
    EXPECT_EQ(itens[0].codigo, QStringLiteral("AÇO-1"));
    EXPECT_EQ(itens[0].descricao, QStringLiteral("CORAÇÃO BOVINO"));
    EXPECT_EQ(itens[0].pedido, QStringLiteral("2024/15"));
    EXPECT_EQ(itens[1].ValorLiquido(), Decimal::Parse(u"112.50"));
}
