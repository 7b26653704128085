/*
 * Reads three denial flags from the server package in a single query and turns each into a bool.
 */
#include "src/foundation/data/DireitosTela.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva {

DireitosTela LeDireitosTela()
{
    platform::db::Query query(&BancoCompartilhado());
    // NVL turns a null flag into 0, which the comparison with 1 below takes as a granted right.
    query.SQL().Add(QStringLiteral("SELECT NVL(pkg_korva.get_no_insert(),0) NO_INSERT, NVL(pkg_korva.get_no_update(),0) "
                                   "NO_UPDATE, NVL(pkg_korva.get_no_delete(),0) NO_DELETE from DUAL"));
    query.Open();
    // Exactly 1 denies: a value of 2 still grants the right.
    auto negado = [&](const char* coluna) { return query.FieldByName(QLatin1String(coluna))->AsFloat() == 1.0; };
    DireitosTela direitos;
    direitos.NO_Insert = negado("NO_INSERT");
    direitos.NO_Update = negado("NO_UPDATE");
    direitos.NO_Delete = negado("NO_DELETE");
    return direitos;
}

}  // namespace korva
