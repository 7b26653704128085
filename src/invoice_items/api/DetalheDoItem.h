#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace platform::db {
class DataSet;
}

// What the item form needs of the invoice detail that opens it (the detail
// gets the form through JanelasItem, without knowing its class).
namespace korva::itens_entrada {

// The detail's settings and the invoice's links that the item form's show
// steps and locks read.
struct SituacaoDetalheItem {
    int estoque = 0;                    // the category moves stock
    int solicitaBoletimOcorrencia = 0;  // the item post checks the bulletins
    int exigeBoletimOcorrencia = 0;     // the invoice asks for an occurrence bulletin
    int informarQtdeAuxMovEstoque = 0;  // the user types the stock quantity
    bool boletins = false;              // return-occurrence bulletins hang on the invoice
    bool ordensCompraEntregues = false;  // purchase orders delivered with the invoice
    bool itensPedidoBoletim = false;    // bulletin items of a sales-order item shipped "L"
};

class DetalheDoItem {
public:
    virtual ~DetalheDoItem() = default;
    // The invoice header (SITUACAO, IMPORTADA, ORIGEM, DATA_ENTRADA, ...).
    virtual platform::db::DataSet& CabecalhoNota() = 0;
    virtual QVariant CodigoPaisEmpresa() = 0;
    // The header discount apportioned to the items: the detail's discount
    // edit is enabled and holds a value; else 0.
    virtual platform::Decimal DescontoNotaRateado() = 0;
    // The detail's completion of an item before it is posted (its own
    // message and silent abort when it refuses).
    virtual void BeforePostItem(platform::db::DataSet& item) = 0;
    // The item's cost split holds (its own message when not); asked before
    // the changes of an item with cost duties are dropped.
    virtual bool VerificaRateioItem() = 0;
    // The detail's cost totals (distributed and still to distribute) are
    // read again for the invoice; the item's save asks first.
    virtual void ReabreTotaisCusto() = 0;
    // The header's discount edit is typed only while no item has a discount.
    virtual void HabilitaDescontoNota(bool /*Habilita*/) {}
    // Read each time the form shows an item.
    virtual SituacaoDetalheItem Situacao() = 0;
    // The warehouse's name when the company may use it for the material;
    // otherwise the detail shows why and the empty text comes back.
    virtual QString ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                                       const QVariant& CodigoMaterial) = 0;
    // The referenced-notes mode the detail read at its last page change,
    // which limits the accounts of the item's cost rows; none: the form reads
    // it from the invoice.
    virtual std::optional<int> NotasReferenciadas() { return std::nullopt; }
};

}  // namespace korva::itens_entrada
