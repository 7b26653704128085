/*
 * Checks the job that ImprimeDuplicataHollivar sends to a sink and what the run does to the
 * titles' status. A test picks invoices through korva.clausula_in, prints from a JanelaDuplicata,
 * then looks at the job kept in memory, the window's fields or `situacao_duplicata`. SetUp moves
 * the process into a temporary folder, so a file written to the working folder would show up
 * there. Invoices 101 to 103 have titles, 104 has neither title nor load, and 105 has a load but
 * no title.
 */
#include "tests/finance/boleto_duplicata/ImpressaoFixture.h"
#include "tests/finance/boleto_duplicata/JanelaDuplicata.h"

#include "platform/core/Exceptions.h"
#include "src/finance/boleto_duplicata/DuplicataHollivar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korva::test {
namespace {

// The job starts with these bytes and ends with `kFim`; when there is nothing to print, the two
// together are the whole job.
const QByteArray kInicio("\x1b\x0f\r\n");
const QByteArray kFim("\x1b\x12\r\n");

// Fails at the moment of sending, which lets a test see whether titles were marked before the job
// got through.
class FalhaNaImpressora : public platform::dotmatrix::PrintSink {
public:
    void Send(const platform::dotmatrix::PrintJob&) override
    {
        throw platform::Exception(QStringLiteral("Impressora indisponível"));
    }
};

class DuplicataHollivar : public ImpressaoFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first: it opens the connection and empties the tables that the
        // inserts below fill.
        ImpressaoFixture::SetUp();
        // Saved before the folder changes, because TearDown goes back to it.
        anterior = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(pasta.path()));
        InsereClientes();
        // Title 31 starts at 'I' and the other two at 'G', so an untouched table reads "11:G 21:G
        // 31:I".
        Exec(QStringLiteral(
            "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_cliente,"
            "  sequencial_romaneio, valor_total) VALUES"
            " (101, 4521, '2024-04-10', 10, NULL, 1234.56), (102, 4522, '2024-04-11', 20, NULL, 87.30),"
            " (103, 4523, '2024-04-12', 10, NULL, 1987654.32), (104, 4524, '2024-04-12', 20, NULL, 10),"
            " (105, 4525, '2024-04-13', 20, 900, 350.75);"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_emissao,"
            "  data_vencimento, valor, situacao_duplicata) VALUES"
            " (11, '4521/01', '2024-04-10', '2024-05-10', 1234.56, 'G'),"
            " (21, '4522/01', '2024-04-11', '2024-06-11', 87.30, 'G'),"
            " (31, '4523/01', '2024-04-12', '2024-05-12', 1987654.32, 'I');"
            "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
            "  sequencial_titulo_receber, sequencial_nota_saida) VALUES (1, 11, 101), (2, 21, 102), (3, 31, 103)"));
    }

    void TearDown() override
    {
        // The process leaves the temporary folder before `pasta` is destroyed and removes it.
        QDir::setCurrent(anterior);
        ImpressaoFixture::TearDown();
    }

    void Seleciona(const QString& notas)
    {
        // The list is pasted into the array, so "103, 101, 102" becomes three rows, all under key
        // 0.
        Exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) SELECT 0, unnest(ARRAY[%1])").arg(notas));
    }

    // The one job sent to the printer.
    QByteArray Arquivo() const
    {
        // An ASSERT cannot be used in a function that returns a value. The placeholder text keeps
        // the caller from indexing an empty list and makes its comparison fail.
        EXPECT_EQ(sink.Jobs().size(), 1u);
        return sink.Jobs().empty() ? QByteArray("(sem trabalho)") : sink.Jobs()[0].data;
    }

    QString SituacoesDuplicata()
    {
        return Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || situacao_duplicata, ' '"
                                    " ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber"));
    }

    QTemporaryDir pasta;
    QString anterior;
    JanelaDuplicata janela{banco, printer};
};

TEST_F(DuplicataHollivar, WritesDupTxtSendsItUnchangedAndMarksTheTitles)
{
    // The invoices are given out of order; the stored file fixes the order in which they print.
    Seleciona(QStringLiteral("103, 101, 102"));

    ImprimeDuplicataHollivar(janela, sink);

    ComparaComArquivo(QStringLiteral("Dup.txt"), Arquivo());
    EXPECT_EQ(sink.Jobs()[0].title, "Dup.txt");
    EXPECT_EQ(SituacoesDuplicata(), "11:I 21:I 31:I");
}

TEST_F(DuplicataHollivar, TheAmountInWordsIsCutIntoLinesOfNinetyCharacters)
{
    Seleciona(QStringLiteral("103"));

    ImprimeDuplicataHollivar(janela, sink);

    const QString palavras = janela.textoExtenso;
    // These bounds guarantee exactly two lines of words: 90 characters, then a rest of at most 90,
    // with the third line empty.
    ASSERT_GT(palavras.size(), 90);
    ASSERT_LE(palavras.size(), 180);
    EXPECT_EQ(palavras, janela.extenso.GetExtenso(1987654.32));
    EXPECT_EQ(janela.linhas[0], palavras.left(90));
    EXPECT_EQ(janela.linhas[1], palavras.mid(90));
    EXPECT_EQ(janela.linhas[2], "");
    // The window keeps the words as generated, while the job has them in upper case and Latin-1.
    // The empty third line is still printed, as 47 spaces.
    EXPECT_TRUE(Arquivo().contains(QString(47, u' ').toLatin1() + palavras.mid(90).toUpper().toLatin1() + "\r\n" +
                                 QByteArray(47, ' ') + "\r\n"));
}

TEST_F(DuplicataHollivar, WithoutDuplicatesOrALoadOnlyTheControlLinesAreSent)
{
    Seleciona(QStringLiteral("104"));
    // No invoice belongs to load 999, so the count for it is 0 and the alternative selection has
    // nothing to offer either.
    janela.SelecionaRomaneio(999);

    ImprimeDuplicataHollivar(janela, sink);

    EXPECT_EQ(Arquivo(), kInicio + kFim);
    EXPECT_EQ(SituacoesDuplicata(), "11:G 21:G 31:I");
}

TEST_F(DuplicataHollivar, InvoicesOfALoadWithoutTitlesPrintFromTheAlternativeText)
{
    Seleciona(QStringLiteral("105"));
    janela.SelecionaRomaneio(900);

    ImprimeDuplicataHollivar(janela, sink);

    // The print replaced the window's selection with the alternative text. From invoice 4525 that
    // text gives the title number "4525-1", the invoice total 350.75 as the amount and the
    // departure date as the due date.
    EXPECT_EQ(janela.sqlDuplicata, janela.duplicataRomaneio.SQL().Text());
    const QByteArray arquivo = Arquivo();
    EXPECT_TRUE(arquivo.startsWith(kInicio));
    EXPECT_TRUE(arquivo.endsWith(kFim));
    EXPECT_TRUE(arquivo.contains(QString(38, u' ').toLatin1() + "004525" + QByteArray(17, ' ') + "350,75" +
                                 QByteArray(17, ' ') + "4525-1" + QByteArray(9, ' ') + "13/04/2024\r\n"));
    EXPECT_EQ(SituacoesDuplicata(), "11:G 21:G 31:I");
}

// The working folder may be shared: nothing is written there, and a link
// planted under the old file name is left alone.
TEST_F(DuplicataHollivar, NothingIsWrittenInTheWorkingFolderNorThroughALinkThere)
{
    QTemporaryDir outra;
    const QString alvo = outra.filePath(QStringLiteral("alvo.txt"));
    {
        QFile arquivo(alvo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("intacto");
    }
    // The link carries the name of the job, so writing to "Dup.txt" in the working folder would
    // change the target's "intacto".
    ASSERT_TRUE(QFile::link(alvo, pasta.filePath(QStringLiteral("Dup.txt"))));
    Seleciona(QStringLiteral("101"));

    ImprimeDuplicataHollivar(janela, sink);

    EXPECT_TRUE(Arquivo().startsWith(kInicio));
    QFile arquivo(alvo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "intacto");
    // QDir::System makes the listing include special files and broken links too, so the link must
    // be the single entry left.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Dup.txt")});
}

TEST_F(DuplicataHollivar, ATitleIsMarkedOnlyWhenTheFileReachedThePrinter)
{
    Seleciona(QStringLiteral("101"));
    FalhaNaImpressora falha;

    // The sink's exception reaches the caller, and title 11 must still be at 'G' afterwards.
    EXPECT_THROW(ImprimeDuplicataHollivar(janela, falha), platform::Exception);

    EXPECT_EQ(SituacoesDuplicata(), "11:G 21:G 31:I");
}

}  // namespace
}  // namespace korva::test
