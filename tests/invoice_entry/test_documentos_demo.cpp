// The demo invoices show their documents in the detail window.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/InvoicesNotaEntrada.h"
#include "src/invoice_entry/OrdensAnimaisAbastecimento.h"
#include "src/invoice_entry/TransporteNotaEntrada.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <QGroupBox>
#include <QTabWidget>

using namespace teste_nota_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Runs the base set-up first and then fills the database over a connection of its own, so the
// invoices 790001 to 790006 opened below come from the demo load and not from rows this test
// inserts.
class DocumentosDemoTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        // The demo is loaded as on a new installation: over empty tables.
        PGconn* conexao = korva::test::Connect();
        // Demo dates follow the server clock the tests pin.
        PQclear(PQexec(conexao, "SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        // The clock setting above was made with is_local false, so it lasts for the whole session.
        // The load has to run on this same connection, since a setting made that way is not seen
        // by other sessions.
        ASSERT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1)");
    }
};

}  // namespace

TEST_F(DocumentosDemoTest, CadaGrupoMostraSeusDocumentos)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 790001, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        // isHidden() asks about the widget's own hidden flag. isVisible() would also be false for
        // a group that is shown but lies on a page that is not in front.
        EXPECT_FALSE(d.Controle("groupOrdemCompraAnimais")->isHidden());
        EXPECT_EQ(d.OrdensAnimais->qryOrdCompAnimais.RecordCount(), 1);
    });
    Altera(dialogos, 790002, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.Controle("gbOrdemAbastecimento")->isHidden());
        EXPECT_EQ(d.OrdensAnimais->Q_OrdemAbastecimento.RecordCount(), 1);
    });
    Altera(dialogos, 790003, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The tab is looked up by its page. indexOf gives -1 for a page that is not in the
        // control, and isTabVisible(-1) is false, so a missing page fails here too.
        EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.Controle("TabInvoice"))));
        EXPECT_EQ(d.Invoices->Q_NotaEntradaInvoice.RecordCount(), 2);
    });
    Altera(dialogos, 790004, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.Controle("grbContratoDespesas")->isHidden());
        EXPECT_EQ(d.CabecalhoNota().FieldByName("NUMERO_TITULO")->AsString(), QStringLiteral("LOC-01/03"));
    });
    Altera(dialogos, 790005, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_FALSE(d.Controle("PnlContaCorrente")->isHidden());
    });
    Altera(dialogos, 790006, [](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte"))));
        EXPECT_FALSE(d.Controle<QGroupBox>("gbCartaFrete")->isHidden());
        EXPECT_EQ(d.Transporte->Q_CartaFrete.RecordCount(), 1);
        EXPECT_EQ(d.Transporte->Q_Frete_Nota.RecordCount(), 1);
        EXPECT_EQ(d.CabecalhoNota().FieldByName("RAZAO_SOCIAL")->AsString(), QStringLiteral("Transportadora Pantanal Ltda"));
    });
}
