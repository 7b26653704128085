// What the older detail ties to the invoice's party and to other documents:
// commission closings, the letterhead number, the product reception, freight
// links, cattle and fuel orders; links another clerk made first are refused.
#include "tests/invoice_entry/TelaAntigaCabecalhoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/invoice_entry/OrdensAnimaisAbastecimento.h"
#include "src/invoice_entry/TransporteNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Frete.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "tests/support/FalhaInjetada.h"

#include <QToolButton>

#include <atomic>
#include <chrono>
#include <thread>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Representative 7 of supplier 100's entity closed 72; representative 8 of
// entity 13 (suppliers 102 and 103) closed 74. Entity 13's purchase
// commission 81.
const char* const kFechamentos = R"SQL(
UPDATE korva.config_korva SET inicio_fechamento_comissao = TIMESTAMP '2026-02-01 00:00:00',
                              ini_fechamento_comissao_compra = TIMESTAMP '2026-02-01 00:00:00';
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade, nome_fantasia) VALUES
    (7, 'Representações Boa Vista', 10, 'Boa Vista Rep.'), (8, 'Representações Goiás', 13, 'Goiás Rep.');
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, data_criacao,
                                             id_historico_calculo_comissao) VALUES
    (72, 7, 600, TIMESTAMP '2026-02-02 08:00:00', 1), (74, 8, 800, TIMESTAMP '2026-02-03 08:00:00', 1);
INSERT INTO korva_fin.especie_comissao VALUES (1, 'Comissão', 0);
INSERT INTO korva_ven.conta_corrente_entidade VALUES
    (81, 13, 1, NULL, 'CG', TIMESTAMP '2026-02-05 00:00:00', 1, NULL, 300);
)SQL";

// Cattle orders 501 (already on invoice 11: another invoice may take it too),
// 503 and 504 (no value); fuel order 7 of supplier 100 has a free row, a row
// of invoice 11 and a cancelled row; order 8 is free; order 9 belongs to
// another supplier.
const char* const kOrdens = R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES (50, 1, 'João Pecuarista');
INSERT INTO korva_pec.pecuarista (id_pecuarista, nome) VALUES (5, 'João Pecuarista');
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_pecuarista, id_entidade)
    VALUES (60, 'Fazenda Santa Rita', 5, 50);
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total, data_emissao) VALUES
    (501, 60, 1000, DATE '2026-02-01'), (503, 60, 3000, DATE '2026-02-03'), (504, 60, NULL, DATE '2026-02-04');
INSERT INTO korva_mat.nota_entrada_ordem_compra_gado VALUES (1, 11, 501);
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES (70, DATE '2026-02-10'), (71, DATE '2026-02-11');
INSERT INTO korva_fis.cte_viagem_abastecimento
    (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem, codigo_fornecedor, data_cancelamento,
     sequencial_nota_entrada) VALUES
    (1, 7, 70, 100, NULL, NULL), (2, 7, 71, 100, NULL, 11), (3, 7, 71, 100, DATE '2026-02-12', NULL),
    (4, 8, 70, 100, NULL, NULL), (5, 9, 71, 103, NULL, NULL);
SELECT setval('korva_mat.sq_nota_entrada_ord_comp_gado', 100);
)SQL";

// Returns the first column of the first row as text. A command such as BEGIN, an empty result, a
// NULL and a failed statement all give an empty string, so a caller cannot tell these apart from
// the return value.
std::string ExecutaEm(PGconn* conexao, const char* sql)
{
    // PQexec accepts several statements in one string and hands back the result of the last one,
    // which lets a caller pass a lock and an insert together.
    PGresult* resultado = PQexec(conexao, sql);
    std::string valor;
    if (PQresultStatus(resultado) == PGRES_TUPLES_OK && PQntuples(resultado) > 0)
        valor = PQgetvalue(resultado, 0, 0);
    // The value has to be copied into valor before this: the pointer from PQgetvalue belongs to
    // the result and dies with PQclear.
    PQclear(resultado);
    return valor;
}

// Another clerk's session: it runs `trabalho` in a transaction and commits
// once the test's session waits on a lock it holds.
class OutroUsuario {
public:
    // Both statements run on the calling thread, so the work is done and its locks are held by the
    // time the constructor returns. From then on the connection belongs to the thread until it is
    // joined. The thread starts in the body, not in the initializer list, because esperou_ is
    // declared after linha_ and must exist before the thread reads it.
    OutroUsuario(PGconn* nossa, const char* trabalho) : conexao_(korva::test::Connect())
    {
        ExecutaEm(conexao_, "BEGIN");
        ExecutaEm(conexao_, trabalho);
        // The pid is read here, before the thread starts, so that the thread never touches the
        // test's connection, which will be busy inside a blocked statement while the thread polls.
        const int nossoPid = PQbackendPID(nossa);
        linha_ = std::thread([this, nossoPid] {
            // At most 3000 tries with 10 ms between them, so about 30 seconds. A session that
            // never waits ends the loop with esperou_ still false instead of hanging the test.
            for (int tentativa = 0; tentativa < 3000 && !esperou_; ++tentativa) {
                // A row of pg_locks that is not granted means that backend is waiting for a lock.
                // The count comes back as text, hence the comparison with "0".
                esperou_ = korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = "
                                                   + std::to_string(nossoPid))
                           != "0";
                if (!esperou_)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // Reached after a wait was seen and also after the tries run out. The commit releases
            // the row locks and lets the blocked session go on.
            ExecutaEm(conexao_, "COMMIT");
        });
    }
    // The thread uses conexao_, so it must be joined before PQfinish. A test that has called
    // Esperou has already joined it, and joining a thread twice throws; joinable() covers both
    // cases.
    ~OutroUsuario()
    {
        if (linha_.joinable())
            linha_.join();
        PQfinish(conexao_);
    }
    // The test's session waited on the lock before the other committed.
    bool Esperou()
    {
        // After the join the other clerk's COMMIT has run and esperou_ no longer changes. Call
        // this once per object: a second join on the same thread throws std::system_error.
        linha_.join();
        return esperou_;
    }

private:
    PGconn* conexao_;
    std::thread linha_;
    std::atomic<bool> esperou_{false};
};

// Gives each test the closings, the cattle orders and the fuel orders above, plus invoices 10 and
// 11. The tests edit invoice 10 or a new one, while 11 plays the invoice that already holds links.
class VinculosTelaAntigaTest : public TelaAntigaCabecalhoFixture {
protected:
    void SetUp() override
    {
        TelaAntigaCabecalhoFixture::SetUp();
        Executa(QString::fromUtf8(kFechamentos));
        Executa(QString::fromUtf8(kOrdens));
        GravaNota(10);
        GravaNota(11);
    }

    // Lists the fuel rows tied to an invoice, separated by spaces and sorted by id so that the
    // text can be compared directly. Invoice 11 starts as "2"; an invoice with no rows makes
    // string_agg give NULL, which the tests read as an empty string.
    QString AbastecimentosDe(int nota)
    {
        return Valor(QStringLiteral("SELECT string_agg(id_cte_viagem_abastecimento::text, ' ' "
                                    "ORDER BY id_cte_viagem_abastecimento) "
                                    "FROM korva_fis.cte_viagem_abastecimento WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }
};

}  // namespace

// Category 44 shows the representative's closing and category 45 the entity's. In both, the
// closing is matched to the supplier through the entity the two share.
TEST_F(VinculosTelaAntigaTest, FechamentoDeComissaoPedeOFornecedorERecusaODeOutro)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 44);
        ASSERT_FALSE(d.Controle("PnlContaCorrente")->isHidden());
        ASSERT_TRUE(d.Controle("Pnl_FechamentoComissaEntidade")->isHidden());
        // With no supplier filled in, the click ends in the message. No lookup has been scripted
        // at this point.
        d.Controle<QToolButton>("SbtContaCorrente")->click();
        EXPECT_EQ(dialogos->Texts().value(0), "Informe o Fornecedor!");

        // The field is set from code, so the test calls the exit handler itself to have the
        // supplier taken in, as leaving the edit would.
        Campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(100);
        d.DBEdit1Exit();
        QStringList oferecidos;
        // The choice is registered before the click because the lookup is modal: it has to be
        // answered while the click is still running. The list collects what the lookup offered in
        // that column.
        Escolhe(dialogos, QStringLiteral("Código Fechamento Comissão"), 72, &oferecidos);
        d.Controle<QToolButton>("SbtContaCorrente")->click();
        // Supplier 100 is of entity 10, as is representative 7 with closing 72. Closing 74 is left
        // out because representative 8 is of entity 13.
        EXPECT_EQ(oferecidos, QStringList{"72"});
        EXPECT_EQ(Campo(d, "ID_CONTA_CORRENTE_AGENTE")->AsInteger(), 72);

        // The representative of another supplier's entity.
        Campo(d, "ID_CONTA_CORRENTE_AGENTE")->SetAsInteger(74);
        // A typed number gets the same entity check as the lookup. Closing 74 leads to entity 13
        // and not 10, so the field is cleared and a message shown, without an exception.
        Edit(d, "DBContaCorrente")->OnExit();
        EXPECT_TRUE(Campo(d, "ID_CONTA_CORRENTE_AGENTE")->IsNull());
        EXPECT_EQ(dialogos->Texts().last(), "Fornecedor informado na nota diferente do representante informado no "
                                            "fechamento da comissão!");
    });
    // One message for the missing supplier and one for the foreign closing; the accepted 72 showed
    // none.
    EXPECT_EQ(dialogos->Texts().size(), 2);

    // The purchase closing of entity 13 belongs to supplier 102 first.
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 45);
        ASSERT_FALSE(d.Controle("Pnl_FechamentoComissaEntidade")->isHidden());
        Campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(102);
        d.DBEdit1Exit();
        Campo(d, "ID_CONTA_CORRENTE_ENTIDADE")->SetAsInteger(81);
        Edit(d, "DBE_ComissaoEntidade")->OnExit();
        // Closing 81 carries entity 13, which is also supplier 102's entity, so the number
        // survives the exit.
        EXPECT_EQ(Campo(d, "ID_CONTA_CORRENTE_ENTIDADE")->AsInteger(), 81);
    });
}

// A letterhead number is looked up among those of the invoice's supplier, and leaving the edit
// fills in or empties both the link and the validity date.
TEST_F(VinculosTelaAntigaTest, TimbradoDeValidadeMaisAntigaENumeroDesconhecidoRecusado)
{
    // T-100 is registered twice for supplier 100 with different validities. T-200 belongs to
    // supplier 103, and T-900 to supplier 114 with no validity at all.
    Executa("INSERT INTO korva_fis.controle_timbrado VALUES (1, 'T-100', DATE '2026-12-31', 100), "
            "(2, 'T-100', DATE '2026-06-30', 100), (3, 'T-200', DATE '2026-05-01', 103), (4, 'T-900', NULL, 114)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [](TF_Nota_Entrada_Detalhe& d) {
        Campo(d, "NUMERO_TIMBRADO")->SetAsString("T-100");
        d.DBETimbradoExit();
        // Rows 1 and 2 both match T-100. Row 2 wins because 30/06/2026 comes before 31/12/2026,
        // although row 1 has the lower id.
        EXPECT_EQ(Campo(d, "ID_CONTROLE_TIMBRADO")->AsInteger(), 2);
        EXPECT_EQ(Campo(d, "DATA_VALIDADE")->AsDateTime().date(), QDate(2026, 6, 30));
        // Another supplier's number is none of this one's.
        Campo(d, "NUMERO_TIMBRADO")->SetAsString("T-200");
        // The refusal shows its message and then raises EAbort, so a caller of this handler must
        // expect it to throw.
        EXPECT_THROW(d.DBETimbradoExit(), platform::EAbort);
        Campo(d, "NUMERO_TIMBRADO")->Clear();
        // An empty number is no error: the link and the validity end up null and no message
        // appears.
        d.DBETimbradoExit();
        EXPECT_TRUE(Campo(d, "ID_CONTROLE_TIMBRADO")->IsNull());
        EXPECT_TRUE(Campo(d, "DATA_VALIDADE")->IsNull());
        // A foreign party types its number free.
        Campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(114);
        Campo(d, "NUMERO_TIMBRADO")->SetAsString("X-1");
        d.DBETimbradoExit();
        // X-1 is registered nowhere, yet supplier 114 may use it. The number is accepted without a
        // link to any registered row.
        EXPECT_TRUE(Campo(d, "ID_CONTROLE_TIMBRADO")->IsNull());
    });
    // The whole sequence shows a single message, the one for T-200. The empty number and the free
    // one added nothing.
    EXPECT_EQ(dialogos->Texts(), QStringList{"Número Timbrado inválido ou não cadastrado! Por favor, verifique!"});
}

TEST_F(VinculosTelaAntigaTest, RecepcaoDaEntidadeDoParceiroQueNenhumaNotaTomou)
{
    // 901 and 902 of supplier 100's entity (902 taken by invoice 11), 903 of
    // client 200's entity.
    Executa("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, data_recepcao, "
            "numero_romaneio) VALUES (901, 1, 10, DATE '2026-02-27', 31), (902, 1, 10, DATE '2026-02-27', 32), "
            "(903, 1, 12, DATE '2026-02-28', 33);"
            "UPDATE korva_mat.nota_entrada SET id_recepcao_produto = 902 WHERE sequencial_nota_entrada = 11");
    const QString recusa = QStringLiteral("Recepção do Produto não informada no Sistema!");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe& d) {
        QStringList oferecidas;
        Escolhe(dialogos, QStringLiteral("Código Recepção"), 901, &oferecidas);
        d.SpeedButton7Click();
        // Of the three receptions only 901 passes: 902 is on invoice 11 and 903 is of entity 12,
        // while supplier 100 is of entity 10.
        EXPECT_EQ(oferecidas, QStringList{"901"});
        EXPECT_EQ(Campo(d, "ID_RECEPCAO_PRODUTO")->AsInteger(), 901);
        Campo(d, "ID_RECEPCAO_PRODUTO")->SetAsInteger(902);
        // Typing 902 by hand does not get round the lookup's filter. The exit shows the refusal,
        // empties the field and raises EAbort.
        EXPECT_THROW(d.DBEdit16Exit(), platform::EAbort);
        EXPECT_TRUE(Campo(d, "ID_RECEPCAO_PRODUTO")->IsNull());
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{recusa});
    // A return without supplier takes its client's receptions.
    dialogos->ClearShown();
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 48);
        // With a client and no supplier, the entity comes from the client. Client 200 is of entity
        // 12, so 903 is accepted and 901, of entity 10, is refused.
        Campo(d, "CODIGO_CLIENTE")->SetAsInteger(200);
        Campo(d, "ID_RECEPCAO_PRODUTO")->SetAsInteger(903);
        d.DBEdit16Exit();
        Campo(d, "ID_RECEPCAO_PRODUTO")->SetAsInteger(901);
        EXPECT_THROW(d.DBEdit16Exit(), platform::EAbort);
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{recusa});
}

// Runs the same link twice, answering the date question with No and then with Yes, and checks
// after each round what reached the table.
TEST_F(VinculosTelaAntigaTest, FreteDeOutraDataDeEntradaPerguntaENaoNadaGrava)
{
    // Invoice 22 of supplier 103, number 556, entered on 05/03; invoice 10
    // (the freight) was entered on 01/03 and issued on 28/02.
    GravaNota(22);
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 103, nota_entrada = 556, "
            "data_entrada = DATE '2026-03-05' WHERE sequencial_nota_entrada = 22");
    // The date quoted for the freight invoice is its issue date, 28/02, and not its entry date,
    // 01/03. It is set against the entry date of invoice 556.
    const QString pergunta = QStringLiteral("A nota entrada 556 a qual irá fazer o rateio possui data entrada 05/03/2026 "
                                            "diferente da nota do frete 28/02/2026, deseja prosseguir ?");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe& d) {
        for (const ModalResult resposta : {mrNo, mrYes}) {
            // The handler must be registered before the button is clicked, since the freight form
            // is modal and the click does not return until the form is closed.
            dialogos->AnswerModal<TF_Nota_Entrada_Frete>([&](TF_Nota_Entrada_Frete& f) {
                // The global pointer must refer to the form that is open now, in the second round
                // as well as in the first.
                EXPECT_EQ(&f, F_Nota_Entrada_Frete);
                f.MainTable->FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(103);
                f.DBEdit2->setText(QStringLiteral("556"));
                // Queued ahead of the save, because the date question comes up inside
                // B_GravaClick.
                dialogos->Answer(resposta);
                try {
                    // Answering No makes the save raise EAbort; answering Yes lets it return
                    // normally.
                    f.B_GravaClick();
                } catch (const platform::EAbort&) {
                    // Closing the refused link drops it.
                    dialogos->Answer(mrNo);
                    return mrCancel;
                }
                return mrNone;
            });
            d.Transporte->B_Adiciona_NotaClick();
            // Counted in the database once the form is closed: 0 links after the No, 1 after the
            // Yes.
            EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 10")
                          .toInt(),
                      resposta == mrYes ? 1 : 0);
        }
        EXPECT_EQ(d.Transporte->Q_Frete_Nota.RecordCount(), 1);
    });
    // The first round gives the date question and then the offer to save on closing; the second
    // gives the date question alone.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{pergunta, QStringLiteral("Dados alterados. Deseja gravar o registro?"), pergunta}));
    // Supplier 103 and number 556 were resolved to invoice 22, and that id is what the link
    // stores.
    EXPECT_EQ(Valor("SELECT sequencial_nota_entrada FROM korva_mat.frete_nota_entrada"), "22");
}

// A cattle order may be on several invoices, unlike a fuel row, and it is linked as soon as it is
// picked, without waiting for the invoice to be saved.
TEST_F(VinculosTelaAntigaTest, OrdemDeGadoDeOutraNotaOferecidaEVinculadaNaHora)
{
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 47 WHERE sequencial_nota_entrada = 10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe& d) {
        QStringList oferecidas;
        Escolhe(dialogos, QStringLiteral("Número"), 501, &oferecidas);
        d.Controle<QToolButton>("btnAdicionaOc")->click();
        // Orders without value are never offered; one on another invoice is.
        EXPECT_EQ(oferecidas, (QStringList{"503", "501"}));
        EXPECT_EQ(d.OrdensAnimais->qryOrdCompAnimais.RecordCount(), 1);
        EXPECT_EQ(d.OrdensAnimais->qryOrdCompAnimais.FieldByName("PECUARISTA")->AsString(), "João Pecuarista");
        EXPECT_TRUE(d.valida_ordem_compra_animais);
        // Closing the lookup adds nothing; the list is read again all the same.
        Escolhe(dialogos, QStringLiteral("Número"), QVariant());
        d.Controle<QToolButton>("btnAdicionaOc")->click();
        EXPECT_EQ(d.OrdensAnimais->qryOrdCompAnimais.RecordCount(), 1);
    });
    // Order 501 is now on both invoices, and invoice 11 kept its own link. The second click,
    // closed without a choice, left no extra row.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_nota_entrada || ':' || id_ordem_compra_gado, ' ' "
                    "ORDER BY sequencial_nota_entrada) "
                    "FROM korva_mat.nota_entrada_ordem_compra_gado"),
              "10:501 11:501");
}

// Follows one fuel row of invoice 10 from the lookup through the link to its removal, with the
// rows of invoice 11 as a check that nothing else moves.
TEST_F(VinculosTelaAntigaTest, AbastecimentoLigadoOuCanceladoNaoEOferecidoESoSaiComOBotao)
{
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 46 WHERE sequencial_nota_entrada = 10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe& d) {
        QStringList oferecidas;
        Escolhe(dialogos, QStringLiteral("Viagem"), 70, &oferecidas);
        d.Controle<QToolButton>("btnAdicionaOrdemAbastecimento")->click();
        // The two entries are rows 1 (order 7) and 4 (order 8), both on trip 70. Row 2 is on
        // invoice 11, row 3 is cancelled and row 5 is of supplier 103.
        EXPECT_EQ(oferecidas, (QStringList{"70", "70"}));
        auto& ordens = d.OrdensAnimais->Q_OrdemAbastecimento;
        // Choosing order 7 links its one free row, 1. Its rows 2 and 3 stay as they were, so the
        // list has one entry and not three.
        ASSERT_EQ(ordens.RecordCount(), 1);
        EXPECT_EQ(ordens.FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO")->AsInteger(), 1);
        // A disabled button unlinks nothing and asks nothing.
        d.Controle<QToolButton>("btnExcluiOrdemAbastecimento")->setEnabled(false);
        // The handler is called directly because click() does nothing on a disabled QToolButton.
        // This way the handler's own check of the button is what gets tested.
        d.OrdensAnimais->btnExcluiOrdemAbastecimentoClick();
        d.Controle<QToolButton>("btnExcluiOrdemAbastecimento")->setEnabled(true);
        dialogos->Answer(mrYes);
        d.Controle<QToolButton>("btnExcluiOrdemAbastecimento")->click();
        EXPECT_EQ(ordens.RecordCount(), 0);
    });
    // One question in all, from the enabled click. Had the disabled call asked too, there would be
    // two.
    EXPECT_EQ(dialogos->Texts(), QStringList{"Deseja remover a Ordem de Abastecimento selecionada?"});
    EXPECT_EQ(AbastecimentosDe(10), "");
    EXPECT_EQ(AbastecimentosDe(11), "2");
}

// Two clerks on one fuel order: the second waits for the first's commit and
// finds the order covered.
TEST_F(VinculosTelaAntigaTest, AbastecimentoQueOutroUsuarioLigouAntesERecusado)
{
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 46 WHERE sequencial_nota_entrada = 10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe& d) {
        // The lookup was read before the other clerk's link.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& pesquisa) {
            // Picks order 8, whose only row is 4. The other clerk's update is not yet committed,
            // and PostgreSQL does not show it to this session, so the row still looks free.
            EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Abastecimento"), 8));
            return mrOk;
        });
        // Created before the click so that row 4 is already locked when our link tries to take it.
        OutroUsuario outro(conexao_, "UPDATE korva_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = 11 "
                                     "WHERE codigo_ordem_abastecimento = 8 AND sequencial_nota_entrada IS NULL");
        // This call blocks on the test's own thread until the other clerk commits, which is why
        // that commit has to come from a second thread.
        d.Controle<QToolButton>("btnAdicionaOrdemAbastecimento")->click();
        // Without this check the test could pass with the two sessions merely running one after
        // the other, and the wait would go untested.
        EXPECT_TRUE(outro.Esperou());
        EXPECT_EQ(d.OrdensAnimais->Q_OrdemAbastecimento.RecordCount(), 0);
        EXPECT_TRUE(d.Controle<QToolButton>("btnAdicionaOrdemAbastecimento")->isEnabled());
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{"A Ordem de Abastecimento 8 já foi vinculada a outra nota ou cancelada por "
                                             "outro usuário. Nenhuma ordem foi vinculada."});
    // Row 2 was on invoice 11 from the start; row 4 is the one the other clerk took.
    EXPECT_EQ(AbastecimentosDe(11), "2 4");
    EXPECT_EQ(AbastecimentosDe(10), "");
}

// Two clerks adding one cattle order to one invoice: it is linked once.
TEST_F(VinculosTelaAntigaTest, OrdemDeGadoQueOutroUsuarioLigouANotaERecusada)
{
    // Holds the lock on order 503 together with a link that is not committed yet. Our session can
    // see that link only after the commit, so it has to wait and then look.
    OutroUsuario outro(conexao_, "SELECT 1 FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 503 FOR UPDATE;"
                                 "INSERT INTO korva_mat.nota_entrada_ordem_compra_gado VALUES (50, 10, 503)");
    try {
        // Declared inside the try so that it is gone before the handler runs and before the second
        // transaction below is opened.
        platform::db::Transaction transacao(Data_Base());
        korva::registros::VinculaOrdemCompraGadoNota(transacao, 10, 503);
        transacao.Commit();
        // Reached only if the link was accepted. Without it, a call that refuses nothing would
        // pass in silence.
        ADD_FAILURE() << "linked twice";
    } catch (const korva::registros::VinculoRecusado& recusa) {
        EXPECT_EQ(recusa.Message(), "A Ordem de Compra de Animais 503 já foi vinculada a esta nota por outro usuário. "
                                    "Nenhuma ordem foi vinculada.");
    }
    EXPECT_TRUE(outro.Esperou());
    // The one row is the other clerk's, since our own attempt ended in the refusal.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 10 "
                    "AND id_ordem_compra_gado = 503"),
              "1");
    // An order without value is refused even when a stale list offered it.
    platform::db::Transaction transacao(Data_Base());
    // Order 504 was inserted with a NULL value. The lookup leaves such orders out, and the link
    // function refuses them on its own as well.
    EXPECT_THROW(korva::registros::VinculaOrdemCompraGadoNota(transacao, 10, 504), korva::registros::VinculoRecusado);
}

// Adding an order saves the invoice's header first. When that save fails, neither kind of order
// may be linked and the edit itself must not reach the table.
TEST_F(VinculosTelaAntigaTest, GravacaoRecusadaDoCabecalhoNaoLigaNada)
{
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 46 WHERE sequencial_nota_entrada = 10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe& d) {
        // Lives until the end of the lambda, so it covers both clicks below.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.nota_entrada"));
        // Gives the header a pending change, so that each add has something to save before it can
        // go on.
        Campo(d, "OBSERVACOES")->SetAsString(QStringLiteral("com a ordem"));
        // No lookup opens: the add stops at the header's save.
        d.Controle<QToolButton>("btnAdicionaOrdemAbastecimento")->click();
        d.Controle<QToolButton>("btnAdicionaOc")->click();
        // One message for each click. The first must carry the injected text, which shows that the
        // add stopped on that failure and not for some other reason.
        ASSERT_EQ(dialogos->Texts().size(), 2);
        EXPECT_TRUE(dialogos->Texts().value(0).contains(falha.Mensagem())) << dialogos->Texts().value(0).toStdString();
    });
    EXPECT_EQ(AbastecimentosDe(10), "");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 10"),
              "0");
    // The typed text was not stored either: the column is as empty as before the edit.
    EXPECT_EQ(Valor("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 10"), "");
}
