#pragma once

#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace teste_edoc {

// The demo database as on a new installation, loaded once per suite; each
// test on its own connection, the library open over it.
class DemoFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaDemo(); }

    // Loads the demo; with `agora` the clock the demo's rows are dated by.
    static void CarregaDemo(const char* agora = nullptr)
    {
        PGconn* conexao = korva::test::Connect();
        if (agora)
            PQclear(PQexec(conexao, (std::string("SELECT set_config('korva.agora', '") + agora + "', false)").c_str()));
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
    }

    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
    }

    void TearDown() override
    {
        frame::LibExit();
        PQfinish(conexao_);
    }

    PGconn* conexao_ = nullptr;
};

}  // namespace teste_edoc
