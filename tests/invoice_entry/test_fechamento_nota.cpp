/*
 * Closes and reopens incoming invoices through the window's own button and compares what the user
 * is told with what the database then holds. Apart from a small check of SituacaoNaSefaz, the
 * tests seed invoice 700 with SQL, open it through Altera, click b_conferir_nota and read the
 * situation back. That one button closes an open invoice (A) and reopens a closed one (F); closing
 * can also end in V for warnings or D for divergences. Dialog answers are queued in
 * ScriptedDialogs before they are needed, and loops over cases reset the rows and lista_ so that
 * one case does not colour the next.
 */
#include "tests/invoice_entry/FechamentoFixture.h"

#include "src/invoice_entry/FechamentoNotaEntrada.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe_Novo.h"

#include <QToolButton>

namespace teste_nota_entrada {
namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

class FechamentoNotaTest : public FechamentoFixture {
protected:
    // Reads the stored row and not the window's dataset, so a situation that was shown but never
    // saved does not pass.
    QString Situacao(qint64 chave)
    {
        return Valor(QStringLiteral("SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                         .arg(chave));
    }
};

TEST(SituacaoNaSefaz, TextoAposAUltimaBarra)
{
    using korva::nota_entrada::SituacaoNaSefaz;
    EXPECT_EQ(SituacaoNaSefaz("K|1|CANCELADA"), "CANCELADA");
    EXPECT_EQ(SituacaoNaSefaz("K|"), "");
    // Without a bar the answer is empty, not the whole text: a search that gives -1 and then takes
    // everything from -1 + 1 = 0 would return "SEM RESPOSTA".
    EXPECT_EQ(SituacaoNaSefaz("SEM RESPOSTA"), "");
}

struct CasoFechamento {
    const char* nome;
    std::function<void(FechamentoNotaTest&)> prepara;
    const char* situacao;
    const char* descricao;
    // True where closing must open the divergence dialog; the same cases must leave b_baixar
    // enabled afterwards.
    bool dialogo;
};

TEST_F(FechamentoNotaTest, FecharNotaDecideASituacao)
{
    // The order is seeded as 10 and 10. An item of 10 at 11 differs only in its last value and
    // gives a warning, V; an item of 11 at 11 also exceeds the ordered 10 in the first value and
    // gives D. The first case has no order to compare with and closes as F. The last has no order
    // either: the invoice is marked as imported and its item has 0 in the first value, which ends
    // in V.
    const CasoFechamento casos[] = {
        {"sem divergência", [](FechamentoNotaTest& t) { t.Item(700, 1, "10", "10"); }, "F", "FECHADA", false},
        {"só advertência",
         [](FechamentoNotaTest& t) {
             t.Item(700, 1, "10", "11");
             t.Ordem(700, 1, "10", "0", "10");
         },
         "V", "ADVERTÊNCIAS", true},
        {"obrigatória",
         [](FechamentoNotaTest& t) {
             t.Item(700, 1, "11", "11");
             t.Ordem(700, 1, "10", "0", "10");
         },
         "D", "DIVERGÊNCIAS", true},
        {"importada cujo custo unitário falha",
         [](FechamentoNotaTest& t) {
             t.Executa("UPDATE korva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 700");
             t.Item(700, 1, "0", "10");
         },
         "V", "ADVERTÊNCIAS", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The divergence table is emptied too, otherwise rows recorded for one case would still
        // belong to invoice 700 in the next, which reuses the same key.
        Executa("TRUNCATE korva_mat.nota_entrada, korva_mat.item_entrada, korva_mat.item_ordem_compra, "
                "korva_mat.ordem_compra_entregue, korva_mat.nota_entrada_divergencia");
        GravaNota(700);
        caso.prepara(*this);
        // The pointer is cleared as well, because delete alone would leave lista_ pointing at a
        // destroyed window.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        // Starts at -1 to tell a dialog that never opened from one that opened with 0 rows.
        int linhasNoDialogo = -1;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (caso.dialogo)
                dialogos->AnswerModal<TF_Consulta_Divergencia_Detalhe_Novo>(
                    [&](TF_Consulta_Divergencia_Detalhe_Novo& f) {
                        linhasNoDialogo = f.Q_Compra.RecordCount();
                        return mrOk;
                    });
            d.b_conferir_nota->click();
            EXPECT_EQ(d.CabecalhoNota().FieldByName("DESCRICAO_SITUACAO")->AsString(), caso.descricao);
            EXPECT_EQ(d.Controle("b_baixar")->isEnabled(), caso.dialogo);
            // Only an invoice left in D asks for confirmation on leaving. The answer is queued
            // after the click, so that it is there when the window closes.
            if (QString(caso.situacao) == u"D")
                dialogos->Answer(mrYes);  // "Deseja realmente sair?"
        });
        EXPECT_EQ(Situacao(700), caso.situacao);
        // Ordinary divergences must list at least one row. For the imported invoice it is enough
        // that the dialog opened, so 0 rows pass and the initial -1 does not.
        if (caso.dialogo)
            EXPECT_GT(linhasNoDialogo, QString(caso.nome).startsWith(u"importada") ? -1 : 0);
    }
}

TEST_F(FechamentoNotaTest, ChaveNaoAutorizadaRecusaEAutorizadaManifestaUmaVez)
{
    const QString chave = "51260311222333000181550010000007001000007001";
    GravaNota(700, "chave_acesso_nfe", QStringLiteral("'%1'").arg(chave));
    Executa("UPDATE korva_mat.nota_entrada SET especie = 'NFE'");
    Executa("UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 1");
    Executa(QStringLiteral("INSERT INTO korva_fis.mde_consultaretorno (chave, situacao_nfe) VALUES ('%1', 'Cancelada')")
                .arg(chave));
    {
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.b_conferir_nota->click();
            // The stored 'Cancelada' is expected in capitals. The refusal must also leave the
            // invoice open and write no manifest row, as the checks after the block confirm.
            EXPECT_EQ(dialogos->Texts().value(0),
                      QStringLiteral("Nota de Entrada 700, Chave de Acesso %1 não pode ser fechada, pois encontra-se "
                                     "com a situação na sefaz de: CANCELADA!")
                          .arg(chave));
        });
    }
    EXPECT_EQ(Situacao(700), "A");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_nfe.historico_manifesto"), "0");

    Executa("UPDATE korva_fis.mde_consultaretorno SET situacao_nfe = 'Autorizada'");
    // The invoice is put back to A and closed a second time with the same access key. Both rounds
    // must end in F, but only the first may record a manifest event: a second one would turn the
    // aggregated "1" into "1,1".
    for (int vez = 0; vez < 2; ++vez) {
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'A'");
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) { d.b_conferir_nota->click(); });
        EXPECT_EQ(Situacao(700), "F");
    }
    EXPECT_EQ(Valor("SELECT string_agg(evento, ',') FROM korva_nfe.historico_manifesto"), "1");
}

TEST_F(FechamentoNotaTest, SemDataDeEmissaoRecusa)
{
    GravaNota(700);
    Executa("UPDATE korva_mat.nota_entrada SET data_emissao = NULL");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.b_conferir_nota->click();
        // Comparing the whole list also proves that no second message follows the refusal.
        EXPECT_EQ(dialogos->Texts(), QStringList{"Data de Emissão deve ser preenchida! "});
    });
    EXPECT_EQ(Situacao(700), "A");
}

TEST_F(FechamentoNotaTest, ReabrirDeixaAbertaEComOperacaoD)
{
    GravaNota(700);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F', usuario_baixa_divergencia = 'X', "
            "justificativa_baixa_divergen = 'ok'");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_EQ(d.b_conferir_nota->text(), "&Reabrir Nota");
        d.b_conferir_nota->click();
        EXPECT_EQ(d.Webhook.Tipo_Operacao, "D");
        EXPECT_EQ(d.b_conferir_nota->text(), "&Fechar Nota");
        EXPECT_EQ(d.CabecalhoNota().FieldByName("DESCRICAO_SITUACAO")->AsString(), "ABERTA")
            << "the word a new invoice and the list show";
    });
    // In SQL a null operand makes the whole concatenation null, hence the coalesce. "A-" therefore
    // means open again with the write-off justification erased; "Aok" would mean it survived.
    EXPECT_EQ(Valor("SELECT situacao || coalesce(justificativa_baixa_divergen, '-') FROM "
                    "korva_mat.nota_entrada"),
              "A-");
}

// Invoice 700 came back through bulletin 1 (sales order 10, outgoing invoice
// 5): batch 1 is open, batch 2 was finished before, batch 3 belongs to
// another bulletin.
inline const char* const kBoletinsDevolucao = R"SQL(
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                              sequencial_nota_entrada) VALUES (1, 10, 'I', 700), (2, 10, 'I', NULL);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (5, 10);
)SQL";
// Empties the table first so that it can be run again before each case. All three batches name
// outgoing invoice 5 and both bulletins name order 10, so only the bulletin's link to invoice 700
// sets batch 3 apart.
inline const char* const kLotesDevolucao = R"SQL(
TRUNCATE korva_ven.lote_devolucao;
INSERT INTO korva_ven.lote_devolucao VALUES (1, 1, 5, NULL, NULL),
    (2, 1, 5, TIMESTAMP '2026-01-05 08:00:00', 'JOAO'), (3, 2, 5, NULL, NULL);
)SQL";

class LotesDevolucaoTest : public FechamentoNotaTest {
protected:
    void SetUp() override
    {
        FechamentoNotaTest::SetUp();
        GravaNota(700);
        Item(700, 1, "10", "10");
        Executa(kBoletinsDevolucao);
        Executa(kLotesDevolucao);
    }
    void TearDown() override
    {
        // The trigger lives in the database and would go on refusing saves in later tests. IF
        // EXISTS is needed because only one test of this fixture creates it.
        Executa("DROP TRIGGER IF EXISTS teste_falha_gravacao ON korva_mat.nota_entrada");
        FechamentoNotaTest::TearDown();
    }
    // "id:date:user" of every batch, in id order.
    QString Lotes()
    {
        // string_agg skips nulls, and an open batch has a null date and user. Without the coalesce
        // it would drop out of the text instead of showing as "1:-:-".
        return Valor("SELECT string_agg(id_lote_devolucao || ':' || coalesce(to_char(data_fim_processo, "
                     "'YYYY-MM-DD HH24:MI'), '-') || ':' || coalesce(usuario_fim_processo, '-'), ' ' ORDER BY "
                     "id_lote_devolucao) FROM korva_ven.lote_devolucao");
    }
    // Does whatever the button offers at that moment, so two calls in a row close the invoice and
    // then reopen it. The list is dropped at the end so that the next call starts afresh.
    void Conferir()
    {
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) { d.b_conferir_nota->click(); });
        delete lista_;
        lista_ = nullptr;
    }
};

TEST_F(LotesDevolucaoTest, FecharFinalizaOsLotesDosBoletinsEReabrirLimpa)
{
    Conferir();
    EXPECT_EQ(Situacao(700), "F");
    // Closing stamps batch 2 again, over the finish JOAO had left on 2026-01-05. Reopening then
    // clears both batches of bulletin 1 and does not bring the older stamp back, while batch 3 is
    // untouched throughout.
    EXPECT_EQ(Lotes(), "1:2026-03-10 10:00:POSTGRES 2:2026-03-10 10:00:POSTGRES 3:-:-");
    Conferir();
    EXPECT_EQ(Situacao(700), "A");
    EXPECT_EQ(Lotes(), "1:-:- 2:-:- 3:-:-");
}

TEST_F(LotesDevolucaoTest, GravacaoFinalQueFalhaDevolveOsLotes)
{
    struct Caso {
        const char* nome;
        const char* situacaoInicial;
        const char* recusada;  // the situation the failing save is refused with
    };
    const Caso casos[] = {{"fechar", "A", "F"}, {"reabrir", "F", "A"}};
    // Refuses the update that would store the situation named in teste.recusada, so the failure
    // comes at the final save, after the batches may already have been changed. With true as
    // second argument, current_setting gives null when the setting is absent; the comparison is
    // then not true and the update goes through.
    Executa(R"SQL(CREATE OR REPLACE FUNCTION korva_mat.teste_falha_gravacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.situacao = current_setting('teste.recusada', true) THEN RAISE EXCEPTION 'falha na gravação'; END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER teste_falha_gravacao BEFORE UPDATE ON korva_mat.nota_entrada
    FOR EACH ROW EXECUTE FUNCTION korva_mat.teste_falha_gravacao())SQL");
    // A finished reception of the invoice: reopening clears it before the save.
    Executa(R"SQL(INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie,
                                          data_fim_processo, usuario_fim_processo)
    SELECT 7001, nota_entrada, serie, TIMESTAMP '2026-01-04 17:30:00', 'MARIA'
      FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 700)SQL");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // This update fires the trigger too. In the second case it writes 'F' before the refused
        // value moves from 'F' to 'A', so it must run in a session that is not refusing 'F'.
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1'").arg(caso.situacaoInicial));
        // With false as last argument the value lasts for the whole session and not just one
        // transaction. The trigger sees it only when the save runs on this same connection.
        NaSessao(QStringLiteral("SELECT set_config('teste.recusada', '%1', false)").arg(caso.recusada));
        Executa(kLotesDevolucao);
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.b_conferir_nota->click();
            EXPECT_TRUE(dialogos->Texts().join(' ').contains("falha na gravação")) << dialogos->Texts().join('|').toStdString();
            EXPECT_EQ(d.Webhook.EnviaWebHooks, "N");
            // Nothing was saved: leaving asks about what is still to save.
            dialogos->Answer(mrNo);
        });
        delete lista_;
        lista_ = nullptr;
        EXPECT_EQ(Situacao(700), caso.situacaoInicial);
        // The batches must return exactly as seeded: batch 1 open, and batch 2 with JOAO's own
        // date, neither cleared nor stamped anew.
        EXPECT_EQ(Lotes(), "1:-:- 2:2026-01-05 08:00:JOAO 3:-:-");
        EXPECT_EQ(Valor("SELECT to_char(data_fim_processo, 'YYYY-MM-DD HH24:MI') || ':' || usuario_fim_processo "
                        "FROM korva_ven.recepcao_produto WHERE id_recepcao_produto = 7001"),
                  "2026-01-04 17:30:MARIA");
    }
}

// Reopening with approved titles of a species that needs approval, while
// creators may approve: the user's approval level decides.
TEST_F(FechamentoNotaTest, ReaberturaComTituloAprovadoPedeAlcadaDoUsuario)
{
    struct Caso {
        const char* nome;
        const char* alcada;  // the user's level: kind and type
        const char* situacao;
    };
    // The species asks for approval of kind 1. A user level of kind 1 lets the invoice reopen with
    // type 'A' or 'V' but not with 'C', and type 'A' of kind 2 does not help.
    const Caso casos[] = {
        {"alçada do tipo da espécie", "1, 'A'", "A"},
        {"visto do tipo da espécie", "1, 'V'", "A"},
        {"alçada de outro tipo", "2, 'A'", "F"},
        {"só consulta no tipo da espécie", "1, 'C'", "F"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa("TRUNCATE korva_mat.nota_entrada, korva_mat.item_entrada, korva_fin.parametros, korva_fin.titulo_pagar, "
                "korva_fin.especie_titulo, korva_fin.especie_titulo_usuario, korva_ger.tipo_alcada, korva_ger.alcada, korva_ger.alcada_hierarquia, "
                "korva_rh.funcionario");
        GravaNota(700);
        Executa(R"SQL(UPDATE korva_mat.nota_entrada SET situacao = 'F';
UPDATE korva.config_korva SET aprovacao_pagamento = 1;
INSERT INTO korva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador) VALUES (1, 0, 1);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, necessita_aprovacao, id_tipo_alcada)
    VALUES (1, 'DP', 1, 1);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, situacao_aprovacao,
                                    sequencial_especie_titulo) VALUES (1, 700, 'A', 1);
INSERT INTO korva_ger.tipo_alcada VALUES (1, 'Títulos a pagar'), (2, 'Compras');
INSERT INTO korva_rh.funcionario (username, codigo_funcionario) VALUES ('postgres', 7))SQL");
        // Splits the level at its comma: "2, 'A'" puts 2 in the alcada row and 'A', quotes
        // included, in the hierarchy row of employee 7, who is the user postgres.
        Executa(QStringLiteral("INSERT INTO korva_ger.alcada VALUES (1, %1); INSERT INTO korva_ger.alcada_hierarquia "
                               "VALUES (1, 1, 7, %2)")
                    .arg(QString(caso.alcada).section(u',', 0, 0), QString(caso.alcada).section(u',', 1).trimmed()));
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) { d.b_conferir_nota->click(); });
        EXPECT_EQ(Situacao(700), caso.situacao);
    }
    // The loop never empties config_korva, so the switch would stay on for later tests.
    Executa("UPDATE korva.config_korva SET aprovacao_pagamento = 0");
}

// A returned sale whose goods stay with the customer, for a weight-loss
// reason, closes only when the reception comparison shows no difference.
TEST_F(FechamentoNotaTest, QuebraDePesoDoBoletimRecusaOFechamento)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        bool recusa;
    };
    // The invoice has 1000 and the reception 999. With a limit of 5 the difference of 1 is still
    // refused, so the limit is not a tolerance here; setting it to 0 turns the check off. Each
    // other case removes one more condition: goods that do not come back, a weight-loss reason,
    // and the difference itself.
    const Caso casos[] = {
        {"quebra de peso com diferença", "", true},
        {"sem limite de quebra", "UPDATE korva_ven.parametros SET limite_quebra_peso = 0", false},
        {"mercadoria volta fisicamente", "UPDATE korva_ven.boletim_ocorrencia_dev SET gera_recepcao_fisica = 1", false},
        {"motivo que não é quebra", "UPDATE korva_ven.motivo_devolucao_venda SET quebra_peso = 0", false},
        {"recepção igual à nota",
         "UPDATE korva_ven.item_recepcao_produto SET peso = 1000", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa("TRUNCATE korva_mat.nota_entrada, korva_mat.item_entrada, korva_ven.boletim_ocorrencia_dev, "
                "korva_ven.motivo_devolucao_venda, korva_ven.recepcao_produto, korva_ven.item_recepcao_produto, "
                "korva_mat.nota_entrada_divergencia");
        GravaNota(700);
        Item(700, 1, "1000", "10");
        Recepcao(1, "10", "999");
        // The limit is set to 5 again in each round, because parametros is not among the emptied
        // tables and the second case leaves 0 in it.
        Executa(R"SQL(UPDATE korva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1
 WHERE sequencial_categoria_entrada = 1;
UPDATE korva_ven.parametros SET limite_quebra_peso = 5 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.motivo_devolucao_venda VALUES (3, 'Quebra', 1);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, operacao, gera_recepcao_fisica,
    sequencial_nota_entrada, codigo_motivo_devolucao_venda) VALUES (1, 'I', 0, 700, 3))SQL");
        if (*caso.preparo)
            Executa(caso.preparo);
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.b_conferir_nota->click();
            // Looks for this one message among those shown, so other messages do not matter, and
            // its absence is checked where closing is allowed.
            EXPECT_EQ(dialogos->Texts().contains("Existe divergência, por favor verificar na aba conferência, detalhes "
                                                 "da recepção física (Diferença)!"),
                      caso.recusa);
        });
        EXPECT_EQ(Situacao(700), caso.recusa ? "A" : "F");
    }
    Executa("UPDATE korva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 0");
}

struct CasoReabertura {
    const char* nome;
    const char* preparo;
    QString mensagem;
};

TEST_F(FechamentoNotaTest, ReaberturaRecusada)
{
    // Each preparation runs on a closed invoice and sets up one reason to refuse, except the
    // second, which closes both tax periods and expects a single joint message instead of two. The
    // stock count uses base date 2026-03-01, the day of the entry, and that equality is enough to
    // refuse.
    const CasoReabertura casos[] = {
        {"apuração ICMS/IPI fechada",
         "INSERT INTO korva_fis.apuracao_icms VALUES (1, 1, DATE '2026-03-01', DATE '2026-03-31', DATE '2026-04-05')",
         "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
         "apuração para prosseguir com a reabertura da Nota!"},
        {"as duas apurações fechadas",
         "INSERT INTO korva_fis.apuracao_icms VALUES (1, 1, DATE '2026-03-01', DATE '2026-03-31', DATE '2026-04-05');"
         "INSERT INTO korva_fis.apuracao_pis_cofins VALUES (1, 1, DATE '2026-03-01', DATE '2026-03-31', DATE '2026-04-05')",
         "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por "
         "favor, reabra as apurações para prosseguir com a reabertura da Nota!"},
        {"título aprovado sem espécie que pede aprovação",
         "UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "INSERT INTO korva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador) "
         "VALUES (1, 0, 0);"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, situacao_aprovacao) "
         "VALUES (1, 700, 'A')",
         "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
         "aprovação para depois reabrir a nota!"},
        {"só a apuração PIS/COFINS fechada",
         "INSERT INTO korva_fis.apuracao_pis_cofins VALUES (1, 1, DATE '2026-03-01', DATE '2026-03-31', DATE '2026-04-05')",
         "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a "
         "apuração para prosseguir com a reabertura da Nota!"},
        // Dated by the stock base: the entry on the base date itself is inside the count.
        {"inventário finalizado na data da entrada",
         "UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 8;"
         "INSERT INTO korva_pcp.parametros VALUES (1, 1);"
         "INSERT INTO korva_pcp.inventario VALUES (33, 1, 2, TIMESTAMP '2026-03-01 00:00', NULL);"
         "INSERT INTO korva_pcp.inventario_produto VALUES (33, 1)",
         "Atenção! Não é possível Reabrir a Nota pois existe o Inventário 33 finalizado com data posterior a data de "
         "Entrada da Nota."},
        {"gerada automaticamente", "UPDATE korva_mat.nota_entrada SET origem = 'A'",
         "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."},
        {"importada pela API contábil", "UPDATE korva_mat.nota_entrada SET importacao_marvessa_api = 'LOTE 9'",
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro "
         "de Manutenção Nota Entrada! "},
        {"NF-e de devolução viva",
         "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (1, 'A');"
         "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (1, 1);"
         "INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (1, 1); INSERT INTO korva_mat.entrada_nota_devolucao VALUES (700, 1)",
         "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \nPor favor, "
         "verifique!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Truncating does not touch config_korva, so the approval switch that one case turns on is
        // turned off here by hand.
        Executa("TRUNCATE korva_mat.nota_entrada, korva_mat.item_entrada, korva_fis.apuracao_icms, "
                "korva_fis.apuracao_pis_cofins, korva_fin.parametros, korva_fin.titulo_pagar, korva_nfe.nota_fiscal, "
                "korva_mat.nota_saida, korva_mat.nota_devolucao, korva_mat.entrada_nota_devolucao, "
                "korva_pcp.parametros, korva_pcp.inventario, korva_pcp.inventario_produto; "
                "UPDATE korva.config_korva SET aprovacao_pagamento = 0");
        GravaNota(700);
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F'");
        Item(700, 1, "10", "10");
        Executa(caso.preparo);
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.b_conferir_nota->click();
            EXPECT_EQ(dialogos->Texts(), QStringList{caso.mensagem});
        });
        EXPECT_EQ(Situacao(700), "F");
    }
}

TEST_F(FechamentoNotaTest, DevolucaoComNFeCanceladaNaoImpedeAReaberturaEDesmarcaAImportacao)
{
    const char* const limpa = "TRUNCATE korva_nfe.nota_fiscal, korva_mat.nota_saida, korva_mat.nota_devolucao, "
                              "korva_mat.entrada_nota_devolucao";
    Executa(limpa);
    GravaNota(700);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F', importada = 1");
    Item(700, 1, "10", "10");
    // The entry reaches the electronic invoice in steps: entry 700, return 1, outgoing invoice 1,
    // electronic invoice 1. The same chain ending in situation 'A' refuses the reopening; here 'C'
    // lets it pass.
    Executa("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (1, 'C');"
            "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (1, 1);"
            "INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (1, 1);"
            "INSERT INTO korva_mat.entrada_nota_devolucao VALUES (700, 1)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.b_conferir_nota->click();
        EXPECT_EQ(d.b_conferir_nota->text(), "&Fechar Nota");
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
    // Reopening also resets the imported mark, from 1 to 0, in the saved row.
    EXPECT_EQ(Valor("SELECT situacao || '/' || importada FROM korva_mat.nota_entrada"), "A/0");
    Executa(limpa);
}

TEST_F(FechamentoNotaTest, FechamentoRecusadoOuLiberadoPeloInventarioEPelaOrigem)
{
    struct Caso {
        const char* nome;
        bool comInventario;  // an entry category that leaves stock alone, its material counted in inventory 33
        const char* preparo;
        QString mensagem;  // empty: the invoice closes
    };
    const char* const inventario = "UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 8;"
                                   "INSERT INTO korva_pcp.inventario_produto VALUES (33, 1);";
    // The first count blocks because it ended on 2026-03-10, after the entry. With base date
    // 2026-03-01 equal to the entry date, closing goes ahead although reopening would be refused.
    // The next two rows repeat the first with one value changed each, the count's status from 2 to
    // 1 and its company from 1 to 2, and neither may block.
    const Caso casos[] = {
        {"contagem terminada depois da entrada", true,
         "INSERT INTO korva_pcp.inventario VALUES (33, 1, 2, NULL, TIMESTAMP '2026-03-10 00:00')",
         "Atenção! Não é possível Fechar a Nota pois existe o Inventário 33 finalizado com data posterior a data de "
         "Entrada da Nota."},
        // Closing compares the base date strictly, unlike reopening.
        {"entrada na própria data base", true,
         "INSERT INTO korva_pcp.parametros VALUES (1, 1);"
         "INSERT INTO korva_pcp.inventario VALUES (33, 1, 2, TIMESTAMP '2026-03-01 00:00', NULL)",
         {}},
        {"inventário ainda não finalizado", true, "INSERT INTO korva_pcp.inventario VALUES (33, 1, 1, NULL, TIMESTAMP '2026-03-10 00:00')",
         {}},
        {"inventário de outra empresa", true, "INSERT INTO korva_pcp.inventario VALUES (33, 2, 2, NULL, TIMESTAMP '2026-03-10 00:00')",
         {}},
        {"gerada automaticamente", false, "UPDATE korva_mat.nota_entrada SET origem = 'A'",
         "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."},
        {"importada pela API contábil", false, "UPDATE korva_mat.nota_entrada SET importacao_marvessa_api = 'LOTE 9'",
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro "
         "de Manutenção Nota Entrada! "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa("TRUNCATE korva_mat.nota_entrada, korva_mat.item_entrada, korva_pcp.parametros, korva_pcp.inventario, "
                "korva_pcp.inventario_produto");
        GravaNota(700);
        Item(700, 1, "10", "10");
        if (caso.comInventario)
            Executa(inventario);
        Executa(caso.preparo);
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            d.b_conferir_nota->click();
            EXPECT_EQ(dialogos->Texts(), caso.mensagem.isEmpty() ? QStringList{} : QStringList{caso.mensagem});
        });
        EXPECT_EQ(Situacao(700), caso.mensagem.isEmpty() ? "F" : "A");
    }
    // The rows of the last count would otherwise outlive this test and could stop another invoice
    // from closing or reopening.
    Executa("TRUNCATE korva_pcp.parametros, korva_pcp.inventario, korva_pcp.inventario_produto");
}

}  // namespace
}  // namespace teste_nota_entrada
