/*
 * Splits a payment into own cheques and checks that they add up to it. The typed value is read
 * first, then compared with the total, and a smaller one leads to the split. Splitting and
 * checking work in whole cents, so no fraction is lost between the cheques and the payment.
 */
#include "src/payments/RegrasChequesProprios.h"

#include "src/foundation/core/Formatacao.h"

using platform::Decimal;
using platform::Rounding;

namespace korva::pagamento {

std::optional<Decimal> LeValorCheque(const QString& texto)
{
    QString limpo = texto.trimmed();
    limpo.remove(QLatin1Char('.'));
    limpo.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto valor = Decimal::TryParse(limpo);
    if (!valor)
        return std::nullopt;
    // Rounding precedes the test, so "0,004" becomes 0.00 and is refused while "0,005" becomes
    // 0.01 and is accepted.
    const Decimal arredondado = valor->Round(2, Rounding::HalfAwayFromZero);
    if (arredondado <= Decimal(0))
        return std::nullopt;
    return arredondado;
}

DecisaoCheques DecideCheques(const Decimal& total, const Decimal& valor)
{
    if (total > valor)
        return DecisaoCheques::Rateio;
    if (total < valor)
        return DecisaoCheques::ValorMaior;
    return DecisaoCheques::UmCheque;
}

std::vector<ChequeRateado> RateiaCheques(const Decimal& total, const Decimal& valor, const QString& documento)
{
    std::vector<ChequeRateado> cheques;
    if (valor <= Decimal(0))
        return cheques;
    const std::int64_t totalCentavos = total.ToCents();
    const std::int64_t valorCentavos = valor.ToCents();
    // For 1000.00 in cheques of 300.00, 100000 / 30000 gives 3 whole cheques and a remainder of
    // 10000 cents, hence 4 cheques with the last at 100.00. Without a remainder the last one has
    // the full value.
    const std::int64_t inteiros = totalCentavos / valorCentavos;
    const std::int64_t resto = totalCentavos - inteiros * valorCentavos;
    const int quantidade = int(resto != 0 ? inteiros + 1 : inteiros);
    const Decimal ultima = resto != 0 ? Decimal::FromCents(resto) : Decimal::FromCents(valorCentavos);
    bool inteiro = false;
    // Numbered documents are written back from the parsed number, so "0012" comes out as "12".
    qint64 numero = documento.trimmed().toLongLong(&inteiro);
    if (!inteiro)
        numero = 0;
    // Counts down so that the numbers rise in writing order: from document 500, four cheques run
    // from id 4 with 500 to id 1 with 503, which takes the remainder.
    for (int n = quantidade; n >= 1; --n) {
        ChequeRateado c;
        c.id = n;
        c.valor = n == 1 ? ultima : Decimal::FromCents(valorCentavos);
        c.documento = numero != 0 ? QString::number(numero) : documento;
        if (numero != 0)
            ++numero;
        cheques.push_back(c);
    }
    return cheques;
}

bool SomaChequesConfere(const Decimal& total, const Decimal& soma) { return total.ToCents() == soma.ToCents(); }

QString MensagemSomaCheques(const Decimal& soma, const QString& textoTotal)
{
    return QStringLiteral("A somatória dos Cheques ") + FormatFloat(QStringLiteral("#,###,###,##0.00"), soma) +
           QStringLiteral(" deve ser igual ao valor total do Pagamento ") + textoTotal +
           QStringLiteral(" . Por Favor verifique!");
}

}  // namespace korva::pagamento
