#pragma once

#include <QString>

// The duplicate routines named in the configuration, looked up by name among
// the library's own exported symbols and called with the window's global
// variable. Any load failure (no name, no module, no such export) is
// reported with one message only.
namespace korva::edoc::documentos {

inline const QString kFalhaRotinaDuplicata =
    QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!");

// Raises platform::Exception(kFalhaRotinaDuplicata) when the routine cannot be loaded.
void ExecutaRotinaDuplicata(const QString& Nome, void** Janela);

}  // namespace korva::edoc::documentos
