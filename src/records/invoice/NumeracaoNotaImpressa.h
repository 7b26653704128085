#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
}

// The number an incoming invoice gets at its first print, from the number
// sequence its company shares with its outgoing invoices
// (korva_mat.nota_saida_sequencia): the only statements that lock that
// table and write the number into the sequence, the invoice and the stock
// ledger of its items. Every call takes the caller's transaction.
namespace korva::registros {

// Locks the sequence table in exclusive mode until the transaction ends:
// every other numbering (and every other writer of the sequence) waits.
void TravaSequenciaNotas(platform::db::Transaction& transacao);

// The greatest number of the company's sequence rows plus one; nothing when
// the company has no sequence row. marcaPrograma goes into the statement
// ("/*PRG# 1688*/"; empty for none).
std::optional<platform::Decimal> ProximoNumeroSequencia(platform::db::Transaction& transacao, qint64 codigoEmpresa,
                                                        const QString& marcaPrograma);

// The invoice's printed mark and number as stored now; nothing when the key
// has no invoice.
struct NumeroGuardado {
    QString usoInterno;
    platform::Decimal numero;
};
std::optional<NumeroGuardado> LeNumeroNotaEntrada(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada);

struct NumeroImpresso {
    qint64 sequencialNotaEntrada = 0;
    qint64 codigoEmpresa = 0;
    platform::Decimal numero;
    std::optional<qint64> idPropriedadeRural;  // written into the invoice when given
    QString marcaPrograma;                     // of the sequence update
};

// The number in every sequence row of the company, in the invoice (with its
// printed mark 'I' and, when given, the rural property) and in the stock
// ledger rows of the invoice's items. As the block it stands for was run by
// a caller that committed the connection right after it, it commits
// everything pending on the connection, the caller's transaction included.
void GravaNumeroNotaImpressa(platform::db::Transaction& transacao, const NumeroImpresso& numero);

}  // namespace korva::registros
