#pragma once

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform::db {

// The names of the values of the statement about to run (`:NAME`, in the
// order of its `$n`, without OLD_/NEW_), set by the dataset or update object
// that runs it, so that a refused value is reported by its field.
class NomesDosValores {
public:
    explicit NomesDosValores(QStringList nomes);
    ~NomesDosValores();
    NomesDosValores(const NomesDosValores&) = delete;
    NomesDosValores& operator=(const NomesDosValores&) = delete;

    // The innermost names in force; empty when none were given.
    static QString Nome(std::size_t posicao);

private:
    QStringList nomes_;
    const NomesDosValores* anterior_;
};

// The user's sentence, in Portuguese, for a server error that comes from a
// value the user gave (a text longer than its column, a number past its
// column's digits), naming the field by the parameter that carried the value;
// empty for any other error, whose text is kept.
QString MensagemDoServidor(const QString& sqlState, const QString& message, const QString& detail,
                           const std::vector<BoundValue>& values);

// A text holding a NUL character cannot reach the server whole (it would be
// cut there): refused, naming its field, before anything is sent.
void RecusaTextoComNul(const std::vector<BoundValue>& values);

// A connection that could not be opened: the user's sentence in Portuguese
// (wrong login, no such database, a server that does not answer or takes no
// more sessions), with what the client library said kept for the technical
// details.
class EConexaoRecusada : public EDatabaseError {
public:
    explicit EConexaoRecusada(const QString& detalhe);
    const QString& Detalhe() const { return detalhe_; }

private:
    QString detalhe_;
};

}  // namespace platform::db
