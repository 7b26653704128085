/*
 * Turns one button press into a run of service calls. ExecutaAcaoRavex clears the session,
 * validates, logs in and picks the sequence, and Sequencia then makes the calls through
 * ChamadasRavex, leaving out what is already integrated. Calls report back in two ways, by their
 * return value and by the session's erro flag, so both matter between steps. What a call changed
 * is seen by asking ChamadasRavex again, which is why the same reads recur. An exception from any
 * step ends the run as a line and a log row.
 */
#include "src/integrations/trips/DespachoRavex.h"

#include "platform/core/Exceptions.h"

namespace korva::integracoes::viagens {

namespace {

const QString kJaIntegrado = QStringLiteral(" já está integrado com Ravex");

class Sequencia {
public:
    Sequencia(SessaoMonitoramento& s, ChamadasRavex& c) : s_(s), c_(c) {}

    // A call that may go on: it returned true and no failure was flagged.
    bool Segue(const char* operacao, const char* recurso, qint64 chave = 0)
    {
        // The call must stand before the flag in this test, since the call itself may raise erro.
        // A call that returns true but sets erro stops the sequence.
        return c_.Chama(QString::fromUtf8(operacao), QString::fromUtf8(recurso), chave) && !s_.erro;
    }

    void Envia()
    {
        if (!c_.Chama(QStringLiteral("localizarViagemFaturadaIdentificador"),
                      QStringLiteral("localizarViagemFaturadaIdentificador"), 0))
            return;
        // The lookup above returns only whether to go on; the id it found is read here, and 0
        // means the trip has to be sent. The result of the send isn't tested: the erro check after
        // the branches decides.
        if (c_.IdMonitoramentoViagem() == 0)
            c_.Chama(QStringLiteral("enviarViagemFaturada"), QStringLiteral("enviarViagemFaturada"), 0);
        else
            s_.Linha(QStringLiteral("Viagem já está integrado com Ravex"), CorLinha::Destaque);
        if (s_.erro)
            return;
        for (const EntregaRavex& e : c_.Entregas()) {
            const QString pedido = QString::number(e.sequencialPedido);
            s_.Linha(QStringLiteral("Localizando Entrega: ") + pedido, CorLinha::Preto);
            if (!c_.Chama(QStringLiteral("localizarEntrega"), QStringLiteral("localizarEntrega"), e.sequencialPedido))
                return;
            s_.Linha(QStringLiteral("Enviando Entrega"), CorLinha::Preto);
            if (e.integrada || s_.erro) {
                s_.Linha(e.sequencialPedido == 0 ? QStringLiteral("Entrega") + kJaIntegrado
                                                 : QStringLiteral("Entrega do pedido: ") + pedido + kJaIntegrado,
                         CorLinha::Destaque);
                continue;
            }
            s_.Linha(QStringLiteral("Entrega do pedido: ") + pedido, CorLinha::Preto);
            if (!c_.Chama(QStringLiteral("enviarEntrega"), QStringLiteral("enviarEntregas"), e.sequencialPedido))
                return;
        }
        // A delivery can return true and still flag a failure; the invoices must not start then.
        if (s_.erro)
            return;
        s_.Linha(QStringLiteral("Enviando Notas Fiscais"), CorLinha::Preto);
        for (const NotaFiscalRavex& n : c_.NotasFiscais()) {
            const QString nota = QStringLiteral("Nota Fiscal Documento: ") + n.numero + QStringLiteral(" Série: ") + n.serie;
            // An invoice not yet integrated is sent and the loop moves on. Items are looked at one
            // by one only for an invoice that is already integrated, to send those still pending.
            if (!n.integrada) {
                s_.Linha(nota, CorLinha::Preto);
                // A refused invoice ends the invoices without their closing line.
                if (!c_.Chama(QStringLiteral("enviarNotasFiscais"), QStringLiteral("enviarNotasFiscais"), n.idNotaFiscal))
                    return;
                continue;
            }
            s_.Linha(nota + kJaIntegrado, CorLinha::Destaque);
            s_.Linha(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), CorLinha::Preto);
            for (const ItemNotaRavex& i : c_.ItensNotaFiscal(n.idNotaFiscal)) {
                const QString item = QStringLiteral("Item Nota Fiscal: ") + QString::number(i.idItemNota);
                if (i.integrado) {
                    s_.Linha(item + kJaIntegrado, CorLinha::Destaque);
                    continue;
                }
                s_.Linha(item, CorLinha::Preto);
                if (!c_.Chama(QStringLiteral("enviarItensNotasFiscais"), QStringLiteral("enviarItensNotasFiscais"),
                              i.idItemNota))
                    return;
            }
        }
        s_.Linha(QStringLiteral("Notas Fiscal Concluída"), CorLinha::Verde);
    }

    // The order of the steps follows what depends on what: customer type, state, city, customer,
    // products, the order itself and last its items. The first step that fails ends the whole run,
    // so the orders after it in the list are not tried.
    void EnviaPedidos()
    {
        for (const qint64 numero : c_.PedidosListados()) {
            const QString pedido = QString::number(numero);
            s_.Linha(QStringLiteral("Integrando Pedido ") + pedido + QStringLiteral("..."), CorLinha::Preto);
            if (!c_.Pedido(numero).tipoClienteIntegrado && !Segue("enviarGrupoReferencia", "enviarGrupoReferencia", numero))
                return;
            // Read after the group call so that these flags include whatever that call changed.
            const PedidoRavex p = c_.Pedido(numero);
            if (!p.cidadeIntegrada) {
                // The state is considered only when the city is missing; an integrated city skips
                // both calls.
                if (!p.estadoIntegrado && !Segue("ObterEstado", "obterEstado", numero))
                    return;
                if (!Segue("ObterCidade", "obterCidade", numero))
                    return;
            } else {
                s_.Linha(QStringLiteral("Cidade e Estado já parametrizados..."), CorLinha::Preto);
            }
            if (!c_.Pedido(numero).clienteIntegrado && !Segue("enviarPontoReferencia", "enviarPontoReferencia", numero))
                return;
            // The key here is the product, not the item. The list is read before the first send,
            // so a product on two items is called for twice when it was not yet integrated.
            for (const ItemPedidoRavex& i : c_.ItensPedido(numero))
                if (!i.produtoIntegrado && !Segue("enviarProdutos", "enviarProdutos", i.sequencialProduto))
                    return;
            const PedidoRavex depois = c_.Pedido(numero);
            if (!depois.pedidoIntegrado && !Segue("enviarPedido", "enviarPedido", numero))
                return;
            // Counts the items that are on the service, whether sent now or earlier. With a total
            // of 3, one item already integrated and two sent now give 3, and the order is marked.
            // If only 2 items were listed, it stays unmarked and the next order follows.
            int passados = 0;
            for (const ItemPedidoRavex& i : c_.ItensPedido(numero)) {
                if (!i.itemIntegrado && !Segue("enviarItensPedido", "enviarItensPedido", i.sequencialItemPedido))
                    return;
                ++passados;
            }
            if (passados == depois.totalItens) {
                c_.MarcaPedidoIntegrado(numero);
                s_.Linha(QStringLiteral("Pedido ") + pedido + QStringLiteral(" integrado com sucesso..."), CorLinha::Verde);
            }
            s_.Linha(QStringLiteral("...................................."), CorLinha::Preto);
        }
    }

    void EnviaCarga()
    {
        const VeiculoRavex v = c_.Veiculo();
        if (!v.tipoIntegrado && !Segue("enviarTipoVeiculo", "enviarTipoVeiculo"))
            return;
        // Read again because sending the type may have changed the vehicle's row.
        const VeiculoRavex veiculo = c_.Veiculo();
        if (!veiculo.cnpjCpfProprietario.isEmpty()) {
            if (!Segue("localizarTransportadora", "localizarTransportadora"))
                return;
            s_.Linha(QStringLiteral("Transportadora não localizada"), CorLinha::Destaque);
        }
        // The vehicle goes out only when no carrier was located and it isn't integrated yet.
        // Nothing follows this call, so its result isn't needed.
        if (!c_.TransportadoraLocalizada() && !veiculo.veiculoIntegrado)
            c_.Chama(QStringLiteral("enviarVeiculoRavex"), QStringLiteral("enviarVeiculo"), 0);
    }

private:
    SessaoMonitoramento& s_;
    ChamadasRavex& c_;
};

}  // namespace

void ExecutaAcaoRavex(SessaoMonitoramento& s, ChamadasRavex& c, const AcaoRavex& a,
                      const std::function<void(const RegistroLogViagem&)>& gravaLog)
{
    const QString& acao = a.estado.acao;
    s.actionButton = acao;
    // Emptied so that the log row of a failure can't carry the resource or the JSON of an earlier
    // action.
    s.recurso.clear();
    s.jsonEnvio.clear();
    s.jsonRetorno.clear();
    s.identificador.clear();
    const bool envia = acao == QLatin1String("Envia");
    const bool comTextoDeEnvio = envia || acao == QLatin1String("Envia Carga");
    if (envia) {
        s.viagemFaturada = false;
        s.erro = false;
    }
    try {
        const QStringList recusas = ValidaParametrizacao(a.estado);
        // All refusals are shown, not just the first, and a single one is enough to end the action
        // before the login.
        for (const QString& linha : recusas)
            s.Linha(linha, CorLinha::Vermelho);
        if (!recusas.isEmpty()) {
            s.erro = true;
            return;
        }
        // An action without a login function goes straight on. A login that returns false ends the
        // action with no line or log row from here, while one that throws is handled by the catch
        // below.
        if (a.autentica && !a.autentica())
            return;
        Sequencia seq(s, c);
        if (envia)
            seq.Envia();
        else if (acao == QLatin1String("Cancela"))
            c.Chama(QStringLiteral("cancelarViagemFaturada"), QStringLiteral("cancelarViagemFaturada"), 0);
        else if (acao == QLatin1String("Envia Pedido"))
            seq.EnviaPedidos();
        else if (acao == QLatin1String("Envia Carga"))
            seq.EnviaCarga();
    } catch (const std::exception& e) {
        // The exception is caught by reference, so its real type is still there for these casts.
        // The platform's own exceptions carry a QString message; others give what(), read as
        // UTF-8.
        const auto* doSistema = dynamic_cast<const platform::Exception*>(&e);
        const QString mensagem = doSistema ? doSistema->Message() : QString::fromUtf8(e.what());
        const bool abortoSilencioso = dynamic_cast<const platform::EAbort*>(&e) != nullptr;
        // The two send actions build their text from the status code as well and show it in red;
        // the others show the bare message in black. The same text goes to the window and to the
        // log row.
        s.jsonRetorno = comTextoDeEnvio ? TextoFalhaEnvio(s.statusCode, mensagem, abortoSilencioso, envia) : mensagem;
        s.Linha(s.jsonRetorno, comTextoDeEnvio ? CorLinha::Vermelho : CorLinha::Preto);
        // The row is filled from what the calls left in the session up to the failure, so nothing
        // may reset the session before this point.
        RegistroLogViagem r;
        r.nomeRecurso = s.recurso;
        r.identificador = s.identificador;
        r.jsonRetorno = s.jsonRetorno;
        r.jsonEnvio = s.jsonEnvio;
        r.chave = s.Romaneio();
        r.statusCode = s.statusCode;
        r.idApi = s.idApi;
        r.layout = s.layout;
        r.msgRetorno = s.msgRetorno;
        if (gravaLog)
            gravaLog(r);
    }
}

}  // namespace korva::integracoes::viagens
