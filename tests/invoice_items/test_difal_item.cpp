// DIFAL of an item: where its calculation form comes from, base and value
// through the database, and the split between the two states.
#include "src/invoice_items/DifalItem.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Checks a tax computed from two ICMS rates in three stages: the calculation functions alone, the
// lookup that picks the calculation form from database rows, and DifalItem writing its results
// into an item row. The fixtures build on one another, so the split tests reuse the lookup's
// supplier and material but switch the rules off to let the supplier's form decide. State passes
// through the test database and the current row, linha_, which must be built before a DifalItem is
// made on it.
struct CasoCalculo {
    const char* caso;
    const char* forma;
    // With 1, the typed base replaces the computed one; with 0 the typed base plays no part in the
    // expected result.
    int libera;
    const char* baseDigitada;
    const char *base, *valor;
    // GoogleTest finds this friend through argument-dependent lookup and prints the case's name in
    // its messages, instead of the bytes of the struct.
    friend void PrintTo(const CasoCalculo& c, std::ostream* os) { *os << c.caso; }
};

// WithParamInterface is added beside ItemFixture because the fixture already brings the test base
// class; TestWithParam would bring a second one.
class CalculoDifalTest : public ItemFixture, public ::testing::WithParamInterface<CasoCalculo> {};

TEST_P(CalculoDifalTest, BaseAndValueFrom12To18Percent)
{
    // The three functions are chained as an item would use them: the rate difference feeds the
    // base, and the computed base, not the expected one, feeds the value. An error in the base
    // therefore shows in both of the last checks.
    const auto& c = GetParam();
    const Decimal dif = CalculaDiferencialAliquota(D("18"), D("12"));
    EXPECT_EQ(dif, D("6"));
    const Decimal base = CalculaBaseDifal(QLatin1String(c.forma), D("1000.00"), dif, D("12"), D("18"), c.libera,
                                          D(c.baseDigitada));
    EXPECT_EQ(base, D(c.base));
    EXPECT_EQ(CalculaValorDifal(QLatin1String(c.forma), D("1000.00"), dif, D("12"), D("18"), base), D(c.valor));
}

// Single base: 1000.00 × 6 % = 60.00. Double base takes out the origin's 120.00 and puts the
// ending rate inside the base: 880.00 / 0.82 = 1073.17, then 18 % of that less 120.00 = 73.17. The
// released base gives 500.00 × 6 % = 30.00. An empty form counts as single, which matters because
// the lookup can return one.
INSTANTIATE_TEST_SUITE_P(Casos, CalculoDifalTest,
                         ::testing::Values(CasoCalculo{"single base", "U", 0, "0", "1000.00", "60.00"},
                                           CasoCalculo{"double base", "D", 0, "0", "1073.17", "73.17"},
                                           CasoCalculo{"released typed base", "U", 1, "500.00", "500.00", "30.00"},
                                           CasoCalculo{"empty form as single", "", 0, "0", "1000.00", "60.00"}));

TEST(DiferencialAliquota, IsTheAbsoluteDifference)
{
    // The lower rate comes first here, the reverse of the parameterized test, so a plain
    // subtraction would fail in one of the two.
    EXPECT_EQ(CalculaDiferencialAliquota(D("12"), D("18")), D("6"));
    EXPECT_EQ(CalculaDiferencialAliquota(D("0"), D("0")), D("0"));
}

// Category 901, from SP to MT, material 5 of NCM 71, supplier 61.
class FormaDifalTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The rules are switched on, but no source yields a form yet: the NCM holds 'D' with its
        // exception flag at 0, and the supplier's form is null. The configuration row may already
        // exist, hence the tolerant insert followed by an update that sets the values in either
        // case.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva.config_korva (id) VALUES (1) ON CONFLICT (id) DO NOTHING;
UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-01-01', ativa_nota_entrada_unificada = 1;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, possui_excecao_regra_difal,
    forma_calculo_difal) VALUES (71, '02013000', 0, 'D');
INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES (5, 'Carne', 71);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, forma_calculo_difal) VALUES (61, 'Frigorífico', NULL)
)SQL"));
    }

    // The arguments repeat the keys of the rows in SetUp and Regra, and the date falls after the
    // configured start of the rules. Changing one of them alone can stop a rule from matching.
    QString Forma(const char* cst = "000")
    {
        return RetornaFormaCalculoDifal(QLatin1String(cst), QStringLiteral("SP"), QStringLiteral("MT"), 61, 5, 901, 1,
                                        0, 71, 2102, QDate(2026, 3, 10));
    }
    // `natureza` goes into the statement as raw SQL text, so "NULL" is a real null and "1" a
    // number. `forma` is quoted here, and a null pointer stores a rule that matches but names no
    // form.
    void Regra(int id, const char* forma, const char* natureza = "NULL")
    {
        Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, "
                               "sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento, "
                               "difal_forma_calculo) VALUES (%1, 901, 'SP', 'MT', %2, %3)")
                    .arg(id)
                    .arg(QLatin1String(natureza), forma ? QStringLiteral("'%1'").arg(QLatin1String(forma))
                                                        : QStringLiteral("NULL")));
    }
};

TEST_F(FormaDifalTest, RuleThenNcmExceptionThenSupplierThenSingleBase)
{
    // With no rule, no active exception and no supplier form, the result is the default 'U'. Each
    // later step adds a stronger source with the opposite letter, so the result has to flip: the
    // exception's 'D' beats the supplier's 'U', then the rule's 'U' beats the exception.
    EXPECT_EQ(Forma(), QStringLiteral("U"));
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'U' WHERE codigo_fornecedor = 61"));
    Executa(QStringLiteral("UPDATE korva_fis.classificacao_fiscal SET possui_excecao_regra_difal = 1"));
    EXPECT_EQ(Forma(), QStringLiteral("D"));
    Regra(7201, "U");
    EXPECT_EQ(Forma(), QStringLiteral("U"));
}

TEST_F(FormaDifalTest, TheMoreSpecificRuleWins)
{
    // Both rules fit the call. The first leaves natureza_estabelecimento null and the second sets
    // it to 1, and the filled column decides.
    Regra(7201, "U");
    Regra(7202, "D", "1");
    EXPECT_EQ(Forma(), QStringLiteral("D"));
}

TEST_F(FormaDifalTest, RuleWithoutFormGivesTheEmptyForm)
{
    // The supplier's 'D' is there to show that a matching rule ends the search even when its own
    // form is null. The result is empty and does not fall through to the supplier.
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 61"));
    Regra(7201, nullptr);
    EXPECT_EQ(Forma(), QString());
}

TEST_F(FormaDifalTest, RulesSwitchedOffLeaveTheExceptionAndTheSupplier)
{
    Regra(7201, "U");
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 61"));
    // Either setting alone disables the rules: first the missing start date, then, with the date
    // restored, the unified entry flag at 0. Rule 7201 says 'U' throughout, so 'D' can only come
    // from the supplier.
    Executa(QStringLiteral("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL"));
    EXPECT_EQ(Forma(), QStringLiteral("D"));
    Executa(QStringLiteral("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-01-01', "
                           "ativa_nota_entrada_unificada = 0"));
    EXPECT_EQ(Forma(), QStringLiteral("D"));
}

// The "DIFAL" tab of an item worth 1000.00 whose supplier's form is given.
class PartilhaTest : public FormaDifalTest {
protected:
    // Call this before Difal(), which works on the row built here. The rates are spliced in as SQL
    // text, so "NULL" stands for a rate that was not filled in. The four result columns start at
    // 99, which makes a result of zero prove that the code wrote it.
    void Item(const char* forma, const char* destino, const char* interestadual, const char* partilha,
              const char* pobreza, const char* reducao = "0")
    {
        Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET forma_calculo_difal = '%1' WHERE codigo_fornecedor = 61")
                    .arg(QLatin1String(forma)));
        // Without the start date no rule applies, so the supplier's form set just above is the one
        // used.
        Executa(QStringLiteral("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL"));
        Linha(QStringLiteral("5::numeric codigo_material, 71::numeric id_classificacao_fiscal, "
                             "2102::numeric codigo_natureza_operacao, '000'::varchar codigo_situacao_tributaria, "
                             "1000.00::numeric(15,2) valor_mercadoria, 1000.00::numeric(15,2) base_calculo_icms, "
                             "%1::numeric(7,2) difal_aliquota_icms_destino, %2::numeric(7,2) difal_aliquota_interestadual, "
                             "%3::numeric(7,2) difal_percentual_partilha, %4::numeric(7,2) difal_percentual_pobreza, "
                             "%5::numeric(7,2) difal_aliquota_reducao_destino, "
                             "99::numeric(15,2) difal_base_icms_destino, 99::numeric(15,2) difal_valor_icms_destino, "
                             "99::numeric(15,2) difal_valor_icms_inicio, 99::numeric(15,2) difal_valor_combate_pobreza, "
                             "NULL::varchar forma_calculo_difal")
                 .arg(QLatin1String(destino), QLatin1String(interestadual), QLatin1String(partilha),
                      QLatin1String(pobreza), QLatin1String(reducao)));
    }
    DifalItem Difal()
    {
        DadosNotaItem nota;
        nota.Situacao = QStringLiteral("A");
        nota.UfClienteFornecedor = QStringLiteral("SP");
        nota.UfEmpresa = QStringLiteral("MT");
        nota.CodigoFornecedor = 61;
        nota.Categoria = 901;
        nota.DataEntrada = QDate(2026, 3, 10);
        return DifalItem(*linha_, nota);
    }
    Decimal Dec(const char* campo) { return Campo(campo)->AsDecimal(); }
};

TEST_F(PartilhaTest, DoubleBaseWithPovertyFund)
{
    // A null share counts as 100 %. The fund's 2 % joins the ending rate: 880.00 / 0.80 = 1100.00.
    // Then 20 % of 1100.00 less the origin's 120.00 is 100.00, and the fund's 20.00, which is 2 %
    // of 1000.00, comes off to leave 80.00.
    Item("D", "18", "12", "NULL", "2");
    EXPECT_TRUE(Difal().CalculaPartilhaDifal());
    EXPECT_EQ(Dec("DIFAL_PERCENTUAL_PARTILHA"), D("100"));
    EXPECT_EQ(Dec("DIFAL_BASE_ICMS_DESTINO"), D("1100.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_COMBATE_POBREZA"), D("20.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_ICMS_DESTINO"), D("80.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_ICMS_INICIO"), D("0.00"));
    EXPECT_EQ(Campo("FORMA_CALCULO_DIFAL")->AsString(), QStringLiteral("D"));
}

TEST_F(PartilhaTest, SingleBaseSharedBetweenTheStates)
{
    // The 6 % difference on 1000.00 is 60.00, shared 60/40 as 36.00 and 24.00. Unlike the double
    // base, the fund's 20.00 is not taken out of the ending state's part.
    Item("U", "18", "12", "60", "2");
    EXPECT_TRUE(Difal().CalculaPartilhaDifal());
    EXPECT_EQ(Dec("DIFAL_BASE_ICMS_DESTINO"), D("1000.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_ICMS_DESTINO"), D("36.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_ICMS_INICIO"), D("24.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_COMBATE_POBREZA"), D("20.00"));
}

TEST_F(PartilhaTest, SingleBaseWithReductionOfTheEndingState)
{
    // Reduced base 900.00: 18 % of it less the origin's 120.00.
    Item("U", "18", "12", "100", "0", "10");
    EXPECT_TRUE(Difal().CalculaPartilhaDifal());
    EXPECT_EQ(Dec("DIFAL_BASE_ICMS_DESTINO"), D("1000.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_ICMS_DESTINO"), D("42.00"));
    EXPECT_EQ(Dec("DIFAL_VALOR_COMBATE_POBREZA"), D("0"));
}

TEST_F(PartilhaTest, CombinedRateOf100OrMoreFallsBackToTheEndingRate)
{
    // j = 0.18: base 880.00 / 0.82.
    Item("D", "18", "12", "100", "90");
    EXPECT_TRUE(Difal().CalculaPartilhaDifal());
    EXPECT_EQ(Dec("DIFAL_BASE_ICMS_DESTINO"), D("1073.17"));
}

TEST_F(PartilhaTest, MissingEndingRateWarnsAndZeroesTheSplit)
{
    // A zero ending rate makes the call return false and show the message, yet the four amounts
    // are still overwritten with zero, so no stale 99 stays in the row.
    Item("D", "0", "12", "100", "2");
    ScriptedDialogs dialogs;
    EXPECT_FALSE(Difal().CalculaPartilhaDifal());
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!")});
    for (const char* campo : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                              "DIFAL_VALOR_COMBATE_POBREZA"})
        EXPECT_EQ(Dec(campo), Decimal()) << campo;
}

TEST_F(PartilhaTest, MissingInterstateRateZeroesWithoutWarning)
{
    // A zero interstate rate also clears the base but counts as success, so a caller that looks
    // only at the return value sees no difference from a computed split.
    Item("D", "18", "0", "100", "2");
    ScriptedDialogs dialogs;
    EXPECT_TRUE(Difal().CalculaPartilhaDifal());
    EXPECT_TRUE(dialogs->Texts().isEmpty());
    EXPECT_EQ(Dec("DIFAL_BASE_ICMS_DESTINO"), Decimal());
}

TEST_F(PartilhaTest, ItemDifalFromTheIcmsBaseAndTheRateDifference)
{
    // Called only for its side effects, the supplier's form 'D' and the rules switched off; the
    // row it builds is replaced by the next one.
    Item("D", "0", "0", "0", "0");
    // The item's own DIFAL fields, added to the row.
    Linha(QStringLiteral("5::numeric codigo_material, 71::numeric id_classificacao_fiscal, "
                         "2102::numeric codigo_natureza_operacao, '000'::varchar codigo_situacao_tributaria, "
                         "1000.00::numeric(15,2) valor_mercadoria, 1000.00::numeric(15,2) base_calculo_icms, "
                         "18::numeric(7,2) aliquota_icms_interno, 12::numeric(7,2) aliquota_estado_origem, "
                         "0::numeric(7,2) diferencial_aliquota, 0::numeric(15,2) base_diferencial_aliquota, "
                         "0::numeric(15,2) valor_diferencial_aliquota, 0::numeric(1) credita_diferencial_aliquota, "
                         "NULL::varchar forma_calculo_difal"));
    Executa(QStringLiteral("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal) "
                           "VALUES (1, 1)"));
    DadosNotaItem nota;
    nota.Situacao = QStringLiteral("A");
    nota.CodigoFornecedor = 61;
    nota.CodigoEmpresa = 1;
    DifalItem difal(*linha_, nota);
    difal.CalculaDiferencialAliquotaItem();
    EXPECT_EQ(Dec("DIFERENCIAL_ALIQUOTA"), D("6"));
    EXPECT_EQ(Campo("CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger(), 1);
    // The rate difference must be in the row before this call, which turns it into base and value.
    // The numbers match the double base case: 880.00 / 0.82 = 1073.17 and a value of 73.17.
    difal.RecalculaDifal(false);
    EXPECT_EQ(Dec("BASE_DIFERENCIAL_ALIQUOTA"), D("1073.17"));
    EXPECT_EQ(Dec("VALOR_DIFERENCIAL_ALIQUOTA"), D("73.17"));
}

TEST_F(PartilhaTest, ClosedInvoiceChangesNothing)
{
    // Rates of 18 and 12 would give a difference of 6, as in the test above. The zero that remains
    // shows that status "F" stops the calculation before it writes.
    Linha(QStringLiteral("18::numeric(7,2) aliquota_icms_interno, 12::numeric(7,2) aliquota_estado_origem, "
                         "0::numeric(7,2) diferencial_aliquota"));
    DadosNotaItem nota;
    nota.Situacao = QStringLiteral("F");
    DifalItem(*linha_, nota).CalculaDiferencialAliquotaItem();
    EXPECT_EQ(Dec("DIFERENCIAL_ALIQUOTA"), Decimal());
}

}  // namespace
