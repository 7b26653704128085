// Values the server refuses reach the user in Portuguese, naming the field
// and its limit; a text with a NUL is refused before it is sent (the server
// would keep only what comes before it). Nothing is written in any case.
#include "DbTestSupport.h"

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <functional>

using platform::EDatabaseError;
using platform::db::Query;
using platform::db::UpdateSQL;

namespace {

class MensagensServidor : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_msg");
        Exec("CREATE TABLE t_msg (id integer PRIMARY KEY, observacoes varchar(4000), valor numeric(15,2),"
             " uf char(2))");
        Exec("INSERT INTO t_msg VALUES (1, 'antes', 10.50, 'MT')");
    }
    QString Linhas() { return Value("SELECT string_agg(id || ':' || observacoes || ':' || valor || ':' || uf, ' ') FROM t_msg"); }
};

struct Caso {
    const char* nome;
    std::function<void(Query&)> valores;
    QString mensagem;
    QString sqlState;
};

const QString kCincoMil(5000, u'x');

TEST_F(MensagensServidor, ValorRecusadoNomeiaOCampoEOLimiteENadaEGravado)
{
    const Caso casos[] = {
        {"texto de 5.000 caracteres", [](Query& q) { q.ParamByName("OBSERVACOES")->SetAsString(kCincoMil); },
         "O campo OBSERVACOES aceita no máximo 4000 caracteres; o texto informado tem 5000.", "22001"},
        {"texto de tamanho fixo", [](Query& q) { q.ParamByName("UF")->SetAsString("MTX"); },
         "O campo UF aceita no máximo 2 caracteres; o texto informado tem 3.", "22001"},
        {"valor de 20 dígitos",
         [](Query& q) { q.ParamByName("VALOR")->SetAsDecimal(platform::Decimal::Parse(u"12345678901234567890")); },
         "O valor informado no campo VALOR passa do limite do campo (até 13 dígitos antes da vírgula e 2 depois).",
         "22003"},
        {"caractere nulo",
         [](Query& q) { q.ParamByName("OBSERVACOES")->SetAsString(QStringLiteral("antes") + QChar(0) + "depois"); },
         "O campo OBSERVACOES contém um caractere nulo, que não pode ser gravado. Retire-o e tente novamente.",
         "22021"},
    };
    for (const Caso& caso : casos) {
        Query q(&db);
        q.SQL().SetText("UPDATE t_msg SET observacoes = :OBSERVACOES, valor = :VALOR, uf = :UF WHERE id = 1");
        q.ParamByName("OBSERVACOES")->SetAsString("depois");
        q.ParamByName("VALOR")->SetAsDecimal(platform::Decimal::Parse(u"20.25"));
        q.ParamByName("UF")->SetAsString("SP");
        caso.valores(q);
        try {
            q.ExecSQL();
            ADD_FAILURE() << caso.nome << ": written";
        } catch (const EDatabaseError& erro) {
            EXPECT_EQ(erro.Message(), caso.mensagem) << caso.nome;
            EXPECT_EQ(erro.SqlState(), caso.sqlState) << caso.nome;
        }
        EXPECT_EQ(Linhas(), "1:antes:10.50:MT") << caso.nome;
    }
}

// A window's save: the update object's values are named by their fields,
// and the cached row stays to be corrected.
TEST_F(MensagensServidor, GravacaoDaJanelaNomeiaOCampoDoObjetoDeAtualizacao)
{
    UpdateSQL upd;
    upd.ModifySQL << "UPDATE t_msg SET observacoes = :OBSERVACOES, valor = :VALOR WHERE id = :OLD_ID";
    Query q(&db);
    q.SQL().Add("SELECT id, observacoes, valor FROM t_msg");
    q.SetCachedUpdates(true);
    q.UpdateObject = &upd;
    q.Open();
    q.Edit();
    q.FieldByName("OBSERVACOES")->SetAsString(kCincoMil);
    q.Post();
    try {
        q.ApplyUpdates();
        ADD_FAILURE() << "written";
    } catch (const EDatabaseError& erro) {
        EXPECT_EQ(erro.Message(), "O campo OBSERVACOES aceita no máximo 4000 caracteres; o texto informado tem 5000.");
    }
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Linhas(), "1:antes:10.50:MT");
}

// Inside a transaction the refused statement alone is undone: the
// transaction goes on.
TEST_F(MensagensServidor, RecusaDentroDeTransacaoNaoAEncerra)
{
    db.StartTransaction();
    Exec("UPDATE t_msg SET valor = 11 WHERE id = 1");
    Query q(&db);
    q.SQL().SetText("INSERT INTO t_msg (id, observacoes) VALUES (2, :OBSERVACOES)");
    q.ParamByName("OBSERVACOES")->SetAsString(QStringLiteral("a") + QChar(0) + "b");
    EXPECT_THROW(q.ExecSQL(), EDatabaseError);
    q.ParamByName("OBSERVACOES")->SetAsString(kCincoMil);
    EXPECT_THROW(q.ExecSQL(), EDatabaseError);
    EXPECT_TRUE(db.InTransaction());
    db.Commit();
    EXPECT_EQ(Linhas(), "1:antes:11.00:MT");
}

// An error that does not come from a value keeps the server's text.
TEST_F(MensagensServidor, OutrosErrosMantemOTextoDoServidor)
{
    try {
        Exec("SELECT * FROM tabela_que_nao_existe");
        ADD_FAILURE();
    } catch (const EDatabaseError& erro) {
        EXPECT_TRUE(erro.Message().contains("tabela_que_nao_existe")) << erro.Message().toStdString();
        EXPECT_EQ(erro.SqlState(), "42P01");
    }
}

}  // namespace
