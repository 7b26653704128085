/*
 * Follows a supplier's document from its source to the import window that opens for it. The first
 * tests call the free functions that build the request address, detect the layout version, choose
 * the window and recognise error replies. The later ones drive the real dialog against a test
 * database and a small HTTP server running on its own thread. ScriptedDialogs answers modal forms
 * from a script, so an answer has to be queued before the call that shows the form, and a click
 * inside the dialog's script can open a second, nested form. What was shown accumulates in the
 * shared dialogos_ until ClearShown, which is why tests with several rounds clear it in between.
 */
#include <QSettings>
// Where a supplier's document comes from: the e-document manager, a file or a
// folder, and which import window reads it.
#include <httplib.h>

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/xml_import/OrigemDocumentoXml.h"
#include "src/xml_import/U_Dados_XML_Novo.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The key carries data the tests rely on: positions 7 to 20 are the supplier's tax number
// 34128745000152, which the fixture stores, and 000047428 is the invoice number used by the
// duplicate check.
const QString kChave = QStringLiteral("35180834128745000152550010000474281920007498");

TEST(OrigemDocumentoXml, ServerAddressKeepsAGivenScheme)
{
    EXPECT_EQ(UrlServidorGerenciador(QStringLiteral("edoc.local"), QStringLiteral("8080")),
              QStringLiteral("http://edoc.local:8080"));
    // The leading blank survives in the result, yet the scheme behind it is still recognised and
    // no second one is added.
    EXPECT_EQ(UrlServidorGerenciador(QStringLiteral(" https://edoc.local"), QStringLiteral("443")),
              QStringLiteral(" https://edoc.local:443"));
}

TEST(OrigemDocumentoXml, TypedValuesCannotAddQueryFields)
{
    // The typed key tries to bring its own grupo field. Escaping turns its & into %26 and its =
    // into %3D, so the whole text stays inside ChaveNota and the real grupo follows later. The
    // blank in the group becomes %20, not a plus sign.
    const QString url = UrlXmlNFe(QStringLiteral("http://h:1"), QStringLiteral("../x&grupo=outro"),
                                  QStringLiteral("grupo 1"), QStringLiteral("123"));
    EXPECT_EQ(url, QStringLiteral("http://h:1/ManagerAPIWeb/nfe/xml?ChaveNota=..%2Fx%26grupo%3Doutro"
                                  "&encode=true&grupo=grupo%201&cnpj=123"));
}

TEST(OrigemDocumentoXml, NFeVersionByItsText)
{
    // The version is found in the raw bytes, without parsing, so even fragments that are not XML
    // give a result. Where two versions occur, the expected one is the later: 3.10 then 4.00 gives
    // 4.00, and 4.00 then 2.00 gives 2.00. An unsupported version such as 1.10 gives the same
    // empty text as no input.
    const struct {
        QByteArray texto;
        const char* versao;
    } casos[] = {
        {"<infNFe versao=\"4.00\">", "4.00"},
        {"<infNFe versao=\"3.10\">", "3.10"},
        {"versao=\"3.10\" versao=\"4.00\"", "4.00"},
        {"versao=\"4.00\" versao=\"2.00\"", "2.00"},
        {"<infNFe versao=\"1.10\">", ""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VersaoNFe(c.texto), QString::fromLatin1(c.versao)) << c.texto.constData();
}

TEST(OrigemDocumentoXml, WindowByKindAndLayout)
{
    EXPECT_EQ(JanelaParaNFe(QStringLiteral("4.00")), JanelaImportacaoXml::V3);
    EXPECT_EQ(JanelaParaNFe(QStringLiteral("3.10")), JanelaImportacaoXml::V2);
    EXPECT_EQ(JanelaParaNFe(QStringLiteral("2.00")), JanelaImportacaoXml::Primeira);
    // An empty version is refused for an NF-e, while for a CT-e it falls through to the V2 window,
    // as checked below.
    EXPECT_EQ(JanelaParaNFe(QString()), JanelaImportacaoXml::Recusada);
    EXPECT_EQ(JanelaParaCTe(QStringLiteral("4.00")), JanelaImportacaoXml::V3);
    EXPECT_EQ(JanelaParaCTe(QStringLiteral("3.00")), JanelaImportacaoXml::V3);
    // Among the CT-e versions tested, 1.04 is the one sent to the first window; 2.00 goes to V2
    // and the two newer ones to V3.
    EXPECT_EQ(JanelaParaCTe(QStringLiteral("1.04")), JanelaImportacaoXml::Primeira);
    EXPECT_EQ(JanelaParaCTe(QStringLiteral("2.00")), JanelaImportacaoXml::V2);
    EXPECT_EQ(JanelaParaCTe(QString()), JanelaImportacaoXml::V2);
    EXPECT_EQ(VersaoCTe(CTe("<ide/>")), QStringLiteral("4.00"));
}

TEST(OrigemDocumentoXml, ManagerErrorReplies)
{
    // The text of an error is what follows the second delimiter, with later delimiters kept:
    // "ERRO;500;java.lang.NullPointerException;linha 3" loses just "ERRO;500;". A reply without
    // such fields is returned whole. The lower-case rows show that letter case does not matter
    // when an error is recognised.
    const struct {
        const char* resposta;
        const char* delimitador;
        bool erro;
        const char* texto;
    } casos[] = {
        {"<nfeProc/>", ";", false, ""},
        {"ERRO;500;java.lang.NullPointerException;linha 3", ";", true, "java.lang.NullPointerException;linha 3"},
        {"erro;1;some exception here", ";", true, "some exception here"},
        {"exception without fields", ";", true, "exception without fields"},
    };
    for (const auto& c : casos) {
        const auto erro = ErroDaResposta(QString::fromUtf8(c.resposta), QString::fromUtf8(c.delimitador));
        // Stops the test on a mismatch, before a wrong optional could be read.
        ASSERT_EQ(erro.has_value(), c.erro) << c.resposta;
        if (erro) {
            EXPECT_EQ(erro->texto, QString::fromUtf8(c.texto)) << c.resposta;
        }
    }
    // The reply does not begin with ERRO, so the exception name alone marks it as an error. For
    // this exception the reply's own text is replaced by fixed instructions, and a flag lets
    // callers tell it from other errors.
    const auto naoEncontrada = ErroDaResposta(QStringLiteral("x;y;EspdManNfeHandleNotFoundException"), QStringLiteral(";"));
    ASSERT_TRUE(naoEncontrada);
    EXPECT_TRUE(naoEncontrada->naoEncontrada);
    EXPECT_TRUE(naoEncontrada->texto.startsWith(QStringLiteral("Nota Fiscal não encontrada! \r\nPor favor")));
    EXPECT_TRUE(naoEncontrada->texto.endsWith(QStringLiteral("4) Importe novamente na pasta do edoc.\r\n5) Tente novamente.")));
    // "|" goes before the error test, so it cannot serve as the delimiter.
    EXPECT_EQ(ErroDaResposta(TextoSemSeparadores(QStringLiteral("a|b|Exception")), QStringLiteral("|"))->texto,
              QStringLiteral("abException"));
}

TEST(OrigemDocumentoXml, FolderSearchTakesTheLastMatchingFileInNameOrder)
{
    QTemporaryDir pasta;
    // Two names qualify, and b-CHAVE.XML wins as the later one although its extension is in
    // capitals. The third file lacks the key and the fourth has another extension.
    for (const char* nome : {"a-CHAVE.xml", "b-CHAVE.XML", "c-outra.xml", "d-CHAVE.txt"}) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The result is a bare file name, without its folder; when nothing matches it is empty.
    EXPECT_EQ(ArquivoDaChaveNaPasta(pasta.path(), QStringLiteral("CHAVE")), QStringLiteral("b-CHAVE.XML"));
    EXPECT_EQ(ArquivoDaChaveNaPasta(pasta.path(), QStringLiteral("nada")), QString());
    EXPECT_EQ(ComExtensaoXml(QStringLiteral("/tmp/cte")), QStringLiteral("/tmp/cte.xml"));
    // An extension already present in another letter case is left alone, so no second .xml is
    // appended.
    EXPECT_EQ(ComExtensaoXml(QStringLiteral("/tmp/cte.XML")), QStringLiteral("/tmp/cte.XML"));
}

// The e-document manager on 127.0.0.1: it answers what the test sets and
// records what it was asked.
class GerenciadorFalso {
public:
    // The port is bound before the thread starts, so porta is valid as soon as the object exists.
    // The constructor then waits until the server is running, so that neither a request nor the
    // destructor's stop() can come too early.
    GerenciadorFalso()
    {
        // Runs on a server thread for each request. The group arrives twice, as a query field and
        // as a header, and the two are stored apart so that a test can check both. Except for the
        // counter these are plain strings, to be read after the reply has come back.
        servidor_.Get("/ManagerAPIWeb/nfe/xml", [this](const httplib::Request& pedido, httplib::Response& resposta) {
            chave = pedido.get_param_value("ChaveNota");
            grupo = pedido.get_param_value("grupo");
            cabecalhoCnpj = pedido.get_header_value("cnpj");
            cabecalhoGrupo = pedido.get_header_value("grupo");
            cabecalhoEncode = pedido.get_header_value("encode");
            autorizacao = pedido.get_header_value("Authorization");
            ++pedidos;
            resposta.set_content(corpo, "application/xml");
        });
        // Lets the system pick a free port, so that tests running side by side do not collide.
        porta = servidor_.bind_to_any_port("127.0.0.1");
        linha_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GerenciadorFalso()
    {
        // listen_after_bind does not return until the server is stopped, so stop() has to precede
        // join(). Without the join, destroying a running std::thread would end the program.
        servidor_.stop();
        linha_.join();
    }

    int porta = 0;
    // Sent as the body of the next reply, so a test sets it before the click that fetches.
    std::string corpo;
    std::string chave, grupo, cabecalhoCnpj, cabecalhoGrupo, cabecalhoEncode, autorizacao;
    // Counts requests that reached the server; zero shows that input was rejected before any
    // fetch.
    std::atomic<int> pedidos{0};

private:
    httplib::Server servidor_;
    std::thread linha_;
};

// Sets up company 9701 with complete settings that point at the local server, but registers no
// supplier. A test that needs to get past the supplier check calls CadastraFornecedor itself.
class DadosXmlTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // The manager answers with a public sample.
        KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
        // QSettings on Linux finds the user's settings folder through this variable, so it must be
        // set before settings are first used. The paths saved by the dialog then go to a temporary
        // folder, not to the real preferences.
        qputenv("XDG_CONFIG_HOME", configuracao_.path().toUtf8());
        // The tax number is stored with punctuation; the request is later expected to carry just
        // its digits, 68161525650.
        Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES "
                               "(9701, 'Frigorífico', '681.615.256-50', 'SP')"));
        // The last value, 2, means not production, which switches off the comparison of the
        // recipient with the company. The test that needs that comparison sets it to 1.
        Executa(QStringLiteral("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, "
                               "xml_usuario, xml_senha, edoc_delimitador, identificacao_ambiente_nfe) VALUES "
                               "(9701, '127.0.0.1', '%1', 'grupo 1', 'edoc', 's3nha', ';', 2)")
                    .arg(gerenciador_.porta));
        // This is the tax number contained in kChave. The entity exists, yet it is not a supplier
        // until a row in fornecedor refers to it.
        Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf) VALUES "
                               "(9701, '34128745000152', 'Alimentos Ltda.', 'SP')"));
        gerenciador_.corpo = Amostra(kNFeEmitenteCpf).toStdString();
    }

    // The supplier's code, 9702, differs from the company and entity code 9701, so a test that
    // expects 9702 cannot pass by picking up the wrong one.
    void CadastraFornecedor()
    {
        Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade) VALUES "
                               "(9702, '34128745000152', 9701)"));
    }

    // Opens the dialog for company 9701; `roteiro` runs while it is shown.
    void Abre(std::function<void(TF_Dados_XML_Novo&)> roteiro)
    {
        // Queued first, because ImportaXML does not return until the dialog is closed. The script
        // therefore runs inside that call, and the cast to a reference throws if some other form
        // is shown instead.
        dialogos_->AnswerModal([roteiro](platform::ui::Form& form) {
            roteiro(dynamic_cast<TF_Dados_XML_Novo&>(form));
            return platform::ui::mrCancel;
        });
        dialogo_.ImportaXML(nullptr, 9701);
    }

    // The import window expected next: records its kind and closes it.
    void EsperaJanela(QString* nome, qint64* fornecedor = nullptr)
    {
        // The pointers are written when the window appears, not here, so the variables behind them
        // have to live until the click has returned.
        dialogos_->AnswerModal([nome, fornecedor](platform::ui::Form& form) {
            *nome = form.objectName();
            // A caller that passes no fornecedor needs just the window's name, and the form is
            // then not cast at all.
            if (fornecedor)
                *fornecedor = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(form).Importacao().codigoFornecedor;
            return platform::ui::mrCancel;
        });
    }

    QTemporaryDir configuracao_;
    GerenciadorFalso gerenciador_;
    // Declared before dialogo_, so it is destroyed after the dialog that is answered through it.
    // The same holds for the server above.
    ScriptedDialogs dialogos_;
    TF_Dados_XML_Novo dialogo_;
};

TEST_F(DadosXmlTest, EachMissingSettingIsNamedAndTheDialogNotShown)
{
    // The rows differ in one column each, so every message can be tied to exactly one setting.
    const struct {
        const char* coluna;
        const char* mensagem;
    } casos[] = {
        {"xml_host", "Atenção! Host não configurado!"},
        {"xml_porta", "Atenção! Porta não configurada!"},
        {"xml_grupo", "Atenção! Grupo não configurado!"},
        {"xml_usuario", "Atenção! Usuario não configurado!"},
        {"xml_senha", "Atenção! Senha não configurada!"},
        {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
    };
    for (const auto& c : casos) {
        // Has no WHERE clause and refills all six settings, which undoes the NULL left by the
        // previous round. Otherwise a column cleared earlier could raise its own message first.
        Executa(QStringLiteral("UPDATE korva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = '1', "
                               "xml_grupo = 'g', xml_usuario = 'u', xml_senha = 's', edoc_delimitador = ';'"));
        Executa(QStringLiteral("UPDATE korva_nfe.parametros SET %1 = NULL WHERE codigo_empresa = 9701")
                    .arg(QString::fromLatin1(c.coluna)));
        try {
            // No answer is queued for a modal form, because the call is expected to throw before
            // the dialog appears.
            dialogo_.ImportaXML(nullptr, 9701);
            // Records a failure but lets the loop go on, so the remaining settings are still
            // checked.
            ADD_FAILURE() << c.coluna;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_THROW(dialogo_.ImportaXML(nullptr, 4444), std::runtime_error) << "a company without settings";
    // Covers all the calls above, since nothing in this test clears the record.
    EXPECT_TRUE(dialogos_->Shown().empty());
}

TEST_F(DadosXmlTest, AnNFeFetchedByKeyOpensTheNewerWindowWithItsSupplier)
{
    CadastraFornecedor();
    QString janela;
    qint64 fornecedor = 0;
    Abre([&](TF_Dados_XML_Novo& d) {
        // The address is already composed from the settings when the dialog is shown, before
        // anything is typed.
        EXPECT_EQ(d.ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(gerenciador_.porta));
        d.edt_ChaveAcesso->setText(kChave);
        // Has to come before the click: the import window opens inside B_ImportaClick and needs
        // its answer ready.
        EsperaJanela(&janela, &fornecedor);
        d.B_ImportaClick();
    });
    EXPECT_EQ(janela, QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
    EXPECT_EQ(fornecedor, 9702);
    EXPECT_EQ(gerenciador_.chave, kChave.toStdString());
    EXPECT_EQ(gerenciador_.grupo, "grupo 1");
    EXPECT_EQ(gerenciador_.cabecalhoGrupo, "grupo 1");
    // The stored 681.615.256-50 is sent without its dots and hyphen.
    EXPECT_EQ(gerenciador_.cabecalhoCnpj, "68161525650");
    EXPECT_EQ(gerenciador_.cabecalhoEncode, "true");
    // HTTP basic authentication: user and password joined by a colon and encoded in Base64.
    EXPECT_EQ(gerenciador_.autorizacao, "Basic " + QByteArray("edoc:s3nha").toBase64().toStdString());
}

// The three rounds remove one obstacle at a time, so the order of the checks shows: recipient
// first, then supplier, then duplicate key. The messages appear as boxes and the click returns
// normally.
TEST_F(DadosXmlTest, ChecksAfterTheFetchStopTheImport)
{
    // Production: the recipient must be the company, as its tax number is stored.
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 1"));
    Abre([&](TF_Dados_XML_Novo& d) {
        d.edt_ChaveAcesso->setText(kChave);
        d.B_ImportaClick();
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.")});

    // Texts() accumulates over rounds, so without this the next comparison would also see the
    // first message.
    dialogos_->ClearShown();
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 2"));
    Abre([&](TF_Dados_XML_Novo& d) {
        d.edt_ChaveAcesso->setText(kChave);
        d.B_ImportaClick();
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Fornecedor não cadastrado")})
        << "out of production the recipient is not compared";

    dialogos_->ClearShown();
    CadastraFornecedor();
    // Stores an invoice under the same access key. The supplier is registered by now, so this is
    // the check left to stop the import.
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                           "data_entrada, chave_acesso_nfe) VALUES (97010, 9701, 47428, DATE '2026-12-01', '%1')")
                .arg(kChave));
    Abre([&](TF_Dados_XML_Novo& d) {
        d.edt_ChaveAcesso->setText(kChave);
        d.B_ImportaClick();
    });
    // Guards the front() below, which needs a non-empty list.
    ASSERT_EQ(dialogos_->Texts().size(), 1);
    // Compares the beginning alone; the box goes on with further details after the document
    // number.
    EXPECT_TRUE(dialogos_->Texts().front().startsWith(
        QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 47428\r")));
}

TEST_F(DadosXmlTest, ManagerRepliesThatAreNoDocument)
{
    // The not-found reply is expected to show the same text in two boxes, while another manager
    // error shows one.
    const struct {
        std::string corpo;
        QStringList caixas;
    } casos[] = {
        {"ERRO;404;EspdManNfeHandleNotFoundException",
         {TextoNotaNaoEncontrada(), TextoNotaNaoEncontrada()}},
        {"ERRO;500;IllegalStateException: grupo", {QStringLiteral("IllegalStateException: grupo")}},
    };
    for (const auto& c : casos) {
        dialogos_->ClearShown();
        gerenciador_.corpo = c.corpo;
        Abre([&](TF_Dados_XML_Novo& d) {
            d.edt_ChaveAcesso->setText(kChave);
            // The click still throws after its boxes. Catching the exception here, inside the
            // script, keeps it from passing through the modal call.
            EXPECT_THROW(d.B_ImportaClick(), std::exception);
        });
        EXPECT_EQ(dialogos_->Texts(), c.caixas);
        EXPECT_EQ(dialogos_->Shown().back().caption, QStringLiteral("Erro ao importar XML"));
    }

    dialogos_->ClearShown();
    // Version 1.10 is read as an empty version, which JanelaParaNFe refuses. Unlike the error
    // replies above, this ends in a message box without an exception.
    gerenciador_.corpo = "<nfeProc><infNFe versao=\"1.10\"/></nfeProc>";
    Abre([&](TF_Dados_XML_Novo& d) {
        d.edt_ChaveAcesso->setText(kChave);
        d.B_ImportaClick();
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral(
        "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!")});
}

TEST_F(DadosXmlTest, InputsAreCheckedBeforeAnythingIsRead)
{
    QTemporaryDir pasta;
    // The names differ from the controls: comando fills edt_ChaveAcesso, which holds a key, file
    // or folder depending on the mode, and chave fills edtChaveAcesso, the key searched for in a
    // folder. The folder rows supply one more valid input at a time, so each reaches a later
    // check: folder, backup, key, form of the key, then the search itself.
    const struct {
        bool cte;
        bool dePasta;
        QString comando, chave, backup;
        const char* mensagem;
    } casos[] = {
        {false, false, QStringLiteral("  "), {}, {}, "É necessário informar uma chave de acesso! Por favor Verifique!"},
        {true, false, {}, {}, {}, "É necessário informar um arquivo XML CTe válido! Por favor Verifique!"},
        {true, true, QStringLiteral(" "), {}, {}, "É necessário informar o caminho! Por favor Verifique!"},
        {true, true, pasta.path(), kChave, {}, "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"},
        {true, true, pasta.path(), {}, pasta.path(), "É necessário informar a chave a ser localizada! Por favor Verifique!"},
        {true, true, pasta.path(), QStringLiteral("3518"), pasta.path(), "Informe uma chave válida! Por favor Verifique!"},
        {true, true, pasta.path(), kChave, pasta.filePath(QStringLiteral("bkp")), "Arquivo xml não encontrado!"},
        {true, false, pasta.filePath(QStringLiteral("nao-existe")), {}, {}, "Arquivo Inexistente !"},
    };
    for (const auto& c : casos) {
        dialogos_->ClearShown();
        Abre([&](TF_Dados_XML_Novo& d) {
            (c.cte ? d.rbCTe : d.rbNFe)->click();
            (c.dePasta ? d.rbPasta : d.rbArquivo)->click();
            // The texts are set after both clicks, because choosing a source can put the
            // remembered path into this field.
            d.edt_ChaveAcesso->setText(c.comando);
            d.edtChaveAcesso->setText(c.chave);
            d.edtCaminhoBackup->setText(c.backup);
            d.B_ImportaClick();
        });
        EXPECT_EQ(dialogos_->Texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.mensagem;
    }
    // Holds for the whole table, NF-e row included: no rejected input led to a request.
    EXPECT_EQ(gerenciador_.pedidos.load(), 0);
}

TEST_F(DadosXmlTest, ACTeFromAFolderIsTheLastMatchAndMovesToTheBackup)
{
    QTemporaryDir pasta;
    const QString chave = QStringLiteral("35240100000000000000570010000000011000000010");
    const QByteArray cte = CTe("<ide><nCT>1</nCT><serie>1</serie></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
                                "<vPrest><vTPrest>150.00</vTPrest></vPrest>");
    // Both files match and have the same content, so the name alone decides; "2-" sorts after "1-"
    // and is the one to be imported.
    for (const QString& nome : {QStringLiteral("1-") + chave + QStringLiteral(".xml"), QStringLiteral("2-") + chave + QStringLiteral(".xml")}) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cte);
    }
    // Neither folder level exists yet, so the move has to create both.
    const QString backup = pasta.filePath(QStringLiteral("feitos/2026"));
    QString janela;
    Abre([&](TF_Dados_XML_Novo& d) {
        d.rbCTe->click();
        d.rbPasta->click();
        EXPECT_TRUE(d.edtCaminhoBackup->isVisibleTo(&d));
        EXPECT_EQ(d.lblComando->text(), QStringLiteral("Caminho"));
        d.edt_ChaveAcesso->setText(pasta.path());
        d.edtChaveAcesso->setText(chave);
        d.edtCaminhoBackup->setText(backup);
        // Queues the answer for the import window that the click below opens.
        EsperaJanela(&janela);
        d.B_ImportaClick();
        // Holds the name found by the search, without the folder; moverXML relies on the search
        // having run first.
        EXPECT_EQ(d.ArquivoChaveAcesso, QStringLiteral("2-") + chave + QStringLiteral(".xml"));
        d.moverXML();
    });
    EXPECT_EQ(janela, QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
    // The other match stays where it was, since a single file was imported.
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("1-") + chave + QStringLiteral(".xml"))));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("2-") + chave + QStringLiteral(".xml"))));
    QFile movido(QDir(backup).filePath(QStringLiteral("2-") + chave + QStringLiteral(".xml")));
    ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
    // The file arrives with its bytes unchanged.
    EXPECT_EQ(movido.readAll(), cte);
}

TEST_F(DadosXmlTest, TheOlderWindowIsHandedTheMoveOfItsFolderFile)
{
    QTemporaryDir pasta;
    const QString chave = QStringLiteral("35240100000000000000570010000000011000000010");
    const QString nome = chave + QStringLiteral(".xml");
    // Version 2.00 sends a CT-e to the V2 window. If the replacement found nothing to change, the
    // V3 window would open and the check of the window's name would fail.
    const QByteArray cte = CTe("<ide><nCT>1</nCT><serie>1</serie></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
                               "<vPrest><vTPrest>150.00</vTPrest></vPrest>")
                               .replace("versao=\"4.00\"", "versao=\"2.00\"");
    {
        // The inner block closes the file, so its content is on disk before the dialog reads it.
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cte);
    }
    const QString backup = pasta.filePath(QStringLiteral("feitos"));
    QString janela;
    // Stays false if the window does not open or receives no callback, and the test then stops
    // before it looks for the moved file.
    bool entregue = false;
    Abre([&](TF_Dados_XML_Novo& d) {
        d.rbCTe->click();
        d.rbPasta->click();
        d.edt_ChaveAcesso->setText(pasta.path());
        d.edtChaveAcesso->setText(chave);
        d.edtCaminhoBackup->setText(backup);
        // Scripted by hand instead of through EsperaJanela, because the callback has to be taken
        // from the window and run while the window is still open.
        dialogos_->AnswerModal([&](platform::ui::Form& form) {
            janela = form.objectName();
            auto& importacao = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(form);
            // MoverXML() returns the stored callback and does not run it; the second pair of
            // parentheses further down does.
            entregue = static_cast<bool>(importacao.MoverXML());
            // What the window's save runs once the invoice is committed.
            if (entregue)
                importacao.MoverXML()();
            return platform::ui::mrCancel;
        });
        d.B_ImportaClick();
    });
    EXPECT_EQ(janela, QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo"));
    ASSERT_TRUE(entregue);
    EXPECT_FALSE(QFile::exists(pasta.filePath(nome)));
    QFile movido(QDir(backup).filePath(nome));
    ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
    EXPECT_EQ(movido.readAll(), cte);
}

TEST_F(DadosXmlTest, F3OpensAChooserOnlyWhereOneIsShown)
{
    auto f3 = [](QWidget* campo) {
        // sendEvent delivers the key straight to the field and returns once it is handled, so no
        // focus or event loop is needed and the outcome can be checked at once.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(campo, &tecla);
    };
    // Counts over everything shown so far, not since the last key press.
    auto escolhas = [this](platform::ui::DialogKind tipo) {
        int vezes = 0;
        for (const auto& mostrado : dialogos_->Shown())
            vezes += mostrado.kind == tipo ? 1 : 0;
        return vezes;
    };
    Abre([&](TF_Dados_XML_Novo& d) {
        f3(d.edt_ChaveAcesso);
        EXPECT_EQ(escolhas(platform::ui::DialogKind::OpenFile), 0) << "an NF-e key is typed, never chosen";

        d.rbCTe->click();
        // Queued before F3, which opens the chooser. The chosen name has no extension, and the
        // field is expected to show it with .xml added.
        dialogos_->AnswerFile(QStringLiteral("/dados/ctes/frete"));
        f3(d.edt_ChaveAcesso);
        EXPECT_EQ(d.edt_ChaveAcesso->text(), QStringLiteral("/dados/ctes/frete.xml"));

        d.rbPasta->click();
        f3(d.edt_ChaveAcesso);
        f3(d.edtChaveAcesso);
        // The one file chooser counted is from the CT-e file above; pressing F3 on the two folder
        // fields added none.
        EXPECT_EQ(escolhas(platform::ui::DialogKind::OpenFile), 1) << "a folder's key has no file to choose";
        dialogos_->AnswerFile(QStringLiteral("/dados/ctes/feitos"));
        f3(d.edtCaminhoBackup);
        // A folder is taken as chosen, without the .xml that a file name receives.
        EXPECT_EQ(d.edtCaminhoBackup->text(), QStringLiteral("/dados/ctes/feitos"));
    });
}

TEST_F(DadosXmlTest, ACTeFileIsReportedOnlyForWhatTheDialogDoesItself)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("frete.xml"));
    auto escreve = [&](const QByteArray& texto) {
        QFile f(arquivo);
        // Truncates, because the same path is written twice and leftovers of the first text would
        // spoil the second.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    };
    // With janelaFalha false no window is expected, as the file is already refused by the dialog.
    // With true the window opens and its script throws. Either way the exception leaves
    // B_ImportaClick, and the difference lies in what is shown.
    auto importa = [&](bool janelaFalha) {
        Abre([&](TF_Dados_XML_Novo& d) {
            d.rbCTe->click();
            d.edt_ChaveAcesso->setText(arquivo);
            // The return type is spelled out in the lambda, because a body that just throws would
            // be deduced as void.
            if (janelaFalha)
                dialogos_->AnswerModal([](platform::ui::Form&) -> platform::ui::ModalResult {
                    throw platform::Exception(QStringLiteral("Falha da janela de importação"));
                });
            EXPECT_THROW(d.B_ImportaClick(), std::exception);
        });
    };

    // The text breaks off with its elements unclosed, so it cannot be parsed, although its version
    // is readable.
    escreve("<cteProc versao=\"4.00\"><CTe><infCte><ide><nCT>1</nCT>");
    importa(false);
    // The dialog itself counts as the first entry and the error box as the second.
    ASSERT_EQ(dialogos_->Shown().size(), 2u);
    EXPECT_EQ(dialogos_->Shown().back().caption, QStringLiteral("Erro ao Recuperar XML do Cte! "))
        << "a file that is no document is the dialog's to report";

    // The import window, once open, reports its own failures.
    dialogos_->ClearShown();
    escreve(CTe("<ide><nCT>1</nCT><serie>1</serie></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
                "<vPrest><vTPrest>150.00</vTPrest></vPrest>"));
    importa(true);
    ASSERT_EQ(dialogos_->Shown().size(), 2u) << "the dialog and the import window, no box";
    // Both entries are forms, which shows that the dialog passed the window's exception on without
    // a box of its own.
    EXPECT_EQ(dialogos_->Shown().back().kind, platform::ui::DialogKind::ShowModal);
}

TEST_F(DadosXmlTest, FoldersAreRememberedAndDeveloperModeIsOffOnEveryShow)
{
    Abre([&](TF_Dados_XML_Novo& d) {
        d.rbCTe->click();
        // This path has 59 characters, more than the 44 the field accepts in NF-e mode. It would
        // come back cut short if that limit still applied once a CT-e is chosen.
        d.edt_ChaveAcesso->setText(QStringLiteral("/dados/ctes/um-arquivo-de-nome-bem-mais-longo-que-uma-chave"));
        // Leaving the field completes the name with .xml; the handler is called directly, so no
        // focus change is needed.
        d.edt_ChaveAcessoExit();
        EXPECT_EQ(d.edt_ChaveAcesso->text(), QStringLiteral("/dados/ctes/um-arquivo-de-nome-bem-mais-longo-que-uma-chave.xml"));
        int tecla = Qt::Key_M;
        // Ctrl+Shift+M switches developer mode on, and the caption shows it.
        d.OnKeyDown(tecla, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(d.ModoDesenvolvedor());
        EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML - Modo Desenvolvedor Ativado"));
    });
    // Shows the same dialog object again, so the mode set above would still be on if showing the
    // dialog did not reset it.
    Abre([&](TF_Dados_XML_Novo& d) {
        EXPECT_FALSE(d.ModoDesenvolvedor());
        EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML"));
        EXPECT_EQ(d.edt_ChaveAcesso->maxLength(), 44) << "the dialog opens on NF-e";
        d.rbCTe->click();
        d.rbPasta->click();
        // The path was typed as a file but returns in folder mode, and with its full length.
        EXPECT_EQ(d.edt_ChaveAcesso->text(), QStringLiteral("/dados/ctes/um-arquivo-de-nome-bem-mais-longo-que-uma-chave.xml"));
    });
    // Beside the other import settings of the user.
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    EXPECT_EQ(preferencias.value(QStringLiteral("NotaEntradaImportacaoXML/caminho")).toString(),
              QStringLiteral("/dados/ctes/um-arquivo-de-nome-bem-mais-longo-que-uma-chave.xml"));
}

}  // namespace
