/*
 * Checks how the import charges invoice items to accounts and cost objects, from the pure split
 * functions up to the cost table of the window and its grid. Three generators fill that table:
 * freight by the category's rule, the Multi CT-e parameter, and the requests or cost rows of the
 * listed purchase orders. The fixtures build on each other, one seeding accounts, groups,
 * categories and an invoice, the next opening a window with two items. Most window tests share the
 * current item: it decides which cost rows are visible, where a new row goes and what the footer
 * sums. The newer and the older window are compared where they treat refused codes, focus or order
 * lists differently.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/xml_import/RateioCustoImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;
using platform::db::MemTable;

namespace {

// Parses amounts from text, so that values such as 120.344 are exact decimals and never pass
// through a floating-point number.
Decimal D(const char16_t* texto) { return Decimal::Parse(texto); }

// Gross and net value are given separately because the generators differ in which they use:
// freight takes the net, Multi CT-e the gross. Amounts not set here, such as discount, IPI or ST,
// keep their initial values.
ItemRateioCusto Item(qint64 id, const char* material, const char16_t* valor, const char16_t* liquido)
{
    ItemRateioCusto item;
    item.idItem = id;
    item.produtoPara = QString::fromLatin1(material);
    item.codigoAlmoxarifado = Decimal(7);
    item.valores.produto = D(valor);
    item.produtoValorLiquido = D(liquido);
    return item;
}

// A row as "item|material|account|cost object|value".
QString Texto(const LinhaCustoImportacao& l)
{
    // A missing account and an empty cost object both show as nothing between the bars, so
    // "1|501||11|60.00" reads as a row without account.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(l.idItem)
        .arg(l.produtoPara, l.codigoContaContabil ? l.codigoContaContabil->ToString() : QString(), l.codigoObjetoCusto,
             l.valor.ToString());
}

// Keeps the order of the rows, so the comparisons also fix the order in which a split is produced.
QStringList Textos(const std::vector<LinhaCustoImportacao>& linhas)
{
    QStringList textos;
    for (const LinhaCustoImportacao& l : linhas)
        textos << Texto(l);
    return textos;
}

// The rows of a cost table, filter as it stands, as "item|material|account|description|object|description|value".
QStringList Linhas(MemTable& tabela)
{
    // Walking the rows moves the table's cursor to the end. A test that goes on to edit or delete
    // has to position it again.
    QStringList linhas;
    if (tabela.IsEmpty())
        return linhas;
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        QStringList campos;
        for (const char* campo : {"id_item", "ProdutoPara", "CodigoContaContabil", "ContaContabil", "CodigoObjetoCusto",
                                  "ObjetoCusto", "Valor"})
            campos << (QLatin1String(campo) == QLatin1String("Valor") ? tabela.FieldByName(campo)->AsDecimal().ToString()
                                                                       : tabela.FieldByName(campo)->AsString());
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas;
}

}  // namespace

// The freight is the sum of the net values, 100.00 + 50.00 = 150.00, and goes to the first item
// whole. If the category asks for it, the referenced invoice's items divide it by their values:
// 600 of 1000 gives 90.00, 400 of 1000 gives 60.00.
TEST(RateioFrete, TheNetTotalGoesToTheFirstItemByTheCategorysRule)
{
    // Item 2 has a gross value of 60 and a net of 50, so a total of 160.00 would reveal that the
    // wrong one was summed.
    const std::vector<ItemRateioCusto> itens{Item(1, "501", u"100", u"100.00"), Item(2, "502", u"60", u"50.00")};
    // The second referenced item has no account. It still takes its share, which must not be moved
    // to the first one.
    const std::vector<ItemNotaReferenciada> referenciados{{Decimal(1101), Decimal(600)}, {std::nullopt, Decimal(400)}};
    // The category is given as freight flag, use of the referenced document's accounts, account
    // and cost object. In the shared case account 3101 is ignored, since the accounts come from
    // the referenced items, but the cost object 11 is still applied. A cost object of 0 ends up
    // empty in the result.
    struct Caso {
        const char* nome;
        CategoriaFreteCusto categoria;
        std::vector<ItemNotaReferenciada> referenciados;
        QStringList linhas;
    } casos[] = {
        {"not a freight category", {false, true, Decimal(3101), Decimal(11)}, referenciados, {}},
        {"shared by the referenced items, each its group's account",
         {true, true, Decimal(3101), Decimal(11)},
         referenciados,
         {"1|501|1101|11|90.00", "1|501||11|60.00"}},
        {"no referenced items, no row", {true, true, Decimal(3101), std::nullopt}, {}, {}},
        {"one row on the category's account", {true, false, Decimal(3101), Decimal(0)}, referenciados, {"1|501|3101||150.00"}},
        {"no account set, a row without one", {true, false, std::nullopt, std::nullopt}, {}, {"1|501|||150.00"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Textos(RateioFrete(itens, c.categoria, c.referenciados)), c.linhas) << c.nome;

    EXPECT_TRUE(RateioFrete({}, {true, false, Decimal(3101), std::nullopt}, {}).empty()) << "no item to hold the row";
    // 10.121 + 0.002 is 10.123, rounded once to 10.12 after the sum.
    EXPECT_EQ(Textos(RateioFrete({Item(1, "501", u"0", u"10.121"), Item(2, "502", u"0", u"0.002")},
                                 {true, false, Decimal(3101), std::nullopt}, {})),
              QStringList{"1|501|3101||10.12"})
        << "the sum is rounded to cents";
}

// The charge is the gross value of the first item, 120.344 rounded to 120.34. Its net of 100 and
// the second item's 80 play no part.
TEST(RateioMultiCte, OneRowOnTheFirstItemOfItsGrossValue)
{
    const std::vector<ItemRateioCusto> itens{Item(4, "601", u"120.344", u"100"), Item(5, "602", u"80", u"80")};
    const auto linhas = RateioMultiCte(itens, {31010, QStringLiteral("FRETES"), 11, QStringLiteral("ABATE")});
    ASSERT_EQ(Textos(linhas), QStringList{"4|601|31010|11|120.34"});
    // Descriptions come along from the parameter, and the warehouse is copied from the item.
    EXPECT_EQ(linhas[0].contaContabil, QStringLiteral("FRETES"));
    EXPECT_EQ(linhas[0].objetoCusto, QStringLiteral("ABATE"));
    EXPECT_EQ(linhas[0].codigoAlmoxarifado, Decimal(7));

    EXPECT_EQ(Textos(RateioMultiCte(itens, {31010, {}, 0, {}})), QStringList{"4|601|31010||120.34"})
        << "a cost object of 0 is left empty";
    EXPECT_TRUE(RateioMultiCte({}, {31010, {}, 11, {}}).empty());
}

// Discount is divided along with the value: at 0.7 the row is 70.00 - 7.00 = 63.00, at 0.3 it is
// 30.00 - 3.00 = 27.00. Together they give the item's net of 90.00.
TEST(RateioOrdemCompraItem, EachAccountGetsItsShareOfTheItem)
{
    ItemRateioCusto item = Item(3, "701", u"100.00", u"90.00");
    item.valores.desconto = D(u"10.00");
    RateioOrdemCompra setenta{QStringLiteral("3101"), QStringLiteral("MANUTENCAO"), Decimal(11), QStringLiteral("ABATE"), D(u"0.7")};
    // The blanks around 3102 are deliberate, as the code arrives as text and has to be trimmed
    // before it becomes a number.
    RateioOrdemCompra trinta{QStringLiteral(" 3102 "), QStringLiteral("LIMPEZA"), std::nullopt, {}, D(u"0.3")};
    // An entry with no account and a share of 0 still produces a row, one of 0.00; it is not
    // dropped.
    RateioOrdemCompra semConta{{}, {}, std::nullopt, {}, Decimal(0)};
    EXPECT_EQ(Textos(RateioOrdemCompraItem(item, {setenta, trinta, semConta}, true)),
              (QStringList{"3|701|3101|11|63.00", "3|701|3102||27.00", "3|701|||0.00"}));
}

// Company 1 with its invoice 98001, its items of two groups with stock
// accounts; a third group has none.
class RateioCustoBancoTest : public BancoDeTeste {
protected:
    // Extends the base setup and is itself extended by the window fixture, so these rows are there
    // for both.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // The two invoice items, 600 and 400, give shares of 60 and 40 percent, which the window
        // tests rely on. Group 10 also has a stock account for company 2, 98003, which must not be
        // picked up for company 1. Category 9803 has a freight account although it is no freight
        // category, so the flag alone has to keep it out.
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (98001, 1, '11301', 'ESTOQUE CARNES'), (98002, 1, '11302', 'ESTOQUE EMBALAGENS'), (98003, 1, '11399', 'OUTRA FAMILIA'),
  (98004, 1, '41001', 'FRETES SOBRE COMPRAS');
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (9801, 'ABATE E DESOSSA DE BOVINOS');
INSERT INTO korva_mat.material (codigo_material, nome, situacao, codigo_familia, codigo_grupo) VALUES
  (98001, 'CARNE', 'D', 1, 10), (98002, 'CAIXA', 'D', 1, 20), (98003, 'SEM CONTA', 'D', 1, 30);
INSERT INTO korva_mat.grupo_conta_contabil (codigo_grupo, codigo_empresa, codigo_familia, conta_estoque) VALUES
  (10, 1, 1, 98001), (20, 1, 1, 98002), (10, 2, 1, 98003);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES (98001, 1, 1000);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, valor_total) VALUES
  (98001, 98001, 98001, 600), (98002, 98001, 98002, 400);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete, obter_conta_doc_referenciado,
  empenho_frete, objeto_custo_frete) VALUES
  (9801, 'FRETE DOC REFERENCIADO', 1, 1, NULL, 9801), (9802, 'FRETE', 1, 0, 41001, NULL), (9803, 'COMPRA', 0, 0, 41001, NULL);
)SQL"));
    }
};

// The path goes from item to material, from there to family and group, and on to the stock account
// of the company. The account's number (11301) is returned, not its key (98001).
TEST_F(RateioCustoBancoTest, AReferencedInvoiceGivesItsItemsStockAccounts)
{
    auto texto = [](const std::vector<ItemNotaReferenciada>& itens) {
        QStringList t;
        for (const ItemNotaReferenciada& i : itens)
            t << (i.conta ? i.conta->ToString() : QString()) + QLatin1Char('|') + i.valor.ToString();
        return t;
    };
    EXPECT_EQ(texto(LeItensNotaReferenciada(banco_, 98001, 1)), (QStringList{"11301|600.00", "11302|400.00"}));
    EXPECT_TRUE(LeItensNotaReferenciada(banco_, 98001, 2).empty()) << "another company's invoice";
    // Material 98003 is in group 30, which has no account row. Its item must stay in the list,
    // since its value counts in the total by which the others get their share.
    Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                           "codigo_material, valor_total) VALUES (98003, 98001, 98003, 5)"));
    EXPECT_EQ(texto(LeItensNotaReferenciada(banco_, 98001, 1)).last(), QStringLiteral("|5.00"))
        << "a group without a stock account gives a row without one";
}

// Tells a category that is not there from one that is no freight category: 9899 gives an empty
// optional, 9803 a filled one with the flag off. A NULL account stays empty as well and does not
// become 0.
TEST_F(RateioCustoBancoTest, TheCategoryTellsHowFreightIsCharged)
{
    const auto referenciado = LeCategoriaFreteCusto(banco_, 9801);
    ASSERT_TRUE(referenciado);
    EXPECT_TRUE(referenciado->frete);
    EXPECT_TRUE(referenciado->contaDocumentoReferenciado);
    EXPECT_FALSE(referenciado->empenhoFrete);
    EXPECT_EQ(referenciado->objetoCustoFrete, Decimal(9801));
    const auto compra = LeCategoriaFreteCusto(banco_, 9803);
    ASSERT_TRUE(compra);
    EXPECT_FALSE(compra->frete);
    EXPECT_FALSE(LeCategoriaFreteCusto(banco_, 9899));
}

// The window with two direct-application items typed into its tables, as the
// load and the mapping leave them.
class JanelaRateioTest : public RateioCustoBancoTest {
protected:
    // The items are typed straight into the table, without XML or mapping, so these tests depend
    // on the cost logic alone. The company is set first because accounts are looked up within it.
    // After this the cursor stands on item 2, the last one added.
    void SetUp() override
    {
        RateioCustoBancoTest::SetUp();
        janela_.reset(platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr));
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().tipoDocumento = QStringLiteral("CTe");
        // Item 1 has equal gross and net values, item 2 has 60.00 and 50.00, so the freight total
        // of 150.00 can come only from the net.
        AcrescentaItem(*janela_, 1, "98001", u"100.00", u"100.00");
        AcrescentaItem(*janela_, 2, "98002", u"60.00", u"50.00");
    }

    // Static and given the window as an argument, so that tests of the older window can fill their
    // own.
    static void AcrescentaItem(TF_Nota_Entrada_DE_PARA_Produtos& janela, int id, const char* material,
                               const char16_t* valor, const char16_t* liquido)
    {
        MemTable& itens = janela.Tela().RxMemoryData;
        itens.Append();
        itens.FieldByName("id_item")->SetAsInteger(id);
        itens.FieldByName("ProdutoPara")->SetAsString(QString::fromLatin1(material));
        itens.FieldByName("CodigoAlmoxarifado")->SetAsInteger(7);
        // Marks the item as direct application, the kind whose value is divided among accounts and
        // cost objects.
        itens.FieldByName("AplicacaoDireta")->SetAsInteger(1);
        itens.FieldByName("ProdutoValor")->SetAsDecimal(D(valor));
        itens.FieldByName("ProdutoValorLiquido")->SetAsDecimal(D(liquido));
        // Until Post the row is still being inserted and would not count as an item.
        itens.Post();
    }

    // Enters a referenced document as already matched to an entry note; freight finds the accounts
    // to charge through this number.
    void ReferenciaNota(qint64 sequencial)
    {
        MemTable& documentos = janela_->Tela().RxMemoryDocRelacionados;
        documentos.Append();
        documentos.FieldByName("sequencial_nota_enbtrada")->SetAsInteger(sequencial);
        documentos.Post();
    }

    // Held by the base type, so the same helpers and handlers work for the newer and the older
    // window.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> janela_;
};

// Category 9801 shares 150.00 by the referenced invoice, category 9802 puts it on its own account,
// and 9803 charges nothing. Descriptions are looked up while the rows are written; that of the
// cost object is cut to 19 characters, so "BOVINOS" is missing and a blank stands at the end.
TEST_F(JanelaRateioTest, AFreightCategoryChargesTheReferencedInvoicesAccountsWithTheirDescriptions)
{
    ReferenciaNota(98001);
    janela_->Importacao().categoria.codigo = 9801;
    janela_->GeraRateioFrete();
    EXPECT_EQ(Linhas(janela_->Tela().RxMDistribuicaoCusto),
              (QStringList{"1|98001|11301|ESTOQUE CARNES|9801|ABATE E DESOSSA DE |90.00",
                           "1|98001|11302|ESTOQUE EMBALAGENS|9801|ABATE E DESOSSA DE |60.00"}));

    // Emptied before each further category, so the table holds the rows of one run at a time.
    janela_->Tela().RxMDistribuicaoCusto.EmptyTable();
    janela_->Importacao().categoria.codigo = 9802;
    janela_->GeraRateioFrete();
    EXPECT_EQ(Linhas(janela_->Tela().RxMDistribuicaoCusto), QStringList{"1|98001|41001|FRETES SOBRE COMPRAS|||150.00"});

    janela_->Tela().RxMDistribuicaoCusto.EmptyTable();
    janela_->Importacao().categoria.codigo = 9803;
    janela_->GeraRateioFrete();
    EXPECT_TRUE(janela_->Tela().RxMDistribuicaoCusto.IsEmpty()) << "not a freight category";
}

// A generated account goes through the same check as a typed one. The exception leaves
// GeraRateioFrete, which is how the caller learns that it must not go on.
TEST_F(JanelaRateioTest, AGeneratedAccountThatDoesNotExistEndsTheSave)
{
    // 49999 is in no row of conta_contabil, so the category now points to an account that does not
    // exist.
    Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET empenho_frete = 49999 WHERE sequencial_categoria_entrada = 9802"));
    janela_->Importacao().categoria.codigo = 9802;
    try {
        janela_->GeraRateioFrete();
        // Reached only if nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "an unknown account was generated";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Conta Contábil não existe!"));
    }
}

// The parameter alone has no effect: the first call comes before DefineModoMultiCTe and leaves the
// table empty.
TEST_F(JanelaRateioTest, AMultiCteRunChargesItsParameterOnTheFirstItemBesideExistingRows)
{
    janela_->Importacao().multiCte =
        ContaMultiCte{41001, 9801, QStringLiteral("FRETE MULTI"), QStringLiteral("ABATE MULTI")};
    janela_->GeraRateioMultiCte();
    EXPECT_TRUE(janela_->Tela().RxMDistribuicaoCusto.IsEmpty()) << "only in a Multi CT-e run";

    // The typed row is put on item 2, the generated one belongs to item 1, so both can be told
    // apart in the result.
    janela_->Tela().RxMemoryData.Last();
    janela_->BIncluirDistribuicaoClick();  // a typed row stays
    janela_->DefineModoMultiCTe(true);
    janela_->GeraRateioMultiCte();
    // The account is described as "FRETE MULTI", the parameter's text, although account 41001 is
    // registered under another name. The value is the gross 100.00 of item 1.
    EXPECT_EQ(Linhas(janela_->Tela().RxMDistribuicaoCusto),
              (QStringList{"2|98002|||||0", "1|98001|41001|FRETE MULTI|9801|ABATE MULTI|100.00"}));
}

// Passes through four states of the table: no order, a first split, a repeated call and a split
// with an account that cannot be accepted.
TEST_F(JanelaRateioTest, OrdersSplitTheItemsOnlyWhileNoCostRowExistsAndTheirAccountsAreChecked)
{
    // Commitment codes and ledger accounts are separate tables. 41001 exists in both, 49999 as a
    // commitment only, which makes order 2024/2 fail later on.
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES ('41001', 'FRETES'), ('49999', 'SEM CONTA');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, valor_total) VALUES
  (98001, 2024, 1, 98001, 70), (98002, 2024, 1, 98001, 30), (98003, 2024, 2, 98002, 10);
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_empenho, codigo_objeto_custo) VALUES
  (98001, 98001, '41001', 9801), (98002, 98002, '41001', NULL), (98003, 98003, '49999', NULL);
)SQL"));
    janela_->GeraRateioOrdemCompra();
    EXPECT_TRUE(janela_->Tela().RxMDistribuicaoCusto.IsEmpty()) << "no order listed";

    MemTable& ordens = janela_->Tela().RxMemoryOrdemCompra;
    ordens.Append();
    ordens.FieldByName("ANO_ORDEM_COMPRA")->SetAsInteger(2024);
    ordens.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(QStringLiteral("1"));
    ordens.Post();
    // Order 2024/1 has 70 and 30 for material 98001, so item 1 of 100.00 becomes 70.00 and 30.00.
    // Item 2 gets no row, as its material is not in that order. The description is the
    // commitment's "FRETES" and not the ledger account's name.
    janela_->GeraRateioOrdemCompra();
    EXPECT_EQ(Linhas(janela_->Tela().RxMDistribuicaoCusto),
              (QStringList{"1|98001|41001|FRETES|9801|ABATE E DESOSSA DE |70.00", "1|98001|41001|FRETES|||30.00"}))
        << "the split's own descriptions after the lookups";

    janela_->GeraRateioOrdemCompra();
    EXPECT_EQ(janela_->Tela().RxMDistribuicaoCusto.RecordCount(), 2) << "rows exist: nothing added";

    // Emptying the table is necessary, since existing rows would end the next call before it
    // reached any account.
    janela_->Tela().RxMDistribuicaoCusto.EmptyTable();
    ordens.Append();
    ordens.FieldByName("ANO_ORDEM_COMPRA")->SetAsInteger(2024);
    ordens.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(QStringLiteral("2"));
    ordens.Post();
    // Order 2024/2 now brings in material 98002 with commitment 49999. No ledger account of
    // company 1 has that number, so the check throws.
    EXPECT_THROW(janela_->GeraRateioOrdemCompra(), platform::Exception) << "a commitment that is no account of the company";
}

// Finds the cost grid by its object name inside the panel. A plain EXPECT is used because the
// fatal ASSERT macros cannot stand in a function that returns a value; a missing grid is reported
// and null is returned.
platform::ui::DBGrid* GradeDistribuicao(TF_Nota_Entrada_DE_PARA_Produtos& janela)
{
    auto* grade = janela.Tela().GBDistribuicao->findChild<platform::ui::DBGrid*>(QStringLiteral("cxGridDistribuicao"));
    EXPECT_NE(grade, nullptr);
    return grade;
}

// Both windows make the same two rows and differ in where the focus ends: the newer leaves it on
// the column it was on, the older moves it to the account.
TEST_F(JanelaRateioTest, TheOlderWindowLeavesTheUserOnTheAccountOfTheOrdersSplit)
{
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES ('41001', 'FRETES');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, valor_total) VALUES
  (98001, 2024, 1, 98001, 70), (98002, 2024, 1, 98001, 30);
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_empenho, codigo_objeto_custo) VALUES
  (98001, 98001, '41001', 9801), (98002, 98002, '41001', NULL);
)SQL"));
    // The older window is made by hand, since the fixture opens the newer one; it needs its own
    // company and item.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> antiga(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr));
    antiga->Importacao().codigoEmpresa = 1;
    AcrescentaItem(*antiga, 1, "98001", u"100.00", u"100.00");
    struct Caso {
        const char* janela;
        TF_Nota_Entrada_DE_PARA_Produtos* form;
        const char* coluna;  // where the grid's focus is after the split
    } casos[] = {{"newer", janela_.get(), "Valor"}, {"older", antiga.get(), "CodigoContaContabil"}};
    for (const Caso& c : casos) {
        // Each window keeps its order in its own place, so the loop fills the order table and,
        // further down, the memo. Either window then finds order 2024/1.
        MemTable& ordens = c.form->Tela().RxMemoryOrdemCompra;
        ordens.Append();
        ordens.FieldByName("ANO_ORDEM_COMPRA")->SetAsInteger(2024);
        ordens.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(QStringLiteral("1"));
        ordens.Post();
        c.form->Tela().Memo_OrdemCompra->setPlainText(QStringLiteral("2024/1"));  // the older window's merged list
        platform::ui::DBGrid* grade = GradeDistribuicao(*c.form);
        // Turns a field name into its column index, so the expectations do not depend on the order
        // of the grid's columns.
        auto coluna = [grade](const char* campo) {
            return grade->Columns().ColumnByFieldName(QString::fromLatin1(campo))->Index();
        };
        // The focus starts on the value column; had it started on the account, the older window's
        // move could not be seen.
        grade->SetSelectedIndex(coluna("Valor"));
        c.form->GeraRateioOrdemCompra();
        ASSERT_EQ(c.form->Tela().RxMDistribuicaoCusto.RecordCount(), 2) << c.janela;
        EXPECT_EQ(grade->SelectedIndex(), coluna(c.coluna)) << c.janela;
    }
}

// The older window keeps its orders as a list of lines; a material of direct
// application picked by its button makes that list its order table, so that
// completing the rows later splits their costs too, and is split at once.
TEST_F(JanelaRateioTest, TheOlderWindowsMaterialButtonTurnsItsOrderListIntoTheOrderTable)
{
    // Both requests have type 2, the type that makes a material one of direct application.
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES ('41001', 'FRETES');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, valor_total) VALUES
  (98001, 2024, 1, 98001, 70), (98002, 2024, 1, 98001, 30);
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_empenho, codigo_objeto_custo, tipo) VALUES
  (98001, 98001, '41001', 9801, 2), (98002, 98002, '41001', NULL, 2);
)SQL"));
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> antiga(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr));
    antiga->Importacao().codigoEmpresa = 1;
    // The item starts with material 98002, which the order does not contain, so flag and split can
    // only come from picking 98001.
    AcrescentaItem(*antiga, 1, "98002", u"100.00", u"100.00");
    antiga->Tela().Memo_OrdemCompra->setPlainText(QStringLiteral("2024/1"));
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        // The search lists more than one material, so the cursor has to be put on the right one
        // before the dialog is accepted.
        EXPECT_TRUE(f.Query.Locate(QStringLiteral("Código"), 98001));
        return platform::ui::mrOk;
    });
    // Stands for pressing the lookup button in the material column, which opens the search
    // answered above.
    antiga->BotaoColunaItens(QStringLiteral("ProdutoPara"));
    MemTable& itens = antiga->Tela().RxMemoryData;
    EXPECT_EQ(itens.FieldByName("ProdutoPara")->AsString(), QStringLiteral("98001"));
    EXPECT_EQ(itens.FieldByName("AplicacaoDireta")->AsInteger(), 1) << "the order's request is of direct application";
    MemTable& ordens = antiga->Tela().RxMemoryOrdemCompra;
    ASSERT_EQ(ordens.RecordCount(), 1);
    // The number field holds the whole line "2024/1" here, whereas rows of the newer window hold
    // year and number apart. Code that reads this table must cope with both forms.
    EXPECT_EQ(ordens.FieldByName("NUMERO_ORDEM_COMPRA")->AsString(), QStringLiteral("2024/1"));
    EXPECT_EQ(antiga->Tela().RxMDistribuicaoCusto.RecordCount(), 2) << "one row per account and cost object";
    // The window is not shown in this test, so isVisible would be false in any case; isVisibleTo
    // asks whether the panel would appear along with its window.
    EXPECT_TRUE(antiga->Tela().GBDistribuicao->isVisibleTo(antiga.get()));
}

// The footer follows the item filter: item 1 has 1000.50 + 20.00 = 1020.50, item 2 has nothing at
// first and then 5.25. Coming back to item 1 must give the first sum again.
TEST_F(JanelaRateioTest, TheFooterSumsTheCostRowsOfTheCurrentItem)
{
    // The formatter applies to the whole process, not to this window, which is why the test takes
    // it away again at its end. It gives the texts their decimal comma and thousands point.
    platform::ui::SetDisplayFormatter([](const QString& formato, const QVariant& valor) {
        return korva::FormatFloat(formato, valor.toDouble());
    });
    MemTable& custo = janela_->Tela().RxMDistribuicaoCusto;
    // The button posts a row without value for the current item, so the value has to be entered in
    // a second edit. The footer changes on Post.
    auto acrescenta = [&](const char16_t* valor) {
        janela_->BIncluirDistribuicaoClick();
        custo.Edit();
        custo.FieldByName("Valor")->SetAsDecimal(D(valor));
        custo.Post();
    };
    platform::ui::DBGrid* grade = GradeDistribuicao(*janela_);
    const int valor = grade->Columns().ColumnByFieldName(QStringLiteral("Valor"))->Index();
    // Reads the text anew at each call, so a sum that was not refreshed would be noticed.
    auto rodape = [&] { return grade->Footer().Text(valor); };

    janela_->Tela().RxMemoryData.First();
    acrescenta(u"1000.50");
    acrescenta(u"20.00");
    EXPECT_EQ(rodape(), QStringLiteral("1.020,50"));
    janela_->Tela().RxMemoryData.Last();
    EXPECT_EQ(rodape(), QStringLiteral("0,00")) << "the other item has no row yet";
    acrescenta(u"5.25");
    EXPECT_EQ(rodape(), QStringLiteral("5,25"));
    janela_->Tela().RxMemoryData.First();
    EXPECT_EQ(rodape(), QStringLiteral("1.020,50"));
    // The last visible row is the one of 20.00, and its removal leaves 1000.50.
    custo.Last();
    janela_->BExcluirDistribuicaoClick();
    EXPECT_EQ(rodape(), QStringLiteral("1.000,50")) << "a row removed";
    platform::ui::SetDisplayFormatter(nullptr);
}

// Ties the two buttons to their cursors: a new row is made for the current item, while removal
// takes the current cost row.
TEST_F(JanelaRateioTest, RowsAreAddedForTheCurrentItemAndRemovedOneByOne)
{
    // At this point the cost table is empty, and the click must neither fail nor ask anything.
    janela_->BExcluirDistribuicaoClick();  // nothing to remove
    janela_->Tela().RxMemoryData.First();
    janela_->BIncluirDistribuicaoClick();
    janela_->Tela().RxMemoryData.Last();
    janela_->BIncluirDistribuicaoClick();
    MemTable& custo = janela_->Tela().RxMDistribuicaoCusto;
    EXPECT_EQ(custo.State(), platform::db::DataSetState::Browse) << "the new row is posted";
    EXPECT_EQ(Linhas(custo), QStringList{"2|98002|||||0"}) << "the panel shows the current item's rows";
    // The leading zero is intended: compared as text, "098001" would not match the stored 98001.
    janela_->FiltraDistribuicao(QStringLiteral("098001"));
    EXPECT_EQ(Linhas(custo), QStringList{"1|98001|||||0"}) << "codes compared as numbers";
    // With the filter off the rows of both items appear, which shows that the item change had only
    // hidden the first row.
    custo.SetFiltered(false);
    EXPECT_EQ(Linhas(custo), (QStringList{"1|98001|||||0", "2|98002|||||0"}));
    // The warehouse was copied from the item when the row was added.
    EXPECT_EQ(custo.FieldByName("CodigoAlmoxarifado")->AsInteger(), 7);

    // The unfiltered table starts with the row of item 1. Only that one goes, although the current
    // item is 2.
    custo.First();
    janela_->BExcluirDistribuicaoClick();
    EXPECT_EQ(Linhas(custo), QStringList{"2|98002|||||0"});
}

// Follows one account from the key press to the refused Post: the lookup writes the code, the code
// brings the description, and the missing value keeps the row open.
TEST_F(JanelaRateioTest, TheAccountPickedInTheLookupIsDescribedOnTheRow)
{
    // Group 10 permits all expense accounts, so the search offers the single active one. Its name
    // as a commitment is "FRETES", different from the ledger account's name, so the row tells
    // where its description came from.
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (9801, 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, codigo_grupo_empenho) VALUES ('41001', 'FRETES', 1, 9801);
INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, permite_todas_contas_consumo) VALUES (1, 10, 1);
)SQL"));
    janela_->Tela().RxMemoryData.First();
    janela_->BIncluirDistribuicaoClick();
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        EXPECT_EQ(f.Query.RecordCount(), 1);
        return platform::ui::mrOk;
    });
    // F3 in the account column presses its lookup button.
    platform::ui::DBGrid* grade = janela_->findChild<platform::ui::DBGrid*>(QStringLiteral("cxGridDistribuicao"));
    ASSERT_TRUE(grade);
    // Column 0 is the account column; F3 acts on the focused column, so the selection has to come
    // before the key.
    grade->SetSelectedIndex(0);
    QTest::keyClick(grade, Qt::Key_F3);
    MemTable& custo = janela_->Tela().RxMDistribuicaoCusto;
    EXPECT_EQ(custo.FieldByName("CodigoContaContabil")->AsString(), QStringLiteral("41001"));
    EXPECT_EQ(custo.FieldByName("ContaContabil")->AsString(), QStringLiteral("FRETES SOBRE COMPRAS"));
    try {
        // The row has an account but no value, which the table refuses before posting. The
        // exception leaves it in edit, so the user can still complete it.
        custo.Post();
        ADD_FAILURE() << "an account without value posted";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("É necessário informar o Valor! "));
    }
    EXPECT_NE(custo.State(), platform::db::DataSetState::Browse) << "the row stays in edit";

    // The second search is cancelled while the row is open, and the code entered before must
    // survive.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5&) { return platform::ui::mrCancel; });
    janela_->cxGrid5DBCodigoContaContabilPropertiesButtonClick();
    EXPECT_EQ(custo.FieldByName("CodigoContaContabil")->AsString(), QStringLiteral("41001")) << "a cancelled lookup changes nothing";
}

// The save works on a copy of the cost table. Looking up a description there has to write to the
// copy's current row and not to the row the window shows.
TEST_F(JanelaRateioTest, TheSavesCopyDescribesTheCostObjectOnItsOwnRow)
{
    MemTable& custo = janela_->Tela().RxMDistribuicaoCusto;
    // A row with a hand-typed description is left in the main table as a marker; if the lookup
    // wrote to the wrong table, "DIGITADO" would be gone.
    janela_->Tela().RxMemoryData.First();
    janela_->BIncluirDistribuicaoClick();
    custo.Edit();
    custo.FieldByName("ObjetoCusto")->SetAsString(QStringLiteral("DIGITADO"));
    custo.Post();

    MemTable& copia = janela_->Tela().RxMDistribuicaoCustoAux;
    // The copy has a filter of its own, by material, set separately from the one on the window's
    // table.
    janela_->FiltraDistribuicaoAux(QStringLiteral("98001"));
    copia.Append();
    copia.FieldByName("ProdutoPara")->SetAsString(QStringLiteral("98001"));
    // Assigning the code is what triggers the lookup, so the description is there without being
    // set here.
    copia.FieldByName("CodigoObjetoCusto")->SetAsString(QStringLiteral("9801"));
    copia.Post();
    // This row belongs to another material and drops out of view once posted; it reappears when
    // the filter is changed to 98002.
    copia.Append();
    copia.FieldByName("ProdutoPara")->SetAsString(QStringLiteral("98002"));
    copia.Post();
    copia.First();
    EXPECT_EQ(copia.FieldByName("ObjetoCusto")->AsString(), QStringLiteral("ABATE E DESOSSA DE "));
    EXPECT_EQ(custo.FieldByName("ObjetoCusto")->AsString(), QStringLiteral("DIGITADO")) << "the main table's row is left alone";
    EXPECT_EQ(copia.RecordCount(), 1) << "the copy shows the rows of the material being checked";
    janela_->FiltraDistribuicaoAux(QStringLiteral("98002"));
    EXPECT_EQ(copia.RecordCount(), 1);
    EXPECT_EQ(copia.FieldByName("ProdutoPara")->AsString(), QStringLiteral("98002"));

    copia.Edit();
    // An unknown object is refused on assignment, not later at Post, so the exception comes from
    // the setter.
    EXPECT_THROW(copia.FieldByName("CodigoObjetoCusto")->SetAsString(QStringLiteral("9899")), platform::Exception);
}

// The older window tells the user itself and then raises EAbort, which carries no message of its
// own to show. The newer one throws an exception with the text.
TEST_F(JanelaRateioTest, TheOlderWindowShowsRefusedCodesInABoxNamingTheDocument)
{
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> antiga(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr));
    antiga->Importacao().codigoEmpresa = 1;
    // The note number is put in front of the two messages about unknown codes, as in "4711 - Conta
    // Contábil não existe!". The message about a missing value is shown without it.
    antiga->Importacao().carga.cabecalho.numeroNota = QStringLiteral("4711");
    AcrescentaItem(*antiga, 1, "98001", u"100.00", u"100.00");
    antiga->BIncluirDistribuicaoClick();
    MemTable& custo = antiga->Tela().RxMDistribuicaoCusto;
    platform::ui::testing::ScriptedDialogs dialogos;
    custo.Edit();
    EXPECT_THROW(custo.FieldByName("CodigoContaContabil")->SetAsInteger(49999), platform::EAbort);
    EXPECT_THROW(custo.FieldByName("CodigoObjetoCusto")->SetAsString(QStringLiteral("9899")), platform::EAbort);
    // A valid account is needed before Post, so that the refusal is about the missing value and
    // not about the account.
    custo.FieldByName("CodigoContaContabil")->SetAsInteger(41001);
    EXPECT_THROW(custo.Post(), platform::EAbort);
    // A fatal check, because the lines after it index into the list and would read past its end if
    // a box were missing.
    ASSERT_EQ(dialogos->Shown().size(), 3u);
    EXPECT_EQ(dialogos->Shown()[0].caption, QStringLiteral("Distribuição de Custo"));
    EXPECT_EQ(dialogos->Texts(), (QStringList{"4711 - Conta Contábil não existe!", "4711 - Objeto de Custo não existe!",
                                              "É necessário informar o Valor! "}));
    EXPECT_EQ(dialogos->Shown()[2].type, platform::ui::mtError);
}

// Color and warning depend on two things, a row marked as not found and the document type CT-e.
// Row 0 is the matched document and row 1 the unmatched one, checked under both types.
TEST_F(JanelaRateioTest, UnmatchedReferencedDocumentsOfACteAreDrawnRedUnderTheWarning)
{
    MemTable& documentos = janela_->Tela().RxMemoryDocRelacionados;
    for (int naoEncontrada : {0, 1}) {
        documentos.Append();
        documentos.FieldByName("Nota")->SetAsInteger(100 + naoEncontrada);
        documentos.FieldByName("NotaEntradaNaoEncontrada")->SetAsInteger(naoEncontrada);
        documentos.Post();
    }
    struct Caso {
        const char* tipo;
        bool vermelha;
    } casos[] = {{"NFe", false}, {"CTe", true}};
    for (const Caso& c : casos) {
        janela_->Importacao().tipoDocumento = QString::fromLatin1(c.tipo);
        // The warning is hidden again before each case because asking for a cell's style is what
        // makes it appear; without this a result could carry over.
        janela_->Tela().pnlDocRefNaoEncontrado->setVisible(false);
        // The matched row is read first and must not be red under either type.
        const QColor comum = janela_->Tela().cxGridDocumentos->CellStyleAt(0, 0).Foreground;
        EXPECT_NE(comum, QColor(Qt::red)) << c.tipo;
        EXPECT_EQ(janela_->Tela().cxGridDocumentos->CellStyleAt(1, 0).Foreground == QColor(Qt::red), c.vermelha) << c.tipo;
        EXPECT_EQ(janela_->Tela().pnlDocRefNaoEncontrado->isVisibleTo(janela_.get()), c.vermelha) << c.tipo;
    }
    EXPECT_EQ(janela_->Tela().pnlDocRefNaoEncontrado->text(),
              QStringLiteral("Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada"));
}

// The last argument chooses the source. For a direct order the item's cost rows count, 25 and 75
// of 100, giving 0.25 and 0.75; otherwise the requests do, and a single request gets the full
// 1.00.
TEST_F(RateioCustoBancoTest, ADirectOrderIsSplitByItsItemsCostRowsAnyOtherByItsRequests)
{
    // Order 2024/9 has the same material and a cost row of 999. Were it not kept out by the order
    // list, the shares would be far from a quarter and three quarters.
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES ('41001', 'FRETES'), ('41002', 'LIMPEZA');
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, valor_total) VALUES
  (98011, 2024, 1, 98001, 100), (98012, 2024, 9, 98001, 999);
INSERT INTO korva_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo, valor) VALUES
  (98011, 98011, '41001', 9801, 25), (98012, 98011, '41002', NULL, 75), (98013, 98012, '41002', NULL, 999);
INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_empenho, codigo_objeto_custo) VALUES
  (98011, 98011, '41001', 9801);
)SQL"));
    // Shares are rounded to two places for the comparison only; the function may return more
    // digits.
    auto texto = [](const std::vector<RateioOrdemCompra>& rateios) {
        QStringList t;
        for (const RateioOrdemCompra& r : rateios)
            t << QStringLiteral("%1|%2|%3|%4").arg(r.codigoEmpenho, r.descricaoEmpenho,
                                                   r.codigoObjetoCusto ? r.codigoObjetoCusto->ToString() : QString(),
                                                   r.rateio.Round(2, platform::Rounding::HalfEven).ToString());
        return t;
    };
    const QStringList ordem{QStringLiteral("2024/1")};
    EXPECT_EQ(texto(LeRateioOrdensCompra(banco_, ordem, 98001, true)),
              (QStringList{"41001|FRETES|9801|0.25", "41002|LIMPEZA||0.75"}));
    EXPECT_EQ(texto(LeRateioOrdensCompra(banco_, ordem, 98001, false)), QStringList{"41001|FRETES|9801|1.00"});
}

// Runs the whole path with a real load: the CT-e is read from XML, its references are matched to
// entry notes by access key, and the freight is shared by the items of the note that was found.
TEST_F(RateioCustoBancoTest, AnImportedFreightDocumentIsChargedOnTheInvoiceItRefersTo)
{
    // The invoice gets the access key that the CT-e names first, which is the one link between the
    // two documents.
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf) VALUES (98001, '34128745000152', 'Transportes Ltda.', 'SP');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade) VALUES (98001, '34128745000152', 98001);
UPDATE korva_mat.nota_entrada SET chave_acesso_nfe = '51240334128745000152550010000980011000980010',
       sequencial_categoria_entrada = 9803 WHERE sequencial_nota_entrada = 98001;
)SQL"));
    // Both objects must outlive the window that points to them, hence their place before it.
    korva::xml::teste::TitulosVazios titulos;
    korva::xml::teste::RegrasDesligadas regras;
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> janela(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr));
    janela->Servicos().titulos = &titulos;
    janela->Servicos().regras = &regras;
    janela->Importacao().codigoEmpresa = 1;
    janela->Importacao().especie = QStringLiteral("CTE");
    // The CT-e refers to two invoices, and the second key belongs to no entry note, so one
    // document is matched and the other is not.
    janela->Importacao().xml = CTe("<ide><CFOP>6353</CFOP><nCT>7</nCT></ide><emit><CNPJ>34128745000152</CNPJ></emit>"
                               "<vPrest><vTPrest>150.00</vTPrest></vPrest><imp><ICMS><ICMS00><CST>00</CST>"
                               "<vBC>150.00</vBC><pICMS>12.00</pICMS><vICMS>18.00</vICMS></ICMS00></ICMS></imp>"
                               "<infCTeNorm><infDoc><infNFe><chave>51240334128745000152550010000980011000980010</chave>"
                               "</infNFe><infNFe><chave>51240334128745000152550010000980021000980020</chave></infNFe>"
                               "</infDoc></infCTeNorm>");
    janela->ExecutaWS(QStringLiteral("CTE"));
    janela->CarregaDadosNotaFiscal();
    janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    // The category is set after the load and confirmed by leaving the field, which is when it
    // takes effect for the freight rule.
    janela->Tela().edt_CategoriaEntrada->setText(QStringLiteral("9801"));
    janela->edt_CategoriaEntradaExit();
    ASSERT_EQ(janela->Tela().RxMemoryDocRelacionados.RecordCount(), 2);

    // Puts the cursor on the matched reference before the split is generated.
    janela->Tela().RxMemoryDocRelacionados.First();
    janela->GeraRateioFrete();
    QStringList valores;
    MemTable& custo = janela->Tela().RxMDistribuicaoCusto;
    for (custo.First(); !custo.Eof(); custo.Next())
        valores << custo.FieldByName("ContaContabil")->AsString() + QLatin1Char('|') + custo.FieldByName("Valor")->AsDecimal().ToString();
    // The freight of 150.00 is divided by the invoice's 600 and 400, so the unmatched reference
    // takes nothing away from it.
    EXPECT_EQ(valores, (QStringList{"ESTOQUE CARNES|90.00", "ESTOQUE EMBALAGENS|60.00"}));

    // The second reference was not found: red in a CT-e.
    EXPECT_EQ(janela->Tela().cxGridDocumentos->CellStyleAt(1, 0).Foreground, QColor(Qt::red));
    EXPECT_NE(janela->Tela().cxGridDocumentos->CellStyleAt(0, 0).Foreground, QColor(Qt::red));
}
