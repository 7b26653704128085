#pragma once

#include "src/integrations/trips/MensagensRavexSoap.h"

#include <QString>

// The copies of the layout-"R" messages kept on the load list
// (XML_ENVIO_MONITORAMENTO, XML_RETORNO_MONITORAMENTO): apart from the wire
// form, every field written, dates in local time, the password left out.
namespace korva::integracoes::viagens::ravexsoap {

enum class Servico { ImportarViagem, CancelarViagem };

QString NomeServico(Servico servico);

// A request copy: the operation element holds "Login" and an empty "Senha",
// then the trip.
QString CopiaRequisicao(const Viagem& viagem, const QString& login, Servico servico, const QString& ns);
// A reply copy: <op>Response holding <op>Response with the reply's fields.
QString CopiaResposta(const Retorno2& retorno, Servico servico, const QString& ns);

// A decimal in the general format of 15 significant digits, point separator.
QString DecimalGeral(const platform::Decimal& valor);

}  // namespace korva::integracoes::viagens::ravexsoap
