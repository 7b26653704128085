/*
 * Decides, without touching a window, how currencies, exchange rates, offsets and bank histories
 * behave in the write-off dialog. When the account changes, its currency is judged first, then
 * whether the titles need recomputing and which rate applies. The functions keep no state, so the
 * caller passes in the last accepted currency and the captions. Refusals come back as text, and an
 * empty optional means accepted.
 */
#include "src/payments/RegrasBaixaDialogo.h"

#include "src/foundation/core/Formatacao.h"
#include "src/payments/RegrasLinhaBaixa.h"

using platform::Decimal;

namespace korva::pagamento {

bool MoedaContaAceita(qint64 a, qint64 t, const MoedasConfiguradas& m)
{
    // Take national 1, one foreign currency 2 and the international flag off. An account in
    // currency 9 is refused for a title in 2, but accepted for a title in 7, because 7 is none of
    // those configured.
    const bool semEstrangeira = m.estrangeira1 == 0 && m.estrangeira2 == 0;
    return a == m.nacional || (m.estrangeira1 != 0 && a == m.estrangeira1) ||
           (m.contaMoedaInternacional && t != m.nacional) || (semEstrangeira && t != m.nacional) ||
           (!semEstrangeira && t != m.nacional && t != m.estrangeira1 && t != m.estrangeira2);
}

bool MoedaNaoConfigurada(qint64 t, const MoedasConfiguradas& m)
{
    if (m.estrangeira1 <= 0 && m.estrangeira2 <= 0)
        return t != m.nacional;
    return t != m.nacional && t != m.estrangeira1 && t != m.estrangeira2;
}

bool RecalculaAoTrocarConta(qint64 a, qint64 indiceContaDefault, qint64 t, const MoedasConfiguradas& m)
{
    // A repeated national account still recomputes when the title's currency is not configured;
    // any other repeat of the same currency leaves the values alone.
    if (a != indiceContaDefault)
        return true;
    return a == m.nacional && MoedaNaoConfigurada(t, m);
}

DecisaoCambio DecideCambio(qint64 a, qint64 t, const MoedasConfiguradas& m)
{
    // The outcome for a national account turns on this test. With a foreign currency configured it
    // gets rate 1 and other accounts the title's rate; with none configured, other accounts get 1
    // and the national one takes the title's rate if the title is not national.
    if (m.estrangeira1 > 0 || m.estrangeira2 > 0)
        return a == m.nacional ? DecisaoCambio::Unitario : DecisaoCambio::DoTitulo;
    if (a != m.nacional)
        return DecisaoCambio::Unitario;
    return t != m.nacional ? DecisaoCambio::DoTitulo : DecisaoCambio::Inalterado;
}

CambioTitulo CambioDoTitulo(const std::optional<Decimal>& fechamento, const std::optional<QDate>& dataFechamento,
                            const Decimal& valorIndice, const QString& textoDataBase)
{
    // The closed rate wins over the index and is not editable. Without a closing date the caption
    // shows empty parentheses.
    if (fechamento && *fechamento > Decimal(0))
        return {*fechamento, false,
                QStringLiteral("Fechamento Câmbio(") +
                    (dataFechamento ? dataFechamento->toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
                    QLatin1Char(')')};
    return {valorIndice, true, QStringLiteral("Valor Câmbio(") + textoDataBase + QLatin1Char(')')};
}

Decimal LeValorFormatado(const QString& texto)
{
    QString limpo = texto.trimmed();
    // The dots must go before the comma becomes one: "1.234,56" turns into "1234,56" and then
    // "1234.56". In the reverse order the decimal mark would be removed too, giving 123456.
    limpo.remove(QLatin1Char('.'));
    limpo.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::TryParse(limpo).value_or(Decimal(0));
}

Decimal TotalACompensar(const Decimal& aberto, const Decimal& total)
{
    // With 500 in titles, 300 open offsets 300 and 800 open offsets 500; an open total of 0 or
    // less offsets nothing.
    if (aberto > Decimal(0))
        return aberto < total ? aberto : total;
    return Decimal(0);
}

Decimal LiquidoAposCompensacao(const Decimal& total, const Decimal& compensar)
{
    return total <= compensar ? Decimal(0) : total - compensar;
}

bool OkLiberado(const QString& tipo, const QString& legendaLiquido)
{
    // Compares caption text, not numbers, so the caption has to be written in the format
    // FormataValor uses or a 'CD' stays locked.
    return tipo != QLatin1String("CD") || legendaLiquido == FormataValor(Decimal(0));
}

std::optional<QString> RecusaHistorico(const std::optional<QString>& tipo, int geraCreditoIndefinido)
{
    // The species is tested before the credit flag, so a history failing both gets the species
    // message.
    if (!tipo || (*tipo != QLatin1String("D") && *tipo != QLatin1String("M")))
        return QStringLiteral("ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie de tipo "
                              "'Débito' ou \"Demonstrativo\". Por favor verifique!");
    if (geraCreditoIndefinido == 1)
        return QStringLiteral("ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. "
                              "Por favor verifique!");
    return std::nullopt;
}

std::optional<QString> RecusaEspecie(const std::optional<QString>& tipo, bool modoAdiantamento)
{
    if (modoAdiantamento) {
        // An empty optional is unequal to any string, which is how a missing species is refused
        // here and in the branch below.
        if (tipo != QStringLiteral("M"))
            return QStringLiteral("ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Demonstrativo'. Por favor "
                                  "verifique!");
    } else if (tipo != QStringLiteral("D")) {
        return QStringLiteral("ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Débito'. Por favor verifique!");
    }
    return std::nullopt;
}

QString LinhaSaldoAdiantamento(const QString& razaoSocial, const platform::Decimal& saldo)
{
    // Names are cut or padded to 60 characters, so the balance text starts at the same position on
    // every line.
    return QStringLiteral("     ") + razaoSocial.left(60).leftJustified(60) + QStringLiteral("Saldo: R$ ") +
           korva::FormatFloat(QStringLiteral("#,###,###,##0.00"), saldo);
}

}  // namespace korva::pagamento
