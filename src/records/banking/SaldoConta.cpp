/*
 * Stores and reads an account's daily debit and credit totals through one table description, which
 * the four methods share. No balance is added up here; callers get the totals of a single day.
 */
#include "src/records/banking/SaldoConta.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using S = SaldoConta;
using C = Coluna<S>;

// Account and date together form the key, so an account has one row per day.
const Tabela<S>& Saldos()
{
    static const Tabela<S> tabela("korva_fin.saldo_conta", {
        C{"SEQUENCIAL_CONTA_CORRENTE", &S::sequencialContaCorrente}.Chave(),
        C{"DATA", &S::data}.Chave(),
        C{"VALOR_DEBITO", &S::valorDebito}.Zero(),
        C{"VALOR_CREDITO", &S::valorCredito}.Zero(),
        C{"VERSAO_REGISTRO", &S::versaoRegistro}.Versao(),
    });
    return tabela;
}

}  // namespace

void SaldosConta::Insere(platform::db::Transaction& transacao, const SaldoConta& saldo)
{
    Saldos().Insere(banco_, transacao, saldo);
}

void SaldosConta::Atualiza(platform::db::Transaction& transacao, const SaldoConta& comoLido, const SaldoConta& novo)
{
    Saldos().Atualiza(banco_, transacao, comoLido, novo);
}

void SaldosConta::Exclui(platform::db::Transaction& transacao, const SaldoConta& comoLido)
{
    Saldos().Exclui(banco_, transacao, comoLido);
}

std::optional<SaldoConta> SaldosConta::Le(qint64 sequencialContaCorrente, const QDate& data)
{
    // Both key fields must be set, because the account alone would not identify a row. The totals
    // keep their defaults.
    SaldoConta chave;
    chave.sequencialContaCorrente = sequencialContaCorrente;
    chave.data = data;
    return Saldos().Le(banco_, chave);
}

}  // namespace korva::registros
