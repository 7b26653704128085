#pragma once

#include <QtGlobal>

#include <functional>

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

namespace korva::titulo_receber {

// What the batch asks of the detail about one title.
struct VerificacoesLoteBoleto {
    // Raises when the title's invoice is not authorised.
    std::function<void(qint64 titulo)> VerificaSituacaoNota;
    std::function<bool(qint64 titulo)> TemRecebimento;
    // A value-changing instruction was applied to the title.
    std::function<bool(qint64 titulo)> ValorModificado;
};

// The detail's "Atualizar" in batch mode: every ticked title of the list
// without a boleto gets one through the issue window, shown for the first
// and replayed with the list's stored choices for the others; a title that
// cannot be served gets inconsistency records. Receipt history or a changed
// value ends the whole run with its refusal.
void EmiteBoletosNovosEmLote(TF_Titulo_Receber_Novo& lista, TF_Titulo_Receber_Novo_Detalhe& detalhe,
                             const VerificacoesLoteBoleto& verificacoes);

}  // namespace korva::titulo_receber
