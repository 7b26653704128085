// "Envia" on layout T against a fake service with the real database: the
// codes and the trip's state are kept, and a refused write keeps nothing.
#include "src/integrations/trips/BaseMonitoramentoBanco.h"
#include "src/integrations/trips/DespachoTrafegus.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"
#include "tests/support/FalhaInjetada.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Runs the whole "Envia" action through ExecutaAcaoTrafegus and checks what remains in the tables.
// The fake server answers by path, so one action can look up vehicle, driver and carrier, insert
// the trip and then update it. The trip id from the insert is stored, read again through
// releRomaneio and used in the update's path. A further test makes the trip's write fail, and the
// last confirms a load through OperacoesRoteirizador on the same base and session.
class BaseMonitoramentoReal : public IntegracoesFixture {
protected:
    BaseMonitoramentoReal() : base(sessao), operacoes(sessao, base, "123") {}

    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // Romaneio and the other reads have no WHERE, so each table must hold only the row
        // inserted below.
        Executa("TRUNCATE korva_ven.romaneio, korva_fro.equipamento");
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (7, 'TRAFEGUS', '%1', 'usu', 'senha')")
                    .arg(QString::fromStdString(servidor.Url())));
        const char* recursos[] = {"BuscarVeiculo", "BuscarMotorista", "BuscarTransportador", "InserirViagem",
                                  "AtualizarViagem"};
        int id = 70;
        // Ids run from 70 to 74. Only AtualizarViagem has a placeholder in its path, which the
        // call replaces with the trip id, giving /AtualizarViagem/7001.
        for (const char* r : recursos)
            Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                            "nome_recurso, stored_procedure) VALUES (%1, 7, '%2', '/%2/%3')")
                        .arg(id++)
                        .arg(r, QString(r) == "AtualizarViagem" ? ":id_viagem" : ""));
        // Status and trip id are not given, so Romaneio reads "-|-" until the action writes them.
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo) VALUES (501, 1, 12)");
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa) VALUES (12, 1, 'ABC1D23')");
        Executa("INSERT INTO korva_rh.funcionario (codigo_funcionario, id_entidade) VALUES (3, 88)");

        sessao.layout = "T";
        sessao.idApi = 7;
        sessao.sequencialRomaneio = 501;
        sessao.usuarioBasic = "usu";
        sessao.senhaBasic = "senha";
        sessao.exibirLog = [this](const QString& texto, CorLinha) { linhas << texto; };
        // Filled by position, so a field added or moved in the struct shifts the meaning of these
        // values.
        acao.estado = {"T", "Envia", 0, true, true, std::nullopt, false, {}};
        acao.romaneio.codigoVeiculo = "12";
        acao.romaneio.idEntidadeMotorista = "88";
        acao.romaneio.placa = "ABC1D23";
        acao.documentoViagem = [] { return QString("{\"viagem\":[{}]}"); };
        // The romaneio in memory never receives the new trip id. Reading it from the table gives
        // the update the 7001 that the insert has just stored.
        acao.releRomaneio = [this] {
            RomaneioTrafegus r = acao.romaneio;
            r.idViagem = Valor("SELECT id_viagem_trafegus FROM korva_ven.romaneio");
            return r;
        };
        servidor.responde = [](const PedidoRecebido& p) {
            // rfind with position 0 matches only at the start of the path, so whatever key follows
            // the resource name is ignored.
            if (p.caminho.rfind("/BuscarVeiculo", 0) == 0)
                return ServidorFalso::Resposta{200, R"({"codigo":"V9"})"};
            if (p.caminho.rfind("/BuscarMotorista", 0) == 0)
                return ServidorFalso::Resposta{200, R"({"codigo":"M5"})"};
            if (p.caminho.rfind("/BuscarTransportador", 0) == 0)
                return ServidorFalso::Resposta{200, R"({"codigo":"T1"})"};
            if (p.caminho.rfind("/InserirViagem", 0) == 0)
                return ServidorFalso::Resposta{200, R"({"cod_viagem":"7001"})"};
            // Reached by AtualizarViagem, the one resource not matched above.
            return ServidorFalso::Resposta{201, "{}"};
        };
    }

    // Status and trip id in one text: "2|7001" after a full send, with '-' for NULL.
    QString Romaneio()
    {
        return Valor("SELECT coalesce(status_monitoramento, '-') || '|' || coalesce(id_viagem_trafegus, '-') "
                     "FROM korva_ven.romaneio");
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    BaseMonitoramentoBanco base;
    OperacoesTrafegus operacoes;
    AcaoTrafegus acao;
    QStringList linhas;
};

}  // namespace

TEST_F(BaseMonitoramentoReal, EnviaGuardaCodigosEEstadoDaViagem)
{
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    EXPECT_EQ(Romaneio().toStdString(), "2|7001");
    EXPECT_EQ(Valor("SELECT id_integracao_trafegus FROM korva_fro.equipamento").toStdString(), "V9");
    EXPECT_EQ(Valor("SELECT id_motorista_trafegus FROM korva_rh.funcionario").toStdString(), "M5");
    // The update must come last, as its path needs the id returned by the insert.
    EXPECT_EQ(servidor.Recebidos().back().caminho, "/AtualizarViagem/7001");
    EXPECT_TRUE(sessao.viagemFaturada);
    // One row per resource: three lookups, the insert and the update.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log").toStdString(), "5");
}

TEST_F(BaseMonitoramentoReal, GravacaoRecusadaDaViagemNaoGuardaNada)
{
    // Makes writes to the trip's table fail for as long as this object lives, so it must stay in
    // scope during the action.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_ven.romaneio");
    // The failed write does not escape as an exception; it shows as a line on screen and a trip
    // not marked as sent.
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    EXPECT_EQ(Romaneio().toStdString(), "-|-");
    EXPECT_FALSE(sessao.viagemFaturada);
    EXPECT_TRUE(linhas.contains("Atenção! Falha no Envio de Viagem - "));
    // The insert did reach the service before the local write failed, so stopping here is what
    // keeps the trip from being updated there.
    EXPECT_EQ(servidor.Recebidos().back().metodo, "POST") << "the trip is not put in effect";
}

TEST_F(BaseMonitoramentoReal, ConfirmacaoDoRoteirizadorGravaStatus)
{
    sessao.layout = "P";
    // Id 90 stays clear of the 70 to 74 used in SetUp.
    Executa("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
            "stored_procedure) VALUES (90, 7, 'confirmarCarregamento', '/confirmar')");
    OperacoesRoteirizador roteirizador(sessao, base);
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, "{}"}; };
    EXPECT_TRUE(roteirizador.ConfirmarCarregamento("confirmarCarregamento", "R1", {"P1"}));
    // Confirming sets only the status; the trip id stays NULL.
    EXPECT_EQ(Romaneio().toStdString(), "1|-");
    EXPECT_EQ(Valor("SELECT identificador FROM korva_mat.integracao_log").toStdString(),
              "Confirmação de Careregamento Concluído INCLUSÃO");
}
