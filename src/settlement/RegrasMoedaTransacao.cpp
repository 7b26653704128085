/*
 * Decides a currency change in two stages. Refusals come first, in the order blank text, unknown
 * currency, currency not configured; an accepted code then gets its exchange rate. A return before
 * aplica is set means nothing is to be applied, and recusa tells whether that is a refusal or
 * simply no change.
 */
#include "src/settlement/RegrasMoedaTransacao.h"

namespace korva::liquidacao::moeda {

Mudanca DecideMudanca(const QString& textoDigitado, const std::optional<MoedaLida>& lida, const ContextoMudanca& c)
{
    Mudanca m;
    if (textoDigitado.trimmed().isEmpty()) {
        m.recusa = MensagemMoedaInvalida();
        m.aviso = true;
        return m;
    }
    if (!lida) {
        m.recusa = MensagemMoedaNaoExiste();
        return m;
    }
    const bool configurada =
        lida->codigo == lida->nacional || lida->codigo == lida->estrangeira1 || lida->codigo == lida->estrangeira2;
    if (!configurada && !c.internacional) {
        m.recusa = MensagemMoedaNaoPermitida();
        return m;
    }
    if (lida->codigo == c.ultimaAplicada)
        return m;
    m.aplica = true;
    if (c.internacional) {
        // Only a title in none of the three configured currencies, received in the national one,
        // shows the rate here; other international cases take 1.
        const bool tituloDeFora = c.indiceTituloAtual != lida->nacional && c.indiceTituloAtual != lida->estrangeira1
                                  && c.indiceTituloAtual != lida->estrangeira2;
        if (lida->codigo == lida->nacional && tituloDeFora) {
            m.mostraCambio = true;
            // In a cancellation there is no selection window to read: the
            // rate stored with the transaction stays.
            if (!c.cancelamento)
                m.tcValor = c.tcValorSelecao;
        } else {
            m.tcValor = platform::Decimal(1);
        }
        return m;
    }
    if (lida->codigo == lida->nacional) {
        m.tcValor = platform::Decimal(1);
    } else {
        m.mostraCambio = true;
        // valorIndice may be empty; tcValor is then empty too, which keeps the stored rate.
        m.tcValor = lida->valorIndice;
    }
    return m;
}

QString MensagemMoedaInvalida() { return QStringLiteral("Moeda Inválida"); }

QString MensagemMoedaNaoExiste() { return QStringLiteral("A moeda selecionada não existe !"); }

QString MensagemMoedaNaoPermitida() { return QStringLiteral("A moeda selecionada não pode ser utilizada para recebimento !"); }

}  // namespace korva::liquidacao::moeda
