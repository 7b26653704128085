// The demo's incoming invoice 1290, issued by the company itself: the NF-e
// text window reads it and shows its conference print before the
// transmission question of the web emitter.
#include "tests/edocs/DemoFixture.h"

#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/nfetxt/U_NFe.h"

#include <variant>

namespace {

// Stands in for the printer: it keeps the texts of the laid-out report so that a test can search
// them.
class SaidaTeste : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    void Envia(platform::report::Report& r, bool, QObject*) override
    {
        // Goes through the pages in order and skips items that are not text.
        for (int i = 0; i < r.PageCount(); ++i)
            for (const auto& item : r.LaidOut(i).items)
                if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                    textos << t->text;
    }
    QStringList textos;
};

class DemoNFeTXT : public teste_edoc::DemoFixture {};

TEST_F(DemoNFeTXT, NotaEmitidaPelaEmpresaTemConferenciaEPerguntaDeTransmissao)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    // The answer has to be in place before the window asks, because gerarNFe shows the question
    // during the call.
    dialogos->Answer(platform::ui::mrNo);
    SaidaTeste saida;
    TF_NFe janela;
    // The window holds a pointer to saida, which is declared first and so outlives it.
    janela.SaidaConferencia = &saida;
    janela.gerarNFe({1290}, 1, QStringLiteral("ES"), -1, 1);
    const QString tudo = saida.textos.join(QLatin1Char('|'));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Sebastião Pereira Lima")));
    // The texts are joined with bars, so a match across a line feed means both products stand in
    // one text item.
    EXPECT_TRUE(tudo.contains(QStringLiteral("Lenha de eucalipto\nSal mineral")));
    EXPECT_TRUE(saida.textos.contains(QStringLiteral("PAGAMENTO A VISTA")));
    // Equality of the whole list also shows that no other dialog appeared.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("NF-e(s) gerada(s) com sucesso!") + QChar(13)
                                             + QStringLiteral("Deseja transmití-la(s)?")});
}

}  // namespace
