// The reclassification webhook against a fake service on 127.0.0.1.
#include "tests/invoice_entry/NotaEntradaFixture.h"
#include "tests/invoice_entry/ServicoWebhookFake.h"

#include "platform/db/Transaction.h"
#include "src/integrations/Reclassificacao.h"
#include "src/invoice_entry/GravacaoNotaEntrada.h"

#include <nlohmann/json.hpp>

using namespace teste_nota_entrada;
using korva::integracoes::TReclassificacao;
using korva::nota_entrada::TWebhookReclassificacao;

// Invoice 31 is stored with composite items and a physical reception before a test runs, but no
// integration is registered. A test that expects traffic starts its own fake service and hands
// that port to RegistraApi. Some tests call the sender through Envia and read its text result.
// Others go through the hook, which decides whether to send at all and turns a refusal into an
// exception.
class WebhookTest : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        GravaNota(31);
        // The detail sends only for invoices with composite items; the message
        // comes from the invoice's physical reception.
        Executa("INSERT INTO korva_mat.item_entrada_composto VALUES "
                "(1, 31, 1, 500, 510, 4, 2, 120.5), (2, 31, 1, 500, 511, 4, 1, 80), (3, 31, 1, 500, 500, 4, 1, 10)");
        GravaRecepcaoComposta(31);
    }

    void RegistraApi(const QString& url)
    {
        // The address goes into the SQL text as it is, so it must not hold a quote. The resource
        // path has no leading slash, and the tests pass addresses both with and without a trailing
        // one.
        Executa(QStringLiteral("INSERT INTO korva_mat.integracao_api VALUES (1, 'MarvessaWebhooks', '%1', 'korva', 'segredo');"
                               "INSERT INTO korva_mat.integracao_recurso VALUES (1, 1, 'Reclassificacao', 'webhooks/reclassificacao')")
                    .arg(url));
    }

    // A port on which a service listened a moment ago and listens no more.
    static int PortaSemServico()
    {
        ServicoWebhook fechado;
        // The port is read before the local service is destroyed on return, so the caller gets a
        // number nobody is listening on.
        return fechado.Porta();
    }

    // The id is text, so a test can also pass one that is not a number. The operation "I" is what
    // the message shows as "insert".
    QString Envia(TReclassificacao& r, const QString& id = "31")
    {
        return r.Post_Reclassificacao(id, "I", "N", "NF");
    }
};

TEST_F(WebhookTest, EnviaANotaComSeusItensEAceitaOK)
{
    ServicoWebhook servico;
    RegistraApi(QStringLiteral("http://127.0.0.1:%1/").arg(servico.Porta()));
    TReclassificacao r;
    EXPECT_EQ(Envia(r), "OK");
    // An assertion that stops the test, because the lines below index the first request.
    ASSERT_EQ(servico.Corpos().size(), 1u);
    EXPECT_EQ(servico.Caminhos()[0], "/webhooks/reclassificacao");
    // HTTP Basic sends user and password joined by a colon, in Base64, so this value changes with
    // the credentials in RegistraApi.
    EXPECT_EQ(servico.Autorizacoes()[0], "Basic a29ydmE6c2VncmVkbw==");
    // With ordered_json the order of the keys takes part in the comparison, so the message must
    // list its fields in the expected order as well. Numbers compare by value: a weight sent as
    // 80.0 would still equal 80.
    const auto mensagem = nlohmann::ordered_json::parse(servico.Corpos()[0]);
    const auto esperado = nlohmann::ordered_json::parse(R"({
        "documento": "Reclassificacao", "operacao": "insert", "id_integracao": 31,
        "dados": {"codigo_empresa": 1, "data": "2026-03-01 00:00:00", "documento": "NE31",
                  "itens": [
          {"codigo_produto_origem": "500", "codigo_almoxarifado_origem": 4, "id_endereco_origem": " ",
           "codigo_produto_destino": "510", "codigo_almoxarifado_destino": 4, "id_endereco_destino": " ",
           "quantidade": 2, "peso": 120.5},
          {"codigo_produto_origem": "500", "codigo_almoxarifado_origem": 4, "id_endereco_origem": " ",
           "codigo_produto_destino": "511", "codigo_almoxarifado_destino": 4, "id_endereco_destino": " ",
           "quantidade": 1, "peso": 80}]}})");
    EXPECT_EQ(mensagem, esperado);
}

TEST_F(WebhookTest, RespostasForaDoOKVoltamComoTexto)
{
    ServicoWebhook servico;
    RegistraApi(QStringLiteral("http://127.0.0.1:%1").arg(servico.Porta()));
    struct Caso {
        int status;
        std::string corpo;
        QString resultado;
    };
    // Status 200 with a refusal gives the service's own text, here under "mensagem"; the hook's
    // refusal test uses "message", and both are read. Status 200 without the expected fields gives
    // a fixed text, and status 500 gives the body unchanged.
    const Caso casos[] = {
        {200, R"({"status":"ERRO","mensagem":"Produto desconhecido"})", "Produto desconhecido"},
        {200, R"({"ok":true})", "Atenção Json fora do padrão esperado pelo Marvessa ERP! Campos esperados: status e message, "
                                "por favor verifique!"},
        {500, R"({"erro":"indisponível"})", R"({"erro":"indisponível"})"},
    };
    for (const Caso& c : casos) {
        servico.status = c.status;
        servico.corpo = c.corpo;
        TReclassificacao r;
        EXPECT_EQ(Envia(r), c.resultado) << c.corpo;
    }
}

TEST_F(WebhookTest, SemRecursoOuSemItensNadaEEnviado)
{
    ServicoWebhook servico;
    TReclassificacao r;
    // Must run before RegistraApi, since it covers the case of no registered resource.
    EXPECT_EQ(Envia(r), "OK");  // no integration registered
    RegistraApi(QStringLiteral("http://127.0.0.1:%1").arg(servico.Porta()));
    EXPECT_EQ(Envia(r, "999"), "OK");  // no such invoice
    EXPECT_EQ(Envia(r, "abc"), "OK");  // looked up as 0
    GravaNota(32);
    // Its reception only brings the composed material itself back: nothing is reclassified.
    Executa("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) "
            "VALUES (90032, 32, 500);"
            "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, "
            "numero_nota_entrada, serie, id_entidade) VALUES (32, 1, 'N', 32, '1', 10);"
            "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
            "codigo_material, quantidade, peso, codigo_almoxarifado) VALUES (321, 32, 500, 1, 10, 4)");
    // Unlike a missing invoice, which counts as "OK", an invoice that exists but has nothing to
    // reclassify returns a message. Neither one reaches the service.
    EXPECT_EQ(Envia(r, "32"), "Não foi encontrado o item para a Reclassificacao informada: 32");
    EXPECT_TRUE(servico.Corpos().empty());
}

TEST_F(WebhookTest, ServicoForaDoArFalhaDentroDoPrazo)
{
    RegistraApi(QStringLiteral("http://127.0.0.1:%1").arg(PortaSemServico()));
    TReclassificacao r;
    r.TempoLimiteMs = 2000;
    const QString resultado = Envia(r);
    // The wording of the failure is left open: it only has to differ from "OK" and not be empty.
    EXPECT_NE(resultado, "OK");
    EXPECT_FALSE(resultado.isEmpty());
}

TEST_F(WebhookTest, GanchoSoEnviaAposFecharOuReabrirUmaNotaComItensCompostos)
{
    ServicoWebhook servico;
    RegistraApi(QStringLiteral("http://127.0.0.1:%1").arg(servico.Porta()));
    GravaNota(32);
    TWebhookReclassificacao gancho;
    struct Caso {
        bool exclusao;
        const char* operacao;
        const char* envia;
        qint64 nota;
        bool enviado;
    };
    // Of the two sending cases, one inserts and one deletes. Each of the others changes one
    // condition that stops the send: the deletion flag, the operation "N", the switch "N", or
    // invoice 32, which has no composite items.
    const Caso casos[] = {
        {false, "I", "S", 31, true},  {false, "D", "S", 31, true},  {true, "I", "S", 31, false},
        {false, "N", "S", 31, false}, {false, "I", "N", 31, false}, {false, "I", "S", 32, false},
    };
    // The fake service keeps its requests across the cases, so the expected total is cumulative:
    // 1, 2, 2, 2, 2, 2.
    size_t enviados = 0;
    for (const Caso& c : casos) {
        gancho.Tipo_Operacao = c.operacao;
        // Set again for each case because a successful send switches it to "N", which would block
        // the following case.
        gancho.EnviaWebHooks = c.envia;
        gancho.EnviaWebhookReclassificacao(c.exclusao, c.nota);
        enviados += c.enviado ? 1 : 0;
        EXPECT_EQ(servico.Corpos().size(), enviados) << c.operacao << c.envia << c.nota << c.exclusao;
        if (c.enviado)
            EXPECT_EQ(gancho.EnviaWebHooks, "N");
    }
    EXPECT_EQ(nlohmann::json::parse(servico.Corpos()[1])["operacao"], "delete");
    // "Tipo_Operacao" is never reset by the hook itself.
    EXPECT_EQ(gancho.Tipo_Operacao, "I");
}

TEST_F(WebhookTest, RecusaDoServicoViraErroDoGancho)
{
    ServicoWebhook servico;
    servico.corpo = R"({"status":"ERRO","message":"Estoque bloqueado"})";
    RegistraApi(QStringLiteral("http://127.0.0.1:%1").arg(servico.Porta()));
    TWebhookReclassificacao gancho;
    gancho.Tipo_Operacao = "I";
    gancho.EnviaWebHooks = "S";
    try {
        gancho.EnviaWebhookReclassificacao(false, 31);
        FAIL() << "no error";
    } catch (const std::exception& erro) {
        EXPECT_STREQ(erro.what(), "Erro ao comunicar com o WebHooks Estoque bloqueado");
    }
    // After a refusal the switch stays at "S", whereas a successful send turns it to "N".
    EXPECT_EQ(gancho.EnviaWebHooks, "S");
}

TEST_F(WebhookTest, CadaTrocaDeixaSuaLinhaDeLogQueSobreviveAoRollback)
{
    ServicoWebhook servico;
    RegistraApi(QStringLiteral("http://127.0.0.1:%1").arg(servico.Porta()));
    auto linhas = [this] {
        return Valor("SELECT string_agg(situacao || '/' || identificador || '/' || chave || '/' || resolve_integracao, "
                     "' | ' ORDER BY id_integracao_log) FROM korva_mat.integracao_log");
    };

    TReclassificacao r;
    EXPECT_EQ(Envia(r), "OK");
    EXPECT_EQ(linhas(), "Integração Concluida/INCLUSÃO/31/0");
    EXPECT_EQ(Valor("SELECT ultima_mensagem FROM korva_mat.integracao_recurso"), "Integração OK");

    // Refused with status 200: a row for the exchange, one for the refusal,
    // both kept although the save that sent them is rolled back.
    servico.corpo = R"({"status":"ERRO","message":"Estoque bloqueado"})";
    TWebhookReclassificacao gancho;
    gancho.Tipo_Operacao = "I";
    gancho.EnviaWebHooks = "S";
    {
        // Never committed, so it rolls back when the block ends. EXPECT_THROW catches the
        // exception inside the block, while the transaction is still open; the log rows can
        // outlive it only if they are written outside it.
        platform::db::Transaction gravacao(Data_Base());
        EXPECT_THROW(gancho.EnviaWebhookReclassificacao(false, 31), std::runtime_error);
    }
    EXPECT_EQ(linhas().toStdString(), "Integração Concluida/INCLUSÃO/31/0 | Integração Concluida/INCLUSÃO/31/0 | "
                        "Integração Pendente (Cliente)/INCLUSÃO/31/1");
    // The log keeps a text built for the refusal, with its own error code, and not the body the
    // service returned.
    EXPECT_EQ(Valor("SELECT mensagem_retorno FROM korva_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1"),
              R"({"errorCode":"404","status":"Erro","message":"Estoque bloqueado"})");

    // The next exchange of the same key settles the pending row.
    servico.corpo = R"({"status":"OK","message":"ok"})";
    EXPECT_EQ(Envia(r), "OK");
    // The pending row had resolve_integracao at 1; a successful exchange for key 31 leaves no row
    // with that value.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log WHERE resolve_integracao = 1"), "0");
}

TEST_F(WebhookTest, ConexaoRecusadaFicaNoLog)
{
    RegistraApi(QStringLiteral("http://127.0.0.1:%1").arg(PortaSemServico()));
    TReclassificacao r;
    EXPECT_NE(Envia(r), "OK");
    // Read without a filter or an order, as a single log row is expected from the one attempt.
    EXPECT_EQ(Valor("SELECT situacao FROM korva_mat.integracao_log"), "Conexão Recusada (Servidor não está online)");
    EXPECT_EQ(Valor("SELECT ultima_mensagem FROM korva_mat.integracao_recurso"), "Não Houve Integração");
}
