/*
 * Installs a PL/pgSQL function and a row trigger that make writes to one table fail, and drops
 * both when the guard ends. Constructor and destructor are tied by one generated name, used for
 * trigger and function alike. NaEnesimaLinha returns SQL text meant as the guard's condition,
 * which the constructor places in the function's IF.
 */
#include "tests/support/FalhaInjetada.h"

#include "platform/db/Database.h"

namespace korva::test {

namespace {

int contador = 0;

}  // namespace

FalhaInjetada::FalhaInjetada(platform::db::Database& banco, const QString& tabela, const QString& condicao,
                             Momento momento)
    : banco_(banco), tabela_(tabela), nome_(QStringLiteral("korva_falha_injetada_%1").arg(++contador))
{
    // Both places are filled by one arg() call, so a "%1" inside the condition stays as written. A
    // BEFORE trigger must return a row or the write is silently dropped, and on DELETE that row is
    // OLD, since NEW is null.
    banco_.Execute(QStringLiteral(R"SQL(CREATE FUNCTION public.%1() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF %2 THEN
        RAISE EXCEPTION 'gravação recusada em %', TG_TABLE_NAME;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$)SQL")
                       .arg(nome_, condicao));
    if (momento == Momento::NoCommit)
        banco_.Execute(QStringLiteral("CREATE CONSTRAINT TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE ON %2 "
                                      "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.%1()")
                           .arg(nome_, tabela_));
    else
        banco_.Execute(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT OR UPDATE OR DELETE ON %2 FOR EACH ROW "
                                      "EXECUTE FUNCTION public.%1()")
                           .arg(nome_, tabela_));
}

FalhaInjetada::~FalhaInjetada()
{
    try {
        banco_.Execute(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(nome_, tabela_));
        banco_.Execute(QStringLiteral("DROP FUNCTION IF EXISTS public.%1()").arg(nome_));
    } catch (...) {
        // A test whose transaction already ended took them with it.
    }
}

QString FalhaInjetada::Mensagem() const
{
    return QStringLiteral("gravação recusada em ") + tabela_.section(u'.', -1);
}

QString NaEnesimaLinha(int n)
{
    // A counter of the transaction's own (a local setting), one per condition.
    const QString chave = QStringLiteral("korva_teste.linha_%1").arg(++contador);
    // With n = 2 the rows yield 1, 2, 3 and the second alone matches. nullif covers the empty text
    // the setting may hold after an earlier transaction's local value has ended.
    return QStringLiteral("set_config('%1', (coalesce(nullif(current_setting('%1', true), ''), '0')::int + 1)::text, "
                          "true)::int = %2")
        .arg(chave)
        .arg(n);
}

}  // namespace korva::test
