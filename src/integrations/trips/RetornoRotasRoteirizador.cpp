/*
 * Imports the planner's routes as load lists and cancels a route at the planner. obterRotas reads
 * the window, then for each new route fetches its items, inserts the load list and has
 * VinculaPedidos bind the orders; the summary row and the pointer come after the last route.
 * cancelarRota cancels the route, then its orders through cancelarPedido. The steps share the
 * session s_: RecursoOuAborta and Envia set its resource name and status, and the handlers fill in
 * the failure fields before aborting. idRota_ must be set before the items are fetched,
 * s_.sequencialRomaneio before they are bound.
 */
#include "src/integrations/trips/RetornoRotasRoteirizador.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/net/HttpCliente.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/integrations/trips/ChecagemPedidoRota.h"
#include "src/integrations/trips/EquipamentoPorPlaca.h"
#include "src/integrations/trips/GravacaoLogViagem.h"
#include "src/integrations/trips/OperacoesRoteirizador.h"
#include "src/integrations/trips/OperacoesTrafegus.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"
#include "src/integrations/trips/RegrasRoteirizador.h"
#include "src/integrations/trips/RespostaMonitoramento.h"
#include "src/integrations/trips/SQLRetornoRotas.h"
#include "src/records/sales/Pedido.h"
#include "src/records/sales/Romaneio.h"

#include <QTimeZone>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <utility>

namespace korva::integracoes::viagens {

namespace {

using Json = nlohmann::ordered_json;

// Sent as the body of every request here, GET and PUT alike, and written as jsonEnvio, so the log
// shows what was really sent.
const QString kCorpoVazio = QStringLiteral("{}");

// toStdString gives the parser UTF-8 and Texto reads UTF-8 back, so accented text survives the
// round trip.
Json Analisa(const QString& corpo)
{
    return json::Analisa<Json>(corpo.toStdString());
}

// Status 200 and "success" true (as a JSON true or the text "true").
bool Sucesso(int status, const Json& json)
{
    if (status != 200 || !json.is_object() || !json.contains("success"))
        return false;
    // Reached only once the member is known to exist: operator[] on a const object must not be
    // given a missing key. The text is compared exactly, so "True" or the number 1 is no success.
    const Json& s = json["success"];
    return (s.is_boolean() && s.get<bool>()) || (s.is_string() && s.get<std::string>() == "true");
}

// The reply's top-level "data" array; raises without one.
const Json& Dados(const Json& json)
{
    // The reference returned points into the argument, so callers keep the parsed reply in a local
    // variable for as long as they walk the array.
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array())
        throw platform::Exception(QStringLiteral("Resposta sem data"));
    return json["data"];
}

QString Texto(const Json& valor)
{
    return QString::fromStdString(json::Texto(valor));
}

// Takes numbers and numeric text: 12, 12.0 and " 12 " all give 12, and 12.9 loses its fraction.
// "12.0" as text, an empty text, null and true raise.
qint64 Numero(const Json& valor)
{
    if (valor.is_number_integer())
        return valor.get<qint64>();
    if (valor.is_number())
        return static_cast<qint64>(valor.get<double>());
    // ok stays false for a value that is no string, so the 0 standing in for it raises instead of
    // passing for an order number; the text "0" does give 0.
    bool ok = false;
    const qint64 n = valor.is_string() ? QString::fromStdString(valor.get<std::string>()).trimmed().toLongLong(&ok) : 0;
    if (!ok)
        throw platform::Exception(QStringLiteral("Número inválido: ") + Texto(valor));
    return n;
}

}  // namespace

// Session fields are set before the check, so an abort in it already finds this resource's name
// and status 999, which the log rules count as pending. Envia replaces the 999 once a request
// starts.
RecursoIntegracao RetornoRotasRoteirizador::RecursoOuAborta(const QString& nome)
{
    const std::optional<RecursoIntegracao> r = BuscaRecurso(nome, s_.idApi);
    s_.recurso = nome;
    s_.jsonEnvio = kCorpoVazio;
    s_.statusCode = 999;
    return ConfereRecursoRoteirizador(s_, r, nome);
}

RetornoRotasRoteirizador::Resposta RetornoRotasRoteirizador::Envia(const QByteArray& metodo, const QString& url)
{
    platform::net::PedidoHttp pedido;
    pedido.url = url;
    pedido.corpo = kCorpoVazio.toUtf8();
    pedido.seguirRedirecionamentos = true;
    pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    pedido.cabecalhos.append(qMakePair(QByteArray("Authorization"), "Bearer " + s_.accessToken.toUtf8()));
    // Cleared before sending, so a request that raises cannot leave the status of an earlier call
    // in the session; it stays 0 then, and for a 5xx reply too. A 4xx is kept and returned, and
    // the caller's Sucesso check turns it down.
    s_.statusCode = 0;
    const platform::net::RespostaHttp r = EnviaMonitoramento(s_, metodo, pedido);
    const Resposta resposta{static_cast<int>(r.status), QString::fromUtf8(r.corpo)};
    // A server failure counts as a call that raised: its status is not kept.
    if (resposta.status >= 500)
        throw platform::Exception(QStringLiteral("Erro no servidor: ") + resposta.corpo);
    s_.statusCode = resposta.status;
    return resposta;
}

// Status and body come from the reply passed in, not from s_, which a later call may have
// overwritten by the time the row is built.
RegistroLogViagem RetornoRotasRoteirizador::RegistroLog(const QString& recurso, const QString& identificador,
                                                        const Resposta& r, const QString& chave) const
{
    RegistroLogViagem registro;
    registro.nomeRecurso = recurso;
    registro.identificador = identificador;
    registro.jsonRetorno = r.corpo;
    registro.jsonEnvio = kCorpoVazio;
    registro.chave = chave;
    registro.statusCode = r.status;
    registro.idApi = s_.idApi;
    registro.layout = s_.layout;
    return registro;
}

void RetornoRotasRoteirizador::Loga(const QString& recurso, const QString& identificador, const Resposta& r,
                                    const QString& chave)
{
    GravaLogIntegracao(RegistroLog(recurso, identificador, r, chave));
}

bool RetornoRotasRoteirizador::obterRotas(const QString& nome)
{
    s_.Linha(QStringLiteral("Localizando Rotas"), CorLinha::Preto);
    // Outside the try, so an abort over the resource itself keeps the fields set there and does
    // not show the route failure line.
    const RecursoIntegracao recurso = RecursoOuAborta(nome);
    try {
        const std::optional<JanelaRotas> janela = JanelaDoPonteiro(recurso.ponteiro, QTimeZone::systemTimeZone());
        if (!janela)
            throw platform::Exception(QStringLiteral("Ponteiro ilegível: ") + recurso.ponteiro);
        // No separator is added, so the configured URL must already end where a parameter can
        // follow. Encoding matters for the colons: 05/03/2024 08:00:00 at -03:00 becomes
        // 2024-03-05T11%3A00%3A00.000Z, with the end one day later.
        const QString url = recurso.url + QStringLiteral("pDataInicial=")
                            + QString::fromUtf8(QUrl::toPercentEncoding(janela->inicio))
                            + QStringLiteral("&pDataFinal=") + QString::fromUtf8(QUrl::toPercentEncoding(janela->fim));
        const Resposta resposta = Envia("GET", url);
        const Json json = Analisa(resposta.corpo);
        // The failed routes request leaves no row: its "Rotas Pendente" row
        // would be undone with the run.
        if (!Sucesso(resposta.status, json))
            throw platform::Exception(resposta.corpo);
        const Json& rotas = Dados(json);

        QString resumo;
        if (rotas.empty()) {
            s_.Linha(QStringLiteral("Nenhuma Roteirização Disponível..."), CorLinha::Destaque);
            resumo = QStringLiteral("Roteirização id: ") + idRota_ + QStringLiteral(" concluída...");
        } else {
            s_.Linha(QStringLiteral("Rotas Localizadas"), CorLinha::Preto);
        }
        for (const Json& rota : rotas) {
            s_.Linha(QStringLiteral("Iniciando Roteirização"), CorLinha::Preto);
            const QString textoRota = Texto(rota);
            const QString id = getCamposJsonString(textoRota, QStringLiteral("id"));
            // Checked before a sequence number is drawn or the items are requested, so a skipped
            // route has no effect on the database. idRota_ still moves, because IdRota() reports
            // skipped routes as well.
            if (RotaJaImportada(id)) {
                idRota_ = id;
                s_.Linha(QStringLiteral("Roteirização id: ") + id + QStringLiteral(" já importada, ignorada..."),
                         CorLinha::Destaque);
                continue;
            }
            const QString fretePadrao = FretePadraoEmpresa(s_.codigoEmpresa);
            if (!rota.is_object() || !rota.contains("veiculo") || !rota["veiculo"].is_object())
                throw platform::Exception(QStringLiteral("Rota sem veiculo"));
            // Searched inside "veiculo" alone, so a "Placa" elsewhere in the route cannot be
            // picked up by the depth-first lookup.
            const QString placa = getCamposJsonString(Texto(rota["veiculo"]), QStringLiteral("Placa"));
            const std::optional<platform::Decimal> metros =
                platform::Decimal::TryParse(getCamposJsonString(textoRota, QStringLiteral("distanciaAjustadaemMetros")));
            if (!metros)
                throw platform::Exception(QStringLiteral("Distância inválida"));
            const qint64 romaneio = RetornaSequencial(QStringLiteral("KORVA_VEN.SQ_ROMANEIO"));
            // The session carries the number as a double, exact for integers up to 2^53. The
            // equipment lookup below takes it from there, and VinculaPedidos casts it back to bind
            // the orders.
            s_.sequencialRomaneio = static_cast<double>(romaneio);
            const qint64 veiculo = RetornaCodigoEquipamento(s_, placa, s_.codigoEmpresa, s_.sequencialRomaneio);
            // obterItensRota takes no id: it builds its URL from idRota_, so this must come before
            // the call.
            idRota_ = id;

            Resposta respostaItens;
            // Fetched before the transaction opens, so no transaction waits on the network and a
            // failed request leaves no load list behind.
            const std::vector<ItemRota> itens = obterItensRota(QStringLiteral("obterItensRota"), respostaItens);

            platform::db::Transaction transacao(BancoCompartilhado());
            // The return row comes first because both the load list and the item rows carry its
            // id.
            const qint64 idRetorno = InsereRetornoRoteirizador(transacao, s_.codigoEmpresa);
            registros::Romaneio r;
            r.sequencialRomaneio = romaneio;
            r.idIntegracaoRavex = id;
            r.idRetornoRoteirizador = idRetorno;
            r.codigoEmpresa = static_cast<qint64>(s_.codigoEmpresa);
            r.exportacao = 0;
            r.tipoTransporte = QStringLiteral("PR");
            r.expedido = 0;
            r.liberado = 1;
            r.valorFrete = platform::Decimal();
            r.localExpedicao = QStringLiteral("L");
            r.possuiRomaneioTransbordo = 0;
            r.codigoModalidadeFrete = fretePadrao;
            r.frete = QStringLiteral("E");
            // One reading of the server's date fills both fields, so they cannot differ.
            r.data = r.dataSaida = RetornaDataServidor();
            // Metres were checked above, so the optional holds a value here; 12345 gives 12.345
            // and 15000 gives 15.
            r.kmFinal = KmDaDistancia(*metros);
            r.kmInicial = r.vale = r.sobra = r.valorPedagio = r.despesaAdicionalFrete = platform::Decimal();
            r.emExpedicao = r.impressoFaturamento = r.impressoEstoque = r.naoPossuiBo = r.naoPossuiCheque =
                r.pagarDescarga = r.pagarEntrega = r.expedicaoPalm = 0;
            r.usuarioVisto = RetornaUsuario();
            r.codigoVeiculo = veiculo;
            registros::Romaneios(BancoCompartilhado()).Insere(transacao, r);

            // VinculaPedidos only ever sets this to false, so it has to start as true for each
            // route.
            bool completa = true;
            // Zero accepted orders undo the route only when it had items: three items all refused
            // roll back, while an empty item list commits a load list without orders.
            const int aceitos = VinculaPedidos(transacao, placa, idRetorno, itens, respostaItens, completa);
            // A route none of whose orders was taken leaves no empty load list.
            if (aceitos == 0 && !itens.empty())
                transacao.Rollback();
            else
                transacao.Commit();
            // Tested after the commit or rollback, so the accepted orders of this route are kept.
            // With the pointer unmoved, the next run asks for the same window and skips the routes
            // that have a load list by then.
            if (!completa)
                return true;
            resumo = QStringLiteral("Roteirização id: ") + id + QStringLiteral(" concluída...");
            s_.Linha(resumo, CorLinha::Verde);
        }

        platform::db::Transaction transacao(BancoCompartilhado());
        Loga(nome, resumo, resposta, getCamposJsonString(resposta.corpo, QStringLiteral("id")));
        // FormataPonteiro writes the same layout that JanelaDoPonteiro reads at the next run;
        // another format would make the pointer unreadable and stop every later run.
        GravaPonteiroRecurso(transacao, recurso.idRecurso, FormataPonteiro(platform::Clock::Now()));
        transacao.Commit();
        return true;
    } catch (const std::exception&) {
        // Set again because the item request leaves s_.recurso on "obterItensRota"; a failure
        // after it, such as in an insert, belongs to the routes resource.
        s_.jsonEnvio = kCorpoVazio;
        s_.recurso = nome;
        s_.identificador = QStringLiteral("Atualização de Rotas Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha na Atualização de Rotas"), CorLinha::Vermelho);
        platform::Abort();
    }
}

std::vector<RetornoRotasRoteirizador::ItemRota> RetornoRotasRoteirizador::obterItensRota(const QString& nome,
                                                                                          Resposta& resposta)
{
    s_.Linha(QStringLiteral("Localizando Ítens Rotas..."), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome);
    try {
        QString url = recurso.url;
        // A configured URL without the placeholder is sent unchanged, as replace then finds
        // nothing.
        url.replace(QStringLiteral(":id_rota"), SegmentoUrl(idRota_));
        // Filled before any check, so the handler can quote the body of a refused reply and the
        // caller can log it. When Envia raises, a 5xx included, it stays empty and the red line
        // shows no body.
        resposta = Envia("GET", url);
        const Json json = Analisa(resposta.corpo);
        if (!Sucesso(resposta.status, json))
            throw platform::Exception(resposta.corpo);
        std::vector<ItemRota> itens;
        // Kept outside the loop so it carries over: loading orders 3, null, 5 are read as 3, 3, 5.
        qint64 ordem = 0;
        for (const Json& elemento : Dados(json)) {
            if (!elemento.is_object() || !elemento.contains("pedido") || !elemento["pedido"].is_object())
                throw platform::Exception(QStringLiteral("Item sem pedido"));
            const Json& pedido = elemento["pedido"];
            // Both members must be present, but only the loading order may be null; a null
            // "numero" raises in Numero.
            if (!pedido.contains("numero") || !pedido.contains("ordemCarregamento"))
                throw platform::Exception(QStringLiteral("Item sem numero ou ordemCarregamento"));
            // A null loading order keeps the previous element's (0 for the first).
            if (!pedido["ordemCarregamento"].is_null())
                ordem = Numero(pedido["ordemCarregamento"]);
            itens.push_back({Numero(pedido["numero"]), ordem});
        }
        return itens;
    } catch (const std::exception&) {
        s_.recurso = nome;
        s_.jsonEnvio = kCorpoVazio;
        s_.identificador = QStringLiteral("Atualização de Ítens Rotas Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + resposta.corpo
                     + QStringLiteral(", verifique no console de integração"),
                 CorLinha::Vermelho);
        platform::Abort();
    }
}

int RetornoRotasRoteirizador::VinculaPedidos(platform::db::Transaction& transacao, const QString& placa,
                                             qint64 idRetorno, const std::vector<ItemRota>& itens,
                                             const Resposta& respostaItens, bool& completa)
{
    const QString chave = getCamposJsonString(respostaItens.corpo, QStringLiteral("id"));
    const QString nome = QStringLiteral("obterItensRota");
    // One read of the route's orders, one insert of its rows, one update of
    // its orders and one write of its log rows, instead of some nine round
    // trips per order.
    std::vector<qint64> numeros;
    numeros.reserve(itens.size());
    for (const ItemRota& item : itens)
        numeros.push_back(item.pedido);
    // Read once, before anything is bound, so it does not know the orders this same route takes;
    // vinculadosAqui fills that gap. For items 10, 11, 10 the second 10 is checked with vinculado
    // true.
    const std::map<qint64, SituacaoPedidoRota> situacoes = SituacaoPedidosRota(s_.codigoEmpresa, numeros);
    std::set<qint64> vinculadosAqui;
    std::vector<std::pair<qint64, qint64>> linhas;
    std::vector<qint64> aceitosPedidos;
    std::vector<RegistroLogViagem> log;
    for (const ItemRota& item : itens) {
        // A copy, since the flag may be changed for this item alone. at() raises when the map has
        // no entry for the number, so SituacaoPedidosRota must answer for every one asked.
        SituacaoPedidoRota situacao = situacoes.at(item.pedido);
        // An order twice in the route is, the second time, on this load list.
        if (vinculadosAqui.count(item.pedido))
            situacao.vinculado = true;
        const bool recusado = PedidoRecusado(s_, situacao);
        // A refusal marks the route incomplete but does not end the loop: later items are still
        // checked and bound.
        if (recusado)
            completa = false;
        else {
            // Loading order first, order number second; both are qint64, so swapping them would
            // compile without a warning.
            linhas.emplace_back(item.ordemCarregamento, item.pedido);
            aceitosPedidos.push_back(item.pedido);
            vinculadosAqui.insert(item.pedido);
        }
        // Every item gets a row, refused or not, each with the whole items reply and the same key;
        // only the identifier tells the outcome.
        log.push_back(RegistroLog(nome,
                                  recusado ? QStringLiteral("Atualização de Ítens Rotas Pendente")
                                           : QStringLiteral("Atualização de Ítens Rotas Concluído"),
                                  respostaItens, chave));
    }
    // Uses the caller's transaction, in which the row idRetorno names was just inserted, so a
    // rollback there removes both together.
    InsereItensRetornoRoteirizador(transacao, idRetorno, s_.codigoEmpresa, placa, linhas);
    registros::Pedidos(BancoCompartilhado())
        .VinculaRomaneioRoteirizado(transacao, aceitosPedidos, static_cast<qint64>(s_.sequencialRomaneio));
    GravaLogIntegracaoLote(log);
    const int aceitos = static_cast<int>(aceitosPedidos.size());
    return aceitos;
}

namespace {

// Shared by the two cancel resources, whose URLs both take the route's id.
const QString kMarcadorRota = QStringLiteral(":roteiro_integracao_ravex");

}  // namespace

bool RetornoRotasRoteirizador::cancelarRota(const QString& nome)
{
    s_.Linha(QStringLiteral("Cancelando Rota..."), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome);
    // Declared outside the try so the handler can quote its body; it is empty when the failure
    // comes before a reply, as for a load list without a route.
    Resposta resposta;
    try {
        // The route the load list was imported from, not a fixed 0.
        const QString idRota = RotaDoRomaneio(s_.sequencialRomaneio);
        if (idRota.isEmpty())
            throw platform::Exception(QStringLiteral("Romaneio sem rota"));
        QString url = recurso.url;
        url.replace(kMarcadorRota, SegmentoUrl(idRota));
        resposta = Envia("PUT", url);
        if (!Sucesso(resposta.status, Analisa(resposta.corpo)))
            throw platform::Exception(resposta.corpo);
        // cancelarPedido sends its own request and overwrites s_.statusCode, so the route's status
        // is saved here and put back afterwards.
        const int status = resposta.status;
        // The route's row is written only after its orders are cancelled too; a failure there
        // aborts first, although the planner has already accepted the route's cancellation.
        if (cancelarPedido(QStringLiteral("cancelarPedido"), idRota)) {
            s_.statusCode = status;
            platform::db::Transaction transacao(BancoCompartilhado());
            Loga(nome, getCamposJsonString(resposta.corpo, QStringLiteral("data")), resposta, s_.Romaneio());
            transacao.Commit();
        }
        return true;
    } catch (const std::exception&) {
        // By now cancelarPedido may have put its own name here, so the failure is given back to
        // this resource.
        s_.recurso = nome;
        s_.jsonEnvio = kCorpoVazio;
        s_.identificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ") + resposta.corpo
                     + QStringLiteral(", verifique no console de integração"),
                 CorLinha::Vermelho);
        platform::Abort();
    }
}

// Makes one request for the whole route, identified by the route's id; no order number is sent. It
// returns true or aborts, never false.
bool RetornoRotasRoteirizador::cancelarPedido(const QString& nome, const QString& idRota)
{
    s_.Linha(QStringLiteral("Cancelando Pedidos..."), CorLinha::Preto);
    const RecursoIntegracao recurso = RecursoOuAborta(nome);
    Resposta resposta;
    try {
        QString url = recurso.url;
        url.replace(kMarcadorRota, SegmentoUrl(idRota));
        resposta = Envia("PUT", url);
        if (!Sucesso(resposta.status, Analisa(resposta.corpo)))
            throw platform::Exception(resposta.corpo);
        // Shown once the planner has accepted, before the log row is written, so a failure in
        // writing that row adds the red line after this green one.
        s_.Linha(QStringLiteral("Roteirização Cancelada com sucesso..."), CorLinha::Verde);
        platform::db::Transaction transacao(BancoCompartilhado());
        Loga(nome, getCamposJsonString(resposta.corpo, QStringLiteral("data")), resposta, s_.Romaneio());
        transacao.Commit();
        return true;
    } catch (const std::exception&) {
        // The identifier below is the same text cancelarRota uses, so the resource name is what
        // tells the two failures apart.
        s_.recurso = nome;
        s_.jsonEnvio = kCorpoVazio;
        s_.identificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        s_.Linha(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ") + resposta.corpo
                     + QStringLiteral(", verifique no console de integração"),
                 CorLinha::Vermelho);
        platform::Abort();
    }
}

}  // namespace korva::integracoes::viagens
