#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Fiscal and banking checks that read the shared database. Database errors
// reach the caller.
namespace korva {

// The DIEF substitution-operation code of a nature of operation: the one
// without substitution when ValorImposto is 0. TiposNatureza is the list of
// quoted type codes the caller writes ("'DE','FE'"); each code is bound as a
// value. Null when no row matches.
QVariant RetornaOperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto);

// Whether boleto printing is homologated for the account's collection kind
// (the warning is VerificaHomologacaoBoleto's, in the forms).
bool BoletoHomologado(double SequencialContaCorrente, double IdEspecieCobranca);

// Whether the database user may manifest a CT-e: an employee row that does not
// forbid it (the warning is VerificaPermissaoManifestoCTe's, in the forms).
bool PermiteManifestoCTe();

// The entity's "ativa" column; 0 when there is no such entity.
int EntidadeAtiva(qint64 IdEntidade);

// The server's answer on a due date below the minimum term: 0 when it is not
// released for that title.
int VerificaLiberacaoVencimento(double CodigoEmpresa, double CodigoFornecedor, const QString& NumeroTitulo,
                                const QString& UsuarioLiberado, const QDateTime& DataVencimento);

// The "diferimento" flag of a tax situation (Diferimento -1: look it up) as
// the state of the deferral field: only 1 enables it.
int DiferimentoDaSituacao(const QString& CodigoSituacao, int Diferimento);

}  // namespace korva
