/*
 * Shows the credit identification list modally and destroys it once closed.
 */
#include "src/frame/host_windows/JanelasIdentificacaoCredito.h"

#include "host/host_api.h"
#include "platform/ui/Application.h"
#include "src/settlement/U_Identificacao_Credito.h"

#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

void AbreIdentificacaoCreditos(void* /*reserved*/, bool /*Modal*/)
{
    // Creation and display are both inside the try, so a std::exception from either goes to the
    // application's handler and not out to the host.
    try {
        std::unique_ptr<TF_Identificacao_Credito> lista(platform::ui::CreateForm<TF_Identificacao_Credito>(nullptr));
        lista->ShowModal();
    } catch (const std::exception& erro) {
        platform::ui::Application::Instance().HandleException(nullptr, erro);
    }
}

static_assert(std::is_same_v<decltype(&AbreIdentificacaoCreditos), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
