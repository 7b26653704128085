#pragma once

#include <QString>

// Statements of the carriers' notices, the trip sends and the credit service.
namespace korva::edoc::integracoes {

// Every invoice of the loads holding an invoice of key 15 whose carrier is
// mailed, by load descending.
QString SQLTransportadora();
// The carrier's text template (:ID_AUTO_TEXTO).
QString SQLAutoTextoTransportadora();
// The carrier's addresses with the company's sender and name (:CODIGO_EMPRESA, :TRANSPORTADORA).
QString SQLDadosEmailTransportadora();
// The loads of key 14 whose company monitors trips on layout 'T'.
QString SQLRomaneioEnvioMonitoramentoViagem();
// The loads of the selected NF-e (key 1) with their carrier's monitoring.
QString SQLRomaneioEnvioXMLMonitoramento();
// The loads of the selected invoices in 'I' whose customer is at Safe Trace.
QString SQLRomaneioXMLSafeTrace();
// The selected invoices of credit-service customers (:FILTRAR_AUTORIZADA 0 or 1).
QString SQLSupplierPayClientes();
// The cancelled invoice whose invoicing the credit service still has (:ID_NOTA_FISCAL).
QString SQLSupplierNotaCancelamento();
// The four calls of the credit service's package (:ID_NOTA_FISCAL).
QString SQLSupplierPayPreAutorizacao();
QString SQLSupplierPayFaturamento();
QString SQLSupplierPayBoletos();
QString SQLSupplierPayCancelamento();

}  // namespace korva::edoc::integracoes
