#include "tests/support/GravacaoRecusada.h"

#include "tests/support/TestDatabase.h"

namespace korva::test {

GravacaoRecusada::GravacaoRecusada(std::string tabela) : tabela_(std::move(tabela))
{
    ExecSql(R"SQL(CREATE OR REPLACE FUNCTION public.teste_recusa_gravacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'gravação recusada em %', TG_TABLE_NAME;
END $$)SQL");
    ExecSql("CREATE TRIGGER teste_gravacao_recusada BEFORE INSERT OR UPDATE OR DELETE ON " + tabela_
            + " FOR EACH ROW EXECUTE FUNCTION public.teste_recusa_gravacao()");
}

GravacaoRecusada::~GravacaoRecusada()
{
    try {
        ExecSql("DROP TRIGGER IF EXISTS teste_gravacao_recusada ON " + tabela_);
    } catch (...) {
        // A destructor must not throw; the next test's trigger of the same name would say so.
    }
}

}  // namespace korva::test
