#pragma once

#include "platform/core/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/bankfiles/retorno/ProcessarRetorno.h"
#include "tests/bankfiles/retorno/JanelaRetornoDeTeste.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>

using Processador = std::function<void(korva::host::TF_Processar_Retorno*&)>;

// The shared connection "Data_Base" on the program's database, the payment
// items the sample files answer, and a return window. Each test runs in a
// transaction rolled back at its end.
//
// Items: 1001 to 1007 (1003 already returned, 'O'), 1030 of the modality
// tracked as "RASTRO123"; the modality "RASTRO999" has no item; transfers
// 2001 and 2002 (already returned). Item 100n belongs to title 500n and
// modality 700n.
class RetornoFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads a sample of tests/fixtures/retorno into the window.
    void LeAmostra(const Processador& processa, const QString& amostra);
    // Reads a file with these bytes into the window.
    void LeBytes(const Processador& processa, const QByteArray& conteudo);
    void Le(const Processador& processa, const QString& caminho);

    // The result rows: per row the non-empty columns, "COLUNA=valor" joined by "; ".
    QStringList Linhas();
    // One column of every row.
    QStringList Coluna(const QString& nome);

    void Executa(const QString& sql) { banco_.Execute(sql); }

    platform::db::Database banco_{QStringLiteral("Data_Base")};
    // Each test runs in a transaction rolled back at its end.
    std::optional<platform::db::Transaction> transacao_;
    platform::ui::testing::ScriptedDialogs dialogos_;
    JanelaRetornoDeTeste janela_{banco_};
    QTemporaryDir pasta_;
};

// A fixed-width line: blanks with the given texts at their 1-based positions.
QString LinhaFixa(int tamanho, const std::map<int, QString>& campos);
// Lines joined with CR LF and encoded in Windows-1252.
QByteArray ArquivoDeLinhas(const QStringList& linhas);
