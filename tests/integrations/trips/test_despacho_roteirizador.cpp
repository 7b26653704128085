// Buttons on the route planner's layout against a fake service: refused
// states send nothing, "Envia" confirms then asks the release, "Resolve"
// and "Cancela" go by the status read at the start, a failure becomes the
// handler's line and log row.
#include "src/integrations/trips/DespachoRoteirizador.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Keeps in memory what the action would store: the load's statuses in the order written, and each
// log row flattened to resource|identifier|reply|status code.
class Base : public BaseRoteirizador {
public:
    explicit Base(std::string url) : url_(std::move(url)) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        RecursoIntegracao r;
        r.usuario = "u";
        r.senha = "s";
        // Upper case on purpose of the checks: a log row holding "liberarViagem" took its name
        // from elsewhere, while "CONSULTALIBERACAOVIAGEM" can only come from the resource looked
        // up here.
        r.nomeRecurso = nome.toUpper();
        // The confirmation address is used as it is; the others end in a placeholder that the
        // action fills with the route id, so "/liberarViagem/:idRoute" is requested as
        // "/liberarViagem/R-7".
        r.url = QString::fromStdString(url_) + "/" + nome + (nome == "confirmarCarregamento" ? "" : "/:idRoute");
        return r;
    }
    void GravaStatusRomaneio(int status) override { status_ << status; }
    void GravaLog(const RegistroLogViagem& r) override
    {
        logs << r.nomeRecurso + "|" + r.identificador + "|" + r.jsonRetorno + "|" + QString::number(r.statusCode);
    }
    QList<int> status_;
    QStringList logs;

private:
    std::string url_;
};

class DespachoP : public ::testing::Test {
protected:
    // base needs the address of a running server, so servidor has to stay declared before it:
    // members are built in declaration order, whatever the initializer list says.
    DespachoP() : base(servidor.Url())
    {
        sessao.layout = "P";
        sessao.idApi = 4;
        sessao.sequencialRomaneio = 501;
        sessao.accessToken = "tok";
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : "") + texto;
        };
        acao.estado.layout = "P";
        acao.estado.possuiApi = true;
        acao.estado.possuiPoi = true;
        acao.estado.acao = "Envia";
        acao.idRota = "R-7";
        // The two route ids differ so that a mix-up shows: R-7 belongs in the request paths, R-5
        // in the body of the confirmation.
        acao.idRotaPois = "R-5";
        acao.pois = {"P1", "P2"};
        acao.autentica = [] { return true; };
    }
    // Replies are served in order and the last one repeats: with two, the requests get the first,
    // the second, the second again. The list must have at least one entry. Each call installs a
    // new counter starting at 0.
    void Responde(std::vector<ServidorFalso::Resposta> respostas)
    {
        servidor.responde = [respostas, n = size_t(0)](const PedidoRecebido&) mutable {
            return respostas[std::min(n++, respostas.size() - 1)];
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
    AcaoRoteirizador acao;
    QStringList linhas;
};

}  // namespace

TEST_F(DespachoP, EnviaConfirmaELiberaNaOrdem)
{
    // The confirmation is accepted with 200 and the release with 202; the two calls do not share a
    // success code.
    Responde({{200, "{}"}, {202, "{}"}});
    ExecutaAcaoRoteirizador(sessao, base, acao);
    EXPECT_EQ(Caminhos(), (std::vector<std::string>{"POST /confirmarCarregamento",
                                                    "POST /consultarliberacaoViagem/R-7"}));
    // Status 1 is stored once the confirmation passes and 2 once the release is accepted, so a
    // failure in between leaves the load at 1.
    EXPECT_EQ(base.status_, QList<int>({1, 2}));
    EXPECT_EQ(linhas.first(), "Integração Monitoramento de Viagens..");
    EXPECT_EQ(servidor.Recebidos()[0].corpo, R"([{"idRoute":"R-5","pois":["P1","P2"]}])");
}

TEST_F(DespachoP, LiberacaoRespondida200DeixaStatus1ELogaFalha)
{
    // A 200 is a success for the confirmation but not for the release, so the second status is not
    // written.
    Responde({{200, "{}"}, {200, R"({"msg":"x"})"}});
    ExecutaAcaoRoteirizador(sessao, base, acao);
    EXPECT_EQ(base.status_, QList<int>({1}));
    ASSERT_EQ(base.logs.size(), 2);
    // The silent abort gives an empty text; the row goes to the failing resource.
    EXPECT_EQ(base.logs[1], "liberarViagem|Liberação de Viagem Pendente||200");
}

TEST_F(DespachoP, ConfirmacaoRecusadaNaoPedeLiberacao)
{
    Responde({{400, R"({"erro":"rota"})"}});
    ExecutaAcaoRoteirizador(sessao, base, acao);
    // The refused confirmation ends the action: no release request follows and the load keeps its
    // status.
    EXPECT_EQ(servidor.Recebidos().size(), 1u);
    EXPECT_TRUE(base.status_.isEmpty());
    ASSERT_EQ(base.logs.size(), 1);
    // Only the resource and the identifier are pinned, since the rest of the row depends on how
    // the reply is rendered.
    EXPECT_TRUE(base.logs[0].startsWith("confirmarCarregamento|Confirmação de Careregamento Pendente|")) << base.logs[0].toStdString();
}

TEST_F(DespachoP, ResolveECancelaPeloStatusLido)
{
    // Columns are button, status read, reply, expected request and status stored. "Resolve"
    // depends on the status: from 1 it posts the release, from 2 it consults it and moves to 3
    // when the reply says DONE. "Cancela" from 3 goes back to 0 on REVERTED.
    const std::tuple<const char*, int, ServidorFalso::Resposta, std::string, QList<int>> casos[] = {
        {"Resolve", 1, {202, "{}"}, "POST /liberarViagem/R-7", {2}},
        {"Resolve", 2, {200, R"({"status":"DONE"})"}, "GET /consultaliberacaoViagem/R-7", {3}},
        {"Cancela", 3, {200, R"({"status":"REVERTED"})"}, "POST /reverterliberacaoViagem/R-7", {0}},
    };
    for (const auto& [botao, status, resposta, caminho, gravados] : casos) {
        // The server keeps every request since the test began, so each case checks that the list
        // grew by one and looks at its last entry.
        const size_t antes = servidor.Recebidos().size();
        base.status_.clear();
        // Replaces the responder, so the case's own reply is served from the start.
        Responde({resposta});
        acao.estado.acao = botao;
        acao.estado.status = status;
        ExecutaAcaoRoteirizador(sessao, base, acao);
        const std::vector<std::string> c = Caminhos();
        ASSERT_EQ(c.size(), antes + 1) << botao << status;
        EXPECT_EQ(c.back(), caminho) << botao << status;
        EXPECT_EQ(base.status_, gravados) << botao << status;
    }
}

TEST_F(DespachoP, EstadosRecusadosNaoEnviamNada)
{
    const std::tuple<const char*, int, QString> casos[] = {
        {"Envia", 3, "R:Viagem Liberada"},
        {"Envia", 2, "R:Viagem em Liberação, utilize a opção Resolve"},
        {"Resolve", 0, "R:Atenção, viagem não enviada, utilize o botão Envia"},
        {"Cancela", 1, "R:Atenção viagem não liberada!"},
    };
    for (const auto& [botao, status, linha] : casos) {
        linhas.clear();
        acao.estado.acao = botao;
        acao.estado.status = status;
        ExecutaAcaoRoteirizador(sessao, base, acao);
        // Comparing the whole list also shows that the opening line of a normal run is not printed
        // for a refused state.
        EXPECT_EQ(linhas, QStringList({linha})) << botao << status;
        EXPECT_TRUE(sessao.erro);
    }
    // Checked once after the loop because requests and rows accumulate: one from whichever case
    // would show here.
    EXPECT_TRUE(servidor.Recebidos().empty());
    EXPECT_TRUE(base.logs.isEmpty());
}

TEST_F(DespachoP, PedidoSemRotaRecusaEnvia)
{
    // An order without a route id is enough to refuse the send, although route, API and login are
    // all in place.
    acao.estado.pedidoSemRota = QString("1234");
    ExecutaAcaoRoteirizador(sessao, base, acao);
    // The trailing space is part of the message.
    EXPECT_EQ(linhas, QStringList({"R:Atenção, pedido 1234 não possui id de monitoramento informado "}));
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(DespachoP, ServicoForaDoArViraLinhaELogSemEscapar)
{
    // A separate base pointing at a port where nothing listens; its rows stay apart from those of
    // the fixture's base.
    Base semServico("http://127.0.0.1:" + std::to_string(ServidorFalso::PortaFechada()));
    acao.estado.acao = "Resolve";
    // Status 2 makes "Resolve" consult the release, which is why that resource is the one expected
    // in the row.
    acao.estado.status = 2;
    EXPECT_NO_THROW(ExecutaAcaoRoteirizador(sessao, semServico, acao));
    ASSERT_EQ(semServico.logs.size(), 1);
    // Buttons other than "Envia" log to the last resource looked up.
    EXPECT_TRUE(semServico.logs[0].startsWith("CONSULTALIBERACAOVIAGEM|")) << semServico.logs[0].toStdString();
}
