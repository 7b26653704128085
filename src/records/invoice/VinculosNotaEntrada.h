#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace platform::db {
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// What an incoming invoice is linked to: the documents it references
// (korva_mat.nota_entrada_documentos), the cattle purchase orders it pays
// (korva_mat.nota_entrada_ordem_compra_gado), the purchase orders it
// delivers (korva_mat.ordem_compra_entregue), the invoices whose freight a
// freight invoice pays (korva_mat.frete_nota_entrada) and the trips' fuel
// orders it covers (korva_fis.cte_viagem_abastecimento).
namespace korva::registros {

// A link refused because the order is no longer as the clerk's list showed
// it (another clerk linked it meanwhile, or it was cancelled); nothing was
// written. Carries the message to show.
class VinculoRecusado : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A referenced document: an invoice of the company ('E' entry, 'S' exit), a
// producer's invoice ('R') or one not found ('I'), with the document's data.
struct DocumentoReferenciadoNota {
    qint64 idNotaEntradaDocumentos = 0;
    qint64 sequencialNotaEntrada = 0;
    std::optional<qint64> notaEntradaRelacionada;
    std::optional<qint64> notaSaidaRelacionada;
    std::optional<qint64> idNotaFiscalProdutor;
    QString chaveAcesso;
    QString tipo;
    QString modelo;
    QString numeroDocumento;
    QString serie;
    QDate dataEmissao;
};
void InsereDocumentoReferenciado(platform::db::Transaction& transacao, const DocumentoReferenciadoNota& documento);

// The invoice pays the cattle purchase order (a new link key from its sequence).
void InsereOrdemCompraGadoNota(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                               qint64 idOrdemCompraGado);

// The invoice pays the cattle order a clerk chose: the order is read again
// under its lock, so two clerks never link it twice to one invoice. An order
// gone, without value or already paid by this invoice is refused
// (VinculoRecusado). An order may serve several invoices.
void VinculaOrdemCompraGadoNota(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                                qint64 idOrdemCompraGado);

// The invoice covers fuel order `codigoOrdem` of the supplier: its rows are
// read again under their lock and those still offered (of the supplier, not
// cancelled, covered by no invoice) are linked; when none is left the link
// is refused (VinculoRecusado). The rows linked.
int VinculaOrdemAbastecimento(platform::db::Transaction& transacao, qint64 codigoOrdem, qint64 codigoFornecedor,
                              qint64 sequencialNotaEntrada);
// The fuel order row leaves the invoice; a row another invoice covers now
// keeps its link. The rows unlinked.
int DesvinculaOrdemAbastecimento(platform::db::Transaction& transacao, qint64 idCteViagemAbastecimento,
                                 qint64 sequencialNotaEntrada);

// The invoice delivers the purchase order.
struct OrdemCompraEntregue {
    qint64 sequencialOrdemCompra = 0;
    qint64 sequencialNotaEntrada = 0;
    std::optional<platform::Decimal> anoOrdemCompra;
    std::optional<platform::Decimal> numeroOrdemCompra;
};
void InsereOrdemCompraEntregue(platform::db::Transaction& transacao, const OrdemCompraEntregue& entregue);

// The statements of the invoice window's lists of these links (keyed by
// :OLD_<key>); 0 in a related-invoice column means none.
void PreparaAtualizacaoDocumentosNota(platform::db::UpdateSQL& atualizacao);
void PreparaAtualizacaoOrdensGadoNota(platform::db::UpdateSQL& atualizacao);
void PreparaAtualizacaoOrdensCompraEntregues(platform::db::UpdateSQL& atualizacao);
// The freight invoice's links (SEQUENCIAL_NOTA_FRETE) to the invoices it pays.
void PreparaAtualizacaoFretesNota(platform::db::UpdateSQL& atualizacao);

// An exit invoice of a romaneio referenced by the invoice.
void InsereNotaSaidaDoRomaneio(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                               qint64 sequencialNotaSaida, std::optional<qint64> sequencialRomaneio);

// The referenced rows left without an exit invoice (all but those of
// unknown documents) once the exit invoices were typed.
void ApagaDocumentosSemNotaSaida(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada);

// The related document as the window read it (`versaoLida`, its
// VERSAO_REGISTRO then): one another session changed since is not removed.
void ExcluiDocumentoReferenciado(platform::db::Transaction& transacao, qint64 idNotaEntradaDocumentos,
                                 qint64 versaoLida);

}  // namespace korva::registros
