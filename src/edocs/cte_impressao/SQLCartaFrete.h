#pragma once

#include "src/edocs/cte_impressao/ImpressaoAbastecimento.h"
#include "src/edocs/cte_impressao/ImpressaoCartaFrete.h"

#include <QList>

namespace platform::db {
class Database;
}

// The letter queries of the freight letter printing.
namespace korva::edoc::cte_impressao {

// The subcontracted letters of these CT-e (own-fleet carriers left out), in
// letter order; the number is the CT-e's series followed by its number, the
// CIOT the CT-e's.
QList<CartaFrete> CartasFreteDosCTe(platform::db::Database& banco, const QList<qint64>& ctes);
// Whether a letter of this CT-e has an emission record (`impressa`).
bool CTeComCartaImpressa(platform::db::Database& banco, qint64 idCte);
// The CT-e's emitter entity (0 without one).
qint64 EmitenteDoCTe(platform::db::Database& banco, qint64 idCte);
// Whether the letters of this emitter print without the emitter's header.
bool RetiraCabecalhoCartaFrete(platform::db::Database& banco, qint64 emitenteIdEntidade);

// The fuel-supply orders of the trips of these CT-e: not cancelled, not yet
// invoiced, of CT-e of non-manual categories, by order code; their texts as
// the order prints them (separator not set).
QList<OrdemAbastecimento> OrdensAbastecimentoDosCTe(platform::db::Database& banco, const QList<qint64>& ctes);

}  // namespace korva::edoc::cte_impressao
