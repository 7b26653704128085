#pragma once

#include "platform/core/Decimal.h"

#include <QString>

// The rules of a receipt by cheques, without a window.
namespace korva::recebimento {

// The titles' net total and the cheques' total agree when they read the same
// at two decimals (",##0.00"): differences beyond the cents pass.
bool ValoresConferem(const platform::Decimal& titulos, const platform::Decimal& cheques);

// Several titles take one cheque only; one title takes any number.
bool PermiteAdicionarCheque(int titulos, int cheques);

inline const QString kValoresChequeDiferentes =
    QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\nProcessamento Cancelado.");
inline const QString kErroLeituraCheque = QStringLiteral("Erro na leitura do cheque!");
inline const QString kTamanhoCodigoBarraInvalido =
    QStringLiteral("Quantidade de caracteres inválida para o código de barras !");
inline const QString kVencimentoPassado = QStringLiteral("Data de vencimento não pode ser menor que a data atual!");

}  // namespace korva::recebimento
