// The reads behind the layout-"X" calls, on fixture rows: the delivery place
// stands in for the client, weights sum every product, cancelled, transshipped
// and returned load lists give no trip, and only authorised NF-e go.
#include "src/integrations/trips/SQLMonitoramentoRavex.h"
#include "tests/integrations/trips/RavexFixture.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

using SQLRavex = RavexFixture;

// Zeros are trimmed only after a decimal point: "14000.0000" loses its fraction and the point,
// while "320" keeps its last zero. An empty text stays empty and does not become 0.
TEST(TextoExibicaoRavex, ServerNumbersShowWithADecimalCommaAndNoTrailingZeros)
{
    const std::pair<const char*, const char*> casos[] = {
        {"12.5000", "12,5"}, {"14000.0000", "14000"}, {"320", "320"}, {"0.0500", "0,05"}, {"", ""}, {"-3.10", "-3,1"}};
    for (const auto& [servidor, exibido] : casos)
        EXPECT_EQ(TextoExibicao(servidor), exibido) << servidor;
}

// Order 9101 has a delivery place and 9102 has none, so the two reads show the merged address and
// the client's own.
TEST_F(SQLRavex, OrderTakesTheDeliveryPlaceAndFallsBackToTheClientForMissingIds)
{
    Executa("UPDATE korva_fin.cliente SET id_cidade_ravex = 'C9', id_uf_ravex = 'U3', id_integracao_ravex = 'P7'");
    // Only the latitude is set on the place, so the longitude must come from the client: the
    // fallback works field by field, not for the pair.
    Executa("UPDATE korva_fin.local_entrega SET latitude = '-22,1'");
    const auto lido = LePedidoRavex(1, 9101);
    ASSERT_TRUE(lido);
    const PedidoFonteRavex& p = lido->fonte;
    EXPECT_EQ(p.endereco, "RUA B");  // the place has no number: no ", "
    EXPECT_EQ(p.bairro, "BRÁS");
    // The postal code does not fall back: the place has none, and the client's 01001000, seen
    // below for 9102, is not used.
    EXPECT_EQ(p.cep, "");
    EXPECT_EQ(p.latitude, "-22,1");
    EXPECT_EQ(p.longitude, "-46,6");  // the client's
    EXPECT_TRUE(p.ufDoLocalEntrega);
    EXPECT_EQ(p.sequencialLocalEntrega, 2);
    EXPECT_EQ(p.cidade, "São Paulo");
    EXPECT_EQ(p.idCidadeRavex, "C9");  // the place has a state but no city id
    EXPECT_EQ(p.idUfRavex, "U3");
    EXPECT_EQ(p.telefone, "1155551234");
    EXPECT_EQ(p.email, "compras@bom.com.br");
    EXPECT_EQ(p.descricaoTipoCliente, "VAREJO");
    EXPECT_EQ(p.sequencialTipoCliente, 3);
    EXPECT_EQ(p.pontoReferenciaId, "P7");
    EXPECT_EQ(p.valor, "253");  // 10 x 20.5 + 4 x 12
    EXPECT_EQ(p.observacao, "PORTÃO 2");
    EXPECT_EQ(p.idEmpresaRavex, "55");
    EXPECT_EQ(p.dataEntrega, QDateTime(QDate(2024, 3, 2), QTime(10, 0)));
    // An order not yet sent has an empty service id; that does not stop it from being read.
    EXPECT_TRUE(lido->idPedidoRavex.isEmpty());

    const auto semLocal = LePedidoRavex(1, 9102);
    ASSERT_TRUE(semLocal);
    EXPECT_EQ(semLocal->fonte.endereco, "RUA A, 10");
    EXPECT_EQ(semLocal->fonte.cep, "01001000");
    EXPECT_FALSE(semLocal->fonte.ufDoLocalEntrega);
    // Zero is the value for an order without a delivery place.
    EXPECT_EQ(semLocal->fonte.sequencialLocalEntrega, 0);
}

TEST_F(SQLRavex, OrderOfAnotherCompanyOrWithoutClientTypeIsNotRead)
{
    // The order exists, but under company 1; the company is part of the lookup, and a mismatch
    // gives an empty optional, not an error.
    EXPECT_FALSE(LePedidoRavex(2, 9101));
    // The client type is required: without it the order is not found, rather than being read with
    // an empty type.
    Executa("UPDATE korva_fin.cliente SET sequencial_tipo_cliente = NULL");
    EXPECT_FALSE(LePedidoRavex(1, 9101));
}

TEST_F(SQLRavex, OrderWeighsEachProductShippedWeighedOrByItsAverageWeight)
{
    // P1: 4 units x 2.5 average; P2: shipped, its weighed 10.5.
    EXPECT_EQ(LePesosPedidoRavex(1, 9101), (std::vector<QString>{"10.00", "10.50"}));
    // Not shipped, not units: the quantity; without an average weight the net weight.
    Executa("UPDATE korva_ven.produto SET peso_medio_estoque = NULL WHERE sequencial_produto = 45");
    // Item 1 is P2: it now counts by its quantity of 10 instead of the weighed 10.5. P1, without
    // its average, weighs 4 units at a net 2, which is 8.00 where it was 10.00.
    Executa("UPDATE korva_ven.item_pedido SET expedido = 1, modo_embarque = 'B' WHERE sequencial_item_pedido = 1");
    // The weights list P1 before P2, while LeItensPedidoRavex gives P2 first, so the two lists
    // must not be matched by position.
    EXPECT_EQ(LePesosPedidoRavex(1, 9101), (std::vector<QString>{"8.00", "10.00"}));
    const auto lido = LePedidoRavex(1, 9101);
    ASSERT_TRUE(lido);
    // The order read carries one weight per product as well, not a single total.
    EXPECT_EQ(lido->fonte.pesosProdutos.size(), 2u);
}

TEST_F(SQLRavex, OrderItemsCarryTheirProductAndTheIds)
{
    // The order's id lives on the order row and is repeated on its items, so an item can be sent
    // without reading the order again.
    Executa("UPDATE korva_ven.pedido SET id_integracao_ravex = 'PD1' WHERE sequencial_pedido = 9101");
    Executa("UPDATE korva_ven.item_pedido SET id_integracao_ravex = 'IT1' WHERE sequencial_item_pedido = 2");
    Executa("UPDATE korva_ven.produto SET id_integracao_ravex = 'PR44' WHERE sequencial_produto = 44");
    const auto itens = LeItensPedidoRavex(1, 9101);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].fonte.codigoProduto, "P2");
    EXPECT_EQ(itens[0].fonte.unidadeMedidaIndea, "KG");
    EXPECT_EQ(itens[0].fonte.pesoBruto, "1,2");
    EXPECT_EQ(itens[0].fonte.valorUnitario, "20,5");
    EXPECT_EQ(itens[0].fonte.pedidoIntegracaoRavex, "PD1");
    EXPECT_EQ(itens[0].fonte.produtoIntegracaoRavex, "PR44");
    // Only item 2 was given an id; the first stays empty, which tells items already sent from new
    // ones.
    EXPECT_TRUE(itens[0].idItemRavex.isEmpty());
    EXPECT_EQ(itens[1].idItemRavex, "IT1");
}

TEST_F(SQLRavex, VehicleSendsItsTypesKilogramsCubicMetresAndTheLargestTare)
{
    // The vehicle is found through the load list first, and its number is what LeVeiculoRavex
    // takes.
    EXPECT_EQ(LeVeiculoRomaneioRavex(1, 910), 12);
    const auto v = LeVeiculoRavex(12);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->pesoKg, "14000");
    EXPECT_EQ(v->cubagemM3, "40");
    // The type's tare and the vehicle's own are kept in separate fields, with the decimal comma of
    // the display text.
    EXPECT_EQ(v->taraTipo, "7500,5");
    EXPECT_EQ(v->tara, "7000");
    EXPECT_EQ(v->eixos, 2);
    EXPECT_EQ(v->frota, "F12");
    EXPECT_EQ(v->cnpjCpfProprietario, "98765432000110");
    EXPECT_EQ(v->codigoProprietario, "8");
    EXPECT_EQ(v->codigoEquipamento, "12");
    EXPECT_EQ(LeVeiculoRavex(13)->eixos, 3);
    // An owner is required: without one the vehicle gives an empty optional, although its other
    // data is intact.
    Executa("UPDATE korva_fro.equipamento SET codigo_proprietario = NULL WHERE id_equipamento = 12");
    EXPECT_FALSE(LeVeiculoRavex(12));
}

TEST_F(SQLRavex, BilledTripSumsTheInvoicesAndTakesTheCompanysAndVehiclesIds)
{
    Executa("UPDATE korva_fro.proprietario SET id_integracao_ravex = 'T8'");
    Executa("UPDATE korva_fro.equipamento SET id_integracao_ravex = 'V12' WHERE id_equipamento = 12");
    const ViagemFonteRavex v = LeViagemFaturadaRavex(910, 1);
    EXPECT_EQ(v.identificador, "910");
    // Invoice 30 weighs 100,5 and the invoices of order 9102 weigh 21 together, which makes 121,5.
    EXPECT_EQ(v.pesoBrutoTotal, "121,5");
    EXPECT_EQ(v.valor, "21,08");
    EXPECT_EQ(v.quantidadeCaixas, "8");
    EXPECT_EQ(v.kmEstimado, "320");
    EXPECT_EQ(v.idEmbarcadorRavex, "66");
    EXPECT_EQ(v.unidadeId, "55");
    EXPECT_EQ(v.transportadoraId, "T8");
    EXPECT_EQ(v.veiculoId, "V12");
    // Zero means that the load list has no trip id from the service yet.
    EXPECT_EQ(v.idMonitoramento, 0);
    // Company 0 switches the company filter off, while 2 below is a real filter that matches
    // nothing. The function returns a plain struct, so an empty identificador is the sign of no
    // trip.
    EXPECT_EQ(LeViagemFaturadaRavex(910, 0).identificador, "910");  // any company
    EXPECT_EQ(LeViagemFaturadaRavex(910, 2).identificador, "");
}

TEST_F(SQLRavex, CancelledTransshippedOrReturnedLoadListGivesNoTrip)
{
    // Each statement alone must be enough to rule the trip out; the status letter counts in either
    // case.
    const char* casos[] = {
        "UPDATE korva_ven.romaneio SET situacao = 'C'",
        "UPDATE korva_ven.romaneio SET situacao = 'c'",
        "UPDATE korva_ven.romaneio SET transbordo_carga = 1",
        "INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (1, 2)",
    };
    for (const char* caso : casos) {
        // Undoes the previous case first, so that an empty result can only come from the statement
        // about to run.
        Executa("UPDATE korva_ven.romaneio SET situacao = NULL, transbordo_carga = 0");
        Executa("DELETE FROM korva_mat.nota_devolucao");
        Executa(caso);
        const ViagemFonteRavex v = LeViagemFaturadaRavex(910, 1);
        EXPECT_EQ(v.identificador, "") << caso;
        EXPECT_EQ(v.idMonitoramento, 0) << caso;
    }
    // A cancelled load list has no deliveries or invoices either.
    Executa("UPDATE korva_ven.romaneio SET situacao = 'C'");
    EXPECT_TRUE(LeEntregasRavex(910, 1).empty());
    EXPECT_TRUE(LeNotasFiscaisRavex(910, 1).empty());
    EXPECT_TRUE(LeItensNotaFiscalRavex(30, 910, 1).empty());
}

// Delivery order is the reverse of loading: 9102, loaded last, is first off and gets sequence 1,
// and 9101 follows with 2.
TEST_F(SQLRavex, DeliveriesAreNumberedFromTheLastLoadedOrder)
{
    Executa("UPDATE korva_fin.cliente SET id_integracao_ravex = 'P7'");
    // Only this order has a delivery id, so the other one must read as 0 and not take over its
    // neighbour's.
    Executa("UPDATE korva_ven.pedido SET id_entrega_monitoramento = 501 WHERE sequencial_pedido = 9102");
    const auto entregas = LeEntregasRavex(910, 1);
    ASSERT_EQ(entregas.size(), 2u);
    EXPECT_EQ(entregas[0].sequencialPedido, 9102);
    EXPECT_EQ(entregas[0].sequencia, "1");
    EXPECT_EQ(entregas[0].idEntregaMonitoramento, 501);
    EXPECT_EQ(entregas[0].pesoBruto, "21");  // both its invoices
    // Here the city carries its state after a slash, unlike the order read, where cidade is the
    // name alone.
    EXPECT_EQ(entregas[0].cidade, "São Paulo/SP");
    EXPECT_EQ(entregas[0].bairro, "CENTRO");
    EXPECT_EQ(entregas[1].sequencialPedido, 9101);
    EXPECT_EQ(entregas[1].sequencia, "2");
    EXPECT_EQ(entregas[1].bairro, "BRÁS");
    EXPECT_EQ(entregas[1].pesoLiquido, "98");
    EXPECT_EQ(entregas[1].tipoCliente, "VAREJO");
    EXPECT_EQ(entregas[1].pontoReferenciaId, "P7");
    EXPECT_EQ(entregas[1].idEntregaMonitoramento, 0);
}

TEST_F(SQLRavex, OnlyAuthorisedInvoicesGoAndOnlyTheCoveredOneHasItsCte)
{
    // The trip id is stored on the load list and the delivery id on the order; each invoice row
    // brings both together.
    Executa("UPDATE korva_ven.romaneio SET id_viagem_monitoramento = 88");
    Executa("UPDATE korva_ven.pedido SET id_entrega_monitoramento = 501 WHERE sequencial_pedido = 9101");
    const auto notas = LeNotasFiscaisRavex(910, 1);
    // Order 9102 has two invoices and 9101 has number 30, yet two rows come back: the delivery
    // weights count an invoice that is not sent.
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0].idNotaFiscal, 30);
    EXPECT_EQ(notas[0].numero, "1500");
    EXPECT_EQ(notas[0].pesoBruto, "100,5");
    EXPECT_EQ(notas[0].valor, "10,04");
    EXPECT_EQ(notas[0].quantidadeCaixas, "5");
    // numeroCte is optional and is dereferenced on the next line, so the test has to stop here if
    // it is missing.
    ASSERT_TRUE(notas[0].numeroCte);
    EXPECT_EQ(*notas[0].numeroCte, "88");
    EXPECT_EQ(notas[0].valorCte, "500,5");
    EXPECT_EQ(notas[0].dataEmissaoCte.date(), QDate(2024, 3, 1));
    EXPECT_EQ(notas[0].remetenteId, "66");
    EXPECT_EQ(notas[0].idViagemMonitoramento, 88);
    // The delivery id is text in the invoice row but a number in the delivery row, where a missing
    // id is 0.
    EXPECT_EQ(notas[0].idEntregaMonitoramento, "501");
    EXPECT_EQ(notas[1].idNotaFiscal, 31);
    EXPECT_FALSE(notas[1].numeroCte);
    // A CT-e that is not authorised covers nothing.
    Executa("UPDATE korva_fis.cte SET situacao = 'C'");
    // The invoice itself is still listed; it only loses its CT-e number.
    EXPECT_FALSE(LeNotasFiscaisRavex(910, 1)[0].numeroCte);
}

TEST_F(SQLRavex, InvoiceItemsWeighTheirKilogramsOrUnitsTimesTheProductsGrossWeight)
{
    Executa("UPDATE korva_ven.produto SET id_integracao_ravex = 'PR44' WHERE sequencial_produto = 44");
    Executa("UPDATE korva_nfe.item_nota SET id_integracao_monitoramento = 'IN1' WHERE id_item_nota = 301");
    const auto itens = LeItensNotaFiscalRavex(30, 910, 1);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].sequencia, "1");
    EXPECT_EQ(itens[0].prioridade, "1");
    EXPECT_EQ(itens[0].referenciaItem, "P2");
    // This item is sold by the kilogram, so its weight is the invoiced quantity of 10,5 and no
    // product weight is applied.
    EXPECT_EQ(itens[0].pesoBruto, "10,5");
    EXPECT_EQ(itens[0].produtoId, "PR44");
    EXPECT_EQ(itens[0].valorUnitario, "20,5");
    EXPECT_EQ(itens[1].sequencia, "2");
    EXPECT_EQ(itens[1].pesoLiquido, "12");  // 4 units x 3
    EXPECT_EQ(itens[1].idIntegracaoMonitoramento, "IN1");
    // Invoice 30 exists, but the load list is part of the filter, so asking through 911 gives an
    // empty list.
    EXPECT_TRUE(LeItensNotaFiscalRavex(30, 911, 1).empty());  // another load list's
}

TEST_F(SQLRavex, ListedOrdersAndTheirIntegrationRow)
{
    // Key 1 is the list that gets read; 9103 under key 2 must not appear. The orders go in as
    // 9102, 9101 and come back ascending.
    NaSessao("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 9102), (1, 9101), (2, 9103)");
    EXPECT_EQ(LePedidosListadosRavex(), (std::vector<qint64>{9101, 9102}));
    MarcaPedidoIntegradoRavex(9101);
    // Joins three columns into one text: F, E and API. In SQL a null in any of them would make the
    // whole result null, so this also proves that they are filled.
    EXPECT_EQ(Valor("SELECT situacao_pedido || situacao_integracao || nome_arquivo FROM korva_ven.pedido_integracao"),
              "FEAPI");
    Executa("UPDATE korva_ven.pedido_integracao SET situacao_integracao = 'P'");
    MarcaPedidoIntegradoRavex(9101);
    // One row with status E: marking an order a second time updates its row, here back from P,
    // instead of adding another.
    EXPECT_EQ(Valor("SELECT count(*) || max(situacao_integracao) FROM korva_ven.pedido_integracao"), "1E");
    // Empties the list again so that it does not stay behind in the session.
    NaSessao("DELETE FROM korva.clausula_in");
}

TEST_F(SQLRavex, IntegrationRowThatCannotBeNumberedWritesNothing)
{
    // setval marks 5 as already used, so with the maximum at 5 the next number cannot be drawn. It
    // runs first because PostgreSQL rejects a maximum below the sequence's current value.
    Executa("SELECT setval('korva_ven.sq_pedido_integracao', 5)");
    Executa("ALTER SEQUENCE korva_ven.sq_pedido_integracao MAXVALUE 5");
    EXPECT_ANY_THROW(MarcaPedidoIntegradoRavex(9102));
    // The limit is lifted before the checks, since the second attempt below needs a number.
    Executa("ALTER SEQUENCE korva_ven.sq_pedido_integracao NO MAXVALUE");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido_integracao"), "0");
    MarcaPedidoIntegradoRavex(9102);
    // The same call now succeeds, so the failed attempt left nothing behind that blocks a retry.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido_integracao"), "1");
}

}  // namespace
