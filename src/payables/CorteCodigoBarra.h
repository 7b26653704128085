#pragma once

#include "src/payables/CodigoBarraBoleto.h"
#include "src/payables/RecusaModalidade.h"

#include "platform/core/Decimal.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Cutting a boleto's bar code or typeable line into the modality row's
// columns by the payee bank's bar-code layout.
namespace korva::titulo_pagar {

// One field of a layout, in ORDEM order.
struct CampoLeiauteBoleto {
    QString nomeCampo;
    int posicao = 1;  // 1-based
    int tamanho = 0;
};

// The new value of a column: a number for the numeric columns, text otherwise.
struct ValorCortado {
    QString nomeCampo;
    QString texto;
    std::optional<platform::Decimal> numero;

    bool operator==(const ValorCortado&) const = default;
};

struct CorteBoleto {
    TalvezRecusa recusa;
    // Every column the layout names, in the order first named; columns not
    // listed stay as they were.
    QList<ValorCortado> valores;
};

// "0.##" with a point: at most two decimals, none when whole.
QString DuasCasasNoMaximo(const platform::Decimal& valor);

// The last position any field reaches (0 without fields).
int PosicaoMaxima(const QList<CampoLeiauteBoleto>& campos);

// Fields naming one column are joined in order; VALOR_DOCUMENTO is an amount
// in cents. `colunasNumericas` are the row's other number columns: a second
// portion is appended to the first value written "0.##". A text shorter than
// the layout, a number portion that is not digits or one of more than 38
// digits, is refused and nothing is cut.
CorteBoleto CortaCodigoBarra(const QString& texto, LeiauteBoleto leiaute, const QList<CampoLeiauteBoleto>& campos,
                             const QSet<QString>& colunasNumericas = {});

}  // namespace korva::titulo_pagar
