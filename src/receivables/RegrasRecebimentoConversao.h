#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <vector>

// The rules of a receipt by conversion, without a window.
namespace korva::recebimento {

// The value a new destination title proposes: what the origin total still
// lacks after the destinations already there, never below zero.
platform::Decimal ValorNovoTitulo(const platform::Decimal& totalOrigem,
                                  const std::vector<platform::Decimal>& destinos);

// The destinations' total agrees with the origins' when both read the same
// at two decimals.
bool TotaisConversaoConferem(const platform::Decimal& origem, const platform::Decimal& destinos);

inline const QString kDadosInvalidosConversao = QStringLiteral("Dados inválidos ! Processo Cancelado.");
inline const QString kValoresConversaoDiferentes =
    QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\nProcessamento Cancelado.");
inline const QString kClientesDiferentes = QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !");

// The cost of a destination title must be of a revenue or non-operating group.
QString MensagemGrupoEmpenho(bool planoContasUnificado);
inline const QString kContaContabilInvalida = QStringLiteral(
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ");

}  // namespace korva::recebimento
