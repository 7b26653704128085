// Updates of a vehicle, driver or assistant already registered at the
// layout-T service: a fake service on 127.0.0.1 and the real database.
#include "src/integrations/trips/BaseMonitoramentoBanco.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

#include <functional>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Drives the update calls of OperacoesTrafegus for a vehicle, a driver and an assistant through
// one table of cases, so that the same rules are checked on each of them. SetUp seeds the service,
// its resources and the people, then fills the session and the trip with matching ids. A test
// chooses the fake server's reply with Responde, makes the call, and compares the request
// received, the codes read back by Codigos, the log read back by Logs and the screen lines in
// linhas. Session, server and database rows live on across the loop, so tests that depend on a
// fresh start reset them for each case.
class AtualizacoesTrafegus : public IntegracoesFixture {
protected:
    // Both objects are built on sessao, so it must be declared before them, and base before
    // operacoes: members are initialised in declaration order. The "123" is the value expected
    // later in the X-App-Trafegus header.
    AtualizacoesTrafegus() : base(sessao), operacoes(sessao, base, "123") {}

    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // Codigos reads this table as a scalar subquery with no WHERE, which fails in PostgreSQL
        // as soon as there are two rows.
        Executa("TRUNCATE korva_fro.equipamento");
        // Id 7 ties this row to sessao.idApi below, and the url points the calls at the fake
        // server.
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (7, 'TRAFEGUS', '%1', 'usu', 'senha')")
                    .arg(QString::fromStdString(servidor.Url())));
        int id = 80;
        // Ids run 80, 81, 82. The second arg fills both %2 marks, so the path equals the resource
        // name between slashes, and the call appends its key after the last slash.
        for (const char* r : {"AtualizarVeiculo", "AtualizarMotorista", "AtualizarAjudante"})
            Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                            "nome_recurso, stored_procedure) VALUES (%1, 7, '%2', '/%2/')")
                        .arg(id++)
                        .arg(r));
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa) VALUES (12, 1, 'ABC1D23')");
        // Entities 88 and 89 match the driver and assistant ids of romaneio, so each code must
        // land on its own row.
        Executa("INSERT INTO korva_rh.funcionario (codigo_funcionario, id_entidade) VALUES (3, 88), (4, 89)");

        sessao.layout = "T";
        sessao.idApi = 7;
        sessao.sequencialRomaneio = 501;
        sessao.usuarioBasic = "usu";
        sessao.senhaBasic = "senha";
        // A message left over from earlier work: the expected log rows end in an empty message,
        // which holds only if the call clears this first.
        sessao.msgRetorno = "Sucesso";
        // Red lines get an "R:" prefix so that text and colour can be checked in one string
        // comparison.
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : "") + texto;
        };
        // The blank and the slash are deliberate test data: the path must carry ABC%201D%2F23
        // while the JSON body keeps the plate as it is.
        romaneio.placa = "ABC 1D/23";
        romaneio.tipoRodado = "3";
        romaneio.codigoVeiculo = "12";
        romaneio.cpfMotorista = "123.456.789-09";
        romaneio.nomeMotorista = "JOSÉ";
        romaneio.idEntidadeMotorista = "88";
        romaneio.idMotoristaTrafegus = "M 5";
        romaneio.cpfAjudante = "987.654.321-00";
        romaneio.nomeAjudante = "PEDRO";
        romaneio.idEntidadeAjudante = "89";
    }
    // Status and body are captured by value, because the handler runs after this method has
    // returned.
    void Responde(int status, std::string corpo)
    {
        servidor.responde = [status, corpo](const PedidoRecebido&) { return ServidorFalso::Resposta{status, corpo}; };
    }
    // The stored codes: vehicle | driver | assistant.
    QString Codigos()
    {
        return Valor("SELECT coalesce((SELECT id_integracao_trafegus FROM korva_fro.equipamento), '-') || '|' || "
                     "coalesce((SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = 88), '-') "
                     "|| '|' || coalesce((SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_entidade = "
                     "89), '-')");
    }
    // Rows are joined by ';' in insertion id order, so an extra row would break the comparison.
    // The message needs its own coalesce, since a NULL in a || chain makes the whole row's text
    // NULL.
    QString Logs()
    {
        return Valor("SELECT coalesce(string_agg(r.nome_recurso || '|' || l.identificador || '|' || l.chave || '|' || "
                     "l.situacao || '|' || l.json_envio || '|' || l.json_retorno || '|' || "
                     "coalesce(l.mensagem_retorno, ''), ';' ORDER BY l.id_integracao_log), '') "
                     "FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso r "
                     "ON r.id_integracao_recurso = l.id_integracao_recurso");
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    BaseMonitoramentoBanco base;
    OperacoesTrafegus operacoes;
    RomaneioTrafegus romaneio;
    QStringList linhas;
};

struct Caso {
    const char* nome;
    // Holds a pointer to a member function; std::function passes the first argument as the object
    // to call it on.
    std::function<bool(OperacoesTrafegus&, const RomaneioTrafegus&)> chama;
    const char* caminho;
    const char* corpo;
    const char* resposta;
    const char* codigos;  // after a 200
    // One whole row in the format of Logs, including both JSON texts.
    const char* log;
    QStringList linhas;
    const char* falha;  // the red line's text before the reply
    // What the session holds after a failed call, without the ALTERAÇÃO suffix that the log row
    // has.
    const char* identificador;
};

// The replies differ in shape on purpose: the code sits in an object under "dados", in an array
// under "dados", or at the top level, where codigo_embarcador "A3" is the one stored and codigo
// "X" is not. The log key differs too: the vehicle logs the trip 501, the people log their entity.
const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        {"veiculo", &OperacoesTrafegus::AtualizarVeiculo, "/AtualizarVeiculo/ABC%201D%2F23",
         R"({"placa":"ABC 1D/23","tipo_veiculo":"3"})", R"({"dados":{"codigo":"V9"}})", "V9|-|-",
         R"(AtualizarVeiculo|ABC 1D/23 ALTERAÇÃO|501|Integração Concluida|{"placa":"ABC 1D/23","tipo_veiculo":"3"}|{"dados":{"codigo":"V9"}}|)",
         {"Atualizando veículo", "Atualizando veículo"}, "Atenção! Falha na Busca de Veículo - ", "ABC 1D/23"},
        {"motorista", &OperacoesTrafegus::AtualizarMotorista, "/AtualizarMotorista/M%205",
         R"({"cpf_motorista":"123.456.789-09","nome":"JOSÉ"})", R"({"dados":[{"codigo":"M7"}]})", "-|M7|-",
         R"(AtualizarMotorista|501 ALTERAÇÃO|88|Integração Concluida|{"cpf_motorista":"123.456.789-09","nome":"JOSÉ"}|{"dados":[{"codigo":"M7"}]}|)",
         {"Atualizando motorista", "Atualizando motorista"}, "Atenção! Falha na Atualização do Motorista - ", "501"},
        {"ajudante", &OperacoesTrafegus::AtualizarAjudante, "/AtualizarAjudante/987.654.321-00",
         R"({"cpf_ajudante":"987.654.321-00","nome":"PEDRO"})", R"({"codigo":"X","codigo_embarcador":"A3"})",
         "-|-|A3",
         R"(AtualizarAjudante|501 ALTERAÇÃO|89|Integração Concluida|{"cpf_ajudante":"987.654.321-00","nome":"PEDRO"}|{"codigo":"X","codigo_embarcador":"A3"}|)",
         {"Atualizando judante", "Atualizando motorista"}, "Atenção! Falha na Atualização do Ajudante - ", "501"},
    };
    return casos;
}

}  // namespace

TEST_F(AtualizacoesTrafegus, Status200GuardaOCodigoELogaAlteracao)
{
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Executa("TRUNCATE korva_mat.integracao_log");
        // Without this reset the driver case would read "V9|M7|-" instead of "-|M7|-", because the
        // vehicle's code would still be there.
        Executa("UPDATE korva_fro.equipamento SET id_integracao_trafegus = NULL");
        Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = NULL");
        linhas.clear();
        // Set again for each case, as the previous call has emptied it.
        sessao.msgRetorno = "Sucesso";
        Responde(200, c.resposta);
        // The server keeps the requests of earlier cases, so only the growth by one is checked.
        const size_t antes = servidor.Recebidos().size();
        EXPECT_TRUE(c.chama(operacoes, romaneio));
        // Kept in a local copy so that the reference p stays valid for the checks below.
        const auto recebidos = servidor.Recebidos();
        ASSERT_EQ(recebidos.size(), antes + 1);
        const PedidoRecebido& p = recebidos.back();
        EXPECT_EQ(p.metodo, "PUT");
        EXPECT_EQ(p.caminho, c.caminho);
        EXPECT_EQ(p.corpo, c.corpo);
        // Follows from usuarioBasic and senhaBasic of the session, joined and encoded as HTTP
        // Basic defines.
        EXPECT_EQ(p.autorizacao, "Basic dXN1OnNlbmhh");
        EXPECT_EQ(p.cabecalhos.find("X-App-Trafegus")->second, "123");
        EXPECT_EQ(Codigos().toStdString(), c.codigos);
        EXPECT_EQ(Logs().toStdString(), c.log) << "the message was cleared before the call";
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_FALSE(sessao.erro);
    }
}

// Only 200 counts as an update. Even 201 stores nothing, yet the call still returns true, so the
// return value alone does not tell that a code was saved.
TEST_F(AtualizacoesTrafegus, OutroStatusTerminaSemGravarNada)
{
    for (const Caso& c : Casos())
        for (int status : {201, 404, 400}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(status));
            linhas.clear();
            // Carries both field names, so a code would be found if the reply were read in spite
            // of its status.
            Responde(status, R"({"codigo":"Z","codigo_embarcador":"Z"})");
            EXPECT_TRUE(c.chama(operacoes, romaneio));
            // No table is reset between the nine calls: one stray write would show in this and the
            // following rounds.
            EXPECT_EQ(Codigos().toStdString(), "-|-|-");
            EXPECT_EQ(Logs().toStdString(), "");
            EXPECT_EQ(linhas, QStringList{c.linhas[0]}) << "no red line, no success line";
            // The received status is not left in the session here, unlike the 503 case below.
            EXPECT_EQ(sessao.statusCode, 0);
        }
}

// A server error, unlike a 404, stops the action with EAbort after a red line that ends in the
// reply's body, here "fora".
TEST_F(AtualizacoesTrafegus, ServidorComErroAbortaComALinhaDeFalha)
{
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        Responde(503, "fora");
        EXPECT_THROW(c.chama(operacoes, romaneio), platform::EAbort);
        EXPECT_EQ(linhas.last().toStdString(), std::string("R:") + c.falha + "fora");
        EXPECT_EQ(sessao.statusCode, 503);
        // The body sent and the identifier stay in the session although no log row is written.
        EXPECT_EQ(sessao.jsonEnvio.toStdString(), c.corpo);
        EXPECT_EQ(sessao.identificador.toStdString(), c.identificador);
        EXPECT_EQ(Codigos().toStdString(), "-|-|-");
        EXPECT_EQ(Logs().toStdString(), "");
    }
    // The session keeps the resource of the last call, which is the last case of the table.
    EXPECT_EQ(sessao.recurso, "AtualizarAjudante");
}

TEST_F(AtualizacoesTrafegus, ServicoForaDoArAbortaComStatusZero)
{
    // Changing the row after the fixture is built is enough, since the address is read from the
    // table when a call is made.
    Executa(QString("UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:%1'")
                .arg(ServidorFalso::PortaFechada()));
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nome);
        // A value no reply gives, so that the 0 below is proved to be set by the call.
        sessao.statusCode = 42;
        EXPECT_THROW(c.chama(operacoes, romaneio), platform::EAbort);
        // With no reply there is nothing to append, so the line ends after the dash.
        EXPECT_EQ(linhas.last().toStdString(), std::string("R:") + c.falha);
        EXPECT_EQ(sessao.statusCode, 0);
    }
    EXPECT_EQ(Codigos().toStdString(), "-|-|-");
    EXPECT_EQ(Logs().toStdString(), "");
}

// The lookup of the resource comes before any traffic: its row is missing, so the call aborts with
// the internal status 999 and the server sees no request.
TEST_F(AtualizacoesTrafegus, RecursoNaoParametrizadoNaoEnviaNada)
{
    Executa("DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso = 'AtualizarMotorista'");
    EXPECT_THROW(operacoes.AtualizarMotorista(romaneio), platform::EAbort);
    EXPECT_EQ(sessao.statusCode, 999);
    EXPECT_EQ(sessao.identificador, "Autenticação Pendente");
    EXPECT_EQ(linhas.last(), "R:Atenção, recurso login não parametrizado no Console de Integração");
    EXPECT_TRUE(servidor.Recebidos().empty());
}
