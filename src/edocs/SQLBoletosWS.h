#pragma once

#include <QString>

// The boleto web service's queries of the e-document window.
namespace korva::edoc::boletos_ws {

// Q_NotasPlugBoleto: the invoices of the load lists of key 13 (a load list
// also through its master).
QString SQLNotasPlugBoleto();
// Q_NotaSaidaPlugBoleto: the titles of the outgoing invoices of :ID_NOTA_FISCAL.
QString SQLNotaSaidaPlugBoleto();
// Q_Obs_Bancos: the account's observation when it uses its own, else the bank's.
QString SQLObsBancos();
// Q_SolicitaPlugBoleto: number, value, integration id and print kind of the titles of key 12.
QString SQLSolicitaPlugBoleto();
// The remittance kind of :SEQUENCIAL_CONTA_CORRENTE.
QString SQLTipoRemessaConta();
QString SQLGeraNossoNumero();
// Appended to the boleto data when it opens.
QString OrdemParametrosPlugBoleto();

}  // namespace korva::edoc::boletos_ws
