// The import window's divergence report of the day and the printout of the
// imported document fetched from the e-document manager.
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/report/PageItems.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/xml_import/DocumentoImpressoGerenciador.h"
#include "src/xml_import/RelatorioDivergenciasImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"

using namespace korva::xml;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Serves both as the request's parameter and as the name of the saved file, which is why its form
// is checked so closely below.
const QString kChave = QStringLiteral("35180834128745000152550010000474281920007498");

QByteArray LeArquivo(const QString& caminho)
{
    // A file that is missing or cannot be opened reads as an empty array, just like an empty file,
    // so comparisons need a content that is not empty to prove anything.
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    // ASSERT_TRUE leaves only this helper, which must return void for that; the calling test goes
    // on after a failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// The manager on 127.0.0.1: "imprime" answers the address of a printout that
// the same server hands out; both record what they were asked.
class GerenciadorFalso {
public:
    // The order matters: the routes are registered first, the port is bound next so that its
    // number is known, and only then does a thread start to listen. The routes run on the server's
    // side and write into this object, so tests change its answers only between calls.
    GerenciadorFalso()
    {
        servidor_.Get("/ManagerAPIWeb/nfe/imprime", [this](const httplib::Request& pedido, httplib::Response& resposta) {
            chave = pedido.get_param_value("ChaveNota");
            url = pedido.get_param_value("Url");
            autorizacao = pedido.get_header_value("Authorization");
            ++pedidos;
            resposta.status = statusImprime;
            // An empty respostaImprime stands for the address of the PDF below, so the good case
            // needs no setup; an answer with an empty body therefore cannot be asked for.
            resposta.set_content(respostaImprime.empty() ? EnderecoPdf() : respostaImprime, "text/plain");
        });
        servidor_.Get("/arquivos/documento.pdf", [this](const httplib::Request& pedido, httplib::Response& resposta) {
            // Kept apart from the header of the first request, so a test can tell which of the two
            // requests carried the login.
            autorizacaoDownload = pedido.get_header_value("Authorization");
            ++downloads;
            resposta.status = statusPdf;
            resposta.set_content(pdf, "application/pdf");
        });
        // The system picks a free port, so no fixed number can clash with another process.
        // EnderecoPdf and the test parameters read it from here.
        porta = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
        // Without this wait a very short test could call stop() before the server runs; that would
        // have no effect, and the join in the destructor would never return.
        while (!servidor_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GerenciadorFalso()
    {
        // stop() makes listen_after_bind return, which lets join() finish. Destroying a thread
        // that was not joined would end the whole process.
        servidor_.stop();
        linha_.join();
    }

    // The address ends in a carriage return and line feed on purpose: the download only works if
    // the caller strips them.
    std::string EnderecoPdf() const { return "http://127.0.0.1:" + std::to_string(porta) + "/arquivos/documento.pdf\r\n"; }

    int porta = 0;
    int statusImprime = 200;
    std::string respostaImprime;  // empty: the printout's address
    int statusPdf = 200;
    // Starts with the PDF mark, which the download checks; a body without it is refused even with
    // status 200.
    std::string pdf = "%PDF-1.4\n% documento\n";
    std::string chave, url, autorizacao, autorizacaoDownload;
    // Atomic because the server's threads increment the counters while the test's thread reads
    // them.
    std::atomic<int> pedidos{0};
    std::atomic<int> downloads{0};

private:
    httplib::Server servidor_;
    std::thread linha_;
};

// Records the files it was asked to open.
class AbridorGravado : public AbridorArquivos {
public:
    bool Abre(const QString& arquivo) override
    {
        abertos << arquivo;
        // The content is read at the moment of opening, which proves that the file was already
        // complete then; a later run may replace it.
        conteudos << LeArquivo(arquivo);
        return abre;
    }
    QStringList abertos;
    QList<QByteArray> conteudos;
    // Set to false to play a desktop that cannot open the file; the attempt is still recorded.
    bool abre = true;
};

class DocumentoImpressoTest : public ::testing::Test {
protected:
    ParametrosGerenciador Parametros() const
    {
        ParametrosGerenciador p;
        p.host = QStringLiteral("127.0.0.1");
        // Taken from the running fake at each call, since its port differs from run to run.
        p.porta = QString::number(gerenciador_.porta);
        p.grupo = QStringLiteral("grupo 1");
        p.usuario = QStringLiteral("edoc");
        p.senha = QStringLiteral("s3nha");
        p.delimitador = QStringLiteral(";");
        p.cnpj = QStringLiteral("68161525650");
        return p;
    }
    // The expected path: the key itself with the ending .pdf, directly in the folder handed over.
    QString Arquivo() const { return pasta_.filePath(kChave + QStringLiteral(".pdf")); }

    GerenciadorFalso gerenciador_;
    QTemporaryDir pasta_;
    AbridorGravado abridor_;
};

TEST(DocumentoImpresso, OnlyA44DigitKeyIsTaken)
{
    // Length alone is not enough: 43 digits plus a slash or a line feed also make 44 characters.
    // The cases with a line feed after a full key matter because in many regular expression
    // dialects "$" also matches before a final line feed.
    const struct {
        QString chave;
        bool valida;
    } casos[] = {
        {kChave, true},
        {QStringLiteral("../x"), false},
        {kChave.left(43), false},
        {kChave + QLatin1Char('1'), false},
        {kChave.left(40) + QStringLiteral("&a=1"), false},
        {kChave.left(43) + QLatin1Char('/'), false},
        {QLatin1Char(' ') + kChave, false},
        {kChave.left(43) + QStringLiteral("\n"), false},
        {kChave + QStringLiteral("\n"), false},
        {kChave + QStringLiteral("\r\nX: 1"), false},
        {QStringLiteral("abc"), false},
        {QString(), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ChaveAcessoValida(c.chave), c.valida) << c.chave.toStdString();
    // The "&" and "=" inside the value become %26 and %3D, so it stays a single parameter. The
    // address builder does not check the key; that is left to ChaveAcessoValida.
    EXPECT_EQ(UrlImprimeDocumento(QStringLiteral("http://h:1"), QStringLiteral("1&x=2")),
              QStringLiteral("http://h:1/ManagerAPIWeb/nfe/imprime?ChaveNota=1%26x%3D2&Url=1"));
}

TEST_F(DocumentoImpressoTest, ThePrintoutLandsInTheFolderAndIsOpened)
{
    // One call covers the whole path: ask the manager for the address, fetch the PDF from it, save
    // it under the key's name and open it.
    VisualizaDocumentoImpresso(Parametros(), kChave, pasta_.path(), abridor_);
    EXPECT_EQ(abridor_.abertos, QStringList{Arquivo()});
    // value(0) yields an empty array when nothing was opened, so the test fails with a message
    // instead of reading past the list.
    EXPECT_EQ(abridor_.conteudos.value(0), QByteArray::fromStdString(gerenciador_.pdf));
    EXPECT_EQ(gerenciador_.chave, kChave.toStdString());
    EXPECT_EQ(gerenciador_.url, "1");
    // Basic authentication sends "user:password" in Base64.
    EXPECT_EQ(gerenciador_.autorizacao, "Basic " + QByteArray("edoc:s3nha").toBase64().toStdString());
    EXPECT_EQ(gerenciador_.autorizacaoDownload, "") << "the manager's login went to the file's server";

    // A second run for the same key replaces the file.
    gerenciador_.pdf = "%PDF-1.7\n% outra\n";
    VisualizaDocumentoImpresso(Parametros(), kChave, pasta_.path(), abridor_);
    EXPECT_EQ(LeArquivo(Arquivo()), QByteArray("%PDF-1.7\n% outra\n"));
}

TEST_F(DocumentoImpressoTest, AKeyThatIsNoKeyFetchesNothing)
{
    for (const QString& chave : {QStringLiteral("../x"), kChave.left(40) + QStringLiteral("&a=1"), QString()}) {
        EXPECT_THROW(VisualizaDocumentoImpresso(Parametros(), chave, pasta_.path(), abridor_), platform::Exception)
            << chave.toStdString();
    }
    // The key is checked before the first request, so the manager's counter stays at 0 and the
    // folder stays empty.
    EXPECT_EQ(gerenciador_.pedidos, 0);
    EXPECT_TRUE(abridor_.abertos.isEmpty());
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
}

TEST_F(DocumentoImpressoTest, AFailedDownloadSaysWhyAndNeverOpensTheOlderFile)
{
    // The first four cases fail on the manager's answer, the last three on the download. An empty
    // resposta makes the fake answer with its own PDF address, so those three do reach the second
    // request. mensagem is only a fragment of the expected text.
    const struct {
        const char* caso;
        int statusImprime;
        std::string resposta;
        int statusPdf;
        std::string pdf;
        const char* mensagem;
    } casos[] = {
        {"manager refuses", 500, "", 200, "%PDF-1.4", "recusou o pedido do documento (HTTP 500)"},
        {"manager error text", 200, "ERRO;500;EspdManNfeHandleNotFoundException", 200, "%PDF-1.4",
         "não devolveu um endereço http ou https"},
        {"local file", 200, "file:///etc/passwd", 200, "%PDF-1.4", "não devolveu um endereço http ou https"},
        {"other scheme", 200, "ftp://127.0.0.1/documento.pdf", 200, "%PDF-1.4", "não devolveu um endereço http ou https"},
        {"file missing", 200, "", 404, "nada", "Não foi possível baixar o documento (HTTP 404)"},
        {"not a pdf", 200, "", 200, "<html>erro</html>", "não é um PDF"},
        {"empty file", 200, "", 200, "", "não é um PDF"},
    };
    // The older file has the very name the new one would get, so a download written straight over
    // it or opened without checking would show up here.
    GravaArquivo(Arquivo(), "%PDF-1.4 anterior");
    for (const auto& c : casos) {
        // All four answers are set in each round, so nothing carries over from the case before.
        gerenciador_.statusImprime = c.statusImprime;
        gerenciador_.respostaImprime = c.resposta;
        gerenciador_.statusPdf = c.statusPdf;
        gerenciador_.pdf = c.pdf;
        try {
            VisualizaDocumentoImpresso(Parametros(), kChave, pasta_.path(), abridor_);
            ADD_FAILURE() << c.caso;
        } catch (const platform::Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.mensagem))) << c.caso << ": " << e.Message().toStdString();
        }
        // Checked inside the loop, so the message names the case that touched the older file.
        EXPECT_EQ(LeArquivo(Arquivo()), QByteArray("%PDF-1.4 anterior")) << c.caso;
    }
    EXPECT_TRUE(abridor_.abertos.isEmpty());
}

TEST_F(DocumentoImpressoTest, AManagerThatDoesNotAnswerIsSaidWithoutTheLogin)
{
    // A changed copy: only the port differs, so the failure can come only from the connection.
    ParametrosGerenciador p = Parametros();
    p.porta = QStringLiteral("1");  // nothing listens there
    try {
        VisualizaDocumentoImpresso(p, kChave, pasta_.path(), abridor_);
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível obter o documento: ")));
        // The error is shown to the user, so the password in the parameters must not find its way
        // into it.
        EXPECT_FALSE(e.Message().contains(QStringLiteral("s3nha")));
    }
    // From here on the manager answers normally and the download succeeds; the only failure left
    // is the opener's false, which must become an exception too.
    abridor_.abre = false;
    EXPECT_THROW(VisualizaDocumentoImpresso(Parametros(), kChave, pasta_.path(), abridor_), platform::Exception)
        << "a file the desktop cannot open is said";
}

// The window's two buttons on the shared connection.
class JanelaDivergenciasTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // Remembered for TearDown, because the environment belongs to the whole process and would
        // leak into later tests.
        tmpdirAnterior_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporaria_.path().toUtf8());
        // The report lists the divergences of "today", so the clock is pinned to the day that the
        // rows below carry.
        platform::Clock::Pin(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES "
                               "(9711, 'Frigorífico Norte', '681.615.256-50', 'SP'), (9712, 'Outra Empresa', '1', 'SP')"));
        // The fake is a member and already listens when SetUp runs, so its port can go into the
        // parameters. Only company 9711 gets a row.
        Executa(QStringLiteral("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, "
                               "xml_usuario, xml_senha, edoc_delimitador) VALUES "
                               "(9711, '127.0.0.1', '%1', 'grupo 1', 'edoc', 's3nha', ';')")
                    .arg(gerenciador_.porta));
        janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
        janela_->Importacao().codigoEmpresa = 9711;
        janela_->Importacao().chaveAcesso = kChave;
        // Replaces the real desktop opener with the recording one. The window keeps a pointer to a
        // member of this fixture, so it must be gone before the fixture is.
        janela_->Servicos().abridorArquivos = &abridor_;
    }

    void TearDown() override
    {
        // The window goes first, while the database, the pinned clock and the opener still exist.
        // If it was already destroyed, the QPointer gives null and delete does nothing.
        delete janela_.data();
        platform::Clock::Unpin();
        // An unset variable was read as empty, so it is removed again and not left behind with an
        // empty value.
        if (tmpdirAnterior_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdirAnterior_);
        BancoDeTeste::TearDown();
    }

    QTemporaryDir temporaria_;
    QByteArray tmpdirAnterior_;
    GerenciadorFalso gerenciador_;
    AbridorGravado abridor_;
    ScriptedDialogs dialogos_;
    // A QPointer turns null by itself when the window is destroyed, so TearDown cannot delete it
    // twice.
    QPointer<TF_Nota_Entrada_DE_PARA_Produtos> janela_;
};

TEST_F(JanelaDivergenciasTest, TheDanfeButtonOpensTheManagersPrintoutFromTheTemporaryFolder)
{
    // Clicked as a user would, which also checks that the button is connected to its handler.
    janela_->Tela().btnPreview->click();
    const QString arquivo = QDir(temporaria_.path()).filePath(kChave + QStringLiteral(".pdf"));
    EXPECT_EQ(abridor_.abertos, QStringList{arquivo});
    EXPECT_EQ(LeArquivo(arquivo), QByteArray::fromStdString(gerenciador_.pdf));

    janela_->Importacao().chaveAcesso = QStringLiteral("../x");
    // The handler is called directly because the exception has to reach the test; Qt does not
    // support exceptions that pass through its signal delivery.
    EXPECT_THROW(janela_->btnPreviewClick(), platform::Exception);
    // Still the one request made by the click: the refused key sent none.
    EXPECT_EQ(gerenciador_.pedidos, 1);

    // Changed while the window is open: the new message shows that the parameters are read at each
    // call and not kept from the first.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET xml_host = NULL"));
    // The valid key is put back, or the refusal of the key could hide the one about the host.
    janela_->Importacao().chaveAcesso = kChave;
    try {
        janela_->btnPreviewClick();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Atenção! Host não configurado!");
    }
}

// The texts of the report's first page.
QStringList TextosDaPagina(platform::report::Report& relatorio)
{
    // Only text items are collected; lines, images and other kinds are skipped, as get_if gives
    // null for them.
    QStringList textos;
    for (const auto& item : relatorio.LaidOut(0).items)
        if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
            textos << texto->text;
    return textos;
}

TEST_F(JanelaDivergenciasTest, TheReportListsTodaysDivergencesOfTheCompanyWithTheDatabaseUser)
{
    // 9711 and 9712 serve here both as companies and as return codes; 9799 is left without a
    // description on purpose.
    Executa(QStringLiteral(
        "INSERT INTO korva_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) VALUES "
        "(9711, 'Rejeição: CNPJ do destinatário inválido'), (9712, 'Rejeição: duplicidade')"));
    // Against the first row, the second lacks a description, the third is a day older and the
    // fourth belongs to the other company; only the first two may be printed.
    Executa(QStringLiteral(
        "INSERT INTO korva_mat.divergencia_xml (data_importacao, usuario_importacao, chave_nfe, codigo_empresa, "
        "codigo_retorno_sefaz) VALUES "
        "('2024-03-05', 'ANA', 'CHAVE-HOJE', 9711, 9711),"
        "('2024-03-05', 'ANA', 'CHAVE-SEM-DESCRICAO', 9711, 9799),"
        "('2024-03-04', 'ANA', 'CHAVE-ONTEM', 9711, 9712),"
        "('2024-03-05', 'ANA', 'CHAVE-OUTRA-EMPRESA', 9712, 9712)"));
    QStringList textos;
    // Registered before the click, because the preview is modal and the click returns only once it
    // is closed. The texts are copied while the preview is open.
    dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& preview) {
        // If the viewer shows something other than a report, the list stays empty and the ASSERT
        // after the click reports it.
        if (auto* relatorio = dynamic_cast<platform::report::Report*>(preview.ppViewer1->Document()))
            textos = TextosDaPagina(*relatorio);
        return platform::ui::mrOk;
    });
    janela_->B_Novo->click();
    ASSERT_FALSE(textos.isEmpty()) << "the preview did not show the report";
    EXPECT_TRUE(textos.contains(QStringLiteral("CHAVE-HOJE")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Rejeição: CNPJ do destinatário inválido")));
    EXPECT_TRUE(textos.contains(QStringLiteral("CHAVE-SEM-DESCRICAO"))) << "a code the table lacks is still listed";
    EXPECT_FALSE(textos.contains(QStringLiteral("CHAVE-ONTEM")));
    EXPECT_FALSE(textos.contains(QStringLiteral("CHAVE-OUTRA-EMPRESA")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Frigorífico Norte")));
    EXPECT_TRUE(textos.contains(QStringLiteral("05/03/2024")));
    // The name comes from the database session, not from the rows, which all say ANA.
    EXPECT_TRUE(textos.contains(QStringLiteral("Usuário: ") + Valor(QStringLiteral("SELECT korva.usuario()"))));
    EXPECT_EQ(janela_->B_Novo->text(), QStringLiteral("&Imprimir Divergencias"));
}

TEST_F(JanelaDivergenciasTest, ADayWithoutDivergencesPrintsTheBandsOnly)
{
    RelatorioDivergenciasImportacao relatorio;
    // The report is opened without the window, with the same pinned day; no divergence is inserted
    // in this test.
    relatorio.Abre(9711, platform::Clock::Today());
    // One page even without rows. An ASSERT, because the texts are then read from page 0.
    ASSERT_EQ(relatorio.ppRDivergencia.PageCount(), 1);
    const QStringList textos = TextosDaPagina(relatorio.ppRDivergencia);
    EXPECT_TRUE(textos.contains(QStringLiteral("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Sistemas Corporativos - KORVA")));
}

}  // namespace
