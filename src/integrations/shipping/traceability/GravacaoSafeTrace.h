#pragma once

#include "src/integrations/shipping/traceability/DadosSafeTrace.h"

#include <QString>

// What the remittance writes: the stored texts of a load list and its
// orders, the load list's situation and the failure notification.
namespace korva::integracoes::rastreabilidade {

// Stores the load list's text of the object and the text of each of its
// orders (row updated when there is one, else inserted with situation 'E'),
// in one transaction of the shared connection, so that it is committed
// before the sending reads it unless the caller holds a transaction.
void GravaXMLSafeTrace(const romaneio& objeto, double SequencialRomaneio);
// The same with the load list's text taken from CopiaRomaneio (every order
// of the run so far) while only the object's orders are stored.
void GravaXMLSafeTrace(const romaneio& objeto, const romaneio& CopiaRomaneio, double SequencialRomaneio);

// Situation of the load list's remittance: 'E' with the sending's date and
// user, anything else the letter alone. A load list without a row stays so.
void AtualizaEnvioSafeTrace(const QString& Situacao, double SequencialRomaneio);
void AtualizaSituacaoSafeTrace(const QString& Situacao, double SequencialRomaneio);

// The failure notice for the recipient: subject and body of the ready text
// (or the standard ones), the reply behind the body and the load list's
// number in place of "<SEQUENCIAL_ROMANEIO>" in any case. Recorded through the
// notifications, which commit the shared connection; a failure is shown
// ("Erro ao gerar Notificação. Erro: ") and not passed on.
void NotificarFalhaSafeTrace(const QString& Destinatario, const QString& Retorno, double SequencialRomaneio,
                             double IdAutoTexto, double CodigoEmpresa);

// The body of the notice (ready text or standard, reply appended, number put in).
QString MensagemFalhaSafeTrace(const QString& Mensagem, const QString& Retorno, double SequencialRomaneio);

}  // namespace korva::integracoes::rastreabilidade
