#pragma once

#include "src/invoice_items/DadosNotaItem.h"
#include "src/invoice_items/RegraImpostoEntrada.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// What typing the material of an incoming item fills in: the material's
// data, the purchase unit, the warehouse, and the automatic entry tax rules
// with the fields they decide; and the remittance outgoing invoice the item
// returns.
namespace korva::itens_entrada {

// The code is a material (else an error box, false); a blocked one only
// informs.
bool ValidaMaterial(const QVariant& CodigoMaterial);

// Name, entry unit, NCM, fiscal class and the other material columns of the
// item (those the item's dataset has). On an invoice with a return
// occurrence report the name is the returned product's export description
// (of a product packed in the order's containers), else its billing one.
void PreencheDadosMaterial(platform::db::DataSet& item, const QVariant& SequencialNotaEntrada);

// Companies that levy IVA: the material's five IVA defaults become the
// item's nature, code, clause, box and rate. Without all five the error box
// names the material and false comes back (the item is left as it was).
bool AplicaParametrosIva(platform::db::DataSet& item);

// The purchase unit when the item has none (errors of the proposal ignored).
void PropoeUnidadeCompra(platform::db::DataSet& item, const DadosNotaItem& nota);

// A new item's warehouse: the material's default when it belongs to the
// invoice's company, else the lowest warehouse of the company (or of none)
// holding active stock of the material, else the default. False after
// "Este material não possui almoxarifado !" when there is none.
bool PropoeAlmoxarifado(platform::db::DataSet& item, const DadosNotaItem& nota);

// A new item's cost discount when the company discounts costs by itself:
// its percentage, or 0 for a product with PIS/COFINS by substitution.
void AplicaDescontoAutomaticoCusto(platform::db::DataSet& item, const DadosNotaItem& nota);

// The rules applied to an item: which were missing and which item columns
// a rule filled (their fields are locked until the next material).
struct RegrasAplicadas {
    bool FaltaICMS = false;
    bool FaltaIPI = false;
    bool FaltaPISCOFINS = false;
    QStringList CamposBloqueados;
    bool Completas() const { return !FaltaICMS && !FaltaIPI && !FaltaPISCOFINS; }
};

// Looks the three rules up for the item (the supplier's entity for IPI and
// PIS/COFINS) and writes what each found rule holds; an element of 0 or
// empty leaves the item's field as it is.
RegrasAplicadas AplicaRegrasImposto(platform::db::DataSet& item, const DadosNotaItem& nota);

// The material lookup: name, code, (with the supplier's own codes: the
// supplier's code, for the invoice's supplier or none), product and
// situation; only materials of a return occurrence report when the category
// asks for one. Parameter :fornecedor when the supplier's codes are offered.
QString SqlPesquisaMaterial(bool CodigosFornecedor, bool SoBoletimOcorrencia);

// Some approved purchase item of the material belongs to an order the
// invoice delivered.
bool ExisteItemCompraAprovado(const QVariant& CodigoMaterial, const QVariant& SequencialNotaEntrada);

// "Aplicação Direta" by the material's type: a product may not take it
// (error box, the item's flag cleared, false); a material not bought on an
// approved order takes the material's own flag, which then cannot be
// unticked. Returns whether the box stays enabled through Habilita.
bool ValidaAplicacaoDireta(platform::db::DataSet& item, bool& Habilita);

// The material the invoice's supplier calls by this code: its key and name;
// Null (after "Código Material Fornecedor não Cadastrado !") when none.
struct MaterialFornecedor {
    QVariant CodigoMaterial;
    QString Nome;
};
MaterialFornecedor LocalizaMaterialFornecedor(const QVariant& CodigoFornecedor, const QString& CodigoMaterialFornecedor);

// The outgoing storage remittance with this number, issued to the
// supplier's entity, pending ("I") and carrying the item's material; Null
// (after the information box) when there is none.
QVariant LocalizaNotaRemessa(const QVariant& NotaSaida, const QVariant& CodigoMaterial, const DadosNotaItem& nota);

// The item's warehouse is the one the invoice's physical reception put the
// material away in (error box and false when it differs); an item without
// material, or a material the reception did not store, passes.
bool ValidaNotaAlmoxarifado(const platform::db::DataSet& item);

// The material is of the group and family the company's fleet settings
// give for fuel.
bool MaterialFamiliaCombustivel(const QVariant& CodigoMaterial, const QVariant& CodigoEmpresa);

}  // namespace korva::itens_entrada
