#pragma once

#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/support/ShellGravado.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace korva::test {

// The shared connection on the program's database with one company, a client,
// bank 341 numbering per bank from 100 (its account 12345-7 at agency 0057),
// a collection kind of portfolio 109 and invoice 5120 with three titles
// (keys 501 to 503), due on the 15th of March, April and May 2024.
class BoletoFixture : public ::testing::Test {
public:
    // Exec for the tests' helper objects.
    void ExecPublico(const QString& sql) { Exec(sql); }

protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const QString& sql);
    QString Valor(const QString& sql);
    int Conta(const QString& sql) { return Valor(sql).toInt(); }

    // Lists invoice 5120 under key 9, or the given titles under key 10.
    void ListaNota();
    void ListaTitulos(const QList<qint64>& titulos);

    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs dialogos;
    ShellGravado shell;

private:
    std::unique_ptr<korva::ShellScope> escopoShell_;
};

}  // namespace korva::test
