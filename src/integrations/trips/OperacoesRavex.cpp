/*
 * Carries out the Ravex monitoring operations over HTTP with JSON: reference data such as cities,
 * products and vehicles, then orders, trips, deliveries and invoices. Each operation fills a
 * Chamada with its resource, body, texts and failure policy and hands it to Executa, which checks
 * the configuration, sends, judges the reply, stores the returned id through base_ and logs the
 * exchange. The session s_ is shared: it carries the token, the log lines, the last status and the
 * erro flag. Later operations take the ids stored by earlier ones from the records passed in, so
 * the order of calls matters.
 */
#include "src/integrations/trips/OperacoesRavex.h"

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "src/integrations/trips/OperacoesTrafegus.h"
#include "src/integrations/trips/RegrasMonitoramentoViagens.h"
#include "src/integrations/trips/RespostaMonitoramento.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace korva::integracoes::viagens {

using Json = nlohmann::ordered_json;

namespace {

// UTF-8 text for the JSON library. Numbers passed through it travel as JSON strings, not as JSON
// numbers.
std::string T(const QString& s) { return s.toStdString(); }

// An invalid date becomes JSON null; DataIsoUtc alone would turn it into the bare text "Z".
Json DataOuNulo(const QDateTime& d) { return d.isValid() ? Json(T(DataIsoUtc(d))) : Json(nullptr); }

// Lets a tax number come with or without punctuation: "12.345.678/0001-00" counts as 14 digits and
// so as "J" further down, while an empty one counts 0 and gives "F".
QString Digitos(const QString& s)
{
    QString d;
    for (const QChar c : s)
        if (c.isDigit())
            d += c;
    return d;
}

// Every occurrence of each placeholder by its percent-encoded value.
QString Substitui(QString url, std::initializer_list<std::pair<const char*, QString>> trocas)
{
    // The replacements run in the order given and match text anywhere in the URL. A placeholder
    // that begins with the whole name of another must therefore come before it. One that the
    // configured URL lacks changes nothing.
    for (const auto& [marca, valor] : trocas)
        url.replace(QString::fromLatin1(marca), SegmentoUrl(valor));
    return url;
}

const QString kVerifique = QStringLiteral(", verifique no console de integração");
const QString kVerique = QStringLiteral(", verique no console de integração");

}  // namespace

// Takes a local time and writes it in UTC with milliseconds: at three hours behind UTC, 22:30
// becomes 01:30:00.000Z on the next day. The "Z" is added by hand since the format string writes
// no zone.
QString DataIsoUtc(const QDateTime& local)
{
    return local.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// Changes the first comma only and drops no thousands separator: "1234,5" gives "1234.5", but
// "1.234,5" gives "1.234.5". The input must come without grouping.
QString VirgulaParaPonto(QString texto)
{
    const qsizetype i = texto.indexOf(QLatin1Char(','));
    if (i >= 0)
        texto[i] = QLatin1Char('.');
    return texto;
}

// What one call differs in; the frame is OperacoesRavex::Executa.
struct OperacoesRavex::Chamada {
    // Parada aborts the run after a failure and leaves its details in the session; Retorno returns
    // false, so the caller decides.
    enum class Tipo { Parada, Retorno };
    // What a failed configuration check does.
    enum class Configuracao { Encerra, ErroSemEnvio, ErroComEnvio };
    // What a reply that is not success does.
    enum class Negativa {
        Falha,              // failure line; stop or false
        NaoEncontrado,      // highlight line; true
        Silenciosa,         // nothing; true
        SemLinha,           // nothing; false
        TextoVermelhoErro,  // reply in red, vErro; true
        TextoVermelho,      // reply in red; true
        Cancelamento,       // reply in red when success is "false"; true
    };

    QString recurso;
    // Name left in the session when the call fails. It can differ from recurso in case, as in
    // AlterarPontoReferencia, and is not used for the lookup.
    QString nomeFalha;
    QString pendente;
    QByteArray metodo = "POST";
    // Builds the final address from the configured one. The operations give lambdas that hold
    // references to their arguments, which works because Executa runs them before the operation
    // returns.
    std::function<QString(const QString&)> url = [](const QString& u) { return u; };
    std::optional<Json> corpo;  // none: "{}"
    // Member of the reply that holds the id. Several calls use "id" instead, and an empty name
    // means that no id is read.
    QString membro = QStringLiteral("data");
    std::function<void(const QString& id)> grava;
    QString linhaInicio;
    QString linhaSucesso;
    QString falhaAntes;
    QString falhaDepois;
    // Has to be set by each operation: Executa calls it without a check, and an empty
    // std::function throws. chaveLog may stay empty and then gives an empty key.
    std::function<QString(const QString& id)> identificadorLog;
    std::function<QString(const QString& id)> chaveLog;
    Tipo tipo = Tipo::Retorno;
    Configuracao configuracao = Configuracao::Encerra;
    Negativa negativa = Negativa::Falha;
    QString linhaNaoEncontrado;
    // Makes a failure also raise the session's erro flag. Besides exceptions this covers refused
    // replies under Negativa::Falha, as both go through the same lambda.
    bool excecaoMarcaErro = false;
    // Holds the opening line back until the configuration check is over, so that a check that ends
    // the call leaves no such line.
    bool inicioDepoisDaConfiguracao = false;
};

// Runs one call from configuration check to log row. False means a failed check that did not
// abort, a failed call, or a refusal under Falha or SemLinha; the other refusals return true, so
// true does not prove that the service accepted. With Encerra or Parada the failure leaves by
// abort instead of returning.
bool OperacoesRavex::Executa(const Chamada& c)
{
    if (!c.inicioDepoisDaConfiguracao && !c.linhaInicio.isEmpty())
        s_.Linha(c.linhaInicio, CorLinha::Preto);

    bool resultado = true;
    QString url;
    auto falhaConfiguracao = [&](const QString& identificador, const QString& linha) {
        // Status 999 is no HTTP status, so a failed check can't be mixed up with a reply, and
        // jsonEnvio is cleared because nothing has been sent yet. Under Encerra the abort below
        // ends the run before erro is set.
        s_.statusCode = 999;
        s_.recurso = c.nomeFalha;
        s_.jsonEnvio.clear();
        s_.identificador = identificador;
        s_.Linha(linha, CorLinha::Vermelho);
        if (c.configuracao == Chamada::Configuracao::Encerra)
            platform::Abort();
        s_.erro = true;
        resultado = false;
    };
    // A missing row or empty credentials is reported first; the name is compared only once r is
    // known to hold a row.
    const std::optional<RecursoIntegracao> r = base_.Recurso(c.recurso);
    if (!r || r->usuario.isEmpty() || r->senha.isEmpty()) {
        falhaConfiguracao(QStringLiteral("Autenticação Pendente"),
                          QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    } else if (r->nomeRecurso.toUpper() != c.recurso.toUpper()) {
        falhaConfiguracao(QStringLiteral("Recurso Pendente"),
                          QStringLiteral("Atenção, recurso ") + c.recurso + QStringLiteral(" não parametrizado na API ")
                              + QString::number(s_.idApi, 'f', 0)
                              + QStringLiteral(", verifique no console de Integração."));
    }
    // Still needed after a failed check, since ErroComEnvio goes on to send with the address of
    // whatever row was found; without a row it stays empty.
    if (r)
        url = r->url;
    // Under ErroComEnvio the call continues with erro set, and the result is false even if the
    // service then accepts.
    if (!resultado && c.configuracao == Chamada::Configuracao::ErroSemEnvio)
        return false;
    if (c.inicioDepoisDaConfiguracao && !c.linhaInicio.isEmpty())
        s_.Linha(c.linhaInicio, CorLinha::Preto);

    // Calls without a body, lookups included, send an empty JSON object. The same text goes on the
    // wire, into the session when a Parada call fails and into the log row.
    const QString corpo = c.corpo ? QString::fromStdString(c.corpo->dump()) : QStringLiteral("{}");
    int status = 0;
    QString resposta;
    // One way out for refused replies and exceptions. Status and sent body go into the session
    // only for Parada; a Retorno failure leaves the previous statusCode in place, so its callers
    // must go by the return value or erro.
    auto falha = [&](const QString& texto) {
        s_.Linha(c.falhaAntes + texto + c.falhaDepois, CorLinha::Vermelho);
        if (c.excecaoMarcaErro)
            s_.erro = true;
        if (c.tipo == Chamada::Tipo::Parada) {
            s_.statusCode = status;
            s_.recurso = c.nomeFalha;
            s_.jsonEnvio = corpo;
            s_.identificador = c.pendente;
            platform::Abort();
        }
        return false;
    };
    // Storing the id and writing the log row are inside the try as well: an exception there is
    // reported as a failure of the call, even though the service has already accepted it.
    try {
        platform::net::PedidoHttp pedido;
        pedido.url = c.url(url);
        pedido.corpo = corpo.toUtf8();
        pedido.cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        pedido.cabecalhos.append(qMakePair(QByteArray("Authorization"), "Bearer " + s_.accessToken.toUtf8()));
        const platform::net::RespostaHttp http = EnviaMonitoramento(s_, c.metodo, pedido);
        resposta = QString::fromUtf8(http.corpo);
        // A reply of 500 or more counts as the call raising: status 0.
        if (http.status >= 500)
            throw platform::Exception(resposta);
        status = static_cast<int>(http.status);
        const QString sucesso = getCamposJsonString(resposta, QStringLiteral("success"));
        // Both conditions are needed: a 200 whose success member is not the text "true" is a
        // refusal, and so is a 201 with success true.
        if (status != 200 || sucesso != QLatin1String("true")) {
            switch (c.negativa) {
            case Chamada::Negativa::Falha:
                return falha(resposta);
            case Chamada::Negativa::NaoEncontrado:
                s_.Linha(c.linhaNaoEncontrado, CorLinha::Destaque);
                return true;
            case Chamada::Negativa::Silenciosa:
                return true;
            case Chamada::Negativa::SemLinha:
                return false;
            case Chamada::Negativa::TextoVermelhoErro:
                s_.Linha(resposta, CorLinha::Vermelho);
                s_.erro = true;
                return true;
            case Chamada::Negativa::TextoVermelho:
                s_.Linha(resposta, CorLinha::Vermelho);
                return true;
            case Chamada::Negativa::Cancelamento:
                // A refusal without a success of "false", such as a 404 with some other body, adds
                // no line and still returns true.
                if (sucesso == QLatin1String("false"))
                    s_.Linha(resposta, CorLinha::Vermelho);
                return true;
            }
        }
        s_.statusCode = status;
        const QString id = c.membro.isEmpty() ? QString() : getCamposJsonString(resposta, c.membro);
        if (c.grava)
            c.grava(id);
        if (!c.linhaSucesso.isEmpty())
            s_.Linha(c.linhaSucesso, CorLinha::Verde);
        RegistroLogViagem log;
        log.nomeRecurso = c.recurso;
        log.operacao = 0;
        log.identificador = c.identificadorLog(id);
        log.jsonRetorno = resposta;
        log.jsonEnvio = corpo;
        log.chave = c.chaveLog ? c.chaveLog(id) : QString();
        log.statusCode = status;
        log.idApi = s_.idApi;
        log.layout = s_.layout;
        base_.GravaLog(log);
        return resultado;
    } catch (const platform::EAbort&) {
        // Keeps an abort raised by falha inside the try from being reported a second time as a
        // failed call.
        throw;
    } catch (const std::exception& e) {
        const auto* doSistema = dynamic_cast<const platform::Exception*>(&e);
        status = 0;
        return falha(doSistema ? doSistema->Message() : QString::fromUtf8(e.what()));
    }
}

namespace {

// Wraps a text known beforehand as a callback that ignores the reply's id. The text is captured by
// value, so it may be built from a temporary.
auto Fixo(const QString& texto)
{
    return [texto](const QString&) { return texto; };
}
auto OId()
{
    return [](const QString& id) { return id; };
}

// Customer data shared by EnviarPontoReferencia and AlterarPontoReferencia. cidadeId is not in it:
// the first adds it on its own, so an update sends no city. The keys keep the order of insertion,
// since Json is an ordered_json.
Json CorpoPontoReferencia(const PedidoFonteRavex& p)
{
    Json j;
    j["codigo"] = T(p.codigoCliente);
    // A 14-digit tax number is a company.
    j["tipoPessoa"] = Digitos(p.cgc).size() == 14 ? "J" : "F";
    j["cnPjCpf"] = T(p.cgc);
    j["numeroIdentificacao"] = T(p.inscricaoEstadual);
    j["nome"] = T(p.razaoSocial);
    j["telefone"] = T(p.telefone);
    j["email"] = T(p.email);
    j["contato"] = T(p.email);
    j["endereco"] = T(p.endereco);
    j["complemento"] = "";
    j["bairro"] = T(p.bairro);
    j["cep"] = T(p.cep);
    j["latitude"] = T(p.latitude);
    j["longitude"] = T(p.longitude);
    j["grupoReferenciaId"] = T(p.grupoReferenciaId);
    return j;
}

QString Num(qint64 n) { return QString::number(n); }

}  // namespace

// Registers a customer type under its description and stores the id on that type. The log key is
// idTipoClienteAntes, as it came in with the order, not the new id.
bool OperacoesRavex::EnviarGrupoReferencia(const PedidoFonteRavex& p)
{
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarGrupoReferencia");
    c.pendente = QStringLiteral("Envio de Grupo de Referência Pendente");
    c.corpo = Json{{"nome", T(p.descricaoTipoCliente)}};
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::TipoCliente, Num(p.sequencialTipoCliente), id); };
    c.linhaInicio = QStringLiteral("Enviando Tipo de Cliente...");
    c.linhaSucesso = QStringLiteral("Tipo de Cliente enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído"));
    c.chaveLog = Fixo(p.idTipoClienteAntes);
    c.tipo = Chamada::Tipo::Parada;
    return Executa(c);
}

// Looks up the state's id by its abbreviation, within Brazil, and stores it. True also covers a
// state not found and a session already in error, so it says that the run may go on, not that an
// id was stored.
bool OperacoesRavex::ObterEstado(const PedidoFonteRavex& p)
{
    s_.Linha(QStringLiteral("Buscando Estado..."), CorLinha::Preto);
    if (s_.erro)
        return true;
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("obterEstado");
    c.metodo = "GET";
    c.url = [&](const QString& u) { return Substitui(u, {{":sigla", p.uf}, {":pais", QStringLiteral("Brasil")}}); };
    c.membro = QStringLiteral("id");
    // Both conditions must hold for the delivery place to receive the id: with the flag set but
    // sequencialLocalEntrega at 0 it goes to the customer instead.
    const bool doLocal = p.ufDoLocalEntrega && p.sequencialLocalEntrega != 0;
    c.grava = [&, doLocal](const QString& id) {
        base_.GravaId(doLocal ? DestinoIdRavex::UfLocalEntrega : DestinoIdRavex::UfCliente,
                      doLocal ? Num(p.sequencialLocalEntrega) : p.codigoCliente, id);
    };
    c.linhaSucesso = QStringLiteral("Estado encontrado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha no ObterEstado - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("ObterEstado"));
    c.chaveLog = Fixo(Num(p.sequencialPedido));
    c.configuracao = Chamada::Configuracao::ErroSemEnvio;
    c.negativa = Chamada::Negativa::NaoEncontrado;
    c.linhaNaoEncontrado = QStringLiteral("Estado não encontrada");
    c.excecaoMarcaErro = true;
    return Executa(c);
}

// Looks up the city inside the state given by idUfRavex. ObterEstado stores that id through base_
// and does not change p, so p must be read again before this call when the state was just found.
// Unlike ObterEstado it leaves without a line when erro is set.
bool OperacoesRavex::ObterCidade(const PedidoFonteRavex& p)
{
    if (s_.erro)
        return true;
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("obterCidade");
    c.metodo = "GET";
    c.url = [&](const QString& u) { return Substitui(u, {{":estadoId", p.idUfRavex}, {":nome", p.cidade}}); };
    c.membro = QStringLiteral("id");
    const bool doLocal = p.ufDoLocalEntrega && p.sequencialLocalEntrega != 0;
    c.grava = [&, doLocal](const QString& id) {
        base_.GravaId(doLocal ? DestinoIdRavex::CidadeLocalEntrega : DestinoIdRavex::CidadeCliente,
                      doLocal ? Num(p.sequencialLocalEntrega) : p.codigoCliente, id);
    };
    c.linhaInicio = QStringLiteral("Buscando Cidade...");
    c.inicioDepoisDaConfiguracao = true;
    c.linhaSucesso = QStringLiteral("Cidade encontrado com sucesso...");
    c.identificadorLog = Fixo(QStringLiteral("ObterCidade"));
    c.chaveLog = Fixo(Num(p.sequencialPedido));
    c.configuracao = Chamada::Configuracao::ErroSemEnvio;
    c.negativa = Chamada::Negativa::NaoEncontrado;
    c.linhaNaoEncontrado = QStringLiteral("Cidade não encontrada");
    c.excecaoMarcaErro = true;
    return Executa(c);
}

// Creates the customer as a reference point, with the city id found beforehand. The new id goes to
// the customer and is also the log key; a refusal or exception ends the run.
bool OperacoesRavex::EnviarPontoReferencia(const PedidoFonteRavex& p)
{
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarPontoReferencia");
    c.pendente = QStringLiteral("Envio de Ponto de Referência Pendente");
    Json corpo = CorpoPontoReferencia(p);
    corpo["cidadeId"] = T(p.idCidadeRavex);
    c.corpo = corpo;
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::Cliente, p.codigoCliente, id); };
    c.linhaInicio = QStringLiteral("Enviando Ponto de Referencia...");
    c.linhaSucesso = QStringLiteral("Ponto de Referência enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("Envio de Ponto de Referência Concluído"));
    c.chaveLog = OId();
    c.tipo = Chamada::Tipo::Parada;
    return Executa(c);
}

// Updates a reference point that already exists; its id is appended to the configured URL, which
// must therefore end where the id begins. The id in the reply is stored again on the customer.
bool OperacoesRavex::AlterarPontoReferencia(const PedidoFonteRavex& p)
{
    Chamada c;
    c.recurso = QStringLiteral("alterarPontoReferencia");
    c.nomeFalha = QStringLiteral("AlterarPontoReferencia");
    c.pendente = s_.Romaneio();
    c.metodo = "PUT";
    c.url = [&](const QString& u) { return u + SegmentoUrl(p.pontoReferenciaId); };
    c.corpo = CorpoPontoReferencia(p);
    c.membro = QStringLiteral("id");
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::Cliente, p.codigoCliente, id); };
    c.linhaInicio = QStringLiteral("Alterando Ponto de Referência...");
    c.linhaSucesso = QStringLiteral("Ponto de Referência alterado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - ");
    c.identificadorLog = Fixo(QStringLiteral("Update de Ponto de Referência Concluído"));
    c.chaveLog = OId();
    c.tipo = Chamada::Tipo::Parada;
    return Executa(c);
}

// Sends one product and stores its id. A failed call only returns false, so the caller may go on
// with the next product; a failed configuration check still aborts, as the default is Encerra.
bool OperacoesRavex::EnviarProdutos(const ItemPedidoFonteRavex& i)
{
    const QString produto = Num(i.sequencialProduto);
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarProdutos");
    c.corpo = Json{{"codigo", T(i.codigoProduto)},     {"descricao", T(i.descricao)},
                   {"unidade", T(i.unidadeMedidaIndea)}, {"pesoLiquido", T(i.pesoLiquido)},
                   {"pesoBruto", T(i.pesoBruto)}};
    c.grava = [&, produto](const QString& id) { base_.GravaId(DestinoIdRavex::Produto, produto, id); };
    c.linhaInicio = QStringLiteral("Enviando Produto: ") + produto;
    c.linhaSucesso = QStringLiteral("Produto: ") + produto + QStringLiteral(" enviado com sucesso!");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio do Produto - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("Envio de Produto Concluído"));
    c.chaveLog = Fixo(produto);
    return Executa(c);
}

// Registers the vehicle type and stores its id under codigoTipo. EnviarVeiculo and AlterarVeiculo
// send that id as tipoVeiculoId, so for a type without one this has to come first.
bool OperacoesRavex::EnviarTipoVeiculo(const VeiculoFonteRavex& v)
{
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarTipoVeiculo");
    c.pendente = QStringLiteral("Envio de Tipo Veículo Pendente");
    c.corpo = Json{{"nome", T(v.nomeProprietario)}, {"peso", T(v.pesoKg)},  {"cubagem", T(v.cubagemM3)},
                   {"tara", T(v.taraTipo)},         {"descricao", ""},      {"ehCavalo", false}};
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::TipoFrota, v.codigoTipo, id); };
    c.linhaInicio = QStringLiteral("Enviando Tipo Veículo...");
    c.linhaSucesso = QStringLiteral("Tipo Veículo enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("Envio de Tipo Veículo Concluído"));
    c.chaveLog = Fixo(v.codigoTipo);
    c.tipo = Chamada::Tipo::Parada;
    return Executa(c);
}

// Searches the carrier by the owner's tax number. Not found is silent and returns true, so the
// outcome is in existeTransportadora_, not in the result.
bool OperacoesRavex::LocalizarTransportadora(const VeiculoFonteRavex& v)
{
    // Reset first, because grava sets it only on success and a value from the previous vehicle
    // would otherwise remain.
    existeTransportadora_ = false;
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("localizarTransportadora");
    c.pendente = QStringLiteral("Consulta de Transportadora Pendente");
    c.metodo = "GET";
    c.url = [&](const QString& u) { return u + SegmentoUrl(v.cnpjCpfProprietario); };
    c.membro = QStringLiteral("id");
    c.grava = [&](const QString& id) {
        existeTransportadora_ = true;
        base_.GravaId(DestinoIdRavex::Proprietario, v.codigoProprietario, id);
    };
    c.linhaInicio = QStringLiteral("Localizando Transportadora...");
    c.linhaSucesso = QStringLiteral("Atualização Transportadora enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha na Consulta da Transportadora - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = OId();
    c.chaveLog = Fixo(v.codigoProprietario);
    c.tipo = Chamada::Tipo::Parada;
    c.negativa = Chamada::Negativa::Silenciosa;
    return Executa(c);
}

// Creates the vehicle and stores its id on the equipment. The carrier's and the type's ids are
// part of the body, so both must be known by now.
bool OperacoesRavex::EnviarVeiculo(const VeiculoFonteRavex& v)
{
    Chamada c;
    c.recurso = QStringLiteral("enviarVeiculo");
    c.nomeFalha = QStringLiteral("enviarVeiculo");
    c.pendente = QStringLiteral("Envio de Veículo Pendente");
    c.corpo = Json{{"transportadoraId", T(v.idTransportadoraRavex)},
                   {"tipoVeiculoId", T(v.idTipoRavex)},
                   {"frota", T(v.frota)},
                   {"placa", T(v.placa)},
                   {"peso", T(VirgulaParaPonto(v.pesoKg))},
                   {"cubagem", T(v.cubagemM3)},
                   {"tara", T(VirgulaParaPonto(v.tara))},
                   {"eixos", T(QString::number(v.eixos))},
                   {"spot", false},
                   {"estrangeiro", false}};
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::Equipamento, v.codigoEquipamento, id); };
    c.linhaInicio = QStringLiteral("Enviando Veículo");
    c.linhaSucesso = QStringLiteral("Veículo enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio do Veículo - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = OId();
    c.chaveLog = Fixo(v.codigoEquipamento);
    c.tipo = Chamada::Tipo::Parada;
    return Executa(c);
}

// Updates an existing vehicle; plate and carrier are not part of the body, unlike in
// EnviarVeiculo.
bool OperacoesRavex::AlterarVeiculo(const VeiculoFonteRavex& v)
{
    Chamada c;
    c.recurso = QStringLiteral("alterarVeiculo");
    c.nomeFalha = QStringLiteral("alterarVeiculo");
    c.pendente = QStringLiteral("Atualização de Veículo Pendente");
    c.metodo = "PUT";
    // The vehicle's own id and type: the update concerns that record.
    c.url = [&](const QString& u) { return u + SegmentoUrl(v.idEquipamentoRavex); };
    c.corpo = Json{{"tipoVeiculoId", T(v.idTipoRavex)}, {"frota", T(v.frota)}, {"peso", T(v.pesoKg)},
                   {"cubagem", T(v.cubagemM3)},        {"tara", T(v.tara)},   {"spot", true}};
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::Equipamento, v.codigoEquipamento, id); };
    c.linhaInicio = QStringLiteral("Enviando Atualização Veículo...");
    c.linhaSucesso = QStringLiteral("Veículo enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = OId();
    c.chaveLog = Fixo(v.codigoEquipamento);
    c.tipo = Chamada::Tipo::Parada;
    return Executa(c);
}

// ---- trip ----

bool OperacoesRavex::EnviarPedido(const PedidoFonteRavex& p)
{
    // The order weighs what all its products weigh.
    platform::Decimal peso;
    // Adds up the texts that parse and passes over the rest: "10,255" and "2,5" give 12.755,
    // rounded half away from zero to 12.76.
    for (const QString& texto : p.pesosProdutos)
        if (const auto d = platform::Decimal::TryParse(VirgulaParaPonto(texto)))
            peso += *d;
    const QString pesoTexto = peso.Round(2, platform::Rounding::HalfAwayFromZero).ToString();
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarPedido");
    c.corpo = Json{{"numero", T(Num(p.sequencialPedido))},
                   {"estimativaEntrega", DataOuNulo(p.dataEntrega)},
                   {"dataPedido", DataOuNulo(p.dataEmissao)},
                   {"pesoBruto", T(pesoTexto)},
                   {"pesoLiquido", T(pesoTexto)},
                   {"valorPedido", T(VirgulaParaPonto(p.valor))},
                   {"observacoes", T(p.observacao)},
                   {"unidadeId", T(p.idEmpresaRavex)},
                   {"pontoReferenciaId", T(p.pontoReferenciaId)}};
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::Pedido, Num(p.sequencialPedido), id); };
    c.linhaInicio = QStringLiteral("Enviando Pedido");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio do Pedido - ");
    c.falhaDepois = kVerique;
    c.identificadorLog = Fixo(QStringLiteral("Confirmação de Envio do Pedido Concluído"));
    c.chaveLog = OId();
    return Executa(c);
}

// Sends one line of an order. The order's own id is part of the URL and the product's id part of
// the body, so EnviarPedido and EnviarProdutos come first. A refusal returns false without a line;
// an exception does write one.
bool OperacoesRavex::EnviarItensPedido(const ItemPedidoFonteRavex& i)
{
    const QString item = Num(i.sequencialItemPedido);
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarItensPedido");
    c.url = [&](const QString& u) { return Substitui(u, {{":id_pedido", i.pedidoIntegracaoRavex}}); };
    c.corpo = Json{{"quantidade", T(i.quantidade)},
                   {"valorUnitario", T(VirgulaParaPonto(i.valorUnitario))},
                   {"produtoId", T(i.produtoIntegracaoRavex)}};
    c.grava = [&, item](const QString& id) { base_.GravaId(DestinoIdRavex::ItemPedido, item, id); };
    c.linhaInicio = QStringLiteral("Enviando Item: ") + item;
    c.linhaSucesso = QStringLiteral("Itens do Pedido: ") + item + QStringLiteral(" enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído"));
    c.chaveLog = Fixo(item);
    c.negativa = Chamada::Negativa::SemLinha;
    return Executa(c);
}

// Asks whether the trip is already there and stores nothing. Found and not found both return true;
// they differ in the line written and in that only a found trip sets statusCode to 200 and adds a
// log row.
bool OperacoesRavex::LocalizarViagemFaturada(const ViagemFonteRavex& v)
{
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("localizarViagemFaturadaIdentificador");
    c.metodo = "GET";
    c.url = [&](const QString& u) { return u + SegmentoUrl(v.identificador); };
    c.membro.clear();
    c.linhaInicio = QStringLiteral("Localizando Viagem Faturada");
    c.linhaSucesso = QStringLiteral("Viagem Faturada encontrada");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("Localiza Viagem Faturada"));
    c.chaveLog = Fixo(v.identificador);
    c.configuracao = Chamada::Configuracao::ErroComEnvio;
    c.negativa = Chamada::Negativa::NaoEncontrado;
    c.linhaNaoEncontrado = QStringLiteral("Viagem Faturada não encontrada");
    c.excecaoMarcaErro = true;
    return Executa(c);
}

// Creates the trip and stores its id on the load list. A refusal returns true with erro set, so
// the caller has to look at erro before sending deliveries.
bool OperacoesRavex::EnviarViagemFaturada(const ViagemFonteRavex& v)
{
    // Read once from the server, so that both estimates rest on the same instant: a start at 14:00
    // today gives an end at 14:00 tomorrow.
    const QDateTime agora = base_.AgoraServidor();
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarViagemFaturada");
    c.corpo = Json{{"identificador", T(v.identificador)},
                   {"estimativaInicio", T(DataIsoUtc(agora))},
                   {"estimativaFim", T(DataIsoUtc(agora.addDays(1)))},
                   {"temperaturaMinima", T(v.temperaturaMinima)},
                   {"temperaturaMaxima", T(v.temperaturaMaxima)},
                   {"produto", ""},
                   {"observacoes", ""},
                   {"tipo", T(v.tipo)},
                   {"pesoBrutoTotal", T(VirgulaParaPonto(v.pesoBrutoTotal))},
                   {"pesoLiquidoTotal", T(VirgulaParaPonto(v.pesoLiquidoTotal))},
                   {"valor", T(VirgulaParaPonto(v.valor))},
                   {"numeroOrdemCarregamento", ""},
                   {"kmEstimado", T(v.kmEstimado)},
                   {"quantidadeCaixas", T(v.quantidadeCaixas)},
                   {"possuiOrdemEspecial", false},
                   {"divisaoEmpresarial", "0"},
                   {"computarIndicador", true},
                   {"origemId", "0"},
                   {"destinoId", "0"},
                   {"tabelaFreteId", "0"},
                   {"motoristaId", "0"},
                   {"embarcadorId", T(v.idEmbarcadorRavex)},
                   {"unidadeId", T(v.unidadeId)},
                   {"cooperativaId", T(v.transportadoraId)},
                   {"transportadoraId", T(v.transportadoraId)},
                   {"veiculoId", T(v.veiculoId)},
                   {"viagemPlanejadaId", "0"},
                   {"projetoId", "0"}};
    c.grava = [&](const QString& id) { base_.GravaId(DestinoIdRavex::Romaneio, s_.Romaneio(), id); };
    c.linhaInicio = QStringLiteral("Enviando Viagem Faturada");
    c.linhaSucesso = QStringLiteral("Viagem Faturada enviada com sucesso");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ");
    c.falhaDepois = kVerique;
    c.identificadorLog = Fixo(QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído"));
    c.configuracao = Chamada::Configuracao::ErroComEnvio;
    c.negativa = Chamada::Negativa::TextoVermelhoErro;
    c.excecaoMarcaErro = true;
    return Executa(c);
}

// Checks whether the trip already has a delivery at the reference point. As in
// LocalizarViagemFaturada, true covers both answers.
bool OperacoesRavex::LocalizarEntrega(const ViagemFonteRavex& v, const EntregaFonteRavex& e)
{
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("localizarEntrega");
    c.metodo = "GET";
    c.url = [&](const QString& u) {
        return Substitui(u, {{":id_viagem_monitoramento", Num(v.idMonitoramento)},
                             {":id_integracao_ravex_pedido", e.pontoReferenciaId}});
    };
    c.membro.clear();
    c.linhaSucesso = QStringLiteral("Entrega encontrada");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Localiza Entrega - ");
    c.falhaDepois = kVerifique;
    c.identificadorLog = Fixo(QStringLiteral("Localiza Entrega"));
    c.chaveLog = Fixo(v.identificador);
    c.configuracao = Chamada::Configuracao::ErroComEnvio;
    c.negativa = Chamada::Negativa::NaoEncontrado;
    c.linhaNaoEncontrado = QStringLiteral("Entrega não encontrada");
    c.excecaoMarcaErro = true;
    return Executa(c);
}

// Adds one delivery to the trip, whose id must already be in idMonitoramento. The returned id is
// stored on the order, and the invoices need it in their URL. A refusal shows as erro, not as
// false.
bool OperacoesRavex::EnviarEntrega(const ViagemFonteRavex& v, const EntregaFonteRavex& e)
{
    const QString pedido = Num(e.sequencialPedido);
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarEntregas");
    c.url = [&](const QString& u) { return Substitui(u, {{":id_viagem_monitoramento", Num(v.idMonitoramento)}}); };
    c.corpo = Json{{"sequencia", T(e.sequencia)},
                   {"quantidadeEstimadaNotasFiscais", "1"},
                   {"latitude", T(e.latitude)},
                   {"longitude", T(e.longitude)},
                   {"dataEstimadaInicioEntrega", nullptr},
                   {"dataEstimadaFimEntrega", nullptr},
                   {"pesoBruto", T(VirgulaParaPonto(e.pesoBruto))},
                   {"pesoLiquido", T(VirgulaParaPonto(e.pesoLiquido))},
                   {"cubagem", 0},
                   {"tipoCliente", T(e.tipoCliente)},
                   {"cidade", T(e.cidade)},
                   {"bairro", T(e.bairro)},
                   {"pontoReferenciaId", T(e.pontoReferenciaId)},
                   {"agendamentoDataHora", nullptr}};
    c.grava = [&, pedido](const QString& id) { base_.GravaId(DestinoIdRavex::EntregaPedido, pedido, id); };
    c.linhaSucesso = QStringLiteral("Entrega enviada com sucesso");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio de Entrega - ");
    c.falhaDepois = kVerique;
    c.identificadorLog = Fixo(QStringLiteral("Confirmação de Envio de Entrega Concluído"));
    c.chaveLog = Fixo(pedido);
    c.configuracao = Chamada::Configuracao::ErroComEnvio;
    c.negativa = Chamada::Negativa::TextoVermelhoErro;
    c.excecaoMarcaErro = true;
    return Executa(c);
}

// Sends an invoice and then its items. False means that the invoice itself failed and no item was
// tried; once it is in, an item that is refused or fails in the call does not change the result.
bool OperacoesRavex::EnviarNotaFiscal(const NotaFonteRavex& n, const std::vector<ItemNotaFonteRavex>& itens)
{
    const QString nota = Num(n.idNotaFiscal);
    Json corpo{{"sequencia", "1"},
               {"numero", T(n.numero)},
               {"serie", T(n.serie)},
               {"tipoOperacao", "E"},
               {"estimativaInicio", nullptr},
               {"estimativaFim", nullptr},
               {"pesoBruto", T(VirgulaParaPonto(n.pesoBruto))},
               {"pesoLiquido", T(VirgulaParaPonto(n.pesoLiquido))},
               {"cubagem", 0},
               {"valor", T(VirgulaParaPonto(n.valor))},
               {"quantidadeCaixas", T(VirgulaParaPonto(n.quantidadeCaixas))},
               {"observacoes", nullptr},
               {"numeroOrdem", nullptr},
               {"ordemEspecial", false}};
    // The three Cte members are sent together or not at all. They are added here so that, with
    // ordered keys, they stand before remetenteId.
    if (n.numeroCte) {
        corpo["numeroCte"] = T(*n.numeroCte);
        corpo["dataEmissaoCte"] = DataOuNulo(n.dataEmissaoCte);
        corpo["valorCte"] = T(VirgulaParaPonto(n.valorCte));
    }
    corpo["remetenteId"] = T(n.remetenteId);
    corpo["quantidadeEstimadaItens"] = T(VirgulaParaPonto(n.quantidadeCaixas));
    corpo["gerenteId"] = 0;
    corpo["supervisorId"] = 0;
    corpo["vendedorId"] = 0;
    corpo["numeroPedido"] = T(n.idEntregaMonitoramento);
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarNotasFiscais");
    c.url = [&](const QString& u) {
        return Substitui(u, {{":id_viagem_monitoramento", Num(n.idViagemMonitoramento)},
                             {":id_entrega_monitoramento", n.idEntregaMonitoramento}});
    };
    c.corpo = corpo;
    // Captured by reference so that the id from the reply is at hand for the items; declared out
    // here because it has to outlive Executa.
    QString idNota;
    c.grava = [&, nota](const QString& id) {
        idNota = id;
        base_.GravaId(DestinoIdRavex::NotaFiscal, nota, id);
    };
    c.linhaSucesso = QStringLiteral("Nota Fiscal enviada com sucesso");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ");
    c.falhaDepois = kVerique;
    c.identificadorLog = Fixo(QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído"));
    c.chaveLog = Fixo(nota);
    if (!Executa(c))
        return false;
    // n is const and was read before the invoice had this id, so a copy carries the new one into
    // the item URLs.
    NotaFonteRavex comId = n;
    comId.idMonitoramentoNota = idNota;
    s_.Linha(QStringLiteral("Enviando Itens da Nota Fiscal"), CorLinha::Preto);
    for (const ItemNotaFonteRavex& i : itens) {
        const QString item = QStringLiteral("Item Nota Fiscal: ") + Num(i.idItemNota);
        // Empty and "0" both count as not yet sent; with another id the item is skipped, so a
        // repeated run does not send it twice.
        if (!i.idIntegracaoMonitoramento.isEmpty() && i.idIntegracaoMonitoramento != QLatin1String("0")) {
            s_.Linha(item + QStringLiteral(" já está integrado com Ravex"), CorLinha::Destaque);
            continue;
        }
        s_.Linha(item, CorLinha::Preto);
        // A refused item returns true and the loop goes on with the next; false comes from a
        // failed call and ends it.
        if (!EnviarItemNotaFiscal(comId, i))
            break;
    }
    return true;
}

// Needs three ids in the URL: trip, delivery and the invoice's own, which EnviarNotaFiscal has
// just put into its copy. A refusal writes the reply in red without setting erro.
bool OperacoesRavex::EnviarItemNotaFiscal(const NotaFonteRavex& n, const ItemNotaFonteRavex& i)
{
    const QString item = Num(i.idItemNota);
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("enviarItensNotasFiscais");
    c.url = [&](const QString& u) {
        return Substitui(u, {{":id_viagem_monitoramento", Num(n.idViagemMonitoramento)},
                             {":id_entrega_monitoramento", n.idEntregaMonitoramento},
                             {":id_integracao_monitoramento_nota", n.idMonitoramentoNota}});
    };
    c.corpo = Json{{"sequencia", T(i.sequencia)},
                   {"referenciaItem", T(i.referenciaItem)},
                   {"descricaoItem", T(i.descricaoItem)},
                   {"unidade", T(i.unidade)},
                   {"valorUnitario", T(VirgulaParaPonto(i.valorUnitario))},
                   {"quantidade", T(VirgulaParaPonto(i.quantidade))},
                   {"pesoBruto", T(VirgulaParaPonto(i.pesoBruto))},
                   {"pesoLiquido", T(VirgulaParaPonto(i.pesoLiquido))},
                   {"prioridade", T(i.prioridade)},
                   {"validoAte", nullptr},
                   {"dataFabricacao", nullptr},
                   {"produtoId", T(i.produtoId)}};
    c.grava = [&, item](const QString& id) { base_.GravaId(DestinoIdRavex::ItemNota, item, id); };
    c.linhaSucesso = QStringLiteral("Itens da Nota Fiscal enviado com sucesso...");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ");
    c.falhaDepois = kVerique;
    c.identificadorLog = Fixo(QStringLiteral("Envio Itens da Nota Fiscal Concluído"));
    c.chaveLog = Fixo(item);
    c.negativa = Chamada::Negativa::TextoVermelho;
    return Executa(c);
}

// Cancels the trip and, once the service accepts, blanks the ids kept for the load list and for
// the orders, invoices and items listed in limpa. True also covers a refusal, so it does not prove
// the cancellation.
bool OperacoesRavex::CancelarViagemFaturada(const ViagemFonteRavex& v, const Cancelamento& limpa)
{
    Chamada c;
    c.recurso = c.nomeFalha = QStringLiteral("cancelarViagemFaturada");
    c.metodo = "PUT";
    c.url = [&](const QString& u) { return Substitui(u, {{":id_viagem_monitoramento", Num(v.idMonitoramento)}}); };
    c.corpo = Json{{"motivoId", 20020}};
    c.membro.clear();
    // Runs on success only, so a refused cancellation keeps the ids. The argument is ignored and
    // an empty id written instead; EnviarNotaFiscal sends an item with an empty id again.
    c.grava = [&](const QString&) {
        base_.GravaId(DestinoIdRavex::Romaneio, s_.Romaneio(), {});
        for (const qint64 p : limpa.pedidos)
            base_.GravaId(DestinoIdRavex::EntregaPedido, Num(p), {});
        for (const qint64 n : limpa.notas)
            base_.GravaId(DestinoIdRavex::NotaFiscal, Num(n), {});
        for (const qint64 i : limpa.itensNota)
            base_.GravaId(DestinoIdRavex::ItemNota, Num(i), {});
    };
    c.linhaInicio = QStringLiteral("Cancelando Viagem Faturada");
    c.linhaSucesso = QStringLiteral("Viagem Faturada cancelada com sucesso");
    c.falhaAntes = QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ");
    c.falhaDepois = kVerique;
    c.identificadorLog = Fixo(QStringLiteral("Cancelamento Viagem Faturada Concluído"));
    c.negativa = Chamada::Negativa::Cancelamento;
    return Executa(c);
}

}  // namespace korva::integracoes::viagens
