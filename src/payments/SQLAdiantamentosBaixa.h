#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

// The statements of the write-off dialog's advances, supplier credits and
// offsets, and of their three small dialogs.
namespace korva::pagamento::adiantamentos {

// The advances applied in the write-off (the session's working rows), with
// the advance's number, its supplier and TOTAL_ADIANTAMENTO over every row.
QString SQLAdiantamentosDaBaixa();

// One working row; `valor` is what the advance pays of the title.
void InsereAdiantamento(int id, const platform::Decimal& valor, const QVariant& tituloPago,
                        const QVariant& tituloAdiantamento, const platform::Decimal& abertoAdiantamento);
// The value of the row `id`, as the grid's edit posts it.
void AlteraValorAdiantamento(int id, const platform::Decimal& valor);
// Removes the row `id`; 0 removes every row of the write-off.
void ExcluiAdiantamento(int id);

// Advance titles of a supplier's group (parameters CGC_FORNECEDOR and
// CODIGO_EMPRESA) with something still open, not yet in the write-off.
QString SQLTitulosAdiantamento();

// The reminder: paid advance titles of the suppliers of the transaction's
// titles (parameter ID_TRANSACAO_PAGAMENTO) not closed by the company's
// advance occurrence.
QString SQLAdiantamentosDosFornecedores();

// Supplier credits not yet identified of the suppliers of the
// transaction's titles (parameter ID_TRANSACAO_PAGAMENTO), with what is
// still pending of each.
QString SQLCreditosDosFornecedores();

// Open receivables of the supplier's own party (parameters
// CODIGO_FORNECEDOR, CODIGO_EMPRESA and MOEDA, 0 or empty = any) not yet
// chosen under key list 7, with the tick SELECIONADO at 0.
QString SQLTitulosReceberDoFornecedor();

// The receivables chosen under key list 7, with TOTAL_COMPENSAR.
QString SQLTitulosCompensados();

}  // namespace korva::pagamento::adiantamentos
