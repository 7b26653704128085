#pragma once

#include "platform/core/Decimal.h"
#include "src/records/payables/TransacaoPagamento.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// Posting a prepared payment transaction: the header as the write-off
// dialog completed it, the posted title rows, and the server routines of
// pkg_transacao_pagamento that settle or discard it (stand-ins in db/server).
namespace korva::registros::pagar {

struct CabecalhoBaixa {
    qint64 id = 0;
    qint64 empresa = 0;
    qint64 empresaLocal = 0;
    QString usuario;
    QDateTime data;
    std::optional<qint64> contaCorrente;
    QDateTime dataBaixa;
    std::optional<qint64> historico;
    QString especie;  // the species code; empty: none
    QString documento;
    QString nominal;
    std::optional<platform::Decimal> valorLimiteCobranca;
    std::optional<QDate> dataVencimento;
    std::optional<qint64> numeroRecibo;
    std::optional<platform::Decimal> tcValor;
};

// Writes the dialog's columns of the header.
void GravaCabecalhoBaixa(platform::db::Transaction& transacao, const CabecalhoBaixa& cabecalho);

// Writes one posted row (korva_fin.transacao_titulo_pagar) with the storing
// rules of the work rows.
void InsereLinhaEfetuada(platform::db::Transaction& transacao, const LinhaTransacaoTitulo& linha);

// The title goes to the local company of the paying account.
void AtualizaEmpresaLocalTitulo(platform::db::Transaction& transacao, qint64 titulo, qint64 empresaLocal);

enum class Liquidacao {
    Titulos,             // LIQUIDACAO_TITULOS: from the account
    Cheques,             // LIQUIDACAO_TITULOS_CHEQUES with the key alone
    ChequesComRetencao,  // the same knowing the withholding receipt
    Adiantamento,        // LIQUIDACAO_TITULO_ADIANTAMENTO
};
void Liquida(platform::db::Transaction& transacao, qint64 idTransacaoPagamento, Liquidacao forma,
             std::optional<qint64> comprovanteRetencao = std::nullopt);

enum class Cancelamento {
    Pagamento,     // CANCELA_TRANSACAO_PAGAMENTO
    Cheques,       // CANCELA_TRANSACAO_PAGAMENTO_CH
    Adiantamento,  // CANCELA_TRANSACAO_PAGTO_ADTO
    Compensacao,   // CANCELA_TRANSACAO_PAG_COMP
};
// The routines, in the order given, on the one transaction.
void Cancela(platform::db::Transaction& transacao, qint64 idTransacaoPagamento, const std::vector<Cancelamento>& rotinas);

// The bank movements of the transaction's cheques, ordered by document.
struct MovimentoCheque {
    qint64 movimento = 0;
    QString documento;
};
std::vector<MovimentoCheque> MovimentosChequeTransacao(qint64 idTransacaoPagamento);

// Offsets the receivables against the titles payable (key lists 7 and 10 of
// korva.clausula_in, kept after the call) for the local company.
void EncontroContas(platform::db::Transaction& transacao, qint64 empresaLocal, const std::vector<qint64>& titulosReceber,
                    const std::vector<qint64>& titulosPagar);

// What is open of each title on a date, in its own currency, in one read.
std::map<qint64, platform::Decimal> ValoresAbertosTitulos(const std::vector<qint64>& titulos, const QDate& data);

}  // namespace korva::registros::pagar
