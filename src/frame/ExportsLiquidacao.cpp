// Window entry point of the financial library: the settlement of titles receivable.
#include "platform/ui/Application.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"
#include "src/settlement/U_Liquidacao_Titulo.h"

#include "host/host_api.h"

#include <type_traits>

KORVA_EXPORT void Ex_F_Liquidacao_Titulo(void* /*reserved*/, bool Modal)
{
    F_Liquidacao_Titulo = platform::ui::Application::Instance().CreateForm<TF_Liquidacao_Titulo>();
    frame::ShowLibraryForm(F_Liquidacao_Titulo, Modal);
}

static_assert(std::is_same_v<decltype(&Ex_F_Liquidacao_Titulo), korva::host::FormExportFn>);
