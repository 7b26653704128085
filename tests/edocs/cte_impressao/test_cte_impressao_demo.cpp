// The demo's freight letters and fuel orders, loaded as on a new installation.
#include "src/edocs/cte_impressao/EmissoesCartaFrete.h"
#include "src/edocs/cte_impressao/SQLCartaFrete.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "tests/edocs/DemoFixture.h"

namespace {

namespace ci = korva::edoc::cte_impressao;
using CTeImpressaoDemoTest = teste_edoc::DemoFixture;

// Three CT-e go in and two letters come out: 127502 has none, and it is skipped without leaving a
// gap in the list.
TEST_F(CTeImpressaoDemoTest, CartasSubcontratadaEDeContingenciaSemAFrotaPropria)
{
    const QList<ci::CartaFrete> cartas = ci::CartasFreteDosCTe(Data_Base(), {127501, 127502, 127503});
    ASSERT_EQ(cartas.size(), 2);
    EXPECT_EQ(cartas[0].sequencial, 127501);
    EXPECT_EQ(cartas[0].registroCiot, QStringLiteral("123456789012"));
    // The plates of all vehicles are joined into one text, ready to print.
    EXPECT_EQ(cartas[0].veiculos, QStringLiteral("QBA1E27, QBR7F12"));
    EXPECT_EQ(cartas[0].motorista, QStringLiteral("Antônio Carlos Souza"));
    // Already formatted as text, with a point for thousands and a comma for decimals.
    EXPECT_EQ(cartas[0].valorFrete, QStringLiteral("1.840,00"));
    EXPECT_EQ(cartas[1].sequencial, 127503);
    EXPECT_TRUE(cartas[1].registroCiot.isEmpty());
    // 127503's emitter prints without the header; 127501's as designed.
    EXPECT_TRUE(ci::RetiraCabecalhoCartaFrete(Data_Base(), ci::EmitenteDoCTe(Data_Base(), 127503)));
    // The decision belongs to the emitter, so the CT-e is first resolved to its emitter and that
    // one is looked up.
    EXPECT_FALSE(ci::RetiraCabecalhoCartaFrete(Data_Base(), ci::EmitenteDoCTe(Data_Base(), 127501)));
    platform::db::Query q(&Data_Base());
    // Exactly one row is expected, which lets SUPERVISOR issue second copies in the demo.
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS N FROM korva_fis.parametros_usuario_2via WHERE usuario = 'SUPERVISOR'"));
    q.Open();
    EXPECT_EQ(q.FieldByName("N")->AsInteger(), 1);
}

TEST_F(CTeImpressaoDemoTest, TresOrdensAbertasDaViagem)
{
    const QList<ci::OrdemAbastecimento> ordens = ci::OrdensAbastecimentoDosCTe(Data_Base(), {127501});
    ASSERT_EQ(ordens.size(), 3);
    EXPECT_EQ(ordens[0].codigoOrdem, 12751);
    // The quantity is a finished text: 350 prints without decimals, 180.5 becomes "180,5" with no
    // padding zero, and a full-tank order shows the instruction instead of a number.
    EXPECT_EQ(ordens[0].quantidade, QStringLiteral("350 LITROS"));
    EXPECT_EQ(ordens[1].quantidade, QStringLiteral("COMPLETAR O TANQUE"));
    EXPECT_EQ(ordens[2].quantidade, QStringLiteral("180,5 LITROS"));
    EXPECT_EQ(ordens[0].fornecedor, QStringLiteral("Auto Posto Trevo BR-163 Ltda"));
    EXPECT_EQ(ordens[0].placa, QStringLiteral("QBA1E27"));
    // The label is part of the value, so a layout must not add its own.
    EXPECT_EQ(ordens[0].emitenteCnpj, QStringLiteral("CNPJ: 11222333000181"));
}

}  // namespace
