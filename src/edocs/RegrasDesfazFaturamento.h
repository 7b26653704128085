#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Undoing the billing of the marked orders of a load list, without the
// window: which orders, whether the re-delivery question is asked, and the
// steps of one order (run by the caller inside that order's transaction).
namespace korva::edoc::desfaz {

// One marked row of the romaneio list.
struct PedidoDoRomaneio {
    qint64 SequencialRomaneio = 0;
    qint64 SequencialPedido = 0;
    qint64 SequencialNotaSaida = 0;
    bool Reentrega = false;
};

// The load list has re-delivery orders and not all of them are marked.
bool PerguntaReentrega(int QtdeReentregaRomaneio, int QtdeReentregaSelecionada);

// What one order's undo does, each step in the caller's transaction.
class PassosDesfazFaturamento {
public:
    virtual ~PassosDesfazFaturamento() = default;
    virtual void ReclassificaRomaneio(qint64 SequencialRomaneio) = 0;
    virtual void DesfazFaturamentoPedido(qint64 SequencialRomaneio, qint64 SequencialPedido) = 0;
    // The retained ICMS-ST control rows of that invoice.
    virtual int ControlesIcmsSt(qint64 SequencialNotaSaida) = 0;
    virtual void AtualizaUnidadesIcmsSt(qint64 SequencialNotaSaida) = 0;
    virtual void ExcluiControleIcmsSt(qint64 SequencialNotaSaida) = 0;
};

// Reclassification, the package's undo, then (not for a re-delivery order)
// the invoice's own retained ICMS-ST control put back and removed.
void DesfazPedido(const PedidoDoRomaneio& Pedido, PassosDesfazFaturamento& Passos);

}  // namespace korva::edoc::desfaz
