#include "src/receivables/ChamadaBaixaTitulosDevolucao.h"

#include "host/host_api.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/U_Recebimento_Titulo.h"

#include <memory>

namespace korva::devolucao {

void AbreBaixaTitulosDevolucao(const ChamadaBaixaTitulos& chamada)
{
    if (!chamada.contexto)
        return;
    korva::host::TF_DevolucaoMercadoria& contexto = *chamada.contexto;
    const QString razaoSocial = korva::RetornaValorCampo("KORVA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                                         QString(), contexto.codigo_cliente)
                                    .toString();
    // The step's own transaction: the window's receipts join it (they do not
    // commit in return mode) and are kept when it closes; a failure that
    // leaves it undoes them all.
    platform::db::Transaction transacao(Data_Base());
    std::unique_ptr<TF_Recebimento_Titulo> janela(platform::ui::CreateForm<TF_Recebimento_Titulo>(chamada.owner));
    janela->EntraModoDevolucao(qint64(contexto.codigo_cliente), razaoSocial, chamada.devolucaoIntegral,
                               contexto.SQLTituloAberto());
    janela->ShowModal();
    janela->devolucao = false;
    janela.reset();
    transacao.Commit();
}

}  // namespace korva::devolucao
