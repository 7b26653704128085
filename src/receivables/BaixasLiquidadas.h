#pragma once

#include <QtGlobal>

namespace korva::recebimento {
class DialogosRecebimento;
}

// The settled receipts of the second tab: cancelling a whole settlement and
// taking one title out of a bank movement. Each runs in one transaction,
// joined to the caller's when one is open (return mode), so a failed step
// leaves nothing done.
namespace korva::recebimento {

// A row of the settlements list; its kind follows from which keys are set.
struct BaixaLiquidada {
    qint64 sequencialRecebimentoFatura = 0;  // the receipt key, or the conversion key
    qint64 titulo = 0;
    qint64 movimentoBancario = 0;
    qint64 chequePre = 0;
};

enum class EspecieBaixa { Direta, Banco, Cheque, Conversao, Nenhuma };
EspecieBaixa EspecieDaBaixa(const BaixaLiquidada& baixa);

class BaixasLiquidadas {
public:
    // Asks "Deseja Realmente Cancelar a Baixa ?"; false on anything but Yes,
    // without the cancel right, or for a kind it does not cancel.
    bool Cancela(const BaixaLiquidada& baixa, bool permiteCancelar);
    // One title out of a bank movement: the movement keeps the others' net sum,
    // or goes with its last line. True when the movement went.
    bool RetiraTitulo(qint64 movimentoBancario, qint64 titulo);
    // The ledger accounts of one receipt line (direct, of a bank movement or
    // of a cheque receipt), changed in the receipt line dialog; only the four
    // accounts are written, as keys of the company or its branches. False
    // when not confirmed or for a conversion.
    bool ModificaContas(DialogosRecebimento& dialogos, EspecieBaixa especie, qint64 chaveRecebimento,
                        qint64 codigoEmpresa, bool devolucao);
};

}  // namespace korva::recebimento
