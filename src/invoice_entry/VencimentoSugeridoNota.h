#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What a manual title of an incoming invoice is offered before the user
// completes it: a due date suggested by the documents behind the invoice and
// the discount of a commercial agreement.
namespace korva::nota_entrada {

enum class OrigemVencimento { Boletins = 0, OrdensCompra = 1 };

// Boletins: the earliest instalment of the payment conditions of the sales
// orders listed under key 70 of the scratch key list. OrdensCompra: the
// earliest payment line of the purchase processes of the invoice's delivered
// orders, else the issue date plus the company's minimum days. The date as
// text ("dd/mm/yyyy"), empty when there is none.
QString RetornaVencimentoSugerido(OrigemVencimento Origem, const QVariant& Nota);

// The suggestion for the invoice: with bulletins, their sales orders (listed
// under key 70 first); otherwise with delivered purchase orders, theirs; else empty.
QString VencimentoSugeridoDaNota(const QVariant& Nota, const QList<QVariant>& PedidosBoletins, bool TemOrdensEntregues);

// The due date of the new title: the suggestion when it is later than the
// default (a suggestion that is not a date counts as today).
QDate VencimentoComSugestao(const QDate& Padrao, const QString& Sugestao, const QDate& Hoje);

// The contractual discount rate of the sales items behind the invoice's
// bulletins, when the company grants it (GERA_DESC_TIT_ACORDO_COMERCIAL = 1)
// and the bulletins have items; none otherwise.
std::optional<platform::Decimal> TaxaDescontoContratual(const QVariant& Nota, const QVariant& Empresa);

}  // namespace korva::nota_entrada
