// The DAMDFE preview: which manifests print, the warnings, the merged file.
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/PreviewMDFe.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/GerenciadorFalso.h"

#include "src/foundation/core/ArquivoTemporario.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

using korva::edoc::AmbientePreviewMDFe;
using korva::edoc::MDFeParaImpressao;

// The key ties the steps together: it goes into the request to the manager, into the address of
// the served PDF and into the name of the downloaded file.
const QString kChaveA = QStringLiteral("35241299888777000166580010000007011000007010");
const QString kChaveC = QStringLiteral("35241299888777000166580010000007031000007030");

// Takes the place of the desktop shell: it notes each path it is asked to open and reports
// success, so no viewer starts. Print requests succeed too but are not recorded.
class ShellGravado : public korva::ShellArquivos {
public:
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        return true;
    }
    bool Imprime(const QString&) override { return true; }
    QStringList abertos;
};

// Produces a one-page PDF whose only text is the given word, so a test can tell from the merged
// file which source a page came from. The word is also the file name, and a second call with the
// same word and folder overwrites the first file.
std::string Pdf(const QString& pasta, const QString& texto)
{
    const QString caminho = QDir(pasta).filePath(texto + QStringLiteral(".pdf"));
    {
        // The block ends the painter and then the writer, which completes the file on disk. Read
        // before that, the PDF would be unfinished.
        QPdfWriter pdf(caminho);
        QPainter pintor(&pdf);
        pintor.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        pintor.drawText(QPointF(500, 1000), texto);
    }
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

class PreviewMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        korva::edoc::ConfiguracaoManager c;
        c.host = QStringLiteral("127.0.0.1");
        c.porta = QString::number(manager_.Porta());
        c.grupo = QStringLiteral("g");
        c.usuario = QStringLiteral("u");
        c.senha = QStringLiteral("s");
        c.delimitador = QStringLiteral("|");
        cliente_.Configura(c, QStringLiteral("99888777000166"));
        ambiente_.pasta = pasta_.path();
        // A fixed clock makes the merged file's name predictable: 10 December 2024, 08:05:09 gives
        // MDFe10122024080509.pdf.
        ambiente_.agora = QDateTime(QDate(2024, 12, 10), QTime(8, 5, 9));
        // Records each switch of the buttons, so a test can check that they go off and come back
        // on, in that order.
        ambiente_.habilitaBotoes = [this](bool h) { botoes_ << h; };
        ServePdf(kChaveA, QStringLiteral("AUTORIZADO"));
        ServePdf(kChaveC, QStringLiteral("CONTINGENCIA"));
    }
    // The merged file is written to the system's temporary folder, outside the two folders that
    // delete themselves, so it has to be removed by hand.
    void TearDown() override { QFile::remove(QDir(QDir::tempPath()).filePath(QStringLiteral("MDFe10122024080509.pdf"))); }

    void ServePdf(const QString& chave, const QString& texto)
    {
        const std::string arquivo = "/pdf/" + chave.toStdString() + ".pdf";
        // Fetching takes two requests: the manager answers the first with an address, and the PDF
        // is served at that address. A test can therefore make either step fail on its own.
        manager_.Responde("/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + chave.toStdString() + "&Url=1",
                          "http://127.0.0.1:" + std::to_string(manager_.Porta()) + arquivo);
        manager_.Responde(arquivo, {Pdf(fontes_.path(), texto), "application/pdf"});
    }

    QString Preview(const QList<MDFeParaImpressao>& selecao)
    {
        // The recording shell is in force just for this call, so the merged file is opened through
        // it.
        korva::ShellScope escopo(shell_);
        return korva::edoc::previewMDFe(cliente_, selecao, ambiente_);
    }

    korva::test::GerenciadorFalso manager_;
    korva::edoc::ClienteManager cliente_;
    QTemporaryDir pasta_, fontes_;
    AmbientePreviewMDFe ambiente_;
    ShellGravado shell_;
    QList<bool> botoes_;
};

TEST_F(PreviewMDFe, AutorizadoEDigitadoAvisaODigitadoEAbreOMescladoDoAutorizado)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    // Manifest 13 is in situation D with emission form 1, so it is left out and named in the
    // warning, whose second sentence says the others were printed. No answer is prepared for its
    // key, 999.
    const QString mesclado = Preview({{QStringLiteral("A"), 1, QStringLiteral("12"), kChaveA},
                                      {QStringLiteral("D"), 1, QStringLiteral("13"), QStringLiteral("999")}});
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Os Documentos 13 não serão impressos pois não se encontram Autorizados, "
                                         "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!")});
    EXPECT_EQ(mesclado, QDir(QDir::tempPath()).filePath(QStringLiteral("MDFe10122024080509.pdf")));
    EXPECT_EQ(shell_.abertos, QStringList{mesclado});
    EXPECT_EQ(korva::test::PdfPageCount(mesclado), 1);
    EXPECT_TRUE(korva::test::PdfToText(mesclado).contains(QStringLiteral("AUTORIZADO")));
    EXPECT_TRUE(QFile::exists(QDir(pasta_.path()).filePath(kChaveA + QStringLiteral(".pdf"))));
    EXPECT_EQ(botoes_, (QList<bool>{false, true}));
}

// Without a folder of its own the fetched file goes to the process's private one.
TEST_F(PreviewMDFe, SemPastaBaixaNaPastaPrivada)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    ambiente_.pasta.clear();
    Preview({{QStringLiteral("A"), 1, QStringLiteral("12"), kChaveA}});
    const QString privado = QDir(korva::PastaTemporariaPrivada()).filePath(kChaveA + QStringLiteral(".pdf"));
    EXPECT_TRUE(QFile::exists(privado));
    EXPECT_FALSE(QFile::exists(QDir(QDir::tempPath()).filePath(kChaveA + QStringLiteral(".pdf"))));
    // The private folder belongs to the process and not to this test, so the file is removed here
    // to keep a later test from finding it.
    QFile::remove(privado);
}

TEST_F(PreviewMDFe, ContingenciaImprimeEmQualquerSituacaoNaOrdemDaSelecao)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    // Emission form 2 lets number 14 print although it is in situation D. It stays ahead of number
    // 12, which shows that pages follow the selection and not the document number.
    const QString mesclado = Preview({{QStringLiteral("D"), 2, QStringLiteral("14"), kChaveC},
                                      {QStringLiteral("E"), 1, QStringLiteral("12"), kChaveA}});
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    ASSERT_EQ(korva::test::PdfPageCount(mesclado), 2);
    EXPECT_TRUE(korva::test::PdfToText(mesclado, 1, 1).contains(QStringLiteral("CONTINGENCIA")));
    EXPECT_TRUE(korva::test::PdfToText(mesclado, 2, 2).contains(QStringLiteral("AUTORIZADO")));
}

TEST_F(PreviewMDFe, NadaImprimivelSoAvisaENaoPedeNadaAoManager)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    // Both rows carry a key the manager could serve, so the absence of requests comes from their
    // situation and not from a missing answer. With nothing printed, the warning joins the numbers
    // as "13, 15" and omits its second sentence.
    EXPECT_TRUE(Preview({{QStringLiteral("D"), 1, QStringLiteral("13"), kChaveA},
                         {QStringLiteral("P"), 1, QStringLiteral("15"), kChaveA}})
                    .isEmpty());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Os Documentos 13, 15 não serão impressos pois não se "
                                                            "encontram Autorizados, Cancelados ou Denegados!")});
    EXPECT_TRUE(manager_.Pedidos().empty());
    EXPECT_TRUE(shell_.abertos.isEmpty());
    EXPECT_EQ(botoes_, (QList<bool>{false, true}));
}

TEST_F(PreviewMDFe, SemSelecaoAvisa)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_TRUE(Preview({}).isEmpty());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Nenhum Documento Selecionado para ser Impresso!")});
    EXPECT_EQ(botoes_, (QList<bool>{false, true}));
}

TEST_F(PreviewMDFe, ErroDoManagerTerminaOPreviewEReligaOsBotoes)
{
    // Replaces the answer prepared in the set-up with the manager's error reply. The exception
    // must leave the preview with nothing opened, and the buttons must be back on all the same, or
    // the window would stay locked.
    manager_.Responde("/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + kChaveA.toStdString() + "&Url=1",
                      "EXCEPTION|EManagerException|Documento não encontrado");
    platform::ui::testing::ScriptedDialogs dialogos;
    EXPECT_THROW(Preview({{QStringLiteral("A"), 1, QStringLiteral("12"), kChaveA}}), std::exception);
    EXPECT_TRUE(shell_.abertos.isEmpty());
    EXPECT_EQ(botoes_, (QList<bool>{false, true}));
}

TEST_F(PreviewMDFe, DownloadQueFalhaFicaForaDoMescladoSemUsarUmaCopiaAntiga)
{
    // An earlier copy of C lies in the folder; its download now fails.
    QFile antigo(QDir(pasta_.path()).filePath(kChaveC + QStringLiteral(".pdf")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(QByteArray::fromStdString(Pdf(fontes_.path(), QStringLiteral("ANTIGO"))));
    antigo.close();
    // The manager still gives the address; only the download behind it fails. Unlike an error
    // reply from the manager, this does not end the preview: the manifest is skipped without a
    // warning and the other one is still merged.
    manager_.Responde("/pdf/" + kChaveC.toStdString() + ".pdf", {"", "text/plain", 404});
    platform::ui::testing::ScriptedDialogs dialogos;
    const QString mesclado = Preview({{QStringLiteral("C"), 1, QStringLiteral("14"), kChaveC},
                                      {QStringLiteral("A"), 1, QStringLiteral("12"), kChaveA}});
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    ASSERT_EQ(korva::test::PdfPageCount(mesclado), 1);
    EXPECT_FALSE(korva::test::PdfToText(mesclado).contains(QStringLiteral("ANTIGO")));
}

TEST_F(PreviewMDFe, ChaveQueNaoEhUmNomeDeArquivoNaoSaiDaPasta)
{
    const QString chave = QStringLiteral("../../fora");
    // In the request the slashes of the key are escaped as %2F. In the file name they become
    // hyphens, so "../../fora" is stored as "..-..-fora.pdf" inside the folder instead of two
    // levels above it.
    manager_.Responde("/ManagerAPIWeb/mdfe/imprime?ChaveNota=..%2F..%2Ffora&Url=1",
                      "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/pdf/" + kChaveA.toStdString() + ".pdf");
    platform::ui::testing::ScriptedDialogs dialogos;
    const QString mesclado = Preview({{QStringLiteral("A"), 1, QStringLiteral("12"), chave}});
    EXPECT_EQ(korva::test::PdfPageCount(mesclado), 1);
    EXPECT_TRUE(QFile::exists(QDir(pasta_.path()).filePath(QStringLiteral("..-..-fora.pdf"))));
}

}  // namespace
