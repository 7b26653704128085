// The demo's SAT point of sale, loaded as on a new installation: its typed
// coupon passes the SAT checks and builds its CF-e text; its authorised
// coupon was created after the PDV's cash closing, so it may be cancelled.
#include "src/edocs/sat/SAT.h"

#include "src/edocs/U_eDoc.h"
#include "tests/edocs/DemoFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using SATDemoTest = teste_edoc::DemoFixture;

TEST_F(SATDemoTest, CupomDigitadoDoPdvSat)
{
    korva::edoc::sat::TSAT cliente(123001, korva::edoc::TTipoConexao::tcBDE, Data_Base(), Data_Base(),
                                   korva::edoc::sat::CredenciaisSAT{});
    EXPECT_EQ(cliente.Serie(), QStringLiteral("900004019"));
    korva::edoc::TNFCe cfe;
    cliente.GerarTX2Sat(cfe, {QStringLiteral("E"), QStringLiteral("Caixa SAT")}, nullptr);
    EXPECT_EQ(cfe.NFCe.count(QStringLiteral("INCLUIRITEM")), 2);
    EXPECT_TRUE(cfe.NFCe.contains(QStringLiteral("xProd_I04=Linguica toscana")));
    EXPECT_TRUE(cfe.NFCe.contains(QStringLiteral("vMP_WA04=89.15")));
    EXPECT_EQ(cfe.NFCe.last(), QStringLiteral("SALVAR"));
}

TEST_F(SATDemoTest, CupomAutorizadoDepoisDoFechamento)
{
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    EXPECT_FALSE(janela->existeFechamentoCaixa(123002));
}

}  // namespace
