// The card checkout of sales orders against a fake acquirer on 127.0.0.1.
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Clock.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/integrations/CheckoutCartao.h"
#include "src/integrations/ConexaoCheckout.h"
#include "src/integrations/PedidoCartaoCaptura.h"

#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/testing/ScriptedDialogs.h"

#include <nlohmann/json.hpp>

using namespace korva::integracoes;
using namespace teste_integracoes;

TEST(CheckoutCartao, CodigoDoStatusSoSobeLetrasAscii)
{
    // Upper-casing touches ASCII letters alone. "Não Finalizado" keeps its small ã, matches no
    // known name and gives 0, the code of an unknown text such as "outro", while "NÃO FINALIZADO"
    // gives 6.
    const std::pair<const char*, int> casos[] = {
        {"Autorizado", 7}, {"paid", 2},       {"Não Finalizado", 0}, {"NÃO FINALIZADO", 6}, {"Denied", 3},
        {"expired", 4},    {"Voided", 5},     {"chargeback", 8},     {"pendente", 1},      {"outro", 0},
    };
    for (const auto& [texto, codigo] : casos)
        EXPECT_EQ(RetornaCodigoStatus(QString::fromUtf8(texto)), codigo) << texto;
}

TEST(CheckoutCartao, CampoDoJsonEmProfundidade)
{
    const char* json = R"({"a": {"lista": [{"Status ": "PAGO"}, {"status": "NEGADO"}]}, "status": "fim", "n": 5})";
    // The search goes down into "a" before it looks at the later members of the outer object, so
    // PAGO is found ahead of "fim". Names match without regard to case or to the trailing space in
    // "Status ".
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "status"), "PAGO");
    // A number comes back as its text, and a capital N finds the member n.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "N"), "5");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "falta"), "");
    // With an array at the root there is no object to search, and the result is empty as for a
    // missing name.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString("[1]", "a"), "");
    // A letter outside ASCII is returned as a question mark.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"nome": "João"})", "nome"), "Jo?o");
    // Through arrays of arrays to their first object, and a member that is an object itself.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"l": [[[{"x": {"y": 1}}]]]})", "X"), R"({"y":1})");
    // 64 levels are read, without recursion; one more is refused with its text.
    const QString abre = QStringLiteral("{\"a\":");
    // The 63 openings plus the inner object make exactly 64 levels. The next call has 65 and
    // throws.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(abre.repeated(63) + R"({"fim": 2})" + QString(63, u'}'), "fim"), "2");
    EXPECT_THROW(TCieloCheckout::getCamposJsonString(abre.repeated(64) + R"({"fim": 2})" + QString(64, u'}'), "fim"),
                 korva::json::ErroRespostaProfunda);
}

TEST(CheckoutCartao, SemConexaoDaBibliotecaAOperacaoDizQueNaoConecta)
{
    // No database connection has been set up in this plain test, and the operation must report
    // that as its return text and not throw.
    TCieloCheckout checkout;
    QString retorno;
    EXPECT_EQ(checkout.CapturarTransacao("20", retorno), QString::fromUtf8("Não foi possível conectar ao banco de dados."));
}

TEST(CheckoutCartao, RespostaDeLinkExpirado)
{
    // The reply carries the current time in three places, so the clock is fixed. The 6
    // milliseconds show that the fraction is padded to three digits, .006.
    platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(9, 8, 7, 6)));
    const auto json = nlohmann::ordered_json::parse(TMarvessaCheckoutConn::RetornaJsonLinkExpirado().toStdString());
    platform::Clock::Unpin();
    // ordered_json keeps members in the order they were read, so this compares their order as well
    // as their values.
    EXPECT_EQ(json.dump(),
              R"({"$id":"1","productId":"","createdDate":"2026-03-10T09:08:07.006Z","orders":[{"$id":"2","orderNumber":"",)"
              R"("createdDate":"2026-03-10T09:08:07.006Z","payment":{"$id":"3","price":"0","numberOfPayments":"1",)"
              R"("createdDate":"2026-03-10T09:08:07.006Z","status":"EXPIRED"}}]})");
}

namespace {

// Each test starts from the same two orders. Order 20 has a card link, an authorization of 1500
// valid until 2099 and the state E:P; order 21 uses an especie_cobranca that has no integration.
// Tests drive checkout_, choose the replies through resposta_, and then look at the requests
// received and the rows written.
class CheckoutTest : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // The server asks resposta_ anew at each request, so a test can replace the reply midway
        // without touching servidor_.
        servidor_.responde = [this](const PedidoRecebido& p) { return resposta_(p); };
        // Several values are awkward on purpose of the checks below: the token has spaces around
        // it, the url ends in a slash, and 'lk/1' and 'ord 9' need percent-encoding in a path. The
        // item is 10 x 150 = 1500, the same as the seeded authorization. Setting the sequence to
        // 100 gives the rows written by the operations ids from 101 on, which is how the queries
        // tell them from the seeded row 1.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)
  VALUES (3, 'Checkout', '%1/', 'cliente', 'segredo', ' tok1 ', '2099-01-01');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (1, 3, 'CriarLinkPagamento', 'api/links'), (2, 3, 'AtualizarLinkPagamento', 'api/links'),
         (3, 3, 'ConsultarLinkPagamento', 'api/links'), (4, 3, 'ExcluirLinkPagamento', 'api/links'),
         (5, 3, 'ConsultarPagamentoIDLink', 'api/links'), (6, 3, 'ConsultarPagamentoCheckoutOrderNumber', 'api/orders'),
         (7, 3, 'CapturarTransacao', 'api/orders'), (8, 3, 'CancelarTransacao', 'api/orders'),
         (9, 3, 'Token', 'oauth/token');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api, id_integracao_api)
  VALUES (1, 'Cartão', 1, 3), (2, 'Boleto', 0, NULL);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (70, 'CLIENTE X', 5);
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (5, 105, 'CLIENTE X');
INSERT INTO korva_ven.entidade_email VALUES (1, 5, 'FI', 'fin@clientex.com');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento, peso_liquido)
  VALUES (1, 500, 'PICANHA BOVINA RESFRIADA', 1.2);
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca,
  situacao, id_link, url_link, order_number_link, cartao_situacao, data_entrega)
  VALUES (20, '1020', 1, 70, 1, 'E', 'lk/1', 'https://pag.to/x', 'ord 9', 'P', '2026-01-01'),
         (21, '1021', 1, 70, 2, 'A', NULL, NULL, NULL, NULL, NULL);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  valor_unitario, tipo_unidade_medida) VALUES (1, 20, 1, 10, 150, 'U');
INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, valor,
  vigencia_autorizacao, status) VALUES (1, 20, 'A', 1500, '2099-01-01', 1);
SELECT setval('korva_ven.sq_historico_transacao_cartao', 100);
)SQL").arg(QString::fromStdString(servidor_.Url())));
    }

    // Gives the rows written since SetUp, oldest first, as operacao:status:valor. A null leaves
    // its place empty, as in "C:5:", and no rows at all read as an empty string.
    QString Historico()
    {
        return Valor("SELECT string_agg(operacao || ':' || coalesce(status::text, '') || ':' || coalesce(valor::text, ''), "
                     "' | ' ORDER BY id_historico_transacao_cartao) FROM korva_ven.historico_transacao_cartao "
                     "WHERE id_historico_transacao_cartao > 100");
    }
    // colunas goes into the SELECT as an SQL expression. Joining with || gives null as soon as one
    // part is null, so callers wrap columns that may be null in coalesce.
    QString Pedido(const char* colunas = "situacao || ':' || cartao_situacao")
    {
        return Valor(QStringLiteral("SELECT %1 FROM korva_ven.pedido WHERE sequencial_pedido = 20")
                         .arg(QString::fromLatin1(colunas)));
    }
    // Takes a comma-separated list of amounts and links one title for each to order 20. "1000,
    // 234.50" gives titles 901 and 902. Numbering starts from 901 at every call, so call it once
    // per test.
    void Titulos(const char* valores)
    {
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) "
                               "SELECT 900 + n, v FROM unnest(ARRAY[%1]::numeric[]) WITH ORDINALITY AS t(v, n);"
                               "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
                               "sequencial_titulo_receber, sequencial_pedido) SELECT sequencial_titulo_receber, "
                               "sequencial_titulo_receber, 20 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 900")
                    .arg(QString::fromLatin1(valores)));
    }

    ServidorFalso servidor_;
    // Until a test sets its own reply, each request gets a 200 with an empty JSON object.
    std::function<ServidorFalso::Resposta(const PedidoRecebido&)> resposta_ = [](const PedidoRecebido&) {
        return ServidorFalso::Resposta{200, "{}"};
    };
    TCieloCheckout checkout_;
    // Filled by the operations with the reply, while their return value is "OK" or the text of the
    // refusal. Tests reuse it across calls.
    QString retorno_;
};

}  // namespace

TEST_F(CheckoutTest, CapturaPeloValorDaNotaOuRecusa)
{
    resposta_ = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"status": 2})"}; };
    EXPECT_EQ(checkout_.CapturarTransacao("20", retorno_), "OK");
    ASSERT_EQ(servidor_.Recebidos().size(), 1u);
    EXPECT_EQ(servidor_.Recebidos()[0].metodo, "PUT");
    // The space in 'ord 9' becomes %20. The order has no titles yet, so the path carries no
    // amount.
    EXPECT_EQ(servidor_.Recebidos()[0].caminho, "/api/orders/ord%209/capture");
    // The stored token has a space on each side, and the header must carry it trimmed.
    EXPECT_EQ(servidor_.Recebidos()[0].autorizacao, "Bearer tok1");
    EXPECT_EQ(retorno_, R"({"status": 2})");
    EXPECT_EQ(Pedido(), "E:A");
    // With no titles, the capture row takes 1500.00, the full amount authorized.
    EXPECT_EQ(Historico(), "V:2:1500.00");
    EXPECT_EQ(Valor("SELECT identificador || ':' || chave || ':' || situacao FROM korva_mat.integracao_log").toStdString(),
              "ALTERAÇÃO:20:Integração Concluida");

    // The invoice's titles below the amount sent: the capture names the invoice total.
    Titulos("1000, 234.50");
    EXPECT_EQ(checkout_.CapturarTransacao("20", retorno_), "OK");
    // The titles add up to 1000 + 234.50 = 1234.50, sent in cents as 123450.
    EXPECT_EQ(servidor_.Recebidos()[1].caminho, "/api/orders/ord%209/capture?amount=123450");
    // Status 3 is refused, nothing written.
    resposta_ = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"status": "3"})"}; };
    // Here the status is the string "3", where the earlier replies had a number; both forms are
    // understood.
    EXPECT_EQ(checkout_.CapturarTransacao("20", retorno_), "Erro ao capturar a transação: Transação não autorizada");
    EXPECT_EQ(Historico(), "V:2:1500.00 | V:2:1234.50");
}

TEST_F(CheckoutTest, RecusasAntesDeQualquerPedido)
{
    // 1600 is above the authorized 1500, which stops the capture as well as the cancellation.
    Titulos("1600");
    // The cases are held as functions and run in the loop below, so each returns its refusal
    // against the same data. An id that is not a number, "abc", is answered like an order that
    // does not exist, and order 21 stops at its especie_cobranca.
    const std::pair<std::function<QString()>, const char*> casos[] = {
        {[&] { return checkout_.CapturarTransacao("20", retorno_); },
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
        {[&] { return checkout_.CancelarTransacao("20", retorno_); },
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
        {[&] { return checkout_.CapturarTransacao("99", retorno_); }, "Pedido não foi encontrado, Verifique."},
        {[&] { return checkout_.CapturarTransacao("abc", retorno_); }, "Pedido não foi encontrado, Verifique."},
        {[&] { return checkout_.ConsultarLinkPagamento("21", retorno_); },
         "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
    };
    for (const auto& [operacao, texto] : casos)
        EXPECT_EQ(operacao(), QString::fromUtf8(texto));
    // An id_link of blanks counts as missing, just as a null order number does.
    Executa("UPDATE korva_ven.pedido SET id_link = '  ', order_number_link = NULL, cartao_situacao = 'C' "
            "WHERE sequencial_pedido = 20");
    EXPECT_EQ(checkout_.AtualizarLinkPagamento("20", retorno_), "ID Link Checkout Cielo não localizado, Verifique.");
    EXPECT_EQ(checkout_.ConsultarPagamentoCheckoutOrderNumber("20", retorno_),
              "Order Number Link não gerado para o pedido, Verifique.");
    // The titles still add up to 1600, yet the answer is about the cancelled state, so that check
    // comes before the comparison of amounts.
    EXPECT_EQ(checkout_.CancelarTransacao("20", retorno_), "A Transação já está cancelado no sistema Cielo, Verifique.");
    // Each refusal must happen before the network is used: the server has seen no request at all.
    EXPECT_TRUE(servidor_.Recebidos().empty());
}

TEST_F(CheckoutTest, PagamentoPeloNumeroDoPedido)
{
    std::string status = "Autorizado";
    resposta_ = [&](const PedidoRecebido&) {
        return ServidorFalso::Resposta{
            200, R"({"cart": {"items": [{"unitPrice": 149990}]}, "payment": {"status": ")" + status +
                     R"(", "createdDate": "2026-03-09T10:00:00-03:00", "finishedDate": "2026-03-09T10:05:00",
                      "brand": "Visa", "authorizationCode": "A1B2"}})"};
    };
    EXPECT_EQ(checkout_.ConsultarPagamentoCheckoutOrderNumber("20", retorno_), "OK");
    EXPECT_EQ(servidor_.Recebidos()[0].metodo, "GET");
    EXPECT_EQ(servidor_.Recebidos()[0].caminho, "/api/orders/ord%209");
    EXPECT_EQ(Pedido(), "E:A");
    // Status 7 comes from "Autorizado" and 149990 cents make 1499.90. The created date has an
    // offset of -03:00, so 10:00 is stored as 13:00. The finished date has none and keeps its
    // hour, and the validity is 360 hours later: 9 March 10:05 becomes 24 March 10:05.
    EXPECT_EQ(Valor("SELECT operacao || status || ':' || valor || ':' || data_evento || ':' || vigencia_autorizacao || "
                    "':' || bandeira || ':' || codigo_autorizacao FROM korva_ven.historico_transacao_cartao "
                    "WHERE id_historico_transacao_cartao > 100"),
              "F7:1499.90:2026-03-09 13:00:00:2026-03-24 10:05:00:Visa:A1B2");
    // This spelling has the code 0. The query still succeeds, but no row is added: the count of 2
    // is the seeded row and the one from the first call.
    status = "Não Finalizado";
    EXPECT_EQ(checkout_.ConsultarPagamentoCheckoutOrderNumber("20", retorno_), "OK");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.historico_transacao_cartao"), "2");
    // An empty body and a body that is not JSON both come with HTTP 200 and have separate
    // messages.
    resposta_ = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, ""}; };
    EXPECT_EQ(checkout_.ConsultarPagamentoCheckoutOrderNumber("20", retorno_),
              "Retorno da API vazio. Por favor verifique.");
    resposta_ = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, "<html>"}; };
    EXPECT_EQ(checkout_.ConsultarPagamentoCheckoutOrderNumber("20", retorno_),
              "Retorno da API fora do padrão esperado. Por favor verifique.");
}

TEST_F(CheckoutTest, LinkVencidoRespondido404VazioLeComoExpirado)
{
    resposta_ = [](const PedidoRecebido&) { return ServidorFalso::Resposta{404, ""}; };
    // Still valid: the 404 is an error.
    const QString erro = checkout_.ConsultarPagamentoIDLink("20", retorno_);
    // The failure is returned as a JSON text, so it is parsed before its message is compared.
    EXPECT_EQ(nlohmann::json::parse(erro.toStdString())["message"], "Erro ao executar ");
    EXPECT_EQ(Pedido(), "E:P");
    // The slash inside the id is encoded as %2F, otherwise it would split the id into two path
    // segments.
    EXPECT_EQ(servidor_.Recebidos()[0].caminho, "/api/links/lk%2F1/payments");

    // Moves the authorization into the past. The server's reply stays the same empty 404, so the
    // date alone turns the error into an expired link.
    Executa("UPDATE korva_ven.historico_transacao_cartao SET vigencia_autorizacao = '2020-01-01'");
    EXPECT_EQ(checkout_.ConsultarPagamentoIDLink("20", retorno_), "OK");
    // The server sent no body, so this content was made on the client's side; callers can read it
    // like a real reply.
    EXPECT_EQ(nlohmann::json::parse(retorno_.toStdString())["orders"][0]["payment"]["status"], "EXPIRED");
    // Expiry cancels the order itself as well as its card state. The history row has the code 4 of
    // an expired status and a value of zero.
    EXPECT_EQ(Pedido(), "C:C");
    EXPECT_EQ(Historico(), "C:4:0.00");
}

TEST_F(CheckoutTest, TokenVencidoERenovadoUmaVez)
{
    // A token without an expiry date is treated as expired.
    Executa("UPDATE korva_mat.integracao_api SET validade_token = NULL");
    resposta_ = [](const PedidoRecebido& p) {
        if (p.caminho == "/oauth/token")
            return ServidorFalso::Resposta{200, R"({"access_token": "novo", "expires_in": 3600, "token_type": "b"})"};
        return ServidorFalso::Resposta{200, R"({"status": 2})"};
    };
    EXPECT_EQ(checkout_.CapturarTransacao("20", retorno_), "OK");
    EXPECT_EQ(checkout_.CapturarTransacao("20", retorno_), "OK");
    const auto recebidos = servidor_.Recebidos();
    // Two captures need three requests: the token is fetched once, and the second capture uses the
    // one that was saved.
    ASSERT_EQ(recebidos.size(), 3u);
    EXPECT_EQ(recebidos[0].metodo, "POST");
    // Basic authorization goes with the token request alone; the captures that follow use Bearer
    // with the new token.
    EXPECT_EQ(recebidos[0].autorizacao, "Basic Y2xpZW50ZTpzZWdyZWRv");
    EXPECT_EQ(recebidos[1].autorizacao, "Bearer novo");
    EXPECT_EQ(recebidos[2].autorizacao, "Bearer novo");
    EXPECT_EQ(Valor("SELECT token FROM korva_mat.integracao_api"), "novo");
    // The token exchange is not logged; neither token nor password reach the log.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "2");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno) "
                    "LIKE '%novo%' OR concat(json_envio, json_retorno) LIKE '%segredo%'"),
              "0");

    Executa("UPDATE korva_mat.integracao_api SET validade_token = '2020-01-01'");
    // An access_token without the other members is not accepted as a renewal, and the capture is
    // given up before it is sent.
    resposta_ = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"access_token": "x"})"}; };
    EXPECT_EQ(checkout_.CapturarTransacao("20", retorno_), "Falha ao gerar novo token.");
    EXPECT_EQ(servidor_.Recebidos().size(), 4u);  // the token request only
}

TEST_F(CheckoutTest, CriarEExcluirLink)
{
    // Gives the product two different weights to see which one counts. It is peso_medio_estoque:
    // 10 units x 1.2 = 12 kg, where the net weight would give 90. The 10 percent of
    // perc_pre_autorizacao raises the price that is sent, and the processo_notificacao row lets
    // the notification be checked.
    Executa("UPDATE korva_ven.produto SET peso_liquido = 9, peso_medio_estoque = 1.2;"
            "INSERT INTO korva_ven.parametros (codigo_empresa, perc_pre_autorizacao) VALUES (1, 10);"
            "INSERT INTO korva.processo_notificacao VALUES (1, 'Boletos', 'cobranca@empresa.com')");
    resposta_ = [](const PedidoRecebido&) {
        return ServidorFalso::Resposta{
            201, R"({"id": "novo-link", "shortUrl": "https://pag.to/n", "price": 198000, "expirationDate": "2026-04-01T12:00:00Z"})"};
    };
    EXPECT_EQ(checkout_.CriarLinkPagamento("20", retorno_), "OK");
    const auto corpo = nlohmann::ordered_json::parse(servidor_.Recebidos()[0].corpo);
    EXPECT_EQ(servidor_.Recebidos()[0].metodo, "POST");
    EXPECT_EQ(servidor_.Recebidos()[0].caminho, "/api/links");
    // The product name is cut to 20 characters. The weight is 12 kg in the description and 12000
    // in its own member. The description shows the plain total of R$1.500,00, while price is that
    // total plus 10 percent, 1650.00, in cents.
    EXPECT_EQ(corpo.dump(),
              R"j({"Type":"Asset","name":"Pedido (1020)","description":"PICANHA BOVINA RESFR - 12,000(KG) - R$1.500,00|",)j"
              R"j("showDescription":"true","price":"165000","weight":"12000","shipping":{"type":"Free"},"SoftDescriptor":"Pedido1020"})j");
    // The new link replaces the seeded one, and the state stays E:P because nothing has been paid
    // yet.
    EXPECT_EQ(Pedido("id_link || ':' || url_link || ':' || situacao || ':' || cartao_situacao"),
              "novo-link:https://pag.to/n:E:P");
    // The stored value comes from the price in the reply, 198000 cents, and not from the 165000
    // that was sent. The validity is the expiration date of the reply.
    EXPECT_EQ(Valor("SELECT operacao || status || ':' || valor || ':' || vigencia_autorizacao || ':' || link_preautorizacao "
                    "FROM korva_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 100"),
              "A1:1980.00:2026-04-01 12:00:00:https://pag.to/n");
    // The notification goes to the address in the customer's entidade_email row, with the order's
    // id as its key.
    EXPECT_EQ(Valor("SELECT destinatario || ':' || chave FROM korva.notificacao"), "fin@clientex.com:20");

    // A 204 has no body, and for a deletion that is a success, not the empty reply that other
    // operations refuse.
    resposta_ = [](const PedidoRecebido&) { return ServidorFalso::Resposta{204, ""}; };
    EXPECT_EQ(checkout_.ExcluirLinkPagamento("20", retorno_), "OK");
    EXPECT_EQ(servidor_.Recebidos().back().metodo, "DELETE");
    EXPECT_EQ(servidor_.Recebidos().back().caminho, "/api/links/novo-link");
    // Both link columns become null and the card state goes to C, while the situacao of the order
    // stays E.
    EXPECT_EQ(Pedido("coalesce(id_link, '-') || coalesce(url_link, '-') || situacao || cartao_situacao"), "--EC");
    EXPECT_EQ(Historico(), "A:1:1980.00 | C:5:");
}

TEST_F(CheckoutTest, SemORecursoExcluirLimpaOLinkSemChamarAApi)
{
    Executa("DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso IN ('ExcluirLinkPagamento', "
            "'AtualizarLinkPagamento')");
    const QString antes = Pedido("id_link || ':' || url_link || ':' || situacao || ':' || cartao_situacao");

    // The other operations without their resource find no reply and touch nothing.
    EXPECT_EQ(checkout_.AtualizarLinkPagamento("20", retorno_), "Retorno da API vazio. Por favor verifique.");
    EXPECT_EQ(Pedido("id_link || ':' || url_link || ':' || situacao || ':' || cartao_situacao"), antes);

    // A refused history row takes the whole block back, with the database's text.
    {
        // The injected failure lives just inside these braces; the same call after them must
        // succeed.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.historico_transacao_cartao"));
        const QString resultado = checkout_.ExcluirLinkPagamento("20", retorno_);
        EXPECT_TRUE(resultado.contains(falha.Mensagem())) << resultado.toStdString();
        // The link columns still hold their old values, so the change to the order was undone
        // together with the history row that failed.
        EXPECT_EQ(Pedido("id_link || ':' || url_link || ':' || cartao_situacao"), "lk/1:https://pag.to/x:P");
    }

    // Without a resource there is no API to call, and the deletion still clears the link in the
    // database. That differs from the update above, which gives an error and changes nothing.
    EXPECT_EQ(checkout_.ExcluirLinkPagamento("20", retorno_), "OK");
    EXPECT_TRUE(servidor_.Recebidos().empty());
    // The order number outlives the link: the last part must still be 'ord 9'.
    EXPECT_EQ(Pedido("coalesce(id_link, '-') || coalesce(url_link, '-') || situacao || cartao_situacao || "
                     "order_number_link"),
              "--EC" "ord 9");
    // The cancel row has no value, validity or link, and coalesce shows each null as a dash.
    EXPECT_EQ(Valor("SELECT operacao || ':' || status || ':' || coalesce(valor::text, '-') || ':' || "
                    "coalesce(vigencia_autorizacao::text, '-') || ':' || coalesce(link_preautorizacao, '-') "
                    "FROM korva_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 100"),
              "C:5:-:-:-");
    // No request was made, so there is no log row either.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
}

TEST_F(CheckoutTest, EnderecoHttpForaDaMaquinaNaoLevaTokenNemSenha)
{
    // The name is changed along with the url because the refusal quotes it.
    Executa("UPDATE korva_mat.integracao_api SET url = 'http://api.exemplo.com.br', nome = 'Cielo Checkout'");
    const QString recusa = RetornaJsonErro(QString::fromUtf8(
        "O endereço da API Cielo Checkout (URL do cadastro de integração API) usa http:// e levaria usuário, senha ou "
        "token sem criptografia. Informe um endereço https://."));
    // Bearer requests, and the Basic token request of an expired token.
    EXPECT_EQ(checkout_.ConsultarPagamentoCheckoutOrderNumber("20", retorno_), recusa);
    // With the token expired, creating a link would first ask for a new one, and that request
    // carries the user and password. It must meet the same refusal.
    Executa("UPDATE korva_mat.integracao_api SET validade_token = NULL");
    EXPECT_EQ(checkout_.CriarLinkPagamento("20", retorno_), recusa);
    TMarvessaCheckoutConn conexao;
    int status = 0;
    QString retorno;
    // Calls the connection directly with Basic, so the check is shown to sit in RequestJson and
    // not just in the operations above it.
    EXPECT_EQ(conexao.RequestJson("3", "I", "oauth/token", "Token", "20", JsonOrdenado::object(), "", status, retorno,
                                  "I", TAutenticacao::BASIC, false, true),
              recusa);
    EXPECT_TRUE(servidor_.Recebidos().empty());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
    // The token is still the seeded text, spaces included, so the refused renewal did not
    // overwrite it.
    EXPECT_EQ(Valor("SELECT coalesce(token, '-') FROM korva_mat.integracao_api"), " tok1 ");
    EXPECT_EQ(Pedido("id_link || ':' || situacao || ':' || cartao_situacao"), "lk/1:E:P");
}

TEST_F(CheckoutTest, ConexaoFechadaEUrlVaziaViramJsonDeErroComLog)
{
    // Nothing listens on this port, so the connection itself fails and there is no HTTP status to
    // read.
    Executa(QStringLiteral("UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:%1'")
                .arg(ServidorFalso::PortaFechada()));
    const QString erro = checkout_.CapturarTransacao("20", retorno_);
    // A failed connection reaches the caller in the same form as an HTTP error: a JSON text with
    // this message, and the order unchanged.
    EXPECT_EQ(nlohmann::json::parse(erro.toStdString())["message"], "Erro ao executar ");
    EXPECT_EQ(Pedido(), "E:P");
    Executa("UPDATE korva_mat.integracao_api SET url = NULL");
    TMarvessaCheckoutConn conexao;
    int status = 0;
    QString retorno;
    // The missing url is found inside RequestJson. The JSON text says 404 while the status
    // argument is set to 500, so a caller must not expect the two to agree.
    EXPECT_EQ(conexao.RequestJson("3", "G", "api/orders", "CapturarTransacao", "20", JsonOrdenado::object(), "", status,
                                  retorno, "G", TAutenticacao::BASIC, false, true),
              R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_EQ(status, 500);
    // Both failures leave a log row, each with its own text: first the refused connection, then
    // the missing url.
    EXPECT_EQ(Valor("SELECT string_agg(situacao, ' | ' ORDER BY id_integracao_log) FROM korva_mat.integracao_log"),
              "ERRO DESCONHECIDO | Integração Pendente (Servidor)");
    // Under an empty resource name nothing is logged.
    conexao.RequestJson("3", "G", "api/orders", "", "20", JsonOrdenado::object(), "", status, retorno, "G",
                        TAutenticacao::BASIC, false, true);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "2");
}

TEST_F(CheckoutTest, PedidoDoEDocumentoCapturadoSoAutorizadoEConfirmado)
{
    std::string status = "PAGO";
    // Answers two kinds of request: a path with /capture is the capture itself, any other is the
    // payment query. status is captured by reference, so the test can turn a paid order into a
    // denied one.
    resposta_ = [&](const PedidoRecebido& p) {
        if (p.caminho.find("/capture") != std::string::npos)
            return ServidorFalso::Resposta{200, R"({"status": 2})"};
        return ServidorFalso::Resposta{200, R"({"cart": {"items": [{"unitPrice": 150000}]}, "payment": {"status": ")" +
                                                status + R"(", "createdDate": "2026-03-09T10:00:00", "finishedDate": "2099-01-01T00:00:00"}})"};
    };
    platform::ui::testing::ScriptedDialogs dialogos;
    // The answer is set before the call, because the question is asked and answered inside
    // CapturaPedidoCartao.
    dialogos->Answer(platform::ui::mrNo);
    CapturaPedidoCartao(20);
    // The date shown is the finished date plus 360 hours: 1 January 2099 becomes 16 January at
    // 00:00. The 150000 cents are shown as R$ 1.500,00.
    EXPECT_EQ(dialogos->Texts().last(),
              QString::fromUtf8("Pré-autorização de R$ 1.500,00 válida até 16/01/2099 00:00. Deseja capturar a transação?"));
    // Answering no leaves the row of the payment query and adds no capture row.
    EXPECT_EQ(Historico(), "F:2:1500.00");

    dialogos->Answer(platform::ui::mrYes);
    CapturaPedidoCartao(20);
    EXPECT_EQ(dialogos->Texts().last(), QString::fromUtf8("Transação capturada."));
    // The second call queries the payment again before it asks, so a further F row comes before
    // the V row of the capture.
    EXPECT_EQ(Historico(), "F:2:1500.00 | F:2:1500.00 | V:2:1500.00");

    // "NEGADO" has the code 3. The message gives that code, and the capture is not offered.
    status = "NEGADO";
    CapturaPedidoCartao(20);
    EXPECT_EQ(dialogos->Texts().last(),
              QString::fromUtf8("A pré-autorização do pedido 20 não está autorizada (situação 3)."));
    // Order 21 is stopped by its especie_cobranca, and the user sees the text of that refusal in a
    // dialog.
    CapturaPedidoCartao(21);
    EXPECT_EQ(dialogos->Texts().last(),
              QString::fromUtf8("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));
}

TEST_F(CheckoutTest, PagamentoPeloLinkGravaONumeroDoPedidoEASituacao)
{
    // These replies bring no end date, so the validity is counted from the clock: 10 March 09:00
    // plus 360 hours is 25 March 09:00.
    platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    std::string corpo;
    resposta_ = [&](const PedidoRecebido&) { return ServidorFalso::Resposta{200, corpo}; };
    // One reply and what it must leave behind. An empty historico means that the pass writes no
    // row.
    struct Caso {
        std::string resposta;
        const char* pedido;     // situacao:cartao_situacao:order_number_link
        const char* historico;  // rows written by this pass
    };
    // The cases run in order on the same order row, so each one starts from the state the one
    // before it left. The last two expect C:R:ORD-77 just because the denied payment came before
    // them; the number "X" of the pending payment is not taken over.
    const Caso casos[] = {
        {R"({"orders": [{"orderNumber": "ORD-77", "payment": {"status": "Paid", "price": 150000,
            "createdDate": "2026-03-09T10:00:00-03:00"}}]})",
         "A:A:ORD-77", "P:2:1500.00:2026-03-09 13:00:00:2026-03-25 09:00:00"},
        // An empty order number keeps the one the order has.
        {R"({"orders": [{"orderNumber": "", "payment": {"status": "denied", "price": 150000,
            "createdDate": "2026-03-09T11:00:00"}}]})",
         "C:R:ORD-77", "C:3:1500.00:2026-03-09 11:00:00:2026-03-25 09:00:00"},
        // Pending and an empty list write nothing.
        {R"({"orders": [{"orderNumber": "X", "payment": {"status": "PENDENTE", "price": 1}}]})", "C:R:ORD-77", ""},
        {R"({"orders": []})", "C:R:ORD-77", ""},
    };
    for (const Caso& caso : casos) {
        corpo = caso.resposta;
        // Clears the history rows of the previous pass, so the query below sees those of this pass
        // alone. The order row is not reset.
        Executa("DELETE FROM korva_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 100");
        EXPECT_EQ(checkout_.ConsultarPagamentoIDLink("20", retorno_), "OK") << caso.resposta;
        EXPECT_EQ(Pedido("situacao || ':' || cartao_situacao || ':' || coalesce(order_number_link, '-')"),
                  QString::fromUtf8(caso.pedido))
            << caso.resposta;
        EXPECT_EQ(Valor("SELECT coalesce(string_agg(operacao || ':' || status || ':' || valor || ':' || data_evento "
                        "|| ':' || vigencia_autorizacao, ' | '), '') FROM korva_ven.historico_transacao_cartao "
                        "WHERE id_historico_transacao_cartao > 100"),
                  QString::fromUtf8(caso.historico))
            << caso.resposta;
    }
    EXPECT_EQ(servidor_.Recebidos()[0].metodo, "GET");
    EXPECT_EQ(servidor_.Recebidos()[0].caminho, "/api/links/lk%2F1/payments");
}

TEST_F(CheckoutTest, AtualizarEConsultarLinkECancelarTransacao)
{
    platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    std::string corpo = R"({"id": "lk/1", "shortUrl": "https://pag.to/y", "price": 150000})";
    resposta_ = [&](const PedidoRecebido&) { return ServidorFalso::Resposta{200, corpo}; };
    EXPECT_EQ(checkout_.AtualizarLinkPagamento("20", retorno_), "OK");
    // The body sent is the one that was built from the order, not the reply, so it is checked on
    // the server's side.
    const auto enviado = nlohmann::ordered_json::parse(servidor_.Recebidos()[0].corpo);
    EXPECT_EQ(servidor_.Recebidos()[0].metodo, "PUT");
    EXPECT_EQ(servidor_.Recebidos()[0].caminho, "/api/links/lk%2F1");
    // An update leaves this member out, while the creation of a link sends it.
    EXPECT_FALSE(enviado.contains("showDescription"));
    EXPECT_EQ(enviado["SoftDescriptor"], "Pedido1020");
    // Without an expiration date the link holds for 360 hours.
    EXPECT_EQ(Valor("SELECT operacao || status || ':' || valor || ':' || vigencia_autorizacao || ':' || link_preautorizacao "
                    "FROM korva_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 100"),
              "A1:1500.00:2026-03-25 09:00:00:https://pag.to/y");

    // A reply lacking a member the writer needs names it and writes nothing.
    corpo = R"({"id": "lk/1", "price": 150000})";
    EXPECT_EQ(checkout_.ConsultarLinkPagamento("20", retorno_),
              QString::fromUtf8("Campo \"shortUrl\" não encontrado no retorno da API. Por favor verifique."));
    EXPECT_EQ(servidor_.Recebidos()[1].metodo, "GET");
    // The two rows are the seeded one and the one written by the update, so the incomplete reply
    // added none.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.historico_transacao_cartao"), "2");
    EXPECT_EQ(Pedido("url_link"), "https://pag.to/y");

    corpo = R"({"status": 5})";
    EXPECT_EQ(checkout_.CancelarTransacao("20", retorno_), "OK");
    EXPECT_EQ(servidor_.Recebidos()[2].metodo, "PUT");
    EXPECT_EQ(servidor_.Recebidos()[2].caminho, "/api/orders/ord%209/void");
    // Cancelling the transaction changes the card state alone: the order stays E, unlike an
    // expired link, which cancels it too.
    EXPECT_EQ(Pedido(), "E:C");
    // The cancel row keeps the amount of 1500.00, whereas deleting a link writes a row without a
    // value.
    EXPECT_EQ(Historico(), "A:1:1500.00 | C:5:1500.00");
}

TEST_F(CheckoutTest, RespostaProfundaDoLinkERecusadaComSuaLinhaDeLog)
{
    // 100,000 levels in 500 KB: refused as it is read, host alive.
    std::string profunda;
    // Each turn adds five characters that open one more object, and none is closed: the depth
    // limit has to act before the reader finds that the text is incomplete.
    for (int i = 0; i < 100000; ++i)
        profunda += "{\"a\":";
    resposta_ = [&](const PedidoRecebido&) { return ServidorFalso::Resposta{201, profunda}; };
    EXPECT_EQ(checkout_.CriarLinkPagamento("20", retorno_),
              QString::fromUtf8("A resposta do serviço tem mais de 64 níveis e não foi lida."));
    // The log describes the HTTP exchange, which did end with a 201, so the row says it was
    // concluded even though the reply was then refused.
    EXPECT_EQ(Valor("SELECT count(*) || ':' || min(situacao) FROM korva_mat.integracao_log"), "1:Integração Concluida");
    // The order keeps its earlier link and state, and no history row is written, because the
    // refusal comes before anything is stored.
    EXPECT_EQ(Pedido("id_link || ':' || situacao || ':' || cartao_situacao"), "lk/1:E:P");
    EXPECT_EQ(Historico(), "");
}
