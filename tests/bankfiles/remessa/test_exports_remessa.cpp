// The remittance entry point as the host reaches it: an export of the loaded
// financial library, working on the host's own windows.
#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "tests/bankfiles/remessa/JanelasDeTeste.h"
#include "tests/support/TestDatabase.h"

#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The handle is shared by the tests below, which compare it with null before looking up symbols in
// it.
void* Biblioteca() { return korva::test::LoadedLibrary(KORVA_LIBTARQUEL); }

// Compares the host's table of exports with the library in both directions: each remittance entry
// must resolve to a symbol, and the list of entries must match name for name and in order.
TEST(ExportsRemessa, TheFinancialLibraryExportsItsRemittanceGenerators)
{
    ASSERT_NE(Biblioteca(), nullptr) << dlerror();
    QStringList remessas;
    for (const auto& info : korva::host::kFinancialExports) {
        // The table also holds exports of other kinds, which are left out here.
        if (info.kind != korva::host::ExportKind::Remittance)
            continue;
        remessas << QString::fromLatin1(info.name);
        // An expectation rather than an assertion, so that one run reports every name that does
        // not resolve.
        EXPECT_NE(dlsym(Biblioteca(), info.name), nullptr) << info.name;
    }
    EXPECT_EQ(remessas, (QStringList{QStringLiteral("ex_gera_pagamento_eletronico_cnab240"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_brasil"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_hsbc"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_bradescocnab240"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_bradesco"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_santander"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_real"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_safra"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_citibank"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_unibanco"),
                                     QStringLiteral("ex_gera_pagamento_eletronico_itau")}));
}

// A failure inside the library reaches the host as the platform's exception,
// and the payment stays as it was.
TEST(ExportsRemessa, AFailureOfTheRunReachesTheHost)
{
    ASSERT_NE(Biblioteca(), nullptr) << dlerror();
    PGconn* conexao = korva::test::Connect();
    // The rows go in from the ones referred to down to the ones that refer to them: company, bank,
    // branch, account, parameters, payment. The folder /proc/ is absolute and exists, but Linux
    // lets nobody create an ordinary file there, so the run passes the folder check and fails on
    // creating the file.
    for (const char* sql : {
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cnpj, tipo_pessoa)"
             " VALUES (1, 'Frigorífico Serra Azul Ltda', '11.222.333/0001-81', 'J')",
             "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, versao_leiaute_arquivo_pagfor,"
             " densidade_gravacao_pagfor) VALUES (756, 'Banco Cooperativo do Brasil', 'CNAB 240', '089', '01600')",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)"
             " VALUES (1, 756, '3001', '5')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
             " numero_conta, digito_conta) VALUES (10, 1, 1, '123456', '7')",
             "INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente,"
             " diretorio_arquivo_remessa) VALUES (10, '/proc/')",
             "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento,"
             " numero_pagamento, sequencial_conta_corrente, situacao, tipo) VALUES (9001, 1, DATE '2026-03-20', 1, 10,"
             " 'A', 'E')",
         }) {
        PGresult* resultado = PQexec(conexao, sql);
        // Stops at the first statement that fails, since the later rows build on it.
        ASSERT_EQ(PQresultStatus(resultado), PGRES_COMMAND_OK) << PQerrorMessage(conexao);
        PQclear(resultado);
    }
    // The library must get the connection before a generator is called; here it shares the test's
    // own connection.
    auto dbSync = reinterpret_cast<korva::host::DBSyncFn>(dlsym(Biblioteca(), "DBSync"));
    ASSERT_NE(dbSync, nullptr);
    dbSync(nullptr, conexao, nullptr);

    platform::db::Database banco(QStringLiteral("Data_Base"));
    // The window works through this database object, on the same connection as the library.
    banco.SetHandle(conexao);
    {
        // The inner block destroys the window and the password object before the handle is taken
        // from the database they use.
        JanelaEnvioDeTeste janela(banco);
        SenhaDeTeste senha;
        janela.Abre(9001);
        // The export receives the address of this pointer, as it would the host's own window
        // variable.
        korva::host::TF_Enviar_Pagamento_Banco* variavel = &janela;
        auto gera = reinterpret_cast<korva::host::RemittanceFn>(
            dlsym(Biblioteca(), "ex_gera_pagamento_eletronico_cnab240"));
        ASSERT_NE(gera, nullptr);
        // The exception has to cross the library boundary with its type intact. EAbort is caught
        // first so that a silent abort is not taken for the reported error.
        try {
            gera(&variavel, &senha);
            ADD_FAILURE() << "the run went on without its file";
        } catch (const platform::EAbort&) {
            ADD_FAILURE() << "an I/O failure is not a silent abort";
        } catch (const platform::Exception& erro) {
            // Only the beginning is compared; the rest of the message is left open.
            EXPECT_TRUE(erro.Message().startsWith(QStringLiteral("Erro de E/S ao criar o arquivo /proc/")))
                << erro.what();
        }
        // There is one payment in the table, so the query needs no condition.
        PGresult* situacao = PQexec(conexao, "SELECT situacao FROM korva_fin.pagamento_eletronico");
        EXPECT_STREQ(PQgetvalue(situacao, 0, 0), "A");
        PQclear(situacao);
    }
    // The database object outlives PQfinish, so it has to let go of the connection first.
    banco.SetHandle(nullptr);
    PQfinish(conexao);
}

}  // namespace
