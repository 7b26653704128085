// Assets and CIAP of an item: depreciation, instalments and their check,
// asset codes (unique, taken under a lock), the assets written with the item.
#include "src/invoice_items/PatrimonioItem.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

using namespace korva::itens_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Base of all the fixtures below. It only seeds rows and builds an item in memory; the tests call
// the functions of PatrimonioItem directly on linha_, or let the database react to plain inserts
// and updates.
class PatrimonioTest : public ItemFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below already use the Sql helper that comes from
        // it.
        ItemFixture::SetUp();
        // Both entry categories have asset control 1 and differ only in their operation, A or R.
        // Notes 8210 and 8211 are the same but for the company. Of the asset categories, 8221
        // depreciates at a rate, 8222 depreciates at a rate of 0, and 8223 has a rate of 10 but
        // its depreciation flag off, so that flag and rate can be told apart.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, controle_patrimonial,
    operacao_controle_patrimonial) VALUES (8201, 'Aquisição de imobilizado', 1, 'A'), (8202, 'Retorno conserto', 1, 'R');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_categoria_entrada)
    VALUES (8210, 1, 8201), (8211, 2, 8201);
INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao) VALUES
    (8221, 'Veículos', 1, 20), (8222, 'Terrenos', 1, 0), (8223, 'Obras de arte', 0, 10)
)SQL"));
    }

    // An item row of asset columns, in edit.
    void ItemEmEdicao(const QString& extra = {})
    {
        // The row is made of literals, so no item 8230 is stored in item_entrada. The columns that
        // the functions under test must fill start as null; cost 1000, credit 170 and 48
        // instalments are the numbers the expected results are worked from. The extra text is
        // glued to the end of the column list, so it must begin with a comma.
        Linha(QStringLiteral("8230::numeric sequencial_item_entrada, 8210::numeric sequencial_nota_entrada, "
                             "NULL::numeric id_categoria_bem, NULL::varchar desc_categoria, "
                             "NULL::numeric calcular_depreciacao, NULL::numeric(9,4) taxa_depreciacao_bem, "
                             "NULL::numeric(9,4) vida_util_bem, NULL::numeric(20,7) valor_base_depreciacao_bem, "
                             "1000.00::numeric(20,7) valor_unitario, 170.000::numeric(15,3) valor_base_ciap_bem, "
                             "1::numeric(1) gerar_ciap_bem, 48::numeric numero_parcela_ciap_bem")
             + extra);
    }

    // Instalments of an item with the given values.
    void Parcelas(int item, const QStringList& valores)
    {
        // Instalments are numbered from 1, in list order. The values go into the statement
        // unquoted, so they must be written as plain SQL numbers with a point.
        for (int n = 0; n < valores.size(); ++n)
            Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, "
                                   "sequencial_item_entrada, numero_parcela, valor) VALUES (nextval('korva_mat.sq_item_entrada_bem_ciap'), %1, %2, %3)")
                        .arg(item)
                        .arg(n + 1)
                        .arg(valores[n]));
    }
};

TEST_F(PatrimonioTest, DepreciatingCategoryWithRateLocksLifeAndRate)
{
    // Category 8221 has a rate of 20, and the expected life is 100 / 20 = 5. Rate, life and
    // description are all written to the row by the one call, while the returned flags only tell
    // the form what to show and lock.
    ItemEmEdicao();
    Campo("ID_CATEGORIA_BEM")->SetAsInteger(8221);
    const auto categoria = AplicaCategoriaBem(*linha_);
    EXPECT_TRUE(categoria.MostraDepreciacao);
    EXPECT_TRUE(categoria.TravaVidaTaxa);
    EXPECT_EQ(Campo("TAXA_DEPRECIACAO_BEM")->AsDecimal(), Decimal(20));
    EXPECT_EQ(Campo("VIDA_UTIL_BEM")->AsDecimal(), Decimal(5));
    EXPECT_EQ(Campo("DESC_CATEGORIA")->AsString(), QStringLiteral("Veículos"));

    // A rate of 0 gives no life to derive, so depreciation is still shown but life and rate stay
    // open for typing.
    Campo("ID_CATEGORIA_BEM")->SetAsInteger(8222);
    const auto semTaxa = AplicaCategoriaBem(*linha_);
    EXPECT_TRUE(semTaxa.MostraDepreciacao);
    EXPECT_FALSE(semTaxa.TravaVidaTaxa);

    // The flag decides here, not the rate: 8223 has a rate of 10 and still shows no depreciation.
    Campo("ID_CATEGORIA_BEM")->SetAsInteger(8223);
    EXPECT_FALSE(AplicaCategoriaBem(*linha_).MostraDepreciacao);

    // A typed rate of 0 sets the life to 0.
    Campo("TAXA_DEPRECIACAO_BEM")->SetAsInteger(0);
    AplicaTaxaDepreciacao(*linha_);
    EXPECT_EQ(Campo("VIDA_UTIL_BEM")->AsDecimal(), Decimal());
}

TEST_F(PatrimonioTest, DepreciationBaseIsCostLessUnitCredit)
{
    ItemEmEdicao();
    BaseDepreciacaoBem(*linha_, false);  // empty base: taken even with nothing changed
    // Cost 1000.00 less credit 170.000 gives 830.00.
    EXPECT_EQ(Campo("VALOR_BASE_DEPRECIACAO_BEM")->AsDecimal(), Decimal::Parse(u"830.00"));
    // The credit changes but the call says that nothing did, so the filled base of 830.00 stays.
    // Only the next call, with true, takes the new credit: 1000.00 - 100 = 900.00.
    Campo("VALOR_BASE_CIAP_BEM")->SetAsString(QStringLiteral("100"));
    BaseDepreciacaoBem(*linha_, false);
    EXPECT_EQ(Campo("VALOR_BASE_DEPRECIACAO_BEM")->AsDecimal(), Decimal::Parse(u"830.00"));
    BaseDepreciacaoBem(*linha_, true);
    EXPECT_EQ(Campo("VALOR_BASE_DEPRECIACAO_BEM")->AsDecimal(), Decimal::Parse(u"900.00"));
}

// The average cost recomputed: the base follows a new cost only on an
// asset-controlling category and a cost above 0; a kept base stays when the
// cost did not move.
TEST_F(PatrimonioTest, DepreciationBaseFollowsARecomputedAverageCost)
{
    // The cost before is handed to the function as an argument, while the cost after is what the
    // row holds at the time of the call.
    struct Caso {
        const char* nome;
        int controle;
        const char* custoAntes;
        const char* custoDepois;
        const char* baseEsperada;
    };
    // Each row starts from a base of 500.00, a figure that cost less credit gives in none of them,
    // so a kept base cannot be mistaken for a computed one. In the first, 1200.00 - 170.000 =
    // 1030.00; each of the others breaks just one condition and keeps 500.00.
    const Caso casos[] = {
        {"cost moved", 1, "1000.00", "1200.00", "1030.00"},
        {"cost unchanged keeps the base", 1, "1200.00", "1200.00", "500.00"},
        {"category without assets", 0, "1000.00", "1200.00", "500.00"},
        {"cost of 0", 1, "1000.00", "0", "500.00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The row is built anew in each round, so the base written by one case does not reach the
        // next.
        ItemEmEdicao();
        Campo("VALOR_BASE_DEPRECIACAO_BEM")->SetAsString(QStringLiteral("500.00"));
        // The new cost must be in the row before the call, since the function compares it with the
        // earlier cost passed in.
        Campo("VALOR_UNITARIO")->SetAsString(QLatin1String(caso.custoDepois));
        BaseDepreciacaoAposCustoMedio(*linha_, caso.controle, Decimal::Parse(QString::fromLatin1(caso.custoAntes)));
        EXPECT_EQ(Campo("VALOR_BASE_DEPRECIACAO_BEM")->AsDecimal(), Decimal::Parse(QString::fromLatin1(caso.baseEsperada)));
    }
}

TEST_F(PatrimonioTest, InstalmentValueHasThreePlaces)
{
    // 170 / 48 is 3.54166..., rounded up to 3.542 at the third place. A count of 0 gives a value
    // of 0 instead of a division by zero.
    EXPECT_EQ(ValorParcelaCiap(Decimal::Parse(u"170.00"), 48), Decimal::Parse(u"3.542"));
    EXPECT_EQ(ValorParcelaCiap(Decimal::Parse(u"100.00"), 10), Decimal::Parse(u"10.000"));
    EXPECT_EQ(ValorParcelaCiap(Decimal::Parse(u"100.00"), 0), Decimal());
}

TEST_F(PatrimonioTest, GeneratedInstalmentsAddUpToTheCredit)
{
    ItemEmEdicao();
    // Rounding makes 48 equal instalments overshoot: 48 x 3.542 = 170.016. The last one therefore
    // takes the remainder, as the next checks show: 47 x 3.542 = 166.474, and 170.000 - 166.474 =
    // 3.526.
    GeraParcelasCiap(8230, 48, Decimal::Parse(u"170.00"), ValorParcelaCiap(Decimal::Parse(u"170.00"), 48));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || ' ' || sum(valor)::numeric(15,3) || ' ' || min(numero_parcela) || '-' "
                                   "|| max(numero_parcela) FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 8230")),
              QStringLiteral("48 170.000 1-48"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor::numeric(15,3) FROM korva_mat.item_entrada_bem_ciap "
                                   "WHERE sequencial_item_entrada = 8230 AND numero_parcela = 48")),
              QStringLiteral("3.526"));
    ScriptedDialogs dialogs;
    // The check reads the stored instalments of item 8230 against the count of 48 and the credit
    // of 170.000 in the row, so it has to accept what the generator has just written.
    EXPECT_TRUE(ValidaSomaParcelaCiap(*linha_));
    // Made again, not added to.
    GeraParcelasCiap(8230, 10, Decimal::Parse(u"100.00"), Decimal::Parse(u"10.000"));
    // Had the earlier 48 been kept, the count would be 58.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 8230")),
              QStringLiteral("10"));
}

// One case of the instalment check: the stored instalments, the count typed into the item, and the
// message expected. The credit is not part of the case, because the test fixes it at 100.00.
struct CasoCiap {
    const char* caso;
    QStringList parcelas;
    int numeroParcelas;
    QString mensagem;  // empty: passes
    // GoogleTest finds this function by the type of its argument and prints the case name on a
    // failure instead of the raw bytes of the struct.
    friend void PrintTo(const CasoCiap& c, std::ostream* os) { *os << c.caso; }
};

// WithParamInterface is used rather than TestWithParam because PatrimonioTest already derives from
// the GoogleTest Test class, and TestWithParam would bring in that base a second time.
class ChecagemCiapTest : public PatrimonioTest, public ::testing::WithParamInterface<CasoCiap> {};

TEST_P(ChecagemCiapTest, InstalmentsAgreeWithCountAndCreditToFourPlaces)
{
    const CasoCiap& c = GetParam();
    ItemEmEdicao();
    // Replaces the 170.000 of the default row, so that the instalments in the cases can be read
    // against a round 100.
    Campo("VALOR_BASE_CIAP_BEM")->SetAsString(QStringLiteral("100.00"));
    Campo("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(c.numeroParcelas);
    Parcelas(8230, c.parcelas);
    ScriptedDialogs dialogs;
    EXPECT_EQ(ValidaSomaParcelaCiap(*linha_), c.mensagem.isEmpty());
    // A passing case must also stay silent, and a failing one must show exactly one message, so
    // the check has to stop at the first fault it finds.
    EXPECT_EQ(dialogs->Texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
}

INSTANTIATE_TEST_SUITE_P(
    Parcelas, ChecagemCiapTest,
    ::testing::Values(
        CasoCiap{"sum within the fourth place", {"50.00002", "50.00002"}, 2, {}},
        CasoCiap{"sum off at the fourth place",
                 {"50.00005", "50.00005"},
                 2,
                 QStringLiteral("A Soma das parcelas do CIAP (R$ 100,00) não confere com o valor do Crédito (R$ 100,00). "
                                "\rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!")},
        CasoCiap{"none generated",
                 {},
                 2,
                 QStringLiteral("As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba "
                                "Patrimônio!")},
        CasoCiap{"count differs",
                 {"100.00"},
                 2,
                 QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \rPor "
                                "favor, verifique na aba CIAP dentro da aba Patrimônio!")}));

TEST_F(PatrimonioTest, GeneratingInstalmentsNeedsCountAndCredit)
{
    ScriptedDialogs dialogs;
    // A null count and an empty text are both taken as no count; the credit is valid in these two
    // calls, so only the count can be at fault.
    EXPECT_FALSE(ValidaGerarParcelasCiap(QVariant(), QStringLiteral("10")));
    EXPECT_FALSE(ValidaGerarParcelasCiap(QStringLiteral(""), QStringLiteral("10")));
    // Here the count is valid, and a credit of 0 and a null credit are refused with the same
    // message.
    EXPECT_FALSE(ValidaGerarParcelasCiap(12, QStringLiteral("0")));
    EXPECT_FALSE(ValidaGerarParcelasCiap(12, QVariant()));
    EXPECT_TRUE(ValidaGerarParcelasCiap(12, QStringLiteral("0.01")));
    const QString sem = QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!");
    const QString zero = QStringLiteral("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!");
    // Five calls leave four messages, in the order of the calls, as the accepted 0.01 adds none.
    EXPECT_EQ(dialogs->Texts(), (QStringList{sem, sem, zero, zero}));
}

TEST_F(PatrimonioTest, InitialCodeOfAnotherItemOfTheCompanyIsRefused)
{
    // The three codes differ in who holds them: 700 belongs to another item of company 1, 701 to
    // company 2, and 702 to company 1 but to item 8230 itself. Only the first is a conflict for
    // item 8230 in company 1.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES
    (8240, 700, 1, 9999), (8241, 701, 2, 9999), (8242, 702, 1, 8230)
)SQL"));
    ScriptedDialogs dialogs;
    EXPECT_FALSE(ValidaCodigoBemInicial(QStringLiteral("700"), 1, 8230));
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("O Código do Bem informado já existe! Por favor verifique")});
    EXPECT_TRUE(ValidaCodigoBemInicial(QStringLiteral("701"), 1, 8230));  // another company's
    EXPECT_TRUE(ValidaCodigoBemInicial(QStringLiteral("702"), 1, 8230));  // the item's own
    // A null code passes: with nothing typed there is nothing to compare.
    EXPECT_TRUE(ValidaCodigoBemInicial(QString(), 1, 8230));
    // Still the one message of code 700, so none of the accepted codes showed anything.
    EXPECT_EQ(dialogs->Texts().size(), 1);
}

TEST_F(PatrimonioTest, AssetCodeIsHeldForTheTransactionThatTookIt)
{
    // The next code is one above the highest in use, 41 + 1 = 42. This insert is left uncommitted
    // on purpose, as the second half of the test depends on it.
    Executa(QStringLiteral("INSERT INTO korva_fis.bem (id_bem, codigo_bem) VALUES (8250, 41)"));
    EXPECT_EQ(ProximoCodigoBem().toInt(), 42);

    // Another clerk asking meanwhile waits for this transaction instead of
    // getting 42 too (it cannot see the uncommitted asset).
    PGconn* outro = korva::test::Connect();
    // The lock is held by this same test, which cannot release it while it waits for the answer.
    // Without a time limit the query would hang for good; with it, the wait ends in an error after
    // 300 ms.
    PQclear(PQexec(outro, "SET lock_timeout = '300ms'"));
    PGresult* r = PQexec(outro, "SELECT pkg_item_entrada.proximo_codigo_bem()");
    EXPECT_EQ(PQresultStatus(r), PGRES_FATAL_ERROR);
    // The exact state matters, since any other failure of the query would also give a fatal error.
    // The text belongs to the result, so it must be read before PQclear.
    EXPECT_STREQ(PQresultErrorField(r, PG_DIAG_SQLSTATE), "55P03");  // lock_not_available
    PQclear(r);
    PQfinish(outro);
}

TEST_F(PatrimonioTest, SavedItemHasOneAssetPerUnitWithSerialRows)
{
    // The assets are made by the database when the item row is inserted; no C++ function is called
    // in this test. Asset 900 is there to set the highest code in use.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa) VALUES (8260, 900, 1);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade_und,
    codigo_bem_inicial, descricao_bem, valor_unitario_item) VALUES (8261, 8210, 3, 500, 'TRATOR', 1000)
)SQL"));
    // Only the first unit takes the initial code. The others continue after the highest code in
    // use, which is 900, so they get 901 and 902 and not 501 and 502.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_bem || ':' || descricao, ',' ORDER BY codigo_bem) "
                                   "FROM korva_fis.bem WHERE sequencial_item_entrada = 8261")),
              QStringLiteral("500:TRATOR,901:TRATOR,902:TRATOR"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = 8261")),
              QStringLiteral("3"));
    // A smaller quantity drops the last assets with their rows.
    Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET quantidade_und = 1 WHERE sequencial_item_entrada = 8261"));
    // The asset that stays is the one under the initial code; 901 and 902 are gone.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_bem::text, ',') FROM korva_fis.bem WHERE sequencial_item_entrada = 8261")),
              QStringLiteral("500"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = 8261")),
              QStringLiteral("1"));
}

TEST_F(PatrimonioTest, InitialCodeHeldElsewhereMovesTheItemToTheNextFreeCode)
{
    // Code 600 is held by an asset of company 2, while the item is on note 8210 of company 1. The
    // trigger steps back all the same, so it looks across companies, unlike
    // ValidaCodigoBemInicial, which accepts a code held by another company.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES (8270, 600, 2, 9999);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade_und,
    codigo_bem_inicial, descricao_bem) VALUES (8271, 8210, 2, 600, 'PRENSA')
)SQL"));
    // The trigger made nothing under a code of another item.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fis.bem WHERE sequencial_item_entrada = 8271")),
              QStringLiteral("0"));
    // The argument is placed inside a larger select, and the closing -- turns whatever follows it
    // on that line into a comment. The row now comes from the stored item, not from literals.
    auto& item = Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8271 --"));
    QString codigo = QStringLiteral("600");
    platform::db::Transaction transacao(banco_);
    // The code is passed in and out: it enters as the taken 600 and comes back as 601, the highest
    // code plus one. The row in edit must get the same code, or the form would go on showing one
    // that belongs to another item.
    GerarBem(transacao, item, codigo);
    EXPECT_EQ(codigo, QStringLiteral("601"));
    EXPECT_EQ(item.FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"))->AsInteger(), 601);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_bem::text, ',' ORDER BY codigo_bem) FROM korva_fis.bem "
                                   "WHERE sequencial_item_entrada = 8271")),
              QStringLiteral("601,602"));
}

// The assets of a moved item are removed and made again under the free
// code, all or nothing: a refused new asset keeps the ones it had.
TEST_F(PatrimonioTest, RefusedNewAssetKeepsTheItemsEarlierAssets)
{
    // The insert of the item makes no assets, as 600 is taken, so asset 700 is given to it by
    // hand. It stands for what the item had before and is what a failed run must not lose.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES (8270, 600, 2, 9999);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade_und,
    codigo_bem_inicial, descricao_bem) VALUES (8271, 8210, 2, 600, 'PRENSA');
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada) VALUES (8279, 700, 2, 8271)
)SQL"));
    auto& item = Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8271 --"));
    QString codigo = QStringLiteral("600");
    {
        // The fault hits inserts only, so the removal of asset 700 can go through and the failure
        // comes at the new asset, the point where a half-done change would show. Being declared
        // before the transaction, the fault outlives it, as locals are destroyed in reverse order.
        korva::test::FalhaInjetada falha(banco_, QStringLiteral("korva_fis.bem"), QStringLiteral("TG_OP = 'INSERT'"));
        platform::db::Transaction transacao(banco_);
        EXPECT_THROW(GerarBem(transacao, item, codigo), platform::Exception);
    }
    // Read after the block, when the transaction has ended. Asset 700 is back, and the stored
    // initial code below is still 600, so neither half of the move was left behind.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_bem::text, ',' ORDER BY codigo_bem) FROM korva_fis.bem "
                                   "WHERE sequencial_item_entrada = 8271")),
              QStringLiteral("700"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_bem_inicial FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8271")),
              QStringLiteral("600"));
}

TEST_F(PatrimonioTest, UpdateReachesOnlyTheAssetOfTheInitialCode)
{
    // The asset with code 0 is there for the null case: a null initial code read as the number 0
    // would overwrite it. Code 801 checks that an update for 800 does not run on to the next
    // asset.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao) VALUES
    (8280, 0, 1, 'BEM ZERO'), (8281, 800, 1, 'ANTIGO'), (8282, 801, 1, 'OUTRO')
)SQL"));
    Linha(QStringLiteral("NULL::numeric codigo_bem_inicial, 'NOVO'::varchar descricao_bem, NULL::varchar complemento_bem, "
                         "NULL::numeric id_categoria_bem, NULL::numeric id_marca_bem, NULL::numeric id_modelo_bem, "
                         "10::numeric valor_unitario_item, NULL::numeric valor_base_depreciacao_bem, "
                         "NULL::numeric valor_depreciacao_acumulada, NULL::numeric vida_util_bem, "
                         "NULL::numeric taxa_depreciacao_bem, NULL::numeric codigo_objeto_custo_bem, "
                         "NULL::numeric id_local_bem, NULL::varchar responsavel_bem, NULL::varchar observacao_local_bem, "
                         "NULL::numeric valor_base_ciap_bem, NULL::numeric credita_pis, NULL::numeric aliquota_pis, "
                         "NULL::numeric credita_cofins, NULL::numeric aliquota_cofins, NULL::numeric numero_parcela_ciap_bem, "
                         "NULL::numeric valor_original_ciap_bem"));
    // With a null initial code the call must change nothing, although the row already carries the
    // new description.
    AtualizaDadosBemPatrimonio(*linha_, 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(descricao, ',' ORDER BY id_bem) FROM korva_fis.bem WHERE id_bem BETWEEN 8280 AND 8282")),
              QStringLiteral("BEM ZERO,ANTIGO,OUTRO"));
    // Now the code names asset 800 of company 1, and only its description becomes NOVO.
    Campo("CODIGO_BEM_INICIAL")->SetAsInteger(800);
    AtualizaDadosBemPatrimonio(*linha_, 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(descricao, ',' ORDER BY id_bem) FROM korva_fis.bem WHERE id_bem BETWEEN 8280 AND 8282")),
              QStringLiteral("BEM ZERO,NOVO,OUTRO"));
}

TEST_F(PatrimonioTest, LocationsMayNotPassThePurchaseQuantity)
{
    const QString passa =
        QStringLiteral("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ");
    // Equal amounts pass, 0 against 0 included. The last case is over by only 0.0001 and is
    // refused, so the comparison must not round to fewer than four places.
    const struct {
        const char* soma;
        const char* compra;
        bool aceita;
    } casos[] = {{"5", "4", false}, {"4", "4", true}, {"0", "0", true}, {"4.0001", "4", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.soma);
        // Made anew for each case, so that the texts compared are those of this case alone.
        ScriptedDialogs dialogs;
        EXPECT_EQ(ValidaSomaLocalizacao(Decimal::Parse(QString::fromLatin1(c.soma)), Decimal::Parse(QString::fromLatin1(c.compra))),
                  c.aceita);
        EXPECT_EQ(dialogs->Texts(), c.aceita ? QStringList() : QStringList{passa});
    }
    // For item 8290 the sum is 2 + 1.5 = 3.5; the 9 belongs to another item and must stay out.
    Executa(QStringLiteral("INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, quantidade) "
                           "VALUES (1, 8290, 2), (2, 8290, 1.5), (3, 8291, 9)"));
    EXPECT_EQ(SomaLocalizacaoBem(8290), Decimal::Parse(u"3.5"));
}

TEST_F(PatrimonioTest, AssetsTakeTheCostObjectsOfTheirLocationsInOrder)
{
    // Four assets without a cost object, against locations that ask for 3 and 0, three in all.
    // This leaves one asset over after the first location is filled.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8291, 'Abate', 1), (8292, 'Desossa', 1);
INSERT INTO korva_fis.bem (id_bem, codigo_bem, sequencial_item_entrada) VALUES
    (8293, 1, 8294), (8295, 2, 8294), (8296, 3, 8294), (8297, 4, 8294);
INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
    VALUES (1, 8294, 8291, 3), (2, 8294, 8292, 0)
)SQL"));
    platform::db::Transaction transacao(banco_);
    // The assets are served in the order of their ids. In the query below, an asset left without a
    // cost object would show as a dash, so the result also proves that all four got one.
    DistribuiBensNasLocalizacoes(transacao, 8294);
    // Three to the first; the second takes one although it asks for none.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(nvl(codigo_objeto_custo::text, '-'), ',' ORDER BY id_bem) "
                                   "FROM korva_fis.bem WHERE sequencial_item_entrada = 8294")),
              QStringLiteral("8291,8291,8291,8292"));
}

TEST_F(PatrimonioTest, CategoryTellsWhetherTheItemMakesAssets)
{
    EXPECT_TRUE(ControlePatrimonioDaCategoria(8201).GeraBens());
    // Category 8202 has the same control flag as 8201, so it is the operation R that keeps it from
    // making assets.
    EXPECT_FALSE(ControlePatrimonioDaCategoria(8202).GeraBens());
    EXPECT_EQ(ControlePatrimonioDaCategoria(8202).Operacao, QStringLiteral("R"));
    EXPECT_FALSE(ControlePatrimonioDaCategoria(901).GeraBens());
}

// Brand, model and place typed into the item: the key and description found,
// cleared when nothing is found; a model is found only within the item's brand.
class MarcaModeloLocalTest : public PatrimonioTest {
protected:
    void SetUp() override
    {
        PatrimonioTest::SetUp();
        // The two models share the code M1 and differ only in their brand, so a search by code
        // alone could not tell them apart.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES
    (8961, 'TMA', 'Marca A'), (8962, 'TMB', 'Marca B');
INSERT INTO korva_fis.modelo_bem (id_modelo_bem, codigo_modelo_bem, id_marca_bem, descricao) VALUES
    (8963, 'M1', 8961, 'Modelo A1'), (8964, 'M1', 8962, 'Modelo B1');
INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (8965, 'Pátio', NULL)
)SQL"));
        NovoItem();
    }

    // An item that already has a brand, model and place of its own.
    void NovoItem()
    {
        // Key 7 and the old texts match none of the seeded rows. After a call, a pair left alone,
        // a pair cleared and a pair found therefore all look different.
        ItemEmEdicao(QStringLiteral(", 7::numeric id_marca_bem, 'velha'::varchar codigo_marca_bem, "
                                    "'Velha'::varchar desc_marca_bem, 7::numeric id_modelo_bem, "
                                    "'velho'::varchar codigo_modelo_bem, 'Velho'::varchar desc_modelo_bem, "
                                    "7::numeric id_local_bem, 'Velho'::varchar desc_local"));
    }

    // Key and description joined by a bar, so that one comparison covers both; a cleared pair
    // reads as a lone bar.
    QString Estado(const char* id, const char* desc)
    {
        return Campo(id)->AsString() + QLatin1Char('|') + Campo(desc)->AsString();
    }
};

TEST_F(MarcaModeloLocalTest, BrandCodeGivesItsKeyAndDescription)
{
    // The spaces around TMB are dropped before the search. An unknown code clears key and
    // description, while an empty one leaves the old pair in place.
    const struct {
        const char* codigo;
        QString esperado;
    } casos[] = {
        {"TMA", QStringLiteral("8961|Marca A")},
        {" TMB ", QStringLiteral("8962|Marca B")},
        {"NAO", QStringLiteral("|")},          // unknown: both cleared
        {"", QStringLiteral("7|Velha")},       // empty: untouched
        {"' OR 1=1 --", QStringLiteral("|")},  // taken as a code, nothing more
    };
    for (const auto& caso : casos) {
        // Needed in every round, since the case before may have cleared or replaced the pair that
        // the empty code is expected to leave alone.
        NovoItem();
        Campo("CODIGO_MARCA_BEM")->SetAsString(QString::fromUtf8(caso.codigo));
        AplicaMarcaBem(*linha_);
        EXPECT_EQ(Estado("ID_MARCA_BEM", "DESC_MARCA_BEM"), caso.esperado) << caso.codigo;
    }
}

TEST_F(MarcaModeloLocalTest, ModelIsLookedUpWithinTheItemsBrand)
{
    // The brand is given by its key, as the search for a model uses ID_MARCA_BEM and not the
    // brand's code. A null pointer stands for an item without a brand.
    const struct {
        const char* marca;
        const char* codigo;
        QString esperado;
    } casos[] = {
        {"8961", "M1", QStringLiteral("8963|Modelo A1")},
        {"8962", "M1", QStringLiteral("8964|Modelo B1")},  // same code, other brand
        {"8961", "M9", QStringLiteral("|")},               // not a model of the brand
        {nullptr, "M1", QStringLiteral("7|Velho")},        // no brand: untouched
        {"8961", "", QStringLiteral("7|Velho")},           // empty code: untouched
    };
    for (const auto& caso : casos) {
        NovoItem();
        // NovoItem gives the item brand 7, so the case without a brand must clear the field and
        // not just skip it.
        if (caso.marca)
            Campo("ID_MARCA_BEM")->SetAsString(QString::fromLatin1(caso.marca));
        else
            Campo("ID_MARCA_BEM")->Clear();
        Campo("CODIGO_MODELO_BEM")->SetAsString(QString::fromLatin1(caso.codigo));
        AplicaModeloBem(*linha_);
        EXPECT_EQ(Estado("ID_MODELO_BEM", "DESC_MODELO_BEM"), caso.esperado) << caso.codigo;
    }
}

TEST_F(MarcaModeloLocalTest, PlaceGivesItsDescription)
{
    Campo("ID_LOCAL_BEM")->SetAsInteger(8965);
    AplicaLocalBem(*linha_);
    EXPECT_EQ(Campo("DESC_LOCAL")->AsString(), QStringLiteral("Pátio"));
    // No place 8999 was seeded, so the description of the place found before must not remain
    // beside a key it does not belong to.
    Campo("ID_LOCAL_BEM")->SetAsInteger(8999);
    AplicaLocalBem(*linha_);
    EXPECT_TRUE(Campo("DESC_LOCAL")->IsNull());
    // The step before emptied the description. It is filled again so that a null key, which must
    // leave it alone, can be told from an unknown key, which clears it.
    Campo("DESC_LOCAL")->SetAsString(QStringLiteral("Mantida"));
    Campo("ID_LOCAL_BEM")->Clear();
    AplicaLocalBem(*linha_);
    EXPECT_EQ(Campo("DESC_LOCAL")->AsString(), QStringLiteral("Mantida"));
}

}  // namespace
