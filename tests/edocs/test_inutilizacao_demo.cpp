// The demo rows open both voiding dialogs with their lists.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_Inutilizacao_eDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/host/LinhasDemo.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>

namespace {

// Gives a test its own connection with the demo rows loaded. The library is started before the
// handle is handed to it, and the session is set to company 1 last.
class InutilizacaoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        korva::test::CarregaLinhasDemo(conexao_);
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        Data_Base().Execute(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    }
    void TearDown() override
    {
        // The library holds the same handle, so it is shut down before the connection is closed.
        frame::LibExit();
        PQfinish(conexao_);
    }
    PGconn* conexao_ = nullptr;
};

TEST_F(InutilizacaoDemo, DialogosAbremComAsInutilizacoesDaEmpresa)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    TF_Inutilizacao_eDoc nfe;
    nfe.Show();
    EXPECT_EQ(nfe.Lista->rowCount(), 3);
    nfe.Close();
    // The kind is changed while the dialog is closed, and the next Show lists 1 row instead of 3.
    nfe.setarTipoInutilizacao(1);
    nfe.Show();
    EXPECT_EQ(nfe.Lista->rowCount(), 1);
    EXPECT_EQ(nfe.Lista->Texto(0, 0), QStringLiteral("900"));
    nfe.Close();

    TF_Inutilizacao_CTe cte;
    cte.Show();
    EXPECT_EQ(cte.edtEmitente->text(), QStringLiteral("1205"));
    EXPECT_EQ(cte.Lista->rowCount(), 2);
    cte.Close();
    // Message boxes would have been recorded by the script, so an empty list means both dialogs
    // opened without complaint.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u';').toStdString();
}

}  // namespace
