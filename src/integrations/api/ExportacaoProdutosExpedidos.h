#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

#include <memory>

// The shipped-goods transfer window as its callers use it: the e-document
// cancellation (SetarPedidoOrigemDestino shows it modally;
// DesfazerTransferenciaPedidoOrigemDestino moves the boxes back without
// showing it) and the goods-return wizard (executandoDevolucao, the two
// order edits and ">>"). The integrations subsystem owns the window; the
// frame registers the service.
namespace korva::integracoes {

class JanelaExportacaoProdutosExpedidos {
public:
    virtual ~JanelaExportacaoProdutosExpedidos() = default;

    virtual void SetExecutandoDevolucao(bool executandoDevolucao) = 0;
    // Valid after the window closed: no box is left on the origin order.
    virtual bool vFinalizadaTransferencia() const = 0;
    // The order edits: the number is put in and its exit handler runs.
    virtual void nedtPedOrigem(double pedido) = 0;
    virtual void nedtPedDestino(double pedido) = 0;
    // Both edits filled without their exit handlers (the window's show runs
    // them), for a window about to be shown.
    virtual void PreencheOrigemDestino(double origem, double destino) = 0;
    // Every box of the origin order to the destination order.
    virtual void btnOrigemDestinoTodosClick() = 0;

    virtual void SetarPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
    virtual bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) = 0;
    virtual void ShowModal() = 0;
};

class ServicoExportacaoProdutosExpedidos {
public:
    virtual ~ServicoExportacaoProdutosExpedidos() = default;
    virtual std::unique_ptr<JanelaExportacaoProdutosExpedidos> CriaJanela() = 0;
};

namespace registro {
inline ServicoExportacaoProdutosExpedidos* exportacaoProdutosExpedidos = nullptr;
}

inline void RegistraServicoExportacaoProdutosExpedidos(ServicoExportacaoProdutosExpedidos* servico)
{
    registro::exportacaoProdutosExpedidos = servico;
}

// The service the frame registered; raises when none was.
inline ServicoExportacaoProdutosExpedidos& ServicoExportacaoProdutosExpedidosRegistrado()
{
    if (!registro::exportacaoProdutosExpedidos)
        throw platform::Exception(
            QStringLiteral("A transferência de produtos expedidos não está disponível nesta instalação."));
    return *registro::exportacaoProdutosExpedidos;
}

}  // namespace korva::integracoes
