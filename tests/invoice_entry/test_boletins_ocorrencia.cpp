/*
 * Links customer bulletins to a sales-return invoice and checks the links, the header totals and
 * the financial rule that depends on them. Escolhe queues the answer for the lookup, SpeedButton8
 * then opens the lookup and adds the bulletin, and SpeedButton9 removes the selected one after a
 * question. Totais reads the header held by the open window while Vinculos reads the table, so a
 * test can tell a change on screen from a stored one. Where bulletins were added, the header is
 * cancelled before the window closes, which keeps a further question out of the recorded texts.
 */
#include "tests/invoice_entry/FechamentoFixture.h"

#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/invoice_entry/BoletinsOcorrenciaNotaEntrada.h"

#include <QToolButton>

namespace teste_nota_entrada {
namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Invoice 700 (category 2, a sales return asking for bulletins) and the bulletins of
// customer 200 at company 1: 1 (order 10: 100 kg at 10.00 and 3 pieces at
// 2.505, 1007.52), 2 (order 11, paid by card: 50 kg at 4.00, 200.00), 3
// without items, 4 a re-invoicing ('R'), 5 of another company.
inline const char* const kBoletins = R"SQL(
TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_ven.boletim_ocorrencia_dev_item, korva_ven.produto,
         korva_ven.pedido, korva_fin.especie_cobranca;
UPDATE korva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1, imprime_nota_devolucao = 0
 WHERE sequencial_categoria_entrada = 2;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (1, 1), (2, 2);
INSERT INTO korva_fin.especie_cobranca VALUES (1, 'Boleto', 'BL'), (2, 'Cartão', 'CT');
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca) VALUES (10, 1), (11, 2);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_cliente)
    VALUES (5, 5005, 10, 200), (6, 5006, 11, 200);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, codigo_empresa, codigo_cliente,
    sequencial_pedido, operacao, nota_entrada) VALUES
    (1, DATE '2026-02-20', 1, 200, 10, 'I', 0), (2, DATE '2026-02-21', 1, 200, 11, 'P', 0),
    (3, DATE '2026-02-22', 1, 200, 10, 'I', 0), (4, DATE '2026-02-23', 1, 200, 10, 'R', 0),
    (5, DATE '2026-02-24', 2, 200, 10, 'I', 0);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item VALUES
    (1, 1, 1, 'KG', 100, 10, 10), (2, 1, 2, 'UN', 0, 3, 2.505), (3, 2, 1, NULL, 50, 1, 4),
    (4, 4, 1, 'KG', 1, 1, 1), (5, 5, 1, 'KG', 1, 1, 1);
)SQL";

// Prepares invoice 700 and the bulletins for each test, and puts back the shared settings
// afterwards.
class BoletinsOcorrenciaTest : public FechamentoFixture {
protected:
    void SetUp() override
    {
        FechamentoFixture::SetUp();
        Executa(kBoletins);
        GravaNota(700);
        // Clears the issue date and the totals so that the first bulletin has something to fill
        // in. The invoice gets a customer instead of a supplier because the bulletins are those of
        // customer 200.
        Executa("UPDATE korva_mat.nota_entrada SET data_emissao = NULL, total_produtos = 0, valor_total = 0, "
                "codigo_cliente = 200, codigo_fornecedor = NULL, sequencial_categoria_entrada = 2");
    }
    void TearDown() override
    {
        // These rows and the trigger would outlive the test: SetUp truncates the bulletin tables,
        // but truncating keeps a trigger in place. IF EXISTS is needed because just two of the
        // tests create it.
        Executa("UPDATE korva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 0, imprime_nota_devolucao = 1 "
                "WHERE sequencial_categoria_entrada = 2; "
                "UPDATE korva.config_korva SET inicio_nova_dev_financeira = NULL; "
                "DROP TRIGGER IF EXISTS teste_falha_boletim ON korva_ven.boletim_ocorrencia_dev");
        FechamentoFixture::TearDown();
    }

    // Answers the bulletin lookup with the given bulletin, noting what it offered.
    void Escolhe(ScriptedDialogs& dialogos, int boletim, QStringList* oferecidos = nullptr)
    {
        // Takes whatever form comes up, and the cast to a reference throws if it is not the
        // lookup. The list is captured as a pointer and must live until the click that opens the
        // form.
        dialogos->AnswerModal([boletim, oferecidos](Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
            if (oferecidos) {
                for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                    *oferecidos << pesquisa.Query.FieldByName("Número")->AsString();
            }
            // Looks the bulletin up among the offered rows, wherever the loop left the cursor. One
            // that is not offered cancels the lookup, so the test fails on a missing link instead
            // of linking another bulletin.
            return pesquisa.Query.Locate("Número", boletim) ? mrOk : mrCancel;
        });
    }
    // Gives id:invoice:flag for the three bulletins that the lookup may offer. "1:700:1 2:-:0
    // 3:-:0" says that bulletin 1 is linked to invoice 700 and marked, and that the other two are
    // free.
    QString Vinculos()
    {
        return Valor("SELECT string_agg(id_boletim_ocorrencia_dev || ':' || coalesce(sequencial_nota_entrada::text, "
                     "'-') || ':' || nota_entrada, ' ' ORDER BY id_boletim_ocorrencia_dev) FROM "
                     "korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev <= 3");
    }
    // Reads the header dataset of the window, so edits not yet saved are included.
    static QString Totais(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        auto& nota = d.CabecalhoNota();
        return nota.FieldByName("TOTAL_PRODUTOS")->AsDecimalString() + "/" +
               nota.FieldByName("VALOR_TOTAL")->AsDecimalString();
    }
};

// Bulletin 1 gives 100 x 10 = 1000 plus 3 x 2.505 = 7.515, rounded up to 1007.52. Bulletin 2 adds
// 50 x 4 = 200 for 1207.52, and removing it returns to 1007.52. Its item has no unit and is
// counted by its 50 kg, not by its single piece.
TEST_F(BoletinsOcorrenciaTest, PrimeiroPreencheOCabecalhoSegundoSomaExcluirSubtrai)
{
    ScriptedDialogs dialogos;
    QStringList oferecidos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Asks whether the group would show whenever the window does, which is the effect of the
        // category asking for bulletins.
        ASSERT_TRUE(d.Controle("GroupBox6")->isVisibleTo(&d));
        Escolhe(dialogos, 1, &oferecidos);
        d.Controle<QToolButton>("SpeedButton8")->click();
        // Bulletin 4 is left out as a re-invoicing and 5 for its company. Bulletin 3 is offered
        // even though it has no items; that is noticed after the choice.
        EXPECT_EQ(oferecidos, (QStringList{"1", "2", "3"}));
        // The first bulletin saved the header before the link.
        EXPECT_EQ(Valor("SELECT total_produtos || '/' || valor_total || '/' || data_emissao || '/' || codigo_cliente "
                        "FROM korva_mat.nota_entrada"),
                  "1007.52/1007.52/2026-03-10/200");
        EXPECT_EQ(d.Boletins->Q_BO.RecordCount(), 1);
        // The outgoing invoice is found through the bulletin's order: order 10 was billed as 5005.
        EXPECT_EQ(d.Boletins->Q_BO.FieldByName("NF")->AsString(), "5005");

        // Escolhe appends to the list, so the first offer has to be cleared.
        oferecidos.clear();
        Escolhe(dialogos, 2, &oferecidos);
        d.Controle<QToolButton>("SpeedButton8")->click();
        // Bulletin 1 already has an invoice and is no longer offered.
        EXPECT_EQ(oferecidos, (QStringList{"2", "3"}));
        EXPECT_EQ(Totais(d), "1207.52/1207.52");
        EXPECT_EQ(Vinculos(), "1:700:1 2:700:1 3:-:0");

        // The removal acts on the current row of the grid.
        ASSERT_TRUE(d.Boletins->Q_BO.Locate("ID_BOLETIM_OCORRENCIA_DEV", 2));
        dialogos->Answer(mrYes);
        d.Controle<QToolButton>("SpeedButton9")->click();
        EXPECT_EQ(Totais(d), "1007.52/1007.52");
        EXPECT_EQ(Vinculos(), "1:700:1 2:-:0 3:-:0");
        EXPECT_EQ(d.Boletins->Q_BO.RecordCount(), 1);
        // Drops the header edit left by the removal. The check below accepts the delete question
        // and no other text.
        d.CabecalhoNota().Cancel();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{"Deseja excluir o registro selecionado?"});
}

// The refusal must come before anything is written: no link, no flag and no change to the totals.
TEST_F(BoletinsOcorrenciaTest, BoletimSemItensERecusado)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Escolhe(dialogos, 3);
        d.Controle<QToolButton>("SpeedButton8")->click();
        EXPECT_EQ(d.Boletins->Q_BO.RecordCount(), 0);
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{"Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "});
    EXPECT_EQ(Vinculos(), "1:-:0 2:-:0 3:-:0");
    EXPECT_EQ(Valor("SELECT total_produtos FROM korva_mat.nota_entrada"), "0.00");
}

// A trigger rejects bulletin 2 as soon as it receives an invoice, while bulletin 1 passes. The
// failure therefore has an earlier link and total to preserve, and both must come out untouched.
TEST_F(BoletinsOcorrenciaTest, FalhaAoVincularDesfazVinculoETotais)
{
    Executa(R"SQL(CREATE OR REPLACE FUNCTION korva_ven.teste_falha_boletim() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.id_boletim_ocorrencia_dev = 2 AND NEW.sequencial_nota_entrada IS NOT NULL THEN
        RAISE EXCEPTION 'boletim bloqueado';
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER teste_falha_boletim BEFORE UPDATE ON korva_ven.boletim_ocorrencia_dev
    FOR EACH ROW EXECUTE FUNCTION korva_ven.teste_falha_boletim())SQL");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Escolhe(dialogos, 1);
        d.Controle<QToolButton>("SpeedButton8")->click();
        Escolhe(dialogos, 2);
        d.Controle<QToolButton>("SpeedButton8")->click();
        // The 200.00 of bulletin 2 must not stay in the open header either, though the rejection
        // happened in the database.
        EXPECT_EQ(Totais(d), "1007.52/1007.52");
        EXPECT_EQ(d.Boletins->Q_BO.RecordCount(), 1);
        d.CabecalhoNota().Cancel();
    });
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().value(0).startsWith("Problemas ao adicionar o B.O.! ")) << dialogos->Texts().value(0).toStdString();
    // The database's own text is passed on after the fixed opening, so the user sees the cause.
    EXPECT_TRUE(dialogos->Texts().value(0).contains("boletim bloqueado"));
    // Read after the header was cancelled: the link of bulletin 1 was already stored and does not
    // depend on that edit.
    EXPECT_EQ(Vinculos(), "1:700:1 2:-:0 3:-:0");
}

TEST_F(BoletinsOcorrenciaTest, ExcluirRespondidoNaoOuQueFalhaMantemOVinculo)
{
    // The trigger is in place from the start but acts only when the setting is '1'. The second
    // argument of current_setting makes an undefined setting give NULL instead of an error, so
    // linking works before the switch is set.
    Executa(R"SQL(CREATE OR REPLACE FUNCTION korva_ven.teste_falha_boletim() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.sequencial_nota_entrada IS NULL AND current_setting('teste.bloqueia', true) = '1' THEN
        RAISE EXCEPTION 'desvínculo bloqueado';
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER teste_falha_boletim BEFORE UPDATE ON korva_ven.boletim_ocorrencia_dev
    FOR EACH ROW EXECUTE FUNCTION korva_ven.teste_falha_boletim())SQL");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        Escolhe(dialogos, 1);
        d.Controle<QToolButton>("SpeedButton8")->click();
        // Answering No leaves the link; the next attempt answers Yes and is stopped by the trigger
        // instead.
        dialogos->Answer(mrNo);
        d.Controle<QToolButton>("SpeedButton9")->click();
        EXPECT_EQ(Vinculos(), "1:700:1 2:-:0 3:-:0");
        // Such a setting belongs to one database session, so it has to be made in the session that
        // runs the update. The false keeps it beyond the current transaction.
        NaSessao("SELECT set_config('teste.bloqueia', '1', false)");
        dialogos->Answer(mrYes);
        d.Controle<QToolButton>("SpeedButton9")->click();
        NaSessao("SELECT set_config('teste.bloqueia', '0', false)");
        // A failed removal must also give back the amount it had taken off the header.
        EXPECT_EQ(Totais(d), "1007.52/1007.52");
        d.CabecalhoNota().Cancel();
    });
    EXPECT_TRUE(dialogos->Texts().last().startsWith("Problemas ao excluir o B.O.! "));
    EXPECT_TRUE(dialogos->Texts().last().contains("desvínculo bloqueado"));
    EXPECT_EQ(Vinculos(), "1:700:1 2:-:0 3:-:0");
}

// Bulletin 1 comes from order 10, paid by 'Boleto', and leaves the rule free. Bulletin 2 comes
// from order 11, paid by card: it sets the rule to 'R' and locks the choice until it is removed.
TEST_F(BoletinsOcorrenciaTest, PedidoPagoComCartaoFixaReembolso)
{
    // Without a start date the rule's group stays hidden, and the visibility check below would end
    // the test.
    Executa("UPDATE korva.config_korva SET inicio_nova_dev_financeira = DATE '2026-03-01'");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* regra = d.Controle<DBRadioGroup>("cxDB_RegraFinanceira");
        ASSERT_TRUE(d.Controle("GRB_RegraFinanceira")->isVisibleTo(&d));
        Escolhe(dialogos, 1);
        d.Controle<QToolButton>("SpeedButton8")->click();
        EXPECT_TRUE(regra->isEnabled());
        Escolhe(dialogos, 2);
        d.Controle<QToolButton>("SpeedButton8")->click();
        // The field and the control are checked separately, because the control must follow a
        // value set by code.
        EXPECT_EQ(d.CabecalhoNota().FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->AsString(), "R");
        EXPECT_EQ(regra->Value(), "R");
        EXPECT_FALSE(regra->isEnabled());
        ASSERT_TRUE(d.Boletins->Q_BO.Locate("ID_BOLETIM_OCORRENCIA_DEV", 2));
        dialogos->Answer(mrYes);
        d.Controle<QToolButton>("SpeedButton9")->click();
        EXPECT_TRUE(regra->isEnabled());
        d.CabecalhoNota().Cancel();
    });
}

// Opening an invoice differs from adding a bulletin: with the card order the choice is locked, yet
// the stored 'C' is not turned into 'R'. With bulletin 1 the choice stays open.
TEST_F(BoletinsOcorrenciaTest, AoAbrirARegraFicaComoGravadaETravadaSoComPedidoPagoComCartao)
{
    Executa("UPDATE korva.config_korva SET inicio_nova_dev_financeira = DATE '2026-03-01'; "
            "UPDATE korva_mat.nota_entrada SET regra_financeira_devolucao = 'C'");
    for (const int boletim : {1, 2}) {
        SCOPED_TRACE(boletim);
        // The CASE has no ELSE, so each pass also unlinks the bulletin of the pass before and
        // leaves exactly one linked.
        Executa(QStringLiteral("UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = "
                               "CASE WHEN id_boletim_ocorrencia_dev = %1 THEN 700 END")
                    .arg(boletim));
        // The list window of the previous pass goes, so that the invoice is read again with the
        // new link.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_TRUE(d.Controle("GRB_RegraFinanceira")->isVisibleTo(&d));
            EXPECT_EQ(d.Controle<DBRadioGroup>("cxDB_RegraFinanceira")->isEnabled(), boletim == 1);
            EXPECT_EQ(d.CabecalhoNota().FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->AsString(), "C");
            d.CabecalhoNota().Cancel();
        });
    }
}

// With a linked bulletin and the group visible, closing needs a financial rule: without one the
// message appears and the invoice stays 'A', with 'C' it closes to 'F'.
TEST_F(BoletinsOcorrenciaTest, FecharPedeARegraFinanceiraComBoletins)
{
    Executa("UPDATE korva.config_korva SET inicio_nova_dev_financeira = DATE '2026-03-01'; "
            "UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 700, nota_entrada = 1 "
            "WHERE id_boletim_ocorrencia_dev = 1");
    for (const char* regra : {"", "C"}) {
        SCOPED_TRACE(regra);
        // NULLIF stores a missing rule as NULL. The issue date is supplied because SetUp removed
        // it, so that the rule is the one thing that differs between the passes.
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = 'A', data_emissao = DATE '2026-02-28', "
                               "regra_financeira_devolucao = NULLIF('%1', '')")
                    .arg(regra));
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) { d.b_conferir_nota->click(); });
        const bool recusada = *regra == 0;
        EXPECT_EQ(dialogos->Texts().contains("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"),
                  recusada);
        EXPECT_EQ(Valor("SELECT situacao FROM korva_mat.nota_entrada"), recusada ? "A" : "F");
    }
}

// The first argument is the start of the new return process and the second the entry date. The
// start day itself counts: with an entry on 1 March a start on 1 March shows the rule and one on 2
// March does not. If either date is missing the rule stays hidden.
TEST(RegraFinanceira, VisivelDesdeOInicioDaNovaDevolucao)
{
    using korva::nota_entrada::RegraFinanceiraVisivel;
    const QDate entrada(2026, 3, 1);
    EXPECT_TRUE(RegraFinanceiraVisivel(QDate(2026, 3, 1), entrada));
    EXPECT_TRUE(RegraFinanceiraVisivel(QDate(2026, 2, 1), entrada));
    EXPECT_FALSE(RegraFinanceiraVisivel(QDate(2026, 3, 2), entrada));
    EXPECT_FALSE(RegraFinanceiraVisivel(QVariant(), entrada));
    EXPECT_FALSE(RegraFinanceiraVisivel(QDate(2026, 3, 1), QVariant()));
}

}  // namespace
}  // namespace teste_nota_entrada
