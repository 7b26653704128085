// What the window reads on the real database: the API chosen by the
// company's layout, and the checks' input of a load list (status read at the
// start, the first order without route, the points of interest).
#include "src/integrations/trips/SQLParametrosMonitoramento.h"
#include "tests/integrations/IntegracoesFixture.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

class ParametrosMonitoramentoReal : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        Executa("TRUNCATE korva_ven.romaneio");
        Executa("INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind, "
                "id_api_carga_trafegus, id_api_ravex) VALUES (1, 'P', 4, 7, 9)");
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento) "
                "VALUES (501, 1, '2'), (502, 1, NULL)");
    }
};

}  // namespace

TEST_F(ParametrosMonitoramentoReal, IdApiPeloLayout)
{
    const std::pair<const char*, double> casos[] = {{"P", 4}, {"T", 7}, {"X", 9}, {"R", 0}, {"", 0}};
    for (const auto& [layout, idApi] : casos) {
        Executa(QString("UPDATE korva_ven.parametros SET layout_integracao = NULLIF('%1', '')").arg(layout));
        EXPECT_EQ(EscolheIdApi(LeParametrosMonitoramento(1)), idApi) << layout;
    }
    Executa("UPDATE korva_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = NULL");
    EXPECT_EQ(EscolheIdApi(LeParametrosMonitoramento(1)), 0);
    EXPECT_TRUE(LeParametrosMonitoramento(2).layout.isEmpty());
}

TEST_F(ParametrosMonitoramentoReal, EstadoDoRomaneioNoLayoutP)
{
    Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, "
            "rota_monitoramento_id, rota_monitoramento_poi) VALUES "
            "(1200, 1, 501, 'R-2', 'B'), (1100, 1, 501, 'R-2', 'A'), (1234, 1, 501, NULL, NULL), "
            "(1300, 1, 501, 'R-1', 'C'), (1400, 1, 502, NULL, NULL)");
    const ParametrosMonitoramento p = LeParametrosMonitoramento(1);
    const EstadoValidacao e = LeEstadoValidacao(p, 1, 501, "Envia");
    EXPECT_EQ(e.status, 2);
    EXPECT_TRUE(e.possuiApi);
    ASSERT_TRUE(e.pedidoSemRota.has_value());
    EXPECT_EQ(*e.pedidoSemRota, "1234");
    EXPECT_TRUE(e.possuiPoi);
    EXPECT_EQ(ValidaParametrizacao(e).last(), "Atenção, pedido 1234 não possui id de monitoramento informado ");

    const RotaRomaneio rota = LeRotaRomaneio(1, 501);
    EXPECT_EQ(rota.idRota, "R-2");  // the first order's
    EXPECT_EQ(rota.idRotaPois, "R-1");
    EXPECT_EQ(rota.pois, QStringList({"C", "A", "B"}));

    // Null status reads 0; no route and no point: the release goes to route 0.
    const EstadoValidacao vazio = LeEstadoValidacao(p, 1, 502, "Resolve");
    EXPECT_EQ(vazio.status, 0);
    EXPECT_FALSE(vazio.possuiPoi);
    EXPECT_EQ(LeRotaRomaneio(1, 502).idRota, "0");
}
