#pragma once

#include <QList>
#include <QString>

// The statements of the issued-cheque list and of the cheque receipts. The
// cheques (bank movements) come bound as one array (:chaves), so an empty
// selection reads no row instead of making the statement invalid.
namespace korva::cheques {

// The bound form of the cheque keys: "{3,1,2}"; "{}" for none.
QString ChavesComoArray(const QList<qint64>& chaves);

// One line per title each cheque pays (its net payment), or the cheque
// itself when it pays none; parameter :chaves.
QString SQLRelacaoChequesEmitidos();

// One row per cheque and payee text with the sums of its payments, or the
// cheque itself when it pays no title; parameters :chaves, :empresa and
// :sequencial_conta_corrente. With bancoObrigatorio only titles with a bank count.
QString SQLReciboCheques(bool bancoObrigatorio);

}  // namespace korva::cheques
