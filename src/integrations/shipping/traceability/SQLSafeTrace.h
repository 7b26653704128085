#pragma once

#include <QString>

// Statements of the traceability remittance.
namespace korva::integracoes::rastreabilidade {

// The key list that carries the production tables of an order's boxes.
inline constexpr int kListaTabelasPcp = 41;

// Parameters of a company (:CODIGO_EMPRESA).
QString SQLParametrosSafeTrace();
// Whether the installation slaughters (any slaughter record).
QString SQLFlagAbate();
// Orders of a load list (:SEQUENCIAL_ROMANEIO; :SEQUENCIAL_PEDIDO, 0 for all)
// whose company integrates and whose customer's group is active.
QString SQLPedidosSafeTrace();
// Boxes of an order (:SEQUENCIAL_PEDIDO): one row per production batch, with
// the order's latest invoice and the batch's raw material (MP_DATA_ABATE,
// MP_SIF: its own slaughter date, else that of its production's first order
// or of its reception item, with their SIF) for installations without their
// own slaughter.
QString SQLCaixasSafeTrace();
// Database links of the units whose receptions fed the listed production.
QString SQLLinksUnidadeSafeTrace();
// The foreign server registered under a link name (:DBLINK, any case).
QString SQLServidorLink();
// Inputs of the listed production tables: slaughtered here, slaughtered in
// the unit whose tables are in the schemas prefixed by Prefixo ("" reads the
// local ones), cuts of an earlier production.
QString SQLEntradasSafeTrace(const QString& PrefixoLink);

}  // namespace korva::integracoes::rastreabilidade
