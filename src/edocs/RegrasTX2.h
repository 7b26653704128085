#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace platform::db {
class DataSet;
}

// The TX2 text every family sends the manager: one "name=value" line per
// field, the names being the tag queries' column aliases.
namespace korva::edoc {

// The current row of a tag query as lines: every column but the last (the
// key that opens the row's sub-queries), nulls skipped, values folded to one
// line and trimmed, written unescaped ("=" inside a value stays). Each name
// is the one the original database reports (NomeDoCampoTX2).
void AdicionaCamposTX2(QStringList& Linhas, const platform::db::DataSet& Query);

// A tag name as the original database reports it: a quoted alias of the
// query text as written ("versao_2"), an unquoted one in capitals (VERSAO_2).
// NomeDoBanco is the connection's field name, which has only the capitals.
QString NomeDoCampoTX2(const QString& NomeDoBanco, const QString& TextoDaConsulta);

// The technical-responsible hash: padded Base64 of SHA-1(CSRT + key).
QString HashCSRT(const QString& Csrt, const QString& ChaveAcesso);

// The e-mail lines of an NF-e (or NFS-e): recipients R, carrier T.
QStringList LinhasEmail(const QString& Destinatarios, const QString& Transportadora, const QString& Numero,
                        bool NFSe);

// The card brand's two-digit code ("99" when unknown).
QString CodigoBandeiraCartao(const QString& Bandeira);

// Individual issuers may only use series 920 to 969.
void validarSerieEmitentePessoaFisica(int Serie, bool PessoaFisica);

// Billing-date check: Situacao of the control row (Null text when there is
// none); raises the refusal text, returns when the dates agree.
void RegraDataFaturamento(bool ExisteControle, const QString& Situacao, const QString& DataFaturamento,
                          const QString& DataNota);

// Payment codes 16 to 19 need the note's start date.
bool CodigoPagamentoAntesDaVigencia(const QString& TipoPagamento, const QDateTime& Agora, const QDateTime& Vigencia);
QString MensagemPagamentoAntesDaVigencia(const QDateTime& Vigencia, const QString& Ambiente);

}  // namespace korva::edoc
