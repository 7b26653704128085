/*
 * Opens the list of incoming invoices through the exported function Ex_F_Nota_Entrada_Novo and
 * checks who owns and frees the window. Non-modal calls leave their windows to the caller and the
 * global F_Nota_Entrada_Novo names the latest, while a modal call frees its window before
 * returning. The last test looks the function up by name in the loaded library.
 */
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "host/host_api.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "tests/support/LoadedLibrary.h"

#include <dlfcn.h>

using namespace teste_nota_entrada;
using platform::ui::testing::ScriptedDialogs;

// C linkage keeps the symbol name unmangled, which the dlsym lookup by plain text depends on.
extern "C" void Ex_F_Nota_Entrada_Novo(void*, bool Modal);

class ExportacaoTest : public NotaEntradaFixture {};

TEST_F(ExportacaoTest, DuasChamadasSemModalDeixamDuasListasEAGlobalNomeiaASegunda)
{
    ScriptedDialogs dialogos;
    Ex_F_Nota_Entrada_Novo(nullptr, false);
    TF_Nota_Entrada_Novo* primeira = F_Nota_Entrada_Novo;
    Ex_F_Nota_Entrada_Novo(nullptr, false);
    TF_Nota_Entrada_Novo* segunda = F_Nota_Entrada_Novo;
    ASSERT_NE(primeira, nullptr);
    EXPECT_NE(primeira, segunda);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_TRUE(segunda->isVisible());
    EXPECT_EQ(primeira->Owner(), &platform::ui::Application::Instance());
    int listas = 0;
    // qobject_cast gives null for any other kind of form, so each list adds 1 and the rest add 0.
    for (platform::ui::Form* janela : platform::ui::Application::Instance().Forms())
        listas += qobject_cast<TF_Nota_Entrada_Novo*>(janela) != nullptr;
    EXPECT_EQ(listas, 2);
    delete primeira;
    delete segunda;
    EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
}

TEST_F(ExportacaoTest, ModalComATelaDesligadaFechaELiberaAJanela)
{
    ScriptedDialogs dialogos;
    Executa("UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 0");
    platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    // Queued before the call, since a modal window holds the caller until it is answered.
    dialogos->AnswerModal([](platform::ui::Form& janela) {
        EXPECT_EQ(janela.objectName(), "F_Nota_Entrada_Novo");
        return platform::ui::mrCancel;
    });
    Ex_F_Nota_Entrada_Novo(nullptr, true);
    EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
    EXPECT_EQ(dialogos->Texts().size(), 1);
}

TEST(ExportacaoBiblioteca, ABibliotecaOfereceAJanelaDeNotasDeEntrada)
{
    void* biblioteca = korva::test::LoadedLibrary(KORVA_LIBTARQUEL_2);
    ASSERT_NE(biblioteca, nullptr) << dlerror();
    EXPECT_NE(dlsym(biblioteca, "Ex_F_Nota_Entrada_Novo"), nullptr);
}
