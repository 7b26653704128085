#include "tests/integrations/shipping/traceability/TextoTeste.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/integrations/api/RemessaSafeTrace.h"
#include "src/integrations/shipping/traceability/BibliotecaSafeTrace.h"
#include "src/integrations/shipping/traceability/LogSafeTrace.h"
#include "src/integrations/shipping/traceability/RemessaSafeTrace.h"
#include "tests/integrations/shipping/traceability/GravadorSafeTrace.h"
#include "tests/integrations/shipping/traceability/RastreabilidadeFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

namespace {

using namespace korva::integracoes::rastreabilidade;
using platform::ui::testing::ScriptedDialogs;
using teste_rastreabilidade::GravadorSafeTrace;
using teste_rastreabilidade::RastreabilidadeFixture;

class RemessaSafeTraceTest : public RastreabilidadeFixture {
protected:
    // The send as the e-document window makes it; the error it raised, if any.
    QString Envia()
    {
        QString mensagem;
        try {
            // Company first, then load list; the interface tested further down takes them the
            // other way round.
            EnviaRomaneioSafeTrace(mensagem, true, 1, 77);
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        return {};
    }
    // Joins the situations of all rows, so a single letter also shows that there is just one load
    // list row.
    QString Situacao() { return Valor("SELECT string_agg(situacao, ',') FROM korva_ven.safetrace"); }
    QString Linhas(const char* tabela) { return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))); }

    // One recorder per test; its calls count on over several sends and are not reset when a test
    // empties the tables.
    GravadorSafeTrace gravador;
};

TEST_F(RemessaSafeTraceTest, EmpresaSemIntegracaoNaoFazNada)
{
    // A NULL flag and a missing parameter row both mean that the company does not integrate.
    for (const char* desliga : {"UPDATE korva_ven.parametros SET integra_safe_trace = NULL",
                                "DELETE FROM korva_ven.parametros"}) {
        Executa(QString::fromLatin1(desliga));
        EXPECT_EQ(Envia(), "");
        EXPECT_EQ(Linhas("korva_ven.safetrace"), "0");
        EXPECT_EQ(Linhas("korva_ven.safetrace_pedido"), "0");
        EXPECT_EQ(Linhas("korva.notificacao"), "0");
        EXPECT_TRUE(gravador.Chamadas().empty());
    }
}

TEST_F(RemessaSafeTraceTest, ParametroFaltandoRecusaAntesDeGravar)
{
    const struct {
        const char* coluna;
        const char* mensagem;
    } casos[] = {
        {"url_safe_trace", "URL do webservice não está parametrizado!"},
        {"usuario_safe_trace", "O Usuário do webservice não está parametrizado!"},
        {"senha_safe_trace", "A Senha do webservice não está parametrizado!"},
        {"destinatario_safe_trace",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
    };
    for (const auto& caso : casos) {
        // All four are set again in each pass, so that just the column under test is missing.
        Executa("UPDATE korva_ven.parametros SET url_safe_trace = 'https://st.example/ws', usuario_safe_trace = 'u', "
                "senha_safe_trace = 's', destinatario_safe_trace = 'q@frigo.com.br'");
        Executa(QStringLiteral("UPDATE korva_ven.parametros SET %1 = NULL").arg(QLatin1String(caso.coluna)));
        EXPECT_EQ(Envia(), QString::fromUtf8(caso.mensagem));
        // The check comes before the first write, so a refusal leaves no row, no notification and
        // no call.
        EXPECT_EQ(Linhas("korva_ven.safetrace"), "0");
        EXPECT_EQ(Linhas("korva_ven.safetrace_pedido"), "0");
        EXPECT_EQ(Linhas("korva.notificacao"), "0");
        EXPECT_TRUE(gravador.Chamadas().empty());
    }
}

TEST_F(RemessaSafeTraceTest, EnderecoHttpForaDaMaquinaRecusaAntesDeGravar)
{
    Executa("UPDATE korva_ven.parametros SET url_safe_trace = 'http://st.exemplo.com.br/ws'");
    gravador.Respostas({QByteArray("OK")});
    EXPECT_EQ(Envia(), QString::fromUtf8("O endereço do webservice Safe Trace (URL_SAFE_TRACE dos parâmetros de vendas) usa "
                                         "http:// e levaria usuário e senha sem criptografia. Informe um endereço https://."));
    EXPECT_TRUE(gravador.Chamadas().empty());
    EXPECT_EQ(Linhas("korva_ven.safetrace"), "0");
    EXPECT_EQ(Linhas("korva_ven.safetrace_pedido"), "0");
    EXPECT_EQ(Linhas("korva.notificacao"), "0");

    // The machine's own address may use http. The same load list now goes out, so the refusal left
    // nothing behind that blocks it.
    Executa("UPDATE korva_ven.parametros SET url_safe_trace = 'http://127.0.0.1:8080/ws'");
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(gravador.Chamadas().size(), 2u);
}

TEST_F(RemessaSafeTraceTest, EnviaCadaPedidoEGuardaOsDoisNaCopiaDoRomaneio)
{
    gravador.Respostas({QByteArray("OK")});
    EXPECT_EQ(Envia(), "");
    const auto chamadas = gravador.Chamadas();
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0][0], QByteArray("https://st.example/ws"));
    // The parameters hold user and password with a blank on either side, which is cut off before
    // the call.
    EXPECT_EQ(chamadas[0][2], QByteArray("usuario"));
    EXPECT_EQ(chamadas[0][3], QByteArray("senha"));
    // The stored text as lines ended by CR LF.
    const QString texto500 =
        Valor("SELECT xml_remessa FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = '500'");
    EXPECT_TRUE(texto500.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<pedido><tipoProteina>BOVINA")));
    EXPECT_EQ(QString::fromLatin1(chamadas[0][1]), QString(texto500).replace(u'\n', QStringLiteral("\r\n")) + "\r\n");
    EXPECT_TRUE(QString::fromLatin1(chamadas[1][1]).contains(QStringLiteral("<numeroPedido>501</numeroPedido>")));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido || situacao || enviado_manual, ',' ORDER BY sequencial_pedido) "
                    "FROM korva_ven.safetrace_pedido"),
              "500E0,501E0");
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.safetrace WHERE data_envio IS NOT NULL AND usuario_envio IS NOT NULL "
                    "AND data_geracao IS NOT NULL AND enviado_manual = 0"),
              "1");
    // The load list's copy puts both orders under one pedidos element, while each order's own text
    // has a single pedido as its root.
    const QString copia = Valor("SELECT xml_remessa FROM korva_ven.safetrace");
    EXPECT_TRUE(copia.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<pedidos><pedido>")));
    EXPECT_TRUE(copia.contains(QStringLiteral("<numeroPedido>500</numeroPedido>")));
    EXPECT_TRUE(copia.contains(QStringLiteral("<numeroPedido>501</numeroPedido>")));
    EXPECT_EQ(Linhas("korva.notificacao"), "0");

    // Sent again: the rows are rewritten, not repeated.
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(Linhas("korva_ven.safetrace"), "1");
    EXPECT_EQ(Linhas("korva_ven.safetrace_pedido"), "2");
}

TEST_F(RemessaSafeTraceTest, RespostaComFalhaDeixaPendenteNotificaEParaNoPedido)
{
    gravador.Respostas({QByteArray("falha na estrutura")});
    // A reply that begins with falha is a failure, here in lower case and with more text after it.
    // The error names the order at which the run stopped.
    EXPECT_EQ(Envia(), QStringLiteral("Falha no envio do XML. Erro: falha na estrutura Pedido: 500"));
    EXPECT_EQ(gravador.Chamadas().size(), 1u);  // 501 is not sent
    EXPECT_EQ(Situacao(), "P");
    // The run ends before 501 is stored, not just before it is sent.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido, ',') FROM korva_ven.safetrace_pedido"), "500");
    // The parameters name no ready text, so subject and message are the built-in ones, with the
    // library's reply put straight after the full stop. The key is the id of the load list's row,
    // which ties the notification to it.
    EXPECT_EQ(Valor("SELECT tipo || '|' || destinatario || '|' || assunto || '|' || mensagem || '|' || enviado || '|' || "
                    "tabela || '|' || codigo_empresa || '|' || (chave = (SELECT id_safetrace::text FROM korva_ven.safetrace)) "
                    "FROM korva.notificacao"),
              QString::fromUtf8("E|qualidade@frigo.com.br|Falha envio/estrutura Integração Safe Trace|Falha ao enviar o "
                                "XML de Integração Safe Trace para o romanenio 77.falha na estrutura|0|"
                                "KORVA_VEN.SAFETRACE|1|true"));
}

TEST_F(RemessaSafeTraceTest, TextoProntoDaNotificacaoComONumeroEmMinusculas)
{
    // Parameter 81 leads to the text, its process 8 and that process's default sender. The
    // lower-case mark in the message is replaced by 77, the upper-case one in the subject stays as
    // it is, and the reply goes at the end of the message.
    Executa(R"SQL(INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (8, 'SAFE TRACE', 'erp@frigo.com.br');
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (81, 8, 'Safe Trace <SEQUENCIAL_ROMANEIO>', 'Romaneio <sequencial_romaneio> recusado: ');
UPDATE korva_ven.parametros SET id_auto_texto_safe_trace = 81)SQL");
    gravador.Respostas({QByteArray("FALHA 12")});
    EXPECT_FALSE(Envia().isEmpty());
    EXPECT_EQ(Valor("SELECT remetente || '|' || id_processo_notificacao || '|' || assunto || '|' || mensagem "
                    "FROM korva.notificacao"),
              QStringLiteral("erp@frigo.com.br|8|Safe Trace <SEQUENCIAL_ROMANEIO>|Romaneio 77 recusado: FALHA 12"));
}

TEST_F(RemessaSafeTraceTest, RespostaVaziaEntregaEFalhaEmQualquerCaixaNao)
{
    // The library's empty reply (and its null one, read as empty) is a delivery.
    for (const QByteArray& vazia : {QByteArray(""), QByteArray("<nulo>")}) {
        Executa("TRUNCATE korva_ven.safetrace, korva_ven.safetrace_pedido, korva.notificacao");
        gravador.Respostas({vazia});
        EXPECT_EQ(Envia(), "") << vazia.constData();
        EXPECT_EQ(Situacao(), "E");
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.safetrace WHERE data_envio IS NOT NULL "
                        "AND usuario_envio IS NOT NULL"),
                  "1");
        EXPECT_EQ(Valor("SELECT string_agg(sequencial_pedido, ',' ORDER BY sequencial_pedido) "
                        "FROM korva_ven.safetrace_pedido"),
                  "500,501");
        EXPECT_EQ(Linhas("korva.notificacao"), "0");
    }
    EXPECT_EQ(gravador.Chamadas().size(), 4u);  // both orders, twice

    Executa("TRUNCATE korva_ven.safetrace, korva_ven.safetrace_pedido");
    gravador.Respostas({QByteArray("Falha na estrutura")});
    EXPECT_EQ(Envia(), QStringLiteral("Falha no envio do XML. Erro: Falha na estrutura Pedido: 500"));
    EXPECT_EQ(gravador.Chamadas().size(), 5u);  // 501 skipped
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Linhas("korva.notificacao"), "1");
}

TEST_F(RemessaSafeTraceTest, SemABibliotecaFicaPendente)
{
    QTemporaryDir vazia;
    BibliotecaDLLSafeTrace semArquivo(vazia.path());
    UsaBiblioteca(&semArquivo);
    const QString erro = Envia();
    // The sender was given a pointer to a local object, so it has to be taken back before this
    // test ends. Envia catches the error, which lets this line run.
    UsaBiblioteca(nullptr);
    // The library never replied, so the error names no order and the notification below ends at
    // its full stop.
    EXPECT_EQ(erro, QString::fromUtf8("Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! "
                                      "Por favor verifique."));
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Valor("SELECT mensagem FROM korva.notificacao"),
              QString::fromUtf8("Falha ao enviar o XML de Integração Safe Trace para o romanenio 77."));
}

TEST_F(RemessaSafeTraceTest, NotificacaoQueFalhaEMostradaEOErroDoEnvioSegue)
{
    gravador.Respostas({QByteArray("FALHA")});
    // Makes the writing of the notification fail. That second error is shown in a dialog and goes
    // no further, so the caller still gets the error of the send.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.notificacao"));
    ScriptedDialogs dialogos;
    EXPECT_EQ(Envia(), QStringLiteral("Falha no envio do XML. Erro: FALHA Pedido: 500"));
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QString::fromUtf8("Erro ao gerar Notificação. Erro: ")));
    EXPECT_EQ(Situacao(), "P");
}

TEST_F(RemessaSafeTraceTest, FalhaAoGuardarNaoDeixaTextoNemEnvia)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.safetrace_pedido"));
    const QString erro = Envia();
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8("Falha no envio do XML. Erro: Erro na gravação do XML de Integração "
                                                  "Safe Trace ")))
        << erro.toStdString();
    // Just the order's table fails, yet the load list's row is gone too: the two are kept together
    // or not at all. The notification below survives, so it does not share their fate.
    EXPECT_EQ(Linhas("korva_ven.safetrace"), "0");
    EXPECT_EQ(Linhas("korva_ven.safetrace_pedido"), "0");
    EXPECT_TRUE(gravador.Chamadas().empty());
    EXPECT_EQ(Linhas("korva.notificacao"), "1");
}

TEST_F(RemessaSafeTraceTest, PedidoDeClienteInativoDoGrupoAtivoEGuardadoMasNaoEnviado)
{
    // Customer 11 is not active itself, but its cgc_matriz is the number of active customer 10.
    // That is enough for order 501 to be loaded and stored, while sending asks for the customer's
    // own flag.
    Executa(R"SQL(INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz)
VALUES (11, 'CLIENTE A FILIAL', '11.111.111/0002-22', '11.111.111/0001-11');
UPDATE korva_ven.pedido SET codigo_cliente = 11 WHERE sequencial_pedido = 501)SQL");
    gravador.Respostas({QByteArray("OK")});
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(gravador.Chamadas().size(), 1u);
    EXPECT_EQ(Linhas("korva_ven.safetrace_pedido"), "2");
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(RemessaSafeTraceTest, SemGravarSoEnviaOQueJaEstavaGuardado)
{
    gravador.Respostas({QByteArray("OK")});
    QString mensagem;
    // With false nothing is stored, and since sending works from the stored rows, there is nothing
    // to send either.
    EnviaRomaneioSafeTrace(mensagem, false, 1, 77);
    EXPECT_EQ(Linhas("korva_ven.safetrace_pedido"), "0");
    EXPECT_TRUE(gravador.Chamadas().empty());

    // Stored once; a text handed in stands for the stored one of each order
    // that has it: nothing is rebuilt and the stored text goes.
    EXPECT_EQ(Envia(), "");
    // With a new product name, a rebuilt text would differ from the stored one.
    Executa("UPDATE korva_ven.produto SET descricao = 'NOVA DESCRICAO'");
    mensagem = QStringLiteral("já guardado");
    EnviaRomaneioSafeTrace(mensagem, true, 1, 77);
    const auto chamadas = gravador.Chamadas();
    ASSERT_EQ(chamadas.size(), 4u);
    EXPECT_EQ(chamadas[2][1], chamadas[0][1]);
    EXPECT_FALSE(Valor("SELECT xml_remessa FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = '500'")
                     .contains(QStringLiteral("NOVA DESCRICAO")));
}

TEST_F(RemessaSafeTraceTest, DepoisDeUmaFalhaUmEnvioBemSucedidoVoltaASituacaoE)
{
    // The first send gets FALHA for order 500 and stops. The second gets OK for 500 and, as the
    // list has run out, OK again for 501.
    gravador.Respostas({QByteArray("FALHA"), QByteArray("OK")});
    EXPECT_FALSE(Envia().isEmpty());
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(Situacao(), "E");
}

TEST_F(RemessaSafeTraceTest, AJanelaDeDocumentosAlcancaARemessaPelaInterfaceDasIntegracoes)
{
    auto& remessa = korva::integracoes::RemessaSafeTraceRegistrada();
    QTextEdit log;
    remessa.AdicionaLogSafeTrace(&log, QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 77"), Qt::black);
    gravador.Respostas({QByteArray("OK")});
    QString mensagem;
    // Swapped numbers would ask for company 77, which has no parameter row, and nothing would be
    // sent; the two calls expected below rule that out.
    remessa.EnviaRomaneioSafeTrace(mensagem, true, 77, 1);  // load list, then company
    EXPECT_EQ(gravador.Chamadas().size(), 2u);
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(log.toPlainText(), "Iniciando o envio do XML da Safe Trace... Romaneio: 77");
}

TEST(LogSafeTrace, LinhasNaCorEmNegritoSalvoPreto)
{
    QTextEdit log;
    // An empty first line has to count as a line: it takes the one block a new document already
    // has, and the next line opens block 1. The null log is passed over, so three blocks remain.
    AdicionaLogSafeTrace(&log, QStringLiteral(""), Qt::black);
    AdicionaLogSafeTrace(&log, QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 77"), Qt::black);
    AdicionaLogSafeTrace(&log, QString::fromUtf8("Envio do XML Concluído!"), Qt::darkGreen);
    AdicionaLogSafeTrace(nullptr, QStringLiteral("ignorada"), Qt::red);
    const QTextDocument* documento = log.document();
    ASSERT_EQ(documento->blockCount(), 3);
    EXPECT_EQ(documento->findBlockByNumber(0).text(), "");
    const QTextBlock inicio = documento->findBlockByNumber(1);
    const QTextBlock fim = documento->findBlockByNumber(2);
    EXPECT_EQ(inicio.text(), "Iniciando o envio do XML da Safe Trace... Romaneio: 77");
    EXPECT_EQ(fim.text(), QString::fromUtf8("Envio do XML Concluído!"));
    // Black keeps the normal weight, while a line in dark green is also bold.
    EXPECT_EQ(inicio.begin().fragment().charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(fim.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(fim.begin().fragment().charFormat().foreground().color(), QColor(Qt::darkGreen));

    // A log emptied by its window starts again at its first line.
    log.clear();
    // After clear the document has one empty block again, which looks just like an empty first
    // line. The two have to be told apart, or a blank line would come before this text.
    AdicionaLogSafeTrace(&log, QStringLiteral("Romaneio: 78"), Qt::black);
    EXPECT_EQ(log.toPlainText(), "Romaneio: 78");
}

}  // namespace
