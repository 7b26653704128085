#pragma once

#include "platform/db/Database.h"

#include <QString>

// The library's data module: owns Database1 ("Data_Base"), the one connection
// every query of the library runs on. After DBSync it is the host's session.
class TDataModule_Library {
public:
    TDataModule_Library();
    ~TDataModule_Library();
    TDataModule_Library(const TDataModule_Library&) = delete;
    TDataModule_Library& operator=(const TDataModule_Library&) = delete;

    platform::db::Database Database1{QStringLiteral("Data_Base")};

    // Selects the session's current company on the server.
    void SetEmpresa(qint64 codigo_empresa);

private:
    void DataModuleCreate();
    // Runs after a connect Database1 makes by itself, never after DBSync.
    void Database1AfterConnect(platform::db::Database& database);
};

// The instance of the library (created at load, freed by LibExit).
extern TDataModule_Library* DataModule_Library;

// The library's shared connection (the database named "Data_Base"); throws when there is none.
platform::db::Database& Data_Base();

// Reads and deletes the parameter rows the host wrote for DBSync and returns
// them as "NAME=value" lines, each followed by a line break.
void CarregaParametrosSessao(QString& Texto);

// The value of a "NAME=value" parameter as a whole number, or the fallback
// when it is missing or not a number.
int ParametroInteiro(const platform::db::Database& database, const QString& name, int fallback);
