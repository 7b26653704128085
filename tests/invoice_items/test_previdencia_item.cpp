// Social-security withholding of an item: the server's amounts, the totals,
// the tax type's rates and the process rows.
#include "src/invoice_items/PrevidenciaItem.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Column list for a one-row SELECT that stands in for the item. Each NULL carries a type, so the
// field exists with the right precision yet reads as empty. The goods, expenses and discount
// (1000.00, 50.00, 30.00) are the inputs of the base-filling test, and both release flags start at
// 0, so computed amounts may overwrite the withholdings.
const char* const kColunasPrevidencia =
    "CAST(:b AS numeric(15,2)) prev_base_calculo, NULL::numeric(7,2) prev_aliquota, "
    "NULL::numeric(15,2) prev_retencao_principal, NULL::numeric(15,2) prev_retencao_subcontratado, "
    "NULL::numeric(15,2) prev_valor_processo_principal, NULL::numeric(15,2) prev_total_principal, "
    "NULL::numeric(15,2) prev_base_15_anos, NULL::numeric(15,2) prev_base_20_anos, NULL::numeric(15,2) prev_base_25_anos, "
    "NULL::numeric(7,2) prev_aliquota_15_anos, NULL::numeric(7,2) prev_aliquota_20_anos, "
    "NULL::numeric(7,2) prev_aliquota_25_anos, NULL::numeric(15,2) prev_retencao_adicional, "
    "NULL::numeric(15,2) prev_valor_processo_adicional, NULL::numeric(15,2) prev_total_adicional, "
    "NULL::numeric(15,2) prev_total_geral, 0::numeric(1) libera_retencao_principal, "
    "0::numeric(1) libera_retencao_adicional, NULL::numeric codigo_tipo_imposto, "
    "NULL::varchar(100) descricao_tipo_imposto, 1000.00::numeric(15,2) valor_mercadoria, "
    "50.00::numeric(15,2) despesas_acessorias, 30.00::numeric(15,2) desconto_nota, "
    "0::numeric(1) nao_considera_desconto";

// Gives each test a fresh row in linha_ with empty withholding fields, plus the suppliers and tax
// types that the lookups read from the database.
class PrevidenciaTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The two suppliers differ only in previdencia_sobre_receita_bru, which picks between the
        // 11 and 3.5 rates. Type 8111 admits all categories, 8112 is admitted only through its row
        // for category 902, and 8113 has the withholding flag at 0.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, previdencia_sobre_receita_bru) VALUES
    (8101, 'Sobre folha', 0), (8102, 'Sobre receita bruta', 1);
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, reinf_retencao_previdenciaria,
    permitir_todas_categorias, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
    reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) VALUES
    (8111, 'INSS 11%', 1, 1, 1, 11, 3.5, 4, 3, 2, 0),
    (8112, 'Só categoria 902', 1, 1, 0, 11, 3.5, 0, 0, 0, 1),
    (8113, 'Sem retenção', 1, 0, 1, 11, 3.5, 0, 0, 0, 0);
INSERT INTO korva_fis.tipo_imposto_categoria_entrada (sequencial_categoria_entrada, codigo_tipo_imposto)
    VALUES (902, 8112)
)SQL"));
        // The replaced text must match the start of kColunasPrevidencia character for character;
        // otherwise the :b parameter would stay in the SQL. The base then starts as NULL like the
        // other amounts.
        QString colunas = QString::fromLatin1(kColunasPrevidencia);
        Linha(colunas.replace(QStringLiteral("CAST(:b AS numeric(15,2))"), QStringLiteral("NULL::numeric(15,2)")));
    }

    void Define(const char* campo, const char* valor) { Campo(campo)->SetAsString(QString::fromLatin1(valor)); }
    QString Texto(const char* campo) { return Campo(campo)->AsDecimalString(); }
};

TEST_F(PrevidenciaTest, TotalsSubtractSubcontractorsAndProcesses)
{
    Define("PREV_RETENCAO_PRINCIPAL", "110.00");
    Define("PREV_RETENCAO_SUBCONTRATADO", "10.00");
    Define("PREV_VALOR_PROCESSO_PRINCIPAL", "20.00");
    Define("PREV_RETENCAO_ADICIONAL", "6.00");
    Define("PREV_VALOR_PROCESSO_ADICIONAL", "1.50");
    // Called on its own, so the withholdings above are plain inputs. Principal: 110.00 - 10.00 -
    // 20.00 = 80.00. Additional: 6.00 - 1.50 = 4.50, with no subcontractor part. The grand total
    // is the sum of both, 84.50.
    CalculaTotaisPrevidencia(*linha_);
    EXPECT_EQ(Campo("PREV_TOTAL_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"80.00"));
    EXPECT_EQ(Campo("PREV_TOTAL_ADICIONAL")->AsDecimal(), Decimal::Parse(u"4.50"));
    EXPECT_EQ(Campo("PREV_TOTAL_GERAL")->AsDecimal(), Decimal::Parse(u"84.50"));
}

TEST_F(PrevidenciaTest, ServerAmountsFillTheItemUnlessReleased)
{
    Define("PREV_BASE_CALCULO", "1000.00");
    Define("PREV_ALIQUOTA", "11");
    Define("PREV_BASE_15_ANOS", "200.00");
    Define("PREV_ALIQUOTA_15_ANOS", "4");
    Define("PREV_BASE_25_ANOS", "100.00");
    Define("PREV_ALIQUOTA_25_ANOS", "2");
    // Principal: 1000.00 at 11% is 110.00. Additional: 200.00 at 4% plus 100.00 at 2% is 8.00 +
    // 2.00 = 10.00. The 20-year base and rate stay NULL and must count as nothing rather than
    // empty the sum.
    CalculaImpostosPrevidencia(*linha_);
    EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"110.00"));
    EXPECT_EQ(Campo("PREV_RETENCAO_ADICIONAL")->AsDecimal(), Decimal::Parse(u"10.00"));
    EXPECT_EQ(Campo("PREV_TOTAL_GERAL")->AsDecimal(), Decimal::Parse(u"120.00"));

    // A released amount stays as typed through later recalculations.
    Define("LIBERA_RETENCAO_PRINCIPAL", "1");
    Define("PREV_RETENCAO_PRINCIPAL", "99.99");
    // At 11% the doubled base would give 220.00, so finding 99.99 afterwards proves that the
    // amount was not recomputed. The total is still refreshed from the typed amount.
    Define("PREV_BASE_CALCULO", "2000.00");
    CalculaImpostosPrevidencia(*linha_);
    EXPECT_EQ(Campo("PREV_RETENCAO_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"99.99"));
    EXPECT_EQ(Campo("PREV_TOTAL_PRINCIPAL")->AsDecimal(), Decimal::Parse(u"99.99"));
}

// One lookup case. The rate is compared only when encontrado is true; a refused type is checked
// for NULL fields instead.
struct CasoTipo {
    const char* caso;
    int tipo;
    int categoria;
    int fornecedor;
    bool encontrado;
    const char* aliquota;  // PREV_ALIQUOTA after, "" when untouched
    // GoogleTest finds this friend by argument-dependent lookup and prints the case text instead
    // of the bytes of the struct.
    friend void PrintTo(const CasoTipo& c, std::ostream* os) { *os << c.caso; }
};

// Uses WithParamInterface because PrevidenciaTest already brings in ::testing::Test; TestWithParam
// would add a second copy of that base.
class TipoImpostoTest : public PrevidenciaTest, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(TipoImpostoTest, RatesComeFromTheAllowedType)
{
    const CasoTipo& c = GetParam();
    // Must exist before the lookup runs, so that the message it may show is captured here.
    ScriptedDialogs dialogs;
    Campo("CODIGO_TIPO_IMPOSTO")->SetAsInteger(c.tipo);
    const auto tipo = AplicaTipoImpostoPrevidencia(*linha_, c.categoria, c.fornecedor);
    EXPECT_EQ(tipo.Encontrado, c.encontrado);
    if (c.encontrado) {
        EXPECT_TRUE(dialogs->Texts().isEmpty());
        EXPECT_EQ(Campo("PREV_ALIQUOTA")->AsDecimal(), Decimal::Parse(QString::fromLatin1(c.aliquota)));
        // Empty bases read 0 and the amounts are computed.
        EXPECT_FALSE(Campo("PREV_BASE_CALCULO")->IsNull());
        EXPECT_FALSE(Campo("PREV_TOTAL_GERAL")->IsNull());
        EXPECT_FALSE(Campo("DESCRICAO_TIPO_IMPOSTO")->IsNull());
    } else {
        // The whole text is compared, including the carriage return and the space after it, and
        // exactly one message is expected.
        EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Código tipo imposto informado não foi encontrado.\r "
                                                               "Verifique o cadastro de Tipo Imposto!")});
        // Both fields were NULL before the call, so this shows that a refused type writes neither
        // a rate nor a description.
        EXPECT_TRUE(Campo("PREV_ALIQUOTA")->IsNull());
        EXPECT_TRUE(Campo("DESCRICAO_TIPO_IMPOSTO")->IsNull());
    }
}

// Neighbouring cases change one input at a time: the supplier for type 8111, the category for type
// 8112. Type 8113 admits all categories, so only its withholding flag can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Tipos, TipoImpostoTest,
    ::testing::Values(CasoTipo{"payroll supplier takes the principal rate", 8111, 901, 8101, true, "11"},
                      CasoTipo{"gross-revenue supplier takes the CPRB rate", 8111, 901, 8102, true, "3.5"},
                      CasoTipo{"type listed for the category", 8112, 902, 8101, true, "11"},
                      CasoTipo{"type allowed only for another category", 8112, 901, 8101, false, ""},
                      CasoTipo{"type without social-security withholding", 8113, 901, 8101, false, ""}));

TEST_F(PrevidenciaTest, ServiceTypeIsOfTheReinfClassification)
{
    // Replaces the row from SetUp with just these two columns. The description starts as 'x' so
    // that the lookup has to overwrite it to pass.
    Linha(QStringLiteral("100000003::numeric codigo_tipo_servico, 'x'::varchar(120) descricao_tipo_servico"));
    ScriptedDialogs dialogs;
    EXPECT_TRUE(AplicaTipoServicoPrevidencia(*linha_));
    EXPECT_EQ(Campo("DESCRICAO_TIPO_SERVICO")->AsString(), QStringLiteral("Construção civil"));
    // An unknown code returns false, shows one message and clears the description left by the
    // successful lookup.
    Campo("CODIGO_TIPO_SERVICO")->SetAsInteger(999);
    EXPECT_FALSE(AplicaTipoServicoPrevidencia(*linha_));
    EXPECT_TRUE(Campo("DESCRICAO_TIPO_SERVICO")->IsNull());
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Código tipo serviço informado não foi encontrado.")});
    // An empty code is accepted without a lookup error: the result is true and the message count
    // stays at 1.
    Campo("CODIGO_TIPO_SERVICO")->Clear();
    EXPECT_TRUE(AplicaTipoServicoPrevidencia(*linha_));
    EXPECT_EQ(dialogs->Texts().size(), 1);
}

TEST_F(PrevidenciaTest, TickedBoxFillsAnEmptyBaseLessTheDiscountUnlessIgnored)
{
    // Zero counts as an empty base. The fill is 1000.00 + 50.00 - 30.00 = 1020.00.
    Define("PREV_BASE_CALCULO", "0");
    PreencheBasePrevidencia(*linha_);
    EXPECT_EQ(Campo("PREV_BASE_CALCULO")->AsDecimal(), Decimal::Parse(u"1020.00"));

    // Back to zero first, because the 1020.00 just filled in would otherwise be kept. With the
    // discount ignored the result is 1000.00 + 50.00 = 1050.00.
    Define("PREV_BASE_CALCULO", "0");
    Define("NAO_CONSIDERA_DESCONTO", "1");
    PreencheBasePrevidencia(*linha_);
    EXPECT_EQ(Campo("PREV_BASE_CALCULO")->AsDecimal(), Decimal::Parse(u"1050.00"));

    // A base already there is kept.
    Define("PREV_BASE_CALCULO", "7.00");
    PreencheBasePrevidencia(*linha_);
    EXPECT_EQ(Campo("PREV_BASE_CALCULO")->AsDecimal(), Decimal::Parse(u"7.00"));
}

TEST_F(PrevidenciaTest, ProcessRowNeedsAValueAboveZero)
{
    // With a process number, zero and negative values are refused and 0.01 is the smallest amount
    // tried that passes. A null QVariant means no process, and then a zero value is allowed.
    const struct {
        QVariant processo;
        const char* valor;
        bool recusa;
    } casos[] = {{QStringLiteral("12345678901234567890"), "0", true},
                 {QStringLiteral("12345678901234567890"), "-1.00", true},
                 {QStringLiteral("12345678901234567890"), "0.01", false},
                 {QVariant(), "0", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        if (c.recusa) {
            // A plain try block is used because the message text is checked as well as the throw.
            // ADD_FAILURE marks a missing exception without ending the loop.
            try {
                ChecaProcessoPrevidencia(c.processo, Decimal::Parse(QString::fromLatin1(c.valor)));
                ADD_FAILURE() << "accepted";
            } catch (const platform::Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("O valor retido não foi informado"));
            }
        } else {
            EXPECT_NO_THROW(ChecaProcessoPrevidencia(c.processo, Decimal::Parse(QString::fromLatin1(c.valor))));
        }
    }
}

TEST_F(PrevidenciaTest, ProcessTotalIsOfTheItemAndKind)
{
    // Item 8150 has two 'P' rows and one 'A' row. The 100.00 of item 8151 would show up in the
    // total if the item filter were lost.
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, valor) VALUES
    (1, 8150, 'P', 12.50), (2, 8150, 'P', 7.50), (3, 8150, 'A', 3.00), (4, 8151, 'P', 100.00)
)SQL"));
    // Also fixes the mapping of RetornaTipoProcesso: true must select the 'P' rows (12.50 + 7.50 =
    // 20.00) and false the 'A' row (3.00).
    EXPECT_EQ(TotalProcessosPrevidencia(8150, RetornaTipoProcesso(true)), Decimal::Parse(u"20.00"));
    EXPECT_EQ(TotalProcessosPrevidencia(8150, RetornaTipoProcesso(false)), Decimal::Parse(u"3.00"));
    // An item with no process rows totals zero.
    EXPECT_EQ(TotalProcessosPrevidencia(8152, QStringLiteral("P")), Decimal());
}

}  // namespace
