#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

namespace korva::host {
class InvoiceListForm;
}

// The number the forms of the numbering customers give an incoming invoice
// at its first print, from the number sequence its company shares with its
// outgoing invoices.
namespace korva::formularios_entrada {

// A number whose plain text is longer than six characters and ends in six
// zeros grows by one, so that its last six digits never print "000000":
// 1000000 gives 1000001, 999999 and 1000001 stay.
platform::Decimal RegraSeisDigitos(const platform::Decimal& candidato);

// What the print routine's header row says of the invoice.
struct NotaParaNumerar {
    qint64 sequencialNotaEntrada = 0;
    qint64 codigoEmpresa = 0;
    QString usoInterno;              // empty: never printed
    platform::Decimal notaEntrada;   // the number stored
    std::optional<qint64> idPropriedadeRural;  // written into the invoice when given
    QString marcaPrograma;
};

// The invoice's number. An invoice already printed keeps the number it has
// and nothing runs. Otherwise, in one transaction (the caller's open one
// when there is one, which is then committed with it): the sequence table
// locked, the invoice read again under the lock (one numbered meanwhile
// keeps its number), the greatest number of the company plus one under the
// six-digit rule, the number posted in the calling list's row (whose own
// checks run, and may ask, while the lock is held), then written into the
// sequence, the invoice (with its printed mark) and its stock ledger, and
// committed. Any failure rolls everything back, gives the list its saved
// row again and goes on to the caller. A company without sequence rows is
// refused with a message (the silent abort). `lista` is the calling list,
// nullptr for a caller that is no list (the number is then only stored).
platform::Decimal NumeraNotaEntrada(korva::host::InvoiceListForm* lista, const NotaParaNumerar& nota);

QString MensagemEmpresaSemSequencia(qint64 codigoEmpresa);

}  // namespace korva::formularios_entrada
