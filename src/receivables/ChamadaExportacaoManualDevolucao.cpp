/*
 * Creates the manual export window, waits in ShowModal until the user closes it, and releases it
 * even when an exception passes through.
 */
#include "src/receivables/ChamadaExportacaoManualDevolucao.h"

#include "src/receivables/U_DevolucaoExportacaoProdutosManual.h"

#include <memory>

namespace korva::devolucao {

void AbreExportacaoManualDevolucao(QObject* owner)
{
    std::unique_ptr<TF_DevolucaoExportacaoProdutosManual> janela(
        platform::ui::CreateForm<TF_DevolucaoExportacaoProdutosManual>(owner));
    janela->ShowModal();
}

}  // namespace korva::devolucao
