/*
 * Checks the ESC/P bytes made from a print job, from a whole job down to single letters. The
 * printer tests set the layout, call Abrir, place texts and call Render, which gives the bytes
 * while the job is still open, so nothing has to be sent. One test compares a full job with a
 * stored file; the others compare parts with bytes written out by hand.
 */
#include "PrinterFixture.h"

#include "platform/dotmatrix/EscPRenderer.h"
#include "platform/dotmatrix/TextEncoder.h"

#include <QFile>

namespace platform::dotmatrix::test {
namespace {

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(KORVA_FIXTURES_DIR "/dotmatrix/") + QString::fromLatin1(name));
    // ASSERT_TRUE cannot be used in a function that returns a value. If the file does not open,
    // the result is empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Takes ints so that codes above 127, such as 0xC6, fit in braces without a narrowing error.
// Appending byte by byte keeps zeros, as in ESC W 0.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

using EscPOutput = PrinterFixture;

TEST_F(EscPOutput, SmallJobMatchesTheGoldenBytes)
{
    // At 12 cpi the comp12 of row 2 changes no pitch, so only bold is switched. ImpD ends its 8
    // characters on column 20, so they start at 13. In row 5 the wide characters cover columns 3
    // to 6, leaving one blank before the Z.
    printer.SetFonteTamanhoPadrao(FonteTamanho::S12cpp);
    printer.SetTamanhoQteColunas(82);
    printer.SetTamanhoQteLinhas(24);
    printer.SetTamanhoQteLPP(QteLPP::Oito);
    printer.Abrir();
    printer.Imp(2, 5, "ABC");
    printer.ImpF(2, 67, "10/05/2024", {Fonte::negrito, Fonte::comp12});
    printer.ImpD(3, 20, "1.234,56");
    printer.ImpF(4, 1, QStringLiteral("ção"), {Fonte::comp17});
    printer.Imp(4, 10, "X");  // after condensed text the head is off the grid: ESC $
    printer.ImpF(5, 3, "AB", {Fonte::expandido, Fonte::sublinhado});
    printer.Imp(5, 8, "Z");  // two double-width characters take four columns
    printer.Novapagina();
    printer.Imp(1, 1, "FIM");
    printer.Novapagina();

    EXPECT_EQ(printer.Render(), Fixture("small_job.prn"));
}

TEST_F(EscPOutput, JobHeaderStatesLineSpacingPageLengthAndPitch)
{
    struct Case {
        FonteTamanho fonte;
        QteLPP lpp;
        int linhas;
        QByteArray header;
    };
    // ESC C counts the page in lines of the spacing in force, so ESC 2 (6 per inch) or ESC 0 (8
    // per inch) comes first: 66 lines at 6 make 11 inches. The 17 and 20 cpi pitches are 10 and 12
    // cpi with condensed print (15) on top.
    const Case cases[] = {
        {FonteTamanho::S10cpp, QteLPP::Seis, 66, Bytes({27, '@', 27, '2', 27, 'C', 66, 27, 'P'})},
        {FonteTamanho::S12cpp, QteLPP::Oito, 32, Bytes({27, '@', 27, '0', 27, 'C', 32, 27, 'M'})},
        {FonteTamanho::S17cpp, QteLPP::Oito, 68, Bytes({27, '@', 27, '0', 27, 'C', 68, 27, 'P', 15})},
        {FonteTamanho::S20cpp, QteLPP::Seis, 96, Bytes({27, '@', 27, '2', 27, 'C', 96, 27, 'M', 15})},
    };
    for (const Case& c : cases) {
        printer.SetFonteTamanhoPadrao(c.fonte);
        printer.SetTamanhoQteLPP(c.lpp);
        printer.SetTamanhoQteLinhas(c.linhas);
        printer.Abrir();
        printer.Imp(1, 1, "A");
        EXPECT_EQ(printer.Render(), c.header + "A\r\n\f") << c.linhas;
    }
}

TEST_F(EscPOutput, EachFontSwitchesItsStyleOnAndBackToTheJobsDefault)
{
    struct Case {
        FonteTamanho fonte;
        TTipoFonte style;
        QByteArray on;
        QByteArray off;
    };
    // The bytes depend on the job's own pitch. From 10 cpi, comp20 needs ESC M and 15, and the way
    // back cancels condensed (18) before ESC P. A 20 cpi job already stands on 12 cpi, so comp12
    // only drops condensed and puts it back.
    const Case cases[] = {
        {FonteTamanho::S10cpp, {Fonte::negrito}, Bytes({27, 'E'}), Bytes({27, 'F'})},
        {FonteTamanho::S10cpp, {Fonte::italico}, Bytes({27, '4'}), Bytes({27, '5'})},
        {FonteTamanho::S10cpp, {Fonte::sublinhado}, Bytes({27, '-', 1}), Bytes({27, '-', 0})},
        {FonteTamanho::S10cpp, {Fonte::expandido}, Bytes({27, 'W', 1}), Bytes({27, 'W', 0})},
        {FonteTamanho::S10cpp, {Fonte::comp12}, Bytes({27, 'M'}), Bytes({27, 'P'})},
        {FonteTamanho::S10cpp, {Fonte::comp15}, Bytes({27, 'g'}), Bytes({27, 'P'})},
        {FonteTamanho::S10cpp, {Fonte::comp17}, Bytes({15}), Bytes({18})},
        {FonteTamanho::S10cpp, {Fonte::comp20}, Bytes({27, 'M', 15}), Bytes({18, 27, 'P'})},
        {FonteTamanho::S10cpp, {Fonte::normal}, {}, {}},
        {FonteTamanho::S20cpp, {Fonte::normal}, Bytes({18, 27, 'P'}), Bytes({27, 'M', 15})},
        {FonteTamanho::S20cpp, {Fonte::comp12}, Bytes({18}), Bytes({15})},
        {FonteTamanho::S20cpp, {Fonte::comp20}, {}, {}},
        {FonteTamanho::S17cpp, {Fonte::comp20}, Bytes({27, 'M'}), Bytes({27, 'P'})},
        {FonteTamanho::S12cpp, {Fonte::negrito, Fonte::comp12}, Bytes({27, 'E'}), Bytes({27, 'F'})},
        {FonteTamanho::S12cpp, {Fonte::negrito, Fonte::comp17}, Bytes({27, 'P', 15, 27, 'E'}),
         Bytes({18, 27, 'M', 27, 'F'})},
    };
    int i = 0;
    for (const Case& c : cases) {
        printer.SetFonteTamanhoPadrao(c.fonte);
        printer.Abrir();
        printer.ImpF(1, 1, "T", c.style);
        const QByteArray out = printer.Render();
        // Counts back from the first line end to leave out the header. For bold that is 2 + 1 + 2
        // = 5 bytes.
        const QByteArray line = out.mid(out.indexOf("\r\n") - (c.on.size() + 1 + c.off.size()));
        EXPECT_EQ(line, c.on + "T" + c.off + "\r\n\f") << "case " << i;
        ++i;
    }
}

TEST_F(EscPOutput, GapsInTheJobsPitchAreBlanksAndOffGridGapsUseAbsolutePosition)
{
    printer.SetFonteTamanhoPadrao(FonteTamanho::S20cpp);
    printer.Abrir();
    // comp12 text of 7 characters at column 79 ends 70/120" later; column 105
    // of a 20 cpi form is 624/120" from the margin: ESC $ 312 (1/60").
    printer.ImpF(1, 79, "ABC1234", {Fonte::comp12});
    // The head stands at 468 + 70 = 538/120", so 86/120" remain, which blanks of 6/120" cannot
    // fill exactly.
    printer.Imp(1, 105, "Z");
    const QByteArray out = printer.Render();
    const QByteArray expected = QByteArray(78, ' ') + Bytes({18}) + "ABC1234" + Bytes({15})
                                + Bytes({27, '$', 312 % 256, 312 / 256}) + "Z\r\n\f";
    EXPECT_TRUE(out.endsWith(expected)) << out.toHex().toStdString();
}

TEST_F(EscPOutput, EmptyRowsAreLineFeedsAndEveryPageEndsWithAFormFeed)
{
    printer.Abrir();
    printer.Imp(3, 1, "A");
    printer.Novapagina();
    printer.Novapagina();
    printer.Imp(2, 2, "B");
    const QByteArray out = printer.Render();
    // Two line ends bring the A to row 3. The blank page is a bare form feed, and the last page
    // gets one without a Novapagina.
    EXPECT_TRUE(out.endsWith("\r\n\r\nA\r\n\f\f\r\n B\r\n\f")) << out.toHex().toStdString();
}

TEST(TextEncoder, AccentedLettersFollowTheChosenCodePage)
{
    struct Case {
        CodePage page;
        TipoAcentuacao acentuacao;
        QString text;
        QByteArray bytes;
    };
    // A character the code page lacks becomes '?': the euro sign is missing from Cp850 but is 0x80
    // in Windows-1252. Control codes pass through the encoder unchanged. The last literal is split
    // because "\x0fA" would be read as one hex number.
    const Case cases[] = {
        {CodePage::Cp850, TipoAcentuacao::Transliterate, QStringLiteral("çÇãÃéÁõº"),
         Bytes({0x87, 0x80, 0xC6, 0xC7, 0x82, 0xB5, 0xE4, 0xA7})},
        {CodePage::Windows1252, TipoAcentuacao::Transliterate, QStringLiteral("çÇãÃéÁõº"),
         Bytes({0xE7, 0xC7, 0xE3, 0xC3, 0xE9, 0xC1, 0xF5, 0xBA})},
        {CodePage::Cp850, TipoAcentuacao::SemAcento, QStringLiteral("AÇÃO é Último"), "ACAO e Ultimo"},
        {CodePage::Windows1252, TipoAcentuacao::SemAcento, QStringLiteral("São Paulo"), "Sao Paulo"},
        {CodePage::Cp850, TipoAcentuacao::Transliterate, QStringLiteral("€"), "?"},
        {CodePage::Windows1252, TipoAcentuacao::Transliterate, QStringLiteral("€Ω"), Bytes({0x80, '?'})},
        {CodePage::Windows1252, TipoAcentuacao::Transliterate, QStringLiteral("\x1b\x0f" "A"),
         Bytes({27, 15, 'A'})},
    };
    for (const Case& c : cases) {
        const TextEncoder encoder(c.page, c.acentuacao);
        EXPECT_EQ(encoder.Encode(c.text), c.bytes) << c.text.toStdString();
    }
}

TEST_F(EscPOutput, SemAcentoPrintsBareLettersOnTheForm)
{
    printer.SetAcentuacao(TipoAcentuacao::SemAcento);
    printer.Abrir();
    printer.Imp(1, 1, QStringLiteral("APÓS"));
    EXPECT_TRUE(printer.Render().endsWith("APOS\r\n\f"));
}

}  // namespace
}  // namespace platform::dotmatrix::test
