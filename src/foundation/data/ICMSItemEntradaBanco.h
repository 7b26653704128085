#pragma once

#include "src/foundation/core/ICMSItemEntrada.h"

namespace korva {

// The ICMS of an incoming-invoice item with what it needs read from the
// shared connection (see CalculaICMSItemEntrada with a FonteICMSItemEntrada).
void CalculaICMSItemEntrada(DadosICMSItemEntrada& Item);
// Gives the rounding remainder of the apportioned invoice discount and
// expenses to the invoice's item of largest value, when it is this item.
void AjustaDescontoDespesaItem(double& Desconto, double& Despesas, double SequencialNotaEntrada,
                               double SequencialItemEntrada, double DespesasNota, double DescontoNota,
                               double ValorProduto);

}  // namespace korva
