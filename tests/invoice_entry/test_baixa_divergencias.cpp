/*
 * Clears the divergences of an incoming invoice from its detail window and checks what happens to
 * the invoice, the approval request, the webhook and the controls. The fixture leaves invoice 700
 * in situation 'V' with one warning. Apart from the test of the justification dialog itself, the
 * tests queue the dialog answers, open the invoice with Altera and click b_baixar, in that order,
 * because the dialogs run inside the click. A direct clearance ends in 'F' and one webhook report,
 * while the workflow keeps 'V' and records a pending request.
 */
#include "tests/invoice_entry/FechamentoFixture.h"

#include "src/foundation/forms/U_Login_Confirmacao.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Baixar.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"

#include <QPlainTextEdit>
#include <QToolButton>

namespace teste_nota_entrada {
namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Invoice 700 with one warning: its unit value is above the order's.
class BaixaDivergenciasTest : public FechamentoFixture {
protected:
    void SetUp() override
    {
        FechamentoFixture::SetUp();
        GravaNota(700);
        // The item's 11 against the order's 10 is the difference that validation reports.
        Item(700, 1, "10", "11");
        Ordem(700, 1, "10", "0", "10");
        // Validation needs the item and the order in place, so it runs after both. The situation
        // is then set by hand, which spares the tests a first attempt at closing.
        Executa("SELECT pkg_nota_entrada.validar_nota(700); UPDATE korva_mat.nota_entrada SET situacao = 'V'");
        // Gives the window an integration and a composed item to report. The tests that click
        // b_baixar replace the sender through ContaWebhook, so the address stored here is not
        // contacted by them.
        Executa("INSERT INTO korva_mat.integracao_api VALUES (1, 'MarvessaWebhooks', 'http://127.0.0.1:9', NULL, NULL);"
                "INSERT INTO korva_mat.integracao_recurso VALUES (1, 1, 'Reclassificacao', 'reclassificacao');"
                "INSERT INTO korva_mat.item_entrada_composto VALUES (1, 700, 1, 500, 510, 4, 2, 120.5)");
    }

    // Counts the webhook's reports while the window is open.
    void ContaWebhook(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        // The sender belongs to one window, so every newly opened window needs this call again.
        // Only the operation is kept, and "OK" lets the caller go on as after an accepted report.
        d.Webhook.Envia = [this](const QString&, const QString& operacao) {
            envios_ << operacao;
            return QStringLiteral("OK");
        };
    }

    // Queues one answer for the justification dialog. The text is captured by value because the
    // lambda runs later, during the click, when the caller's argument may be gone.
    static void Justifica(ScriptedDialogs& dialogos, const QString& texto)
    {
        dialogos->AnswerModal<TF_Consulta_Divergencia_Baixar>([texto](TF_Consulta_Divergencia_Baixar& f) {
            f.Memo1->setPlainText(texto);
            return mrOk;
        });
    }

    // Grows across all windows of one test and starts empty in the next, since each test gets its
    // own fixture object.
    QStringList envios_;
};

// Shows the form without running it modally, so its state can be examined between two clicks. An
// empty justification gives a message and leaves the dialog open with no mrOk.
TEST_F(BaixaDivergenciasTest, JustificativaVaziaMantemODialogo)
{
    ScriptedDialogs dialogos;
    std::unique_ptr<TF_Consulta_Divergencia_Baixar> f(CreateForm<TF_Consulta_Divergencia_Baixar>(nullptr));
    f->show();
    f->B_OK->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{"Justificativa inválida !"});
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->GetModalResult(), mrOk);
    // The limit also holds for text set by code: 300 characters are cut to 250, and the shortened
    // text is accepted.
    f->Memo1->setPlainText(QString(300, u'x'));
    EXPECT_EQ(f->Memo1->toPlainText().size(), 250);
    f->B_OK->click();
    EXPECT_EQ(f->GetModalResult(), mrOk);
}

TEST_F(BaixaDivergenciasTest, BaixaDiretaFechaComUsuarioDataEJustificativaEEnviaOWebhookUmaVez)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ContaWebhook(d);
        ASSERT_TRUE(d.Controle("b_baixar")->isEnabled());
        Justifica(dialogos, "Preço acertado com o comprador");
        d.Controle<QToolButton>("b_baixar")->click();
        // The button changes in the window that is still open, without loading the invoice again.
        EXPECT_EQ(d.b_conferir_nota->text(), "&Reabrir Nota");
    });
    // Both sides are cut to the minute, so the seconds that pass between saving and checking do
    // not matter. The user and the time come from the database's own functions, not from the
    // machine running the test.
    EXPECT_EQ(Valor("SELECT situacao || '|' || usuario_baixa_divergencia || '|' || "
                    "to_char(data_baixa_divergencia, 'YYYY-MM-DD HH24:MI') || '|' || justificativa_baixa_divergen "
                    "FROM korva_mat.nota_entrada"),
              "F|" + Valor("SELECT korva.usuario() || '|' || to_char(korva.agora(), 'YYYY-MM-DD HH24:MI')")
                  + "|Preço acertado com o comprador");
    // Comparing the whole list proves both the operation and that it was sent once.
    EXPECT_EQ(envios_, QStringList{"I"});
}

TEST_F(BaixaDivergenciasTest, CancelarJustificativaNaoMudaANota)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ContaWebhook(d);
        dialogos->AnswerModal<TF_Consulta_Divergencia_Baixar>([](TF_Consulta_Divergencia_Baixar&) { return mrCancel; });
        d.Controle<QToolButton>("b_baixar")->click();
    });
    // coalesce shows a missing justification as '-'; without it the whole concatenation would be
    // NULL. "V-" thus means that neither column changed.
    EXPECT_EQ(Valor("SELECT situacao || coalesce(justificativa_baixa_divergen, '-') FROM korva_mat.nota_entrada"), "V-");
    EXPECT_TRUE(envios_.isEmpty());
}

// One refused clearance: SQL that creates the obstacle, the answers to queue, and the complete
// list of messages expected. An empty list means that the window gives up silently.
struct CasoRecusaBaixa {
    const char* nome;
    const char* preparo;
    // Receives the dialogs as an argument because each case gets a fresh set, built after this
    // table.
    std::function<void(ScriptedDialogs&)> responde;
    QStringList mensagens;
};

TEST_F(BaixaDivergenciasTest, BaixaRecusada)
{
    const CasoRecusaBaixa casos[] = {
        {"recepção física no controle de estoque 2",
         "UPDATE korva.config_korva SET versao_controle_estoque = 2;"
         "INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, "
         "descricao, tipo, tipo_divergencia, situacao) VALUES (99, 700, 'Recepção', 'A', 'RF', 'N')",
         [](ScriptedDialogs&) {}, QStringList{"Não é possível baixar divergências do tipo Recepção Física."}},
        {"divergência obrigatória",
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
         "quantidade, unidade_entrada, valor_unitario_item) VALUES (nextval('korva_mat.sq_item_entrada'), 700, 1, 5, "
         "'KG', 11)",
         [](ScriptedDialogs&) {}, QStringList{"É necessário resolver todas as divergências do tipo \"Obrigatório!\""}},
        // Through the workflow nothing is asked of the approver while one stays.
        {"divergência obrigatória pelo workflow",
         "UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1;"
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
         "quantidade, unidade_entrada, valor_unitario_item) VALUES (nextval('korva_mat.sq_item_entrada'), 700, 1, 5, "
         "'KG', 11)",
         [](ScriptedDialogs&) {},
         QStringList{"Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
                     "\"Obrigatório!\""}},
        {"login não confirmado", "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, permite_baixar_divergencia_ne) VALUES (1, 1)",
         [](ScriptedDialogs& dialogos) {
             // No message is expected here: cancelling the login simply stops the clearance.
             dialogos->AnswerModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao&) { return mrCancel; });
         },
         QStringList{}},
        {"usuário sem permissão", "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, permite_baixar_divergencia_ne) VALUES (1, 1)",
         [](ScriptedDialogs& dialogos) {
             // Plays a login that succeeded as JOANA. No row in parametro_materiais_usuario_cp
             // names her in this case, so the refusal comes from the permission and not from the
             // login.
             dialogos->AnswerModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& f) {
                 f.conectou = true;
                 f.current_user = "JOANA";
                 return mrOk;
             });
         },
         QStringList{"ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, "
                     "aba Compras, sub-aba Usuários!"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Undoes what the cases set up, whichever ran before. Divergence 99 and quantity 5 mark
        // their rows; the fixture's own item has quantity 10 and is spared. A new case that
        // changes another table needs its reset here.
        Executa("DELETE FROM korva_mat.nota_entrada_divergencia WHERE id_nota_entrada_divergencia = 99;"
                "UPDATE korva.config_korva SET versao_controle_estoque = NULL;"
                "UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 0;"
                "DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 700 AND quantidade = 5;"
                "DELETE FROM korva_mat.parametro_materiais");
        Executa(caso.preparo);
        // Drops the list window of the previous case so that Altera starts afresh with the new
        // settings; the pointer is cleared because it would otherwise dangle.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ContaWebhook(d);
            caso.responde(dialogos);
            d.Controle<QToolButton>("b_baixar")->click();
            // No justification is queued in any case, since each refusal must come before that
            // dialog.
            EXPECT_EQ(dialogos->Texts(), caso.mensagens);
        });
        EXPECT_EQ(Valor("SELECT situacao || coalesce(justificativa_baixa_divergen, '-') FROM korva_mat.nota_entrada"),
                  "V-");
        // Matters most for the workflow case, where a refusal must not leave a request behind.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.aprovacao_divergencia_workflow"), "0");
    }
    EXPECT_TRUE(envios_.isEmpty());
}

TEST_F(BaixaDivergenciasTest, UsuarioPermitidoConfirmadoBaixa)
{
    // The user is stored as ' joana ' and logs in as "JOANA", so the permission check has to
    // ignore case and surrounding spaces.
    Executa("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, permite_baixar_divergencia_ne) VALUES (1, 1);"
            "INSERT INTO korva_mat.parametro_materiais_usuario_cp VALUES (1, ' joana ')");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ContaWebhook(d);
        dialogos->AnswerModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& f) {
            f.conectou = true;
            f.current_user = "JOANA";
            return mrOk;
        });
        // Queued after the login because the window asks in that order: first who is clearing,
        // then why.
        Justifica(dialogos, "ok");
        d.Controle<QToolButton>("b_baixar")->click();
    });
    EXPECT_EQ(Valor("SELECT situacao FROM korva_mat.nota_entrada"), "F");
}

TEST_F(BaixaDivergenciasTest, PeloWorkflowPedeAprovacaoETravaATela)
{
    Executa("UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ContaWebhook(d);
        Justifica(dialogos, "Aguardando o comprador");
        d.Controle<QToolButton>("b_baixar")->click();
        // Saving, leaving and starting a new invoice stay available while the approval is pending;
        // the controls that would alter or close this one are locked below.
        for (const char* livre : {"B_Novo", "B_Grava", "B_Sair"})
            EXPECT_TRUE(d.Controle(livre)->isEnabled()) << livre;
        EXPECT_TRUE(d.Controle("b_reabrir")->isEnabled());
        EXPECT_TRUE(d.ReabrirDivergncias1->isEnabled());
        for (const char* preso : {"b_baixar", "b_EnviarAnalise", "DBEdit7", "b_conferir_nota", "btnProtocolo"})
            EXPECT_FALSE(d.Controle(preso)->isEnabled()) << preso;
        EXPECT_FALSE(d.FecharNota1->isEnabled());
        // The two panels swap places. isHidden looks at the panel's own flag, so the result does
        // not depend on which tab is in front.
        EXPECT_TRUE(d.Controle("Panel36")->isHidden());
        EXPECT_FALSE(d.Controle("pnlWorkflow")->isHidden());
    });
    EXPECT_EQ(Valor("SELECT situacao || usuario FROM korva_mat.aprovacao_divergencia_workflow"),
              "P" + Valor("SELECT korva.usuario()"));
    // The justification is stored at once although the invoice stays in 'V'; closing is left to
    // the approval, and so no report has gone out yet.
    EXPECT_EQ(Valor("SELECT situacao || justificativa_baixa_divergen FROM korva_mat.nota_entrada"),
              "VAguardando o comprador");
    EXPECT_TRUE(envios_.isEmpty());

    // A rejected request gives the window back.
    Executa("UPDATE korva_mat.aprovacao_divergencia_workflow SET situacao = 'R'");
    delete lista_;
    lista_ = nullptr;
    ScriptedDialogs outra;
    Altera(outra, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Reads the request again and sets the controls from it: with the request at 'R', clearing
        // and closing are possible once more and b_reabrir is disabled.
        d.verificaWorkflow();
        EXPECT_TRUE(d.Controle("b_baixar")->isEnabled());
        EXPECT_TRUE(d.Controle("DBEdit7")->isEnabled());
        EXPECT_FALSE(d.Controle("b_reabrir")->isEnabled());
        EXPECT_TRUE(d.FecharNota1->isEnabled());
    });
}

}  // namespace
}  // namespace teste_nota_entrada
