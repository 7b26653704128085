#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace platform::db {
class Query;
}
#include <optional>

// The warning that an account's nosso-número range has run out or is about
// to: it never stops a boleto.
namespace korva::impressao {

// The row the check reads for a bank and an account.
struct FaixaConta {
    QString tipoNumeracao = QStringLiteral("B");   // "B" per bank, anything else per account
    std::optional<platform::Decimal> numeroBoleto;  // the last number used
    QString nomeBanco, nomeConta;
    std::optional<platform::Decimal> fim;          // last number of the range
    int flagMensagem = 0;
    std::optional<platform::Decimal> quantidadeResta;
};

// The five-line message, or nothing when no warning is due.
std::optional<QString> MensagemFaixa(const FaixaConta& faixa);

// The row as a query holding its columns gives it (the check's own or the
// numbering's, which reads it with the number).
FaixaConta FaixaDaLinha(platform::db::Query& q);

// Hands the message due for the row, if any, to `mostra`; every failure is swallowed.
void MostraFaixa(const std::optional<FaixaConta>& faixa, const std::function<void(const QString&)>& mostra);

// The row for the bank and account; nothing when there is none.
std::optional<FaixaConta> LeFaixaConta(const QVariant& banco, const QVariant& sequencialConta);

// Reads the row and hands the message to `mostra`; every failure is swallowed.
void VerificaFaixaNossoNumero(const QVariant& banco, const QVariant& sequencialConta,
                              const std::function<void(const QString&)>& mostra);

}  // namespace korva::impressao
