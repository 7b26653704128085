// The webhook API connection and the reclassifications it reports, against
// a fake service on 127.0.0.1.
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/net/HttpCliente.h"
#include "src/integrations/ConexaoWebhook.h"
#include "src/integrations/Reclassificacao.h"

#include <nlohmann/json.hpp>

using namespace korva::integracoes;
using namespace teste_integracoes;

TEST(HttpCliente, MetodosLevamOCorpoEOGetSoQuandoPedido)
{
    ServidorFalso servidor;
    servidor.responde = [](const PedidoRecebido& p) { return ServidorFalso::Resposta{201, p.metodo + ":" + p.corpo}; };
    platform::net::PedidoHttp pedido;
    pedido.url = QString::fromStdString(servidor.Url() + "/recurso/a%2Fb");
    pedido.corpo = "{\"x\":1}";
    using Funcao = platform::net::RespostaHttp (*)(const platform::net::PedidoHttp&);
    const std::pair<Funcao, const char*> casos[] = {
        {&platform::net::Put, "PUT:{\"x\":1}"},      {&platform::net::Delete, "DELETE:{\"x\":1}"},
        {&platform::net::Patch, "PATCH:{\"x\":1}"},  {&platform::net::Post, "POST:{\"x\":1}"},
        {&platform::net::Get, "GET:"},
    };
    for (const auto& [funcao, esperado] : casos) {
        const auto resposta = funcao(pedido);
        EXPECT_EQ(resposta.status, 201);
        EXPECT_EQ(resposta.corpo.toStdString(), esperado);
    }
    // A GET with a body goes out as a GET (the fake service does not read a GET's body).
    EXPECT_EQ(platform::net::Envia("GET", pedido).corpo.left(4).toStdString(), "GET:");
    EXPECT_EQ(servidor.Recebidos().back().caminho, "/recurso/a%2Fb");
}

namespace {

class ConexaoWebhookTest : public IntegracoesFixture {
protected:
    void RegistraApi(const std::string& url, const char* nome = "MarvessaWebhooks")
    {
        Executa(QStringLiteral("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                               "VALUES (1, '%1', '%2', ' korva ', 'segredo');"
                               "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                               "nome_recurso, stored_procedure) VALUES (1, 1, 'Reclassificacao', 'webhooks/reclass'),"
                               "(2, 1, 'Estoque', 'webhooks/estoque')")
                    .arg(QString::fromLatin1(nome), QString::fromStdString(url)));
    }

    QString Linhas(const QString& colunas)
    {
        return Valor(QStringLiteral("SELECT string_agg(%1, ' | ' ORDER BY id_integracao_log) FROM korva_mat.integracao_log")
                         .arg(colunas));
    }

    QString Envia(TConexao& c, const QString& operacao, const QString& servico = "webhooks/reclass",
                  const QString& log = "I", const QString& retorno = "N")
    {
        int status = 0;
        return c.RequestJson("MarvessaWebhooks", operacao, servico, "31", JsonOrdenado{{"a", 1}}, status, log, retorno);
    }
};

}  // namespace

TEST_F(ConexaoWebhookTest, OperacaoEscolheOMetodoEOutraLetraNadaEnvia)
{
    ServidorFalso servidor;
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"status":"OK","message":"ok"})"}; };
    RegistraApi(servidor.Url() + "/");
    TConexao c;
    EXPECT_EQ(Envia(c, "U"), "OK");
    EXPECT_EQ(Envia(c, "D", "webhooks/estoque", "D"), "OK");
    EXPECT_THROW(Envia(c, "G"), std::exception);
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[0].metodo, "PUT");
    EXPECT_EQ(recebidos[0].caminho, "/webhooks/reclass");  // the registry's trailing "/" is dropped
    EXPECT_EQ(recebidos[1].metodo, "DELETE");
    EXPECT_EQ(recebidos[1].corpo, R"({"a":1})");
    EXPECT_EQ(recebidos[1].autorizacao, "Basic a29ydmE6c2VncmVkbw==");
    EXPECT_EQ(Linhas("id_integracao_recurso || ':' || identificador || ':' || situacao").toStdString(),
              "1:INCLUSÃO:Integração Concluida | 2:EXCLUSÃO:Integração Concluida | 1:INCLUSÃO:Integração Pendente (Cliente)");
    // Neither the password nor the Basic header reach the log.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log WHERE json_envio || json_retorno || "
                    "mensagem_retorno LIKE '%segredo%' OR json_envio || json_retorno LIKE '%a29ydmE%'"),
              "0");
}

TEST_F(ConexaoWebhookTest, NomesDeRecursoEServico)
{
    RegistraApi("http://127.0.0.1:9", "Marvessa Webhooks MarvessaWebhooks Produção");
    TConexao c;
    EXPECT_TRUE(c.RecursoHabilitado("marvessawebhooks", "reclassificacao"));
    EXPECT_FALSE(c.RecursoHabilitado("marvessawebhooks", "Token"));
    EXPECT_EQ(c.RetornaNomeServico("MarvessaWebhooks", "ESTOQUE"), "webhooks/estoque");
    EXPECT_EQ(c.RetornaNomeServico("MarvessaWebhooks", "Outro"), "Outro");
    EXPECT_EQ(c.RetornaNomeRecurso("MarvessaWebhooks", "WEBHOOKS/ESTOQUE"), "Estoque");
    EXPECT_EQ(c.RetornaNomeRecurso("MarvessaWebhooks", "webhooks/nada"), "webhooks/nada");
    // The exchange wants the whole name.
    EXPECT_EQ(Envia(c, "I"), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
}

TEST_F(ConexaoWebhookTest, RecusaDaConexaoFicaPendenteAteAProximaTroca)
{
    RegistraApi("http://127.0.0.1:" + std::to_string(ServidorFalso::PortaFechada()));
    TConexao c;
    c.TempoLimiteMs = 3000;
    EXPECT_THROW(Envia(c, "I"), std::exception);
    EXPECT_EQ(Linhas("situacao || ':' || resolve_integracao"), "Conexão Recusada (Servidor não está online):1");
    EXPECT_EQ(Valor("SELECT ultima_mensagem FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 1"),
              "Não Houve Integração");

    ServidorFalso servidor;
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"status":"OK","message":"ok"})"}; };
    Executa(QStringLiteral("UPDATE korva_mat.integracao_api SET url = '%1'").arg(QString::fromStdString(servidor.Url())));
    Executa("UPDATE korva_mat.integracao_recurso SET ultima_mensagem = 'antes'");
    EXPECT_EQ(Envia(c, "I"), "OK");
    EXPECT_EQ(Linhas("resolve_integracao || ':' || coalesce(id_resolve_integracao::text, '-')"),
              Valor("SELECT '0:' || max(id_integracao_log) || ' | 0:-' FROM korva_mat.integracao_log"));
    // A pending row was settled: the resource keeps its stamp.
    EXPECT_EQ(Valor("SELECT ultima_mensagem FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 1"), "antes");
}

TEST_F(ConexaoWebhookTest, EnderecoHttpForaDaMaquinaNaoLevaASenha)
{
    ServidorFalso servidor;
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"status":"OK","message":"ok"})"}; };
    RegistraApi("http://api.exemplo.com.br");
    TConexao c;
    for (const char* operacao : {"I", "U", "D"})
        EXPECT_EQ(Envia(c, operacao),
                  RetornaJsonErro(QString::fromUtf8(
                      "O endereço da API MarvessaWebhooks (URL do cadastro de integração API) usa http:// e levaria "
                      "usuário, senha ou token sem criptografia. Informe um endereço https://.")));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
    EXPECT_EQ(Valor("SELECT coalesce(ultima_mensagem, '-') FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 1"),
              "-");

    // The loopback may take plain http (the fake service here).
    Executa(QStringLiteral("UPDATE korva_mat.integracao_api SET url = '%1'").arg(QString::fromStdString(servidor.Url())));
    EXPECT_EQ(Envia(c, "I"), "OK");
    EXPECT_EQ(servidor.Recebidos().size(), 1u);
}

TEST_F(ConexaoWebhookTest, RespostasForaDoContrato)
{
    ServidorFalso servidor;
    std::pair<int, std::string> resposta;
    servidor.responde = [&](const PedidoRecebido&) { return resposta; };
    RegistraApi(servidor.Url());
    TConexao c;
    std::string profunda = R"({"status":"ERRO","message":)";
    for (int i = 0; i < 100000; ++i)
        profunda += R"({"a":)";
    struct Caso {
        int status;
        std::string corpo;
        QString retorno;  // "N"
        QString resultado;
        bool lanca;
        QString log;
    };
    const Caso casos[] = {
        {200, R"({"status":"ERRO","message":"Produto desconhecido"})", "N", "Produto desconhecido", true,
         "Integração Concluida | Integração Pendente (Cliente)"},
        {200, R"({"status":"ERRO","message":"x"})", "S", R"({"status":"ERRO","message":"x"})", false,
         "Integração Concluida"},
        {200, R"({"status":"OK","mensagem":"aceito"})", "N", "OK", false, "Integração Concluida"},
        {200, "não é json", "N",
         "Atenção Json fora do padrão esperado pelo Marvessa ERP! Campos esperados: status e message, por favor verifique!",
         true, "Integração Pendente (Cliente)"},
        {403, "", "N", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})", false,
         "Integração Pendente (Cliente)"},
        {503, "fora", "N", "fora", false, "Integração Pendente (Servidor)"},
        {200, R"({"status":"ERRO","message":{"campo":["obrigatório"]}})", "N", R"({"campo":["obrigatório"]})", true,
         "Integração Concluida | Integração Pendente (Cliente)"},
        // Nested past 64 levels: logged as it came, then refused, whatever the caller asked.
        {200, profunda, "N", QString::fromUtf8("A resposta do serviço tem mais de 64 níveis e não foi lida."), true,
         "Integração Concluida"},
        {200, profunda, "S", QString::fromUtf8("A resposta do serviço tem mais de 64 níveis e não foi lida."), true,
         "Integração Concluida"},
    };
    for (const Caso& caso : casos) {
        Executa("DELETE FROM korva_mat.integracao_log");
        resposta = {caso.status, caso.corpo};
        QString resultado;
        bool lancou = false;
        try {
            resultado = Envia(c, "I", "webhooks/reclass", "I", caso.retorno);
        } catch (const std::exception& erro) {
            lancou = true;
            resultado = QString::fromUtf8(erro.what());
        }
        EXPECT_EQ(resultado, caso.resultado) << caso.corpo;
        EXPECT_EQ(lancou, caso.lanca) << caso.corpo;
        EXPECT_EQ(Linhas("situacao"), caso.log) << caso.corpo;
    }
}

namespace {

class ReclassificacaoTest : public ConexaoWebhookTest {
protected:
    void SetUp() override
    {
        ConexaoWebhookTest::SetUp();
        servidor_.responde = [](const PedidoRecebido&) {
            return ServidorFalso::Resposta{200, R"({"status":"OK","message":"Recebido"})"};
        };
        RegistraApi(servidor_.Url());
        Executa(R"SQL(
INSERT INTO korva_fis.tipo_item_efd VALUES (4, '04', 'Produto acabado');
INSERT INTO korva_mat.material (codigo_material, nome, id_tipo_item_efd) VALUES (500, 'Dianteiro', 4), (510, 'Acém', 4),
  (511, 'Paleta', NULL);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_produto) VALUES
  (1, 500, 'P500'), (2, 510, 'P510'), (3, 511, 'P511');
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade, codigo_almoxarifado)
  VALUES (1, 1, 2, 1, 4), (2, 1, 3, 1, 4);
INSERT INTO korva_mat.tipo_movimentacao VALUES (1, 'Reclassificação', 'R'), (2, 'Saída', 'S');
)SQL");
    }

    nlohmann::json Mensagem(size_t i = 0) { return nlohmann::json::parse(servidor_.Recebidos().at(i).corpo); }

    ServidorFalso servidor_;
};

}  // namespace

TEST_F(ReclassificacaoTest, RomaneioUsaOPedidoMaisAntigoEOsItensDeTodos)
{
    Executa(R"SQL(
INSERT INTO korva_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao) VALUES (90, 1, 'E');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, data_emissao, sequencial_romaneio) VALUES
  (10, 2, '2026-03-05 08:00', 77), (11, 3, '2026-03-02 09:30', 77);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, seq_conta_corrente_entrada) VALUES
  (100, 10, 90), (110, 11, 90);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado)
  VALUES (1, 100, 2, 10.5, 4), (2, 100, 2, 4.5, 4), (3, 110, 3, 7, 4), (4, 110, 1, 3, 4);
)SQL");
    TReclassificacao r;
    EXPECT_EQ(r.Post_Reclassificacao("77", "D", "N", "FAT"), "OK");
    ASSERT_EQ(servidor_.Recebidos().size(), 1u);
    EXPECT_EQ(servidor_.Recebidos()[0].metodo, "POST");
    const auto esperado = nlohmann::json::parse(R"({
        "documento": "Reclassificacao", "operacao": "delete", "id_integracao": 77,
        "dados": {"codigo_empresa": 3, "data": "2026-03-02 09:30:00", "documento": "ROM77", "itens": [
          {"codigo_produto_origem": "P510", "codigo_almoxarifado_origem": 4, "id_endereco_origem": " ",
           "codigo_produto_destino": "P500", "codigo_almoxarifado_destino": 4, "id_endereco_destino": " ",
           "quantidade": 2, "peso": 15.0},
          {"codigo_produto_origem": "P511", "codigo_almoxarifado_origem": 4, "id_endereco_origem": " ",
           "codigo_produto_destino": "P500", "codigo_almoxarifado_destino": 4, "id_endereco_destino": " ",
           "quantidade": 1, "peso": 7.0}]}})");
    EXPECT_EQ(Mensagem(), esperado);
    EXPECT_EQ(Linhas("identificador || ':' || chave"), "EXCLUSÃO:77");

    // Without a typed material behind the movement nothing is reported.
    Executa("UPDATE korva_mat.material SET id_tipo_item_efd = NULL WHERE codigo_material = 500");
    EXPECT_EQ(r.Post_Reclassificacao("77", "I", "N", "FAT"), "OK");
    EXPECT_EQ(servidor_.Recebidos().size(), 1u);
}

TEST_F(ReclassificacaoTest, OrdemDeProducaoDeReclassificacao)
{
    Executa(R"SQL(
INSERT INTO korva_pcp.tabela_pcp VALUES (40, 1, 'C', '2026-03-01 07:00'), (41, 1, 'P', '2026-03-01 07:00');
INSERT INTO korva_pcp.ordem_producao VALUES (1, 40, 1, 9), (2, 41, 1, 9);
INSERT INTO korva_pcp.item_tabela_pcp VALUES (1, 40, 2), (2, 40, 1), (3, 41, 2);
INSERT INTO korva_pcp.lote_entrada VALUES (1, 1, 2, 20, 6), (2, 1, 2, 22.5, 6), (3, 1, 3, 99, 6), (4, 2, 1, 5, 6),
  (5, 3, 2, 1, 6);
)SQL");
    TReclassificacao r;
    EXPECT_EQ(r.Post_Reclassificacao("41", "I", "N", "OP"), "OK");  // not a reclassification order
    EXPECT_TRUE(servidor_.Recebidos().empty());
    EXPECT_EQ(r.Post_Reclassificacao("40", "I", "N", "OP"), "OK");
    const auto m = Mensagem();
    EXPECT_EQ(m["operacao"], "insert");
    EXPECT_EQ(m["dados"]["documento"], "OP40");
    EXPECT_EQ(m["dados"]["data"], "2026-03-01 07:00:00");
    ASSERT_EQ(m["dados"]["itens"].size(), 1u);  // the batch of another product and P500 onto itself are left out
    EXPECT_EQ(m["dados"]["itens"][0]["codigo_produto_origem"], "P500");
    EXPECT_EQ(m["dados"]["itens"][0]["codigo_produto_destino"], "P510");
    EXPECT_EQ(m["dados"]["itens"][0]["quantidade"], 2);
    EXPECT_EQ(m["dados"]["itens"][0]["peso"], 42.5);
    EXPECT_EQ(m["dados"]["itens"][0]["codigo_almoxarifado_origem"], 6);
}

TEST_F(ReclassificacaoTest, DesossaContaAsPesagensComSaidaDeReclassificacao)
{
    Executa(R"SQL(
INSERT INTO korva_pcp.tabela_pcp VALUES (50, 1, 'D', '2026-03-03 10:00');
INSERT INTO korva_pcp.ordem_producao VALUES (5, 50, 1, 8);
INSERT INTO korva_pec.pesagem_desossa VALUES (1, 5, 30), (2, 5, 12), (3, 5, 50);
INSERT INTO korva_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, documento, operacao,
  quantidade, quantidade2, id_pesagem_desossa, id_tipo_movimentacao) VALUES
  (1, 2, 50, 'S', 1, 30, 1, 1), (2, 2, 50, 'S', 1, 12, 2, 1), (3, 2, 50, 'S', 1, 50, 3, 2), (4, 3, 50, 'S', 0, 9, 1, 1);
)SQL");
    TReclassificacao r;
    EXPECT_EQ(r.Post_Reclassificacao("50", "I", "N", "EP"), "OK");
    const auto m = Mensagem();
    EXPECT_EQ(m["dados"]["documento"], "EP50");
    ASSERT_EQ(m["dados"]["itens"].size(), 1u);
    EXPECT_EQ(m["dados"]["itens"][0]["codigo_produto_origem"], "510");
    EXPECT_EQ(m["dados"]["itens"][0]["codigo_produto_destino"], "P500");
    EXPECT_EQ(m["dados"]["itens"][0]["quantidade"], 2);
    EXPECT_EQ(m["dados"]["itens"][0]["peso"], 42);
    EXPECT_EQ(m["dados"]["itens"][0]["codigo_almoxarifado_destino"], 8);

    EXPECT_EQ(r.Post_Reclassificacao("50", "I", "N", "XX"), "OK");  // an unknown kind reports nothing
    EXPECT_EQ(servidor_.Recebidos().size(), 1u);
}

TEST_F(ReclassificacaoTest, NotaContaAsUnidadesPelaComposicaoDoProdutoRecebido)
{
    Executa(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (100, 'Fornecedor', 10);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  data_entrada) VALUES (60, 1, 100, 6060, '2', '2026-03-04');
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) VALUES (1, 60, 500);
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (520, 'Costela'), (530, 'Avulso');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, romaneio_composicao, apuracao_quantidade_expedida)
  VALUES (4, 520, 1, 1), (5, 530, 0, 1);
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade) VALUES
  (3, 1, 4, 1), (4, 4, 2, 2.5), (5, 4, 3, 0.5);
UPDATE korva_ven.produto SET apuracao_quantidade_expedida = 1 WHERE sequencial_produto = 2;
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade) VALUES
  (1, 6060, '2', 10), (2, 6060, '2', 99);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material, quantidade,
  peso, codigo_almoxarifado) VALUES
  (1, 1, 520, 7, 30, 4), (2, 1, 520, 7, 20, 4), (3, 1, 510, 0, 5, 4), (4, 1, 530, 3, 9, 4), (5, 2, 511, 1, 1, 4);
)SQL");
    TReclassificacao r;
    EXPECT_EQ(r.Post_Reclassificacao("60", "I", "N", "NF"), "OK");
    const auto itens = Mensagem()["dados"]["itens"];
    // 520 stands in a composition: its units are the composition's total (3) per reception item; 510 counts 1
    // for a quantity of 0; 530 is in no composition of the invoice's items and the other supplier's
    // reception does not count.
    ASSERT_EQ(itens.size(), 2u) << itens.dump();
    EXPECT_EQ(itens[0]["codigo_produto_origem"], "500");
    EXPECT_EQ(itens[0]["codigo_produto_destino"], "510");
    EXPECT_EQ(itens[0]["quantidade"], 1);
    EXPECT_EQ(itens[1]["codigo_produto_destino"], "520");
    EXPECT_EQ(itens[1]["quantidade"], 6);
    EXPECT_EQ(itens[1]["peso"], 50);
    EXPECT_EQ(Mensagem()["dados"]["documento"], "NE60");
}

TEST_F(ReclassificacaoTest, SemRecursoOuSemDocumentoNadaEnviaEItensVaziosSaoErro)
{
    Executa(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (100, 'Fornecedor', 10);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  data_entrada) VALUES (61, 1, 100, 6161, '1', '2026-03-04');
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) VALUES (1, 61, 500);
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade) VALUES (1, 6161, '1', 10);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material, quantidade,
  peso, codigo_almoxarifado) VALUES (1, 1, 500, 1, 10, 4);
)SQL");
    TReclassificacao r;
    // The received product is the invoice's own material: every row maps it onto itself.
    EXPECT_EQ(r.Post_Reclassificacao("61", "I", "N", "NF"),
              QString::fromUtf8("Não foi encontrado o item para a Reclassificacao informada: 61"));
    // A text that is no number looks up document 0.
    EXPECT_EQ(r.Post_Reclassificacao("6l", "I", "N", "NF"), "OK");
    Executa("DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso = 'Reclassificacao'");
    EXPECT_EQ(r.Post_Reclassificacao("61", "I", "N", "NF"), "OK");
    EXPECT_TRUE(servidor_.Recebidos().empty());
    EXPECT_EQ(Linhas("situacao"), "");
}
