#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace korva::registros {

// One row of the cash register's log (korva_fin.caixa_financeira): an opening,
// a closing, a transfer, a settlement's header or a title authenticated, with
// the line printed for it. The server computes the cash's state, balance and
// last authentication number from these rows.
struct LinhaCaixaFinanceira {
    qint64 idCaixaFinanceira = 0;
    std::optional<qint64> sequencialContaCorrente;
    platform::Decimal valor;
    // A opening, F total and P partial closing, + and - transfers and titles,
    // * a repeated authentication, C a settlement's header.
    QString tipo;
    QString linhaImpressa;  // with the printer's control characters
    qint64 sequencial = 0;  // authentication number, 0 where none applies
    // Written by the server when the row is inserted: who and when.
    QString usuario;
    QDateTime data;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const LinhaCaixaFinanceira&) const = default;
};

// An account's cash register as the server works it out from the rows.
struct EstadoCaixa {
    QString situacao = QStringLiteral("F");  // 'A' open, 'F' closed
    platform::Decimal saldo;
    qint64 ultimoSequencial = 0;  // last authentication number used
};

// A transfer between two accounts, by account number; tipo 0 sent, 1 received.
struct TransferenciaCaixa {
    QString numeroContaOrigem;
    QString numeroContaDestino;
    std::optional<qint64> historico;
    QString documento;
    QString complemento;  // cut to 40 characters by the server
    platform::Decimal valor;
    int tipo = 0;
};

// The only writer of korva_fin.caixa_financeira.
class CaixaFinanceira {
public:
    explicit CaixaFinanceira(platform::db::Database& banco) : banco_(banco) {}

    // A new row keyed from korva_fin.sq_caixa_financeira; its key.
    qint64 Registra(platform::db::Transaction& transacao, LinhaCaixaFinanceira linha);
    // New rows in their order, each keyed as Registra keys one, in one
    // statement (a settlement's titles).
    void RegistraVarias(platform::db::Transaction& transacao, const std::vector<LinhaCaixaFinanceira>& linhas);
    // The state as of now, without a lock: for showing.
    EstadoCaixa Estado(qint64 sequencialContaCorrente);
    // Locks the account's cash register until the transaction ends, then reads
    // its state: the next authentication number taken under this lock is
    // never another cashier's too.
    EstadoCaixa TravaEstado(platform::db::Transaction& transacao, qint64 sequencialContaCorrente);
    void Transferencia(platform::db::Transaction& transacao, const TransferenciaCaixa& transferencia);
    // Reopens the closed cash register the settlement transaction belongs to.
    void Reabre(platform::db::Transaction& transacao, qint64 idTransacaoLiquidacao);

    void Insere(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& linha);
    void Atualiza(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& comoLida,
                  const LinhaCaixaFinanceira& nova);
    void Exclui(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& comoLida);
    std::optional<LinhaCaixaFinanceira> Le(qint64 idCaixaFinanceira);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
