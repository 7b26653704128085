// The coupon operations driven as the point of sale drives them: set-up on
// its own connection, the tape log stored on the coupon, and the send with
// its situations against the fake manager.
#include "tests/edocs/CupomFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/CuponsPDV.h"
#include "src/edocs/api/ResolucaoCupomPDV.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/edocs/nfce/FonteNFCeRegistrada.h"
#include "src/edocs/nfce/TextoRtf.h"
#include "tests/support/FalhaInjetada.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <chrono>
#include <thread>

using namespace korva::edoc;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Adds readers for the tape in its two places, the coupon's row and the text edit on screen, and
// shorthands for the send. Connections, fake manager, window and text source come from the base
// fixture.
class CupomTest : public teste_edoc::CupomFixture {
protected:
    // The stored tape read back as lines.
    QStringList FitaGravada(int id)
    {
        // The column holds RTF, so it is parsed into a document and compared as plain lines.
        // Comparing the raw markup would tie the tests to how the RTF happens to be written.
        QTextDocument d;
        rtf::AcrescentaAoDocumento(
            Valor(QStringLiteral("SELECT log_operacao_venda FROM korva_pdv.cupom WHERE id_cupom = %1").arg(id)), d);
        QStringList linhas;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            linhas << b.text();
        return linhas;
    }

    // The colour and weight of the tape's line holding Texto.
    std::pair<QRgb, bool> FormatoDaLinha(const QString& Texto)
    {
        // The first line holding the text wins, and the format is that of its first fragment, so
        // the line is taken to have one format throughout. A block with no fragments is skipped
        // because its begin() cannot be dereferenced.
        for (QTextBlock b = fita_.document()->begin(); b.isValid(); b = b.next())
            if (b.text().contains(Texto) && b.begin() != b.end()) {
                const QTextCharFormat f = b.begin().fragment().charFormat();
                return {f.foreground().color().rgb(), f.fontWeight() >= QFont::Bold};
            }
        // The pair returned after this failure is 0 and false. Opaque black is 0xff000000, so a
        // missing line does not pass for a black one either.
        ADD_FAILURE() << "linha ausente: " << Texto.toStdString();
        return {};
    }

    // True does not mean authorised. In contingency several tests below get true while the coupon
    // stays in P or returns to D, so they check the situation separately.
    bool Envia(int id, TFormaEmissao forma = {}, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE)
    {
        return janela_->EnviarNFCe(id, &fita_, forma, tipo, fonte_);
    }

    // The default reason is not blank because a contingency send with a blank one is refused. The
    // literals are UTF-8 and must go through fromUtf8 to keep their accents.
    static TFormaEmissao Forma(short codigo, const char* descricao, const char* motivo = "Sem internet")
    {
        return {codigo, QString::fromUtf8(descricao), QString::fromUtf8(motivo)};
    }
};

// ---- Set-up ----

TEST_F(CupomTest, ConfiguraPeloPdvNaConexaoDoCupom)
{
    // Called with no argument, Configura must leave the window on tcDBE with origin oePDV. The
    // tests that compare against a previous set-up count on these two values.
    Configura();
    EXPECT_EQ(janela_->FtipoConexao, TTipoConexao::tcDBE);
    EXPECT_EQ(janela_->fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
    // The port belongs to the fake manager and is read at run time, so the address checked is the
    // one the later requests really reach.
    EXPECT_EQ(janela_->Cliente().ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(manager_.Porta()));
    EXPECT_EQ(janela_->Cliente().Delimitador(), QStringLiteral("|"));
    // Encoded as the window's cookie: "&" and the blank cannot split it.
    EXPECT_EQ(janela_->Cliente().Cookie(),
              QByteArray("ManagerAPIWeb=cnpj=99888777000166&grupo=lojas&usuario=caixa&senha=se%26nha+x;"));
    // The addresses are compared, not the contents: coupon operations must run on this very
    // connection object and not on Data_Base().
    EXPECT_EQ(&janela_->BancoCupom(), conexaoCupom_.get());
    const auto& q = janela_->Q_Parametros_NFCe_DBE;
    EXPECT_EQ(q.FieldByName("NFCE_IMPRESSORA")->AsString(), QStringLiteral("Caixa 1"));
    // Form 9 is the one the send tests below build as OFFLINE.
    EXPECT_EQ(q.FieldByName("TIPO_EMISSAO_CONTINGENCIA")->AsInteger(), 9);
    EXPECT_EQ(q.FieldByName("CONTINGENCIA_MOTIVO")->AsString(),
              QStringLiteral("Contingência OFFLINE configurada automaticamente pelo sistema"));
    EXPECT_EQ(q.FieldByName("SERIE_NFE")->AsString(), QStringLiteral("5"));

    // PDV 0: the company's first PDV row.
    janela_->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeThreadEnvio);
    EXPECT_EQ(janela_->fOrigemEnvioNota, TOrigemEnvio_Log::oeThreadEnvio);
    EXPECT_EQ(janela_->Q_Parametros_NFCe_DBE.FieldByName("NFCE_IMPRESSORA")->AsString(), QStringLiteral("Caixa 1"));
    // PDV 11 has a reason of its own, which shows that the row is picked by the PDV number and is
    // not simply the company's first.
    janela_->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 11, TOrigemEnvio_Log::oePDV);
    EXPECT_EQ(janela_->Q_Parametros_NFCe_DBE.FieldByName("CONTINGENCIA_MOTIVO")->AsString(),
              QStringLiteral("Queda da internet"));
}

TEST_F(CupomTest, ConexaoCompartilhadaLeOsParametrosDaNFe)
{
    // With tcBDE the coupon's connection is the shared Data_Base(). The cookie keeps the cnpj but
    // has another group and user than in the test above, so the settings come from a different
    // place.
    janela_->setarParametrosEDocNFCe(1, TTipoConexao::tcBDE, 10, TOrigemEnvio_Log::oeGerenciadoreDOC);
    EXPECT_EQ(&janela_->BancoCupom(), &Data_Base());
    EXPECT_EQ(janela_->Cliente().Cookie(),
              QByteArray("ManagerAPIWeb=cnpj=99888777000166&grupo=grupo1&usuario=admin&senha=segredo;"));
}

TEST_F(CupomTest, ConfiguracaoEmBrancoRecusaNaOrdemEMantemAAnterior)
{
    // One column is blank per round, so the message must name that column. The value is three
    // spaces, which shows that a blank setting counts the same as a missing one.
    const struct {
        const char* coluna;
        const char* mensagem;
    } casos[] = {
        {"edoc_host", "Atenção! Host não configurado!"},        {"edoc_porta", "Atenção! Porta não configurada!"},
        {"edoc_grupo", "Atenção! Grupo não configurado!"},      {"edoc_usuario", "Atenção! Usuario não configurado!"},
        {"edoc_senha", "Atenção! Senha não configurada!"},      {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
    };
    Configura();
    // Taken from a good set-up, to be compared after each refusal.
    const QByteArray cookie = janela_->Cliente().Cookie();
    for (const auto& c : casos) {
        // This one blank (only spaces), the ones before it set again.
        Executa(QStringLiteral("UPDATE korva_pdv.parametros SET %1 = '   ' WHERE codigo_empresa = 1").arg(c.coluna));
        try {
            // The refused call asks for another origin than the one in force. If the window took
            // over anything before the settings were checked, the origin or the cookie below would
            // differ.
            janela_->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 10, TOrigemEnvio_Log::oeGerenciadoreDOC);
            ADD_FAILURE() << c.coluna;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(janela_->Cliente().Cookie(), cookie);
        EXPECT_EQ(janela_->fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
        // Any text that is not blank lets the next rounds get past this column. Even the port
        // accepts 'x' here, since the following round must reach the message about the group.
        Executa(QStringLiteral("UPDATE korva_pdv.parametros SET %1 = 'x' WHERE codigo_empresa = 1").arg(c.coluna));
    }
}

TEST_F(CupomTest, SemLinhaDeParametrosNadaMuda)
{
    // A missing row is treated differently from a blank setting: nothing is raised, and the cookie
    // and origin of this first set-up stay in force.
    Configura();
    const QByteArray cookie = janela_->Cliente().Cookie();
    // Company 3 has settings but no PDV; company 9 has nothing.
    EXPECT_NO_THROW(janela_->setarParametrosEDocNFCe(3, TTipoConexao::tcDBE, 10, TOrigemEnvio_Log::oeGerenciadoreDOC));
    // PDV 0 asks for the first row of the company, and here there is none to find.
    EXPECT_NO_THROW(janela_->setarParametrosEDocNFCe(9, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC));
    EXPECT_EQ(janela_->Cliente().Cookie(), cookie);
    EXPECT_EQ(janela_->fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
}

// ---- Tape log ----

TEST_F(CupomTest, LogDoPdvGuardaAFitaDeAntesDaLinha)
{
    Configura();
    // Sets the format that the lines added afterwards take, which is why "segunda" is expected in
    // red and bold further down.
    fita::Vermelho(&fita_);
    // With origin oePDV a call stores the tape first and shows its line second. The first call
    // therefore stores a tape without "primeira", and the second stores "primeira" alone. The
    // newest line reaches the row when another call stores the tape.
    janela_->RegistrarLogNFCe(QStringLiteral("primeira"), &fita_, 1001);
    janela_->RegistrarLogNFCe(QStringLiteral("segunda"), &fita_, 1001);
    // The log puts three blanks before the text it is given. Expected lines in the other tests
    // carry them too.
    EXPECT_EQ(fita::Linhas(&fita_), QStringList({QStringLiteral("   primeira"), QStringLiteral("   segunda")}));
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("segunda")), std::make_pair(QColor(Qt::red).rgb(), true));
    // Stored before the line was shown: the tape as the last call found it.
    EXPECT_EQ(FitaGravada(1001), QStringList({QStringLiteral("   primeira")}));
    // "Gravar" stores the whole tape and shows nothing.
    janela_->RegistrarLogNFCe(QStringLiteral("Gravar"), &fita_, 1001);
    EXPECT_EQ(fita::Linhas(&fita_).size(), 2);
    EXPECT_EQ(FitaGravada(1001), QStringList({QStringLiteral("   primeira"), QStringLiteral("   segunda")}));
    // It went through the point of sale's connection, committed.
    EXPECT_TRUE(Valor("SELECT log_operacao_venda FROM korva_pdv.cupom WHERE id_cupom = 1001").startsWith("{\\rtf1"));
}

TEST_F(CupomTest, SemFitaCadaLinhaSobrescreveOLogDeEnvio)
{
    // Without a tape nothing accumulates on screen, so the bare text goes to log_operacao_envio
    // and replaces the line before it. The "-" after the slash shows that log_operacao_venda
    // stayed null.
    Configura(TOrigemEnvio_Log::oeThreadEnvio);
    janela_->RegistrarLogNFCe(QStringLiteral("Enviando"), nullptr, 1001);
    janela_->RegistrarLogNFCe(QStringLiteral("Autorizado: ação"), nullptr, 1001);
    EXPECT_EQ(Valor("SELECT log_operacao_envio || '/' || coalesce(log_operacao_venda, '-') FROM korva_pdv.cupom "
                    "WHERE id_cupom = 1001"),
              QStringLiteral("Autorizado: ação/-"));
}

TEST_F(CupomTest, CupomZeroEGerenciadorMostramSemGuardar)
{
    // Three ways to write nothing to the database: a line for coupon 0, an ordinary line from the
    // manager window, and "Gravar" for coupon 0. The last one shows nothing either, so two lines
    // remain on the tape.
    Configura();
    janela_->RegistrarLogNFCe(QStringLiteral("sem cupom"), &fita_, 0);
    Configura(TOrigemEnvio_Log::oeGerenciadoreDOC);
    janela_->RegistrarLogNFCe(QStringLiteral("do gerenciador"), &fita_, 1001);
    janela_->RegistrarLogNFCe(QStringLiteral("Gravar"), &fita_, 0);
    EXPECT_EQ(fita::Linhas(&fita_), QStringList({QStringLiteral("   sem cupom"), QStringLiteral("   do gerenciador")}));
    // Counts over all coupons and both log columns, so a log written to the wrong row would be
    // caught as well.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_pdv.cupom WHERE log_operacao_venda IS NOT NULL "
                    "OR log_operacao_envio IS NOT NULL"),
              QStringLiteral("0"));
}

TEST_F(CupomTest, GravarDoGerenciadorJuntaOLogGuardadoEAFita)
{
    // A separate text edit plays the tape of the original sale, so its text can reach the final
    // log just by way of the database.
    QTextEdit venda;
    fita::Verde(&venda);
    fita::AcrescentaLinha(&venda, QStringLiteral("Venda 1001 concluída"));
    // The $r$ quoting lets the RTF enter the statement with its backslashes, braces and quotes
    // untouched.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET log_operacao_venda = $r$%1$r$ WHERE id_cupom = 1001")
                .arg(rtf::DeDocumento(*venda.document())));
    Configura(TOrigemEnvio_Log::oeGerenciadoreDOC);
    janela_->RegistrarLogNFCe(QStringLiteral("Reenvio pelo gerenciador"), &fita_, 1001);
    janela_->RegistrarLogNFCe(QStringLiteral("Gravar"), &fita_, 1001);
    // The stored log comes first and the tape after it. The sale's line has no indent because
    // AcrescentaLinha wrote it directly; the other one passed through RegistrarLogNFCe, which adds
    // the three blanks.
    EXPECT_EQ(FitaGravada(1001),
              QStringList({QStringLiteral("Venda 1001 concluída"), QStringLiteral("   Reenvio pelo gerenciador")}));
}

TEST_F(CupomTest, FalhaAoGuardarOLogNaoMostraALinha)
{
    Configura();
    // While this object lives, writes to the coupon table on this connection fail with a known
    // text, which the message raised must carry after its own prefix.
    korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"));
    try {
        janela_->RegistrarLogNFCe(QStringLiteral("linha"), &fita_, 1001);
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(falha.Mensagem()));
    }
    // Storing comes before showing, so a failure to store leaves the tape empty.
    EXPECT_TRUE(fita_.document()->isEmpty());
}

TEST_F(CupomTest, DataDoServidorEPastaTemporaria)
{
    Configura();
    // The server's clock reads 10/05/2024 10:00 in these tests. The same moment turns up below
    // where a date is filled in without one from the manager.
    EXPECT_EQ(janela_->fDataServidor(), QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    EXPECT_EQ(janela_->ServerDate(), QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    EXPECT_TRUE(TF_eDoc::GetNomeDiretorioTemp().endsWith(QLatin1Char('/')));
    // The connection is really closed, then cleared in both places that hold it, so that nothing
    // uses or closes the freed handle again.
    PQfinish(pdvConexao_);
    pdvConexao_ = nullptr;
    conexaoCupom_->SetHandle(nullptr);
    try {
        janela_->fDataServidor();
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        // Here the message is a fixed sentence without the database's own text, unlike the
        // failures to store a log or a situation.
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao buscar a Data Servidor"));
    }
}

// ---- Send ----

TEST_F(CupomTest, EnviaEAutorizaOCupom)
{
    Configura();
    const QString chave = Chave('1', 1001);
    // The authorisation time in this answer is 10:01:02, while the server's clock says 10:00. The
    // date read back below can thus come from nowhere but the manager's answer.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(chave, QStringLiteral("Autorizado o uso da NF-e"), QStringLiteral("AUTORIZADA"),
                               QStringLiteral("N|||10/05/2024 10:01:02|1001|1||<![CDATA[<nfeProc>ok</nfeProc>]]>")));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Envia(1001));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // One string covers situation, protocol, date, key and XML. The XML must be stored without the
    // CDATA wrapper it arrived in.
    EXPECT_EQ(Valor("SELECT situacao || '|' || numero_protocolo || '|' || to_char(data_autorizacao, "
                    "'DD/MM/YYYY HH24:MI:SS') || '|' || chave_acesso || '|' || xml_sefaz FROM korva_pdv.cupom "
                    "WHERE id_cupom = 1001"),
              QStringLiteral("A|135240000000777|10/05/2024 10:01:02|") + chave + QStringLiteral("|<nfeProc>ok</nfeProc>"));
    EXPECT_TRUE(Valor("SELECT retorno_sefaz FROM korva_pdv.cupom WHERE id_cupom = 1001").startsWith("135240000000777|"));
    const QString texto = Postado("/ManagerAPIWeb/nfce/envia");
    EXPECT_EQ(texto, QStringLiteral("Formato=tx2\r\nNumLote=41\r\nINCLUIR\r\nId_cupom=1001\r\nSALVAR"));
    // The text handed to the source for storing must equal the text posted, line for line.
    EXPECT_EQ(fonte_.gravado.join(QStringLiteral("\r\n")), texto);
    // Other routes are asked during a send too, so the consult is searched for among all the
    // requests. Its query string is compared still encoded, with %20 in "handle desc", so the
    // order of the fields counts as well.
    bool consultou = false;
    for (const auto& p : manager_.Pedidos())
        consultou |= p.caminho == "/ManagerAPIWeb/nfce/consulta"
                     && QString::fromStdString(p.consulta)
                            == QStringLiteral("&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                                              "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario"
                                              "&Visao=TspdNFCe&Filtro=chave=")
                                   + chave + QStringLiteral("&Ordem=handle%20desc");
    EXPECT_TRUE(consultou);
    const QStringList linhas = fita::Linhas(&fita_);
    // An empty text shows as the three blanks of the log, and a text of one blank shows as four.
    EXPECT_EQ(linhas.mid(0, 4), QStringList({QStringLiteral("   "), QStringLiteral("   ----------------------------------------"),
                                             QStringLiteral("   Início do Envio da NFCe a SEFAZ"), QStringLiteral("    ")}));
    EXPECT_TRUE(linhas.contains(QStringLiteral("      Autorizado o uso da NFCe")));
    // Colour and weight change along one send: the authorisation is green and bold, and the
    // closing line must be back to black and normal weight.
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Autorizado o uso da NFCe")), std::make_pair(QColor(Qt::darkGreen).rgb(), true));
    EXPECT_EQ(linhas.last(), QStringLiteral("   ----------------------------------------"));
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Término do Envio")), std::make_pair(QColor(Qt::black).rgb(), false));
    // The point of sale's tape went to the coupon line by line.
    EXPECT_TRUE(FitaGravada(1001).contains(QStringLiteral("   Término do Envio da NFCe a SEFAZ")));
    EXPECT_FALSE(janela_->exceptionStandBy);
}

TEST_F(CupomTest, SomenteCupomEmDigitacaoEMotivoNaContingencia)
{
    // These refusals come before anything is sent, so the manager must end with no request at all.
    // Each case has its own ScriptedDialogs, which keeps the messages of one out of the next.
    Configura();
    {
        ScriptedDialogs dialogos;
        EXPECT_FALSE(Envia(1002));
        EXPECT_EQ(dialogos->Texts(), QStringList(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\r"
                                                                "Utilize o botão resolver caso tenha NFCe em Processamento.")));
    }
    {
        ScriptedDialogs dialogos;
        // Three blanks do not count as a reason. The coupon itself is in typing, so this refusal
        // is about the reason alone.
        EXPECT_FALSE(Envia(1001, Forma(9, "OFFLINE", "   ")));
        EXPECT_EQ(dialogos->Texts(), QStringList(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")));
    }
    {
        // A coupon id with no row: the same refusal, no crash.
        ScriptedDialogs dialogos;
        EXPECT_FALSE(Envia(5555));
        EXPECT_EQ(dialogos->Texts().size(), 1);
    }
    EXPECT_EQ(manager_.Pedidos().size(), 0u);
    EXPECT_EQ(SituacaoCupom(1002), QStringLiteral("P"));
}

TEST_F(CupomTest, FormaEDataDeEmissaoAntesDoEnvio)
{
    // Coupon 1002 is marked as already transmitted and 1003 gets a date older than the server's,
    // to see which fields a send may still rewrite.
    Executa("UPDATE korva_pdv.cupom SET id_transmitido = 1 WHERE id_cupom = 1002");
    Executa("UPDATE korva_pdv.cupom SET data_emissao = TIMESTAMP '2024-04-30 08:00:00' WHERE id_cupom = 1003");
    Configura();
    ScriptedDialogs dialogos;
    const TFormaEmissao offline = Forma(9, "OFFLINE");
    // The results are left aside on purpose, as what matters is the form and the date found in the
    // rows afterwards.
    Envia(1001, offline);
    Envia(1002, offline);
    Envia(1003, offline);
    // Reading the expected text: 1001 ends with form 9, the transmitted 1002 keeps form 1, and
    // 1003 ends with form 9 but keeps its own date of 30/04 08:00.
    EXPECT_EQ(Valor("SELECT string_agg(id_cupom || ':' || tipo_emissao_nfce || ':' || to_char(data_emissao, "
                    "'DD/MM HH24:MI'), ' ' ORDER BY id_cupom) FROM korva_pdv.cupom WHERE id_cupom <= 1003"),
              QStringLiteral("1001:9:10/05 10:00 1002:1:10/05 10:00 1003:9:30/04 08:00"));
}

TEST_F(CupomTest, ChaveEmContingenciaOfflineEnviadaNoNormalIgnoraOModo)
{
    Configura();
    // The key answered for 1003 is built with '9' where the other coupons use '1'.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('9', 1003), QStringLiteral("Autorizado"), QStringLiteral("AUTORIZADA")));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Envia(1003));
    // This coupon goes out in normal issue although its key belongs to offline contingency, so the
    // text gets one more line after SALVAR.
    EXPECT_TRUE(Postado("/ManagerAPIWeb/nfce/envia").endsWith(QStringLiteral("\r\nSALVAR\r\nignorarmodo=true")));
    // The first send left the coupon authorised and a send takes coupons in D, so it is put back
    // before the second one.
    Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1003");
    EXPECT_TRUE(Envia(1003, Forma(9, "OFFLINE")));
    // Sent as offline, form and key agree and the text ends at SALVAR. The requests were not
    // cleared in between, so Postado has to give the latest one.
    EXPECT_TRUE(Postado("/ManagerAPIWeb/nfce/envia").endsWith(QStringLiteral("\r\nSALVAR")));
}

TEST_F(CupomTest, RejeitadaDescartaVoltaADigitacaoEFalha)
{
    const QString chave = Chave('1', 1001);
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(chave, QStringLiteral("Rejeição: CNPJ do emitente inválido"), QStringLiteral("REJEITADA")));
    // Runs once in normal issue and once in offline contingency, with the same outcome expected
    // from both.
    for (const TFormaEmissao& forma : {TFormaEmissao{}, Forma(9, "OFFLINE")}) {
        Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
        // Clearing the requests and the tape makes the checks below speak of this round; otherwise
        // the discard and the red line of the first round would satisfy the second.
        manager_.LimpaPedidos();
        fita_.clear();
        Configura();
        ScriptedDialogs dialogos;
        // In contingency too: the rejected coupon was not issued.
        EXPECT_FALSE(Envia(1001, forma)) << forma.descricao.toStdString();
        // The send had moved the coupon to P. Going back to D lets it be corrected and sent again,
        // while the manager is told to discard the rejected one by its key.
        EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D"));
        EXPECT_EQ(Postado("/ManagerAPIWeb/nfce/descarta", QStringLiteral("chaveNota")), chave);
        EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("      Descartando NFCe...")));
        EXPECT_EQ(FormatoDaLinha(QStringLiteral("CNPJ do emitente")), std::make_pair(QColor(Qt::red).rgb(), true));
    }
}

TEST_F(CupomTest, ContingenciaFsdaFicaEmProcessamentoEAceita)
{
    Configura();
    // RECEBIDA settles nothing yet, so the coupon waits in P. The send is still accepted, because
    // in contingency the sale goes on without the authorisation.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Lote recebido"), QStringLiteral("RECEBIDA")));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Envia(1001, Forma(5, "FSDA")));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("P"));
    EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("      NFCe emitida em Contingência FSDA")));
}

TEST_F(CupomTest, OfflineRegistradaVoltaADigitacaoVerdeEAceita)
{
    Configura();
    // Unlike RECEBIDA in the test above, REGISTRADA returns the coupon to D. In offline
    // contingency that is a success, shown in green.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Registrada"), QStringLiteral("REGISTRADA")));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Envia(1001, Forma(9, "OFFLINE")));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D"));
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("NFCe emitida em Contingência OFFLINE")),
              std::make_pair(QColor(Qt::darkGreen).rgb(), true));
}

TEST_F(CupomTest, DuplicidadeFicaEmProcessamento)
{
    Configura();
    // The answer says REJEITADA, but the reason decides. A duplicate means the SEFAZ already holds
    // a note with this number, so the coupon stays in P to be resolved and nothing is discarded.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Rejeição: Duplicidade de NF-e"), QStringLiteral("REJEITADA")));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(Envia(1001));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("P"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/descarta"), 0);
}

TEST_F(CupomTest, ExcecaoDoManagerNoEnvio)
{
    Configura();
    // The answer has three parts split by "|": the marker, the exception's class and its message.
    // The tape shows the last two joined by a blank.
    manager_.Responde("/ManagerAPIWeb/nfce/envia", "EXCEPTION|EspdManNFCeStandByException|Manager em stand-by");
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Lote em processamento"), QStringLiteral("ENVIADA")));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(Envia(1001));
    // Set because of the exception's class. The coupon is nevertheless consulted after the failed
    // post, and ENVIADA keeps it in P.
    EXPECT_TRUE(janela_->exceptionStandBy);
    // The consult's situation stays.
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("P"));
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("EspdManNFCeStandByException Manager em stand-by")),
              std::make_pair(QColor(Qt::red).rgb(), true));

    // The next failure of a send rewrites the mark.
    Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
    // An exception of another class must clear the mark, so it tells about the latest NFC-e
    // failure and not about an earlier one.
    manager_.Responde("/ManagerAPIWeb/nfce/envia", "EXCEPTION|EspdManException|Falha");
    EXPECT_FALSE(Envia(1001));
    EXPECT_FALSE(janela_->exceptionStandBy);
}

// A manager that cannot be reached is not a refusal: in contingency the
// coupon is issued as it stands (still typed), in normal issue it is not.
// A consult that names nothing (empty, "OK", a page) leaves the coupon in
// processing with a red line; the send is no success in normal issue.
TEST_F(CupomTest, ConsultaSemSentidoFicaEmProcessamento)
{
    Configura();
    // An empty body, a bare word and an HTML page are three answers without a situation in them.
    for (const char* corpo : {"", "OK", "<html>Manager</html>"}) {
        SCOPED_TRACE(corpo);
        Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
        manager_.Responde("/ManagerAPIWeb/nfce/consulta", corpo);
        fita_.clear();
        ScriptedDialogs dialogos;
        EXPECT_FALSE(Envia(1001));
        EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("P"));
        // No discard may follow from an answer that was not understood, since the manager could be
        // holding a good note.
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/descarta"), 0);
        // The red line names the coupon by its number and not by its id, so the number is read
        // from the row.
        const QString numero = Valor("SELECT numero_cupom FROM korva_pdv.cupom WHERE id_cupom = 1001");
        EXPECT_EQ(FormatoDaLinha(QStringLiteral("NFCe ") + numero + QStringLiteral(": resposta do Manager e-Doc não "
                                                                                   "reconhecida. A nota continua em "
                                                                                   "processamento; utilize o botão "
                                                                                   "Resolver.")),
                  std::make_pair(QColor(Qt::red).rgb(), true));
    }
}

TEST_F(CupomTest, ManagerForaDoArNaContingenciaSegue)
{
    Configura();
    // The fake manager stops listening, so the requests fail to connect instead of getting an
    // error as answer.
    manager_.Para();
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Envia(1001, Forma(5, "FSDA")));
    // The coupon is not left in P, so the normal send below finds it in D without a reset.
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D"));
    EXPECT_TRUE(fita::Linhas(&fita_).join(QLatin1Char('\n')).contains(QStringLiteral("Não foi possível conectar ao "
                                                                                     "Manager e-Doc")))
        << fita::Linhas(&fita_).join(QLatin1Char('\n')).toStdString();
    // The same failure in normal issue is refused: nobody authorised the coupon and no contingency
    // covers it.
    EXPECT_FALSE(Envia(1001));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D"));
}

// Two sessions send the same coupon: the other one holds the coupon's row
// (its D -> P not yet committed) while this one sends; this one waits, finds
// the coupon taken and posts nothing, in normal issue and in contingency
// alike (the other session's send is the one that counts).
TEST_F(CupomTest, DuasSessoesEnviamOMesmoCupom)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Autorizado o uso da NF-e"), QStringLiteral("AUTORIZADA")));
    for (const TFormaEmissao& forma : {TFormaEmissao{}, Forma(5, "FSDA")}) {
        SCOPED_TRACE(forma.descricao.toStdString());
        // The second round starts from the P that the first one left, so the coupon goes back to
        // D, with the round's form already in the row.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'D', tipo_emissao_nfce = %1 WHERE id_cupom = 1001")
                    .arg(forma.codigo));
        manager_.LimpaPedidos();
        fita_.clear();
        PGconn* outra = korva::test::Connect();
        // The open transaction holds the row's lock, and until its COMMIT other sessions still
        // read D. The send therefore passes its first check and then waits on the row when it
        // tries to claim it.
        PQclear(PQexec(outra, "BEGIN; UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1001"));
        // Envia blocks this thread on the lock, so the COMMIT has to come from another one, 400 ms
        // later. A libpq connection may not be used by two threads at once, and this one is left
        // alone here until the join.
        std::thread confirma([outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            PQclear(PQexec(outra, "COMMIT"));
        });
        ScriptedDialogs dialogos;
        const bool aceito = Envia(1001, forma);
        // Joined before PQfinish, because the thread may still be using the connection.
        confirma.join();
        PQfinish(outra);
        EXPECT_FALSE(aceito);
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
        // This P is the other session's. The send that lost must not put the coupon back to D, or
        // it could go out twice.
        EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("P"));
        EXPECT_TRUE(fita::Linhas(&fita_).contains(
            QStringLiteral("      Atenção! A NFCe 1001 não está mais em digitação: outro usuário já a enviou.")))
            << fita::Linhas(&fita_).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(FormatoDaLinha(QStringLiteral("outro usuário")), std::make_pair(QColor(Qt::red).rgb(), true));
    }
    // Sent again once the coupon is back in typing: the claim is the only change.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001"));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Envia(1001));
    // Exactly one: the requests were cleared at the start of the last round, and that round posted
    // nothing.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 1);
}

TEST_F(CupomTest, NumeracaoAutomaticaNoManagerRecusa)
{
    // The setting exists separately for the two documents, so each route must ask its own and name
    // its own document on the tape.
    const struct {
        TTipoEnvioNFCe tipo;
        const char* modo;
        const char* envia;
        const char* documento;
    } casos[] = {
        {TTipoEnvioNFCe::teNFCE, "/ManagerAPIWeb/nfce/modo?GetConfig=1", "/ManagerAPIWeb/nfce/envia", "NFC-e"},
        {TTipoEnvioNFCe::TeNFE, "/ManagerAPIWeb/nfe/modo?GetConfig=1", "/ManagerAPIWeb/nfe/envia", "NF-e"},
    };
    Configura();
    for (const auto& c : casos) {
        // With automatic numbering the manager would give the numbers itself, while the coupon
        // already has one. The send must find this out before it posts or claims the coupon, which
        // stays in D.
        manager_.Responde(c.modo, "NumeroAutomatico=1\r\n");
        manager_.LimpaPedidos();
        fita_.clear();
        ScriptedDialogs dialogos;
        EXPECT_FALSE(Envia(1001, {}, c.tipo)) << c.documento;
        EXPECT_EQ(Pedidos(c.envia), 0) << c.documento;
        EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D")) << c.documento;
        // The warning spans several lines of the tape, so they are joined and searched piece by
        // piece.
        const QString fita = fita::Linhas(&fita_).join(QLatin1Char('\n'));
        EXPECT_TRUE(fita.contains(QStringLiteral("Atenção! Operação não permitida!"))) << fita.toStdString();
        EXPECT_TRUE(fita.contains(QStringLiteral("O ducumento ") + QString::fromLatin1(c.documento)
                                  + QStringLiteral(" está com numeração")))
            << fita.toStdString();
        EXPECT_TRUE(fita.contains(QStringLiteral("automática ativa no ManagerEdoc."))) << fita.toStdString();
        manager_.Responde(c.modo, "NumeroAutomatico=0\r\n");
    }
}

TEST_F(CupomTest, FalhaAoGravarORetornoTerminaOEnvio)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Registrada"), QStringLiteral("REGISTRADA")));
    // The condition narrows the failure to updates that change retorno_sefaz. The move from D to P
    // still goes through, and the send fails just when it stores the manager's answer.
    korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"),
                                     QStringLiteral("NEW.retorno_sefaz IS DISTINCT FROM OLD.retorno_sefaz"));
    ScriptedDialogs dialogos;
    // Not an exception of the manager: in contingency the coupon goes on by
    // its situation (still P, as the failure came before it was applied).
    EXPECT_TRUE(Envia(1001, Forma(9, "OFFLINE")));
    // The message brings three blanks of its own and the log adds three more, so the line on the
    // tape starts with six.
    const QString linha = QStringLiteral("   Ocorreu o seguinte erro ao gravar o XML de retorno: ");
    QString achada;
    // The database's text follows the prefix, so the line is found by how it starts and then
    // searched for the injected message.
    for (const QString& l : fita::Linhas(&fita_))
        if (l.startsWith(QStringLiteral("   ") + linha))
            achada = l;
    EXPECT_TRUE(achada.contains(falha.Mensagem())) << achada.toStdString();
    EXPECT_EQ(FormatoDaLinha(linha), std::make_pair(QColor(Qt::red).rgb(), true));
    // "-P" means no answer stored and the situation still P.
    EXPECT_EQ(Valor("SELECT coalesce(retorno_sefaz, '-') || situacao FROM korva_pdv.cupom WHERE id_cupom = 1001"),
              QStringLiteral("-P"));
}

TEST_F(CupomTest, CupomComoNFePelaRotaDaNFe)
{
    Configura();
    // A source whose last batch is 7 must give NumLote=8 in the text posted below.
    fonte_.lote = 7;
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Autorizado"), QStringLiteral("AUTORIZADA")));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Envia(1001, {}, TTipoEnvioNFCe::TeNFE));
    // The source was asked for its text once, and for the NF-e kind.
    EXPECT_EQ(fonte_.tipos, QList<TTipoEnvioNFCe>({TTipoEnvioNFCe::TeNFE}));
    EXPECT_EQ(Postado("/ManagerAPIWeb/nfe/envia"), QStringLiteral("Formato=tx2\r\nNumLote=8\r\nINCLUIR\r\nId_cupom=1001\r\nSALVAR"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
    const QStringList linhas = fita::Linhas(&fita_);
    // On the NF-e route the tape opens with the rule itself, while the NFC-e route puts an empty
    // line before it.
    EXPECT_EQ(linhas.first(), QStringLiteral("   ----------------------------------------"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("      Autorizado o uso da NFe")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("   Término do Envio da NFe a SEFAZ")));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("A"));
}

// The NF-e route clears the window's progress log and hands back no
// description after a good send, so a reason holding "Exception" fails only
// the NFC-e route.
TEST_F(CupomTest, RotaDaNFeLimpaOProgressoENaoDevolveADescricao)
{
    // The manager gives both routes the same authorised answer, whose reason contains "Exception".
    // The NFC-e route must return false and keep the old progress text; the NF-e route must return
    // true and empty it.
    const struct {
        TTipoEnvioNFCe tipo;
        const char* consulta;
        bool enviado;
        const char* progresso;
    } casos[] = {
        {TTipoEnvioNFCe::teNFCE, "/ManagerAPIWeb/nfce/consulta", false, "envio anterior"},
        {TTipoEnvioNFCe::TeNFE, "/ManagerAPIWeb/nfe/consulta", true, ""},
    };
    Configura();
    // An assertion, since the loop writes through this pointer.
    ASSERT_NE(janela_->RichProgresso, nullptr);
    ScriptedDialogs dialogos;
    for (const auto& c : casos) {
        Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
        manager_.Responde(c.consulta, Consulta(Chave('1', 1001), QStringLiteral("Autorizado; Exception no lote anterior"),
                                               QStringLiteral("AUTORIZADA")));
        janela_->RichProgresso->setPlainText(QStringLiteral("envio anterior"));
        EXPECT_EQ(Envia(1001, {}, c.tipo), c.enviado) << c.consulta;
        // The coupon is authorised on both routes, so on the NFC-e route the value returned and
        // the situation stored disagree.
        EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("A")) << c.consulta;
        EXPECT_EQ(janela_->RichProgresso->toPlainText(), QString::fromLatin1(c.progresso)) << c.consulta;
    }
    // The record itself: the situation stays, the description is empty.
    Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
    TRetornoManager r;
    // Called directly because EnviarNFCe returns a bool and does not hand out the record.
    janela_->enviarCupomNFeManager(&fita_, {}, r, TTipoEnvioNFCe::TeNFE, 1001, fonte_);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoRetorno, QString());
}

// A failed NF-e send leaves the stand-by mark as it found it, and its record
// carries the failure text.
TEST_F(CupomTest, FalhaDaRotaDaNFeNaoMexeNoStandBy)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfe/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Lote em processamento"), QStringLiteral("ENVIADA")));
    ScriptedDialogs dialogos;
    // The exception is picked against the starting value: a stand-by one when the mark is false,
    // another class when it is true. If the route touched the mark, one of the two rounds would
    // show it.
    for (const bool antes : {false, true}) {
        Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
        // The text that would set the mark on the NFC-e route, and one that would clear it.
        const char* excecao = antes ? "EXCEPTION|EspdManException|Falha"
                                    : "EXCEPTION|EspdManNFCeStandByException|Manager em stand-by";
        manager_.Responde("/ManagerAPIWeb/nfe/envia", excecao);
        janela_->exceptionStandBy = antes;
        fita_.clear();
        EXPECT_FALSE(Envia(1001, {}, TTipoEnvioNFCe::TeNFE)) << excecao;
        EXPECT_EQ(janela_->exceptionStandBy, antes) << excecao;
        EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("P")) << excecao;
        EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("   Término do Envio da NFe a SEFAZ"))) << excecao;

        // The first send left the coupon in P. It goes back to D so that the direct call repeats
        // the failure and its record can be read.
        Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
        TRetornoManager r;
        janela_->enviarCupomNFeManager(&fita_, {}, r, TTipoEnvioNFCe::TeNFE, 1001, fonte_);
        EXPECT_TRUE(r.descricaoRetorno.contains(QStringLiteral("Exception"))) << r.descricaoRetorno.toStdString();
        EXPECT_EQ(janela_->exceptionStandBy, antes) << excecao;
    }
}

TEST_F(CupomTest, CupomSatNaoEnviaESegueASituacaoGuardada)
{
    Configura();
    ScriptedDialogs dialogos;
    // Nothing is posted for this kind, so the answer rests on the situation the coupon already
    // has. The same coupon is refused in normal issue and accepted in offline contingency.
    EXPECT_FALSE(Envia(1001, {}, TTipoEnvioNFCe::TeCFE));
    EXPECT_TRUE(Envia(1001, Forma(9, "OFFLINE"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(manager_.Pedidos().size(), 0u);
}

TEST_F(CupomTest, SituacoesGravadasNaConexaoDoCupom)
{
    Configura();
    TRetornoManager r;
    r.id_documento = 1001;
    // The record carries no authorisation date, so the server's is stored. The expected text is G,
    // then protocol 999, then 10/05 10:00.
    r.situacao = QStringLiteral("G");
    r.protocolo = QStringLiteral("999");
    r.chaveAcesso = Chave('1', 1001);
    janela_->tratarSituacaoNFCe(r, &fita_, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(Valor("SELECT situacao || numero_protocolo || to_char(data_autorizacao, 'DD/MM HH24:MI') FROM "
                    "korva_pdv.cupom WHERE id_cupom = 1001"),
              QStringLiteral("G99910/05 10:00"));
    // P is stored as it is. The unfinished situations, the rejected one and an empty one all bring
    // the coupon back to typing.
    const struct {
        const char* situacao;
        const char* gravada;
    } casos[] = {{"P", "P"}, {"R", "D"}, {"ENVIADA", "D"}, {"RECEBIDA", "D"}, {"REGISTRADA", "D"}, {"", "D"}, {"C", "D"}};
    for (const auto& c : casos) {
        // The row starts at X, a value not among the expected ones, so a P or D read back must
        // have been written by the call.
        Executa("UPDATE korva_pdv.cupom SET situacao = 'X' WHERE id_cupom = 1001");
        // For C the row starts at D and must still be D afterwards, which shows that C itself is
        // not stored.
        if (QByteArray(c.situacao) == "C")
            Executa("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001");
        r.situacao = QString::fromLatin1(c.situacao);
        janela_->tratarSituacaoNFCe(r, &fita_, TTipoEnvioNFCe::teNFCE);
        EXPECT_EQ(SituacaoCupom(1001), QString::fromLatin1(c.gravada)) << c.situacao;
    }
    janela_->setarSituacaoNFCeNaoTransmitida(1001);
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("B"));
    // From here to the end of the test writes to the coupon on this connection fail.
    korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"));
    try {
        janela_->setarSituacaoNFCeDigitacao(1001);
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        // The "\r" is the line break between the fixed sentence and the database's text.
        EXPECT_EQ(e.Message(), QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r") + falha.Mensagem());
    }
    r.situacao = QStringLiteral("A");
    try {
        janela_->setarSituacaoNFCeAutorizada(r);
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ") + falha.Mensagem());
    }
    // Both failed calls left the B set before them.
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("B"));
}

TEST_F(CupomTest, PalavrasDaSituacaoSemAFuncaoAvisamEFicamVazias)
{
    Configura();
    EXPECT_FALSE(janela_->descricaoSituacaoNFCe(QStringLiteral("A")).isEmpty());
    // Renaming the function makes the lookup fail in the database. The caller gets one warning and
    // an empty text instead of an exception.
    Executa("ALTER FUNCTION korva_pdv.descricao_situacao RENAME TO descricao_situacao_fora");
    ScriptedDialogs dialogos;
    EXPECT_EQ(janela_->descricaoSituacaoNFCe(QStringLiteral("A")), QString());
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().first().startsWith(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:")));
    // Gives the function its name back for whatever uses this database next.
    Executa("ALTER FUNCTION korva_pdv.descricao_situacao_fora RENAME TO descricao_situacao");
}

TEST_F(CupomTest, SituacaoCommitaSoAConexaoDoCupom)
{
    Configura();
    {
        // Opens a transaction on the shared connection and leaves a change pending in it, while
        // the coupon's situation is set on the other connection.
        platform::db::Transaction pendente(Data_Base());
        Data_Base().Execute(QStringLiteral("UPDATE korva_pdv.cupom SET numero_cupom = 9 WHERE id_cupom = 1004"));
        janela_->setarSituacaoNFCeProcessamento(1001);
        // Seen by a third session while the shared one is still open.
        EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("P"));
    }
    // The block ended without a commit, so the pending change was undone and 1004 kept its number.
    // Had the situation been committed through the shared connection, the 9 would have been saved
    // along with it.
    EXPECT_EQ(Valor("SELECT numero_cupom FROM korva_pdv.cupom WHERE id_cupom = 1004"), QStringLiteral("1004"));
}

TEST_F(CupomTest, EnvioSemFitaGuardaAUltimaLinhaNoLogDeEnvio)
{
    Configura(TOrigemEnvio_Log::oeThreadEnvio);
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Autorizado"), QStringLiteral("AUTORIZADA")));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(janela_->EnviarNFCe(1001, nullptr, {}, TTipoEnvioNFCe::teNFCE, fonte_));
    // The value is A, then the rule that closes the send, then "-" for the null sale log. The rule
    // has no blanks before it, because the indent belongs to the tape.
    EXPECT_EQ(Valor("SELECT situacao || log_operacao_envio || coalesce(log_operacao_venda, '-') FROM korva_pdv.cupom "
                    "WHERE id_cupom = 1001"),
              QStringLiteral("A----------------------------------------") + QStringLiteral("-"));
}

// ---- As the point of sale calls them ----

TEST_F(CupomTest, PeloPontoDeVendaComOGeradorRegistrado)
{
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta(Chave('1', 1001), QStringLiteral("Autorizado"), QStringLiteral("AUTORIZADA")));
    // From here the test goes through the registered interface and its session, as the point of
    // sale does, and not through the window.
    const std::unique_ptr<SessaoCupons> sessao = CuponsPDVRegistrado().AbreSessao(conexaoCupom_.get());
    sessao->setarParametrosEDocNFCe(1, true, 10, OrigemCupom::PDV);
    ScriptedDialogs dialogos;
    // The frame registers the real text builder; without one the send says so.
    const FabricaFonteTX2NFCe real = FabricaFonteTX2NFCeRegistrada();
    ASSERT_TRUE(real);
    RegistraFabricaFonteTX2NFCe(nullptr);
    try {
        sessao->EnviarNFCe(1001, &fita_, {}, DocumentoCupom::NFCe);
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O texto da NFCe ainda não está disponível nesta instalação."));
    }
    platform::db::Database* banco = nullptr;
    // The factory captures a local variable by reference, so it must be replaced before this test
    // returns.
    RegistraFabricaFonteTX2NFCe([&banco](TF_eDoc& janela) {
        banco = &janela.BancoCupom();
        return std::make_unique<teste_edoc::FonteCupomTeste>();
    });
    EXPECT_TRUE(sessao->EnviarNFCe(1001, &fita_, {}, DocumentoCupom::NFCe));
    RegistraFabricaFonteTX2NFCe(real);
    // The factory was given a window that works on the point of sale's connection, so a text
    // builder reads the coupon where the sale wrote it.
    EXPECT_EQ(banco, conexaoCupom_.get());
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("A"));
    EXPECT_FALSE(sessao->exceptionStandBy());
    EXPECT_EQ(sessao->fDataServidor(), QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
    EXPECT_TRUE(FitaGravada(1001).contains(QStringLiteral("   Término do Envio da NFCe a SEFAZ")));
}

// The whole round on the PDV's own connection, with the real coupon text: the
// send the manager rejects, the resolve, the resend it authorises.
TEST_F(CupomTest, PeloPontoDeVendaEnviaResolveEReenviaComOTextoReal)
{
    const QString chave = Chave('1', 1001);
    const std::string rejeitada = Consulta(chave, QStringLiteral("Rejeição: CNPJ do emitente inválido"),
                                           QStringLiteral("REJEITADA"));
    const std::string autorizada = Consulta(chave, QStringLiteral("Autorizado o uso"), QStringLiteral("AUTORIZADA"));
    // The answer to the resolve request; what becomes of the coupon is then read from the consult.
    manager_.Responde("/ManagerAPIWeb/nfce/resolve", "OK");
    // The window shows no environment: the text asks the service status.
    manager_.Responde("/ManagerAPIWeb/nfce/status",
                      "AMBIENTE=Homologação;MODOATUAL=NORMAL;NORMAL=sim;SCAN=XXXXInativo;NORMAL=YYYYEm operação;");
    // Sending and resolving are separate objects on one connection, and each needs its own set-up
    // before use.
    const std::unique_ptr<SessaoCupons> envio = CuponsPDVRegistrado().AbreSessao(conexaoCupom_.get());
    const std::unique_ptr<ResolucaoCupomPDV> resolucao = CriaResolucaoCupomPDV(conexaoCupom_.get());
    envio->setarParametrosEDocNFCe(1, true, 10, OrigemCupom::PDV);
    resolucao->setarParametrosEDocNFCe(1, true, 10, OrigemCupom::PDV);
    ScriptedDialogs dialogos;

    manager_.Responde("/ManagerAPIWeb/nfce/consulta", rejeitada);
    EXPECT_FALSE(envio->EnviarNFCe(1001, &fita_, {}, DocumentoCupom::NFCe));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D")) << fita_.toPlainText().toStdString();
    EXPECT_GE(Pedidos("/ManagerAPIWeb/nfce/status"), 1);
    // The text posted is the one stored: from "Formato=tx2", the batch as a
    // whole number, the builder's block from INCLUIR to SALVAR.
    const QString texto = Postado("/ManagerAPIWeb/nfce/envia");
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 4);
    EXPECT_EQ(linhas[0], QStringLiteral("Formato=tx2"));
    // The batch comes from the real numbering, so just its shape is checked: a whole number with
    // no leading zero.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^NumLote=[1-9][0-9]*$")).match(linhas[1]).hasMatch()) << linhas[1].toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("INCLUIR")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("SALVAR")));
    EXPECT_EQ(Valor("SELECT txt2 FROM korva_pdv.cupom WHERE id_cupom = 1001"), texto);

    // The consult still answers with the rejection, so resolving leaves the coupon in D, ready for
    // the resend.
    resolucao->ResolverNFCe(1001, chave, &fita_, DocumentoCupom::NFCe);
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D"));

    // The manager no longer knows the key: the resend builds and sends anew.
    manager_.LimpaPedidos();
    // The answers are given in order: the resend's first consult finds nothing for the key, and
    // the one after the new post brings the authorisation.
    manager_.RespondeEmSequencia("/ManagerAPIWeb/nfce/consulta", {"", autorizada});
    EXPECT_TRUE(resolucao->ReenviarNFCe(1001, &fita_, {}, QStringLiteral("CAIXA1"), DocumentoCupom::NFCe, 0));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("A"));
    const QString reenviado = Postado("/ManagerAPIWeb/nfce/envia");
    EXPECT_TRUE(reenviado.startsWith(QStringLiteral("Formato=tx2\r\nNumLote=")));
    // The second line of the text is the batch. It must differ from the first send's, as the
    // resend takes a new number instead of posting the stored text again.
    EXPECT_NE(reenviado.section(QStringLiteral("\r\n"), 1, 1), linhas[1]);
    EXPECT_FALSE(fita::Linhas(&fita_).join(QLatin1Char('\n')).contains(QStringLiteral("ainda não está disponível")));
}

}  // namespace
