// Invoices on pre-printed forms: the selection's refusals alone, and the
// print panel of a company without NF-e through the real window, its printing
// recorded by a stand-in of the document printing.
#include "tests/edocs/EDocFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/RegrasImpressaoFormulario.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/printing/api/ImpressaoNotaFormulario.h"
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <chrono>
#include <functional>
#include <thread>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
namespace formulario = korva::edoc::formulario;

namespace {

// The texts are compared whole, so the space at the end of this one is part of what is expected
// and must not be tidied away.
const QString kSelecione = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
const QString kMaximo = QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas");
const QString kDigitacao = QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!");
const QString kImpressa =
    QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");

// Checks the rule by itself, without window or database: from the list of situations alone it has
// to give the warnings and say whether printing may go on.
TEST(RegrasImpressaoFormulario, SelecaoDaImpressao)
{
    // A list of n equal situations, to reach the limit of 50 without writing them out.
    const auto varias = [](int n, const QString& s) { return QStringList(QList<QString>(n, s)); };
    struct Caso {
        QStringList situacoes;
        QStringList avisos;
        bool permitida;
    };
    // The fourth case has 51 entries, the last of them an "A". Had the situations been looked at,
    // the typing warning would appear too, so finding only the maximum warning proves the early
    // stop. In the last case two invoices are not in typing and the warning still comes once.
    const Caso casos[] = {
        {{}, {kSelecione}, false},
        {{"D"}, {}, true},
        {varias(50, "D"), {}, true},
        // Over 50 stops at once: the situations are not looked at.
        {varias(50, "D") << "A", {kMaximo}, false},
        {{"D", "A", "C"}, {kDigitacao}, false},
    };
    for (const Caso& c : casos) {
        const formulario::SelecaoImpressao r = formulario::VerificaSelecaoImpressao(c.situacoes);
        EXPECT_EQ(r.avisos, c.avisos) << c.situacoes.size();
        EXPECT_EQ(r.permitida, c.permitida) << c.situacoes.size();
    }
}

// Both conditions have to hold; either one missing is enough to switch the form button off.
TEST(RegrasImpressaoFormulario, FormularioSoNoRomaneio)
{
    EXPECT_TRUE(formulario::HabilitaFormulario(true, true));
    EXPECT_FALSE(formulario::HabilitaFormulario(true, false));
    EXPECT_FALSE(formulario::HabilitaFormulario(false, true));
}

TEST(RegrasImpressaoFormulario, Textos)
{
    EXPECT_EQ(formulario::ErroLayoutNaoCadastrado(QStringLiteral("VENDA")),
              QStringLiteral("Layout não cadastrado na Categoria VENDA! Por favor, verifique!"));
    // The bare \r and the doubled quotes are part of the text shown and are compared as they
    // stand.
    EXPECT_EQ(formulario::ErroCancelamentoPais5860(),
              QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
                             "vermelho no campo \"\"Progresso\"\" !"));
}

// What the window asked of the document printing.
class ImpressaoGravada : public korva::impressao::ImpressaoNotaFormulario {
public:
    // Remembers the printing registered before and puts itself in its place, so the window under
    // test reaches this object without knowing about it.
    ImpressaoGravada() : anterior_(korva::impressao::registro::impressaoNotaFormulario)
    {
        korva::impressao::RegistraImpressaoNotaFormulario(this);
    }
    ~ImpressaoGravada() override { korva::impressao::RegistraImpressaoNotaFormulario(anterior_); }
    // Recorded as name and size, "Custom 18x18", in the same list as the other calls, so the tests
    // can check the order between them.
    void SetCustomForm(const QString& nome, int l, int a) override { chamadas << QStringLiteral("%1 %2x%3").arg(nome).arg(l).arg(a); }
    // Stands for the user's answer to the number dialog: the question is recorded first, then
    // answered with confirma, which a test can set to false.
    bool ConfirmaNumeroNota(double numero) override
    {
        chamadas << QStringLiteral("confirma %1").arg(numero);
        return confirma;
    }
    // Nothing is printed. The hook runs first, so when it throws the form is missing from
    // chamadas, just as a failed print has no sheet.
    void ImprimeNota(qint64 id, const QString& impressora) override
    {
        if (aoImprimir)
            aoImprimir(id);
        // The printer is added only when there is one: "imprime 601" or "imprime 601 em ...". That
        // is how the tests tell a chosen printer from none.
        chamadas << (impressora.isEmpty() ? QStringLiteral("imprime %1").arg(id)
                                          : QStringLiteral("imprime %1 em %2").arg(id).arg(impressora));
    }
    QStringList chamadas;
    bool confirma = true;
    // Runs before each form is recorded (may throw: a print that fails).
    std::function<void(qint64)> aoImprimir;

private:
    // Borrowed, not owned: it is kept only to be registered again.
    korva::impressao::ImpressaoNotaFormulario* anterior_;
};

// Company 2 (no NF-e): invoices 601, 602 in typing on category 11 (layout 7),
// 603 in typing on category 10 "VENDA" without layout, 604 printed (A).
class ImpressaoFormularioTest : public teste_edoc::EDocFixture {
protected:
    // The rows go in before the window is created, so the window starts with its data in place.
    // Category 10 gets id_layout_nota_fiscal 0, which the program has to treat as no layout.
    void SetUp() override
    {
        EDocFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_nfe.nota_fiscal_cancelamento CASCADE;
DELETE FROM korva_ven.categoria_pedido WHERE sequencial_categoria_pedido IN (10, 11);
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)
VALUES (10, 'VENDA', 0), (11, 'REVENDA', 7);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, origem, valor_total, categoria) VALUES
    (601, 0, 'D', 1, 2, '1', 7001, '1', DATE '2024-05-10', 'A', 10.00, 11),
    (602, 0, 'D', 1, 2, '1', 7002, '1', DATE '2024-05-10', 'A', 20.00, 11),
    (603, 0, 'D', 1, 2, '1', 7003, '1', DATE '2024-05-10', 'A', 30.00, 10),
    (604, 0, 'A', 1, 2, '1', 7004, '1', DATE '2024-05-10', 'A', 40.00, 11);
)SQL"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so it does not outlive what that
        // fixture set up.
        delete janela_;
        EDocFixture::TearDown();
    }
    // The selection the panel's actions read, as selecionarNFe leaves it.
    platform::db::Query& Seleciona(const QList<int>& ids)
    {
        // The query belongs to the window and is only borrowed here. The ids do not go into it
        // directly but into list 1 of the IN clauses, which is emptied first so that an earlier
        // selection does not stay in it.
        platform::db::Query& q = janela_->selecionarNFe();
        korva::LimpaClausulaIn(1);
        for (int id : ids)
            korva::InsereClausulaIn(1, id);
        // Closed and opened again so it runs with the new ids; an empty list has to give an empty
        // selection.
        q.Close();
        q.Open();
        return q;
    }
    // One letter per invoice in order of id: "AD" for "601, 602" means 601 printed and 602 still
    // in typing. The order of the ids in the argument does not matter, and an invoice that does
    // not exist simply adds no letter.
    QString Situacoes(const QString& ids)
    {
        return Valor(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
                                    "WHERE id_nota_fiscal IN (%1)")
                         .arg(ids));
    }
    TF_eDoc* janela_ = nullptr;
    ImpressaoGravada impressao_;
};

// The number is confirmed once, for the first invoice only; after that, each invoice sets the
// form's size and prints.
TEST_F(ImpressaoFormularioTest, ImprimeAsNotasEmDigitacaoEMarcaImpressas)
{
    ScriptedDialogs dialogos;
    janela_->imprimirNotasFormulario(Seleciona({601, 602}));
    // The failure message shows the boxes that appeared, which usually tell why the printing
    // stopped.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(impressao_.chamadas,
              (QStringList{"confirma 7001", "Custom 18x18", "imprime 601", "Custom 18x18", "imprime 602"}));
    EXPECT_EQ(Situacoes("601, 602"), QStringLiteral("AA"));
}

TEST_F(ImpressaoFormularioTest, ImpressoraDaPreferenciaDoUsuarioSemEspacos)
{
    struct Caso {
        const char* gravada;
        const char* chamada;
    };
    // The first case must lose the spaces around the name but keep the one inside it. The second
    // is blank after trimming and has to count as no printer, not as a printer without a name.
    for (const Caso& c : {Caso{"  Matricial Expedição  ", "imprime 601 em Matricial Expedição"},
                          Caso{"   ", "imprime 601"}}) {
        // The old preferences are removed first, so each round has a single row to read.
        Executa(QStringLiteral("DELETE FROM korva.usuario_preferencias; INSERT INTO korva.usuario_preferencias "
                               "VALUES (7, 1, '%1', 10)")
                    .arg(QString::fromUtf8(c.gravada)));
        // The window already exists when the row is written, so it has to be told to read the
        // preferences again.
        janela_->carregarPreferenciasUsuario();
        impressao_.chamadas.clear();
        // The round before left 601 printed, and a printed invoice would be refused; it goes back
        // to typing for this round.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 601"));
        ScriptedDialogs dialogos;
        janela_->imprimirNotasFormulario(Seleciona({601}));
        EXPECT_EQ(impressao_.chamadas, (QStringList{"confirma 7001", "Custom 18x18", QString::fromUtf8(c.chamada)}));
    }
}

TEST_F(ImpressaoFormularioTest, NumeroNaoConfirmadoNaoImprime)
{
    impressao_.confirma = false;
    ScriptedDialogs dialogos;
    janela_->imprimirNotasFormulario(Seleciona({601, 602}));
    // The refused number ends the whole print, not just the first invoice: no form size is set and
    // 602 is left alone as well.
    EXPECT_EQ(impressao_.chamadas, QStringList{"confirma 7001"});
    EXPECT_EQ(Situacoes("601, 602"), QStringLiteral("DD"));
}

TEST_F(ImpressaoFormularioTest, CategoriaSemLayoutParaDepoisDasAnteriores)
{
    // 605 comes after 603 in the selection's order (the grid's, by number).
    Executa(QStringLiteral("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, "
                           "codigo_empresa, tipo_documento, numero_documento, serie, data_emissao, origem, categoria) "
                           "VALUES (605, 0, 'D', 1, 2, '1', 7005, '1', DATE '2024-05-10', 'A', 11)"));
    ScriptedDialogs dialogos;
    // 605 has a layout and would print if its turn came. That it stays in typing shows the run
    // stops at 603 and does not skip over it.
    janela_->imprimirNotasFormulario(Seleciona({601, 602, 603, 605}));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Layout não cadastrado na Categoria VENDA! Por favor, verifique!")});
    EXPECT_EQ(impressao_.chamadas, (QStringList{"confirma 7001", "Custom 18x18", "imprime 601", "Custom 18x18", "imprime 602"}));
    // In order of id: 601 and 602 printed, 603 and 605 still in typing. What was already printed
    // is not undone.
    EXPECT_EQ(Situacoes("601, 602, 603, 605"), QStringLiteral("AADD"));
}

TEST_F(ImpressaoFormularioTest, SelecoesRecusadas)
{
    {
        ScriptedDialogs dialogos;
        // 601 could be printed by itself, but one invoice outside typing refuses the whole
        // selection, before the number is even asked for.
        janela_->imprimirNotasFormulario(Seleciona({601, 604}));
        EXPECT_EQ(dialogos->Texts(), QStringList{kDigitacao});
    }
    {
        ScriptedDialogs dialogos;
        janela_->imprimirNotasFormulario(Seleciona({}));
        EXPECT_EQ(dialogos->Texts(), QStringList{kSelecione});
    }
    EXPECT_TRUE(impressao_.chamadas.isEmpty()) << impressao_.chamadas.join(u'|').toStdString();
    EXPECT_EQ(Situacoes("601, 604"), QStringLiteral("DA"));
}

TEST_F(ImpressaoFormularioTest, CinquentaImprimemCinquentaEUmaNao)
{
    // Creates invoices 701 to 751 with numbers 8001 to 8051, all in typing and with a layout, so
    // the count is the only reason left for a refusal.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, origem, valor_total, categoria)
SELECT 700 + g, 0, 'D', 1, 2, '1', 8000 + g, '1', DATE '2024-05-10', 'A', 1.00, 11 FROM generate_series(1, 51) g;
)SQL"));
    QList<int> cinquentaEUma;
    for (int i = 1; i <= 51; ++i)
        cinquentaEUma << 700 + i;
    {
        ScriptedDialogs dialogos;
        janela_->imprimirNotasFormulario(Seleciona(cinquentaEUma));
        EXPECT_EQ(dialogos->Texts(), QStringList{kMaximo});
        EXPECT_TRUE(impressao_.chamadas.isEmpty());
    }
    // Drops 751, the last id added, which leaves exactly 50.
    cinquentaEUma.removeLast();
    ScriptedDialogs dialogos;
    janela_->imprimirNotasFormulario(Seleciona(cinquentaEUma));
    // Counts the prints only; the "confirma" and "Custom" entries do not contain the word.
    EXPECT_EQ(impressao_.chamadas.filter(QStringLiteral("imprime")).size(), 50);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 701 AND 750 "
                    "AND situacao = 'A'"),
              QStringLiteral("50"));
    // The invoice left out of the selection must not be touched by the run.
    EXPECT_EQ(Situacoes("751"), QStringLiteral("D"));
}

// The situation of the second invoice refused: the first stays printed, the
// second is neither printed nor written, and the log says so.
TEST_F(ImpressaoFormularioTest, FalhaAoMarcarImpressaNaoGravaEPara)
{
    // Makes writes to the invoice table fail for row 602 only, so 601 can go through in the same
    // run.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal"),
                                     QStringLiteral("NEW.id_nota_fiscal = 602"));
    ScriptedDialogs dialogos;
    janela_->imprimirNotasFormulario(Seleciona({601, 602}));
    EXPECT_EQ(Situacoes("601, 602"), QStringLiteral("AD"));
    // After "imprime 601" there is not even a form size for 602: the situation is written first
    // and the form comes after it. Printing first would leave a sheet on paper for an invoice the
    // database still has in typing.
    EXPECT_EQ(impressao_.chamadas, (QStringList{"confirma 7001", "Custom 18x18", "imprime 601"}));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(
        QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ")))
        << janela_->RichProgresso->toPlainText().toStdString();
    // Calls the step by itself: there the failure must reach the caller as an exception, while the
    // full run above writes it to the log.
    try {
        janela_->setarSituacaoNotaImpressa(602);
        ADD_FAILURE() << "the refusal was not raised";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r")))
            << e.Message().toStdString();
        // The database's own message has to come along after the fixed text, so the cause is not
        // lost.
        EXPECT_TRUE(e.Message().contains(falha.Mensagem())) << e.Message().toStdString();
    }
    EXPECT_EQ(Situacoes("602"), QStringLiteral("D"));
}

// A form the printer refuses gives its invoice back to typing; the ones
// printed before stay printed.
TEST_F(ImpressaoFormularioTest, FormularioQueFalhaVoltaADigitacao)
{
    // The failure comes inside the print, after 602 has been marked as printed. Its D at the end
    // therefore has to come from a step that takes the mark back.
    impressao_.aoImprimir = [](qint64 id) {
        if (id == 602)
            throw platform::Exception(QStringLiteral("Impressora desligada"));
    };
    ScriptedDialogs dialogos;
    janela_->imprimirNotasFormulario(Seleciona({601, 602}));
    EXPECT_EQ(Situacoes("601, 602"), QStringLiteral("AD"));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(QStringLiteral("Impressora desligada")))
        << janela_->RichProgresso->toPlainText().toStdString();
}

// The panel's buttons wait while the forms print and come back afterwards.
TEST_F(ImpressaoFormularioTest, BotoesDoPainelEsperamAImpressao)
{
    // The form button depends on the page shown, so the romaneio page has to be in front before
    // the buttons are set.
    janela_->PageControl1->setCurrentWidget(janela_->TabSheetRomaneio);
    // Switches the buttons on first; had they been off from the start, finding them off during the
    // print would prove nothing.
    janela_->habilitaControlesImpressao(true, false);
    QList<bool> durante;
    // Runs from within the print, the one moment at which the state in between can be seen.
    impressao_.aoImprimir = [this, &durante](qint64) {
        durante << janela_->BtnImprimeFormulario->isEnabled() << janela_->BtnCancelaIntegral->isEnabled()
                << janela_->BtnCancelaFormulario->isEnabled();
    };
    ScriptedDialogs dialogos;
    janela_->imprimirNotasFormulario(Seleciona({601}));
    EXPECT_EQ(durante, (QList<bool>{false, false, false}));
    EXPECT_TRUE(janela_->BtnImprimeFormulario->isEnabled());
    EXPECT_TRUE(janela_->BtnCancelaIntegral->isEnabled());
    EXPECT_TRUE(janela_->BtnCancelaFormulario->isEnabled());
}

// Two clerks print the same invoice: this session waits for the other's
// lock, finds the invoice printed, and prints nothing of the selection.
TEST_F(ImpressaoFormularioTest, DoisEscriturariosImprimemAMesmaNota)
{
    // A second connection plays the other clerk. Its transaction stays open after the UPDATE, and
    // so it holds the lock on row 601.
    PGconn* outro = korva::test::Connect();
    PQclear(PQexec(outro, "BEGIN; UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 601"));
    // The commit has to come from another thread, because this one will be waiting for the lock
    // inside imprimirNotasFormulario and could not release it. The 400 ms give the window time to
    // reach that wait.
    std::thread confirma([outro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outro, "COMMIT"));
    });
    ScriptedDialogs dialogos;
    janela_->imprimirNotasFormulario(Seleciona({601, 602}));
    // Joined before the connection is closed, since the thread still uses it.
    confirma.join();
    PQfinish(outro);
    // The number is confirmed before the lock is met, so that call is there; after it nothing
    // prints. 602 was free and stays in typing all the same, because the run stops.
    EXPECT_EQ(impressao_.chamadas, QStringList{"confirma 7001"});
    EXPECT_EQ(Situacoes("601, 602"), QStringLiteral("AD"));
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().contains(
        QStringLiteral("Atenção! A Nota 7001 não está mais em digitação: outro usuário já a imprimiu.")))
        << janela_->RichProgresso->toPlainText().toStdString();
}

// Two clerks cancel the same printed invoice: the second waits for the
// first's lock, finds it cancelled and is refused; one cancellation only.
TEST_F(ImpressaoFormularioTest, DoisEscriturariosCancelamAMesmaNotaImpressa)
{
    // Sets the reason and the other data that cancelarNotaImpressa uses; it has to come before the
    // cancel and holds for all the rounds.
    janela_->dadosCancelamento(QStringLiteral("Nota impressa com erro de digitação"), QStringLiteral("D"), 1, 0, 0, true);
    // Repeated because the outcome depends on how two sessions meet: a check made before the lock
    // is taken could pass in one round and let a second cancellation through in another.
    for (int rodada = 0; rodada < 20; ++rodada) {
        // Takes 604 back to printed with no cancellation, so each round starts from the same state
        // and the count of one below belongs to it.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 604; "
                               "TRUNCATE korva_nfe.nota_fiscal_cancelamento"));
        PGconn* outro = korva::test::Connect();
        // The other clerk cancels through the database's function and leaves the transaction open,
        // so until the commit this session still reads 604 as printed.
        PQclear(PQexec(outro, "BEGIN; SELECT pkg_nota_fiscal.cancelar_nfe(604, 0, 'Cancelada pelo outro usuário', "
                              "localtimestamp, 'D', NULL, NULL)"));
        std::thread confirma([outro] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            PQclear(PQexec(outro, "COMMIT"));
        });
        ScriptedDialogs dialogos;
        janela_->cancelarNotaImpressa(604);
        confirma.join();
        PQfinish(outro);
        EXPECT_EQ(dialogos->Texts(), QStringList{kImpressa}) << rodada;
        // The refusal by itself is not enough: a second row here would mean that the window had
        // written its cancellation and only then complained.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.nota_fiscal_cancelamento WHERE id_nota_fiscal = 604"),
                  QStringLiteral("1"))
            << rodada;
        EXPECT_EQ(Situacoes("604"), QStringLiteral("C"));
    }
}

TEST_F(ImpressaoFormularioTest, CancelaSomenteNotaImpressa)
{
    janela_->dadosCancelamento(QStringLiteral("Nota impressa com erro de digitação"), QStringLiteral("D"), 1, 0, 0, true);
    {
        ScriptedDialogs dialogos;
        // 601 is still in typing: it was not printed, so there is nothing to cancel and the
        // invoice has to stay as it is.
        janela_->cancelarNotaImpressa(601);
        EXPECT_EQ(dialogos->Texts(), QStringList{kImpressa});
    }
    EXPECT_EQ(Situacoes("601"), QStringLiteral("D"));
    ScriptedDialogs dialogos;
    janela_->cancelarNotaImpressa(604);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Situacoes("604"), QStringLiteral("C"));
}

TEST_F(ImpressaoFormularioTest, FalhaNoCancelamentoDesfazTudo)
{
    // Without a condition the failure hits any row written to this table, so the cancellation
    // breaks at the point where its record is stored.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal_cancelamento"));
    janela_->dadosCancelamento(QStringLiteral("Nota impressa com erro de digitação"), QStringLiteral("D"), 1, 0, 0, true);
    ScriptedDialogs dialogos;
    EXPECT_THROW(janela_->cancelarNotaImpressa(604), platform::Exception);
    // Invoice and cancellation have to change together. A "C" here without its record would be a
    // cancelled invoice with no reason kept.
    EXPECT_EQ(Situacoes("604"), QStringLiteral("A"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.nota_fiscal_cancelamento"), QStringLiteral("0"));
    // Here the failure reaches the caller as an exception only; the box belongs to the country
    // tested next.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}

// In that country the failure is also said in a box pointing at the log.
TEST_F(ImpressaoFormularioTest, FalhaNoCancelamentoNoPais5860MostraOAviso)
{
    // Set after SetUp has already created the window, so this passes only if the country is read
    // later than that.
    Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = 5860"));
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal_cancelamento"));
    janela_->dadosCancelamento(QStringLiteral("Nota impressa com erro de digitação"), QStringLiteral("D"), 0, 0, 0, true);
    ScriptedDialogs dialogos;
    // The box comes in addition to the exception and does not replace it, and the invoice stays
    // printed as in the case before.
    EXPECT_THROW(janela_->cancelarNotaImpressa(604), platform::Exception);
    EXPECT_EQ(dialogos->Texts(), QStringList{formulario::ErroCancelamentoPais5860()});
    EXPECT_EQ(Situacoes("604"), QStringLiteral("A"));
}

// "Formulário" on the NF-e page of printed invoice 604: the question, the real
// cancellation dialog asked for a form reprint, the database cancellation.
TEST_F(ImpressaoFormularioTest, BotaoFormularioCancelaPeloDialogo)
{
    // Opens the NF-e page's query on 604, the invoice this page's cancel acts on.
    janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(604);
    janela_->Q_NFe.Open();
    auto* pc = janela_->PageControl1;
    // Hides the other tabs, which leaves the NF-e page as the current one.
    for (int i = 0; i < pc->count(); ++i)
        pc->setTabVisible(i, pc->widget(i) == janela_->TabSheetNFe);
    // Starts at a value the dialog is not expected to hold, so the 1 checked below can only have
    // been read from the dialog.
    int reimpressaoPedida = -1;
    ScriptedDialogs dialogos;
    // The answers are queued before the click, because the click does not return until the
    // question and the dialog are done.
    dialogos->Answer(mrYes);
    dialogos->AnswerModal<TF_eDocCancelamento>([&reimpressaoPedida](TF_eDocCancelamento& d) {
        reimpressaoPedida = d.imprime;
        d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Nota impressa com erro de digitação"));
        // Presses the dialog's own OK, so its checks run too. Returning mrNone adds no other
        // result to the one that click gives.
        d.btnOKClick();
        return mrNone;
    });
    // Away from the romaneio page the button is off, and click() does nothing on a disabled
    // button.
    janela_->BtnCancelaFormulario->setEnabled(true);
    janela_->BtnCancelaFormulario->click();
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join(u';').toStdString();
    ASSERT_FALSE(dialogos->Texts().isEmpty());
    EXPECT_EQ(dialogos->Texts().first(), QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"));
    EXPECT_EQ(reimpressaoPedida, 1);
    EXPECT_EQ(Situacoes("604"), QStringLiteral("C"));
    // The reprint asked for in the dialog has to reach the stored cancellation, not just the
    // dialog's field.
    EXPECT_EQ(Valor("SELECT reimprime_nota FROM korva_nfe.nota_fiscal_cancelamento WHERE id_nota_fiscal = 604"),
              QStringLiteral("1"));
    // Back at the end; "Formulário" off outside the romaneio page.
    EXPECT_TRUE(janela_->BtnCancelaIntegral->isEnabled());
    // The button was switched on by hand above; finding it off shows that the run sets the buttons
    // again by the page and does not just restore what it found.
    EXPECT_FALSE(janela_->BtnCancelaFormulario->isEnabled());
}

TEST_F(ImpressaoFormularioTest, FormularioHabilitadoSoNoRomaneio)
{
    // The same call, (true, false), is made on two pages. Only the page differs, so it alone
    // accounts for the form button going off.
    janela_->PageControl1->setCurrentWidget(janela_->TabSheetRomaneio);
    janela_->habilitaControlesImpressao(true, false);
    EXPECT_TRUE(janela_->BtnCancelaFormulario->isEnabled());
    EXPECT_TRUE(janela_->BtnCancelaIntegral->isEnabled());
    janela_->PageControl1->setCurrentWidget(janela_->TabSheetNFe);
    janela_->habilitaControlesImpressao(true, false);
    EXPECT_FALSE(janela_->BtnCancelaFormulario->isEnabled());
    // With the arguments swapped, cancelling goes off while the documents and receipt buttons,
    // those of the panel included, come on.
    janela_->habilitaControlesImpressao(false, true);
    EXPECT_FALSE(janela_->BtnCancelaIntegral->isEnabled());
    EXPECT_TRUE(janela_->btnDocumentos->isEnabled());
    EXPECT_TRUE(janela_->btnComprovantes->isEnabled());
    EXPECT_TRUE(janela_->btnDocumentosPy->isEnabled());
    EXPECT_TRUE(janela_->btnComprovantePy->isEnabled());
    janela_->habilitaControlesImpressao(false, false);
    EXPECT_FALSE(janela_->btnDocumentosPy->isEnabled());
    EXPECT_FALSE(janela_->btnComprovantePy->isEnabled());
}

// The panel's Extras sit on the panel itself (Panel1 is hidden without NF-e)
// and run the window's receipt action.
TEST_F(ImpressaoFormularioTest, ExtrasDoPainelRodamAsAcoesDaJanela)
{
    // Looks the widget up by object name below the panel and returns its caption. Neither a
    // missing widget nor one of another kind passes either cast, so both give "<ausente>" and a
    // readable failure instead of a null pointer.
    const auto texto = [this](const char* nome) {
        auto* w = janela_->Pnl_Impressao->findChild<QWidget*>(QString::fromLatin1(nome));
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<QPushButton*>(w))
            return b->text();
        return QStringLiteral("<ausente>");
    };
    EXPECT_EQ(texto("lblFormulario"), QStringLiteral("Operações"));
    EXPECT_EQ(texto("lblCancelamentoImpressao"), QStringLiteral("Cancelamento"));
    EXPECT_EQ(texto("lblExtrasImpressao"), QStringLiteral("Extras"));
    EXPECT_EQ(texto("btnComprovantePy"), QStringLiteral("Comprovante"));
    EXPECT_EQ(texto("btnDocumentosPy"), QStringLiteral("Documentos"));
    // findChild also finds widgets nested deeper, so the direct parent is checked separately.
    EXPECT_EQ(janela_->btnComprovantePy->parentWidget(), janela_->Pnl_Impressao);
    EXPECT_EQ(janela_->btnDocumentosPy->parentWidget(), janela_->Pnl_Impressao);

    // Nothing selected: the receipt action's own refusal, from the panel's button.
    Seleciona({});
    ScriptedDialogs dialogos;
    // Hides the other panel, as in a company without NF-e: the button must work without it.
    janela_->Panel1->setVisible(false);
    janela_->btnComprovantePy->setEnabled(true);
    janela_->btnComprovantePy->click();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!")});
}

// The installation's confirmation: the real dialog, OK only with the expected number.
class ConfirmacaoNumeroTest : public teste_edoc::EDocFixture {};

// This fixture has no ImpressaoGravada, so the printing registered here is the installation's own
// and its real dialog comes up.
TEST_F(ConfirmacaoNumeroTest, SoONumeroEsperadoConfirma)
{
    korva::impressao::ImpressaoNotaFormulario& instalada = korva::impressao::ImpressaoNotaFormularioRegistrada();
    // The user types a number and presses OK; refused, the user closes the dialog.
    const auto responde = [](ScriptedDialogs& dialogos, const QString& digitado, ModalResult depois) {
        // The values are captured by copy, because the handler runs when the dialog opens, after
        // responde has returned.
        dialogos->AnswerModal<TF_eDocValidaNumeroNota>([digitado, depois](TF_eDocValidaNumeroNota& d) {
            // The number expected is handed to the dialog before the user types anything.
            EXPECT_EQ(d.v_numero_nota, 7001.0);
            d.Edit1->setText(digitado);
            d.SpeedButton2Click();
            return depois;
        });
    };
    {
        ScriptedDialogs dialogos;
        // A wrong number leaves the dialog open after OK, so the script has to close it with
        // mrCancel, and that must count as not confirmed.
        responde(dialogos, QStringLiteral("7002"), mrCancel);
        EXPECT_FALSE(instalada.ConfirmaNumeroNota(7001));
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts()[0].startsWith(QStringLiteral("O Número de Documento informado (7002)")))
            << dialogos->Texts()[0].toStdString();
    }
    ScriptedDialogs dialogos;
    // With the right number OK closes the dialog by itself, so the script adds no result of its
    // own.
    responde(dialogos, QStringLiteral("7001"), mrNone);
    EXPECT_TRUE(instalada.ConfirmaNumeroNota(7001));
}

}  // namespace
