// The CT-e send (batch and one by one), its selection rules, the resolve and
// the cancellation records, against the fake manager.
#include "tests/edocs/EDocFixture.h"
#include "src/edocs/GeradorTX2CTe.h"
#include "tests/edocs/FonteTX2CTeTeste.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/EnvioCTe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/support/FalhaInjetada.h"

#include <QUrlQuery>

using korva::edoc::TRetornoManager;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Sends, resolves, discards and cancels CT-e through EnvioCTe and SituacoesCTe on a real database,
// with the manager's HTTP replies scripted. A test usually prepares the reply for a path, picks
// rows with Seleciona, runs one operation, then compares the row read back by Cte, the coloured
// log lines and the requests the manager recorded. The state letters carry most of the checks: D
// is typing, P processing, A authorised, G denied and C cancelled. Many cases inject a failure
// halfway and require that the row, the replication mode and the request count show no half-done
// work. The last three tests need neither database nor manager.
const QString k11 = QStringLiteral("35240599888777000166570010000000111000000110");
const QString k12 = QStringLiteral("35240599888777000166570010000000121000000121");

class EnvioCTeTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Emptying the tables first gives every test the same four rows. 11 and 12 can be sent
        // (typing and closed), 13 is already in processing and carries a stored cancellation
        // reason, and 14 is in typing but still open and has no access key.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.cte_viagem, korva_fis.cte_viagem_pedido, korva_fis.cte_titulo_receber CASCADE;
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, fechado, forma_emissao, codigo_empresa,
                           chave_acesso, justificativa_cancelamento) VALUES
    (11, 11, 1, 'D', 1, 1, 1, '%1', NULL),
    (12, 12, 1, 'D', 1, 1, 1, '%2', NULL),
    (13, 13, 1, 'P', 1, 1, 1, '35240599888777000166570010000000131000000132', 'Frete em duplicidade'),
    (14, 14, 1, 'D', 0, 1, 1, NULL, NULL);
)SQL")
                    .arg(k11, k12));
        korva::edoc::ConfiguracaoManager c;
        c.host = QStringLiteral("127.0.0.1");
        c.porta = manager_.Porta();
        c.grupo = QStringLiteral("g");
        c.usuario = QStringLiteral("u");
        c.senha = QStringLiteral("s");
        c.delimitador = QStringLiteral("|");
        c.cnpj = QStringLiteral("99888777000166");
        // The fake's port is known only at run time, so the client is configured here, after the
        // address and the login fields are filled in.
        cliente_.Configura(c, QVariant());
        // Default replies for the calls most sends make. A test that needs another answer
        // registers the same path again, and the last reply registered is the one that counts.
        manager_.Responde("/ManagerAPIWeb/cte/envia", "OK");
        manager_.Responde("/ManagerAPIWeb/cte/descarta", "OK");
        manager_.Responde("/ManagerAPIWeb/cte/xml", "<cteProc>buscado</cteProc>");
        lista_.SetDatabase(&Data_Base());
        // The ids come from the clausula_in rows with key 1, which Seleciona fills. The ORDER BY
        // matters: it fixes the order in which a batch is built, and the tests compare that order.
        lista_.SQL() << QStringLiteral("SELECT id_cte, numero_documento, chave_acesso, situacao FROM korva_fis.cte "
                                       "WHERE id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 1) "
                                       "ORDER BY id_cte");
    }

    // The callbacks capture the fixture and read its fields when they are called, not when this is
    // built. A test can therefore change recusados_ or motivo_ after constructing EnvioCTe and the
    // next call sees the new value.
    korva::edoc::AmbienteCTe Ambiente()
    {
        korva::edoc::AmbienteCTe a;
        a.banco = &Data_Base();
        a.cliente = &cliente_;
        a.log = [this](const QString& t, const QColor& cor) {
            // The colour is folded into the text as a prefix, R: for red and G: for dark green, so
            // one string comparison checks both. Any other colour gets no prefix and so cannot be
            // told apart here.
            log_ << (cor == QColor(Qt::red) ? QStringLiteral("R:") : cor == QColor(Qt::darkGreen) ? QStringLiteral("G:") : QString()) + t;
        };
        a.formaEmissao = [this] { return forma_; };
        a.motivoContingencia = [this] { return motivo_; };
        a.numeracaoAutomatica = [this] { return numeracao_; };
        // The identifier is recorded before the verdict, so verificados_ also lists the CT-e that
        // were refused. The refusal goes by the numeric id, since the identifier is the id in one
        // send form and the access key in the other.
        a.validarTagsCTe = [this](const QString& ident, double id) {
            verificados_ << ident;
            return !recusados_.contains(int(id));
        };
        a.descricaoSituacao = [](const QString& s) { return s; };
        return a;
    }

    // Replaces the whole selection and reopens the shared query, so a reference from an earlier
    // call now shows the new rows. An empty list gives an open query with no rows. The rows
    // reflect the database at the moment of this call, which the concurrent send test depends on.
    platform::db::Query& Seleciona(std::initializer_list<int> ids)
    {
        korva::LimpaClausulaIn(1);
        for (int id : ids)
            korva::InsereClausulaIn(1, id);
        lista_.Close();
        lista_.Open();
        return lista_;
    }

    // The second argument is a SQL expression, not just a column name. The default gives text such
    // as "D/1", the state and the emission form. Joining with || yields NULL when one part is
    // NULL, which is why callers wrap optional columns in coalesce.
    QString Cte(int id, const char* colunas = "situacao || '/' || forma_emissao")
    {
        return Valor(QStringLiteral("SELECT %1 FROM korva_fis.cte WHERE id_cte = %2").arg(QString::fromLatin1(colunas)).arg(id));
    }

    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    // The text sent travels in the form field "arquivo" of the body. Full decoding turns the
    // escaped line breaks back into \r\n, so tests can compare the text as it was built.
    QStringList Enviados()
    {
        QStringList r;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == "/ManagerAPIWeb/cte/envia")
                r << QUrlQuery(QString::fromStdString(p.corpo)).queryItemValue(QStringLiteral("arquivo"), QUrl::FullyDecoded);
        return r;
    }

    // Builds one line of the manager's consult reply: protocol, key, code 100, reason, state, then
    // the rest. The default rest opens with three pipes, which after the joining pipe leave three
    // empty fields (two for e-mail and the cancellation date), so 10/05/2024 10:01:02 falls in
    // dtAutorizacao, followed by number 11 and series 1. That number stays 11 even when the key is
    // k12, so a caller matching by number would hit the wrong CT-e.
    static std::string Linha(const QString& chave, const char* motivo, const char* situacao,
                             const char* resto = "|||10/05/2024 10:01:02|11|1||")
    {
        return "135240000077777|" + chave.toStdString() + "|100|" + motivo + "|" + situacao + "|" + resto;
    }

    // "0" means replication mode is off. Tests read it after a denial or a cancellation, including
    // failed ones, to prove the mode was not left on in the session.
    QString Modo() { return Valor(QStringLiteral("SELECT pkg_rpl.replication_mode()")); }

    korva::edoc::ClienteManager cliente_;
    platform::db::Query lista_;
    teste_edoc::FonteTX2CTeTeste fonte_;
    korva::edoc::TFormaEmissao forma_;
    // "0" lets the send go ahead; "1" makes it refuse, as the automatic numbering test shows.
    QString motivo_, numeracao_ = QStringLiteral("0");
    QList<int> recusados_;
    QStringList log_, verificados_;
};

// One unsuitable row refuses the whole selection: 11 could be sent alone, but together with 13,
// which is in processing, the send is refused. 14 fails the send because it is not closed and
// fails the resolve because it is not in processing.
TEST_F(EnvioCTeTest, RegrasDaSelecao)
{
    const QString enviar = QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\r"
                                          "Utilize o botão resolver caso tenha CTe em Processamento.");
    const QString resolver = QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\r"
                                            "Utilize o botão enviar caso tenha CTe em Digitação.");
    // An empty avisos has a double role: it expects no dialog and also a true result.
    struct Caso {
        std::initializer_list<int> ids;
        const char* operacao;
        QStringList avisos;
    } casos[] = {
        {{11, 13}, "E", {enviar}},
        {{14}, "E", {enviar}},
        {{14}, "R", {resolver}},
        {{11}, "R", {resolver}},
        {{13}, "R", {}},
        {{11, 12}, "E", {}},
        {{}, "E", {QStringLiteral("Atenção! Selecione um CTe para prosseguir! ")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao + QString::number(c.ids.size()).toStdString());
        korva::edoc::EnvioCTe envio(Ambiente());
        ScriptedDialogs dialogos;
        // The last argument, false, leaves out the check of the trip's invoices, so only the state
        // rules are exercised here.
        EXPECT_EQ(envio.verificaSelecaoCTe(QString::fromLatin1(c.operacao), Seleciona(c.ids), false), c.avisos.isEmpty());
        EXPECT_EQ(dialogos->Texts(), c.avisos);
    }
    // FS-DA without a reason, after the other rule's warning.
    forma_ = korva::edoc::TFormaEmissao{5, QStringLiteral("FS-DA"), QString()};
    // Blanks alone count as no reason given.
    motivo_ = QStringLiteral("   ");
    korva::edoc::EnvioCTe envio(Ambiente());
    ScriptedDialogs dialogos;
    EXPECT_FALSE(envio.verificaSelecaoCTe(QStringLiteral("E"), Seleciona({11, 13}), false));
    // Both warnings appear, in this order: the first broken rule does not stop the contingency
    // check from running.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{enviar, QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")}));
}

// The invoice is reached from the CT-e through its trip, the trip's order and the outgoing note.
// CT-e 12 leads by trip 90 and note 8345 to invoice 7345, still in typing, while 11 leads by trip
// 91 and note 8346 to 7346, authorised. Only the pair 12 and 345 may therefore appear in the
// warning, which shows the document number and not the id.
TEST_F(EnvioCTeTest, NotasDaViagemPrecisamEstarAutorizadas)
{
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, numero_documento)
    VALUES (7345, 0, 'D', 1, 345), (7346, 0, 'A', 1, 346);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal)
    VALUES (8345, 345, 1, 7345), (8346, 346, 1, 7346);
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (90, 12), (91, 11);
INSERT INTO korva_fis.cte_viagem_pedido VALUES (1, 90, 8345), (2, 91, 8346);
)SQL"));
    korva::edoc::EnvioCTe envio(Ambiente());
    {
        ScriptedDialogs dialogos;
        EXPECT_FALSE(envio.verificaSelecaoCTe(QStringLiteral("E"), Seleciona({11, 12}), true));
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não "
                                                               "foram Autorizadas!\rVerifique: \rCTe 12 - NFe 345")});
    }
    {
        // No invoice found through the trip: counts as not authorised.
        Executa(QStringLiteral("DELETE FROM korva_fis.cte_viagem_pedido"));
        ScriptedDialogs dialogos;
        EXPECT_FALSE(envio.verificaSelecaoCTe(QStringLiteral("E"), Seleciona({12}), true));
        EXPECT_TRUE(dialogos->Texts().value(0).endsWith(QStringLiteral("Verifique: \rCTe 12 - NFe ")));
    }
    {
        ScriptedDialogs dialogos;
        // CT-e 12 still has no invoice, as in the block above; with the flag false the same
        // selection passes without a dialog.
        EXPECT_TRUE(envio.verificaSelecaoCTe(QStringLiteral("E"), Seleciona({12}), false));
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    }
}

TEST_F(EnvioCTeTest, LoteAutorizaEDenega)
{
    // The reply is registered for the full query, lot number included, so the consult has to ask
    // for the same lot 701 that the posted text declares. Of its three lines the middle one has a
    // key that was not sent and must not disturb the other two.
    manager_.Responde("/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
                      "emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&"
                      "Filtro=lote=701",
                      Linha(k11, "Autorizado o uso do CT-e", "AUTORIZADA",
                            "|||10/05/2024 10:01:02|11|1||[XMLCTE] <cteProc>onze</cteProc> fim")
                          + "\r\n" + Linha(QStringLiteral("35240599888777000166570010000009991000009990"), "x", "AUTORIZADA")
                          + "\r\n" + Linha(k12, "Uso denegado", "DENEGADA"));
    korva::edoc::EnvioCTe envio(Ambiente());
    envio.enviarLoteCTe(Seleciona({11, 12}), fonte_, QStringLiteral("3.00"));
    // The XML arrives inside the consult line, between a marker and trailing text. Only the part
    // from <cteProc> to </cteProc> may be stored.
    EXPECT_EQ(Cte(11, "situacao || '|' || numero_protocolo || '|' || to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                      "|| '|' || arquivo_cte || '|' || usuario_transmissao"),
              QStringLiteral("A|135240000077777|10/05/2024 10:01:02|<cteProc>onze</cteProc>|postgres"));
    EXPECT_EQ(Cte(12), QStringLiteral("G/1"));
    // CT-e 12 was denied in this batch, and recording a denial uses replication mode, so the mode
    // has to be off again afterwards.
    EXPECT_EQ(Modo(), QStringLiteral("0"));
    const QStringList enviados = Enviados();
    ASSERT_EQ(enviados.size(), 1);
    // Version 3.00 makes a single post for the selection: one NumLote header, then one INCLUIR to
    // SALVAR block per CT-e, hence two SALVAR in one text.
    EXPECT_TRUE(enviados[0].startsWith(QStringLiteral("NumLote=701\r\nFormato=tx2\r\nINCLUIR\r\n")));
    EXPECT_EQ(enviados[0].count(QStringLiteral("SALVAR")), 2);
    // In this form the tag check receives the CT-e id; in the 4.00 form it receives the access
    // key.
    EXPECT_EQ(verificados_, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
    EXPECT_TRUE(log_.contains(QStringLiteral("CTe 12 adicionado ao lote.")));
    EXPECT_TRUE(log_.contains(QStringLiteral("G:CTe: 11 : Resultado: 100  Autorizado o uso do CT-e")));
}

// A reply that names none of the CT-e sent (a bare "OK", a page): each stays
// in processing and a red line says so, in both send forms.
TEST_F(EnvioCTeTest, RespostaSemSentidoFicaEmProcessamento)
{
    for (const char* versao : {"3.00", "4.00"}) {
        SCOPED_TRACE(versao);
        // The first round leaves both rows in processing, so they go back to typing before the
        // second version is tried.
        Executa(QStringLiteral("UPDATE korva_fis.cte SET situacao = 'D' WHERE id_cte IN (11, 12)"));
        manager_.Responde("/ManagerAPIWeb/cte/consulta", "<html>OK</html>");
        // Without clearing, the red lines of the 3.00 round would satisfy the check of the 4.00
        // round.
        log_.clear();
        korva::edoc::EnvioCTe envio(Ambiente());
        envio.enviarLoteCTe(Seleciona({11, 12}), fonte_, QString::fromLatin1(versao));
        EXPECT_EQ(Cte(11), QStringLiteral("P/1"));
        EXPECT_EQ(Cte(12), QStringLiteral("P/1"));
        for (const char* numero : {"11", "12"})
            EXPECT_TRUE(log_.contains(QStringLiteral("R:CTe %1: resposta do Manager e-Doc não reconhecida. O CTe "
                                                     "continua em processamento; utilize o botão Resolver.")
                                          .arg(QString::fromLatin1(numero))))
                << log_.join(QLatin1Char('\n')).toStdString();
    }
}

// A CT-e refused by the tag check drops out of the batch before its text is generated, and the
// rest goes on. If all are refused, there is nothing to post.
TEST_F(EnvioCTeTest, LoteSemOsRecusadosEPreCheckQueRecusaTudoNaoEnvia)
{
    recusados_ = {12};
    manager_.Responde("/ManagerAPIWeb/cte/consulta", Linha(k11, "Rejeicao: IE", "REJEITADA"));
    korva::edoc::EnvioCTe envio(Ambiente());
    envio.enviarLoteCTe(Seleciona({11, 12}), fonte_, QStringLiteral("3.00"));
    EXPECT_EQ(fonte_.gerados, QList<int>{11});
    // A rejection in the batch form is kept as the reply says: no discard.
    EXPECT_EQ(Cte(11), QStringLiteral("P/1"));
    EXPECT_EQ(Cte(12), QStringLiteral("D/1"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/descarta"), 0);
    // The first send did post once, so the recorded requests are cleared for the zero below to
    // speak of the second send alone.
    manager_.LimpaPedidos();
    recusados_ = {11, 12};
    // The rejected 11 was left in processing by the first send; it must be in typing to be a
    // candidate again.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET situacao = 'D' WHERE id_cte = 11"));
    envio.enviarLoteCTe(Seleciona({11, 12}), fonte_, QStringLiteral("3.00"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/envia"), 0);
}

// The last argument gives the grid's order, and it wins over the query's order by id: 12 is
// handled before 11. The number 99 is in the grid list but not in the selection and is passed
// over. The version is given with blanks around it and must still choose the one by one form.
TEST_F(EnvioCTeTest, Versao400UmPorVezNaOrdemDaGradeSemPostarORecusado)
{
    recusados_ = {11};
    manager_.Responde("/ManagerAPIWeb/cte/consulta", Linha(k12, "Autorizado o uso do CT-e", "AUTORIZADA"));
    korva::edoc::EnvioCTe envio(Ambiente());
    const TRetornoManager r =
        envio.enviarLoteCTe(Seleciona({11, 12}), fonte_, QStringLiteral(" 4.00 "), {QStringLiteral("12"), QStringLiteral("99"), QStringLiteral("11")});
    // The result is that of 12, the one CT-e posted; the refusal of 11 after it does not overwrite
    // the state.
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    const QStringList enviados = Enviados();
    ASSERT_EQ(enviados.size(), 1);
    // A single CT-e goes without the NumLote line that opens a 3.00 batch.
    EXPECT_TRUE(enviados[0].startsWith(QStringLiteral("Formato=tx2\r\nINCLUIR\r\n")));
    EXPECT_TRUE(enviados[0].contains(k12));
    // The 4.00 check names the CT-e by its key.
    EXPECT_EQ(verificados_, (QStringList{k12, k11}));
    // The consult line has an empty XML field here, so the stored text is the one fetched from the
    // separate xml path, whose reply SetUp prepared.
    EXPECT_EQ(Cte(12, "situacao || '|' || arquivo_cte"), QStringLiteral("A|<cteProc>buscado</cteProc>"));
    // The check comes before the change of state, so a refused CT-e does not pass through
    // processing.
    EXPECT_EQ(Cte(11), QStringLiteral("D/1"));
    EXPECT_EQ(log_.mid(0, 2), (QStringList{QStringLiteral("CTe 12 enviado a SEFAZ."),
                                           QStringLiteral("CTe 12 aguardando retorno da SEFAZ")}));
}

TEST_F(EnvioCTeTest, Versao400OutraSituacaoFicaEmProcessamentoEFalhaDoPostInterrompe)
{
    // RECEBIDA is not a final answer: the CT-e must stay in processing so that it can be resolved
    // later.
    manager_.Responde("/ManagerAPIWeb/cte/consulta", Linha(k11, "Lote em processamento", "RECEBIDA"));
    korva::edoc::EnvioCTe envio(Ambiente());
    envio.enviarLoteCTe(Seleciona({11}), fonte_, QStringLiteral("4.00"));
    EXPECT_EQ(Cte(11), QStringLiteral("P/1"));
    // Two lines are the sent and waiting messages; no result line may follow them.
    EXPECT_EQ(log_.size(), 2) << log_.join('|').toStdString();
    // An exception reply ends the send: the CT-e being sent stays in P, the next one in D.
    manager_.Responde("/ManagerAPIWeb/cte/envia", "EXCEPTION|EspdManException|Falha no envio");
    try {
        envio.enviarLoteCTe(Seleciona({12, 14}), fonte_, QStringLiteral("4.00"));
        // Reached only if the send returned normally. ADD_FAILURE marks the test as failed without
        // throwing, so the catch below does not pick it up.
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Falha no envio")));
    }
    // The post was attempted for 12, and a failed post does not prove that the manager received
    // nothing, so the row is not put back in typing. The loop stops there, which leaves 14 as it
    // was.
    EXPECT_EQ(Cte(12), QStringLiteral("P/1"));
    EXPECT_EQ(Cte(14), QStringLiteral("D/1"));
}

// A CT-e whose text cannot be made (no access key) never reaches the manager:
// it stays in typing, in either form of the send.
TEST_F(EnvioCTeTest, CTeSemChaveFicaEmDigitacao)
{
    // The test's text source plays the missing key for 11, although the row itself has one.
    fonte_.semChave = {11};
    for (const char* versao : {"4.00", "3.00"}) {
        SCOPED_TRACE(versao);
        korva::edoc::EnvioCTe envio(Ambiente());
        try {
            envio.enviarLoteCTe(Seleciona({11}), fonte_, QString::fromLatin1(versao));
            ADD_FAILURE();
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        }
        // The sender's name is checked along with the state: a CT-e that never left must not show
        // a user who transmitted it.
        EXPECT_EQ(Cte(11, "situacao || coalesce(usuario_transmissao, '-')"), QStringLiteral("D-"));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/envia"), 0);
    }
}

TEST_F(EnvioCTeTest, FalhaAoPorOSegundoEmProcessamentoNadaEnvia)
{
    // The injected failure hits only the update that would put 12 in processing. 11 has already
    // been moved by then, so the test covers undoing a step that succeeded. The object has to stay
    // alive during the send for the failure to apply.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte"),
                                     QStringLiteral("NEW.id_cte = 12 AND NEW.situacao = 'P'"));
    korva::edoc::EnvioCTe envio(Ambiente());
    try {
        envio.enviarLoteCTe(Seleciona({11, 12}), fonte_, QStringLiteral("3.00"));
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao setar a CTe em processamento\r")));
        // The database's own message must survive inside the friendlier text, or the cause would
        // be lost to the user.
        EXPECT_TRUE(e.Message().contains(falha.Mensagem()));
    }
    // The batch was never posted: the first is typed again, the second untouched.
    EXPECT_EQ(Cte(11), QStringLiteral("D/1"));
    EXPECT_EQ(Cte(12, "situacao || coalesce(usuario_transmissao, '-')"), QStringLiteral("D-"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/envia"), 0);
}

// The list still says D for a CT-e another clerk sent meanwhile: the batch
// stops before posting, the CT-e this send took is typed again, and the
// other clerk's stays in processing.
TEST_F(EnvioCTeTest, OutroEscriturarioJaEnviouOSegundoPrimeiroVoltaADigitacao)
{
    // The order matters: the query is opened while 12 is still in typing and the row is changed
    // afterwards. Calling Seleciona again in the send below would reread the row as P and the case
    // would vanish.
    platform::db::Query& lista = Seleciona({11, 12});
    Executa("UPDATE korva_fis.cte SET situacao = 'P' WHERE id_cte = 12");
    korva::edoc::EnvioCTe envio(Ambiente());
    try {
        envio.enviarLoteCTe(lista, fonte_, QStringLiteral("3.00"));
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! O CTe 12 não está mais em digitação: outro usuário já o enviou."));
    }
    EXPECT_EQ(Cte(11, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(Cte(12, "situacao"), QStringLiteral("P"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/envia"), 0);
}

// A CT-e whose key was never made (the real builder refuses it) is typed
// again, not left in processing, and so is the one already in the batch:
// the batch was never posted.
TEST_F(EnvioCTeTest, ChaveNaoGeradaVoltaADigitacaoENadaEnvia)
{
    Executa("UPDATE korva_fis.cte SET chave_acesso = NULL WHERE id_cte = 12");
    // The real text builder is used here instead of the test source, so the refusal comes from its
    // own reading of the empty key column.
    korva::edoc::GeradorTX2CTe gerador(Data_Base(), korva::edoc::ContextoTX2CTe{1, QString(), {}});
    korva::edoc::EnvioCTe envio(Ambiente());
    try {
        envio.enviarLoteCTe(Seleciona({11, 12}), gerador, QStringLiteral("3.00"));
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    // arquivo_tx2 must be empty as well: no text may be kept for a CT-e that was not built.
    EXPECT_EQ(Cte(12, "situacao || coalesce(arquivo_tx2, '-')"), QStringLiteral("D-"));
    EXPECT_EQ(Cte(11, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/envia"), 0);
}

// Two rules on the row of CT-e 11. With automatic numbering on, the send is refused before any
// change of state. Changing the emission form then writes the contingency columns or empties them,
// depending on the form.
TEST_F(EnvioCTeTest, NumeracaoAutomaticaRecusaEFormaFSDAGravaContingencia)
{
    numeracao_ = QStringLiteral("1");
    korva::edoc::EnvioCTe envio(Ambiente());
    try {
        envio.enviarLoteCTe(Seleciona({11}), fonte_, QStringLiteral("3.00"));
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com "
                                              "numeração\r      automática ativa no ManagerEdoc."));
    }
    EXPECT_EQ(Cte(11), QStringLiteral("D/1"));
    korva::edoc::TCTe cte;
    cte.id_cte = 11;
    // The call updates the object as well as the row: only id_cte was filled in before, and the
    // form's description is there afterwards.
    envio.Situacoes().setarFormaEmissaoCTe(cte, {5, QStringLiteral("FS-DA"), QString()}, QStringLiteral("Queda"));
    EXPECT_EQ(cte.descricaoFormaEmissao, QStringLiteral("FS-DA"));
    EXPECT_EQ(Cte(11, "forma_emissao || '|' || contingencia_justificativa || '|' || to_char(contingencia_data, 'DD/MM/YYYY HH24:MI')"),
              QStringLiteral("5|Queda|10/05/2024 10:00"));
    // Form 7 is given the same reason, yet both contingency columns end up empty, so nothing of
    // the earlier FS-DA choice stays on the row.
    envio.Situacoes().setarFormaEmissaoCTe(cte, {7, QStringLiteral("SVC-RS"), QString()}, QStringLiteral("Queda"));
    EXPECT_EQ(Cte(11, "forma_emissao || '|' || coalesce(contingencia_justificativa, '-') || '|' || coalesce(contingencia_data::text, '-')"),
              QStringLiteral("7|-|-"));
}

// Resolving consults the manager first and asks it to resolve when the consult gives no result. A
// missing handle returns the CT-e to typing with no discard, while a service reported as stopped
// returns it to typing with one discard. The number 108 without the word leaves it in processing.
// When the consult already says CANCELADA, that state is recorded directly.
TEST_F(EnvioCTeTest, Resolve)
{
    const std::string consulta = "/ManagerAPIWeb/cte/consulta";
    struct Caso {
        const char* nome;
        std::string consulta, resolve;
        const char* situacao;
        int descartes;
        const char* linhaLog;
    } casos[] = {
        {"sem handle", "", "EXCEPTION|EspdManCTeHandleNotFoundException|Handle nao encontrado", "D/1", 0,
         "R:EspdManCTeHandleNotFoundException Handle nao encontrado"},
        {"paralisado", "", "Rejeicao 108: Servico PARALISADO momentaneamente", "D/1", 1,
         "R:SEFAZ: Serviço paralizado Momentaneamente"},
        {"108 sozinho", "", "Codigo 108 recebido", "P/1", 0, "Processando retorno..."},
        {"ja resolvido", Linha(k11, "", "CANCELADA"), "", "C/1", 0,
         "G:CTe: 11 : Resultado: CTe Resolvido, faça as correções e transmita novamente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from processing and from form 7, whatever the case before it left.
        Executa(QStringLiteral("UPDATE korva_fis.cte SET situacao = 'P', forma_emissao = 7 WHERE id_cte = 11"));
        manager_.Responde(consulta, c.consulta);
        manager_.Responde("/ManagerAPIWeb/cte/resolve", c.resolve);
        manager_.LimpaPedidos();
        log_.clear();
        korva::edoc::EnvioCTe envio(Ambiente());
        envio.resolverCTePorChave(11, k11);
        // Only the letter before the slash is compared; the form is checked once, after the loop.
        EXPECT_EQ(Cte(11).left(1), QString::fromLatin1(c.situacao).left(1));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/descarta"), c.descartes);
        EXPECT_TRUE(log_.contains(QString::fromUtf8(c.linhaLog))) << log_.join('|').toStdString();
    }
    // The last case cancelled the CT-e, and the 7 set at the start of the round is still there:
    // recording the state did not change the form.
    EXPECT_EQ(Cte(11), QStringLiteral("C/7"));
}

// Going back to typing depends on the manager's copy being gone. Without a discard the row stays
// in processing. A discard that succeeds, or that reports the CT-e was not found, lets it return
// to typing. Another failure is raised to the caller and the row stays in processing.
TEST_F(EnvioCTeTest, DigitacaoComDescarteEAsFalhasDoDescarte)
{
    struct Caso {
        const char* nome;
        const char* resposta;  // of the manager's discard
        bool descartar;
        int descartes;
        const char* situacao;
        const char* erro;  // empty: no error
    };
    const Caso casos[] = {
        {"sem descarte", "OK", false, 0, "P", ""},
        {"descartado", "OK", true, 1, "D", ""},
        {"já não existe", "EXCEPTION|EspdManException|CTe não foi encontrado", true, 1, "D", ""},
        {"falha", "EXCEPTION|EspdManException|Sem conexão", true, 1, "P",
         "Problemas ao descartar CTe do Manager e-Doc!EspdManException Sem conexão"},
    };
    // One object serves all four cases, so an error in one must not affect the next; the failing
    // case comes last in the table.
    korva::edoc::EnvioCTe envio(Ambiente());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa("UPDATE korva_fis.cte SET situacao = 'P' WHERE id_cte = 11");
        manager_.LimpaPedidos();
        manager_.Responde("/ManagerAPIWeb/cte/descarta", c.resposta);
        TRetornoManager r;
        r.id_documento = 11;
        r.chaveAcesso = k11;
        r.situacao = QStringLiteral("D");
        QString erro;
        try {
            envio.aplicarSituacaoCTe(r, c.descartar);
        } catch (const std::exception& e) {
            // The expected text has the manager's exception class and message joined by a blank,
            // right after the prefix.
            erro = korva::edoc::TextoDoErro(e);
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.erro));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/cte/descarta"), c.descartes);
        EXPECT_EQ(Cte(11, "situacao"), QString::fromLatin1(c.situacao));
    }
}

// Recording a denial switches replication mode on around the update. The injected failure strikes
// that update, and three things must hold after the throw: the row still says D, the mode is off
// and no transaction is left open on the shared connection.
TEST_F(EnvioCTeTest, DenegadoQueFalhaSaiDoModoDeReplicacao)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte"), QStringLiteral("NEW.situacao = 'G'"));
    korva::edoc::EnvioCTe envio(Ambiente());
    TRetornoManager r;
    r.id_documento = 11;
    r.chaveAcesso = k11;
    r.situacao = QStringLiteral("G");
    EXPECT_THROW(envio.aplicarSituacaoCTe(r, false), std::exception);
    EXPECT_EQ(Cte(11, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(Modo(), QStringLiteral("0"));
    EXPECT_FALSE(Data_Base().InTransaction());
}

// An authorisation is not lost because its XML could not be fetched: the state still becomes A,
// and the XML column receives two blanks.
TEST_F(EnvioCTeTest, XmlComExcecaoGravaDoisBrancos)
{
    manager_.Responde("/ManagerAPIWeb/cte/xml", "EXCEPTION|EspdManException|nao achou");
    korva::edoc::EnvioCTe envio(Ambiente());
    TRetornoManager r;
    r.id_documento = 11;
    r.chaveAcesso = k11;
    r.situacao = QStringLiteral("A");
    r.protocolo = QStringLiteral("1352");
    envio.aplicarSituacaoCTe(r, false);
    // The brackets make the two blanks visible in the comparison.
    EXPECT_EQ(Cte(11, "'[' || arquivo_cte || ']' || situacao"), QStringLiteral("[  ]A"));
}

// The reply is protocol, status and message, separated by the delimiter in the last argument.
// Statuses 101 and 135 both confirm the cancellation. Other text after the second delimiter
// belongs to the message, delimiters included, hence "homologado|x".
TEST_F(EnvioCTeTest, RetornoDoCancelamento)
{
    korva::edoc::SituacoesCTe s(Data_Base());
    for (const char* status : {"101", "135"}) {
        SCOPED_TRACE(status);
        // The second status must do its own writing, so the state and the protocol left by the
        // first are wiped.
        Executa(QStringLiteral("UPDATE korva_fis.cte SET situacao = 'A', numero_protocolo_cancelamento = NULL WHERE id_cte = 11"));
        const auto r = s.validaRetornoCancelamentoCTe(QStringLiteral("135240009|%1|Cancelamento de CT-e homologado|x").arg(QString::fromLatin1(status)), 11,
                                                      QStringLiteral("Valor errado"), QStringLiteral("|"));
        EXPECT_EQ(r.mensagem, QStringLiteral("Cancelamento de CT-e homologado|x"));
        EXPECT_EQ(Cte(11, "numero_protocolo_cancelamento || '|' || justificativa_cancelamento || '|' || usuario_cancelamento || '|' || situacao"),
                  QStringLiteral("135240009|Valor errado|postgres|C"));
    }
    Executa(QStringLiteral("UPDATE korva_fis.cte SET situacao = 'A', numero_protocolo_cancelamento = NULL WHERE id_cte = 12"));
    try {
        // A status such as 102 is a refusal: the message alone becomes the exception's text, and
        // the row keeps its state with no protocol.
        s.validaRetornoCancelamentoCTe(QStringLiteral("|102|Rejeicao: prazo vencido"), 12, QStringLiteral("x"), QStringLiteral("|"));
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeicao: prazo vencido"));
    }
    EXPECT_EQ(Cte(12, "situacao || coalesce(numero_protocolo_cancelamento, '-')"), QStringLiteral("A-"));
    // The reason is chosen in three steps. Text typed by the user wins, as with "Dada". If it is
    // empty or blank, the reason stored on the row is used, as for 13. If the row has none, as for
    // 12, the standard sentence is returned.
    EXPECT_EQ(s.justificativaCancelamentoCTe(12, QStringLiteral("  ")), QStringLiteral("Erro na Digitação da Nota Fiscal"));
    EXPECT_EQ(s.justificativaCancelamentoCTe(13, QString()), QStringLiteral("Frete em duplicidade"));
    EXPECT_EQ(s.justificativaCancelamentoCTe(13, QStringLiteral("Dada")), QStringLiteral("Dada"));
}

TEST_F(EnvioCTeTest, CanceladaPeloManagerSemXmlGravaCEProcedimentoCancelaTitulosAbertos)
{
    // Title 71 has received nothing and 72 has received 40 of its 100, which separates the titles
    // the procedure may cancel from those it must leave.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor, valor_recebido) VALUES (71, 100, 0), (72, 100, 40);
INSERT INTO korva_fis.cte_titulo_receber VALUES (11, 71), (11, 72);
UPDATE korva_fis.cte SET situacao = 'A' WHERE id_cte = 11;
)SQL"));
    // Two pipes at the start of the rest put 09/05/2024 18:00:00 in dtCancelamento, the date
    // expected on the row below.
    manager_.Responde("/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                      "emailtomador,dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=" + k11.toStdString(),
                      Linha(k11, "Cancelado", "CANCELADA", "||09/05/2024 18:00:00|||11|1||"));
    // The separate request for the cancellation XML fails with status 500. The cancellation is
    // recorded all the same, with the XML column left NULL.
    manager_.Responde("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" + k11.toStdString(),
                      korva::test::RespostaRoteirizada{"falhou", "text/plain", 500});
    korva::edoc::EnvioCTe envio(Ambiente());
    envio.setarSituacaoCTeCancelado(11, k11, QStringLiteral("R"));
    EXPECT_EQ(Cte(11, "situacao || '|' || coalesce(xml_cancelamento, '-') || '|' || to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI')"),
              QStringLiteral("C|-|09/05/2024 18:00"));
    // Title 71 becomes C and 72, partly received, keeps its empty state. The filter above 70 keeps
    // out titles that do not belong to this test.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber || coalesce(situacao, '-'), ',' ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber > 70"),
              QStringLiteral("71C,72-"));
    EXPECT_EQ(Modo(), QStringLiteral("0"));
    // Tipo "N" (the cancel flow's): the procedure is not run.
    manager_.Responde("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" + k11.toStdString(),
                      "123456789<procEventoCTe>ev</procEventoCTe>lixo");
    // Title 71 was cancelled by the first call. Clearing the state makes the final count of zero
    // prove that type N left the titles alone.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao = NULL, data_baixa = NULL"));
    envio.setarSituacaoCTeCancelado(11, k11, QStringLiteral("N"));
    // The nine characters before the tag and the text after the closing tag are both cut off. The
    // CT-e was already cancelled, and the second call still fills in the XML missing from the
    // first.
    EXPECT_EQ(Cte(11, "xml_cancelamento"), QStringLiteral("<procEventoCTe>ev</procEventoCTe>"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE situacao = 'C'"), QStringLiteral("0"));
}

TEST_F(EnvioCTeTest, FalhaAoGravarCancelamentoNadaGravaEReplicacaoDesligada)
{
    korva::edoc::SituacoesCTe s(Data_Base());
    // No condition is given, and both writes tried below run into the failure.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte"));
    try {
        s.gravarCancelamentoCTe(12, QStringLiteral("<x/>"), QStringLiteral("09/05/2024 18:00:00"), QStringLiteral("R"));
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao setar a CTe Cancelado\r")));
        EXPECT_TRUE(e.Message().contains(falha.Mensagem()));
    }
    try {
        s.setarSituacaoCTeDenegado(12);
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().contains(falha.Mensagem()));
    }
    // Checked after a failed cancellation and a failed denial, so neither path may leave the mode
    // switched on.
    EXPECT_EQ(Modo(), QStringLiteral("0"));
    EXPECT_EQ(Cte(12, "situacao || coalesce(xml_cancelamento, '-')"), QStringLiteral("D-"));
}

// First the choice between two numbers: true takes the second, so 5 and 8 give 8, while false
// takes the first, even when it is 0. Two zeros with true give an invalid QVariant instead of 0.
// Then the two cancellations done straight in the database.
TEST_F(EnvioCTeTest, CancelamentoNoBanco)
{
    EXPECT_FALSE(korva::edoc::ValorCancelamentoNFe(0, 0, true).isValid());
    EXPECT_EQ(korva::edoc::ValorCancelamentoNFe(0, 8, false).toLongLong(), 0);
    EXPECT_EQ(korva::edoc::ValorCancelamentoNFe(5, 8, true).toLongLong(), 8);
    EXPECT_EQ(korva::edoc::ValorCancelamentoNFe(5, 8, false).toLongLong(), 5);
    korva::edoc::SituacoesCTe s(Data_Base());
    korva::edoc::DadosCancelamentoNFe d;
    // Only the reason is filled in. It goes to motivo_cancelamento, while
    // justificativa_cancelamento receives the standard sentence.
    d.motivo = QStringLiteral("Erro de preço");
    s.cancelarNFeBanco(501, QDateTime(QDate(2024, 5, 10), QTime(11, 0)), d);
    EXPECT_EQ(Valor("SELECT situacao || '|' || justificativa_cancelamento || '|' || motivo_cancelamento || '|' || "
                    "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 501"),
              QStringLiteral("C|Erro na Digitação da Nota Fiscal|Erro de preço|10/05/2024 11:00"));
    // An invoice id that does not exist must raise an error and not pass as an update of no rows.
    EXPECT_THROW(s.cancelarNFeBanco(999, QDateTime::currentDateTime(), d), platform::Exception);
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (73, 10);"
                           "INSERT INTO korva_fis.cte_titulo_receber VALUES (12, 73);"));
    s.cancelarCTeBanco(12, QStringLiteral("2024-05-10 12:00:00"));
    EXPECT_EQ(Cte(12, "situacao"), QStringLiteral("C"));
    // The linked title is cancelled together with the CT-e, and its settlement date takes the hour
    // 12 from the date passed in.
    EXPECT_EQ(Valor("SELECT situacao || to_char(data_baixa, 'HH24') FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 73"),
              QStringLiteral("C12"));
    // The user is named in the session that ran the procedures.
    platform::db::Query usuario(&Data_Base());
    usuario.SQL() << QStringLiteral("SELECT current_setting('korva.usuario') AS usuario");
    usuario.Open();
    EXPECT_EQ(usuario.FieldByName(QStringLiteral("usuario"))->AsString(), QStringLiteral("postgres"));
}

TEST_F(EnvioCTeTest, CTeComTituloRecebido)
{
    // Title 81 nothing received; 82 received on the title itself; 83 through a receipt row.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor, valor_recebido)
VALUES (81, 10, 0), (82, 10, 4), (83, 10, 0);
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido) VALUES (1, 83, 2.5);
INSERT INTO korva_fis.cte_titulo_receber VALUES (11, 81), (12, 81), (12, 82), (13, 83);
)SQL"));
    korva::edoc::SituacoesCTe s(Data_Base());
    // Title 81 is shared by 11 and 12. 11 has nothing else and counts as not received, while 12
    // also has 82 with 4 received, and one such title is enough. CT-e 99 has no titles at all and
    // gives false.
    const struct {
        double cte;
        bool recebido;
    } casos[] = {{11, false}, {12, true}, {13, true}, {99, false}};
    for (const auto& c : casos)
        EXPECT_EQ(s.cteComTituloRecebido(c.cte), c.recebido) << c.cte;
}

// Undoing the billing puts the CT-e back in typing and open, and deletes its titles and their
// links. It can be asked for by trip or by CT-e, with zero for the one not used: trip 90 reaches
// 11, and the second function is given 12 directly. 13 is named in neither call and must keep its
// closed mark and title 83.
TEST_F(EnvioCTeTest, DesfaturamentoVoltaADigitacaoSemTitulos)
{
    Executa(QStringLiteral(R"SQL(
UPDATE korva_fis.cte SET situacao = 'D', fechado = 1;
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (90, 11), (91, 12);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (81, 10), (82, 20), (83, 30);
INSERT INTO korva_fis.cte_titulo_receber VALUES (11, 81), (12, 82), (13, 83);
SELECT pkg_cte.desfaturar_cte(90, 0);
SELECT pkg_cte.desfaturar_cte_romaneio(0, 12);
)SQL"));
    EXPECT_EQ(Valor("SELECT string_agg(id_cte || situacao || fechado, ',' ORDER BY id_cte) FROM korva_fis.cte WHERE id_cte < 14"),
              QStringLiteral("11D0,12D0,13D1"));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber > 80"),
              QStringLiteral("83"));
    // The one link left is that of 13 to title 83.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fis.cte_titulo_receber"), QStringLiteral("1"));
    // A CT-e another clerk has sent meanwhile (no longer typed) is refused under its lock, titles kept.
    Executa("UPDATE korva_fis.cte SET situacao = 'P' WHERE id_cte = 13");
    QString recusa;
    try {
        Executa(QStringLiteral("SELECT pkg_cte.desfaturar_cte(0, 13)"));
    } catch (const std::exception& e) {
        recusa = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(recusa.contains(QStringLiteral("Atenção! O CTe 13 não está mais em digitação: outro usuário o alterou. "
                                               "O faturamento não foi desfeito.")))
        << recusa.toStdString();
    // P11 reads as state P, closed 1 and one title link, so the refused call changed nothing.
    EXPECT_EQ(Valor("SELECT situacao || fechado || (SELECT count(*) FROM korva_fis.cte_titulo_receber l "
                    "WHERE l.id_cte = 13) FROM korva_fis.cte WHERE id_cte = 13"),
              QStringLiteral("P11"));
    // A loose CT-e (no trip) is undone by its own id.
    Executa("UPDATE korva_fis.cte SET situacao = 'D' WHERE id_cte = 13");
    Executa(QStringLiteral("SELECT pkg_cte.desfaturar_cte(0, 13)"));
    EXPECT_EQ(Valor("SELECT situacao FROM korva_fis.cte WHERE id_cte = 13"), QStringLiteral("D"));
    // Title 83 was the last one standing, and the undo by id has now removed it too.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 80"),
              QStringLiteral("0"));
}

// The first nine characters are dropped and the text is cut right after the closing tag; the flag
// chooses between the cteProc and nfeProc tags. Without a closing tag the result is one character
// shorter than that tag would be: </cteProc> has 10, so 9 remain, which is exactly <cteProc>. For
// </procEventoCTe> it is 16 and 15.
TEST(ExtracaoXmlCTe, CortaNaTagDeFechamento)
{
    EXPECT_EQ(korva::edoc::extrairXmlProcessado(QStringLiteral("123456789<cteProc>a</cteProc>resto"), true),
              QStringLiteral("<cteProc>a</cteProc>"));
    EXPECT_EQ(korva::edoc::extrairXmlProcessado(QStringLiteral("123456789<nfeProc>a</nfeProc>"), false),
              QStringLiteral("<nfeProc>a</nfeProc>"));
    EXPECT_EQ(korva::edoc::extrairXmlProcessado(QStringLiteral("123456789<cteProc>sem fim"), true),
              QStringLiteral("<cteProc>"));
    EXPECT_EQ(korva::edoc::extrairXmlEventoCTe(QStringLiteral("123456789<procEventoCTe>sem fim nenhum")),
              QStringLiteral("<procEventoCTe>"));
}

// The line's colour follows the state: green for A and C, red for G and P, black for a state
// outside these such as E. FS-DA turns a CT-e in processing green, because there it is an expected
// situation. The return code is left out of the text for C and for P with FS-DA.
TEST(RetornoCTe, CoresDoLog)
{
    TRetornoManager r;
    r.numero_documento = QStringLiteral("11");
    // The blanks around the code must be trimmed; the two spaces in the expected text come from
    // the message format.
    r.codigoRetorno = QStringLiteral(" 100 ");
    r.descricaoRetorno = QStringLiteral("Texto");
    struct Caso {
        const char* situacao;
        const char* forma;
        const char* texto;
        QColor cor;
    } casos[] = {
        {"A", "", "CTe: 11 : Resultado: 100  Texto", Qt::darkGreen},
        {"G", "", "CTe: 11 : Resultado: 100  Texto", Qt::red},
        {"P", "", "CTe: 11 : Resultado: 100  Texto", Qt::red},
        {"P", "FS-DA", "CTe: 11 : Resultado: Texto", Qt::darkGreen},
        {"C", "", "CTe: 11 : Resultado: Texto", Qt::darkGreen},
        {"E", "", "CTe: 11 : Resultado: 100  Texto", Qt::black},
    };
    for (const Caso& c : casos) {
        // The same record is reused, with only the state and the form changing, so a difference in
        // the output comes from one of these two.
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        const auto l = korva::edoc::exibirRetornoCTe(r);
        EXPECT_EQ(l.texto, QString::fromLatin1(c.texto)) << c.situacao;
        EXPECT_EQ(l.cor, c.cor) << c.situacao;
    }
}

// The word decides, in upper or lower case, and the number only picks the message: 108 is a
// momentary stop and 109 one without a forecast. 108 alone is not taken as a stop, which agrees
// with the resolve case that stays in processing.
TEST(SefazParalisado, SoComAPalavra)
{
    QStringList log;
    const auto registra = [&](const QString& t, const QColor&) { log << t; };
    EXPECT_TRUE(korva::edoc::verificarSefazParalisado(QStringLiteral("108 - Servico Paralisado"), registra));
    EXPECT_TRUE(korva::edoc::verificarSefazParalisado(QStringLiteral("109 PARALISADO"), registra));
    EXPECT_FALSE(korva::edoc::verificarSefazParalisado(QStringLiteral("108"), registra));
    // Exactly two lines: the call that returned false must not log anything.
    EXPECT_EQ(log, (QStringList{QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"),
                                QStringLiteral("SEFAZ: Serviço paralizado sem Previsão")}));
}

}  // namespace
