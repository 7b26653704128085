// Undoing the billing of a load list's marked orders: the rules alone and the
// romaneio page's button through the real window.
#include "tests/edocs/EDocFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/RegrasDesfazFaturamento.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"
#include "src/edocs/ClienteManager.h"

#include <QPushButton>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
namespace desfaz = korva::edoc::desfaz;

namespace {

// Checks the undo of a load list's billing at two levels. The plain rules run against a recorder
// of steps, and the page runs against database rows rebuilt for each test, with its dialogs
// answered by script. The page tests go through NaPagina, which opens load list 70 and runs the
// test's body while the window is modal; the tables are read once it has closed. Between them they
// cover which questions come up, what each order's transaction takes back with it, and how the run
// stops on an error or on another session's change.
const QString kPergunta = QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
const QString kReentrega =
    QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
const QString kConcluido = QStringLiteral("Processamento Concluído!");

TEST(RegrasDesfazFaturamento, PerguntaDeReentrega)
{
    struct Caso {
        int doRomaneio, marcadas;
        bool pergunta;
    };
    // The first number counts the re-deliveries on the load list, the second those marked. The
    // question comes whenever they differ, not just when fewer are marked: 1 and 3 asks too, while
    // 2 and 2 does not.
    for (const Caso& c : {Caso{0, 0, false}, Caso{2, 2, false}, Caso{2, 1, true}, Caso{2, 0, true}, Caso{1, 3, true}})
        EXPECT_EQ(desfaz::PerguntaReentrega(c.doRomaneio, c.marcadas), c.pergunta) << c.doRomaneio << "/" << c.marcadas;
}

// Writes each step down as text in the order it is called, so a test can compare the whole
// sequence at once. Nothing touches a database.
class PassosGravados : public desfaz::PassosDesfazFaturamento {
public:
    QStringList passos;
    // The answer ControlesIcmsSt gives; a test sets it before the run to choose how many control
    // rows the invoice appears to have.
    int controles = 0;
    void ReclassificaRomaneio(qint64 r) override { passos << QStringLiteral("reclassifica %1").arg(r); }
    void DesfazFaturamentoPedido(qint64 r, qint64 p) override { passos << QStringLiteral("desfaz %1/%2").arg(r).arg(p); }
    int ControlesIcmsSt(qint64 n) override
    {
        passos << QStringLiteral("controles %1").arg(n);
        return controles;
    }
    void AtualizaUnidadesIcmsSt(qint64 n) override { passos << QStringLiteral("atualiza %1").arg(n); }
    void ExcluiControleIcmsSt(qint64 n) override { passos << QStringLiteral("exclui %1").arg(n); }
};

TEST(RegrasDesfazFaturamento, PassosDeUmPedido)
{
    PassosGravados comControle;
    // The count sets how often the units are recomputed: 2 gives two "atualiza 2104" steps,
    // followed by a single "exclui 2104" that comes last.
    comControle.controles = 2;
    desfaz::DesfazPedido({70, 84, 2104, false}, comControle);
    EXPECT_EQ(comControle.passos, (QStringList{"reclassifica 70", "desfaz 70/84", "controles 2104", "atualiza 2104",
                                               "atualiza 2104", "exclui 2104"}));
    PassosGravados semControle;
    // With the count left at 0 the run still asks for the controls, but neither recomputes nor
    // removes anything.
    desfaz::DesfazPedido({70, 81, 2101, false}, semControle);
    EXPECT_EQ(semControle.passos, (QStringList{"reclassifica 70", "desfaz 70/81", "controles 2101"}));
    // A re-delivery order leaves the retained ICMS-ST control alone.
    PassosGravados reentrega;
    // A control is made available on purpose: the missing "controles 2102" step then shows that
    // the re-delivery flag ends the run before the count is even asked for.
    reentrega.controles = 1;
    desfaz::DesfazPedido({70, 82, 2102, true}, reentrega);
    EXPECT_EQ(reentrega.passos, (QStringList{"reclassifica 70", "desfaz 70/82"}));
}

// Load list 70: orders 81 and 84 plain, 82 and 83 re-deliveries, each with
// its typed NF-e (1101..1104, numbers 5101..5104) and outgoing invoice
// (2101..2104). 81 and 82 have a title each. Invoice 2104 used 40 units of
// material 55 of purchase 7700 (100 bought), two other invoices 30 and 20;
// the re-delivery's invoice 2102 used 5 of material 56.
class DesfazFaturamentoTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        // The ids follow from g: g = 4 gives NF-e 1104 with number 5104, outgoing invoice 2104 and
        // order 84. The two titles are tied to their invoices in different ways, 9701 through the
        // relation table with its own invoice column null, 9702 directly, so the undo has to find
        // both. In the control rows the last two numbers are the units used and the units
        // available.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.controle_icmsst_retido, korva_fin.relacionamento_titulo_receber, korva_nfe.item_nota;
DELETE FROM korva_ven.pedido WHERE sequencial_pedido BETWEEN 81 AND 84;
DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 7700;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, valor_total, data_criacao)
SELECT 1100 + g, 0, 'D', 1, 1, '1', 5100 + g, '1', DATE '2024-05-10', 100, TIMESTAMP '2024-05-10 08:00:00'
  FROM generate_series(1, 4) g;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item) VALUES (1, 1101, 1), (2, 1104, 1);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, sequencial_pedido,
                                  id_nota_fiscal)
SELECT 2100 + g, 1, 70, 80 + g, 1100 + g FROM generate_series(1, 4) g;
INSERT INTO korva_ven.pedido (sequencial_pedido, reentrega) VALUES (81, 0), (82, 1), (83, 1), (84, 0);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (9701, NULL), (9702, 2102);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 9701, 2101);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) VALUES
    (77001, 7700, 55, 100), (77002, 7700, 56, 10);
INSERT INTO korva_ven.controle_icmsst_retido VALUES
    (1, 7700, 2104, 55, 40, 0), (2, 7700, 2201, 55, 30, 0), (3, 7700, 2202, 55, 20, 0), (4, 7700, 2102, 56, 5, 0);
)SQL"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        EDocFixture::TearDown();
    }

    // The page shown on load list 70; Corpo runs while it is open.
    void NaPagina(const std::function<void(TF_eDoc&)>& Corpo)
    {
        // The page empties its list of load lists when it closes.
        korva::LimpaClausulaIn(14);
        korva::InsereClausulaIn(14, 70.0);
        ScriptedDialogs dialogos;
        bool aberta = false;
        // The body runs inside the modal window. dialogos_ points at a local object and is set
        // only for that time, so tests may use it only within Corpo. ClearShown drops whatever was
        // shown while the page opened, so Texts() starts with the test's own dialogs.
        dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
            aberta = true;
            dialogos_ = &dialogos;
            dialogos->ClearShown();
            Corpo(j);
            dialogos_ = nullptr;
            return mrCancel;
        });
        janela_->gerenciarRomaneio();
        // Without this, a page that never opened would skip the body with all its expectations,
        // and the test would pass.
        EXPECT_TRUE(aberta);
    }

    // Takes the mark off one order's row through the page's own dataset; the rows arrive marked.
    // The cursor ends on the first row, so a click that worked from the current row and not from
    // the marks would pick the wrong order.
    static void Desmarca(TF_eDoc& j, int Pedido)
    {
        ASSERT_TRUE(j.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Pedido));
        j.Q_Romaneio.Edit();
        j.Q_Romaneio.FieldByName("SEL")->SetAsInteger(0);
        j.Q_Romaneio.Post();
        j.Q_Romaneio.First();
    }

    // The load list's orders still billed on it.
    QString Faturados()
    {
        // string_agg over no rows gives null; coalesce turns it into the empty text that stands
        // for "none billed".
        return Valor("SELECT coalesce(string_agg(sequencial_pedido::text, ',' ORDER BY sequencial_pedido), '') "
                     "FROM korva_mat.nota_saida WHERE sequencial_romaneio = 70");
    }
    // "id:used:available" of the control rows.
    QString Controles()
    {
        return Valor("SELECT string_agg(id_controle_icmsst_retido || ':' || unidades_utilizadas::int || ':' || "
                     "unidades_disponiveis::int, ',' ORDER BY id_controle_icmsst_retido) "
                     "FROM korva_ven.controle_icmsst_retido");
    }

    TF_eDoc* janela_ = nullptr;
    ScriptedDialogs* dialogos_ = nullptr;
};

TEST_F(DesfazFaturamentoTest, TodosMarcadosDesfeitosSemPerguntaDeReentrega)
{
    NaPagina([this](TF_eDoc& j) {
        EXPECT_TRUE(j.btnDesfazer->isVisible());
        EXPECT_EQ(j.btnDesfazer->text(), QStringLiteral("Desfazer Faturamento"));
        // Each order's undo finds the buttons off.
        QList<bool> ligados;
        // The window's own hook is kept so that the wrapper can still call it, and is put back
        // after the click because the wrapper refers to locals of this body.
        const auto reclassifica = j.ReclassificacaoRomaneio;
        j.ReclassificacaoRomaneio = [&](qint64 romaneio, const QString& operacao) {
            ligados << j.btnDesfazer->isEnabled() << j.btnEnvia->isEnabled() << j.btnCancela->isEnabled();
            reclassifica(romaneio, operacao);
        };
        (*dialogos_)->Answer(mrYes);
        j.btnDesfazer->click();
        j.ReclassificacaoRomaneio = reclassifica;
        // Four orders with three buttons read at each make 12 entries. The size matters: an empty
        // list would also satisfy the check that none was on.
        EXPECT_EQ(ligados.size(), 4 * 3);
        EXPECT_FALSE(ligados.contains(true));
        // Both re-deliveries are marked, 2 of 2, so the second question does not appear.
        EXPECT_EQ((*dialogos_)->Texts(), (QStringList{kPergunta, kConcluido}));
        EXPECT_TRUE(j.btnEnvia->isEnabled());
        EXPECT_TRUE(j.btnDesfazer->isEnabled());
    });
    EXPECT_EQ(Faturados(), QString());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 1101 AND 1104"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.item_nota"), "0");
    // Both titles go, the one tied through the relation table and the one tied directly.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (9701, 9702)"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.relacionamento_titulo_receber"), "0");
    // 100 bought, 30 and 20 used by the others: 50 left; 2104's rows gone;
    // the re-delivery's row untouched.
    EXPECT_EQ(Controles(), QStringLiteral("2:30:50,3:20:0,4:5:0"));
}

TEST_F(DesfazFaturamentoTest, ReentregaNaoMarcadaPergunta)
{
    struct Caso {
        ModalResult resposta;
        const char* faturados;
    };
    // The order of the cases matters: answering no leaves all four orders billed for the second
    // case, which then undoes three and leaves 83. The two queued answers go to the general
    // question first and the re-delivery question second.
    for (const Caso& c : {Caso{mrNo, "81,82,83,84"}, Caso{mrYes, "83"}}) {
        NaPagina([&](TF_eDoc& j) {
            Desmarca(j, 83);
            (*dialogos_)->Answer(mrYes);
            (*dialogos_)->Answer(c.resposta);
            j.btnDesfazerClick();
            QStringList esperados{kPergunta, kReentrega};
            if (c.resposta == mrYes)
                esperados << kConcluido;
            EXPECT_EQ((*dialogos_)->Texts(), esperados);
        });
        EXPECT_EQ(Faturados(), QString::fromLatin1(c.faturados));
    }
}

// The undo's button and texts, word for word, in the order a clerk meets
// them when a re-delivery order is left unmarked.
TEST_F(DesfazFaturamentoTest, TextosDoDesfazerFaturamento)
{
    // The texts are copied out of the page because the script of dialogs ends with NaPagina.
    QString botao;
    QStringList caixas;
    NaPagina([&](TF_eDoc& j) {
        botao = j.btnDesfazer->text();
        Desmarca(j, 83);
        (*dialogos_)->Answer(mrYes);
        (*dialogos_)->Answer(mrYes);
        j.btnDesfazer->click();
        caixas = (*dialogos_)->Texts();
    });
    // The expected texts are spelled out again instead of taken from the constants above, so
    // editing a constant does not change what is checked here. value() gives an empty text for a
    // box that never came, which fails its row without reading past the end; the count after the
    // loop catches a box too many.
    const struct {
        const char* onde;
        QString mostrado, esperado;
    } tabela[] = {
        {"botão", botao, QStringLiteral("Desfazer Faturamento")},
        {"pergunta", caixas.value(0), QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")},
        {"reentrega", caixas.value(1),
         QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja "
                        "continuar?")},
        {"fim", caixas.value(2), QStringLiteral("Processamento Concluído!")},
    };
    for (const auto& t : tabela)
        EXPECT_EQ(t.mostrado, t.esperado) << t.onde;
    EXPECT_EQ(caixas.size(), 3);
}

TEST_F(DesfazFaturamentoTest, SoOPedidoMarcadoComOsControlesDaSuaNota)
{
    // The list's first row (81) has no control rows; the marked 84 has.
    // Neither re-delivery marked: the question comes.
    NaPagina([this](TF_eDoc& j) {
        // This leaves 2 re-deliveries on the list and 0 marked, and the cursor on 81, whose
        // invoice has no control rows.
        for (int p : {81, 82, 83})
            Desmarca(j, p);
        (*dialogos_)->Answer(mrYes);
        (*dialogos_)->Answer(mrYes);
        j.btnDesfazerClick();
        EXPECT_EQ((*dialogos_)->Texts(), (QStringList{kPergunta, kReentrega, kConcluido}));
        // The order's mark is put back on the rows still listed: none of 84.
        EXPECT_FALSE(j.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 84));
    });
    EXPECT_EQ(Faturados(), QStringLiteral("81,82,83"));
    // The same result as undoing all four: of the list's invoices, only 2104 has its control rows
    // recomputed and removed. Row 1 goes and row 2 shows the 100 - 30 - 20 = 50 units left.
    EXPECT_EQ(Controles(), QStringLiteral("2:30:50,3:20:0,4:5:0"));
    // Order 81 stays billed, so the link of title 9701 to its invoice stays too.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.relacionamento_titulo_receber"), "1");
}

TEST_F(DesfazFaturamentoTest, NaoConfirmadoOuSemMarcaNadaMuda)
{
    NaPagina([this](TF_eDoc& j) {
        (*dialogos_)->Answer(mrNo);
        j.btnDesfazerClick();
        EXPECT_EQ((*dialogos_)->Texts(), QStringList{kPergunta});
        (*dialogos_)->ClearShown();
        for (int p : {81, 82, 83, 84})
            Desmarca(j, p);
        // The handler is called directly so that its exception reaches the test without passing
        // through Qt's signal dispatch. No answer to the question is queued, and only the warning
        // may be shown: the check for an empty selection comes before the confirmation.
        EXPECT_THROW(j.btnDesfazerClick(), platform::EAbort);
        EXPECT_EQ((*dialogos_)->Texts(), QStringList{QStringLiteral("Selecione uma nota para prosseguir!")});
    });
    EXPECT_EQ(Faturados(), QStringLiteral("81,82,83,84"));
    EXPECT_EQ(Controles(), QStringLiteral("1:40:0,2:30:0,3:20:0,4:5:0"));
}

TEST_F(DesfazFaturamentoTest, FalhaNoControleDesfazOPedidoInteiroEPara)
{
    // The last order's control removal refused: its undo and recompute go
    // back with it; the three before it stay undone.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.controle_icmsst_retido"),
                                     QStringLiteral("TG_OP = 'DELETE' AND OLD.sequencial_nota_saida = 2104"));
    NaPagina([this](TF_eDoc& j) {
        (*dialogos_)->Answer(mrYes);
        // The run switches this button off for its duration. Switching it on beforehand means that
        // finding it on after the failure shows its state was restored.
        j.btnEnvia->setEnabled(true);
        EXPECT_THROW(j.btnDesfazerClick(), std::exception);
        // The error leaves before the closing message, so the confirmation is the only dialog.
        EXPECT_EQ((*dialogos_)->Texts(), QStringList{kPergunta});
        EXPECT_TRUE(j.btnEnvia->isEnabled());
        EXPECT_TRUE(j.btnDocumentos->isEnabled());
        // The list read again, the remaining invoice marked.
        ASSERT_TRUE(j.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 84));
        EXPECT_EQ(j.Q_Romaneio.FieldByName("SEL")->AsInteger(), 1);
    });
    EXPECT_EQ(Faturados(), QStringLiteral("84"));
    // The recompute for 2104 comes before the refused removal, yet row 2 still has 0 units
    // available and not 50: the rollback took the recompute back as well.
    EXPECT_EQ(Controles(), QStringLiteral("1:40:0,2:30:0,3:20:0,4:5:0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1104"), "1");
}

// Two clerks: one sends order 81's NF-e (D → P, its transaction still open)
// while the other undoes the load list's billing. The undo waits for the
// invoice, finds it in processing and stops there, undoing nothing; one
// sent while the run goes on stops it at its order, the orders before it
// undone.
TEST_F(DesfazFaturamentoTest, NotaEnviadaPorOutroUsuarioNaoEDesfeita)
{
    // The first placeholder takes the NF-e's number and the second the order's, so order 81 gives
    // 5101 and 81.
    const QString emProcessamento = QStringLiteral(
        "Atenção! A NFe %1 do pedido %2 está em processamento no Manager e-Doc: o faturamento do pedido não foi "
        "desfeito.");
    korva::test::SessaoConcorrente outro;
    NaPagina([&](TF_eDoc& j) {
        // The update holds a lock on the invoice's row until its transaction ends, which is what
        // the undo runs into.
        outro.Executa("BEGIN; UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 1101 "
                      "AND situacao = 'D'");
        // The commit is arranged before the click because the click blocks this thread: the other
        // session sends it once it sees the page's connection waiting. Sent any earlier, it would
        // leave no wait to observe.
        outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
        (*dialogos_)->Answer(mrYes);
        // Caught by hand because the message is compared, not just the type. Going on without an
        // error is reported as a failure of its own.
        try {
            j.btnDesfazerClick();
            ADD_FAILURE() << "the undo went on";
        } catch (const std::exception& e) {
            EXPECT_EQ(korva::edoc::TextoDoErro(e), emProcessamento.arg(5101).arg(81));
        }
        EXPECT_EQ(outro.Aguarda(), "");
        EXPECT_TRUE(outro.ViuBloqueio()) << "the undo did not wait for the invoice";
        // The buttons come back after a refusal too, so the clerk can try again.
        EXPECT_TRUE(j.btnDesfazer->isEnabled());
    });
    EXPECT_EQ(Faturados(), QStringLiteral("81,82,83,84"));
    EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1101"), "P");

    // Order 84's invoice sent while the undo runs (after the selection's
    // check read it in typing): 81 to 83 are undone, 84 stays.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 1101"));
    NaPagina([&](TF_eDoc& j) {
        // Until the commit, a plain read in the page's session still sees 'D', so the check of the
        // selection lets order 84 through. The run meets the row's lock only on reaching 84, when
        // 81 to 83 are already done.
        outro.Executa("BEGIN; UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 1104 "
                      "AND situacao = 'D'");
        outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
        (*dialogos_)->Answer(mrYes);
        try {
            j.btnDesfazerClick();
            ADD_FAILURE() << "the undo went on";
        } catch (const std::exception& e) {
            EXPECT_EQ(korva::edoc::TextoDoErro(e), emProcessamento.arg(5104).arg(84));
        }
        EXPECT_EQ(outro.Aguarda(), "");
        EXPECT_TRUE(outro.ViuBloqueio()) << "the undo did not wait for the invoice";
    });
    // Each order has a transaction of its own, so stopping at 84 does not bring back the three
    // before it.
    EXPECT_EQ(Faturados(), QStringLiteral("84"));
    EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1104"), "P");
}

TEST_F(DesfazFaturamentoTest, ReclassificacaoDeCadaPedidoNaSuaTransacao)
{
    QList<qint64> romaneios;
    // Replaces the window's hook, so the test sees each call and can refuse one. The operation
    // passed is "D" each time.
    janela_->ReclassificacaoRomaneio = [&](qint64 r, const QString& operacao) {
        EXPECT_EQ(operacao, QStringLiteral("D"));
        // Noted before the throw, so the refused call counts too: two entries, both for load list
        // 70, show that the third order was never reached.
        romaneios << r;
        // A refused reclassification of the second order stops the run there.
        if (romaneios.size() == 2)
            throw platform::Exception(QStringLiteral("Erro ao comunicar com o WebHooks"));
    };
    NaPagina([this](TF_eDoc& j) {
        (*dialogos_)->Answer(mrYes);
        EXPECT_THROW(j.btnDesfazerClick(), platform::Exception);
    });
    EXPECT_EQ(romaneios, (QList<qint64>{70, 70}));
    // Reclassifying is an order's first step, so 82 is refused before anything of it is undone,
    // while 81 was already finished in its own transaction.
    EXPECT_EQ(Faturados(), QStringLiteral("82,83,84"));
}

TEST_F(DesfazFaturamentoTest, BotaoSoNaPaginaDoRomaneio)
{
    // The window is not open here, and isVisible() would be false for any child of a closed
    // window. isVisibleTo asks whether the button would show if the window did.
    EXPECT_FALSE(janela_->btnDesfazer->isVisibleTo(janela_));
}

}  // namespace
