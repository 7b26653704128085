#pragma once

#include "src/edocs/TiposEDoc.h"

#include <QString>
#include <QStringList>

namespace platform::db {
class DataSet;
}

// The CF-e SAT manager's replies and the CF-e text lines, read and written
// without a window, a database or the network.
namespace korva::edoc::sat {

// Field n (1 is the first) of a reply: the text between the (n-1)th and the
// nth delimiter; a field whose delimiter is missing takes the rest of the
// text and the fields after it are empty.
QString Campo(const QString& Resposta, const QString& Delimitador, int n);

// Refused when the reply holds no delimiter at all.
void ExigeDelimitador(const QString& Resposta, const QString& Delimitador);

struct RetornoEnvio {
    QString protocolo, chave, stat, descricao;
};
// Protocol, key, status; the description is the rest from the delimiter
// that ends the status (that delimiter is its first character).
RetornoEnvio LeRetornoEnvio(const QString& Resposta, const QString& Delimitador);

struct RetornoCancelamento {
    QString protocolo, stat, descricao;
};
RetornoCancelamento LeRetornoCancelamento(const QString& Resposta, const QString& Delimitador);

struct RetornoConsulta {
    QString chave, stat, dataEmissao, horaEmissao, numeroCupom, descricao;
};
// Key (1), status (3), emission date "yyyy-mm-dd" (5) as "dd/mm/yyyy",
// time (6), coupon number (7), description (10).
RetornoConsulta LeRetornoConsulta(const QString& Resposta, const QString& Delimitador);

// A reply holding "EXCEPTION" (any case) raises a blank and what follows its
// second delimiter.
void VerificaExcecao(const QString& Resposta, const QString& Delimitador);

// "Nenhum registro foi encontrado" in any case.
bool RegistroNaoEncontrado(const QString& Resposta);

// A query's status into the result: "06000" authorised, "07000" cancelled;
// any other leaves situation, code and text as they were.
void AplicaStatusConsulta(TRetornoManager& Retorno, const QString& Stat);
// A cancel's status: "07000" C with the manager's text; any other an empty
// situation and the refusal text. Never raises.
void AplicaStatusCancelamento(TRetornoManager& Retorno, const QString& Stat, const QString& Descricao);

// Whether the send's result line is green: authorised, or a contingency
// form (code other than 1) whose result is refused or cancelled; any other
// result is red.
bool EnvioEmVerde(const QString& Situacao, short CodigoFormaEmissao);

// The current row of a tag query as CF-e lines: every column up to the one
// named FIM (any case, not written), nulls skipped, each value without
// accents, folded to one line and trimmed ("name=" for a single blank).
void GerarTags(QStringList& Arquivo, const platform::db::DataSet& Tags);

// The print request's path and query for a key: the manager prints one copy
// itself for form "E", otherwise it answers the address of the PDF.
QString CaminhoImpressao(const QString& FormaImpressao, const QString& Chave, const QString& Impressora);
// The query request's path for a coupon id.
QString CaminhoConsulta(const QString& IdCupom);

// The coupon id as text: whole numbers without decimals.
QString TextoIdCupom(double Id);

// The digits of a key (the name of its files and private folder).
QString DigitosChave(const QString& Chave);

// What the constructor by coupon read and checks, in the order it checks.
struct ParametrosCupomSAT {
    QString porta, ip, delimitador, cnpjSoftwareHouse, versao, modeloDocumento, assinatura;
    bool informadoCliente = false;
    QString uf, municipio, bairro, endereco;
};
// Raises the message of the first missing value.
void ValidaParametros(const ParametrosCupomSAT& Parametros);

}  // namespace korva::edoc::sat
