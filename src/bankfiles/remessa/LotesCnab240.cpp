#include "src/bankfiles/remessa/LotesCnab240.h"

#include "host/host_api.h"
#include "platform/db/Query.h"
#include "src/bankfiles/remessa/CamposRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"

namespace korva::remessa {

std::vector<LoteCnab240> LotesDoPagamento(ExecucaoRemessa& execucao)
{
    auto& envio = execucao.Envio();
    auto& lote = envio.Q_Lote();
    lote.Close();
    lote.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        ->SetAsFloat(envio.Q_Pagamento().FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))->AsFloat());
    lote.Open();

    std::vector<LoteCnab240> lotes;
    if (lote.IsEmpty())
        return lotes;
    const Coluna finalidade(lote, "FINALIDADE_DOC");
    const Coluna modalidade(lote, "MODALIDADE_PAGAMENTO");
    const Coluna numero(lote, "NUMERO_LOTE");
    for (lote.First(); !lote.Eof(); lote.Next())
        lotes.push_back({finalidade.Texto(), modalidade.Texto(), numero.Texto()});
    return lotes;
}

void ReabreItensDoLote(ExecucaoRemessa& execucao, const LoteCnab240& lote)
{
    execucao.ReabreItens({QStringLiteral("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "),
                          QStringLiteral("  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ")},
                         [&](platform::db::Query& itens) {
                             itens.ParamByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->SetAsString(lote.Modalidade);
                             itens.ParamByName(QStringLiteral("FINALIDADE_DOC"))->SetAsString(lote.Finalidade);
                         });
}

}  // namespace korva::remessa
