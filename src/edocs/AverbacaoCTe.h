#pragma once

#include "src/edocs/U_AverbacaoSeguroATM.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace platform::db {
class Query;
}

// Registering listed CT-e (or their cancellations) with the cargo insurer
// and storing each outcome; window-free, the window passes its log.
namespace korva::edoc {

using LogAverbacao = std::function<void(const QString& Texto, const QColor& Cor)>;

// Each row of Lista (ID_CTE, NUMERO_DOCUMENTO) from the first, by the CT-e's
// situation as stored now: "C" registers its cancellation, any other its
// registration when its XML is stored; without it the insurer is not asked. A
// refusal is logged and stored as "P"; a transport, reading or storing error
// ends the walk and is raised, the rows before it kept.
void averbarListaCTe(platform::db::Query& Lista, const LogAverbacao& Log);

// Stores one outcome in one transaction: the CT-e's insurance rows, its trip
// orders' insurance and the MDF-e registration rows.
void gravarAverbacaoCTe(const TXMLAverbacao& resultado, bool cancelamento, qint64 id_cte);

// "DD/MM/YYYY HH:MM:SS" of the reply, or the server's now when it has no date.
QString DataHoraAverbacao(const TXMLAverbacao& resultado);

// Cancelled CT-e registered before whose cancellation is still pending, of
// insurers that resend, within the insurer's days after the emission.
QList<qint64> CTePendentesAverbacaoSeguro();

}  // namespace korva::edoc
