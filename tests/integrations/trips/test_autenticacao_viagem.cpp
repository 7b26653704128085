// The login before an action: missing resource, Basic for "T", the bearer
// token reused for two hours, and a failed token request.
#include "src/integrations/trips/AutenticacaoMonitoramento.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Runs Autenticacao on a session and checks which way it takes: abort, Basic credentials, a stored
// token, or a request for a new one. The session's layout picks the scheme, and the token and time
// stored by Api decide whether a request is needed. The clock is pinned, so ages can be checked to
// the second. Results are read from the session, the server's requests, the screen lines and the
// tables, where the log must hold masked secrets only.
class AutenticacaoViagem : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // Ages are counted from 10:00:00, so the two-hour limit falls exactly on 08:00:00, and a
        // renewed token is stamped with this same time.
        platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 0)));
        sessao.idApi = 7;
        sessao.sequencialRomaneio = 501;
        sessao.layout = "P";
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << (cor == CorLinha::Vermelho ? "R:" : "") + texto;
        };
    }

    // Left out of SetUp because one test needs both rows absent. The ponteiro is the time the
    // token was obtained, as dd/MM/yyyy HH:mm:ss text.
    void Api(const char* token, const char* ponteiro)
    {
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio, token) "
                        "VALUES (7, 'ROTEIRIZADOR', '%1', 'usu', 'segredo', 'op1', '%2')")
                    .arg(QString::fromStdString(servidor.Url()), token));
        Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                        "stored_procedure, ponteiro_integracao) VALUES (70, 7, 'authenticate', '/login', '%1')")
                    .arg(ponteiro));
    }

    // Rows are joined by ' # ', so a second log row would show up in the exact comparisons.
    QString Log()
    {
        return Valor("SELECT string_agg(identificador || '|' || situacao || '|' || json_envio || '|' || json_retorno, "
                     "' # ' ORDER BY id_integracao_log) FROM korva_mat.integracao_log");
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    QStringList linhas;
};

}  // namespace

// Api is not called, so neither the service nor its login resource exists. The failure writes both
// red lines, marks the session as failed and aborts before any request.
TEST_F(AutenticacaoViagem, SemRecursoDuasLinhasEAbortoSilencioso)
{
    EXPECT_THROW(Autenticacao(sessao), platform::EAbort);
    EXPECT_EQ(linhas, QStringList({"R:Atenção, recurso login não parametrizado no Console de Integração",
                                   "R:Atenção, recurso Authenticate não parametrizado na API 7, verifique no console de "
                                   "Integração."}));
    EXPECT_EQ(sessao.statusCode, 999);
    EXPECT_EQ(sessao.identificador, "Recurso Pendente");
    EXPECT_TRUE(sessao.erro);
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(AutenticacaoViagem, ErroDeAcaoAnteriorAbortaSemPedido)
{
    // Both rows exist, so the abort can come only from the flag set next.
    Api("", "");
    sessao.erro = true;
    EXPECT_THROW(Autenticacao(sessao), platform::EAbort);
    // No line is added, because the earlier failure is what set the flag. A session must have erro
    // cleared before it can log in again.
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(servidor.Recebidos().empty());
}

// The session starts without credentials here, so the values checked come from the service's row;
// no login request is made.
TEST_F(AutenticacaoViagem, LayoutTUsaBasicSemPedirToken)
{
    Api("", "");
    sessao.layout = "T";
    EXPECT_TRUE(Autenticacao(sessao));
    EXPECT_EQ(sessao.usuarioBasic, "usu");
    EXPECT_EQ(sessao.senhaBasic, "segredo");
    EXPECT_TRUE(servidor.Recebidos().empty());
}

// The token is exactly two hours old, and the limit is inclusive: 08:00:00 is still reused at
// 10:00:00.
TEST_F(AutenticacaoViagem, TokenReusadoDentroDeDuasHoras)
{
    Api("tok-antigo", "10/03/2026 08:00:00");
    EXPECT_TRUE(Autenticacao(sessao));
    EXPECT_EQ(sessao.accessToken, "tok-antigo");
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(AutenticacaoViagem, TokenVencidoPedeOutroEGuardaMascarado)
{
    // Two hours and one second old, the first second past the limit.
    Api("tok-antigo", "10/03/2026 07:59:59");
    servidor.responde = [](const PedidoRecebido&) {
        return ServidorFalso::Resposta{200, R"({"token":"tok-novo","validade":7200})"};
    };
    EXPECT_TRUE(Autenticacao(sessao));
    EXPECT_EQ(sessao.accessToken, "tok-novo");
    ASSERT_EQ(servidor.Recebidos().size(), 1u);
    EXPECT_EQ(servidor.Recebidos()[0].caminho, "/login");
    // The password travels in "uuid" and the domain in "operationCode"; the text is compared
    // whole, so field order matters too.
    EXPECT_EQ(servidor.Recebidos()[0].corpo, R"({"operationCode":"op1","userCode":"usu","uuid":"segredo"})");
    EXPECT_EQ(Valor("SELECT token FROM korva_mat.integracao_api"), "tok-novo");
    // The log masks the password sent and the token received, while the request and the service's
    // row hold the real values.
    EXPECT_EQ(Log().toStdString(), R"(Atualização Token INCLUSÃO|Integração Concluida|{"operationCode":"op1","userCode":"usu","uuid":"********"}|{"token":"********","validade":7200})");
    // The new stamp starts the next two hours, so this token would be reused up to 12:00:00.
    EXPECT_EQ(Valor("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso"), "10/03/2026 10:00:00");
}

TEST_F(AutenticacaoViagem, LayoutXMandaCamposDeFormulario)
{
    Api("", "");
    sessao.layout = "X";
    // The '&' would split a form field, so it shows that the token is taken whole from the JSON
    // reply.
    servidor.responde = [](const PedidoRecebido&) { return ServidorFalso::Resposta{200, R"({"access_token":"a&b"})"}; };
    EXPECT_TRUE(Autenticacao(sessao));
    EXPECT_EQ(sessao.accessToken, "a&b");
    ASSERT_EQ(servidor.Recebidos().size(), 1u);
    EXPECT_EQ(servidor.Recebidos()[0].corpo, "password=segredo&username=usu&grant_type=password");
    // Form fields are not copied to the log, which records an empty object as the JSON sent.
    EXPECT_EQ(Log().toStdString(), R"(Atualização Token INCLUSÃO|Integração Concluida|{}|{"access_token":"********"})");
}

TEST_F(AutenticacaoViagem, RespostaSemTokenFalhaComLinhaELog999)
{
    // A 200 without a token, a 200 that is not JSON, and a 503 that does contain a token: the
    // status must be good and the token present.
    const std::pair<int, const char*> casos[] = {
        {200, R"({"mensagem":"usuario invalido"})"},
        {200, "não é json"},
        {503, R"({"token":"x"})"},
    };
    for (const auto& [status, corpo] : casos) {
        // Api inserts the fixed ids 7 and 70 on every round, so the old rows must go first.
        Executa("TRUNCATE korva_mat.integracao_api, korva_mat.integracao_recurso, korva_mat.integracao_log");
        Api("", "");
        linhas.clear();
        // The previous case leaves this true, and Autenticacao would then throw instead of
        // returning false.
        sessao.erro = false;
        // Plain copies for the lambda, since structured bindings cannot be captured before C++20.
        const std::string resposta = corpo;
        const int codigo = status;
        servidor.responde = [resposta, codigo](const PedidoRecebido&) { return ServidorFalso::Resposta{codigo, resposta}; };
        EXPECT_FALSE(Autenticacao(sessao)) << corpo;
        EXPECT_TRUE(sessao.erro);
        EXPECT_EQ(sessao.statusCode, status);
        EXPECT_EQ(sessao.identificador, "Validação Token Pendente");
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_TRUE(linhas[0].startsWith("R:Erro ao executar ")) << linhas[0].toStdString();
        // The red line quotes the reply, so the token of the third case must not appear in it.
        EXPECT_FALSE(linhas[0].contains("\"x\""));
        EXPECT_EQ(Valor("SELECT identificador || '|' || situacao FROM korva_mat.integracao_log").toStdString(),
                  "Atualização Token Falha INCLUSÃO|Integração Pendente (Falha)");
        EXPECT_EQ(Valor("SELECT coalesce(token, '') FROM korva_mat.integracao_api"), "");
    }
    // linhas still holds the last case, the 503, whose token is shown masked.
    EXPECT_EQ(linhas[0], "R:Erro ao executar {\"token\":\"********\"}");
}

TEST_F(AutenticacaoViagem, RespostaProfundaDoLoginERecusadaComSuaLinhaEUmLog)
{
    Api("", "");
    std::string profunda;
    // Opens 100000 objects and closes none, 500000 characters in all, far past the 64 levels
    // accepted.
    for (int i = 0; i < 100000; ++i)
        profunda += "{\"a\":";
    servidor.responde = [&](const PedidoRecebido&) { return ServidorFalso::Resposta{200, profunda}; };
    EXPECT_FALSE(Autenticacao(sessao));
    EXPECT_TRUE(sessao.erro);
    EXPECT_EQ(sessao.identificador, "Validação Token Pendente");
    // The refusal gets its own line, and the usual error line follows with no reply text after it.
    EXPECT_EQ(linhas, QStringList({"R:A resposta do serviço tem mais de 64 níveis e não foi lida.", "R:Erro ao executar "}));
    // The count is part of the text, so both screen lines must still result in a single log row.
    EXPECT_EQ(Valor("SELECT count(*) || ':' || min(identificador) || '|' || min(situacao) FROM korva_mat.integracao_log")
                  .toStdString(),
              "1:Atualização Token Falha INCLUSÃO|Integração Pendente (Falha)");
    EXPECT_EQ(Valor("SELECT coalesce(token, '') FROM korva_mat.integracao_api"), "");
}
