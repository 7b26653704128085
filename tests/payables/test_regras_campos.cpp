// What leaving the detail's fields does to the title row.
#include "tests/payables/TituloPagarFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/payables/RegrasCamposTitulo.h"
#include "src/records/payables/RegrasTituloPagar.h"

using namespace teste_titulo_pagar;
using namespace korva::titulo_pagar;
using korva::registros::pagar::NormalizaNumeroTitulo;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Calls the title's field rules directly and checks the row they leave behind, with no window
// involved. Apart from the number test, each case starts with title 5 opened and in edit mode,
// sets fields through Campo and passes the row to a rule as T(). The rules either work out
// amounts, clear fields that exclude each other, or refuse a supplier or company by raising an
// exception. Nothing is posted, so the checks read the pending values of the edited row.
TEST(NumeroTitulo, NormalizaSimbolosEAcentos)
{
    // Listed symbols become a dot and accented vowels lose their accent, while Ç, Ñ, the hyphen
    // and the slash stay: AÇÃO$1 gives AÇAO.1.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("AÇÃO$1"), QStringLiteral("AÇAO.1")},
        {QStringLiteral("a@b^c`d~eªf´gºh"), QStringLiteral("a.b.c.d.e.f.g.h")},
        {QStringLiteral("ÀÉÎÕÜàéîõü"), QStringLiteral("AEIOUaeiou")},
        {QStringLiteral("ÑñÇç-123/4"), QStringLiteral("ÑñÇç-123/4")},
    };
    for (const auto& [digitado, gravado] : casos)
        EXPECT_EQ(NormalizaNumeroTitulo(digitado), gravado) << digitado.toStdString();
}

class RegrasCamposTest : public ListaFixture {
protected:
    void SetUp() override
    {
        ListaFixture::SetUp();
        // The amounts below rest on this value of 1500 and this interest of 12.
        GravaTitulo(5, "DATE '2024-05-20'", "NULL", "valor = 1500, valor_juros = 12");
        Abre("S", "S", "S", 5);
        // The fields can be set only while the row is being edited, so this must follow the
        // opening of the title.
        q_->Edit();
    }
};

TEST_F(RegrasCamposTest, MultaEMoraPelosPercentuais)
{
    // 2% of 1500 is 30.00.
    Campo("JUROS_MULTA")->SetAsInteger(2);
    AplicaPercentualMulta(T());
    EXPECT_EQ(Campo("MULTA")->AsDecimal(), Decimal::Parse(u"30.00"));

    // 0.033% of 1500 is 0.495; the daily amount keeps its third decimal and is not rounded to
    // cents. The fixed interest of 12 is cleared.
    Campo("JUROS_MORA")->SetAsDecimal(Decimal::Parse(u"0.033"));
    AplicaPercentualMora(T());
    EXPECT_EQ(Campo("MORA_DIARIA")->AsDecimal(), Decimal::Parse(u"0.495"));
    EXPECT_EQ(Campo("VALOR_JUROS")->AsDecimal(), Decimal(0));
}

TEST_F(RegrasCamposTest, JurosEMoraSeExcluem)
{
    // The opposite direction: applying the fixed interest clears both the daily amount and its
    // percentage.
    Campo("MORA_DIARIA")->SetAsInteger(3);
    Campo("JUROS_MORA")->SetAsInteger(1);
    AplicaValorJuros(T());
    EXPECT_EQ(Campo("MORA_DIARIA")->AsDecimal(), Decimal(0));
    EXPECT_EQ(Campo("JUROS_MORA")->AsDecimal(), Decimal(0));
    EXPECT_EQ(Campo("VALOR_JUROS")->AsDecimal(), Decimal(12));
}

TEST_F(RegrasCamposTest, DescontoFixoEDiarioSeExcluem)
{
    Campo("DESCONTO")->SetAsInteger(50);
    Campo("DATA_DESCONTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 15), QTime()));
    Campo("DESCONTO_DIARIO")->SetAsInteger(2);
    AplicaDescontoDiario(T());
    EXPECT_EQ(Campo("DESCONTO")->AsDecimal(), Decimal(0));
    EXPECT_TRUE(Campo("DATA_DESCONTO")->IsNull());

    // The daily discount of 2 is still on the row, so this shows the exclusion working the other
    // way.
    Campo("DESCONTO")->SetAsInteger(40);
    EXPECT_TRUE(AplicaDesconto(T()));
    EXPECT_EQ(Campo("DESCONTO_DIARIO")->AsDecimal(), Decimal(0));
}

TEST_F(RegrasCamposTest, ValorLiquidoDaLinha)
{
    // Interest is zeroed to keep SetUp's 12 out of the sum. The discount of 10 is a percentage
    // here: 1500 - 150 = 1350.
    Campo("VALOR_JUROS")->SetAsInteger(0);
    Campo("DESCONTO")->SetAsInteger(10);
    Campo("DATA_DESCONTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 10), QTime()));
    Campo("DESC_TIPO_DESCONTO")->SetAsString(QStringLiteral("%"));
    EXPECT_EQ(CalculaValorLiquidoTitulo(T()), Decimal(1350));
}

TEST_F(RegrasCamposTest, FornecedorBloqueadoEInativo)
{
    ScriptedDialogs dialogos;
    Campo("CODIGO_FORNECEDOR")->SetAsInteger(103);
    EXPECT_THROW(VerificaFornecedor(T()), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado")});
    EXPECT_EQ(dialogos->Shown().back().caption, QStringLiteral("Fornecedor bloqueado"));
    // The name is filled in even though the supplier is refused.
    EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR")->AsString(), QStringLiteral("Transportes Bloqueados"));

    dialogos->ClearShown();
    // An inactive supplier raises nothing and shows nothing, but the name left by supplier 103
    // must be cleared.
    Campo("CODIGO_FORNECEDOR")->SetAsInteger(102);
    VerificaFornecedor(T());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(Campo("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
}

TEST_F(RegrasCamposTest, EmpresaNaoPermitidaOuNaoNumerica)
{
    EXPECT_NO_THROW(VerificaEmpresaPermitida(QStringLiteral("2")));
    // Codes that are not whole numbers get the same refusal as a company that is not allowed.
    for (const QString& codigo : {QStringLiteral("3"), QStringLiteral("1x"), QStringLiteral("1.5")}) {
        try {
            VerificaEmpresaPermitida(codigo);
            ADD_FAILURE() << codigo.toStdString();
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Empresa não permitida!"));
        }
    }
}

TEST_F(RegrasCamposTest, FigurasDeMoedaDoTituloNovo)
{
    Campo("CODIGO_INDICE")->SetAsInteger(2);
    const Decimal taxa = RetornaCotacaoIndice(2);
    EXPECT_EQ(taxa, Decimal(5));
    // At rate 5 the total stays 1500 and the title value is 1500 x 5 = 7500.
    FigurasMoedaNovoTitulo(T(), taxa, 5, 5);
    EXPECT_EQ(Campo("VALOR_TOTAL")->AsDecimal(), Decimal(1500));
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), Decimal(7500));
    // The literal index 1 swaps the two.
    Campo("CODIGO_INDICE")->SetAsInteger(1);
    // At rate 2 the product, 3000, goes to the total and the title keeps 1500.
    FigurasMoedaNovoTitulo(T(), Decimal(2), 1, 1);
    EXPECT_EQ(Campo("VALOR_TOTAL")->AsDecimal(), Decimal(3000));
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), Decimal(1500));
    EXPECT_EQ(RetornaCotacaoIndice(99), Decimal(0));
}

}  // namespace
