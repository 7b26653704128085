// The demo rows of the older register: the list opens beside the newer one,
// with an invoice in each of its situations and one per purchase mode.
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/invoice_entry/OrdensAnimaisAbastecimento.h"
#include "tests/support/BancoDemo.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Every test starts from the full demo data set loaded over the base fixture, so the literal keys
// in the tests (151001, 165001, 169001 and so on) must match the rows that CarregaBancoDemo
// writes.
class DemoTelaAntigaTest : public TelaAntigaFixture {
protected:
    void SetUp() override
    {
        TelaAntigaFixture::SetUp();
        PGconn* conexao = korva::test::Connect();
        // The false argument makes the setting last for the whole session instead of one
        // transaction, so the loader below sees it only because it uses this same connection. It
        // fixes korva.agora at 10 March 2026, 10:00, and ends when the connection is closed.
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
    // Position in the string stands for the key: three letters and a space per invoice, from
    // 151001 to 151010. A change in one demo row therefore shows up as one changed word, and the
    // expected text keeps its trailing space.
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
    // Each invoice must show the box of its own purchase mode. isHidden() looks at the explicit
    // hidden flag, so the check does not depend on which tab happens to be in front.
    for (const Caso& c : {Caso{151001, "GroupBox1"}, Caso{151002, "gbOrdemAbastecimento"},
                          Caso{151003, "grbContratoDespesas"}, Caso{151004, "groupOrdemCompraAnimais"}}) {
        SCOPED_TRACE(c.chave);
        Altera(dialogos, c.chave, [&c](TF_Nota_Entrada_Detalhe& d) { EXPECT_FALSE(d.Controle(c.grupo)->isHidden()); });
    }
    // The Uruguayan company's new invoices start at series "A".
    lista.SelecionaEmpresa(15100);
    // The answer has to be queued before the click, because the click opens a modal window and the
    // callback is what runs inside it.
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe>([](TF_Nota_Entrada_Detalhe& d) {
        EXPECT_EQ(Campo(d, "SERIE")->AsString(), "A");
        Descarta(d);
        return mrCancel;
    });
    lista.B_NovoClick();
}

// The header's demo rows: the CNPJ three suppliers share, the inactive one,
// the CT-e whose party brings its carrier, the closings, the receptions and
// the cattle and fuel orders each invoice is opened on.
TEST_F(DemoTelaAntigaTest, CabecalhoEVinculosDaDemo)
{
    ScriptedDialogs dialogos;
    ListaCompleta();
    // Queues an answer for the next search window: it walks every row, copies one column into
    // linhas and cancels, so the invoice takes nothing from the lookup. Call it just before the
    // action that opens the window; linhas is held by reference and must outlive that action.
    auto lista = [&dialogos](QStringList& linhas, const char* coluna) {
        dialogos->AnswerModal<TF_PesquisaGlobal5>([&linhas, coluna](TF_PesquisaGlobal5& p) {
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                linhas << p.Query.FieldByName(QString::fromUtf8(coluna))->AsString();
            return mrCancel;
        });
    };
    QStringList gemeos, fechamentos, recepcoes;
    Altera(dialogos, 165001, [&](TF_Nota_Entrada_Detalhe& d) {
        lista(fechamentos, "Código Fechamento Comissão");
        d.Controle<QToolButton>("SbtContaCorrente")->click();
        lista(gemeos, "Código");
        d.DBEdit1Enter();
        // With the supplier code empty, leaving the tax number box has to search by the number.
        // Three suppliers share it, so the lookup opens and lists 16501, 16502 and 16503;
        // cancelling it must leave the typed number in place.
        Campo(d, "CODIGO_FORNECEDOR")->Clear();
        Campo(d, "CGC_FORNECEDOR")->SetAsString("17345678000150");
        d.DBEdtCNPJPessoaExit();
        EXPECT_EQ(Campo(d, "CGC_FORNECEDOR")->AsString(), "17345678000150");
        d.DBEdit1Enter();
        // Supplier 16504 is the inactive one: leaving the code box shows the warning checked below
        // and aborts.
        Campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(16504);
        EXPECT_THROW(d.DBEdit1Exit(), platform::EAbort);
    });
    EXPECT_EQ(fechamentos, QStringList{"16521"});
    EXPECT_EQ(gemeos, (QStringList{"16501", "16502", "16503"}));
    EXPECT_EQ(dialogos->Texts(), QStringList{"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                             "Cadastro de Entidades! "});
    // Texts() accumulates over the windows, so it is emptied here to let the next check compare
    // just the carrier question.
    dialogos->ClearShown();

    Altera(dialogos, 165003, [&](TF_Nota_Entrada_Detalhe& d) {
        ASSERT_TRUE(AbaVisivel(d.PageControl2, "tbsTransporte"));
        // The Yes is queued for the question that DBEdit1Exit asks. Accepting it copies supplier
        // 16506 into the carrier field and brings the plate along.
        dialogos->Answer(mrYes);
        d.DBEdit1Enter();
        Campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(16506);
        d.DBEdit1Exit();
        EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 16506);
        EXPECT_EQ(Campo(d, "PLACA_VEICULO")->AsString(), "QCH1A65");
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{"Deseja alterar a Transportadora da aba de Transporte ?"});

    Altera(dialogos, 165004, [&](TF_Nota_Entrada_Detalhe& d) {
        // This invoice's partner is a client, so the window works on CODIGO_CLIENTE instead of the
        // supplier code and shows the property panel.
        EXPECT_EQ(d.CampoParceiro(), "CODIGO_CLIENTE");
        EXPECT_FALSE(d.Controle("panel_propriedade")->isHidden());
        lista(recepcoes, "Código Recepção");
        d.SpeedButton7Click();
    });
    EXPECT_EQ(recepcoes, QStringList{"16553"});

    // The orders the lookups offer: those with value, cancelled and covered left out.
    QStringList gado, abastecimentos;
    Altera(dialogos, 165002, [&](TF_Nota_Entrada_Detalhe& d) {
        lista(abastecimentos, "Abastecimento");
        d.OrdensAnimais->btnAdicionaOrdemAbastecimentoClick();
    });
    EXPECT_EQ(abastecimentos, QStringList{"16571"});
    Altera(dialogos, 151004, [&](TF_Nota_Entrada_Detalhe& d) {
        lista(gado, "Número");
        d.OrdensAnimais->btnAdicionaOcClick();
    });
    // Only membership is checked here, so other demo orders may join the list without breaking the
    // test, while 16562 and 16563 must stay out.
    EXPECT_TRUE(gado.contains("16561"));
    EXPECT_FALSE(gado.contains("16562"));
    EXPECT_FALSE(gado.contains("16563"));
}

// The items and taxes of the demo: an imported invoice that loses its items
// only all at once, the discount spread and its tax lines, and the trip
// expenses its supplier still has.
TEST_F(DemoTelaAntigaTest, ItensEImpostosDaDemo)
{
    ScriptedDialogs dialogos;
    ListaCompleta();
    Altera(dialogos, 169001, [&](TF_Nota_Entrada_Detalhe& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetItens"));
        ASSERT_EQ(d.ItensImpostos->Q_Item_Entrada.RecordCount(), 3);
        // One selected row out of three is a partial removal, which the imported invoice refuses
        // with EAbort; the count of 3 afterwards shows that nothing was deleted before the
        // refusal.
        d.Controle<DBGrid>("DBGrid3")->SelectRow(0);
        EXPECT_THROW(d.ItensImpostos->b_exclui_itemClick(), platform::EAbort);
        EXPECT_EQ(d.ItensImpostos->Q_Item_Entrada.RecordCount(), 3);
    });
    Altera(dialogos, 169002, [&](TF_Nota_Entrada_Detalhe& d) {
        d.PageControl1->setCurrentWidget(d.Controle("TabSheetImpostos"));
        EXPECT_EQ(d.Controle<QComboBox>("Edit1")->currentText(), QStringLiteral("1101"));
    });
    auto valor = [](const char* sql) { return QString::fromStdString(korva::test::QueryValue(sql)); };
    // The three shares add up to 10.00 (3.33 + 3.33 + 3.34), with the odd cent on the last item.
    // Ordering by item key is what makes that position checkable.
    EXPECT_EQ(valor("SELECT string_agg(desconto_nota::text, ' ' ORDER BY sequencial_item_entrada) "
                    "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 169002"),
              QStringLiteral("3.33 3.33 3.34"));
    // Sorting inside string_agg makes the result independent of insertion order: exactly two tax
    // lines, one of origin A and one of origin M.
    EXPECT_EQ(valor("SELECT string_agg(origem, '' ORDER BY origem) FROM korva_mat.tributacao_entrada "
                    "WHERE sequencial_nota_entrada = 169002"),
              QStringLiteral("AM"));
    // A null id_objeto_custo_item_entrada marks an expense not yet tied to an item's cost; three
    // of them must remain for supplier 16501.
    EXPECT_EQ(valor("SELECT count(*) FROM korva_fis.cte_viagem_despesa WHERE codigo_fornecedor = 16501 "
                    "AND id_objeto_custo_item_entrada IS NULL"),
              QStringLiteral("3"));
}

}  // namespace
