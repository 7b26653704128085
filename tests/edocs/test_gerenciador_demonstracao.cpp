// The demo's stand-in manager, started as the demo starts it: every path the
// programs call is answered and none with a refusal unless one is forced;
// what is sent comes back authorised through the programs' own readers; the
// printouts it hands out are PDF files the programs open; a forced refusal
// reaches the clerk as its class and message.
#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RegrasImpressao.h"
#include "src/edocs/RetornoManager.h"
#include "src/edocs/SituacoesCTe.h"
#include "src/edocs/mdfe/RegrasEnvioMDFe.h"
#include "src/edocs/nfse/ServicoNFSe.h"
#include "src/edocs/sat/RetornoSAT.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "tests/edocs/GerenciadorDemo.h"
#include "tests/platform/report/PdfText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

using korva::edoc::ClienteManager;
using korva::edoc::CodificaUrl;
using teste_edoc::GerenciadorDemo;

namespace {

// Keys of the demo company (state 51, December 2026, series 1): its NF-e
// 8810, CT-e 97001, an MDF-e and an NFC-e.
const QString kChaveNFe = QStringLiteral("51261211222333000181550010000070011000070011");
// The document's number sits in digits 26 to 34 of a key and its model in digits 21 and 22. This
// key holds 000000501 and model 57, so the sends and printouts that use it must say number 501.
// 97001, the id the tests pass along with it, sits in the eight digits before the check digit.
const QString kChaveCTe = QStringLiteral("51261211222333000181570010000005011000970015");
const QString kChaveMDFe = QStringLiteral("51261211222333000181580010000000771000980015");
const QString kChaveNFCe = QStringLiteral("51261211222333000181650010000004211000004219");
// The demo's own CT-e file (db/demo/xml), from the carrier to the company.
const QString kChaveCTeDoArquivo = QStringLiteral("42261278408960000182570010000146021146024600");

// Builds the form body of a send: the lines are joined by CR LF and encoded as one value, so the
// "=" inside lines such as "nNF_B08=7001" stays part of the single field "arquivo" instead of
// starting another.
QString Arquivo(const QStringList& Linhas) { return QStringLiteral("arquivo=") + CodificaUrl(Linhas.join("\r\n")); }

// Each path of the manager the programs call, as they call it.
struct Pedido {
    // True sends corpo as the body of a POST; false is a GET, whose parameters are already in
    // caminho, and corpo stays empty.
    bool post;
    QString caminho;
    QString corpo;
    // What the reply holds when the path was understood.
    QString espera;
};

// The rows depend on their order. CadaCaminhoDosProgramasTemResposta runs them one after another
// against one manager, so each document is sent first, consulted as authorised next, and cancelled
// after that. A cancel moved above its consult would make the wait for "|AUTORIZADA|" fail.
// ATabelaTemCadaCaminhoDoCodigo reads only the paths, so there the order does not matter.
QList<Pedido> PedidosDosProgramas()
{
    const QString k = kChaveNFe, c = kChaveCTe, m = kChaveMDFe, n = kChaveNFCe;
    // The field list shared by the NF-e, CT-e and NFC-e consults. The MDF-e rows write out their
    // own, shorter lists.
    const QString campos = QStringLiteral("Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,"
                                          "dtAutorizacao,numero,serie,nprotcanc");
    // City, number and series of the service invoice sent further down as RPS 31 of series A1.
    // Printing, voiding and cancelling name it this way, so a change here must also be made in the
    // send and in the consult by RPS.
    const QString nfse = QStringLiteral("NomeCidade=Cuiaba&NumRPS=31&SerieRPS=A1");
    QList<Pedido> p;
    // These four questions name no document, so they can be asked of each family before anything
    // has been sent.
    for (const char* familia : {"nfe", "nfce", "cte", "mdfe", "nfse"}) {
        // The family has to become a QString first, because two plain character literals cannot be
        // joined with "+".
        const QString f = QString::fromLatin1(familia);
        // The certificate's expiry is not a fixed text, so only "/20" is looked for, as in a
        // day/month/year date of this century.
        p << Pedido{false, "/ManagerAPIWeb/" + f + "/status", {}, "[Status]"}
          << Pedido{false, "/ManagerAPIWeb/" + f + "/modo?GetConfig=1", {}, "ModoOperacao="}
          << Pedido{false, "/ManagerAPIWeb/" + f + "/modo?GETVENCIMENTOCERTIFICADO", {}, "/20"}
          << Pedido{false, "/ManagerAPIWeb/" + f + "/modo?Modo=NORMAL", {}, "OK"};
    }
    // Codes are expected with a bar on both sides, as "|135|", so the digits must fill a whole
    // field and cannot be matched inside a longer protocol number. The voided ranges lie beside
    // the numbers sent and do not touch them: NF-e 7002 to 7003 next to 7001, CT-e 510 to 511 next
    // to 501, NFC-e 422 to 423 next to 421. The rows asking for a cancellation's XML stand after
    // the cancel that creates it. The key's field is spelt ChaveNota, chaveNota or chavenota
    // depending on the row, and the table keeps each spelling.
    p << Pedido{true, "/ManagerAPIWeb/nfe/envia",
                Arquivo({"NumLote=7", "INCLUIR", "ID_A03=NFe" + k, "nNF_B08=7001", "SALVAR"}), "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfe/envia", Arquivo({"Documento=dfe"}), "137|"}
      << Pedido{false, "/ManagerAPIWeb/nfe/consulta?limite=1&" + campos + "&Filtro=chave=" + k, {}, "|AUTORIZADA|"}
      << Pedido{false, "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k, {}, "<nfeProc"}
      << Pedido{true, "/ManagerAPIWeb/nfe/resolve", "ChaveNota=" + k, "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfe/descarta", "ChaveNota=" + k, "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfe/email", "ChaveNota=" + k + "&Email=a@b.com", "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfe/inutiliza", "Ano=26&Serie=1&NInicial=7002&NFinal=7003", "|102|"}
      << Pedido{false, "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k + "&url=1&ModoImpressao=PDF", {}, "http://"}
      << Pedido{false, "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k + "&Impressora=HP&ModoImpressao=Impressora&Url=0",
                {}, "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfe/cancela", "ChaveNota=" + k + "&Justificativa=Erro+de+digitacao", "|135|"}
      << Pedido{false, "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Filtro=chave=" + k, {},
                "procCancNFe"}

      << Pedido{true, "/ManagerAPIWeb/cte/envia",
                Arquivo({"Formato=tx2", "incluirCTe", "id_3=CTe" + c, "nCT_12=501", "salvarCTe"}), "OK"}
      << Pedido{false, "/ManagerAPIWeb/cte/consulta?limite=1&" + campos + "&Filtro=chave=" + c, {}, "|AUTORIZADA|"}
      << Pedido{false, "/ManagerAPIWeb/cte/xml?ChaveNota=" + c, {}, "<cteProc"}
      << Pedido{true, "/ManagerAPIWeb/cte/resolve", "ChaveNota=" + c, "|AUTORIZADA|"}
      << Pedido{true, "/ManagerAPIWeb/cte/descarta", "ChaveNota=" + c, "OK"}
      << Pedido{true, "/ManagerAPIWeb/cte/email", "ChaveNota=" + c + "&Email=a@b.com", "OK"}
      << Pedido{true, "/ManagerAPIWeb/cte/inutiliza", "Ano=26&Serie=1&NInicial=510&NFinal=511", "|102|"}
      << Pedido{false, "/ManagerAPIWeb/cte/imprime?ChaveNota=" + c + "&url=1", {}, "http://"}
      << Pedido{true, "/ManagerAPIWeb/cte/cancela", "ChaveNota=" + c + "&Justificativa=Erro+de+digitacao&fuso=-04:00",
                "|135|"}
      << Pedido{false, "/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Filtro=chave=" + c, {},
                "procEventoCTe"}

      << Pedido{true, "/ManagerAPIWeb/mdfe/envia",
                Arquivo({"Formato=tx2", "incluirenviMDFe", "idLote=77", "versao=3.00", "id_3=MDFe" + m, "nMDF_10=77",
                         "salvarenviMDFe"}),
                "|" + m + "|"}
      << Pedido{false, "/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,situacao&Filtro=chave=" + m, {},
                "|AUTORIZADA|"}
      << Pedido{false, "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Filtro=chave=" + m, {}, "<mdfeProc"}
      << Pedido{false, "/ManagerAPIWeb/mdfe/xml?ChaveNota=" + m, {}, "<mdfeProc"}
      << Pedido{true, "/ManagerAPIWeb/mdfe/resolve", "ChaveNota=" + m, "|AUTORIZADA|"}
      << Pedido{true, "/ManagerAPIWeb/mdfe/descarta", "ChaveNota=" + m, "OK"}
      << Pedido{true, "/ManagerAPIWeb/mdfe/email", "ChaveNota=" + m + "&Email=a@b.com", "OK"}
      << Pedido{false, "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + m + "&url=1", {}, "http://"}
      << Pedido{true, "/ManagerAPIWeb/mdfe/inccond", "ChaveNota=" + m + "&xNome=Jose&CPF=52998224725", "|135|"}
      << Pedido{true, "/ManagerAPIWeb/mdfe/encerra", "ChaveNota=" + m + "&cMun=5103403", "|135|"}
      << Pedido{true, "/ManagerAPIWeb/mdfe/cancela", "ChaveNota=" + m + "&Justificativa=Erro+de+digitacao", "|135|"}
      << Pedido{false, "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Filtro=chave=" + m, {},
                "xmlcancd="}

      << Pedido{true, "/ManagerAPIWeb/nfce/envia",
                Arquivo({"NumLote=4", "INCLUIR", "ID_A03=NFe" + n, "nNF_B08=421", "SALVAR"}), "OK"}
      << Pedido{false, "/ManagerAPIWeb/nfce/consulta?&" + campos + ",xmldestinatario&Filtro=chave=" + n, {},
                "|AUTORIZADA|"}
      << Pedido{true, "/ManagerAPIWeb/nfce/resolve", "chaveNota=" + n, "|AUTORIZADA|"}
      << Pedido{true, "/ManagerAPIWeb/nfce/descarta", "chaveNota=" + n, "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfce/email", "ChaveNota=" + n + "&Email=a@b.com", "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfce/inutiliza", "Ano=26&Serie=1&NInicial=422&NFinal=423", "|102|"}
      << Pedido{false, "/ManagerAPIWeb/nfce/imprime?chavenota=" + n + "&url=1", {}, "http://"}
      << Pedido{true, "/ManagerAPIWeb/printmanager", "chavenota=" + n, "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfce/cancela", "ChaveNota=" + n + "&Justificativa=Erro+de+digitacao", "|135|"}
      // The point of sale's SAT posts its text URL-encoded, without a form field.
      << Pedido{true, "/ManagerAPIWeb/nfce/envia", CodificaUrl("INCLUIR\r\nidintegracao=9301\r\nSALVAR"), "|06000|"}
      << Pedido{false, "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=9301", {}, "|06000|"}

      << Pedido{true, "/ManagerAPIWeb/nfse/envia",
                Arquivo({"formato=tx2", "nomecidade=Cuiaba", "INCLUIRRPS", "idIntegracao=8401", "NumeroRps=31",
                         "SerieRps=A1", "SALVARRPS"}),
                "|8401|"}
      << Pedido{false, korva::edoc::nfse::CaminhoConsultaPorIntegracao(8401), {}, "|AUTORIZADA|"}
      << Pedido{false, korva::edoc::nfse::CaminhoConsultaPorRps("11222333000181", "31", "A1"), {}, "|AUTORIZADA|"}
      << Pedido{true, "/ManagerAPIWeb/nfse/resolve", "NomeCidade=Cuiaba&Handle=1", "OK"}
      << Pedido{true, "/ManagerAPIWeb/nfse/email", "Email=a@b.com&Handle=1", "OK"}
      << Pedido{false, "/ManagerAPIWeb/nfse/imprime?" + nfse + "&url=1", {}, "http://"}
      << Pedido{true, "/ManagerAPIWeb/nfse/exportaxml", "NomeCidade=Cuiaba&NInicial=31&NFinal=31", "http://"}
      << Pedido{true, "/ManagerAPIWeb/nfse/inutiliza", nfse, "|102|"}
      << Pedido{true, "/ManagerAPIWeb/nfse/cancela", nfse + "&IDIntegracao=8401", "|135|"}
      << Pedido{true, "/ManagerAPIWeb/nfse/descarta", "NomeCidade=Cuiaba&handle=1", "OK"};
    return p;
}

// "nfe/consulta" and the like: family and operation of a path.
QString Operacao(const QString& Caminho)
{
    // The second part is optional and the letters stop at "?", so
    // "/ManagerAPIWeb/nfe/consulta?limite=1" gives "nfe/consulta" and
    // "/ManagerAPIWeb/printmanager" gives "printmanager".
    static const QRegularExpression re(QStringLiteral("^/ManagerAPIWeb/([a-z]+(?:/[a-z]+)?)"));
    // A path that does not match gives an empty string, not an error.
    return re.match(Caminho).captured(1);
}

// Takes the desktop's place while a ShellScope is alive: no viewer opens during the tests, and the
// files that would have been opened can be compared afterwards.
class ShellGravado : public korva::ShellArquivos {
public:
    // Answers true so the caller carries on as if a viewer had opened the file.
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        return true;
    }
    // Refuses to print; the tests here go through the preview, which is expected to use Abre.
    bool Imprime(const QString&) override { return false; }
    QStringList abertos;
};

// Builds the input of the preview functions. Numero has to be the number inside Chave, without the
// leading zeros, and the series is the 1 that the keys above carry.
korva::edoc::DocumentoParaImpressao Documento(qint64 Id, const QString& Numero, const QString& Chave)
{
    korva::edoc::DocumentoParaImpressao d;
    d.id = Id;
    // The same letter the readers return for an authorised document.
    d.situacao = QStringLiteral("A");
    d.numero = Numero;
    d.serie = QStringLiteral("1");
    d.chave = Chave;
    return d;
}

// Google Test builds a new fixture for each test, so the manager's object, the folder and the
// error list are not carried over, and each test has to send what it wants to find.
class GerenciadorDemoTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a manager that did not start
    // shows as this one message and not as a series of failed requests.
    void SetUp() override { ASSERT_TRUE(demo_.Pronto()) << "the demo manager did not start: " << KORVA_EDOC_DEMO; }

    // The settings the previews run with. The error callback holds this fixture's pointer, so the
    // returned value must not outlive the test.
    korva::edoc::AmbienteImpressao Ambiente()
    {
        korva::edoc::AmbienteImpressao a;
        a.pasta = pasta_.path();
        // Errors are kept because the tests check them both ways: none after a good preview, and
        // one exact line after a forced refusal.
        a.logErro = [this](const QString& t) { erros_ << t; };
        a.log = [](const QString&) {};
        a.logVerde = [](const QString&) {};
        return a;
    }

    GerenciadorDemo demo_;
    // Receives the previews' files. It is removed with its contents when the fixture is destroyed,
    // so the PDFs have to be read before the test ends.
    QTemporaryDir pasta_;
    QStringList erros_;
};

}  // namespace

// Walks the table in order on a single manager. The checks inside the loop are not fatal, so one
// wrong answer does not hide the ones after it.
TEST_F(GerenciadorDemoTest, CadaCaminhoDosProgramasTemResposta)
{
    for (const Pedido& p : PedidosDosProgramas()) {
        // Adds the path to each failure message; without it, a failed check in the loop would not
        // say which row it belongs to.
        SCOPED_TRACE(p.caminho.toStdString());
        const auto r = demo_.Pede(p.post, p.caminho, p.corpo.toUtf8());
        const QString corpo = QString::fromUtf8(r.corpo);
        EXPECT_EQ(r.status, 200) << corpo.toStdString();
        // A refusal is a text in the body, so the body is searched as well as the status, in any
        // mix of upper and lower case.
        EXPECT_FALSE(corpo.contains(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive)) << corpo.toStdString();
        EXPECT_TRUE(corpo.contains(p.espera)) << corpo.toStdString();
    }
    // A path the manager does not have is not found, and is no refusal either.
    const auto r = demo_.Pede(false, QStringLiteral("/ManagerAPIWeb/nfe/naoexiste"));
    // An unknown path has to differ from a refusal: status 404, and no "EXCEPTION" that the
    // programs' readers would take for an answer of the manager.
    EXPECT_EQ(r.status, 404);
    EXPECT_FALSE(QString::fromUtf8(r.corpo).contains(QStringLiteral("EXCEPTION")));
}

// Every path written in the programs is one the table above asks.
TEST_F(GerenciadorDemoTest, ATabelaTemCadaCaminhoDoCodigo)
{
    // Family and operation of the table's rows, each once however many rows ask for it.
    QSet<QString> daTabela;
    for (const Pedido& p : PedidosDosProgramas())
        daTabela << Operacao(p.caminho);
    // Whole paths, and the operations of paths the programs build from a
    // family chosen at run time ("/ManagerAPIWeb/" + rota + "/cancela").
    static const QRegularExpression inteiro(QStringLiteral("/ManagerAPIWeb/([a-z]+(?:/[a-z]+)?)"));
    // Finds the literal "/ManagerAPIWeb/" closed right after its last slash, then the first
    // QStringLiteral beginning with "/" before the next semicolon. For "/ManagerAPIWeb/" + rota +
    // "/cancela" it captures "cancela". The excluded semicolon keeps the search inside one
    // statement, which may run over several lines. The pattern for whole paths skips these, since
    // it needs a letter after the slash.
    static const QRegularExpression montado(
        QStringLiteral(R"RE("/ManagerAPIWeb/"\)[^;]*?QStringLiteral\("/([a-z]+))RE"));
    // The table's operations without their family, "nfe/consulta" giving "consulta". An assembled
    // path therefore passes when at least one family in the table has its operation; the family
    // itself is not known from the source text.
    QSet<QString> operacoesDaTabela;
    for (const QString& o : daTabela)
        operacoesDaTabela << o.section(u'/', 1);
    // Gathered and reported at the end, so one run names every missing path together with the file
    // it was found in.
    QStringList faltam;
    // Counts the whole paths only, not the assembled ones. It guards against an empty search: with
    // a wrong source folder nothing would be missing and the test would pass without having read
    // anything.
    int achados = 0;
    // Goes through the sources and headers of src and its subfolders; the tests' own paths lie
    // outside it.
    QDirIterator it(QStringLiteral(KORVA_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is searched as one text, not line by line, because an assembled path can be
        // split over lines.
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = inteiro.globalMatch(texto); m.hasNext();) {
            const QString o = m.next().captured(1);
            ++achados;
            // To mend a failure here, add a row to PedidosDosProgramas for the new path; the other
            // test then also checks that the demo manager answers it.
            if (!daTabela.contains(o))
                faltam << o + QStringLiteral(" (") + it.fileName() + u')';
        }
        for (auto m = montado.globalMatch(texto); m.hasNext();) {
            const QString o = m.next().captured(1);
            if (!operacoesDaTabela.contains(o))
                faltam << QStringLiteral("…/") + o + QStringLiteral(" (") + it.fileName() + u')';
        }
    }
    EXPECT_GT(achados, 0) << "no manager path found under " << KORVA_SOURCE_DIR;
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(u'\n').toStdString();
}

// Sent, then read back by the programs' own readers: authorised, with the
// key and number that went.
TEST_F(GerenciadorDemoTest, OQueFoiEnviadoVoltaAutorizado)
{
    // From here on the requests go through the programs' own client and not through Pede, so the
    // sending side is tested along with the readers.
    const ClienteManager& cli = demo_.Cliente();
    using korva::edoc::InterpretarRetornoManager;
    using korva::edoc::PaginaRetorno;

    // CT-e of layout 4.00: one per request, read by its key.
    cli.Post(QStringLiteral("/ManagerAPIWeb/cte/envia"),
             {Arquivo({"Formato=tx2", "incluirCTe", "id_3=CTe" + kChaveCTe, "nCT_12=501", "serie_11=1", "salvarCTe"})});
    const QString linhaCTe = cli.Get(
        QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                       "emailtomador,dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=")
        + kChaveCTe);
    // Takes the reply line, the id of the document it belongs to, the separator and the kind of
    // page. CT-e lines are read as Outra, and MDF-e lines as MDFe further down.
    const auto cte = InterpretarRetornoManager(linhaCTe, 97001, "|", PaginaRetorno::Outra, {});
    EXPECT_EQ(cte.situacao, QStringLiteral("A")) << linhaCTe.toStdString();
    EXPECT_EQ(cte.chaveAcesso, kChaveCTe);
    EXPECT_EQ(cte.codigoRetorno, QStringLiteral("100"));
    // The number comes back as "501", as it was sent, and not padded as the key has it
    // (000000501).
    EXPECT_EQ(cte.numero_documento, QStringLiteral("501"));
    EXPECT_EQ(cte.serie_documento, QStringLiteral("1"));
    // The protocol is the manager's own choice, so the test can only ask that there is one; the
    // same goes for the date, of which only the slash is checked.
    EXPECT_FALSE(cte.protocolo.isEmpty());
    EXPECT_TRUE(cte.dataAutorizacao.contains(u'/')) << linhaCTe.toStdString();

    // An older layout's batch: read by its lot, each line with the CT-e's XML.
    cli.Post(QStringLiteral("/ManagerAPIWeb/cte/envia"),
             {Arquivo({"incluirenviCTe", "idLote=55", "versao=3.00", "salvarenviCTe", "Formato=tx2", "incluirCTe",
                       "id_3=CTe" + kChaveCTeDoArquivo, "nCT_12=14602", "salvarCTe"})});
    // The filter lote=55 repeats the idLote=55 of the send above; no key is given, so the lot
    // alone has to lead to the CT-e.
    const QString lote = cli.Get(
        QStringLiteral("/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
                       "emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Filtro=lote=55"));
    // The line end is trimmed off first, so it does not become part of the last field.
    const auto doLote = InterpretarRetornoManager(lote.trimmed(), 1, "|", PaginaRetorno::Outra, {});
    EXPECT_EQ(doLote.situacao, QStringLiteral("A")) << lote.toStdString();
    EXPECT_EQ(doLote.chaveAcesso, kChaveCTeDoArquivo);
    EXPECT_EQ(doLote.numero_documento, QStringLiteral("14602"));
    // The demo's own file of that key is the XML handed back.
    EXPECT_TRUE(lote.contains(QStringLiteral("<cteProc"))) << lote.left(300).toStdString();
    // This name was not in the text sent, which held only the key and the number, so finding it
    // shows that the XML came from the demo's file and was not made up from the send.
    EXPECT_TRUE(lote.contains(QStringLiteral("KERBER"))) << lote.left(600).toStdString();

    // MDF-e: the send answers its keys; each read with the lot's fields (no status code).
    const QString envio = cli.Post(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                                   {Arquivo({"Formato=tx2", "incluirenviMDFe", "idLote=77", "versao=3.00",
                                             "id_3=MDFe" + kChaveMDFe, "nMDF_10=77", "serie_9=1", "salvarenviMDFe"})});
    const QStringList chaves = korva::edoc::mdfe::ChavesDoEnvio(envio, "|");
    // Fatal, because chaves[0] is read just below and an empty list would have no first element.
    ASSERT_EQ(chaves, QStringList{kChaveMDFe}) << envio.toStdString();
    const QString linhaMDFe = cli.Get(
        QStringLiteral("/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,situacao,envemail,email,"
                       "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=")
        + chaves[0]);
    // The lot's field list does not ask for cstat, so the line goes through LinhaDoLoteComCodigo
    // before the common reader sees it. The later consult of the closed MDF-e does ask for cstat
    // and is read directly.
    const auto mdfe = InterpretarRetornoManager(korva::edoc::mdfe::LinhaDoLoteComCodigo(linhaMDFe.trimmed(), "|"),
                                                9801, "|", PaginaRetorno::MDFe, {});
    EXPECT_EQ(mdfe.situacao, QStringLiteral("A")) << linhaMDFe.toStdString();
    EXPECT_EQ(mdfe.chaveAcesso, kChaveMDFe);
    EXPECT_EQ(mdfe.numero_documento, QStringLiteral("77"));
    // Closed: the consult says so, with its protocol.
    cli.Post(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), {QStringLiteral("ChaveNota=") + kChaveMDFe});
    // The same key as before, asked again after the closing: its situation has to move from A to
    // E.
    const auto encerrado = InterpretarRetornoManager(
        cli.Get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,"
                               "envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,"
                               "nprotenc&Filtro=chave=")
                + kChaveMDFe)
            .trimmed(),
        9801, "|", PaginaRetorno::MDFe, {});
    EXPECT_EQ(encerrado.situacao, QStringLiteral("E"));
    EXPECT_FALSE(encerrado.protocoloEncerramento.isEmpty());

    // CT-e cancelled: the consult says C with the cancel's protocol.
    const QString cancela = cli.Post(QStringLiteral("/ManagerAPIWeb/cte/cancela"),
                                     {QStringLiteral("ChaveNota=") + kChaveCTe + QStringLiteral("&Justificativa=x")});
    // This CT-e was read as authorised at the start of the test, so the C found now comes from the
    // cancel just posted.
    const auto cancelado = InterpretarRetornoManager(
        cli.Get(QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,"
                               "envemail,emailtomador,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=")
                + kChaveCTe)
            .trimmed(),
        97001, "|", PaginaRetorno::Outra, {});
    EXPECT_EQ(cancelado.situacao, QStringLiteral("C"));
    // The protocol in the cancel's own reply and the one the consult gives later must be the same,
    // each taken out by its own reader.
    EXPECT_EQ(cancelado.protocoloCancelamento, korva::edoc::LeRetornoCancelamento(cancela, "|").protocolo);
}

// Runs the sending service whole, with callbacks in place of the window: gerarRps supplies the
// text, aplicar receives the outcome, and log would show the messages.
TEST_F(GerenciadorDemoTest, NotaDeServicoEnviadaEAutorizadaPeloServico)
{
    korva::edoc::nfse::ServicoNFSe servico(demo_.Cliente(), QStringLiteral("11222333000181"), QStringLiteral("Cuiaba"));
    // The results in the order the service applies them, copied so they can be checked after
    // enviarLoteNFSe has returned.
    QList<std::pair<korva::edoc::nfse::AcaoSituacao, korva::edoc::TRetornoManager>> aplicados;
    QStringList vermelhos;
    korva::edoc::nfse::AcoesNFSe acoes;
    // Only red messages are kept, since red is how the service marks trouble; the other colours
    // are dropped.
    acoes.log = [&vermelhos](const QString& t, const QColor& cor) {
        if (cor == Qt::red)
            vermelhos << t;
    };
    acoes.aplicar = [&aplicados](korva::edoc::nfse::AcaoSituacao a, const korva::edoc::TRetornoManager& r) {
        aplicados.push_back({a, r});
    };
    // The id goes out as idIntegracao, and that is what ties the reply to the invoice: 8401 sent
    // here is expected back as id_documento 8401.
    acoes.gerarRps = [](korva::edoc::nfse::NotaNFSe& n) {
        return QStringList{QStringLiteral("INCLUIRRPS"), QStringLiteral("idIntegracao=") + QString::number(n.id),
                           QStringLiteral("NumeroRps=") + n.numero, QStringLiteral("SerieRps=") + n.serie,
                           QStringLiteral("SALVARRPS")};
    };
    QList<korva::edoc::nfse::NotaNFSe> notas{{8401, QStringLiteral("31"), QStringLiteral("A1")}};
    servico.enviarLoteNFSe(notas, acoes);
    EXPECT_TRUE(vermelhos.isEmpty()) << vermelhos.join(u'\n').toStdString();
    // Fatal, so the element read next exists. One invoice has to give one result; a second apply
    // would also be an error.
    ASSERT_EQ(aplicados.size(), 1);
    EXPECT_EQ(aplicados[0].first, korva::edoc::nfse::AcaoSituacao::Autorizar);
    EXPECT_EQ(aplicados[0].second.id_documento, 8401);
    EXPECT_EQ(aplicados[0].second.numero_documento, QStringLiteral("31"));
    // The handle it was given finds it again; discarding through it goes.
    EXPECT_FALSE(servico.consultarHandleNFSe(8401).isEmpty());
    EXPECT_NO_THROW(servico.descartarNFSe(8401));
}

// The point of sale's SAT: sent, found by its coupon id, cancelled.
TEST_F(GerenciadorDemoTest, CupomDoSatEmitidoConsultadoECancelado)
{
    namespace sat = korva::edoc::sat;
    // Encodes the whole text as the body, "=" included and without the "arquivo=" that the Arquivo
    // helper puts in front. The cancel goes the same way.
    const auto post = [this](const QString& caminho, const QString& texto) {
        return QString::fromUtf8(demo_.Pede(true, caminho, CodificaUrl(texto).toUtf8()).corpo);
    };
    // Coupon 9302 belongs to this test; the consults below have to use the same id.
    const sat::RetornoEnvio envio =
        sat::LeRetornoEnvio(post("/ManagerAPIWeb/nfce/envia", "INCLUIR\r\nidintegracao=9302\r\nSALVAR"), "|");
    EXPECT_EQ(envio.stat, QStringLiteral("06000"));
    ASSERT_TRUE(envio.chave.startsWith(QStringLiteral("CFe")));
    // The key arrives with "CFe" before it; DigitosChave leaves the 44 digits, so the positions
    // below count from the state's code.
    EXPECT_EQ(sat::DigitosChave(envio.chave).size(), 44);
    // State (2 digits), year and month (4) and the company's registration (14) fill the first 20
    // digits, so the model starts at index 20.
    EXPECT_EQ(sat::DigitosChave(envio.chave).mid(20, 2), QStringLiteral("59"));

    const QString resposta = QString::fromUtf8(demo_.Pede(false, sat::CaminhoConsulta(QStringLiteral("9302"))).corpo);
    const sat::RetornoConsulta consulta = sat::LeRetornoConsulta(resposta, "|");
    EXPECT_EQ(consulta.chave, envio.chave);
    EXPECT_EQ(consulta.stat, QStringLiteral("06000"));
    // Only the form of the date is checked, since its value is not fixed by the test.
    EXPECT_TRUE(QDate::fromString(consulta.dataEmissao, QStringLiteral("dd/MM/yyyy")).isValid()) << resposta.toStdString();
    EXPECT_FALSE(sat::RegistroNaoEncontrado(resposta));
    // 9999 was not sent, and the reader must be able to tell that reply from the one for a coupon
    // that exists.
    EXPECT_TRUE(sat::RegistroNaoEncontrado(
        QString::fromUtf8(demo_.Pede(false, sat::CaminhoConsulta(QStringLiteral("9999"))).corpo)));

    // The cancel names the coupon by the key the send returned, while the consult after it goes
    // back to the id. Both have to reach the same coupon, whose code moves from 06000 to 07000.
    const sat::RetornoCancelamento cancela =
        sat::LeRetornoCancelamento(post("/ManagerAPIWeb/nfce/cancela", "chavenota=" + envio.chave), "|");
    EXPECT_EQ(cancela.stat, QStringLiteral("07000"));
    EXPECT_EQ(sat::LeRetornoConsulta(
                  QString::fromUtf8(demo_.Pede(false, sat::CaminhoConsulta(QStringLiteral("9302"))).corpo), "|")
                  .stat,
              QStringLiteral("07000"));
}

// The DANFE and the DACTE through the window's preview: a PDF of the
// document's key, handed to the desktop; the DANFE in under two seconds.
TEST_F(GerenciadorDemoTest, DanfeEDacteAbremComoPdfDoDocumento)
{
    // Holds the preview as a function pointer, so NF-e and CT-e go through the same checks; titulo
    // is a text that has to appear in the PDF.
    struct Caso {
        const char* nome;
        korva::edoc::ResultadoImpressao (*preview)(const ClienteManager&, const QList<korva::edoc::DocumentoParaImpressao>&,
                                                   const korva::edoc::AmbienteImpressao&);
        korva::edoc::DocumentoParaImpressao documento;
        const char* titulo;
    };
    // None of these documents is sent in this test, so the manager has to print from the key
    // alone. Each number repeats the one in its key, 14602 for the demo's own CT-e.
    const Caso casos[] = {
        {"DANFE", korva::edoc::previewNFe, Documento(8810, "7001", kChaveNFe), "DANFE"},
        {"DACTE", korva::edoc::previewCTe, Documento(97001, "501", kChaveCTe), "DACTE"},
        // The demo's own CT-e file: the printout names its parties.
        {"DACTE do arquivo", korva::edoc::previewCTe, Documento(1, "14602", kChaveCTeDoArquivo), "KERBER"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ShellGravado shell;
        // Declared after shell, and so destroyed before it: the scope ends while the shell it
        // refers to still exists.
        korva::ShellScope escopo(shell);
        // The list belongs to the fixture and would otherwise carry one case's errors into the
        // next.
        erros_.clear();
        QElapsedTimer relogio;
        relogio.start();
        const auto r = c.preview(demo_.Cliente(), {c.documento}, Ambiente());
        // Taken before the checks, so reading the PDF back does not count towards the time.
        const qint64 ms = relogio.elapsed();
        EXPECT_TRUE(erros_.isEmpty()) << erros_.join(u'\n').toStdString();
        EXPECT_TRUE(r.impresso);
        // Exactly one file must be opened, and it must be the merged one. Fatal, because the
        // checks below read that file.
        ASSERT_EQ(shell.abertos, QStringList{r.mesclado});
        EXPECT_EQ(korva::test::PdfPageCount(r.mesclado), 1);
        // Runs of spaces and line breaks become one space, so a text broken over lines in the PDF
        // is still found.
        const QString texto = korva::test::PdfToText(r.mesclado).simplified();
        EXPECT_TRUE(texto.contains(QLatin1String(c.titulo))) << texto.toStdString();
        // The key as the printouts show it, in groups of four.
        QString agrupada;
        // 44 digits in steps of four give eleven groups, beginning "5126 1211" for the company's
        // keys; the space left after the last group is trimmed before the search.
        for (int i = 0; i < 44; i += 4)
            agrupada += c.documento.chave.mid(i, 4) + u' ';
        EXPECT_TRUE(texto.contains(agrupada.trimmed())) << texto.toStdString();
        // The limit is applied to each case, CT-e included, and covers the request as well as the
        // making of the file.
        EXPECT_LT(ms, 2000) << c.nome << " took " << ms << " ms";
    }
}

// A refusal forced on a path (at start or while running) is answered there
// alone; the clerk reads its class and message, never the raw reply.
TEST_F(GerenciadorDemoTest, RecusaForcadaChegaComoClasseEMensagem)
{
    // Fatal: if the refusal were not set, the checks below would be reading an ordinary reply.
    ASSERT_EQ(demo_.Pede(false, QStringLiteral("/demo/recusa?caminho=cte/imprime&mensagem=x")).status, 200);
    const QString cru = demo_.Cliente().Get(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + kChaveCTe
                                            + QStringLiteral("&url=1"));
    // The raw form has three fields: the marker, the class and the message. MensagemDaExcecao
    // drops the marker and joins the other two with a space, giving "EDemo x".
    EXPECT_EQ(cru, QStringLiteral("EXCEPTION|EDemo|x"));
    EXPECT_EQ(korva::edoc::MensagemDaExcecao(cru, "|"), QStringLiteral("EDemo x"));
    try {
        korva::edoc::validaException(cru, "|");
        // Reached only when validaException returns normally; without this line, a missing
        // exception would pass unnoticed.
        ADD_FAILURE() << "no refusal raised";
    } catch (const std::exception& erro) {
        EXPECT_EQ(korva::edoc::TextoDoErro(erro), QStringLiteral("EDemo x"));
    }
    // The preview's log line names the document and the refusal.
    ShellGravado shell;
    korva::ShellScope escopo(shell);
    const auto r = korva::edoc::previewCTe(demo_.Cliente(), {Documento(97001, "501", kChaveCTe)}, Ambiente());
    EXPECT_FALSE(r.impresso);
    // Exactly one line, so the refusal is neither reported twice nor shown with its bars.
    EXPECT_EQ(erros_, QStringList{QStringLiteral("CT-e 501: EDemo x")});
    EXPECT_TRUE(shell.abertos.isEmpty());
    // Other paths still answer; cleared, the path answers again.
    EXPECT_FALSE(demo_.Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + kChaveNFe
                                     + QStringLiteral("&url=1"))
                     .contains(QStringLiteral("EXCEPTION")));
    // The same address without mensagem removes the refusal; the next request shows that printing
    // works again.
    demo_.Pede(false, QStringLiteral("/demo/recusa?caminho=cte/imprime"));
    EXPECT_TRUE(demo_.Cliente()
                    .Get(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + kChaveCTe + QStringLiteral("&url=1"))
                    .startsWith(QStringLiteral("http://")));

    // Forced from the command line.
    GerenciadorDemo recusando({QStringLiteral("--recusa"), QStringLiteral("nfe/envia=Certificado vencido")});
    // This is a second manager with its own arguments, so it needs its own check that it started;
    // SetUp covered only demo_.
    ASSERT_TRUE(recusando.Pronto());
    EXPECT_EQ(korva::edoc::MensagemDaExcecao(
                  recusando.Cliente().Post(QStringLiteral("/ManagerAPIWeb/nfe/envia"), {Arquivo({"INCLUIR"})}), "|"),
              QStringLiteral("EDemo Certificado vencido"));
}
