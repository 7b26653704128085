#pragma once

#include <QDate>

#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace korva::registros {

// What a current account moved on one day (korva_fin.saldo_conta): its debits
// and credits; the balance of a day is the one before it less the debits plus
// the credits.
struct SaldoConta {
    qint64 sequencialContaCorrente = 0;
    QDate data;
    platform::Decimal valorDebito, valorCredito;
    // The version of the row as read (korva.confere_versao); only the server
    // moves it.
    qint64 versaoRegistro = 0;

    bool operator==(const SaldoConta&) const = default;
};

// The only writer of korva_fin.saldo_conta.
class SaldosConta {
public:
    explicit SaldosConta(platform::db::Database& banco) : banco_(banco) {}

    void Insere(platform::db::Transaction& transacao, const SaldoConta& saldo);
    void Atualiza(platform::db::Transaction& transacao, const SaldoConta& comoLido, const SaldoConta& novo);
    void Exclui(platform::db::Transaction& transacao, const SaldoConta& comoLido);
    std::optional<SaldoConta> Le(qint64 sequencialContaCorrente, const QDate& data);

private:
    platform::db::Database& banco_;
};

}  // namespace korva::registros
