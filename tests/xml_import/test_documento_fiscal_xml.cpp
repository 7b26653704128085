#include <gtest/gtest.h>

#include "src/xml_import/DadosDocumento.h"
#include "src/xml_import/DocumentoFiscalXml.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;

namespace {

QString Recusa(const QByteArray& bytes, TipoDocumentoFiscal tipo, qint64 limite = 1 << 20)
{
    try {
        DocumentoFiscalXml::Le(bytes, tipo, limite);
    } catch (const EDocumentoRecusado& e) {
        return e.Message();
    }
    return {};
}

struct CasoRecusa {
    const char* nome;
    QByteArray bytes;
    TipoDocumentoFiscal tipo;
    const char* trecho;
};

}  // namespace

TEST(DocumentoFiscalXml, RefusesWhatIsNotAnAuthorisedDocumentOfTheKind)
{
    const QByteArray nfe = NFe("<ide><nNF>1</nNF></ide>");
    const CasoRecusa casos[] = {
        {"doctype", "<?xml version=\"1.0\"?><!DOCTYPE nfeProc><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>",
         TipoDocumentoFiscal::NFe, "DOCTYPE"},
        {"entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
         "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe>&b;</infNFe></NFe></nfeProc>",
         TipoDocumentoFiscal::NFe, "DOCTYPE"},
        {"truncated", nfe.left(nfe.size() / 2), TipoDocumentoFiscal::NFe, "não é um XML válido"},
        {"not xml", "%PDF-1.4 binary", TipoDocumentoFiscal::NFe, "não é um XML válido"},
        {"empty", "", TipoDocumentoFiscal::NFe, "não é um XML válido"},
        {"bare NFe", Amostra(kNFeIcms40).replace("nfeProc", "nfeX"), TipoDocumentoFiscal::NFe, "<nfeX>"},
        {"CT-e read as NF-e", CTe("<ide/>"), TipoDocumentoFiscal::NFe, "não é uma NF-e autorizada"},
        {"NF-e read as CT-e", nfe, TipoDocumentoFiscal::CTe, "não é um CT-e autorizado"},
        {"bare CTe sample", Amostra(kCTeRodoviario), TipoDocumentoFiscal::CTe, "<CTe>"},
        {"foreign namespace", QByteArray(nfe).replace("portalfiscal.inf.br/nfe", "example.org/nfe"),
         TipoDocumentoFiscal::NFe, "não é uma NF-e autorizada"},
    };
    for (const CasoRecusa& caso : casos)
        EXPECT_TRUE(Recusa(caso.bytes, caso.tipo).contains(QString::fromUtf8(caso.trecho))) << caso.nome << ": "
                                                                                           << Recusa(caso.bytes, caso.tipo).toStdString();
}

TEST(DocumentoFiscalXml, RefusesADocumentAboveTheSizeCap)
{
    const QByteArray bytes = Amostra(kNFeIcms40);
    EXPECT_TRUE(Recusa(bytes, TipoDocumentoFiscal::NFe, bytes.size() - 1).contains(QStringLiteral("acima do limite")));
    EXPECT_TRUE(Recusa(bytes, TipoDocumentoFiscal::NFe, bytes.size()).isEmpty());
}

TEST(DocumentoFiscalXml, ReadsEverySampleNFeWithProtocolAndSignature)
{
    for (const QString& amostra : {kNFeIcms40, kNFeEmitenteCpf, kNFeSimples, kNFeSemAssinatura}) {
        const QByteArray bytes = Amostra(amostra);
        ASSERT_FALSE(bytes.isEmpty()) << amostra.toStdString();
        const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe);
        EXPECT_EQ(doc.Bytes(), bytes) << "kept byte for byte";
        EXPECT_TRUE(amostra.contains(doc.Informacoes().Atributo("Id").mid(3))) << amostra.toStdString();
    }
}

TEST(DocumentoFiscalXml, FindsElementsByLocalNameInTheDocumentNamespaceOnly)
{
    const QByteArray bytes =
        "<n:nfeProc xmlns:n=\"http://www.portalfiscal.inf.br/nfe\"><n:NFe><n:infNFe Id=\"NFe1\">"
        "<ide xmlns=\"urn:other\"><nNF>9</nNF></ide><n:ide><n:nNF>7</n:nNF></n:ide>"
        "<n:emit><n:xNome>A &amp; B Ç</n:xNome></n:emit></n:infNFe></n:NFe></n:nfeProc>";
    const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe);
    const NoXml inf = doc.Informacoes();
    EXPECT_EQ(inf.Texto("ide/nNF"), QStringLiteral("7"));
    EXPECT_EQ(inf.Texto("emit/xNome"), QStringLiteral("A & B Ç"));
    EXPECT_EQ(inf.Texto("emit/CNPJ"), QString());
    EXPECT_FALSE(inf.Filho("nada/mais").Existe());
}

TEST(DocumentoFiscalXml, ReadingAddsNothingToTheDocument)
{
    const QByteArray bytes = NFe("<ide><nNF>1</nNF></ide>");
    const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe);
    EXPECT_TRUE(doc.Informacoes().Texto("cobr/dup/vDup").isEmpty());
    EXPECT_TRUE(doc.Informacoes().Filhos("det").empty());
    EXPECT_FALSE(doc.Informacoes().Filho("cobr").Existe()) << "a missing element is not created by a read";
    EXPECT_EQ(doc.Bytes(), bytes);
}

TEST(VinculaDocumento, KindIsExactlyNFEOtherwiseCTe)
{
    const QByteArray nfe = Amostra(kNFeIcms40);
    EXPECT_EQ(VinculaDocumento(nfe, QStringLiteral("NFE")).cnpjEmitente, QStringLiteral("75335849000115"));
    EXPECT_THROW(VinculaDocumento(nfe, QStringLiteral("nfe")), EDocumentoRecusado);
}

TEST(VinculaDocumento, TaxNumbersFallBackToTheCpf)
{
    const QByteArray pessoa = NFe("<emit><CPF>12345678909</CPF></emit><dest><CPF>98765432100</CPF></dest>");
    const DocumentoVinculado nfe = VinculaDocumento(pessoa, QStringLiteral("NFE"));
    EXPECT_EQ(nfe.cnpjEmitente, QStringLiteral("12345678909"));
    EXPECT_EQ(nfe.cnpjDestinatario, QStringLiteral("98765432100"));

    const DocumentoVinculado cte =
        VinculaDocumento(CTe("<emit><CPF>12345678909</CPF></emit><dest><CPF>98765432100</CPF></dest>"),
                         QStringLiteral("CTE"));
    EXPECT_EQ(cte.cnpjEmitente, QString()) << "a CT-e issuer is read by CNPJ only";
    EXPECT_EQ(cte.cnpjDestinatario, QStringLiteral("98765432100"));
}
