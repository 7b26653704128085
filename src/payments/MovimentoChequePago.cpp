/*
 * Reads one bank movement by its key into a plain struct, copying the fields of the first row the
 * query returns.
 */
#include "src/payments/MovimentoChequePago.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/SQLEstornoPagamento.h"

namespace korva::pagamento {

std::optional<MovimentoChequePago> LeMovimentoChequePago(qint64 movimento)
{
    auto q = sql::Abre(SQLMovimentoCheque(), {{"movimento", movimento}});
    // No row gives an empty optional, so a caller can tell a missing movement from one whose value
    // is 0.
    if (q->IsEmpty())
        return std::nullopt;
    MovimentoChequePago m;
    m.movimento = movimento;
    m.contaCorrente = q->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsLargeInt();
    m.documento = q->FieldByName(QStringLiteral("DOCUMENTO"))->AsString();
    m.valor = q->FieldByName(QStringLiteral("VALOR"))->AsDecimal();
    m.especie = q->FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->AsString();
    // Either sign is enough: a reconciliation date marks the movement even when SITUACAO holds
    // another letter.
    m.conciliado = q->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("C") ||
                   !q->FieldByName(QStringLiteral("DATA_CONCILIACAO"))->IsNull();
    return m;
}

}  // namespace korva::pagamento
