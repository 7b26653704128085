// Freight letters printed from the real e-document window on its CT-e page.
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Field.h"
#include "platform/report/PageItems.h"
#include "platform/report/Report.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/cte_impressao/U_ReimpressaoCartaFrete.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/U_Preview.h"
#include "tests/edocs/cte_impressao/JanelaCTeFixture.h"
#include "tests/edocs/SaidaTeste.h"
#include "tests/support/FalhaInjetada.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using platform::ui::testing::ScriptedDialogs;

namespace {

using teste_cte_impressao::SaidaTeste;

// CT-e 21 authorised and 22 typed, both in normal emission, each with a subcontracted letter.
class CartaFreteJanelaTest : public teste_cte_impressao::JanelaCTeFixture<teste_edoc::EDocFixture> {
protected:
    // The two CT-e differ in their status, 'A' against 'D', and that alone decides which letter
    // may be printed.
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Emptying the emission table and the second-copy list makes each test begin with letters
        // never printed and with no user entitled to a second copy. Tests that need either one
        // insert it themselves.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.categoria_cte, korva_fis.cte_carta_frete, korva_fis.cte_carta_frete_emissao,
         korva_fis.parametros_usuario_2via CASCADE;
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema) VALUES (1, 'Própria', 0);
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, fechado, forma_emissao, codigo_empresa,
                           id_categoria_cte, tipo_cte, data_emissao, subcontratado_id_entidade) VALUES
    (21, 21, 1, 'A', 1, 1, 1, 1, 0, DATE '2024-05-09', 900),
    (22, 22, 1, 'D', 1, 1, 1, 1, 0, DATE '2024-05-09', 900);
INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, valor_subcontratacao) VALUES
    (121, 21, 500.00), (122, 22, 300.00);
)SQL"));
        AbreJanelaCTe(saida_);
        // Has to follow the opening of the window, because the marking goes through the window's
        // own query.
        Seleciona({21, 22});
    }
    // The letters recorded as printed, oldest first and joined by commas: one printing of 121
    // followed by a second copy gives "121,121". The coalesce turns the NULL of an aggregate over
    // no rows into an empty text.
    QString Emissoes()
    {
        return Valor(QStringLiteral("SELECT coalesce(string_agg(id_cte_carta_frete::text, ',' "
                                    "ORDER BY id_cte_carta_frete_emissao), '') FROM korva_fis.cte_carta_frete_emissao"));
    }

    SaidaTeste saida_;
};

// Shown for CT-e 22, whose status is 'D'; the letter of CT-e 21 is printed all the same.
const QString kAvisoCTe22 = QStringLiteral("O CT-e 22 Não esta com situação Autorizada! Por favor Verifique.");

// Prints the same letter twice to compare a first printing with a repeated one.
TEST_F(CartaFreteJanelaTest, PrimeiraImpressaoEReimpressaoSemValor)
{
    ScriptedDialogs dialogos;
    janela_->imprimeCartaFrete(true);
    // One refused CT-e gives one message and does not stop the others in the selection.
    EXPECT_EQ(dialogos->Texts(), QStringList{kAvisoCTe22});
    ASSERT_EQ(saida_.envios.size(), 1u);
    EXPECT_FALSE(saida_.envios[0].visualiza);
    // A letter is printed in three copies, so its title and its number each occur three times in
    // the report.
    EXPECT_EQ(saida_.envios[0].textos.count(QStringLiteral("CARTA FRETE")), 3);
    EXPECT_EQ(saida_.envios[0].textos.count(QStringLiteral("Nº 121")), 3);
    EXPECT_EQ(saida_.envios[0].textos.count(QStringLiteral("MOTORISTA")), 1);  // the header as designed
    EXPECT_FALSE(saida_.envios[0].textos.contains(QStringLiteral("Sem Valor")));
    // The first printing leaves one record, which is what makes the next one count as a reprint.
    EXPECT_EQ(Emissoes(), QStringLiteral("121"));

    // Again, by a user outside the second-copy list: marked, nothing asked, nothing recorded.
    dialogos->ClearShown();
    janela_->imprimeCartaFrete(false);
    EXPECT_EQ(dialogos->Texts(), QStringList{kAvisoCTe22});
    ASSERT_EQ(saida_.envios.size(), 2u);
    EXPECT_TRUE(saida_.envios[1].visualiza);
    // Each of the three copies carries the mark, as this user may not issue another valid letter.
    EXPECT_EQ(saida_.envios[1].textos.count(QStringLiteral("Sem Valor")), 3);
    // Still a single entry: a marked copy is not recorded as an emission.
    EXPECT_EQ(Emissoes(), QStringLiteral("121"));
}

TEST_F(CartaFreteJanelaTest, EmitenteQueRetiraOCabecalhoSemCIOT)
{
    // Makes 7021 both the emitter of the CT-e and the carrier in the company parameters, with the
    // flag that removes the header turned on. The letters were seeded without a CIOT.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET emitente_id_entidade = 7021;"
                           "UPDATE korva_ven.parametros SET sequencial_transportadora = 7021, "
                           "retirar_cabecalho_carta_frete = 1 WHERE codigo_empresa = 1"));
    ScriptedDialogs dialogos;
    janela_->imprimeCartaFrete(true);
    ASSERT_EQ(saida_.envios.size(), 1u);
    // The header's own texts are gone, yet the number still occurs three times, so the copies
    // themselves are printed as before.
    EXPECT_EQ(saida_.envios[0].textos.count(QStringLiteral("MOTORISTA")), 0);
    EXPECT_EQ(saida_.envios[0].textos.count(QStringLiteral("CARTA FRETE")), 0);
    EXPECT_EQ(saida_.envios[0].textos.count(QStringLiteral("Nº 121")), 3);
}

TEST_F(CartaFreteJanelaTest, FalhaAoRegistrarAEmissaoNaoImprimeNada)
{
    ScriptedDialogs dialogos;
    // Makes writes to the emission table fail for as long as this object lives, which here is
    // until the end of the test.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte_carta_frete_emissao"));
    EXPECT_ANY_THROW(janela_->imprimeCartaFrete(true));
    // Nothing may go to the output when the record fails; otherwise a valid letter would be on
    // paper with no trace, and the next printing would again pass as the first.
    EXPECT_TRUE(saida_.envios.empty());
    EXPECT_EQ(Emissoes(), QString());
    EXPECT_TRUE(janela_->btnImprime->isEnabled());
}

// A real second copy whose record is refused prints nothing and records nothing.
TEST_F(CartaFreteJanelaTest, FalhaAoRegistrarASegundaViaNaoImprimeNada)
{
    // Puts the current user on the second-copy list and records an earlier printing of letter 121
    // by another user. Both are needed for the reprint window to open.
    Executa(QStringLiteral("INSERT INTO korva_fis.parametros_usuario_2via (usuario) SELECT korva.usuario();"
                           "INSERT INTO korva_fis.cte_carta_frete_emissao VALUES (1, 121, 'OUTRO', now())"));
    ScriptedDialogs dialogos;
    // Unticks the draft box before confirming, which asks for a real second copy instead of a
    // marked one. The answer is given by the click, not by the returned mrNone.
    dialogos->AnswerModal<TF_ReimpressaoCartaFrete>([](TF_ReimpressaoCartaFrete& j) {
        j.chkModoRascunho->setChecked(false);
        j.btnSim->click();
        return platform::ui::mrNone;
    });
    // Created only after the setup above, which inserts into this same table and would otherwise
    // fail itself.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte_carta_frete_emissao"));
    EXPECT_ANY_THROW(janela_->imprimeCartaFrete(true));
    EXPECT_TRUE(saida_.envios.empty());
    // Just the row inserted by the setup remains; the refused second copy added none.
    EXPECT_EQ(Emissoes(), QStringLiteral("121"));
    EXPECT_TRUE(janela_->btnImprime->isEnabled());
}

TEST_F(CartaFreteJanelaTest, PeloFormularioRegistrado)
{
    ScriptedDialogs dialogos;
    if (F_eDoc != janela_)
        GTEST_SKIP() << "the window is not the registered one";
    // Goes through the registered interface, with the same effect as a direct call: one report and
    // one record.
    korva::edoc::FormularioEDocRegistrado().imprimeCartaFrete(true);
    EXPECT_EQ(saida_.envios.size(), 1u);
    EXPECT_EQ(Emissoes(), QStringLiteral("121"));
}

// A user of the second-copy list answers the real reprint window.
TEST_F(CartaFreteJanelaTest, SegundaViaRespondidaNaJanelaDeReimpressao)
{
    // Being on the list changes nothing for the first printing: no question is scripted for it,
    // and it is recorded as usual.
    Executa(QStringLiteral("INSERT INTO korva_fis.parametros_usuario_2via (usuario) SELECT korva.usuario()"));
    ScriptedDialogs dialogos;
    janela_->imprimeCartaFrete(true);
    ASSERT_EQ(Emissoes(), QStringLiteral("121"));

    // The cases run in sequence on the same letter, so the numbers are running totals. The first
    // printing has already sent 1 report; the real copy makes it 2, the marked one 3, and the
    // refusal leaves it at 3.
    const struct {
        bool desmarca;
        const char* botao;
        int envios;          // reports sent so far
        bool semValor;       // of the last report
        const char* emissoes;
    } respostas[] = {{true, "btnSim", 2, false, "121,121"},  // a real second copy, recorded
                     {false, "btnSim", 3, true, "121,121"},  // marked, nothing recorded
                     {false, "btnNao", 3, true, "121,121"}};  // nothing
    for (const auto& r : respostas) {
        QString pergunta;
        dialogos->AnswerModal<TF_ReimpressaoCartaFrete>(
            [&r, &pergunta](TF_ReimpressaoCartaFrete& j) {
                // The text is kept and compared after the call, so a window that never opened
                // shows up as an empty question.
                pergunta = j.lblTexto->text();
                if (r.desmarca)
                    j.chkModoRascunho->setChecked(false);
                // The button is looked up by its object name, which lets one script serve both
                // answers.
                j.findChild<QPushButton*>(QString::fromLatin1(r.botao))->click();
                return platform::ui::mrNone;
            });
        janela_->imprimeCartaFrete(true);
        EXPECT_EQ(pergunta, QStringLiteral("Carta Frete  Nº [121] já impressa.\rDeseja reimprimir?")) << r.botao;
        ASSERT_EQ(int(saida_.envios.size()), r.envios) << r.botao;
        // When the user refuses, the last report is still the marked one of the case before, which
        // is why that row expects the mark as well.
        EXPECT_EQ(saida_.envios.back().textos.count(QStringLiteral("Sem Valor")), r.semValor ? 3 : 0) << r.botao;
        EXPECT_EQ(Emissoes(), QString::fromLatin1(r.emissoes)) << r.botao;
    }
}

// Without an output of its own the window previews in TF_Preview.
TEST_F(CartaFreteJanelaTest, PreviewNaJanelaDeVisualizacao)
{
    // Without an output the letter goes to the preview window, answered by the script below.
    janela_->SaidaComprovantes = nullptr;
    ScriptedDialogs dialogos;
    QStringList previas;
    dialogos->AnswerModal<TF_Preview>([&previas](TF_Preview& p) {
        previas << p.windowTitle();
        return platform::ui::mrCancel;
    });
    janela_->imprimeCartaFrete(false);
    EXPECT_EQ(previas, QStringList{QStringLiteral("Visualização")});
    // A first printing is recorded even when it was only previewed, so the following one would
    // already be a reprint.
    EXPECT_EQ(Emissoes(), QStringLiteral("121"));
}

}  // namespace
