// The load list's assistants, carrier and vehicle description as the
// monitoring service gets them, on the real database.
#include "src/integrations/trips/SQLRomaneioMonitoramento.h"
#include "tests/integrations/IntegracoesFixture.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Load list 501 of company 1 starts each test with vehicle 12 and carrier 5 but no assistant,
// driver or order, so a test adds just the link it reads. The UPDATEs carry no WHERE and rely on
// the truncated tables holding only the rows inserted here.
class RomaneioMonitoramentoReal : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // and before the first statement runs.
        IntegracoesFixture::SetUp();
        Executa("TRUNCATE korva_ven.romaneio, korva_fro.equipamento, korva_fis.bem, korva_ven.transportadora");
        Executa("INSERT INTO korva_fis.bem (id_bem, descricao) VALUES (1, 'CAMINHÃO BAÚ')");
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, tipo_rodado) VALUES (12, 1, 'ABC1D23', '03')");
        Executa("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome) VALUES (90, '52998224725', 'ZE')");
        Executa("INSERT INTO korva_rh.funcionario (codigo_funcionario, id_entidade, nome) VALUES (9, 90, 'ZE')");
        Executa("INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social) VALUES (5, 'SERRA AZUL')");
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, "
                "sequencial_transportadora) VALUES (501, 1, 12, 5)");
    }
};

}  // namespace

TEST_F(RomaneioMonitoramentoReal, EntregadoresTransportadorEDescricao)
{
    const std::tuple<const char*, const char*, bool, QString> casos[] = {
        {"NULL", "NULL", false, ""},
        {"9", "NULL", true, "ZE"},
        {"NULL", "9", true, ""},  // only the second: there is one, the first's fields stay empty
    };
    for (const auto& [primeiro, segundo, possui, nome] : casos) {
        // The values go into the SQL unquoted, so the text NULL becomes a real null and 9 a
        // number.
        Executa(QString("UPDATE korva_ven.romaneio SET codigo_entregador = %1, codigo_entregador2 = %2")
                    .arg(primeiro, segundo));
        const AjudanteRomaneio a = LeAjudanteRomaneio(1, 501);
        EXPECT_EQ(a.possuiEntregador, possui) << primeiro << segundo;
        EXPECT_EQ(a.nomeEntregador, nome) << primeiro << segundo;
        EXPECT_EQ(a.razaoSocial, "SERRA AZUL");
        EXPECT_EQ(a.veiculoDescricao, QString::fromUtf8("CAMINHÃO BAÚ - ABC1D23"));
    }
    // 120 letters plus " - ABC1D23" make 130 characters; the read cuts the joined text at 100, so
    // the plate drops out completely.
    Executa(QString("UPDATE korva_fis.bem SET descricao = '%1'").arg(QString(120, 'X')));
    EXPECT_EQ(LeAjudanteRomaneio(1, 501).veiculoDescricao, QString(100, 'X'));
}

TEST_F(RomaneioMonitoramentoReal, TipoRodadoDoCadastroParaOServico)
{
    // The load list needs at least one order to be found; without this row the type checks below
    // would read an empty result.
    Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio) VALUES (1, 1, 501)");
    // The service's code is not the register's code shifted: "03" gives "2" while "02" gives "7".
    // A code with no counterpart, such as "09", gives an empty text.
    const std::pair<const char*, QString> casos[] = {{"00", "1"}, {"03", "2"}, {"01", "3"}, {"04", "5"},
                                                     {"05", "6"}, {"02", "7"}, {"09", ""}};
    for (const auto& [cadastro, servico] : casos) {
        Executa(QString("UPDATE korva_fro.equipamento SET tipo_rodado = '%1'").arg(cadastro));
        EXPECT_EQ(LeRomaneioMonitoramento(1, 501).trafegus.tipoRodado, servico) << cadastro;
    }
    Executa("DELETE FROM korva_ven.pedido");
    EXPECT_FALSE(LeRomaneioMonitoramento(1, 501).encontrado);  // a load list without orders
}

TEST_F(RomaneioMonitoramentoReal, CodigoDoMotoristaNoServico)
{
    Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio) VALUES (1, 1, 501)");
    // The driver is employee 9, whose entity is 90: the service's own code comes from the employee
    // row, idEntidadeMotorista from its entity link.
    Executa("UPDATE korva_ven.romaneio SET codigo_motorista = 9");
    // A driver not yet registered with the service reads as an empty code, and the load list is
    // still read.
    EXPECT_EQ(LeRomaneioMonitoramento(1, 501).trafegus.idMotoristaTrafegus, "");
    Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = 'M5'");
    const RomaneioTrafegus t = LeRomaneioMonitoramento(1, 501).trafegus;
    EXPECT_EQ(t.idMotoristaTrafegus, "M5");
    EXPECT_EQ(t.idEntidadeMotorista, "90");
}
