#pragma once

#include "platform/dotmatrix/PrintSink.h"
#include "platform/dotmatrix/TRDprint.h"
#include "src/payments/cheques/ListaChequesCliente.h"

#include <functional>
#include <optional>

// The print run of the customer cheque window ("&Cheque"): the range checks,
// the faces with the numbering, then backs, copies and the issued-cheque list
// on request, and the run's cheques taken off the list.
namespace korva::pagamento::cheques {

struct PedidoImpressao {
    qint64 sequencialConta = 0;
    qint64 codigoBanco = 0;
    qint64 inicial = 0, final = 0;
    QString cidade;   // of the current company
    QString agencia;  // the branch field's text, for the copies
};

struct AcoesImpressao {
    // The copy number the user types; none when cancelled.
    std::function<std::optional<int>()> numeroCopia;
    // The issued-cheque list of the run's movements.
    std::function<void(const std::vector<qint64>&)> relacao;
};

// What a run did: empty `numerados` when it was refused or the faces were not sent.
struct ResultadoImpressao {
    QString recusa;
    std::vector<ChequeLista> numerados;
};

// Faces of the cheques as one job; false when the job was not sent (set-up
// refused, nothing to print). An unknown bank raises platform::Exception.
bool ImprimeFaces(platform::dotmatrix::TRDprint& impressora, const PedidoImpressao& pedido,
                  const std::vector<ChequeLista>& cheques);

// Backs of the listed cheques as one job.
bool ImprimeVersos(platform::dotmatrix::TRDprint& impressora, qint64 codigoBanco, const std::vector<ChequeLista>& listados);

// Copies of the listed cheques, numbered from the number typed; nothing when
// the number dialog is cancelled.
void ImprimeCopias(platform::dotmatrix::PrintSink& destino, const PedidoImpressao& pedido,
                   const std::vector<ChequeLista>& listados, const std::function<std::optional<int>()>& numeroCopia);

ResultadoImpressao ExecutaImpressao(ListaChequesCliente& lista, const PedidoImpressao& pedido,
                                    platform::dotmatrix::TRDprint& impressora, platform::dotmatrix::PrintSink& copias,
                                    const AcoesImpressao& acoes);

}  // namespace korva::pagamento::cheques
