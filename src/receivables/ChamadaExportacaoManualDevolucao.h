#pragma once

class QObject;

namespace korva::devolucao {

// The manual export of shipped products of a return order
// (TF_DevolucaoExportacaoProdutosManual), shown modally with `owner` as owner
// and released; it is handed nothing else.
//
// It works on the orders of key list 0 of KORVA.CLAUSULA_IN (the new order
// of the re-invoicing step). Its failures go on.
void AbreExportacaoManualDevolucao(QObject* owner);

}  // namespace korva::devolucao
