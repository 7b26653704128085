#pragma once

#include "src/edocs/RetornoManager.h"
#include "src/edocs/TiposEDoc.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the coupon cancellation and the number voiding decide without the
// window: the forms posted to the manager, how their replies are read and
// when a voiding reply is a failure.
namespace korva::edoc::nfce {

// The manager's route family: "nfce" for teNFCE, "nfe" for the others.
QString RotaManager(TTipoEnvioNFCe TipoEnvio);

// The cancel form: ChaveNota, Justificativa, CNPJ and Grupo, each value
// URL-encoded, so a "&" in the justification adds no field.
QStringList FormularioCancelamento(const QString& Chave, const QString& Justificativa, const QString& Cnpj,
                                   const QString& Grupo);

// The voiding form: Ano, Serie, NFIni, NFFin, CNPJ and Justificativa, each
// value URL-encoded.
QStringList FormularioInutilizacao(const QString& Ano, const QString& Serie, const QString& NotaIni,
                                   const QString& NotaFin, const QString& Cnpj, const QString& Motivo);

// The last two digits of the year.
QString AnoInutilizacao(const QDateTime& DataServidor);

// The cancellation date and time as the cancelled mark reads it.
QString DataCancelamento(const QDateTime& DataServidor);

// A cancel or voiding reply: field 1 the protocol, field 2 the status code,
// the rest (with its separators) the description; the whole reply is kept.
struct RetornoEvento {
    QString protocolo, codigoRetorno, descricaoRetorno, retornoCompleto;
};
RetornoEvento InterpretarRetornoEvento(const QString& Resposta, const QString& Delimitador);

// The reply without its first two fields.
QString RetornoSemDoisCampos(const QString& Resposta, const QString& Delimitador);

// A voiding reply is accepted only when it holds "|102|" and neither
// "EXCEPTION" (exact case) nor "REJEICAO" / "Rejeição" (any case); otherwise
// it raises the reply without its first two fields.
void validarRetornoInutilizacao(const QString& Resposta, const QString& Delimitador);

}  // namespace korva::edoc::nfce
