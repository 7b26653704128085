#include "host/windows/JanelasImportacaoXml.h"

#include "host/host_api.h"
#include "src/xml_import/AberturaImportacaoXml.h"

#include <type_traits>

namespace korva::janelas_hospedeiro {

void AbreImportacaoXmlArquivo(void* /*reserved*/, bool /*Modal*/)
{
    // The import window is always modal: it holds the document until imported.
    korva::xml::EscolheEAbreImportacaoXml();
}

static_assert(std::is_same_v<decltype(&AbreImportacaoXmlArquivo), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
