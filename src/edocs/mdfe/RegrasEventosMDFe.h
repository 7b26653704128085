#pragma once

#include "src/edocs/mdfe/RegrasEnvioMDFe.h"

#include <QString>
#include <QStringList>

#include <vector>

// The MDF-e events (cancellation, closing, a further driver) without window
// or database: their form bodies, the cancel reply and the refusals.
namespace korva::edoc::mdfe {

// The form lines of each event, every value URL-encoded so that a "&" or
// "=" typed in a justification or a name stays inside its field.
QStringList CorpoCancelamento(const QString& Chave, const QString& Justificativa, const QString& DHEvento);

struct DadosEncerramento {
    QString chave, dhEvento, protocolo, dataEncerramento, codigoUf, codigoMunicipio;
};
QStringList CorpoEncerramento(const DadosEncerramento& Dados);

struct DadosCondutor {
    QString chave, dhEvento, protocolo, nome, cpf;
};
QStringList CorpoCondutor(const DadosCondutor& Dados);

// The cancel reply: protocol, status code and the rest (delimiters and all)
// as the message.
struct RetornoCancelamento {
    QString protocolo, codigo, mensagem;
};
RetornoCancelamento LeRetornoCancelamento(const QString& Retorno, const QString& Delimitador);
// Only "135" records the cancellation.
bool CancelamentoHomologado(const RetornoCancelamento& Retorno);

// The selection's refusal before the question: the numbers not authorised
// first, then an empty selection; empty when the cancellation may go on.
QString AvisoSelecaoCancelamento(const std::vector<ManifestoSelecionado>& Lista);

// The refusals of one manifest outside 'A'.
QString AvisoCancelamentoNaoAutorizado();
QString AvisoEncerramentoNaoAutorizado();
QString AvisoCondutorNaoAutorizado();

// The closing's error box.
QString MensagemErroEncerramento();

// A driver the manifest already carries (another clerk may have just
// included them): nothing is posted for that manifest.
QString AvisoCondutorJaIncluido(const QString& Nome, const QString& Numero);
// The log line of a driver code the employees do not have.
QString CondutorNaoLocalizado(const QString& Codigo);

}  // namespace korva::edoc::mdfe
