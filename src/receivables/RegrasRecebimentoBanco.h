#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// The rules of a receipt line (gross, surcharges, deductions, net) and of the
// bank movement made of a receipt's lines, without a window.
namespace korva::recebimento {

struct ValoresLinha {
    platform::Decimal bruto, acrescimo1, acrescimo2, desconto1, desconto2, liquido;
};

// Which total the clerk types; the other one follows.
enum class TotalDigitado { Bruto, Liquido };

// Gross typed: net = gross + surcharges - deductions; net typed: the reverse.
ValoresLinha AtualizaValor(ValoresLinha valores, TotalDigitado digitado);

// The ledger account numbers typed beside the four amounts (empty: none).
struct ContasLinha {
    QString acrescimo1, acrescimo2, desconto1, desconto2;
};

// The first amount above zero without its account, in the order surcharge 1,
// surcharge 2, deduction 1, deduction 2: its message.
std::optional<QString> ContaFaltando(const ValoresLinha& valores, const ContasLinha& contas);

// The first negative amount of a receipt line, named ("O Valor Bruto não pode
// ser negativo!"), or none: a receipt never takes money back.
std::optional<QString> ValorNegativo(const ValoresLinha& valores);

// The movement's amount: the sum of the lines' net amounts.
platform::Decimal TotalLiquido(const std::vector<platform::Decimal>& liquidos);

// Money as the dialogs show it ("#,###,###,##0.00"; defined with the
// settlement rules).
QString FormataTotal(const platform::Decimal& valor);

inline const QString kFaltaDados = QStringLiteral("Falta Dados !");
inline const QString kContaInvalida = QStringLiteral("Número de Conta Corrente Inválido !");
inline const QString kHistoricoInexistente = QStringLiteral("Histórico Inexistente !");
inline const QString kDocumentoRepetido =
    QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !");

}  // namespace korva::recebimento
