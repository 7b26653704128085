// The order checks of a returned route.
#include "src/integrations/trips/ChecagemPedidoRota.h"
#include "tests/integrations/IntegracoesFixture.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Checks the rules that refuse an order for a route: another company's, already on a load list, or
// cancelled. SetUp seeds one order for each situation, and the tests ask the three single checks
// first. The last test then compares them with SituacaoPedidosRota and PedidoRecusado, which read
// all orders at once and must give the same answers and screen lines.
class ChecagemPedido : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        Executa("TRUNCATE korva_ven.romaneio");
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (501, 1)");
        // Order 2 is on load list 501, which exists, while 3 points to 999, which does not. Orders
        // 4 and 5 have the situations 'C' and 'R', and 6 belongs to company 2.
        Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES "
                "(1, 1, 'A', NULL), (2, 1, 'A', 501), (3, 1, 'A', 999), (4, 1, 'C', NULL), (5, 1, 'R', NULL), "
                "(6, 2, 'A', NULL)");
        sessao.exibirLog = [this](const QString& texto, CorLinha) { linhas << texto; };
    }
    SessaoMonitoramento sessao;
    QStringList linhas;
};

}  // namespace

TEST_F(ChecagemPedido, CadaChecagemRecusaSoOSeuCaso)
{
    struct Caso {
        double pedido;
        bool outraEmpresa, vinculado, cancelado;
    };
    // Order 3 is free, since a link to a load list that does not exist does not count. Situation
    // 'R' refuses like 'C'. Order 7 is not in the table and is refused as another company's.
    const Caso casos[] = {
        {1, false, false, false}, {2, false, true, false}, {3, false, false, false},
        {4, false, false, true},  {5, false, false, true}, {6, true, false, false},
        {7, true, false, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PedidoOutraEmpresa(sessao, 1, c.pedido), c.outraEmpresa) << c.pedido;
        EXPECT_EQ(PedidoVinculadoRomaneio(sessao, 1, c.pedido), c.vinculado) << c.pedido;
        EXPECT_EQ(PedidoCancelado(sessao, 1, c.pedido), c.cancelado) << c.pedido;
    }
}

TEST_F(ChecagemPedido, RecusaEscreveSuaLinha)
{
    PedidoOutraEmpresa(sessao, 1, 6);
    PedidoVinculadoRomaneio(sessao, 1, 2);
    PedidoCancelado(sessao, 1, 4);
    // Order 1 is accepted and writes nothing, so four calls leave three lines.
    PedidoCancelado(sessao, 1, 1);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].toStdString(), "Pedido não é da empresa corrente");
    EXPECT_EQ(linhas[1].toStdString(), "Pedido já está vinculado a um romaneio");
    EXPECT_EQ(linhas[2].toStdString(), "Pedido cancelado");
}

// The route's orders read at once refuse as the three checks one by one do,
// with the first refusing check's line only.
TEST_F(ChecagemPedido, LeituraDaRotaRecusaComoAsChecagensUmaAUma)
{
    // Order 2 is given twice and 7 does not exist: eight entries give seven results, one per
    // distinct number, missing orders included.
    const std::map<qint64, SituacaoPedidoRota> situacoes = SituacaoPedidosRota(1, {1, 2, 3, 4, 5, 6, 7, 2});
    ASSERT_EQ(situacoes.size(), 7u);
    for (const qint64 pedido : {1, 2, 3, 4, 5, 6, 7}) {
        QStringList esperadas;
        // The || stops at the first refusal, so at most one line is written, as is expected of
        // PedidoRecusado.
        const bool recusaUmaAUma = PedidoOutraEmpresa(sessao, 1, pedido) || PedidoVinculadoRomaneio(sessao, 1, pedido)
                                   || PedidoCancelado(sessao, 1, pedido);
        // Moves the expected lines out and leaves linhas empty, so that the next call's lines are
        // collected alone.
        esperadas.swap(linhas);
        EXPECT_EQ(PedidoRecusado(sessao, situacoes.at(pedido)), recusaUmaAUma) << pedido;
        EXPECT_EQ(linhas, esperadas) << pedido;
        linhas.clear();
    }
    // A route without orders gives an empty map, not an error.
    EXPECT_TRUE(SituacaoPedidosRota(1, {}).empty());
}
