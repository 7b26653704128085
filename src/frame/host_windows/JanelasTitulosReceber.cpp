/*
 * Shows the receivable titles list modally for the host, owning the form until it closes and
 * passing exceptions to the application's handler.
 */
#include "src/frame/host_windows/JanelasTitulosReceber.h"

#include "host/host_api.h"
#include "platform/ui/Application.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

void AbreTitulosReceber(void* /*reserved*/, bool /*Modal*/)
{
    try {
        std::unique_ptr<TF_Titulo_Receber_Novo> lista(platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr));
        lista->ShowModal();
    } catch (const std::exception& erro) {
        platform::ui::Application::Instance().HandleException(nullptr, erro);
    }
}

// Stops the build when the signature drifts from the function type the host calls through.
static_assert(std::is_same_v<decltype(&AbreTitulosReceber), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
