#pragma once

#include "src/invoice_items/api/DetalheDoItem.h"
#include "src/invoice_items/api/FormularioItemEntrada.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace platform::db {
class DataSet;
}

// Whether an item of an incoming invoice may be saved, and its completion
// before the save (the item dataset's before-post).
namespace korva::nota_entrada {

// The switches of the invoice's category, the header values and the state of
// the window that the checks read.
struct ContextoItemEntrada {
    int estoque = 0;
    int obrigaOrdemCompra = 0;
    int contratoDespesa = 0;
    int ressarcimentoSt = 0;
    int importacao = 0;
    int objetoCustoItemNotaEntrada = 0;
    int realizaApontamentoRetornoNotaRemessa = 0;
    int utilizaQuantidadeCaixa = 0;
    int informarQtdeAuxMovEstoque = 0;
    int solicitaBoletimOcorrencia = 0;
    int nfeTransferenciaIcms = 0;
    QVariant codigoPais;            // the header's
    QVariant codigoEmpresa;         // the company selected in the list
    QVariant sequencialCategoria;
    QVariant codigoFornecedor;
    QString formaCalculoDifal;
    // The list's unattended Multi CT-e import is running.
    bool importacaoMultiCTe = false;
    // Only the selection ticks are being changed.
    bool vSelecao = false;
    // The older detail finds the aggregate asset by the code typed
    // (CODIGO_AGREGADO) rather than by the id the item form chose.
    bool agregadoPorCodigo = false;
    // Where the post leaves the weight-loss switch of the item's bulletin
    // (the older detail's quebraPeso); none: kept by the check alone.
    int* quebraPeso = nullptr;
    // The cost split of the item holds (its own message when not).
    std::function<bool()> VerificaRateioItem;
    // Records "Multi CTe importado com inconsistências." for the list's
    // current Multi CT-e row.
    std::function<void()> GravaLogErroMultiCTE;
};

inline constexpr char kMultiCTeInconsistente[] = "Multi CTe importado com inconsistências.";

// The whole item check, in order; a refusal shows its message and aborts
// silently (the item stays in edit). Under the Multi CT-e import the checks
// that the import records raise kMultiCTeInconsistente instead, and the CFOP
// check is skipped. A post that only changes the selection tick, a post
// while the ticks are being changed and an item without material are let
// through unchecked.
void VerificaItemEntrada(platform::db::DataSet& item, const ContextoItemEntrada& contexto,
                         itens_entrada::FormularioItemEntrada& formulario);

// Completes the item: stock quantity, batches, asset keys, ICMS-ST rules,
// PIS/COFINS fields.
void BeforePostItemEntrada(platform::db::DataSet& item, const ContextoItemEntrada& contexto,
                           itens_entrada::FormularioItemEntrada& formulario);

// The warehouse's name when it belongs to the company and is open for the
// material; otherwise the message is shown and the empty text returned.
QString ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                           const QVariant& CodigoMaterial);

// The invoice's links the item form reads at each showing: its bulletins,
// its delivered purchase orders and, when the stock quantity is typed
// (informarQtdeAuxMovEstoque 1), bulletin items of a sales order shipped "L".
void LeVinculosDoItem(const QVariant& SequencialNota, itens_entrada::SituacaoDetalheItem& Situacao);

}  // namespace korva::nota_entrada
