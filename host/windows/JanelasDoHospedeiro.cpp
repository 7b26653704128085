// The host's window plugin: stands in for the host ERP's own forms that open
// library windows no export opens. It has its own copy of the platform
// layers, so it attaches to the host's session as a library does.
#include "host/host_api.h"
#include "host/windows/JanelasImportacaoXml.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"

#include <array>
#include <type_traits>

namespace {

__attribute__((constructor)) void CarregaPlugin() { frame::LibInit(); }

constexpr std::array kJanelas = {
    korva::host::HostWindow{"F_Importacao_XML_Arquivo", "Importação de XML de NF-e/CT-e (arquivo)",
                            korva::janelas_hospedeiro::AbreImportacaoXmlArquivo},
    korva::host::HostWindow{"F_Dados_XML_Novo", "Dados XML (NF-e/CT-e da nota de entrada)",
                            korva::janelas_hospedeiro::AbreDadosXml},
};

}  // namespace

KORVA_EXPORT void DBSync(void* ignored1, PGconn* hostHandle, void* ignored2)
{
    frame::DBSync(ignored1, hostHandle, ignored2);
}

KORVA_EXPORT void LibExit() { frame::LibExit(); }

KORVA_EXPORT const korva::host::HostWindow* korva_host_windows(size_t* count)
{
    *count = kJanelas.size();
    return kJanelas.data();
}

static_assert(std::is_same_v<decltype(&DBSync), korva::host::DBSyncFn>);
static_assert(std::is_same_v<decltype(&LibExit), korva::host::LibExitFn>);
static_assert(std::is_same_v<decltype(&korva_host_windows), korva::host::HostWindowsFn>);
