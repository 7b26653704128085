// Window entry points of the incoming-invoice library.
#include "platform/ui/Application.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/U_Nota_Entrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include "host/host_api.h"

#include <type_traits>

KORVA_EXPORT void Ex_F_Nota_Entrada_Novo(void* /*reserved*/, bool Modal)
{
    // The global is assigned before the window is shown, so code that runs while it is open can
    // reach it there. Every call creates a new window and overwrites the pointer.
    F_Nota_Entrada_Novo = platform::ui::Application::Instance().CreateForm<TF_Nota_Entrada_Novo>();
    frame::ShowLibraryForm(F_Nota_Entrada_Novo, Modal);
}

// The older register's list.
KORVA_EXPORT void executa_nota_entrada(void* /*reserved*/, bool Modal)
{
    F_Nota_Entrada = platform::ui::Application::Instance().CreateForm<TF_Nota_Entrada>();
    frame::ShowLibraryForm(F_Nota_Entrada, Modal);
}

// Both windows are opened through one function type, which is why the unused first parameter has
// to stay.
static_assert(std::is_same_v<decltype(&Ex_F_Nota_Entrada_Novo), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&executa_nota_entrada), korva::host::FormExportFn>);
