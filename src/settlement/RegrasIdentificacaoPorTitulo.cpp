/*
 * Spreads the accruals and discounts of one title or cheque over its credits and answers the
 * checks around that step. DivideCreditos walks the credits once in the order given, carrying
 * forward what earlier credits took and what small ones could not pay. The order therefore
 * matters: a later credit can make up for a small one, an earlier one cannot. It does not compare
 * the credits with the net value; SomaConfere answers that separately.
 */
#include "src/settlement/RegrasIdentificacaoPorTitulo.h"

namespace korva::liquidacao::credito::portitulo {

using platform::Decimal;
using platform::Rounding;

namespace {

Decimal Centavos(const Decimal& v) { return v.Round(2, Rounding::HalfAwayFromZero); }

Decimal Divide(const Decimal& v, qint64 n) { return v.Divide(Decimal(n), 2, Rounding::HalfAwayFromZero); }

Decimal Ate(const Decimal& v, const Decimal& limite) { return v > limite ? limite : v; }

}  // namespace

// Only the finished sum is rounded: three amounts of 0.004 make 0.012 and count as 0.01, where
// rounding each first would give zero.
bool SomaConfere(const std::vector<Decimal>& usados, const Decimal& liquido)
{
    Decimal soma;
    for (const Decimal& u : usados)
        soma += u;
    return Centavos(soma) == Centavos(liquido);
}

Divisao DivideCreditos(const std::vector<Decimal>& usados, const Acrescimos& totais)
{
    Divisao d;
    const auto n = static_cast<qint64>(usados.size());
    // No credits gives an empty division without a refusal, and keeps n from being zero in the
    // divisions below.
    if (n == 0)
        return d;
    const Acrescimos total{Centavos(totais.acrescimo1), Centavos(totais.acrescimo2), Centavos(totais.desconto1),
                           Centavos(totais.desconto2)};
    const Acrescimos cota{Divide(totais.acrescimo1, n), Divide(totais.acrescimo2, n), Divide(totais.desconto1, n),
                          Divide(totais.desconto2, n)};
    Acrescimos dado;                  // what earlier credits took
    Decimal falta1, falta2;           // shortfall still to spread, per following credit
    for (qint64 c = 1; c <= n; ++c) {
        const bool ultimo = c == n;
        Parte p;
        p.liquido = Centavos(usados[static_cast<std::size_t>(c - 1)]);
        if (ultimo) {
            // Subtracting instead of taking the share puts the rounding difference here: 10.00
            // over three credits gives 3.33, 3.33 and 3.34.
            p.acrescimo1 = total.acrescimo1 - dado.acrescimo1;
            p.acrescimo2 = total.acrescimo2 - dado.acrescimo2;
            p.desconto1 = total.desconto1 - dado.desconto1;
            p.desconto2 = total.desconto2 - dado.desconto2;
        } else {
            // Never more than is left of a total, so the last part is not negative.
            p.acrescimo1 = Ate(cota.acrescimo1 + falta1, total.acrescimo1 - dado.acrescimo1);
            // 0.05 over ten credits rounds to a share of 0.01: the first five take it, and the cap
            // leaves zero for the rest.
            p.acrescimo2 = Ate(cota.acrescimo2 + falta2, total.acrescimo2 - dado.acrescimo2);
            p.desconto1 = Ate(cota.desconto1, total.desconto1 - dado.desconto1);
            p.desconto2 = Ate(cota.desconto2, total.desconto2 - dado.desconto2);
        }
        p.bruto = p.liquido + p.desconto1 + p.desconto2 - p.acrescimo1 - p.acrescimo2;
        if (p.bruto.IsNegative()) {
            if (ultimo) {
                d.partes.clear();
                d.recusa = kUltimoCreditoInsuficiente;
                return d;
            }
            // The credit pays accruals only; what it cannot pay goes on.
            const Decimal a1 = p.acrescimo1, a2 = p.acrescimo2;
            if (a2.IsZero()) {
                p.acrescimo1 = p.liquido;
            } else {
                // Halved, but neither accrual above its part: the other takes the rest.
                p.acrescimo1 = Ate(Divide(p.liquido, 2), a1);
                p.acrescimo2 = Ate(p.liquido - p.acrescimo1, a2);
                // What the second accrual cannot absorb returns to the first: with 5.00 to give
                // and parts of 8.00 and 2.00, the halves of 2.50 become 2.00 for the second and
                // 3.00 here.
                p.acrescimo1 = p.liquido - p.acrescimo2;
            }
            p.bruto = p.liquido + p.desconto1 + p.desconto2 - p.acrescimo1 - p.acrescimo2;
            // At least 1, because a negative gross on the last credit has already returned. A
            // shortfall of 5.00 with two credits to come adds 2.50 to the share of each.
            const qint64 restantes = n - c;
            falta1 += Divide(a1 - p.acrescimo1, restantes);
            falta2 += Divide(a2 - p.acrescimo2, restantes);
        }
        dado.acrescimo1 += p.acrescimo1;
        dado.acrescimo2 += p.acrescimo2;
        dado.desconto1 += p.desconto1;
        dado.desconto2 += p.desconto2;
        d.partes.push_back(p);
    }
    return d;
}

bool ValorUsadoAceito(const Decimal& digitado, const Decimal& carregado) { return !(digitado > carregado); }

std::optional<QString> RecusaGravacao(qint64 documento, int creditos)
{
    // Tested first, so a missing document is reported even when no credit is chosen either.
    if (documento == 0)
        return kSemDocumento;
    if (creditos <= 0)
        return kSemCreditos;
    return std::nullopt;
}

}  // namespace korva::liquidacao::credito::portitulo
