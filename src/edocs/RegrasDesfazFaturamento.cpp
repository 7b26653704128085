/*
 * Decides on the re-delivery question and runs the undo of one order as a fixed sequence of calls
 * on the caller's PassosDesfazFaturamento.
 */
#include "src/edocs/RegrasDesfazFaturamento.h"

namespace korva::edoc::desfaz {

bool PerguntaReentrega(int QtdeReentregaRomaneio, int QtdeReentregaSelecionada)
{
    // With 4 re-deliveries and 2 marked it asks; with 4 marked, or none in the load, it does not.
    return QtdeReentregaRomaneio > 0 && QtdeReentregaRomaneio != QtdeReentregaSelecionada;
}

void DesfazPedido(const PedidoDoRomaneio& Pedido, PassosDesfazFaturamento& Passos)
{
    Passos.ReclassificaRomaneio(Pedido.SequencialRomaneio);
    Passos.DesfazFaturamentoPedido(Pedido.SequencialRomaneio, Pedido.SequencialPedido);
    if (Pedido.Reentrega)
        return;
    // The order's own invoice's rows, not those of the list's first row.
    const int controles = Passos.ControlesIcmsSt(Pedido.SequencialNotaSaida);
    if (controles == 0)
        return;
    // The count was read once beforehand, so 3 control rows give 3 updates, all made before the
    // removal.
    for (int i = 0; i < controles; ++i)
        Passos.AtualizaUnidadesIcmsSt(Pedido.SequencialNotaSaida);
    Passos.ExcluiControleIcmsSt(Pedido.SequencialNotaSaida);
}

}  // namespace korva::edoc::desfaz
