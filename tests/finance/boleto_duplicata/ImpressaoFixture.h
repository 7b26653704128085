#pragma once

#include "platform/db/Database.h"
#include "platform/dotmatrix/Page.h"
#include "tests/platform/dotmatrix/PrinterFixture.h"
#include "tests/support/TestDatabase.h"

#include <QByteArray>
#include <QString>

namespace korva::test {

// The library's shared connection on the program's database, with the tables
// the printers read emptied and a configuration row; plus the host's printer
// component (scripted dialogs, jobs kept in memory).
class ImpressaoFixture : public platform::dotmatrix::test::PrinterFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const QString& sql);
    QString Valor(const QString& sql);

    // Two cities, their postal codes and a company client and a person client.
    void InsereClientes();

    // The pages of the last job as text: each page under a "--- página N ---" line.
    static QString Grade(const platform::dotmatrix::Document& documento);
    // Compares with the file under the fixtures folder; on a difference the
    // actual content is written next to the test program as NAME.actual.
    static void ComparaComArquivo(const QString& nome, const QByteArray& atual);

    platform::db::Database banco{QStringLiteral("Data_Base")};
};

}  // namespace korva::test
