#pragma once

class QObject;

namespace korva::devolucao {

// The manual export of shipped products of a return order
// (TF_DevolucaoExportacaoProdutosManual), shown modally with `owner` as owner
// and released; it is handed nothing else.
//
// Its failures go on. Until that window is joined to this library it raises
// "Exportação manual dos produtos indisponível.".
void AbreExportacaoManualDevolucao(QObject* owner);

}  // namespace korva::devolucao
