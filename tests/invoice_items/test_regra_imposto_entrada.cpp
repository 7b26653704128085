// Automatic entry tax rules: which rule a lookup picks, when the rules apply.
#include "src/invoice_items/RegraImpostoEntrada.h"

#include "tests/foundation/BancoDeTeste.h"

using namespace korva::itens_entrada;

namespace {

// Entry date passed to the rule lookups. The validity cases are set around it: the 9th lies just
// before, the 11th just after.
const QDate kEntrada(2026, 3, 10);

// Fixture with empty rule tables, so a lookup sees just the rules its test inserts and the tests
// can choose their rule keys freely.
class RegraImpostoEntradaTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // Classification ids 7 and 8 are stored again under fixed keys because rules and lookups
        // name them by id. Most lookups ask for 7, and 8 plays the other NCM.
        Sql(QStringLiteral(R"SQL(
DELETE FROM korva_fis.parametro_imp_ent_icms;
DELETE FROM korva_fis.parametro_imp_ent_ipi;
DELETE FROM korva_fis.parametro_imp_ent_piscofins;
DELETE FROM korva_fis.classificacao_fiscal;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (7, '02013000'), (8, '02023000');
)SQL"));
    }

    // Statements one per line end with a semicolon.
    void Sql(const QString& texto)
    {
        // Splits only where a semicolon ends a line, so a semicolon inside a line stays in its
        // statement. The text in SetUp gives five statements and an empty tail, which is skipped.
        // A last statement without a semicolon still runs.
        for (const QString& comando : texto.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty())
                Executa(comando);
    }

    // An ICMS rule of category 1 from MT to SP.
    void RegraIcms(int chave, const QString& natureza, const QString& enquadramento, const QString& ncm,
                   const QString& inicio = QStringLiteral("NULL"), const QString& fim = QStringLiteral("NULL"))
    {
        // The text arguments are pasted in unquoted, so a caller passes NULL, a number or a date
        // that carries its own quotes. CFOP 2101, CST '000' and rate 12 are fixed here, and the
        // layout test expects those same values.
        Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, "
                               "sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento, "
                               "enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, data_final, "
                               "codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) "
                               "VALUES (%1, 1, 'MT', 'SP', %2, %3, %4, %5, %6, 2101, '000', 12)")
                    .arg(chave)
                    .arg(natureza, enquadramento, ncm, inicio, fim));
    }

    // Looks up category 1, MT to SP, nature 2, framing 1 and NCM 7, and returns element 0, the key
    // of the chosen rule. With no rule the list is a single 0, so this gives 0.
    int Icms() { return RetornaRegraICMS(1, QStringLiteral("MT"), QStringLiteral("SP"), 2, 1, 7, kEntrada)[0].toInt(); }
};

// Rules are added from the weakest tier to the strongest and none is removed, so each lookup
// chooses among all the earlier ones. Rules 21 and 22 win over lower keys, which shows that the
// tier is weighed before the key.
TEST_F(RegraImpostoEntradaTest, IcmsTakesTheMostSpecificTier)
{
    RegraIcms(30, "NULL", "NULL", "NULL");  // tier 8
    // Nature 0 and framing 0 count as not set, like NULL: the rule still serves a lookup with
    // nature 2 and framing 1.
    RegraIcms(20, "0", "0", "7");           // tier 6: NCM
    EXPECT_EQ(Icms(), 20);
    RegraIcms(21, "2", "NULL", "NULL");     // tier 5: nature beats NCM
    EXPECT_EQ(Icms(), 21);
    RegraIcms(22, "2", "1", "7");           // tier 1: everything
    EXPECT_EQ(Icms(), 22);
}

// Each of the four rules misses the lookup in one point: 20 has nature 3, 21 has NCM 8, 22 starts
// from GO and 23 belongs to category 2.
TEST_F(RegraImpostoEntradaTest, IcmsRuleOfAnotherNatureStateOrNcmDoesNotServe)
{
    RegraIcms(20, "3", "NULL", "NULL");
    RegraIcms(21, "NULL", "NULL", "8");
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, "
                           "sequencial_categoria_entrada, uf_origem, uf_destino) VALUES (22, 1, 'GO', 'SP'), (23, 2, 'MT', 'SP')"));
    EXPECT_EQ(RetornaRegraICMS(1, QStringLiteral("MT"), QStringLiteral("SP"), 2, 1, 7, kEntrada), TRetornaRegra{0});
}

TEST_F(RegraImpostoEntradaTest, TiesInATierGoByRuleKey)
{
    // The higher key is stored first, so taking the first row inserted would give 41 and fail.
    RegraIcms(41, "2", "NULL", "NULL");
    RegraIcms(40, "2", "NULL", "NULL");
    EXPECT_EQ(Icms(), 40);
}

// The dates are SQL text for RegraIcms, either NULL or a literal with its quotes inside the
// string.
struct CasoVigencia {
    const char* caso;
    const char* inicio;
    const char* fim;
    bool vale;
    // GoogleTest finds this by argument type and prints the case's name instead of the bytes of
    // the struct.
    friend void PrintTo(const CasoVigencia& c, std::ostream* os) { *os << c.caso; }
};

class VigenciaTest : public RegraImpostoEntradaTest, public ::testing::WithParamInterface<CasoVigencia> {};

TEST_P(VigenciaTest, RuleValidOnTheEntryDay)
{
    // The rule matches on every other point and is the only one stored, so the dates alone decide
    // between 50 and 0.
    RegraIcms(50, "2", "1", "7", QString::fromLatin1(GetParam().inicio), QString::fromLatin1(GetParam().fim));
    EXPECT_EQ(Icms() == 50, GetParam().vale) << GetParam().caso;
}

// Both limits include their day and the hour does not count. A start at 18:00 on the 10th serves
// an entry on the 10th, which a comparison with midnight of that day would reject.
INSTANTIATE_TEST_SUITE_P(
    Datas, VigenciaTest,
    ::testing::Values(CasoVigencia{"open dates", "NULL", "NULL", true},
                      CasoVigencia{"ends on the entry day", "NULL", "'2026-03-10 23:59:00'", true},
                      CasoVigencia{"ended the day before", "NULL", "'2026-03-09'", false},
                      CasoVigencia{"starts on the entry day, late hour", "'2026-03-10 18:00'", "NULL", true},
                      CasoVigencia{"starts the day after", "'2026-03-11'", "NULL", false}));

TEST_F(RegraImpostoEntradaTest, FoundIcmsRuleFillsEveryElementInLayoutOrder)
{
    RegraIcms(22, "2", "1", "7");
    const TRetornaRegra regra = RetornaRegraICMS(1, QStringLiteral("MT"), QStringLiteral("SP"), 2, 1, 7, kEntrada);
    // An assert, not an expect: a lookup that finds nothing returns one element, and the indexes
    // below would run past its end.
    ASSERT_EQ(regra.size(), RegraIcmsElementos);
    EXPECT_EQ(regra[RegraIcmsCfop].toInt(), 2101);
    EXPECT_EQ(regra[RegraIcmsCst].toString(), QStringLiteral("000"));
    EXPECT_EQ(regra[RegraIcmsAliquota].toDouble(), 12);
    EXPECT_EQ(regra[RegraIcmsNcm].toInt(), 7);
    // RegraIcms stores no reduction, so the element comes back null. It still holds its place,
    // which keeps the indexes of the others fixed.
    EXPECT_TRUE(regra[RegraIcmsReducao].isNull());
    EXPECT_TRUE(RegraEncontrada(regra));
}

TEST_F(RegraImpostoEntradaTest, IpiOfAnotherSupplierServesWhenTheSupplierHasNone)
{
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, "
                           "sequencial_categoria_entrada, id_entidade, id_classificacao_fiscal, aliquota) VALUES "
                           "(1, 1, NULL, NULL, 0), (2, 1, 99, 7, 5)"));
    // Supplier 10 has no rule yet. Rule 2 belongs to supplier 99 but has NCM 7, and that beats
    // rule 1, which names neither.
    EXPECT_EQ(RetornaRegraIPI(1, 7, 10, kEntrada)[0].toInt(), 2);
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, "
                           "sequencial_categoria_entrada, id_entidade, id_classificacao_fiscal) VALUES (3, 1, 10, 7)"));
    // Rule 3 matches both supplier and NCM, so it now goes before rule 2.
    EXPECT_EQ(RetornaRegraIPI(1, 7, 10, kEntrada)[0].toInt(), 3);
    // NCM 8 fits neither rule 2 nor rule 3, which leaves the general rule 1.
    EXPECT_EQ(RetornaRegraIPI(1, 8, 10, kEntrada)[0].toInt(), 1);
    EXPECT_EQ(RetornaRegraIPI(1, 7, 10, kEntrada).size(), RegraIpiElementos);
}

TEST_F(RegraImpostoEntradaTest, PisCofinsTiers)
{
    // Rules 2, 3 and 4 share NCM 7 and differ in framing and entity. No lookup below asks for
    // framing 2 or entity 77, so rule 2 can be reached by its NCM only.
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
                           "sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, "
                           "id_classificacao_fiscal) VALUES "
                           "(1, 1, NULL, NULL, NULL), (2, 1, 2, 77, 7), (3, 1, NULL, 10, 7), (4, 1, 1, NULL, 7)"));
    // Rule 3 matches entity 10 here as well, so this also fixes that framing goes before entity.
    EXPECT_EQ(RetornaRegraPISCOFINS(1, 7, 1, 10, kEntrada)[0].toInt(), 4);  // framing, no entity
    EXPECT_EQ(RetornaRegraPISCOFINS(1, 7, 0, 10, kEntrada)[0].toInt(), 3);  // entity, no framing
    // Rules 2, 3 and 4 all have the NCM and none fits framing 3 or entity 55; the lowest key, 2,
    // is the one expected.
    EXPECT_EQ(RetornaRegraPISCOFINS(1, 7, 3, 55, kEntrada)[0].toInt(), 2);  // NCM alone
    EXPECT_EQ(RetornaRegraPISCOFINS(1, 8, 1, 10, kEntrada)[0].toInt(), 1);  // no NCM
    EXPECT_EQ(RetornaRegraPISCOFINS(1, 7, 1, 10, kEntrada).size(), RegraPisCofinsElementos);
}

TEST_F(RegraImpostoEntradaTest, NoRuleGivesOneElementZero)
{
    // SetUp left the rule tables empty and this test stores nothing, so all three lookups must
    // come back without a rule.
    for (const TRetornaRegra& regra :
         {RetornaRegraICMS(1, QStringLiteral("MT"), QStringLiteral("SP"), 2, 1, 7, kEntrada),
          RetornaRegraIPI(1, 7, 10, kEntrada), RetornaRegraPISCOFINS(1, 7, 1, 10, kEntrada)}) {
        EXPECT_EQ(regra, TRetornaRegra{0});
        EXPECT_FALSE(RegraEncontrada(regra));
    }
}

struct CasoUso {
    const char* caso;
    const char* inicio;  // the configuration's start date
    // Stored in the category: 1 marks it as a return, 0 does not.
    int devolucao;
    QDate entrada;
    bool usa;
    friend void PrintTo(const CasoUso& c, std::ostream* os) { *os << c.caso; }
};

class UsoRegrasTest : public RegraImpostoEntradaTest, public ::testing::WithParamInterface<CasoUso> {};

TEST_P(UsoRegrasTest, RulesServeFromTheirStartDayAndNeverAReturn)
{
    const CasoUso& c = GetParam();
    // SetUp does not clear category 901, so the row of an earlier case is deleted first. The
    // configuration row is inserted only when the table is empty, since the UPDATE would otherwise
    // change nothing.
    Sql(QStringLiteral("DELETE FROM korva_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = 901;\n"
                           "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, devolucao) "
                           "VALUES (901, %1);\n"
                           "INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);\n"
                           "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = %2")
                .arg(c.devolucao)
                .arg(QString::fromLatin1(c.inicio)));
    // Active depends on the start date alone: a start on the 11th or a return category still gives
    // true here and false on the next line. QByteArray makes this a comparison of text, not of
    // pointers.
    EXPECT_EQ(ImpostoEntradaAutomaticoAtivo(), QByteArray(c.inicio) != "NULL") << c.caso;
    EXPECT_EQ(UsaRegraImpostoAutomatico(901, c.entrada), c.usa) << c.caso;
}

INSTANTIATE_TEST_SUITE_P(
    Inicio, UsoRegrasTest,
    ::testing::Values(CasoUso{"off without a start date", "NULL", 0, kEntrada, false},
                      CasoUso{"on from its day", "'2026-03-10'", 0, kEntrada, true},
                      CasoUso{"not the day before", "'2026-03-11'", 0, kEntrada, false},
                      CasoUso{"never for a return", "'2026-01-01'", 1, kEntrada, false}));

}  // namespace
