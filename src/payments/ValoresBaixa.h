#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// The values a title is paid with: gross, the two surcharges, the two
// discounts and the net, in the paying currency. The write-off start, the
// write-off detail and the write-off dialog fields all fill a row this way.
namespace korva::pagamento {

// Which of the title's charges flow into which slot (the company's
// financial parameters; true = on).
struct DistribuicaoEncargos {
    bool multa1 = false, mora1 = false, outros1 = false;
    bool descontoAte1 = false, abatimento1 = false, descontoDiario1 = false;
    bool multa2 = false, mora2 = false, outros2 = false;
    bool descontoAte2 = false, abatimento2 = false, descontoDiario2 = false;
};

// One title as the list shows it. Amounts are in the title's currencies;
// the two rates take them to the paying currency.
struct EncargosTitulo {
    platform::Decimal valorAberto;     // in INDICE_VLR_ABERTO
    platform::Decimal valor;           // face value, in CODIGO_INDICE
    platform::Decimal taxaAberto{1};   // rate of INDICE_VLR_ABERTO to the paying currency
    platform::Decimal taxaValor{1};    // rate of CODIGO_INDICE to the paying currency
    platform::Decimal despesas, juros, multa, mora, abatimento, descontoDiario, taxaBoleto;
    int diasAtraso = 0;
    std::optional<QDate> dataDesconto;
    QString tipoDesconto;              // "P": a percentage of the gross
    platform::Decimal desconto;        // taken as it stands, never converted
    std::optional<QDate> vencimentoOriginal;
};

struct ValoresBaixa {
    platform::Decimal bruto, acrescimo1, acrescimo2, desconto1, desconto2;
    platform::Decimal Liquido() const { return bruto + acrescimo1 + acrescimo2 - desconto1 - desconto2; }
};

// A null limit date never gives a discount; a fixed early discount replaces
// what the slot already holds, a percentage adds to it; interest follows
// the late-fee flags even on a title that is not late.
ValoresBaixa CalculaValoresBaixa(const EncargosTitulo& titulo, const DistribuicaoEncargos& flags, const QDate& dataBase);

}  // namespace korva::pagamento

namespace korva::pagamento {

// The write-off dialog's recomputation of a row, which differs from the
// start: interest goes with the expenses under "outros", the boleto fee is
// not counted, a fixed early discount adds to its slot. `dataDesconto`
// is the date held against the early-discount limit (the write-off date on
// an account change, the base date on a typed rate); the daily discount
// counts the days from the base date to the original due date and is never
// negative.
ValoresBaixa CalculaValoresDialogo(const EncargosTitulo& titulo, const DistribuicaoEncargos& flags,
                                   const QDate& dataDesconto, const QDate& dataVencimento, const QDate& dataBase);

}  // namespace korva::pagamento
