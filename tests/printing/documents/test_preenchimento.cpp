/*
 * Fills <<NAME>> placeholders at two levels: directly in lists of text runs through
 * SubstituiEmTrechos, and in whole DOCX and ODT packages through PreenchePacote. A package test
 * builds its bytes in memory, fills them, then takes a part back out with ParteDoPacote to compare
 * it. Refusals arrive as platform::Exception, and Recusa turns them into text so that the
 * size-limit tests can compare the wording. The tests share only constant strings, so they can run
 * in any order.
 */
#include "src/printing/documents/PreenchimentoDocumento.h"
#include "tests/printing/documents/PacoteTeste.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace korva::impressao;
using korva::teste::DocxCom;
using korva::teste::OdtCom;
using korva::teste::ParteDoPacote;
using korva::teste::TextoDosParagrafos;

namespace {

// trechos and esperado have the same length: a run emptied by a replacement stays in the list as
// an empty string, so each result still belongs to its own run.
struct CasoTrechos {
    const char* nome;
    QStringList trechos;
    // The cases with A and B depend on A being filled before B: a <<B>> brought in by A's value is
    // still found, while an <<A>> brought in by B's value comes too late.
    Substituicoes valores;
    QStringList esperado;
};

class SubstituicaoEmTrechos : public testing::TestWithParam<CasoTrechos> {};

TEST_P(SubstituicaoEmTrechos, ReplacesAsTheRuleSays)
{
    const CasoTrechos& c = GetParam();
    // The case name is printed on failure because the generated test names carry only an index.
    EXPECT_EQ(SubstituiEmTrechos(c.trechos, c.valores), c.esperado) << c.nome;
}

// The value lands in the run where its placeholder opens, and the other runs lose only their
// share: "Sr. <", "<NO", "ME>> fim" become "Sr. Ana", "", " fim". After a replacement the search
// must go on behind the inserted value, or a value holding its own placeholder would be replaced
// without end. In the last case the literal is cut after \x01 because the hex escape would
// otherwise take in the b as a further digit.
INSTANTIATE_TEST_SUITE_P(
    Casos, SubstituicaoEmTrechos,
    testing::Values(
        CasoTrechos{"one run", {"Sr. <<NOME>>, bem-vindo"}, {{"NOME", "Ana"}}, {"Sr. Ana, bem-vindo"}},
        // Word splits a typed placeholder over runs when its format or the
        // spelling check changes in the middle.
        CasoTrechos{"split over three runs", {"Sr. <", "<NO", "ME>> fim"}, {{"NOME", "Ana"}}, {"Sr. Ana", "", " fim"}},
        CasoTrechos{"five occurrences", {"<<NOME>><<NOME>>", "-<<NOME>>-<<NOME>>-<<NOME>>"}, {{"NOME", "x"}},
                    {"xx", "-x-x-x"}},
        CasoTrechos{"value holding its placeholder is filled once", {"<<NOME>> e <<NOME>>"},
                    {{"NOME", "<<NOME>>!"}}, {"<<NOME>>! e <<NOME>>!"}},
        CasoTrechos{"a later placeholder in a value is filled again", {"<<A>>"}, {{"A", "<<B>>"}, {"B", "2"}}, {"2"}},
        CasoTrechos{"an earlier placeholder in a later value stays", {"<<A>> <<B>>"}, {{"A", "1"}, {"B", "<<A>>"}},
                    {"1 <<A>>"}},
        CasoTrechos{"lower-case column name", {"<<NOME>>"}, {{"nome", "Ana"}}, {"Ana"}},
        CasoTrechos{"null gives empty", {"[<<OBS>>]"}, {{"OBS", QString()}}, {"[]"}},
        CasoTrechos{"unknown placeholder stays", {"<<OUTRO>>"}, {{"NOME", "Ana"}}, {"<<OUTRO>>"}},
        CasoTrechos{"control characters dropped", {"<<N>>"}, {{"N", QString("a\x01" "b")}}, {"ab"}}));

TEST(PreenchimentoPacote, DocxPlaceholderSplitOverRunsIsFilledAndValuesStayAsTyped)
{
    // The placeholder breaks inside its name, and the second run has its own bold property, so the
    // text has to be matched across two separate w:t elements.
    const QByteArray modelo = DocxCom(
        "<w:p><w:r><w:t>Cliente: &lt;&lt;NO</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ME&gt;&gt;</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Data: &lt;&lt;DATA&gt;&gt;</w:t></w:r></w:p>");
    const QByteArray cheio = PreenchePacote(modelo, FormatoDocumento::Docx,
                                            {{"NOME", "A & <B> \"c\""}, {"DATA", "19/12/2026"}});
    const QByteArray xml = ParteDoPacote(cheio, "word/document.xml");
    // Read through an XML parser the value must come out exactly as typed, with one line per
    // paragraph.
    EXPECT_EQ(TextoDosParagrafos(xml, "w:p", ".//w:t/text()"),
              QString("Cliente: A & <B> \"c\"\nData: 19/12/2026"));
    // The raw bytes are checked as well, since the value has to be escaped when it is written into
    // the part.
    EXPECT_TRUE(xml.contains("A &amp; &lt;B&gt;")) << xml.constData();
    // The other parts are carried over untouched.
    EXPECT_EQ(ParteDoPacote(cheio, "[Content_Types].xml"), QByteArray("<?xml version=\"1.0\"?><Types/>"));
}

TEST(PreenchimentoPacote, DocxKeepsSpacesOfAFilledRun)
{
    const QByteArray cheio = PreenchePacote(DocxCom("<w:p><w:r><w:t>&lt;&lt;A&gt;&gt;</w:t></w:r></w:p>"),
                                            FormatoDocumento::Docx, {{"A", " x "}});
    const QByteArray xml = ParteDoPacote(cheio, "word/document.xml");
    // Word drops leading and trailing spaces of a w:t that lacks xml:space="preserve", so the
    // filled " x " needs both the attribute and its spaces.
    EXPECT_TRUE(xml.contains("xml:space=\"preserve\">") && xml.contains("> x <")) << xml.constData();
}

TEST(PreenchimentoPacote, OdtSpansAreFilled)
{
    // The opening and closing brackets are divided between the paragraph's own text and a nested
    // span, so text at different depths must be joined in document order. The heading shows that
    // text:h is filled like text:p.
    const QByteArray valido = OdtCom(
        "<text:p>Sr. &lt;<text:span>&lt;NOME&gt;</text:span>&gt; de &lt;&lt;CIDADE&gt;&gt;</text:p>"
        "<text:h>&lt;&lt;CIDADE&gt;&gt;</text:h>");
    const QByteArray cheio = PreenchePacote(valido, FormatoDocumento::Odt, {{"NOME", "Ana"}, {"CIDADE", "Lins"}});
    EXPECT_EQ(TextoDosParagrafos(ParteDoPacote(cheio, "content.xml"), "*[self::text:p or self::text:h]",
                                 ".//text()"),
              QString("Sr. Ana de Lins\nLins"));
    EXPECT_EQ(ParteDoPacote(cheio, "mimetype"), QByteArray("application/vnd.oasis.opendocument.text"));
}

TEST(PreenchimentoPacote, NotAPackageOrBrokenXmlIsRefused)
{
    // Not a zip at all, so this fails before any part can be looked up.
    EXPECT_THROW(PreenchePacote("isto não é um zip", FormatoDocumento::Docx, {}), platform::Exception);
    // No bytes, or an archive of no part: no document (the first ended the process).
    for (const FormatoDocumento formato : {FormatoDocumento::Docx, FormatoDocumento::Odt}) {
        EXPECT_THROW(PreenchePacote(QByteArray(), formato, {}), platform::Exception);
        // An archive of no part is its end record alone (the zip format's "PK\5\6" and 18 zero bytes).
        EXPECT_THROW(PreenchePacote(QByteArray("PK\x05\x06") + QByteArray(18, '\0'), formato, {}), platform::Exception);
    }
    // The zip itself is sound here and w:t is never closed, so the refusal has to come from the
    // XML.
    const QByteArray quebrado = DocxCom("<w:p><w:r><w:t>aberto");
    EXPECT_THROW(PreenchePacote(quebrado, FormatoDocumento::Docx, {}), platform::Exception);
    // Outro is what FormatoPorNome gives for an extension such as .doc, and it is refused even
    // though the bytes are a readable package.
    EXPECT_THROW(PreenchePacote(DocxCom(""), FormatoDocumento::Outro, {}), platform::Exception);
}

TEST(PreenchimentoPacote, FormatByExtension)
{
    // The extension is compared without regard to case, and .doc does not pass for .docx.
    EXPECT_EQ(FormatoPorNome("Contrato.DOCX"), FormatoDocumento::Docx);
    EXPECT_EQ(FormatoPorNome("termo.odt"), FormatoDocumento::Odt);
    EXPECT_EQ(FormatoPorNome("velho.doc"), FormatoDocumento::Outro);
}

}  // namespace

namespace {

// Returns the refusal message, or a fixed mark when the package was filled; the filled bytes are
// dropped. Other exception types are not caught and fail the calling test.
QString Recusa(const QByteArray& pacote, FormatoDocumento formato = FormatoDocumento::Docx)
{
    try {
        PreenchePacote(pacote, formato, {{"NOME", "Ana"}});
    } catch (const platform::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<preenchido>");
}

const std::string kInicioDocx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                                "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
const std::string kFimDocx = "</w:body></w:document>";

}  // namespace

TEST(PreenchimentoPacote, ParteQueDizTerUmGigabyteERecusadaSemSerLida)
{
    // A few hundred bytes whose headers claim a 1 GB document part.
    const QByteArray modelo = korva::teste::ComTamanhoDeclarado(
        DocxCom("<w:p><w:r><w:t>&lt;&lt;NOME&gt;&gt;</w:t></w:r></w:p>"), "word/document.xml", 1073741824u);
    // Shows that the package is tiny, so the size in the message below can only come from the
    // headers.
    ASSERT_LT(modelo.size(), 1024);
    // The whole message is compared, so changing the cap of 33554432 bytes (32 * 1024 * 1024) or
    // its wording means changing these strings. The cap is inclusive: a part declaring exactly
    // that size gets past this check and fails later with a different message.
    EXPECT_EQ(Recusa(modelo), QString::fromUtf8("O modelo de documento tem uma parte de 1073741824 bytes, acima do "
                                                "limite de 33554432 bytes, e não foi preenchido."));
    // The same part claiming its cap is read, and found not to hold what it claims.
    EXPECT_EQ(Recusa(korva::teste::ComTamanhoDeclarado(DocxCom("<w:p/>"), "word/document.xml", 33554432u)),
              QString::fromUtf8("O arquivo do modelo não é um documento válido."));
}

TEST(PreenchimentoPacote, PartesQueJuntasPassamDoLimiteDoModeloSaoRecusadas)
{
    // Five honest parts of 30 MB, each below the part's cap: 150 MB of text in a
    // package of a few hundred kilobytes.
    const std::string parte = kInicioDocx + std::string(30u * 1024 * 1024, ' ') + kFimDocx;
    // Each part is a little over 31457280 bytes, under the part's cap of 33554432. Five add up to
    // about 157 million, over the model's 134217728, while four reach about 126 million and fit.
    const QByteArray bomba = korva::teste::PacoteCom({{"word/document.xml", parte},
                                                      {"word/header1.xml", parte},
                                                      {"word/header2.xml", parte},
                                                      {"word/footer1.xml", parte},
                                                      {"word/footer2.xml", parte}});
    ASSERT_LT(bomba.size(), 2 * 1024 * 1024);
    const QString texto = Recusa(bomba);
    // Only the start and end of the message are compared; the byte count between them is left
    // open.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("O modelo de documento tem "))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QString::fromUtf8(" bytes em suas partes de texto, acima do limite de 134217728 bytes, "
                                                 "e não foi preenchido.")))
        << texto.toStdString();
    // Four of them (120 MB) are within the model's cap and filled.
    const QByteArray quatro = korva::teste::PacoteCom({{"word/document.xml", parte},
                                                       {"word/header1.xml", parte},
                                                       {"word/header2.xml", parte},
                                                       {"word/footer1.xml", parte}});
    // These parts hold no placeholder, so the mark means only that nothing was refused.
    EXPECT_EQ(Recusa(quatro), QStringLiteral("<preenchido>"));
}

TEST(PreenchimentoPacote, ParteQueDizSerPequenaMasDaMaisQueOLimiteERecusada)
{
    const std::string parte = kInicioDocx + std::string(40u * 1024 * 1024, ' ') + kFimDocx;
    // The declared 1000 bytes pass a check of the headers, so the cap must also hold while the 40
    // MB are being inflated.
    const QByteArray modelo = korva::teste::ComTamanhoDeclarado(korva::teste::PacoteCom({{"word/document.xml", parte}}),
                                                                "word/document.xml", 1000u);
    // Unlike the message for a declared size, this one gives no part size, as reading stops before
    // the real one is known.
    const QString texto = Recusa(modelo);
    // Stopped at the cap: the rest is never inflated.
    EXPECT_EQ(texto, QString::fromUtf8("O modelo de documento tem uma parte acima do limite de 33554432 bytes e não foi "
                                       "preenchido."));
}

TEST(PreenchimentoPacote, ModeloDeCemMilNiveisEPreenchidoNosDoisFormatos)
{
    // 100,000 nested paragraphs around the placeholder: walked without
    // recursion, and the package read back whole after its parts changed.
    std::string aninhado;
    for (int i = 0; i < 100000; ++i)
        aninhado += "<w:p>";
    aninhado += "<w:r><w:t>&lt;&lt;NOME&gt;&gt;</w:t></w:r>";
    for (int i = 0; i < 100000; ++i)
        aninhado += "</w:p>";
    const std::string documento = kInicioDocx + aninhado + kFimDocx;
    const std::string conteudo =
        "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text><text:p>&lt;&lt;NOME&gt;"
        "&gt;</text:p></office:text></office:body></office:document-content>";
    // One package carries both main parts, so the format argument alone decides which of them is
    // filled.
    const QByteArray modelo = korva::teste::PacoteCom({{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
                                                       {"word/document.xml", documento},
                                                       {"content.xml", conteudo}});
    const QByteArray docx = PreenchePacote(modelo, FormatoDocumento::Docx, {{"NOME", "Ana"}});
    // The closing tags after the value show that the nesting around it was kept.
    EXPECT_TRUE(ParteDoPacote(docx, "word/document.xml").contains(">Ana</w:t></w:r></w:p></w:p>"));
    const QByteArray odt = PreenchePacote(modelo, FormatoDocumento::Odt, {{"NOME", "Ana"}});
    EXPECT_TRUE(ParteDoPacote(odt, "content.xml").contains("<text:p>Ana</text:p>"));
    // Filling as ODT leaves the DOCX part alone. Its escaped placeholder takes 20 bytes and "Ana"
    // takes 3, so a filled part would differ in size.
    EXPECT_EQ(ParteDoPacote(odt, "word/document.xml").size(), qsizetype(documento.size()));
}
