/*
 * Checks how the list reports TF_Listagem and TF_Listagem5 turn a grid into printed pages. The
 * fixture fills a memory table and ties a grid to it through a data source; the tests adjust the
 * grid where needed, hand it to CriaRelatorio and then look at the report's bands, at the text of
 * an exported PDF or at the preview window. Changes to the grid have to come before CriaRelatorio,
 * which builds the bands from the columns as they are then. The two classes are run side by side
 * where they differ: hidden columns, alignment and empty lists.
 */
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/report/ReportViewer.h"
#include "platform/report/Units.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/foundation/forms/U_Listagem.h"
#include "src/foundation/forms/U_Listagem5.h"
#include "src/foundation/forms/U_Preview.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/platform/report/PdfText.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using platform::db::FieldType;
using platform::report::PixelsToMm;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The rows cycle through these five names; the apostrophe in one of them also has to reach the PDF
// text intact.
const char* const kNomes[] = {"Frigorifico Serra Azul", "Transportes D'Avila", "Agropecuaria Boa Vista",
                              "Curtume Pantanal", "Serra Azul Racoes"};

}  // namespace

// A grid over a memory table of suppliers, as a list window has it.
class Listagem : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        tabela_.AddField(QStringLiteral("CODIGO"), FieldType::Integer);
        tabela_.AddField(QStringLiteral("NOME"), FieldType::String, 40);
        tabela_.AddField(QStringLiteral("CIDADE"), FieldType::String, 30);
        tabela_.AddField(QStringLiteral("INTERNO"), FieldType::String, 10);
        tabela_.CreateDataSet();
        Linhas(5);
        // No column is added by hand: those that Coluna finds come from attaching the source, so
        // the lookups below must follow this line.
        grade_.SetDataSource(&fonte_);
        Coluna("NOME")->Title().SetCaption(QStringLiteral("Razão Social"));
        // Each row holds the word segredo in this column, so finding it in a PDF tells that the
        // column was printed.
        Coluna("INTERNO")->SetVisible(false);
    }

    // CODIGO restarts at 1 on each call, so a second call repeats codes already in the table.
    // Names repeat after five: the sixth row has i = 5 and takes kNomes[0].
    void Linhas(int quantas)
    {
        for (int i = 0; i < quantas; ++i) {
            tabela_.Append();
            tabela_.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(i + 1);
            tabela_.FieldByName(QStringLiteral("NOME"))->SetAsString(QString::fromUtf8(kNomes[i % 5]));
            tabela_.FieldByName(QStringLiteral("CIDADE"))->SetAsString(QStringLiteral("Cuiaba"));
            tabela_.FieldByName(QStringLiteral("INTERNO"))->SetAsString(QStringLiteral("segredo"));
            tabela_.Post();
        }
    }

    // Searches by field name, not by title, so NOME is still found after its caption has become
    // Razão Social.
    platform::ui::GridColumn* Coluna(const char* campo)
    {
        return grade_.Columns().ColumnByFieldName(QString::fromUtf8(campo));
    }

    // Writes to the same path on each call, so the text of one report must be read before the next
    // is exported. The page count is checked here too; a report of more than one page needs the
    // second argument.
    QString Pdf(TF_Relatorio_Default& relatorio, int paginas = 1)
    {
        const QString caminho = dir_.filePath(QStringLiteral("listagem.pdf"));
        EXPECT_EQ(relatorio.ExportPdf(caminho), paginas);
        return caminho;
    }

    // The source points to the table and the grid to the source. Members are destroyed in reverse
    // order, so the grid goes before the source and the source before the table.
    platform::db::MemTable tabela_;
    platform::db::DataSource fonte_{&tabela_};
    platform::ui::DBGrid grade_;
    QTemporaryDir dir_;
};

TEST_F(Listagem, AGridBecomesAPdfWithTheTitleAndTheRows)
{
    TF_Listagem listagem;
    listagem.CriaRelatorio(&grade_);
    listagem.QRLabel1->SetCaption(QStringLiteral("Listagem ") + QStringLiteral("Fornecedores"));
    const QString pdf = Pdf(listagem);
    const QString texto = korva::test::PdfToText(pdf);
    for (const char* esperado : {"Listagem Fornecedores", "CODIGO", "Razão Social", "CIDADE", "Transportes D'Avila",
                                 "Curtume Pantanal", "Emissão:", "Página:", "KORVA - Sistemas Corporativos"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("INTERNO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("segredo")));
    // Upright A4 in points of 1/72 inch: 210 mm / 25.4 * 72 is about 595, and 297 mm gives 842.
    EXPECT_EQ(korva::test::PdfPageSize(pdf), "595 x 842");
    EXPECT_FALSE(listagem.QRShape1->Enabled());
    EXPECT_FALSE(listagem.QRShape2->Enabled());
}

TEST_F(Listagem, TheNewerListingPrintsHiddenColumnsOfAPlainGridButNotOfABandedView)
{
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grade_);
    EXPECT_TRUE(korva::test::PdfToText(Pdf(listagem)).contains(QStringLiteral("segredo")));

    TF_Listagem5 bandas;
    bandas.CriaRelatorio(&grade_, TVisaoListagem::BandedTableView);
    EXPECT_FALSE(korva::test::PdfToText(Pdf(bandas)).contains(QStringLiteral("segredo")));
}

TEST_F(Listagem, AlignmentFollowsTheGridOrTheFieldType)
{
    Coluna("CODIGO")->SetAlignment(Qt::AlignLeft);
    TF_Listagem listagem;
    listagem.CriaRelatorio(&grade_);
    const auto& dados = listagem.DetailBand1.Elements();
    // INTERNO is hidden, which leaves three texts. The assertion ends the test before dados[0]
    // could be read from an empty band.
    ASSERT_EQ(dados.size(), 3u);
    EXPECT_EQ(static_cast<platform::report::DataText&>(*dados[0]).TextAlignment(), platform::report::Alignment::Left);

    // This class passes over the Left set on the CODIGO column: the integer goes right and the
    // string left, by field type.
    TF_Listagem5 grade;
    grade.CriaRelatorio(&grade_);
    EXPECT_EQ(static_cast<platform::report::DataText&>(*grade.DetailBand1.Elements()[0]).TextAlignment(),
              platform::report::Alignment::Right);
    EXPECT_EQ(static_cast<platform::report::DataText&>(*grade.DetailBand1.Elements()[1]).TextAlignment(),
              platform::report::Alignment::Left);
    // With TableView the NOME text, at the left just above, goes to the right.
    TF_Listagem5 visao;
    visao.CriaRelatorio(&grade_, TVisaoListagem::TableView);
    EXPECT_EQ(static_cast<platform::report::DataText&>(*visao.DetailBand1.Elements()[1]).TextAlignment(),
              platform::report::Alignment::Right);
}

TEST_F(Listagem, ColumnsTooWideTurnThePageAndThoseThatStillDoNotFitAreLeftOut)
{
    Coluna("CODIGO")->SetWidth(400);
    Coluna("NOME")->SetWidth(400);
    Coluna("CIDADE")->SetWidth(400);
    Coluna("INTERNO")->SetVisible(true);
    Coluna("INTERNO")->SetWidth(50);
    TF_Listagem listagem;
    // Read before CriaRelatorio, which shifts both labels when it turns the page.
    const double emissao = listagem.QRLabel5->LeftMm();
    const double pagina = listagem.QRSysData2->LeftMm();
    listagem.CriaRelatorio(&grade_);

    EXPECT_EQ(listagem.Page().PageOrientation(), platform::report::Orientation::Landscape);
    EXPECT_DOUBLE_EQ(listagem.QRLabel5->LeftMm(), emissao + PixelsToMm(328));  // moved once
    EXPECT_DOUBLE_EQ(listagem.QRSysData2->LeftMm(), pagina + PixelsToMm(328));
    // CODIGO, NOME and INTERNO remain. CIDADE would run from pixel 821 to 1221, too far even for
    // the turned page. A dropped column does not advance the position, so INTERNO starts at 821 as
    // well and ends at 871.
    ASSERT_EQ(listagem.ColumnHeaderBand1.Elements().size(), 3u);
    EXPECT_EQ(listagem.DetailBand1.Elements().size(), 3u);
    // The narrow column after the dropped one still fits, 10 pixels after the second.
    EXPECT_DOUBLE_EQ(listagem.DetailBand1.Elements()[2]->LeftMm(), PixelsToMm(1 + 400 + 10 + 400 + 10));

    const QString pdf = Pdf(listagem);
    EXPECT_EQ(korva::test::PdfPageSize(pdf), "842 x 595");
    const QString texto = korva::test::PdfToText(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Razão Social")));
    EXPECT_TRUE(texto.contains(QStringLiteral("segredo")));
    EXPECT_FALSE(texto.contains(QStringLiteral("CIDADE")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Cuiaba")));
}

TEST_F(Listagem, AnEmptyListPrintsNothingExceptOnTheNewerBase)
{
    tabela_.EmptyTable();
    TF_Listagem listagem;
    listagem.CriaRelatorio(&grade_);
    // ExportPdf returns the number of pages, so 0 means that nothing was printed, not even a title
    // page.
    EXPECT_EQ(listagem.ExportPdf(dir_.filePath(QStringLiteral("vazia.pdf"))), 0);
    TF_Listagem5 listagem5;
    listagem5.CriaRelatorio(&grade_);
    EXPECT_EQ(listagem5.ExportPdf(dir_.filePath(QStringLiteral("vazia5.pdf"))), 1);
}

TEST_F(Listagem, AGridWithoutADataSetBuildsNothing)
{
    platform::ui::DBGrid solta;
    TF_Listagem listagem;
    listagem.CriaRelatorio(&solta);
    // Without a data set CriaRelatorio has to leave the report as it was: no data set assigned and
    // no detail text made.
    EXPECT_EQ(listagem.DataSet(), nullptr);
    EXPECT_TRUE(listagem.DetailBand1.Elements().empty());
}

TEST_F(Listagem, TheCompanyLogoIsLoadedOncePerReport)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    Executa(QStringLiteral("DELETE FROM korva_fis.empresa"));
    // The PNG bytes travel as hex digits, which need no escaping inside the SQL text; decode turns
    // them back into bytes on the server.
    Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, logotipo) VALUES (1, decode('%1', 'hex'))")
                .arg(QString::fromLatin1(png.toHex())));

    TF_Listagem listagem;
    listagem.CriaRelatorio(&grade_);
    Pdf(listagem);
    EXPECT_EQ(listagem.QRImage1Tag, 1);
    EXPECT_EQ(listagem.QRImage1->Image().size(), QSize(40, 20));

    Executa(QStringLiteral("UPDATE korva_fis.empresa SET logotipo = NULL"));
    // The column is NULL by now, so a second read would lose the image. The unchanged size shows
    // that Prepare did not load it again, the tag being 1 already.
    listagem.Prepare();
    EXPECT_EQ(listagem.QRImage1->Image().size(), QSize(40, 20));
}

TEST_F(Listagem, WithoutALogoTheReportStillPrints)
{
    Executa(QStringLiteral("DELETE FROM korva_fis.empresa"));
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grade_);
    Pdf(listagem);
    // The tag says that the logo was looked up, not that one was found: it is 1 here with a null
    // image.
    EXPECT_EQ(listagem.QRImage1Tag, 1);
    EXPECT_TRUE(listagem.QRImage1->Image().isNull());
}

TEST_F(Listagem, ThePreviewOpensOnPageOneAtPageWidthAndGoesToTheTypedPage)
{
    // With the five rows from SetUp this makes 205, enough for the four pages expected below.
    Linhas(200);
    TF_Listagem listagem;
    listagem.CriaRelatorio(&grade_);
    ScriptedDialogs dialogs;
    // Has to be registered before Preview, which blocks until the window closes; the callback
    // plays the user while it is open.
    dialogs->AnswerModal<TF_Preview>([](TF_Preview& f) {
        EXPECT_TRUE(f.Executed());
        EXPECT_GE(f.ppViewer1->PageCount(), 4);
        EXPECT_EQ(f.ppViewer1->CurrentPage(), 1);
        EXPECT_EQ(f.ppViewer1->Zoom(), platform::report::ReportViewer::ZoomMode::PageWidth);
        EXPECT_EQ(f.VarezuComboBox1->currentText(), "Largura da Página");
        f.NumEdit1->SetValue(3);
        QTest::keyClick(f.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(f.ppViewer1->CurrentPage(), 3);
        EXPECT_EQ(f.NumEdit1->Value(), 3);
        // Ctrl+End typed in the number box goes to the last page, and the box then follows the
        // viewer.
        QTest::keyClick(f.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(f.ppViewer1->CurrentPage(), f.ppViewer1->PageCount());
        EXPECT_EQ(f.NumEdit1->Value(), f.ppViewer1->PageCount());
        f.VarezuComboBox1->setCurrentIndex(5);  // 50%
        f.VarezuComboBox1Change();
        EXPECT_DOUBLE_EQ(f.ppViewer1->EffectiveZoomPercent(), 50);
        return platform::ui::mrCancel;
    });
    listagem.Preview();
    // Ends the test if no window came up, since the next line reads the first entry.
    ASSERT_EQ(dialogs->Shown().size(), 1u);
    EXPECT_EQ(dialogs->Shown()[0].caption, "Visualização");
}
