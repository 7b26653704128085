// ICMS relief of an item by calculation method: SUFRAMA and public body,
// benefits by taxation type, the adjustment code and a rate that cannot be
// grossed up.
#include "src/invoice_items/DesoneracaoItem.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// One row of the case table: the item and invoice going in, then the value, reason and code that
// must come out. Amounts are text because they are spliced into SQL and cast to numeric there,
// which keeps their decimals exact.
struct CasoDesoneracao {
    const char* caso;
    const char* metodo;
    const char* suframa;  // empty: none
    QDate validade;       // of the SUFRAMA registration (entry on 10/03/2026)
    int orgaoPublico;
    int exige;            // company demands a benefit (it holds one for CST 020)
    int tipo;             // taxation type of the CST
    int diferimento, tipoReducao;
    int resolucao;
    const char *aliquota, *base, *mercadoria, *reducao;
    // An empty text becomes NULL on the item, not an empty string.
    const char* codigoAntes;  // the item's adjustment code before
    // Expected: value, reason (0: none), code.
    const char* valor;
    // 7 comes with relief by the SUFRAMA rule, 8 with a public body that has no registration, 9
    // with a benefit. 3 is the reason the item already had, so it means untouched.
    int motivo;
    const char* codigo;
    // GoogleTest finds this through the argument's type and prints the case's name in a failure
    // instead of the bytes of the struct.
    friend void PrintTo(const CasoDesoneracao& c, std::ostream* os) { *os << c.caso; }
};

// Serves both the TEST_P and the TEST_F below. GetParam belongs in the TEST_P only, since a plain
// TEST_F has no parameter.
class DesoneracaoTest : public ItemFixture, public ::testing::WithParamInterface<CasoDesoneracao> {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The two adjustment codes share state and category and differ in finalidade. The cases
        // expect the one under 'ID', so MT99999999 turning up means that finalidade is no longer
        // told apart. The company starts without the demand for a benefit, and each test sets it
        // for itself.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva.config_korva (id) VALUES (1) ON CONFLICT (id) DO NOTHING;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, exige_beneficio_fiscal_icms) VALUES (72, 'Empresa', 0);
INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
    VALUES (72, '020', 'MT810001');
INSERT INTO korva_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, finalidade, sequencial_categoria_entrada,
    codigo_ajuste) VALUES (7201, 'MT', 'ID', 901, 'MT10000001'), (7202, 'MT', 'OU', 901, 'MT99999999')
)SQL"));
    }
};

TEST_P(DesoneracaoTest, ReliefByMethod)
{
    const auto& c = GetParam();
    Executa(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = '%1'").arg(QLatin1String(c.metodo)));
    Executa(QStringLiteral("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = %1 WHERE codigo_empresa = 72")
                .arg(c.exige));
    // The item starts with 55.00 and reason 3 so that two outcomes can be told apart: untouched
    // keeps both, cleared gives 0 and 0. The casts give the columns their types without a table
    // behind them. The first arg call fills %1 to %4 together, the next two fill %5 and %6.
    Linha(QStringLiteral("%1::numeric(7,2) aliquota_desoneracao, %2::numeric(15,2) base_calculo_icms, "
                         "%3::numeric(15,2) valor_mercadoria, %4::numeric(7,2) reducao_icms, "
                         "%5::numeric(1) possui_resolucao_icms_sefaz, 55.00::numeric(15,2) valor_desoneracao, "
                         "3::numeric(2) motivo_desoneracao_icms, %6::varchar cod_ajuste_icms_desonerado")
              .arg(QLatin1String(c.aliquota), QLatin1String(c.base), QLatin1String(c.mercadoria),
                   QLatin1String(c.reducao))
              .arg(c.resolucao)
              .arg(*c.codigoAntes ? QStringLiteral("'%1'").arg(QLatin1String(c.codigoAntes)) : QStringLiteral("NULL")));
    DadosNotaItem nota;
    nota.CodigoEmpresa = 72;
    nota.UfEmpresa = QStringLiteral("MT");
    nota.Categoria = 901;
    nota.DataEntrada = QDate(2026, 3, 10);
    nota.Suframa = QLatin1String(c.suframa);
    if (c.validade.isValid())
        nota.DataValidadeSuframa = c.validade;
    nota.OrgaoPublico = c.orgaoPublico;
    // The values go in by position: the taxation type comes last here, although the case lists it
    // before deferral and reduction.
    SituacaoIcmsItem situacao{QStringLiteral("020"), c.diferimento, c.tipoReducao, c.tipo};

    // True is expected also where the relief is cleared or left alone; false is what a refusal
    // returns, as in the last test.
    EXPECT_TRUE(CalculaDesoneracaoICMS(*linha_, nota, situacao));
    // Grossing up gives endless decimals, so seven places are compared: 1000.00 x 18 / 82 =
    // 219.51219512... becomes 219.5121951.
    EXPECT_EQ(Campo("VALOR_DESONERACAO")->AsDecimal().Round(7, platform::Rounding::HalfEven), D(c.valor));
    EXPECT_EQ(Campo("MOTIVO_DESONERACAO_ICMS")->AsInteger(), c.motivo);
    EXPECT_EQ(Campo("COD_AJUSTE_ICMS_DESONERADO")->AsString(), QLatin1String(c.codigo));
}

// The same day as the entry date set in the test, so a registration still counts on its last day.
const QDate kValida(2026, 3, 10);
const QDate kVencida(2026, 3, 9);

// By base, 1000.00 at 7 % gives 70.00 and 500.00 at 12 % gives 60.00. Grossed up, 18 % over the
// remaining 82 % gives 219.5121951, and a reduction of 33.33 % takes 73.1634146 of that. For a
// public body an expired registration still matters: the reason is 7, against 8 with no
// registration at all.
INSTANTIATE_TEST_SUITE_P(
    Casos, DesoneracaoTest,
    ::testing::Values(
        CasoDesoneracao{"M, valid SUFRAMA", "METODO_M", "200112345", kValida, 0, 0, 1, 0, 0, 0, "7", "1000.00",
                        "1000.00", "0", "", "70.00", 7, ""},
        // A day past its validity the registration no longer counts: the benefit rules decide.
        CasoDesoneracao{"M, SUFRAMA expired, benefit by base", "METODO_M", "200112345", kVencida, 0, 1, 1, 0, 0, 0, "7",
                        "1000.00", "1000.00", "0", "", "70.00", 9, ""},
        CasoDesoneracao{"M, SUFRAMA expired, no benefit", "METODO_M", "200112345", kVencida, 0, 0, 1, 0, 0, 0, "7",
                        "1000.00", "1000.00", "0", "", "0", 0, ""},
        CasoDesoneracao{"M, public body without SUFRAMA", "METODO_M", "", QDate(), 1, 0, 1, 0, 0, 0, "7", "1000.00",
                        "1000.00", "0", "", "70.00", 8, ""},
        CasoDesoneracao{"M, public body, expired SUFRAMA", "METODO_M", "200112345", kVencida, 1, 0, 1, 0, 0, 0, "7",
                        "1000.00", "1000.00", "0", "", "70.00", 7, ""},
        CasoDesoneracao{"E ignores SUFRAMA", "METODO_E", "200112345", kValida, 0, 0, 1, 0, 0, 0, "7", "1000.00",
                        "1000.00", "0", "", "0", 0, ""},
        CasoDesoneracao{"O with SUFRAMA: unchanged", "METODO_O", "200112345", kValida, 0, 1, 2, 0, 0, 1, "18",
                        "1000.00", "1000.00", "0", "", "55.00", 3, ""},
        CasoDesoneracao{"E, type 2, resolution: grossed up with code", "METODO_E", "", QDate(), 0, 1, 2, 0, 0, 1, "18",
                        "1000.00", "1000.00", "0", "", "219.5121951", 9, "MT10000001"},
        CasoDesoneracao{"E, type 2, no resolution: unchanged", "METODO_E", "", QDate(), 0, 1, 2, 0, 0, 0, "18",
                        "1000.00", "1000.00", "0", "", "55.00", 3, ""},
        CasoDesoneracao{"E, type 1, reduced", "METODO_E", "", QDate(), 0, 1, 1, 0, 1, 1, "18", "1000.00", "1000.00",
                        "33.33", "", "73.1634146", 9, "MT10000001"},
        CasoDesoneracao{"E, type 1, reduced without reduction: cleared", "METODO_E", "", QDate(), 0, 1, 1, 0, 1, 1,
                        "18", "1000.00", "1000.00", "0", "", "0", 0, ""},
        CasoDesoneracao{"E, type 1, deferred", "METODO_E", "", QDate(), 0, 1, 1, 1, 0, 1, "18", "1000.00", "1000.00",
                        "0", "", "219.5121951", 9, "MT10000001"},
        CasoDesoneracao{"M, type 1, no resolution: by base, code untouched", "METODO_M", "", QDate(), 0, 1, 1, 0, 0, 0,
                        "12", "500.00", "500.00", "0", "", "60.00", 9, ""},
        CasoDesoneracao{"the item's own code is kept", "METODO_E", "", QDate(), 0, 1, 2, 0, 0, 1, "18", "1000.00",
                        "1000.00", "0", "MT77777777", "219.5121951", 9, "MT77777777"},
        CasoDesoneracao{"company without the demand clears", "METODO_E", "", QDate(), 0, 0, 2, 0, 0, 1, "18",
                        "1000.00", "1000.00", "0", "", "0", 0, ""},
        CasoDesoneracao{"M, type 2, resolution: grossed up with code", "METODO_M", "", QDate(), 0, 1, 2, 0, 0, 1, "18",
                        "1000.00", "1000.00", "0", "", "219.5121951", 9, "MT10000001"},
        // H takes the SUFRAMA rule as M does, then the benefits as E does.
        CasoDesoneracao{"H, valid SUFRAMA", "METODO_H", "200112345", kValida, 0, 1, 2, 0, 0, 1, "7", "1000.00",
                        "1000.00", "0", "", "70.00", 7, ""},
        CasoDesoneracao{"H, no resolution: unchanged", "METODO_H", "", QDate(), 0, 1, 2, 0, 0, 0, "18", "1000.00",
                        "1000.00", "0", "", "55.00", 3, ""},
        CasoDesoneracao{"P without SUFRAMA: benefit rules", "METODO_P", "", QDate(), 0, 1, 2, 0, 0, 1, "18", "1000.00",
                        "1000.00", "0", "", "219.5121951", 9, "MT10000001"},
        CasoDesoneracao{"unknown method: unchanged", "OUTRO", "", QDate(), 0, 1, 2, 0, 0, 1, "18", "1000.00",
                        "1000.00", "0", "", "55.00", 3, ""}));

// Grossing up divides by what the rate leaves of 100 %, so a rate of 100 would mean dividing by
// zero.
TEST_F(DesoneracaoTest, RateOf100OrMoreIsRefused)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_E'"));
    Executa(QStringLiteral("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 72"));
    // Type 2 with a resolution under METODO_E is the combination that grosses up in the cases
    // above, so the rate of 100 comes into play.
    Linha(QStringLiteral("100::numeric(7,2) aliquota_desoneracao, 1000.00::numeric(15,2) base_calculo_icms, "
                         "1000.00::numeric(15,2) valor_mercadoria, 0::numeric(7,2) reducao_icms, "
                         "1::numeric(1) possui_resolucao_icms_sefaz, 55.00::numeric(15,2) valor_desoneracao, "
                         "3::numeric(2) motivo_desoneracao_icms, NULL::varchar cod_ajuste_icms_desonerado"));
    DadosNotaItem nota;
    nota.CodigoEmpresa = 72;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(CalculaDesoneracaoICMS(*linha_, nota, {QStringLiteral("020"), 0, 0, 2}));
    EXPECT_EQ(dialogs->Texts(),
              QStringList{QStringLiteral("A Alíquota de Desoneração deve ser menor que 100%. Por favor verifique!")});
    // A refusal leaves the item's earlier relief as it was, neither cleared nor recalculated.
    EXPECT_EQ(Campo("VALOR_DESONERACAO")->AsDecimal(), D("55.00"));
}

}  // namespace
