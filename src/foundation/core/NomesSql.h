#pragma once

#include <QString>

// Table and column names that the value routines put into their statements.
// Names come from the program, never from what a user typed; still, a name
// is checked and quoted before it reaches SQL, so that a mistake cannot turn
// into another statement.
namespace korva {

// An SQL expression written by the program itself ("COUNT(1)", a function
// call, a concatenation), used where a column name is expected. Spelling it
// out marks the places where SQL text, not a name, is passed on as written.
class ExpressaoSql {
public:
    explicit ExpressaoSql(QString texto) : texto_(std::move(texto)) {}
    const QString& Texto() const { return texto_; }

private:
    QString texto_;
};

// Names as written by the caller: "KORVA_FIS.EMPRESA", "pais.codigo_pais",
// "korva_fis.pais P, korva_fis.empresa E"; or an ExpressaoSql. Each name is
// one to three identifiers joined by dots; identifiers are quoted in lower
// case, which is what PostgreSQL does to unquoted names. Anything else raises
// a clear error when the statement is built.
class NomesSql {
public:
    NomesSql(const char* nomes) : texto_(QString::fromUtf8(nomes)) {}
    NomesSql(const QString& nomes) : texto_(nomes) {}
    NomesSql(const ExpressaoSql& expressao) : texto_(expressao.Texto()), expressao_(true) {}

    const QString& Texto() const { return texto_; }
    bool Expressao() const { return expressao_; }

    // One identifier ("ativa_log_auditoria").
    QString Identificador() const;
    // One dotted name ("empresa.codigo_empresa").
    QString Nome() const;
    // Dotted names separated by commas, each one optionally followed by an
    // alias, with or without AS ("korva_fis.pais p, korva_fis.empresa e").
    QString Lista() const;

private:
    QString texto_;
    bool expressao_ = false;
};

// `"name"` in lower case; raises when the text is not a plain identifier.
QString CitaIdentificador(const QString& identificador);

}  // namespace korva
