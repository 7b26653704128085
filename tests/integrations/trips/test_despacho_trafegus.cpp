// Buttons on layout T against a fake service: the refused states send
// nothing, "Envia" runs its calls in order and stops where one fails, and a
// failure becomes the handler's line and log row.
#include "src/integrations/trips/DespachoTrafegus.h"
#include "src/integrations/trips/RespostaMonitoramento.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Writes of trip code and status share the list gravados, so their relative order can be checked;
// driver and vehicle codes are dropped and do not appear in it.
class Base : public BaseTrafegus {
public:
    explicit Base(std::string url) : url_(std::move(url)) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        RecursoIntegracao r;
        r.usuario = "u";
        r.senha = "s";
        r.nomeRecurso = nome.toUpper();
        // Only the update and the cancellation carry the trip id in the path. Their placeholder is
        // replaced by the action, giving "/AtualizarViagem/7001"; the other paths end in a slash.
        r.url = QString::fromStdString(url_) + "/" + nome + (nome == "AtualizarViagem" || nome == "cancelarViagem" ? "/:id_viagem" : "/");
        return r;
    }
    void GravaCodigoMotorista(const QString&, const QString&) override {}
    void GravaStatusRomaneio(int status) override { gravados << "status=" + QString::number(status); }
    void GravaCodigoVeiculo(const QString&, const QString&) override {}
    void GravaViagemInserida(const QString& codigo) override { gravados << "viagem=" + codigo; }
    void GravaLog(const RegistroLogViagem& r) override
    {
        // The resource name is upper-cased in Recurso, so a row reading "BuscarVeiculo" shows that
        // the name comes from the call and not from the resource.
        logs << r.nomeRecurso + "|" + r.identificador + "|" + r.jsonRetorno + "|" + QString::number(r.statusCode);
    }
    QStringList gravados, logs;

private:
    std::string url_;
};

class DespachoT : public ::testing::Test {
protected:
    // operacoes is built from servidor's address by way of base, and from sessao, so these must
    // stay declared before it. The session is filled in afterwards, in the body.
    DespachoT() : base(servidor.Url()), operacoes(sessao, base, "123")
    {
        sessao.layout = "T";
        sessao.sequencialRomaneio = 501;
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : "") + texto;
        };
        acao.estado.layout = "T";
        acao.estado.possuiApi = true;
        acao.estado.possuiPgr = true;
        acao.estado.acao = "Envia";
        // The load starts with trip id "0" and only the reread below returns 7001. A path ending
        // in 7001 in the "Resolve" test therefore proves that the load was read again.
        acao.romaneio.idViagem = "0";
        acao.documentoViagem = [] { return QString("{\"viagem\":[{}]}"); };
        acao.releRomaneio = [this] {
            RomaneioTrafegus r = acao.romaneio;
            r.idViagem = "7001";
            return r;
        };
        acao.autentica = [] { return true; };
    }
    // The reply of each path (the first whose prefix matches), 200 "{}" otherwise.
    void Responde(std::vector<std::pair<std::string, ServidorFalso::Resposta>> porCaminho)
    {
        // The list is captured by copy because the server calls this after Responde has returned.
        servidor.responde = [porCaminho](const PedidoRecebido& p) {
            // Order matters, as the first matching prefix wins: "/Buscar" covers all the lookups
            // and "/" would hide whatever came after it.
            for (const auto& [prefixo, resposta] : porCaminho)
                if (p.caminho.rfind(prefixo, 0) == 0)
                    return resposta;
            // A body without a code reads as "not registered": a lookup left out of the list is
            // followed by the call that sends the record.
            return ServidorFalso::Resposta{200, "{}"};
        };
    }
    std::vector<std::string> Caminhos()
    {
        std::vector<std::string> c;
        for (const auto& p : servidor.Recebidos())
            c.push_back(p.metodo + " " + p.caminho);
        return c;
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    Base base;
    OperacoesTrafegus operacoes;
    AcaoTrafegus acao;
    QStringList linhas;
};

}  // namespace

TEST_F(DespachoT, ViagemAgendadaNaoEnviaNada)
{
    // Status 1 is a scheduled trip, which "Envia" refuses before making a request or writing a
    // row.
    acao.estado.status = 1;
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    EXPECT_EQ(linhas, QStringList({"R:Atenção Viagem Agendada, utilize a opção resolve!"}));
    EXPECT_TRUE(servidor.Recebidos().empty());
    EXPECT_TRUE(base.logs.isEmpty());
}

TEST_F(DespachoT, EnviaCompletoNaOrdem)
{
    acao.possuiEntregador = true;
    // Each lookup answers with a code, so none of the records has to be sent and the run goes
    // straight from the lookups to the trip. The update needs a 201.
    Responde({{"/BuscarVeiculo", {200, R"({"codigo":"1"})"}},
              {"/BuscarMotorista", {200, R"({"codigo":"2"})"}},
              {"/BuscarAjudante", {200, R"({"codigo":"3"})"}},
              {"/BuscarTransportador", {200, R"({"codigo":"4"})"}},
              {"/InserirViagem", {200, R"({"cod_viagem":"7001"})"}},
              {"/AtualizarViagem", {201, "{}"}}});
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{"GET /BuscarVeiculo/", "GET /BuscarMotorista/", "GET /BuscarAjudante/",
                                                    "GET /BuscarTransportador/", "POST /InserirViagem/",
                                                    "PUT /AtualizarViagem/7001"}));
    // The trip code is stored as soon as the insertion answers, before the update that leads to
    // status 2.
    EXPECT_EQ(base.gravados, QStringList({"viagem=7001", "status=2"}));
    EXPECT_TRUE(sessao.viagemFaturada);
}

TEST_F(DespachoT, MotoristaRecusadoParaAntesDoAjudanteETransportador)
{
    acao.possuiEntregador = true;
    // BuscarMotorista is not listed, so it gets "{}" and the driver is sent. That reply is a
    // refusal in spite of its 200: the "error" member in the body decides, not the HTTP status.
    Responde({{"/BuscarVeiculo", {200, R"({"codigo":"1"})"}}, {"/EnviarMotorista", {200, R"({"error":["x"]})"}}});
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    // The helper was asked for, yet neither its lookup nor the carrier's follows the refused
    // driver.
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{"GET /BuscarVeiculo/", "GET /BuscarMotorista/", "POST /EnviarMotorista/"}));
    EXPECT_FALSE(sessao.viagemFaturada);
}

TEST_F(DespachoT, SemEntregadorNaoBuscaAjudante)
{
    // possuiEntregador is left unset here; everything else succeeds, so the missing helper lookup
    // is not the result of an early stop.
    Responde({{"/Buscar", {200, R"({"codigo":"1"})"}}, {"/InserirViagem", {200, R"({"cod_viagem":"9"})"}},
              {"/AtualizarViagem", {201, "{}"}}});
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    for (const std::string& c : Caminhos())
        EXPECT_EQ(c.find("Ajudante"), std::string::npos) << c;
}

TEST_F(DespachoT, BuscaRespondida404ViraTextoDeUrl)
{
    Responde({{"/BuscarVeiculo", {404, "nao achou"}}});
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    EXPECT_EQ(linhas.last(), "R:Falha de Comunicação, verifique a URL no Cadastro de API");
    // The body "nao achou" is replaced by the fixed text about the URL, while the 404 is kept in
    // the row. The plate is blank because the load has none.
    EXPECT_EQ(base.logs, QStringList({"BuscarVeiculo|BuscarVeiculo Placa: |Falha de Comunicação, verifique a URL no "
                                      "Cadastro de API|404"}));
    EXPECT_EQ(servidor.Recebidos().size(), 1u);
}

TEST_F(DespachoT, ServicoForaDoArViraLinhaELogSemEscapar)
{
    Base semServico("http://127.0.0.1:" + std::to_string(ServidorFalso::PortaFechada()));
    // The fixture's operations were built on the base that does answer, so this test needs its own
    // pair. The lines still reach linhas, since the session is the same.
    OperacoesTrafegus op(sessao, semServico, "123");
    EXPECT_NO_THROW(ExecutaAcaoTrafegus(sessao, op, semServico, acao));
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.last().startsWith("R:")) << linhas.last().toStdString();
    ASSERT_EQ(semServico.logs.size(), 1);
    EXPECT_TRUE(semServico.logs[0].startsWith("BuscarVeiculo|")) << semServico.logs[0].toStdString();
}

TEST_F(DespachoT, ResolveEfetivaECancelaCancela)
{
    // The single prefix "/" answers both buttons with 201.
    Responde({{"/", {201, "{}"}}});
    // The status is set by hand before each button, because base records the new status without
    // changing the action's state.
    acao.estado.status = 1;
    acao.estado.acao = "Resolve";
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    acao.estado.status = 2;
    acao.estado.acao = "Cancela";
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{"PUT /AtualizarViagem/7001", "PUT /cancelarViagem/7001"}));
    // "Resolve" takes a scheduled trip from 1 to 2 and "Cancela" takes it from 2 to 3.
    EXPECT_EQ(base.gravados, QStringList({"status=2", "status=3"}));
}

TEST_F(DespachoT, ErroDeEnviaAnteriorAbortaOutrasAcoesNoLogin)
{
    // The hook succeeds if the flag has been cleared, and a request would then go out. The test
    // therefore fails if the handler resets sessao.erro before the login on "Resolve".
    acao.autentica = [this] {
        if (sessao.erro)
            throw platform::EAbort();
        return true;
    };
    sessao.erro = true;
    acao.estado.status = 1;
    acao.estado.acao = "Resolve";
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    EXPECT_TRUE(servidor.Recebidos().empty());
    // An abort without a text gets this default line, and without the red prefix.
    EXPECT_EQ(linhas, QStringList({"Operação interrompida."}));
}

TEST_F(DespachoT, RespostaProfundaParaOEnvioComSeuTextoEUmLog)
{
    // 100000 objects opened and never closed, about 500 KB: far below the size limit, so the depth
    // is what gets the reply refused. A reader that recursed once per level could exhaust the
    // stack here.
    std::string profunda;
    for (int i = 0; i < 100000; ++i)
        profunda += "{\"a\":";
    Responde({{"/BuscarVeiculo", {200, profunda}}});
    EXPECT_NO_THROW(ExecutaAcaoTrafegus(sessao, operacoes, base, acao));
    const QString texto = QString::fromUtf8("A resposta do serviço tem mais de 64 níveis e não foi lida.");
    // The text appears twice, first from the lookup itself and then from the handler that ends the
    // action.
    EXPECT_EQ(linhas, QStringList({"Buscando veículo", "R:" + texto, "R:Atenção! Falha na Busca de Veículo - ", "R:" + texto}));
    // One row despite the two lines, with status code 0 although the server answered 200.
    EXPECT_EQ(base.logs, QStringList({"BuscarVeiculo|BuscarVeiculo Placa: |" + texto + "|0"}));
    EXPECT_EQ(Caminhos(), std::vector<std::string>{"GET /BuscarVeiculo/"});
    EXPECT_TRUE(base.gravados.isEmpty());
}

TEST_F(DespachoT, RespostaAcimaDoLimiteERecusadaEmPortugues)
{
    // One byte over the limit, 16777217 in all.
    Responde({{"/BuscarVeiculo", {200, std::string(size_t(TamanhoMaximoRespostaMonitoramento) + 1, ' ')}}});
    ExecutaAcaoTrafegus(sessao, operacoes, base, acao);
    // Pins the constant because the expected message spells the number out; a new limit has to
    // change both.
    EXPECT_EQ(TamanhoMaximoRespostaMonitoramento, 16777216);
    const QString texto = QStringLiteral("A resposta passa de 16777216 bytes e foi recusada.");
    EXPECT_EQ(linhas.last(), "R:" + texto);
    EXPECT_EQ(base.logs, QStringList({"BuscarVeiculo|BuscarVeiculo Placa: |" + texto + "|0"}));
    EXPECT_TRUE(base.gravados.isEmpty());
}
