// The XML import reached from the host on a file the user picks.
#include "src/frame/Export.h"
#include "src/xml_import/AberturaImportacaoXml.h"

#include "host/host_api.h"

#include <type_traits>

KORVA_EXPORT void Ex_F_Importacao_XML_Arquivo(void* /*reserved*/, bool /*Modal*/)
{
    // The import window is always modal: it holds the document until imported.
    korva::xml::EscolheEAbreImportacaoXml();
}

static_assert(std::is_same_v<decltype(&Ex_F_Importacao_XML_Arquivo), korva::host::FormExportFn>);
