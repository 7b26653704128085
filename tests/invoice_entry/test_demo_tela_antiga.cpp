// The demo rows of the older register: the list opens beside the newer one,
// with an invoice in each of its situations and one per purchase mode.
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

class DemoTelaAntigaTest : public TelaAntigaFixture {
protected:
    void SetUp() override
    {
        TelaAntigaFixture::SetUp();
        PGconn* conexao = korva::test::Connect();
        PQclear(PQexec(conexao, "SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)"));
        ASSERT_TRUE(korva::test::CarregaBancoDemo(conexao));
        PQfinish(conexao);
    }
};

TEST_F(DemoTelaAntigaTest, ListaAbreComCadaSituacaoEOsModosDeCompra)
{
    ScriptedDialogs dialogos;
    auto& lista = Lista();
    EXPECT_TRUE(lista.vAtivaCadNotaEntrada);
    auto& q = lista.Q_Nota_Entrada;
    QString situacoes;
    for (qint64 chave = 151001; chave <= 151010; ++chave) {
        ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_ENTRADA", chave)) << chave;
        situacoes += q.FieldByName("DESCRICAO_SITUACAO")->AsString().left(3) + u' ';
    }
    // The written-off warnings (151007) are listed as closed.
    EXPECT_EQ(situacoes, "ABE ABE ABE ABE DIV ADV FEC FEC CAN DEN ");

    struct Caso {
        qint64 chave;
        const char* grupo;
    };
    for (const Caso& c : {Caso{151001, "GroupBox1"}, Caso{151002, "gbOrdemAbastecimento"},
                          Caso{151003, "grbContratoDespesas"}, Caso{151004, "groupOrdemCompraAnimais"}}) {
        SCOPED_TRACE(c.chave);
        Altera(dialogos, c.chave, [&c](TF_Nota_Entrada_Detalhe& d) { EXPECT_FALSE(d.Controle(c.grupo)->isHidden()); });
    }
    // The Uruguayan company's new invoices start at series "A".
    lista.SelecionaEmpresa(15100);
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe>([](TF_Nota_Entrada_Detalhe& d) {
        EXPECT_EQ(Campo(d, "SERIE")->AsString(), "A");
        Descarta(d);
        return mrCancel;
    });
    lista.B_NovoClick();
}

}  // namespace
