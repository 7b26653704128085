// The Imprime action of the pages: what the manager prints, the merged PDF,
// the warnings, the conference list and the failures logged per document.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RegrasImpressao.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "tests/edocs/PdfTeste.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/GerenciadorFalso.h"
#include "tests/support/ShellGravado.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <functional>

namespace {

using korva::edoc::AmbienteImpressao;
using korva::edoc::DocumentoParaImpressao;

// The keys differ in a few digits only, but the fake manager picks its answer by the request, key
// included, so each document needs a key of its own.
const QString kChave1 = QStringLiteral("35241299888777000166550010000001231000001230");
const QString kChave2 = QStringLiteral("35241299888777000166550010000001241000001240");
const QString kChave3 = QStringLiteral("35241299888777000166550010000001251000001250");
const QString kTodosImpressos = QStringLiteral("Documentos impressos na impressora padrão!");

// The text expected when documents are left out. With an empty list the two blanks around it stay,
// which is how the notice reads when no number is named.
QString NaoImpressos(const QString& lista)
{
    return QStringLiteral("Os Documentos ") + lista
           + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}

using korva::test::ShellGravado;

using teste_edoc::Pdf;

// Fills the struct by position, with "1" as the series. The manual flag is not set here; the one
// test that needs it sets it afterwards.
DocumentoParaImpressao Doc(qint64 id, const char* situacao, int forma, const char* numero, const QString& chave,
                           int tarja = 0)
{
    return {id, QString::fromUtf8(situacao), forma, QString::fromUtf8(numero), QStringLiteral("1"), chave, tarja};
}

// Runs the print actions against a fake manager on this machine and records their effects: shell
// calls, button switching and error lines. The tests then compare these records instead of needing
// a printer or a viewer.
class RegrasImpressao : public ::testing::Test {
protected:
    void SetUp() override
    {
        korva::edoc::ConfiguracaoManager c;
        c.host = QStringLiteral("127.0.0.1");
        // The port is known only once the fake is running, so it is read from it rather than
        // written down.
        c.porta = QString::number(manager_.Porta());
        c.grupo = QStringLiteral("g");
        c.usuario = QStringLiteral("u");
        c.senha = QStringLiteral("s");
        // The separator of the manager's error replies: "EXCEPTION|E|falhou" is split at it, and
        // the tests expect "E falhou" in the log.
        c.delimitador = QStringLiteral("|");
        cliente_.Configura(c, QStringLiteral("99888777000166"));
        // The folder for the downloaded files. Tests of the fallback to the private folder clear
        // it in a copy.
        ambiente_.pasta = pasta_.path();
        // A fixed clock makes the merged file's name predictable: 10/12/2024 08:05:09 gives
        // "10122024080509", the part that follows "Danfe" or "Dactes".
        ambiente_.agora = QDateTime(QDate(2024, 12, 10), QTime(8, 5, 9));
        // Keeps the sequence of calls and not just the last state, so a test can require that the
        // buttons went off first and came back on.
        ambiente_.habilitaBotoes = [this](bool h) { botoes_ << h; };
        ambiente_.logErro = [this](const QString& t) { erros_ << t; };
    }
    // The merged file lies in the shared temporary folder, outside the folders that clean up after
    // themselves. Left there, it would meet the next test under the same name, since the clock is
    // fixed.
    void TearDown() override { QFile::remove(Mesclado()); }

    static QString Mesclado() { return QDir(QDir::tempPath()).filePath(QStringLiteral("Danfe10122024080509.pdf")); }

    // The manager answers the PDF request of Pedido with an address of the fake serving a PDF showing Texto.
    void ServePdf(const QString& pedido, const QString& texto)
    {
        // The path is made from the text, so two documents of one test need different texts. With
        // the same text the second would take the address of the first.
        const std::string arquivo = "/pdf/" + texto.toStdString() + ".pdf";
        // Two steps, as in the real exchange: the manager's reply is only an address, and the PDF
        // comes from a second request to it.
        manager_.Responde(pedido.toStdString(), "http://127.0.0.1:" + std::to_string(manager_.Porta()) + arquivo);
        manager_.Responde(arquivo, {Pdf(fontes_.path(), texto), "application/pdf"});
    }

    // The query strings of the requests whose path equals caminho, in the order they were
    // recorded. Comparing the whole vector also proves that no further request went to that path.
    std::vector<std::string> Consultas(const std::string& caminho) const
    {
        std::vector<std::string> r;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == caminho)
                r.push_back(p.consulta);
        return r;
    }

    korva::test::GerenciadorFalso manager_;
    korva::edoc::ClienteManager cliente_;
    // The files to be served are generated in a folder of their own, apart from the one the code
    // under test downloads into.
    QTemporaryDir pasta_, fontes_;
    AmbienteImpressao ambiente_;
    // Takes the place of the system shell while a ShellScope is alive, and keeps what was printed
    // apart from what was opened.
    ShellGravado shell_;
    QList<bool> botoes_;
    QStringList erros_;
};

TEST_F(RegrasImpressao, PdfDasAutorizadasMescladoNaOrdemDaSelecaoEImpresso)
{
    // The texts mark the pages, so the order inside the merged file can be read back from the PDF
    // itself.
    ServePdf(korva::edoc::PedidoPdfNFe(kChave2), QStringLiteral("SEGUNDA"));
    ServePdf(korva::edoc::PedidoPdfNFe(kChave1), QStringLiteral("PRIMEIRA"));
    platform::ui::testing::ScriptedDialogs dialogos;
    // Must be alive during the call, since the merged file is printed through the shell.
    korva::ShellScope escopo(shell_);
    // Invoice 124 is selected before 123, so an order by number or by id would give the wrong
    // pages. The flag true chooses the merged PDF; false sends the documents to the manager's
    // printer.
    const auto r = korva::edoc::imprimeNFe(cliente_, {Doc(2, "A", 1, "124", kChave2), Doc(1, "A", 1, "123", kChave1)},
                                           true, ambiente_);
    EXPECT_EQ(dialogos->Texts(), QStringList{kTodosImpressos});
    EXPECT_EQ(r.mesclado, Mesclado());
    EXPECT_EQ(shell_.impressos, QStringList{Mesclado()});
    // ASSERT, because the page texts below need both pages to exist.
    ASSERT_EQ(korva::test::PdfPageCount(r.mesclado), 2);
    EXPECT_TRUE(korva::test::PdfToText(r.mesclado, 1, 1).contains(QStringLiteral("SEGUNDA")));
    EXPECT_TRUE(korva::test::PdfToText(r.mesclado, 2, 2).contains(QStringLiteral("PRIMEIRA")));
    EXPECT_TRUE(r.conferencia.isEmpty());
    EXPECT_TRUE(erros_.isEmpty());
    // Off once at the start and on once at the end, with nothing in between.
    EXPECT_EQ(botoes_, (QList<bool>{false, true}));
}

TEST_F(RegrasImpressao, PdfSemNenhumaImprimivelAvisaComListaVaziaEVaiParaConferencia)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    // Neither "D" nor "C" is fetched as a PDF here. Both ids go to the conference list, and the
    // notice is shown without their numbers.
    const auto r = korva::edoc::imprimeNFe(cliente_, {Doc(7, "D", 1, "123", kChave1), Doc(8, "C", 1, "124", kChave2)},
                                           true, ambiente_);
    EXPECT_EQ(dialogos->Texts(), QStringList{NaoImpressos(QString())});
    EXPECT_EQ(r.conferencia, (QList<qint64>{7, 8}));
    EXPECT_FALSE(r.impresso);
    // The selection is sorted out before the manager is asked, so nothing is requested for
    // documents that will not print.
    EXPECT_TRUE(manager_.Pedidos().empty());
    EXPECT_TRUE(shell_.impressos.isEmpty());
}

// A failed request, an address of another scheme, a failed download: each is
// one red line and that invoice stays out; the one that came prints.
TEST_F(RegrasImpressao, PdfQueFalhaViraLinhaVermelhaEFicaForaDoMesclado)
{
    struct Caso {
        const char* nome;
        std::string resposta;
    };
    // The three rows fail at different points: the manager's reply itself, the scheme of the
    // address it gives, and the download from an address that was acceptable.
    const Caso casos[] = {
        {"erro do manager", "EXCEPTION|EManagerException|Nota não encontrada"},
        {"outro esquema", "file:///etc/passwd"},
        {"download 404", "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/nao/existe.pdf"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one fixture, so the records are emptied first; otherwise the count of
        // one error line would hold for the first case only.
        erros_.clear();
        shell_.impressos.clear();
        // The first invoice comes through in each case, which shows that a failure does not stop
        // the others.
        ServePdf(korva::edoc::PedidoPdfNFe(kChave1), QStringLiteral("BOA"));
        manager_.Responde(korva::edoc::PedidoPdfNFe(kChave2).toStdString(), caso.resposta);
        // Used by the third case alone, where the address is accepted and the answer is a 404.
        manager_.Responde("/nao/existe.pdf", {"", "text/plain", 404});
        platform::ui::testing::ScriptedDialogs dialogos;
        korva::ShellScope escopo(shell_);
        const auto r = korva::edoc::imprimeNFe(
            cliente_, {Doc(1, "A", 1, "123", kChave1), Doc(2, "A", 1, "124", kChave2)}, true, ambiente_);
        ASSERT_EQ(erros_.size(), 1);
        // The line starts with the number of the invoice that failed, so the user can tell which
        // one is missing from the print.
        EXPECT_TRUE(erros_[0].startsWith(QStringLiteral("NF-e 124: ")));
        EXPECT_EQ(korva::test::PdfPageCount(r.mesclado), 1);
        EXPECT_EQ(shell_.impressos, QStringList{Mesclado()});
        EXPECT_EQ(dialogos->Texts(), QStringList{kTodosImpressos});
    }
}

TEST_F(RegrasImpressao, PdfTodasFalhandoNaoDizQueImprimiu)
{
    // The only invoice fails, so there is nothing to merge. The result must not say printed, and
    // no file may reach the shell.
    manager_.Responde(korva::edoc::PedidoPdfNFe(kChave1).toStdString(), "EXCEPTION|E|falhou");
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    const auto r = korva::edoc::imprimeNFe(cliente_, {Doc(1, "A", 1, "123", kChave1)}, true, ambiente_);
    EXPECT_FALSE(r.impresso);
    EXPECT_EQ(erros_, QStringList{QStringLiteral("NF-e 123: E falhou")});
    // The same notice as for documents that may not be printed, again with an empty list; the
    // reason itself is in the error line.
    EXPECT_EQ(dialogos->Texts(), QStringList{NaoImpressos(QString())});
    EXPECT_TRUE(shell_.impressos.isEmpty());
}

TEST_F(RegrasImpressao, ImpressoraDoManagerComTarjaCanceladaEDigitada)
{
    // The printer's name is part of the request, so this answer is found only if the code sends
    // exactly this key and this printer.
    manager_.Responde(korva::edoc::PedidoImpressoraNFe(kChave1, QStringLiteral("HP Sala 2")).toStdString(), "OK");
    ambiente_.impressora = QStringLiteral("HP Sala 2");
    platform::ui::testing::ScriptedDialogs dialogos;
    // One document of each kind: authorised, not authorised, and a cancelled one whose last
    // argument asks for the stamp.
    const QList<DocumentoParaImpressao> selecao{Doc(1, "A", 1, "123", kChave1), Doc(2, "D", 1, "124", kChave2),
                                                Doc(3, "C", 1, "125", kChave3, 1)};
    const auto r = korva::edoc::imprimeNFe(cliente_, selecao, false, ambiente_);
    // Just one request goes out, for the authorised invoice. The blanks in the printer's name
    // travel as "+".
    EXPECT_EQ(Consultas("/ManagerAPIWeb/nfe/imprime"),
              std::vector<std::string>{"ChaveNota=" + kChave1.toStdString()
                                       + "&Impressora=HP+Sala+2&ModoImpressao=Impressora&quantidade=1&Url=0"});
    // On this route only the cancelled invoice goes to the conference list. The one in "D" is just
    // named in the notice, unlike on the PDF route, where it joins the list.
    EXPECT_EQ(r.conferencia, QList<qint64>{3});
    // The list names 124 but not 125, since the cancelled invoice is handled by the conference.
    // The second sentence follows in the same dialog after a carriage return.
    EXPECT_EQ(dialogos->Texts(),
              QStringList{NaoImpressos(QStringLiteral("124")) + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")});
    EXPECT_TRUE(korva::edoc::ImprimeTarjaCancelada(selecao));
    // The stamp is for the last row only.
    EXPECT_FALSE(korva::edoc::ImprimeTarjaCancelada({selecao[2], selecao[0]}));
}

TEST_F(RegrasImpressao, ImpressoraDoManagerQueRecusaViraLinhaVermelha)
{
    // The printer is left empty here, as in the fixture's environment, and the request is built
    // with the same empty name.
    manager_.Responde(korva::edoc::PedidoImpressoraNFe(kChave1, QString()).toStdString(), "EXCEPTION|E|Sem impressora");
    platform::ui::testing::ScriptedDialogs dialogos;
    const auto r = korva::edoc::imprimeNFe(cliente_, {Doc(1, "A", 1, "123", kChave1)}, false, ambiente_);
    // A refusal by the manager does not throw for an NF-e: it becomes an error line, and the
    // result stays not printed.
    EXPECT_FALSE(r.impresso);
    EXPECT_EQ(erros_, QStringList{QStringLiteral("NF-e 123: E Sem impressora")});
    EXPECT_EQ(dialogos->Texts(), QStringList{NaoImpressos(QString())});
}

TEST_F(RegrasImpressao, NFSePedeACidadeDaEmpresaENumeroDaNotaEGravaPeloNumero)
{
    // This flag turns the same action to the NFS-e request, which identifies the document by city,
    // number and series besides the key.
    ambiente_.nfse = true;
    ambiente_.cidade = QStringLiteral("São Paulo");
    const QString pedido =
        korva::edoc::PedidoPdfNFSe(ambiente_.cidade, QStringLiteral("123"), QStringLiteral("1"), kChave1);
    // The address is also written out in full. The fake's answer is registered with the same
    // function the code may use, so without this literal a change in the encoding of "São Paulo"
    // would pass unnoticed.
    EXPECT_EQ(pedido, QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=S%C3%A3o+Paulo&NumRPS=123&SerieRPS=1&ChaveNota=")
                          + kChave1 + QStringLiteral("&url=1"));
    ServePdf(pedido, QStringLiteral("NFSE"));
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    const auto r = korva::edoc::imprimeNFe(cliente_, {Doc(1, "A", 1, "123", kChave1)}, true, ambiente_);
    EXPECT_TRUE(r.impresso);
    // The download is named after the document's number, 123, and not after its key.
    EXPECT_TRUE(QFile::exists(QDir(pasta_.path()).filePath(QStringLiteral("123.pdf"))));
    EXPECT_TRUE(korva::test::PdfToText(r.mesclado).contains(QStringLiteral("NFSE")));
}

TEST_F(RegrasImpressao, SemSelecaoAvisaEReligaOsBotoes)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::edoc::imprimeNFe(cliente_, {}, true, ambiente_);
    korva::edoc::imprimeCTe(cliente_, {}, ambiente_);
    EXPECT_EQ(dialogos->Texts(), QStringList(2, QStringLiteral("Nenhum Documento Selecionado para ser Impresso!")));
    // Two calls, two pairs: an empty selection leaves early, yet each action still turns its
    // buttons back on.
    EXPECT_EQ(botoes_, (QList<bool>{false, true, false, true}));
}

// A CT-e in D issued in contingency 7 goes to the manager's printer.
TEST_F(RegrasImpressao, CTeEmContingenciaVaiParaAImpressoraDoManager)
{
    manager_.Responde(korva::edoc::PedidoImpressoraCTe(kChave1).toStdString(), "OK");
    platform::ui::testing::ScriptedDialogs dialogos;
    // Both documents are in "D"; what separates them is the form of issue, 7 against 1. The first
    // is sent to the manager, the second only named in the notice.
    korva::edoc::imprimeCTe(cliente_, {Doc(1, "D", 7, "12", kChave1), Doc(2, "D", 1, "13", kChave2)}, ambiente_);
    // The CT-e request orders its fields differently from the NF-e one and uses Url=2, so the
    // whole query is compared.
    EXPECT_EQ(Consultas("/ManagerAPIWeb/cte/imprime"),
              std::vector<std::string>{"ChaveNota=" + kChave1.toStdString()
                                       + "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"});
    EXPECT_EQ(dialogos->Texts(),
              QStringList{NaoImpressos(QStringLiteral("13")) + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")});
}

TEST_F(RegrasImpressao, MDFeErroDoManagerSobeEReligaOsBotoes)
{
    manager_.Responde(korva::edoc::PedidoImpressoraMDFe(kChave1, QString()).toStdString(), "EXCEPTION|E|falhou");
    platform::ui::testing::ScriptedDialogs dialogos;
    // Unlike the NF-e, an MDF-e that the manager refuses throws to the caller instead of leaving
    // an error line, so whoever calls this has to be ready to catch.
    EXPECT_THROW(korva::edoc::imprimeMDFe(cliente_, {Doc(1, "E", 1, "5", kChave1)}, ambiente_), std::exception);
    // The buttons are back on even though the call ended by an exception; otherwise the page would
    // stay locked after the error.
    EXPECT_EQ(botoes_, (QList<bool>{false, true}));
}

TEST_F(RegrasImpressao, MDFeMisturadoAvisaSemOsOutros)
{
    manager_.Responde(korva::edoc::PedidoImpressoraMDFe(kChave1, QString()).toStdString(), "OK");
    platform::ui::testing::ScriptedDialogs dialogos;
    // One authorised document between two kinds that do not print, "D" and "P". Both numbers are
    // expected in the list, in selection order and joined by ", ".
    korva::edoc::imprimeMDFe(cliente_, {Doc(1, "A", 1, "5", kChave1), Doc(2, "D", 1, "6", kChave2),
                                        Doc(3, "P", 1, "7", kChave3)},
                             ambiente_);
    // This notice ends with the list's sentence; the line about the other documents, which the
    // NF-e and CT-e add, is not part of it.
    EXPECT_EQ(dialogos->Texts(), QStringList{NaoImpressos(QStringLiteral("6, 7"))});
}

TEST_F(RegrasImpressao, PreviewNFeAbreOMescladoDasImprimiveisELogaOsPassos)
{
    ServePdf(korva::edoc::PedidoPdfNFe(kChave1), QStringLiteral("AUTORIZADA"));
    QStringList passos;
    // The log of steps is optional: the fixture leaves it unset and only the tests that read it
    // fill it in.
    ambiente_.log = [&passos](const QString& t) { passos << t; };
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    const auto r = korva::edoc::previewNFe(cliente_, {Doc(1, "A", 1, "123", kChave1), Doc(2, "D", 1, "124", kChave2)},
                                           ambiente_);
    // One download step, for 123. Invoice 124 is in "D" and is sorted out before any step is
    // logged for it.
    EXPECT_EQ(passos, (QStringList{QStringLiteral("Buscando documentos eletrônicos..."),
                                   QStringLiteral("Realizando download da NF-e 123 ..."),
                                   QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")}));
    // The preview uses the same merged file as the print but opens it; the next check makes sure
    // that it was not printed as well.
    EXPECT_EQ(shell_.abertos, QStringList{Mesclado()});
    EXPECT_TRUE(shell_.impressos.isEmpty());
    EXPECT_EQ(r.conferencia, QList<qint64>{2});
    // What is left out shows in the conference list and not in a dialog, as it does when printing.
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(botoes_, (QList<bool>{false, true}));
}

// Imprime sends a CT-e in D of form 7 to the manager; its preview goes to the conference.
TEST_F(RegrasImpressao, PreviewCTeSeparaConferenciaEManuaisEAbreOsDactes)
{
    ServePdf(korva::edoc::PedidoPdfCTe(kChave1), QStringLiteral("CTE5"));
    // Has the status and form of a document that would not be previewed, but the manual flag sends
    // it to its own list.
    DocumentoParaImpressao manual = Doc(3, "D", 1, "14", kChave3);
    manual.manual = true;
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    // Three rows in "D" with three outcomes: form 5 is fetched and opened, form 7 goes to the
    // conference, and the manual one goes to the manual list and to no other.
    const auto r = korva::edoc::previewCTe(cliente_, {Doc(1, "D", 5, "12", kChave1), Doc(2, "D", 7, "13", kChave2), manual},
                                           ambiente_);
    EXPECT_EQ(r.conferencia, QList<qint64>{2});
    EXPECT_EQ(r.conferenciaManual, QList<qint64>{3});
    const QString dactes = QDir(QDir::tempPath()).filePath(QStringLiteral("Dactes10122024080509.pdf"));
    EXPECT_EQ(shell_.abertos, QStringList{dactes});
    EXPECT_TRUE(korva::test::PdfToText(dactes).contains(QStringLiteral("CTE5")));
    // Only the first document was asked for; the two that were set aside cost no request.
    EXPECT_EQ(Consultas("/ManagerAPIWeb/cte/imprime"), std::vector<std::string>{"ChaveNota=" + kChave1.toStdString() + "&url=1"});
    // The fixture removes the "Danfe" file alone, so a test that produces a "Dactes" file has to
    // remove it itself.
    QFile::remove(dactes);
}

// Imported DF-e documents: preview of an NF-e, print of a CT-e, a refused
// request logged in red and nothing else, another species left alone.
TEST_F(RegrasImpressao, ImportadoVisualizaNFeEImprimeCTe)
{
    ServePdf(korva::edoc::PedidoPdfNFe(kChave1), QStringLiteral("IMPORTADA"));
    manager_.Responde(korva::edoc::PedidoImpressoraCTe(kChave2).toStdString(), "OK");
    QStringList passos, verdes;
    ambiente_.log = [&passos](const QString& t) { passos << t; };
    // The final step goes to a log of its own, so the test can tell it from the ordinary steps.
    ambiente_.logVerde = [&verdes](const QString& t) { verdes << t; };
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    // The species is given as "nfe" here and as "NFE" and "CTE" below: its case does not matter.
    // With true the document is opened and its path returned.
    const QString aberto = korva::edoc::imprimeImportado(cliente_, {QStringLiteral("nfe"), QStringLiteral("55"), kChave1},
                                                         true, ambiente_);
    EXPECT_EQ(passos, (QStringList{QStringLiteral("Buscando documento eletrônico..."),
                                   QStringLiteral("Realizando download da NF-e 55 ...")}));
    EXPECT_EQ(verdes, QStringList{QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")});
    EXPECT_EQ(shell_.abertos, QStringList{aberto});
    EXPECT_EQ(aberto, Mesclado());

    // With false the document goes to the manager's printer, and the user is told so in a dialog.
    korva::edoc::imprimeImportado(cliente_, {QStringLiteral("CTE"), QStringLiteral("56"), kChave2}, false, ambiente_);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Documento impresso na impressora padrão!")});

    manager_.Responde(korva::edoc::PedidoImpressoraNFe(kChave3, QString()).toStdString(), "EXCEPTION|E|recusada");
    korva::edoc::imprimeImportado(cliente_, {QStringLiteral("NFE"), QStringLiteral("57"), kChave3}, false, ambiente_);
    // The manager's refusal as its class and message, never the raw reply.
    EXPECT_EQ(erros_, QStringList{QStringLiteral("E recusada")});
    // Still the one dialog of the CT-e: the refusal is logged and shows no message of its own.
    EXPECT_EQ(dialogos->Texts().size(), 1);

    // Forgets the requests of the steps above, so that the empty list below speaks for the NFS-e
    // alone.
    manager_.LimpaPedidos();
    korva::edoc::imprimeImportado(cliente_, {QStringLiteral("NFSE"), QStringLiteral("58"), kChave3}, true, ambiente_);
    EXPECT_TRUE(manager_.Pedidos().empty());
}

// Without a folder asked for, every fetched PDF goes into this process's
// private temporary folder named by the digits of its key (the number of an
// NFS-e), never into the shared temporary folder under the key as written.
TEST_F(RegrasImpressao, PdfBaixadoNaPastaPrivadaPelosDigitosDaChave)
{
    // The key carries a prefix and a blank. The request is made with the key as written, while the
    // file name may use its digits only.
    const QString chave = QStringLiteral("NFe ") + kChave1;
    const QString privada = korva::PastaTemporariaPrivada();
    using Acao = std::function<void(korva::edoc::ClienteManager&, AmbienteImpressao&)>;
    // One row for each action that downloads a PDF, with the request to answer, the file expected
    // and the call to make. The action gets the environment as an argument so that it can adjust
    // it.
    const struct {
        const char* caso;
        QString pedido;
        QString arquivo;  // in the private folder
        Acao acao;
    } casos[] = {
        {"imprime NF-e", korva::edoc::PedidoPdfNFe(chave), kChave1 + QStringLiteral(".pdf"),
         [&](auto& c, auto& a) { korva::edoc::imprimeNFe(c, {Doc(1, "A", 1, "123", chave)}, true, a); }},
        {"preview NFS-e", korva::edoc::PedidoPdfNFSe(QString(), QStringLiteral("RPS-77"), QStringLiteral("1"), chave),
         QStringLiteral("77.pdf"),
         [&](auto& c, auto& a) {
             // Set on the copy made for this row, so the rows that follow are not turned into
             // NFS-e. The number "RPS-77" keeps its digits, hence the file "77.pdf".
             a.nfse = true;
             korva::edoc::previewNFe(c, {Doc(1, "A", 1, "RPS-77", chave)}, a);
         }},
        {"preview CT-e", korva::edoc::PedidoPdfCTe(chave), kChave1 + QStringLiteral(".pdf"),
         [&](auto& c, auto& a) { korva::edoc::previewCTe(c, {Doc(1, "A", 1, "12", chave)}, a); }},
        {"importada", korva::edoc::PedidoPdfNFe(chave), kChave1 + QStringLiteral(".pdf"),
         [&](auto& c, auto& a) { korva::edoc::imprimeImportado(c, {QStringLiteral("NFE"), QStringLiteral("55"), chave}, true, a); }},
    };
    for (const auto& c : casos) {
        const QString esperado = QDir(privada).filePath(c.arquivo);
        // Where the file would lie if the key were used as written in the shared folder.
        const QString compartilhado = QDir(QDir::tempPath()).filePath(chave + QStringLiteral(".pdf"));
        // Files left by an earlier run are removed first, because the checks below rest on which
        // files exist after the call.
        QFile::remove(esperado);
        QFile::remove(compartilhado);
        ServePdf(c.pedido, QStringLiteral("PRIVADA"));
        // Copied for each row. The callbacks in the copy still write to the fixture's records, so
        // errors are seen as usual.
        AmbienteImpressao ambiente = ambiente_;
        // An empty folder is what makes the code fall back to the private one; the fixture's own
        // folder would hide that.
        ambiente.pasta.clear();
        platform::ui::testing::ScriptedDialogs dialogos;
        korva::ShellScope escopo(shell_);
        c.acao(cliente_, ambiente);
        EXPECT_TRUE(erros_.isEmpty()) << c.caso << ": " << erros_.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(korva::test::PdfToText(esperado).contains(QStringLiteral("PRIVADA"))) << c.caso;
        EXPECT_FALSE(QFile::exists(compartilhado)) << c.caso;
        // Also rules out the right name in the wrong place, the digits of the key in the shared
        // folder.
        EXPECT_FALSE(QFile::exists(QDir(QDir::tempPath()).filePath(c.arquivo))) << c.caso;
        QFile::remove(esperado);
        // Written by the CT-e preview. The call does nothing in the rows that did not create the
        // file.
        QFile::remove(QDir(QDir::tempPath()).filePath(QStringLiteral("Dactes10122024080509.pdf")));
    }
}

// A key without any digit names no file: a red line, and the manager is not asked.
TEST_F(RegrasImpressao, ChaveSemDigitosViraLinhaVermelhaSemPedido)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    // The key "../x" leaves nothing once reduced to digits, so there is no name to save a file
    // under.
    const auto r = korva::edoc::imprimeNFe(cliente_, {Doc(1, "A", 1, "123", QStringLiteral("../x"))}, true, ambiente_);
    // ASSERT, since first() on an empty list is not allowed.
    ASSERT_EQ(erros_.size(), 1);
    EXPECT_TRUE(erros_.first().startsWith(QStringLiteral("NF-e 123: "))) << erros_.first().toStdString();
    // The key is checked before the request, so the failure costs no call to the manager.
    EXPECT_TRUE(manager_.Pedidos().empty());
    EXPECT_FALSE(r.impresso);
    EXPECT_TRUE(shell_.impressos.isEmpty());
}

// Fifty fetched PDF files merged into one, in selection order (the time it
// takes is measured by bench_impressao_pdfs).
TEST_F(RegrasImpressao, CinquentaPdfsBaixadosEMescladosNaOrdem)
{
    QList<DocumentoParaImpressao> selecao;
    for (int i = 0; i < 50; ++i) {
        // The counter is padded to 14 digits, so 7 becomes thirteen zeros and a 7. Each key then
        // has 44 digits, like the constants above, and no two are equal.
        const QString chave = QStringLiteral("352412998887770001665500100000%1").arg(i, 14, 10, QLatin1Char('0'));
        ServePdf(korva::edoc::PedidoPdfNFe(chave), QStringLiteral("NOTA%1").arg(i));
        // All fifty share the number "1", so the key is what tells one document from another.
        selecao.push_back(Doc(i + 1, "A", 1, "1", chave));
    }
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    const auto r = korva::edoc::imprimeNFe(cliente_, selecao, true, ambiente_);
    // The first and last pages are read next; together with the count they catch a lost page and a
    // reversed order.
    ASSERT_EQ(korva::test::PdfPageCount(r.mesclado), 50);
    EXPECT_TRUE(korva::test::PdfToText(r.mesclado, 1, 1).contains(QStringLiteral("NOTA0")));
    EXPECT_TRUE(korva::test::PdfToText(r.mesclado, 50, 50).contains(QStringLiteral("NOTA49")));
    EXPECT_EQ(shell_.impressos, QStringList{Mesclado()});
}

// An imported CT-e previewed: the steps as the window logs them, the DACTE
// fetched and opened as the "Dactes" file.
TEST_F(RegrasImpressao, ImportadoVisualizaCTeNoArquivoDosDactes)
{
    ServePdf(korva::edoc::PedidoPdfCTe(kChave2), QStringLiteral("DACTE"));
    QStringList passos, verdes;
    ambiente_.log = [&passos](const QString& t) { passos << t; };
    ambiente_.logVerde = [&verdes](const QString& t) { verdes << t; };
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::ShellScope escopo(shell_);
    // The caller gets back the path that was opened, so the test can compare it with both the
    // expected name and the shell's record.
    const QString aberto = korva::edoc::imprimeImportado(cliente_, {QStringLiteral("cte"), QStringLiteral("56"), kChave2},
                                                         true, ambiente_);
    EXPECT_EQ(passos, (QStringList{QStringLiteral("Buscando documento eletrônico..."),
                                   QStringLiteral("Realizando download da CT-e 56 ...")}));
    EXPECT_EQ(verdes, QStringList{QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")});
    // A CT-e goes under "Dactes" where the NF-e uses "Danfe", with the same time from the fixed
    // clock.
    EXPECT_EQ(aberto, QDir(QDir::tempPath()).filePath(QStringLiteral("Dactes10122024080509.pdf")));
    EXPECT_EQ(shell_.abertos, QStringList{aberto});
    // Not covered by the fixture's clean-up, which knows the "Danfe" name only.
    QFile::remove(aberto);
}

}  // namespace
