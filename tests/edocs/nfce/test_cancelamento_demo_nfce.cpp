// The demo's till 1225 and its coupons, loaded as on a new installation and
// cancelled as the point of sale would, against a fake manager.
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/CancelamentoImpressaoCupomPDV.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/GerenciadorFalso.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QTextEdit>

using namespace korva::edoc;
using platform::ui::testing::ScriptedDialogs;

namespace {

class CancelamentoDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        // Pins the server's clock at 10:00 on 2026-03-10. The false makes the setting last for the
        // session instead of one transaction; it belongs to this connection alone, which both
        // database objects below share.
        PQclear(PQexec(conexao_, "SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        ASSERT_TRUE(korva::test::CarregaBancoDemo(conexao_));
        korva::test::ExecSql("UPDATE korva_pdv.parametros SET edoc_porta = '" + std::to_string(manager_.Porta())
                             + "' WHERE codigo_empresa = 1");
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        // Both objects wrap the one PGconn, so they work in the same session and see each other's
        // uncommitted writes.
        conexaoCupom_ = std::make_unique<platform::db::Database>(QStringLiteral("DBXConnection"));
        conexaoCupom_->SetHandle(conexao_);
    }
    void TearDown() override
    {
        // PQfinish comes last: the coupon database and Data_Base() were both given this handle and
        // must be done with it first.
        conexaoCupom_.reset();
        frame::LibExit();
        PQfinish(conexao_);
    }
    QString Situacao(int id)
    {
        return QString::fromStdString(
            korva::test::QueryValue("SELECT situacao FROM korva_pdv.cupom WHERE id_cupom = " + std::to_string(id)));
    }

    korva::test::GerenciadorFalso manager_;
    PGconn* conexao_ = nullptr;
    std::unique_ptr<platform::db::Database> conexaoCupom_;
};

TEST_F(CancelamentoDemoTest, CupomDeHojeCancelaEODeAntesDoFechamentoNao)
{
    const QString chave = QStringLiteral("51240511222333000181650030000122511000122510");
    // The cancel reply reads protocol, code, text. The consult that follows must say CANCELADA, or
    // the cancellation would be undone. Key and consult agree on number 12251 and series 3.
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "151240000122519|135|Evento registrado e vinculado a NFC-e");
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      ("151240000122511|" + chave + "|135|Cancelamento homologado|CANCELADA|N||10/03/2026 10:00:01|"
                                                    "10/03/2026 09:00:00|12251|3|151240000122519|")
                          .toStdString());
    const auto sessao = CriaCancelamentoImpressaoCupomPDV(conexaoCupom_.get());
    sessao->setarParametrosEDocNFCe(1, true, 1225, OrigemCupom::PDV);
    QTextEdit fita;
    ScriptedDialogs dialogos;
    sessao->CancelarNFCe(122501, chave, QStringLiteral("Cliente desistiu"), &fita, QStringLiteral("caixa"),
                         DocumentoCupom::NFCe);
    EXPECT_EQ(Situacao(122501), QStringLiteral("C"));
    // A lone 0 after the slash says that the coupon has one receipt and that it is back to unsent;
    // two receipts would read 0,0.
    EXPECT_EQ(korva::test::QueryValue("SELECT cancelamento_protocolo || '/' || (SELECT string_agg(recebimento_enviado::text, ',') "
                                      "FROM korva_pdv.cupom_recebimento WHERE id_cupom = 122501) "
                                      "FROM korva_pdv.cupom WHERE id_cupom = 122501"),
              "151240000122519/0");
    // This coupon is authorised too, but its till was closed after it was made, so the refusal
    // comes as an exception and the row stays A.
    EXPECT_THROW(sessao->CancelarNFCe(122502, QStringLiteral("51240511222333000181650030000122521000122525"),
                                      QStringLiteral("x"), &fita, QString(), DocumentoCupom::NFCe),
                 platform::EAbort);
    EXPECT_EQ(Situacao(122502), QStringLiteral("A"));
    // The cancelled one gets only the warning.
    sessao->CancelarNFCe(122503, QString(), QStringLiteral("x"), &fita, QString(), DocumentoCupom::NFCe);
    // Two boxes in all: the first cancellation succeeded without one, the closed till showed the
    // first and the coupon already cancelled the second.
    ASSERT_EQ(dialogos->Texts().size(), 2);
    EXPECT_TRUE(dialogos->Texts()[0].endsWith(QStringLiteral("Fechamento de caixa já realizado.")));
    EXPECT_TRUE(dialogos->Texts()[1].endsWith(QStringLiteral("na situação \"Autorizada\"!")));

    // Its till prints the second copy through the manager, on its printer.
    manager_.Responde("/ManagerAPIWeb/nfce/imprime", "Impresso");
    EXPECT_EQ(sessao->ImprimirCupom(chave, DocumentoCupom::NFCe, QStringLiteral("R")), QStringLiteral("Impresso"));
    // Keeps the query of the last print request. The & on both sides pins the whole value, so
    // Caixa 31 would not match; the space travels as +.
    std::string consulta;
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/nfce/imprime")
            consulta = p.consulta;
    EXPECT_NE(consulta.find("&Impressora=Caixa+3&"), std::string::npos) << consulta;
}

}  // namespace
