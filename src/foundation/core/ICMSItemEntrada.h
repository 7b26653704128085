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

// What the ICMS of an incoming-invoice item is computed from and into. The
// computation is in floating point, amounts rounded with Arredonda; flags are
// compared with exactly 1 (or 0), as the item's columns give them.
struct DadosICMSItemEntrada {
    // Read and written.
    double Aliquota = 0;
    double PercentualReducao = 0;
    double BaseCalculo = 0;        // 0: computed
    // Written: the item's share of the invoice discount and expenses, and
    // the value (kept as it is unless CalculaValor is 1).
    double DescontoItem = 0;
    double DespesasItem = 0;
    double ValorICMS = 0;
    // Read only.
    double DescontoNota = 0;
    double ValorMercadoria = 0;
    double TotalProdutosNota = 0;
    double DespesasAcessoriasNota = 0;
    double ValorFrete = 0;
    double ValorIPI = 0;
    double TipoTributacao = 0;     // 1: taxed
    double AjustaRateio = 0;       // 1: the item of largest value takes the rounding remainder
    double RecalculaBase = 0;      // 1: a given base is computed again
    double CalculaValor = 0;       // 1: the value is computed
    double SequencialNotaEntrada = 0;
    double SequencialItemEntrada = 0;
    double NaoConsideraDesconto = 0;
    double Transferencia090 = 0;
    double PercentualDiferimento = 0;
    double ValorDescontoItem = 0;  // the item's own discount, given back to the goods value
    double ModalidadeBase = 0;     // 1: the base is the pauta, when there is one
    double ValorPauta = 0;
};

// The ICMS base, rate, reduction and value of an incoming-invoice item and its
// share of the invoice discount and expenses.
void CalculaICMSItemEntrada(FonteICMSItemEntrada& Fonte, DadosICMSItemEntrada& Item);

}  // namespace korva
