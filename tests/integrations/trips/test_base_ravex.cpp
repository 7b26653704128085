// The layout-"X" calls against a fake service with the real database: the
// service's ids land on the load list and the vehicle, a cancel clears the
// trip's, and an id the column cannot hold fails the call.
#include "src/integrations/trips/BaseRavexBanco.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Sends trips and vehicles through OperacoesRavex and reads back the ids that the base stores from
// the "data" field of the reply. The session names the load list 910, and the vehicle structure
// names its own row 12. A test sets the server's reply, fills a source structure and makes the
// call; success must leave the id in the table, and failure must leave neither id nor log row.
class BaseRavexReal : public IntegracoesFixture {
protected:
    // Members are initialised in declaration order, so sessao must stay declared before base, and
    // base before ops.
    BaseRavexReal() : base(sessao), ops(sessao, base) {}

    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // The tests read these tables without a WHERE and need exactly one row in each.
        Executa("TRUNCATE korva_ven.romaneio, korva_fro.equipamento");
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (7, 'RAVEX', '%1', 'usu', 'senha')")
                    .arg(QString::fromStdString(servidor.Url())));
        const char* recursos[] = {"enviarViagemFaturada", "enviarVeiculo", "cancelarViagemFaturada"};
        int id = 70;
        // Ids run from 70 to 72, and each path is a slash and the resource name.
        for (const char* r : recursos)
            Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                            "nome_recurso, stored_procedure) VALUES (%1, 7, '%2', '/%2')")
                        .arg(id++)
                        .arg(r));
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo) VALUES (910, 1, 12)");
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa) VALUES (12, 1, 'ABC1D23')");
        sessao.layout = "X";
        sessao.idApi = 7;
        sessao.sequencialRomaneio = 910;
        sessao.exibirLog = [this](const QString& texto, CorLinha) { linhas << texto; };
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    BaseRavexBanco base;
    OperacoesRavex ops;
    QStringList linhas;
};

TEST_F(BaseRavexReal, TripIdIsKeptAndACancelClearsIt)
{
    // This reply also serves the cancel further down, which succeeds with the same "data" but must
    // empty the column instead of storing 88 again.
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"success":true,"data":"88"})"}; };
    ViagemFonteRavex v;
    v.identificador = "910";
    EXPECT_TRUE(ops.EnviarViagemFaturada(v));
    EXPECT_EQ(Valor("SELECT id_viagem_monitoramento FROM korva_ven.romaneio"), "88");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "1");

    // The structure does not follow the table, so the stored id is copied in by hand before the
    // cancel.
    v.idMonitoramento = 88;
    EXPECT_TRUE(ops.CancelarViagemFaturada(v, {}));
    // The cast is needed because coalesce wants one type, and 'nulo' is not a number.
    EXPECT_EQ(Valor("SELECT coalesce(id_viagem_monitoramento::text, 'nulo') FROM korva_ven.romaneio"), "nulo");
}

TEST_F(BaseRavexReal, VehicleIdIsKept)
{
    // An id with letters is valid for a vehicle, whereas the trip's column refuses one, as the
    // next test shows.
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"success":true,"data":"V-7"})"}; };
    VeiculoFonteRavex v;
    // Selects the vehicle row with id_equipamento 12 that SetUp inserted.
    v.codigoEquipamento = "12";
    EXPECT_TRUE(ops.EnviarVeiculo(v));
    EXPECT_EQ(Valor("SELECT id_integracao_ravex FROM korva_fro.equipamento"), "V-7");
}

// The service answers a trip id the load list cannot hold: a failure, no log row.
TEST_F(BaseRavexReal, IdTheColumnCannotHoldFailsTheCall)
{
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"success":true,"data":"abc"})"}; };
    ViagemFonteRavex v;
    // The service reports success, so this false comes from the local write. It is returned and
    // flagged in erro, not thrown.
    EXPECT_FALSE(ops.EnviarViagemFaturada(v));
    EXPECT_TRUE(sessao.erro);
    EXPECT_EQ(Valor("SELECT coalesce(id_viagem_monitoramento::text, 'nulo') FROM korva_ven.romaneio"), "nulo");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
}

}  // namespace
