/*
 * Exercises the way from the raw bytes of a fiscal document to typed values. Le either returns a
 * document that keeps its bytes or throws a refusal, whose message the tests compare by fragments.
 * Elements are then searched below the information node, and VinculaDocumento chooses the kind
 * from a text and extracts the tax numbers. Tests that need sample files begin with
 * KORVA_PULA_SEM_AMOSTRAS_PUBLICAS; the others build small documents in place.
 */
#include <gtest/gtest.h>

#include "src/xml_import/DadosDocumento.h"
#include "src/xml_import/DocumentoFiscalXml.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;

namespace {

// Turns a refusal into its message and an accepted document into an empty string, so one call can
// check both outcomes. Other exceptions pass through and fail the test. The default limit of 1 <<
// 20 is 1,048,576 bytes.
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
    // A UTF-8 fragment of the expected message, not the whole text.
    const char* trecho;
};

}  // namespace

TEST(DocumentoFiscalXml, RefusesWhatIsNotAnAuthorisedDocumentOfTheKind)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const QByteArray nfe = NFe("<ide><nNF>1</nNF></ide>");
    // A DOCTYPE is refused by its mere presence, with or without entities. Replacing "nfeProc"
    // changes the opening and closing tags alike, so that case stays well-formed and fails only
    // for its root element. QByteArray(nfe) makes a copy because replace works in place and nfe is
    // used again.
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
    // An accepted document gives an empty message, which contains no fragment, so a missing
    // refusal fails here as well.
    for (const CasoRecusa& caso : casos)
        EXPECT_TRUE(Recusa(caso.bytes, caso.tipo).contains(QString::fromUtf8(caso.trecho))) << caso.nome << ": "
                                                                                           << Recusa(caso.bytes, caso.tipo).toStdString();
}

TEST(DocumentoFiscalXml, RefusesADocumentAboveTheSizeCap)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const QByteArray bytes = Amostra(kNFeIcms40);
    // The limit is inclusive: a document of exactly that many bytes is read, and one byte less of
    // allowance refuses it.
    EXPECT_TRUE(Recusa(bytes, TipoDocumentoFiscal::NFe, bytes.size() - 1).contains(QStringLiteral("acima do limite")));
    EXPECT_TRUE(Recusa(bytes, TipoDocumentoFiscal::NFe, bytes.size()).isEmpty());
}

TEST(DocumentoFiscalXml, ReadsEverySampleNFeWithProtocolAndSignature)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    for (const QString& amostra : {kNFeIcms40, kNFeEmitenteCpf, kNFeSimples, kNFeSemAssinatura}) {
        const QByteArray bytes = Amostra(amostra);
        // Stops here with the sample's name if the file could not be read, before Le refuses the
        // empty bytes.
        ASSERT_FALSE(bytes.isEmpty()) << amostra.toStdString();
        const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe);
        EXPECT_EQ(doc.Bytes(), bytes) << "kept byte for byte";
        // mid(3) drops the letters "NFe" in front of the key; the rest must appear in the sample's
        // file name.
        EXPECT_TRUE(amostra.contains(doc.Informacoes().Atributo("Id").mid(3))) << amostra.toStdString();
    }
}

TEST(DocumentoFiscalXml, FindsElementsByLocalNameInTheDocumentNamespaceOnly)
{
    // The first ide belongs to another namespace and holds 9, the second holds 7. A search by
    // local name alone would stop at the 9, and one that insisted on names without a prefix would
    // find neither.
    const QByteArray bytes =
        "<n:nfeProc xmlns:n=\"http://www.portalfiscal.inf.br/nfe\"><n:NFe><n:infNFe Id=\"NFe1\">"
        "<ide xmlns=\"urn:other\"><nNF>9</nNF></ide><n:ide><n:nNF>7</n:nNF></n:ide>"
        "<n:emit><n:xNome>A &amp; B Ç</n:xNome></n:emit></n:infNFe></n:NFe></n:nfeProc>";
    const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe);
    const NoXml inf = doc.Informacoes();
    EXPECT_EQ(inf.Texto("ide/nNF"), QStringLiteral("7"));
    EXPECT_EQ(inf.Texto("emit/xNome"), QStringLiteral("A & B Ç"));
    EXPECT_EQ(inf.Texto("emit/CNPJ"), QString());
    // A path may run through elements that do not exist; the result is a node that reports so, not
    // an error.
    EXPECT_FALSE(inf.Filho("nada/mais").Existe());
}

TEST(DocumentoFiscalXml, ReadingAddsNothingToTheDocument)
{
    const QByteArray bytes = NFe("<ide><nNF>1</nNF></ide>");
    const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe);
    // Three levels are asked for and even the first is missing; the check on "cobr" two lines
    // below shows that the search did not leave it behind.
    EXPECT_TRUE(doc.Informacoes().Texto("cobr/dup/vDup").isEmpty());
    EXPECT_TRUE(doc.Informacoes().Filhos("det").empty());
    EXPECT_FALSE(doc.Informacoes().Filho("cobr").Existe()) << "a missing element is not created by a read";
    EXPECT_EQ(doc.Bytes(), bytes);
}

// A document is read by the encoding it declares, and what that encoding
// does not allow is refused naming the line: nothing becomes U+FFFD, nothing
// is cut at a NUL, no entity stays as literal text.
TEST(DocumentoFiscalXml, DecodesTheDeclaredEncodingAndRefusesWhatItDoesNotAllow)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const QByteArray cp1252 =
        Amostra(QStringLiteral("nfe-codificacao/26180875335849000115550010000016871192213331-nfe-windows-1252.xml"));
    ASSERT_FALSE(cp1252.isEmpty());
    const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(cp1252, TipoDocumentoFiscal::NFe);
    EXPECT_EQ(doc.Bytes(), cp1252) << "kept as received";
    const std::vector<ItemDocumento> itens = LeItensNFe(doc);
    ASSERT_FALSE(itens.empty());
    // The curly quotes, the dash and the euro sign lie between 0x80 and 0x9F in windows-1252,
    // where ISO-8859-1 has control characters, so mixing up the two encodings would show here.
    EXPECT_EQ(itens.front().descricao, QStringLiteral("AÇÚCAR “CRISTAL” – 5 kg € 1"));
    // The rest reads as the UTF-8 original does.
    const DocumentoFiscalXml original = DocumentoFiscalXml::Le(Amostra(kNFeIcms40), TipoDocumentoFiscal::NFe);
    EXPECT_EQ(doc.Informacoes().Texto("emit/xNome"), original.Informacoes().Texto("emit/xNome"));
    EXPECT_EQ(itens.at(1).descricao, LeItensNFe(original).at(1).descricao);

    const auto nfe = [](const QByteArray& nome, const char* declaracao = "UTF-8") {
        return QByteArray(NFe("<ide><nNF>1</nNF></ide>\n<emit><xNome>" + nome + "</xNome></emit>"))
            .replace("encoding=\"UTF-8\"", QByteArray("encoding=\"") + declaracao + "\"");
    };
    // In ISO-8859-1 the bytes 0xC7 and 0xDA are "Ç" and "Ú"; the same bytes under a UTF-8
    // declaration are the first refused case below.
    EXPECT_EQ(DocumentoFiscalXml::Le(nfe("A\xC7\xDA CAR", "ISO-8859-1"), TipoDocumentoFiscal::NFe)
                  .Informacoes().Texto("emit/xNome"),
              QStringLiteral("AÇÚ CAR"));
    // 199 is 0xC7, so a decimal and a hexadecimal reference are both decoded. Inside CDATA "&#0;"
    // is plain text and no reference, so it is not refused; the expected text ends before that
    // section.
    EXPECT_EQ(DocumentoFiscalXml::Le(nfe("A&#199;&#xDA;&lt;&amp;<![CDATA[&#0;]]>"), TipoDocumentoFiscal::NFe)
                  .Informacoes().Texto("emit/xNome"),
              QStringLiteral("AÇÚ<&"));
    // 0xC0 0xAF is a two-byte form of "/", which UTF-8 forbids; 0xED 0xA0 0x80 would encode the
    // surrogate U+D800; 0xE2 0x82 lacks its third byte. The raw NUL needs the explicit length 5,
    // because a plain C string would end at "AB". Encoding names are reported in lower case.
    const CasoRecusa casos[] = {
        {"invalid UTF-8", nfe("A\xC7\xDA CAR"), TipoDocumentoFiscal::NFe, "na linha 2 um byte que não é UTF-8 válido (0xc7)"},
        {"overlong", nfe("A\xC0\xAF"), TipoDocumentoFiscal::NFe, "linha 2 um byte que não é UTF-8"},
        {"encoded surrogate", nfe("A\xED\xA0\x80"), TipoDocumentoFiscal::NFe, "linha 2 um byte que não é UTF-8"},
        {"truncated sequence", nfe("A\xE2\x82"), TipoDocumentoFiscal::NFe, "linha 2 um byte que não é UTF-8"},
        {"NUL reference", nfe("AB&#0;CD"), TipoDocumentoFiscal::NFe, "linha 2 a referência \"&#0;\""},
        {"past U+10FFFF", nfe("AB&#x110000;"), TipoDocumentoFiscal::NFe, "\"&#x110000;\", que não é um caractere"},
        {"surrogate reference", nfe("AB&#xD800;"), TipoDocumentoFiscal::NFe, "\"&#xD800;\""},
        {"control reference", nfe("AB&#1;"), TipoDocumentoFiscal::NFe, "\"&#1;\""},
        {"undeclared entity", nfe("AB&xxe;"), TipoDocumentoFiscal::NFe, "linha 2 \"&xxe;\", uma entidade não declarada"},
        {"raw control byte", nfe("AB\x01"), TipoDocumentoFiscal::NFe, "linha 2 um caractere de controle (0x01)"},
        {"raw NUL", nfe(QByteArray("AB\0CD", 5)), TipoDocumentoFiscal::NFe, "caractere de controle (0x00)"},
        {"undefined windows-1252 byte", nfe("A\x81", "windows-1252"), TipoDocumentoFiscal::NFe, "linha 2 o byte 0x81"},
        {"unknown encoding", nfe("A", "EBCDIC-XYZ"), TipoDocumentoFiscal::NFe, "codificação \"ebcdic-xyz\""},
    };
    for (const CasoRecusa& caso : casos)
        EXPECT_TRUE(Recusa(caso.bytes, caso.tipo).contains(QString::fromUtf8(caso.trecho)))
            << caso.nome << ": " << Recusa(caso.bytes, caso.tipo).toStdString();
}

// The text is checked a word at a time: wherever a byte falls against the
// word's edges, a control byte, a comment or CDATA opening and an entity are
// each seen as the byte-by-byte reading sees them.
TEST(DocumentoFiscalXml, ChecksEachByteWhereverItFallsInTheText)
{
    const auto nfe = [](const QByteArray& nome) {
        return QByteArray(NFe("<ide><nNF>1</nNF></ide>\n<emit><xNome>" + nome + "</xNome></emit>"));
    };
    // Each round moves what follows by one byte. With words of eight bytes, the 40 lengths put it
    // at each offset five times, whatever position the text itself starts at.
    for (int antes = 0; antes < 40; ++antes) {
        const QByteArray texto(antes, 'x');
        SCOPED_TRACE(antes);
        // "&#0;" and "&x;" would be refused in ordinary text; inside CDATA, and in the comment of
        // the next check, they are just characters. The final "y" makes the check return to
        // ordinary text afterwards.
        EXPECT_EQ(Recusa(nfe(texto + "<![CDATA[&#0;&x;]]>y"), TipoDocumentoFiscal::NFe), QString());
        EXPECT_EQ(Recusa(nfe(texto + "<!-- &x; -->y"), TipoDocumentoFiscal::NFe), QString());
        // Tab, carriage return and line feed are the control characters XML allows, and "!" or "?"
        // open nothing without a "<" before them.
        EXPECT_EQ(Recusa(nfe(texto + "!?\t\r\n&amp;"), TipoDocumentoFiscal::NFe), QString());
        EXPECT_TRUE(Recusa(nfe(texto + "\x01"), TipoDocumentoFiscal::NFe).contains(QStringLiteral("(0x01)")));
        // A comment hides references but not control bytes: those are refused there too.
        EXPECT_TRUE(Recusa(nfe(texto + "<!-- a\x02 -->"), TipoDocumentoFiscal::NFe).contains(QStringLiteral("(0x02)")));
        // 0x1f is the last control byte before the blank, and it stands right against the "<" that
        // opens the CDATA.
        EXPECT_TRUE(Recusa(nfe(texto + "\x1f<![CDATA[]]>"), TipoDocumentoFiscal::NFe).contains(QStringLiteral("(0x1f)")));
        EXPECT_TRUE(Recusa(nfe(texto + "&xxe;"), TipoDocumentoFiscal::NFe).contains(QStringLiteral("entidade não declarada")));
        EXPECT_TRUE(Recusa(nfe(texto + "&#1;"), TipoDocumentoFiscal::NFe).contains(QStringLiteral("\"&#1;\"")));
    }
}

// vNF beyond any number: refused at the load, so nothing is imported.
TEST(DocumentoFiscalXml, AnAmountBeyond38DigitsIsRefusedAtTheLoad)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    QByteArray bytes = Amostra(kNFeIcms40);
    // The 5 is the length of "<vNF>", so the index points at the first digit and only the amount
    // is replaced.
    const qsizetype inicio = bytes.indexOf("<vNF>") + 5;
    bytes.replace(inicio, bytes.indexOf("</vNF>") - inicio, "300000000000000000000000000000000000000");
    // Linking succeeds, since it does not convert the amount. The refusal comes from LeCabecalho,
    // and as EConvertError, not as EDocumentoRecusado.
    const DocumentoVinculado vinculado = VinculaDocumento(bytes, QStringLiteral("NFE"));
    try {
        LeCabecalho(vinculado.documento);
        ADD_FAILURE() << "a 39-digit vNF was read";
    } catch (const platform::EConvertError& erro) {
        EXPECT_TRUE(erro.Message().contains(QStringLiteral("'300000000000000000000000000000000000000' não cabe em um "
                                                           "valor numérico")))
            << erro.Message().toStdString();
    }
}

TEST(VinculaDocumento, KindIsExactlyNFEOtherwiseCTe)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const QByteArray nfe = Amostra(kNFeIcms40);
    EXPECT_EQ(VinculaDocumento(nfe, QStringLiteral("NFE")).cnpjEmitente, QStringLiteral("75335849000115"));
    // Lower-case "nfe" is not "NFE", so the document is read as a CT-e and its NF-e root is
    // refused.
    EXPECT_THROW(VinculaDocumento(nfe, QStringLiteral("nfe")), EDocumentoRecusado);
}

TEST(VinculaDocumento, TaxNumbersFallBackToTheCpf)
{
    // Neither party has a CNPJ, so both numbers can come only from the CPF.
    const QByteArray pessoa = NFe("<emit><CPF>12345678909</CPF></emit><dest><CPF>98765432100</CPF></dest>");
    const DocumentoVinculado nfe = VinculaDocumento(pessoa, QStringLiteral("NFE"));
    EXPECT_EQ(nfe.cnpjEmitente, QStringLiteral("12345678909"));
    EXPECT_EQ(nfe.cnpjDestinatario, QStringLiteral("98765432100"));

    const DocumentoVinculado cte =
        VinculaDocumento(CTe("<emit><CPF>12345678909</CPF></emit><dest><CPF>98765432100</CPF></dest>"),
                         QStringLiteral("CTE"));
    // The fallback is not symmetric: in a CT-e it applies to the recipient, while the issuer stays
    // empty although a CPF is present.
    EXPECT_EQ(cte.cnpjEmitente, QString()) << "a CT-e issuer is read by CNPJ only";
    EXPECT_EQ(cte.cnpjDestinatario, QStringLiteral("98765432100"));
}

// The children of an element listed once answer as a search by name does: a
// foreign element of the same name is skipped, a child redeclaring the
// document's namespace counts, a prefix does not matter, a missing one is empty.
TEST(FilhosXml, AnswersAsTheSearchByName)
{
    // The foreign cProd comes before the right one, so taking the first match by name would give
    // "X". xProd appears twice to fix which one counts, and uCom exists only in a foreign
    // namespace.
    const QByteArray bytes =
        "<n:nfeProc xmlns:n=\"http://www.portalfiscal.inf.br/nfe\"><n:NFe><n:infNFe Id=\"NFe1\">"
        "<n:prod><cProd xmlns=\"urn:other\">X</cProd><n:cProd>10</n:cProd>"
        "<qCom xmlns=\"http://www.portalfiscal.inf.br/nfe\">2.5</qCom><n:xProd>Boi</n:xProd>"
        "<n:xProd>segundo</n:xProd><outro:uCom xmlns:outro=\"urn:other\">KG</outro:uCom></n:prod>"
        "</n:infNFe></n:NFe></n:nfeProc>";
    const DocumentoFiscalXml doc = DocumentoFiscalXml::Le(bytes, TipoDocumentoFiscal::NFe);
    const NoXml prod = doc.Informacoes().Filho("prod");
    const FilhosXml filhos(prod);
    struct Caso {
        const char* nome;
        const char* texto;
    };
    // Of the repeated xProd the first counts. uCom and vProd are both empty, one because it is
    // foreign and the other because it is missing.
    for (const Caso& c : {Caso{"cProd", "10"}, Caso{"qCom", "2.5"}, Caso{"xProd", "Boi"}, Caso{"uCom", ""},
                          Caso{"vProd", ""}}) {
        EXPECT_EQ(filhos.Texto(c.nome), QString::fromUtf8(c.texto)) << c.nome;
        // Compared with the search by name as well as with the fixed text, so the two ways of
        // reading cannot drift apart unnoticed.
        EXPECT_EQ(filhos.Texto(c.nome), prod.Texto(c.nome)) << c.nome;
        EXPECT_EQ(filhos.Filho(c.nome).Existe(), prod.Filho(c.nome).Existe()) << c.nome;
    }
    // A list made from a missing element is allowed and simply has no children, so callers need
    // not test the parent first.
    const FilhosXml nenhum(doc.Informacoes().Filho("nada"));
    EXPECT_TRUE(nenhum.Texto("cProd").isEmpty());
    EXPECT_FALSE(nenhum.Filho("cProd").Existe());
}
