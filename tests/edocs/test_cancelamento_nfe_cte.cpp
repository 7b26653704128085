// The NF-e, NFS-e and CT-e cancellation through the real window and the real
// cancellation dialog, answered by the scripted dialog service, against the
// fake manager.
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/integrations/api/ViagemMonitoramentoSoap.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"
#include "tools/korva-seguradora-demo/SeguradoraFalsa.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrlQuery>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The access key the tests pass for NF-e 502 and the one in the manager's answers. It also ends
// the address of the XML consult, so a change here reaches both.
const std::string k502 = "35240599888777000166550010000010021000010020";
// The cedilla, the spaces and the ampersand all have to be escaped in the form body sent to the
// manager.
const QString kJustificativa = QStringLiteral("Preço & quantidade erradas");

// The tests enter in two ways. CancelaPelaJanela goes through the window, the question and the
// dialog; the others call the window's methods directly after Prepara, which puts in place what
// the window and the dialog would have set.
class CancelamentoTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Removes what would change an outcome: a manifest can hold an invoice back, and rows left
        // in nota_fiscal_cancelamento would be counted by Cancelamentos.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.mdfe, korva_fis.mdfe_documento, korva_nfe.nota_fiscal_cancelamento CASCADE;
UPDATE korva_nfe.nota_fiscal SET justificativa_cancelamento = NULL WHERE id_nota_fiscal = 502;
)SQL"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        EDocFixture::TearDown();
    }

    // The manager accepts the cancel and its consult says what `situacao` says.
    void ManagerCancela(const std::string& situacao = "CANCELADA")
    {
        // The parts are protocol, status and message. The protocol is the one expected in
        // protocolo_cancelamento, and the message becomes the last line of the log.
        manager_.Responde("/ManagerAPIWeb/nfe/cancela", "135240000099999|135|Cancelamento de NF-e homologado");
        // This consult decides whether the database cancellation stands: with CANCELADA it is
        // kept, with AUTORIZADA it is undone. Its 10/05/2024 10:05:00 is the date stored as
        // data_cancelamento.
        manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                          "135240000012345|" + k502 + "|135|Evento registrado|" + situacao
                              + "|||10/05/2024 10:05:00|09/05/2024 15:30:00|1002|1|135240000099999");
        // Registered under the address with its full query string, so it can answer differently
        // from the plain consult. What surrounds the XML has to be cut off: from
        // "123456789<procCancNFe>502</procCancNFe>" and a line end, only the element is stored.
        manager_.Responde("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave="
                              + k502,
                          "123456789<procCancNFe>502</procCancNFe>\r\n");
    }

    // The window on NF-e 502 with its settings read, without showing it.
    void Prepara()
    {
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(502);
        janela_->Q_NFe.Open();
        janela_->ConfigurarConexaoManager(QVariant());
        // Takes the place of the dialog: the justification and motive D go straight into the
        // window, so cancelarNFe can be called without opening it.
        janela_->dadosCancelamento(kJustificativa, QStringLiteral("D"), 0, 0, 0, true);
        MostraSomente(janela_->TabSheetNFe);
    }

    // Hides the other tabs instead of only changing the current one, because the window goes by
    // which pages are visible.
    void MostraSomente(QWidget* pagina)
    {
        auto* pc = janela_->PageControl1;
        for (int i = 0; i < pc->count(); ++i)
            pc->setTabVisible(i, pc->widget(i) == pagina);
    }

    // gerenciarNFe(502) with Cancela clicked while it is shown; the dialog is
    // answered by `dialogo`.
    void CancelaPelaJanela(ScriptedDialogs& dialogos, std::function<void(TF_eDocCancelamento&)> dialogo,
                           std::function<void(TF_eDoc&)> depois = {})
    {
        // The answers nest as the windows do: gerenciarNFe shows TF_eDoc, and the click asks its
        // question and then opens the dialog. Both answers are queued before the click, which
        // returns only when the cancellation is over.
        dialogos->AnswerModal<TF_eDoc>([&dialogos, dialogo, depois](TF_eDoc& j) {
            dialogos->Answer(mrYes);
            dialogos->AnswerModal<TF_eDocCancelamento>([dialogo](TF_eDocCancelamento& d) {
                dialogo(d);
                // Closing the dialog is left to dialogo, through btnOKClick or B_SairClick; mrNone
                // adds no result of its own.
                return mrNone;
            });
            j.btnCancela->click();
            // Runs while TF_eDoc is still shown, the last moment to read its buttons, its groups
            // and the log as the user has them.
            if (depois)
                depois(j);
            return mrCancel;
        });
        janela_->gerenciarNFe(502);
    }

    // Fills in the justification and nothing else. The motive stays as the dialog starts with it,
    // which is D, as the first test finds in the database.
    static void Confirma(TF_eDocCancelamento& d)
    {
        d.MemoJustificativaCancelamento->setPlainText(kJustificativa);
        d.btnOKClick();
    }

    // Compares the path whole and keeps the order of Pedidos. An empty list means that nothing was
    // sent to that path, which is how the refusals are checked.
    QStringList Corpos(const std::string& caminho)
    {
        QStringList corpos;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == caminho)
                corpos << QString::fromStdString(p.corpo);
        return corpos;
    }
    QString Nota() { return Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"); }
    int Cancelamentos() { return Valor("SELECT count(*) FROM korva_nfe.nota_fiscal_cancelamento").toInt(); }
    QString Log() { return janela_->RichProgresso->toPlainText(); }

    TF_eDoc* janela_ = nullptr;
};

// The full way through when the manager accepts and its consult agrees: window, question, dialog,
// request, consult, then the invoice and its cancellation row in the database.
TEST_F(CancelamentoTest, ConfirmadaCancelaNoBancoUmaVezEGravaOProtocoloEOXml)
{
    ManagerCancela();
    ScriptedDialogs dialogos;
    bool grupoVisivel = false;
    QString log;
    CancelaPelaJanela(dialogos, Confirma, [&](TF_eDoc& j) {
        // Read while the window is up. After gerenciarNFe returns, isVisible would be false for a
        // child of a closed window.
        grupoVisivel = j.GroupBoxCancelamento->isVisible();
        log = j.RichProgresso->toPlainText();
        EXPECT_TRUE(j.btnCancela->isEnabled());
    });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")));
    // In SQL a null in one part makes the whole concatenation null, so this comparison also shows
    // that each of the five fields was filled.
    EXPECT_EQ(Valor("SELECT situacao || '|' || protocolo_cancelamento || '|' || xml_cancelamento || '|' || "
                    "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') || '|' || justificativa_cancelamento "
                    "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
              QStringLiteral("C|135240000099999|<procCancNFe>502</procCancNFe>|10/05/2024 10:05:00|") + kJustificativa);
    // The database cancellation ran once, with the dialog's motive.
    EXPECT_EQ(Valor("SELECT count(*) || '|' || min(motivo_cancelamento) FROM korva_nfe.nota_fiscal_cancelamento"),
              QStringLiteral("1|D"));
    // The "&" of the justification stayed in it.
    const QStringList corpos = Corpos("/ManagerAPIWeb/nfe/cancela");
    // Asserted, as the lines below read the first element.
    ASSERT_EQ(corpos.size(), 1);
    const QUrlQuery form(corpos[0]);
    // Four fields exactly: an unescaped "&" in the justification would have cut the text there and
    // made a fifth.
    EXPECT_EQ(form.queryItems().size(), 4) << corpos[0].toStdString();
    // QUrlQuery leaves a "+" as it is, while form encoding uses it for a space, hence the
    // replacement.
    EXPECT_EQ(form.queryItemValue(QStringLiteral("Justificativa"), QUrl::FullyDecoded).replace(u'+', u' '),
              kJustificativa);
    EXPECT_EQ(form.queryItemValue(QStringLiteral("ChaveNota")), QString::fromStdString(k502));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("Grupo")), QStringLiteral("grupo1"));
    EXPECT_TRUE(log.endsWith(QStringLiteral("Cancelamento de NF-e homologado"))) << log.toStdString();
    EXPECT_TRUE(grupoVisivel);
    // The second argument of current_setting gives null instead of an error for a setting that was
    // never made, and coalesce counts that as 0.
    EXPECT_EQ(Valor("SELECT coalesce(current_setting('korva.replication_mode', true), '0')"), QStringLiteral("0"));
}

// From the dialog to the manager's answer the action buttons stay off: the
// dialog finds them off and so does every line the cancellation logs.
TEST_F(CancelamentoTest, BotoesDesligadosEnquantoCancela)
{
    ManagerCancela();
    ScriptedDialogs dialogos;
    QList<bool> ligados;
    // Samples the six buttons together. One true among all the samples is enough to fail the test.
    const auto registra = [&] {
        for (QPushButton* b : {janela_->btnEnvia, janela_->btnResolve, janela_->btnCancela, janela_->btnInutiliza,
                               janela_->btnExporta, janela_->btnReenvia})
            ligados << b->isEnabled();
    };
    int linhas = 0;
    auto* log = janela_->RichProgresso;
    // Writing to the log is the hook that gives a view inside the cancellation, which runs within
    // a single click and offers the test no other pause.
    const auto conexao = QObject::connect(log, &QTextEdit::textChanged, log, [&] {
        if (log->document()->isEmpty())
            return;  // the log cleared as the action starts
        ++linhas;
        registra();
    });
    bool noFim = false;
    CancelaPelaJanela(
        dialogos,
        [&](TF_eDocCancelamento& d) {
            registra();
            Confirma(d);
        },
        [&](TF_eDoc& j) { noFim = j.btnCancela->isEnabled(); });
    // The lambda holds references to locals of this test, while the window lives on until
    // TearDown. Left connected, a later change of the log would reach variables that no longer
    // exist.
    QObject::disconnect(conexao);
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    EXPECT_EQ(Nota(), QStringLiteral("C"));
    // Without this, a cancellation that wrote no line would pass on the dialog's samples alone.
    EXPECT_GT(linhas, 0) << "the cancellation logged nothing";
    EXPECT_FALSE(ligados.isEmpty());
    EXPECT_FALSE(ligados.contains(true));
    EXPECT_TRUE(noFim);
}

// The manager took the cancel, but its consult still says AUTORIZADA. The database cancellation is
// undone, with neither row nor justification left, and the invoice rests in P instead of going
// back to A.
TEST_F(CancelamentoTest, ConsultaAindaAutorizadaDesfazOCancelamentoNoBancoEDeixaEmProcessamento)
{
    ManagerCancela("AUTORIZADA");
    Prepara();
    janela_->cancelarNFe(QString::fromStdString(k502), 502);
    EXPECT_EQ(Nota(), QStringLiteral("P"));
    EXPECT_EQ(Cancelamentos(), 0);
    EXPECT_EQ(Valor("SELECT coalesce(justificativa_cancelamento, '-') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
              QStringLiteral("-"));
    // The consult is made once and its answer taken as it is; there is no second attempt within
    // the call.
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/consulta").size() == 1);
}

// An empty justification is replaced by the standard text before it is used, so the database and
// the request to the manager carry the same words.
TEST_F(CancelamentoTest, JustificativaVaziaUsaAPadrao)
{
    ManagerCancela();
    Prepara();
    janela_->dadosCancelamento(QString(), QStringLiteral("D"), 0, 0, 0, true);
    janela_->cancelarNFe(QString::fromStdString(k502), 502);
    EXPECT_EQ(Valor("SELECT justificativa_cancelamento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
              QStringLiteral("Erro na Digitação da Nota Fiscal"));
    const QStringList corpos = Corpos("/ManagerAPIWeb/nfe/cancela");
    ASSERT_EQ(corpos.size(), 1);
    EXPECT_EQ(QUrlQuery(corpos[0]).queryItemValue(QStringLiteral("Justificativa"), QUrl::FullyDecoded).replace(u'+', u' '),
              QStringLiteral("Erro na Digitação da Nota Fiscal"));
}

TEST_F(CancelamentoTest, RecusasNaoEscrevemNada)
{
    // Invoice 501 is tied to manifest 70 in D, which holds nothing back, so its refusal comes from
    // its own situation. Invoice 502 is authorised and is refused only for manifest 71 in A.
    Executa("INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (70, 1, 'D'), (71, 1, 'A');"
            "INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,"
            " id_cte, id_nota_fiscal) VALUES (1, 70, 3, 1, 0, 501), (2, 71, 3, 1, 0, 502);");
    ManagerCancela();
    Prepara();
    const struct {
        int id;
        QString aviso, situacao;
    } casos[] = {
        {501, QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"),
         QStringLiteral("D")},
        // The manifest's words as pkg_mdfe.descricao_situacao gives them.
        {502, QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                             "situação \"Autorizado\"!"),
         QStringLiteral("A")},
    };
    for (const auto& c : casos) {
        ScriptedDialogs dialogos;
        janela_->cancelarNFe(QString::fromStdString(k502), c.id);
        EXPECT_EQ(dialogos->Texts(), QStringList{c.aviso}) << c.id;
        EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(c.id)),
                  c.situacao);
    }
    // The manager was set to accept, so the absence of a request shows that both refusals come
    // before anything is posted.
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/cancela").isEmpty());
    EXPECT_EQ(Cancelamentos(), 0);

    // A manifest in D does not hold the invoice back.
    Executa("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D' WHERE id_mdfe = 71");
    ScriptedDialogs dialogos;
    janela_->cancelarNFe(QString::fromStdString(k502), 502);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Nota(), QStringLiteral("C"));
}

TEST_F(CancelamentoTest, FalhaDoManagerMostraOErroEDesfazNoBanco)
{
    // An answer that begins with EXCEPTION is a failure of the manager. Its last part goes to the
    // log, while the message box shows a fixed text that points there.
    manager_.Responde("/ManagerAPIWeb/nfe/cancela", "EXCEPTION|EspdManException|Prazo de cancelamento vencido");
    ScriptedDialogs dialogos;
    QString ultimaLinha;
    QColor cor;
    CancelaPelaJanela(dialogos, Confirma, [&](TF_eDoc& j) {
        const QTextBlock ultima = j.RichProgresso->document()->lastBlock();
        ultimaLinha = ultima.text();
        // The colour is that of the line's first fragment. It is read here because the log is to
        // be seen as the user finds it after the message.
        cor = ultima.begin().fragment().charFormat().foreground().color();
    });
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a "
                                                          "mensagem destacada em vermelho no campo \"Progresso\" !")))
        << dialogos->Texts().join(u'|').toStdString();
    // P and not A: the claim on the invoice was committed before the manager was asked, so undoing
    // the database cancellation does not take it back.
    EXPECT_EQ(Nota(), QStringLiteral("P"));
    EXPECT_EQ(Cancelamentos(), 0);
    EXPECT_TRUE(ultimaLinha.contains(QStringLiteral("Prazo de cancelamento vencido"))) << ultimaLinha.toStdString();
    EXPECT_EQ(cor, QColor(Qt::red));
}

TEST_F(CancelamentoTest, FalhaInjetadaNoCancelamentoDoBancoNaoEnviaNemGrava)
{
    ManagerCancela();
    Prepara();
    // Set after Prepara, so that the failure meets only the cancellation itself.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal_cancelamento"));
    ScriptedDialogs dialogos;
    // The exception leaves cancelarNFe and reaches the caller, after one message has been shown to
    // the user.
    EXPECT_THROW(janela_->cancelarNFe(QString::fromStdString(k502), 502), platform::Exception);
    EXPECT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/cancela").isEmpty());
    // P without a justification: the claim stays, but nothing of the cancellation that failed.
    EXPECT_EQ(Valor("SELECT situacao || '|' || coalesce(justificativa_cancelamento, '-') FROM korva_nfe.nota_fiscal "
                    "WHERE id_nota_fiscal = 502"),
              QStringLiteral("P|-"));
}

// Two clerks cancel NF-e 502, twenty times. In even rounds the other clerk
// holds the invoice (A → P, not yet committed) while this window cancels:
// the window waits for the row, finds it no longer authorised, warns and
// posts nothing. In odd rounds the other clerk tries while this window is
// asking the manager: the window's claim is in, so the other is refused.
// Each round one cancellation is posted.
TEST_F(CancelamentoTest, DoisEscriturariosCancelamAMesmaNota)
{
    korva::test::RespostaRoteirizada lenta;
    lenta.corpo = "135240000099999|135|Cancelamento de NF-e homologado";
    // The manager takes this long to answer, which gives the other clerk's attempt in the odd
    // rounds room to fall inside the request.
    lenta.atraso = std::chrono::milliseconds(300);
    ManagerCancela();
    // Has to come after ManagerCancela, which registers its own answer for the same path.
    manager_.Responde("/ManagerAPIWeb/nfe/cancela", lenta);
    Prepara();
    // The server process of the window's connection. It is what identifies the window both in the
    // lock wait and in pg_stat_activity.
    const int pidJanela = korva::test::PidDe(Data_Base());
    const QString naoAutorizada =
        QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!");
    // The other clerk's own cancellation: A → P, refused in the same words.
    const std::string outroCancela =
        "DO $$ BEGIN UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 502 AND situacao = 'A'; "
        "IF NOT FOUND THEN RAISE EXCEPTION '" + naoAutorizada.toStdString() + "'; END IF; END $$";
    korva::test::SessaoConcorrente outro;
    // A connection apart from outro: it polls the server's activity while outro stays free for the
    // other clerk's statement.
    PGconn* monitor = korva::test::Connect();
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        // Back to an authorised invoice with no trace of the previous round. The requests are
        // cleared below for the same reason, since the count at the end is per round.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A', data_cancelamento = NULL, "
                               "protocolo_cancelamento = NULL, xml_cancelamento = NULL, justificativa_cancelamento = "
                               "NULL WHERE id_nota_fiscal = 502; DELETE FROM korva_nfe.nota_fiscal_cancelamento;"));
        manager_.LimpaPedidos();
        ScriptedDialogs dialogos;
        int doOutro = 0;
        if (rodada % 2 == 0) {
            outro.Executa("BEGIN; UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 502 "
                          "AND situacao = 'A'");
            // The update above is left uncommitted, so the window has to wait for the row. The
            // COMMIT goes out when that wait is seen, not after a fixed time.
            outro.AoBloquear(pidJanela, "COMMIT");
            janela_->cancelarNFe(QString::fromStdString(k502), 502);
            EXPECT_EQ(outro.Aguarda(), "");
            // With the commit arriving first, the window would give the same warning without
            // having waited. This line tells the two apart.
            EXPECT_TRUE(outro.ViuBloqueio()) << "the window did not wait for the invoice";
            EXPECT_EQ(dialogos->Texts(), QStringList{naoAutorizada});
            // The other clerk's hold stands for the round's one cancellation, though it posts no
            // request. The sum below is then 0 + 1 in even rounds and 1 + 0 in odd ones.
            doOutro = 1;
            EXPECT_EQ(Nota(), QStringLiteral("P"));
        } else {
            // While the window asks the manager (its claim, A → P, committed
            // before), the other clerk tries.
            std::thread vigia([&] {
                // The state sought is that of a window that has released its savepoint, keeps its
                // transaction open and is sending the database nothing, as it does while it waits
                // for the manager.
                const std::string ocupada = "SELECT count(*) FROM pg_stat_activity WHERE pid = "
                                            + std::to_string(pidJanela)
                                            + " AND state = 'idle in transaction' AND query LIKE 'RELEASE%'";
                const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                // A session can look idle for an instant between two statements, so three
                // sightings in a row are required and a miss starts the count again. The limit of
                // ten seconds keeps a window that never gets there from hanging the test.
                for (int seguidas = 0; seguidas < 3 && std::chrono::steady_clock::now() < limite;) {
                    PGresult* r = PQexec(monitor, ocupada.c_str());
                    // The status is checked before the value is read; a query that fails counts as
                    // not idle.
                    const bool agora = PQresultStatus(r) == PGRES_TUPLES_OK && std::string(PQgetvalue(r, 0, 0)) == "1";
                    PQclear(r);
                    seguidas = agora ? seguidas + 1 : 0;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                // Sent in the background, since it may itself have to wait for the invoice's row.
                // Its error is collected later by Aguarda.
                outro.EmSegundoPlano(outroCancela);
            });
            janela_->cancelarNFe(QString::fromStdString(k502), 502);
            // Joined before Aguarda, because it is this thread that starts the statement Aguarda
            // waits for.
            vigia.join();
            EXPECT_EQ(QString::fromStdString(outro.Aguarda()), naoAutorizada);
            EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
            EXPECT_EQ(Nota(), QStringLiteral("C"));
        }
        EXPECT_EQ(Corpos("/ManagerAPIWeb/nfe/cancela").size() + doOutro, 1);
        // Only a cancellation made by the window leaves a row here: none in even rounds, one in
        // odd rounds.
        EXPECT_EQ(Cancelamentos(), 1 - doOutro);
    }
    PQfinish(monitor);
}

TEST_F(CancelamentoTest, SairNaoCancelaNada)
{
    ManagerCancela();
    ScriptedDialogs dialogos;
    CancelaPelaJanela(dialogos, [](TF_eDocCancelamento& d) { d.B_SairClick(); });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/cancela").isEmpty());
    // Still A, unlike the failures that end in P: the invoice is claimed only once the dialog has
    // been confirmed.
    EXPECT_EQ(Nota(), QStringLiteral("A"));
    EXPECT_EQ(Cancelamentos(), 0);
}

TEST_F(CancelamentoTest, JustificativaCurtaMantemODialogoAberto)
{
    ManagerCancela();
    ScriptedDialogs dialogos;
    CancelaPelaJanela(dialogos, [](TF_eDocCancelamento& d) {
        // The text is 14 characters long, as it says (2 + 1 + 10 + 1), so it falls just short of
        // the 15 that the message speaks of.
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("14 caracteres."));
        d.btnOKClick();
        // A refused OK leaves the dialog running, so that the user can correct the text. The
        // script then has to leave it through B_SairClick.
        EXPECT_TRUE(d.IsShowingModal());
        d.B_SairClick();
    });
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("A justificativa deve conter mais de 15 caracteres!")));
    EXPECT_EQ(Nota(), QStringLiteral("A"));
}

// On the NFS-e page the same cancelarNFe posts to nfse/cancela, where IDIntegracao 502 and NumRPS
// 1002 identify the note. The database cancellation is made once, but the final write that stores
// the XML for an NF-e does not take place.
TEST_F(CancelamentoTest, NFSeCanceladaSemAEscritaFinalDaNFe)
{
    manager_.Responde("/ManagerAPIWeb/nfse/cancela", "0|100|ok");
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      "|" + k502 + "|100|Cancelada|CANCELADA|||||1002|1|");
    Prepara();
    MostraSomente(janela_->TabSheetNFSe);
    ScriptedDialogs dialogos;
    janela_->cancelarNFe(QString::fromStdString(k502), 502);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Cancelamento de NFSe feito com sucesso!"))) << Log().toStdString();
    const QStringList corpos = Corpos("/ManagerAPIWeb/nfse/cancela");
    ASSERT_EQ(corpos.size(), 1);
    EXPECT_EQ(QUrlQuery(corpos[0]).queryItemValue(QStringLiteral("IDIntegracao")), QStringLiteral("502"));
    EXPECT_EQ(QUrlQuery(corpos[0]).queryItemValue(QStringLiteral("NumRPS")), QStringLiteral("1002"));
    EXPECT_EQ(Nota(), QStringLiteral("C"));
    EXPECT_EQ(Cancelamentos(), 1);
    // coalesce replaces only a null, so an empty string written to the column would fail here as
    // well.
    EXPECT_EQ(Valor("SELECT coalesce(xml_cancelamento, '-') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
              QStringLiteral("-"));
}

TEST_F(CancelamentoTest, CanceladaEncontradaPeloResolveCancelaNoBanco)
{
    ManagerCancela();
    // P is where a cancellation cut short leaves the invoice. The call below has to finish it from
    // there, without the A that cancelarNFe asks for.
    Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 502");
    Prepara();
    // Protocol and date are passed in, but the XML is not: the one found below can only have been
    // fetched from the manager during this call.
    janela_->setarSituacaoNFeCancelada(QString::fromStdString(k502), QStringLiteral("135240000099999"),
                                       QStringLiteral("10/05/2024 10:05:00"), 502);
    EXPECT_EQ(Valor("SELECT situacao || '|' || xml_cancelamento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
              QStringLiteral("C|<procCancNFe>502</procCancNFe>"));
    EXPECT_EQ(Cancelamentos(), 1);
}

TEST_F(CancelamentoTest, NaoAoPerguntarOuSemControleNaoAbreODialogo)
{
    ManagerCancela();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([&dialogos](TF_eDoc& j) {
        // One answer serves two clicks. The first click is turned down at the question; the
        // second, with FSemControle set, shows its warning without asking, so no further answer is
        // queued.
        dialogos->Answer(mrNo);
        j.btnCancela->click();
        j.FSemControle = true;
        j.btnCancela->click();
        j.FSemControle = false;
        EXPECT_TRUE(j.btnCancela->isEnabled());
        return mrCancel;
    });
    janela_->gerenciarNFe(502);
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    const QStringList textos = dialogos->Texts();
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_EQ(textos[1], QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! "
                                        "Processo sem Controle."));
    // Neither click opened the dialog: no answer was queued for it, and Failures is empty above.
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/cancela").isEmpty());
    EXPECT_EQ(Nota(), QStringLiteral("A"));
}

// With UTILIZA_NFE 0 the printed invoice is cancelled in the database only,
// never through the manager.
TEST_F(CancelamentoTest, SemNFeCancelaComoNotaImpressa)
{
    Executa("UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
    ManagerCancela();
    Prepara();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
        Confirma(d);
        return mrNone;
    });
    // Enters below the button, so the yes-or-no question does not come up and only the dialog has
    // to be answered.
    janela_->gerenciaCancelamento(janela_->selecionarNFe());
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    EXPECT_TRUE(janela_->cancelamento_nota);
    // The manager was ready to accept a cancel, so an empty list shows that the setting alone kept
    // the request from being made.
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/cancela").isEmpty());
    EXPECT_EQ(Nota(), QStringLiteral("C"));
}

// Leaving the dialog cancels nothing; the trip monitoring still runs.
TEST_F(CancelamentoTest, SairComMonitoramentoAindaChamaOMonitoramento)
{
    // The layout-R monitoring service: the load lists whose trip it cancels.
    struct Monitoramento : korva::integracoes::ServicoViagemMonitoramentoSoap {
        // Registers itself on creation and takes itself out when the test ends, so no pointer to
        // this local object stays registered.
        Monitoramento() { korva::integracoes::RegistraServicoViagemMonitoramentoSoap(this); }
        ~Monitoramento() override { korva::integracoes::RegistraServicoViagemMonitoramentoSoap(nullptr); }
        korva::integracoes::RetornoViagemSoap EnviaViagemRavex(bool, double, double) override { return {}; }
        korva::integracoes::RetornoViagemSoap CancelaViagemRavex(int protocolo, const QString& romaneio, const QString&,
                                                               bool, double) override
        {
            // Written as load list and protocol, so that "72/555" checks both values the window
            // passes.
            cancelados << romaneio + u'/' + QString::number(protocolo);
            return {{}, {}, 1, QStringLiteral("200 - Cancelada")};
        }
        void AdicionaLogRavex(QTextEdit* log, const QString& texto, const QColor&) override { log->append(texto); }
        QStringList cancelados;
    } monitoramento;
    Executa("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1");
    // The trip hangs on three links: note 900 points to load list 72, the list to carrier 8 with
    // monitoring on, and the list carries protocol 555.
    Executa(R"SQL(
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) VALUES (8, 'Monitorada', 1);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, status_monitoramento, protocolo_envio_moni)
VALUES (72, 8, 'A', 555);
UPDATE korva_mat.nota_saida SET sequencial_romaneio = 72, situacao = 'F' WHERE sequencial_nota_saida = 900;
)SQL");
    ManagerCancela();
    ScriptedDialogs dialogos;
    QString log;
    CancelaPelaJanela(dialogos, [](TF_eDocCancelamento& d) { d.B_SairClick(); },
                      [&](TF_eDoc& j) { log = j.RichProgresso->toPlainText(); });
    // Exactly one trip, and the invoice is still in A below: the monitoring does not depend on the
    // cancellation having gone through.
    EXPECT_EQ(monitoramento.cancelados, QStringList{QStringLiteral("72/555")}) << log.toStdString();
    EXPECT_TRUE(Corpos("/ManagerAPIWeb/nfe/cancela").isEmpty());
    EXPECT_EQ(Nota(), QStringLiteral("A"));
}

// On a load's page the dialog asks for the closed reception of NF-e 502's
// reader-shipped goods; it reaches the database cancellation with the motive.
TEST_F(CancelamentoTest, RecepcaoDoDialogoChegaAoCancelamentoDoBanco)
{
    // Sets up what makes the dialog ask for a reception. NF-e 502 leads to note 900 and order
    // 1200, whose item has modo_embarque 'L'; reception 1202 belongs to the same note and has a
    // closing date; exige_recepcao_cancelamento is 1 and realiza_recepcao_auto is 0.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.pedido, korva_ven.item_pedido, korva_ven.recepcao_produto, korva_ven.item_recepcao_produto CASCADE;
UPDATE korva_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0 WHERE codigo_empresa = 1;
UPDATE korva_nfe.nota_fiscal SET sequencial_nota = 900 WHERE id_nota_fiscal = 502;
UPDATE korva_mat.nota_saida SET sequencial_pedido = 1200 WHERE sequencial_nota_saida = 900;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (1200, 1, 'F');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque) VALUES (1, 1200, 'L');
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_encerramento,
                                        sequencial_nota_saida) VALUES (1202, 1, 'N', TIMESTAMP '2024-05-09 18:00:00', 900);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material)
VALUES (1, 1202, 1);
)SQL"));
    ManagerCancela();
    Prepara();
    auto* pc = janela_->PageControl1;
    // The load's page becomes visible beside the NF-e page that Prepara left as the only one.
    pc->setTabVisible(pc->indexOf(janela_->TabSheetRomaneio), true);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
        // isVisibleTo asks whether the panel would show together with the dialog, so the answer
        // does not depend on the dialog being on screen at that moment.
        EXPECT_TRUE(d.pnlRecepcaoFisica->isVisibleTo(&d));
        d.edtRecepcaoFisica->setText(QStringLiteral("1202"));
        Confirma(d);
        return mrNone;
    });
    janela_->gerenciaCancelamento(janela_->selecionarNFe());
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    // The final "-" says that no destination order was recorded. A second cancellation row would
    // show up after a comma, so the comparison also proves there is just one.
    EXPECT_EQ(Valor("SELECT string_agg(motivo_cancelamento || '/' || id_recepcao_fisica || '/' || "
                    "coalesce(sequencia_pedido_destino::text, '-'), ',') FROM korva_nfe.nota_fiscal_cancelamento"),
              QStringLiteral("D/1202/-"));
    EXPECT_EQ(Nota(), QStringLiteral("C"));
}

// A failing consult of the recipient's XML leaves it empty and says nothing:
// the cancellation is still recorded.
TEST_F(CancelamentoTest, ConsultaDoXmlFalhandoGravaOCancelamentoSemXml)
{
    // Must match the third address in ManagerCancela to the letter. With a difference the good
    // answer registered there would be served and no failure would take place.
    const std::string consultaXml =
        "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" + k502;
    // Two kinds of failure: an error text as the whole answer, and a body that looks like the XML
    // under HTTP status 500. The second must not be stored although it starts with the expected
    // tag.
    const struct {
        const char* caso;
        korva::test::RespostaRoteirizada resposta;
    } casos[] = {
        {"EXCEPTION", {"EXCEPTION|EspdManException|Chave sem xml de cancelamento"}},
        {"HTTP 500", {"<procCancNFe>erro</procCancNFe>", "text/plain; charset=utf-8", 500}},
    };
    for (const auto& c : casos) {
        // The 'anterior' value makes a difference visible: an XML kept from before the run would
        // be found below instead of "-".
        Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'A', xml_cancelamento = 'anterior', "
                "protocolo_cancelamento = NULL WHERE id_nota_fiscal = 502;"
                "TRUNCATE korva_nfe.nota_fiscal_cancelamento");
        ManagerCancela();
        manager_.Responde(consultaXml, c.resposta);
        Prepara();
        janela_->RichProgresso->clear();
        ScriptedDialogs dialogos;
        janela_->cancelarNFe(QString::fromStdString(k502), 502);
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << c.caso << ": " << dialogos->Texts().join(u'|').toStdString();
        // A null and an empty string both count as no XML here, since nullif turns the empty one
        // into null first.
        EXPECT_EQ(Valor("SELECT situacao || '|' || protocolo_cancelamento || '|' || "
                        "coalesce(nullif(xml_cancelamento, ''), '-') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
                  QStringLiteral("C|135240000099999|-"))
            << c.caso;
        EXPECT_EQ(Cancelamentos(), 1) << c.caso;
        // The failed consult is not even logged, and the last line remains the manager's message
        // about the cancel.
        EXPECT_FALSE(Log().contains(QStringLiteral("xml de cancelamento"))) << c.caso << ": " << Log().toStdString();
        EXPECT_TRUE(Log().endsWith(QStringLiteral("Cancelamento de NF-e homologado"))) << c.caso;
    }
}

// On the shipping list's page the list is reopened with the cancelled or
// failed invoice marked again; leaving the dialog keeps the user's marks.
TEST_F(CancelamentoTest, ListaDoRomaneioMarcadaDeNovoSoDepoisDoCancelamento)
{
    Executa("UPDATE korva_mat.nota_saida SET sequencial_romaneio = 70 WHERE sequencial_nota_saida = 900");
    const struct {
        const char* caso;
        std::string resposta;  // of the cancel; empty: the dialog is left
        QString lista;         // SITUACAO|SEL of 502 in the list afterwards
    } casos[] = {
        {"confirmado", "135240000099999|135|Cancelamento de NF-e homologado", QStringLiteral("C|1")},
        {"falha", "EXCEPTION|EspdManException|Prazo de cancelamento vencido", QStringLiteral("P|1")},
        {"sair", "", QStringLiteral("A|1")},
    };
    for (const auto& c : casos) {
        // The three cases share one invoice, so it is authorised again before each. Otherwise the
        // C or P of the case before would have it refused.
        Executa("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 502;"
                "TRUNCATE korva_nfe.nota_fiscal_cancelamento");
        ManagerCancela();
        // For the case that leaves the dialog, the answer set by ManagerCancela stays in place but
        // is not asked for.
        if (!c.resposta.empty())
            manager_.Responde("/ManagerAPIWeb/nfe/cancela", c.resposta);
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, 70.0);
        ScriptedDialogs dialogos;
        QString lista;
        dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
            // An authorised invoice comes unmarked: the user marks it.
            if (!j.Q_Romaneio.Locate(QStringLiteral("ID_NOTA_FISCAL"), 502)) {
                ADD_FAILURE() << c.caso << ": 502 not in the list";
                return mrCancel;
            }
            EXPECT_EQ(j.Q_Romaneio.FieldByName("SEL")->AsInteger(), 0);
            j.Q_Romaneio.Edit();
            // The user's mark is made in the open list. A list opened afresh gives an authorised
            // invoice 0, as checked above, so after a reopening the 1 has to be set again by the
            // window.
            j.Q_Romaneio.FieldByName("SEL")->SetAsInteger(1);
            j.Q_Romaneio.Post();
            dialogos->Answer(mrYes);
            const bool sai = c.resposta.empty();
            dialogos->AnswerModal<TF_eDocCancelamento>([sai](TF_eDocCancelamento& d) {
                if (sai)
                    d.B_SairClick();
                else
                    Confirma(d);
                return mrNone;
            });
            j.btnCancela->click();
            // The list may have been reopened and its cursor moved, so 502 is looked up again. If
            // it has dropped out, lista stays empty and the comparison below fails.
            if (j.Q_Romaneio.Locate(QStringLiteral("ID_NOTA_FISCAL"), 502))
                    lista = j.Q_Romaneio.FieldByName("SITUACAO")->AsString() + u'|'
                        + j.Q_Romaneio.FieldByName("SEL")->AsString();
            return mrCancel;
        });
        janela_->gerenciarRomaneio();
        EXPECT_TRUE(dialogos->Failures().isEmpty()) << c.caso << ": " << dialogos->Failures().join(u';').toStdString();
        EXPECT_EQ(lista, c.lista) << c.caso << ": " << dialogos->Texts().join(u'|').toStdString();
    }
}

// The CT-e page: CT-e 21 of the system's own category, 22 of a category
// issued outside it; each has an open title.
class CancelamentoCTeTest : public CancelamentoTest {
protected:
    void SetUp() override
    {
        CancelamentoTest::SetUp();
        // CT-e 21 has its XML and an insurance row and 22 has neither, so the tests about the
        // insurer use 21. The titles carry the numbers of their CT-es, which CTe relies on for its
        // join.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.categoria_cte, korva_fis.cte_titulo_receber CASCADE;
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema) VALUES
    (1, 'Própria', 0), (2, 'Terceiros', 1);
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (7021, '11.222.333/0001-81') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, fechado, forma_emissao, codigo_empresa,
                           chave_acesso, id_categoria_cte, emitente_id_entidade, tipo_cte, data_emissao, arquivo_cte) VALUES
    (21, 21, 1, 'A', 1, 1, 1, '35240511222333000181570010000000211000000210', 1, 7021, 0, DATE '2024-05-09',
     '<cteProc>21</cteProc>'),
    (22, 22, 1, 'A', 1, 1, 1, '35240511222333000181570010000000221000000220', 2, 7021, 0, DATE '2024-05-09', NULL);
-- CT-e 21's cargo insurance goes to the insurer's service (here the fake manager's address).
TRUNCATE korva_fis.seguradora, korva_fis.cte_seguro CASCADE;
INSERT INTO korva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,
                                  senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES
    (1, 'Seguradora Web', 1, 'ATM77', 'usuario.ws', 'x', 0, 30);
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro) VALUES (1, 21, 1, 4);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, data_vencimento) VALUES
    (21, DATE '2024-06-10'), (22, DATE '2024-06-10');
INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (21, 21), (22, 22);
)SQL"));
        manager_.Responde("/ManagerAPIWeb/cte/status",
                          "AMBIENTE=Homologação|MODOATUAL=Normal;SCAN=xxxxInativo|NORMAL=yyyyAtivo|[Estatística]");
        manager_.Responde("/ManagerAPIWeb/cte/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        // The window finds the insurer's address in the stored preferences. Pointing it at the
        // fake manager keeps the insurance calls local and lets Ultimo place them among the
        // manager's requests.
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
            .setValue(QStringLiteral("AverbacaoSeguro/Endereco"), QStringLiteral("http://127.0.0.1:%1").arg(manager_.Porta()));
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(501);
        janela_->Q_NFe.Open();
        janela_->ConfigurarConexaoManager(QVariant());
        janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetCTe), true);
        janela_->PageControl1->setCurrentWidget(janela_->TabSheetCTe);
        // The modes have to be loaded before one is picked: on an empty combo box
        // setCurrentIndex(0) selects nothing.
        janela_->carregarModosCTe();
        janela_->comboModo->setCurrentIndex(0);
    }

    // Key list 15 puts both CT-es in the list but only the given one is marked, so a run that
    // ignored the marks would cancel the other too. The answers are queued before the click, which
    // brings up the question and then the dialog.
    void Cancela(int id, ScriptedDialogs& dialogos)
    {
        korva::LimpaClausulaIn(15);
        korva::InsereClausulaIn(15, 21);
        korva::InsereClausulaIn(15, 22);
        platform::db::Query& q = janela_->Q_Cte;
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            // The comparison is the mark itself, 1 for the wanted CT-e and 0 for the other, so a
            // mark that came with the list is cleared as well.
            q.FieldByName("SEL")->SetAsInteger(q.FieldByName("ID_CTE")->AsInteger() == id);
            q.Post();
        }
        // The loop leaves the cursor at the end of the list, so it is taken back to the first row
        // before the click.
        q.First();
        dialogos->Answer(mrYes);
        dialogos->AnswerModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
            Confirma(d);
            return mrNone;
        });
        janela_->btnCancela->click();
    }

    // Gives the situations of the CT-e and of its title together. A title without a situation
    // shows as "-", as SetUp inserts it: "C|C" is a cancellation of both, "P|-" a claimed CT-e
    // whose title is open.
    QString CTe(int id)
    {
        return Valor(QStringLiteral("SELECT c.situacao || '|' || coalesce(t.situacao, '-') FROM korva_fis.cte c "
                                    "JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = c.id_cte "
                                    "WHERE c.id_cte = %1")
                         .arg(id));
    }

    // Where the path's last request stands among all requests (-1: none).
    int Ultimo(const std::string& caminho)
    {
        const auto pedidos = manager_.Pedidos();
        int onde = -1;
        for (int i = 0; i < int(pedidos.size()); ++i)
            if (pedidos[i].caminho == caminho)
                onde = i;
        return onde;
    }
};

// CT-e 22 is of the category with documento_emitido_fora_sistema 1. The cancellation of the CT-e
// and its title stays in the database although the manager was never asked.
TEST_F(CancelamentoCTeTest, EmitidoForaDoSistemaGuardaOCancelamentoDoBancoSemEnviar)
{
    ScriptedDialogs dialogos;
    Cancela(22, dialogos);
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?")));
    EXPECT_EQ(CTe(22), QStringLiteral("C|C"));
    EXPECT_EQ(Ultimo("/ManagerAPIWeb/cte/cancela"), -1);
}

TEST_F(CancelamentoCTeTest, RecusadoDesfazOCancelamentoDoBancoEAindaAverba)
{
    // A refusal can also come as an ordinary answer: here the protocol is empty and the status is
    // not the 135 of the accepted cancels.
    manager_.Responde("/ManagerAPIWeb/cte/cancela", "|102|Rejeicao: prazo de cancelamento superior");
    ScriptedDialogs dialogos;
    Cancela(21, dialogos);
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a "
                                                          "mensagem destacada em vermelho no campo \"Progresso\" !")))
        << dialogos->Texts().join(u'|').toStdString();
    // The title is open again, but the CT-e remains in P: the database cancellation is undone and
    // the claim is not.
    EXPECT_EQ(CTe(21), QStringLiteral("P|-"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Rejeicao: prazo de cancelamento superior"))) << Log().toStdString();
    // The cargo insurance was still sent after the refused cancel.
    EXPECT_GE(Ultimo("/ManagerAPIWeb/cte/cancela"), 0);
    // The insurer's request came later than the cancel. The line above is needed first, as it
    // shows that the cancel was sent at all.
    EXPECT_GT(Ultimo("/index.soap"), Ultimo("/ManagerAPIWeb/cte/cancela"));
}

TEST_F(CancelamentoCTeTest, HomologadoGravaOProtocoloECancelaOTitulo)
{
    manager_.Responde("/ManagerAPIWeb/cte/cancela", "135240000055555|135|Cancelamento homologado");
    manager_.Responde("/ManagerAPIWeb/cte/consulta",
                      "135240000011111|35240511222333000181570010000000211000000210|135|Cancelado|CANCELADA|||"
                      "10/05/2024 10:06:00|09/05/2024 11:00:00|21|1||");
    ScriptedDialogs dialogos;
    Cancela(21, dialogos);
    EXPECT_EQ(CTe(21), QStringLiteral("C|C"));
    // The protocol recorded is the one from the cancel's answer, 135240000055555, and not the
    // 135240000011111 that begins the consult's.
    EXPECT_EQ(Valor("SELECT numero_protocolo_cancelamento || '|' || justificativa_cancelamento FROM korva_fis.cte "
                    "WHERE id_cte = 21"),
              QStringLiteral("135240000055555|") + kJustificativa);
    const QStringList corpos = Corpos("/ManagerAPIWeb/cte/cancela");
    ASSERT_EQ(corpos.size(), 1);
    const QUrlQuery form(corpos[0]);
    EXPECT_EQ(form.queryItemValue(QStringLiteral("Justificativa"), QUrl::FullyDecoded).replace(u'+', u' '),
              kJustificativa);
    // The CNPJ goes out as digits only, while entity 7021 is stored with 11.222.333/0001-81.
    EXPECT_EQ(form.queryItemValue(QStringLiteral("CNPJ")), QStringLiteral("11222333000181"));
}

// The cargo insurance after an accepted cancellation: the insurer is told of
// the cancellation with the event's XML the manager keeps, and the CT-e's
// insurance row records it (C, the insurer's protocol).
TEST_F(CancelamentoCTeTest, CancelamentoHomologadoAverbaOCancelamentoComOXmlDoEvento)
{
    const std::string chave = "35240511222333000181570010000000211000000210";
    manager_.Responde("/ManagerAPIWeb/cte/cancela", "135240000055555|135|Cancelamento homologado");
    // The word before the XML and the "lixo" after it are not part of the event. The insurer has
    // to receive the text from the opening to the closing procEventoCTe tag and nothing else.
    manager_.Responde("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" + chave,
                      "xmlcancel<procEventoCTe><nCT>21</nCT><tpEvento>110111</tpEvento></procEventoCTe>lixo");
    manager_.Responde("/ManagerAPIWeb/cte/consulta",
                      "135240000011111|" + chave + "|135|Cancelado|CANCELADA|||10/05/2024 10:06:00|09/05/2024 11:00:00|21|1||");
    // Starts as an insurance already recorded under PROT21, so C and CANC21 at the end show that
    // the cancellation rewrote the row.
    Executa("UPDATE korva_fis.cte_seguro SET situacao_averbacao = 'A', numero_averbacao = 'PROT21' WHERE id_cte = 21");
    korva::demo::SeguradoraFalsa seguradora;
    korva::demo::RespostaSeguradora aceita;
    aceita.protocolo = "CANC21";
    aceita.data = "10/05/2024";
    aceita.hora = "10:07:00";
    seguradora.RespondePadrao(aceita);
    // Replaces the address that SetUp stored, so that the insurer's requests reach this double and
    // not the fake manager.
    QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
        .setValue(QStringLiteral("AverbacaoSeguro/Endereco"), QString::fromStdString(seguradora.Endereco()));
    ScriptedDialogs dialogos;
    Cancela(21, dialogos);
    EXPECT_EQ(CTe(21), QStringLiteral("C|C"));
    const auto pedidos = seguradora.Pedidos();
    // Asserted because the next line reads the first element. Exactly one request also means that
    // the insurer was not told twice.
    ASSERT_EQ(pedidos.size(), 1u) << Log().toStdString();
    EXPECT_EQ(pedidos[0].xmlCTe, "<procEventoCTe><nCT>21</nCT><tpEvento>110111</tpEvento></procEventoCTe>");
    // The time is the insurer's 10:07:00, not the 10:06:00 of the manager's consult, so the row
    // records when the insurer took the cancellation.
    EXPECT_EQ(Valor("SELECT situacao_averbacao || '|' || numero_averbacao || '|' || "
                    "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') FROM korva_fis.cte_seguro WHERE id_cte = 21"),
              QStringLiteral("C|CANC21|10/05/2024 10:07:00"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Averbação Seguro. CTe 21 Cancelamento Averbação com Sucesso! Protocolo "
                                              "Averbação: CANC21")))
        << Log().toStdString();
}

// Two clerks cancel the same authorised CT-e: the other's cancellation holds
// the row while this one takes it; this one finds it no longer authorised,
// says so and posts nothing.
TEST_F(CancelamentoCTeTest, DoisEscriturariosCancelamOMesmoCTe)
{
    manager_.Responde("/ManagerAPIWeb/cte/cancela", "135240000055555|135|Cancelamento homologado");
    korva::test::SessaoConcorrente outro;
    for (int rodada = 0; rodada < 3; ++rodada) {
        SCOPED_TRACE(rodada);
        // A round ends with the CT-e in P, so it is authorised again before the next one.
        Executa("UPDATE korva_fis.cte SET situacao = 'A' WHERE id_cte = 21");
        outro.Executa("BEGIN; UPDATE korva_fis.cte SET situacao = 'P' WHERE id_cte = 21");
        // The other clerk's change is committed only when the window is seen waiting for the row.
        // The window therefore reads P after its wait, and not the A it could still have shown in
        // its list.
        outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
        ScriptedDialogs dialogos;
        Cancela(21, dialogos);
        EXPECT_EQ(outro.Aguarda(), "");
        EXPECT_TRUE(outro.ViuBloqueio()) << "the cancellation did not wait for the other clerk's row";
        EXPECT_TRUE(dialogos->Texts().contains(
            QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!")))
            << dialogos->Texts().join(u'|').toStdString();
        // The P is the other clerk's. The title shows no situation, so this window's attempt did
        // not get as far as the database cancellation.
        EXPECT_EQ(CTe(21), QStringLiteral("P|-"));
    }
    // Checked once for the three rounds, as the requests are not cleared between them.
    EXPECT_EQ(Ultimo("/ManagerAPIWeb/cte/cancela"), -1);
}

TEST_F(CancelamentoCTeTest, FalhaInjetadaNoCancelamentoDoBancoNaoEnvia)
{
    manager_.Responde("/ManagerAPIWeb/cte/cancela", "135240000055555|135|Cancelamento homologado");
    // Cancelling the CT-e also cancels its title, so a failure on the titles' table strikes in the
    // middle of the database cancellation, before the manager is asked.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.titulo_receber"));
    ScriptedDialogs dialogos;
    Cancela(21, dialogos);
    EXPECT_EQ(CTe(21), QStringLiteral("P|-"));
    EXPECT_EQ(Ultimo("/ManagerAPIWeb/cte/cancela"), -1);
    // Through the button the error does not leave the window as an exception, as it does when
    // cancelarNFe is called directly; its text is found in the log.
    EXPECT_TRUE(Log().contains(falha.Mensagem())) << Log().toStdString();
}

TEST_F(CancelamentoCTeTest, CTeNaoAutorizadoOuEmMDFeAtivoERecusado)
{
    // CT-e 21 stays authorised and is held back only by manifest 72 in E. CT-e 22 is in no
    // manifest and is refused for its own situation, D.
    Executa("INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (72, 1, 'E');"
            "INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,"
            " id_cte, id_nota_fiscal) VALUES (3, 72, 1, 1, 21, 0);"
            "UPDATE korva_fis.cte SET situacao = 'D' WHERE id_cte = 22");
    // CT-e 23 and 24 authorised with money received on their titles; 24 is
    // listed in a cancelled manifest, whose words end the warning.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, fechado, forma_emissao, codigo_empresa,
                           chave_acesso, id_categoria_cte, emitente_id_entidade, tipo_cte, data_emissao)
SELECT g, g, 1, 'A', 1, 1, 1, '352405112223330001815700100000002' || g || '100000' || g || '0', 1, 7021, 0,
       DATE '2024-05-09'
  FROM generate_series(23, 24) g;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, data_vencimento, valor, valor_recebido) VALUES
    (23, DATE '2024-06-10', 10, 4), (24, DATE '2024-06-10', 10, 10);
INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (23, 23), (24, 24);
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (73, 1, 'C');
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,
                                      id_cte, id_nota_fiscal) VALUES (4, 73, 1, 1, 24, 0);
)SQL"));
    // Title 23 has 4 of its 10 received and title 24 the full 10. Both are refused with these
    // words, so a part payment is enough to hold the CT-e back.
    const QString titulo = QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. "
                                          "Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!\"");
    // cancelarCTe is called without the dialog, so the justification is handed over here, once for
    // the four cases.
    janela_->dadosCancelamento(kJustificativa, QStringLiteral("D"), 0, 0, 0, true);
    const struct {
        int id;
        QString aviso, situacao;
    } casos[] = {
        {21, QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação "
                            "\"Encerrado\"!"),
         QStringLiteral("A|-")},
        {22, QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"),
         QStringLiteral("D|-")},
        {23, titulo + QStringLiteral("\"!"), QStringLiteral("A|-")},
        {24, titulo + QStringLiteral("Cancelado\"!"), QStringLiteral("A|-")},
    };
    for (const auto& c : casos) {
        ScriptedDialogs dialogos;
        janela_->cancelarCTe(c.id);
        EXPECT_EQ(dialogos->Texts(), QStringList{c.aviso}) << c.id;
        // The situation is the one the case started with: a refusal comes before the claim, so an
        // authorised CT-e is still in A and not in P.
        EXPECT_EQ(CTe(c.id), c.situacao);
    }
    EXPECT_EQ(Ultimo("/ManagerAPIWeb/cte/cancela"), -1);
}

}  // namespace
