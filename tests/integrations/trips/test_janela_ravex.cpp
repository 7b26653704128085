// The layout-"X" buttons of the real window against a fake service on
// 127.0.0.1 and the real database: "Envia Pedidos" registers what an order
// needs once, "Envia" sends the billed trip level by level and repeats only
// the lookups, "Cancela" clears what the trip had written.
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/integrations/trips/RavexFixture.h"

#include <QPushButton>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <functional>

using namespace teste_integracoes;
using platform::ui::testing::ScriptedDialogs;
using Json = nlohmann::json;

namespace {

// Each case opens the window on load list 910 of company 1, presses a button and compares the
// requests in their order, the ids written to the database and the text of the memo. The default
// reply hands out ids from one counter, so an expected id can be found by counting the requests
// before it that took a number. A case that needs a refusal replaces servidor.responde after SetUp
// and before the click.
class JanelaRavex : public RavexFixture {
protected:
    void SetUp() override
    {
        RavexFixture::SetUp();
        // Lookups find nothing; every creation answers a new number.
        padrao = [this](const PedidoRecebido& p) {
            // Answered ahead of the counter, so a token request takes no number and the ids
            // expected below don't depend on how often a token is asked for.
            if (p.caminho == "/token")
                return ServidorFalso::Resposta{200, R"({"access_token":"TOK"})"};
            // rfind(x, 0) == 0 tests for a prefix. Just these two lookups report nothing found;
            // the state and city lookups fall through and take a number like a creation, which is
            // why EnviaPedidos expects state 2 and city 3.
            if (p.metodo == "GET" && (p.caminho.rfind("/viagens", 0) == 0 || p.caminho.rfind("/transportadoras", 0) == 0))
                return ServidorFalso::Resposta{200, R"({"success":false})"};
            // Incremented before use, so the first number is 1. The same number goes out as "data"
            // and as "id", and the ids expected hold whichever of the two the window reads for a
            // given resource.
            const std::string id = std::to_string(++proximoId);
            return ServidorFalso::Resposta{200, R"({"success":true,"data":")" + id + R"(","id":")" + id + "\"}"};
        };
        // The default stays in its own member so that RecusaOPrimeiro can put another function in
        // servidor.responde and still pass requests on to it.
        servidor.responde = padrao;
        janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        janela->vCodigoEmpresa = 1;
        janela->vSequencialRomaneio = 910;
        // Company and load list are set before FormShow, so they are in place when the window
        // loads.
        janela->FormShow();
    }
    void TearDown() override
    {
        // The window goes first, while the database and the service it works with are still up.
        janela.reset();
        // Removes the order selection that some cases insert; left behind, order 9101 would still
        // be selected in the next case.
        NaSessao("DELETE FROM korva.clausula_in");
        RavexFixture::TearDown();
    }

    // Method and path of what reached the service, the token request aside.
    std::vector<std::string> Chamadas(size_t desde = 0)
    {
        // `desde` is an index into the full list, token requests included. Callers must take it
        // from servidor.Recebidos().size(); the size of an earlier Chamadas() result would be too
        // small as soon as a token had been requested.
        std::vector<std::string> r;
        const auto recebidos = servidor.Recebidos();
        for (size_t i = desde; i < recebidos.size(); ++i)
            if (recebidos[i].caminho != "/token")
                r.push_back(recebidos[i].metodo + " " + recebidos[i].caminho);
        return r;
    }
    // Gives the body of the first match only. With two "POST /produtos" in a run it is the first
    // product's, and the second can't be reached this way.
    Json CorpoDe(const std::string& metodoECaminho)
    {
        for (const auto& p : servidor.Recebidos())
            if (p.metodo + " " + p.caminho == metodoECaminho)
                return Json::parse(p.corpo);
        // ADD_FAILURE marks the case as failed without ending it, so the caller goes on with a
        // null document.
        ADD_FAILURE() << "not sent: " << metodoECaminho;
        return {};
    }
    std::string Memo() const { return janela->TextoMemo().toStdString(); }

    // The first request to `alvo` is refused (200, success false); the rest
    // are answered as usual, a refusal taking no number.
    void RecusaOPrimeiro(const std::string& alvo)
    {
        // The flag lives inside the stored function, hence `mutable`: it survives from one request
        // to the next and starts again at false with each call of this helper. The refusal returns
        // before padrao runs, which is what keeps the counter still.
        servidor.responde = [this, alvo, recusou = false](const PedidoRecebido& p) mutable {
            if (!recusou && p.metodo + " " + p.caminho == alvo) {
                recusou = true;
                return ServidorFalso::Resposta{200, kRecusa};
            }
            return padrao(p);
        };
    }
    // The trip sent, its client already a reference point ('P61'), with the
    // first request to `alvo` refused.
    void EnviaRecusandoOPrimeiro(const std::string& alvo)
    {
        // Without a WHERE, every client becomes 'P61'. Both deliveries are therefore looked up
        // under the same path, and no reference point has to be registered before the trip.
        Executa("UPDATE korva_fin.cliente SET id_integracao_ravex = 'P61'");
        RecusaOPrimeiro(alvo);
        janela->btn_Envia->click();
    }
    // True when the text is present in the memo, so EXPECT_FALSE(NoMemo(...)) asserts that it is
    // absent. The literals are UTF-8 and hold accents, hence the explicit conversion.
    bool NoMemo(const char* texto) const { return janela->TextoMemo().contains(QString::fromUtf8(texto)); }

    // The refusal is in the body, under HTTP status 200. Some cases look for this whole text in
    // the memo, so its exact spacing counts.
    static constexpr const char* kRecusa = R"({"success":false,"message":"recusado"})";
    std::function<ServidorFalso::Resposta(const PedidoRecebido&)> padrao;
    // GoogleTest builds a new fixture object for each case, so the numbers start at 1 again.
    std::atomic<int> proximoId{0};
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela;
};

// The numbers fall in request order: group 1, state 2, city 3, reference point 4, products 5 and
// 6, order 7, items 8 and 9. The paths show ids being reused at once: the city lookup carries
// state 2 and the items go under order 7.
TEST_F(JanelaRavex, EnviaPedidosRegistersTheOrderOnceAndMarksItIntegrated)
{
    // Puts order 9101 in the selection that btnEnviaPedidos works from. It has to be there before
    // the click.
    NaSessao("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 9101)");
    janela->btnEnviaPedidos->click();

    EXPECT_EQ(Chamadas(), (std::vector<std::string>{"POST /grupos", "GET /estados?sigla=SP&pais=Brasil",
                                                    "GET /cidades/2/S%C3%A3o%20Paulo", "POST /pontos",
                                                    "POST /produtos", "POST /produtos", "POST /pedidos",
                                                    "POST /pedidos/7/itens", "POST /pedidos/7/itens"}))
        << Memo();
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM korva_fin.tipo_cliente"), "1");
    // The place has the state: its ids are kept there.
    EXPECT_EQ(Valor("SELECT id_uf_ravex || '/' || id_cidade_ravex FROM korva_fin.local_entrega"), "2/3");
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM korva_fin.cliente"), "4");
    // Sorted by product code, not by sending order: P2 was sent first and got 5, so the product
    // before it in the sort shows 6.
    EXPECT_EQ(Valor("SELECT string_agg(id_integracao_ravex, ',' ORDER BY codigo_produto) FROM korva_ven.produto"), "6,5");
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM korva_ven.pedido WHERE sequencial_pedido = 9101"), "7");
    EXPECT_EQ(Valor("SELECT string_agg(id_integracao_ravex, ',' ORDER BY sequencial_item_pedido) "
                    "FROM korva_ven.item_pedido WHERE sequencial_pedido = 9101"),
              "8,9");
    // In SQL, joining with a NULL gives NULL, so this one comparison also shows that the three
    // columns were filled.
    EXPECT_EQ(Valor("SELECT situacao_integracao || situacao_pedido || nome_arquivo FROM korva_ven.pedido_integracao "
                    "WHERE sequencial_pedido = 9101"),
              "EFAPI");
    const Json ponto = CorpoDe("POST /pontos");
    EXPECT_EQ(ponto["tipoPessoa"], "J");
    EXPECT_EQ(ponto["grupoReferenciaId"], "1");
    EXPECT_EQ(ponto["cidadeId"], "3");
    EXPECT_EQ(ponto["endereco"], "RUA B");
    // The first product sent is the first item's.
    EXPECT_EQ(CorpoDe("POST /produtos"), Json({{"codigo", "P2"}, {"descricao", "PICANHA"}, {"unidade", "KG"},
                                               {"pesoLiquido", "1"}, {"pesoBruto", "1,2"}}));
    // The ids arrive as strings, and "4" is the number the reference point received a few requests
    // earlier.
    const Json pedido = CorpoDe("POST /pedidos");
    EXPECT_EQ(pedido["pontoReferenciaId"], "4");
    EXPECT_EQ(pedido["pesoBruto"], "20.50");  // 10.00 + 10.50: every product
    EXPECT_EQ(pedido["valorPedido"], "253");
    EXPECT_EQ(pedido["unidadeId"], "55");
    EXPECT_TRUE(janela->TextoMemo().contains("Pedido 9101 integrado com sucesso...")) << Memo();

    // Counted over the full list, token included, as Chamadas expects. The second press must find
    // the ids left by the first and send nothing, and the integration row must not be doubled.
    const size_t antes = servidor.Recebidos().size();
    janela->btnEnviaPedidos->click();
    EXPECT_TRUE(Chamadas(antes).empty()) << Memo();
    EXPECT_TRUE(janela->TextoMemo().contains("Cidade e Estado já parametrizados..."));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido_integracao"), "1");
}

TEST_F(JanelaRavex, EnviaSendsTheTripLevelByLevelAndASecondPressOnlyLooksUp)
{
    Executa("UPDATE korva_fin.cliente SET id_integracao_ravex = 'P61'");
    janela->btn_Envia->click();

    // Only the POSTs take numbers here: trip 1, deliveries 2 and 3, first invoice 4 with items 5
    // and 6, second invoice 7 with item 8. Both deliveries are created before any invoice goes,
    // and the invoices then start with delivery 3.
    EXPECT_EQ(Chamadas(), (std::vector<std::string>{
                              "GET /viagens/identificador/910", "POST /viagens",
                              "GET /viagens/1/entregas/P61", "POST /viagens/1/entregas",
                              "GET /viagens/1/entregas/P61", "POST /viagens/1/entregas",
                              "POST /viagens/1/entregas/3/notas", "POST /viagens/1/entregas/3/notas/4/itens",
                              "POST /viagens/1/entregas/3/notas/4/itens", "POST /viagens/1/entregas/2/notas",
                              "POST /viagens/1/entregas/2/notas/7/itens"}))
        << Memo();
    EXPECT_EQ(Valor("SELECT id_viagem_monitoramento FROM korva_ven.romaneio"), "1");
    // The last loaded order is the first delivery.
    EXPECT_EQ(Valor("SELECT string_agg(id_entrega_monitoramento::text, ',' ORDER BY sequencial_pedido) "
                    "FROM korva_ven.pedido"),
              "3,2");
    EXPECT_EQ(Valor("SELECT string_agg(id_integracao_monitoramento, ',' ORDER BY id_nota_fiscal) "
                    "FROM korva_nfe.nota_fiscal"),
              "4,7");
    EXPECT_EQ(Valor("SELECT string_agg(id_integracao_monitoramento, ',' ORDER BY id_item_nota) FROM korva_nfe.item_nota"),
              "5,6,8");
    const Json viagem = CorpoDe("POST /viagens");
    EXPECT_EQ(viagem["identificador"], "910");
    EXPECT_EQ(viagem["valor"], "21.08");
    EXPECT_EQ(viagem["embarcadorId"], "66");
    const Json comCte = CorpoDe("POST /viagens/1/entregas/3/notas");
    EXPECT_EQ(comCte["numeroCte"], "88");
    EXPECT_EQ(comCte["valorCte"], "500.5");
    EXPECT_EQ(comCte["numeroPedido"], "3");
    const Json semCte = CorpoDe("POST /viagens/1/entregas/2/notas");
    // The three CT-e fields must be missing from the document altogether when the invoice has no
    // CT-e; a null or an empty string would fail here.
    EXPECT_FALSE(semCte.contains("numeroCte"));
    EXPECT_FALSE(semCte.contains("dataEmissaoCte"));
    EXPECT_FALSE(semCte.contains("valorCte"));
    EXPECT_TRUE(janela->TextoMemo().contains("Notas Fiscal Concluída")) << Memo();

    // The fake service still answers "not found" to the lookups, yet nothing is created again.
    // What holds the second press back is what the first one stored, not the reply to the lookup.
    const size_t antes = servidor.Recebidos().size();
    janela->btn_Envia->click();
    EXPECT_EQ(Chamadas(antes), (std::vector<std::string>{"GET /viagens/identificador/910", "GET /viagens/1/entregas/P61",
                                                         "GET /viagens/1/entregas/P61"}))
        << Memo();
    EXPECT_TRUE(janela->TextoMemo().contains("Viagem já está integrado com Ravex"));
    EXPECT_TRUE(janela->TextoMemo().contains("Item Nota Fiscal: 301 já está integrado com Ravex"));
}

TEST_F(JanelaRavex, CancelaClearsTheTripsIdsOnlyWhenTheServiceAccepts)
{
    // The ids are written straight to the tables, so the cancellation is tested without sending a
    // trip first. The 88 set here is the one expected in the path of the PUT.
    Executa("UPDATE korva_ven.romaneio SET id_viagem_monitoramento = 88");
    Executa("UPDATE korva_ven.pedido SET id_entrega_monitoramento = 500 + ordem_carregamento");
    Executa("UPDATE korva_nfe.nota_fiscal SET id_integracao_monitoramento = 'N' || id_nota_fiscal");
    Executa("UPDATE korva_nfe.item_nota SET id_integracao_monitoramento = 'I' || id_item_nota");
    // count(column) skips NULLs, so the four figures are the ids still held by trip, orders,
    // invoices and invoice items. The query runs anew at each call, giving the state after the
    // refusal and then after the acceptance.
    const auto restos = [this] {
        return Valor("SELECT (SELECT count(id_viagem_monitoramento) FROM korva_ven.romaneio) || '/' || "
                     "(SELECT count(id_entrega_monitoramento) FROM korva_ven.pedido) || '/' || "
                     "(SELECT count(id_integracao_monitoramento) FROM korva_nfe.nota_fiscal) || '/' || "
                     "(SELECT count(id_integracao_monitoramento) FROM korva_nfe.item_nota)");
    };
    servidor.responde = [](const PedidoRecebido& p) {
        if (p.caminho == "/token")
            return ServidorFalso::Resposta{200, R"({"access_token":"TOK"})"};
        return ServidorFalso::Resposta{200, R"({"success":false,"message":"viagem em rota"})"};
    };
    {
        // The answer is scripted before the click because the question opens inside it. The block
        // ends the script with the click, and the second press gets its own.
        ScriptedDialogs dialogos;
        dialogos->Answer(platform::ui::mrYes);
        janela->btnCancela->click();
    }
    EXPECT_EQ(Chamadas(), std::vector<std::string>{"PUT /viagens/88/cancelar"});
    // Comparing the whole document means that an extra field would fail too, and that the reason
    // must go as a number, not as a string.
    EXPECT_EQ(Json::parse(servidor.Recebidos().back().corpo), Json({{"motivoId", 20020}}));
    EXPECT_TRUE(janela->TextoMemo().contains("viagem em rota")) << Memo();
    EXPECT_EQ(restos(), "1/2/3/3");  // the NF-e not authorised keeps its id too

    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"success":true})"}; };
    {
        ScriptedDialogs dialogos;
        dialogos->Answer(platform::ui::mrYes);
        janela->btnCancela->click();
    }
    EXPECT_TRUE(janela->TextoMemo().contains("Viagem Faturada cancelada com sucesso")) << Memo();
    // From "1/2/3/3" the accepted cancellation clears the trip, both orders, two of the three
    // invoices and the three items.
    EXPECT_EQ(restos(), "0/0/1/0");  // only the cancelled NF-e, which the trip never carried
}

TEST_F(JanelaRavex, EnviaCargaSendsTheVehicleTypeAndVehicleWhenTheCarrierIsNotFound)
{
    janela->btnEnviaCarga->click();
    // The vehicle type takes 1, the carrier lookup takes no number as it finds nothing, and the
    // vehicle takes 2. The type goes first because the vehicle's document refers to it by id.
    EXPECT_EQ(Chamadas(), (std::vector<std::string>{"POST /tipos-veiculo", "GET /transportadoras/98765432000110",
                                                    "POST /veiculos"}))
        << Memo();
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM korva_fro.tipo_frota"), "1");
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM korva_fro.equipamento WHERE id_equipamento = 12"), "2");
    const Json veiculo = CorpoDe("POST /veiculos");
    EXPECT_EQ(veiculo["tipoVeiculoId"], "1");
    EXPECT_EQ(veiculo["peso"], "14000");
    EXPECT_EQ(veiculo["cubagem"], "40");
    // The type's tare is the largest among its equipment (7000 and 7500.5).
    EXPECT_EQ(CorpoDe("POST /tipos-veiculo"), Json({{"nome", "TRANSPORTES SUL"}, {"peso", "14000"}, {"cubagem", "40"},
                                                     {"tara", "7500,5"}, {"descricao", ""}, {"ehCavalo", false}}));
}

TEST_F(JanelaRavex, DeliveryIdTheColumnCannotHoldIsAFailureAndNothingOfItIsWritten)
{
    servidor.responde = [](const PedidoRecebido& p) {
        if (p.caminho == "/token")
            return ServidorFalso::Resposta{200, R"({"access_token":"TOK"})"};
        if (p.metodo == "GET")
            return ServidorFalso::Resposta{200, R"({"success":false})"};
        // An exact match, so just the trip's creation gets 88. The deliveries under
        // /viagens/88/entregas fall through to "E-1", a success whose id is not a number.
        if (p.caminho == "/viagens")
            return ServidorFalso::Resposta{200, R"({"success":true,"data":"88"})"};
        return ServidorFalso::Resposta{200, R"({"success":true,"data":"E-1"})"};
    };
    janela->btn_Envia->click();
    // The trip's id was stored before the deliveries started and stays when one of them fails.
    EXPECT_EQ(Valor("SELECT id_viagem_monitoramento FROM korva_ven.romaneio"), "88");
    EXPECT_EQ(Valor("SELECT count(id_entrega_monitoramento) FROM korva_ven.pedido"), "0");
    EXPECT_TRUE(janela->TextoMemo().contains("Atenção! Falha no Envio de Entrega - ")) << Memo();
    EXPECT_FALSE(janela->TextoMemo().contains("Enviando Notas Fiscais")) << Memo();
    // No second lookup follows. A refused delivery behaves differently: there the later delivery
    // is still looked up.
    EXPECT_EQ(Chamadas().back(), "POST /viagens/88/entregas");  // the first delivery: the run stops
}

// A refused order item: no line, its id not written, the order's other
// items not sent and the order not marked as integrated.
TEST_F(JanelaRavex, RefusedOrderItemStopsTheOrderSilently)
{
    NaSessao("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 9101)");
    // The path holds order number 7, which comes from the count in the full run above. A new
    // request before the order would shift it, and the refusal would then match nothing.
    RecusaOPrimeiro("POST /pedidos/7/itens");
    janela->btnEnviaPedidos->click();
    const auto chamadas = Chamadas();
    EXPECT_EQ(chamadas.back(), "POST /pedidos/7/itens") << Memo();
    // Both items share one path, so the check on the last call would also pass with two items
    // sent. The count of 1 shows that the second never went.
    EXPECT_EQ(std::count(chamadas.begin(), chamadas.end(), "POST /pedidos/7/itens"), 1) << Memo();
    // The order's own id is stored before its items are sent, so it outlives their refusal.
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM korva_ven.pedido WHERE sequencial_pedido = 9101"), "7");
    EXPECT_EQ(Valor("SELECT count(id_integracao_ravex) FROM korva_ven.item_pedido"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido_integracao"), "0");
    EXPECT_FALSE(NoMemo("recusado")) << Memo();
    EXPECT_FALSE(NoMemo("Falha no Envio de Itens do Pedido")) << Memo();
    EXPECT_FALSE(NoMemo("integrado com sucesso")) << Memo();
}

// A refused delivery: the reply is written, the later delivery is looked up
// and reported as integrated without being sent, and no invoice goes.
TEST_F(JanelaRavex, RefusedDeliverySkipsTheLaterDeliveriesAndTheInvoices)
{
    EnviaRecusandoOPrimeiro("POST /viagens/1/entregas");
    // Both deliveries use the same paths, so what shows the later one being skipped is that its
    // lookup has no POST after it.
    EXPECT_EQ(Chamadas(), (std::vector<std::string>{"GET /viagens/identificador/910", "POST /viagens",
                                                    "GET /viagens/1/entregas/P61", "POST /viagens/1/entregas",
                                                    "GET /viagens/1/entregas/P61"}))
        << Memo();
    EXPECT_EQ(Valor("SELECT id_viagem_monitoramento FROM korva_ven.romaneio"), "1");
    EXPECT_EQ(Valor("SELECT count(id_entrega_monitoramento) FROM korva_ven.pedido"), "0");
    EXPECT_EQ(Valor("SELECT count(id_integracao_monitoramento) FROM korva_nfe.nota_fiscal"), "0");
    EXPECT_TRUE(NoMemo(kRecusa)) << Memo();
    EXPECT_TRUE(NoMemo("Entrega do pedido: 9101 já está integrado com Ravex")) << Memo();
    EXPECT_FALSE(NoMemo("Enviando Notas Fiscais")) << Memo();
}

// A refused invoice: its failure line, nothing of it written, its items and
// the later invoices not sent, and no closing line.
TEST_F(JanelaRavex, RefusedInvoiceEndsTheInvoices)
{
    // Delivery 3 is the second one created, and the invoices start with it, so this path is the
    // first invoice sent.
    EnviaRecusandoOPrimeiro("POST /viagens/1/entregas/3/notas");
    EXPECT_EQ(Chamadas().back(), "POST /viagens/1/entregas/3/notas") << Memo();
    // The deliveries were complete before the invoices began, and their ids stay.
    EXPECT_EQ(Valor("SELECT string_agg(id_entrega_monitoramento::text, ',' ORDER BY sequencial_pedido) "
                    "FROM korva_ven.pedido"),
              "3,2");
    EXPECT_EQ(Valor("SELECT count(id_integracao_monitoramento) FROM korva_nfe.nota_fiscal"), "0");
    EXPECT_EQ(Valor("SELECT count(id_integracao_monitoramento) FROM korva_nfe.item_nota"), "0");
    // The service's reply stands in the line word for word, between the window's own text before
    // and after it.
    EXPECT_TRUE(NoMemo((std::string("Atenção! Falha no Envio de Notas Fiscais - ") + kRecusa
                        + ", verique no console de integração")
                           .c_str()))
        << Memo();
    EXPECT_FALSE(NoMemo("Notas Fiscal Concluída")) << Memo();
}

// A refused invoice item: the reply is written, that item keeps no id, and
// the next item and the next invoice still go.
TEST_F(JanelaRavex, RefusedInvoiceItemGoesOnWithTheNextItem)
{
    EnviaRecusandoOPrimeiro("POST /viagens/1/entregas/3/notas/4/itens");
    // The refused item takes no number, so what follows is one lower than in the full run: invoice
    // 4, item 301 gets 5, the second invoice 6 and its item 7.
    EXPECT_EQ(Chamadas(), (std::vector<std::string>{
                              "GET /viagens/identificador/910", "POST /viagens",
                              "GET /viagens/1/entregas/P61", "POST /viagens/1/entregas",
                              "GET /viagens/1/entregas/P61", "POST /viagens/1/entregas",
                              "POST /viagens/1/entregas/3/notas", "POST /viagens/1/entregas/3/notas/4/itens",
                              "POST /viagens/1/entregas/3/notas/4/itens", "POST /viagens/1/entregas/2/notas",
                              "POST /viagens/1/entregas/2/notas/6/itens"}))
        << Memo();
    // COALESCE makes the item without an id visible as "300=-". Without it the joined text would
    // be NULL, and string_agg would drop the item from the list.
    EXPECT_EQ(Valor("SELECT string_agg(id_item_nota || '=' || COALESCE(id_integracao_monitoramento, '-'), ',' "
                    "ORDER BY id_item_nota) FROM korva_nfe.item_nota"),
              "300=-,301=5,310=7");
    EXPECT_EQ(Valor("SELECT string_agg(id_integracao_monitoramento, ',' ORDER BY id_nota_fiscal) "
                    "FROM korva_nfe.nota_fiscal"),
              "4,6");
    EXPECT_TRUE(NoMemo(kRecusa)) << Memo();
    EXPECT_FALSE(NoMemo("Falha no Envio de Itens da Nota Fiscal")) << Memo();
    EXPECT_TRUE(NoMemo("Notas Fiscal Concluída")) << Memo();
}

TEST_F(JanelaRavex, OrderWithoutClientTypeStopsWithALineAndSendsNothing)
{
    Executa("UPDATE korva_fin.cliente SET sequencial_tipo_cliente = NULL");
    NaSessao("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 9101)");
    janela->btnEnviaPedidos->click();
    // Not even the group is registered: the order is turned down before the first creation. Token
    // requests don't count here.
    EXPECT_TRUE(Chamadas().empty());
    EXPECT_TRUE(janela->TextoMemo().contains("Pedido 9101 sem cliente ou tipo de cliente nesta empresa.")) << Memo();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido_integracao"), "0");
}

}  // namespace
