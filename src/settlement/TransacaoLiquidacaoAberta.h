#pragma once

#include <QtGlobal>

// The settlement transaction a detail window holds open: made from the
// opener's list 2 when a new settlement shows, or the mirror set by the
// cancellation window; undone when the window closes without executing.
namespace korva::liquidacao {

class OrigemLiquidacao;

class TransacaoLiquidacaoAberta {
public:
    // Cancellation mode: the mirror transaction the cancellation window made.
    void UsaTransacao(qint64 id);

    // A new settlement: a new key, the server builds the transaction from
    // list 2 and it is committed. On failure the id returns to 0, nothing
    // stays written and the error goes on.
    void AbreNova(const OrigemLiquidacao& origem);

    // The transaction went through: closing must not undo it.
    void Executada() { id_ = 0; }

    // Hands the transaction (id 0: none) to the server's cancellation and
    // empties list 99 (the titles payable chosen for an offset).
    void Fecha();

    qint64 Id() const { return id_; }
    bool Cancelamento() const { return cancelamento_; }

private:
    qint64 id_ = 0;
    bool cancelamento_ = false;
};

}  // namespace korva::liquidacao
