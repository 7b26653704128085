/*
 * Creates a trigger that refuses chosen writes to a table and drops it on destruction, sending
 * both statements through the same executor. The function is shared by name and stays behind,
 * hence CREATE OR REPLACE.
 */
#include "tests/support/GravacaoRecusada.h"

#include "tests/support/TestDatabase.h"

namespace korva::test {

GravacaoRecusada::GravacaoRecusada(std::string tabela, std::string operacoes, std::string quando, Executor executa)
    : tabela_(std::move(tabela)), executa_(executa ? std::move(executa) : Executor(&ExecSql))
{
    executa_(R"SQL(CREATE OR REPLACE FUNCTION public.teste_recusa_gravacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'gravação recusada em %', TG_TABLE_NAME;
END $$)SQL");
    executa_("CREATE TRIGGER teste_recusa_gravacao BEFORE " + operacoes + " ON " + tabela_ + " FOR EACH ROW "
             + (quando.empty() ? std::string() : "WHEN (" + quando + ") ") + "EXECUTE FUNCTION public.teste_recusa_gravacao()");
}

GravacaoRecusada::~GravacaoRecusada()
{
    try {
        executa_("DROP TRIGGER IF EXISTS teste_recusa_gravacao ON " + tabela_);
    } catch (...) {
    }
}

std::string GravacaoRecusada::Mensagem(const std::string& tabela)
{
    // Without a dot, find gives npos and adding 1 wraps to 0, so the whole name is kept.
    return "gravação recusada em " + tabela.substr(tabela.find('.') + 1);
}

}  // namespace korva::test
