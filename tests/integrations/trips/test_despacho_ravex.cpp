// Buttons on the layout-"X" monitoring service against a scripted set of
// its operations: the order of the calls, what is skipped as already on the
// service, where a refusal stops, and a failure turned into a line and a row.
#include "src/integrations/trips/DespachoRavex.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QStringList>

using namespace korva::integracoes::viagens;

namespace {

class Chamadas : public ChamadasRavex {
public:
    bool Chama(const QString& operacao, const QString& recurso, qint64 chave) override
    {
        // Recorded before the throw and the refusal below, so the last entry of feitas names the
        // call that stopped a run. A key of 0 means the call has no key and adds no suffix.
        feitas << operacao + ":" + recurso + (chave ? ":" + QString::number(chave) : QString());
        if (operacao == lanca)
            throw platform::Exception("falhou " + operacao);
        // The carrier counts as located only after this call has been made, so an action that
        // asked TransportadoraLocalizada first would see the old value.
        if (operacao == "localizarTransportadora")
            transportadora = achaTransportadora;
        // The refusal key leaves out the resource that feitas includes: "localizarEntrega:10"
        // refuses delivery 10 alone, and a call without a key is refused by its bare operation
        // name.
        return !recusa.contains(operacao + (chave ? ":" + QString::number(chave) : QString()));
    }
    qint64 IdMonitoramentoViagem() override { return idViagem; }
    std::vector<EntregaRavex> Entregas() override { return entregas; }
    std::vector<NotaFiscalRavex> NotasFiscais() override { return notas; }
    // QMap::value gives an empty list for an id that was not scripted, so a note without items
    // needs no setup.
    std::vector<ItemNotaRavex> ItensNotaFiscal(qint64 id) override { return itensNota.value(id); }
    std::vector<qint64> PedidosListados() override { return pedidos; }
    PedidoRavex Pedido(qint64 p) override { return pedido.value(p); }
    std::vector<ItemPedidoRavex> ItensPedido(qint64 p) override { return itensPedido.value(p); }
    // Goes into the same list as the calls, which lets the tests check that the mark comes after
    // the items were sent.
    void MarcaPedidoIntegrado(qint64 p) override { feitas << "marca:" + QString::number(p); }
    VeiculoRavex Veiculo() override { return veiculo; }
    bool TransportadoraLocalizada() override { return transportadora; }

    QStringList feitas;
    QSet<QString> recusa;
    QString lanca;
    qint64 idViagem = 0;
    std::vector<EntregaRavex> entregas;
    std::vector<NotaFiscalRavex> notas;
    QMap<qint64, std::vector<ItemNotaRavex>> itensNota;
    std::vector<qint64> pedidos;
    QMap<qint64, PedidoRavex> pedido;
    QMap<qint64, std::vector<ItemPedidoRavex>> itensPedido;
    VeiculoRavex veiculo;
    bool achaTransportadora = false;
    bool transportadora = false;
};

class DespachoX : public ::testing::Test {
protected:
    DespachoX()
    {
        sessao.layout = "X";
        sessao.idApi = 9;
        sessao.sequencialRomaneio = 501;
        // The colour becomes a prefix, "R:" for red and "D:" for highlight, so one string
        // comparison covers both text and colour.
        sessao.exibirLog = [this](const QString& texto, CorLinha cor) {
            linhas << QString(cor == CorLinha::Vermelho ? "R:" : cor == CorLinha::Destaque ? "D:" : "") + texto;
        };
        acao.estado.layout = "X";
        acao.estado.possuiApi = true;
        acao.estado.acao = "Envia";
        // Logins are kept apart from feitas, so the expected call lists hold service operations
        // only.
        acao.autentica = [this] {
            feitasAntes << "login";
            return true;
        };
    }
    // Session, script and recorded lists survive between runs in one test; a test that presses
    // several buttons clears what it wants to compare.
    void Roda(const QString& nome)
    {
        acao.estado.acao = nome;
        ExecutaAcaoRavex(sessao, c, acao, [this](const RegistroLogViagem& r) {
            logs << r.nomeRecurso + "|" + r.jsonRetorno + "|" + r.chave;
        });
    }

    SessaoMonitoramento sessao;
    AcaoRavex acao;
    Chamadas c;
    QStringList linhas, logs, feitasAntes;
};

}  // namespace

TEST_F(DespachoX, EnviaViagemEntregasENotasNaOrdemPulandoOQueJaEstaNoServico)
{
    // Both deliveries are located, but only 10 is sent because 11 is flagged as integrated. Note
    // 71 is flagged too and is not sent again, yet its items are still visited: 710 is skipped and
    // 711 goes out.
    c.entregas = {{10, false}, {11, true}};
    c.notas = {{70, "123", "1", false}, {71, "124", "1", true}};
    c.itensNota[71] = {{710, true}, {711, false}};
    Roda("Envia");
    EXPECT_EQ(c.feitas, QStringList({"localizarViagemFaturadaIdentificador:localizarViagemFaturadaIdentificador",
                                     "enviarViagemFaturada:enviarViagemFaturada", "localizarEntrega:localizarEntrega:10",
                                     "enviarEntrega:enviarEntregas:10", "localizarEntrega:localizarEntrega:11",
                                     "enviarNotasFiscais:enviarNotasFiscais:70",
                                     "enviarItensNotasFiscais:enviarItensNotasFiscais:711"}));
    EXPECT_TRUE(linhas.contains("D:Entrega do pedido: 11 já está integrado com Ravex"));
    EXPECT_TRUE(linhas.contains("D:Nota Fiscal Documento: 124 Série: 1 já está integrado com Ravex"));
    EXPECT_TRUE(linhas.contains("D:Item Nota Fiscal: 710 já está integrado com Ravex"));
    EXPECT_EQ(linhas.last(), "Notas Fiscal Concluída");
    // A single login serves the whole sequence of calls.
    EXPECT_EQ(feitasAntes, QStringList{"login"});
}

TEST_F(DespachoX, EnviaParaOndeUmaChamadaRecusa)
{
    struct Caso {
        const char* recusada;
        const char* ultima;
        bool concluiNotas;
    };
    // Each case lets the run get one stage further before the refusal: the trip lookup, then the
    // delivery lookup, then the first note. None of them reaches the closing line.
    const Caso casos[] = {
        {"localizarViagemFaturadaIdentificador", "localizarViagemFaturadaIdentificador:localizarViagemFaturadaIdentificador", false},
        {"localizarEntrega:10", "localizarEntrega:localizarEntrega:10", false},
        {"enviarNotasFiscais:70", "enviarNotasFiscais:enviarNotasFiscais:70", false},
    };
    for (const Caso& k : casos) {
        // The cases share one fixture, so what the previous case recorded has to go before last()
        // and contains() can be trusted to describe this one.
        c.feitas.clear();
        linhas.clear();
        c.idViagem = 5;  // the trip is on the service: no send
        c.entregas = {{10, false}};
        // Two notes, so that a refusal of note 70 can be seen to keep note 72 from being tried.
        c.notas = {{70, "123", "1", false}, {72, "125", "1", false}};
        c.recusa = {k.recusada};
        Roda("Envia");
        EXPECT_EQ(c.feitas.last(), k.ultima) << k.recusada;
        EXPECT_FALSE(c.feitas.contains("enviarViagemFaturada:enviarViagemFaturada")) << k.recusada;
        EXPECT_EQ(linhas.contains("Notas Fiscal Concluída"), k.concluiNotas) << k.recusada;
    }
}

TEST_F(DespachoX, EnviaPedidoMarcaSoQuandoTodosOsItensPassaram)
{
    c.pedidos = {1234, 1235};
    // Order 1234 still needs its group, reference point and order sent, but not its city, while
    // 1235 needs only the city.
    c.pedido[1234] = {false, true, true, false, false, 2};
    c.pedido[1235] = {true, false, true, true, true, 1};
    // The two flags of an item are independent. Product 80 is already there, so only item 1 is
    // sent; for the second entry product 81 is sent and item 2 is not. Both flags are set on item
    // 3, so it causes no call and does not hold back the mark of 1235.
    c.itensPedido[1234] = {{1, 80, true, false}, {2, 81, false, true}};
    c.itensPedido[1235] = {{3, 82, true, true}};
    Roda("Envia Pedido");
    EXPECT_EQ(c.feitas, QStringList({"enviarGrupoReferencia:enviarGrupoReferencia:1234",
                                     "enviarPontoReferencia:enviarPontoReferencia:1234", "enviarProdutos:enviarProdutos:81",
                                     "enviarPedido:enviarPedido:1234", "enviarItensPedido:enviarItensPedido:1",
                                     "marca:1234", "ObterCidade:obterCidade:1235", "marca:1235"}));
    EXPECT_TRUE(linhas.contains("Pedido 1234 integrado com sucesso..."));
    EXPECT_TRUE(linhas.contains("Cidade e Estado já parametrizados..."));

    // A refused item stops everything before the mark.
    c.feitas.clear();
    // The script is otherwise unchanged, so the run repeats up to item 1. That being the last
    // entry shows that 1234 is not marked and that 1235 is not started.
    c.recusa = {"enviarItensPedido:1"};
    Roda("Envia Pedido");
    EXPECT_EQ(c.feitas.last(), "enviarItensPedido:enviarItensPedido:1");
}

TEST_F(DespachoX, EnviaCargaCancelaEResolve)
{
    // With no carrier found, the vehicle type goes first, then the carrier lookup, then the
    // vehicle.
    c.veiculo = {false, "11222333000181", false};
    Roda("Envia Carga");
    EXPECT_EQ(c.feitas, QStringList({"enviarTipoVeiculo:enviarTipoVeiculo", "localizarTransportadora:localizarTransportadora",
                                     "enviarVeiculoRavex:enviarVeiculo"}));
    c.feitas.clear();
    // Takes effect when the lookup is called within the run; with the carrier found, the vehicle
    // send is not made.
    c.achaTransportadora = true;
    Roda("Envia Carga");
    EXPECT_FALSE(c.feitas.contains("enviarVeiculoRavex:enviarVeiculo"));

    c.feitas.clear();
    Roda("Cancela");
    EXPECT_EQ(c.feitas, QStringList{"cancelarViagemFaturada:cancelarViagemFaturada"});
    c.feitas.clear();
    // On this layout "Resolve" reaches none of the service's operations.
    Roda("Resolve");
    EXPECT_TRUE(c.feitas.isEmpty());
}

TEST_F(DespachoX, RecusaDeChecagemNaoChamaEFalhaViraLinhaELinhaDeLog)
{
    // Without an API the check refuses before the login, so there is neither a call nor a log row;
    // the error flag is the trace left in the session.
    acao.estado.possuiApi = false;
    Roda("Envia");
    EXPECT_TRUE(c.feitas.isEmpty());
    EXPECT_TRUE(feitasAntes.isEmpty());
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_TRUE(sessao.erro);

    // sessao.erro is still true from the refused run, and pressing "Envia" again must reach the
    // first call all the same.
    acao.estado.possuiApi = true;
    c.lanca = "localizarViagemFaturadaIdentificador";
    Roda("Envia");
    EXPECT_TRUE(linhas.contains("R:falhou localizarViagemFaturadaIdentificador"));
    ASSERT_EQ(logs.size(), 1);
    // The row has no resource name, carries the exception text in the place of the reply, and uses
    // the load's number, 501, as its key.
    EXPECT_EQ(logs[0], "|falhou localizarViagemFaturadaIdentificador|501");
}
