#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/UpdateSQL.h"

#include <QDateTime>
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
}

// A payment of titles payable being prepared: the transaction header
// (korva_fin.transacao_pagamento, made by the server), one work row per title
// in the session's korva_fin.temp_transacao_titulo_pagar, and the posted rows
// of korva_fin.transacao_titulo_pagar.
namespace korva::registros::pagar {

struct CabecalhoTransacaoPagamento {
    qint64 id = 0;
    qint64 empresa = 0;
    qint64 empresaLocal = 0;
    QDateTime dataBase;
    QString tipoBaixa;
};

// The next key of korva_fin.sq_transacao_pagamento.
qint64 ProximaTransacaoPagamento();

// The header made by the server routine; its refusal raises its message.
void GeraTransacaoPagamento(platform::db::Transaction& transacao, const CabecalhoTransacaoPagamento& cabecalho);

// The statements of the header's cached dataset (fields named as the columns).
void PreparaAtualizacaoCabecalho(platform::db::UpdateSQL& atualizacao);

// The values a title is paid with. An account of a zero amount is stored as
// null; an empty paying currency or rate as 1.
struct LinhaTransacaoTitulo {
    qint64 id = 0;  // 0: taken from korva_fin.sq_transacao_titulo_pagar
    qint64 transacao = 0;
    qint64 titulo = 0;
    std::optional<qint64> tipoBaixa;
    platform::Decimal valorBruto, valorLiquido, acrescimo1, acrescimo2, desconto1, desconto2;
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    QDateTime data;
    std::optional<qint64> moedaPagamento;
    std::optional<platform::Decimal> valorCotacao;
    platform::Decimal valorAberto, valorBruto2;
    std::optional<qint64> numeroRecibo;
    QString observacao;
};

// Writes the session's work row; its key.
qint64 InsereLinhaTrabalho(platform::db::Transaction& transacao, const LinhaTransacaoTitulo& linha);

// The session's work rows and the posted rows share their columns and
// storing rules; this writes one row, under the key given, to either.
enum class TabelaLinhaTitulo { Trabalho, Efetuada };
void InsereLinhaTitulo(platform::db::Transaction& transacao, TabelaLinhaTitulo tabela, qint64 id,
                       const LinhaTransacaoTitulo& linha);

// The statements of the cached dataset of the work rows (fields named as the
// columns), with the same null-account and currency rules.
void PreparaAtualizacaoLinhaTrabalho(platform::db::UpdateSQL& atualizacao);
// The same for the posted rows (korva_fin.transacao_titulo_pagar) a dataset
// copies the work rows into.
void PreparaAtualizacaoLinhaEfetuada(platform::db::UpdateSQL& atualizacao);

// A write-off by cancellation of one title: its values as the work row
// holds them.
struct BaixaCancelamento {
    qint64 titulo = 0;
    qint64 tipoBaixa = 0;
    platform::Decimal valorBruto, valorLiquido, acrescimo1, acrescimo2, desconto1, desconto2;
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    QDateTime data;
    std::optional<qint64> numeroRecibo;
    QString observacao;
    // Units of the values' currency per unit of the title's (1: the title's own).
    platform::Decimal cotacao{1};
};

// Files it for approval ('P', the session's user, the server's moment) with
// the report the approver reads; its key. Under the title's lock: refused
// while another cancellation of the title waits for approval or nothing of
// it is open any more.
qint64 InsereBaixaPendente(platform::db::Transaction& transacao, const BaixaCancelamento& baixa,
                           const QDateTime& dataBase, const QByteArray& relatorio);

// Posts it: the settlement and the row that ties the payment transaction,
// the title, the work row and the settlement (no bank movement); the
// settlement's key. The title is paid by it under its lock
// (pkg_titulo_pagar.baixa_pagamento_fatura): refused, nothing written, when
// the gross is above what is open now.
qint64 InsereBaixaEfetuada(platform::db::Transaction& transacao, const BaixaCancelamento& baixa,
                           qint64 idTransacaoPagamento, qint64 idTransacaoTituloPagar);

}  // namespace korva::registros::pagar
