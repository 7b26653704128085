#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"

namespace korva::registros {

// A sales order (korva_ven.pedido).
struct Pedido {
    qint64 sequencialPedido = 0;
    QString numeroPedido;
    std::optional<qint64> codigoEmpresa, codigoCliente, codigoRepresentante;
    QDateTime dataEmissao, dataChegada, dataEntrega, dataCancelamento;
    std::optional<qint64> sequencialCategoriaPedido, sequencialTabelaPreco, sequencialCondicaoPagamento,
        codigoCondicaoPagamento, sequencialCota, sequencialRedespacho, idEspecieCobranca, sequencialRegiaoVenda,
        idSecaoComercial, idEquipeVenda, codigoNaturezaOperacao, codigoNaturezaRemessa;
    // Rates stored as 0 when empty.
    platform::Decimal comissao, descontoPromocional, descontoConcedido, descontoDuplicata, descontoEspecial;
    std::optional<platform::Decimal> valorFrete, valorFretePagar, percentualFaturamento, percentualRecebimento;
    QString pedidoCliente;  // "S/N" when empty
    QString mercado;        // "I" when empty
    QString preferenciaFaturamento, observacao, observacaoNota, usuarioDigitacao, formaPedido;
    QString situacao;  // A open, E ..., F invoiced, C cancelled
    // The load list it goes on.
    std::optional<qint64> sequencialRomaneio, ordemCarregamento;
    QString usuarioInclusaoRomaneio;
    QDateTime dataInclusaoRomaneio;
    std::optional<qint64> idEntregaMonitoramento;
    // The card checkout's payment link.
    QString idLink, urlLink, cartaoSituacao, orderNumberLink;
    QDateTime dataAlteracao;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const Pedido&) const = default;
};

// The only writer of korva_ven.pedido.
class Pedidos {
public:
    explicit Pedidos(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const Pedido& pedido);
    void Atualiza(platform::db::Transaction& transacao, const Pedido& comoLido, const Pedido& novo);
    void Exclui(platform::db::Transaction& transacao, const Pedido& comoLido);
    std::optional<Pedido> Le(qint64 sequencialPedido);

    // The order goes on a load list, first to be loaded.
    void IncluiNoRomaneio(platform::db::Transaction& transacao, qint64 sequencialPedido, qint64 sequencialRomaneio);
    // The order bound to a load list the route planner made, stamped with the
    // connected user and the server's time.
    void VinculaRomaneioRoteirizado(platform::db::Transaction& transacao, qint64 sequencialPedido,
                                    qint64 sequencialRomaneio);
    // The same for several distinct orders in one statement; every one must exist.
    void VinculaRomaneioRoteirizado(platform::db::Transaction& transacao, const std::vector<qint64>& sequenciaisPedido,
                                    qint64 sequencialRomaneio);

    // The card checkout's writes of an order; each must find the order.
    // A link made, changed or read (situacao left as it is when empty), or
    // deleted (empty id and url).
    void GravaLinkCartao(platform::db::Transaction& transacao, qint64 sequencialPedido, const QString& idLink,
                         const QString& urlLink, const QString& situacao, const QString& cartaoSituacao);
    // A payment read by link: the order number kept when the reply has none.
    void GravaPagamentoCartao(platform::db::Transaction& transacao, qint64 sequencialPedido,
                              const QString& orderNumberLink, const QString& situacao, const QString& cartaoSituacao,
                              const QDateTime& dataAlteracao);
    // The card situation alone (capture, cancellation, payment by order number).
    void GravaSituacaoCartao(platform::db::Transaction& transacao, qint64 sequencialPedido,
                             const QString& cartaoSituacao);

    // Update object of the order typed for a return.
    static void PreparaPedidoDevolucao(platform::db::UpdateSQL& atualizacao);
    // The order's id at the layout-"X" monitoring service, and its delivery's
    // id there (empty clears it).
    void GravaIdIntegracaoRavex(platform::db::Transaction& transacao, qint64 sequencialPedido, const QString& id);
    void GravaIdEntregaMonitoramento(platform::db::Transaction& transacao, qint64 sequencialPedido,
                                     const QString& id);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
