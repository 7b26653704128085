/*
 * Checks the file helpers: cleaning names, writing temporary files, handing files to the desktop,
 * showing them, and merging PDFs. The tests work on real files in temporary folders and build
 * small PDFs whose page texts can be found again after a merge. A recording shell, active while
 * its ShellScope lives, replaces the desktop, and scripted dialogs answer or record the windows.
 */
#include "platform/core/Exceptions.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/foundation/forms/U_Preview.h"
#include "tests/platform/report/PdfText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using namespace korva;

namespace {

// Records what reached the desktop instead of opening or printing it.
class ShellGravado : public ShellArquivos {
public:
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        // The path is recorded even when the answer is a refusal, so a test can tell a refused
        // file from one that never reached the shell.
        return aceita;
    }
    bool Imprime(const QString& caminho) override
    {
        impressos << caminho;
        return aceita;
    }
    QStringList abertos, impressos;
    bool aceita = true;
};

// A PDF with one page per text, each page showing its text.
QString CriaPdf(const QString& pasta, const QString& nome, const QStringList& paginas)
{
    const QString caminho = QDir(pasta).filePath(nome);
    QPdfWriter pdf(caminho);
    QPainter pintor(&pdf);
    for (int i = 0; i < paginas.size(); ++i) {
        // The writer starts with its first page already open, so a new page is asked for only from
        // the second text on; otherwise the PDF would begin with a blank page.
        if (i > 0)
            pdf.newPage();
        pintor.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        pintor.drawText(QPointF(500, 1000), paginas[i]);
    }
    // Ending the painter completes the PDF, which callers read as soon as they have the path.
    pintor.end();
    return caminho;
}

TEST(AjustaNomeArquivo, TrocaPorHifenOQueUmNomeDeArquivoNaoAceita)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // Each refused character turns into one hyphen and the length stays the same: in NF 12/2024:
    // A|B the slash, the colon and the bar are replaced one by one and the spaces stay. A tab is
    // kept as well.
    const Caso casos[] = {
        {"NF 12/2024: A|B", "NF 12-2024- A-B"},
        {"a\"b*c/d:e<f>g?h\\i|j", "a-b-c-d-e-f-g-h-i-j"},
        {"sem nada a trocar.pdf", "sem nada a trocar.pdf"},
        {"", ""},
        {"tab\tfica", "tab\tfica"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(AjustaNomeArquivo(QString::fromUtf8(caso.texto)), QString::fromUtf8(caso.esperado)) << caso.texto;
}

TEST(NomeDeArquivo, UmNuloNoNomeNaoEncurtaOArquivoGravado)
{
    // Cut at the NUL, the system would write "anexo.pdf" and be handed back the whole name.
    const QString nome = QStringLiteral("anexo.pdf") + QChar(0) + QStringLiteral(".sh");
    // Caught by hand and not with EXPECT_THROW because the message is checked too: the refusal
    // must come from the name check and not from a later failure to write.
    try {
        GravaArquivoTemporario(nome, "conteudo");
        ADD_FAILURE() << "accepted";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Nome de arquivo inválido"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(PastaTemporariaPrivada()).filePath(QStringLiteral("anexo.pdf"))));
    EXPECT_THROW(NomeArquivoSemPasta(QStringLiteral("pasta/") + nome), platform::Exception);
    // A backslash ends a folder name just as a slash does, whatever the platform's own separator
    // is.
    EXPECT_EQ(NomeArquivoSemPasta(QStringLiteral("pasta\\anexo.pdf")), QStringLiteral("anexo.pdf"));
    // Adjusted, the NUL is one more character a name may not hold.
    EXPECT_EQ(AjustaNomeArquivo(nome), QStringLiteral("anexo.pdf-.sh"));
}

TEST(AbreArquivo, SoEntregaAoDesktopUmArquivoQueExiste)
{
    QTemporaryDir pasta;
    const QString existe = pasta.filePath(QStringLiteral("relatorio.pdf"));
    QFile arquivo(existe);
    // Opening for writing is enough to create the file. It stays empty, since only its existence
    // matters here.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();

    ShellGravado shell;
    ShellScope escopo(shell);
    EXPECT_FALSE(AbreArquivo(pasta.filePath(QStringLiteral("nao_existe.pdf"))));
    EXPECT_FALSE(ImprimeArquivo(pasta.filePath(QStringLiteral("nao_existe.pdf"))));
    EXPECT_FALSE(AbreArquivo(pasta.path()));  // a folder is no file
    // The checks come before the shell is asked: for a missing file or a folder nothing may have
    // been recorded, although this shell would have accepted it.
    EXPECT_TRUE(shell.abertos.isEmpty());
    EXPECT_TRUE(shell.impressos.isEmpty());

    EXPECT_TRUE(AbreArquivo(existe));
    EXPECT_TRUE(ImprimeArquivo(existe));
    EXPECT_EQ(shell.abertos, QStringList{existe});
    EXPECT_EQ(shell.impressos, QStringList{existe});

    shell.aceita = false;
    EXPECT_FALSE(AbreArquivo(existe));
    EXPECT_FALSE(ImprimeArquivo(existe));
}

// The desktop's program first; a PDF the desktop has no program for in the
// library's own preview, page by page; anything else (a PDF that cannot be
// read too) with where it was written.
TEST(MostraArquivo, SemProgramaDoDesktopPdfNaPreviaOutrosDizemOndeFicou)
{
    QTemporaryDir pasta;
    const QString pdf = CriaPdf(pasta.path(), QStringLiteral("danfe.pdf"), {QStringLiteral("UM"), QStringLiteral("DOIS")});
    const QString planilha = pasta.filePath(QStringLiteral("lista.xlsx"));
    const QString estragado = pasta.filePath(QStringLiteral("estragado.pdf"));
    // Both files hold the same four letters, so the one named .pdf is not a PDF. It must end in
    // the same kind of message as the spreadsheet and not in the preview.
    for (const QString& caminho : {planilha, estragado}) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nada");
    }
    ShellGravado shell;
    ShellScope escopo(shell);
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_TRUE(MostraArquivo(pdf));
    EXPECT_TRUE(dialogos->Shown().empty());

    shell.aceita = false;
    int paginas = 0;
    // Registered before the call because the preview is modal inside MostraArquivo. The count of 2
    // shows that the preview loaded both pages, and the result is still true after the window is
    // cancelled.
    dialogos->AnswerModal<TF_Preview>([&paginas](TF_Preview& previa) {
        previa.NumEdit1Enter();
        paginas = previa.ppViewer1->PageCount();
        return platform::ui::mrCancel;
    });
    EXPECT_TRUE(MostraArquivo(pdf));
    EXPECT_EQ(paginas, 2);

    dialogos->ClearShown();
    EXPECT_FALSE(MostraArquivo(planilha));
    EXPECT_FALSE(MostraArquivo(estragado));
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Não há programa para abrir arquivos XLSX nesta máquina. O arquivo foi gravado em ")
                               + planilha + QStringLiteral("."),
                           QStringLiteral("Não há programa para abrir arquivos PDF nesta máquina. O arquivo foi gravado em ")
                               + estragado + QStringLiteral(".")}));
    // A file that does not exist gives false without a new message; the count stays at the two
    // from above.
    EXPECT_FALSE(MostraArquivo(pasta.filePath(QStringLiteral("nao_existe.pdf"))));
    EXPECT_EQ(dialogos->Texts().size(), 2);
}

TEST(MesclaPDFs, JuntaAsPaginasDeTodosNaOrdemDaLista)
{
    QTemporaryDir pasta;
    const QString a = CriaPdf(pasta.path(), QStringLiteral("a.pdf"), {QStringLiteral("PRIMEIRO1"), QStringLiteral("PRIMEIRO2")});
    const QString b = CriaPdf(pasta.path(), QStringLiteral("b.pdf"), {QStringLiteral("SEGUNDO1")});
    // The merged file goes to the system's temporary folder and not to pasta. Using the unique
    // name of pasta in it keeps runs at the same time from sharing a file.
    const QString nome = QStringLiteral("mescla_%1.pdf").arg(QFileInfo(pasta.path()).fileName());

    // The list has b before a on purpose: page 1 must come from b and pages 2 and 3 from a, so
    // sorting by name would be noticed. The merge below uses the same name again, and its single
    // page shows that the earlier result is replaced.
    const QString destino = MesclaPDFs({b, a}, nome);
    EXPECT_EQ(destino, QDir(QDir::tempPath()).filePath(nome));
    ASSERT_TRUE(QFileInfo::exists(destino));
    EXPECT_EQ(test::PdfPageCount(destino), 3);
    EXPECT_TRUE(test::PdfToText(destino, 1, 1).contains(QStringLiteral("SEGUNDO1")));
    EXPECT_TRUE(test::PdfToText(destino, 2, 2).contains(QStringLiteral("PRIMEIRO1")));
    EXPECT_TRUE(test::PdfToText(destino, 3, 3).contains(QStringLiteral("PRIMEIRO2")));

    // One file is merged too.
    EXPECT_EQ(test::PdfPageCount(MesclaPDFs({b}, nome)), 1);
    // The destination lies outside pasta, so the temporary folder's own cleanup does not reach it.
    QFile::remove(destino);
}

TEST(MesclaPDFs, ListaVaziaDevolveOCaminhoSemArquivo)
{
    const QString nome = QStringLiteral("mescla_vazia_%1.pdf").arg(QCoreApplication::applicationPid());
    // A path is returned although nothing was written, so a caller whose list may be empty must
    // check that the file exists. The process id keeps the name apart from those of other runs.
    const QString destino = MesclaPDFs({}, nome);
    EXPECT_EQ(destino, QDir(QDir::tempPath()).filePath(nome));
    EXPECT_FALSE(QFileInfo::exists(destino));
}

TEST(MesclaPDFs, RecusaNomeQueSaiDaPastaTemporaria)
{
    QTemporaryDir pasta;
    const QString a = CriaPdf(pasta.path(), QStringLiteral("a.pdf"), {QStringLiteral("X")});
    EXPECT_THROW(MesclaPDFs({a}, QStringLiteral("../fora.pdf")), platform::Exception);
    EXPECT_THROW(MesclaPDFs({a}, QStringLiteral("")), platform::Exception);
}

TEST(MesclaPDFs, ArquivoIlegivelFalhaENaoDeixaArquivoAnteriorEstragado)
{
    QTemporaryDir pasta;
    const QString a = CriaPdf(pasta.path(), QStringLiteral("a.pdf"), {QStringLiteral("X")});
    const QString nome = QStringLiteral("mescla_falha_%1.pdf").arg(QFileInfo(pasta.path()).fileName());
    const QString destino = MesclaPDFs({a}, nome);
    // The first input can be read and the second is missing. The merge must throw and leave the
    // earlier result at the same destination readable, with its one page, so the old file may not
    // be touched until every input has been read.
    EXPECT_THROW(MesclaPDFs({a, pasta.filePath(QStringLiteral("nao_existe.pdf"))}, nome), platform::Exception);
    EXPECT_EQ(test::PdfPageCount(destino), 1);
    QFile::remove(destino);
}

TEST(Pastas, ModuloEPastasDoDesktop)
{
    const QFileInfo modulo(RetornaNomeModulo());
    EXPECT_TRUE(modulo.isAbsolute());
    EXPECT_TRUE(modulo.isFile());
    EXPECT_FALSE(RetornaPastaEspecial(QStandardPaths::TempLocation).isEmpty());
    EXPECT_FALSE(RetornaPastaDadosComuns().isEmpty());
}

}  // namespace
