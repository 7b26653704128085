// The demo's SAT point of sale, loaded as on a new installation: its typed
// coupon passes the SAT checks and builds its CF-e text; its authorised
// coupon was created after the PDV's cash closing, so it may be cancelled.
#include "src/edocs/sat/SAT.h"

#include "src/edocs/sat/SQLSAT.h"
#include "tests/edocs/DemoFixture.h"

#include <gtest/gtest.h>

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
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(korva::edoc::sat::sql::ExisteFechamentoCaixa());
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(123002);
    q.Open();
    EXPECT_EQ(q.FieldByName("FECHAMENTOS")->AsInteger(), 0);
}

}  // namespace
