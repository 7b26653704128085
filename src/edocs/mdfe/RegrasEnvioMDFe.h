#pragma once

#include "src/edocs/RetornoManager.h"
#include "src/edocs/TiposEDoc.h"

#include <QString>
#include <QStringList>

#include <vector>

// The MDF-e rules that need neither window nor database: how the send's
// reply gives the keys to consult, the log line of a result, the cut of the
// cancellation XML, the e-mail body and the refusals of export and e-mail.
namespace korva::edoc::mdfe {

// The keys of the send's reply, one per line in order: a line holding "999"
// or, its ASCII letters upper-cased, "CONTINGÊNCIA" keeps its first field;
// any other line drops its first field. A line without the delimiter gives
// an empty key (the caller skips it).
QStringList ChavesDoEnvio(const QString& Resposta, const QString& Delimitador);

// A line of the batch consult, which asks no status code: an empty code is
// put after the key so the reply reader finds the reason and the situation
// at their places.
QString LinhaDoLoteComCodigo(const QString& Linha, const QString& Delimitador);

// The first line of a consult by key, ending with the delimiter so that its
// last field (the closing protocol) is read too.
QString LinhaDaConsulta(const QString& Resposta, const QString& Delimitador);

// The result line of one manifest in the log.
LinhaLog LinhaRetorno(const TRetornoManager& Retorno);

// The cancellation XML of a consult reply: the first nine characters
// dropped, up to and including the first "</procCancMDFe>"; empty when the
// closing tag is missing (a cut document is not stored).
QString XmlCancelamento(const QString& Resposta);

// The romaneio refusal of a send.
QString AvisoNotasRomaneio(const QString& NumeroMdfe);

// The e-mail request: its name=value lines, URL-encoded as one line.
QString CorpoEmail(const QString& Email, const QString& Chave);

struct ManifestoSelecionado {
    QString numero;
    QString situacao;
};

// The numbers (joined by ",") of manifests neither authorised nor cancelled.
QString ForaDeAutorizadoOuCancelado(const std::vector<ManifestoSelecionado>& Lista);

// Export and e-mail refusals: empty when the action goes on.
QString AvisoExportacao(const std::vector<ManifestoSelecionado>& Lista);
QString AvisoReenvioEmail(const std::vector<ManifestoSelecionado>& Lista);
// Observations: only manifests in typing.
QString AvisoObservacoes(const std::vector<ManifestoSelecionado>& Lista);

// "Envia": only typing; "Resolve": only processing.
bool ForaDaOperacao(const QString& Operacao, const QString& Situacao);
QString AvisoOperacao(const QString& Operacao);

}  // namespace korva::edoc::mdfe
