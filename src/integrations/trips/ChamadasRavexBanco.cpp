/*
 * Turns the name of an operation and a key into a call to the service, feeding it with records
 * read from the database. The listing methods load deliveries, invoices, items and the vehicle
 * into members and return short summaries with what is already integrated; Chama then finds the
 * full record by key in those members. A list must therefore be loaded before an operation on one
 * of its entries. Orders are read again on each use, while the trip is refreshed at set points.
 */
#include "src/integrations/trips/ChamadasRavexBanco.h"

#include "platform/core/Exceptions.h"

#include <algorithm>

namespace korva::integracoes::viagens {

namespace {

// Returns a reference into the list, not a copy, so it is valid only until that list is loaded
// again. A key that is not there raises the given message.
template <typename Lista, typename Chave>
auto Procura(const Lista& lista, Chave chave, const QString& falta) -> decltype(*lista.begin())
{
    const auto i = std::find_if(lista.begin(), lista.end(), chave);
    if (i == lista.end())
        throw platform::Exception(falta);
    return *i;
}

}  // namespace

// Nothing is cached here: each operation reads the order anew, so it can pick up ids saved by the
// one before, such as the client type's id needed when the client is sent.
PedidoLidoRavex ChamadasRavexBanco::LePedido(qint64 sequencialPedido)
{
    std::optional<PedidoLidoRavex> p = LePedidoRavex(s_.codigoEmpresa, sequencialPedido);
    // Sending an order without its client or client type would create empty records.
    if (!p)
        throw platform::Exception(QStringLiteral("Pedido ") + QString::number(sequencialPedido) +
                                  QStringLiteral(" sem cliente ou tipo de cliente nesta empresa."));
    return *p;
}

// One list serves two keys, the product's number or the item's own. By product, the first item
// that has it is taken. The list is the one loaded by the last ItensPedido.
const ItemPedidoLidoRavex& ChamadasRavexBanco::ItemDoPedido(qint64 chave, bool porProduto) const
{
    return Procura(
        itensPedido_,
        [&](const ItemPedidoLidoRavex& i) {
            return (porProduto ? i.fonte.sequencialProduto : i.fonte.sequencialItemPedido) == chave;
        },
        QStringLiteral("Item do pedido não encontrado: ") + QString::number(chave));
}

// Searches the deliveries loaded by Entregas or NotasFiscais; before either has run, any key
// raises.
const EntregaFonteRavex& ChamadasRavexBanco::Entrega(qint64 sequencialPedido) const
{
    return Procura(
        entregas_, [&](const EntregaFonteRavex& e) { return e.sequencialPedido == sequencialPedido; },
        QStringLiteral("Entrega não encontrada no romaneio: ") + QString::number(sequencialPedido));
}

// Needs NotasFiscais to have run, since only that method fills the list.
const NotaFonteRavex& ChamadasRavexBanco::Nota(qint64 idNotaFiscal) const
{
    return Procura(
        notas_, [&](const NotaFonteRavex& n) { return n.idNotaFiscal == idNotaFiscal; },
        QStringLiteral("Nota fiscal não encontrada no romaneio: ") + QString::number(idNotaFiscal));
}

void ChamadasRavexBanco::ReleViagem()
{
    viagem_ = LeViagemFaturadaRavex(s_.sequencialRomaneio, s_.codigoEmpresa);
}

// The meaning of chave follows the operation: an order, product, item or invoice number, and it is
// ignored for the trip and the vehicle. The second parameter is not used. The result is that of
// the service call.
bool ChamadasRavexBanco::Chama(const QString& operacao, const QString&, qint64 chave)
{
    // Registry of an order's client, its state and city.
    if (operacao == QLatin1String("enviarGrupoReferencia"))
        return ops_.EnviarGrupoReferencia(LePedido(chave).fonte);
    if (operacao == QLatin1String("ObterEstado"))
        return ops_.ObterEstado(LePedido(chave).fonte);
    if (operacao == QLatin1String("ObterCidade"))
        return ops_.ObterCidade(LePedido(chave).fonte);
    if (operacao == QLatin1String("enviarPontoReferencia"))
        return ops_.EnviarPontoReferencia(LePedido(chave).fonte);
    // The key is a product number here. If items 10 and 11 both have product 7, the first call
    // sends it and the second returns true without a request.
    if (operacao == QLatin1String("enviarProdutos")) {
        // Two items of one product send the product once.
        if (!produtosEnviados_.insert(chave).second)
            return true;
        return ops_.EnviarProdutos(ItemDoPedido(chave, true).fonte);
    }
    if (operacao == QLatin1String("enviarPedido"))
        return ops_.EnviarPedido(LePedido(chave).fonte);
    if (operacao == QLatin1String("enviarItensPedido"))
        return ops_.EnviarItensPedido(ItemDoPedido(chave, false).fonte);

    // The billed trip and its levels.
    if (operacao == QLatin1String("localizarViagemFaturadaIdentificador")) {
        // Read again before searching, so the search works on the current trip. The operations
        // below use the trip as last read and do not refresh it themselves.
        ReleViagem();
        return ops_.LocalizarViagemFaturada(viagem_);
    }
    if (operacao == QLatin1String("enviarViagemFaturada"))
        return ops_.EnviarViagemFaturada(viagem_);
    if (operacao == QLatin1String("localizarEntrega"))
        return ops_.LocalizarEntrega(viagem_, Entrega(chave));
    if (operacao == QLatin1String("enviarEntrega"))
        return ops_.EnviarEntrega(viagem_, Entrega(chave));
    // The invoice comes from the loaded list, but its items are read for this call alone and leave
    // itensNota_ untouched.
    if (operacao == QLatin1String("enviarNotasFiscais"))
        return ops_.EnviarNotaFiscal(Nota(chave),
                                     LeItensNotaFiscalRavex(chave, s_.sequencialRomaneio, s_.codigoEmpresa));
    if (operacao == QLatin1String("enviarItensNotasFiscais")) {
        const ItemNotaFonteRavex& item = Procura(
            itensNota_, [&](const ItemNotaFonteRavex& i) { return i.idItemNota == chave; },
            QStringLiteral("Item da nota fiscal não encontrado: ") + QString::number(chave));
        // The item's invoice is the one last passed to ItensNotaFiscal, so the items of one
        // invoice must be sent before those of the next are listed.
        return ops_.EnviarItemNotaFiscal(Nota(notaDosItens_), item);
    }
    if (operacao == QLatin1String("cancelarViagemFaturada")) {
        // Cancelling reads all it needs itself and does not depend on earlier listings or change
        // their lists.
        ReleViagem();
        // Collects the local records the cancellation concerns. Two deliveries and one invoice
        // with three items give two orders, one invoice and three invoice items.
        OperacoesRavex::Cancelamento limpa;
        for (const EntregaFonteRavex& e : LeEntregasRavex(s_.sequencialRomaneio, s_.codigoEmpresa))
            limpa.pedidos.push_back(e.sequencialPedido);
        for (const NotaFonteRavex& n : LeNotasFiscaisRavex(s_.sequencialRomaneio, s_.codigoEmpresa)) {
            limpa.notas.push_back(n.idNotaFiscal);
            for (const ItemNotaFonteRavex& i :
                 LeItensNotaFiscalRavex(n.idNotaFiscal, s_.sequencialRomaneio, s_.codigoEmpresa))
                limpa.itensNota.push_back(i.idItemNota);
        }
        return ops_.CancelarViagemFaturada(viagem_, limpa);
    }

    // The load list's vehicle, its type and owner.
    const bool doVeiculo = operacao == QLatin1String("enviarTipoVeiculo")
                           || operacao == QLatin1String("localizarTransportadora")
                           || operacao == QLatin1String("enviarVeiculoRavex");
    // The vehicle is read on first need and then kept. The pointer is dereferenced below only for
    // these three operations, so a new vehicle operation must be added to doVeiculo too.
    if (doVeiculo && !veiculo_)
        Veiculo();
    if (operacao == QLatin1String("enviarTipoVeiculo"))
        return ops_.EnviarTipoVeiculo(*veiculo_);
    if (operacao == QLatin1String("localizarTransportadora"))
        return ops_.LocalizarTransportadora(*veiculo_);
    if (operacao == QLatin1String("enviarVeiculoRavex"))
        return ops_.EnviarVeiculo(*veiculo_);
    // An unknown name raises instead of returning false, so it cannot be taken for a refused send.
    throw platform::Exception(QStringLiteral("Operação desconhecida: ") + operacao);
}

// Gives the id as of the last reading of the trip; one saved since then shows only after the trip
// is read again.
qint64 ChamadasRavexBanco::IdMonitoramentoViagem() { return viagem_.idMonitoramento; }

// The trip is refreshed along with the list, as the delivery operations take both. A delivery
// counts as integrated when its monitoring id is not zero.
std::vector<EntregaRavex> ChamadasRavexBanco::Entregas()
{
    ReleViagem();
    entregas_ = LeEntregasRavex(s_.sequencialRomaneio, s_.codigoEmpresa);
    std::vector<EntregaRavex> r;
    for (const EntregaFonteRavex& e : entregas_)
        r.push_back({e.sequencialPedido, e.idEntregaMonitoramento != 0});
    return r;
}

// Reloads the deliveries as well, so invoices and deliveries come from the same point in the run.
// References taken from the earlier lists end here.
std::vector<NotaFiscalRavex> ChamadasRavexBanco::NotasFiscais()
{
    ReleViagem();
    entregas_ = LeEntregasRavex(s_.sequencialRomaneio, s_.codigoEmpresa);
    notas_ = LeNotasFiscaisRavex(s_.sequencialRomaneio, s_.codigoEmpresa);
    std::vector<NotaFiscalRavex> r;
    for (const NotaFonteRavex& n : notas_)
        r.push_back({n.idNotaFiscal, n.numero, n.serie, !n.idMonitoramentoNota.isEmpty()});
    return r;
}

std::vector<ItemNotaRavex> ChamadasRavexBanco::ItensNotaFiscal(qint64 idNotaFiscal)
{
    // Remembered so that sending an item can find its invoice, as the item operation receives only
    // the item's key.
    notaDosItens_ = idNotaFiscal;
    itensNota_ = LeItensNotaFiscalRavex(idNotaFiscal, s_.sequencialRomaneio, s_.codigoEmpresa);
    std::vector<ItemNotaRavex> r;
    for (const ItemNotaFonteRavex& i : itensNota_)
        r.push_back({i.idItemNota, !i.idIntegracaoMonitoramento.isEmpty()});
    return r;
}

std::vector<qint64> ChamadasRavexBanco::PedidosListados() { return LePedidosListadosRavex(); }

// Reports what is already integrated by whether each stored id is filled, so the caller can skip
// those steps.
PedidoRavex ChamadasRavexBanco::Pedido(qint64 sequencialPedido)
{
    const PedidoLidoRavex lido = LePedido(sequencialPedido);
    const PedidoFonteRavex& p = lido.fonte;
    // Asking about an order other than the one whose items were last listed forgets the products
    // sent. The current order is not changed here; ItensPedido does that.
    if (pedidoDosItens_ != sequencialPedido)
        produtosEnviados_.clear();
    PedidoRavex r;
    r.tipoClienteIntegrado = !p.grupoReferenciaId.isEmpty();
    r.cidadeIntegrada = !p.idCidadeRavex.isEmpty();
    r.estadoIntegrado = !p.idUfRavex.isEmpty();
    r.clienteIntegrado = !p.pontoReferenciaId.isEmpty();
    r.pedidoIntegrado = !lido.idPedidoRavex.isEmpty();
    r.totalItens = int(LeItensPedidoRavex(s_.codigoEmpresa, sequencialPedido).size());
    return r;
}

std::vector<ItemPedidoRavex> ChamadasRavexBanco::ItensPedido(qint64 sequencialPedido)
{
    // Listing the same order again keeps the products already sent, so they are not repeated.
    // After order 5, listing order 6 starts with an empty set, and a product common to both is
    // sent for each.
    if (pedidoDosItens_ != sequencialPedido)
        produtosEnviados_.clear();
    pedidoDosItens_ = sequencialPedido;
    itensPedido_ = LeItensPedidoRavex(s_.codigoEmpresa, sequencialPedido);
    std::vector<ItemPedidoRavex> r;
    for (const ItemPedidoLidoRavex& i : itensPedido_)
        r.push_back({i.fonte.sequencialItemPedido, i.fonte.sequencialProduto, !i.fonte.produtoIntegracaoRavex.isEmpty(),
                     !i.idItemRavex.isEmpty()});
    return r;
}

void ChamadasRavexBanco::MarcaPedidoIntegrado(qint64 sequencialPedido) { MarcaPedidoIntegradoRavex(sequencialPedido); }

// Always reads anew and replaces the vehicle kept for Chama. When none is found the member is left
// empty before the error, so a later vehicle operation tries the reading again.
VeiculoRavex ChamadasRavexBanco::Veiculo()
{
    const qint64 equipamento = LeVeiculoRomaneioRavex(s_.codigoEmpresa, s_.sequencialRomaneio);
    veiculo_ = LeVeiculoRavex(equipamento);
    // A vehicle without its type or owner would be sent as empty records.
    if (!veiculo_)
        throw platform::Exception(QStringLiteral("Veículo do romaneio sem tipo de frota ou proprietário cadastrado."));
    return {!veiculo_->idTipoRavex.isEmpty(), veiculo_->cnpjCpfProprietario, !veiculo_->idEquipamentoRavex.isEmpty()};
}

}  // namespace korva::integracoes::viagens
