// The trip window's log rows: identifier, situation, message and the
// resource's pointer, on the shared connection.
#include "src/integrations/trips/GravacaoLogViagem.h"
#include "platform/core/Exceptions.h"
#include "tests/integrations/IntegracoesFixture.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Registers API 7 with two resources, 70 and 71, whose pointers both start at an old date. A case
// can then tell a pointer that was moved from one that was left alone.
class LogViagem : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // The clock is fixed so that the row's time and the pointer can be compared as exact text,
        // here "10/03/2026 09:30:15".
        platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(9, 30, 15)));
        Executa("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES (7, 'ROTEIRIZADOR', 'http://x')");
        Executa(R"SQL(INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,
  stored_procedure, ponteiro_integracao) VALUES
  (70, 7, 'Authenticate', '/login', '01/01/2026 00:00:00'),
  (71, 7, 'obterRotas', '/rotas', '01/01/2026 00:00:00'))SQL");
    }

    // Builds a record for API 7 and layout "P" and leaves msgRetorno unset; cases change just the
    // field they are about.
    RegistroLogViagem Registro(const char* recurso, int status)
    {
        RegistroLogViagem r;
        r.nomeRecurso = recurso;
        r.identificador = "Atualização Token";
        r.jsonRetorno = "{\"ok\":1}";
        r.jsonEnvio = "{}";
        r.chave = "501";
        r.statusCode = status;
        r.idApi = 7;
        r.layout = "P";
        return r;
    }
};

}  // namespace

TEST_F(LogViagem, LinhaComSituacaoEPonteiroDoRecurso)
{
    // The name is given in capitals but registered as 'Authenticate', so the resource must be
    // found regardless of case.
    ASSERT_TRUE(GravaLogIntegracao(Registro("AUTHENTICATE", 200)));
    // Joined with ||, a NULL in any column would make the whole text NULL. With msgRetorno unset,
    // the message is the returned JSON, and the identifier gains " INCLUSÃO".
    EXPECT_EQ(Valor("SELECT id_integracao_recurso || '|' || timestamp_log || '|' || identificador || '|' || chave || '|' || "
                    "situacao || '|' || json_envio || '|' || json_retorno || '|' || mensagem_retorno || '|' || "
                    "resolve_integracao FROM korva_mat.integracao_log")
                  .toStdString(),
              "70|10/03/2026 09:30:15|Atualização Token INCLUSÃO|501|Integração Concluida|{}|{\"ok\":1}|{\"ok\":1}|0");
    EXPECT_EQ(Valor("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 70"),
              "10/03/2026 09:30:15");
}

TEST_F(LogViagem, StatusForaDasFaixasViraErroDesconhecido)
{
    // Neither 415 nor 0 falls in a known range; both rows are still written, with the last flag at
    // 1 where a 200 gives 0.
    for (int status : {415, 0})
        ASSERT_TRUE(GravaLogIntegracao(Registro("Authenticate", status)));
    EXPECT_EQ(Valor("SELECT string_agg(situacao || ':' || resolve_integracao, ',' ORDER BY id_integracao_log) "
                    "FROM korva_mat.integracao_log"),
              "ERRO DESCONHECIDO:1,ERRO DESCONHECIDO:1");
}

TEST_F(LogViagem, RetornoDeRotasNaoMoveOPonteiro)
{
    // The call succeeds and the pointer still keeps its old date: 'obterRotas' is exempt from the
    // stamp that 'Authenticate' gets.
    ASSERT_TRUE(GravaLogIntegracao(Registro("obterRotas", 200)));
    EXPECT_EQ(Valor("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 71"),
              "01/01/2026 00:00:00");
}

TEST_F(LogViagem, MensagemCortadaSalvoNoLayoutT)
{
    RegistroLogViagem longo = Registro("Authenticate", 200);
    // 100 characters over the limit. Layout "P" takes the message from the JSON and cuts it to
    // 2000, while the JSON column keeps all 2100. Layout "T" writes msgRetorno instead, the 5
    // letters of "Falha".
    longo.jsonRetorno = QString(2100, u'a');
    ASSERT_TRUE(GravaLogIntegracao(longo));
    longo.layout = "T";
    longo.msgRetorno = "Falha";
    ASSERT_TRUE(GravaLogIntegracao(longo));
    EXPECT_EQ(Valor("SELECT string_agg(length(mensagem_retorno)::text || ':' || length(json_retorno)::text, ',' "
                    "ORDER BY id_integracao_log) FROM korva_mat.integracao_log"),
              "2000:2100,5:2100");
}

TEST_F(LogViagem, RecursoNaoCadastradoNaApiNaoGravaNada)
{
    RegistroLogViagem outraApi = Registro("Authenticate", 200);
    // The resource is searched within the record's API: 'Authenticate' exists under 7 but not
    // under 8. The second check has the right API and an unknown name. Both return false instead
    // of throwing.
    outraApi.idApi = 8;
    EXPECT_FALSE(GravaLogIntegracao(outraApi));
    EXPECT_FALSE(GravaLogIntegracao(Registro("InserirViagem", 200)));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
}

// Rows written together hold what the same rows written one by one hold,
// in their order, under one pointer stamp.
TEST_F(LogViagem, LoteGravaAsMesmasLinhasNaOrdem)
{
    // The row id is used for the order but left out of the text, since it differs between the two
    // passes.
    const QString colunas = "SELECT string_agg(id_integracao_recurso || '|' || timestamp_log || '|' || identificador || "
                            "'|' || chave || '|' || situacao || '|' || json_envio || '|' || json_retorno || '|' || "
                            "mensagem_retorno || '|' || resolve_integracao, E'\\n' ORDER BY id_integracao_log) "
                            "FROM korva_mat.integracao_log";
    std::vector<RegistroLogViagem> lote;
    for (int status : {200, 404, 999}) {
        RegistroLogViagem r = Registro("Authenticate", status);
        r.chave = QString::number(status);
        // Long enough for the message to be cut, with quotes and a non-ASCII letter at the end
        // that must come through the batch unchanged in the JSON column.
        r.jsonRetorno = QString(2100, QLatin1Char('x')) + "\"aspas\" ç";
        lote.push_back(r);
    }
    for (const RegistroLogViagem& r : lote)
        ASSERT_TRUE(GravaLogIntegracao(r));
    const QString umaAUma = Valor(colunas);
    Executa("TRUNCATE korva_mat.integracao_log");
    // The pointer goes back to the old date; otherwise the final check would pass on the stamp
    // left by the one-by-one pass.
    Executa("UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = '01/01/2026 00:00:00'");
    EXPECT_EQ(GravaLogIntegracaoLote(lote), 3);
    EXPECT_EQ(Valor(colunas), umaAUma);
    EXPECT_EQ(Valor("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 70"),
              "10/03/2026 09:30:15");
}

TEST_F(LogViagem, LoteSemRecursoNadaGravaEComOutroRecursoRecusa)
{
    // An unknown resource and an empty batch both give 0 rows without an error.
    EXPECT_EQ(GravaLogIntegracaoLote({Registro("naoExiste", 200)}), 0);
    EXPECT_EQ(GravaLogIntegracaoLote({}), 0);
    // A batch must belong to one resource. The mix is refused before anything is written, as the
    // count of 0 below shows, so not even its valid first record is kept.
    EXPECT_THROW(GravaLogIntegracaoLote({Registro("Authenticate", 200), Registro("obterRotas", 200)}),
                 platform::Exception);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.integracao_log"), "0");
    // "obterRotas" written together keeps its pointer too.
    EXPECT_EQ(GravaLogIntegracaoLote({Registro("obterRotas", 200), Registro("obterRotas", 500)}), 2);
    EXPECT_EQ(Valor("SELECT ponteiro_integracao FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 71"),
              "01/01/2026 00:00:00");
}
