#include "src/frame/host_windows/JanelasImportacaoXml.h"

#include "host/host_api.h"
#include "platform/ui/Form.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/xml_import/AberturaImportacaoXml.h"
#include "src/xml_import/U_Dados_XML_Novo.h"

#include <memory>

#include <type_traits>

namespace korva::janelas_hospedeiro {

void AbreImportacaoXmlArquivo(void* /*reserved*/, bool /*Modal*/)
{
    // The import window is always modal: it holds the document until imported.
    korva::xml::EscolheEAbreImportacaoXml();
}

void AbreDadosXml(void* /*reserved*/, bool /*Modal*/)
{
    std::unique_ptr<TF_Dados_XML_Novo> dialogo(platform::ui::CreateForm<TF_Dados_XML_Novo>(nullptr));
    dialogo->ImportaXML(nullptr, korva::RetornaEmpresa());
}

static_assert(std::is_same_v<decltype(&AbreImportacaoXmlArquivo), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreDadosXml), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
