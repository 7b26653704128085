#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
}

// A settlement transaction of titles receivable as the server keeps it: the
// header (korva_fin.transacao_liquidacao), its titles and its receipt kinds,
// made, stored and undone only by the server routines called here.
namespace korva::registros::liquidacao {

// The next key of korva_fin.sq_transacao_liquidacao.
qint64 ProximaTransacaoLiquidacao();

// The next key of korva_fin.sq_transacao_tipo_baixa.
qint64 ProximoTipoBaixa();

struct AberturaTransacao {
    qint64 id = 0;
    qint64 empresa = 0;  // 0: every company
    qint64 empresaLocal = 0;
    QDate dataBase;
};

// The header and one title row per key of the session's list 2; the
// routine's refusal raises its message and writes nothing.
void GeraTransacaoLiquidacao(platform::db::Transaction& transacao, const AberturaTransacao& abertura);

// What came in under one receipt kind; amount 0 drops the kind's row.
struct ValorTipoBaixa {
    qint64 id = 0;  // the kind's row; 0 while it has none
    qint64 transacao = 0;
    qint64 tipoBaixa = 0;
    platform::Decimal valor;
    platform::Decimal trocoCheque;
    QString comprovanteRetencao;
    std::optional<QDate> dataPagamento;
    QString numeroFatura;
};

void GeraTransacaoTipoBaixa(platform::db::Transaction& transacao, const ValorTipoBaixa& valor);

// Undoes a transaction never settled; id 0 does nothing.
void CancelaTransacaoLiquidacao(platform::db::Transaction& transacao, qint64 id);

// Refuses (raises the server's text) a transaction that may not be settled.
void ValidaTransacaoLiquidacao(platform::db::Transaction& transacao, qint64 id);

// Settles the transaction's titles from its stored titles, receipt kinds and
// receipts; the origin is "LTR" for an offset, empty (null) otherwise.
void LiquidacaoTitulos(platform::db::Transaction& transacao, qint64 id, qint64 empresa, const QString& origem);

// The header's account (none: null), settlement date, currency and rate as
// the detail window posts them.
struct CabecalhoTransacao {
    qint64 id = 0;
    std::optional<qint64> conta;
    QDate dataBaixa;
    qint64 indice = 0;
    std::optional<platform::Decimal> tcValor;
};
void GravaCabecalho(platform::db::Transaction& transacao, const CabecalhoTransacao& cabecalho);

// The server works the titles' values out again after the transaction's
// currency (ATUALIZA_CONVERSAO_VALORES) or its exchange rate
// (ATUALIZA_CONVERSAO) changed.
void AtualizaConversaoValores(platform::db::Transaction& transacao, qint64 id, qint64 indiceConta,
                              const QDate& dataBase, qint64 empresaLocal);
void AtualizaConversao(platform::db::Transaction& transacao, qint64 id, const platform::Decimal& valorConversao,
                       const QDate& dataBase, qint64 empresaLocal);

// The observation of a receipt kind (a cancellation's note), at once.
void GravaObservacaoTipoBaixa(platform::db::Transaction& transacao, qint64 idTransacaoTipoBaixa,
                              const QString& observacao);

// The warehouse that received the grain of a receipt kind's row.
void GravaArmazemTipoBaixa(platform::db::Transaction& transacao, qint64 idTransacaoTipoBaixa, qint64 idArmazem);

// Takes a title payable out of the ones picked for an offset (list 99).
void ExcluiTituloPagarDaCompensacao(platform::db::Transaction& transacao, qint64 tituloPagar);

// The settlement's report (PDF) of one cancellation write-off, stored on its
// workflow row of korva_ger.recebimento_fatura_wf.
void GravaRelatorioBaixaCancelamento(platform::db::Transaction& transacao, qint64 idRecebimentoFaturaWf,
                                     const QByteArray& relatorio);

}  // namespace korva::registros::liquidacao
