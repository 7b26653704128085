// The DACTE conference from the real e-document window, as the CT-e preview runs it.
#include "tests/edocs/cte_impressao/DacteConferenciaFixture.h"
#include "tests/edocs/cte_impressao/JanelaCTeFixture.h"

#include "platform/ui/testing/ScriptedDialogs.h"

#include <QTabWidget>

namespace {

// Opens the real CT-e window over the DACTE fixture and checks what its conference shows. The
// tests put CT-e ids under a list key, run conferenciaCTe on the window and read the captured
// sends and their page texts from saida_. The run with false reads key 5 and the run with true
// reads key 25. The page counter belongs to the window and keeps counting from one run to the next
// until zeraPaginaDacte sets it back.
class DacteConferenciaJanelaTest : public teste_cte_impressao::JanelaCTeFixture<teste_dacte::DacteFixture> {
protected:
    void SetUp() override
    {
        DacteFixture::SetUp();
        // The window is given saida_, so each send can be read back from envios.
        AbreJanelaCTe(saida_);
    }

    teste_dacte::SaidaTeste saida_;
};

TEST_F(DacteConferenciaJanelaTest, EletronicosEManuaisNaTelaComAsFolhasDaMesmaExecucao)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    NaChave(5, {31, 32});
    NaChave(25, {33});
    janela_->zeraPaginaDacte();
    janela_->conferenciaCTe(false);
    janela_->conferenciaCTe(true);
    ASSERT_EQ(saida_.envios.size(), 2u);
    EXPECT_TRUE(saida_.envios[0].visualiza);
    ASSERT_EQ(saida_.envios[0].paginas.size(), 2u);
    EXPECT_TRUE(saida_.envios[0].paginas[0].contains(QStringLiteral("DACTE")));
    EXPECT_TRUE(saida_.envios[0].paginas[0].contains(QStringLiteral("1/1")));
    EXPECT_TRUE(saida_.envios[0].paginas[1].contains(QStringLiteral("1/2")));
    EXPECT_TRUE(saida_.envios[1].visualiza);
    ASSERT_EQ(saida_.envios[1].paginas.size(), 1u);
    EXPECT_TRUE(saida_.envios[1].paginas[0].contains(QStringLiteral("CONHECIMENTO DE TRANSPORTE")));
    // The electronic run used 1/1 and 1/2, so the manual page continues at 1/3 instead of starting
    // over.
    EXPECT_TRUE(saida_.envios[1].paginas[0].contains(QStringLiteral("1/3")));
    EXPECT_TRUE(dialogos->Texts().isEmpty());

    // The next preview sets the counter back first.
    janela_->zeraPaginaDacte();
    janela_->conferenciaCTe(false);
    ASSERT_EQ(saida_.envios.size(), 3u);
    EXPECT_TRUE(saida_.envios[2].paginas[0].contains(QStringLiteral("1/1")));
}

TEST_F(DacteConferenciaJanelaTest, ChaveVaziaNaoMostraNada)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    NaChave(5, {});
    NaChave(25, {31});  // electronic CT-e under the manual key is not read by the electronic layout
    janela_->conferenciaCTe(false);
    EXPECT_TRUE(saida_.envios.empty());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

}  // namespace
