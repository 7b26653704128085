#pragma once

namespace korva {

// The ICMS of an incoming-invoice item with what it needs read from the
// shared connection (see CalculaICMSItemEntrada with a FonteICMSItemEntrada).
void CalculaICMSItemEntrada(double& Aliquota, double& PercentualReducao, double& BaseCalculo, double DescontoNota,
                            double ValorMercadoria, double TotalProdutosNota, double DespesasAcessoriasNota,
                            double ValorFrete, double ValorIPI, double TipoTributacao, double AjustaRateio,
                            double& DescontoItem, double& DespesasItem, double& ValorICMS, double RecalculaBase,
                            double CalculaValor, double SequencialNotaEntrada, double SequencialItemEntrada,
                            double NaoConsideraDesconto, double Transferencia090, double PercentualDiferimento,
                            double ValorDescontoItem, double ModalidadeBase, double ValorPauta);
// Gives the rounding remainder of the apportioned invoice discount and
// expenses to the invoice's item of largest value, when it is this item.
void AjustaDescontoDespesaItem(double& Desconto, double& Despesas, double SequencialNotaEntrada,
                               double SequencialItemEntrada, double DespesasNota, double DescontoNota,
                               double ValorProduto);

}  // namespace korva
