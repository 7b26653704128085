// The return readers as the host reaches them: entry points of the loaded
// library, working on the host's own window and dataset.
#include "host/host_api.h"
#include "platform/db/Database.h"
#include "tests/bankfiles/retorno/JanelaRetornoDeTeste.h"
#include "tests/support/TestDatabase.h"

#include "tests/support/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

using korva::host::ExportKind;
using korva::host::ReturnReaderExportFn;

// The handle serves every dlsym call below. Tests assert it first, with dlerror as the message, so
// a library that fails to load is not reported as missing symbols.
void* Biblioteca() { return korva::test::LoadedLibrary(KORVA_LIBTARQUEL); }

TEST(ExportsRetorno, TheFinancialLibraryExportsEveryReturnReader)
{
    ASSERT_NE(Biblioteca(), nullptr) << dlerror();
    QStringList exportados;
    for (const auto& info : korva::host::kFinancialExports) {
        // Names come from the host's own table and are then looked up in the library, so an entry
        // listed but not exported fails here by name.
        if (info.kind != ExportKind::ReturnReader)
            continue;
        exportados << QString::fromLatin1(info.name);
        EXPECT_NE(dlsym(Biblioteca(), info.name), nullptr) << info.name;
    }
    // Sorting makes the comparison independent of the table's order; a reader added to or dropped
    // from the table still changes the list.
    exportados.sort();
    EXPECT_EQ(exportados, (QStringList{"ex_processar_retorno_bradesco", "ex_processar_retorno_bradescocnab240",
                                       "ex_processar_retorno_brasil", "ex_processar_retorno_cnab240",
                                       "ex_processar_retorno_hsbc", "ex_processar_retorno_itau",
                                       "ex_processar_retorno_real", "ex_processar_retorno_safra",
                                       "ex_processar_retorno_santander", "ex_processar_retorno_unibanco"}));
}

TEST(ExportsRetorno, AReaderFillsTheHostsWindow)
{
    ASSERT_NE(Biblioteca(), nullptr) << dlerror();
    PGconn* conexao = korva::test::Connect();
    // These items must exist before the reader runs: the first row is expected to carry title
    // 5001, the one stored for item 1001.
    for (const char* sql : {
             "INSERT INTO korva_fin.item_pagamento_eletronico"
             " (sequencial_item_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
             " VALUES (1001, 5001, 7001), (1002, 5002, 7002)",
         }) {
        PGresult* resultado = PQexec(conexao, sql);
        ASSERT_EQ(PQresultStatus(resultado), PGRES_COMMAND_OK) << PQerrorMessage(conexao);
        PQclear(resultado);
    }
    auto dbSync = reinterpret_cast<korva::host::DBSyncFn>(dlsym(Biblioteca(), "DBSync"));
    ASSERT_NE(dbSync, nullptr);
    // The library gets the connection through this entry point, so the call has to precede the
    // reader.
    dbSync(nullptr, conexao, nullptr);

    platform::db::Database banco(QStringLiteral("Data_Base"));
    // The window's database uses the same connection as the library, not one of its own.
    banco.SetHandle(conexao);
    {
        JanelaRetornoDeTeste janela(banco);
        janela.caminho = QStringLiteral(KORVA_FIXTURES_DIR "/retorno/cnab240.ret");
        // The entry point takes the address of a variable holding the window, hence the separate
        // base-class pointer instead of &janela.
        korva::host::TF_Processar_Retorno* variavel = &janela;
        auto ler = reinterpret_cast<ReturnReaderExportFn>(dlsym(Biblioteca(), "ex_processar_retorno_cnab240"));
        ASSERT_NE(ler, nullptr);
        ler(&variavel);

        auto& retorno = janela.Retorno();
        // An assertion, because the field reads below need a current record.
        ASSERT_EQ(retorno.RecordCount(), 2);
        EXPECT_EQ(retorno.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(), QStringLiteral("5001"));
        EXPECT_EQ(retorno.FieldByName(QStringLiteral("VALOR_PAGAMENTO"))->AsString(), QStringLiteral("1234.56"));
        EXPECT_EQ(janela.legenda, QStringLiteral("Confirmação de Pagamentos"));
        EXPECT_TRUE(janela.processaHabilitado);

        // A variable holding no window fails inside the reader, with a message.
        korva::host::TF_Processar_Retorno* nenhuma = nullptr;
        // The exception has to cross from the loaded library into this program and still be caught
        // by its standard base class.
        EXPECT_THROW(ler(&nenhuma), std::exception);
    }
    // The handle is withdrawn before PQfinish because banco outlives the connection and would
    // otherwise keep a pointer to a closed one.
    banco.SetHandle(nullptr);
    PQfinish(conexao);
}

}  // namespace
