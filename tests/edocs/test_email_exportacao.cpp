// The XML export and the e-mail resend: the forms and checks alone, then
// the real window on its NF-e page against the fake manager.
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/RegrasEmailExportacao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/edocs/CTeFixture.h"
#include "tests/edocs/EDocFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
namespace regras = korva::edoc::emailexportacao;

namespace {

// Undoes form encoding in two steps whose order matters: "+" becomes a blank first, then the
// percent codes are read. An address sent as "a%2Bb" thus comes back as "a+b"; swapped, its plus
// would end up a blank too.
QString Decodifica(const std::string& corpo)
{
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(corpo).replace('+', ' '));
}

TEST(RegrasEmailExportacao, SelecaoDaExportacao)
{
    // The tail shared by two of the refusals. It starts with a blank because the rule puts the
    // invoice numbers right before it, joined by a comma without a space, as in "12,13".
    const QString recusa = QStringLiteral(
        " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou "
        "Canceladas! ");
    // Each row pairs a selection of number and status with the warning expected. An empty warning
    // means the export may go on. In the third row "10" is authorised, so just 12 and 13 are
    // named, yet the whole selection is refused.
    const struct {
        std::vector<regras::DocumentoExportado> selecao;
        QString aviso;
    } casos[] = {
        {{{"10", "A"}, {"11", "C"}}, {}},
        {{{"123", "D"}}, QStringLiteral("A(s) nota(s) 123") + recusa},
        {{{"10", "A"}, {"12", "P"}, {"13", "G"}}, QStringLiteral("A(s) nota(s) 12,13") + recusa},
        {{}, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(regras::AvisoExportacaoNFe(c.selecao), c.aviso);
}

TEST(RegrasEmailExportacao, FormulariosDosEmailsEmUmaLinhaCodificada)
{
    // The "+" in the address is there on purpose: it is the character that tells a properly
    // encoded body from one that was merely joined together.
    const QString nfe = regras::CorpoEmailNFe(QStringLiteral("a+b@x.com"), QStringLiteral("3524"), QStringLiteral("123"));
    // The separators are encoded along with the values, so the raw body shows neither "=" nor a
    // line break. The name=value lines appear only after decoding.
    EXPECT_FALSE(nfe.contains(QLatin1Char('='))) << nfe.toStdString();
    EXPECT_FALSE(nfe.contains(QLatin1Char('\n')));
    // The address's "+" is encoded, not read back as a blank.
    EXPECT_EQ(Decodifica(nfe.toStdString()),
              QStringLiteral("EmailDestinatario=a+b@x.com\r\nChaveNota=3524\r\nAssunto=NOTA FISCAL ELETRÔNICA : 123\r\n"
                             "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica\r\nAnexaPDF=1\r\n"));
    // The CT-e form differs from the NF-e one in more than its wording: it also carries the two
    // copy fields, sent empty, between the key and the subject.
    EXPECT_EQ(Decodifica(regras::CorpoEmailCTe(QStringLiteral("c@x.com"), QStringLiteral("3524"), QStringLiteral("12")).toStdString()),
              QStringLiteral("EmailDestinatario=c@x.com\r\nChaveNota=3524\r\nEmailCCo=\r\nEmailCC=\r\n"
                             "Assunto=Envio de Conhecimento Transporte Eletrônico CT-e: 12\r\n"
                             "Texto=Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico\r\nAnexaPDF=1\r\n"));
}

TEST(RegrasEmailExportacao, DestinatarioDoCTePeloTomador)
{
    // The ids run one ahead of the roles, so role 0 must give id 1 and role 4 id 5. A role read
    // one place off is caught at once.
    const std::vector<regras::Parte> partes{{1, "Remetente"}, {2, "Expedidor"}, {3, "Recebedor"},
                                             {4, "Destinatário"}, {5, "Outro tomador"}};
    for (int papel = 0; papel <= 4; ++papel)
        EXPECT_EQ(regras::DestinatarioCTe(papel, partes).idEntidade, papel + 1) << papel;
    // Roles outside 0 to 4 give a party with id 0 and an empty name instead of falling back to one
    // of the five. 5 is the first value past the end of the list.
    for (int papel : {-1, 5, 9}) {
        EXPECT_EQ(regras::DestinatarioCTe(papel, partes).idEntidade, 0) << papel;
        EXPECT_TRUE(regras::DestinatarioCTe(papel, partes).nome.isEmpty());
    }
}

TEST(RegrasEmailExportacao, ExportacaoNFSeComCidadeENumeroDaNota)
{
    // One date and one invoice number go in, and each fills both ends of its range, so the request
    // covers exactly that invoice: NInicial=77 and NFinal=77.
    EXPECT_EQ(Decodifica(regras::FormularioExportaNFSe(QStringLiteral("10/05/2024"), QStringLiteral("77"),
                                                       QStringLiteral("São Paulo"), QStringLiteral("99888777000166"))
                             .toStdString()),
              QStringLiteral("DtInicial=10/05/2024\r\nDtFinal=10/05/2024\r\nNInicial=77\r\nNFinal=77\r\nTipo=EMISSAO\r\n"
                             "NomeCidade=São Paulo\r\nURL=1\r\nCNPJ=99888777000166\r\n"));
    // The key becomes the name of the file on disk, so the rule looks at its characters and not at
    // its length: the 44 digits pass, and so does "abc".
    EXPECT_TRUE(regras::ChaveNomeiaArquivo(QStringLiteral("35240599888777000166550010000010021000010020")));
    EXPECT_TRUE(regras::ChaveNomeiaArquivo(QStringLiteral("abc")));
    // Refused are the empty key, path separators, blanks and line breaks. The valid key followed
    // by a line break is listed because a pattern closed by a plain $ would still match it.
    for (const char* ruim : {"", "../x", "a/b", "1 2", "abc\n", "35240599888777000166550010000010021000010020\n",
                             "abc\r\nX: 1"})
        EXPECT_FALSE(regras::ChaveNomeiaArquivo(QString::fromLatin1(ruim))) << ruim;
}

// Has to equal the access key that the fixture's data gives invoice 502: the tests look for it in
// the posted bodies and as the name of the exported file.
const char* kChave502 = "35240599888777000166550010000010021000010020";

// Base of the window tests. It gives the client of invoices 501 and 502 known addresses and holds
// one window per test, which NaJanela opens and Corpos checks through the requests that reached
// the fake manager.
class EmailExportacaoTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the statements below build on its data: the UPDATE expects
        // invoices 501 and 502 to be there already.
        EDocFixture::SetUp();
        // Client 60 gets three 'FA' rows, two of them with the same address, and one 'CO' row. The
        // invoice mail is expected to use the 'FA' type and to write to each address once, which
        // makes two mails out of four rows.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.entidade_email, korva_fis.cte, korva_ven.entidade CASCADE;
UPDATE korva_nfe.nota_fiscal SET id_entidade_destino = 60 WHERE id_nota_fiscal IN (501, 502);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 60, 'FA', 'compras@boigordo.com'), (2, 60, 'FA', 'fiscal@boigordo.com'), (3, 60, 'CO', 'vendas@boigordo.com'),
    (4, 60, 'FA', 'fiscal@boigordo.com');
)SQL"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window was created without an owner, so the fixture deletes it, and does so before
        // the base takes down what it set up.
        delete janela_;
        EDocFixture::TearDown();
    }

    // The window on NF-e `id`; Trabalho runs inside it while it is shown.
    void NaJanela(ScriptedDialogs& dialogos, int id, std::function<void(TF_eDoc&)> Trabalho)
    {
        // The work is registered before the window opens, because gerenciarNFe shows it modally
        // and comes back only when it is closed. The lambda keeps its own copy of Trabalho but
        // refers to the caller's dialogos, which must outlive the call.
        dialogos->AnswerModal<TF_eDoc>([&dialogos, Trabalho](TF_eDoc& j) {
            // Drops whatever was shown while the window was opening, so that Texts() holds just
            // the messages caused by Trabalho.
            dialogos->ClearShown();
            Trabalho(j);
            return mrCancel;
        });
        janela_->gerenciarNFe(id);
    }

    // Bodies posted to one path, in the order of Pedidos(). The path is compared whole, so a
    // request to a longer path is not counted.
    std::vector<std::string> Corpos(const std::string& caminho)
    {
        std::vector<std::string> corpos;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == caminho)
                corpos.push_back(p.corpo);
        return corpos;
    }

    // Owned by the fixture and used for every opening within a test. Its progress log may
    // therefore still hold lines from an earlier opening, which is why some tests clear it first.
    TF_eDoc* janela_ = nullptr;
};

TEST_F(EmailExportacaoTest, DoisEnderecosDeFaturamentoDoisEnvios)
{
    manager_.Responde("/ManagerAPIWeb/nfe/email", "OK,Email enviado");
    ScriptedDialogs dialogos;
    QString log;
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        // The answer is queued before the click, since the question comes up inside click() and
        // needs its reply ready by then.
        dialogos->Answer(mrYes);
        j.btnReenvia->click();
        // The log is copied while the window is still open; the checks run after it has closed.
        log = j.RichProgresso->toPlainText();
    });
    const auto corpos = Corpos("/ManagerAPIWeb/nfe/email");
    ASSERT_EQ(corpos.size(), 2u);
    QStringList destinos;
    // Each address gets a request of its own, so both bodies must carry the same key and subject.
    // Only the first line, the recipient, differs and is collected.
    for (const auto& c : corpos) {
        EXPECT_EQ(c.find('='), std::string::npos);
        EXPECT_EQ(c.find('\n'), std::string::npos);
        const QString texto = Decodifica(c);
        EXPECT_TRUE(texto.contains(QStringLiteral("\r\nChaveNota=") + QString::fromLatin1(kChave502) + QStringLiteral("\r\n")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 1002\r\n")));
        destinos << texto.section(QStringLiteral("\r\n"), 0, 0);
    }
    // Rows 2 and 4 hold the same address, which may appear only once. The list is compared in
    // order, so the sequence of the sends is part of the check.
    EXPECT_EQ(destinos, (QStringList{QStringLiteral("EmailDestinatario=compras@boigordo.com"),
                                     QStringLiteral("EmailDestinatario=fiscal@boigordo.com")}));
    EXPECT_EQ(log.count(QStringLiteral("Email enviado! Nota: 1002 ! Destinatário :Açougue Boi Gordo")), 2) << log.toStdString();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?")));
}

TEST_F(EmailExportacaoTest, SemEnderecoOuComFalhaDoEnvio)
{
    // The 'CO' address of client 60 stays in the table. The warning is thus about a missing 'FA'
    // address, not about a client without any address.
    Executa(QStringLiteral("DELETE FROM korva_ven.entidade_email WHERE tipo_mail = 'FA'"));
    ScriptedDialogs dialogos;
    QString log;
    // Calls the send directly instead of clicking, which passes over the question, so no answer is
    // scripted. Name and number are made up here to show that the log repeats the arguments.
    NaJanela(dialogos, 502, [&](TF_eDoc& j) { j.enviarEmailNFe(QString::fromLatin1(kChave502), QStringLiteral("Cliente X"), QStringLiteral("123"), 60);
        log = j.RichProgresso->toPlainText(); });
    EXPECT_TRUE(log.contains(QStringLiteral("Não  existe email cadastrado para destinatário: Cliente X, nota :123")))
        << log.toStdString();
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/email").empty());

    // A failing post stops this invoice's addresses; the next invoice is still tried.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (10, 60, 'FA', 'a@boigordo.com'), (11, 60, 'FA', 'b@boigordo.com'), (12, 61, 'FA', 'c@outro.com');
)SQL"));
    // The manager reports its failures as text in the reply, with parts split by "|". The last
    // part is the reason that has to reach the log.
    manager_.Responde("/ManagerAPIWeb/nfe/email", "EXCEPTION|EspdManException|Servidor de email fora");
    ScriptedDialogs outros;
    NaJanela(outros, 502, [&](TF_eDoc& j) {
        j.enviarEmailNFe(QString::fromLatin1(kChave502), QStringLiteral("Cliente X"), QStringLiteral("123"), 60);
        j.enviarEmailNFe(QString::fromLatin1(kChave502), QStringLiteral("Outro"), QStringLiteral("124"), 61);
        log = j.RichProgresso->toPlainText();
    });
    // Client 60 has two addresses and client 61 one. The first failure skips b@, then c@ is tried
    // and fails as well: 1 + 1 = 2 posts. Carrying on after a failure would make 3. The earlier
    // window posted nothing, so it adds nothing to the count.
    EXPECT_EQ(Corpos("/ManagerAPIWeb/nfe/email").size(), 2u);
    EXPECT_EQ(log.count(QStringLiteral("Servidor de email fora")), 2) << log.toStdString();
    // A failed send is reported in the log alone; no message box interrupts the remaining
    // invoices.
    EXPECT_TRUE(outros->Texts().isEmpty());
}

TEST_F(EmailExportacaoTest, PerguntaDosBoletosMesmoDepoisDoNao)
{
    // This setting of company 1 brings in the second question, the one about the boletos.
    Executa(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 1)"));
    ScriptedDialogs dialogos;
    QStringList textos;
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        // One reply for each question, in the order they come. The first "no" must not end the
        // routine, or the second question would not show up in the texts.
        dialogos->Answer(mrNo);
        dialogos->Answer(mrNo);
        j.btnReenvia->click();
        textos = dialogos->Texts();
    });
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"),
                                   QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?")}));
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/email").empty());
}

TEST_F(EmailExportacaoTest, CTeDoOutroTomadorOuDeCodigoDesconhecido)
{
    // Both CT-es share sender 70 and payer 74 and differ in the role: 4 points to the separate
    // payer, 7 matches no role. The sender has an address too, so a wrong fallback to it would
    // show as an extra post.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (70, 'Remetente SA'), (74, 'Tomador Ltda');
INSERT INTO korva_fis.cte (id_cte, numero_documento, chave_acesso, situacao, tomador_papel, remetente_id_entidade,
                           tomador_id_entidade) VALUES
    (801, 12, '35240599888777000166570010000000121000000120', 'A', 4, 70, 74),
    (802, 13, '35240599888777000166570010000000131000000130', 'A', 7, 70, 74);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (20, 70, 'FA', 'rem@x.com'), (21, 74, 'FA', 'tomador@x.com');
)SQL"));
    manager_.Responde("/ManagerAPIWeb/cte/email", "OK,Enviado");
    ScriptedDialogs dialogos;
    QString log;
    // Invoice 502 serves only to have a window open. The CT-es come from a query made here, which
    // carries the three columns the routine is given to work with.
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        platform::db::Query ctes(&Data_Base());
        ctes.SQL() << QStringLiteral(
            "SELECT id_cte, chave_acesso, numero_documento FROM korva_fis.cte ORDER BY id_cte");
        ctes.Open();
        j.gerenciaReenvioEmailsCte(ctes);
        log = j.RichProgresso->toPlainText();
    });
    const auto corpos = Corpos("/ManagerAPIWeb/cte/email");
    // Two CT-es but one post: the unknown role of 802 sends nothing, not even to the sender.
    ASSERT_EQ(corpos.size(), 1u);
    EXPECT_TRUE(Decodifica(corpos[0]).startsWith(QStringLiteral("EmailDestinatario=tomador@x.com\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Enviado! CTe: 12 ! Destinatário :Tomador Ltda"))) << log.toStdString();
    // The gap before the comma is the empty name of the party returned for an unknown role. The
    // number 13 still tells which CT-e was left out.
    EXPECT_TRUE(log.contains(QStringLiteral("Não existe email cadastrado para destinatário: , cte :13"))) << log.toStdString();
}

TEST_F(EmailExportacaoTest, ExportacaoRecusaNotaEmDigitacao)
{
    ScriptedDialogs dialogos;
    QStringList textos;
    // No answer is scripted: the refusal of invoice 501 has to come before the question and the
    // choice of folder.
    NaJanela(dialogos, 501, [&](TF_eDoc& j) {
        j.btnExporta->click();
        textos = dialogos->Texts();
    });
    EXPECT_EQ(textos, QStringList{QStringLiteral(
                          "A(s) nota(s) 1001 selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                          "XML de notas fiscais Autorizadas ou Canceladas! ")});
    EXPECT_TRUE(manager_.Pedidos().empty() || Corpos("/ManagerAPIWeb/nfe/xml").empty());
}

TEST_F(EmailExportacaoTest, ExportacaoGravaOXmlDaNota)
{
    QTemporaryDir pasta;
    // The reply contains a "ç" so that the comparison further down also covers the encoding on the
    // way from the manager to the file.
    manager_.Responde("/ManagerAPIWeb/nfe/xml", "<nfeProc>1002 Açougue</nfeProc>");
    ScriptedDialogs dialogos;
    QString log;
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        // The two replies follow the order of the dialogs: first the confirmation, then the folder
        // to write to.
        dialogos->Answer(mrYes);
        dialogos->AnswerFile(pasta.path());
        j.btnExporta->click();
        log = j.RichProgresso->toPlainText();
        // The button must be usable again once the export is over; the tests below ask the same
        // after a cancelled folder.
        EXPECT_TRUE(j.btnExporta->isEnabled());
    });
    // The NF-e file takes its name from the access key, not from invoice number 1002.
    QFile arquivo(QDir(pasta.path()).filePath(QString::fromLatin1(kChave502) + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), QStringLiteral("<nfeProc>1002 Açougue</nfeProc>"));
    EXPECT_TRUE(log.contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path())) << log.toStdString();
}

TEST_F(EmailExportacaoTest, ExportacaoComErroOuPastaCanceladaNaoGravaNada)
{
    QTemporaryDir pasta;
    manager_.Responde("/ManagerAPIWeb/nfe/xml", "EXCEPTION|EspdManException|XML nao encontrado");
    ScriptedDialogs dialogos;
    QString log;
    QStringList textos;
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        dialogos->Answer(mrYes);
        dialogos->AnswerFile(pasta.path());
        j.btnExporta->click();
        log = j.RichProgresso->toPlainText();
        textos = dialogos->Texts();
    });
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    // The confirmation is the first text and the error box the second, hence the look at index 1.
    ASSERT_EQ(textos.size(), 2);
    // The box is compared only up to the carriage return that ends its fixed part; the manager's
    // reason is looked for in the log.
    EXPECT_TRUE(textos.at(1).startsWith(QStringLiteral("Problemas ao exportar XML!\r"))) << textos.at(1).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("XML nao encontrado"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Xml gerado com Sucesso")));

    // Forgets the request of the failed export; otherwise the check for no request after the
    // cancelled one would find it.
    manager_.LimpaPedidos();
    ScriptedDialogs cancelado;
    NaJanela(cancelado, 502, [&](TF_eDoc& j) {
        // The same window is opened again, so its log is emptied to leave only what the cancelled
        // run writes.
        j.RichProgresso->clear();
        cancelado->Answer(mrYes);
        // An empty path plays the user who closes the folder dialog. The export then ends without
        // a log line, a request or a file.
        cancelado->AnswerFile(QString());
        j.btnExporta->click();
        log = j.RichProgresso->toPlainText();
        EXPECT_TRUE(j.btnExporta->isEnabled());
    });
    EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/xml").empty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(EmailExportacaoTest, ExportacaoNFSeComACidadeDaEmpresaEONumeroDaNota)
{
    QTemporaryDir pasta;
    // The NFS-e export takes two requests: the manager replies with the address of the file, which
    // is then downloaded. The address points back at the fake's own port, so the second reply
    // comes from it as well.
    manager_.Responde("/ManagerAPIWeb/nfse/exportaxml",
                      "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/arquivos/nfse1002.xml");
    manager_.Responde("/arquivos/nfse1002.xml", "<CompNfse>Açougue</CompNfse>");
    ScriptedDialogs dialogos;
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        // The visible page decides the road taken. With the NFS-e tab shown in place of the NF-e
        // one, the same exportarXmlNFe call posts to the NFS-e path.
        j.PageControl1->setTabVisible(j.PageControl1->indexOf(j.TabSheetNFe), false);
        j.PageControl1->setTabVisible(j.PageControl1->indexOf(j.TabSheetNFSe), true);
        j.exportarXmlNFe(QString::fromLatin1(kChave502), pasta.path(), 502);
    });
    const auto corpos = Corpos("/ManagerAPIWeb/nfse/exportaxml");
    ASSERT_EQ(corpos.size(), 1u);
    const QString form = Decodifica(corpos[0]);
    // Number, city, tax number and date are not passed in the call, which gets only the key, the
    // folder and the invoice id; they have to come from the stored data.
    EXPECT_TRUE(form.contains(QStringLiteral("\r\nNInicial=1002\r\nNFinal=1002\r\n"))) << form.toStdString();
    EXPECT_TRUE(form.contains(QStringLiteral("\r\nNomeCidade=São Paulo\r\n"))) << form.toStdString();
    EXPECT_TRUE(form.contains(QStringLiteral("\r\nCNPJ=99888777000166\r\n"))) << form.toStdString();
    EXPECT_TRUE(form.startsWith(QStringLiteral("DtInicial=09/05/2024"))) << form.toStdString();
    // Here the file is named after the invoice number, unlike the NF-e export, which uses the
    // access key.
    QFile arquivo(QDir(pasta.path()).filePath(QStringLiteral("1002.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), QStringLiteral("<CompNfse>Açougue</CompNfse>"));
    // Success shows no box, and the direct call asks nothing either, as the question belongs to
    // the button.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(EmailExportacaoTest, ExportacaoNFSeSemEnderecoWebNaoBaixaNada)
{
    QTemporaryDir pasta;
    // A reply that is an address but not a web one. It must be refused before anything is read or
    // written.
    manager_.Responde("/ManagerAPIWeb/nfse/exportaxml", "file:///etc/passwd");
    ScriptedDialogs dialogos;
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        j.PageControl1->setTabVisible(j.PageControl1->indexOf(j.TabSheetNFe), false);
        j.PageControl1->setTabVisible(j.PageControl1->indexOf(j.TabSheetNFSe), true);
        // The exception is caught inside the callback, so it does not travel through the modal
        // window. The box is shown as well, so the caller gets both the message and the exception.
        EXPECT_THROW(j.exportarXmlNFe(QString::fromLatin1(kChave502), pasta.path(), 502), platform::Exception);
    });
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().at(0).startsWith(QStringLiteral("Problemas ao exportar XML!\r")));
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// The NFS-e page hands the resend to its own routine: the NF-e question and post never come.
TEST_F(EmailExportacaoTest, PaginaNFSeNaoUsaOReenvioDaNFe)
{
    ScriptedDialogs dialogos;
    QStringList textos;
    NaJanela(dialogos, 502, [&](TF_eDoc& j) {
        j.PageControl1->setTabVisible(j.PageControl1->indexOf(j.TabSheetNFe), false);
        j.PageControl1->setTabVisible(j.PageControl1->indexOf(j.TabSheetNFSe), true);
        // Clicked without a scripted answer, since what matters is which texts and requests come
        // up on this page, not how the routine ends.
        j.btnReenvia->click();
        textos = dialogos->Texts();
        EXPECT_TRUE(j.btnReenvia->isEnabled());
    });
    EXPECT_FALSE(textos.contains(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?")));
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/email").empty());
    // The NFS-e routine speaks for itself (its own question or selection warning).
    EXPECT_FALSE(textos.isEmpty());
    EXPECT_FALSE(textos.join(QString()).contains(QStringLiteral("ainda não está disponível")));
}

// A supplier's imported invoice is not the manager's to export: no question, no request.
TEST_F(EmailExportacaoTest, NotaImportadaNaoExportaPeloManager)
{
    // Links invoice 504 to an incoming invoice marked as imported; that link is what sets it apart
    // from the company's own invoices.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_mat.nota_entrada CASCADE;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, importada,
                                    chave_acesso_nfe)
VALUES (7002, 1, 3001, 'nfe', 1, 'NFE-3001');
UPDATE korva_nfe.nota_fiscal SET sequencial_nota = 7002 WHERE id_nota_fiscal = 504;
)SQL"));
    // Set before NaJanela so that it is already in place when gerenciarNFe opens the window, where
    // the DF-e page is then expected to be visible.
    janela_->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    ScriptedDialogs dialogos;
    QStringList textos;
    NaJanela(dialogos, 504, [&](TF_eDoc& j) {
        EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheetDFe)));
        j.btnExporta->click();
        textos = dialogos->Texts();
    });
    EXPECT_FALSE(textos.contains(QStringLiteral("Deseja realmente Exportar o XML?")));
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/xml").empty());
    // Searches within the path, where Corpos compares it whole, so a request with something added
    // to the export path is caught too.
    for (const auto& p : manager_.Pedidos())
        EXPECT_EQ(p.caminho.find("/ManagerAPIWeb/nfe/xml"), std::string::npos) << p.caminho;
}

// The romaneio page of the real window: load list 70 with invoice 2001
// (authorised, number 7001) for a client with an expedition layout, carried
// by carrier 3, which is notified by e-mail.
class EmailRomaneioPaginaTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // The replies are in place before the window is created and opened, so a request made at
        // that point already finds its answer.
        manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("/ManagerAPIWeb/nfe/email", "OK,Email enviado");
        // The rows form two chains. Load list 70 leads to carrier 3, entity 31 and text 90;
        // invoice 2001 leads to client 1 through entity 30, and to order 800 for the expedition
        // text 91. The nota_saida row ties both together. In the raw string the \r\n stays as
        // typed, and the E'' prefix makes PostgreSQL turn it into a line break.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.romaneio, korva_ven.transportadora, korva_ven.entidade, korva_ven.entidade_email, korva.auto_texto,
         korva.processo_notificacao, korva.notificacao, korva.notificacao_anexo, korva_fin.cliente,
         korva_ven.layout_exp_rec_campos, korva_ven.layout_arquivo_exp_rec, korva_ven.pedido CASCADE;
UPDATE korva_fis.empresa SET mail_faturamento_saida = 'faturamento@frigo.com' WHERE codigo_empresa = 1;
INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES (30, 1, 'Mercado Expedição'), (31, 1, 'Transportes Rápidos');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 31, 'FA', 'frota@rapidos.com'), (2, 30, 'FA', 'compras@mercado.com');
INSERT INTO korva.processo_notificacao VALUES (5, 'Transportadoras', NULL), (7, 'Expedição', 'expedicao@frigo.com');
INSERT INTO korva.auto_texto VALUES
    (90, 5, 'Romaneio <SEQUENCIAL_ROMANEIO> - <placa_veiculo>', E'<Razao_Social_Transportadora>:\r\n<LISTA_DADOS_NOTAS>'),
    (91, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.');
UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 91 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, enviar_email_transportadora,
                                      id_auto_texto) VALUES (3, 'Transportes Rápidos', 31, 1, 90);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, placa_veiculo, codigo_empresa)
VALUES (70, 3, 'ABC1D23', 1);
INSERT INTO korva_ven.layout_arquivo_exp_rec VALUES (1, 'Mercado', 1, 1, 'P');
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec)
VALUES (1, 30, 1, 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, reentrega) VALUES (800, 1, 0);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, id_entidade_destino,
                                   nome_destinatario)
VALUES (2001, 0, 'A', 1, 1, '1', 7001, '1', DATE '2024-05-10', '35240599888777000166550010000070011000070010', 30,
        'Mercado Expedição');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, peso_bruto, valor_total)
VALUES (2001, 7001, 1, 2001, 70, 800, 12.5, 1500);
)SQL"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        EDocFixture::TearDown();
    }
    TF_eDoc* janela_ = nullptr;
};

TEST_F(EmailRomaneioPaginaTest, ReenviaEDepoisAvisaATransportadoraEEnviaAExpedicao)
{
    // gerenciarRomaneio takes no argument: the load list reaches it through clause list 14. That
    // list lives outside the fixture, so it is emptied first to keep out values left by other
    // code.
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 70.0);
    ScriptedDialogs dialogos;
    QString log;
    QStringList textos;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        // Marks the invoice as a user would in the grid. Locate must succeed first, or the mark
        // would land on whichever row is current.
        EXPECT_TRUE(j.Q_Romaneio.Locate(QStringLiteral("ID_NOTA_FISCAL"), 2001));
        j.Q_Romaneio.Edit();
        j.Q_Romaneio.FieldByName("SEL")->SetAsInteger(1);
        j.Q_Romaneio.Post();
        // Cleared after the row is marked, so the texts start with the click.
        dialogos->ClearShown();
        dialogos->Answer(mrYes);
        j.btnReenvia->click();
        log = j.RichProgresso->toPlainText();
        textos = dialogos->Texts();
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
    // A single question covers all three steps; the notice to the carrier and the expedition mail
    // follow without asking.
    EXPECT_EQ(textos, QStringList{QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?")});
    // Positions in the log prove the order. indexOf gives -1 for a missing text, so the first
    // check needs at least 0, and the strict comparisons then also fail when a later line is
    // absent.
    const int email = log.indexOf(QStringLiteral("Email enviado! Nota: 7001 ! Destinatário :Mercado Expedição"));
    const int transportadora = log.indexOf(QStringLiteral("E-mail do Romaneio (70) enviado para Transportadora (3)."));
    const int expedicao = log.indexOf(QStringLiteral("Configurando Layout Da Expedição para envio de email..."));
    EXPECT_GE(email, 0) << log.toStdString();
    EXPECT_GT(transportadora, email) << log.toStdString();
    EXPECT_GT(expedicao, transportadora) << log.toStdString();
    // The addresses are joined by commas, so a second recipient would change the result. It must
    // be the carrier's address and not that of the client.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(destinatario, ',') FROM korva.notificacao "
                                   "WHERE id_processo_notificacao = 5")),
              QStringLiteral("frota@rapidos.com"));
}

// The CT-e page of the real window: CT-e 601 (number 12, authorised) marked alone.
class EmailCTePaginaTest : public teste_edoc::CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        // The UPDATE has no WHERE and gives each CT-e role 3, the recipient, which is entity 73.
        // Sender 70 has an address as well, so a mail to the wrong party would be noticed.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.entidade_email, korva_ven.entidade CASCADE;
INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (70, 'Remetente SA'), (73, 'Destino Ltda');
UPDATE korva_fis.cte SET tomador_papel = 3, remetente_id_entidade = 70, destinatario_id_entidade = 73;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 70, 'FA', 'rem@x.com'), (2, 73, 'FA', 'destino@x.com');
)SQL"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        CTeFixture::TearDown();
    }
    // Opens the CT-e page with exactly the ids in Marcados selected. Copying an initializer_list
    // does not copy its elements, so the callback is valid only until the caller's statement ends;
    // that holds because gerenciarCTe runs it before returning.
    void NaPaginaCTe(ScriptedDialogs& dialogos, std::initializer_list<int> Marcados, std::function<void(TF_eDoc&)> Trabalho)
    {
        dialogos->AnswerModal<TF_eDoc>([&dialogos, Marcados, Trabalho](TF_eDoc& j) {
            platform::db::Query& q = j.Q_Cte;
            // Writes SEL on every row, 0 as well as 1, so the selection does not depend on how the
            // page marks its rows when it opens.
            for (q.First(); !q.Eof(); q.Next()) {
                const int id = int(q.FieldByName("ID_CTE")->AsInteger());
                q.Edit();
                q.FieldByName("SEL")->SetAsInteger(std::find(Marcados.begin(), Marcados.end(), id) != Marcados.end() ? 1 : 0);
                q.Post();
            }
            q.First();
            // The marks were written through the query and not typed in the grid, so the grid's
            // change handler is called by hand to let the window take note of them.
            j.cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
            dialogos->ClearShown();
            Trabalho(j);
            return mrCancel;
        });
        janela_->gerenciarCTe();
    }
    TF_eDoc* janela_ = nullptr;
};

TEST_F(EmailCTePaginaTest, ReenviaParaOTomadorDoCTeAutorizado)
{
    manager_.Responde("/ManagerAPIWeb/cte/email", "OK,Enviado");
    ScriptedDialogs dialogos;
    QString log;
    QStringList textos;
    // 602 is left unmarked because it is still being typed and would have the whole resend
    // refused, as the next test shows.
    NaPaginaCTe(dialogos, {601}, [&](TF_eDoc& j) {
        dialogos->Answer(mrYes);
        j.btnReenvia->click();
        log = j.RichProgresso->toPlainText();
        textos = dialogos->Texts();
    });
    EXPECT_EQ(textos, QStringList{QStringLiteral("Deseja reenviar o email da CTe?")});
    std::vector<std::string> corpos;
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/cte/email")
            corpos.push_back(p.corpo);
    ASSERT_EQ(corpos.size(), 1u);
    // Role 3 leads to entity 73, so the mail goes to the recipient's address, with the key of CT-e
    // 601 on the second line.
    EXPECT_TRUE(Decodifica(corpos[0]).startsWith(QStringLiteral("EmailDestinatario=destino@x.com\r\nChaveNota="
                                                                "35240599888777000166570010000000121000006019\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Enviado! CTe: 12 ! Destinatário :Destino Ltda"))) << log.toStdString();
}

TEST_F(EmailCTePaginaTest, CTeEmDigitacaoRecusadoAntesDaPergunta)
{
    ScriptedDialogs dialogos;
    QStringList textos;
    // 601 alone would pass, but together with 602 nothing is sent. The warning names only number
    // 13, and with no answer scripted it has to come before the question.
    NaPaginaCTe(dialogos, {601, 602}, [&](TF_eDoc& j) {
        j.btnReenvia->click();
        textos = dialogos->Texts();
    });
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos.at(0).startsWith(QStringLiteral("Para a(s) cte(s) 13 selecionada(s)"))) << textos.at(0).toStdString();
    for (const auto& p : manager_.Pedidos())
        EXPECT_NE(p.caminho, "/ManagerAPIWeb/cte/email");
}

}  // namespace

namespace {

// Every text of the e-mail and the XML export as the window shows it, each
// compared whole with its wording (typos kept): one run of each road.
TEST_F(EmailExportacaoTest, TextosDoEmailEDaExportacao)
{
    manager_.Responde("/ManagerAPIWeb/nfe/email", "OK,Email enviado");
    QStringList mostrados;
    // Splits the log into lines and adds the dialog texts, so each message becomes one entry of
    // the list and can be compared whole.
    const auto guarda = [&mostrados](TF_eDoc& j, ScriptedDialogs& d) {
        mostrados << j.RichProgresso->toPlainText().split(QLatin1Char('\n')) << d->Texts();
    };
    {
        // Each run has its own scripted dialogs, so the replies and texts of one do not mix with
        // those of the next.
        ScriptedDialogs dialogos;
        NaJanela(dialogos, 502, [&](TF_eDoc& j) {
            j.enviarEmailNFe(QString::fromLatin1(kChave502), QStringLiteral("Açougue Boi Gordo"), QStringLiteral("1002"), 60);
            // Entity 99 has no address rows, which brings up the warning about the missing address
            // next to the successful send above.
            j.enviarEmailNFe(QString::fromLatin1(kChave502), QStringLiteral("Cliente X"), QStringLiteral("123"), 99);
            guarda(j, dialogos);
        });
    }
    QTemporaryDir pasta;
    manager_.Responde("/ManagerAPIWeb/nfe/xml", "EXCEPTION|EspdManException|XML nao encontrado");
    {
        ScriptedDialogs dialogos;
        NaJanela(dialogos, 502, [&](TF_eDoc& j) {
            j.RichProgresso->clear();
            // Called directly, the export passes its error on after showing the box, so the
            // exception has to be caught here before the texts can be gathered.
            EXPECT_THROW(j.exportarXmlNFe(QString::fromLatin1(kChave502), pasta.path(), 502), platform::Exception);
            guarda(j, dialogos);
        });
    }
    {
        ScriptedDialogs dialogos;
        NaJanela(dialogos, 501, [&](TF_eDoc& j) {
            j.btnExporta->click();
            guarda(j, dialogos);
        });
    }
    // The warning for an empty selection is taken straight from the rule, as the windows above
    // always open on an invoice.
    mostrados << regras::AvisoExportacaoNFe({});
    const QString textos[] = {
        QStringLiteral("Configurando envio de email..."),
        QStringLiteral("Carregando parâmetros..."),
        QStringLiteral("Enviando email..."),
        QStringLiteral("Recuperando retorno..."),
        QStringLiteral("Email enviado! Nota: 1002 ! Destinatário :Açougue Boi Gordo"),
        QStringLiteral("Não  existe email cadastrado para destinatário: Cliente X, nota :123"),
        QStringLiteral("Recuperando XML"),
        QStringLiteral("A(s) nota(s) 1001 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de "
                       "notas fiscais Autorizadas ou Canceladas! "),
        QStringLiteral("Atenção! Selecione uma nota para prosseguir! "),
    };
    // contains() on a list matches whole entries, so a single differing letter or blank fails. The
    // double blank in the missing address text is part of the wording.
    for (const QString& t : textos)
        EXPECT_TRUE(mostrados.contains(t)) << t.toStdString() << "\n" << mostrados.join(u'\n').toStdString();
    // The error box: the Part's text, a carriage return, then the manager's reason.
    const auto erro = std::find_if(mostrados.cbegin(), mostrados.cend(),
                                   [](const QString& t) { return t.startsWith(QStringLiteral("Problemas ao exportar XML!\r")); });
    // Stops the test when the box is missing, since the next line reads through the iterator.
    ASSERT_NE(erro, mostrados.cend());
    EXPECT_TRUE(erro->endsWith(QStringLiteral("XML nao encontrado"))) << erro->toStdString();
}

}  // namespace
