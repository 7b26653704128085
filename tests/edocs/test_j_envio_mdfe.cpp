// The MDF-e send, resolve and situation writers, the XML export and the
// e-mail, run through the real window against the fake manager.
#include "tests/edocs/EDocFixture.h"
#include "tests/edocs/FonteTX2MDFeTeste.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/support/FalhaInjetada.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrlQuery>

#include <thread>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Keys of manifests 12 to 17 (numbers in positions 26-34).
QString Chave(int numero)
{
    // Qt reads up to two digits after the percent sign, so the markers here are %11 and %20, and
    // the first arg fills the lower one. For 12 that puts 0012 in positions 31-34 and 12 at the
    // very end.
    return QStringLiteral("352405998887770001665800100000%1100000%20")
        .arg(numero, 4, 10, QLatin1Char('0'))
        .arg(numero, 2, 10, QLatin1Char('0'));
}

// The window's request for one line of a sent batch. Adding a key gives the address under which a
// test stores that manifest's reply. Linha writes its fields in the order of this Campos list.
const std::string kLote = "/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,situacao,envemail,email,"
                          "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=";
// The request used when resolving. Unlike the batch one it asks for cstat, between the key and the
// reason, and not for nlote, so the two replies are not interchangeable.
const std::string kPorChave = "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                              "email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=";
const std::string kXml = "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=";
const std::string kXmlCanc = "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=";

std::string S(const QString& t) { return t.toStdString(); }

// Runs the real window against canned manager replies. A test stores its replies, calls NaPagina
// to select manifests, calls a window method, then checks the table, the log, the message boxes
// and the requests received.
class MDFeJanelaTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Ids 701 to 706 carry numbers 12 to 17, so the key of 703 is Chave(14). 701 and 702 are
        // in typing, and 701 also starts with emission form 2 and an old contingency, which lets
        // tests see whether those are overwritten.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.mdfe, korva_fis.mdfe_documento, korva_fis.cte, korva_ven.entidade_email CASCADE;
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, chave_acesso, situacao_mdfe, forma_emissao,
                            sequencial_romaneio, emitente_id_entidade, contingencia_data, contingencia_justificativa)
VALUES (701, 1, 12, 1, '%1', 'D', 2, 70, 30, DATE '2024-05-01', 'antiga'),
       (702, 1, 13, 1, '%2', 'D', 1, NULL, NULL, NULL, NULL),
       (703, 1, 14, 1, '%3', 'P', 1, NULL, NULL, NULL, NULL),
       (704, 1, 15, 1, '%4', 'A', 1, NULL, 30, NULL, NULL),
       (705, 1, 16, 1, '%5', 'C', 1, NULL, NULL, NULL, NULL),
       (706, 1, 17, 1, '%6', 'E', 1, NULL, NULL, NULL, NULL);
)SQL")
                    .arg(Chave(12), Chave(13), Chave(14), Chave(15), Chave(16), Chave(17)));
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("/ManagerAPIWeb/mdfe/descarta", "OK");
        // An empty reply is the general answer to a consult. Tests store fuller ones under the
        // complete address of a key.
        manager_.Responde("/ManagerAPIWeb/mdfe/consulta", "");
        for (int n = 12; n <= 17; ++n)
            manager_.Responde(kXml + S(Chave(n)), "<mdfeProc>" + std::to_string(n) + "</mdfeProc>");
        janela_ = CreateForm<TF_eDoc>(nullptr);
        // The page's own query is replaced so that it lists exactly the ids stored under key 16 of
        // clausula_in, all marked through sel = 1 and ordered by number. Tests that expect an
        // order of processing depend on this.
        janela_->Q_MDFe.SQL().SetText(QStringLiteral(
            "SELECT 1 AS sel, m.* FROM korva_fis.mdfe m "
            "WHERE m.id_mdfe IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 16) ORDER BY m.numero_mdfe"));
    }
    void TearDown() override
    {
        // The window goes first, because it still uses what the base fixture takes down.
        delete janela_;
        EDocFixture::TearDown();
    }

    // The MDF-e page listing Ids (all marked), the manager configured, the
    // mode list as the page fills it; Contingencia picks its second entry.
    platform::db::Query& NaPagina(std::initializer_list<int> Ids, bool Contingencia = false)
    {
        // Puts the window in the state a user would have it in before pressing a button, and
        // returns the list to pass on. The reference belongs to janela_. Calling it again rereads
        // the rows, which the looping tests need after they change the table.
        auto* paginas = janela_->PageControl1;
        for (QWidget* p : {janela_->TabSheetNFe, janela_->TabSheetRomaneio, janela_->TabSheetOrdemCompra,
                           janela_->TabSheetNFSe, janela_->TabSheetCTe, janela_->TabSheetViagem})
            paginas->setTabVisible(paginas->indexOf(p), false);
        paginas->setTabVisible(paginas->indexOf(janela_->TabSheetMDFe), true);
        paginas->setCurrentWidget(janela_->TabSheetMDFe);
        // The send consults the service first; its mode is the one the page then shows.
        manager_.Responde("/ManagerAPIWeb/mdfe/status",
                          std::string("[Status]\r\nAMBIENTE=Homologação|MODOATUAL=") +
                              (Contingencia ? "Contingência" : "Normal") +
                              "|SCAN=0 - Desativado|NORMAL=1 - Serviço em Operação|[Estatística]\r\nEnviados=0");
        // The ids must be in place before the query is reopened below, or the page would show the
        // previous selection.
        korva::LimpaClausulaIn(16);
        for (int id : Ids)
            korva::InsereClausulaIn(16, id);
        janela_->Q_MDFe.Close();
        janela_->Q_MDFe.Open();
        // With no ids the manager connection is left unconfigured.
        if (Ids.size() > 0)
            janela_->ConfigurarConexaoManager(QVariant());
        janela_->comboModo->clear();
        janela_->comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("Contingência")});
        // Entry 1 is contingency and entry 0 is normal, matching the mode announced in the status
        // reply above.
        janela_->comboModo->setCurrentIndex(Contingencia ? 1 : 0);
        janela_->carregarMotivosContingencia(QStringLiteral("Queda da SEFAZ;Sem internet"));
        // A reason is picked just for contingency, so a test of the missing reason has to clear it
        // afterwards.
        if (Contingencia)
            janela_->ComboBoxMotivoContingencia->setCurrentText(QStringLiteral("Queda da SEFAZ"));
        return janela_->selecionarMDFe();
    }

    // A batch-consult line: protocol, key, reason, situation, … number, series.
    static std::string Linha(int n, const char* motivo, const char* situacao, const char* data = "10/05/2024 10:01:02")
    {
        // Linha(12, ...) starts with protocol 135240000012. The empty fields after the situation
        // are the mail flag, the address and the cancellation date. The closing 77 is the batch
        // number.
        return "1352400000" + std::to_string(n) + "|" + S(Chave(n)) + "|" + motivo + "|" + situacao + "||||" + data + "|" +
               std::to_string(n) + "|1||||77";
    }
    // A consult by key (with the status code), closing date and protocol last.
    static std::string PorChave(int n, const char* cstat, const char* motivo, const char* situacao,
                                const char* cancelamento = "", const char* encerramento = "", const char* protEnc = "")
    {
        // The cancellation date comes before the authorisation date, which is fixed. Empty
        // defaults mean the manifest was neither cancelled nor closed.
        return "1352400000" + std::to_string(n) + "|" + S(Chave(n)) + "|" + cstat + "|" + motivo + "|" + situacao +
               "|||" + cancelamento + "|10/05/2024 10:01:02|" + std::to_string(n) + "|1||" + encerramento + "|" + protEnc;
    }

    void Envia(platform::db::Query& Lista) { janela_->enviarMDFe(Lista, fonte_); }

    QString Manifesto(int id, const char* colunas = "situacao_mdfe || '/' || forma_emissao")
    {
        // The text goes into the SELECT as an SQL expression. One NULL operand turns a whole ||
        // chain into NULL, so callers wrap nullable columns in coalesce. By default the result
        // reads like D/1, situation and emission form.
        return Valor(QStringLiteral("SELECT %1 FROM korva_fis.mdfe WHERE id_mdfe = %2").arg(QString::fromLatin1(colunas)).arg(id));
    }

    // The path must match exactly while the query text may match in part. The count covers
    // everything since the last LimpaPedidos, so a loop has to clear the requests before each
    // case.
    int Pedidos(const std::string& caminho, const std::string& consulta = {})
    {
        int n = 0;
        // The comparison is a bool, which adds 1 for a matching request and 0 for another.
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho && (consulta.empty() || p.consulta.find(consulta) != std::string::npos);
        return n;
    }

    QString Lote()
    {
        // Takes the first batch posted and decodes its form field. An empty string means that no
        // batch was posted.
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == "/ManagerAPIWeb/mdfe/envia")
                return QUrlQuery(QString::fromStdString(p.corpo)).queryItemValue(QStringLiteral("arquivo"), QUrl::FullyDecoded);
        return {};
    }

    // The replication mode of the window's own session.
    QString ModoReplicacao()
    {
        // The query goes through Data_Base because the mode has to be read on the connection the
        // window writes with.
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("SELECT pkg_rpl.replication_mode() AS modo");
        q.Open();
        return q.FieldByName(QStringLiteral("modo"))->AsString();
    }

    QString Log() { return janela_->RichProgresso->toPlainText(); }

    teste_edoc::FonteTX2MDFeTeste fonte_;
    TF_eDoc* janela_ = nullptr;
};

TEST_F(MDFeJanelaTest, EnvioNormalAutorizaEApagaAContingencia)
{
    // The line without delimiter gives an empty key: nothing is consulted for it.
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", "linha sem delimitador\r\n77|" + S(Chave(12)) + "|Lote recebido|\r\n");
    // This reply is what moves the manifest to A, since the answer to the send itself just says
    // the batch was received.
    manager_.Responde(kLote + S(Chave(12)), Linha(12, "Autorizado o uso do MDF-e", "AUTORIZADA"));
    platform::db::Query& lista = NaPagina({701});
    ScriptedDialogs dialogos;
    Envia(lista);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // 701 began as form 2 with the reason 'antiga'. Form 1 and the two 'nula' show that a normal
    // send rewrites the form and clears the contingency. The XML is the one stored for number 12
    // in SetUp.
    EXPECT_EQ(Manifesto(701, "situacao_mdfe || '|' || forma_emissao || '|' || numero_protocolo || '|' || "
                             "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') || '|' || arquivo_mdfe || '|' || "
                             "usuario_transmissao || '|' || coalesce(contingencia_data::text, 'nula') || '|' || "
                             "coalesce(contingencia_justificativa, 'nula')"),
              QStringLiteral("A|1|135240000012|10/05/2024 10:01:02|<mdfeProc>12</mdfeProc>|POSTGRES|nula|nula"));
    EXPECT_TRUE(Lote().startsWith(QStringLiteral("Formato=tx2\r\nINCLUIR\r\nidLote=77\r\n"))) << Lote().toStdString();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/consulta", "Filtro=chave="), 2);  // the batch line and its XML
    EXPECT_TRUE(Log().contains(QStringLiteral("MDFe 12 adicionado ao lote.")));
    EXPECT_TRUE(Log().contains(QStringLiteral("MDFe: 12 : Resultado:   Autorizado o uso do MDF-e"))) << S(Log());
    // The list was read again: the page shows the new situation.
    ASSERT_TRUE(janela_->Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 701));
    EXPECT_EQ(janela_->Q_MDFe.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString(), QStringLiteral("A"));
}

// Replies that name no manifest of the batch (no key in the send's reply, a
// consult that is not a line): it stays in processing and a red line says so.
TEST_F(MDFeJanelaTest, RespostaSemSentidoFicaEmProcessamento)
{
    // In the first case the send's reply has no delimiter and so no key to consult. In the second
    // the key is there, but its consult answers with text that has no fields.
    struct Caso {
        const char* nome;
        std::string envio, consulta;
    } casos[] = {{"envio sem chave", "OK", ""}, {"consulta vazia", "77|" + S(Chave(12)) + "|Lote recebido|", "OK"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case left 701 in P, and the send takes manifests in typing only.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = 701"));
        manager_.Responde("/ManagerAPIWeb/mdfe/envia", c.envio);
        manager_.Responde(kLote + S(Chave(12)), c.consulta);
        platform::db::Query& lista = NaPagina({701});
        ScriptedDialogs dialogos;
        Envia(lista);
        // It does not go back to D: the batch was posted, so the manager may hold the manifest.
        EXPECT_EQ(Manifesto(701, "situacao_mdfe"), QStringLiteral("P"));
        EXPECT_TRUE(Log().contains(QStringLiteral("MDFe 12: resposta do Manager e-Doc não reconhecida. O MDFe continua em "
                                                  "processamento; utilize o botão Resolver.")))
            << S(Log());
    }
}

// Two clerks send the same manifest: this session waits for the other's
// lock, finds it already in processing, and posts nothing.
TEST_F(MDFeJanelaTest, DoisEscriturariosEnviamOMesmoManifesto)
{
    // These replies would authorise the manifest if a batch went out, so the P checked below
    // cannot come from a send that slipped through.
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", "77|" + S(Chave(12)) + "|Lote recebido|\r\n");
    manager_.Responde(kLote + S(Chave(12)), Linha(12, "Autorizado o uso do MDF-e", "AUTORIZADA"));
    // The list is read before the other session's update, so the page still holds the manifest as
    // D.
    platform::db::Query& lista = NaPagina({701});
    PGconn* outro = korva::test::Connect();
    // The transaction stays open and keeps the row locked until the thread commits it.
    PQclear(PQexec(outro, "BEGIN; UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 701"));
    std::thread confirma([outro] {
        // The pause gives Envia time to run into the lock. Should the commit come first, the row
        // already reads P and the outcome is the same.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outro, "COMMIT"));
    });
    ScriptedDialogs dialogos;
    Envia(lista);
    // The thread uses the other connection, so it must end before that connection is closed.
    confirma.join();
    PQfinish(outro);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia"), 0);
    EXPECT_EQ(Manifesto(701, "situacao_mdfe"), QStringLiteral("P"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Atenção! O MDFe 12 não está mais em digitação: outro usuário já o "
                                              "enviou.")))
        << S(Log());
}

TEST_F(MDFeJanelaTest, ContingenciaRegistradaFicaEmProcessamento)
{
    // A reply line holding "999" keeps its first field as the key.
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", S(Chave(13)) + "|999|Registrada em contingencia|");
    // The authorisation date is empty because the manifest is registered and not yet authorised,
    // which is why it stays in P.
    manager_.Responde(kLote + S(Chave(13)), Linha(13, "Registrada", "REGISTRADA", ""));
    platform::db::Query& lista = NaPagina({702}, true);
    ScriptedDialogs dialogos;
    Envia(lista);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // 702 started as form 1 without contingency data. Form 2 and the reason picked in NaPagina
    // were therefore written by this send.
    EXPECT_EQ(Manifesto(702, "situacao_mdfe || '|' || forma_emissao || '|' || contingencia_data || '|' || "
                             "contingencia_justificativa"),
              QStringLiteral("P|2|2024-05-10|Queda da SEFAZ"));
    EXPECT_TRUE(Log().contains(QStringLiteral("MDFe: 13 : Resultado: MDFe emitido em Contingência"))) << S(Log());
}

TEST_F(MDFeJanelaTest, NotaDoRomaneioForaDeAutorizadaImpedeOEnvio)
{
    // The pair decides, not the situation alone: an invoice in D stops the send with form 1 and
    // lets it through with form 2. A, T and C pass with form 1.
    struct Caso {
        const char* situacao;
        int forma;
        bool recusa;
    } casos[] = {{"D", 1, true}, {"P", 1, true}, {"A", 1, false}, {"T", 1, false}, {"C", 1, false}, {"D", 2, false}};
    // Invoice 501 is tied to load 70, the one 701 carries in sequencial_romaneio. Without this row
    // the send would have no invoice to check.
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
                           "id_nota_fiscal) VALUES (950, 1, 70, 501)"));
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", "OK");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao + std::to_string(c.forma));
        // Both rows are set again for each case, since an accepted send leaves 701 in P and the
        // next one would be refused for that instead.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = '%1', forma_emissao = %2 WHERE id_nota_fiscal = 501;"
                               "UPDATE korva_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = 701")
                    .arg(QString::fromLatin1(c.situacao))
                    .arg(c.forma));
        manager_.LimpaPedidos();
        platform::db::Query& lista = NaPagina({701});
        ScriptedDialogs dialogos;
        Envia(lista);
        if (c.recusa) {
            EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                             "Atenção! Não foi possível transmitir MDFe: Documento 12\rPossui nota(s) em "
                                             "que a situação não está Autorizada, Cancelada ou Contingência.")});
            EXPECT_EQ(Manifesto(701, "situacao_mdfe"), QStringLiteral("D"));
        }
        // Acceptance is judged by the post alone. The reply "OK" names no key, so an accepted
        // manifest is not authorised here.
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia"), c.recusa ? 0 : 1);
    }
}

TEST_F(MDFeJanelaTest, SelecaoRecusadaNadaEscritoNemEnviado)
{
    // A reply is ready for a batch, so the zero count at the end is due to the refusals and not to
    // a manager that could not answer.
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", "OK");
    {
        // One manifest in typing and one in processing: the whole selection is refused, and 702 is
        // not sent by itself.
        platform::db::Query& lista = NaPagina({702, 703});
        ScriptedDialogs dialogos;
        Envia(lista);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\r"
                                                                "Utilize o botão resolver caso tenha MDFe em Processamento.")});
    }
    {
        platform::db::Query& lista = NaPagina({});
        ScriptedDialogs dialogos;
        Envia(lista);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Selecione um MDFe para prosseguir! ")});
    }
    {
        platform::db::Query& lista = NaPagina({702}, true);
        // Removes the reason NaPagina has just picked, leaving contingency mode without one.
        janela_->ComboBoxMotivoContingencia->setCurrentIndex(-1);
        ScriptedDialogs dialogos;
        Envia(lista);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")});
    }
    {
        // The manager numbering manifests itself stops the batch before any write.
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?GetConfig=1", "NumeroAutomatico=1\r\n");
        // The numbering reply stored above stays in force for the rest of the test, so this case
        // comes last.
        platform::db::Query& lista = NaPagina({702});
        ScriptedDialogs dialogos;
        Envia(lista);
        EXPECT_TRUE(Log().contains(QStringLiteral("Atenção! Operação não permitida!\n    O ducumento MDF-e está com "
                                                  "numeração\n      automática ativa no ManagerEdoc.")))
            << S(Log());
    }
    // Still form 1 after an attempt in contingency, which shows the refusal came before the
    // emission form was written.
    EXPECT_EQ(Manifesto(702), QStringLiteral("D/1"));
    EXPECT_EQ(Manifesto(703), QStringLiteral("P/1"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia"), 0);
}

TEST_F(MDFeJanelaTest, FalhaNoSegundoManifestoDevolveOsDoisADigitacao)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", "OK");
    {
        // The build of the second fails before the batch is posted: the
        // manager never heard of either, so both go back to typing.
        fonte_.falhas = {702};
        platform::db::Query& lista = NaPagina({701, 702});
        ScriptedDialogs dialogos;
        Envia(lista);
        // 701 started as form 2, so D/1 is not the untouched row: the form of the normal mode is
        // stored although the batch failed.
        EXPECT_EQ(Manifesto(701), QStringLiteral("D/1"));
        EXPECT_EQ(Manifesto(702, "situacao_mdfe"), QStringLiteral("D"));
        EXPECT_TRUE(Log().endsWith(QStringLiteral("falha injetada ao montar o MDFe"))) << S(Log());
        // Cleared so that the next block can fail through the database alone.
        fonte_.falhas.clear();
    }
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 1 WHERE id_mdfe IN (701, 702)"));
    {
        // The second one's write is refused: neither stays in processing.
        platform::db::Query& lista = NaPagina({701, 702});
        // Refuses one update, the move of 702 to P, after that of 701 was accepted. It is created
        // after the page is ready and must stay in scope until the send ends.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe"),
                                         QStringLiteral("NEW.id_mdfe = 702 AND NEW.situacao_mdfe = 'P'"));
        ScriptedDialogs dialogos;
        Envia(lista);
        EXPECT_EQ(Manifesto(701), QStringLiteral("D/1"));
        EXPECT_EQ(Manifesto(702, "situacao_mdfe"), QStringLiteral("D"));
        EXPECT_TRUE(Log().contains(QStringLiteral("Problemas ao setar a MDFe em processamento\n") + falha.Mensagem()))
            << S(Log());
        // The cursor's format is that of the text written last, so this checks that the error line
        // is red.
        EXPECT_EQ(janela_->RichProgresso->textCursor().charFormat().foreground().color(), QColor(Qt::red));
    }
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia"), 0);
    // The list was read again with the selection marked.
    EXPECT_EQ(janela_->Q_MDFe.RecordCount(), 2);
}

// A batch the manager refused holds none of its manifests: they go back to
// typing, and the log reads the refusal's class and message.
TEST_F(MDFeJanelaTest, LoteRecusadoPeloManagerVoltaParaDigitacao)
{
    // A manager error has three fields: the marker, the class and the message. The log joins the
    // last two with a space and drops the marker, as the checks below require.
    manager_.Responde("/ManagerAPIWeb/mdfe/envia", "EXCEPTION|EspdManMDFeException|Lote recusado");
    platform::db::Query& lista = NaPagina({701, 702});
    ScriptedDialogs dialogos;
    Envia(lista);
    EXPECT_EQ(Manifesto(701), QStringLiteral("D/1"));
    EXPECT_EQ(Manifesto(702), QStringLiteral("D/1"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("EspdManMDFeException Lote recusado"))) << S(Log());
    EXPECT_FALSE(Log().contains(QStringLiteral("EXCEPTION")));
    // Unlike a failure while building, here the batch did reach the manager, and it was posted
    // once without a retry.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/envia"), 1);
}

TEST_F(MDFeJanelaTest, ErroNumaLinhaNaoImpedeAsOutras)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/envia",
                      "77|" + S(Chave(12)) + "|Lote|\r\n77|" + S(Chave(13)) + "|Lote|\r\n");
    manager_.Responde(kLote + S(Chave(12)), Linha(12, "Autorizado", "AUTORIZADA"));
    manager_.Responde(kLote + S(Chave(13)), Linha(13, "Autorizado", "AUTORIZADA"));
    platform::db::Query& lista = NaPagina({701, 702});
    // Lets 701 enter processing and refuses its authorisation, so the error strikes after the
    // post, while the first reply line is handled.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe"),
                                     QStringLiteral("NEW.id_mdfe = 701 AND NEW.situacao_mdfe = 'A'"));
    ScriptedDialogs dialogos;
    Envia(lista);
    // 701 stays in P and not in D, because the manager accepted it and a new send would repeat it.
    // Its error does not stop 702.
    EXPECT_EQ(Manifesto(701, "situacao_mdfe"), QStringLiteral("P"));
    EXPECT_EQ(Manifesto(702, "situacao_mdfe"), QStringLiteral("A"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Problemas ao setar a MDFe para Autorizada\n") + falha.Mensagem())) << S(Log());
}

TEST_F(MDFeJanelaTest, ResolveSoNoModoNormal)
{
    platform::db::Query& lista = NaPagina({703}, true);
    // Requests made while the page was prepared are dropped, so the empty list below speaks for
    // resolverMDFe alone.
    manager_.LimpaPedidos();
    ScriptedDialogs dialogos;
    janela_->resolverMDFe(lista);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")});
    EXPECT_TRUE(manager_.Pedidos().empty());
    EXPECT_EQ(Manifesto(703), QStringLiteral("P/1"));
}

TEST_F(MDFeJanelaTest, ResolveConformeAConsulta)
{
    // esperado lists situation, protocol, authorisation date, closing date, closing protocol and
    // closing user, with nothing between the bars for NULL. A closed manifest gets its closing
    // data, while the authorisation protocol in the same reply is not stored.
    struct Caso {
        std::string consulta;
        const char* esperado;
        int resolves;
        int descartes;
    } casos[] = {
        // Authorised at the service: nothing posted, the authorisation stored.
        {PorChave(14, "100", "Autorizado o uso", "AUTORIZADA"), "A|135240000014|10/05/2024 10:01:02|||", 0, 0},
        {PorChave(14, "132", "Encerrado", "ENCERRADA", "", "11/05/2024 08:00:00", "PE14"),
         "E|||11/05/2024 08:00:00|PE14|POSTGRES", 0, 0},
        // Rejected: back to typing and discarded at the service.
        {PorChave(14, "225", "Rejeicao: falha no schema", "REJEITADA"), "D|||||", 0, 1},
        {PorChave(14, "", "", "DENEGADA"), "G|||||", 0, 0},
        // Still open at the service: resolved there, then consulted again.
        {PorChave(14, "", "", "ENVIADA"), "P|||||", 1, 0},
    };
    manager_.Responde("/ManagerAPIWeb/mdfe/resolve", "OK");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // Clears the columns checked below, or the protocol of the first case would still show in
        // the next ones.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', numero_protocolo = NULL, "
                               "data_autorizacao = NULL, data_encerramento = NULL, numero_protocolo_encerramento = NULL, "
                               "usuario_encerramento = NULL WHERE id_mdfe = 703"));
        // One reply serves both consults of a case. In the ENVIADA case the second consult
        // therefore says the same as the first, and the manifest stays in P.
        manager_.Responde(kPorChave + S(Chave(14)), c.consulta);
        manager_.LimpaPedidos();
        platform::db::Query& lista = NaPagina({703});
        ScriptedDialogs dialogos;
        janela_->resolverMDFe(lista);
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
        EXPECT_EQ(Manifesto(703, "situacao_mdfe || '|' || coalesce(numero_protocolo, '') || '|' || "
                                 "coalesce(to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), '') || '|' || "
                                 "coalesce(to_char(data_encerramento, 'DD/MM/YYYY HH24:MI:SS'), '') || '|' || "
                                 "coalesce(numero_protocolo_encerramento, '') || '|' || coalesce(usuario_encerramento, '')"),
                  QString::fromLatin1(c.esperado))
            << S(Log());
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/resolve"), c.resolves);
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/descarta"), c.descartes);
    }
    // Mode 0 means that replication mode is off again, whatever situation was written.
    EXPECT_EQ(ModoReplicacao(), QStringLiteral("0"));
}

TEST_F(MDFeJanelaTest, ResolveQueFalhaVoltaParaDigitacao)
{
    // Both errors return the manifest to typing. They differ in the discard: a failed resolve is
    // discarded at the manager, an unknown handle is not.
    struct Caso {
        const char* resposta;
        int descartes;
    } casos[] = {
        {"EXCEPTION|EspdManMDFeException|Falha ao resolver", 1},
        // The manager no longer knows the handle: nothing to discard.
        {"EXCEPTION|EspdManCTeHandleNotFoundException|Handle nao encontrado", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        // Form 2 is set so that the D/1 below proves the form is put back to normal along with the
        // situation.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', forma_emissao = 2 WHERE id_mdfe = 703"));
        // ENVIADA is the situation that makes the window call the resolve, whose error is the
        // subject here.
        manager_.Responde(kPorChave + S(Chave(14)), PorChave(14, "", "", "ENVIADA"));
        manager_.Responde("/ManagerAPIWeb/mdfe/resolve", c.resposta);
        manager_.LimpaPedidos();
        platform::db::Query& lista = NaPagina({703});
        ScriptedDialogs dialogos;
        janela_->resolverMDFe(lista);
        EXPECT_EQ(Manifesto(703), QStringLiteral("D/1"));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/resolve"), 1);
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/descarta"), c.descartes);
        EXPECT_TRUE(Log().contains(QStringLiteral("Falha ao resolver")) || Log().contains(QStringLiteral("Handle nao")))
            << S(Log());
    }
}

TEST_F(MDFeJanelaTest, CancelamentoGuardaOXmlAteOFechamento)
{
    manager_.Responde(kPorChave + S(Chave(14)), PorChave(14, "101", "Cancelamento homologado", "CANCELADA",
                                                         "10/05/2024 11:00:00"));
    // The digits before the first tag and the text after the closing one must not reach the
    // column: the stored value runs from <procCancMDFe> to </procCancMDFe>.
    manager_.Responde(kXmlCanc + S(Chave(14)), "123456789<procCancMDFe><x/></procCancMDFe>\r\nresto");
    platform::db::Query& lista = NaPagina({703});
    // The write must run inside the replication mode.
    korva::test::FalhaInjetada fora(Data_Base(), QStringLiteral("korva_fis.mdfe"),
                                    QStringLiteral("NEW.situacao_mdfe = 'C' AND pkg_rpl.replication_mode() = 0"));
    ScriptedDialogs dialogos;
    janela_->resolverMDFe(lista);
    // The date comes from the cancellation field of the consult, 11:00:00, not from the
    // authorisation at 10:01:02.
    EXPECT_EQ(Manifesto(703, "situacao_mdfe || '|' || xml_cancelamento || '|' || usuario_cancelamento || '|' || "
                             "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"),
              QStringLiteral("C|<procCancMDFe><x/></procCancMDFe>|POSTGRES|10/05/2024 11:00:00"))
        << S(Log());
    EXPECT_TRUE(Log().contains(QStringLiteral("MDFe: 14 : Resultado: Cancelamento homologado"))) << S(Log());
    // The mode was on during the write, as the trigger above demands, and has to be off once the
    // resolve ends.
    EXPECT_EQ(ModoReplicacao(), QStringLiteral("0"));
}

TEST_F(MDFeJanelaTest, DenegacaoRecusadaDesligaAReplicacao)
{
    manager_.Responde(kPorChave + S(Chave(14)), PorChave(14, "301", "Uso denegado", "DENEGADA"));
    platform::db::Query& lista = NaPagina({703});
    // The refused write leaves the normal path by an error, and that path too has to switch the
    // replication mode off.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe"), QStringLiteral("NEW.situacao_mdfe = 'G'"));
    ScriptedDialogs dialogos;
    janela_->resolverMDFe(lista);
    EXPECT_EQ(Manifesto(703, "situacao_mdfe"), QStringLiteral("P"));
    EXPECT_TRUE(Log().contains(falha.Mensagem())) << S(Log());
    // If the mode stayed on, later writes of the same session would run inside it.
    EXPECT_EQ(ModoReplicacao(), QStringLiteral("0"));
}

TEST_F(MDFeJanelaTest, ExportacaoDoXml)
{
    {
        // One each of A, C and E. The message names 17 alone, so one closed manifest is enough to
        // stop the export of all three.
        platform::db::Query& lista = NaPagina({704, 705, 706});
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela_->verificaSelecaoExportaXMLMDFe(lista), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                         "O(s) MDFe(s) 17 selecionado(s) não podem ser exportados! Somente é permitido "
                                         "exportar XML de MDFes Autorizados ou Cancelados! ")});
    }
    QTemporaryDir pasta;
    // The exported file is named after the key, in the folder given.
    const QString caminho = QDir(pasta.path()).filePath(Chave(16) + QStringLiteral(".xml"));
    {
        QFile velho(caminho);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        // The old text is longer than part of the new one needs to be overwritten cleanly, so an
        // export that did not truncate could leave a tail. The file is closed at the end of this
        // block, before the export opens it.
        velho.write("arquivo antigo bem mais comprido que o novo");
    }
    manager_.Responde("/ManagerAPIWeb/mdfe/xml", "<mdfeProc>\n<canc/>\n</mdfeProc>");
    platform::db::Query& lista = NaPagina({705});
    ScriptedDialogs dialogos;
    janela_->verificaSelecaoExportaXMLMDFe(lista);
    janela_->exportarXmlMDFe(Chave(16), pasta.path());
    QFile novo(caminho);
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    // The reply has bare line feeds. The file gets CR LF instead, with one more after the last
    // line, and is compared as bytes.
    EXPECT_EQ(novo.readAll(), QByteArray("<mdfeProc>\r\n<canc/>\r\n</mdfeProc>\r\n"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/xml", "ChaveNota=" + S(Chave(16))), 1);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(MDFeJanelaTest, ExportacaoComErroOuChaveQueNaoEhNomeDeArquivo)
{
    QTemporaryDir pasta;
    NaPagina({704});
    manager_.Responde("/ManagerAPIWeb/mdfe/xml", "EXCEPTION|EspdManException|XML nao encontrado");
    {
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela_->exportarXmlMDFe(Chave(15), pasta.path()), platform::Exception);
        // Stops here if there is no message, since at(0) below needs one.
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts().at(0).startsWith(QStringLiteral("Problemas ao exportar XML!\r")));
        EXPECT_TRUE(dialogos->Texts().at(0).contains(QStringLiteral("XML nao encontrado")));
    }
    // The request of the failed export is dropped, so the check below covers the malformed keys
    // alone.
    manager_.LimpaPedidos();
    ScriptedDialogs dialogos;
    // The key becomes a file name, so path separators are refused with an exception.
    EXPECT_THROW(janela_->exportarXmlMDFe(QStringLiteral("../../tmp/fora"), pasta.path()), platform::Exception);
    // A good key with a line break after it is refused as well: the whole text has to be a key,
    // not just its beginning.
    for (const QString& chave : {Chave(15) + QStringLiteral("\n"), QStringLiteral("abc\r\nX: 1")})
        EXPECT_THROW(janela_->exportarXmlMDFe(chave, pasta.path()), platform::Exception) << chave.toStdString();
    // The keys are checked before anything is asked of the manager or written to the folder.
    EXPECT_TRUE(manager_.Pedidos().empty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(MDFeJanelaTest, EmailParaAsPartesDosDocumentos)
{
    // 704 reaches its parties by four routes: CT-e 801 to entity 40, invoice 802 to 41, the third
    // document straight to 42, and its own issuer 30. Address 5 is of type CO and is not used.
    // Address 6 repeats address 2, which must be mailed once.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte (id_cte, destinatario_id_entidade) VALUES (801, 40);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, id_entidade_destino)
VALUES (802, 0, 'A', 1, 41);
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte,
                                     id_nota_fiscal, destinatario_id_entidade) VALUES
    (1, 704, 1, 1, 801, NULL, NULL), (2, 704, 3, 1, NULL, 802, NULL), (3, 704, 2, 1, NULL, NULL, 42);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 40, 'FA', 'cte@dest.com'), (2, 41, 'FA', 'nfe@dest.com'), (3, 42, 'FA', 'doc@dest.com'),
    (4, 30, 'FA', 'emitente@frig.com'), (5, 30, 'CO', 'comercial@frig.com'), (6, 41, 'FA', 'nfe@dest.com');
)SQL"));
    manager_.Responde("/ManagerAPIWeb/mdfe/email", "OK,Email enviado");
    {
        // 706 is closed, which is enough to refuse the selection although 704 is authorised.
        platform::db::Query& lista = NaPagina({704, 706});
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela_->verificaSelecaoReenviarEmailMDFe(lista), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                         "Para a(s) mdfe(s) 17 selecionada(s) não é permitido envio de email! Somente é "
                                         "permitido enviar e-mail de MDFes Autorizadas ou Canceladas! ")});
    }
    // 705 has no address of any party: skipped without a message.
    platform::db::Query& lista = NaPagina({704, 705});
    ScriptedDialogs dialogos;
    janela_->verificaSelecaoReenviarEmailMDFe(lista);
    janela_->gerenciaReenvioEmailsMDFe(lista);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    QStringList destinos;
    for (const auto& p : manager_.Pedidos()) {
        if (p.caminho != "/ManagerAPIWeb/mdfe/email")
            continue;
        // No bare equals sign or line break may appear: the parameters travel as one
        // percent-encoded block, not as separate form fields.
        EXPECT_EQ(p.corpo.find('='), std::string::npos);
        EXPECT_EQ(p.corpo.find('\n'), std::string::npos);
        // Plus signs are turned into spaces before the percent codes are decoded. In the other
        // order, an encoded plus in an address would become a space.
        const QString texto = QUrl::fromPercentEncoding(QByteArray::fromStdString(p.corpo).replace('+', ' '));
        EXPECT_TRUE(texto.contains(QStringLiteral("\r\nChaveNota=") + Chave(15) + QStringLiteral("\r\n")));
        // The address is what follows the equals sign on the first line of the decoded text.
        destinos << texto.section(QStringLiteral("\r\n"), 0, 0).section(QLatin1Char('='), 1);
    }
    // List equality depends on order, so this also fixes the sending order: alphabetical by
    // address, across the parties.
    EXPECT_EQ(destinos, (QStringList{QStringLiteral("cte@dest.com"), QStringLiteral("doc@dest.com"),
                                     QStringLiteral("emitente@frig.com"), QStringLiteral("nfe@dest.com")}));
    EXPECT_TRUE(Log().contains(QStringLiteral("Email enviado! MDFe: 15 ! Destinatário :cte@dest.com"))) << S(Log());
}

TEST_F(MDFeJanelaTest, ErroNoEmailPulaOsEnderecosDoManifestoSomente)
{
    // 704 now has two addresses, its issuer's and that of the document's entity, and 705 has one.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_fis.mdfe SET emitente_id_entidade = 30 WHERE id_mdfe = 705;
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte,
                                     id_nota_fiscal, destinatario_id_entidade) VALUES (3, 704, 2, 1, NULL, NULL, 42);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (3, 42, 'FA', 'doc@dest.com'), (4, 30, 'FA', 'emitente@frig.com');
)SQL"));
    manager_.Responde("/ManagerAPIWeb/mdfe/email", "EXCEPTION|EspdManException|Servidor de email fora");
    platform::db::Query& lista = NaPagina({704, 705});
    ScriptedDialogs dialogos;
    janela_->gerenciaReenvioEmailsMDFe(lista);
    // 704: its first address fails, the second is skipped; 705 is still mailed.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/email"), 2);
    EXPECT_EQ(Log().count(QStringLiteral("Servidor de email fora")), 2) << S(Log());
}

TEST_F(MDFeJanelaTest, ObservacoesSomenteEmDigitacao)
{
    // 702 is in typing and 703 is in processing. One manifest outside typing is enough to abort.
    NaPagina({702, 703});
    ScriptedDialogs dialogos;
    EXPECT_THROW(janela_->btnObservacaoMDFeClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!")});
}

}  // namespace

namespace {

// The unnamed namespace opened again is the same one within this source, so the fixture and its
// helpers above are still visible.
TEST_F(MDFeJanelaTest, ResolveSemMotivoPedeCorrecoes)
{
    struct Caso {
        const char* motivo;
        bool correcoes;
    } casos[] = {{"", true}, {"Autorizado o uso", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        // The first case leaves 703 authorised, so it is put back in processing before the next
        // resolve.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 703"));
        manager_.Responde(kPorChave + S(Chave(14)), PorChave(14, "100", c.motivo, "AUTORIZADA"));
        platform::db::Query& lista = NaPagina({703});
        ScriptedDialogs dialogos;
        janela_->resolverMDFe(lista);
        EXPECT_EQ(Manifesto(703, "situacao_mdfe"), QStringLiteral("A"));
        // The line holds the status code, two spaces and the reason. With an empty reason, a fixed
        // request for corrections takes its place, even though the manifest becomes A in both
        // cases.
        const QString resultado = QStringLiteral("MDFe: 14 : Resultado: 100  ") +
                                  (c.correcoes ? QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente")
                                               : QString::fromUtf8(c.motivo));
        EXPECT_TRUE(Log().contains(resultado)) << S(Log());
    }
}

TEST_F(MDFeJanelaTest, XmlDeExcecaoGuardadoComoDoisBrancos)
{
    // An error reply still lets the authorisation be stored, with two blanks in place of the XML,
    // so the error text does not end up in the column.
    struct Caso {
        std::string xml;
        const char* guardado;
    } casos[] = {
        {"EXCEPTION|EspdManException|XML nao encontrado", "  "},
        // An empty reply keeps the XML already stored.
        {"", "anterior"},
        {"<mdfeProc>14</mdfeProc>", "<mdfeProc>14</mdfeProc>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardado);
        // 'anterior' is stored first so that a column left alone can be told from one that was
        // overwritten.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', arquivo_mdfe = 'anterior' WHERE id_mdfe = 703"));
        manager_.Responde(kPorChave + S(Chave(14)), PorChave(14, "100", "Autorizado o uso", "AUTORIZADA"));
        manager_.Responde(kXml + S(Chave(14)), c.xml);
        platform::db::Query& lista = NaPagina({703});
        ScriptedDialogs dialogos;
        janela_->resolverMDFe(lista);
        // The brackets make the two blanks visible in the comparison and in a failure message.
        EXPECT_EQ(Manifesto(703, "situacao_mdfe || '[' || arquivo_mdfe || ']'"),
                  QStringLiteral("A[") + QString::fromLatin1(c.guardado) + QLatin1Char(']'));
    }
}

TEST_F(MDFeJanelaTest, DescarteRecusadoDizPorQue)
{
    // A rejection is what makes the window call the discard, which the next reply refuses.
    manager_.Responde(kPorChave + S(Chave(14)), PorChave(14, "225", "Rejeicao: falha no schema", "REJEITADA"));
    manager_.Responde("/ManagerAPIWeb/mdfe/descarta", "EXCEPTION|EspdManException|Nao descartou");
    platform::db::Query& lista = NaPagina({703});
    ScriptedDialogs dialogos;
    janela_->resolverMDFe(lista);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/descarta"), 1);
    // Back to typing before the discard was tried.
    EXPECT_EQ(Manifesto(703), QStringLiteral("D/1"));
    // The refused discard goes to the log and not to a message box, with the error's class and
    // message after the fixed text.
    EXPECT_TRUE(Log().contains(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!EspdManException Nao descartou")))
        << S(Log());
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

// The emission form is stored again for the manifest whose reply line failed,
// and only for it.
TEST_F(MDFeJanelaTest, ErroNumaLinhaGravaAFormaDeEmissaoDeNovo)
{
    // The trigger notes the id of a row whenever the updating statement mentions
    // contingencia_justificativa, which marks a write of the emission form. Its insert belongs to
    // the same transaction as the update, so a write that is rolled back leaves no note.
    Executa(QStringLiteral(R"SQL(
CREATE TABLE public.formas_gravadas_teste (id_mdfe integer);
CREATE FUNCTION public.formas_gravadas_teste() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF current_query() ILIKE '%contingencia_justificativa%' THEN
        INSERT INTO public.formas_gravadas_teste VALUES (NEW.id_mdfe);
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER formas_gravadas_teste AFTER UPDATE ON korva_fis.mdfe FOR EACH ROW
    EXECUTE FUNCTION public.formas_gravadas_teste();
)SQL"));
    manager_.Responde("/ManagerAPIWeb/mdfe/envia",
                      "77|" + S(Chave(12)) + "|Lote|\r\n77|" + S(Chave(13)) + "|Lote|\r\n");
    manager_.Responde(kLote + S(Chave(12)), Linha(12, "Autorizado", "AUTORIZADA"));
    manager_.Responde(kLote + S(Chave(13)), Linha(13, "Autorizado", "AUTORIZADA"));
    platform::db::Query& lista = NaPagina({701, 702}, true);
    {
        // Refuses the authorisation of 701, so its reply line fails after both forms were stored
        // for the send.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe"),
                                         QStringLiteral("NEW.id_mdfe = 701 AND NEW.situacao_mdfe = 'A'"));
        ScriptedDialogs dialogos;
        Envia(lista);
    }
    // Read into a variable because the table is dropped before the checks.
    const QString gravadas =
        Valor(QStringLiteral("SELECT string_agg(id_mdfe::text, ',' ORDER BY id_mdfe) FROM public.formas_gravadas_teste"));
    // These objects would outlive the test, so they go before any check. The trigger is dropped
    // first because it depends on the function.
    Executa(QStringLiteral("DROP TRIGGER formas_gravadas_teste ON korva_fis.mdfe; "
                           "DROP FUNCTION public.formas_gravadas_teste(); DROP TABLE public.formas_gravadas_teste"));
    // One write each for the send, then a second for 701 after its line failed. 702 was authorised
    // and is not written again.
    EXPECT_EQ(gravadas, QStringLiteral("701,701,702"));
    // The second write leaves 701 in processing with its contingency form and reason.
    EXPECT_EQ(Manifesto(701, "situacao_mdfe || '|' || forma_emissao || '|' || contingencia_justificativa"),
              QStringLiteral("P|2|Queda da SEFAZ"));
}

}  // namespace
