// Calls to the layout-"X" service answered by a fake on 127.0.0.1: the
// registry lookups and creations and the trip documents, with their ids
// kept, their lines and their failure fields.
#include "src/integrations/trips/OperacoesRavex.h"
#include "tests/integrations/ServidorFalso.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QStringList>
#include <functional>
#include <QTimeZone>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;
using Json = nlohmann::json;

namespace {

// Plays the database for these tests: it hands out resource addresses that point at the local
// server and keeps each stored id and log row as one line of text. The fixture below puts it
// between the session and the operations. A test sets the switches here, queues replies, calls one
// operation, then compares the request received, the ids and rows kept, the lines shown and the
// session's failure fields. The switches are read at call time, so a test can change them between
// two calls.
class BaseFalsa : public BaseRavex {
public:
    explicit BaseFalsa(std::string url) : url_(std::move(url)) {}
    std::optional<RecursoIntegracao> Recurso(const QString& nome) override
    {
        if (semRecurso.contains(nome))
            return std::nullopt;
        RecursoIntegracao r;
        r.usuario = "usu";
        r.senha = semSenha.contains(nome) ? QString() : QStringLiteral("senha");
        // The resource name comes back in upper case and the calls still go through, so the
        // operations must accept a name that differs only in case. A name listed in outroNome
        // comes back as a different word and is refused.
        r.nomeRecurso = outroNome.contains(nome) ? QStringLiteral("OUTRO") : nome.toUpper();
        // The address is the server's, then the resource name, then the tail set in caminhos, or
        // "/" when none is set. Tails may hold placeholders such as ":nome", which the operation
        // fills in.
        r.url = QString::fromStdString(url_) + "/" + nome + caminhos.value(nome, "/");
        return r;
    }
    void GravaId(DestinoIdRavex destino, const QString& chave, const QString& id) override
    {
        // Throws before the append, so a failed write leaves nothing in gravados.
        if (falhaGravacao)
            throw ::platform::Exception(QStringLiteral("sem conexão"));
        // Destination, key and id go into one string and in order of arrival, so comparing the
        // whole list also checks the order of the writes and that there is no extra one.
        gravados << QString::number(int(destino)) + ":" + chave + "=" + id;
    }
    void GravaLog(const RegistroLogViagem& r) override
    {
        // Four fields of the row are kept, in the order resource, identifier, key, status. The
        // expected log strings in the tests follow this order.
        logs << r.nomeRecurso + "|" + r.identificador + "|" + r.chave + "|" + QString::number(r.statusCode);
    }
    QDateTime AgoraServidor() override { return agora; }

    QStringList semRecurso, semSenha, outroNome, gravados, logs;
    QMap<QString, QString> caminhos;
    bool falhaGravacao = false;
    // Holds a null date until a test sets it. The trip test does so, because the trip's estimated
    // start and end are worked out from it.
    QDateTime agora;

private:
    std::string url_;
};

// Builds the expected text of one stored id. It must keep the same format as GravaId in the fake
// above, or every comparison of stored ids fails.
QString G(DestinoIdRavex d, const QString& chave, const QString& id)
{
    return QString::number(int(d)) + ":" + chave + "=" + id;
}

// Googletest builds a new fixture for each test, so the server, session, stored ids and shown
// lines start fresh. Within one test they pile up, which is why some tests clear linhas or count
// requests from a starting point.
class Ravex : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not in the order of this list. servidor
    // has to stay declared before base, which needs its address, and sessao and base before ops,
    // which works on both.
    Ravex() : base(servidor.Url()), ops(sessao, base)
    {
        sessao.layout = "X";
        sessao.idApi = 7;
        sessao.sequencialRomaneio = 910;
        sessao.accessToken = "tk";
        // Each shown line is kept with a prefix for its colour: "R:" red, "G:" green, "D:"
        // highlight, and nothing for any other colour. The tests check text and colour in one
        // comparison.
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : cor == CorLinha::Verde ? "G:"
                                                              : cor == CorLinha::Destaque ? "D:" : "")
                          + texto;
        };
        pedido.codigoCliente = "15";
        pedido.cgc = "11.222.333/0001-81";
        pedido.razaoSocial = "FRIGORIFICO SUL";
        pedido.email = "a@b.com";
        // Decimals are written with a comma on purpose: the tests check which fields go out with a
        // point and which keep the comma.
        pedido.latitude = "-23,5";
        pedido.longitude = "-46,6";
        pedido.uf = "SP";
        pedido.cidade = QString::fromUtf8("São Paulo");
        pedido.idUfRavex = "35";
        pedido.sequencialPedido = 9101;
        pedido.sequencialTipoCliente = 3;
        pedido.descricaoTipoCliente = "VAREJO";
    }
    // Queues the replies in order and repeats the last one once they run out: with two replies, a
    // third request gets index min(2, 1) = 1, the second reply. A new call starts again from the
    // first. The list needs at least one reply, since size() - 1 would wrap around on an empty
    // one.
    void Responde(std::vector<ServidorFalso::Resposta> respostas)
    {
        servidor.responde = [respostas, n = size_t(0)](const PedidoRecebido&) mutable {
            return respostas[std::min(n++, respostas.size() - 1)];
        };
    }
    // The index counts requests since the start of the test, not since the last Responde. A
    // request that never came makes at() throw, and a body that is not JSON makes parse throw, so
    // the test fails in both cases.
    Json Corpo(size_t i = 0) { return Json::parse(servidor.Recebidos().at(i).corpo); }
    // One request reached the service, with this method and path (call it
    // under ASSERT_NO_FATAL_FAILURE: nothing else is read without it).
    void UmPedido(const std::string& metodo, const std::string& caminho)
    {
        ASSERT_EQ(servidor.Recebidos().size(), 1u);
        EXPECT_EQ(servidor.Recebidos()[0].metodo, metodo);
        EXPECT_EQ(servidor.Recebidos()[0].caminho, caminho);
    }

    ServidorFalso servidor;
    SessaoMonitoramento sessao;
    BaseFalsa base;
    OperacoesRavex ops;
    PedidoFonteRavex pedido;
    QStringList linhas;
};

// "data" and "id" differ so that a test can tell which of the two was stored: G1 from "data", I1
// from "id".
const std::string kOk = R"({"success":true,"data":"G1","id":"I1"})";

TEST_F(Ravex, GroupSentStoresTheIdLogsAndSendsTheBearer)
{
    Responde({{200, kOk}});
    pedido.idTipoClienteAntes = "0";
    EXPECT_TRUE(ops.EnviarGrupoReferencia(pedido));
    const auto recebidos = servidor.Recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].metodo, "POST");
    EXPECT_EQ(recebidos[0].autorizacao, "Bearer tk");
    // The whole body is compared, so an added member would fail here too.
    EXPECT_EQ(Corpo(), Json({{"nome", "VAREJO"}}));
    // The id is stored under sequencialTipoCliente, 3, while the log row below carries the key
    // "0", the value given to idTipoClienteAntes.
    EXPECT_EQ(base.gravados, QStringList{G(DestinoIdRavex::TipoCliente, "3", "G1")});
    EXPECT_EQ(base.logs, QStringList{QString::fromUtf8("enviarGrupoReferencia|Confirmação de Envio do Grupo de Referência Concluído|0|200")});
    EXPECT_EQ(linhas, (QStringList{"Enviando Tipo de Cliente...", "G:Tipo de Cliente enviado com sucesso..."}));
}

// Two ways for a resource to be unusable, each with its own message. No resource at all is
// reported as a login problem and does not name the resource. A resource under another name is
// reported by name, with the session's API number, 7.
TEST_F(Ravex, UnconfiguredResourceGivesTheLoginLineNotTheResourceLine)
{
    base.semRecurso << "enviarGrupoReferencia";
    EXPECT_THROW(ops.EnviarGrupoReferencia(pedido), ::platform::EAbort);
    EXPECT_TRUE(servidor.Recebidos().empty());
    // No request was sent, so 999 is set locally and is not a status from the service.
    EXPECT_EQ(sessao.statusCode, 999);
    EXPECT_EQ(sessao.identificador, QString::fromUtf8("Autenticação Pendente"));
    EXPECT_EQ(linhas.last(), QString::fromUtf8("R:Atenção, recurso login não parametrizado no Console de Integração"));

    // Emptied first, since a resource that is still absent would end in the login message again
    // and never reach the name check.
    base.semRecurso.clear();
    base.outroNome << "enviarGrupoReferencia";
    EXPECT_THROW(ops.EnviarGrupoReferencia(pedido), ::platform::EAbort);
    EXPECT_EQ(sessao.identificador, "Recurso Pendente");
    EXPECT_EQ(linhas.last(), QString::fromUtf8("R:Atenção, recurso enviarGrupoReferencia não parametrizado na API 7, "
                                               "verifique no console de Integração."));
    EXPECT_TRUE(servidor.Recebidos().empty());
}

// Status 200 with success false: a failure, except where "not found" is an answer.
TEST_F(Ravex, SuccessFalseFailsExceptForStateCityAndCarrier)
{
    // This one reply serves all five calls below. The reference point aborts, the product returns
    // false, and the state, city and carrier lookups return true with a highlighted "not found"
    // line or a cleared flag.
    Responde({{200, R"({"success":false,"message":"nao"})"}});
    EXPECT_THROW(ops.EnviarPontoReferencia(pedido), ::platform::EAbort);
    EXPECT_EQ(sessao.statusCode, 200);
    EXPECT_EQ(sessao.recurso, "enviarPontoReferencia");
    EXPECT_EQ(sessao.identificador, QString::fromUtf8("Envio de Ponto de Referência Pendente"));
    EXPECT_FALSE(sessao.jsonEnvio.isEmpty());
    EXPECT_TRUE(linhas.last().startsWith(QString::fromUtf8("R:Atenção! Falha no Envio do Ponto de Referência - {")));

    ItemPedidoFonteRavex item;
    item.sequencialProduto = 44;
    EXPECT_FALSE(ops.EnviarProdutos(item));

    linhas.clear();
    EXPECT_TRUE(ops.ObterEstado(pedido));
    EXPECT_EQ(linhas.last(), QString::fromUtf8("D:Estado não encontrada"));
    EXPECT_TRUE(ops.ObterCidade(pedido));
    EXPECT_EQ(linhas.last(), QString::fromUtf8("D:Cidade não encontrada"));
    VeiculoFonteRavex v;
    v.cnpjCpfProprietario = "11222333000181";
    EXPECT_TRUE(ops.LocalizarTransportadora(v));
    EXPECT_FALSE(ops.existeTransportadora());
    // Covers all five calls: none of them may store an id or write a log row on such a reply.
    EXPECT_TRUE(base.gravados.isEmpty());
    EXPECT_TRUE(base.logs.isEmpty());
}

// Success is decided by "success" alone. With no "data" in the reply the product still counts as
// sent, and an empty id is stored under its key.
TEST_F(Ravex, ReplyWithoutDataWritesAnEmptyId)
{
    Responde({{200, R"({"success":true})"}});
    ItemPedidoFonteRavex item;
    item.sequencialProduto = 44;
    EXPECT_TRUE(ops.EnviarProdutos(item));
    EXPECT_EQ(base.gravados, QStringList{G(DestinoIdRavex::Produto, "44", "")});
}

TEST_F(Ravex, CityNameIsPercentEncodedAndTheIdGoesToThePlaceOrTheClient)
{
    // The same placeholder appears twice to check that each occurrence is replaced, not just the
    // first.
    base.caminhos["obterCidade"] = "?estado=:estadoId&nome=:nome&de=:nome";
    Responde({{200, R"({"success":true,"id":"C9"})"}});
    EXPECT_TRUE(ops.ObterCidade(pedido));
    // The name is encoded from its UTF-8 bytes: "ã" becomes %C3%A3 and the space %20, not "+". The
    // state comes from idUfRavex, "35".
    EXPECT_EQ(servidor.Recebidos()[0].caminho, "/obterCidade?estado=35&nome=S%C3%A3o%20Paulo&de=S%C3%A3o%20Paulo");
    EXPECT_EQ(servidor.Recebidos()[0].metodo, "GET");
    // The flag decides where the city id goes: to client 15 when it is unset, as in the first
    // call, and to delivery place 2 once it is set.
    pedido.ufDoLocalEntrega = true;
    pedido.sequencialLocalEntrega = 2;
    EXPECT_TRUE(ops.ObterCidade(pedido));
    EXPECT_EQ(base.gravados, (QStringList{G(DestinoIdRavex::CidadeCliente, "15", "C9"),
                                          G(DestinoIdRavex::CidadeLocalEntrega, "2", "C9")}));
    EXPECT_EQ(base.logs.last(), "obterCidade|ObterCidade|9101|200");
}

TEST_F(Ravex, StateAndCitySendNothingWhenTheErrorIsSetOrTheirCheckFails)
{
    // An error that is already set makes both lookups return true without sending anything, so
    // true does not mean that an id was obtained. The caller has to look at the error flag as
    // well.
    sessao.erro = true;
    EXPECT_TRUE(ops.ObterEstado(pedido));
    EXPECT_TRUE(ops.ObterCidade(pedido));
    sessao.erro = false;
    // Here the lookup's own check fails: it returns false and raises the error flag itself. The
    // empty request list at the end covers all three calls.
    base.semRecurso << "obterEstado";
    EXPECT_FALSE(ops.ObterEstado(pedido));
    EXPECT_TRUE(sessao.erro);
    EXPECT_TRUE(servidor.Recebidos().empty());
}

TEST_F(Ravex, ReferencePointBodyAndPersonKind)
{
    Responde({{200, kOk}});
    pedido.idCidadeRavex = "C9";
    EXPECT_TRUE(ops.EnviarPontoReferencia(pedido));
    const Json corpo = Corpo();
    // The fixture's 14-digit document gives "J", and the 11-digit one set further down gives "F".
    EXPECT_EQ(corpo["tipoPessoa"], "J");
    EXPECT_EQ(corpo["contato"], "a@b.com");
    EXPECT_EQ(corpo["latitude"], "-23,5");  // system separator: not converted
    EXPECT_EQ(corpo["cidadeId"], "C9");
    // An unset field goes out as an empty string and is not left out of the body.
    EXPECT_EQ(corpo["complemento"], "");
    pedido.cgc = "123.456.789-09";
    EXPECT_TRUE(ops.EnviarPontoReferencia(pedido));
    EXPECT_EQ(Corpo(1)["tipoPessoa"], "F");
    // The key in this log row is the id the service returned, G1, not a key of the order.
    EXPECT_EQ(base.logs.last(), QString::fromUtf8("enviarPontoReferencia|Envio de Ponto de Referência Concluído|G1|200"));
}

TEST_F(Ravex, VehicleSendsKilogramsAsWeightAndCubicMetresAsVolume)
{
    Responde({{200, kOk}});
    VeiculoFonteRavex v;
    v.pesoKg = "27000,5";
    v.cubagemM3 = "90,2";
    v.tara = "8000,25";
    v.codigoEquipamento = "77";
    v.eixos = 2;
    EXPECT_TRUE(ops.EnviarVeiculo(v));
    const Json corpo = Corpo();
    // The separators differ by field: weight and tare go out with a point, while the volume keeps
    // its comma. The axle count is sent as text.
    EXPECT_EQ(corpo["peso"], "27000.5");
    EXPECT_EQ(corpo["cubagem"], "90,2");
    EXPECT_EQ(corpo["tara"], "8000.25");
    EXPECT_EQ(corpo["eixos"], "2");
    EXPECT_EQ(corpo["spot"], false);
    EXPECT_EQ(base.gravados, QStringList{G(DestinoIdRavex::Equipamento, "77", "G1")});
}

TEST_F(Ravex, CarrierFoundWritesTheOwnersIdAndFlagsIt)
{
    Responde({{200, kOk}});
    VeiculoFonteRavex v;
    v.cnpjCpfProprietario = "98765432000110";
    v.codigoProprietario = "8";
    EXPECT_TRUE(ops.LocalizarTransportadora(v));
    EXPECT_TRUE(ops.existeTransportadora());
    // The owner's document is added to the end of the address. This check requires exactly one
    // request so far, so it has to come before the second lookup below.
    ASSERT_NO_FATAL_FAILURE(UmPedido("GET", "/localizarTransportadora/98765432000110"));
    // The reply's "id", not its "data".
    EXPECT_EQ(base.gravados, QStringList{G(DestinoIdRavex::Proprietario, "8", "I1")});
    // In this row the identifier is the id found, I1, and the key is the owner's code, 8.
    EXPECT_EQ(base.logs, QStringList{"localizarTransportadora|I1|8|200"});
    EXPECT_EQ(linhas, (QStringList{"Localizando Transportadora...",
                                   QString::fromUtf8("G:Atualização Transportadora enviado com sucesso...")}));

    // A later lookup that finds nothing clears the flag.
    Responde({{200, R"({"success":false})"}});
    EXPECT_TRUE(ops.LocalizarTransportadora(v));
    EXPECT_FALSE(ops.existeTransportadora());
}

TEST_F(Ravex, ReferencePointUpdatePutsToTheClientsIdWithoutTheCity)
{
    base.caminhos["alterarPontoReferencia"] = "/";
    Responde({{200, kOk}});
    // The space checks that the id is encoded when it goes into the path: "P 61" becomes P%2061.
    pedido.pontoReferenciaId = "P 61";
    pedido.idCidadeRavex = "C9";
    pedido.grupoReferenciaId = "G3";
    EXPECT_TRUE(ops.AlterarPontoReferencia(pedido));
    ASSERT_NO_FATAL_FAILURE(UmPedido("PUT", "/alterarPontoReferencia/P%2061"));
    const Json corpo = Corpo();
    // idCidadeRavex was filled in above, so its absence shows that the update leaves the city out
    // even when it is known.
    EXPECT_FALSE(corpo.contains("cidadeId"));
    EXPECT_EQ(corpo["codigo"], "15");
    EXPECT_EQ(corpo["tipoPessoa"], "J");
    EXPECT_EQ(corpo["contato"], "a@b.com");
    EXPECT_EQ(corpo["grupoReferenciaId"], "G3");
    EXPECT_EQ(base.gravados, QStringList{G(DestinoIdRavex::Cliente, "15", "I1")});  // the reply's "id"
    EXPECT_EQ(base.logs, QStringList{QString::fromUtf8("alterarPontoReferencia|Update de Ponto de Referência Concluído|I1|200")});
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("Alterando Ponto de Referência..."),
                                   QString::fromUtf8("G:Ponto de Referência alterado com sucesso...")}));

    // Refused: the action stops with the load list number as the pending identifier.
    Responde({{200, R"({"success":false,"message":"nao"})"}});
    EXPECT_THROW(ops.AlterarPontoReferencia(pedido), ::platform::EAbort);
    EXPECT_EQ(sessao.recurso, "AlterarPontoReferencia");
    EXPECT_EQ(sessao.identificador, "910");
    EXPECT_EQ(sessao.statusCode, 200);
    EXPECT_EQ(linhas.last(), QString::fromUtf8("R:Atenção! Falha na Alteração do Ponto de Referência - "
                                               R"({"success":false,"message":"nao"})"));
    // The one stored id is from the accepted update; the refused one added none.
    EXPECT_EQ(base.gravados.size(), 1);
}

TEST_F(Ravex, VehicleUpdatePutsToTheVehiclesOwnIdWithItsType)
{
    base.caminhos["alterarVeiculo"] = "/";
    Responde({{200, kOk}});
    VeiculoFonteRavex v;
    v.idEquipamentoRavex = "V77";
    v.idTransportadoraRavex = "T8";  // the owner's: not where the update goes
    v.idTipoRavex = "TP4";
    v.frota = "F12";
    v.pesoKg = "14000";
    v.cubagemM3 = "40,5";
    v.tara = "7000,5";
    v.codigoEquipamento = "12";
    EXPECT_TRUE(ops.AlterarVeiculo(v));
    ASSERT_NO_FATAL_FAILURE(UmPedido("PUT", "/alterarVeiculo/V77"));
    // Tare keeps its comma here, while EnviarVeiculo sends it with a point, and "spot" is true
    // here but false there. The two bodies should not be merged into one without keeping these
    // differences.
    EXPECT_EQ(Corpo(), Json({{"tipoVeiculoId", "TP4"}, {"frota", "F12"}, {"peso", "14000"}, {"cubagem", "40,5"},
                             {"tara", "7000,5"}, {"spot", true}}));
    EXPECT_EQ(base.gravados, QStringList{G(DestinoIdRavex::Equipamento, "12", "G1")});
    EXPECT_EQ(base.logs, QStringList{"alterarVeiculo|G1|12|200"});
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("Enviando Atualização Veículo..."),
                                   QString::fromUtf8("G:Veículo enviado com sucesso...")}));

    // A 400 keeps its status and its reply text in the failure, unlike the 503 further down, which
    // ends with status 0.
    Responde({{400, R"({"success":false})"}});
    EXPECT_THROW(ops.AlterarVeiculo(v), ::platform::EAbort);
    EXPECT_EQ(sessao.recurso, "alterarVeiculo");
    EXPECT_EQ(sessao.identificador, QString::fromUtf8("Atualização de Veículo Pendente"));
    EXPECT_EQ(sessao.statusCode, 400);
    EXPECT_EQ(linhas.last(), QString::fromUtf8("R:Atenção! Falha na Atualização do Veículo - "
                                               R"({"success":false})"
                                               ", verifique no console de integração"));
}

TEST_F(Ravex, ProductAndVehicleTypeBodiesKeepTheSystemSeparator)
{
    Responde({{200, kOk}});
    ItemPedidoFonteRavex item;
    item.sequencialProduto = 44;
    item.codigoProduto = "P2";
    item.descricao = "PICANHA";
    item.unidadeMedidaIndea = "KG";
    item.pesoBruto = "1,2";
    item.pesoLiquido = "1";
    EXPECT_TRUE(ops.EnviarProdutos(item));
    EXPECT_EQ(Corpo(0), Json({{"codigo", "P2"}, {"descricao", "PICANHA"}, {"unidade", "KG"}, {"pesoLiquido", "1"},
                              {"pesoBruto", "1,2"}}));

    VeiculoFonteRavex v;
    v.nomeProprietario = "TRANSPORTES SUL";
    v.pesoKg = "14000,5";
    v.cubagemM3 = "40,5";
    v.taraTipo = "7500,5";
    v.tara = "7000";  // the equipment's own: not the type's
    v.codigoTipo = "4";
    EXPECT_TRUE(ops.EnviarTipoVeiculo(v));
    // Index 1 because the product was the first request of this test. Weight, volume and tare all
    // keep the comma, and the tare comes from taraTipo.
    EXPECT_EQ(Corpo(1), Json({{"nome", "TRANSPORTES SUL"}, {"peso", "14000,5"}, {"cubagem", "40,5"},
                              {"tara", "7500,5"}, {"descricao", ""}, {"ehCavalo", false}}));
    EXPECT_EQ(base.gravados, (QStringList{G(DestinoIdRavex::Produto, "44", "G1"), G(DestinoIdRavex::TipoFrota, "4", "G1")}));
    EXPECT_EQ(base.logs.last(), QString::fromUtf8("enviarTipoVeiculo|Envio de Tipo Veículo Concluído|4|200"));
}

// A 503 takes the path of an exception: the session gets status 0 instead of 503, and the action
// is aborted with the pending identifier.
TEST_F(Ravex, ServerErrorCountsAsARaiseWithStatusZero)
{
    Responde({{503, "fora"}});
    VeiculoFonteRavex v;
    EXPECT_THROW(ops.EnviarTipoVeiculo(v), ::platform::EAbort);
    EXPECT_EQ(sessao.statusCode, 0);
    EXPECT_EQ(sessao.identificador, QString::fromUtf8("Envio de Tipo Veículo Pendente"));
}

// The service has already accepted the product when storing its id throws. The call then returns
// false, shows the exception's text in red and writes no log row.
TEST_F(Ravex, WriteBackFailureIsAFailureNotASuccess)
{
    Responde({{200, kOk}});
    base.falhaGravacao = true;
    ItemPedidoFonteRavex item;
    item.sequencialProduto = 44;
    EXPECT_FALSE(ops.EnviarProdutos(item));
    EXPECT_TRUE(base.logs.isEmpty());
    EXPECT_TRUE(linhas.last().startsWith(QString::fromUtf8("R:Atenção! Falha no Envio do Produto - sem conexão")));
}

TEST_F(Ravex, OrderWeighsAllItsProductsAndDatesGoOutInUtc)
{
    Responde({{200, kOk}});
    // The weights add up: 10.50 + 4.25 + 0.25 = 15.00. The same total goes out as gross and net
    // weight, with two decimals.
    pedido.pesosProdutos = {"10.50", "4.25", "0.25"};
    pedido.valor = "1234,56";
    // The offset is given in seconds, three hours behind UTC, so 07:00 local time has to go out as
    // 10:00Z.
    pedido.dataEntrega = QDateTime(QDate(2024, 3, 1), QTime(7, 0), QTimeZone(-3 * 3600));
    EXPECT_TRUE(ops.EnviarPedido(pedido));
    const Json corpo = Corpo();
    EXPECT_EQ(corpo["pesoBruto"], "15.00");
    EXPECT_EQ(corpo["pesoLiquido"], "15.00");
    EXPECT_EQ(corpo["valorPedido"], "1234.56");
    EXPECT_EQ(corpo["estimativaEntrega"], "2024-03-01T10:00:00.000Z");
    EXPECT_EQ(base.gravados, QStringList{G(DestinoIdRavex::Pedido, "9101", "G1")});
}

TEST_F(Ravex, InvoiceWithoutCteHasNoCteMembersAndItsItemsFollow)
{
    base.caminhos["enviarItensNotasFiscais"] = "/:id_viagem_monitoramento/:id_entrega_monitoramento/:id_integracao_monitoramento_nota";
    // The first reply answers the invoice and the second its new item. The later invoice, sent
    // without items, gets the second reply again because the last one repeats.
    Responde({{200, R"({"success":true,"data":"N5"})"}, {200, R"({"success":true,"data":"IT1"})"}});
    NotaFonteRavex n;
    n.idNotaFiscal = 30;
    n.idViagemMonitoramento = 88;
    n.idEntregaMonitoramento = "E4";
    ItemNotaFonteRavex feito;
    feito.idItemNota = 1;
    // An item that already has a monitoring id is skipped with a highlighted line. Only item 2 is
    // sent and stored.
    feito.idIntegracaoMonitoramento = "X";
    ItemNotaFonteRavex novo;
    novo.idItemNota = 2;
    EXPECT_TRUE(ops.EnviarNotaFiscal(n, {feito, novo}));
    const Json corpo = Corpo();
    EXPECT_FALSE(corpo.contains("numeroCte"));
    EXPECT_FALSE(corpo.contains("valorCte"));
    // The last part of the path is N5, the id just returned for the invoice. The invoice therefore
    // has to be sent before its items.
    EXPECT_EQ(servidor.Recebidos().at(1).caminho, "/enviarItensNotasFiscais/88/E4/N5");
    EXPECT_EQ(base.gravados, (QStringList{G(DestinoIdRavex::NotaFiscal, "30", "N5"), G(DestinoIdRavex::ItemNota, "2", "IT1")}));
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("D:Item Nota Fiscal: 1 já está integrado com Ravex")));

    // With a CT-e number set, the CT-e value is sent, and its comma becomes a point: "50,5" gives
    // "50.5".
    n.numeroCte = "123";
    n.valorCte = "50,5";
    EXPECT_TRUE(ops.EnviarNotaFiscal(n, {}));
    EXPECT_EQ(Corpo(2)["valorCte"], "50.5");
}

TEST_F(Ravex, TripRefusedWritesTheReplyInRedAndFlagsTheError)
{
    Responde({{200, R"({"success":false,"message":"duplicada"})"}});
    // The server's clock gives the estimated start, and the estimated end is one day later: 1
    // March 00:00 gives 2 March 00:00.
    base.agora = QDateTime(QDate(2024, 3, 1), QTime(0, 0), QTimeZone::utc());
    ViagemFonteRavex v;
    v.identificador = "910";
    // Returns true although the trip was refused. The refusal shows in sessao.erro and in the red
    // line, so a caller cannot rely on the return value alone.
    EXPECT_TRUE(ops.EnviarViagemFaturada(v));
    EXPECT_TRUE(sessao.erro);
    EXPECT_EQ(linhas.last(), QString::fromStdString("R:" + std::string(R"({"success":false,"message":"duplicada"})")));
    const Json corpo = Corpo();
    EXPECT_EQ(corpo["estimativaInicio"], "2024-03-01T00:00:00.000Z");
    EXPECT_EQ(corpo["estimativaFim"], "2024-03-02T00:00:00.000Z");
    EXPECT_EQ(corpo["computarIndicador"], true);
    EXPECT_TRUE(base.gravados.isEmpty());
}

// A refusal (200, success false) of an order item, a delivery, an invoice
// and an invoice item: what it answers, writes and flags.
TEST_F(Ravex, RefusedTripDocumentsAnswerAsEachOneDoes)
{
    const std::string recusa = R"({"success":false,"message":"recusado"})";
    const QString texto = QString::fromStdString(recusa);
    // One row per document: the call to make, what it must return, the last line it must show and
    // whether it must set the error flag. std::function lets four different calls share the loop.
    struct Caso {
        const char* nome;
        std::function<bool()> chama;
        bool resultado;
        QString ultimaLinha;
        bool erro;
    };
    ViagemFonteRavex v;
    v.idMonitoramento = 88;
    EntregaFonteRavex e;
    e.sequencialPedido = 9101;
    NotaFonteRavex n;
    n.idNotaFiscal = 30;
    ItemNotaFonteRavex itemNota;
    itemNota.idItemNota = 300;
    ItemPedidoFonteRavex itemPedido;
    itemPedido.sequencialItemPedido = 1;
    // The four answers differ. The order item returns false with no line beyond its announcement,
    // the delivery returns true and sets the error, the invoice returns false with a longer
    // message, and the invoice item returns true without setting the error.
    const Caso casos[] = {
        {"item do pedido", [&] { return ops.EnviarItensPedido(itemPedido); }, false, "Enviando Item: 1", false},
        {"entrega", [&] { return ops.EnviarEntrega(v, e); }, true, "R:" + texto, true},
        {"nota", [&] { return ops.EnviarNotaFiscal(n, {itemNota}); }, false,
         QString::fromUtf8("R:Atenção! Falha no Envio de Notas Fiscais - ") + texto + ", verique no console de integração",
         false},
        {"item da nota", [&] { return ops.EnviarItemNotaFiscal(n, itemNota); }, true, "R:" + texto, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Responde({{200, recusa}});
        // Requests pile up over the loop, so each case is measured from its own starting count.
        const size_t antes = servidor.Recebidos().size();
        linhas.clear();
        // The delivery case sets this flag, so without the reset the invoice case would start with
        // it already set.
        sessao.erro = false;
        EXPECT_EQ(k.chama(), k.resultado);
        EXPECT_EQ(linhas.value(linhas.size() - 1), k.ultimaLinha);  // no crash when no line came
        EXPECT_EQ(sessao.erro, k.erro);
        EXPECT_EQ(servidor.Recebidos().size() - antes, 1u);  // a refused invoice sends no item
        // gravados and logs are never cleared in this loop, so a write by any earlier case would
        // still show here.
        EXPECT_TRUE(base.gravados.isEmpty());
        EXPECT_TRUE(base.logs.isEmpty());
    }
}

TEST_F(Ravex, CancelClearsEveryIdOnlyOnSuccess)
{
    base.caminhos["cancelarViagemFaturada"] = "/:id_viagem_monitoramento";
    ViagemFonteRavex v;
    v.idMonitoramento = 88;
    // The three lists hold the keys whose ids are to be cleared: orders, invoices and invoice
    // items, as the writes below show.
    OperacoesRavex::Cancelamento limpa{{9101}, {30}, {2}};
    Responde({{400, R"({"success":false,"message":"nao pode"})"}});
    // A refused cancel also returns true. What sets it apart is the red reply and that no stored
    // id is touched.
    EXPECT_TRUE(ops.CancelarViagemFaturada(v, limpa));
    EXPECT_TRUE(linhas.last().startsWith("R:{"));
    EXPECT_TRUE(base.gravados.isEmpty());

    Responde({{200, R"({"success":true})"}});
    EXPECT_TRUE(ops.CancelarViagemFaturada(v, limpa));
    EXPECT_EQ(servidor.Recebidos().back().caminho, "/cancelarViagemFaturada/88");
    EXPECT_EQ(servidor.Recebidos().back().metodo, "PUT");
    EXPECT_EQ(Json::parse(servidor.Recebidos().back().corpo), Json({{"motivoId", 20020}}));
    // Clearing means storing an empty id. The load list, 910, comes first, then the order, the
    // invoice and the invoice item.
    EXPECT_EQ(base.gravados, (QStringList{G(DestinoIdRavex::Romaneio, "910", ""), G(DestinoIdRavex::EntregaPedido, "9101", ""),
                                          G(DestinoIdRavex::NotaFiscal, "30", ""), G(DestinoIdRavex::ItemNota, "2", "")}));
    EXPECT_EQ(linhas.last(), "G:Viagem Faturada cancelada com sucesso");
}

// Orders, items, invoices and the cancel stop the action on a missing
// resource; the trip and delivery lookups flag the error and still try the
// (empty) address, which fails as a raise.
TEST_F(Ravex, MissingResourceStopsOrdersButOnlyFlagsTheTripLookup)
{
    base.semRecurso << "enviarPedido" << "localizarViagemFaturadaIdentificador";
    EXPECT_THROW(ops.EnviarPedido(pedido), ::platform::EAbort);
    EXPECT_EQ(sessao.recurso, "enviarPedido");
    EXPECT_EQ(sessao.statusCode, 999);
    EXPECT_TRUE(sessao.jsonEnvio.isEmpty());

    linhas.clear();
    ViagemFonteRavex v;
    EXPECT_FALSE(ops.LocalizarViagemFaturada(v));
    EXPECT_TRUE(sessao.erro);
    // Three lines: the announcement, the resource message, then the failure of the attempt with
    // the empty address.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[1], QString::fromUtf8("R:Atenção, recurso login não parametrizado no Console de Integração"));
    EXPECT_TRUE(linhas[2].startsWith(QString::fromUtf8("R:Atenção! Falha no Localiza Viagem Faturada - ")));
    EXPECT_TRUE(linhas[2].endsWith(QString::fromUtf8(", verifique no console de integração")));
    EXPECT_TRUE(servidor.Recebidos().empty());
}

// Just the first comma becomes a point: "1,5,6" gives "1.5,6". Text without a comma comes back
// unchanged.
TEST(RavexTexto, CommaToPointTouchesOnlyTheFirstComma)
{
    EXPECT_EQ(VirgulaParaPonto("1,5,6"), "1.5,6");
    EXPECT_EQ(VirgulaParaPonto("12"), "12");
}

}  // namespace
