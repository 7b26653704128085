// Window entry points of the incoming-invoice library.
#include "platform/ui/Application.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include "host/host_api.h"

#include <type_traits>

KORVA_EXPORT void Ex_F_Nota_Entrada_Novo(void* /*reserved*/, bool Modal)
{
    F_Nota_Entrada_Novo = platform::ui::Application::Instance().CreateForm<TF_Nota_Entrada_Novo>();
    frame::ShowLibraryForm(F_Nota_Entrada_Novo, Modal);
}

static_assert(std::is_same_v<decltype(&Ex_F_Nota_Entrada_Novo), korva::host::FormExportFn>);
