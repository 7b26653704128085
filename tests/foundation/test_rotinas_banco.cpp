/*
 * Checks the database helpers against a real PostgreSQL test database: single and multiple column
 * lookups, configuration, session data, sequences, company data, messages and integration
 * resources. The fixture supplies the connection, and each test puts in the rows it needs before
 * calling a helper. Table, column and key names become part of the SQL text and must pass a name
 * check, while key values travel as parameters; several tests hold that line.
 */
#include "src/foundation/data/RotinasBanco.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

using namespace korva;

namespace {

// Adds two companies to the base fixture. The second has no ramo_atividade, which gives the tests
// a column that is null in an existing row. The country table and the extra column on empresa
// exist for the join tests.
class ValorCampo : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        Executa("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf)"
                " VALUES (1, 'Frigorifico Serra Azul Ltda', 'Frigorifico', 'MT'), (2, 'Curtume Vale', NULL, 'GO')");
        Executa("CREATE TABLE korva_fis.pais_teste (id_pais numeric, codigo_pais numeric, nome varchar(50))");
        Executa("INSERT INTO korva_fis.pais_teste VALUES (10, 1058, 'Brasil'), (20, 5860, 'Paraguai')");
        Executa("ALTER TABLE korva_fis.empresa ADD COLUMN id_pais_teste numeric");
        Executa("UPDATE korva_fis.empresa SET id_pais_teste = 10 WHERE codigo_empresa = 1");
        // Company 1 points to row 10 (1058, Brasil) and company 2 to row 20 (5860, Paraguai). The
        // ids differ from the codes, so returning the wrong column would show.
        Executa("UPDATE korva_fis.empresa SET id_pais_teste = 20 WHERE codigo_empresa = 2");
    }
};

TEST_F(ValorCampo, PrimeiraColunaDaLinhaDaChave)
{
    EXPECT_EQ(RetornaValorCampo("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 2).toString(),
              "Curtume Vale");
    // The key travels as a value of any type; the server converts it to the column's.
    EXPECT_EQ(RetornaValorCampo("korva_fis.empresa", "razao_social", "codigo_empresa", "", QStringLiteral("1")).toString(),
              "Frigorifico Serra Azul Ltda");
    EXPECT_EQ(RetornaValorCampo("korva_fis.empresa", "codigo_empresa", "uf", "", QStringLiteral("GO")).toInt(), 2);
}

TEST_F(ValorCampo, SemLinhaOuChaveNulaDaNulo)
{
    // The key 99 matches no row. A null key, a null string and an empty string must all give null
    // as well, with no error.
    for (const QVariant& chave : {QVariant(99), QVariant(), QVariant(QString()), QVariant(QStringLiteral(""))})
        EXPECT_TRUE(RetornaValorCampo("korva_fis.empresa", "razao_social", "codigo_empresa", "", chave).isNull())
            << chave.toString().toStdString();
    // A row whose column is null reads as Null too.
    EXPECT_TRUE(RetornaValorCampo("korva_fis.empresa", "ramo_atividade", "codigo_empresa", "", 2).isNull());
}

TEST_F(ValorCampo, CondicaoRestringe)
{
    // The condition is added to the key and does not replace it: company 1 is found with MT, but
    // with GO nothing is left although company 2 is there.
    EXPECT_EQ(RetornaValorCampo("korva_fis.empresa", "razao_social", "codigo_empresa", "uf = 'MT'", 1).toString(),
              "Frigorifico Serra Azul Ltda");
    EXPECT_TRUE(RetornaValorCampo("korva_fis.empresa", "razao_social", "codigo_empresa", "uf = 'GO'", 1).isNull());
}

TEST_F(ValorCampo, ListaDeTabelasComApelidosEJuncaoNaCondicao)
{
    // Both tables are listed and the condition joins them: company 2 has id_pais_teste 20, which
    // leads to the country with code 5860.
    EXPECT_EQ(RetornaValorCampo("korva_fis.pais_teste, korva_fis.empresa", "pais_teste.codigo_pais",
                                "empresa.codigo_empresa", "pais_teste.id_pais = empresa.id_pais_teste", 2)
                  .toInt(),
              5860);
    // An alias may be given with AS or without it, and the column, key and condition must then use
    // that alias.
    EXPECT_EQ(RetornaValorCampo("KORVA_FIS.PAIS_TESTE P, KORVA_FIS.EMPRESA AS E", "P.NOME", "E.CODIGO_EMPRESA",
                                "P.ID_PAIS = E.ID_PAIS_TESTE", 1)
                  .toString(),
              "Brasil");
}

TEST_F(ValorCampo, ExpressaoEscritaPeloProgramaComoColuna)
{
    // The wrapper lets through text that the name check refuses: count(1) passed as a plain string
    // is rejected further down. It should therefore hold only expressions written in the program,
    // never typed text.
    EXPECT_EQ(RetornaValorCampo("korva_fis.empresa", ExpressaoSql("COUNT(1)"), "uf", "", "MT").toInt(), 1);
    EXPECT_EQ(RetornaValorCampo("korva_fis.empresa", ExpressaoSql("'(' || trim(uf) || ') ' || razao_social"),
                                "codigo_empresa", "", 2)
                  .toString(),
              "(GO) Curtume Vale");
}

TEST_F(ValorCampo, NomesQueNaoSaoIdentificadoresSaoRecusados)
{
    struct Caso {
        const char* tabela;
        const char* campo;
        const char* chave;
    };
    // Each row breaks the rule in one argument: a second statement, a comment, a condition in the
    // key, a function call, a quoted name, too many dots, a word too many or an empty name.
    const Caso casos[] = {
        {"korva_fis.empresa; DELETE FROM korva_fis.empresa", "razao_social", "codigo_empresa"},
        {"korva_fis.empresa", "razao_social FROM korva_fis.empresa --", "codigo_empresa"},
        {"korva_fis.empresa", "razao_social", "1 = 1 OR codigo_empresa"},
        {"korva_fis.empresa", "count(1)", "codigo_empresa"},
        {"\"korva_fis\".empresa", "razao_social", "codigo_empresa"},
        {"a.b.c.d", "razao_social", "codigo_empresa"},
        {"korva_fis.empresa e x", "razao_social", "codigo_empresa"},
        {"", "razao_social", "codigo_empresa"},
        {"korva_fis.empresa", "razao_social", "empresa.codigo_empresa e"},
    };
    for (const Caso& caso : casos) {
        try {
            RetornaValorCampo(caso.tabela, caso.campo, caso.chave, "", 1);
            ADD_FAILURE() << "aceitou " << caso.tabela << " / " << caso.campo << " / " << caso.chave;
        } catch (const platform::Exception& erro) {
            // The message start is checked so that an error from the server does not pass for a
            // refusal by the name check.
            EXPECT_TRUE(erro.Message().startsWith("Nome de tabela ou coluna inválido")) << erro.Message().toStdString();
        }
    }
    // Both companies must still be there after the attempt that carried a DELETE.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fis.empresa"), "2");
}

TEST_F(ValorCampo, ValorComAspasEhApenasUmValor)
{
    // The whole text is compared as one value, and no uf equals it, so the result is null. Joined
    // into the SQL it would have matched company 1 and returned its name.
    EXPECT_TRUE(
        RetornaValorCampo("korva_fis.empresa", "razao_social", "uf", "", QStringLiteral("MT' OR '1'='1")).isNull());
}

TEST_F(ValorCampo, ValoresCamposNaOrdemComNomeETipo)
{
    // Gives one item per column, in the order of the list, or a null pointer when there is no row.
    // Lookup by name ignores case, and a null column is still present as an item that reads as
    // null.
    const auto valores =
        RetornaValoresCampos("korva_fis.empresa", "codigo_empresa, razao_social, ramo_atividade", "uf", "", "GO");
    ASSERT_NE(valores, nullptr);
    ASSERT_EQ(valores->Count(), 3);
    EXPECT_EQ(valores->Items(0)->Name().toLower(), "codigo_empresa");
    EXPECT_EQ(valores->Items(1)->Name().toLower(), "razao_social");
    EXPECT_EQ(valores->Items(2)->Name().toLower(), "ramo_atividade");
    EXPECT_EQ(valores->ParamByName("CODIGO_EMPRESA")->AsInteger(), 2);
    EXPECT_EQ(valores->ParamByName("RAZAO_SOCIAL")->AsString(), "Curtume Vale");
    EXPECT_TRUE(valores->ParamByName("RAMO_ATIVIDADE")->IsNull());
    EXPECT_EQ(valores->Items(0)->Direction, platform::db::ParamDirection::InputOutput);
    EXPECT_EQ(valores->Items(1)->DataType(), platform::db::FieldType::String);
}

TEST_F(ValorCampo, ValoresCamposSemLinhaDaNulo)
{
    // No row and a null key give the same null pointer, so callers must test the result before
    // reading an item.
    EXPECT_EQ(RetornaValoresCampos("korva_fis.empresa", "codigo_empresa, uf", "codigo_empresa", "", 77), nullptr);
    EXPECT_EQ(RetornaValoresCampos("korva_fis.empresa", "codigo_empresa, uf", "codigo_empresa", "", QVariant()), nullptr);
}

// Configuration and session --------------------------------------------------

TEST_F(BancoDeTeste, RetornaConfigLeAColunaPeloNome)
{
    Executa("INSERT INTO korva.config_korva (id, ativa_log_auditoria) VALUES (1, 0)");
    EXPECT_EQ(RetornaConfig("ativa_log_auditoria").toInt(), 0);
    // The stored value is 0, so this also shows that a zero is not reported as null.
    EXPECT_FALSE(RetornaConfig("ATIVA_LOG_AUDITORIA").isNull());
    EXPECT_THROW(RetornaConfig("ativa_log_auditoria FROM korva.usuario --"), platform::Exception);
    // This one is well formed as a name and fails only in the database, hence the other exception
    // type.
    EXPECT_THROW(RetornaConfig("coluna_que_nao_existe"), platform::EDatabaseError);
}

TEST_F(BancoDeTeste, RetornaConfigSemLinhaDaNulo)
{
    Executa("DELETE FROM korva.config_korva");
    EXPECT_TRUE(RetornaConfig("ativa_log_auditoria").isNull());
}

TEST_F(BancoDeTeste, EmpresaUsuarioEDataDaSessao)
{
    Executa("CALL pkg_korva.set_empresa(7)");
    EXPECT_EQ(RetornaEmpresa(), QVariant(7));
    EXPECT_EQ(RetornaUsuario(), Valor("SELECT upper(session_user)"));
    // Sets the time that RetornaDataServidor reports, so that the result can be compared exactly.
    // The last argument, false, makes the setting hold for the session and not just for the
    // current transaction.
    Executa("SELECT set_config('korva.agora', '2026-01-31 10:20:30', false)");
    EXPECT_EQ(RetornaDataServidor(), QDateTime(QDate(2026, 1, 31), QTime(10, 20, 30)));
}

TEST_F(BancoDeTeste, CodigoDoUsuarioDaSessao)
{
    // Zero means that the session's login has no row in korva.usuario. The row added next stores
    // the login in capitals, the form that RetornaUsuario returns.
    EXPECT_EQ(RetornaCodigoUsuario(), 0);
    Executa("INSERT INTO korva.usuario (codigo_usuario, login) VALUES (42, upper(session_user))");
    EXPECT_EQ(RetornaCodigoUsuario(), 42);
}

TEST_F(BancoDeTeste, SequencialDaSequencia)
{
    Executa("CREATE SEQUENCE korva.sq_teste START 41");
    // A sequence started at 41 gives 41 on its first call and 42 on the next. The second call
    // names the same sequence with spaces around it and in capitals, so the name must be trimmed
    // and matched without regard to case.
    EXPECT_EQ(RetornaSequencial("korva.sq_teste"), 41.0);
    EXPECT_EQ(RetornaSequencial("  KORVA.SQ_TESTE "), 42.0);
}

TEST_F(BancoDeTeste, SequenciaDesconhecidaDaMensagemClara)
{
    for (const QString& nome : {QStringLiteral("korva.sq_nada"), QStringLiteral("korva.sq_teste; DROP TABLE korva.usuario")}) {
        try {
            // The space put in front must be gone from the message, which quotes the trimmed name.
            RetornaSequencial(QStringLiteral(" ") + nome);
            ADD_FAILURE() << nome.toStdString();
        } catch (const platform::Exception& erro) {
            EXPECT_EQ(erro.Message(), "Sequence " + nome + " não existe!");
        }
    }
    // The caller's transaction goes on.
    EXPECT_TRUE(banco_.InTransaction());
    // PostgreSQL refuses every further command in a transaction after an error. That this query
    // runs at all shows that the failed lookups did not spoil the transaction, and also that the
    // table named in the DROP is still there.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.usuario WHERE false"), "0");
}

TEST_F(BancoDeTeste, NomeDaInstalacao)
{
    Executa("INSERT INTO korva.parameters (name) VALUES ('serra azul'), ('frigo norte')");
    // Of the two rows the answer is the one that comes first in the alphabet, although it was
    // inserted second, and it is turned into capitals.
    EXPECT_EQ(RetornaNomeInstalacao(), "FRIGO NORTE");
    Executa("DELETE FROM korva.parameters");
    EXPECT_EQ(RetornaNomeInstalacao(), "");
}

TEST_F(ValorCampo, NomeERamoDaEmpresa)
{
    EXPECT_EQ(RetornaNomeEmpresa(1), "FRIGORIFICO SERRA AZUL LTDA");
    // Zero and negative codes stand for all companies and give a fixed label. An unknown positive
    // code such as 55 gives an empty string.
    EXPECT_EQ(RetornaNomeEmpresa(0), "<Todas>");
    EXPECT_EQ(RetornaNomeEmpresa(-3), "<Todas>");
    EXPECT_EQ(RetornaNomeEmpresa(55), "");
    EXPECT_EQ(RetornaRamoAtividade(1), "Frigorifico");
    // A null column and a missing company look the same to the caller: both give an empty string.
    // Unlike the company name, the text keeps its stored case.
    EXPECT_EQ(RetornaRamoAtividade(2), "");
    EXPECT_EQ(RetornaRamoAtividade(55), "");
}

TEST_F(ValorCampo, LogotipoDaEmpresaCorrente)
{
    Executa("CALL pkg_korva.set_empresa(1)");
    EXPECT_TRUE(CarregaLogotipoEmpresa().isNull()) << "logotipo nulo";

    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // BMP keeps pixels exactly, so the red can be compared without a tolerance after the round
    // trip.
    imagem.save(&buffer, "BMP");
    platform::db::Query q(&banco_);
    q.SQL() << "UPDATE korva_fis.empresa SET logotipo = :logo WHERE codigo_empresa = :empresa";
    q.ParamByName("logo")->SetAsBytes(bytes);
    q.ParamByName("empresa")->SetAsInteger(1);
    q.ExecSQL();
    const QImage lida = CarregaLogotipoEmpresa();
    ASSERT_FALSE(lida.isNull());
    EXPECT_EQ(lida.size(), QSize(4, 3));
    EXPECT_EQ(lida.pixelColor(0, 0), QColor(Qt::red));

    // The query is run again with only the logo changed; the empresa parameter still holds 1.
    // Bytes that are no image must give a null image and no error, just like a null column and a
    // company without a row.
    q.ParamByName("logo")->SetAsBytes("isto nao e imagem");
    q.ExecSQL();
    EXPECT_TRUE(CarregaLogotipoEmpresa().isNull()) << "conteúdo ilegível";
    Executa("CALL pkg_korva.set_empresa(9)");
    EXPECT_TRUE(CarregaLogotipoEmpresa().isNull()) << "empresa sem linha";
}

TEST_F(BancoDeTeste, MensagemDoPacote)
{
    // The text after the KORVA code is what remains: everything up to and including the code's
    // colon and space is dropped. A message without such a code passes unchanged.
    EXPECT_EQ(RetornaMensagemPkg("ERRO: KORVA-20001: Título já baixado"), "Título já baixado");
    EXPECT_EQ(RetornaMensagemPkg("relation \"x\" does not exist"), "relation \"x\" does not exist");
    EXPECT_EQ(RetornaMensagemPkg(""), "");
}

TEST_F(BancoDeTeste, RecursoDeIntegracao)
{
    // The second API has no URL, and that alone must disable its resource even though both names
    // match.
    Executa("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES"
            " (1, 'Webhook Classificacao', 'http://127.0.0.1/x'), (2, 'Armazem XML', NULL)");
    Executa("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES"
            " (1, 1, 'NotaEntrada'), (2, 2, 'ConsultaNotas')");
    struct Caso {
        const char* api;
        const char* recurso;
        bool habilitado;
    };
    // Part of the API name is enough, in any case: CLASSIF finds Webhook Classificacao, and an
    // empty API name does not restrict the search. The resource must belong to the API that was
    // found, so webhook with ConsultaNotas is false. An empty resource name is never enabled.
    const Caso casos[] = {
        {"webhook", "notaentrada", true},   {"CLASSIF", "NOTAENTRADA", true}, {"", "NotaEntrada", true},
        {"webhook", "ConsultaNotas", false}, {"Armazem", "ConsultaNotas", false}, {"outra", "NotaEntrada", false},
        {"webhook", "", false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(RecursoIntegracaoHabilitado(caso.api, caso.recurso), caso.habilitado)
            << caso.api << " / " << caso.recurso;
}

// Needs no database fixture: the answer is true for a named action and window and for two empty
// names alike.
TEST(Permissao, TudoEhPermitido)
{
    EXPECT_TRUE(TemPermissao("Imprimir", "TF_Qualquer"));
    EXPECT_TRUE(TemPermissao("", ""));
}

}  // namespace
