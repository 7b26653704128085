// Window entry points of the financial library: the payment of titles payable
// and the customer cheque window.
#include "platform/ui/Application.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/cheques/U_Impressao_Cheque_Travisol.h"

#include "host/host_api.h"

#include <type_traits>

KORVA_EXPORT void ex_pagamento_titulo(void* /*reserved*/, bool Modal)
{
    F_Pagamento_Titulo_Novo = platform::ui::Application::Instance().CreateForm<TF_Pagamento_Titulo_Novo>();
    frame::ShowLibraryForm(F_Pagamento_Titulo_Novo, Modal);
}

static_assert(std::is_same_v<decltype(&ex_pagamento_titulo), korva::host::FormExportFn>);

KORVA_EXPORT void ex_impressao_cheque_travisol(void* /*reserved*/, bool Modal)
{
    F_Impressao_Cheque_Travisol = platform::ui::Application::Instance().CreateForm<TF_Impressao_Cheque_Travisol>();
    frame::ShowLibraryForm(F_Impressao_Cheque_Travisol, Modal);
}

static_assert(std::is_same_v<decltype(&ex_impressao_cheque_travisol), korva::host::FormExportFn>);
