/*
 * Checks the helpers that edit and reopen queries, and the test for real changes in the current
 * record. Optional SQL blocks are first checked as plain text, then through a query against a
 * three-row table, where switching a block changes both the parameters and the rows returned.
 * Change detection runs mostly on an in-memory table taken through browse, edit and insert states,
 * and once on a query with cached updates.
 */
#include "src/foundation/data/RotinasQuery.h"

#include "platform/db/MemTable.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;
using platform::db::FieldType;
using platform::db::MemTable;
using platform::db::Query;

namespace {

// Optional blocks -------------------------------------------------------------

const QString kInativo = QStringLiteral(
    "SELECT * FROM korva_fin.titulo t WHERE t.valor::numeric > 0\n"
    "/*CHAVE(R) AND t.chave = ::CHAVE AND t.emissao >= ::DATA::date CHAVE(R)*/\n"
    "/*CHAVE2(R) AND t.outra = ::OUTRA CHAVE2(R)*/\n");

TEST(BlocoSQL, AtivarTornaOsParametrosReais)
{
    // An inactive block is one long SQL comment with its parameters written with two colons.
    // Activating closes the comment right after the opening marker and cuts each parameter to one
    // colon. CHAVE must not match the start of CHAVE2, and the casts ::numeric and ::date keep
    // both colons.
    EXPECT_EQ(AtivaBlocoTexto(kInativo, {"CHAVE"}, true),
              "SELECT * FROM korva_fin.titulo t WHERE t.valor::numeric > 0\n"
              "/*CHAVE(I)*/ AND t.chave = :CHAVE AND t.emissao >= :DATA::date /*CHAVE(F)*/\n"
              "/*CHAVE2(R) AND t.outra = ::OUTRA CHAVE2(R)*/\n");
}

TEST(BlocoSQL, IdaEVoltaDevolveOTexto)
{
    // Switching both blocks on and off again must give back the text character for character, so
    // nothing may be lost in either direction.
    const QString ativo = AtivaBlocoTexto(kInativo, {"CHAVE", "CHAVE2"}, true);
    EXPECT_FALSE(ativo.contains("(R)"));
    EXPECT_EQ(AtivaBlocoTexto(ativo, {"CHAVE", "CHAVE2"}, false), kInativo);
}

TEST(BlocoSQL, AplicarDuasVezesNaoMudaMais)
{
    // A second call in the same direction must find nothing to do. Otherwise :CHAVE could gain
    // further colons or the markers could be nested.
    for (bool ativa : {true, false}) {
        const QString uma = AtivaBlocoTexto(kInativo, {"CHAVE"}, ativa);
        EXPECT_EQ(AtivaBlocoTexto(uma, {"CHAVE"}, ativa), uma) << ativa;
    }
    EXPECT_EQ(AtivaBlocoTexto(kInativo, {"CHAVE"}, false), kInativo) << "already off";
}

TEST(BlocoSQL, TodasAsOcorrenciasMudam)
{
    // Two blocks share one name here, and both pairs of markers must be switched, each with its
    // own parameter.
    const QString texto = QStringLiteral("/*DATA(I)*/ AND a >= :INI /*DATA(F)*/ UNION /*DATA(I)*/ AND b <= :FIM /*DATA(F)*/");
    EXPECT_EQ(AtivaBlocoTexto(texto, {"DATA"}, false),
              "/*DATA(R) AND a >= ::INI DATA(R)*/ UNION /*DATA(R) AND b <= ::FIM DATA(R)*/");
}

TEST(BlocoSQL, ConversoesLiteraisENomesDeOutrosBlocosFicam)
{
    // Only :P and :Q are parameters inside the block, so only they gain a colon. The casts after
    // x, (z) and 'a' already have two, the colon in '12:30' belongs to a literal, and :FORA lies
    // after the end marker.
    const QString ativo = QStringLiteral(
        "/*B(I)*/ AND x::int = :P AND y = CAST(:Q AS date) AND h = '12:30' AND (z)::text = 'a'::text /*B(F)*/ :FORA");
    const QString inativo = AtivaBlocoTexto(ativo, {"B"}, false);
    EXPECT_EQ(inativo,
              "/*B(R) AND x::int = ::P AND y = CAST(::Q AS date) AND h = '12:30' AND (z)::text = 'a'::text B(R)*/ :FORA");
    EXPECT_EQ(AtivaBlocoTexto(inativo, {"B"}, true), ativo);
}

TEST(BlocoSQL, FimAntesDoInicioNaoMexe)
{
    // The closing marker comes before the opening one, so there is no block to switch and even ::A
    // stays as it is.
    const QString texto = QStringLiteral("X(R)*/ AND a = ::A /*X(R)");
    EXPECT_EQ(AtivaBlocoTexto(texto, {"X"}, true), texto);
}

class QueryTeste : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        Executa("CREATE TABLE korva.bloco_teste (chave integer, nome varchar(20), foto bytea)");
        Executa("INSERT INTO korva.bloco_teste VALUES (1, 'um', NULL), (2, 'dois', NULL), (3, 'tres', NULL)");
    }
};

TEST_F(QueryTeste, AtivaBlocoSQLFechaAQueryETrocaOsParametros)
{
    Query q(&banco_);
    // The block is the second line of the SQL. While inactive it is a comment to the database, so
    // the query returns all three rows and has no parameters.
    q.SQL() << "SELECT nome FROM korva.bloco_teste WHERE chave > 0"
            << "/*CHAVE(R) AND chave = ::CHAVE::integer CHAVE(R)*/"
            << "ORDER BY chave";
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.Params().Count(), 0);

    AtivaBlocoSQL(q, {"CHAVE"}, true);
    // Switching the block closes the query, so it has to be opened again. The parameter CHAVE
    // exists only from this point on and must be given its value before Open; with 2 the filter
    // leaves just the row "dois".
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.SQL().Count(), 3);
    q.ParamByName("CHAVE")->SetAsInteger(2);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("nome")->AsString(), "dois");

    q.Close();
    AtivaBlocoSQL(q, {"CHAVE"}, false);
    EXPECT_EQ(q.SQL()[1], "/*CHAVE(R) AND chave = ::CHAVE::integer CHAVE(R)*/");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(QueryTeste, SubstituiTextoEmCadaLinha)
{
    Query q(&banco_);
    // The marker stands on two lines to show that the replacement does not stop at the first. The
    // query is never opened, so only the text matters.
    q.SQL() << "SELECT nome FROM korva.bloco_teste" << "/*FILTRO*/" << "ORDER BY chave /*FILTRO*/";
    SubstituiTextoSQL(q, "/*FILTRO*/", "WHERE chave = 3");
    EXPECT_EQ(q.SQL().Lines(),
              (QStringList{"SELECT nome FROM korva.bloco_teste", "WHERE chave = 3", "ORDER BY chave WHERE chave = 3"}));
}

TEST_F(QueryTeste, CriaQueryAberta)
{
    // The text is split at its line breaks into three SQL lines, and the query comes back already
    // open on its first row, key 2.
    auto q = CriaQuery("SELECT nome FROM korva.bloco_teste\nWHERE chave >= 2\nORDER BY chave");
    ASSERT_TRUE(q->Active());
    EXPECT_EQ(q->SQL().Count(), 3);
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "dois");
}

TEST_F(QueryTeste, ReabreNaMesmaPosicao)
{
    Query q(&banco_);
    q.SQL() << "SELECT chave, nome FROM korva.bloco_teste ORDER BY chave";
    q.Open();
    // Two steps from key 1 put the cursor on key 3. The update then goes past the query, so the
    // new name can show up only if the rows are really read again.
    q.Next();
    q.Next();
    Executa("UPDATE korva.bloco_teste SET nome = 'TRES' WHERE chave = 3");
    ReabreQuery(q, "chave");
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.FieldByName("chave")->AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("nome")->AsString(), "TRES");

    // Without a key field there is no position to restore. Rows 2 and 3 are gone, and the query
    // stands on the one that is left.
    Executa("DELETE FROM korva.bloco_teste WHERE chave >= 2");
    ReabreQuery(q);
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("chave")->AsInteger(), 1);
}

// Real changes of the current record -------------------------------------------

class Alteracao : public ::testing::Test {
protected:
    // Leaves the table in browse state on one posted row. OBS is never filled, so memo tests start
    // from an empty value.
    void SetUp() override
    {
        tabela_.AddField("CODIGO", FieldType::Integer);
        tabela_.AddField("NOME", FieldType::String, 30);
        tabela_.AddField("VALOR", FieldType::BCD);
        tabela_.AddField("OBS", FieldType::Memo);
        tabela_.CreateDataSet();
        tabela_.Append();
        tabela_.FieldByName("CODIGO")->SetAsInteger(1);
        tabela_.FieldByName("NOME")->SetAsString("Serra");
        tabela_.FieldByName("VALOR")->SetAsString("10.50");
        tabela_.Post();
    }

    MemTable tabela_;
};

TEST_F(Alteracao, SemDadosAbertosNaoHaAlteracao)
{
    EXPECT_FALSE(RegistroAlterado(nullptr));
    // The same table is tried closed, then open without rows; tabela_ adds the case of a row that
    // nobody is editing.
    MemTable fechada;
    fechada.AddField("A", FieldType::Integer);
    EXPECT_FALSE(RegistroAlterado(&fechada));
    fechada.CreateDataSet();
    EXPECT_FALSE(RegistroAlterado(&fechada)) << "empty";
    EXPECT_FALSE(RegistroAlterado(&tabela_)) << "browse";
}

TEST_F(Alteracao, EmEdicaoSoValorDiferente)
{
    tabela_.Edit();
    tabela_.FieldByName("NOME")->SetAsString("Serra");
    // 10.5 as a number equals the stored "10.50", so values are compared, not the fact that a
    // field was assigned. 10.51 below is the first real difference.
    tabela_.FieldByName("VALOR")->SetAsFloat(10.5);
    EXPECT_FALSE(RegistroAlterado(&tabela_)) << "typed over with the same values";
    tabela_.FieldByName("VALOR")->SetAsFloat(10.51);
    EXPECT_TRUE(RegistroAlterado(&tabela_));
    // Cancel drops the edited values, so the next edit starts from the posted row and clearing
    // CODIGO is its only change.
    tabela_.Cancel();
    tabela_.Edit();
    tabela_.FieldByName("CODIGO")->Clear();
    EXPECT_TRUE(RegistroAlterado(&tabela_)) << "cleared";
}

TEST_F(Alteracao, EmInclusaoQualquerCampoPreenchido)
{
    tabela_.Append();
    EXPECT_FALSE(RegistroAlterado(&tabela_));
    // Zero counts as filled in: a new row is compared with empty fields, not with default values.
    tabela_.FieldByName("CODIGO")->SetAsInteger(0);
    EXPECT_TRUE(RegistroAlterado(&tabela_));
}

TEST_F(Alteracao, MemoAlteradoEmQualquerEstado)
{
    tabela_.Edit();
    tabela_.FieldByName("OBS")->SetAsString("nova observação");
    EXPECT_TRUE(RegistroAlterado(&tabela_));
    // After Cancel the memo text is gone, and the appended row must not be reported just because
    // it has a memo field.
    tabela_.Cancel();
    tabela_.Append();
    EXPECT_FALSE(RegistroAlterado(&tabela_)) << "an empty memo of a new row";
    tabela_.FieldByName("OBS")->SetAsString("x");
    EXPECT_TRUE(RegistroAlterado(&tabela_));
}

TEST_F(QueryTeste, BlobAlteradoNoCacheMesmoDepoisDoPost)
{
    Query q(&banco_);
    // With cached updates, Post keeps the change in the query instead of ending it. The row
    // therefore still counts as altered after leaving edit state, while the untouched next row
    // does not.
    q.SetCachedUpdates(true);
    q.SQL() << "SELECT chave, nome, foto FROM korva.bloco_teste ORDER BY chave";
    q.Open();
    q.Edit();
    q.FieldByName("foto")->SetAsBytes("abc");
    q.Post();
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Next();
    EXPECT_FALSE(RegistroAlterado(&q));
}

}  // namespace
