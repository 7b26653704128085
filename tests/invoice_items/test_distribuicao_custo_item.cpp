// Cost rows of an item: the balance, a row's ceiling, the ledger account's
// cost objects, apportionment tables and the trip expenses turned into rows.
#include "src/invoice_items/DespesaViagemItem.h"
#include "src/invoice_items/DistribuicaoCustoItem.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Checks how the value of an invoice item is distributed over cost rows: how much is left, which
// accounts and cost objects a row may take, and how apportionment tables and trip expenses produce
// rows. Each test starts from one invoice with one item and 30.00 already distributed, then
// changes database rows or the current row, linha_, and calls the functions on them. Validators
// are judged by both their return value and the dialogs they show. The trip expense fixture
// extends the same data, so its setup relies on the rows of the first.
class DistribuicaoTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The item's amounts differ so that each can be recognized in a total: 100.00 goods, 10.00
        // freight, 5.00 IPI, 2.00 ICMS-ST and 30.00 distributed. Account 3.1.01 allows one cost
        // object, 3.1.02 allows an active and an inactive one, and 3.1.03 has no cost centre.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, descontos,
    total_produtos, valor_servico) VALUES (8310, 1, 8301, 0, 1000, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, valor_mercadoria, valor_total, despesas_acessorias, valor_frete, valor_ipi, valor_icms_st)
    VALUES (8311, 8310, 77, 5, 100.00, 100.00, 0, 10.00, 5.00, 2.00);
INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
    codigo_material, codigo_almoxarifado, valor) VALUES (8312, 8310, 77, 5, 30.00);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
    (8321, 'Abate', 1), (8322, 'Desossa', 1), (8323, 'Antigo', 0);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
    VALUES (8331, 1, '3.1.01', 'Uma permitida', 1), (8332, 1, '3.1.02', 'Várias', 1), (8333, 1, '3.1.03', 'Sem centro', 0);
INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
    (8331, 8321), (8332, 8321), (8332, 8323)
)SQL"));
        // Opened after the inserts, since the tests need item 8311 as the current record.
        item_ = std::make_unique<platform::db::Query>(&banco_);
        item_->SQL().SetText(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8311"));
        item_->Open();
    }

    // Builds a new cost row, one with a null key. `empenho` and `objeto` are spliced in as SQL
    // text, so a text code must bring its own quotes, as in "'3.1.01'", while NULL and numbers go
    // bare.
    void LinhaCusto(const char* valor, const char* empenho = "NULL", const char* objeto = "NULL")
    {
        Linha(QStringLiteral("NULL::numeric id_objeto_custo_item_entrada, %1::numeric(15,2) valor, "
                             "%2::varchar codigo_empenho, %3::numeric codigo_objeto_custo, "
                             "NULL::varchar descricao_objeto_custo")
                  .arg(QLatin1String(valor), QLatin1String(empenho), QLatin1String(objeto)));
    }

    // The query holds the address of banco_, which a base fixture owns. As a member of the derived
    // class it is destroyed first, while the connection still exists.
    std::unique_ptr<platform::db::Query> item_;
};

TEST_F(DistribuicaoTest, RowUpToTheCeilingToTheCentPasses)
{
    // 100 + 0 + 5 + 10 − 30 + 2 = 87.00
    const struct {
        const char* valor;
        bool aceita;
    } casos[] = {{"87.00", true}, {"87.01", false}, {"0", true}};
    // The ceiling is inclusive: 87.00 passes and one cent more is refused. A new ScriptedDialogs
    // per case keeps one case's message out of the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        LinhaCusto(c.valor);
        ScriptedDialogs dialogs;
        EXPECT_EQ(ValidaValorLinhaCusto(*item_, *linha_), c.aceita);
        EXPECT_EQ(dialogs->Texts(),
                  c.aceita ? QStringList() : QStringList{QStringLiteral("Valor maior que saldo a ser Distribuído!!!")});
    }
    // The row itself is not among the others when it is changed.
    Linha(QStringLiteral("8312::numeric id_objeto_custo_item_entrada, 117.00::numeric(15,2) valor"));
    // Row 8312 carries its own key, so its stored 30.00 is not subtracted: 100 + 0 + 5 + 10 + 2 =
    // 117.00. Counting it would leave a ceiling of 87.00 and block a legitimate change.
    ScriptedDialogs dialogs;
    EXPECT_TRUE(ValidaValorLinhaCusto(*item_, *linha_));
}

TEST_F(DistribuicaoTest, BalanceIsTheItemLessWhatIsDistributed)
{
    // This balance is not the ceiling used to validate a row: it includes the freight but neither
    // the IPI nor the ICMS-ST, so the same item gives 80.00 here and 87.00 there.
    TotalCusto total = TotalCustoItem(*item_);
    EXPECT_EQ(total.ValorDistribuido, Decimal::Parse(u"30.00"));
    EXPECT_EQ(total.ADistribuir, Decimal::Parse(u"80.00"));  // 100 + 10 − 30

    // The invoice discount's share comes off when no item has its own discount.
    Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET descontos = 50 WHERE sequencial_nota_entrada = 8310"));
    EXPECT_EQ(TotalCustoItem(*item_).ADistribuir, Decimal::Parse(u"75.00"));  // 50 × 10 %
    // The new item belongs to the same invoice and has a discount of its own. That alone ends the
    // sharing of the invoice's discount, even for item 8311, which has none, and the balance
    // returns to 80.00. item_ is not reopened in between: the function reads these rows from the
    // database at each call.
    Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                           "valor_desconto_item) VALUES (8313, 8310, 1)"));
    EXPECT_EQ(TotalCustoItem(*item_).ADistribuir, Decimal::Parse(u"80.00"));
}

TEST_F(DistribuicaoTest, NothingLeftRefusesAnotherRowOnceSomethingIsDistributed)
{
    // A zero balance blocks a row only when something is already distributed. An item with nothing
    // to distribute may still receive its first row, and a single cent left is enough for another.
    const struct {
        const char* aDistribuir;
        const char* distribuido;
        bool aceita;
    } casos[] = {{"0", "10", false}, {"0", "0", true}, {"0.01", "10", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aDistribuir);
        ScriptedDialogs dialogs;
        // The braces fill TotalCusto by position, distributed value first and balance second, the
        // reverse of the order in the case table.
        EXPECT_EQ(ValidaSaldoParaAdicionar({Decimal::Parse(QString::fromLatin1(c.distribuido)),
                                            Decimal::Parse(QString::fromLatin1(c.aDistribuir))}),
                  c.aceita);
        EXPECT_EQ(dialogs->Texts(),
                  c.aceita ? QStringList() : QStringList{QStringLiteral("Não há mais Saldo a ser Distribuído!!!")});
    }
}

TEST_F(DistribuicaoTest, AccountWithOneAllowedCostObjectFillsTheRow)
{
    LinhaCusto("10", "'3.1.01'");
    // A single allowed cost object leaves nothing to choose, so the field is locked and
    // AplicaContaContabil writes both its code and its description. The row then passes
    // ValidaObjetoCustoDaConta without further input.
    const ContaCusto conta = ContaContabilDaLinha(QStringLiteral("3.1.01"), 1);
    EXPECT_FALSE(conta.ObjetoCustoEditavel());
    AplicaContaContabil(*linha_, conta);
    EXPECT_EQ(Campo("CODIGO_OBJETO_CUSTO")->AsInteger(), 8321);
    EXPECT_EQ(Campo("DESCRICAO_OBJETO_CUSTO")->AsString(), QStringLiteral("Abate"));
    ScriptedDialogs dialogs;
    EXPECT_TRUE(ValidaObjetoCustoDaConta(*linha_, conta));

    // Without cost centre the cost object is cleared and locked.
    LinhaCusto("10", "'3.1.03'", "8321");
    // The row starts with 8321 so that the clearing can be seen. This account is locked for the
    // opposite reason: it takes no cost object at all.
    const ContaCusto semCentro = ContaContabilDaLinha(QStringLiteral("3.1.03"), 1);
    EXPECT_FALSE(semCentro.ObjetoCustoEditavel());
    AplicaContaContabil(*linha_, semCentro);
    EXPECT_TRUE(Campo("CODIGO_OBJETO_CUSTO")->IsNull());
}

TEST_F(DistribuicaoTest, RowWithoutAnAllowedActiveCostObjectIsRefused)
{
    const QString recusa =
        QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    const ContaCusto conta = ContaContabilDaLinha(QStringLiteral("3.1.02"), 1);
    // The inactive object 8323 still counts when deciding whether there is a choice, so the field
    // stays editable although only 8321 can be accepted.
    EXPECT_TRUE(conta.ObjetoCustoEditavel());
    const struct {
        const char* objeto;
        bool aceita;
    } casos[] = {{"NULL", false}, {"8322", false}, {"8323", false}, {"8321", true}};
    // A row needs an object that is both linked to the account and active. A null fails, 8322 is
    // active but not linked, 8323 is linked but inactive, and only 8321 meets both conditions.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.objeto);
        LinhaCusto("10", "'3.1.02'", c.objeto);
        ScriptedDialogs dialogs;
        EXPECT_EQ(ValidaObjetoCustoDaConta(*linha_, conta), c.aceita);
        EXPECT_EQ(dialogs->Texts(), c.aceita ? QStringList() : QStringList{recusa});
    }
}

TEST_F(DistribuicaoTest, ApportionmentTableSplitsWhatIsLeftWithTheRestOnTheLast)
{
    // Removing row 8312 and the freight leaves exactly 100.01 to split. The first two parts are
    // 33.33 each. The last would be 33.34 by its percentage, but takes what remains, 100.01 −
    // 66.66 = 33.35, so the rows add up to the item to the cent.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (8340, 'Três partes');
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, percentual) VALUES
    (1, 8340, 1, 33.33), (2, 8340, 2, 33.33), (3, 8340, 3, 33.34);
DELETE FROM korva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 8312;
UPDATE korva_mat.item_entrada SET valor_total = 100.01, valor_frete = 0 WHERE sequencial_item_entrada = 8311;
CALL pkg_tabela_rateio_item.incluir_distribuicao_entrada(8340, 5, 77, 8310)
)SQL"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_empenho || '=' || valor, ' ' ORDER BY codigo_empenho) "
                                   "FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 8310")),
              QStringLiteral("1=33.33 2=33.33 3=33.35"));
}

TEST_F(DistribuicaoTest, ReferencedNotesIndicator)
{
    // Two invoices each refer to another: 8350 to 8310, which has cost rows, and 8351 to 8352,
    // which has none. Invoice 8310 refers to nothing and gives 0, although it has costs of its
    // own.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,
    nota_entrada_relacionada) VALUES (1, 8350, 'E', 8310), (2, 8351, 'E', 8352);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_conta_contabil, valor)
    VALUES (1, 8310, 8331, 10)
)SQL"));
    EXPECT_EQ(NotaReferenciada(8350), 1);  // referenced invoices with a distribution
    EXPECT_EQ(NotaReferenciada(8351), 2);  // referenced invoices without one
    EXPECT_EQ(NotaReferenciada(8310), 0);
}

TEST_F(DistribuicaoTest, CommitmentsAndCostObjectsAreThoseOfTheUsersEmployee)
{
    // The employee is tied to the session through korva.usuario() and holds cost objects 8321 and
    // 8322. Each commitment fails or passes for one reason: E1 fits, E2 is budgeted for an object
    // the employee lacks, and E3 is inactive. The company 2 row for E1 must not bring 8322 into
    // company 1's list.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username) VALUES (8380, 'Operador', korva.usuario());
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) VALUES (8380, 8321), (8380, 8322);
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (8381, 'Despesas', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('E1', 'Do funcionário', 1, 1, 8381), ('E2', 'De outro objeto', 1, 1, 8381), ('E3', 'Inativo', 0, 1, 8381);
INSERT INTO korva_ger.empenho_conta (codigo_empresa, codigo_empenho, codigo_objeto_custo) VALUES
    (1, 'E1', 8321), (1, 'E2', 8323), (1, 'E3', 8321), (2, 'E1', 8322)
)SQL"));
    const auto empenhos = [this](const QVariant& codigo) {
        platform::db::Query q(&banco_);
        q.SQL().SetText(SqlEmpenhosDoUsuario());
        q.ParamByName(QStringLiteral("codigo_empenho"))->SetValue(codigo);
        q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(1);
        q.Open();
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.Fields(1)->AsString();
        return codigos;
    };
    // A null code lists every commitment open to the user. A given code narrows that list but does
    // not widen it, so asking for E2 by name still returns nothing.
    EXPECT_EQ(empenhos(QVariant()), QStringList{QStringLiteral("E1")});
    EXPECT_EQ(empenhos(QStringLiteral("E2")), QStringList());

    // The `empenho` parameter takes a commitment code, or an account code when the chart is
    // unified. The added ordering is needed because the results are compared as ordered lists.
    const auto objetos = [this](const char* empenho, int unificado, int daConta) {
        platform::db::Query q(&banco_);
        q.SQL().SetText(SqlObjetosCustoDoUsuario() + QStringLiteral(" ORDER BY 2"));
        q.ParamByName(QStringLiteral("codigo_objeto_custo"))->Clear();
        q.ParamByName(QStringLiteral("codigo_empenho"))->SetValue(QString::fromLatin1(empenho));
        q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(1);
        q.ParamByName(QStringLiteral("plano_contas_unificado"))->SetValue(unificado);
        q.ParamByName(QStringLiteral("objetos_da_conta"))->SetValue(daConta);
        q.Open();
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.Fields(1)->AsString();
        return codigos;
    };
    // Budgeted for the commitment in the company.
    EXPECT_EQ(objetos("E1", 0, 0), QStringList{QStringLiteral("8321")});
    // Unified chart: the employee's, among the account's when it allows several.
    EXPECT_EQ(objetos("3.1.02", 1, 2), QStringList{QStringLiteral("8321")});
    // The last argument decides whether the account's own objects restrict the list. With 2, the
    // employee's {8321, 8322} is cut to those linked to the account, {8321, 8323}, leaving 8321.
    // With 1, the employee's two objects are both returned.
    EXPECT_EQ(objetos("3.1.02", 1, 1), (QStringList{QStringLiteral("8321"), QStringLiteral("8322")}));
}

// --- trip expenses --------------------------------------------------------------

class DespesaViagemTest : public DistribuicaoTest {
protected:
    void SetUp() override
    {
        // Must run first: the expenses inserted below use cost object 8321 and cost row 8312, and
        // the tests need the open item_.
        DistribuicaoTest::SetUp();
        // Only 8371 and 8372 can be listed. The others each break one condition: 8373 is already
        // linked to a cost row, 8374 uses an account of company 2 with the same number, and 8375
        // belongs to another supplier. The doubled quote in the asset's name stores one apostrophe
        // for the search test.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
    (8361, 1, '4.1.01', 'Combustível'), (8362, 2, '4.1.01', 'Combustível da outra');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, codigo_conta_contabil) VALUES ('4.1.01', 'Combustível', 1, 8361);
INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (8363, 63, 'CAMINHÃO D''ÁGUA');
INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor,
    codigo_conta_contabil, id_bem, codigo_objeto_custo, quantidade, despesa_valor, id_objeto_custo_item_entrada) VALUES
    (8371, 1, 8301, 8361, 8363, 8321, 40, 250.00, NULL),
    (8372, 1, 8301, 8361, NULL, NULL, 10, 60.00, NULL),
    (8373, 2, 8301, 8361, NULL, NULL, 1, 5.00, 8312),
    (8374, 3, 8301, 8362, NULL, NULL, 1, 7.00, NULL),
    (8375, 4, 9999, 8361, NULL, NULL, 1, 9.00, NULL)
)SQL"));
    }

    // Returns the keys listed for company 1 and supplier 8301, in key order. `condicao` is SQL
    // text that refers to the parameter valor_pesquisa, so that parameter is set only when a
    // condition is present.
    QStringList Listadas(const QString& condicao = {}, const QString& valor = {})
    {
        platform::db::Query q(&banco_);
        QString sql = SqlDespesasViagem();
        if (!condicao.isEmpty())
            sql += QStringLiteral(" WHERE ") + condicao;
        q.SQL().SetText(sql + QStringLiteral(" ORDER BY id_cte_viagem_despesa"));
        q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(1);
        q.ParamByName(QStringLiteral("codigo_fornecedor"))->SetValue(8301);
        if (!condicao.isEmpty())
            q.ParamByName(QStringLiteral("valor_pesquisa"))->SetValue(valor);
        q.Open();
        QStringList ids;
        for (q.First(); !q.Eof(); q.Next())
            ids << q.FieldByName(QStringLiteral("ID_CTE_VIAGEM_DESPESA"))->AsString();
        return ids;
    }
};

TEST_F(DespesaViagemTest, OnlyUnassignedExpensesOfTheSupplierOnTheCompanysAccounts)
{
    EXPECT_EQ(Listadas(), (QStringList{QStringLiteral("8371"), QStringLiteral("8372")}));
}

TEST_F(DespesaViagemTest, SearchValueIsBoundSoAQuoteBreaksNothing)
{
    // The condition holds only the column and the operator, while the searched text travels as a
    // parameter. An apostrophe is thus ordinary data: "d'água" finds the asset stored in capitals,
    // and the second text, which looks like SQL, is merely searched for and matches nothing.
    const QString condicao = CondicaoPesquisaDespesa(QStringLiteral("DESCRICAO_BEM"), QStringLiteral("Contendo"));
    EXPECT_EQ(Listadas(condicao, ValorPesquisaDespesa(QStringLiteral("Contendo"), QStringLiteral("d'água"))),
              QStringList{QStringLiteral("8371")});
    EXPECT_EQ(Listadas(condicao, ValorPesquisaDespesa(QStringLiteral("Contendo"), QStringLiteral("' OR 1=1 --"))),
              QStringList());
    // Despite the variable's name the operator is ">". The comparison is numeric: 250.00 passes
    // and 60.00 does not, whereas compared as text "60.00" would come after "100". The column name
    // is accepted in lower case here and in capitals above.
    const QString igual = CondicaoPesquisaDespesa(QStringLiteral("despesa_valor"), QStringLiteral(">"));
    EXPECT_EQ(Listadas(igual, QStringLiteral("100")), QStringList{QStringLiteral("8371")});
    // Columns and operators outside the list's own give no condition.
    EXPECT_TRUE(CondicaoPesquisaDespesa(QStringLiteral("1=1) OR (1"), QStringLiteral("=")).isEmpty());
    // Here the column is valid and only the operator is unknown, so each part is checked
    // separately. Callers must expect an empty condition, which Listadas treats as no filter.
    EXPECT_TRUE(CondicaoPesquisaDespesa(QStringLiteral("ID_BEM"), QStringLiteral("; DROP")).isEmpty());
}

TEST_F(DespesaViagemTest, TickedExpensesBecomeLinkedCostRows)
{
    const QList<QVariant> linhas = GravaDespesasViagem({8371, 8372}, *item_);
    // Asserted rather than expected, because linhas.first() below needs an element.
    ASSERT_EQ(linhas.size(), 2);
    // Row 8312 is left out because the fixture made it. The commitment code comes from the
    // expense's account: 8361 is the account of commitment 4.1.01. An expense without asset or
    // cost object gives a row with nulls there, shown as "-".
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(nvl(codigo_empenho, '-') || '/' || nvl(codigo_objeto_custo::text, '-') "
                                   "|| '/' || valor || '/' || nvl(id_bem::text, '-') || '/' || quantidade_combustivel, ' ' "
                                   "ORDER BY valor DESC) FROM korva_mat.objeto_custo_item_entrada "
                                   "WHERE sequencial_nota_entrada = 8310 AND codigo_material = 77 AND codigo_almoxarifado = 5 "
                                   "AND id_objeto_custo_item_entrada <> 8312")),
              QStringLiteral("4.1.01/8321/250.00/8363/40.00 4.1.01/-/60.00/-/10.00"));
    // Saving also links each expense to its new row, which takes both off the list of open
    // expenses.
    EXPECT_EQ(Listadas(), QStringList());

    // Deleting a row made from an expense frees the expense.
    LiberaDespesasDaLinha(linhas.first());
    EXPECT_EQ(Listadas(), QStringList{QStringLiteral("8371")});
}

TEST_F(DespesaViagemTest, AnErrorLeavesNeitherRowsNorLinks)
{
    // The valid key comes first on purpose, so that work already done for 8371 has to be undone
    // when the second key fails. The single row counted afterwards is the fixture's 8312, and both
    // expenses are open again.
    EXPECT_THROW(GravaDespesasViagem({8371, QStringLiteral("not a key")}, *item_), platform::Exception);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 8310")),
              QStringLiteral("1"));
    EXPECT_EQ(Listadas(), (QStringList{QStringLiteral("8371"), QStringLiteral("8372")}));
}

// Invoice 8310 delivered purchase order 8390, whose process 2026/39 took
// requests for maintenance orders 501 and 502.
TEST_F(DistribuicaoTest, MaintenanceOrderOfTheInvoicesPurchases)
{
    // An empty `mensagem` means that the row is accepted. The loop derives both the expected
    // return value and the expected dialogs from it, so the two cannot disagree.
    struct Caso {
        const char* caso;
        const char* ordem;
        const char* quantidade;
        bool comOrdensDeCompra;
        QString mensagem;
    };
    const QString semOrdem = QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na "
                                            "distribuição financeira do item!");
    const QString semQuantidade = QStringLiteral("Atenção! A categoria exige que seja informada a quantidade executada "
                                                 "da ordem de serviço na distribuição financeira do item!");
    const QString foraDaNota = QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na "
                                              "distribuição financeira do item que esteja relacionado com as Orden(s) "
                                              "de Compra(s) informado(s) na Nota de Entrada!");
    // Order 777 does exist, but its request belongs to process 2026/40, not to the delivered
    // purchase's 2026/39, so it is refused. In the last case nothing was delivered against a
    // purchase order, there is no set of orders to compare with, and the same 777 passes. A zero
    // order number counts as missing.
    const Caso casos[] = {
        {"order of the invoice's purchases", "502", "3", true, {}},
        {"no order", "NULL", "3", true, semOrdem},
        {"order 0", "0", "3", true, semOrdem},
        {"no executed quantity", "501", "0", true, semQuantidade},
        {"another order", "777", "3", true, foraDaNota},
        {"invoice without ordered services: any order", "777", "3", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case inserts the same keys again, so the rows of the previous pass are deleted
        // first. The final INSERT ... SELECT gets "true" or "false" as its filter and so creates
        // one delivery row or none.
        Sql(QStringLiteral(R"SQL(DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 8310;
DELETE FROM korva_mat.ordem_compra WHERE sequencial_ordem_compra = 8390;
DELETE FROM korva_mat.solicitacao_compra WHERE id_solicitacao_compra IN (8391, 8392, 8393);
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, ano_processo, numero_processo) VALUES (8390, 2026, 39);
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, ano_processo, numero_processo, sequencial_ordem_servico)
    VALUES (8391, 2026, 39, 501), (8392, 2026, 39, 502), (8393, 2026, 40, 777);
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra,
    numero_ordem_compra) SELECT 8390, 8310, 2026, 90 WHERE %1
)SQL")
                .arg(c.comOrdensDeCompra ? QStringLiteral("true") : QStringLiteral("false")));
        Linha(QStringLiteral("%1::numeric num_os_manutencao_industrial, %2::numeric quantidade_os_manutencao")
                  .arg(QLatin1String(c.ordem), QLatin1String(c.quantidade)));
        ScriptedDialogs dialogs;
        // Only the order number and the executed quantity come from the row; the permitted orders
        // are found from the invoice number through its delivered purchases.
        EXPECT_EQ(ValidaManutencaoIndustrial(*linha_, 8310), c.mensagem.isEmpty());
        EXPECT_EQ(dialogs->Texts(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    }
}

}  // namespace
