/*
 * Checks where texts land on the pages of a job before anything is turned into printer bytes. Each
 * test opens a job with Abrir, places texts by row and column, and reads the result back through
 * Documento, as row text or as single cells with their fonts. The rest covers page breaks and the
 * calls and values that must throw.
 */
#include "PrinterFixture.h"

#include "platform/core/Exceptions.h"

namespace platform::dotmatrix::test {
namespace {

using PageGrid = PrinterFixture;

TEST_F(PageGrid, TextsStartAtTheirRowAndColumnCountedFromOne)
{
    printer.SetTamanhoQteLinhas(24);
    printer.SetTamanhoQteColunas(82);
    printer.Abrir();
    // CIDADE fills columns 1 to 6, so 55 blanks lead up to column 62. Those blanks exist only in
    // RowText: a cell nobody wrote to has no value.
    printer.Imp(2, 1, "CIDADE");
    printer.Imp(2, 62, "10/05/2024");
    printer.Imp(6, 30, "DUPL.");
    printer.Imp(6, 39, "N");

    const auto pages = printer.Documento().Pages();
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];
    EXPECT_EQ(page.LastRow(), 6);
    EXPECT_EQ(page.RowText(1), "");
    EXPECT_EQ(page.RowText(2), "CIDADE" + QString(55, u' ') + "10/05/2024");
    EXPECT_EQ(page.RowText(6), QString(29, u' ') + "DUPL.    N");
    EXPECT_EQ(page.CellAt(2, 62)->ch, u'1');
    EXPECT_FALSE(page.CellAt(2, 7).has_value());
    EXPECT_FALSE(page.CellAt(3, 1).has_value());
}

TEST_F(PageGrid, RightAlignedTextEndsOnItsColumnWhateverItsLength)
{
    struct Case {
        QString text;
        int column;
        int expectedStart;
    };
    // The start is column - length + 1: "0,01" at 80 gives 80 - 4 + 1 = 77. The last case fills
    // the row exactly from column 1.
    const Case cases[] = {
        {"0,01", 80, 77},
        {"1.234,56", 80, 73},
        {"1.234.567,89", 71, 60},
        {"X", 1, 1},
        {"ABCDEFGHIJ", 10, 1},
    };
    printer.Abrir();
    int row = 1;
    for (const Case& c : cases) {
        printer.ImpD(row, c.column, c.text);
        const Page& page = printer.Documento().Pages()[0];
        EXPECT_EQ(page.RowText(row), QString(c.expectedStart - 1, u' ') + c.text) << c.text.toStdString();
        EXPECT_EQ(page.RowText(row).size(), c.column) << c.text.toStdString();
        ++row;
    }
}

TEST_F(PageGrid, RightAlignedTextLongerThanItsColumnKeepsEveryCharacter)
{
    printer.Abrir();
    // Twelve characters ending on column 5 would start at -6, so the text starts at column 1 and
    // runs past its column instead of losing digits.
    printer.ImpD(1, 5, "1.234.567,89");
    EXPECT_EQ(printer.Documento().Pages()[0].RowText(1), "1.234.567,89");
}

TEST_F(PageGrid, EachCellKeepsTheFontSetItWasPlacedWith)
{
    printer.Abrir();
    printer.ImpF(2, 67, "10/05", {Fonte::negrito, Fonte::comp12});
    printer.ImpF(7, 44, "AB", {Fonte::comp17});
    printer.Imp(7, 46, "C");

    const Page& page = printer.Documento().Pages()[0];
    for (int column = 67; column <= 71; ++column)
        EXPECT_EQ(page.CellAt(2, column)->fonte, TTipoFonte({Fonte::negrito, Fonte::comp12})) << column;
    EXPECT_EQ(page.CellAt(7, 44)->fonte, TTipoFonte(Fonte::comp17));
    EXPECT_EQ(page.CellAt(7, 45)->fonte, TTipoFonte(Fonte::comp17));
    // Imp places text with an empty font set; the condensed cells beside it do not carry over.
    EXPECT_EQ(page.CellAt(7, 46)->fonte, TTipoFonte());
    EXPECT_EQ(page.RowText(7), QString(43, u' ') + "ABC");
}

TEST_F(PageGrid, ALaterTextOverwritesTheCellsItCovers)
{
    printer.Abrir();
    printer.Imp(1, 1, "AAAAAAAA");
    // Only columns 3 and 4 change, in both character and font. The rest of the longer text stays.
    printer.ImpF(1, 3, "bb", {Fonte::negrito});
    const Page& page = printer.Documento().Pages()[0];
    EXPECT_EQ(page.RowText(1), "AAbbAAAA");
    EXPECT_EQ(page.CellAt(1, 3)->fonte, TTipoFonte(Fonte::negrito));
    EXPECT_EQ(page.CellAt(1, 5)->fonte, TTipoFonte());
}

TEST_F(PageGrid, NovapaginaStartsTheNextFormAndAFinalOneAddsNoBlankForm)
{
    printer.Abrir();
    for (int title = 1000; title <= 1002; ++title) {
        printer.Imp(8, 2, QString::number(title));
        printer.Novapagina();
    }

    // The third Novapagina has no text after it, so it does not count as a fourth page.
    const auto pages = printer.Documento().Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(printer.Documento().PageCount(), 3);
    EXPECT_EQ(pages[0].RowText(8), " 1000");
    EXPECT_EQ(pages[1].RowText(8), " 1001");
    EXPECT_EQ(pages[2].RowText(8), " 1002");
}

TEST_F(PageGrid, ABlankPageBetweenTwoNovapaginaIsKept)
{
    printer.Abrir();
    printer.Imp(1, 1, "A");
    printer.Novapagina();
    // The empty page counts here because text follows it; dropping it would shift the later forms.
    printer.Novapagina();
    printer.Imp(1, 1, "B");

    const auto pages = printer.Documento().Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[1].IsEmpty());
    EXPECT_EQ(pages[2].RowText(1), "B");
}

TEST_F(PageGrid, ControlCharactersInTextPrintAsBlanks)
{
    printer.Abrir();
    // Each control character becomes one blank, so CR LF gives two and the columns after it stay
    // right. Left in, a form feed or ESC would act as a printer command, since the encoder lets
    // them through. The literal is split so that C is not read as a hex digit.
    printer.Imp(1, 1, QStringLiteral("A\fB\x1b" "C\r\nD"));
    EXPECT_EQ(printer.Documento().Pages()[0].RowText(1), "A B C  D");
}

TEST_F(PageGrid, PositionsOffTheFormAreRefused)
{
    printer.SetTamanhoQteLinhas(24);
    printer.Abrir();
    EXPECT_THROW(printer.Imp(0, 1, "X"), platform::Exception);
    // The row limit is the form's line count, 24 here, so row 25 is refused while row 24 still
    // prints.
    EXPECT_THROW(printer.Imp(25, 1, "X"), platform::Exception);
    EXPECT_THROW(printer.Imp(1, 0, "X"), platform::Exception);
    EXPECT_NO_THROW(printer.Imp(24, 1, "X"));
    // Past the nominal width the text still prints, further along the carriage.
    printer.SetTamanhoQteColunas(10);
    printer.Imp(1, 9, "ABCD");
    EXPECT_EQ(printer.Documento().Pages()[0].RowText(1), QString(8, u' ') + "ABCD");
}

TEST_F(PageGrid, PlacingOrEndingAPageNeedsAnOpenJob)
{
    EXPECT_THROW(printer.Imp(1, 1, "X"), platform::Exception);
    EXPECT_THROW(printer.Novapagina(), platform::Exception);
    printer.Abrir();
    printer.Imp(1, 1, "X");
    // Fechar ends the job even when it succeeds, so placing more text needs another Abrir.
    EXPECT_TRUE(printer.Fechar());
    EXPECT_THROW(printer.Imp(1, 1, "Y"), platform::Exception);
}

TEST_F(PageGrid, AbrirStartsANewJobFromABlankForm)
{
    printer.Abrir();
    printer.Imp(1, 1, "left over from an unfinished job");
    printer.Novapagina();
    // A second Abrir drops the finished page as well as the current one. Without that, the old
    // page would print ahead of the new job.
    printer.Abrir();
    printer.Imp(2, 1, "new");

    const auto pages = printer.Documento().Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Lines(), QStringList({"", "new"}));
}

TEST_F(PageGrid, LayoutValuesOutsideThePrintersRangeAreRefused)
{
    EXPECT_THROW(printer.SetTamanhoQteLinhas(0), platform::Exception);
    EXPECT_THROW(printer.SetTamanhoQteLinhas(128), platform::Exception);
    EXPECT_THROW(printer.SetTamanhoQteColunas(0), platform::Exception);
    EXPECT_THROW(printer.SetNumerodeCopias(0), platform::Exception);
    // 127 is the highest accepted form length and 1 the lowest that the refusals leave open.
    printer.SetTamanhoQteLinhas(127);
    EXPECT_EQ(printer.TamanhoQteLinhas(), 127);
}

}  // namespace
}  // namespace platform::dotmatrix::test
