#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

// The rules of the title dialog of a settlement apart from it: the value
// that follows the typed one, the default ledger account of a surcharge or
// discount, and the surcharge or discount suggested by the net value.
namespace korva::liquidacao::modifica {

// Which of the two values is typed ("&Bruto" or "&Líquido").
enum class ModoValor { Bruto, Liquido };

struct ValoresTitulo {
    platform::Decimal bruto, liquido, acrescimo1, acrescimo2, desconto1, desconto2;
};

// Bruto: net = gross + surcharges - discounts; Líquido: gross = net -
// surcharges + discounts.
ValoresTitulo RecalculaValores(ValoresTitulo valores, ModoValor modo);

// A surcharge or discount and its account: a value without an account takes
// the default account (0 when none is configured) and has it checked; a
// value of 0 clears the account and its description; a value with an
// account keeps it.
struct ContaSugerida {
    std::optional<qint64> conta;  // none: cleared
    bool confere = false;         // run the account field's check
};
ContaSugerida SugereContaPadrao(const platform::Decimal& valor, const std::optional<qint64>& conta, qint64 padrao);

// After the net value: "Desconto Sugerido" and open - net when the open value
// is greater, "Acréscimo Sugerido" and net - open when smaller, both empty
// when equal; amounts as "##,###,##0.00".
struct Sugestao {
    QString rotulo, valor;
};
Sugestao SugestaoPeloLiquido(const platform::Decimal& liquido, const platform::Decimal& aberto);

}  // namespace korva::liquidacao::modifica
