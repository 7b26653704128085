// The route planner's release against a fake on 127.0.0.1: confirmation,
// release, consult and revert move the load list's status.
#include "src/integrations/trips/OperacoesRoteirizador.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Plays the database for the route planner's tests: it gives every resource an address on the
// local server and records the load list statuses and log rows written. The fixture connects it to
// a session and the operations under test, queues replies and keeps the shown lines. Each test
// then compares statuses, rows and lines, which together show how far an operation got before it
// succeeded or failed.
class Base : public BaseRoteirizador {
public:
    explicit Base(std::string url) : url_(std::move(url)) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        RecursoIntegracao r;
        r.usuario = "u";
        r.senha = "s";
        // Upper case still counts as the same name; "OUTRO" is what makes the operation stop with
        // a pending resource.
        r.nomeRecurso = nomeDiferente ? QString("OUTRO") : nome.toUpper();
        // Each address ends in the ":idRoute" placeholder, which the operation replaces with the
        // route id, as in "/liberarViagem/9".
        r.url = QString::fromStdString(url_) + "/" + nome + "/:idRoute";
        return r;
    }
    void GravaStatusRomaneio(int status) override { status_ << status; }
    void GravaLog(const RegistroLogViagem& r) override
    {
        // The third field is the text that was sent, not a key. For calls without a body the tests
        // expect the address there.
        logs << r.nomeRecurso + "|" + r.identificador + "|" + r.jsonEnvio + "|" + QString::number(r.statusCode);
    }
    QList<int> status_;
    QStringList logs;
    bool nomeDiferente = false;

private:
    std::string url_;
};

class Roteirizador : public ::testing::Test {
protected:
    // base needs the server's address and operacoes works on sessao and base, so these members
    // must stay declared in this order, whatever the order of this list.
    Roteirizador() : base(servidor.Url()), operacoes(sessao, base)
    {
        sessao.layout = "P";
        sessao.idApi = 4;
        sessao.sequencialRomaneio = 501;
        sessao.accessToken = "tok";
        // Each shown line is kept with a mark of its colour: R: red, V: green, D: highlight, none for black.
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            const char* marca = cor == CorLinha::Vermelho ? "R:"
                : cor == CorLinha::Verde                  ? "V:"
                : cor == CorLinha::Destaque               ? "D:"
                                                          : "";
            linhas << QString(marca) + texto;
        };
    }
    void Responde(std::vector<ServidorFalso::Resposta> respostas)
    {
        // The counter lives in the lambda, so each call to Responde starts from the first reply.
        // The last reply repeats, and the list must not be empty.
        servidor.responde = [respostas, n = size_t(0)](const PedidoRecebido&) mutable {
            return respostas[std::min(n++, respostas.size() - 1)];
        };
    }
    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    Base base;
    OperacoesRoteirizador operacoes;
    QStringList linhas;
};

}  // namespace

TEST_F(Roteirizador, ConfirmacaoEntaoLiberacao)
{
    // The two steps are answered with different codes: 200 for the confirmation and 202 for the
    // release.
    Responde({{200, "{}"}, {202, "{}"}});
    EXPECT_TRUE(operacoes.ConfirmarCarregamento("confirmarCarregamento", "R-7", {"P1", "P2", "P3"}));
    EXPECT_EQ(linhas.join('\n').toStdString(), "Enviando Carregamento dos Pedidos\n"
                                               "V:Carregamento de Pedidos confirmado");
    linhas.clear();
    EXPECT_TRUE(operacoes.LiberarViagem("consultarliberacaoViagem", "R-7"));
    EXPECT_EQ(linhas.join('\n').toStdString(), "Enviando Liberação de Viagem\n"
                                               "D:Liberação de Viagem enviada, utilize o botão Resolve para verificar "
                                               "se a Viagem foi Liberada pelo sistema de monitoramento");
    // The confirmation moves the load list to status 1 and the release to status 2, in that order.
    EXPECT_EQ(base.status_, QList<int>({1, 2}));
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 2u);
    // The raw text is compared, so the array around the single route and the order of the members
    // count too.
    EXPECT_EQ(recebidos[0].corpo, R"([{"idRoute":"R-7","pois":["P1","P2","P3"]}])");
    EXPECT_EQ(recebidos[0].autorizacao, "Bearer tok");
    EXPECT_EQ(recebidos[1].caminho, "/consultarliberacaoViagem/R-7");
    ASSERT_EQ(base.logs.size(), 2);
    EXPECT_EQ(base.logs[0].toStdString(), "confirmarCarregamento|Confirmação de Careregamento Concluído|"
                                          R"([{"idRoute":"R-7","pois":["P1","P2","P3"]}])"
                                          "|200");
    // The release's log row holds the full address with the route id filled in, and the status
    // 202.
    EXPECT_EQ(base.logs[1].toStdString(), "consultarliberacaoViagem|Liberação de Viagem Concluído|" + servidor.Url()
                                              + "/consultarliberacaoViagem/R-7|202");
}

// A release answered with 200 is a failure, although 200 is a success for the confirmation: it
// aborts, writes no status or row, and shows the reply in red.
TEST_F(Roteirizador, LiberacaoRespondida200FalhaESegue1)
{
    Responde({{200, R"({"msg":"aceito"})"}});
    EXPECT_THROW(operacoes.LiberarViagem("liberarViagem", "9"), platform::EAbort);
    EXPECT_TRUE(base.status_.isEmpty());
    EXPECT_TRUE(base.logs.isEmpty());
    EXPECT_EQ(sessao.statusCode, 200);
    EXPECT_EQ(sessao.recurso, "liberarViagem");
    // For this call the session's sent text is the address after a fixed prefix, so a failure
    // still shows what was called.
    EXPECT_EQ(sessao.jsonEnvio.toStdString(), "Apenas url: " + servidor.Url() + "/liberarViagem/9");
    EXPECT_EQ(linhas.last().toStdString(), R"(R:Atenção! Falha na Liberação da Viagem - {"msg":"aceito"})");
}

TEST_F(Roteirizador, ConsultaEReversaoPeloStatusDaResposta)
{
    const std::string url = servidor.Url() + "/consultaliberacaoViagem/9";
    // reply, returns normally, statuses written, last line shown, log row written ("" for none)
    const std::tuple<const char*, bool, QList<int>, std::string, std::string> casos[] = {
        {R"({"status":"DONE"})", true, {3}, "V:Processo de Liberação de Viagem Concluído",
         "consultaliberacaoViagem|Processo de Liberação de Viagem Concluído|" + url + "|200"},
        {R"({"status":"PENDING"})", true, {}, "D:Processo de Liberação Viagem pendente no Pathfind", ""},
        {R"({"status":""})", true, {}, "D:Processo de Liberação Viagem pendente no Pathfind", ""},
        {R"({"dados":{"status":"DONE"}})", false, {},
         R"(R:Atenção! Falha na Liberação da Viagem - {"dados":{"status":"DONE"}})", ""},
        {"não é json", false, {}, "R:Atenção! Falha na Liberação da Viagem - não é json", ""},
    };
    for (const auto& [resposta, ok, status, ultimaLinha, log] : casos) {
        // The fixture lives through the whole loop, so what the previous case wrote has to be
        // emptied first.
        base.status_.clear();
        base.logs.clear();
        linhas.clear();
        Responde({{200, resposta}});
        if (ok)
            EXPECT_TRUE(operacoes.ConsultarLiberacaoViagem("consultaliberacaoViagem", "9")) << resposta;
        else
            EXPECT_THROW(operacoes.ConsultarLiberacaoViagem("consultaliberacaoViagem", "9"), platform::EAbort) << resposta;
        EXPECT_EQ(base.status_, status) << resposta;
        EXPECT_EQ(base.logs.join('\n').toStdString(), log) << resposta;
        ASSERT_EQ(linhas.size(), 2) << resposta;
        EXPECT_EQ(linhas.first().toStdString(), "Consultando Liberação de Viagem") << resposta;
        EXPECT_EQ(linhas.last().toStdString(), ultimaLinha) << resposta;
    }

    base.status_.clear();
    base.logs.clear();
    linhas.clear();
    Responde({{200, R"({"status":"REVERTED"})"}});
    EXPECT_TRUE(operacoes.ReverterLiberacaoViagem("reverterliberacaoViagem", "9"));
    // A revert takes the load list back to status 0.
    EXPECT_EQ(base.status_, QList<int>({0}));
    EXPECT_EQ(linhas.join('\n').toStdString(), "Cancelando Liberação de Viagem\nV:Liberação de Viagem Cancelada");
    ASSERT_EQ(base.logs.size(), 1);
    EXPECT_EQ(base.logs[0].toStdString(), "reverterliberacaoViagem|Processo de Cancelamento da Liberação de Viagem "
                                          "Concluído|" + servidor.Url() + "/reverterliberacaoViagem/9|200");
    // Only the rows are cleared. status_ keeps its single 0, so the last check on it shows that
    // neither failed revert below wrote a status.
    base.logs.clear();
    Responde({{409, R"({"status":"LOCKED"})"}});
    // A 409 returns true and shows the code and the reply in red, while the 500 below returns
    // false. Neither writes a log row.
    EXPECT_TRUE(operacoes.ReverterLiberacaoViagem("reverterliberacaoViagem", "9"));
    EXPECT_EQ(linhas.last().toStdString(), R"(R:statuscode: 409 error: {"status":"LOCKED"})");
    EXPECT_TRUE(base.logs.isEmpty());
    Responde({{500, "x"}});
    EXPECT_FALSE(operacoes.ReverterLiberacaoViagem("reverterliberacaoViagem", "9"));
    EXPECT_EQ(base.status_, QList<int>({0}));
    EXPECT_TRUE(base.logs.isEmpty());
}

// A resource under another name stops the release before any request is sent, so the 999 is set
// locally and does not come from the service.
TEST_F(Roteirizador, RecursoDeOutroNomeAbortaSemPedido)
{
    base.nomeDiferente = true;
    EXPECT_THROW(operacoes.LiberarViagem("liberarViagem", "9"), platform::EAbort);
    EXPECT_EQ(sessao.identificador, "Recurso Pendente");
    EXPECT_EQ(sessao.statusCode, 999);
    EXPECT_TRUE(servidor.Recebidos().empty());
}
