// The card checkout answered by any bytes: the real client's operations on a
// database of the run's own (cloned from the test template), the transport
// stubbed by the input. An operation never raises; a reply nested past the
// bound is refused with its text and writes nothing into the order.
#include "fuzz/FuzzText.h"
#include "fuzz/ProfundidadeJson.h"
#include "fuzz/RespostaDaEntrada.h"
#include "platform/db/Database.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/integrations/CheckoutCartao.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <functional>

using korva::integracoes::TCieloCheckout;

namespace {

// The order of the checkout tests: link, order number and a valid token, so
// that every operation reaches its request.
const char* const kPedido = R"SQL(
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)
  VALUES (3, 'Checkout', 'https://servico/', 'cliente', 'segredo', 'tok1', '2099-01-01');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (1, 3, 'CriarLinkPagamento', 'api/links'), (2, 3, 'AtualizarLinkPagamento', 'api/links'),
         (3, 3, 'ConsultarLinkPagamento', 'api/links'), (5, 3, 'ConsultarPagamentoIDLink', 'api/links'),
         (6, 3, 'ConsultarPagamentoCheckoutOrderNumber', 'api/orders'), (7, 3, 'CapturarTransacao', 'api/orders'),
         (8, 3, 'CancelarTransacao', 'api/orders');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api, id_integracao_api)
  VALUES (1, 'Cartão', 1, 3);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (70, 'CLIENTE X', 5);
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (5, 105, 'CLIENTE X');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento, peso_liquido)
  VALUES (1, 500, 'PICANHA BOVINA RESFRIADA', 1.2);
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca,
  situacao, id_link, url_link, order_number_link, cartao_situacao, data_entrega)
  VALUES (20, '1020', 1, 70, 1, 'E', 'lk/1', 'https://pag.to/x', 'ord 9', 'P', '2099-01-01');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  valor_unitario, tipo_unidade_medida) VALUES (1, 20, 1, 10, 150, 'U');
INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, valor,
  vigencia_autorizacao, status) VALUES (1, 20, 'A', 1500, '2099-01-01', 1);
SELECT setval('korva_ven.sq_historico_transacao_cartao', 100);
)SQL";

// What an input's operations changed is undone before the next input.
const char* const kVoltaAoPedido = R"SQL(
UPDATE korva_ven.pedido SET situacao = 'E', id_link = 'lk/1', url_link = 'https://pag.to/x',
       order_number_link = 'ord 9', cartao_situacao = 'P' WHERE sequencial_pedido = 20;
DELETE FROM korva_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 100;
DELETE FROM korva.notificacao;
)SQL";

// Runs as an exit handler, where an exception that got out would end in std::terminate; a failed
// drop is therefore swallowed and the database stays behind.
void ApagaBanco()
{
    try {
        korva::test::DropFreshDatabase();
    } catch (const std::exception&) {
    }
}

// Judged apart from the client's own check.
bool Profundo(const QByteArray& dados) { return fuzz::NiveisJson(dados) > korva::json::ProfundidadeMaxima; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Made once and never destroyed: the process ends without tearing Qt down.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are static
    // like the object itself.
    static int argc = 1;
    static char nome[] = "fuzz_checkout";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    try {
        korva::test::CreateFreshDatabase("fuzz_checkout");
        // Registered only once the database exists: when the creation throws, no drop is
        // registered.
        std::atexit(ApagaBanco);
        // The seed moves the history sequence to 100, so rows added through it start at 101, above
        // the seeded row 1; kVoltaAoPedido relies on that to delete only the added ones.
        korva::test::ExecSql(kPedido);
        DataModule_Library = new TDataModule_Library;
        // The module must exist and hold its connection before the CALL below, which runs through
        // that same Database1.
        DataModule_Library->Database1.SetHandle(korva::test::Connect());
        DataModule_Library->Database1.Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
    } catch (const std::exception& e) {
        qFatal("fuzz_checkout needs the test cluster and template (KORVA_PGHOST, KORVA_TEMPLATE_DB): %s", e.what());
    }
    return 0;
}

// Puts the order back, stubs the reply, then runs the operations on order 20 and judges each
// result against the depth measured here. A finding ends the process, so whatever follows a
// judgement can count on it having passed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    // Only for a finding's message, hence the cut to 200 characters; the operations get the whole
    // input through the stub.
    const QString texto = TextoDosBytes(dados, tamanho).left(200);
    // Done before the operations rather than after them, so every input starts from the same
    // order.
    korva::test::ExecSql(kVoltaAoPedido);
    fuzz::DefineResposta(200, bytes);
    // One client and one retorno serve the six operations, so each starts from what the ones
    // before it left in them and in the database.
    TCieloCheckout checkout;
    QString retorno;
    using Operacao = QString (TCieloCheckout::*)(const QString&, QString&);
    const Operacao operacoes[] = {&TCieloCheckout::CriarLinkPagamento, &TCieloCheckout::ConsultarLinkPagamento,
                                  &TCieloCheckout::ConsultarPagamentoIDLink,
                                  &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber,
                                  &TCieloCheckout::CapturarTransacao, &TCieloCheckout::AtualizarLinkPagamento};
    // The body is the same for all the operations, so it is measured once. Text that breaks off
    // still counts: "[[[" opens three levels although it never closes them.
    const bool profundo = Profundo(bytes);
    for (const Operacao operacao : operacoes) {
        QString resultado;
        try {
            resultado = (checkout.*operacao)(QStringLiteral("20"), retorno);
        } catch (const std::exception& e) {
            Achado("a checkout operation raised", QString::fromUtf8(e.what()));
        }
        // The demand goes one way: a deep reply must give exactly the refusal text, while a
        // shallow one may give any result, that text included.
        if (profundo && resultado != korva::json::MensagemRespostaProfunda())
            Achado("a reply nested past the bound was not refused", resultado + QStringLiteral(" <- ") + texto);
    }
    // Unlike the operations, this reader may raise, but only for depth; another exception leaves
    // the function uncaught and stops the run. It reads the full text, not the shortened one.
    try {
        (void)TCieloCheckout::getCamposJsonString(TextoDosBytes(dados, tamanho), QStringLiteral("status"));
    } catch (const korva::json::ErroRespostaProfunda&) {
    }
    return 0;
}
