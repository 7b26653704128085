#pragma once

#include "src/edocs/RetornoManager.h"
#include "src/edocs/TiposEDoc.h"

#include <QString>

// How the manager's consult reply about a coupon becomes its result, and the
// contingency rules after a send. No window and no database: the
// situation's words come through a callback.
namespace korva::edoc::cupom {

// Upper case of the ASCII letters only; accented letters keep their case.
QString MaiusculasAscii(const QString& Texto);

// The thirteen fields of a coupon consult, split at Delimitador. A field
// whose separator is missing takes the rest of the text and the fields after
// it stay empty; what follows the twelfth field is the recipient's XML when
// not blank. Situation words become letters, the reason's words override
// (P), and the situation's words come from Descricao.
TRetornoManager InterpretarConsulta(const QString& Resposta, double Id, const QString& Delimitador,
                                    const DescricaoSituacao& Descricao);

// The contingency flag and its effects by the issue form's description.
void AplicaContingencia(TRetornoManager& Retorno, const QString& Resposta, const QString& DescricaoForma,
                        TTipoEnvioNFCe TipoEnvio);

// The reply's XML without its CDATA wrapper.
QString limparRetornoXML(const QString& Texto);

// Whether a send in the issue form CodigoForma must tell the manager to
// ignore its mode: the key's issue-type digit (35th) says offline
// contingency (9) and the form is not 9.
bool IgnorarModo(const QString& Chave, int CodigoForma);

// What the send answers: false on an "Exception" in the reason (the
// manager's own refusal; Falhou too, when the caller says so); else true when
// the coupon ended A or G, and in contingency also when it was not rejected
// (a manager that could not be reached leaves it to the contingency).
bool ResultadoEnvio(bool Falhou, const TRetornoManager& Retorno, const QString& SituacaoCupom, int CodigoForma);

}  // namespace korva::edoc::cupom
