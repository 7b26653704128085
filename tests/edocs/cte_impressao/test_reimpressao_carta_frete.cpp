// The reprint question window of freight letters, answered through the scripted dialog service.
#include "src/edocs/cte_impressao/U_ReimpressaoCartaFrete.h"

#include "platform/ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace platform::ui;
using namespace korva::edoc::cte_impressao;

namespace {

// Opens the reprint question as a modal window and answers it by script. The handler must be
// registered with AnswerModal before PerguntaReimpressaoCartaFrete is called; it then inspects the
// window, sets the box and clicks a button. The call returns the button as sim and the box as
// modoRascunho.
const QString kTexto = PerguntaReimpressao({12, 7});

TEST(ReimpressaoCartaFrete, JanelaComCaixaMarcadaESimPadrao)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_ReimpressaoCartaFrete>([](TF_ReimpressaoCartaFrete& j) {
        EXPECT_EQ(j.Caption(), QStringLiteral("Reimpressão de Carta frete"));
        EXPECT_EQ(j.lblTexto->text(), kTexto);
        EXPECT_EQ(j.chkModoRascunho->text(), QStringLiteral("Modo Rascunho."));
        EXPECT_TRUE(j.chkModoRascunho->isChecked());
        EXPECT_TRUE(j.btnSim->isDefault());
        EXPECT_EQ(j.height(), 150);
        j.btnSim->click();
        // The click has already given the answer, so the handler returns mrNone and adds no result
        // of its own.
        return mrNone;
    });
    const auto r = PerguntaReimpressaoCartaFrete(kTituloReimpressao, kTexto, kCaixaModoRascunho);
    EXPECT_TRUE(r.sim);
    EXPECT_TRUE(r.modoRascunho);
}

TEST(ReimpressaoCartaFrete, RespostasDaJanela)
{
    // The two results are independent: a no with the box untouched still returns modoRascunho
    // true, and closing the window counts as no while the cleared box is still reported.
    const struct {
        bool desmarca;
        const char* botao;  // nullptr: the window closed
        bool sim, rascunho;
    } casos[] = {{true, "btnSim", true, false}, {false, "btnNao", false, true}, {true, nullptr, false, false}};
    for (const auto& c : casos) {
        // Each case gets its own scripted dialogs, so no handler is left over from the case
        // before.
        platform::ui::testing::ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_ReimpressaoCartaFrete>([&c](TF_ReimpressaoCartaFrete& j) {
            if (c.desmarca)
                j.chkModoRascunho->setChecked(false);
            if (!c.botao)
                return mrCancel;
            j.findChild<QPushButton*>(QString::fromLatin1(c.botao))->click();
            return mrNone;
        });
        const auto r = PerguntaReimpressaoCartaFrete(kTituloReimpressao, kTexto, kCaixaModoRascunho);
        EXPECT_EQ(r.sim, c.sim) << (c.botao ? c.botao : "fechada");
        EXPECT_EQ(r.modoRascunho, c.rascunho) << (c.botao ? c.botao : "fechada");
    }
}

}  // namespace
