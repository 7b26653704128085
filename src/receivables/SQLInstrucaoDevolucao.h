#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// What the instruction window of a goods return reads and writes.
namespace korva::titulo_receber {

// The returned order's open titles (parameter SEQUENCIAL_PEDIDO), with the
// columns the window shows and reads; the titles table is aliased T.
QString SqlTitulosAbertosDoPedido();

// The condition that keeps out the titles already instructed (list 5).
QString CondicaoSemTitulosInstruidos();

// A pending line as it is written.
struct InstrucaoPendente {
    qint64 sequencialTitulo = 0;
    qint64 codigoInstrucao = 0;
    QDateTime data;
    QString complemento;
    QString observacao;
    std::optional<qint64> contaCorrente;
};

// Writes every line, its link to the return and its title in list 5 of
// KORVA.CLAUSULA_IN in one transaction: a failure leaves none of them.
// Returns the keys of the new instructions, in line order.
std::vector<qint64> ConfirmaInstrucoes(const std::vector<InstrucaoPendente>& linhas, qint64 idDevolucaoPedido);

// The sum of the complements, as numbers, of the instructions of one kind
// on the titles related to a sales order.
platform::Decimal SomaComplementosDoPedido(qint64 codigoInstrucao, qint64 sequencialPedido);

// Removes, in one transaction, the instructions this return gave to the
// titles of the order, with their links, and takes their titles out of
// list 5; instructions the titles had before the return stay. Returns the
// titles freed.
QList<qint64> RemoveInstrucoesDaDevolucao(qint64 idDevolucaoPedido, qint64 sequencialPedido);

}  // namespace korva::titulo_receber
