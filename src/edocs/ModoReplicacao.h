#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace korva::edoc {

// Replication mode is a session setting: switched off again whatever happened.
template <typename F>
void EmModoReplicacao(platform::db::Database& Banco, F&& Trabalho)
{
    Banco.Execute(QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"));
    try {
        Trabalho();
    } catch (...) {
        try {
            Banco.Execute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
        } catch (...) {
        }
        throw;
    }
    Banco.Execute(QStringLiteral("SELECT pkg_rpl.disable_replication_mode()"));
}

}  // namespace korva::edoc
