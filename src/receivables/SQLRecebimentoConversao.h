#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

#include <vector>

namespace platform::db {
class Database;
}

// The save of a receipt by conversion: the conversion of this connection's
// work rows (the origin titles) into the destination titles.
namespace korva::recebimento {

// In one transaction of its own (joined to the caller's when one is open);
// the conversion's key. A failure undoes only this work and goes on.
qint64 GravaConversao(platform::db::Database& banco, const QDate& data, qint64 cliente,
                      const std::vector<qint64>& destinos);

// The look-up of a destination title's code field: its text (:wordsearch
// where it searches words, :empresa the title's company), the column of the
// code and whether it searches words.
struct PesquisaTituloConversao {
    QString sql;
    int coluna = 2;
    bool palavras = true;
};
PesquisaTituloConversao PesquisaDoCampo(const QString& campo, bool planoContasUnificado);

// The customers of the work rows' titles (one: a conversion may go on).
int ClientesDosTitulos();

// The destination titles' dataset, opened empty.
QString SQLTitulosDestino();
// The key and description of a title species by its code; none when missing.
struct EspecieTitulo {
    qint64 sequencial = 0;
    QString descricao;
};
std::optional<EspecieTitulo> LeEspecieTitulo(const QString& codigo);
// The cost belongs to a group of kind 'R' (revenue) or 'I' (non-operating).
bool EmpenhoDeReceita(const QVariant& empenho);
// With a unified chart of accounts: the cost is an active financial one that
// is a leaf account of the company or of a company whose branch it is.
bool ContaContabilValida(const QVariant& empenho, const QVariant& empresa);

// The name or description shown beside a code of the new title's dialog
// (local company, company, cost, bank, agent, collection species, currency); empty
// for an empty or unknown code.
QString DescricaoDoCampoConversao(const QString& campo, const QVariant& valor);
// The display mask of a currency index; empty for an empty or unknown index.
QString MascaraDoIndice(const QVariant& codigoIndice);

}  // namespace korva::recebimento
