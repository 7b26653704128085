#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// CT-e trip expenses turned into cost rows of an item (the trip-expense
// picker): which expenses are offered, how a search narrows them, and the
// rows and links written for the ticked ones.
namespace korva::itens_entrada {

// The expenses of the supplier on accounts of the company not yet assigned
// (parameters codigo_empresa and codigo_fornecedor), wrapped as a sub-query
// so that search conditions can be put around it.
QString SqlDespesasViagem();

// Columns of the list that hold numbers: a search value for them must be a
// number ("Valor Inválido!" otherwise) and compares as one.
bool ColunaNumericaDespesa(const QString& Campo);

// A search of the list: the column (one of the list's own, never typed text)
// compared with the bound parameter :valor_pesquisa by the operator
// ("Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>").
// Empty for a column or operator the list does not know.
QString CondicaoPesquisaDespesa(const QString& Campo, const QString& Operador);
// The value a search binds: upper case; for "Contendo", "Iniciado" and
// "Finalizado" with the pattern's wild cards.
QString ValorPesquisaDespesa(const QString& Operador, const QString& Valor);

// One cost row per expense, in order, each expense linked to its row, all in
// one transaction: an error leaves neither rows nor links, and an expense
// another clerk linked meanwhile is refused. Returns the keys of the rows made.
QList<QVariant> GravaDespesasViagem(const QList<QVariant>& IdsDespesa, const platform::db::DataSet& item);

}  // namespace korva::itens_entrada
