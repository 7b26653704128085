#pragma once

#include <QString>

namespace platform::ui {

// Qt's own texts (file dialogs, the context menu of text fields, standard
// buttons) and the system's error messages ("Arquivo ou diretório
// inexistente") in the interface language: 1 Portuguese, 2 Spanish, 3
// English. One translation serves the whole process, whichever library
// installs it; nothing happens before the application object exists. Only
// the messages' category of the C locale changes, never number or date
// formats; Qt's default locale follows the language (month names, the file
// dialog's file types).
void InstallQtTranslations(int language);

// The few Qt texts its catalogs leave untranslated, by the program that owns
// the application (the host, a test): the translator's code must outlive it,
// so a library never installs it.
void InstallQtTextComplements();

// The name of Qt's catalog for a language ("pt_BR"); empty for English,
// Qt's own language.
QString QtCatalogLanguage(int language);

}  // namespace platform::ui
