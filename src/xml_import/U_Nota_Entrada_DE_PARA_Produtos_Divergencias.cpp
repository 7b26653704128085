// The import window's look outside the grid: today's divergence report and
// the printout of the imported document.
#include <QDir>

#include "platform/core/Clock.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/xml_import/DocumentoImpressoGerenciador.h"
#include "src/xml_import/ParametrosGerenciadorBanco.h"
#include "src/xml_import/RelatorioDivergenciasImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

using namespace korva::xml;

void TF_Nota_Entrada_DE_PARA_Produtos::B_NovoClick()
{
    // Declared before the preview so that it is destroyed after it: the preview works on a report
    // that belongs to this object.
    RelatorioDivergenciasImportacao relatorio;
    relatorio.Abre(imp_.codigoEmpresa, platform::Clock::Today());
    const std::unique_ptr<TF_Preview> preview(platform::ui::CreateForm<TF_Preview>(this));
    preview->Execute(relatorio.ppRDivergencia);
}

void TF_Nota_Entrada_DE_PARA_Produtos::btnPreviewClick()
{
    const ParametrosGerenciador parametros = LeParametrosGerenciador(imp_.codigoEmpresa);
    // The settings are checked before anything is requested with them.
    ValidaParametrosGerenciador(parametros);
    AbridorArquivosSistema sistema;
    // An opener set through Servicos() wins over the desktop's. The fallback is a local bound by
    // reference, so it must stay declared in this scope until the call below ends.
    AbridorArquivos& abridor = servicos_.abridorArquivos ? *servicos_.abridorArquivos : sistema;
    VisualizaDocumentoImpresso(parametros, imp_.chaveAcesso, QDir::tempPath(), abridor);
}
