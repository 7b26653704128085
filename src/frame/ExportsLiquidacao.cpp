// Window entry point of the financial library: the settlement of titles receivable.
#include "platform/ui/Application.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"
#include "src/settlement/AberturasLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo.h"
#include "src/settlement/U_Liquidacao_Titulo_Caixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"

#include "host/host_api.h"

#include <memory>
#include <type_traits>

KORVA_EXPORT void Ex_F_Liquidacao_Titulo(void* /*reserved*/, bool Modal)
{
    // "&Baixar" opens the detail; a failed generation raises before it shows.
    korva::liquidacao::RegistraDetalheLiquidacao([](QObject* owner, korva::liquidacao::OrigemLiquidacao& origem) {
        std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> detalhe(
            platform::ui::CreateForm<TF_Liquidacao_Titulo_Detalhe>(owner, origem));
        detalhe->validarTitulos();
        detalhe->ShowModal();
    });
    // "&Abertura / Fechamento de Caixa" opens the cash window over the list's company.
    korva::liquidacao::RegistraCaixaLiquidacao([](QObject* owner, korva::liquidacao::OrigemLiquidacao& origem) {
        std::unique_ptr<TF_Liquidacao_Titulo_Caixa> caixa(
            platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(owner, origem));
        caixa->ShowModal();
    });
    F_Liquidacao_Titulo = platform::ui::Application::Instance().CreateForm<TF_Liquidacao_Titulo>();
    frame::ShowLibraryForm(F_Liquidacao_Titulo, Modal);
}

static_assert(std::is_same_v<decltype(&Ex_F_Liquidacao_Titulo), korva::host::FormExportFn>);
