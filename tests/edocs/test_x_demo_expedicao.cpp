// The demo's load of 23 invoices notifies its carrier in three mails, and its
// customer gets the expedition file of its layout.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QTextEdit>

namespace {

// The demo data is loaded once for the suite, while each test gets its own connection, window and
// open selection of one invoice.
class DemoExpedicaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PGconn* conexao = korva::test::Connect();
        // The false makes the setting last for the whole session, so it still holds while the demo
        // is loaded on this same connection. It ends with PQfinish, so the tests' own connections
        // do not inherit it.
        PQclear(PQexec(conexao, "SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        EXPECT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
    }
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        Data_Base().Execute(QStringLiteral("CALL korva.set_nls_parameters()"));
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        selecao_.SetDatabase(&Data_Base());
        selecao_.SQL().SetText(QStringLiteral(
            "SELECT id_nota_fiscal, situacao, codigo_empresa, id_entidade_destino AS id_entidade_dest, "
            "numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 84401"));
        selecao_.Open();
    }
    void TearDown() override
    {
        // The query is closed and the window deleted while the library and the connection still
        // exist; the connection goes last.
        selecao_.Close();
        delete janela_;
        frame::LibExit();
        PQfinish(conexao_);
    }
    // The SQL must give a whole number, since std::stoi throws on other text.
    static int Conta(const char* sql) { return std::stoi(korva::test::QueryValue(sql)); }

    PGconn* conexao_ = nullptr;
    TF_eDoc* janela_ = nullptr;
    platform::db::Query selecao_;
};

TEST_F(DemoExpedicaoTest, CarrierGetsThreeMailsAndTheCustomerItsFile)
{
    // Counting before and after leaves out notifications already in the demo data.
    const int antes = Conta("SELECT count(*) FROM korva.notificacao");
    janela_->EnviarEmailTransportadora(selecao_);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva.notificacao") - antes, 3)
        << janela_->RichProgresso->toPlainText().toStdString();
    janela_->enviarArquivosExpedicao(selecao_);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva.notificacao_anexo WHERE nome_arquivo = 'EXPEDICAO_NF84401.txt'"), 1)
        << janela_->RichProgresso->toPlainText().toStdString();
    // The text must be the last in the progress box, so this check has to follow
    // enviarArquivosExpedicao directly.
    EXPECT_TRUE(janela_->RichProgresso->toPlainText().endsWith(
        QStringLiteral("Envio de email com o Layout da Expedição finalizado.")));
}

}  // namespace
