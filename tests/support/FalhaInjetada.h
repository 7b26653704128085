#pragma once

#include <QString>

namespace platform::db {
class Database;
}

// A write refused on purpose, to show that a save undoes everything it did
// before the refusal: while the guard lives, a trigger on `tabela` raises
// "gravação recusada em <tabela>" for every inserted, changed or deleted row
// matching `condicao` (PL/pgSQL over NEW, OLD and TG_OP; "true" refuses every
// row). It is created and dropped through `banco`, so a test that runs in a
// transaction of its own keeps it inside that transaction. `NoCommit` refuses
// when the transaction commits instead (a deferred trigger), after every step
// of the save has run.
namespace korva::test {

class FalhaInjetada {
public:
    enum class Momento { NaEscrita, NoCommit };

    FalhaInjetada(platform::db::Database& banco, const QString& tabela, const QString& condicao = QStringLiteral("true"),
                  Momento momento = Momento::NaEscrita);
    ~FalhaInjetada();
    FalhaInjetada(const FalhaInjetada&) = delete;
    FalhaInjetada& operator=(const FalhaInjetada&) = delete;

    // The message the refusal raises.
    QString Mensagem() const;

private:
    platform::db::Database& banco_;
    QString tabela_;
    QString nome_;
};

// The condition of a FalhaInjetada that refuses only the n-th row the guarded
// table gets within one transaction (1 is the first), so a save fails half
// way, after earlier rows of the same table were written.
QString NaEnesimaLinha(int n);

}  // namespace korva::test
