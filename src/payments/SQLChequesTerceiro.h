#pragma once

#include "src/payments/RegrasChequesTerceiro.h"

#include <QString>

// Statements of paying with received cheques. Every value is bound by name;
// a company parameter of 0 means any company.
namespace korva::pagamento::cheques_terceiro::sql {

// The hits of a search mode (Q_ChequesTerceiro): :CODIGO_EMPRESA,
// :CODIGO_EMPRESA_LOCAL and the mode's own (:CODIGO_CLIENTE;
// :DATA_INICIAL, :DATA_FINAL); keys and bar codes come from key list 1.
QString MontaSQLCheques(ModoPesquisa modo);

// The chosen cheques (key list 9) with their open and updated values and
// TOTAL_VALOR, the updated values' sum.
QString TextoChequesSelecionados();

// The searches: a cheque of the companies, open and not written off, that is
// (jaEscolhido false) or is not (true) among the chosen ones yet.
QString TextoProcuraChave(bool jaEscolhido);        // :chave
QString TextoProcuraCheque(bool jaEscolhido);       // :numero, :banco, :agencia, :conta
QString TextoProcuraCodigoBarra(bool jaEscolhido);  // :codigo_barra

// The customer look-up of the customer mode.
QString TextoPesquisaCliente();

}  // namespace korva::pagamento::cheques_terceiro::sql
