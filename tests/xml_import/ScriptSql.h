#pragma once

#include <QString>

#include "platform/db/Database.h"

namespace korva::xml::teste {

// Runs statements written one per line ending in a semicolon.
inline void ExecutaScript(platform::db::Database& banco, const QString& script)
{
    for (const QString& comando : script.split(QStringLiteral(";\n")))
        if (!comando.trimmed().isEmpty())
            banco.Execute(comando);
}

}  // namespace korva::xml::teste
