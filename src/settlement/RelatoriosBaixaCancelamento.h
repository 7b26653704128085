#pragma once

#include <QByteArray>
#include <QString>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// The reports of a settlement's cancellation write-offs: when the company
// asks for their approval, each workflow row of the settled titles whose
// receipt kind is a cancellation ('N') keeps the settlement's report (PDF)
// for the approver.
namespace korva::liquidacao {

// APROVACAO_LIQ_CANCEL_RECEBER of the company's parameters is 1.
bool AprovaBaixaCancelamentoReceber(qint64 empresa);

// The workflow rows of the transaction's titles with a cancellation kind
// (:ID_TRANSACAO_LIQUIDACAO), by the transaction's title rows.
QString TextoTitulosWF();

// The report of the current row of the rows above, rendered into a private
// temporary file that is gone when this returns (also on failure).
QByteArray RelatorioBaixaCancelamentoPdf(platform::db::DataSet& linhas);

// Renders and stores the report of every such row of the transaction, inside
// the caller's transaction (after the posting's commit); nothing when the
// company does not ask for it.
void GravaRelatoriosBaixaCancelamento(platform::db::Transaction& transacao, qint64 idTransacao, qint64 empresa);

}  // namespace korva::liquidacao
