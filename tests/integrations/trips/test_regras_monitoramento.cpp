// Trip monitoring: the checks before an action, the token's life, the JSON
// lookup and the texts of the log and of failed replies.
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"

#include "src/foundation/core/JsonResposta.h"

#include <gtest/gtest.h>

using namespace korva::integracoes::viagens;

namespace {

// Expected lines are compared whole, so a changed word or comma in the checks must be changed here
// too. The texts hold UTF-8 and go through fromUtf8 before they are joined with others.
const char* const Api =
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
    "Comerciais, aba Sistema Monitoramento";
const char* const Pgr =
    "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
    "Parâmetros Comerciais, aba Sistema Monitoramento";

// Gives a state with API and PGR in place, so that whatever the checks report comes from the
// status and the action. Tests then take away one field at a time.
EstadoValidacao Trafegus(int status, const char* acao)
{
    EstadoValidacao e;
    e.layout = QStringLiteral("T");
    e.acao = QString::fromUtf8(acao);
    e.status = status;
    e.possuiApi = true;
    e.possuiPgr = true;
    return e;
}

// Starts from the other layout's state and adds the point of interest. pedidoSemRota stays unset,
// which means that no order lacks a route; pedidoReferencia is the order named when the point of
// interest is missing.
EstadoValidacao Roteirizador(int status, const char* acao)
{
    EstadoValidacao e = Trafegus(status, acao);
    e.layout = QStringLiteral("P");
    e.possuiPoi = true;
    e.pedidoReferencia = QStringLiteral("1234");
    return e;
}

QString Linhas(const EstadoValidacao& e)
{
    // No failure gives an empty string, and several are joined with a bar in the order they were
    // found.
    return ValidaParametrizacao(e).join(QStringLiteral(" | "));
}

}  // namespace

TEST(ChecagemAcao, TabelaDeStatusEAcoesPorLayout)
{
    struct Caso {
        EstadoValidacao estado;
        const char* linhas;
    };
    // The same number means different things per layout: status 3 is a cancelled trip under T but
    // a released one under P, where Cancela is then allowed. Status 1 refuses Envia under T and
    // Cancela under P. Some texts differ by a comma alone, as the two for a cancelled trip do.
    const Caso casos[] = {
        {Trafegus(0, "Envia"), ""},
        {Trafegus(1, "Envia"), "Atenção Viagem Agendada, utilize a opção resolve!"},
        {Trafegus(1, "Resolve"), ""},
        {Trafegus(1, "Cancela"), ""},
        {Trafegus(2, "Envia"), "Atenção Viagem Enviada!"},
        {Trafegus(2, "Resolve"), ""},
        {Trafegus(3, "Envia"), "Atenção Viagem Cancelada"},
        {Trafegus(3, "Resolve"), "Atenção Viagem Cancelada"},
        {Trafegus(3, "Cancela"), "Atenção, Viagem Cancelada"},
        {Trafegus(0, "Resolve"), "Atenção, viagem não enviada, utilize o botão Envia"},
        {Roteirizador(0, "Envia"), ""},
        {Roteirizador(0, "Resolve"), "Atenção, viagem não enviada, utilize o botão Envia"},
        {Roteirizador(1, "Cancela"), "Atenção viagem não liberada!"},
        {Roteirizador(3, "Cancela"), ""},
        {Roteirizador(3, "Envia"), "Viagem Liberada"},
        {Roteirizador(3, "Resolve"), "Viagem Liberada"},
        {Roteirizador(2, "Envia"), "Viagem em Liberação, utilize a opção Resolve"},
        {Roteirizador(2, "Resolve"), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Linhas(c.estado), QString::fromUtf8(c.linhas))
            << c.estado.layout.toStdString() << " " << c.estado.status << " " << c.estado.acao.toStdString();
}

TEST(ChecagemAcao, FalhasSeAcumulamNaOrdem)
{
    // Two faults at once, PGR missing and trip already scheduled, show that a failure does not end
    // the checks and that the PGR line comes first.
    EstadoValidacao semPgr = Trafegus(1, "Envia");
    semPgr.possuiPgr = false;
    EXPECT_EQ(Linhas(semPgr), QString::fromUtf8(Pgr) + " | Atenção Viagem Agendada, utilize a opção resolve!");

    // Without API the PGR check is not made; the status checks still are.
    EstadoValidacao semApi = semPgr;
    semApi.possuiApi = false;
    semApi.status = 3;
    semApi.acao = QStringLiteral("Cancela");
    EXPECT_EQ(Linhas(semApi), QString::fromUtf8(Api) + " | Atenção, Viagem Cancelada");

    // Nothing but layout and action is set, so the API is missing by default. Layout X is checked
    // for the API, and not for the PGR, whose absence brings no line.
    EstadoValidacao ravex;
    ravex.layout = QStringLiteral("X");
    ravex.acao = QStringLiteral("Resolve");
    EXPECT_EQ(Linhas(ravex), QString::fromUtf8(Api));
    ravex.possuiApi = true;
    EXPECT_TRUE(ValidaParametrizacao(ravex).isEmpty()) << "the trip-not-sent check is not made for X";

    // For a layout outside T, P and X the missing API brings no line, yet the trip-not-sent check
    // still applies.
    EstadoValidacao outro;
    outro.layout = QStringLiteral("R");
    outro.acao = QStringLiteral("Resolve");
    EXPECT_EQ(Linhas(outro), "Atenção, viagem não enviada, utilize o botão Envia");
}

TEST(ChecagemAcao, RoteirizadorRotaEPontoDeInteresse)
{
    // Status 0 with Envia passes the status checks, so the order without route is the single
    // failure. The expected text ends in a space.
    EstadoValidacao semRota = Roteirizador(0, "Envia");
    semRota.pedidoSemRota = QStringLiteral("1234");
    EXPECT_EQ(Linhas(semRota), "Atenção, pedido 1234 não possui id de monitoramento informado ");

    // The route-id check runs even after an earlier failure.
    semRota.possuiApi = false;
    EXPECT_EQ(Linhas(semRota), QString::fromUtf8(Api) + " | Atenção, pedido 1234 não possui id de monitoramento informado ");

    EstadoValidacao semPoi = Roteirizador(0, "Envia");
    semPoi.possuiPoi = false;
    EXPECT_EQ(Linhas(semPoi), "Atenção, pedido 1234 não possui poi de monitoramento informado ");
    // ...but the point-of-interest check only when all others passed.
    semPoi.status = 2;
    EXPECT_EQ(Linhas(semPoi), "Viagem em Liberação, utilize a opção Resolve");
}

TEST(ValidadeToken, DuasHorasDesdeOUltimoLogDoLogin)
{
    // The limit itself still counts as valid: 7200 seconds after the pointer the token passes, at
    // 7201 it is refused.
    const QDateTime inicio(QDate(2026, 3, 10), QTime(8, 0, 0));
    const QString ponteiro = FormataPonteiro(inicio);
    EXPECT_EQ(ponteiro, "10/03/2026 08:00:00");
    EXPECT_TRUE(TokenValido("abc", ponteiro, inicio.addSecs(119 * 60)));
    EXPECT_TRUE(TokenValido("abc", ponteiro, inicio.addSecs(120 * 60)));
    EXPECT_FALSE(TokenValido("abc", ponteiro, inicio.addSecs(120 * 60 + 1)));
    EXPECT_FALSE(TokenValido("", ponteiro, inicio));
    // A token of blanks is as good as none. An empty pointer, or one not in the dd/MM/yyyy
    // hh:mm:ss form, also makes the token invalid, whatever its age.
    EXPECT_FALSE(TokenValido("  ", ponteiro, inicio));
    EXPECT_FALSE(TokenValido("abc", "", inicio));
    EXPECT_FALSE(TokenValido("abc", "2026-03-10", inicio));
}

TEST(BuscaJson, PrimeiroMembroNaoVazioEmProfundidade)
{
    // Names match without regard to case or outer spaces, and empty or null values are passed over
    // for a deeper match. Arrays are narrow: the first element alone is looked into, and an array
    // met before the member ends the search, so {"lista":[],"codigo":"3"} gives nothing. An array
    // at the root gives nothing either.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"codigo":"7"})", "7"},
        {R"({"dados":{"codigo":12}})", "12"},
        {R"({"lista":[{"codigo":"5"},{"codigo":"6"}]})", "5"},
        {R"({"lista":[{"nome":"a"},{"codigo":"6"}]})", ""},
        {R"({" Codigo ":"8"})", "8"},
        {R"({"codigo":"","outro":{"codigo":"9"}})", "9"},
        {R"({"codigo":null,"x":{"CODIGO":true}})", "true"},
        {R"({"lista":[1,2],"codigo":"3"})", ""},
        {R"({"lista":[],"codigo":"3"})", ""},
        {R"([{"codigo":"1"}])", ""},
        {"não é json", ""},
        {R"({"nome":"João","codigo":"4"})", "4"},
        {R"({"nome":"João"})", ""},
    };
    for (const auto& [json, esperado] : casos)
        EXPECT_EQ(getCamposJsonString(QString::fromUtf8(json), "codigo"), QString::fromUtf8(esperado)) << json;
    // An accented letter comes back as a question mark, so this lookup suits codes and not names.
    EXPECT_EQ(getCamposJsonString(R"({"nome":"João"})", "nome"), "Jo?o");
}

namespace {

// Wraps folha in the given number of objects. When folha is itself an object it adds a level, so
// 63 wrappers make the 64 that are still read and 64 wrappers make 65.
QString Aninhado(int niveis, const QString& folha)
{
    return QString("{\"a\":").repeated(niveis) + folha + QString(niveis, u'}');
}

}  // namespace

TEST(BuscaJson, SessentaEQuatroNiveisSaoLidosMaisFundoERecusado)
{
    // The member sits at the 64th level: found, walked without recursion.
    EXPECT_EQ(getCamposJsonString(Aninhado(63, R"({"codigo":"fundo"})"), "codigo"), "fundo");
    // The second text opens 100000 objects and closes none. It must be refused for its depth like
    // the first, not taken for unreadable JSON, which would give an empty result.
    for (const QString& profundo : {Aninhado(64, R"({"codigo":"1"})"), QString("{\"a\":").repeated(100000)}) {
        try {
            getCamposJsonString(profundo, "codigo");
            ADD_FAILURE() << "not refused";
        } catch (const korva::json::ErroRespostaProfunda& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("A resposta do serviço tem mais de 64 níveis e não foi lida."));
        }
    }
    // The log's masking never raises: a text it cannot read stays as it came.
    const QString profundo = QString("[").repeated(100000);
    EXPECT_EQ(MascaraCampos(profundo, {"token"}), profundo);
}

TEST(LogIntegracaoViagem, SituacaoPorStatus)
{
    // The values sit on both sides of each limit: 200 to 299 is done, 300 to 414 waits on the
    // client, 500 to 511 on the server, and 999 is the program's own failure code. Numbers between
    // these bands, such as 415 or 512, are unknown, and resolve is 0 for the done band alone.
    const std::tuple<int, const char*, int> casos[] = {
        {200, "Integração Concluida", 0},         {299, "Integração Concluida", 0},
        {300, "Integração Pendente (Cliente)", 1}, {414, "Integração Pendente (Cliente)", 1},
        {415, "ERRO DESCONHECIDO", 1},            {499, "ERRO DESCONHECIDO", 1},
        {0, "ERRO DESCONHECIDO", 1},              {199, "ERRO DESCONHECIDO", 1},
        {500, "Integração Pendente (Servidor)", 1}, {511, "Integração Pendente (Servidor)", 1},
        {512, "ERRO DESCONHECIDO", 1},            {999, "Integração Pendente (Falha)", 1},
    };
    for (const auto& [status, situacao, resolve] : casos) {
        const SituacaoLog s = SituacaoDoStatus(status);
        EXPECT_EQ(s.situacao, QString::fromUtf8(situacao)) << status;
        EXPECT_EQ(s.resolve, resolve) << status;
    }
}

TEST(LogIntegracaoViagem, IdentificadorMensagemEPonteiro)
{
    EXPECT_EQ(IdentificadorLog("Atualização Token", 0), "Atualização Token INCLUSÃO");
    // An empty identifier gives the operation's word with no space before it.
    EXPECT_EQ(IdentificadorLog("", 2), "CONSULTA");
    EXPECT_EQ(IdentificadorLog("Viagem", 4), "Viagem PATCH");
    EXPECT_EQ(IdentificadorLog("Viagem", 3), "Viagem EXCLUSÃO");

    const QString longo(2500, u'a');
    // Layouts P and X fall back on the raw reply, cut here from 2500 to 2000 characters. Layout T
    // logs its own message and stays empty without one.
    EXPECT_EQ(MensagemRetornoLog("P", "", longo).size(), 2000);
    EXPECT_EQ(MensagemRetornoLog("X", "", "curto"), "curto");
    EXPECT_EQ(MensagemRetornoLog("T", "Sucesso", longo), "Sucesso");
    EXPECT_EQ(MensagemRetornoLog("T", "", longo), "");

    // The comparison is exact in case. obterRotas is left out because the route run moves its
    // pointer itself once the whole run has ended.
    EXPECT_FALSE(MovePonteiro("obterRotas"));
    EXPECT_TRUE(MovePonteiro("OBTERROTAS"));
    EXPECT_TRUE(MovePonteiro("Authenticate"));
}

TEST(ErroResposta, TextosDasFalhasHttp)
{
    const std::pair<int, const char*> casos[] = {
        {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
        {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
        {409, "Falha de Comunicação"},
        {499, "Falha de Comunicação"},
    };
    for (const auto& [status, texto] : casos)
        EXPECT_EQ(TextoErroHTTP(status).value_or("nada"), QString::fromUtf8(texto)) << status;
    // Outside 400 to 499 there is no text, not even for a server error, so callers must handle the
    // empty optional.
    for (int status : {200, 302, 399, 500, 0})
        EXPECT_FALSE(TextoErroHTTP(status).has_value()) << status;
}

TEST(ErroResposta, TextoDaFalhaCapturadaPeloEnvio)
{
    // The last argument says whether the action is Envia, which decides if a 404 gets its own
    // text. A 400 gets it either way.
    EXPECT_EQ(TextoFalhaEnvio(404, "x", false, true), "Falha de Comunicação, verifique a URL no Cadastro de API");
    EXPECT_EQ(TextoFalhaEnvio(404, "x", false, false), "x") << "404 counts only for Envia";
    EXPECT_EQ(TextoFalhaEnvio(400, "x", false, false), "Falha de Comunicação, verifique a URL no Cadastro de API");
    EXPECT_EQ(TextoFalhaEnvio(401, "x", true, true), "Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    EXPECT_EQ(TextoFalhaEnvio(403, "x", false, true), "Falha de Comunicação, verifique as regras de Acesso a Internet");
    EXPECT_EQ(TextoFalhaEnvio(200, "Falha! motorista", false, true), "Falha! motorista");
    // With the third argument set, the exception's text is dropped unless the status has a text of
    // its own, as the 401 above does.
    EXPECT_EQ(TextoFalhaEnvio(200, "Operação interrompida.", true, true), "");
}

TEST(MascaraCredenciais, TokenEUuidNaoChegamAoLog)
{
    const QString resposta = MascaraCampos(R"({"access_token":"segredo","token":"outro","expira":7200})",
                                           {"access_token", "token"});
    EXPECT_FALSE(resposta.contains("segredo"));
    EXPECT_FALSE(resposta.contains("outro"));
    EXPECT_TRUE(resposta.contains(R"("expira":7200)"));
    const QString envio = MascaraCampos(R"({"operationCode":"op","userCode":"u","uuid":"senha"})", {"uuid"});
    // The mask has eight asterisks whatever the length of the value, and the members keep their
    // order.
    EXPECT_EQ(envio, R"({"operationCode":"op","userCode":"u","uuid":"********"})");
    // Text that is not JSON, or that lacks the field, comes back unchanged.
    EXPECT_EQ(MascaraCampos("falhou", {"token"}), "falhou");
    EXPECT_EQ(MascaraCampos(R"({"a":1})", {"token"}), R"({"a":1})");
}
