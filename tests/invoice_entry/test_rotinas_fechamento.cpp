/*
 * Runs the database routines used around closing an invoice and compares what they leave in the
 * tables. Most tests put items, orders and receptions on invoice 700, call a routine through
 * NaSessao or a query through Valor, and read the outcome back as joined text. Valida covers
 * validation; ppl_divergencia_nota exposes the sums behind the reception comparison. The rest
 * check piece counting, key status and manifest, notes on payable titles and the replication
 * switch.
 */
#include "tests/invoice_entry/FechamentoFixture.h"

namespace teste_nota_entrada {
namespace {

class RotinasFechamento : public FechamentoFixture {
protected:
    void SetUp() override
    {
        FechamentoFixture::SetUp();
        GravaNota(700);
    }

    // Validation stores its findings instead of returning them, so they are read back afterwards.
    // Each one reads type/source/status: in "O/NO/P" the O is the type, NO marks a comparison with
    // the order (RF one with the reception), and P is the status of a new finding.
    QStringList Valida()
    {
        NaSessao("SELECT pkg_nota_entrada.validar_nota(700)");
        return Divergencias(700);
    }
};

struct CasoValidacao {
    const char* nome;
    // Receives the running fixture, so that a row of the table can call its Item, Ordem and
    // Recepcao helpers.
    std::function<void(RotinasFechamento&)> prepara;
    QStringList esperado;
};

TEST_F(RotinasFechamento, ValidacaoPorRegra)
{
    const CasoValidacao casos[] = {
        {"sem ordem nem recepção", [](RotinasFechamento& t) { t.Item(700, 1, "100", "10"); }, {}},
        {"dentro do saldo e do valor",
         [](RotinasFechamento& t) {
             t.Item(700, 1, "100", "10");
             // Ordered 150 with 50 delivered leaves 100 open, exactly the invoiced quantity.
             // Reaching the balance is allowed.
             t.Ordem(700, 1, "150", "50", "10");
         },
         {}},
        {"quantidade acima do saldo em aberto",
         [](RotinasFechamento& t) {
             // One ten-thousandth over the open 100 is enough: orders have no tolerance for
             // quantity.
             t.Item(700, 1, "100.0001", "10");
             t.Ordem(700, 1, "150", "50", "10");
         },
         {"O/NO/P"}},
        {"valor unitário acima da ordem",
         [](RotinasFechamento& t) {
             // The quantity fits the 150 open, so only the price, 10.01 against 10, is reported.
             t.Item(700, 1, "100", "10.01");
             t.Ordem(700, 1, "150", "0", "10");
         },
         {"A/NO/P"}},
        {"recepção dentro da tolerância de 2%",
         [](RotinasFechamento& t) {
             t.Item(700, 1, "1000", "10");
             // Two percent of 1000 is 20, and 1000 - 980 = 20 sits exactly on the limit, which
             // still passes.
             t.Recepcao(1, "10", "980");
         },
         {}},
        {"recepção fora da tolerância",
         [](RotinasFechamento& t) {
             t.Item(700, 1, "1000", "10");
             // 20.01 short, just beyond the 20 allowed.
             t.Recepcao(1, "10", "979.99");
         },
         {"O/RF/P"}},
        {"peças sem tolerância, recepção a menos",
         [](RotinasFechamento& t) {
             t.Item(700, 2, "10", "5", "SC");
             // Material 2 is invoiced in "SC" and compared by pieces: 9 against 10 is a finding,
             // with no percentage applied.
             t.Recepcao(2, "9", "0");
         },
         {"O/RF/P"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // All cases share invoice 700. Without clearing, items and receptions would add up from
        // one case to the next and old findings would remain.
        Executa("TRUNCATE korva_mat.item_entrada, korva_mat.item_ordem_compra, korva_mat.ordem_compra_entregue, "
                "korva_ven.recepcao_produto, korva_ven.item_recepcao_produto, korva_mat.nota_entrada_divergencia");
        caso.prepara(*this);
        EXPECT_EQ(Valida(), caso.esperado);
    }
}

TEST_F(RotinasFechamento, ValidacaoRecalculaPendentesEGuardaAsEmResolucao)
{
    // Breaks both order rules at once: 100 invoiced against 50 open, and a price of 11 against 10.
    Item(700, 1, "100", "11");
    Ordem(700, 1, "50", "0", "10");
    EXPECT_EQ(Valida(), (QStringList{"O/NO/P", "A/NO/P"}));
    // The console took the quantity divergence up; the value one is mended.
    Executa("UPDATE korva_mat.nota_entrada_divergencia SET situacao = 'R' WHERE tipo = 'O'");
    Executa("UPDATE korva_mat.item_entrada SET valor_unitario_item = 10");
    // With the price mended the pending 'A' is gone. The quantity still exceeds the order, but its
    // finding is in 'R', so it keeps that status and no second one is added as pending.
    EXPECT_EQ(Valida(), (QStringList{"O/NO/R"}));
    // A repeated run changes nothing.
    EXPECT_EQ(Valida(), (QStringList{"O/NO/R"}));
}

TEST_F(RotinasFechamento, ComparacaoComRecepcaoSomaAsFontes)
{
    Item(700, 1, "1000", "10");
    Recepcao(1, "6", "600");
    Recepcao(1, "4", "390");
    // A closed complement of 20 kg and an adjustment out of 5 kg.
    GravaNota(701, "nota_complemento, serie_complemento", "700, '1'");
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 701");
    Item(701, 1, "20", "10");
    Executa("INSERT INTO korva_mat.conta_corrente_estoque_ajuste VALUES (1, 700, 1, 5, 'S')");
    // Pieces 6 + 4 = 10 and weight 600 + 390 = 990. The invoiced side is 1000 + 20, and the 5
    // taken out by adjustment count in favour: 990 + 5 - 1020 = -25, beyond two percent, hence the
    // final 1.
    EXPECT_EQ(Valor("SELECT concat_ws(';', qtde_recepcao, peso_recepcao, peso_nota, peso_nf_complemento, ajuste_saida, "
                    "diferenca_peso, fora_tolerancia) FROM pkg_nota_entrada.ppl_divergencia_nota(700)"),
              "10.0000;990.0000;1000.0000;20.0000;5.0000;-25.0000;1");
}

// Goods a bulletin's return batch brought back count as received; goods sent
// back to the supplier on an issued return invoice cover a shortfall, a
// return invoice not yet issued covers nothing.
TEST_F(RotinasFechamento, ComparacaoContaLotesDeDevolucaoENotasDeDevolucaoEmitidas)
{
    Item(700, 1, "1000", "10");
    Recepcao(1, "8", "950");
    // Batch 1 adds one piece and 20 kg to the reception. Of the two return invoices, the one on
    // outgoing note 6 ('I') is issued and counts with 25 kg; the one on note 7 ('A') is not, and
    // its 3 kg must stay out.
    Executa(R"SQL(TRUNCATE korva_mat.nota_devolucao;
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                              sequencial_nota_entrada) VALUES (1, 10, 'I', 700);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) VALUES
    (5, 10, 'I'), (6, NULL, 'I'), (7, NULL, 'A');
INSERT INTO korva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, sequencial_nota_saida)
    VALUES (1, 1, 5);
INSERT INTO korva_ven.item_lote_devolucao VALUES (1, 1, 1, 1, 20);
INSERT INTO korva_mat.nota_devolucao VALUES (1, '61', 6), (2, '62', 7);
INSERT INTO korva_mat.item_nota_devolucao VALUES (1, 1, 700, 1, 1, 25), (2, 2, 700, 1, 1, 3))SQL");
    // Received 950 + 20 = 970, returned 25, invoiced 1000: 970 + 25 - 1000 = -5, within tolerance.
    // Without the return invoice the gap would be 30 and the flag 1.
    EXPECT_EQ(Valor("SELECT concat_ws(';', qtde_recepcao, peso_recepcao, qtde_nf_devolucao, peso_nf_devolucao, "
                    "diferenca_peso, fora_tolerancia) FROM pkg_nota_entrada.ppl_divergencia_nota(700)"),
              "9.0000;970.0000;1.0000;25.0000;-5.0000;0");
}

// Sales products for the piece rule: 10 plain, 11 counts its shipped
// quantities, 12 is composed of three pieces; material 2 has no product.
constexpr const char* kLimpaFontes =
    "TRUNCATE korva_ven.produto, korva_ven.composicao, korva_ven.item_recepcao_produto_venda, "
    "korva_ven.boletim_pedido_refaturado, korva_ven.item_pedido, korva_ven.item_pedido_lote, "
    "korva_ven.boletim_ocorrencia_dev, korva_mat.nota_saida, korva_ven.recepcao_produto";
// Product 12 is made of two of product 10 and one of product 11, which gives its three pieces.
constexpr const char* kProdutos = R"SQL(
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, apuracao_quantidade_expedida,
                               romaneio_composicao) VALUES (10, 1, 0, 0), (11, 1, 1, 0), (12, 1, 0, 0);
INSERT INTO korva_ven.composicao VALUES (1, 12, 10, 2), (2, 12, 11, 1);
)SQL";

TEST_F(RotinasFechamento, PecasRecebidasPelaRegraDoProduto)
{
    Executa(kLimpaFontes);
    Executa(kProdutos);
    // All fields are text because they are pasted into the query, where "NULL" has to become the
    // SQL keyword.
    struct Caso {
        const char* nome;
        const char* produto;
        const char* material;
        const char* quantidade;
        const char* pecas;
    };
    // The quantity matters only for product 11 and for the material without a product; a plain
    // product gives 1 whether 7 or 5 were counted, and a quantity of zero still gives one piece.
    const Caso casos[] = {
        {"produto simples conta uma peça", "10", "NULL", "7", "1"},
        {"conta a quantidade expedida", "11", "NULL", "7", "7"},
        {"quantidade expedida zero conta uma", "11", "NULL", "0", "1"},
        {"composto conta suas peças", "12", "NULL", "1", "3"},
        {"material pelo seu produto", "NULL", "1", "5", "1"},
        {"material sem produto conta o contado", "NULL", "2", "5", "5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cast drops the decimals, so the result compares as "1" and not as "1.0000".
        EXPECT_EQ(Valor(QStringLiteral("SELECT pkg_nota_entrada.pecas_recepcao(%1, %2, %3)::numeric(15,0)")
                            .arg(QLatin1String(c.produto), QLatin1String(c.material), QLatin1String(c.quantidade))),
                  QLatin1String(c.pecas));
    }
}

// A reception's product items count by the piece rule; a bulletin re-invoiced
// without coming back counts what the re-invoicing order shipped, one that
// comes back physically does not; the outgoing note it returns is shown and
// enters no difference, nor lists a material the invoice does not have.
TEST_F(RotinasFechamento, ComparacaoContaProdutosRefaturamentoENotaDeSaida)
{
    Executa(kLimpaFontes);
    Executa(kProdutos);
    Item(700, 1, "1000", "10");
    // Counts as one piece and not two, since material 1 now has a product and follows its rule.
    Recepcao(1, "2", "300");
    Executa(R"SQL(
INSERT INTO korva_ven.item_recepcao_produto_venda VALUES (1, 900, 12, 501, 1, 200), (2, 900, 10, 502, 4, 100);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                              sequencial_nota_entrada, gera_recepcao_fisica) VALUES
    (1, 10, 'P', 700, 0), (2, 20, 'P', 700, 1);
INSERT INTO korva_ven.boletim_pedido_refaturado VALUES (1, 1, 30), (2, 2, 40);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (1, 30), (2, 40), (3, 10);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (3, 'Miúdos', 'KG');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, apuracao_quantidade_expedida) VALUES (13, 3, 0);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        quantidade, peso) VALUES
    (1, 1, 11, 5, 250), (2, 2, 10, 1, 999), (3, 3, 10, 1, 1200), (4, 3, 13, 1, 15);
)SQL");
    // Pieces: 1 from the reception, 3 from product 12 and 1 from product 10 make 5; weight 300 +
    // 200 + 100 = 600. Order 30 adds 5 pieces and 250 kg, while the 999 kg of order 40 stay out.
    // The difference is 600 + 250 - 1000 = -150, with the outgoing 1200 only shown. Rows are
    // joined by a space, so a line for material 3 would break the comparison.
    EXPECT_EQ(Valor("SELECT string_agg(concat_ws(';', codigo_material, qtde_recepcao, peso_recepcao, "
                    "qtde_refaturamento, peso_refaturamento, quantidade_saida, peso_saida, diferenca_peso), ' ') "
                    "FROM pkg_nota_entrada.ppl_divergencia_nota(700)"),
              "1;5.0000;600.0000;5.0000;250.0000;1.0000;1200.0000;-150.0000");
    // Products left behind would change how material 1 is counted by whatever reads these tables
    // next.
    Executa(kLimpaFontes);
}

// Goods that came back on a return batch alone are a physical reception: a
// shortfall beyond tolerance is an obligatory reception divergence.
TEST_F(RotinasFechamento, LoteDeDevolucaoSemRecepcaoLevantaDivergenciaDeRecepcao)
{
    Executa(kLimpaFontes);
    Executa(kProdutos);
    Item(700, 1, "1000", "10");
    // With no physical reception at all there is nothing to compare, so the missing 1000 kg raise
    // no finding.
    EXPECT_EQ(Valida(), QStringList{});
    Executa(R"SQL(
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                              sequencial_nota_entrada) VALUES (1, 10, 'I', 700);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, situacao) VALUES (5, 10, 'I');
INSERT INTO korva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, sequencial_nota_saida)
    VALUES (1, 1, 5);
INSERT INTO korva_ven.item_lote_devolucao VALUES (1, 1, 1, 1, 900);
)SQL");
    // The batch brought 900 of 1000: now a reception exists, and the 100 missing exceed the 20
    // tolerated.
    EXPECT_EQ(Valida(), QStringList{"O/RF/P"});
    Executa(kLimpaFontes);
}

TEST_F(RotinasFechamento, SituacaoDaChaveEManifesto)
{
    // Only K1 gets a stored answer; the routine returns its status in capitals, and the unknown K2
    // is reported as not consulted.
    Executa("INSERT INTO korva_fis.mde_consultaretorno (chave, situacao_nfe) VALUES ('K1', 'Cancelada')");
    EXPECT_EQ(Valor("SELECT pkg_mde.fn_situacao_chave('1', 'NFE', 'K1')"), "K1|CANCELADA");
    EXPECT_EQ(Valor("SELECT pkg_mde.fn_situacao_chave('1', 'NFE', 'K2')"), "K2|NAO CONSULTADA");

    // The false makes the setting last for the session and not just the transaction, so the next
    // call still finds the prepared answer.
    NaSessao("SELECT set_config('korva.mde_resposta', 'Rejeição: duplicidade de evento', false)");
    NaSessao("SELECT pkg_mde.manifesto_mde_individual('1', 'NFE', 'K1', '1', '')");
    // A rejected event is recorded too, with the rejection as its return text.
    EXPECT_EQ(Valor("SELECT evento || '|' || retorno || '|' || data_evento FROM korva_nfe.historico_manifesto "
                    "WHERE chave = 'K1'"),
              "1|Rejeição: duplicidade de evento|2026-03-10 10:00:00");
}

TEST_F(RotinasFechamento, ItensNaObservacaoDosTitulos)
{
    Item(700, 1, "10", "1");
    Item(700, 2, "1", "1", "SC");
    // Title 1 belongs to the invoice by its own column and title 2 through vencimentos_nota; title
    // 3 is unrelated and must stay NULL throughout.
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, observacao) VALUES "
            "(1, 700, 'Pagar no caixa'), (2, NULL, NULL), (3, NULL, NULL); "
            "INSERT INTO korva_mat.vencimentos_nota VALUES (700, 2)");
    const char* observacoes =
        "SELECT string_agg(coalesce(observacao, '-'), ' / ' ORDER BY sequencial_titulo_pagar) FROM korva_fin.titulo_pagar";
    NaSessao("SELECT pkg_titulo_pagar.concatena_itens_obs_titulo(700)");
    // The second call must replace the list and not append another one.
    NaSessao("SELECT pkg_titulo_pagar.concatena_itens_obs_titulo(700)");
    EXPECT_EQ(Valor(observacoes),
              "Pagar no caixa [Itens: Boi gordo, Sal mineral] / [Itens: Boi gordo, Sal mineral] / -");
    NaSessao("SELECT pkg_titulo_pagar.apagar_itens_obs_titulo(700)");
    // Removal takes out just the bracketed part. Title 2 had no text of its own and goes back to
    // NULL, which coalesce shows as '-'.
    EXPECT_EQ(Valor(observacoes), "Pagar no caixa / - / -");

    // A list longer than the column is cut, and can still be taken out.
    for (int i = 0; i < 150; ++i)
        Item(700, 1, "1", "1");
    // The 150 extra lines add about 1650 characters ("Boi gordo, " is 11), well over the 1024
    // kept. The cut text must still end in "]", so that the list remains recognisable when it is
    // removed.
    NaSessao("SELECT pkg_titulo_pagar.concatena_itens_obs_titulo(700)");
    EXPECT_EQ(Valor("SELECT length(observacao) || right(observacao, 1) FROM korva_fin.titulo_pagar "
                    "WHERE sequencial_titulo_pagar = 1"),
              "1024]");
    NaSessao("SELECT pkg_titulo_pagar.apagar_itens_obs_titulo(700)");
    EXPECT_EQ(Valor(observacoes), "Pagar no caixa / - / -");
}

TEST_F(RotinasFechamento, ModoDeReplicacaoDaSessao)
{
    // Off is the starting state, and the last call returns to it, so the test leaves the mode as
    // it found it.
    EXPECT_EQ(Valor("SELECT pkg_rpl.replication_mode()"), "0");
    NaSessao("SELECT pkg_rpl.enable_replication_mode()");
    EXPECT_EQ(Valor("SELECT pkg_rpl.replication_mode()"), "1");
    NaSessao("SELECT pkg_rpl.disable_replication_mode()");
    EXPECT_EQ(Valor("SELECT pkg_rpl.replication_mode()"), "0");
}

}  // namespace
}  // namespace teste_nota_entrada
