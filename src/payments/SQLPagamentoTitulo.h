#pragma once

#include <QString>

// Statements of the payment window. The list and its auxiliary query carry
// the optional blocks FORNECEDOR, VENCIMENTO, CHAVE, RETENCAO and
// GRUPOEMPENHO, all active as written; the window switches them before each
// open (FiltroTitulosAbertos).
namespace korva::pagamento {

// The open titles payable the user may pay.
QString SQLTitulosAbertos();
// Key and currency of the titles the list would show, without the currency,
// the user's kinds, the banks and the sales orders.
QString SQLAuxiliar();
// What the auxiliary query carries after a search by period: the keys and
// currencies of exactly the titles the list shows, with the list's currency
// and user parameters.
QString SQLAuxiliarDaLista();

// The companies the user may work with, and the same with "(0) <Todas> ".
QString SQLLocal();
QString SQLEmpresa();
// The payment flags of one company (CODIGO_EMPRESA), each 0 when empty.
QString SQLParametrosFinanceiro();
// The chosen settlement kind (TIPO_BAIXA) when the user may use it.
QString SQLTipoBaixa();

// One open title by key for the key filter.
QString SQLProcuraChave(bool liberacaoPagamento);
// Open titles by number, bank number, sales order or references (criteria
// 1, 4, 7, 8, 9) for the text filter.
QString SQLProcuraTexto(int criterio, bool liberacaoPagamento);

// The header of the payment transaction being prepared (ID_TRANSACAO_PAGAMENTO).
QString SQLTransacaoPag();
// Its work rows (ID_TRANSACAO_PAGAMENTO, USUARIO) with their titles; the
// write-off start appends the keys it prepared.
QString SQLPagamentoTitulo();

// The same work rows as the posted rows are written from (ID_TRANSACAO_PAGAMENTO,
// USUARIO): no supplier, company or kind joins, the discounts always their sum.
QString SQLTransacao();
// One open title the write-off detail may add (SEQUENCIAL_TITULO_PAGAR,
// EMPRESA, LOCAL, CODIGO_INDICE, DATA_BASE), held back as the list holds it
// back, with its charges and its currency's mask.
QString SQLTituloBaixa();
// One bank movement (SEQUENCIAL_MOVIMENTO_BANCARIO).
QString SQLMovimentoBancario();

// What a cheque prints of one bank movement (SEQUENCIAL).
QString SQLDadosCheque();

// The open advance balance of each supplier whose CNPJ or head office's CNPJ
// is under key 9 of korva.clausula_in (either way round): VALOR_ABERTO,
// CODIGO_FORNECEDOR, RAZAO_SOCIAL_FORNECEDOR (trimmed, padded to 60).
QString SQLSaldoFornecedorAdiantamento();

}  // namespace korva::pagamento
