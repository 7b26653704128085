#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The identification of credits starting from one title or cheque: the
// chosen credits must reach its net value to the cent, and its accruals and
// discounts are spread over them before anything is written.
namespace korva::liquidacao::credito::portitulo {

inline const QString kSomaTitulo =
    QStringLiteral("A soma dos créditos excede ou é inferior ao valor líquido do título. Verifique!");
inline const QString kSomaCheque =
    QStringLiteral("A soma dos créditos excede ou é inferior ao valor líquido do cheque. Verifique!");
inline const QString kValorAcimaDoCredito =
    QStringLiteral("O valor digitado é maior que o valor em aberto do crédito, favor corrigir.");
inline const QString kUltimoCreditoInsuficiente = QStringLiteral(
    "O último crédito não cobre a sua parte dos acréscimos do documento. Escolha outra ordem ou outros créditos.");
inline const QString kSemDocumento = QStringLiteral("Nenhum título ou cheque carregado para a identificação.");
inline const QString kSemCreditos = QStringLiteral("Nenhum crédito escolhido para a identificação.");

// The four amounts of the whole title or cheque.
struct Acrescimos {
    platform::Decimal acrescimo1, acrescimo2, desconto1, desconto2;
};

// The receipt being prepared for the loaded title or cheque (one per tab):
// what the value dialogs confirm and a recording uses.
struct ValoresDocumento {
    platform::Decimal bruto, liquido;
    Acrescimos acrescimos;
    std::array<std::optional<qint64>, 4> contas;  // accruals 1, 2, discounts 1, 2
};

// What one credit's receipt or movement carries.
struct Parte {
    platform::Decimal bruto, liquido, acrescimo1, acrescimo2, desconto1, desconto2;
};

struct Divisao {
    std::vector<Parte> partes;  // one per credit, in the order given
    QString recusa;             // empty: accepted
};

// The amounts used add up to the net value to reach, both taken to cents.
bool SomaConfere(const std::vector<platform::Decimal>& usados, const platform::Decimal& liquido);

// Each credit gets the amounts divided by the number of credits (to cents,
// half away from zero) and the last one what is left of each total, so the
// parts add up to the totals and each part's gross + accruals - discounts is
// its amount. A credit smaller than its accrual share takes its whole amount
// as accrual (halved between the two when both are set) and the shortfall is
// spread over the credits still to come; on the last credit it is refused.
// No part is negative: a credit's accrual stays within its part and no credit
// takes more than is left of a total.
Divisao DivideCreditos(const std::vector<platform::Decimal>& usados, const Acrescimos& totais);

// The amount typed for a credit: refused above what was loaded for it.
bool ValorUsadoAceito(const platform::Decimal& digitado, const platform::Decimal& carregado);

// "Grava" may record: a title or cheque is loaded and credits are chosen.
std::optional<QString> RecusaGravacao(qint64 documento, int creditos);

}  // namespace korva::liquidacao::credito::portitulo
