#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace korva::registros {

// Where sales orders live: this database, or the central database of an
// installation reached through a foreign server (the link). Through a link
// every object is a foreign table of a schema named after it
// ("<link>_korva_ven"), its sequences are views that take the next value,
// and its routines are calls written into a call table (see
// db/server/korva/liga_banco_central.sql and docs/EXPEDICAO.md).
class BancoPedidos {
public:
    static BancoPedidos Local() { return BancoPedidos({}); }
    // Only a registered foreign server counts; none when the name is not one.
    static std::optional<BancoPedidos> PeloLink(platform::db::Database& banco, const QString& link);

    bool Remoto() const { return !servidor_.isEmpty(); }
    // "LOCAL" or "REMOTO", as the transfer window keeps each side.
    QString Tipo() const { return Remoto() ? QStringLiteral("REMOTO") : QStringLiteral("LOCAL"); }

    // The name of "SCHEMA.OBJECT" on this side, quoted when through the link.
    QString Nome(const QString& objeto) const;
    // An expression giving the next key of korva_ven.sq_item_pedido_lote on this side.
    QString ProximoLote() const;

    // Runs pkg_item_pedido_lote.<rotina>(argumento) on this side.
    void ChamaRotinaLote(platform::db::Database& banco, platform::db::Transaction& transacao, const QString& rotina,
                         qint64 argumento) const;
    // The same for several arguments in one statement.
    void ChamaRotinaLote(platform::db::Database& banco, platform::db::Transaction& transacao, const QString& rotina,
                         const std::vector<qint64>& argumentos) const;
    // KORVA.PKG_RPL.ENABLE/DISABLE_REPLICATION_MODE on this side.
    void ModoReplicacao(platform::db::Database& banco, platform::db::Transaction& transacao, bool ligado) const;

private:
    explicit BancoPedidos(QString servidor) : servidor_(std::move(servidor)) {}

    QString servidor_;  // lower case, as registered
};

}  // namespace korva::registros
