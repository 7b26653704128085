#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace platform::db {
class DataSet;
class UpdateSQL;
}  // namespace platform::db

// The other taxes of an incoming invoice (withheld and other taxes): lines
// of korva_mat.tributacao_entrada of taxation type 1 typed by hand.
namespace korva::nota_entrada {

// The statement of the other-taxes grid (parameters sequencial_nota_entrada,
// codigo_pais, frete) and the statements that write its lines. A line typed
// here is written with ORIGEM 'M', so rebuilds of the automatic lines keep it.
QString SQLOutraTributacao();
void ConfiguraGravacaoOutraTributacao(platform::db::UpdateSQL& atualizacao);

// A new line: its key, the invoice, the nature of the nature box (when there
// is one), shown on the document, value not released, typed by hand.
void IniciaOutraTributacao(platform::db::DataSet& linha, const QVariant& SequencialNotaEntrada,
                           const QVariant& Natureza);

struct ContextoOutraTributacao {
    QVariant codigoPais;            // of the invoice's company
    QVariant sequencialCategoria;
    int ehFrete = 0;
    platform::Decimal valorTotalNota;
    // The withholding-code panel is shown (the type requires a code).
    bool painelRetencaoVisivel = false;
    std::function<void()> FocaImposto;
    std::function<void()> FocaBase;
};

// The checks before a line is posted, in order: the tax type allowed for
// the country and the category (with the main taxes left out on a company
// of country 55), DESTACADO 0 for a tax withheld at source, the withholding
// code, and a base no larger than the invoice total (both in cents) for a
// non-cumulative tax. A refusal shows its message and aborts silently.
void VerificaOutraTributacao(platform::db::DataSet& linha, const ContextoOutraTributacao& contexto);

// Leaving base or rate: unless the value was released for typing, value :=
// rate ÷ 100 × base (not rounded); a rate of 0 leaves the value alone.
void CalculaValorOutraTributacao(platform::db::DataSet& linha);

}  // namespace korva::nota_entrada
