// The mapping's view of the item subsystem's automatic entry tax rules.
#include "src/xml_import/RegrasImpostoEntradaItens.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using platform::Decimal;

namespace {

// Nine days after the start date that SetUp configures (2026-03-01), so lookups using it fall
// inside the period in which the rules apply.
const QDate kEntrada(2026, 3, 10);

class RegrasImpostoEntradaItensTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        // Must come first: the script below runs on banco_, which comes from the base fixture.
        BancoDeTeste::SetUp();
        // The three rule tables are emptied so that only the rows seeded here can match. The
        // config row is inserted only when the table has none, because the UPDATE after it would
        // otherwise change nothing and leave no start date.
        korva::xml::teste::ExecutaScript(banco_, QStringLiteral(R"SQL(
DELETE FROM korva_fis.parametro_imp_ent_icms;
DELETE FROM korva_fis.parametro_imp_ent_ipi;
DELETE FROM korva_fis.parametro_imp_ent_piscofins;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (9570, '02013000');
INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-03-01';
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, formato_icms_st_retido)
  VALUES (9571, 9572, 'SP', 'MT', 2101, '020', 12.5, 33.33, 2);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,
  id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) VALUES (9573, 9572, 9570, '049', 5);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES (9574, 9572, '50', 1.65, 7.6);
)SQL"));
    }

    // GoogleTest builds the fixture before calling SetUp, so this object exists before the rows it
    // is asked about.
    RegrasImpostoEntradaItens regras_;
};

}  // namespace

TEST_F(RegrasImpostoEntradaItensTest, SwitchAndStartDateAreTheConfigurations)
{
    EXPECT_TRUE(regras_.Ativas());
    EXPECT_EQ(regras_.Inicio(), QDate(2026, 3, 1));
    // The start date is inclusive: 1 March is in force, 28 February is not.
    EXPECT_TRUE(RegrasEmVigor(regras_, QDate(2026, 3, 1)));
    EXPECT_FALSE(RegrasEmVigor(regras_, QDate(2026, 2, 28)));
    // The same regras_ object must notice the change, so a start date remembered from the calls
    // above would fail here. Clearing the date is enough to switch the rules off.
    Executa(QStringLiteral("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL"));
    EXPECT_FALSE(regras_.Ativas());
}

TEST_F(RegrasImpostoEntradaItensTest, FoundRulesGiveTheirCodesAndExactRates)
{
    const RegraICMS icms = regras_.ICMS(9572, QStringLiteral("SP"), QStringLiteral("MT"), 0, 0, 0, kEntrada);
    EXPECT_EQ(icms.id, 9571);
    // The seed stores this code as the number 2101, but the mapping returns it as text.
    EXPECT_EQ(icms.cfop, QStringLiteral("2101"));
    // The leading zero is part of the code, so it has to stay text throughout.
    EXPECT_EQ(icms.cst, QStringLiteral("020"));
    // Expected rates are parsed from text, which keeps values such as 33.33 free of binary
    // floating-point rounding.
    EXPECT_EQ(icms.aliquota, Decimal::Parse(u"12.5"));
    EXPECT_EQ(icms.reducao, Decimal::Parse(u"33.33"));
    EXPECT_EQ(icms.formatoStRetido, Decimal::Parse(u"2"));

    const RegraIPI ipi = regras_.IPI(9572, 9570, 0, kEntrada);
    EXPECT_EQ(ipi.id, 9573);
    EXPECT_EQ(ipi.cst, QStringLiteral("049"));
    EXPECT_EQ(ipi.aliquota, Decimal::Parse(u"5"));

    const RegraPISCOFINS pis = regras_.PISCOFINS(9572, 0, 0, 0, kEntrada);
    EXPECT_EQ(pis.id, 9574);
    EXPECT_EQ(pis.cst, QStringLiteral("50"));
    EXPECT_EQ(pis.aliquotaPis, Decimal::Parse(u"1.65"));
    EXPECT_EQ(pis.aliquotaCofins, Decimal::Parse(u"7.6"));
}

TEST_F(RegrasImpostoEntradaItensTest, NoRuleGivesKeyZeroAndNothingElse)
{
    // Only the origin state differs from the lookup that finds rule 9571, so PR alone causes the
    // miss.
    const RegraICMS icms = regras_.ICMS(9572, QStringLiteral("PR"), QStringLiteral("MT"), 0, 0, 0, kEntrada);
    EXPECT_EQ(icms.id, 0);
    EXPECT_TRUE(icms.cfop.isEmpty());
    EXPECT_FALSE(icms.aliquota);
    // Here the category is the part that misses; classification 9570 does have a rule, under 9572.
    EXPECT_EQ(regras_.IPI(9999, 9570, 0, kEntrada).id, 0);
    // A 2020 date still finds the rule although the configured start is in 2026: the lookup does
    // not apply the start date, so callers need RegrasEmVigor for that.
    EXPECT_EQ(regras_.PISCOFINS(9572, 0, 0, 0, QDate(2020, 1, 1)).id, 9574) << "the rule has no validity dates";
}
