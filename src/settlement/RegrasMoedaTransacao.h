#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// The rules of a change of the settlement transaction's currency, apart from
// the window: which refusal it meets, whether it goes on, and the exchange
// rate the header takes.
namespace korva::liquidacao::moeda {

// The currency typed as read with the installation's currencies (missing
// foreign currencies as 0) and its index value on the settlement date.
struct MoedaLida {
    qint64 codigo = 0;
    qint64 nacional = 0, estrangeira1 = 0, estrangeira2 = 0;
    std::optional<platform::Decimal> valorIndice;
};

struct ContextoMudanca {
    bool internacional = false;   // international-currency mode
    bool cancelamento = false;    // no selection window behind the detail
    qint64 indiceTituloAtual = 0; // currency of the current title row
    platform::Decimal tcValorSelecao;  // rate of the selection window's title
    qint64 ultimaAplicada = 0;    // currency code last applied
};

struct Mudanca {
    std::optional<QString> recusa;   // error box (or warning, see aviso)
    bool aviso = false;              // "Moeda Inválida": warning, no abort
    bool aplica = false;             // post, convert on the server, reopen
    bool mostraCambio = false;       // "Valor Câmbio" and its edit
    std::optional<platform::Decimal> tcValor;  // none: the stored rate stays
};

// textoDigitado: the currency edit's text; lida: none when the code is no
// currency.
Mudanca DecideMudanca(const QString& textoDigitado, const std::optional<MoedaLida>& lida, const ContextoMudanca& c);

QString MensagemMoedaInvalida();
QString MensagemMoedaNaoExiste();
QString MensagemMoedaNaoPermitida();

}  // namespace korva::liquidacao::moeda
