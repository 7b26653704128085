/*
 * Limits what an advance may pay in a write-off, first by proposing a value and then by checking
 * the one typed over it.
 */
#include "src/payments/RegrasAdiantamentosBaixa.h"

#include "src/payments/RegrasLinhaBaixa.h"

using platform::Decimal;

namespace korva::pagamento::adiantamentos {

Decimal ValorDoAdiantamento(const Decimal& abertoAdiantamento, const Decimal& restante)
{
    // With 500 open on the advance and 300 left on the titles it pays 300; with -50 left the
    // smaller value is -50, which the next line lifts to 0.
    const Decimal valor = abertoAdiantamento <= restante ? abertoAdiantamento : restante;
    return valor < Decimal(0) ? Decimal(0) : valor;
}

Decimal RestanteDosTitulos(const Decimal& totalLiquido, const Decimal& totalAdiantamentos)
{
    return totalLiquido - totalAdiantamentos;
}

Decimal EmCentavos(const Decimal& valor) { return valor.Round(2, platform::Rounding::HalfEven); }

std::optional<QString> RecusaValorAdiantamento(const Decimal& valor, const Decimal& abertoAdiantamento)
{
    // Rounding comes before both tests, so fractions of a cent do not refuse a value: -0.004
    // becomes 0, and 100.005 becomes 100.00 and passes against 100.00 open.
    if (EmCentavos(valor) < Decimal(0))
        return QStringLiteral("O valor do adiantamento não pode ser negativo!");
    const Decimal aberto = EmCentavos(abertoAdiantamento);
    if (EmCentavos(valor) <= aberto)
        return std::nullopt;
    return QStringLiteral("ATENÇÃO! O Valor em aberto do Título de Adiantamento é de R$ ") + FormataValor(aberto) +
           QStringLiteral("\nO Valor do pagamento não poderá exeder este valor. Por favor verifique.");
}

}  // namespace korva::pagamento::adiantamentos
