// The route planner's vehicle by plate, and the inconsistency that outlives
// the undone route.
#include "src/integrations/trips/EquipamentoPorPlaca.h"
#include "tests/integrations/IntegracoesFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Runs against real tables, which are emptied and refilled for each test so that the ids below are
// known.
class EquipamentoPlaca : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        Executa("TRUNCATE korva_fro.equipamento, korva_ven.retorno_roteirizador_inconsis");
        // Vehicles 10 and 11 share a plate, written with and without the hyphen, and only 11 is
        // active.
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, ativo_inativo) VALUES "
                "(10, 1, 'ABC1234', 'I'), (11, 1, 'ABC-1234', 'A'), (12, 1, 'XYZ9K88', 'A')");
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : "") + texto;
        };
    }
    SessaoMonitoramento sessao;
    QStringList linhas;
};

}  // namespace

TEST_F(EquipamentoPlaca, PlacaComHifenOuEspacosAchaOVeiculoAtivo)
{
    // "ABC1234" matches the stored text of 10 exactly but must give 11: hyphens and spaces are
    // ignored in the stored plate as well, and inactive vehicles do not count.
    const std::pair<const char*, qint64> casos[] = {{"ABC1234", 11}, {"ABC 1234", 11}, {"XYZ-9K88", 12}, {" XYZ9K88", 12}};
    for (const auto& [placa, codigo] : casos)
        EXPECT_EQ(RetornaCodigoEquipamento(sessao, placa, 1, 501), codigo) << placa;
    EXPECT_TRUE(linhas.isEmpty());
}

TEST_F(EquipamentoPlaca, SemVeiculoGuardaInconsistenciaMesmoComARotaDesfeita)
{
    {
        // Stands for the route's own transaction. The row read below survives its rollback, so it
        // has to be written outside this transaction.
        platform::db::Transaction rota(Data_Base());
        EXPECT_THROW(RetornaCodigoEquipamento(sessao, "QQQ-0000", 1, 501), platform::EAbort);
        rota.Rollback();
    }
    // In SQL a null in a concatenation makes the whole result null, so this also proves that no
    // column was left null. The plate is kept as given, hyphen included, and the order number is
    // 0.
    EXPECT_EQ(Valor("SELECT descricao_inconsistencia || '|' || sequencial_romaneio || '|' || codigo_empresa || '|' || "
                    "sequencial_pedido || '|' || placa || '|' || (data_importacao IS NOT NULL) "
                    "FROM korva_ven.retorno_roteirizador_inconsis")
                  .toStdString(),
              "Veículo não cadastrado.|501|1|0|QQQ-0000|true");
    EXPECT_EQ(linhas, QStringList({"R:Atenção! Veículo não cadastrado, verifique no console de integração"}));
}
