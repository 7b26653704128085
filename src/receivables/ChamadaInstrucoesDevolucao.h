#pragma once

#include "src/receivables/RegrasInstrucaoDevolucao.h"

#include <QString>
#include <QVariant>

class QObject;
namespace korva::host {
class TF_DevolucaoMercadoria;
}

namespace korva::devolucao {

// What an instruction step of the returns wizard hands the collection
// instructions window of a return (TF_Instrucao_Titulo with `devolucao` on):
// its titles query gets `sqlTitulos` with SEQUENCIAL_PEDIDO = `sequencialPedido`
// and is opened; the search controls are disabled (all of them, or for the
// full-return step only the field and operator combos and the search button);
// the instruction code and its caption are pre-filled (a null code: none).
// The window reads the rest of the return from `contexto`, is shown modally
// with `owner` as owner and released; `devolucao` is off again afterwards.
struct ChamadaInstrucoes {
    QObject* owner = nullptr;
    korva::host::TF_DevolucaoMercadoria* contexto = nullptr;
    QString sqlTitulos;
    double sequencialPedido = 0;
    QVariant codigoInstrucao;
    QString descricaoInstrucao;
    bool passoIntegral = false;
};

// The return's values the instructions window reads (kinds, extent, order,
// return key, representative's composition, the items' totals).
korva::titulo_receber::ContextoDevolucao ContextoDasInstrucoes(korva::host::TF_DevolucaoMercadoria& contexto);

// Opens the instructions window of a return (an empty `sqlTitulos`: the
// window's own list of the order's open titles); its failures go on.
void AbreInstrucoesDevolucao(const ChamadaInstrucoes& chamada);

}  // namespace korva::devolucao
