/*
 * Checks how the cost of an import is spread over accounts and cost objects, on three levels:
 * lookups in the database, plain calculations, and the grid of the import window. The fixture lets
 * its base class set up first and then inserts the companies' accounts and one cost object, on
 * which the database tests rely. The window test sends the same codes through field assignments
 * and Post, so the lookups and the row check are seen a second time as effects of typing.
 */
#include "src/xml_import/DistribuicaoCustoImportacao.h"
#include "src/xml_import/OrdensCompraImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

Decimal D(const char16_t* texto) { return Decimal::Parse(texto); }

}  // namespace

// Head office 9651 keeps the accounts; 9652 is its branch, 9653 a stranger
// with an account of the same code.
class DistribuicaoCustoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // The filial row is what ties 9652 to 9651 in this data; 9653 gets no such row, so its
        // account 31020 has to stay invisible to both.
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (9651, 9652);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (96501, 9651, '31010', 'MANUTENCAO MATRIZ'), (96502, 9653, '31020', 'ALHEIA'), (96503, 9652, '31030', 'PROPRIA FILIAL');
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (9651, 'ABATE E DESOSSA DE BOVINOS');
)SQL"));
    }
};

TEST_F(DistribuicaoCustoTest, AnAccountIsFoundForTheCompanyOrItsHeadOfficeOnly)
{
    struct Caso {
        qint64 empresa;
        const char* conta;
        // Holds nullopt when no account may be found, which is a different answer from an account
        // with an empty description.
        std::optional<QString> descricao;
    } casos[] = {
        {9652, "31010", QStringLiteral("MANUTENCAO MATRIZ")},  // the head office's, seen by the branch
        {9652, "31030", QStringLiteral("PROPRIA FILIAL")},
        {9651, "31010", QStringLiteral("MANUTENCAO MATRIZ")},
        {9651, "31030", std::nullopt},  // a branch's account is not the head office's
        {9652, "31020", std::nullopt},  // another company's
        {9652, "99999", std::nullopt},
        {9652, "31010' OR '1'='1", std::nullopt},
    };
    // The last case carries a quote and an OR. It must be compared as one plain value, so it
    // matches no account although it begins with 31010.
    for (const Caso& c : casos)
        EXPECT_EQ(DescricaoContaContabil(banco_, QString::fromLatin1(c.conta), c.empresa), c.descricao)
            << c.empresa << " " << c.conta;
}

TEST_F(DistribuicaoCustoTest, ACostObjectIsDescribedInNineteenCharacters)
{
    // The nineteenth character is the blank after "DE", so the cut text ends in a blank and is not
    // trimmed.
    EXPECT_EQ(DescricaoObjetoCusto(banco_, QStringLiteral("9651")), QStringLiteral("ABATE E DESOSSA DE "));
    EXPECT_EQ(DescricaoObjetoCusto(banco_, QStringLiteral("9659")), std::nullopt);
    // A code followed by other text must not be taken for its leading digits, or 9651 would be
    // found here.
    EXPECT_EQ(DescricaoObjetoCusto(banco_, QStringLiteral("9651 OR 1=1")), std::nullopt);
}

TEST(VerificaLinhaDistribuicao, AnAccountWithoutValueIsRefused)
{
    EXPECT_EQ(VerificaLinhaDistribuicao(Decimal(0), Decimal(31010)), QStringLiteral("É necessário informar o Valor! "));
    EXPECT_EQ(VerificaLinhaDistribuicao(Decimal(0), std::nullopt), QString()) << "no account and 0 posts";
    EXPECT_EQ(VerificaLinhaDistribuicao(Decimal(0), Decimal(0)), QString());
    // One cent is enough: the refusal needs an account other than 0 together with a value of
    // exactly 0.
    EXPECT_EQ(VerificaLinhaDistribuicao(D(u"0.01"), Decimal(31010)), QString());
}

TEST(RateioDistribuicao, OrderSharesRoundEachTermOnItsOwn)
{
    // Amount 100 with discount 10: the share 0.7 gives 70.00 - 7.00 = 63.00 and 0.3 gives 30.00 -
    // 3.00 = 27.00, together the net 90.00.
    const ValoresItemRateio desconto{Decimal(100), Decimal(10), {}, {}, {}, {}};
    EXPECT_EQ(ValorRateado(D(u"0.7"), desconto, true), D(u"63.00"));
    EXPECT_EQ(ValorRateado(D(u"0.3"), desconto, true), D(u"27.00"));

    // Rounding only the total would give 101 / 3 = 33.67; the expected 33.66 appears only when
    // 33.33 and 0.33 are rounded before they are added.
    const Decimal terco = Decimal(1).Divide(Decimal(3), 20, platform::Rounding::HalfEven);
    const ValoresItemRateio frete{Decimal(100), {}, {}, Decimal(1), {}, {}};
    EXPECT_EQ(ValorRateado(terco, frete, true), D(u"33.66")) << "33.33 + 0.33, three rows sum 100.98";
}

TEST(RateioDistribuicao, FreightFollowsTheReferencedInvoiceItems)
{
    // Each row gets its item's part of the sum: 600 / 1000 of 150.00 is 90.00, and 400 / 1000 is
    // 60.00.
    EXPECT_EQ(RateiaFreteProporcional({Decimal(600), Decimal(400)}, D(u"150.00")),
              (std::vector<Decimal>{D(u"90.00"), D(u"60.00")}));
    // The rows add up to 99.99; the cent left by rounding is not given to any of them.
    EXPECT_EQ(RateiaFreteProporcional({Decimal(1), Decimal(1), Decimal(1)}, D(u"100.00")),
              (std::vector<Decimal>{D(u"33.33"), D(u"33.33"), D(u"33.33")}));
    EXPECT_TRUE(RateiaFreteProporcional({}, D(u"150.00")).empty()) << "no referenced items, no row";
    EXPECT_TRUE(RateiaFreteProporcional({Decimal(0)}, D(u"150.00")).empty()) << "an invoice of no value divides by nothing";
}

TEST_F(DistribuicaoCustoTest, TheWindowDescribesTypedCodesAndRefusesAnAccountWithoutValue)
{
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> janela(
        platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr));
    // Set before a code is typed, because the account lookup depends on the company; as 9652 the
    // window also sees the head office's 31010.
    janela->Importacao().codigoEmpresa = 9652;
    platform::db::MemTable& custo = janela->Tela().RxMDistribuicaoCusto;
    custo.Append();
    custo.FieldByName("CodigoContaContabil")->SetAsDecimal(Decimal(31010));
    EXPECT_EQ(custo.FieldByName("ContaContabil")->AsString(), QStringLiteral("MANUTENCAO MATRIZ"));
    custo.FieldByName("CodigoObjetoCusto")->SetAsString(QStringLiteral("9651"));
    EXPECT_EQ(custo.FieldByName("ObjetoCusto")->AsString(), QStringLiteral("ABATE E DESOSSA DE "));
    // 31020 exists, but for company 9653, so the assignment itself throws and does not wait for
    // Post.
    EXPECT_THROW(custo.FieldByName("CodigoContaContabil")->SetAsDecimal(Decimal(31020)), platform::Exception);
    EXPECT_THROW(custo.FieldByName("CodigoObjetoCusto")->SetAsString(QStringLiteral("9659")), platform::Exception);

    // Assigned again after the refused codes, so that the row holds a known account and Post can
    // fail only over the value.
    custo.FieldByName("CodigoContaContabil")->SetAsDecimal(Decimal(31010));
    custo.FieldByName("Valor")->SetAsDecimal(Decimal(0));
    try {
        custo.Post();
        ADD_FAILURE() << "an account without value posted";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("É necessário informar o Valor! "));
    }
    // The refused Post leaves the row open for editing, so correcting the value and posting again
    // is enough.
    custo.FieldByName("Valor")->SetAsDecimal(D(u"12.50"));
    EXPECT_NO_THROW(custo.Post());
}
