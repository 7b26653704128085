#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// The IVA withholding receipt of a payment (korva_fis.comprovante_retencao_iva)
// and its link to the payment transaction (korva_fis.relacionamento_comprovante).
namespace korva::registros::pagar {

struct ComprovanteRetencao {
    qint64 id = 0;  // 0: taken from korva_fis.sq_comprovante_retencao_iva
    QString numero;
    qint64 empresa = 0;
    std::optional<qint64> fornecedor;
    std::optional<qint64> indice;
    std::optional<QDate> dataPagamentoFatura;
    platform::Decimal valorTransacao;
};

// Writes a new receipt, or the values of one already written; its key.
qint64 GravaComprovanteRetencao(platform::db::Transaction& transacao, const ComprovanteRetencao& comprovante);

void LigaComprovanteTransacao(platform::db::Transaction& transacao, qint64 comprovante, qint64 idTransacaoPagamento);

// The payment transaction linked to the receipt numbered so (first row).
std::optional<qint64> TransacaoDoComprovante(const QString& numero);

// The server completes the receipt of the payment (GERAR_COMPROVANTE_RETENCAO_IVA).
void GeraComprovanteRetencao(platform::db::Transaction& transacao, std::optional<qint64> idTransacaoPagamento,
                             qint64 fornecedor, const QDate& dataBase);

// Drops the receipts of a transaction being cancelled.
void ApagaComprovantesTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento);

// Update statements of the write-off dialog's receipt row: inserted with its
// creation time and user, changed and deleted by its key.
void PreparaAtualizacaoComprovante(platform::db::UpdateSQL& atualizacao);
// State "I" and the printing time of a printed receipt, committed at once.
void MarcaComprovanteImpresso(qint64 comprovante);

}  // namespace korva::registros::pagar
