#pragma once

namespace korva {

// What the ICMS of an incoming-invoice item needs from the database; the
// shared connection in the program, a double in tests.
class FonteICMSItemEntrada {
public:
    virtual ~FonteICMSItemEntrada() = default;
    // See AjustaDescontoDespesaItem.
    virtual void AjustaRateio(double& Desconto, double& Despesas, double SequencialNotaEntrada,
                              double SequencialItemEntrada, double DespesasNota, double DescontoNota) = 0;
    // The company's country (5860) has the tax contained in the price.
    virtual bool ImpostoContidoNoPreco() = 0;
    // The invoice is in the national currency, which has no cents.
    virtual bool NotaEmMoedaNacional(double SequencialNotaEntrada) = 0;
};

// The ICMS base, rate, reduction and value of an incoming-invoice item and its
// share of the invoice discount and expenses. Flags are compared with exactly
// 1 (or 0); amounts are rounded with Arredonda.
void CalculaICMSItemEntrada(FonteICMSItemEntrada& Fonte, double& Aliquota, double& PercentualReducao,
                            double& BaseCalculo, double DescontoNota, double ValorMercadoria,
                            double TotalProdutosNota, double DespesasAcessoriasNota, double ValorFrete,
                            double ValorIPI, double TipoTributacao, double AjustaRateio, double& DescontoItem,
                            double& DespesasItem, double& ValorICMS, double RecalculaBase, double CalculaValor,
                            double SequencialNotaEntrada, double SequencialItemEntrada,
                            double NaoConsideraDesconto, double Transferencia090, double PercentualDiferimento,
                            double ValorDescontoItem, double ModalidadeBase, double ValorPauta);

}  // namespace korva
