// Calls to the layout-T service answered by a fake on 127.0.0.1: the driver
// search and insert, putting the trip in effect and cancelling it.
#include "src/integrations/trips/OperacoesTrafegus.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Resources on the fake service; what the calls kept.
class BaseFalsa : public BaseTrafegus {
public:
    explicit BaseFalsa(std::string url) : url_(std::move(url)) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        // A name put in semRecurso comes back as no resource at all, which is how a test plays a
        // service that was never registered.
        if (semRecurso.contains(nome))
            return std::nullopt;
        RecursoIntegracao r;
        r.usuario = "usu";
        r.senha = "senha";
        // The two trip resources carry a placeholder that the call must replace, so trip 4455
        // gives /AtualizarViagem/4455. The others end in a slash, after which the call puts the
        // document or the plate.
        r.url = QString::fromStdString(url_) + "/" + nome + (nome == "AtualizarViagem" || nome == "cancelarViagem" ? "/:id_viagem" : "/");
        return r;
    }
    void GravaCodigoMotorista(const QString& idEntidade, const QString& codigo) override
    {
        gravados << idEntidade + "=" + codigo;
    }
    void GravaStatusRomaneio(int status) override { gravados << "status=" + QString::number(status); }
    void GravaCodigoVeiculo(const QString& codigoVeiculo, const QString& codigo) override
    {
        gravados << "veiculo " + codigoVeiculo + "=" + codigo;
    }
    void GravaViagemInserida(const QString& codigo) override { gravados << "viagem=" + codigo; }
    void GravaLog(const RegistroLogViagem& r) override
    {
        // The log expectations below are written in this field order: resource, operation,
        // identifier, key, status, message. Operation 2 is a search and 0 an insert, and an empty
        // message leaves a trailing bar.
        logs << r.nomeRecurso + "|" + QString::number(r.operacao) + "|" + r.identificador + "|" + r.chave + "|"
                    + QString::number(r.statusCode) + "|" + r.msgRetorno;
    }
    QStringList semRecurso, gravados, logs;

private:
    std::string url_;
};

// Drives one OperacoesTrafegus against the fake server. Outcomes are read from four places: the
// requests the server received, what base kept, the fields of sessao and the coloured lines in
// linhas. The member order matters, because base is built from the server's URL and operacoes from
// sessao and base.
class Trafegus : public ::testing::Test {
protected:
    Trafegus() : base(servidor.Url()), operacoes(sessao, base, "123")
    {
        sessao.layout = "T";
        sessao.sequencialRomaneio = 501;
        sessao.usuarioBasic = "usu";
        sessao.senhaBasic = "senha";
        // The colour becomes a prefix, R: for red and G: for green, so one string comparison
        // checks both text and colour. Any other colour adds nothing.
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : cor == CorLinha::Verde ? "G:" : "") + texto;
        };
        // Filled by position, so a field added or moved in RomaneioTrafegus shifts the values. The
        // tests meet them again as 88 (key of the driver's saved code), 4455 (trip), 3 and 12
        // (vehicle type and code) and 89 (key of the helper's code).
        romaneio = {"123.456.789-09", "JOSÉ", "88", "4455", "ABC-1D23", "3", "12", "98765432100", "PEDRO", "89",
                    "11222333000181", "TRANSPORTES SUL LTDA", "M5"};
    }
    void Responde(std::vector<ServidorFalso::Resposta> respostas)
    {
        // Each request takes the next reply and the last one repeats: with two replies, three
        // requests get indexes 0, 1 and 1. The list must hold at least one reply, since size() - 1
        // wraps round on an empty one. The lambda is mutable because it keeps its own counter,
        // which restarts with each Responde.
        servidor.responde = [respostas, n = size_t(0)](const PedidoRecebido&) mutable {
            return respostas[std::min(n++, respostas.size() - 1)];
        };
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    BaseFalsa base;
    OperacoesTrafegus operacoes;
    RomaneioTrafegus romaneio;
    QStringList linhas;
};

}  // namespace

TEST_F(Trafegus, MotoristaConhecidoUmaBuscaSemInclusao)
{
    // A code in the search reply is enough: it is saved under the entity key 88 and no insert
    // follows, hence the single request.
    Responde({{200, R"({"dados":[{"codigo":"991"}]})"}});
    EXPECT_TRUE(operacoes.BuscarMotorista(romaneio));
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].metodo, "GET");
    EXPECT_EQ(recebidos[0].caminho, "/BuscarMotorista/123.456.789-09");
    EXPECT_EQ(recebidos[0].autorizacao, "Basic dXN1OnNlbmhh");
    EXPECT_EQ(recebidos[0].cabecalhos.find("X-App-Trafegus")->second, "123");
    EXPECT_EQ(base.gravados, QStringList({"88=991"}));
    EXPECT_EQ(base.logs, QStringList({"BuscarMotorista|2|BuscarMotorista Romaneio: 501|88|200|Sucesso"}));
    EXPECT_EQ(linhas.last(), "G:Motorista encontrado, iniciando atualização do motorista");
    EXPECT_FALSE(sessao.erro);
}

TEST_F(Trafegus, MotoristaDesconhecidoEInclusaoRecusada)
{
    // The search finds nobody, so the same call goes on to the insert. That one is refused in the
    // body although its HTTP status is 200.
    Responde({{200, R"({"dados":[]})"}, {200, R"({"error":["cpf invalido"]})"}});
    EXPECT_TRUE(operacoes.BuscarMotorista(romaneio)) << "the refusal stops the sequence through the error flag";
    EXPECT_TRUE(sessao.erro);
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[1].metodo, "POST");
    EXPECT_EQ(recebidos[1].corpo, R"({"motorista":[{"cpf_motorista":"123.456.789-09","nome":"JOSÉ"}]})");
    EXPECT_EQ(linhas.last(), R"(R:Falha! ["cpf invalido"])");
    EXPECT_TRUE(base.gravados.isEmpty());
    // A refusal is logged as 999 and not with the 200 that came over HTTP. The search that found
    // nobody leaves no row of its own.
    EXPECT_EQ(base.logs, QStringList({"EnviarMotorista|0|EnviarMotorista Romaneio: 501|88|999|Falha"}));
}

TEST_F(Trafegus, MotoristaIncluido)
{
    // A search reply that is not JSON counts as driver not found and leads to the insert. The
    // insert's code comes under another member name, codigo_motorista.
    Responde({{200, "não é json"}, {200, R"({"codigo_motorista":"777"})"}});
    EXPECT_TRUE(operacoes.BuscarMotorista(romaneio));
    EXPECT_FALSE(sessao.erro);
    EXPECT_EQ(base.gravados, QStringList({"88=777"}));
    EXPECT_EQ(linhas.last(), "G:Motorista enviado com sucesso!");
}

TEST_F(Trafegus, BuscaRespondida404Levanta)
{
    Responde({{404, R"({"msg":"rota"})"}});
    // EAbort has its own handler, placed first, so that a silent abort fails the test instead of
    // passing for the exception with a message.
    try {
        operacoes.BuscarMotorista(romaneio);
        FAIL() << "a 404 search raises";
    } catch (const platform::EAbort&) {
        FAIL() << "not a silent abort";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), "Falha de Comunicação, verifique a URL no Cadastro de API");
    }
    EXPECT_EQ(sessao.statusCode, 404);
    EXPECT_EQ(sessao.recurso, "BuscarMotorista");
    EXPECT_EQ(sessao.msgRetorno, "Falha");
    EXPECT_EQ(linhas.last(), R"(R:Atenção! Falha na Busca de Motorista - {"msg":"rota"})");
    // One request shows that a failed search is not taken for an unknown driver: no insert is sent
    // after the 404.
    EXPECT_EQ(servidor.Recebidos().size(), 1u);
}

TEST_F(Trafegus, SemRecursoAbortaSemPedido)
{
    // The resource is looked up before anything is sent, so its absence ends in a silent abort
    // with status 999 and an empty request list.
    base.semRecurso << "BuscarMotorista";
    EXPECT_THROW(operacoes.BuscarMotorista(romaneio), platform::EAbort);
    EXPECT_EQ(sessao.statusCode, 999);
    EXPECT_EQ(sessao.identificador, "Autenticação Pendente");
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(Trafegus, EfetivacaoSoCom201)
{
    Responde({{201, R"({"ok":true})"}});
    EXPECT_TRUE(operacoes.AtualizarViagem(romaneio));
    ASSERT_EQ(servidor.Recebidos().size(), 1u);
    EXPECT_EQ(servidor.Recebidos()[0].metodo, "PUT");
    EXPECT_EQ(servidor.Recebidos()[0].caminho, "/AtualizarViagem/4455");
    // The body is compared character by character, including the space before the first brace.
    EXPECT_EQ(servidor.Recebidos()[0].corpo, R"( {"status_viagem": {"id_novo_status": 1}})");
    EXPECT_EQ(base.gravados, QStringList({"status=2"}));

    // What the first half recorded is cleared, so the checks below see the second call alone.
    base.gravados.clear();
    base.logs.clear();
    // A 200 is not the expected 201: the call still returns true, but status 2 is not written and
    // the log says Falha next to the real code 200.
    Responde({{200, R"({"aviso":"ja"})"}});
    EXPECT_TRUE(operacoes.AtualizarViagem(romaneio));
    EXPECT_TRUE(base.gravados.isEmpty()) << "status stays";
    EXPECT_EQ(linhas.last(), R"(R:{"aviso":"ja"})");
    EXPECT_EQ(base.logs, QStringList({"AtualizarViagem|0|Efetivando viagem|501|200|Falha"}));
}

TEST_F(Trafegus, CancelamentoSemCodigoDeViagemLevaZero)
{
    // With no trip code the placeholder is filled with 0, so the path never ends in a bare slash.
    romaneio.idViagem.clear();
    Responde({{201, "{}"}});
    EXPECT_TRUE(operacoes.CancelarViagem(romaneio));
    EXPECT_EQ(servidor.Recebidos()[0].caminho, "/cancelarViagem/0");
    EXPECT_EQ(base.gravados, QStringList({"status=3"}));

    base.gravados.clear();
    base.logs.clear();
    // A server error makes the call return false and leaves neither a status nor a log row; the
    // shown line is its one trace here.
    Responde({{500, "caiu"}});
    EXPECT_FALSE(operacoes.CancelarViagem(romaneio));
    EXPECT_TRUE(base.gravados.isEmpty());
    EXPECT_TRUE(base.logs.isEmpty());
    EXPECT_EQ(linhas.last(), "R:Atenção! Falha no cancelamento da viagem - caiu, verique no console de integração");
}

TEST_F(Trafegus, DocumentoNaUrlVaiCodificado)
{
    // The slash, the space and the question mark must travel as %2F, %20 and %3F. Unescaped, the
    // slash would add a path segment and the question mark would start a query.
    romaneio.cpfMotorista = "12/3 4?x";
    Responde({{200, R"({"codigo":"1"})"}});
    operacoes.BuscarMotorista(romaneio);
    EXPECT_EQ(servidor.Recebidos()[0].caminho, "/BuscarMotorista/12%2F3%204%3Fx");
}

TEST_F(Trafegus, VeiculoDesconhecidoIncluidoPelaPlaca)
{
    // The empty list yields no code, so the plate is inserted with its type 3. The new code 55 is
    // found inside the resultado array and saved under vehicle code 12.
    Responde({{200, R"({"dados":{"lista":[]}})"}, {200, R"({"resultado":[{"codigo_veiculo":"55"}]})"}});
    EXPECT_TRUE(operacoes.BuscarVeiculo(romaneio));
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[0].caminho, "/BuscarVeiculo/ABC-1D23");
    EXPECT_EQ(recebidos[1].corpo, R"({"veiculo":[{"placa":"ABC-1D23","tipo_veiculo":"3"}]})");
    EXPECT_EQ(base.gravados, QStringList({"veiculo 12=55"}));
    EXPECT_EQ(base.logs, QStringList({"EnviarVeiculo|0|EnviarVeiculo Placa: ABC-1D23|501|200|Sucesso"}));
}

TEST_F(Trafegus, VeiculoRecusadoParaASequencia)
{
    Responde({{200, "{}"}, {200, R"({"error":["placa"]})"}});
    // Unlike the driver's refusal, this one returns false as well as setting the error flag. Its
    // log row also carries "Romaneio: 501" as key, where an accepted vehicle has plain 501.
    EXPECT_FALSE(operacoes.BuscarVeiculo(romaneio));
    EXPECT_TRUE(sessao.erro);
    EXPECT_EQ(base.logs, QStringList({"EnviarVeiculo|0|EnviarVeiculo Placa: ABC-1D23|Romaneio: 501|999|Falha"}));
}

TEST_F(Trafegus, AjudanteRecusadoNaoParaAViagem)
{
    // The error is a plain string here and is shown bare; an array, as in the driver's refusal, is
    // shown as JSON text.
    Responde({{200, "{}"}, {200, R"({"error":"cpf duplicado"})"}});
    EXPECT_TRUE(operacoes.BuscarAjudante(romaneio));
    EXPECT_FALSE(sessao.erro);
    EXPECT_EQ(linhas.last(), "R:Falha! cpf duplicado");
    EXPECT_EQ(servidor.Recebidos()[1].corpo, R"({"ajudante":[{"cpf_ajudante":"98765432100","nome":"PEDRO"}]})");
    // The helper's steps are logged one by one: the search, the insert as answered with 200, then
    // the refusal as 999. The messages stay empty.
    EXPECT_EQ(base.logs, QStringList({"BuscarAjudante|2|BuscarAjudante Romaneio:501|89|200|",
                                      "EnviarAjudante|0|EnviarAjudante Romaneio: 501|89|200|",
                                      "EnviarAjudante|0|EnviarAjudante Romaneio: 501|89|999|"}));
}

TEST_F(Trafegus, AjudanteEncontradoGuardaOCodigo)
{
    Responde({{200, R"({"codigo":"31"})"}});
    EXPECT_TRUE(operacoes.BuscarAjudante(romaneio));
    EXPECT_EQ(base.gravados, QStringList({"89=31"}));
    EXPECT_EQ(servidor.Recebidos().size(), 1u);
}

TEST_F(Trafegus, TransportadorRecusadoMarcaErro)
{
    Responde({{200, "{}"}, {200, R"({"error":"cnpj"})"}});
    // The return value is true even though the carrier was refused, so a caller has to look at
    // sessao.erro before going on.
    EXPECT_TRUE(operacoes.BuscarTransportador(romaneio));
    EXPECT_TRUE(sessao.erro);
    EXPECT_EQ(servidor.Recebidos()[1].corpo,
              R"({"transportador":[{"documento_transportador":"11222333000181","tipo_pessoa":"pjur","nome":"TRANSPORTES SUL LTDA","razao_social":"TRANSPORTES SUL LTDA"}]})");
    EXPECT_EQ(base.logs, QStringList({"EnviarTransportador|0|EnviarTransportador Romaneio: 501|11222333000181|999|Falha"}));
}

TEST_F(Trafegus, ViagemAceitaGuardaCodigoEMarcaFaturada)
{
    // The trip code is read from the first element of the retorno array, and an accepted trip also
    // sets viagemFaturada.
    Responde({{200, R"({"retorno":[{"cod_viagem":"7001"}]})"}});
    EXPECT_TRUE(operacoes.InserirViagem(R"({"viagem":[{}]})"));
    EXPECT_TRUE(sessao.viagemFaturada);
    EXPECT_FALSE(sessao.erro);
    EXPECT_EQ(servidor.Recebidos()[0].corpo, R"({"viagem":[{}]})");
    EXPECT_EQ(base.gravados, QStringList({"viagem=7001"}));
    EXPECT_EQ(base.logs, QStringList({"InserirViagem|0|InserirViagem Romaneio: 501|501|200|Sucesso"}));
}

TEST_F(Trafegus, ViagemRecusadaOuRespostaNaoJson)
{
    for (const char* resposta : {R"({"mensagem":["placa sem rastreador"]})", "<html>erro</html>"}) {
        // The error flag and the saved codes would carry over from the first pass, so both are
        // reset. linhas is left to grow on purpose of the check after the loop.
        sessao.erro = false;
        base.gravados.clear();
        Responde({{200, resposta}});
        EXPECT_TRUE(operacoes.InserirViagem("{}")) << resposta;
        EXPECT_TRUE(sessao.erro);
        EXPECT_FALSE(sessao.viagemFaturada);
        EXPECT_TRUE(base.gravados.isEmpty());
        EXPECT_EQ(base.logs.last(), "InserirViagem|0|InserirViagem Romaneio: 501|501|999|Falha");
    }
    // Lines of both passes are kept, and the second pass adds two after this one, so the first
    // refusal's text stands third from the end.
    EXPECT_EQ(linhas[linhas.size() - 3], R"(R:["placa sem rastreador"])");
}

TEST_F(Trafegus, ViagemComRespostaDeErroHttpLevanta)
{
    Responde({{401, R"({"mensagem":["x"]})"}});
    EXPECT_THROW(operacoes.InserirViagem("{}"), platform::Exception);
    // On an HTTP error the body's mensagem is not shown, and the text ends after the dash. The
    // call raises instead of setting a result, with 401 left in the session.
    EXPECT_EQ(linhas.last(), "R:Atenção! Falha no Envio de Viagem - ");
    EXPECT_EQ(sessao.statusCode, 401);
    EXPECT_EQ(sessao.recurso, "enviarViagem");
    EXPECT_FALSE(sessao.viagemFaturada);
}
