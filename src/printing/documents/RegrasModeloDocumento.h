#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Rules of the template documents that need no database: the parameter
// kinds, the lines of a list parameter and the names of written files.
namespace korva::impressao {

enum class ControleParametro { Edicao, Data, Lista, Nenhum };
enum class TipoSqlParametro { NaoDefinido, Texto, Numero, Data };

struct TipoParametro {
    ControleParametro controle = ControleParametro::Nenhum;
    // Set only for the exact stored words "Caracter", "Numérico", "Data".
    TipoSqlParametro tipoSql = TipoSqlParametro::NaoDefinido;
};

// The kind of a parameter by its stored TIPO: the control by the word in
// upper case, the SQL type by the exact word.
TipoParametro ClassificaTipo(const QString& tipo);

// The lines of a list parameter's text (CR LF, LF or CR separated), each
// one entry of its key list; blank lines are no entries.
QStringList LinhasLista(const QString& texto);

// The value a list line is stored under in KORVA.CLAUSULA_IN: a number
// when the line is one (NUMERO, which the models' SQL reads), else text.
QVariant ValorLista(const QString& linha);

// A stored file name reduced to a plain name: no folder, no "..", no
// characters a file system refuses; "modelo" + extension when nothing
// is left.
QString NomeArquivoSeguro(const QString& nomeArquivo);

// The name of the document of index n (from 0) filled from model file
// nome: "contrato.docx" gives "contrato_1.docx", "contrato_2.docx", ...
QString NomeDocumentoPreenchido(const QString& nome, int indice);

// A column value as the text put in the document (null: empty).
QString TextoValor(const QVariant& valor);

}  // namespace korva::impressao
