#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace platform::db {
class Query;
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// What every gateway of the records layer shares: the statements it hands to
// a window's cached-update object, the pieces its statements are generated
// from, and the one way it runs a write.
namespace korva::registros {

// A key or code as a window's field or a caller holds it: empty is none; a
// number that is not whole raises.
std::optional<qint64> InteiroDe(const QVariant& valor);

// The statements of a cached-update object over a shared table. `:X` is the
// new value of field X, `:OLD_X` its value as read.
struct ComandosAtualizacao {
    QString insere;
    QString altera;
    QString exclui;
};

// Puts the gateway's statements into a window's update object.
void InstalaComandos(platform::db::UpdateSQL& atualizacao, const ComandosAtualizacao& comandos);

// How a statement writes a value that may come empty.
enum class RegraNulo {
    Valor,       // as it comes
    ZeroSeNulo,  // empty is written as 0
    NuloSeZero,  // 0 is written as empty
};

// The value a statement writes from parameter `parametro` under `regra`.
QString ValorEscrito(const QString& parametro, RegraNulo regra);

QString TextoInsert(const QString& tabela, const QStringList& colunas, const QStringList& valores);
// `atribuicoes` are "COLUNA = valor" texts.
QString TextoUpdate(const QString& tabela, const QStringList& atribuicoes, const QString& condicao);

// One write of a gateway on the library's shared connection, its values
// bound by type (an empty optional, text or date is null). It runs only
// inside a transaction that is still open: the guard is the caller's proof.
class Comando {
public:
    explicit Comando(const QString& sql);
    ~Comando();
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    Comando& Inteiro(const QString& nome, std::optional<qint64> valor);
    Comando& Numero(const QString& nome, const std::optional<platform::Decimal>& valor);
    Comando& Texto(const QString& nome, const QString& valor);
    Comando& Data(const QString& nome, const QDate& valor);

    // Runs the statement; the rows it changed.
    int Executa(const platform::db::Transaction& transacao);

private:
    std::unique_ptr<platform::db::Query> query_;
};

}  // namespace korva::registros
