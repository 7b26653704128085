// Every form prints the golden invoice exactly as its layout places it: the
// expected grids (tests/fixtures/formularios_entrada) were written from the
// forms' layout tables with the invoice's values, not taken from a run.
#include "platform/core/Exceptions.h"
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"
#include "tests/printing/formularios_entrada/FormularioFixture.h"

namespace fe = korva::formularios_entrada;

namespace {

using Rotina = void (*)(korva::host::InvoiceListForm*, platform::dotmatrix::TRDprint&, double);

struct Caso {
    const char* grade;
    Rotina rotina;
    int colunas, linhas;
    bool visualiza = false;     // the form opens its job in the preview
    bool configuraSempre = false;
    bool lista = false;         // the client forms read the calling list
};

class GradesFormularios : public korva::test::FormularioFixture, public ::testing::WithParamInterface<Caso> {};

TEST_P(GradesFormularios, TheGoldenInvoicePrintsAsTheLayoutPlacesIt)
{
    const Caso& c = GetParam();
    if (c.visualiza)
        dialogs->AnswerPreview(true);
    if (c.configuraSempre)
        dialogs->AnswerSetup(true);
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    c.rotina(c.lista ? &lista : nullptr, printer, static_cast<double>(kNota));

    ComparaComGrade(QString::fromLatin1(c.grade));
    EXPECT_EQ(printer.TamanhoQteColunas(), c.colunas);
    EXPECT_EQ(printer.TamanhoQteLinhas(), c.linhas);
    ASSERT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(dialogs->PreviewCount(), c.visualiza ? 1 : 0);
    EXPECT_EQ(UsoInterno(), "I");
    EXPECT_TRUE(mensagens->Texts().isEmpty()) << mensagens->Texts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Formularios, GradesFormularios,
    ::testing::Values(Caso{"corvane", fe::ImprimeNotaEntradaCorvane, 160, 66},
                      Caso{"norvale", fe::ImprimeNotaEntradaOstrelNorvale, 150, 96},
                      Caso{"brondel", fe::ImprimeNotaEntradaOstrelBrondel, 150, 96},
                      Caso{"ostrel", fe::ImprimeNotaEntradaOstrel, 160, 86},
                      Caso{"ostrel_continuo", fe::ImprimeNotaEntradaOstrelContinuo, 160, 88},
                      Caso{"ostrel_passeira", fe::ImprimeNotaEntradaOstrelPasseira, 165, 88},
                      Caso{"ostrel_quelvora", fe::ImprimeNotaEntradaOstrelQuelvora, 165, 88},
                      Caso{"plunet", fe::ImprimeNotaEntradaPlunet, 166, 88, true},
                      Caso{"gelvorin", fe::ImprimeNotaEntradaGelvorin, 165, 88},
                      Caso{"varnoccp", fe::ImprimeNotaEntradaVarnocCP, 96, 66},
                      Caso{"brevan", fe::ImprimeNotaEntradaBrevan, 160, 86},
                      Caso{"dalmero", fe::ImprimeNotaEntradaDalmero, 160, 86},
                      Caso{"selbar", fe::ImprimeNotaEntradaSelbar, 160, 100},
                      Caso{"nurvest", fe::ImprimeNotaEntradaNurvest, 83, 72, true, false, true},
                      Caso{"tovrin", fe::ImprimeNotaEntradaTovrin, 175, 96, true, false, true},
                      Caso{"quimel", fe::ImprimeNotaEntradaQuimel, 170, 72, false, true}),
    [](const auto& info) { return std::string(info.param.grade); });

}  // namespace
