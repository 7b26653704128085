#pragma once

#include "platform/db/Query.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

// Statements of the cancellation window: its list, the account field and
// what it reads of the configuration and of the user.
namespace korva::liquidacao::cancelamento::sql {

struct FiltroCancelamento {
    qint64 contaCorrente = 0;  // 0: none chosen
    QDate dataInicial;
    QDate dataFinal;
    qint64 empresa = 0;  // 0: every company
    qint64 local = 0;
    bool caixa = true;  // "Caixa Recebedor"
    bool retorno = false;  // "Retorno Bancário"
};

// One row per settlement transaction ('O') or bank-return receipt ('R'),
// with the totals over all rows.
std::unique_ptr<platform::db::Query> AbreLista(const FiltroCancelamento& filtro);

struct ContaEncontrada {
    qint64 sequencial = 0;
    QString nome;
    QString agencia;
    QString banco;
};

// An active account of that number allowed to the local company and with a
// receipt kind the user and the account may use.
std::optional<ContaEncontrada> ProcuraConta(qint64 numeroConta, qint64 empresaLocal, bool utilizaEmpresaLocal);

// The search over the same accounts by name (":WordSearch"), columns
// "Conta", "Nome", "Agência", "Banco"; binds :uel and :local.
QString TextoPesquisaConta();

// The account number of the user's latest settlement transaction in the
// local company; 0 without one.
qint64 ContaSugerida(qint64 empresaLocal);

// CANCELAR_LIQUIDACAO = 1 for the connection's user.
bool PodeCancelarLiquidacao();

}  // namespace korva::liquidacao::cancelamento::sql
