// Cargo-insurance registration: the SOAP client against the fake insurer,
// the reading of its replies, and the registration run of the window.
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpCliente.h"
#include "platform/net/SoapRpc.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/AverbacaoCTe.h"
#include "src/edocs/U_AverbacaoSeguroATM.h"
#include "tests/support/FalhaInjetada.h"
#include "tools/korva-seguradora-demo/SeguradoraFalsa.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

using korva::demo::RespostaSeguradora;
using korva::edoc::TTipoRetorno;
using korva::edoc::TXMLAverbacao;
using platform::ui::testing::ScriptedDialogs;
using Tipo = RespostaSeguradora::Tipo;

namespace {

// The & and < in this password have to be escaped inside an XML envelope, so reading it back
// unchanged at the insurer proves the escaping. It must hold no single quote, because SetUp pastes
// it into an SQL literal.
const char* const kSenha = "S3nh@&<x";

// The fixed date and hour come back in the tests as 09/05/2024 15:16:17 in the stored columns. No
// protocol number is set here: the tests expect PROT followed by the CT-e number found in the XML
// sent, for example PROT12 for nCT 12.
RespostaSeguradora Resposta(Tipo tipo, const char* codigo = "", const char* descricao = "")
{
    RespostaSeguradora r;
    r.tipo = tipo;
    r.data = "09/05/2024";
    r.hora = "15:16:17";
    r.codigo = codigo;
    r.descricao = descricao;
    return r;
}

// Insurer 1 registers through the web service and resends pending
// cancellations for 30 days, 2 does not use the service, 3 never resends.
// CT-e 701 (number 12, with a trip order insured by 1 and 2 and two MDF-e
// insurances) and 702 (13, one MDF-e insurance) are authorised; 703 (14) is
// cancelled, registered before, its number declared by an MDF-e insurance;
// 704 (15) is insured by 2; 705 (16) has its cancellation registered; 709
// (complement) is insured by 1.
class AverbacaoTest : public teste_edoc::EDocFixture {
protected:
    // The order matters: the settings folder is redirected first, then the address is written into
    // it, and the rows come last. Each later test starts from these rows and from a default reply
    // that accepts everything.
    void SetUp() override
    {
        EDocFixture::SetUp();
        // QSettings objects that already exist keep their old path, so the redirection has to come
        // before the first one that a test or the client creates. Both formats are redirected into
        // the temporary folder to keep the address out of the user's real preferences.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta_.path());
        ConfiguraEndereco(QString::fromStdString(seguradora_.Endereco()));
        // This is the reply for any CT-e number that a test has not scripted with Responde.
        seguradora_.RespondePadrao(Resposta(Tipo::Averbado));
        // The %1 in the text is replaced by the password through arg, so any other percent sign
        // followed by a digit added here would be taken as a placeholder too. The MDF-e insurances
        // hang from the CT-e through the manifest: 911 and 912 belong to 701, 914 to 703 and 915
        // to 702. Insurance 914 starts with two numbers, only one of which is that of its CT-e.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.cte_seguro, korva_fis.seguradora, korva_fis.cte_viagem, korva_fis.cte_viagem_pedido,
         korva_fis.cte_viagem_pedido_seguro, korva_fis.mdfe_documento, korva_fis.mdfe_seguro,
         korva_fis.mdfe_seguro_averbacao CASCADE;
INSERT INTO korva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,
                                  senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES
    (1, 'Seguradora Web', 1, 'ATM77', 'usuario.ws', '%1', 1, 30),
    (2, 'Seguradora Papel', 0, NULL, NULL, NULL, 1, 30),
    (3, 'Seguradora Sem Reenvio', 1, 'ATM78', 'outro', 'x', 0, 30);
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, tipo_cte, data_emissao, codigo_empresa,
                           arquivo_cte, xml_cancelamento) VALUES
    (701, 12, 1, 'A', 0, DATE '2024-05-09', 1, '<cteProc><ide><nCT>12</nCT></ide><xObs>Carne congelada, lote nº 5 € 10</xObs></cteProc>', NULL),
    (702, 13, 1, 'A', 0, DATE '2024-05-09', 1, '<cteProc><ide><nCT>13</nCT></ide></cteProc>', NULL),
    (703, 14, 1, 'C', 0, DATE '2024-05-02', 1, '<cteProc><ide><nCT>14</nCT></ide></cteProc>',
     '<procEventoCTe><nCT>14</nCT><descEvento>Cancelamento</descEvento></procEventoCTe>'),
    (704, 15, 1, 'C', 0, DATE '2024-05-09', 1, '<cteProc><ide><nCT>15</nCT></ide></cteProc>', '<ev><nCT>15</nCT></ev>'),
    (705, 16, 1, 'C', 0, DATE '2024-05-09', 1, '<cteProc><ide><nCT>16</nCT></ide></cteProc>', '<ev><nCT>16</nCT></ev>'),
    (709, 20, 1, 'A', 1, DATE '2024-05-09', 1, '<cteProc><ide><nCT>20</nCT></ide></cteProc>', NULL);
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao,
                                  numero_averbacao, xml_retorno_averbacao) VALUES
    (1, 701, 1, 4, NULL, NULL, NULL), (2, 702, 1, 4, NULL, NULL, NULL), (3, 703, 1, 4, 'A', 'PROT14', '<RETORNO/>'),
    (4, 704, 2, 4, 'A', NULL, NULL), (5, 705, 1, 4, 'C', 'PROT16', '<RETORNO/>'), (9, 709, 1, 4, NULL, NULL, NULL);
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (801, 701);
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) VALUES (811, 801, 900);
INSERT INTO korva_fis.cte_viagem_pedido_seguro VALUES (821, 811, 1, NULL), (822, 811, 2, NULL);
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, modelo_tipo, municipio_descarregamento_id)
VALUES (1, 901, 701, 1, 1), (2, 902, 701, 1, 1), (3, 903, 703, 1, 1), (4, 904, 702, 1, 1);
INSERT INTO korva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (911, 901), (912, 902), (914, 903), (915, 904);
INSERT INTO korva_fis.mdfe_seguro_averbacao VALUES (101, 914, 'PROT14'), (102, 914, 'OUTRO');
)SQL")
                    .arg(QString::fromLatin1(kSenha)));
    }

    // The temporary QSettings writes its value out when it is destroyed at the end of the
    // statement, so a client call made right after sees the new address. An empty string stands
    // for a service that is not configured.
    void ConfiguraEndereco(const QString& endereco)
    {
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
            .setValue(QStringLiteral("AverbacaoSeguro/Endereco"), endereco);
    }

    // Googletest builds a new fixture for each test, so neither the settings in this folder nor
    // the requests recorded by the fake insurer pass from one test to the next.
    QTemporaryDir pasta_;
    korva::demo::SeguradoraFalsa seguradora_;
};

// ---- the client ------------------------------------------------------------

TEST(LeituraRetornoAverbacao, ClassificaELeCadaTipoDeResposta)
{
    // The same identification goes into each reply, whichever result element surrounds it, so the
    // loop can expect number 12 and the same CNPJ in all the cases.
    const QString documento = QStringLiteral("<NUMDOC>12</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC>"
                                             "<CNPJEMISSOR>99888777000166</CNPJEMISSOR>");
    // In an accepted reply the protocol sits directly in the result element, while in an error it
    // sits inside ERRODETALHE. The reader has to find it in both places.
    const QString protocolo = QStringLiteral("<PROTOCOLO><DATA>09/05/2024</DATA><HORA>15:16:17</HORA>"
                                             "<PROTOCOLONUMERO>P1</PROTOCOLONUMERO></PROTOCOLO>");
    // An empty protocoloLido means that no protocol may be reported, and it also turns off the
    // date and hour checks in the loop.
    struct Caso {
        const char* nome;
        QString resposta;
        TTipoRetorno tipo;
        const char* protocoloLido;
        const char* codigo;
    };
    // The checks after the loop use positions 2 and 6 of this array, so a new case belongs at the
    // end. Error 002 carries a protocol in its detail and still expects none to be read, while
    // error 001 with the same detail expects P1. When TESTE and AVERBADO come together, AVERBADO
    // decides even though it is the second.
    const Caso casos[] = {
        {"averbado", "<R><AVERBADO>" + documento + protocolo + "</AVERBADO></R>", TTipoRetorno::trAverbado, "P1", ""},
        {"teste", "<R><TESTE>" + documento + protocolo + "</TESTE></R>", TTipoRetorno::trTeste, "P1", ""},
        {"erro", "<R><ERRO>" + documento + "<ERRODETALHE><CODIGO>002</CODIGO><VALORENVIADO>9</VALORENVIADO>"
                     "<VALORESPERADO>8</VALORESPERADO><LIMITE>7</LIMITE><DESCCOMPLETA>Carga acima do limite"
                     "</DESCCOMPLETA>" + protocolo + "</ERRODETALHE></ERRO></R>",
         TTipoRetorno::trErroAverbacao, "", "002"},
        // Kept: error 001 counts as registered, with its detail's protocol.
        {"erro 001", "<R><ERRO>" + documento + "<ERRODETALHE><CODIGO>001</CODIGO>" + protocolo
                         + "</ERRODETALHE></ERRO></R>",
         TTipoRetorno::trAverbado, "P1", "001"},
        {"teste e averbado", "<R><TESTE>" + documento + "</TESTE><AVERBADO>" + documento + protocolo + "</AVERBADO></R>",
         TTipoRetorno::trAverbado, "P1", ""},
        {"chave desconhecida", "<R><AVERBADO><NOVIDADE>x</NOVIDADE>" + documento + protocolo + "<OUTRA/></AVERBADO></R>",
         TTipoRetorno::trAverbado, "P1", ""},
        // The insurer's own declaration does not change how the text is read.
        {"declaração latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R><ERRO>" + documento
                                   + "<ERRODETALHE><CODIGO>010</CODIGO><DESCCOMPLETA>Apólice não encontrada</DESCCOMPLETA>"
                                     "</ERRODETALHE></ERRO></R>",
         TTipoRetorno::trErroAverbacao, "", "010"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TXMLAverbacao r = korva::edoc::LerRetornoAverbacao(c.resposta);
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        // The reply is kept word for word next to the fields read from it, since the window later
        // stores it in the CT-e's insurance row.
        EXPECT_EQ(r.XML, c.resposta);
        EXPECT_EQ(r.NumDoc, QStringLiteral("12"));
        EXPECT_EQ(r.CNPJEmissor, QStringLiteral("99888777000166"));
        EXPECT_EQ(r.ProtocoloAverbacao, QString::fromLatin1(c.protocoloLido));
        EXPECT_EQ(r.CodigoErro, QString::fromLatin1(c.codigo));
        if (*c.protocoloLido) {
            EXPECT_EQ(r.DataAverbacao, QStringLiteral("09/05/2024"));
            EXPECT_EQ(r.HoraAverbacao, QStringLiteral("15:16:17"));
        }
    }
    // The sent, expected and limit values are the distinct digits 9, 8 and 7, so joining them
    // gives 987 only if no two fields were swapped.
    const TXMLAverbacao erro = korva::edoc::LerRetornoAverbacao(casos[2].resposta);
    EXPECT_EQ(erro.ValorEnviado + erro.ValorEsperado + erro.Limite, QStringLiteral("987"));
    EXPECT_EQ(erro.DescCompletaErro, QStringLiteral("Carga acima do limite"));
    EXPECT_EQ(korva::edoc::LerRetornoAverbacao(casos[6].resposta).DescCompletaErro,
              QStringLiteral("Apólice não encontrada"));
}

// The replies are, in order, plain text, a tag left open, valid XML without a known result
// element, an empty string and a document that declares its own entity. Each must raise an error,
// because a default result could be taken for an answer from the insurer.
TEST(LeituraRetornoAverbacao, RespostaIlegivelOuSemResultadoFalha)
{
    for (const char* resposta : {"isto não é XML", "<R><AVERBADO><NUMDOC>1</NUMDOC></R>", "<R><OUTRO/></R>", "",
                                 "<!DOCTYPE R [<!ENTITY x \"y\">]><R><AVERBADO>&x;</AVERBADO></R>"}) {
        SCOPED_TRACE(resposta);
        EXPECT_THROW(korva::edoc::LerRetornoAverbacao(QString::fromUtf8(resposta)), std::exception);
    }
}

// Characters that Latin-1 can hold travel as single bytes, and the others become numeric
// references so that nothing is lost.
TEST(SoapRpc, EnvelopeEmLatin1ComReferenciasParaOQueNaoCabe)
{
    platform::net::ServicoSoapRpc servico;
    servico.ns = QStringLiteral("urn:ATMWebSvr");
    servico.charset = QStringLiteral("ISO-8859-1");
    const QByteArray envelope = platform::net::EnvelopeRpc(servico, QStringLiteral("averbaCTe20"),
                                                           {{QStringLiteral("xmlCTe"), QStringLiteral("<a>ção € 😀 & \"x\"</a>")}});
    EXPECT_TRUE(envelope.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(envelope.contains("<NS1:averbaCTe20 xmlns:NS1=\"urn:ATMWebSvr\">"));
    // The ç and ã become the bytes E7 and E3, and the euro sign becomes &#8364;. The emoji takes
    // two UTF-16 units in a QString but must give the single reference &#128512;, not one for each
    // half. The markup of the inner XML is escaped because the parameter is a string.
    EXPECT_TRUE(envelope.contains("<xmlCTe xsi:type=\"xsd:string\">&lt;a&gt;\xE7\xE3o &#8364; &#128512; &amp; &quot;x&quot;&lt;/a&gt;</xmlCTe>"))
        << envelope.toStdString();
}

TEST(SoapRpc, LeituraDaResposta)
{
    const QByteArray ok = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<S:Body><r:opResponse xmlns:r=\"urn:x\"><return>a&lt;b&gt; \xE7</return></r:opResponse></S:Body></S:Envelope>";
    // With no content type given, the encoding comes from the XML declaration, so the lone byte E7
    // reads as ç.
    EXPECT_EQ(platform::net::LeResultadoRpc(ok, QByteArray()), QStringLiteral("a<b> ç"));
    // This is the same reply converted to UTF-8, where ç takes two bytes. The declaration is
    // rewritten to match, and the header now names the charset as well.
    EXPECT_EQ(platform::net::LeResultadoRpc(QString::fromLatin1(ok).toUtf8().replace("ISO-8859-1", "UTF-8"),
                                            "text/xml; charset=utf-8"),
              QStringLiteral("a<b> ç"));
    const QByteArray falha = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><S:Fault>"
                             "<faultcode>S:Server</faultcode><faultstring>Usuário inválido</faultstring></S:Fault></S:Body></S:Envelope>";
    try {
        // A Fault must come out as ErroSoap carrying the faultstring. ADD_FAILURE catches the case
        // where the call returns normally, which the catch block alone would let pass.
        platform::net::LeResultadoRpc(falha, "text/xml; charset=utf-8");
        ADD_FAILURE();
    } catch (const platform::net::ErroSoap& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Falha SOAP: Usuário inválido"));
    }
    const QByteArray doctype = "<!DOCTYPE x [<!ENTITY a \"b\">]><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                               "<S:Body><r><return>&a;</return></r></S:Body></S:Envelope>";
    // The three bad replies are an envelope with a DOCTYPE, an unclosed element, and an empty Body
    // under a namespace that is not SOAP's. All must raise ErroSoap, the type that callers can
    // tell apart from other errors.
    for (const QByteArray& ruim : {doctype, QByteArray("<x>"), QByteArray("<S:Envelope xmlns:S=\"s\"><S:Body/></S:Envelope>")})
        EXPECT_THROW(platform::net::LeResultadoRpc(ruim, QByteArray()), platform::net::ErroSoap);
}

TEST_F(AverbacaoTest, RegistroEnviaOCTeComAsCredenciaisEmRpcLatin1)
{
    // The first argument picks the XML that is sent: 0 registers with the CT-e's own file and 1
    // cancels with its cancellation event. The second is the row's id, not the document number, so
    // 701 comes back with PROT12.
    const TXMLAverbacao r = korva::edoc::EnviaAverbacaoCTe(0, 701);
    EXPECT_EQ(r.tipoRetorno, TTipoRetorno::trAverbado);
    EXPECT_EQ(r.ProtocoloAverbacao, QStringLiteral("PROT12"));
    const auto pedidos = seguradora_.Pedidos();
    // An ASSERT is needed here because the next line takes the first element, which would be
    // undefined on an empty list.
    ASSERT_EQ(pedidos.size(), 1u);
    const auto& p = pedidos[0];
    EXPECT_EQ(p.acao, "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_EQ(p.tipoConteudo, "text/xml; charset=ISO-8859-1");
    EXPECT_NE(p.corpo.find("<NS1:averbaCTe20 xmlns:NS1=\"urn:ATMWebSvr\">"), std::string::npos);
    // This looks at the raw bytes on the wire, where º is the byte BA and the euro sign is a
    // reference. The comparison of xmlCTe further down looks at the decoded text and shows that
    // both come back intact.
    EXPECT_NE(p.corpo.find("lote n\xBA 5 &#8364; 10"), std::string::npos) << p.corpo;
    EXPECT_EQ(p.usuario, "usuario.ws");
    // The value compared is the one the fake insurer decoded, so it matches only if the & and <
    // were escaped exactly once.
    EXPECT_EQ(p.senha, kSenha);
    EXPECT_EQ(p.codatm, "ATM77");
    EXPECT_EQ(QString::fromStdString(p.xmlCTe),
              QStringLiteral("<cteProc><ide><nCT>12</nCT></ide><xObs>Carne congelada, lote nº 5 € 10</xObs></cteProc>"));

    // A cancellation goes through the same operation with the event's XML.
    korva::edoc::EnviaAverbacaoCTe(1, 703);
    EXPECT_EQ(seguradora_.Pedidos().back().xmlCTe,
              "<procEventoCTe><nCT>14</nCT><descEvento>Cancelamento</descEvento></procEventoCTe>");
}

TEST_F(AverbacaoTest, SemSeguradoraOuSemWebServiceNadaEnvia)
{
    const std::pair<qint64, TTipoRetorno> casos[] = {
        {705, TTipoRetorno::trNaoPossuiSeguradora},   // cancellation already registered
        {709, TTipoRetorno::trNaoPossuiSeguradora},   // not a normal CT-e
        {999, TTipoRetorno::trNaoPossuiSeguradora},   // no such CT-e
        {704, TTipoRetorno::trNaoUtilizaWebService},  // its insurer is off the service
    };
    // Both operations are tried for each id, because the decision to send nothing depends on the
    // CT-e and its insurer and not on whether it is a registration or a cancellation.
    for (const auto& [id, tipo] : casos) {
        SCOPED_TRACE(id);
        EXPECT_EQ(korva::edoc::EnviaAverbacaoCTe(0, id).tipoRetorno, tipo);
        EXPECT_EQ(korva::edoc::EnviaAverbacaoCTe(1, id).tipoRetorno, tipo);
    }
    // These are the codes behind the two outcomes above: 0 when there is an insurer that does not
    // use the service, and -1 when no insurance is left to register.
    EXPECT_EQ(korva::edoc::RetornaDadosAverbacao(704).retorno, 0);
    EXPECT_EQ(korva::edoc::RetornaDadosAverbacao(705).retorno, -1);
    EXPECT_TRUE(seguradora_.Pedidos().empty());
}

TEST_F(AverbacaoTest, CredenciaisDoPrimeiroSeguroDaTransportadora)
{
    // 701: a lower row insured by the shipper (responsible 0) with insurer 3.
    // 702: a second carrier row with insurer 3, stored before its first row's
    // latest version, so only the row order picks the first.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro) VALUES
    (0, 701, 3, 0), (20, 702, 3, 4);
UPDATE korva_fis.cte_seguro SET numero_averbacao = NULL WHERE id_cte_seguro = 2;
)SQL"));
    for (const qint64 id : {701, 702}) {
        SCOPED_TRACE(id);
        const auto dados = korva::edoc::RetornaDadosAverbacao(id);
        // These are the credentials of insurer 1. Had the row of insurer 3 been picked, the user
        // would be outro and the code ATM78.
        EXPECT_EQ(dados.usuario, QStringLiteral("usuario.ws"));
        EXPECT_EQ(dados.codAtm, QStringLiteral("ATM77"));
    }
    // Only a shipper's row: nothing to register.
    Executa("DELETE FROM korva_fis.cte_seguro WHERE id_cte = 701 AND responsavel_seguro = 4");
    // The row left for 701 has responsible 0, and only rows with responsible 4 count as the
    // carrier's. The CT-e is therefore treated as having no insurer, even though insurer 3 uses
    // the service.
    EXPECT_EQ(korva::edoc::EnviaAverbacaoCTe(0, 701).tipoRetorno, TTipoRetorno::trNaoPossuiSeguradora);
    EXPECT_TRUE(seguradora_.Pedidos().empty());
}

TEST_F(AverbacaoTest, PendentesSoOsJaAverbadosDaTransportadoraPeloPrimeiroSeguro)
{
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte (id_cte, numero_documento, situacao, tipo_cte, data_emissao) VALUES
    (720, 30, 'C', 0, DATE '2024-05-09'), (721, 31, 'C', 0, DATE '2024-05-09'), (722, 32, 'C', 0, DATE '2024-05-09'),
    (723, 33, 'C', 0, DATE '2024-05-09'), (724, 34, 'C', 0, DATE '2024-05-09');
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao,
                                  xml_retorno_averbacao) VALUES
    (30, 720, 1, 4, 'P', '<RETORNO/>'),  -- listed
    (31, 721, 1, 4, 'P', NULL),          -- never registered
    (32, 722, 1, 0, 'P', '<RETORNO/>'),  -- the shipper insures
    (33, 723, 3, 4, 'P', '<RETORNO/>'),  -- first row: an insurer that never resends
    (34, 723, 1, 4, 'P', '<RETORNO/>'),
    (35, 724, 1, 4, 'P', '<RETORNO/>'),  -- two rows: listed once
    (36, 724, 1, 4, 'P', '<RETORNO/>');
)SQL"));
    // The whole list is compared, so its order and the absence of duplicates count too. The seeded
    // 703 and 704 are cancelled as well, but their state is A and not P, which keeps them out. The
    // dates of 720 and 724 are one day before the database's test clock, well within the insurer's
    // 30 days.
    EXPECT_EQ(korva::edoc::CTePendentesAverbacaoSeguro(), (QList<qint64>{720, 724}));
}

TEST_F(AverbacaoTest, FalhasDoServicoChegamAoChamadorSemASenha)
{
    // With an empty address the call has to fail before any connection is tried, which the empty
    // request list confirms below.
    ConfiguraEndereco(QString());
    try {
        korva::edoc::EnviaAverbacaoCTe(0, 701);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_TRUE(korva::edoc::TextoDoErro(e).contains(QStringLiteral("não está configurado")));
    }
    EXPECT_TRUE(seguradora_.Pedidos().empty());

    // The extra slash at the end of the address must not keep the request from reaching the
    // insurer: the fault expected below can come only from its reply.
    ConfiguraEndereco(QString::fromStdString(seguradora_.Endereco()) + "/");
    RespostaSeguradora falha;
    falha.tipo = Tipo::FalhaSoap;
    // The insurer repeats the password in its own fault text, which is how it could otherwise
    // reach the log or the screen.
    falha.texto = std::string("Senha ") + kSenha + " recusada";
    seguradora_.RespondePadrao(falha);
    try {
        korva::edoc::EnviaAverbacaoCTe(0, 701);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        const QString texto = korva::edoc::TextoDoErro(e);
        // The whole message is compared, so the prefix, the fault text and the three asterisks in
        // place of the password are all fixed by this line.
        EXPECT_EQ(texto, QStringLiteral("Averbação Seguro: Falha SOAP: Senha *** recusada"));
    }

    // A reply beyond the transport's cap is cut off.
    RespostaSeguradora grande = Resposta(Tipo::Averbado);
    // The filler alone has 5000 characters against the cap of 1000 set below, so the reply goes
    // over it whatever the rest of the envelope adds.
    grande.extra = "<X>" + std::string(5000, 'x') + "</X>";
    seguradora_.RespondePadrao(grande);
    auto rio = std::make_shared<korva::edoc::THTTPRIO>();
    // The cap belongs to this transport object, which is handed to the client explicitly. The
    // other calls in this test do not pass through it.
    rio->tamanhoMaximoResposta = 1000;
    auto servico = korva::edoc::GetATMWebSvrPortType(false, korva::edoc::EnderecoATMWebSvr(false), rio);
    EXPECT_THROW(servico->averbaCTe20("u", "s", "c", "<nCT>1</nCT>"), std::exception);
    // The client works only with the first argument false; with true it must raise an error
    // instead of returning an object.
    EXPECT_THROW(korva::edoc::GetATMWebSvrPortType(true), std::exception);

    // A page that is no SOAP service, and a closed port.
    try {
        // The password is passed here as well, and the exact text expected below shows that an
        // HTTP error reports only the status and not the credentials.
        korva::edoc::GetATMWebSvrPortType(false, QString::fromStdString(seguradora_.Endereco()) + "/nada")
            ->averbaCTe20("u", kSenha, "c", "x");
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_EQ(korva::edoc::TextoDoErro(e), QStringLiteral("Averbação Seguro: O serviço respondeu HTTP 404."));
    }
    // Nothing is expected to listen on port 1 of the local machine, so the connection is refused
    // and the error must reach the caller instead of giving an empty result.
    EXPECT_THROW(korva::edoc::GetATMWebSvrPortType(false, QStringLiteral("http://127.0.0.1:1/index.soap"))
                     ->averbaCTe20("u", "s", "c", "x"),
                 std::exception);
}

// ---- the registration run of the window --------------------------------------

class AverbacaoJanelaTest : public AverbacaoTest {
protected:
    // The base class goes first, because the form works on the rows and the insurer address that
    // it sets up. The manager's status reply is scripted before the form exists, so a status
    // request finds it at any later point.
    void SetUp() override
    {
        AverbacaoTest::SetUp();
        manager_.Responde("/ManagerAPIWeb/cte/status",
                          "AMBIENTE=Homologação|MODOATUAL=NORMAL;SCAN=xxxxInativo|NORMAL=yyyyAtivo|[Estatística]");
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(502);
        janela_->Q_NFe.Open();
        janela_->ConfigurarConexaoManager(QVariant());
    }
    // The form goes before the base class tears down what it was built on. If SetUp stopped before
    // creating it, the pointer is still null and delete does nothing.
    void TearDown() override
    {
        delete janela_;
        AverbacaoTest::TearDown();
    }

    // The CT-e listed as the window's selection lists them.
    void Averba(const QString& ids)
    {
        // The ids are pasted into the IN list as they come, so "701, 702" gives two rows in id
        // order. The id 0 matches no row and is how the tests run an empty list.
        platform::db::Query lista(&Data_Base());
        lista.SQL().SetText(QStringLiteral("SELECT id_cte, situacao, numero_documento FROM korva_fis.cte "
                                           "WHERE id_cte IN (%1) ORDER BY id_cte")
                                .arg(ids));
        lista.Open();
        // The timer's handler is called directly, so no test has to wait for the timer to fire.
        janela_->TimerAtualizaStatusTimer();
        janela_->averbarCTe(lista);
    }

    // The result joins state, number and origin with bars, and a dash stands for NULL: A|PROT12|A
    // is a registration made by the window, and -|-|- an untouched row. It is meant for CT-e with
    // one insurance row, since the query filters by CT-e alone.
    QString Seguro(qint64 id)
    {
        return Valor(QStringLiteral("SELECT coalesce(situacao_averbacao, '-') || '|' || coalesce(numero_averbacao, '-') "
                                    "|| '|' || coalesce(origem_averbacao, '-') FROM korva_fis.cte_seguro WHERE id_cte = %1")
                         .arg(id));
    }

    QString Log() const { return janela_->RichProgresso->toPlainText(); }
    // The colour tells how the last item ended: the tests expect red after an error and dark green
    // after a success. It is read from the first fragment of the last block, so it speaks only for
    // the line written last.
    QColor CorDaUltimaLinha() const
    {
        const QTextBlock bloco = janela_->RichProgresso->document()->lastBlock();
        return bloco.begin().fragment().charFormat().foreground().color();
    }

    TF_eDoc* janela_ = nullptr;
};

TEST_F(AverbacaoJanelaTest, RegistraGravaPedidosDaViagemEUmaSoAverbacaoDeMdfe)
{
    // Only CT-e number 13, which is id 702, is refused. Number 12 falls back to the default reply
    // and is accepted, so a single run covers both outcomes.
    seguradora_.Responde("13", Resposta(Tipo::Erro, "002", "Carga acima do limite"));
    Averba(QStringLiteral("701, 702"));

    EXPECT_EQ(Seguro(701), QStringLiteral("A|PROT12|A"));
    // The date and hour must be those of the insurer's reply, not the time of the run. Joining a
    // boolean to text in PostgreSQL gives the word true, which is why the expected string ends
    // that way.
    EXPECT_EQ(Valor("SELECT usuario_averbacao || ' ' || to_char(data_averbacao, 'DD/MM/YYYY HH24:MI:SS') || ' ' "
                    "|| (xml_retorno_averbacao LIKE '<RETORNO><AVERBADO>%') FROM korva_fis.cte_seguro WHERE id_cte = 701"),
              Valor("SELECT korva.usuario()") + QStringLiteral(" 09/05/2024 15:16:17 true"));
    // The trip order has one insurance with insurer 1 and one with insurer 2. Only row 821, whose
    // insurer did the registration, receives the number, and 822 stays NULL.
    EXPECT_EQ(Valor("SELECT string_agg(id_cte_viagem_pedido_seguro || '=' || coalesce(numero_averbacao, '-'), ',' "
                    "ORDER BY id_cte_viagem_pedido_seguro) FROM korva_fis.cte_viagem_pedido_seguro"),
              QStringLiteral("821=PROT12,822=-"));
    // Kept: of the two MDF-e insurances carrying the CT-e only the first gets the number.
    EXPECT_EQ(Valor("SELECT string_agg(id_mdfe_seguro || '=' || numero_averbacao, ',') FROM korva_fis.mdfe_seguro_averbacao "
                    "WHERE numero_averbacao = 'PROT12'"),
              QStringLiteral("911=PROT12"));
    // A refusal is stored as pending and does not stop the list.
    EXPECT_EQ(Seguro(702), QStringLiteral("P|-|-"));
    // This uses contains because the refusal of CT-e 13 is written after it. The next check can
    // use endsWith, and its leading line break shows that the refusal has a line to itself.
    EXPECT_TRUE(Log().contains(QStringLiteral("Averbação Seguro. CTe 12 Averbado com Sucesso! Protocolo Averbação: PROT12")))
        << Log().toStdString();
    EXPECT_TRUE(Log().endsWith(QStringLiteral("\nAverbação Seguro. CTe 13. Erro: 002 | Carga acima do limite")))
        << Log().toStdString();
    EXPECT_EQ(CorDaUltimaLinha(), QColor(Qt::red));
    int status = 0;
    for (const auto& p : manager_.Pedidos())
        status += p.caminho == "/ManagerAPIWeb/cte/status";
    // Two CT-e were processed but the manager was asked for its status once, so the request
    // belongs to the run and not to each document.
    EXPECT_EQ(status, 1);

    // A second registration of 701 gives the number to the next MDF-e
    // insurance still without it; a list without rows asks no status.
    manager_.LimpaPedidos();
    Averba(QStringLiteral("701"));
    EXPECT_EQ(Valor("SELECT string_agg(id_mdfe_seguro::text, ',' ORDER BY id_mdfe_seguro) FROM korva_fis.mdfe_seguro_averbacao "
                    "WHERE numero_averbacao = 'PROT12'"),
              QStringLiteral("911,912"));
    Averba(QStringLiteral("0"));
    // The requests were cleared before the run with 701, so this single one is from that run and
    // the empty list added none.
    EXPECT_TRUE(manager_.Pedidos().size() == 1u);
}

// A CT-e ticked on the page whose XML was never made (typed, or in processing
// or denied without it) asks the insurer nothing; the CT-e's row is read as
// it stands now, not the list's (a list read before a send still says D).
TEST_F(AverbacaoJanelaTest, CTeSemXmlNaoVaiASeguradora)
{
    // The three CT-e have no stored XML and differ in state: D for 702, P for 710 and G for 711.
    // Each has an insurance with insurer 1, so the missing XML is the only thing that can hold
    // them back.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_fis.cte SET situacao = 'D', arquivo_cte = NULL WHERE id_cte = 702;
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, tipo_cte, data_emissao, codigo_empresa) VALUES
    (710, 21, 1, 'P', 0, DATE '2024-05-09', 1), (711, 22, 1, 'G', 0, DATE '2024-05-09', 1);
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro) VALUES
    (10, 710, 1, 4), (11, 711, 1, 4);
)SQL"));
    platform::db::Query lista(&Data_Base());
    // The list claims D for all four rows, while 701 is A in the table. Its registration below
    // therefore proves that the state is read again from the database.
    lista.SQL().SetText(QStringLiteral("SELECT id_cte, 'D' AS situacao, numero_documento FROM korva_fis.cte "
                                       "WHERE id_cte IN (701, 702, 710, 711) ORDER BY id_cte"));
    lista.Open();
    janela_->averbarCTe(lista);
    ASSERT_EQ(seguradora_.Pedidos().size(), 1u) << Log().toStdString();
    EXPECT_NE(seguradora_.Pedidos()[0].xmlCTe.find("<nCT>12</nCT>"), std::string::npos);
    EXPECT_EQ(Seguro(701), QStringLiteral("A|PROT12|A"));
    // Nothing may be stored for these rows, not even the pending state that a refusal would leave.
    for (qint64 id : {702, 710, 711})
        EXPECT_EQ(Seguro(id), QStringLiteral("-|-|-")) << id;
    EXPECT_FALSE(Log().contains(QStringLiteral("CTe 13"))) << Log().toStdString();
}

TEST_F(AverbacaoJanelaTest, Erro001ETesteContamComoAverbados)
{
    struct Caso {
        RespostaSeguradora resposta;
        const char* linha;
    };
    const Caso casos[] = {
        {Resposta(Tipo::Erro, "001", "Documento já averbado"),
         "Averbação Seguro. CTe 12 Averbado com Sucesso! Protocolo Averbação: PROT12"},
        {Resposta(Tipo::Teste), "Averbação Seguro. CTe 12 Averbado com Sucesso! Protocolo Averbação: PROT12"},
    };
    for (const Caso& c : casos) {
        // The first pass leaves 701 registered, so its row is emptied before each case. Without
        // this the second case would pass on what the first one stored. The log is cleared for the
        // same reason.
        Executa(QStringLiteral("UPDATE korva_fis.cte_seguro SET situacao_averbacao = NULL, numero_averbacao = NULL, "
                               "origem_averbacao = NULL WHERE id_cte = 701"));
        seguradora_.Responde("12", c.resposta);
        janela_->RichProgresso->clear();
        Averba(QStringLiteral("701"));
        EXPECT_EQ(Seguro(701), QStringLiteral("A|PROT12|A"));
        EXPECT_TRUE(Log().endsWith(QString::fromUtf8(c.linha))) << Log().toStdString();
        EXPECT_EQ(CorDaUltimaLinha(), QColor(Qt::darkGreen));
    }
    // A test-mode reply to a cancellation says "Averbado" too, and stores C.
    seguradora_.Responde("14", Resposta(Tipo::Teste));
    // The state C of 703 in the table makes the same entry point send the cancellation.
    Averba(QStringLiteral("703"));
    EXPECT_EQ(Seguro(703), QStringLiteral("C|PROT14|-"));
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Averbação Seguro. CTe 14 Averbado com Sucesso! Protocolo Averbação: PROT14")));
}

TEST_F(AverbacaoJanelaTest, CancelamentoAceitoRetiraAAverbacaoDoMdfe)
{
    Averba(QStringLiteral("703"));
    EXPECT_EQ(Seguro(703), QStringLiteral("C|PROT14|-"));
    // A cancellation fills columns of its own for user, date and reply, so the data of the
    // original registration is not overwritten.
    EXPECT_EQ(Valor("SELECT usuario_cancelamento || ' ' || to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') "
                    "|| ' ' || (xml_retorno_cancelamento LIKE '%PROT14%') FROM korva_fis.cte_seguro WHERE id_cte = 703"),
              Valor("SELECT korva.usuario()") + QStringLiteral(" 09/05/2024 15:16:17 true"));
    // Insurance 914 held PROT14 and OUTRO. Only the number of the cancelled CT-e is removed, since
    // the other one belongs to a different registration of the same manifest.
    EXPECT_EQ(Valor("SELECT string_agg(numero_averbacao, ',') FROM korva_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 914"),
              QStringLiteral("OUTRO"));
    EXPECT_TRUE(Log().endsWith(
        QStringLiteral("Averbação Seguro. CTe 14 Cancelamento Averbação com Sucesso! Protocolo Averbação: PROT14")));

    // A cancelled CT-e whose insurer is off the service: no request, no line, no change.
    const auto pedidos = seguradora_.Pedidos().size();
    janela_->RichProgresso->clear();
    Averba(QStringLiteral("704"));
    // The count is compared with the one taken before the run, because the fake insurer still
    // holds the request for 703.
    EXPECT_EQ(seguradora_.Pedidos().size(), pedidos);
    EXPECT_EQ(Seguro(704), QStringLiteral("A|-|-"));
    EXPECT_FALSE(Log().contains(QStringLiteral("Averbação Seguro")));
}

TEST_F(AverbacaoJanelaTest, CancelamentoRecusadoFicaPendenteEEReenviadoNoPrazo)
{
    // Against the database's test clock of 10/05/2024, CT-e 706 is 70 days old and falls outside
    // the 30, while 703, from 02/05, is 8 days old and falls inside. CT-e 707 is recent, so only
    // its insurer's setting keeps it out.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte (id_cte, numero_documento, situacao, tipo_cte, data_emissao, xml_cancelamento) VALUES
    (706, 17, 'C', 0, DATE '2024-03-01', '<ev><nCT>17</nCT></ev>'),
    (707, 18, 'C', 0, DATE '2024-05-01', '<ev><nCT>18</nCT></ev>');
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao,
                                  xml_retorno_averbacao) VALUES
    (6, 706, 1, 4, 'P', '<RETORNO/>'),  -- past the insurer's 30 days
    (7, 707, 3, 4, 'P', '<RETORNO/>');  -- an insurer that never resends
)SQL"));
    seguradora_.Responde("14", Resposta(Tipo::Erro, "005", "Prazo de cancelamento"));
    Averba(QStringLiteral("703"));
    // Only the state letter is compared. P is what puts the row on the list of cancellations to
    // resend.
    EXPECT_EQ(Seguro(703).left(1), QStringLiteral("P"));
    EXPECT_EQ(korva::edoc::CTePendentesAverbacaoSeguro(), QList<qint64>{703});

    // The next run, even on an empty list, resends it.
    seguradora_.Responde("14", Resposta(Tipo::Averbado));
    const auto antes = seguradora_.Pedidos().size();
    Averba(QStringLiteral("0"));
    // Exactly one more request means that only 703 was resent, and that 706 and 707 were left
    // alone.
    EXPECT_EQ(seguradora_.Pedidos().size(), antes + 1);
    EXPECT_EQ(Seguro(703), QStringLiteral("C|PROT14|-"));
    EXPECT_TRUE(korva::edoc::CTePendentesAverbacaoSeguro().isEmpty());
    // The selection now holds what the pending run listed.
    EXPECT_TRUE(janela_->Q_CTeSelecionado.Active());
}

TEST_F(AverbacaoJanelaTest, RespostaSemDataGravaAHoraDoServidor)
{
    RespostaSeguradora semData = Resposta(Tipo::Averbado);
    // One field is a blank and the other is empty, and both must count as missing instead of being
    // parsed as a date.
    semData.data = " ";
    semData.hora.clear();
    seguradora_.Responde("12", semData);
    Averba(QStringLiteral("701"));
    // The expected value is the fixed clock of the test database, which is why it can be compared
    // to the second.
    EXPECT_EQ(Valor("SELECT to_char(data_averbacao, 'DD/MM/YYYY HH24:MI:SS') FROM korva_fis.cte_seguro WHERE id_cte = 701"),
              QStringLiteral("10/05/2024 10:00:00"));
}

TEST_F(AverbacaoJanelaTest, RespostaIlegivelTerminaALista)
{
    RespostaSeguradora ilegivel;
    // This type sends the text as the result without building a reply around it, so the client
    // receives XML that stops in the middle.
    ilegivel.tipo = Tipo::Texto;
    ilegivel.texto = "<RETORNO><AVERBADO>sem fim";
    seguradora_.Responde("13", ilegivel);
    seguradora_.Responde("14", Resposta(Tipo::Averbado));
    Averba(QStringLiteral("701, 702, 703"));
    EXPECT_EQ(Seguro(701), QStringLiteral("A|PROT12|A"));
    // An unreadable reply leaves the row untouched, unlike a refusal, which stores P: nobody can
    // tell what the insurer decided.
    EXPECT_EQ(Seguro(702), QStringLiteral("-|-|-"));
    EXPECT_EQ(Seguro(703), QStringLiteral("A|PROT14|-"));  // after the failure: not reached
    // Either the parser's own wording or the client's prefix in the last line is accepted, so the
    // test does not depend on the message of one parser.
    EXPECT_TRUE(Log().endsWith(QStringLiteral("ilegível: No document element found"))
                || Log().split('\n').last().contains(QStringLiteral("Retorno da Averbação Seguro ilegível")))
        << Log().toStdString();
    EXPECT_EQ(CorDaUltimaLinha(), QColor(Qt::red));
}

TEST_F(AverbacaoJanelaTest, FalhaAoGravarOSegundoMantemOPrimeiro)
{
    // Insurance 915 is the one tied to CT-e 702, so the database fails only while the second
    // registration is being stored, after the insurer has already accepted it. The object must
    // stay alive during the run.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe_seguro_averbacao"),
                                     QStringLiteral("NEW.id_mdfe_seguro = 915"));
    Averba(QStringLiteral("701, 702"));
    // The first CT-e keeps its data although the second one failed, so each is committed on its
    // own.
    EXPECT_EQ(Seguro(701), QStringLiteral("A|PROT12|A"));
    // Nothing of the second CT-e's registration stays.
    EXPECT_EQ(Seguro(702), QStringLiteral("-|-|-"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 915"), QStringLiteral("0"));
    EXPECT_TRUE(Log().split('\n').last().contains(falha.Mensagem())) << Log().toStdString();
    EXPECT_EQ(CorDaUltimaLinha(), QColor(Qt::red));
    platform::db::Query modo(&Data_Base());
    modo.SQL().SetText(QStringLiteral("SELECT pkg_rpl.replication_mode() AS modo"));
    modo.Open();
    // The replication mode is a setting of the session and has to be back at 0 after the failure,
    // or later writes on this connection would run under the wrong mode.
    EXPECT_EQ(modo.FieldByName("modo")->AsInteger(), 0);
    // A transaction left open would make the next run on the same connection part of the failed
    // one.
    EXPECT_FALSE(Data_Base().InTransaction());

    // A cancellation whose MDF-e row cannot be removed keeps the registration as it was.
    korva::test::FalhaInjetada exclusao(Data_Base(), QStringLiteral("korva_fis.mdfe_seguro_averbacao"),
                                        QStringLiteral("TG_OP = 'DELETE'"));
    Averba(QStringLiteral("703"));
    EXPECT_EQ(Seguro(703), QStringLiteral("A|PROT14|-"));
    // A boolean column read on its own comes back as t, unlike the joined text in the other tests.
    // Both cancellation columns must still be NULL, so the update of the insurance row was undone
    // together with the failed delete.
    EXPECT_EQ(Valor("SELECT xml_retorno_cancelamento IS NULL AND usuario_cancelamento IS NULL "
                    "FROM korva_fis.cte_seguro WHERE id_cte = 703"),
              QStringLiteral("t"));
    // Both PROT14 and OUTRO are still there.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 914"), QStringLiteral("2"));
    EXPECT_TRUE(Log().split('\n').last().contains(exclusao.Mensagem())) << Log().toStdString();
}

TEST_F(AverbacaoJanelaTest, BotaoSemControleAvisaENadaEnvia)
{
    // With this flag set the button must stop at the warning, before it touches the list or the
    // insurer.
    janela_->FSemControle = true;
    ScriptedDialogs dialogos;
    janela_->btnAverbarSeguroClick();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! "
                                         "Processo sem Controle.")});
    EXPECT_TRUE(seguradora_.Pedidos().empty());

    // With control the run starts; its errors are dropped silently.
    janela_->FSemControle = false;
    janela_->btnAverbarSeguroClick();
    // The count stays at the one dialog from the first click, so the second click opened none.
    EXPECT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(Log(), QStringLiteral("Iniciando processo de Averbação Seguro CTe..."));
}

}  // namespace
