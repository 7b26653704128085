#pragma once

#include "platform/core/Decimal.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The field grid of a cut boleto: one row per layout field with the value the
// modality row holds in that field's column. Edits in the grid go back to the
// row, never to the layout.
namespace korva::titulo_pagar {

struct CampoGradeBoleto {
    QString descricao;
    QString nomeCampo;
};

struct LinhaGradeBoleto {
    QString descricaoCampo;
    QString valorCampo;
    QString nomeCampo;

    bool operator==(const LinhaGradeBoleto&) const = default;
};

// A column's value as the grid shows it: a number "0.##", a text as it is.
struct ValorDaColuna {
    QString texto;
    std::optional<platform::Decimal> numero;
};

// An empty column shows a single blank, so the grid row still has a cell to edit.
QList<LinhaGradeBoleto> MontaGradeBoleto(const QList<CampoGradeBoleto>& campos,
                                         const std::function<ValorDaColuna(const QString& coluna)>& valorDaColuna);

}  // namespace korva::titulo_pagar
