#pragma once

#include <QString>
#include <QStringList>

// The NF-e, NFS-e and CT-e cancellation's rules without the window: the
// forms posted to the manager, the recipient's cancellation XML cut from
// its consult reply, and the texts of the refusals and errors.
namespace korva::edoc::cancelamento {

// Every value is URL-encoded, so an "&" typed in the justification stays in
// the justification instead of starting another field.
QStringList FormularioCancelamentoNFe(const QString& Chave, const QString& Justificativa, const QString& Cnpj,
                                      const QString& Grupo);
QStringList FormularioCancelamentoNFSe(const QString& Cidade, const QString& Serie, const QString& Numero,
                                       qint64 IdNota, const QString& Cnpj, const QString& Grupo);
QStringList FormularioCancelamentoCTe(const QString& Chave, const QString& Justificativa, const QString& Fuso,
                                      const QString& Cnpj, const QString& Grupo);

// The consult of the recipient's cancellation XML of an NF-e.
QString CaminhoXmlCancelamentoDestinatario(const QString& Chave);
// The reply without its first 9 characters, up to and including the first
// "</procCancNFe>" (its first 13 characters when the tag is missing), at
// whatever length the reply has.
QString XmlCancelamentoDestinatario(const QString& Resposta);

// The refusals before anything is written.
QString AvisoNFeNaoAutorizada();
QString AvisoNFeEmMDFe(const QString& DescricaoSituacao);
QString AvisoCTeNaoAutorizado();
QString AvisoCTeEmMDFe(const QString& DescricaoSituacao);
QString AvisoCTeComTituloBaixado(const QString& DescricaoSituacao);
QString AvisoSemControle();

// The error box of a failed NF-e cancellation: the log's red line points the
// way when the company uses NF-e, else the error itself is shown.
QString ErroCancelamentoNFe(bool UtilizaNfe, const QString& Erro);
QString ErroCancelamentoCTe();

QString MensagemCancelamentoNFSe();

// The confirmation of each family.
QString PerguntaCancelamentoNFe();
QString PerguntaCancelamentoCTe();
QString PerguntaCancelamentoMDFe();

}  // namespace korva::edoc::cancelamento
