#pragma once

#include <QString>
#include <QVariant>

// The boleto web service's rules of the e-document window.
namespace korva::edoc::boletos_ws {

// The titles' account's remittance kind; "SM" (the system's own boletos) when empty.
QString TipoRemessaOuSM(const QString& TipoRemessa);
// A first title without its bank number (null, empty or ".") asks numbers for every title.
bool PrecisaNossoNumero(const QVariant& NumeroTituloBanco);
// The red log line of a title whose number could not be made.
QString FalhaNossoNumero(const QString& NumeroTitulo, const QString& Erro);

}  // namespace korva::edoc::boletos_ws
