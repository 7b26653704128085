#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

#include <optional>

// Whether a title's stored cost distribution adds up to its value.
namespace korva::titulo_pagar {

struct TituloEmRateio {
    // The title is open for change (a view-only title is never checked).
    bool emEdicao = false;
    QVariant sequencialTituloPagar;
    QString codigoEspecie;
    platform::Decimal valor;
};

// The refusal text when the title's species requires a distribution and the
// sum of its stored cost rows, taken to cents, differs from its value;
// nothing when they agree or the title need not be checked.
std::optional<QString> DivergenciaRateio(const TituloEmRateio& titulo);

// The stored cost rows' sum (0 without rows).
platform::Decimal TotalRateio(const QVariant& sequencialTituloPagar);

// What the stored cost rows distribute of the stored title; nothing while
// the title has no cost rows.
struct TotaisRateio {
    platform::Decimal distribuido;
    platform::Decimal aDistribuir;
};
std::optional<TotaisRateio> TotaisDoRateio(const QVariant& sequencialTituloPagar);

// Replaces the title's cost rows by the shares of an apportionment table.
void IncluiTabelaRateio(const QVariant& idTabelaRateio, const QVariant& sequencialTituloPagar);

}  // namespace korva::titulo_pagar
