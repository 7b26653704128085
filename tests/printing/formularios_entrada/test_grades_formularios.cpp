// Every form prints the golden invoice exactly as its layout places it: the
// expected grids (tests/fixtures/formularios_entrada) were written from the
// forms' layout tables with the invoice's values, not taken from a run.
#include "platform/core/Exceptions.h"
#include "src/printing/formularios_entrada/RotinasImpressaoNotaEntrada.h"
#include "tests/printing/formularios_entrada/FormularioFixture.h"

#include <optional>

namespace fe = korva::formularios_entrada;

namespace {

using Rotina = void (*)(korva::host::InvoiceListForm*, platform::dotmatrix::TRDprint&, double);

using platform::dotmatrix::FonteTamanho;
using platform::dotmatrix::QteLPP;

// One form's case: the expected grid, the routine that prints it, and the settings the component
// must hold once the print is over. Cases are built by position, so a field added in the middle
// shifts the values of each entry below.
struct Caso {
    const char* grade;
    Rotina rotina;
    FonteTamanho fonte;
    int colunas, linhas;
    QteLPP lpp;
    std::optional<bool> gerenciador;  // nothing: the component's own value is left
    bool visualiza = false;           // the form opens its job in the preview
    bool configuraSempre = false;
    bool lista = false;               // the client forms read the calling list
};

class GradesFormularios : public korva::test::FormularioFixture, public ::testing::WithParamInterface<Caso> {};

TEST_P(GradesFormularios, TheGoldenInvoicePrintsAsTheLayoutPlacesIt)
{
    const Caso& c = GetParam();
    // The reply is set before the routine runs because the form opens its preview inside that
    // call.
    if (c.visualiza)
        dialogs->AnswerPreview(true);
    if (c.configuraSempre)
        dialogs->AnswerSetup(true);
    korva::test::ListaNotasTeste lista(kNota, 11802, 11801);
    // The component comes with the opposite of what the form writes (a form
    // that writes nothing must leave it so).
    const bool gerenciadorAntes = !c.gerenciador.value_or(false);
    // Worked out: a form expected to write true starts from false and one expected to write false
    // starts from true. With nothing expected the start is true, and the check after the print
    // looks for that same true.
    printer.SetUsaGerenciadorImpr(gerenciadorAntes);
    // The starting font differs from the expected one, so a form that forgets to set it fails:
    // S20cpp expected starts from S10cpp, S10cpp expected starts from S17cpp. The line pitch below
    // follows the same idea.
    printer.SetFonteTamanhoPadrao(c.fonte == FonteTamanho::S10cpp ? FonteTamanho::S17cpp : FonteTamanho::S10cpp);
    printer.SetTamanhoQteLPP(c.lpp == QteLPP::Seis ? QteLPP::Oito : QteLPP::Seis);
    // Forms whose case does not ask for the list get a null one, which also shows that they print
    // without it.
    c.rotina(c.lista ? &lista : nullptr, printer, static_cast<double>(kNota));

    ComparaComGrade(QString::fromLatin1(c.grade));
    EXPECT_EQ(printer.FonteTamanhoPadrao(), c.fonte);
    EXPECT_EQ(printer.TamanhoQteColunas(), c.colunas);
    EXPECT_EQ(printer.TamanhoQteLinhas(), c.linhas);
    EXPECT_EQ(printer.TamanhoQteLPP(), c.lpp);
    EXPECT_EQ(printer.UsaGerenciadorImpr(), c.gerenciador.value_or(gerenciadorAntes));
    // Fatal on purpose: without exactly one job the checks after it would say little about this
    // print.
    ASSERT_EQ(sink.Jobs().size(), 1u);
    // The zero matters as much as the one: a form that should print straight away must not open a
    // preview.
    EXPECT_EQ(dialogs->PreviewCount(), c.visualiza ? 1 : 0);
    // The print marks the invoice as printed with "I".
    EXPECT_EQ(UsoInterno(), "I");
    EXPECT_TRUE(mensagens->Texts().isEmpty()) << mensagens->Texts().join(u'|').toStdString();
}

// The grid's name doubles as the test's name, and GoogleTest needs those names unique and free of
// spaces and punctuation. Quimel passes nullopt because it leaves the print manager as it found
// it.
INSTANTIATE_TEST_SUITE_P(
    Formularios, GradesFormularios,
    ::testing::Values(
        Caso{"corvane", fe::ImprimeNotaEntradaCorvane, FonteTamanho::S20cpp, 160, 66, QteLPP::Seis, true},
        Caso{"norvale", fe::ImprimeNotaEntradaOstrelNorvale, FonteTamanho::S20cpp, 150, 96, QteLPP::Oito, true},
        Caso{"brondel", fe::ImprimeNotaEntradaOstrelBrondel, FonteTamanho::S20cpp, 150, 96, QteLPP::Oito, true},
        Caso{"ostrel", fe::ImprimeNotaEntradaOstrel, FonteTamanho::S20cpp, 160, 86, QteLPP::Oito, true},
        Caso{"ostrel_continuo", fe::ImprimeNotaEntradaOstrelContinuo, FonteTamanho::S20cpp, 160, 88, QteLPP::Oito,
             true},
        Caso{"ostrel_passeira", fe::ImprimeNotaEntradaOstrelPasseira, FonteTamanho::S20cpp, 165, 88, QteLPP::Oito,
             true},
        Caso{"ostrel_quelvora", fe::ImprimeNotaEntradaOstrelQuelvora, FonteTamanho::S20cpp, 165, 88, QteLPP::Oito,
             false},
        Caso{"plunet", fe::ImprimeNotaEntradaPlunet, FonteTamanho::S12cpp, 166, 88, QteLPP::Oito, true, true},
        Caso{"gelvorin", fe::ImprimeNotaEntradaGelvorin, FonteTamanho::S20cpp, 165, 88, QteLPP::Oito, true},
        Caso{"varnoccp", fe::ImprimeNotaEntradaVarnocCP, FonteTamanho::S20cpp, 96, 66, QteLPP::Seis, false},
        Caso{"brevan", fe::ImprimeNotaEntradaBrevan, FonteTamanho::S20cpp, 160, 86, QteLPP::Oito, true},
        Caso{"dalmero", fe::ImprimeNotaEntradaDalmero, FonteTamanho::S20cpp, 160, 86, QteLPP::Oito, true},
        Caso{"selbar", fe::ImprimeNotaEntradaSelbar, FonteTamanho::S20cpp, 160, 100, QteLPP::Oito, true},
        Caso{"nurvest", fe::ImprimeNotaEntradaNurvest, FonteTamanho::S10cpp, 83, 72, QteLPP::Seis, true, true, false,
             true},
        Caso{"tovrin", fe::ImprimeNotaEntradaTovrin, FonteTamanho::S20cpp, 175, 96, QteLPP::Oito, true, true, false,
             true},
        Caso{"quimel", fe::ImprimeNotaEntradaQuimel, FonteTamanho::S20cpp, 170, 72, QteLPP::Seis, std::nullopt, false,
             true}),
    [](const auto& info) { return std::string(info.param.grade); });

}  // namespace
