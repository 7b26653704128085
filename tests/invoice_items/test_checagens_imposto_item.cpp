// Checks of an item's tax codes: messages, results and what they do to the
// rate, value and release fields.
#include "src/invoice_items/ChecagensImpostoItem.h"

#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Gives the checks one row of literal values to work on, in place of a stored item. The amounts
// start above zero, so a check that zeroes a field can be told from one that leaves it, and the
// two helpers fill in the arguments most tests do not vary.
class ChecagensTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The casts give each field the type and scale it is tested with, such as four decimals
        // for the PIS and Cofins rates. LIBERADO starts at 1 so that clearing it is visible, and
        // DESCRICAO starts with a text that a check can replace or clear.
        Linha(QStringLiteral("12.00::numeric(7,2) icms, 120.00::numeric(15,2) valor_icms_nfe, "
                             "5.00::numeric(7,2) ipi, 5.00::numeric(15,2) valor_ipi_nfe, "
                             "1.65::numeric(9,4) pis, 16.50::numeric(15,2) valor_pis, "
                             "7.60::numeric(9,4) cofins, 76.00::numeric(15,2) valor_cofins, "
                             "1::numeric(1) liberado, 'x'::varchar descricao"));
    }

    // The defaults describe an ordinary invoice: no transfer, a category without ST refund and no
    // controls on screen. The flag gravacao tells a check made at save from one made while typing,
    // and the rules differ between the two.
    bool Icms(const QString& cst, bool gravacao, double transferencia = 0, const QString& categoria = QStringLiteral("901"),
              platform::ui::DBCheckBox* caixa = nullptr, QWidget* edit = nullptr)
    {
        return ValidaTributacaoICMS(cst, gravacao, CampoImposto(Campo("ICMS"), edit), transferencia,
                                    Campo("VALOR_ICMS_NFE"), caixa, categoria, 0);
    }
    bool PisCofins(const QString& cst, bool gravacao)
    {
        return ValidaTributacaoPISCOFINS(cst, gravacao, Campo("PIS"), Campo("VALOR_PIS"), Campo("COFINS"),
                                         Campo("VALOR_COFINS"), nullptr, nullptr);
    }
};

TEST_F(ChecagensTest, UnknownIcmsSituationIsRefusedAndTouchesNothing)
{
    ScriptedDialogs dialogs;
    EXPECT_FALSE(Icms(QStringLiteral("999"), false));
    EXPECT_EQ(dialogs->Texts(),
              QStringList{QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!")});
    EXPECT_EQ(Num("ICMS"), 12);
    EXPECT_EQ(Num("VALOR_ICMS_NFE"), 120);
}

// One row of the table: the arguments, the rate and value before the check, then the messages and
// the two fields expected after it. GoogleTest finds PrintTo through the type and so names a
// failing case by its description.
struct CasoIcms {
    const char* caso;
    const char* cst;
    bool gravacao;
    double transferencia;
    const char* categoria;
    double aliquota, valor;  // before
    QStringList mensagens;
    double aliquotaDepois, valorDepois;
    friend void PrintTo(const CasoIcms& c, std::ostream* os) { *os << c.caso; }
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class ChecagemIcmsTest : public ChecagensTest, public ::testing::WithParamInterface<CasoIcms> {};

TEST_P(ChecagemIcmsTest, MessagesAndFields)
{
    const CasoIcms& c = GetParam();
    Campo("ICMS")->SetAsFloat(c.aliquota);
    Campo("VALOR_ICMS_NFE")->SetAsFloat(c.valor);
    ScriptedDialogs dialogs;
    // The result is true in every case, including those with a message: for ICMS a zero rate or
    // value at save warns but does not refuse. The IPI and PIS/Cofins checks return false for a
    // zero rate at save.
    EXPECT_TRUE(Icms(QString::fromLatin1(c.cst), c.gravacao, c.transferencia, QString::fromLatin1(c.categoria)));
    EXPECT_EQ(dialogs->Texts(), c.mensagens);
    EXPECT_EQ(Num("ICMS"), c.aliquotaDepois);
    EXPECT_EQ(Num("VALOR_ICMS_NFE"), c.valorDepois);
}

const QString kAliquotaZero = QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
const QString kValorZero = QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!");

// With rate and value both zero, only the rate is reported, so one pass gives at most one message.
// For an untaxed code the moment matters: 040 turns 12 and 120 into zeros while typing, keeps them
// at save on an ordinary invoice, and zeroes them at save on a transfer, where 090 is the code
// that keeps them. Category 902 silences the messages, while the text "abc" is treated like 901.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemIcmsTest,
    ::testing::Values(
        CasoIcms{"taxed, rate 0 at save: only the rate message", "000", true, 0, "901", 0, 0, {kAliquotaZero}, 0, 0},
        CasoIcms{"taxed, value 0 at save", "000", true, 0, "901", 12, 0, {kValorZero}, 12, 0},
        CasoIcms{"deferred: no value message", "051", true, 0, "901", 12, 0, {}, 12, 0},
        CasoIcms{"ST refund category: no messages", "000", true, 0, "902", 0, 0, {}, 0, 0},
        CasoIcms{"taxed while typing: no messages", "000", false, 0, "901", 0, 0, {}, 0, 0},
        CasoIcms{"untaxed while typing: zeroed", "040", false, 0, "901", 12, 120, {}, 0, 0},
        CasoIcms{"untaxed at save on an ordinary invoice: kept", "040", true, 0, "901", 12, 120, {}, 12, 120},
        CasoIcms{"090 on a transfer keeps rate and value", "090", true, 1, "901", 12, 120, {}, 12, 120},
        CasoIcms{"another untaxed CST on a transfer is zeroed at save", "040", true, 1, "901", 12, 120, {}, 0, 0},
        CasoIcms{"category not a number reads as no refund", "000", true, 0, "abc", 0, 0, {kAliquotaZero}, 0, 0}));

TEST_F(ChecagensTest, TransferBoxEnabledOnlyFor090)
{
    platform::ui::DBCheckBox caixa;
    // The box is bound to LIBERADO, so its state can be followed through the row. The edit is
    // bound to no field, since only whether it is enabled matters here.
    caixa.SetDataSource(&fonte_);
    caixa.SetDataField(QStringLiteral("LIBERADO"));
    caixa.SetValueChecked(QStringLiteral("1"));
    caixa.SetValueUnchecked(QStringLiteral("0"));
    platform::ui::DBEdit edit;
    // 090 has to be checked first. LIBERADO starts at 1 and this call must leave it so; the next
    // one, with 040, disables both controls and writes 0 to the field.
    ASSERT_TRUE(Icms(QStringLiteral("090"), true, 1, QStringLiteral("901"), &caixa, &edit));
    EXPECT_TRUE(caixa.isEnabled());
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(Num("LIBERADO"), 1);
    ASSERT_TRUE(Icms(QStringLiteral("040"), true, 1, QStringLiteral("901"), &caixa, &edit));
    EXPECT_FALSE(caixa.isEnabled());
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(Num("LIBERADO"), 0);
}

// Covers the three outcomes for IPI: an exit code is refused even while typing, a taxed code with
// rate zero is refused at save, and an untaxed code is accepted with its rate and value zeroed.
// Each refusal has its own dialogs object, so its list holds that one message.
TEST_F(ChecagensTest, IpiChecks)
{
    {
        ScriptedDialogs dialogs;
        EXPECT_FALSE(ValidaTributacaoIPI(QStringLiteral("50"), false, Campo("IPI"), Campo("VALOR_IPI_NFE"), nullptr));
        EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Código Situação Tributária de IPI informado não é de "
                                                               "operações de entrada. Por Favor verifique!")});
    }
    {
        Campo("IPI")->SetAsFloat(0);
        ScriptedDialogs dialogs;
        EXPECT_FALSE(ValidaTributacaoIPI(QStringLiteral("00"), true, Campo("IPI"), Campo("VALOR_IPI_NFE"), nullptr));
        EXPECT_EQ(dialogs->Texts(),
                  QStringList{QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!")});
    }
    // Puts the rate back above zero, so that the zero found below can only come from the check of
    // 03.
    Campo("IPI")->SetAsFloat(5);
    EXPECT_TRUE(ValidaTributacaoIPI(QStringLiteral("03"), false, Campo("IPI"), Campo("VALOR_IPI_NFE"), nullptr));
    EXPECT_EQ(Num("IPI"), 0);
    EXPECT_EQ(Num("VALOR_IPI_NFE"), 0);
}

struct CasoPisCofins {
    const char* caso;
    const char* cst;
    bool gravacao;
    bool resultado;
    QStringList mensagens;
    bool zerados;
    friend void PrintTo(const CasoPisCofins& c, std::ostream* os) { *os << c.caso; }
};

class ChecagemPisCofinsTest : public ChecagensTest, public ::testing::WithParamInterface<CasoPisCofins> {};

TEST_P(ChecagemPisCofinsTest, ResultMessagesAndFields)
{
    const CasoPisCofins& c = GetParam();
    ScriptedDialogs dialogs;
    EXPECT_EQ(PisCofins(QString::fromLatin1(c.cst), c.gravacao), c.resultado);
    EXPECT_EQ(dialogs->Texts(), c.mensagens);
    // No field is negative, so a sum of zero means that all four were cleared; one left over would
    // show. Untouched they add up to 1.65 + 16.50 + 7.60 + 76.00 = 101.75. A sum above zero proves
    // only that not all were cleared.
    const double soma = Num("PIS") + Num("VALOR_PIS") + Num("COFINS") + Num("VALOR_COFINS");
    EXPECT_EQ(soma == 0, c.zerados);
}

// A refused code leaves the fields filled, whether it comes with a message, as 01 and 77 do, or
// without one, as 98 does. The caller therefore cannot take silence for acceptance and has to look
// at the result. Unlike ICMS code 040 on an ordinary invoice, 73 has its fields zeroed at save as
// well.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemPisCofinsTest,
    ::testing::Values(
        CasoPisCofins{"taxed", "50", true, true, {}, false},
        CasoPisCofins{"type 2 zeroes the four fields", "70", false, true, {}, true},
        CasoPisCofins{"rate-zero flag zeroes them", "73", true, true, {}, true},
        CasoPisCofins{"type 3 is taxable", "60", true, true, {}, false},
        CasoPisCofins{"exit operation",
                      "01",
                      false,
                      false,
                      {QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de "
                                      "entrada. Por Favor verifique!")},
                      false},
        CasoPisCofins{"unknown",
                      "77",
                      false,
                      false,
                      {QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!")},
                      false},
        CasoPisCofins{"another type is refused without a word while typing", "98", false, false, {}, false},
        CasoPisCofins{"another type is refused without a word at save", "98", true, false, {}, false}));

TEST_F(ChecagensTest, PisCofinsZeroRateAtSave)
{
    // PIS keeps its 1.65, so one zero rate of the two is enough for the refusal.
    Campo("COFINS")->SetAsFloat(0);
    ScriptedDialogs dialogs;
    EXPECT_FALSE(PisCofins(QStringLiteral("50"), true));
    EXPECT_EQ(dialogs->Texts(),
              QStringList{QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!")});
}

TEST_F(ChecagensTest, CfopOfEntryOnly)
{
    ScriptedDialogs dialogs;
    EXPECT_TRUE(ValidaCFOPEntrada(1102));
    EXPECT_FALSE(ValidaCFOPEntrada(5102));
    EXPECT_FALSE(ValidaCFOPEntrada(9999));
    // Three calls but two messages: 1102 passes in silence, 5102 exists but is an exit code, and
    // 9999 is reported as not valid at all. The space at the end of the first text is part of the
    // comparison.
    EXPECT_EQ(dialogs->Texts(), (QStringList{QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "),
                                             QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!")}));
}

TEST_F(ChecagensTest, CreditTypeAndBaseMustBeLinkedToTheCfop)
{
    ScriptedDialogs dialogs;
    // The check also fills the field it is given: a permitted pair writes the description of the
    // credit type, and a refused one clears it, so no description of an earlier choice stays
    // beside a refused code.
    EXPECT_TRUE(ValidaTipoCreditoCFOP(Campo("DESCRICAO"), 1102, 1));
    EXPECT_EQ(Campo("DESCRICAO")->AsString(), QStringLiteral("Alíquota básica"));
    EXPECT_FALSE(ValidaTipoCreditoCFOP(Campo("DESCRICAO"), 1102, 2));
    EXPECT_TRUE(Campo("DESCRICAO")->IsNull());
    EXPECT_TRUE(ValidaBaseCreditoCFOP(Campo("DESCRICAO"), 1102, 1));
    // The link belongs to the exact CFOP: base 1 is accepted for 1102 and refused for 2102, and
    // the message names the CFOP that was asked about.
    EXPECT_FALSE(ValidaBaseCreditoCFOP(Campo("DESCRICAO"), 2102, 1));
    EXPECT_EQ(dialogs->Texts(), (QStringList{QStringLiteral("Tipo de Crédito não permitido para o CFOP 1102! "),
                                             QStringLiteral("Base de Crédito não permitido para o CFOP 2102! ")}));
}

TEST_F(ChecagensTest, IndividualSupplierNeedsASituationThatAllowsIt)
{
    // Suppliers are deleted before the entities they point to and inserted after them, the order a
    // foreign key between them would need. 801 is an individual (F) and 802 a company (J).
    Sql(QStringLiteral(R"SQL(DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor IN (801, 802);
DELETE FROM korva_ven.entidade WHERE id_entidade IN (801, 802);
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade) VALUES (801, 'F'), (802, 'J');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (801, 'Pessoa', 801), (802, 'Empresa', 802)
)SQL"));
    ScriptedDialogs dialogs;
    // A refusal needs all of it together: a known code, no allowance on it, and a supplier who is
    // an individual. Each later call changes one of these and passes, including supplier 999, who
    // is not inserted here, and code 77, which the PIS/Cofins check above refuses by itself.
    EXPECT_FALSE(ValidaPISCOFINSPessoaFisica(QStringLiteral("70"), 801));  // allowance empty
    EXPECT_TRUE(ValidaPISCOFINSPessoaFisica(QStringLiteral("70"), 802));
    EXPECT_TRUE(ValidaPISCOFINSPessoaFisica(QStringLiteral("50"), 801));
    EXPECT_TRUE(ValidaPISCOFINSPessoaFisica(QStringLiteral("70"), 999));
    EXPECT_TRUE(ValidaPISCOFINSPessoaFisica(QStringLiteral("77"), 801));  // a code without a row
    // Stops here if the count differs, since front() below needs a text to read. Only the
    // beginning, up to the carriage return, is compared.
    ASSERT_EQ(dialogs->Texts().size(), 1);
    EXPECT_TRUE(dialogs->Texts().front().startsWith(
        QStringLiteral("Situação Tributária 70 de Pis/Cofins não permitida para pessoa física!\r")));
}

// Needs no fixture, since the calculation works on its arguments alone. Both results start at -1,
// which shows that they are overwritten and not added to.
TEST(CalculaIcmsDesoneradoTest, ReliefOfTheRate)
{
    double icms = -1, desonerado = -1;
    // 1000 at 18% is 180.00; relief of 10% of that is 18.00, which leaves 162.00 to pay.
    CalculaIcmsDesonerado(icms, desonerado, 1000, 18, 10);
    EXPECT_DOUBLE_EQ(icms, 162.00);
    EXPECT_DOUBLE_EQ(desonerado, 18.00);
    // Both amounts are rounded to cents. 333.33 at 17% is 56.6661, and 33.33% of it is 18.8868,
    // rounded to 18.89. The two results add up to 56.67, the full tax rounded.
    CalculaIcmsDesonerado(icms, desonerado, 333.33, 17, 33.33);
    EXPECT_DOUBLE_EQ(icms, 37.78);     // 37.7795...
    EXPECT_DOUBLE_EQ(desonerado, 18.89);
}

}  // namespace
