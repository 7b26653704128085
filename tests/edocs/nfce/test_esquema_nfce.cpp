// The coupon texts (as an NFC-e and as an NF-e) checked against the
// published NF-e 4.00 schema, which both models follow.
#include "tests/edocs/TabelasEsquema.h"
#include "tests/edocs/nfce/CupomTX2Fixture.h"

using korva::edoc::TTipoEnvioNFCe;
using namespace teste_edoc::esquema;

namespace {

// Skips its tests, rather than failing them, when MotivoParaPular gives a reason. A schema that is
// present but does not load is a failure.
class EsquemaNFCeTest : public teste_edoc::CupomTX2Fixture {
protected:
    void SetUp() override
    {
        CupomTX2Fixture::SetUp();
        const QString motivo = MotivoParaPular(PastaPadroes(), ArquivosNFe());
        // GTEST_SKIP returns from SetUp, so the load below is not attempted.
        if (!motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
        QString erro;
        ASSERT_TRUE(esquema_.Carrega(PastaPadroes(), ArquivosNFe(), &erro)) << erro.toStdString();
    }

    Esquema esquema_;
};

TEST_F(EsquemaNFCeTest, Cupom7001NadaFalta)
{
    NotaEmVigor("1.00");
    NotaEmVigor("1.10");
    // Coupon 7001 is checked under both send types. SCOPED_TRACE names the one that failed, and
    // faltas prints one finding per line.
    for (const TTipoEnvioNFCe tipo : {TTipoEnvioNFCe::teNFCE, TTipoEnvioNFCe::TeNFE}) {
        SCOPED_TRACE(tipo == TTipoEnvioNFCe::teNFCE ? "NFC-e" : "NF-e");
        const QStringList faltas = Confere(esquema_, TabelaNFe(), LeTX2(Texto(7001, tipo)));
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
