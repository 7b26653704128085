#pragma once

#include <QByteArray>
#include <QString>

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace korva::registros {

// The only writer of korva_fin.titulo_receber_anexo: the title report filed
// for approval replaces the one stored before, in the caller's transaction.
void GravaRelatorioAprovacao(platform::db::Database& banco, platform::db::Transaction& transacao,
                             qint64 sequencialTituloReceber, const QString& nomeRelatorio, const QByteArray& pdf);

}  // namespace korva::registros
