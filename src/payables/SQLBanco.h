#pragma once

#include <QString>

// The statements of the bank registry: the bank list with its update
// statements, and the bank's bar-code types, layout fields, statement
// mapping and financial products.
namespace korva::titulo_pagar {

QString SQLListaBanco();
QString SQLInsereBanco();
QString SQLModificaBanco();
QString SQLExcluiBanco();

QString SQLTiposCodBar();
QString SQLInsereTipoCodBar();
QString SQLModificaTipoCodBar();
QString SQLExcluiTipoCodBar();

QString SQLCamposBoleto();
QString SQLInsereCampoBoleto();
QString SQLModificaCampoBoleto();
QString SQLExcluiCampoBoleto();

QString SQLHistoricosExtrato();
QString SQLInsereHistoricoExtrato();
QString SQLModificaHistoricoExtrato();
QString SQLExcluiHistoricoExtrato();

QString SQLProdutosBanco();
QString SQLInsereProdutoBanco();
QString SQLExcluiProdutoBanco();
// The products not yet linked to the bank (:codigo_banco).
QString SQLProdutosDisponiveis();

// The bank lookups: every bank, or only those with electronic payment.
QString SQLPesquisaBanco();
QString SQLPesquisaBancoPagador();

}  // namespace korva::titulo_pagar
