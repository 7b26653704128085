#include "src/foundation/data/ClausulaIn.h"

#include "platform/core/Exceptions.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace korva;

namespace {

class ClausulaIn : public BancoDeTeste {
protected:
    QString Linhas(int chave)
    {
        return Valor(QStringLiteral("SELECT string_agg(coalesce(numero::text, '-') || '|' || coalesce(to_char(data, "
                                    "'YYYY-MM-DD HH24:MI'), '-') || '|' || coalesce(caracter, '-'), ';' ORDER BY "
                                    "numero, data, caracter) FROM korva.clausula_in WHERE chave = %1")
                         .arg(chave));
    }
};

TEST_F(ClausulaIn, CadaTipoNaSuaColuna)
{
    LimpaClausulaIn(3);
    InsereClausulaIn(3, 12);
    InsereClausulaIn(3, qlonglong(9000000000));
    InsereClausulaIn(3, 2.5);
    InsereClausulaIn(3, QDate(2026, 2, 28));
    InsereClausulaIn(3, QDateTime(QDate(2026, 3, 1), QTime(8, 30)));
    InsereClausulaIn(3, QStringLiteral("ABC"));
    EXPECT_EQ(Linhas(3),
              "2.5|-|-;12|-|-;9000000000|-|-;-|2026-02-28 00:00|-;-|2026-03-01 08:30|-;-|-|ABC");
}

TEST_F(ClausulaIn, TipoNaoAceitoNaoInsereNada)
{
    for (const QVariant& dado : {QVariant(), QVariant(true), QVariant(QByteArray("abc")), QVariant(QTime(1, 2))}) {
        try {
            InsereClausulaIn(4, dado);
            ADD_FAILURE() << dado.typeName();
        } catch (const platform::Exception& erro) {
            EXPECT_EQ(erro.Message(), "Tipo de dado inválido!");
        }
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in"), "0");
}

TEST_F(ClausulaIn, LimpaSoALista)
{
    InsereClausulaIn(10, 1);
    InsereClausulaIn(10, 2);
    InsereClausulaIn(70, 3);
    LimpaClausulaIn(10);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 10"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 70"), "1");
}

TEST_F(ClausulaIn, ListaServeParaJuncao)
{
    Executa("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'A'), (2, 'B'), (3, 'C')");
    LimpaClausulaIn(80);
    InsereClausulaIn(80, 1);
    InsereClausulaIn(80, 3.0);
    EXPECT_EQ(Valor("SELECT string_agg(e.razao_social, ',' ORDER BY e.razao_social) FROM korva_fis.empresa e"
                    " JOIN korva.clausula_in c ON c.chave = 80 AND c.numero = e.codigo_empresa"),
              "A,C");
}

// Two sessions fill the same list number: neither sees the other's keys.
TEST(ClausulaInSessoes, ListasSaoDaSessao)
{
    PGconn* primeira = korva::test::Connect();
    PGconn* segunda = korva::test::Connect();
    {
        platform::db::Database banco(QStringLiteral("Data_Base"));
        banco.SetHandle(primeira);
        LimpaClausulaIn(3);
        InsereClausulaIn(3, 1);
        InsereClausulaIn(3, 2);
        banco.SetHandle(segunda);
        LimpaClausulaIn(3);
        InsereClausulaIn(3, 7);
        auto conta = [&](PGconn* conexao) {
            banco.SetHandle(conexao);
            const auto r = banco.Execute(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) "
                                                        "FROM korva.clausula_in WHERE chave = 3"));
            return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
        };
        EXPECT_EQ(conta(primeira), "1,2");
        EXPECT_EQ(conta(segunda), "7");
        banco.SetHandle(primeira);
        LimpaClausulaIn(3);
        EXPECT_EQ(conta(segunda), "7");
        banco.SetHandle(nullptr);
    }
    PQfinish(primeira);
    PQfinish(segunda);
}

}  // namespace
