// The returns wizard driven headless over a goods-return window double: the
// update of the returned order in one transaction, the reason, the
// instruction and title-payable steps and the ways out.
#include "tests/receivables/DevolucaoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/integrations/api/ExportacaoProdutosExpedidos.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_MotivoDevolucao.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using Assistente = TF_DevolucaoMercadoriaAssistente;

// Runs the wizard with its outer windows replaced by callbacks: the instructions call is recorded
// and the title-payable call returns a preset key. What the wizard decides is then read from
// contexto, from the recorded calls and from the tables.
class AssistenteDevolucaoTest : public teste_devolucao::DevolucaoFixture {
protected:
    // Shows the wizard modally and runs `passos` while it is up.
    void Mostra(ScriptedDialogs& dialogos, const std::function<void(Assistente&)>& passos)
    {
        // The wizard works on the test's own contexto, so the return type and the other inputs
        // have to be set before Mostra is called.
        std::unique_ptr<Assistente> assistente(CreateForm<Assistente>(contexto, nullptr));
        assistente->AbreInstrucoes = [this](const korva::devolucao::ChamadaInstrucoes& c) { instrucoes.push_back(c); };
        // Reads tituloPagar at the moment of the call, so a test can change it between two runs of
        // the wizard.
        assistente->AbreTituloPagar = [this](QObject*, korva::host::TF_DevolucaoMercadoria&) { return tituloPagar; };
        // Registered before ShowModal because that call blocks until the wizard closes. The
        // handler answers mrNone, so it closes nothing: passos has to end by finishing or
        // cancelling the wizard.
        dialogos->AnswerModal<Assistente>([&](Assistente& a) {
            passos(a);
            return mrNone;
        });
        assistente->ShowModal();
    }

    // Types the reason and leaves the box through Enter.
    static void Motivo(Assistente& a, const QString& codigo)
    {
        // Selecting everything makes the new digits replace the old ones: typing 99 after 2 gives
        // 99 and not 299. Real key events are used so that leaving the box through Enter runs the
        // wizard's own check.
        a.CurrencyEdit1->setFocus();
        a.CurrencyEdit1->selectAll();
        QTest::keyClicks(a.CurrencyEdit1, codigo);
        QTest::keyClick(a.CurrencyEdit1, Qt::Key_Return);
    }

    // Page 6 forward and page 0's update answered Yes.
    void AtualizaPedido(ScriptedDialogs& dialogos, Assistente& a)
    {
        // Expects the wizard on page 6 and a type whose next page is 0. The Yes is queued before
        // the click, since the question opens and is answered inside click(). Reason 1 is what the
        // tests later find in the tables.
        Motivo(a, QStringLiteral("1"));
        a.Avancar[6]->click();
        dialogos->Answer(mrYes);
        a.B_GerarPedido->click();
    }

    // The same number indexes Avancar, Voltar and Cancelar, so Avancar[5] is the forward button of
    // page 5.
    int Pagina(Assistente& a) { return a.Notebook1->currentIndex(); }

    // Shared by the test and the wizard, and still readable after the wizard is gone. GoogleTest
    // builds a new fixture for each test, but within one test the state carries over from one
    // Mostra to the next.
    teste_devolucao::ContextoDevolucao contexto;
    // Gains one entry per opening of the instructions and is not emptied by Mostra, so a test that
    // loops has to clear it before counting.
    std::vector<korva::devolucao::ChamadaInstrucoes> instrucoes;
    // Key of the title payable that the callback reports as created; 0 means that none was.
    double tituloPagar = 0;
};

TEST_F(AssistenteDevolucaoTest, AberturaPorTipo)
{
    {
        // Type 2 has no order to update, so it opens directly on page 5, where forward is already
        // the closing step and stays locked until the instruction has been opened.
        contexto.tipo = 2;
        ScriptedDialogs dialogos;
        Mostra(dialogos, [&](Assistente& a) {
            EXPECT_EQ(Pagina(a), 5);
            EXPECT_FALSE(a.Voltar[5]->isEnabled());
            EXPECT_FALSE(a.Avancar[5]->isEnabled());
            EXPECT_EQ(a.Avancar[5]->text(), QStringLiteral("&Concluir"));
            EXPECT_EQ(contexto.assistente_ativo, 1);
            // An instruction lets it finish.
            a.SpeedButton4->click();
            EXPECT_TRUE(a.Avancar[5]->isEnabled());
            a.Avancar[5]->click();
            EXPECT_FALSE(a.IsShowingModal());
        });
        // Checked after ShowModal has returned, when contexto holds the final outcome.
        EXPECT_TRUE(contexto.concluido);
    }
    // These types begin with the reason on page 6, with forward locked until a reason has been
    // entered.
    for (int tipo : {0, 5}) {
        contexto.tipo = tipo;
        ScriptedDialogs dialogos;
        Mostra(dialogos, [&](Assistente& a) {
            EXPECT_EQ(Pagina(a), 6);
            EXPECT_FALSE(a.Avancar[6]->isEnabled());
            EXPECT_FALSE(a.Voltar[0]->isEnabled());
            a.Cancelar[6]->click();
        });
    }
}

TEST_F(AssistenteDevolucaoTest, MotivoZeroPedeOMotivoEDesconhecidoPassaSemDescricao)
{
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        Motivo(a, QStringLiteral("0"));
        // The text is compared whole, including its trailing blank.
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("É necessário informar o motivo da Devolução! "));
        EXPECT_FALSE(a.Avancar[6]->isEnabled());
        Motivo(a, QStringLiteral("2"));
        EXPECT_EQ(a.Label16->text(), QStringLiteral("Quebra de peso"));
        EXPECT_TRUE(a.Avancar[6]->isEnabled());
        Motivo(a, QStringLiteral("99"));
        // The description of reason 2 has to disappear, or the unknown code 99 would be shown
        // under the wrong name; forward stays open all the same.
        EXPECT_TRUE(a.Label16->text().isEmpty());
        EXPECT_TRUE(a.Avancar[6]->isEnabled());
        a.Cancelar[6]->click();
    });
    // Page 6 cancels without asking: the items go, not concluded.
    EXPECT_EQ(contexto.itens.RecordCount(), 0);
    // One removal for each of the two items, 11 and 12, counted apart from the empty list above.
    EXPECT_EQ(contexto.remocoes, 2);
    EXPECT_FALSE(contexto.concluido);
}

TEST_F(AssistenteDevolucaoTest, AtualizaPedidoGravaDevolucaoEItens)
{
    // Weight break on a return of type 0 is what leads to type "Q" and to instruction 34 further
    // down.
    contexto.quebraPeso = true;
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        AtualizaPedido(dialogos, a);
        // Exactly two boxes: the question, answered by the queued Yes, and the closing notice,
        // which needs no scripted answer.
        EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Confirma atualização do pedido? "),
                                                  QStringLiteral("Processamento Concluído!")}));
        EXPECT_TRUE(a.atualiza_item);
        EXPECT_EQ(a.tipo_devolucao, QStringLiteral("Q"));
        // Once the order is updated the step can be neither repeated nor left backwards, which
        // would allow a second return to be written; forward is the way on.
        EXPECT_FALSE(a.B_GerarPedido->isEnabled());
        EXPECT_FALSE(a.Voltar[0]->isEnabled());
        EXPECT_TRUE(a.Avancar[0]->isEnabled());
        a.Avancar[0]->click();
        EXPECT_EQ(Pagina(a), 1);
        a.B_Instrucao->click();
        a.Avancar[1]->click();
    });
    // concat_ws skips nulls, so without the coalesce an empty offset order would just shorten the
    // text. The -1 shows that the column was left null.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida, "
                                   "codigo_motivo_devolucao, tipo_devolucao, coalesce(sequencial_pedido_abatimento, -1)) "
                                   "FROM korva_ven.devolucao_pedido")),
              QStringLiteral("%1|500|5001|1|Q|-1").arg(qint64(contexto.id_devolucao_pedido)));
    // The expected text above is built from this same key, so a separate check is needed that a
    // real key was written back to contexto.
    EXPECT_GT(contexto.id_devolucao_pedido, 0);
    // ORDER BY inside string_agg fixes the order of the items. Item 11 was returned with 4 units
    // and a discount of 2.50, item 12 with 1.5 and none; both take the reason and the type of the
    // return.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws(':', sequencial_produto, quantidade_devolvida, desconto, "
                                   "codigo_motivo_devolucao, tipo_devolucao), ' ' ORDER BY sequencial_produto) "
                                   "FROM korva_ven.item_pedido")),
              QStringLiteral("11:4.0000:2.50:1:Q 12:1.5000:0.00:1:Q"));
    // Weight break with type 0: the classification code, on the returned order.
    ASSERT_EQ(instrucoes.size(), 1u);
    EXPECT_EQ(instrucoes[0].codigoInstrucao.toInt(), 34);
    EXPECT_EQ(instrucoes[0].descricaoInstrucao, QStringLiteral("CLASSIFICACAO"));
    EXPECT_EQ(instrucoes[0].sequencialPedido, 500);
    EXPECT_TRUE(contexto.concluido);
}

TEST_F(AssistenteDevolucaoTest, FalhaNoSegundoItemNaoDeixaDevolucao)
{
    ScriptedDialogs dialogos;
    // Makes the write of the second item row fail, when the return and the first item have already
    // gone through, so the test shows that these are rolled back too. It has to live until the
    // wizard has run.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.item_pedido"), korva::test::NaEnesimaLinha(2));
    Mostra(dialogos, [&](Assistente& a) {
        Motivo(a, QStringLiteral("1"));
        a.Avancar[6]->click();
        dialogos->Answer(mrYes);
        a.B_GerarPedido->click();
        // The question and the failure message, with no closing notice. ASSERT leaves just this
        // lambda, not the whole test.
        ASSERT_EQ(dialogos->Texts().size(), 2);
        EXPECT_TRUE(dialogos->Texts().last().contains(falha.Mensagem())) << dialogos->Texts().last().toStdString();
        // The page is back to where it stood before the update: the button can be tried again and
        // the user can go back, but forward stays locked.
        EXPECT_FALSE(a.atualiza_item);
        EXPECT_FALSE(a.Avancar[0]->isEnabled());
        EXPECT_TRUE(a.Voltar[0]->isEnabled());
        EXPECT_TRUE(a.B_GerarPedido->isEnabled());
        a.Voltar[0]->click();
        EXPECT_EQ(Pagina(a), 6);
        a.Cancelar[6]->click();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.devolucao_pedido")), QStringLiteral("0"));
    // quantidade_devolvida is what the update fills in on an item, so a row with a value here
    // would be the first item surviving the rollback.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.item_pedido WHERE quantidade_devolvida IS NOT NULL")),
              QStringLiteral("0"));
    // The context must not keep the key of a return that was rolled back.
    EXPECT_EQ(contexto.id_devolucao_pedido, 0);
}

TEST_F(AssistenteDevolucaoTest, NaoNaConfirmacaoNadaGrava)
{
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        Motivo(a, QStringLiteral("1"));
        a.Avancar[6]->click();
        // This No answers the update question: nothing runs and the button stays available.
        dialogos->Answer(mrNo);
        a.B_GerarPedido->click();
        EXPECT_TRUE(a.B_GerarPedido->isEnabled());
        EXPECT_FALSE(a.Avancar[0]->isEnabled());
        // Cancelling asks; No stays.
        dialogos->Answer(mrNo);
        // Unlike page 6, page 0 asks before it cancels. The first click gets No and leaves the
        // wizard up; the second gets Yes and closes it.
        a.Cancelar[0]->click();
        EXPECT_TRUE(a.IsShowingModal());
        dialogos->Answer(mrYes);
        a.Cancelar[0]->click();
        EXPECT_EQ(dialogos->Texts().last(),
                  QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "));
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.devolucao_pedido")), QStringLiteral("0"));
    EXPECT_EQ(contexto.itens.RecordCount(), 0);
    EXPECT_FALSE(contexto.concluido);
}

TEST_F(AssistenteDevolucaoTest, PedidoAgrupadoUsaAPrimeiraNotaDaDistribuicao)
{
    // With a grouped order the note comes from the distribution, 6001 here, and the instructions
    // go to main order 600 instead of order 500.
    contexto.pedido_agrupado = 1;
    contexto.tipo = 3;
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        AtualizaPedido(dialogos, a);
        a.Avancar[0]->click();
        a.B_Instrucao->click();
        a.Avancar[1]->click();
    });
    // The || operator gives null when either side is null, so this text can match only if both
    // columns were filled.
    EXPECT_EQ(Valor(QStringLiteral("SELECT sequencial_nota_saida || '|' || tipo_devolucao FROM korva_ven.devolucao_pedido")),
              QStringLiteral("6001|B"));
    // The instructions list the main order's titles, with the bonus code.
    ASSERT_EQ(instrucoes.size(), 1u);
    EXPECT_EQ(instrucoes[0].sequencialPedido, 600);
    EXPECT_EQ(instrucoes[0].codigoInstrucao.toInt(), 33);
    // The query for the titles is handed on from the context unchanged.
    EXPECT_EQ(instrucoes[0].sqlTitulos, contexto.sqlTitulos);
}

TEST_F(AssistenteDevolucaoTest, PesquisasPreenchemMotivoEPedidoDeAbatimento)
{
    contexto.tipo = 8;
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        // The search window opens inside the key press below, so its handler has to be registered
        // first. Locate moves the cursor to a row and mrOk takes the row under the cursor, here
        // reason 2.
        dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            EXPECT_EQ(f.Query.RecordCount(), 3);
            EXPECT_TRUE(f.Query.Locate(QStringLiteral("Código"), 2));
            return mrOk;
        });
        // F3 acts on the reason box, so the box gets the focus before the key is sent.
        a.CurrencyEdit1->setFocus();
        QTest::keyClick(a.CurrencyEdit1, Qt::Key_F3);
        EXPECT_EQ(a.CurrencyEdit1->Value(), 2);
        EXPECT_EQ(a.Label16->text(), QStringLiteral("Quebra de peso"));
        a.Avancar[6]->click();
        // Only the customer's orders of the returned order's representative with an open title.
        dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            // The order that must not be listed is looked up first, so the last Locate leaves the
            // cursor on 700, the row that mrOk takes.
            EXPECT_FALSE(f.Query.Locate(QStringLiteral("Pedido"), 800));
            EXPECT_TRUE(f.Query.Locate(QStringLiteral("Pedido"), 700));
            return mrOk;
        });
        a.SpeedButton38->click();
        EXPECT_EQ(a.sequencial_pedido_abatimento, 700);
        EXPECT_TRUE(a.Avancar[10]->isEnabled());
        // Page 10 asks before cancelling, like page 0, hence the queued Yes.
        dialogos->Answer(mrYes);
        a.Cancelar[10]->click();
    });
}

TEST_F(AssistenteDevolucaoTest, OutraVendaEscolhidaEntraNaDevolucaoENasInstrucoes)
{
    contexto.tipo = 8;
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        // A type 8 return goes from page 6 to 10, where the other order is chosen, then to 0 for
        // the update and to 5 for the instruction. AtualizaPedido doesn't fit, as it expects page
        // 0 right after page 6.
        Motivo(a, QStringLiteral("1"));
        a.Avancar[6]->click();
        EXPECT_EQ(Pagina(a), 10);
        EXPECT_FALSE(a.Avancar[10]->isEnabled());
        // Order 800 belongs to another representative: refused.
        a.CurrencyEdit2->SetValue(800);
        // SetValue sends no key events, so the check made on leaving the box is called by hand.
        a.PedidoAbatimentoExit();
        EXPECT_FALSE(a.Avancar[10]->isEnabled());
        EXPECT_EQ(a.sequencial_pedido_abatimento, 0);
        // Order 700 passes where 800 was refused, which shows that a refusal doesn't block a later
        // valid choice.
        a.CurrencyEdit2->SetValue(700);
        a.PedidoAbatimentoExit();
        EXPECT_TRUE(a.Avancar[10]->isEnabled());
        a.Avancar[10]->click();
        EXPECT_EQ(Pagina(a), 0);
        dialogos->Answer(mrYes);
        a.B_GerarPedido->click();
        a.Avancar[0]->click();
        EXPECT_EQ(Pagina(a), 5);
        a.SpeedButton4->click();
        a.Avancar[5]->click();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT tipo_devolucao || '|' || sequencial_pedido_abatimento FROM korva_ven.devolucao_pedido")),
              QStringLiteral("O|700"));
    ASSERT_EQ(instrucoes.size(), 1u);
    // The instruction is raised on the chosen order 700, not on the returned order 500.
    EXPECT_EQ(instrucoes[0].sequencialPedido, 700);
    EXPECT_EQ(instrucoes[0].codigoInstrucao.toInt(), 35);
}

TEST_F(AssistenteDevolucaoTest, TituloPagarDaDevolucao)
{
    contexto.tipo = 7;
    // First a run in which no title payable is created, then one that creates title 4321.
    for (double titulo : {0.0, 4321.0}) {
        tituloPagar = titulo;
        // Both passes use the same order, so the return, its links and the returned quantities are
        // wiped before each of them.
        Executa(QStringLiteral("TRUNCATE korva_ven.devolucao_pedido, korva_ven.devolucao_pedido_pagar; "
                               "UPDATE korva_ven.item_pedido SET quantidade_devolvida = NULL"));
        // The first pass ends by cancelling on page 6, which removes the items, so the second pass
        // has to put them back.
        if (contexto.itens.IsEmpty()) {
            contexto.Item(11, "4", "2.50");
            contexto.Item(12, "1.5", "0");
        }
        ScriptedDialogs dialogos;
        Mostra(dialogos, [&](Assistente& a) {
            AtualizaPedido(dialogos, a);
            // For type 7, forward on page 0 opens the title payable instead of turning the page.
            a.Avancar[0]->click();
            EXPECT_EQ(a.gerou_titulo, titulo);
            if (titulo == 0) {
                // Without a title nothing is final: the button keeps its caption and both back and
                // cancel stay open.
                EXPECT_EQ(a.Avancar[0]->text(), QStringLiteral("&Avançar"));
                EXPECT_TRUE(a.Voltar[0]->isEnabled());
                EXPECT_TRUE(a.Cancelar[0]->isEnabled());
                a.Voltar[0]->click();
                a.Cancelar[6]->click();
            } else {
                // A created title commits the user to the return. The same button now reads
                // "&Concluir", and clicking it again ends the wizard.
                EXPECT_EQ(a.Avancar[0]->text(), QStringLiteral("&Concluir"));
                EXPECT_FALSE(a.Voltar[0]->isEnabled());
                EXPECT_FALSE(a.Cancelar[0]->isEnabled());
                EXPECT_FALSE(a.B_GerarPedido->isEnabled());
                a.Avancar[0]->click();
            }
        });
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.devolucao_pedido_pagar p "
                                       "JOIN korva_ven.devolucao_pedido d USING (id_devolucao_pedido) "
                                       "WHERE p.sequencial_titulo_pagar = 4321")),
                  titulo == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        // The count above requires title 4321 joined to its return; this one has no filter, so it
        // would also reveal a link with another key.
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.devolucao_pedido_pagar")),
                  titulo == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

TEST_F(AssistenteDevolucaoTest, ClassificacaoEscolheInstrucaoOuTituloPagarNaPaginaNove)
{
    contexto.tipo = 6;
    for (bool pelaInstrucao : {true, false}) {
        // Set to 77 in both passes, so the zero links after the instruction pass prove that the
        // title window was not used, not merely that it returned nothing.
        tituloPagar = 77;
        // The recorded calls and the link rows would otherwise carry over into the second pass and
        // spoil both counts.
        instrucoes.clear();
        Executa(QStringLiteral("TRUNCATE korva_ven.devolucao_pedido, korva_ven.devolucao_pedido_pagar"));
        ScriptedDialogs dialogos;
        Mostra(dialogos, [&](Assistente& a) {
            AtualizaPedido(dialogos, a);
            a.Avancar[0]->click();
            EXPECT_EQ(Pagina(a), 9);
            // Page 9 offers the instruction and the title payable side by side; using one locks
            // the other, and forward opens after either.
            EXPECT_TRUE(a.SpeedButton33->isEnabled());
            EXPECT_TRUE(a.SpeedButton37->isEnabled());
            EXPECT_FALSE(a.Avancar[9]->isEnabled());
            if (pelaInstrucao) {
                a.SpeedButton33->click();
                EXPECT_FALSE(a.SpeedButton37->isEnabled());
                EXPECT_FALSE(a.Voltar[9]->isEnabled());
            } else {
                a.SpeedButton37->click();
                EXPECT_FALSE(a.SpeedButton33->isEnabled());
                EXPECT_FALSE(a.Voltar[9]->isEnabled());
                // The title exists by now, so cancelling is locked as well as going back.
                EXPECT_FALSE(a.Cancelar[9]->isEnabled());
            }
            EXPECT_TRUE(a.Avancar[9]->isEnabled());
            a.Avancar[9]->click();
        });
        EXPECT_TRUE(contexto.concluido);
        EXPECT_EQ(instrucoes.size(), pelaInstrucao ? 1u : 0u);
        if (pelaInstrucao)
            EXPECT_EQ(instrucoes[0].codigoInstrucao.toInt(), 34);
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.devolucao_pedido_pagar WHERE sequencial_titulo_pagar = 77")),
                  pelaInstrucao ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

TEST_F(AssistenteDevolucaoTest, InstrucoesQueFalhamMostramAFalhaEDeixamConcluir)
{
    contexto.tipo = 2;
    ScriptedDialogs dialogos;
    // Built by hand because Mostra would install its recording callback, while this test needs one
    // that throws.
    std::unique_ptr<Assistente> assistente(CreateForm<Assistente>(contexto, nullptr));
    assistente->AbreInstrucoes = [](const korva::devolucao::ChamadaInstrucoes&) {
        throw platform::Exception(QStringLiteral("Falha nas instruções."));
    };
    dialogos->AnswerModal<Assistente>([&](Assistente& a) {
        a.SpeedButton4->click();
        // The exception is caught within the click and shown as a box, so it doesn't escape into
        // the modal loop.
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Falha nas instruções."));
        // The bar still lets it finish.
        EXPECT_TRUE(a.Avancar[5]->isEnabled());
        a.Avancar[5]->click();
        return mrNone;
    });
    assistente->ShowModal();
}

TEST_F(AssistenteDevolucaoTest, TituloDevolucaoDesligaAoFimDoPasso)
{
    contexto.tipo = 4;
    ScriptedDialogs dialogos;
    std::unique_ptr<Assistente> assistente(CreateForm<Assistente>(contexto, nullptr));
    bool ligadoDurante = false;
    // Looks at the flag while the window would be open and then throws, so the test covers
    // switching it off on the failing path as well.
    assistente->AbreTituloReceber = [&](Assistente& a) {
        ligadoDurante = a.titulo_devolucao;
        throw platform::Exception(QStringLiteral("Falha no título"));
    };
    dialogos->AnswerModal<Assistente>([&](Assistente& a) {
        // Jumps straight to the title step, skipping the reason and the update, which this test
        // doesn't need.
        a.Notebook1->setCurrentIndex(7);
        a.SpeedButton20->click();
        EXPECT_TRUE(ligadoDurante);
        EXPECT_FALSE(a.titulo_devolucao);
        EXPECT_TRUE(a.Avancar[7]->isEnabled());
        a.Avancar[7]->click();
        return mrNone;
    });
    assistente->ShowModal();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Falha no título"));
}

TEST_F(AssistenteDevolucaoTest, TituloReceberPelaListaEmModoDevolucao)
{
    // Here AbreTituloReceber is left alone, so the click reaches the real title form. The company
    // and the user's permission on it are added for that form, and ON CONFLICT keeps rows that
    // already exist.
    Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico') "
                           "ON CONFLICT DO NOTHING; "
                           "INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1) ON CONFLICT DO NOTHING"));
    ScriptedDialogs dialogos;
    bool modoDevolucao = false;
    Mostra(dialogos, [&](Assistente& a) {
        a.Notebook1->setCurrentIndex(7);
        dialogos->AnswerModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            // Copied out while the form is up. As it starts false, the check at the end also
            // proves that the form was really opened.
            modoDevolucao = d.titulo_devolucao;
            d.Cancela();
            return mrCancel;
        });
        a.SpeedButton20->click();
        EXPECT_FALSE(a.titulo_devolucao);
        EXPECT_TRUE(a.Avancar[7]->isEnabled());
        a.Avancar[7]->click();
    });
    EXPECT_TRUE(modoDevolucao);
    EXPECT_TRUE(contexto.concluido);
}

TEST_F(AssistenteDevolucaoTest, BonificacaoDeCategoriaBTerminaNaPaginaZero)
{
    contexto.tipo = 4;
    // Order 500 is moved to category 2. For type 4 this drops the later steps, so forward on page
    // 0 closes the wizard as concluded.
    Executa(QStringLiteral("UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 2 WHERE sequencial_pedido = 500"));
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        AtualizaPedido(dialogos, a);
        a.Avancar[0]->click();
        EXPECT_FALSE(a.IsShowingModal());
    });
    EXPECT_TRUE(contexto.concluido);
}

TEST_F(AssistenteDevolucaoTest, MotivosAbreOCadastro)
{
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        // Registered before the click that opens the reasons form; answering mrCancel returns to
        // the wizard, which is still on page 6.
        dialogos->AnswerModal<TF_MotivoDevolucao>([](TF_MotivoDevolucao& m) {
            EXPECT_EQ(m.Q_MotivoDevolucao.RecordCount(), 2);
            return mrCancel;
        });
        a.SpeedButton21->click();
        a.Cancelar[6]->click();
    });
}

// The shipped-goods transfer as the wizard drives it, recorded.
struct TransferenciaRegistrada : korva::integracoes::ServicoExportacaoProdutosExpedidos {
    // Notes its calls in the owner's list instead of its own, because the window belongs to
    // whoever asked for it and may be gone when the test looks.
    struct Janela : korva::integracoes::JanelaExportacaoProdutosExpedidos {
        explicit Janela(TransferenciaRegistrada& dono) : dono_(dono) {}
        void SetExecutandoDevolucao(bool e) override { dono_.passos << QStringLiteral("devolucao=%1").arg(e); }
        // Reports the transfer as finished, so the wizard can go on after it.
        bool vFinalizadaTransferencia() const override { return true; }
        void nedtPedOrigem(double p) override { dono_.passos << QStringLiteral("origem=%1").arg(p); }
        void nedtPedDestino(double p) override { dono_.passos << QStringLiteral("destino=%1").arg(p); }
        void PreencheOrigemDestino(double o, double d) override
        {
            dono_.passos << QStringLiteral("preenche=%1/%2").arg(o).arg(d);
        }
        void btnOrigemDestinoTodosClick() override { dono_.passos << QStringLiteral("todos"); }
        // This call and the next leave no trace in passos; undoing a transfer reports false.
        void SetarPedidoOrigemDestino(double, double) override {}
        bool DesfazerTransferenciaPedidoOrigemDestino(double, double) override { return false; }
        void ShowModal() override { dono_.passos << QStringLiteral("modal"); }
        // A plain reference, so the recorder has to outlive the windows it creates.
        TransferenciaRegistrada& dono_;
    };
    // Registers itself as the current service and clears the registration in the destructor, so it
    // must be created before the transfer step runs, and two of them must not overlap.
    TransferenciaRegistrada() { korva::integracoes::RegistraServicoExportacaoProdutosExpedidos(this); }
    ~TransferenciaRegistrada() override { korva::integracoes::RegistraServicoExportacaoProdutosExpedidos(nullptr); }
    std::unique_ptr<korva::integracoes::JanelaExportacaoProdutosExpedidos> CriaJanela() override
    {
        return std::make_unique<Janela>(*this);
    }
    // The calls in the order they were made, with numbers in short form: 500.0 becomes
    // "origem=500" and true becomes "devolucao=1".
    QStringList passos;
};

TEST_F(AssistenteDevolucaoTest, RefaturamentoIntegralGeraPedidoTransfereAsCaixasEInstrui)
{
    // Type 1 with extensao 1 walks pages 6, 0, 4, 8, 11 and 1: reason, update, new order,
    // transfer, choice of settlement and instruction.
    contexto.tipo = 1;
    contexto.extensao = 1;
    Executa(QStringLiteral("DELETE FROM korva.config_korva; "
                           "INSERT INTO korva.config_korva (id, calculo_faturamento) VALUES (1, 'METODO_E')"));
    TransferenciaRegistrada transferencia;
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        // Takes the place of the order window and returns 901 as the new order's key, which the
        // wizard keeps in pedido and uses as the destination of the transfer.
        a.AbrePedido = [](const korva::devolucao::ChamadaPedido& c) {
            EXPECT_EQ(c.contexto->sequencial_pedido, 500);
            return 901.0;
        };
        AtualizaPedido(dialogos, a);
        a.Avancar[0]->click();
        EXPECT_EQ(Pagina(a), 4);
        EXPECT_FALSE(a.Avancar[4]->isEnabled());
        a.b_Pedido->click();
        EXPECT_EQ(a.pedido, 901);
        // With the new order created, going back is locked.
        EXPECT_FALSE(a.Voltar[4]->isEnabled());
        a.Avancar[4]->click();
        EXPECT_EQ(Pagina(a), 8);
        EXPECT_FALSE(a.b_ExpManual->isHidden());
        // This Yes answers the question on exporting every box, which names both orders, 500 and
        // 901.
        dialogos->Answer(mrYes);
        a.SpeedButton22->click();
        EXPECT_EQ(dialogos->Texts().last(),
                  QStringLiteral("Deseja exportar todas as caixas do pedido origem (500) para o pedido destino (901) gerado?"));
        a.Avancar[8]->click();
        EXPECT_EQ(Pagina(a), 11);
        // The radio button decides where page 11 leads; the instruction goes on to page 1.
        a.rbInstrucao->setChecked(true);
        a.Avancar[11]->click();
        EXPECT_EQ(Pagina(a), 1);
        a.B_Instrucao->click();
        a.Avancar[1]->click();
    });
    // The list holds no "modal": a full transfer sets both orders, takes all boxes and finishes
    // without showing the window.
    EXPECT_EQ(transferencia.passos, (QStringList{QStringLiteral("devolucao=1"), QStringLiteral("origem=500"),
                                                 QStringLiteral("destino=901"), QStringLiteral("todos")}));
    ASSERT_EQ(instrucoes.size(), 1u);
    EXPECT_EQ(instrucoes[0].codigoInstrucao.toInt(), 32);
    EXPECT_EQ(Valor(QStringLiteral("SELECT tipo_devolucao FROM korva_ven.devolucao_pedido")), QStringLiteral("R"));
    EXPECT_TRUE(contexto.concluido);
}

TEST_F(AssistenteDevolucaoTest, TransferenciaParcialPreencheOsPedidosSemSuasSaidasEMostraAJanela)
{
    contexto.tipo = 1;
    contexto.extensao = 0;
    TransferenciaRegistrada transferencia;
    ScriptedDialogs dialogos;
    std::unique_ptr<Assistente> assistente(CreateForm<Assistente>(contexto, nullptr));
    // Set directly, as if the order step had already created 901, so the transfer can be called
    // without showing the wizard.
    assistente->pedido = 901;
    assistente->TransferenciaClick();
    // With extensao 0 both orders are filled in by one call and the window is shown for the user
    // to pick the boxes; no question is asked first.
    EXPECT_EQ(transferencia.passos, (QStringList{QStringLiteral("devolucao=1"), QStringLiteral("preenche=500/901"),
                                                 QStringLiteral("modal")}));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// Page 11: the title payable relabels its forward "&Concluir"; finishing
// there ends the wizard for the goods-return window too.
TEST_F(AssistenteDevolucaoTest, ConcluirNaPagina11DesligaOAssistente)
{
    contexto.tipo = 1;
    tituloPagar = 77;
    // The update step is skipped here, so the return that the title payable is to be linked to is
    // written by hand and its key put into contexto.
    Executa(QStringLiteral("INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido) VALUES (3, 500)"));
    contexto.id_devolucao_pedido = 3;
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](Assistente& a) {
        // From page 8 (after the transfer step) as a type 1 return goes.
        a.Notebook1->setCurrentIndex(8);
        // Calls the bar's handler directly, since click() does nothing on a disabled button and
        // the transfer step has not been run here.
        a.BarraClick(8, korva::devolucao::BotaoBarra::Avancar);
        ASSERT_EQ(Pagina(a), 11);
        a.rbTituloPagar->setChecked(true);
        EXPECT_TRUE(a.rbTituloPagar->isChecked());
        EXPECT_TRUE(a.Avancar[11]->isEnabled());
        // The first click opens the title payable, which returns 77, and changes the caption while
        // the wizard stays active; the second click, below, ends it.
        a.Avancar[11]->click();
        EXPECT_EQ(a.Avancar[11]->text(), QStringLiteral("&Concluir"));
        EXPECT_EQ(contexto.assistente_ativo, 1);
        a.Avancar[11]->click();
    });
    EXPECT_TRUE(contexto.concluido);
    EXPECT_EQ(contexto.assistente_ativo, 0);
}

TEST_F(AssistenteDevolucaoTest, JanelasQueFalhamMostramAFalhaEDestravamABarra)
{
    contexto.tipo = 0;
    contexto.extensao = 1;
    ScriptedDialogs dialogos;
    std::unique_ptr<Assistente> assistente(CreateForm<Assistente>(contexto, nullptr));
    assistente->AbreBaixaTitulos = [](const korva::devolucao::ChamadaBaixaTitulos&) {
        throw platform::Exception(QStringLiteral("Falha na baixa."));
    };
    assistente->AbreExportacaoManual = [](QObject*) { throw platform::Exception(QStringLiteral("Falha na exportação.")); };
    // The return type is spelled out because a lambda that only throws would be deduced as void,
    // which doesn't fit a callback returning double.
    assistente->AbrePedido = [](const korva::devolucao::ChamadaPedido&) -> double {
        throw platform::Exception(QStringLiteral("Falha no pedido."));
    };
    dialogos->AnswerModal<Assistente>([&](Assistente& a) {
        a.Notebook1->setCurrentIndex(3);
        a.B_BaixaTitulo->click();
        // A failed window still counts as the step having been tried: forward opens and back is
        // locked, so the user is not stuck on the page.
        EXPECT_TRUE(a.Avancar[3]->isEnabled());
        EXPECT_FALSE(a.Voltar[3]->isEnabled());
        a.Notebook1->setCurrentIndex(8);
        a.b_ExpManual->click();
        a.Notebook1->setCurrentIndex(4);
        a.b_Pedido->click();
        EXPECT_TRUE(a.Avancar[4]->isEnabled());
        // The failed order window leaves no key behind, though forward is open.
        EXPECT_EQ(a.pedido, 0);
        // Page 4 is showing, but click() needs the button to be enabled, not visible, so page 3's
        // forward button can still end the wizard.
        a.Avancar[3]->click();
        return mrNone;
    });
    assistente->ShowModal();
    // The complete list, so it also shows that each failure was reported once and in the order of
    // the clicks.
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Falha na baixa."), QStringLiteral("Falha na exportação."),
                                              QStringLiteral("Falha no pedido.")}));
    EXPECT_TRUE(contexto.concluido);
}

}  // namespace
