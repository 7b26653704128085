#pragma once

#include "src/edocs/U_eDoc.h"
#include "src/edocs/U_eDocCancelamento.h"

#include <memory>

// The cancellation dialog of one cancel action: it hands its values to the
// window, and the window sees it while it lives.
class DialogoCancelamentoAberto {
public:
    explicit DialogoCancelamentoAberto(TF_eDoc& Janela)
        : janela_(Janela), dialogo_(std::make_unique<TF_eDocCancelamento>(&Janela))
    {
        dialogo_->dadosCancelamento = [&Janela](const TF_eDocCancelamento::DadosCancelamento& d) {
            Janela.dadosCancelamento(d.justificativa, d.motivo, d.reimprime, d.id_recepcao_produto,
                                     d.sequencial_pedido_destino, d.cancelamento_nota);
        };
        janela_.F_eDocCancelamento = dialogo_.get();
    }
    ~DialogoCancelamentoAberto() { janela_.F_eDocCancelamento = nullptr; }
    DialogoCancelamentoAberto(const DialogoCancelamentoAberto&) = delete;
    DialogoCancelamentoAberto& operator=(const DialogoCancelamentoAberto&) = delete;
    TF_eDocCancelamento& operator*() { return *dialogo_; }

    // The open action's dialog, or one of the caller's own (kept in Proprio).
    static TF_eDocCancelamento& DoJanela(TF_eDoc& Janela, std::unique_ptr<DialogoCancelamentoAberto>& Proprio)
    {
        if (!Janela.F_eDocCancelamento)
            Proprio = std::make_unique<DialogoCancelamentoAberto>(Janela);
        return *Janela.F_eDocCancelamento;
    }

private:
    TF_eDoc& janela_;
    std::unique_ptr<TF_eDocCancelamento> dialogo_;
};
