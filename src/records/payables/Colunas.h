#pragma once

#include "platform/db/UpdateSQL.h"

#include <QString>

#include <utility>
#include <vector>

// The columns of a table as a cached-update dataset writes them (its fields
// carry the columns' names), and the statements generated from them.
namespace korva::registros::pagar {

// What a column's value goes through on its way in, beyond `:COLUNA`.
enum RegraColuna : unsigned {
    SemRegra = 0,
    // Written when the row is inserted; an update leaves it as stored.
    SoNaInclusao = 1u << 0,
    // An empty value is written as 0.
    ZeroSeVaziaNaInclusao = 1u << 1,
    ZeroSeVaziaNaAlteracao = 1u << 2,
    ZeroSeVazia = ZeroSeVaziaNaInclusao | ZeroSeVaziaNaAlteracao,
    // An empty value is written as ".".
    PontoSeVazia = 1u << 3,
    // The dataset holds the value cut short: an update writes it only when
    // it differs from the value read.
    SoSeAlterada = 1u << 4,
    // Never written by the dataset: other steps of the system keep it.
    ForaDaAtualizacao = 1u << 5,
};

struct Coluna {
    Coluna(QString nome_, unsigned regras_ = SemRegra, bool data_ = false, QString campo_ = {})
        : nome(std::move(nome_)), regras(regras_), data(data_), campo(std::move(campo_))
    {
    }

    QString nome;  // as in the table
    unsigned regras;
    // A day: the dataset's moment goes in as a date.
    bool data;
    // The dataset field that feeds the column; empty: the field of its name.
    QString campo;
};

// The statements of an update object over `tabela` whose key column is
// `chave`; `marcador` is the program's comment ("PRG #4044"), empty for none.
// The update and the delete find the row by the key as read (`:OLD_CHAVE`).
QString TextoInclusao(const QString& tabela, const QString& marcador, const std::vector<Coluna>& colunas);
QString TextoAlteracao(const QString& tabela, const QString& marcador, const std::vector<Coluna>& colunas,
                       const QString& chave);
QString TextoExclusao(const QString& tabela, const QString& marcador, const QString& chave);

// Sets the three statements.
void PreparaAtualizacao(platform::db::UpdateSQL& atualizacao, const QString& tabela, const QString& marcador,
                        const std::vector<Coluna>& colunas, const QString& chave);

}  // namespace korva::registros::pagar
