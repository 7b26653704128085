// Boletos through the boleto web service from the e-document window: the
// account's remittance kind, the "nosso número" of the titles, and the
// inclusion, print request and printing through a double of the service.
#include "tests/edocs/EDocFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/RegrasBoletosWS.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/api/ServicoBoletosWeb.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTabWidget>
#include <QTextEdit>

#include <chrono>
#include <thread>

using namespace platform::ui;
namespace ws = korva::edoc::boletos_ws;

namespace {

// These two rules need neither window nor database. A blank remittance kind falls back to SM, and
// a title needs a number when its field is null, empty or a lone dot.
TEST(RegrasBoletosWS, TipoENossoNumero)
{
    EXPECT_EQ(ws::TipoRemessaOuSM(QString()), QStringLiteral("SM"));
    // A single space counts as blank. A test for an empty string alone would let it through as if
    // it were a kind.
    EXPECT_EQ(ws::TipoRemessaOuSM(QStringLiteral(" ")), QStringLiteral("SM"));
    EXPECT_EQ(ws::TipoRemessaOuSM(QStringLiteral("PA")), QStringLiteral("PA"));
    // The streamed value tells which input failed, though the null and the empty string both print
    // as nothing.
    for (const QVariant& v : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("."))})
        EXPECT_TRUE(ws::PrecisaNossoNumero(v)) << v.toString().toStdString();
    EXPECT_FALSE(ws::PrecisaNossoNumero(QStringLiteral("123")));
}

// What the window hands the service.
class ServicoGravado : public korva::impressao::ServicoBoletosWeb {
public:
    // Moves the caller's own cursor from the first title to the end and writes each title as
    // key:number. A title without a number leaves nothing after the colon, as in "52:".
    void IncluirBoletosPlugBoleto(platform::db::DataSet& Titulos, platform::db::DataSet* Observacao,
                                  QTextEdit* Log) override
    {
        incluidos.clear();
        observacoes.clear();
        for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
            const QString titulo = Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
            incluidos << titulo + ":" + Titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->AsString();
            // As the service does: the observation reopened on each title's row.
            if (Observacao) {
                Observacao->Close();
                Observacao->Open();
                // No row at all is written "<nenhuma>", which keeps it apart from a row whose text
                // is null. The latter leaves nothing after the colon, as in the "42:" of
                // ObservacaoDaContaOuDoBancoPorTitulo.
                observacoes << titulo + ":"
                                   + (Observacao->IsEmpty()
                                          ? QStringLiteral("<nenhuma>")
                                          : Observacao->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString());
            }
        }
        // A flag is enough for the observation. The log is kept as a pointer so that a test can
        // compare it with the window's own RichProgresso.
        observacao = Observacao != nullptr;
        log = Log;
        chamadas << QStringLiteral("incluir");
        // Sampled during the call, because the window is expected to have taken the cursor off
        // again by the time gerarBoletosPlugBoleto returns.
        cursorNaInclusao = QApplication::overrideCursor() != nullptr;
        // The failure comes last, so a step that fails has already left its titles and its entry
        // in chamadas.
        Falha(QStringLiteral("incluir"));
    }
    // The three texts go into one line, so a test compares the call whole: "solicitar
    // GESTAO_VENDAS E-DOC []" has an empty justification between the brackets.
    void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet& Titulos, const QString& Origem,
                                             const QString& Chamada, const QString& Justificativa) override
    {
        solicitados.clear();
        for (Titulos.First(); !Titulos.Eof(); Titulos.Next())
            solicitados << Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
        chamadas << QStringLiteral("solicitar %1 %2 [%3]").arg(Origem, Chamada, Justificativa);
        Falha(QStringLiteral("solicitar"));
    }
    // Has no scripted failure and returns an empty string. The log is noted only as given or not,
    // so "imprimir Print sem log []" means the action Print, a null log and an empty folder.
    QString ImprimirBoletosPlugBoleto(platform::db::DataSet&, const QString& Acao, QTextEdit* Log,
                                      const QString& Pasta) override
    {
        chamadas << QStringLiteral("imprimir %1 %2 [%3]").arg(Acao, Log ? "log" : "sem log", Pasta);
        return {};
    }
    void IncluirEImprimirBoletosNotas(QTextEdit*) override { chamadas << QStringLiteral("notas"); }
    // Passed on to the real function, so whoever asks the double for this query gets the same text
    // as in production.
    QString SqlDadosBoletoDesenhado() const override { return korva::impressao::SqlDadosBoletoDesenhado(); }

    // The step that fails ("incluir" or "solicitar"), with an error or a silent abort.
    void Falha(const QString& etapa) const
    {
        // falhaEm starts empty and names no step, so the double succeeds until a test sets it.
        if (etapa != falhaEm)
            return;
        // The two ways out differ in what the user sees: the window says nothing about an abort,
        // while the text of the exception below reaches the log in red.
        if (abortar)
            platform::Abort();
        throw platform::Exception(QStringLiteral("Serviço fora do ar em ") + etapa);
    }

    QString falhaEm;
    bool abortar = false;
    // chamadas grows from run to run until a test clears it. The other lists are emptied at the
    // start of the call that fills them, so they tell of the last call only.
    QStringList chamadas, incluidos, solicitados, observacoes;
    bool observacao = false, cursorNaInclusao = false;
    // Not owned: it points into the window that TearDown deletes, so it may be used only while
    // that window lives.
    QTextEdit* log = nullptr;
};

// Invoice 601 (NF-e page) has titles 41 and 42 on account 77 of bank 341;
// load list 70 (romaneio page) has invoices 1101 and, through its
// transhipped load list 71, 1102, with titles 51 and 52. Title 43 is written
// off and 44 is a wallet title: never taken.
class BoletosWSTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        // Each filter has something to leave out: 43 has a data_baixa, 44 is of kind CA, and load
        // list 71 is reached only through its master 70. Title 51 starts with number 900 and the
        // others with none. The bank's numero_boleto of 500 is why the first number made in these
        // tests is 501.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.relacionamento_titulo_receber, korva_fin.especie_cobranca, korva_fin.conta_corrente,
         korva_fin.banco, korva_fin.cliente, korva_ven.romaneio CASCADE;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'Boleto', 'CO'), (4, 'Carteira', 'CA');
INSERT INTO korva_fin.banco (codigo_banco, sequencial_conta_corrente, tipo_numeracao_boleto, numero_boleto, observacao_boleto)
VALUES (341, 77, 'B', 500, 'Do banco');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito_conta, tipo_remessa)
VALUES (77, '12345', '6', 'PA');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (7001, 'Mercado Central Ltda');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, valor_total)
VALUES (601, 0, 'A', 1, 1, '1', 6001, '1', DATE '2024-05-10', 200),
       (1101, 0, 'A', 1, 1, '1', 7101, '1', DATE '2024-05-10', 100),
       (1102, 0, 'A', 1, 1, '1', 7102, '1', DATE '2024-05-10', 100);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre) VALUES (70, NULL), (71, 70);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio)
VALUES (961, 6001, 1, 601, NULL), (2101, 7101, 1, 1101, 70), (2102, 7102, 1, 1102, 71);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_nota_saida, id_especie_cobranca,
                                      codigo_banco, sequencial_conta_corrente, data_vencimento, data_baixa,
                                      codigo_cliente, codigo_empresa, valor, numero_titulo_banco) VALUES
    (41, '6001-1', 961, 3, 341, 77, TIMESTAMP '2024-06-09 00:00:00', NULL, 7001, 1, 100, NULL),
    (42, '6001-2', 961, 3, 341, 77, TIMESTAMP '2024-07-09 00:00:00', NULL, 7001, 1, 100, NULL),
    (43, '6001-3', 961, 3, 341, 77, TIMESTAMP '2024-08-09 00:00:00', TIMESTAMP '2024-05-01 00:00:00', 7001, 1, 100, NULL),
    (44, '6001-4', 961, 4, 341, 77, TIMESTAMP '2024-08-09 00:00:00', NULL, 7001, 1, 100, NULL),
    (51, '7101-1', 2101, 3, 341, 77, TIMESTAMP '2024-06-09 00:00:00', NULL, 7001, 1, 100, '900'),
    (52, '7102-1', 2102, 3, 341, 77, TIMESTAMP '2024-06-09 00:00:00', NULL, 7001, 1, 100, NULL);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT sequencial_titulo_receber, sequencial_titulo_receber, sequencial_nota_saida FROM korva_fin.titulo_receber;
)SQL"));
        // The registration is global, so the former service is remembered and put back in
        // TearDown. Otherwise a pointer to servico_ would stay registered after the fixture is
        // gone.
        anterior_ = korva::impressao::registro::servicoBoletosWeb;
        korva::impressao::RegistraServicoBoletosWeb(&servico_);
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    // Undoes SetUp backwards: the window goes first, while the service it may use is still
    // registered and the base fixture still stands.
    void TearDown() override
    {
        delete janela_;
        korva::impressao::RegistraServicoBoletosWeb(anterior_);
        EDocFixture::TearDown();
    }

    // Which of the two pages is visible decides the criterion of the run, so one is shown and the
    // other hidden. The query is closed before the parameter changes, so that Open runs it for the
    // new id.
    void PaginaNFe(int id)
    {
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetNFe), true);
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetRomaneio), false);
        janela_->Q_NFe.Close();
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(id);
        janela_->Q_NFe.Open();
    }
    // The load list reaches Q_Romaneio through key list 14, not through a parameter. Clearing the
    // list first keeps an earlier load from being added to 70.
    void PaginaRomaneio()
    {
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetNFe), false);
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetRomaneio), true);
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, 70.0);
        janela_->Q_Romaneio.Close();
        janela_->Q_Romaneio.Open();
    }
    // Gives the titles from 40 up in one line, with "-" for no number, so a single comparison also
    // shows that the titles outside the run were left alone.
    QString Numeros()
    {
        return Valor("SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(numero_titulo_banco, '-'), ',' "
                     "ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber >= 40");
    }
    // The key lists are the session's own.
    static QString NaSessao(const char* sql)
    {
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(QString::fromUtf8(sql));
        q.Open();
        return q.Fields(0)->AsString();
    }
    // Counts what is left in the four key lists. After a run that succeeds it must be "0"; a
    // failed run leaves rows behind.
    QString Chaves() { return NaSessao("SELECT count(*) FROM korva.clausula_in WHERE chave IN (9, 10, 12, 13)"); }
    QString ListaChaves()
    {
        // Sorted by list and number, so that "10=41,10=42,12=41" can be compared as text whatever
        // the row order. With no rows string_agg gives null, which coalesce turns into an empty
        // string.
        return NaSessao("SELECT coalesce(string_agg(chave || '=' || numero::text, ',' ORDER BY chave, numero), '') "
                        "FROM korva.clausula_in WHERE chave IN (9, 10, 12, 13)");
    }
    // A failed run leaves its keys in the lists. They are emptied before the next case, so that
    // ListaChaves shows that case's keys alone.
    static void EsvaziaChaves()
    {
        for (int chave : {9, 10, 12, 13})
            korva::LimpaClausulaIn(chave);
    }
    QString Log() const { return janela_->RichProgresso->toPlainText(); }

    ServicoGravado servico_;
    korva::impressao::ServicoBoletosWeb* anterior_ = nullptr;
    TF_eDoc* janela_ = nullptr;
};

// The kind is read through the titles the visible page would collect. It falls back to SM in two
// ways: the account has a null kind, or there is no open title to lead to an account.
TEST_F(BoletosWSTest, TipoDeRemessaDaContaDoPrimeiroTitulo)
{
    PaginaNFe(601);
    EXPECT_EQ(janela_->retornaTipoRemessaConta(), QStringLiteral("PA"));
    Executa("UPDATE korva_fin.conta_corrente SET tipo_remessa = NULL");
    EXPECT_EQ(janela_->retornaTipoRemessaConta(), QStringLiteral("SM"));
    // No title at all.
    Executa("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PA'; UPDATE korva_fin.titulo_receber SET data_baixa = now()");
    EXPECT_EQ(janela_->retornaTipoRemessaConta(), QStringLiteral("SM"));
    // A caller's lists stay as they were.
    korva::LimpaClausulaIn(9);
    korva::InsereClausulaIn(9, 961.0);
    PaginaRomaneio();
    // Still SM on the load list's page, as the update above wrote off titles 51 and 52 too.
    EXPECT_EQ(janela_->retornaTipoRemessaConta(), QStringLiteral("SM"));
    EXPECT_EQ(NaSessao("SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 9"), QStringLiteral("961"));
    // Nothing in this test fills lists 10 and 13, so a row found there would be one that
    // retornaTipoRemessaConta left behind.
    EXPECT_EQ(NaSessao("SELECT count(*) FROM korva.clausula_in WHERE chave IN (10, 13)"), QStringLiteral("0"));
}

// The whole path when nothing fails: numbers made, titles included, print requested, boletos
// printed, then key lists emptied and cursor restored.
TEST_F(BoletosWSTest, NotaSemNumerosIncluiSolicitaEImprime)
{
    PaginaNFe(601);
    janela_->gerarBoletosPlugBoleto();
    // The first title had no number: every open collected title got one, in order.
    EXPECT_EQ(Numeros(), QStringLiteral("41:501,42:502,43:-,44:-,51:900,52:-"));
    // The numbers stand in the rows handed to the service, not only in the table: the service must
    // not see the titles as they were before numbering.
    EXPECT_EQ(servico_.incluidos, (QStringList{"41:501", "42:502"}));
    EXPECT_TRUE(servico_.observacao);
    EXPECT_EQ(servico_.log, janela_->RichProgresso);
    EXPECT_TRUE(servico_.cursorNaInclusao);
    EXPECT_EQ(servico_.chamadas, (QStringList{"incluir", "solicitar GESTAO_VENDAS E-DOC []", "imprimir Print sem log []"}));
    EXPECT_EQ(servico_.solicitados, (QStringList{"41", "42"}));
    EXPECT_TRUE(Log().contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")));
    EXPECT_EQ(Chaves(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BoletosWSTest, RomaneioPelasCargasEPrimeiroNumeradoNaoGeraNumeros)
{
    PaginaRomaneio();
    janela_->gerarBoletosPlugBoleto();
    // Load list 71 counts through its master 70; 51 (first) is numbered, so 52 gets none.
    EXPECT_EQ(servico_.incluidos, (QStringList{"51:900", "52:"}));
    EXPECT_EQ(Numeros(), QStringLiteral("41:-,42:-,43:-,44:-,51:900,52:-"));
    EXPECT_EQ(servico_.solicitados, (QStringList{"51", "52"}));
    EXPECT_EQ(Chaves(), QStringLiteral("0"));
}

// Two clerks make the missing numbers of the same titles: this session waits
// for the other's lock on title 41, finds it numbered and keeps that number;
// the bank's counter moves once per title.
TEST_F(BoletosWSTest, DoisEscriturariosNaoDaoDoisNossosNumerosAoTitulo)
{
    // A second connection plays the other clerk. It numbers title 41 inside an open transaction,
    // which holds the row until the COMMIT.
    PGconn* outro = korva::test::Connect();
    PQclear(PQexec(outro, "BEGIN; CALL pkg_titulo_receber.geranossonumero(41)"));
    // The commit needs its own thread, since this one will be blocked inside
    // gerarBoletosPlugBoleto. The delay lets the window read title 41 as unnumbered first. With an
    // earlier commit the first title would already have its number, and 42 would get none, as
    // happens to 52 on the load list's page.
    std::thread confirma([outro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outro, "COMMIT"));
    });
    PaginaNFe(601);
    janela_->gerarBoletosPlugBoleto();
    // Joined before PQfinish, because the thread still uses that connection for its COMMIT.
    confirma.join();
    PQfinish(outro);
    // 41 keeps the other clerk's 501 and 42 takes the next number. A second number made for 41
    // would have pushed 42 to 503.
    EXPECT_EQ(Numeros(), QStringLiteral("41:501,42:502,43:-,44:-,51:900,52:-"));
    EXPECT_EQ(servico_.incluidos, (QStringList{"41:501", "42:502"}));
}

TEST_F(BoletosWSTest, NossoNumeroRecusadoFicaNoLogEmVermelho)
{
    // Title 41's bank is gone: its number cannot be made; 42 still gets one.
    Executa("UPDATE korva_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 41");
    PaginaNFe(601);
    janela_->gerarBoletosPlugBoleto();
    // The refused title used up no number: 42 takes 501, the first after the bank's 500.
    EXPECT_EQ(Numeros(), QStringLiteral("41:-,42:501,43:-,44:-,51:900,52:-"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Não foi possível gerar o Nosso Número do título 6001-1: ")))
        << Log().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("não está relacionado a nenhum banco"))) << Log().toStdString();
    // Red is looked for in the HTML, because toPlainText drops the colour.
    EXPECT_TRUE(janela_->RichProgresso->toHtml().contains(QStringLiteral("#ff0000")));
    // A refused number is reported but does not stop the run: the inclusion is still called.
    EXPECT_EQ(servico_.chamadas.first(), QStringLiteral("incluir"));
}

// A failure of the service ends the run: nothing after it is called, and the
// lists and queries stay as the failing step left them.
TEST_F(BoletosWSTest, FalhaDoServicoInterrompeEDeixaChavesEConsultas)
{
    // One case for each failing step and way of failing: chamadas is what was called up to the
    // failure, chaves what stays in the key lists.
    struct Caso {
        const char* etapa;
        bool abortar;
        QStringList chamadas;
        QString chaves;
    };
    const QStringList soIncluir{"incluir"};
    const QStringList ateSolicitar{"incluir", "solicitar GESTAO_VENDAS E-DOC []"};
    // List 12 appears only when the print request fails, so it is filled between the two calls.
    // Titles 43 and 44 stand in list 10 even though they are not collected.
    const Caso casos[] = {
        {"incluir", false, soIncluir, "10=41,10=42,10=43,10=44"},
        {"incluir", true, soIncluir, "10=41,10=42,10=43,10=44"},
        {"solicitar", false, ateSolicitar, "10=41,10=42,10=43,10=44,12=41,12=42"},
        {"solicitar", true, ateSolicitar, "10=41,10=42,10=43,10=44,12=41,12=42"},
    };
    // List 10 holds every title of the invoice; list 12 the titles taken.
    PaginaNFe(601);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.etapa) + (caso.abortar ? " abort" : " erro"));
        EsvaziaChaves();
        janela_->RichProgresso->clear();
        servico_.chamadas.clear();
        servico_.falhaEm = QString::fromLatin1(caso.etapa);
        servico_.abortar = caso.abortar;
        janela_->gerarBoletosPlugBoleto();
        EXPECT_EQ(servico_.chamadas, caso.chamadas);
        EXPECT_EQ(ListaChaves(), caso.chaves);
        // A run cut short leaves its queries open, while the cursor is put back all the same.
        EXPECT_TRUE(janela_->Q_ParametrosPlugBoleto.Active());
        EXPECT_TRUE(janela_->Q_NotaSaidaPlugBoleto.Active());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // An error is shown in red; a silent abort adds nothing.
        const QString erro = QStringLiteral("Serviço fora do ar em ") + QString::fromLatin1(caso.etapa);
        EXPECT_EQ(Log().contains(erro), !caso.abortar) << Log().toStdString();
        EXPECT_EQ(janela_->RichProgresso->toHtml().contains(QStringLiteral("#ff0000")), !caso.abortar);
    }
    // The numbers were made once, before the first inclusion.
    EXPECT_EQ(Numeros(), QStringLiteral("41:501,42:502,43:-,44:-,51:900,52:-"));
}

// Neither page shown: the designed text keeps both criteria, so only the
// titles of list 10 that also belong to an invoice of list 9 are taken.
TEST_F(BoletosWSTest, SemPaginaVisivelUsaOsDoisCriterios)
{
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetNFe), false);
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetRomaneio), false);
    EsvaziaChaves();
    // Title 41 belongs to invoice 961 and 51 to 2101. List 9 holds 961 alone, so 51 drops out
    // although list 10 names it.
    for (double titulo : {41.0, 51.0})
        korva::InsereClausulaIn(10, titulo);
    korva::InsereClausulaIn(9, 961.0);
    janela_->gerarBoletosPlugBoleto();
    EXPECT_EQ(servico_.incluidos, QStringList{"41:501"});
    EXPECT_EQ(servico_.solicitados, QStringList{"41"});
    // 42 belongs to invoice 961 as well but is not in list 10, so it stays without a number. Both
    // lists have to agree.
    EXPECT_EQ(Numeros(), QStringLiteral("41:501,42:-,43:-,44:-,51:900,52:-"));
    EXPECT_EQ(Chaves(), QStringLiteral("0"));
}

// Each title gets its own account's text when the account says so, else its
// bank's (even when the account has a text of its own).
TEST_F(BoletosWSTest, ObservacaoDaContaOuDoBancoPorTitulo)
{
    // Account 77 has a text with its flag at 0, account 78 a text with its flag at 1, and title 45
    // is the only one of bank 237. The last update numbers the titles beforehand (41 becomes
    // '141'), so the run has no numbers to make.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_fin.conta_corrente SET observacao_boleto = 'Da conta 77', utiliza_observacao_boleto = 0;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito_conta, tipo_remessa,
                                      observacao_boleto, utiliza_observacao_boleto)
VALUES (78, '22222', '2', 'PA', 'Da conta 78', 1);
INSERT INTO korva_fin.banco (codigo_banco, sequencial_conta_corrente, tipo_numeracao_boleto, numero_boleto, observacao_boleto)
VALUES (237, 77, 'B', 800, 'Do banco 237');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_nota_saida, id_especie_cobranca,
                                      codigo_banco, sequencial_conta_corrente, data_vencimento, codigo_cliente,
                                      codigo_empresa, valor)
VALUES (45, '6001-5', 961, 3, 237, 77, TIMESTAMP '2024-09-09 00:00:00', 7001, 1, 100);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (45, 45, 961);
UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente = 78 WHERE sequencial_titulo_receber = 42;
UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '1' || sequencial_titulo_receber;
)SQL"));
    PaginaNFe(601);
    janela_->gerarBoletosPlugBoleto();
    // One run draws on three sources: bank 341, account 78 and bank 237. A text looked up once for
    // the whole run would repeat the first.
    EXPECT_EQ(servico_.observacoes, (QStringList{"41:Do banco", "42:Da conta 78", "45:Do banco 237"}));
    // An account that uses its own text and has none gives none.
    Executa("UPDATE korva_fin.conta_corrente SET observacao_boleto = NULL WHERE sequencial_conta_corrente = 78");
    janela_->gerarBoletosPlugBoleto();
    EXPECT_EQ(servico_.observacoes, (QStringList{"41:Do banco", "42:", "45:Do banco 237"}));
}

// With no open title the inclusion is still called, on an empty set, but neither the print request
// nor the printing follows.
TEST_F(BoletosWSTest, SemTitulosSemSolicitacao)
{
    Executa("UPDATE korva_fin.titulo_receber SET data_baixa = now()");
    PaginaNFe(601);
    janela_->gerarBoletosPlugBoleto();
    EXPECT_TRUE(servico_.incluidos.isEmpty());
    EXPECT_EQ(servico_.chamadas, QStringList{"incluir"});
    EXPECT_EQ(Chaves(), QStringLiteral("0"));
}

}  // namespace
