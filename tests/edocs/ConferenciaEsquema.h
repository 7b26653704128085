#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The texts handed to the manager checked against the schemas the tax
// authorities publish: a group's mandatory elements (minOccurs absent or at
// least 1, a choice counted once) must each have a line whose name, before
// the underscore and without regard to case, is the element's name.
namespace teste_edoc::esquema {

// The published schemas beside the source tree (../shared/standards).
QString PastaPadroes();
// Why a test cannot read Arquivos of Pasta (empty when it can).
QString MotivoParaPular(const QString& Pasta, const QStringList& Arquivos);

// A field line: the element's name, its identifier after the underscore.
struct Campo {
    QString nome, id, valor;
};

// A block of the text ("" the document, "ITEM", "Nref", "CTe", "enviMDFe"):
// its own field lines and the blocks opened inside it.
struct Bloco {
    QString palavra;
    QList<Campo> campos;
    QList<Bloco> blocos;
};

// Lines opening with INCLUIR/incluir (or "INCLUIRPARTE=") open a block,
// SALVAR/salvar close it; every other "name=value" line is a field.
Bloco LeTX2(const QStringList& Linhas);
// The blocks with that word (any case) at any depth, in text order.
QList<const Bloco*> Blocos(const Bloco& Raiz, const QString& Palavra);
// The fields of Blocos whose identifier matches Id (any case).
QList<Campo> Campos(const QList<const Bloco*>& Blocos, const QRegularExpression& Id);

class Esquema {
public:
    // Reads the files of Pasta; false with the reason in Erro.
    bool Carrega(const QString& Pasta, const QStringList& Arquivos, QString* Erro);

    // What the group at Caminho (a type or top-level element, then element
    // names: "TNFe/infNFe/emit/enderEmit") lacks in Campos, as "enderEmit:
    // xLgr" ("emit: CNPJ|CPF" for a choice). A group the schema leaves
    // optional is checked only when Campos holds one of its names. Nested
    // groups are checked by their own path; a choice of groups takes the one
    // the values' enumerations point to (CST 00 is ICMS00).
    QStringList Faltantes(const QString& Caminho, const QList<Campo>& Campos) const;
    // Whether the schema makes the group mandatory along its whole path.
    bool Obrigatorio(const QString& Caminho) const;
    bool Existe(const QString& Caminho) const;

    // The files read and their named types (the checks walk them).
    struct Dados;

private:
    std::shared_ptr<Dados> d_;
};

// One line of a check table: a group, where its lines are in the text, and
// the identifiers that belong to it.
struct Conferencia {
    QString caminho;
    // Each block is checked on its own (an item, a payment part).
    std::function<QList<QList<const Bloco*>>(const Bloco&)> escopos;
    QRegularExpression id;
};

// Every check of the table over the text; the messages in table order, the
// scope's index after the group when there are several ("det[2] ICMS00: vBC").
QStringList Confere(const Esquema& E, const QList<Conferencia>& Tabela, const Bloco& Texto);

// Scopes: the whole block with this word; each block with this word; each
// block with word A together with its blocks of word B.
std::function<QList<QList<const Bloco*>>(const Bloco&)> Unico(const QString& Palavra);
std::function<QList<QList<const Bloco*>>(const Bloco&)> Cada(const QString& Palavra);
std::function<QList<QList<const Bloco*>>(const Bloco&)> CadaCom(const QString& Palavra, const QString& Dentro);

}  // namespace teste_edoc::esquema
