/*
 * Follows a print job from Abrir through Setup and preview to Fechar, and checks what reaches the
 * sink. Dialog answers are queued beforehand and used up in order, and the fixture records a
 * destination whenever a sink is made, so a test can tell a job that was never sent from one that
 * was. The sinks, SendFile and the real dialogs are then tested on their own, with temporary
 * folders for the files.
 */
#include "PrinterFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/dotmatrix/CupsSink.h"
#include "platform/dotmatrix/FileSink.h"
#include "platform/dotmatrix/PreviewDialog.h"
#include "platform/dotmatrix/SetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace platform::dotmatrix::test {
namespace {

using PrintJobs = PrinterFixture;

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST_F(PrintJobs, FecharSendsTheRenderedJobOnceWithItsCopies)
{
    printer.SetNumerodeCopias(2);
    printer.Abrir();
    printer.Imp(1, 1, "A");
    // Rendered before Fechar to have the bytes of the open job for comparison. The copies travel
    // as a number beside the data, which holds the job once.
    const QByteArray expected = printer.Render();

    EXPECT_TRUE(printer.Fechar());
    ASSERT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(sink.Jobs()[0].data, expected);
    EXPECT_EQ(sink.Jobs()[0].copies, 2);
    EXPECT_FALSE(printer.Aberto());
    EXPECT_FALSE(printer.Fechar());  // a second Fechar has no job to end
    EXPECT_EQ(sink.Jobs().size(), 1u);
}

TEST_F(PrintJobs, RefusedSetupCancelsTheJobAndNothingIsPrinted)
{
    dialogs->AnswerSetup(false);
    printer.Abrir();
    printer.Imp(1, 1, "A");
    printer.Novapagina();
    EXPECT_FALSE(printer.Setup());
    EXPECT_TRUE(printer.Cancelado());

    EXPECT_FALSE(printer.Fechar());
    EXPECT_TRUE(sink.Jobs().empty());
    // No sink was even asked for: a cancelled job stops before its destination is opened.
    EXPECT_TRUE(destinations.empty());
    EXPECT_EQ(dialogs->SetupCount(), 1);
    EXPECT_EQ(dialogs->LastSetupCaption(), QStringLiteral("Configuração da Impressora"));
}

TEST_F(PrintJobs, ConfirmedSetupPrintsToTheChosenDestinationAndCopies)
{
    const PrintOptions chosen{{Destino::Tipo::Impressora, "epson-expedicao"}, 3};
    // Differs from the defaults in both printer and copies, so the checks below can only pass if
    // the dialog's answer was taken over.
    dialogs->AnswerSetup(true, chosen);
    printer.Abrir();
    EXPECT_TRUE(printer.Setup());
    printer.Imp(1, 1, "A");

    EXPECT_TRUE(printer.Fechar());
    ASSERT_EQ(destinations.size(), 1u);
    EXPECT_EQ(destinations[0], chosen.destino);
    ASSERT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(sink.Jobs()[0].copies, 3);
    // The choice stays on the component for its next jobs.
    EXPECT_EQ(printer.Destinacao(), chosen.destino);
    EXPECT_EQ(printer.NumerodeCopias(), 3);
}

TEST_F(PrintJobs, RefusedSetupKeepsTheEarlierChoiceAndTheNextJobPrints)
{
    printer.SetDestinacao({Destino::Tipo::Impressora, "balcao"});
    // The refused dialog still carries values, "other" and 5. They must not leak into the printer,
    // so the next job goes to "balcao" with 1 copy.
    dialogs->AnswerSetup(false, PrintOptions{{Destino::Tipo::Impressora, "other"}, 5});
    printer.Abrir();
    printer.Imp(1, 1, "A");
    printer.Setup();
    printer.Fechar();

    printer.Abrir();  // a new job is not cancelled
    printer.Imp(1, 1, "B");
    EXPECT_TRUE(printer.Fechar());
    // One entry for two jobs: the cancelled one made no sink.
    ASSERT_EQ(destinations.size(), 1u);
    EXPECT_EQ(destinations[0].nome, "balcao");
    EXPECT_EQ(sink.Jobs()[0].copies, 1);
}

TEST_F(PrintJobs, SetupConfirmedAfterARefusalRestoresTheJob)
{
    dialogs->AnswerSetup(false);
    dialogs->AnswerSetup(true);
    printer.Abrir();
    printer.Imp(1, 1, "A");
    // The first call takes the refusal and the second the confirmation. Text placed before them
    // survives both, so the job prints without being built again.
    printer.Setup();
    printer.Setup();
    EXPECT_TRUE(printer.Fechar());
    EXPECT_EQ(sink.Jobs().size(), 1u);
}

TEST_F(PrintJobs, AJobWithoutTextSendsNothing)
{
    dialogs->AnswerSetup(true);
    printer.Abrir();
    printer.Setup();
    // Neither a confirmed setup nor an ended page counts as content; Fechar returns false when no
    // text was placed.
    printer.Novapagina();
    EXPECT_FALSE(printer.Fechar());
    EXPECT_TRUE(sink.Jobs().empty());
}

TEST_F(PrintJobs, DescartaDropsTheOpenJobAndTheNextOneStartsClean)
{
    printer.Abrir();
    printer.Imp(1, 1, "A");
    printer.Novapagina();
    printer.Imp(2, 1, "B");
    // Drops the finished page and the current one without sending, and closes the job, so Imp
    // throws until the next Abrir.
    printer.Descarta();
    EXPECT_FALSE(printer.Aberto());
    EXPECT_FALSE(printer.Documento().HasText());
    EXPECT_FALSE(printer.Fechar());
    EXPECT_THROW(printer.Imp(1, 1, "C"), platform::Exception);

    printer.Abrir();
    printer.Imp(1, 1, "C");
    EXPECT_TRUE(printer.Fechar());
    ASSERT_EQ(sink.Jobs().size(), 1u);
    // The document can still be read after Fechar, and it holds only the new job's page.
    EXPECT_EQ(printer.Documento().PageCount(), 1);
}

TEST_F(PrintJobs, PreviewShowsThePagesAndPrintsOnlyWhenAsked)
{
    printer.OpcoesPreview().Preview = true;
    // The first run is looked at and not printed, the second is printed, so two previews leave one
    // job in the sink.
    dialogs->AnswerPreview(false);
    dialogs->AnswerPreview(true);

    for (int run = 0; run < 2; ++run) {
        printer.Abrir();
        printer.Imp(2, 3, "A");
        printer.Novapagina();
        printer.Imp(1, 1, "B");
        printer.Fechar();
    }
    ASSERT_EQ(dialogs->PreviewCount(), 2);
    // Each page is one string with its rows joined by line feeds: an empty row 1, then two blanks
    // before the A in column 3.
    EXPECT_EQ(dialogs->Previews()[0], QStringList({"\n  A", "B"}));
    EXPECT_EQ(sink.Jobs().size(), 1u);
}

TEST_F(PrintJobs, ASinkFailureReachesTheCallerAndEndsTheJob)
{
    // A printer of its own, because the fixture's sink keeps jobs in memory and would not fail on
    // a bad path.
    TRDprint failing(dialogs, [](const Destino& d) -> std::unique_ptr<PrintSink> {
        return std::make_unique<FileSink>(d.nome);
    });
    failing.SetDestinacao({Destino::Tipo::Arquivo, "/nonexistent-dir/job.prn"});
    failing.Abrir();
    failing.Imp(1, 1, "A");
    EXPECT_THROW(failing.Fechar(), platform::Exception);
    // The job ends although sending threw, so the caller has to build it again to retry.
    EXPECT_FALSE(failing.Aberto());
}

TEST_F(PrintJobs, TagKeepsItsValueAcrossJobs)
{
    EXPECT_EQ(printer.Tag(), 0);
    printer.SetTag(1);
    printer.Abrir();
    printer.Imp(1, 1, "A");
    printer.Fechar();
    EXPECT_EQ(printer.Tag(), 1);
}

TEST(FileSink, WritesTheJobOncePerCopyReplacingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.prn");
    {
        // The inner block closes the file before the sink opens it. The old text has 26 bytes and
        // the new 14, so a file that was not emptied would show a leftover tail.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content that is longer");
    }
    FileSink sink(path);
    sink.Send(PrintJob{"t", QByteArray("\x1b@AB\r\n\f", 7), 2});
    EXPECT_EQ(ReadFile(path), QByteArray("\x1b@AB\r\n\f\x1b@AB\r\n\f", 14));
}

TEST(FileSink, UnwritablePathThrows)
{
    FileSink sink("/nonexistent-dir/out.prn");
    EXPECT_THROW(sink.Send(PrintJob{"t", "A", 1}), platform::Exception);
}

TEST_F(PrintJobs, FileDestinationWritesTheJobThroughTheDefaultSinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("job.prn");
    // Without a sink factory the component picks the sink itself from the destination's kind.
    TRDprint toFile(dialogs);
    toFile.SetDestinacao({Destino::Tipo::Arquivo, path});
    toFile.Abrir();
    toFile.Imp(1, 1, "A");
    const QByteArray expected = toFile.Render();
    EXPECT_TRUE(toFile.Fechar());
    EXPECT_EQ(ReadFile(path), expected);
}

TEST(CupsSink, AnUnknownPrinterIsAFailureNotASilentSuccess)
{
    CupsSink sink("tarquel-no-such-printer");
    EXPECT_THROW(sink.Send(PrintJob{"t", "A", 1}), platform::Exception);
}

TEST(SendFile, SendsTheFilesBytesUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Dup.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x1b\x0f\r\nA\xe7\r\n\x1b\x12\r\n");
    }
    MemorySink sink;
    // The file's bytes skip the grid and the encoder, so escape codes and the byte 0xE7 arrive as
    // they are. The title is the file name without its folder.
    SendFile(path, sink);
    ASSERT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(sink.Jobs()[0].data, QByteArray("\x1b\x0f\r\nA\xe7\r\n\x1b\x12\r\n"));
    EXPECT_EQ(sink.Jobs()[0].title, "Dup.txt");
    EXPECT_THROW(SendFile(dir.filePath("missing.txt"), sink), platform::Exception);
}

TEST(SetupDialog, ReturnsThePrinterOrFileAndCopiesChosen)
{
    const PrintOptions initial{{Destino::Tipo::Impressora, "b"}, 2};
    // The dialog is never run: Options reads the widgets as they stand, so the test sets them
    // directly. Like any widget, it needs a QApplication.
    SetupDialog dialog("Configuração da Impressora", {"a", "b"}, initial);
    EXPECT_EQ(dialog.windowTitle(), "Configuração da Impressora");
    EXPECT_EQ(dialog.Options(), initial);

    dialog.Printers()->setCurrentIndex(0);
    EXPECT_EQ(dialog.Options().destino, (Destino{Destino::Tipo::Impressora, ""}));

    dialog.FileChoice()->setChecked(true);
    QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());  // a file needs a path
    dialog.FilePath()->setText("/tmp/x.prn");
    dialog.Copies()->setValue(4);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.Options(), (PrintOptions{{Destino::Tipo::Arquivo, "/tmp/x.prn"}, 4}));
}

TEST(PreviewDialog, ShowsEveryPage)
{
    PreviewDialog dialog({"A", "B"});
    const QString text = dialog.Text()->toPlainText();
    EXPECT_TRUE(text.contains("A"));
    // A page's number appears in the preview text, which lets the reader tell where the next form
    // begins.
    EXPECT_TRUE(text.contains("Página 2"));
}

}  // namespace
}  // namespace platform::dotmatrix::test
