#pragma once

#include <QString>

// The statements of the detail window's datasets (the title key is the
// parameter SEQUENCIAL_TITULO_PAGAR unless said otherwise).
namespace korva::titulo_pagar {

QString SQLCotacao();
QString SQLValorAtualizado();
QString SQLCustoTituloPagar();
QString SQLTituloModalidade();
QString SQLTotalModalidade();
QString SQLHistoricoOcorrencia();
QString SQLTituloPagarAnexos();
QString SQLNotaEntrada();
QString SQLTipoBaixa();
QString SQLTotal();
QString SQLTitulosAdiantamento();
QString SQLHistoricoCancelamentoPagFor();
QString SQLHistoricoCancelamento();
QString SQLConversao();
QString SQLConversaoOrigem();
QString SQLConversaoDestino();

}  // namespace korva::titulo_pagar
