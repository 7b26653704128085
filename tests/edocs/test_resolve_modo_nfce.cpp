// Coupons resolved, resent, consulted and discarded, the mode switches and
// the PDVs' issue type, driven as the point of sale drives the window.
#include "tests/edocs/EDocFixture.h"
#include "tests/edocs/FonteCupomTeste.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/ResolucaoCupomPDV.h"
#include "src/edocs/nfce/TextoRtf.h"
#include "tests/support/FalhaInjetada.h"

#include <QComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

using platform::ui::testing::ScriptedDialogs;
using korva::edoc::TFormaEmissao;
using korva::edoc::TRetornoManager;
using korva::edoc::TTipoConexao;
using korva::edoc::TTipoEnvioNFCe;

namespace {

// All coupons that have a key share this one, so a single scripted reply fits whichever coupon a
// test picks. Its last digit, 4, is checked on its own in the consult test.
const QString kChave = QStringLiteral("35240599888777000166650010000011231000011234");

// A coupon consult reply: the thirteen fields the coupon operations ask for.
std::string Consulta(const char* situacao, const char* motivo, const char* cstat = "100",
                     const char* autorizacao = "10/05/2024 09:30:15", const char* cancelamento = "")
{
    // Field order matters, because the reader works by position: protocol, key, return code,
    // reason, situation, then from the eighth field the cancellation and authorisation dates, and
    // the XML last. A test changes the outcome through the arguments and leaves the rest valid.
    return std::string("135240000099999|") + kChave.toStdString() + "|" + cstat + "|" + motivo + "|" + situacao
           + "|N||" + cancelamento + "|" + autorizacao + "|1123|1||<nfeProc/>";
}

// Company 1's coupons (1101 typed, 1102 in processing, 1103 authorised, 1104
// ignored, 1105 without key) and PDVs 1 to 3 online, 4 offline, 5 inactive,
// 9 of company 2.
class CupomNFCeTest : public teste_edoc::EDocFixture {
protected:
    // Each test starts from freshly truncated tables and a new window wired to the fake manager,
    // so coupon and PDV ids can be fixed numbers.
    void SetUp() override
    {
        EDocFixture::SetUp();
        // QString::arg replaces every %1 in one call, which is how four coupons get the same key.
        // Coupon 1105 has NULL instead. A new literal percent sign followed by a digit in this SQL
        // would also be taken as a marker.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.cupom, korva_pdv.pdv, korva_pdv.pdv_log_tipo_emissao, korva_pdv.parametros CASCADE;
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, chave_acesso, situacao,
                             situacao_cupom_ignorado, resolver_contingencia_offline) VALUES
    (1101, 1, 1, 1123, '%1', 'D', 'N', 0),
    (1102, 1, 1, 1123, '%1', 'P', 'N', 1),
    (1103, 1, 1, 1123, '%1', 'A', 'N', 0),
    (1104, 1, 1, 1123, '%1', 'I', 'N', 0),
    (1105, 1, 1, 1124, NULL, 'D', 'N', 0);
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao, tipo_emissao, contingencia_data,
                           contingencia_motivo) VALUES
    (1, 1, 1, 'ONLINE', '1', NULL, NULL),
    (2, 1, 1, 'ONLINE', '1', TIMESTAMP '2024-05-09 08:00:00', 'antes'),
    (3, 1, 1, 'ONLINE', '1', NULL, NULL),
    (4, 1, 1, 'OFFLINE', '1', NULL, NULL),
    (5, 1, 0, 'ONLINE', '1', NULL, NULL),
    (9, 2, 1, 'ONLINE', '1', NULL, NULL);
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_motivos_contingencia) VALUES (1, 'Queda da SEFAZ; ;Sem internet;');
)SQL")
                    .arg(kChave));
        // Discards succeed unless a test scripts another reply; tests that reach one through a
        // resolve rely on this.
        manager_.Responde("/ManagerAPIWeb/nfce/descarta", "OK descartado");
        manager_.Responde("/ManagerAPIWeb/nfe/descarta", "OK descartado");
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        // The port comes from the running fake manager, so the window's requests land there and
        // can be counted.
        korva::edoc::ConfiguracaoManager config{QStringLiteral("127.0.0.1"), QString::number(manager_.Porta()),
                                                QStringLiteral("grupo1"),  QStringLiteral("admin"),
                                                QStringLiteral("segredo"),  QStringLiteral("|"),
                                                QStringLiteral("99888777000166")};
        janela_->Cliente().Configura(config, QVariant());
        janela_->fOrigemEnvioNota = korva::edoc::TOrigemEnvio_Log::oePDV;
    }
    void TearDown() override
    {
        // The window has no parent, so the test owns it. It goes before the base tear-down, while
        // what the fixture set up still exists.
        delete janela_;
        EDocFixture::TearDown();
    }

    // Reads one column as text. NULL becomes "<null>", which keeps it distinct from an empty
    // string in the expectations.
    QString Cupom(int id, const char* coluna)
    {
        return Valor(QStringLiteral("SELECT coalesce(%1::text, '<null>') FROM korva_pdv.cupom WHERE id_cupom = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(id));
    }
    // Counts requests whose path matches exactly. The query string is held apart in consulta, so
    // it plays no part in the match.
    int Pedidos(const std::string& caminho)
    {
        int n = 0;
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }
    QString Fita() const { return fita_.toPlainText(); }

    // Raw pointer, created in SetUp and deleted in TearDown; a test must not delete it.
    TF_eDoc* janela_ = nullptr;
    QTextEdit fita_;
};

// A document source that builds and stores nothing. It serves the resends that must be settled by
// the manager's answer alone, without composing a new document.
class FonteQueNaoMonta : public korva::edoc::FonteTX2NFCe {
public:
    void gerarTX2NFCe(korva::edoc::TNFCe&, QTextEdit*) override {}
    void gravarTX2NFCe(const korva::edoc::TNFCe&) override {}
    double GerarNFCeNumeroLote(TTipoEnvioNFCe) override { return 1; }
};

// ---- Resolve ----

TEST_F(CupomNFCeTest, ResolverCupomAutorizadoNaoPostaNada)
{
    // The database says P but the manager says authorised, and the manager's answer decides: the
    // resolve is refused. The row stays P, since this path does not copy the authorisation into
    // the system.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("AUTORIZADA", "Autorizado o uso"));
    const QString r = janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r, QString());
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/resolve"), 0);
    EXPECT_TRUE(Fita().contains(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, "
                                               "Enviado ou Recebido podem ser resolvidos!")));
    EXPECT_TRUE(Fita().contains(QStringLiteral("Consultando a NFCe...")));
    EXPECT_EQ(Cupom(1102, "situacao"), QStringLiteral("P"));
}

TEST_F(CupomNFCeTest, ResolverCupomEmProcessamentoAutorizaERetiraAcentos)
{
    // Two consults are expected: the first must show a coupon still open so that the resolve is
    // posted, and the second tells how it ended and feeds the update of the row.
    manager_.RespondeEmSequencia("/ManagerAPIWeb/nfce/consulta",
                                 {Consulta("ENVIADA", "Lote recebido"), Consulta("AUTORIZADA", "Autorizado", "100")});
    manager_.Responde("/ManagerAPIWeb/nfce/resolve", "Resolvido: situação autorizada nº 1");
    const QString r = janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
    // The reply loses its accents, and "nº" turns into "n.".
    EXPECT_EQ(r, QStringLiteral("Resolvido: situacao autorizada n. 1"));
    const auto pedidos = manager_.Pedidos();
    // The search runs over the local copy, so both iterators belong to one container and the
    // result stays valid for the checks below.
    const auto resolve = std::find_if(pedidos.begin(), pedidos.end(),
                                      [](const auto& p) { return p.caminho == "/ManagerAPIWeb/nfce/resolve"; });
    ASSERT_NE(resolve, pedidos.end());
    EXPECT_EQ(resolve->metodo, "POST");
    EXPECT_EQ(resolve->corpo, "chaveNota=" + kChave.toStdString());
    // The first request is the consult, made before anything is posted, and it filters by the key.
    EXPECT_NE(pedidos.front().consulta.find("Visao=TspdNFCe&Filtro=chave=" + kChave.toStdString()), std::string::npos);
    EXPECT_EQ(Cupom(1102, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(Cupom(1102, "numero_protocolo"), QStringLiteral("135240000099999"));
    // The reply's 10/05/2024 is day first and must be stored as 10 May.
    EXPECT_EQ(Cupom(1102, "data_autorizacao"), QStringLiteral("2024-05-10 09:30:15"));
    EXPECT_TRUE(Fita().contains(QStringLiteral("Autorizado o uso da NFCe")));
}

TEST_F(CupomNFCeTest, ResolverNFeUsaAsRotasDeNFe)
{
    // TeNFE moves both consult and resolve to the nfe routes and changes the wording on the tape.
    // The same coupon table is still updated. Code 150 counts as authorised here just as 100 does.
    manager_.RespondeEmSequencia("/ManagerAPIWeb/nfe/consulta",
                                 {Consulta("REGISTRADA", "Registrada"), Consulta("AUTORIZADA", "ok", "150")});
    manager_.Responde("/ManagerAPIWeb/nfe/resolve", "OK");
    janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::TeNFE);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/resolve"), 1);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/consulta"), 0);
    EXPECT_TRUE(Fita().contains(QStringLiteral("Consultando a NFe...")));
    EXPECT_TRUE(Fita().contains(QStringLiteral("Autorizado o uso da NFe")));
    EXPECT_EQ(Cupom(1102, "situacao"), QStringLiteral("A"));
}

TEST_F(CupomNFCeTest, SituacaoDepoisDoResolve)
{
    // One outcome of the consult that follows the resolve: its reply, the situation expected in
    // the row and the number of discards.
    struct Caso {
        std::string consulta;
        const char* situacao;
        int descartes;
    };
    // The rejection rows differ by text: "duplicidade" keeps the coupon in P with no discard,
    // while another rejection returns it to D and discards it. Denied gives G. Registered returns
    // to D without a discard, and a voided number returns to D with one.
    const Caso casos[] = {
        {Consulta("REJEITADA", "Rejeição: duplicidade de chave", "204"), "P", 0},  // the words override
        {Consulta("REJEITADA", "Rejeição: CNPJ inválido", "207"), "D", 1},
        {Consulta("DENEGADA", "Uso denegado", "301"), "G", 0},
        {Consulta("REGISTRADA", "Registrada", "999"), "D", 0},
        {Consulta("INUTILIZADA", "Inutilizada", "102"), "D", 1},
    };
    for (const Caso& c : casos) {
        // The row and the request list are reset in every round; otherwise the result or the
        // discard count of the previous case would leak into this one.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'P', numero_protocolo = NULL WHERE id_cupom = 1102"));
        manager_.LimpaPedidos();
        manager_.RespondeEmSequencia("/ManagerAPIWeb/nfce/consulta", {Consulta("P", "Em processamento"), c.consulta});
        manager_.Responde("/ManagerAPIWeb/nfce/resolve", "OK");
        janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
        EXPECT_EQ(Cupom(1102, "situacao"), QString::fromLatin1(c.situacao)) << c.consulta;
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/descarta"), c.descartes) << c.consulta;
    }
    // Denied: the authorised fields are written first.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'P', numero_protocolo = NULL WHERE id_cupom = 1102"));
    // The loop cleared the protocol each time but did not read it back, so the denied case runs
    // once more to check that column.
    manager_.RespondeEmSequencia("/ManagerAPIWeb/nfce/consulta",
                                 {Consulta("P", "Em processamento"), Consulta("DENEGADA", "Uso denegado", "301")});
    janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(Cupom(1102, "numero_protocolo"), QStringLiteral("135240000099999"));
}

TEST_F(CupomNFCeTest, FalhaDoResolveDescartaOuNaoEVoltaParaDigitacao)
{
    // What a failed resolve should cause: whether the document is discarded and the value left in
    // exceptionStandBy.
    struct Caso {
        const char* resposta;
        bool descarta, standBy;
    };
    // The third and fourth rows have the same exception class, so it is the words about
    // contingency that prevent the discard. Stand-by and a missing handle are told apart by class.
    // All four leave the coupon in D.
    const Caso casos[] = {
        {"EXCEPTION|EspdManNFCeStandByException|Manager em stand-by", false, true},
        {"EXCEPTION|EspdManNFCeHandleNotFoundException|Handle", false, false},
        {"EXCEPTION|EspdManNFCeException|O ManagerEdoc está em modo de contingência", false, false},
        {"EXCEPTION|EspdManNFCeException|Falha geral", true, false},
    };
    for (const Caso& c : casos) {
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1102"));
        manager_.LimpaPedidos();
        manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("P", "Em processamento"));
        manager_.Responde("/ManagerAPIWeb/nfce/resolve", c.resposta);
        // The flag starts at the opposite of the expected value, which proves that the call writes
        // it both ways, setting it for stand-by and clearing it for the others.
        janela_->exceptionStandBy = !c.standBy;
        fita_.clear();
        // A failed resolve is reported on the tape and does not reach the caller, unlike a failed
        // discard in the next test.
        EXPECT_NO_THROW(janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::teNFCE)) << c.resposta;
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/descarta"), c.descarta ? 1 : 0) << c.resposta;
        EXPECT_EQ(janela_->exceptionStandBy, c.standBy) << c.resposta;
        EXPECT_EQ(Cupom(1102, "situacao"), QStringLiteral("D")) << c.resposta;
        // The closing separator is written on the failure path too.
        EXPECT_TRUE(Fita().endsWith(QStringLiteral("----------------------------------------"))) << c.resposta;
    }
}

TEST_F(CupomNFCeTest, FalhaDoDescarteNoResolvePassaAoChamador)
{
    // The general failure makes the resolve attempt a discard, and that discard is refused as
    // well. This second failure is the one that escapes.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("P", "Em processamento"));
    manager_.Responde("/ManagerAPIWeb/nfce/resolve", "EXCEPTION|EspdManNFCeException|Falha geral");
    manager_.Responde("/ManagerAPIWeb/nfce/descarta", "EXCEPTION|EspdManNFCeException|Sem descarte");
    try {
        janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
        FAIL() << "o descarte recusado deveria passar ao chamador";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao descartar no Manager e-Doc! "))) << e.Message().toStdString();
    }
    // Not set to D: the discard failed first.
    EXPECT_EQ(Cupom(1102, "situacao"), QStringLiteral("P"));
    // The separator is written even though the exception leaves the call.
    EXPECT_TRUE(Fita().endsWith(QStringLiteral("----------------------------------------")));
}

TEST_F(CupomNFCeTest, LinhaDeFalhaDoResolveEmVermelho)
{
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("P", "Em processamento"));
    manager_.Responde("/ManagerAPIWeb/nfce/resolve", "EXCEPTION|EspdManNFCeStandByException|Parado");
    janela_->ResolverNFCe(1102, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
    QTextCursor cursor(fita_.document());
    // Each block break counts as one character both in the plain text and in document positions,
    // so the index found in the text can be used to locate the block. If "Parado" were absent, the
    // index -1 would give an invalid block and the assertion would stop the test.
    const QTextBlock linha = fita_.document()->findBlock(Fita().indexOf(QStringLiteral("Parado")));
    ASSERT_TRUE(linha.isValid());
    // charFormat describes the character before the cursor, so the position must lie inside the
    // line; at its very start the format would not be that of the line's text.
    cursor.setPosition(linha.position() + 4);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

// ---- Resend ----

TEST_F(CupomNFCeTest, ReenviarAutorizadoNoManagerEDigitadoAquiAutoriza)
{
    // Coupon 1101 is in D here and authorised at the manager. The resend copies the authorisation
    // into the row and answers true, with no need for a new document.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("AUTORIZADA", "Autorizado o uso", "100"));
    FonteQueNaoMonta fonte;
    EXPECT_TRUE(janela_->ReenviarNFCe(1101, &fita_, TFormaEmissao{}, QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE,
                                      0, fonte));
    EXPECT_EQ(Cupom(1101, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(Cupom(1101, "numero_protocolo"), QStringLiteral("135240000099999"));
    EXPECT_TRUE(Fita().contains(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a "
                                               "atualização da situação no sistema.")));
    EXPECT_TRUE(Fita().contains(QStringLiteral("Atualização realizada!")));
    // Every line of the resend is also the coupon's last logged line.
    // The stored tape is RTF, as the point of sale reads it.
    QTextDocument fita;
    // The stored value is RTF markup, so it is loaded into a document and compared as plain text;
    // accented words need not appear literally in the markup.
    korva::edoc::rtf::AcrescentaAoDocumento(Cupom(1101, "log_operacao_venda"), fita);
    EXPECT_TRUE(fita.toPlainText().contains(QStringLiteral("Atualização realizada!")));
}

TEST_F(CupomNFCeTest, ReenviarJaAutorizadoNaoEscreve)
{
    // Both sides already agree on A. The protocol is NULL in the seed and stays so, which shows
    // that the row was not rewritten although the reply carried a protocol.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("AUTORIZADA", "Autorizado o uso", "100"));
    FonteQueNaoMonta fonte;
    EXPECT_TRUE(janela_->ReenviarNFCe(1103, &fita_, TFormaEmissao{}, QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE,
                                      0, fonte));
    EXPECT_EQ(Cupom(1103, "numero_protocolo"), QStringLiteral("<null>"));
    EXPECT_FALSE(Fita().contains(QStringLiteral("Atualização realizada!")));
}

TEST_F(CupomNFCeTest, ReenviarDesconhecidoIgnoradoFicaNaoTransmitido)
{
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", "");
    FonteQueNaoMonta fonte;
    EXPECT_FALSE(janela_->ReenviarNFCe(1104, &fita_, TFormaEmissao{}, QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE,
                                       0, fonte));
    EXPECT_EQ(Cupom(1104, "situacao"), QStringLiteral("B"));
    EXPECT_TRUE(Fita().contains(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA")));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
}

// The manager does not know the key: unless the coupon is marked ignored
// ("N") and was ignored (I), the coupon is sent again; one in processing
// goes back to typing first, so the send takes it.
TEST_F(CupomNFCeTest, ReenviarDesconhecidoEnviaDeNovoSalvoOIgnorado)
{
    const struct {
        const char* situacao;
        const char* ignorado;  // nullptr: no mark
        bool autorizado;       // returned and stored A after a new post
    } casos[] = {
        {"P", "N", true}, {"P", "S", true}, {"D", "N", true}, {"I", "S", false}, {"I", nullptr, false},
    };
    // This is the resend test that gets as far as the post, so it scripts the mode configuration
    // and the send route as well.
    manager_.Responde("/ManagerAPIWeb/nfce/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
    manager_.Responde("/ManagerAPIWeb/nfce/envia", "OK");
    for (const auto& c : casos) {
        const std::string caso = std::string(c.situacao) + "/" + (c.ignorado ? c.ignorado : "null");
        // The two-argument form of arg substitutes both values in one pass. The quotes travel with
        // the mark, because NULL has to reach the SQL unquoted.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = '%1', situacao_cupom_ignorado = %2 "
                               "WHERE id_cupom = 1102")
                    .arg(QLatin1String(c.situacao),
                         c.ignorado ? QStringLiteral("'%1'").arg(QLatin1String(c.ignorado)) : QStringLiteral("NULL")));
        manager_.LimpaPedidos();
        fita_.clear();
        // The resend's consult finds nothing; the send's consult authorises.
        manager_.RespondeEmSequencia("/ManagerAPIWeb/nfce/consulta",
                                     {"", Consulta("AUTORIZADA", "Autorizado o uso", "100")});
        teste_edoc::FonteCupomTeste fonte;
        // Created anew in every round, so messages from one case are not seen by the next.
        ScriptedDialogs dialogos;
        EXPECT_EQ(janela_->ReenviarNFCe(1102, &fita_, TFormaEmissao{}, QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE,
                                        0, fonte),
                  c.autorizado)
            << caso;
        EXPECT_FALSE(Fita().contains(QStringLiteral("Documento Não encontrado"))) << caso;
        if (c.autorizado) {
            EXPECT_EQ(Cupom(1102, "situacao"), QStringLiteral("A")) << caso;
            // Asserted first: the loop below checks the body of whatever posts it finds and would
            // pass silently if there were none.
            ASSERT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 1) << caso;
            const QString texto = QStringLiteral("Formato=tx2\r\nNumLote=41\r\nINCLUIR\r\nId_cupom=1102\r\nSALVAR");
            EXPECT_EQ(fonte.gravado.join(QStringLiteral("\r\n")), texto) << caso;
            // The body is percent-decoded before comparing, which ties the text sent to the
            // manager to the text the source stored.
            for (const auto& p : manager_.Pedidos())
                if (p.caminho == "/ManagerAPIWeb/nfce/envia")
                    EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(p.corpo)),
                              QStringLiteral("arquivo=") + texto)
                        << caso;
            EXPECT_TRUE(dialogos->Texts().isEmpty()) << caso;
        } else {
            // The send was asked for and refused the coupon not in typing.
            EXPECT_EQ(dialogos->Texts(),
                      QStringList(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o "
                                                 "botão resolver caso tenha NFCe em Processamento.")))
                << caso;
            EXPECT_EQ(Cupom(1102, "situacao"), QStringLiteral("I")) << caso;
            EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0) << caso;
        }
    }
}

TEST_F(CupomNFCeTest, ReenviarCanceladoNoManagerMarcaCancelado)
{
    // The cancellation date is filled and the authorisation date left blank, so a mix-up of the
    // two fields would show in cancelamento_data.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      Consulta("CANCELADA", "Cancelamento homologado", "135", "", "10/05/2024 09:45:00"));
    FonteQueNaoMonta fonte;
    // The coupon is A here and cancelled at the manager. The row is corrected to C, yet the answer
    // is false, because the coupon does not stand authorised. The apostrophe in the user text must
    // not upset the update.
    EXPECT_FALSE(janela_->ReenviarNFCe(1103, &fita_, TFormaEmissao{}, QStringLiteral("O'Brien"), TTipoEnvioNFCe::teNFCE,
                                       0, fonte));
    EXPECT_EQ(Cupom(1103, "situacao"), QStringLiteral("C"));
    EXPECT_EQ(Cupom(1103, "cancelamento_data"), QStringLiteral("2024-05-10 09:45:00"));
    EXPECT_EQ(Cupom(1103, "cancelamento_motivo"), QStringLiteral("Cancelamento da NFCe"));
    // The connection's user, not the caller's text.
    EXPECT_EQ(Cupom(1103, "cancelamento_user"), QStringLiteral("POSTGRES"));
    EXPECT_EQ(Cupom(1103, "situacao_ws_offline"), QStringLiteral("P"));
    EXPECT_TRUE(Fita().contains(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não.")));
}

TEST_F(CupomNFCeTest, ReenviarPendenteComDataAtrasadaLimpaAContingencia)
{
    // Coupon 1102 starts with the contingency flag at 1. The last number in the call, 1 here,
    // marks the resend as pending; with it, a reply about a late issue time clears the flag.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("P", "Em processamento", "105"));
    manager_.Responde("/ManagerAPIWeb/nfce/resolve", "Rejeição: Data-Hora de Emissão atrasada");
    FonteQueNaoMonta fonte;
    EXPECT_FALSE(janela_->ReenviarNFCe(1102, &fita_, TFormaEmissao{}, QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE,
                                       1, fonte));
    EXPECT_EQ(Cupom(1102, "resolver_contingencia_offline"), QStringLiteral("0"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/resolve"), 1);
}

TEST_F(CupomNFCeTest, ReenviarSemPendenciaMantemAContingencia)
{
    // The same coupon and replies as above, but with 0 in the call: the flag must survive. The two
    // tests together isolate that argument.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("P", "Em processamento", "105"));
    manager_.Responde("/ManagerAPIWeb/nfce/resolve", "Rejeição: Data-Hora de Emissão atrasada");
    FonteQueNaoMonta fonte;
    janela_->ReenviarNFCe(1102, &fita_, TFormaEmissao{}, QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE, 0, fonte);
    EXPECT_EQ(Cupom(1102, "resolver_contingencia_offline"), QStringLiteral("1"));
}

TEST_F(CupomNFCeTest, ReenviarOutraSituacaoRespondePelaExcecao)
{
    FonteQueNaoMonta fonte;
    // For a situation without handling of its own, the answer depends on the reason text: an
    // ordinary text gives true, and one naming the manager's exception gives false. The situation
    // and code are equal in both replies.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("DENEGADA", "Uso denegado", "301"));
    EXPECT_TRUE(janela_->ReenviarNFCe(1101, &fita_, TFormaEmissao{}, QString(), TTipoEnvioNFCe::teNFCE, 0, fonte));
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("DENEGADA", "EspdManNFCeException", "301"));
    EXPECT_FALSE(janela_->ReenviarNFCe(1101, &fita_, TFormaEmissao{}, QString(), TTipoEnvioNFCe::teNFCE, 0, fonte));
    // Nothing is written for it.
    EXPECT_EQ(Cupom(1101, "situacao"), QStringLiteral("D"));
}

TEST_F(CupomNFCeTest, ReenviarSemChaveNaoPerguntaNada)
{
    FonteQueNaoMonta fonte;
    // Coupon 1105 exists without a key and 7777 does not exist. Both end in false before the
    // network is used.
    EXPECT_FALSE(janela_->ReenviarNFCe(1105, &fita_, TFormaEmissao{}, QString(), TTipoEnvioNFCe::teNFCE, 0, fonte));
    EXPECT_FALSE(janela_->ReenviarNFCe(7777, &fita_, TFormaEmissao{}, QString(), TTipoEnvioNFCe::teNFCE, 0, fonte));
    EXPECT_TRUE(manager_.Pedidos().empty());
}

// ---- Consult and discard ----

TEST_F(CupomNFCeTest, ConsultarSoInformaENaoEscreve)
{
    // The manager reports A while the row is D. Unlike the resend, a plain consult leaves that
    // difference alone and does not log to the row either.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", Consulta("AUTORIZADA", "Autorizado fora do prazo", "150"));
    const TRetornoManager r = janela_->ConsultarNFCe(1101, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Autorizada"));
    // Code 150 adds the late-authorisation wording to the common text; the manager's own reason is
    // not shown verbatim.
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo"));
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("4"));
    EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<nfeProc/>"));
    EXPECT_EQ(Cupom(1101, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(Cupom(1101, "log_operacao_venda"), QStringLiteral("<null>"));
    // The whole tape is compared, so the order of the lines and their indentation, three spaces
    // for steps and six for details, are part of the contract.
    EXPECT_EQ(Fita(), QStringLiteral("   ----------------------------------------\n   Consultando NFCe...\n      Aguardando "
                                     "retorno da SEFAZ...\n      Autorizado o uso da NFCe, Autorização Fora Do Prazo\n"
                                     "   Término da Consulta.\n   ----------------------------------------"));
}

TEST_F(CupomNFCeTest, ConsultaCurtaPreencheOQueTem)
{
    // Three of the thirteen fields arrive. The reader must stop at the end of the reply and leave
    // the others empty. The null tape shows that output is optional here.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", "P1|" + kChave.toStdString() + "|204");
    const TRetornoManager r = janela_->ConsultarNFCe(1101, kChave, nullptr, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r.protocolo, QStringLiteral("P1"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("204"));
    EXPECT_EQ(r.situacao, QString());
    EXPECT_EQ(r.xmlDestinatario, QString());
}

TEST_F(CupomNFCeTest, DescartarPostaAChaveERegistraAResposta)
{
    // Uses the successful reply scripted in SetUp for the nfe route; the nfce route is then made
    // to fail.
    janela_->DescartarNFCe(1101, kChave, &fita_, TTipoEnvioNFCe::TeNFE);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/descarta"), 1);
    EXPECT_TRUE(Fita().contains(QStringLiteral("Descartando NFe...")));
    EXPECT_TRUE(Fita().contains(QStringLiteral("OK descartado")));
    manager_.Responde("/ManagerAPIWeb/nfce/descarta", "EXCEPTION|EspdManNFCeException|Documento autorizado");
    try {
        janela_->DescartarNFCe(1101, kChave, &fita_, TTipoEnvioNFCe::teNFCE);
        FAIL();
    } catch (const platform::Exception& e) {
        // The leading word EXCEPTION is removed and the class and message are joined by a space.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Problemas ao descartar no Manager e-Doc! EspdManNFCeException Documento autorizado"));
    }
}

// ---- Status and modes ----

TEST_F(CupomNFCeTest, StatusDaNFCeLidoELogado)
{
    // AMBIENTE is closed by ";" here, while the NF-e replies in the next test use "|"; both have
    // to be read. FSDA gives mode 1.
    manager_.Responde("/ManagerAPIWeb/nfce/status",
                      "AMBIENTE=Homologação;MODOATUAL=FSDA;NORMAL=sim;SCAN=XXXXInativo;NORMAL=YYYYEm operação;[Estatística]");
    const korva::edoc::TStatusNFCe s = janela_->ConsultarStatusNFCe(&fita_);
    EXPECT_EQ(s.Ambiente, QStringLiteral("Homologação"));
    EXPECT_EQ(s.Modo, 1);
    EXPECT_TRUE(Fita().startsWith(QStringLiteral("   Consultando Status do Serviço...")));
    // An HTTP error is raised as an exception and is not returned as an empty status.
    manager_.Responde("/ManagerAPIWeb/nfce/status", korva::test::RespostaRoteirizada{"fora", "text/plain", 500});
    EXPECT_THROW(janela_->ConsultarStatusNFCe(&fita_), platform::Exception);
}

TEST_F(CupomNFCeTest, StatusDaNFeComCertificadoVencidoFicaVazio)
{
    // The reply still carries AMBIENTE and MODOATUAL=FSDA, but the expired certificate takes
    // priority and the record stays blank, with mode 0 and not 1.
    manager_.Responde("/ManagerAPIWeb/nfe/status", "CERTIFICADO VENCIDO EM 01/01/2024 AMBIENTE=P MODOATUAL=FSDA SCAN=");
    const korva::edoc::TStatusNFCe s = janela_->ConsultarStatusNFe(&fita_);
    EXPECT_EQ(s.Modo, 0);
    EXPECT_EQ(s.Ambiente, QString());
    EXPECT_EQ(janela_->ConsultarStatusNFeParametros(), QString());
    manager_.Responde("/ManagerAPIWeb/nfe/status", "AMBIENTE=P|MODOATUAL=SVCRS|SCAN=");
    // The numbering here differs from LeStatusNFe, where SVCRS is at position 2; the two values
    // must not be exchanged.
    EXPECT_EQ(janela_->ConsultarStatusNFe(&fita_).Modo, 5);
    manager_.Responde("/ManagerAPIWeb/nfe/status", "EXCEPTION|EspdManException|Sem status");
    EXPECT_THROW(janela_->ConsultarStatusNFe(&fita_), platform::Exception);
}

TEST_F(CupomNFCeTest, ManagerAtivo)
{
    manager_.Responde("/ManagerAPIWeb/nfce/modo", "Modo=Normal");
    EXPECT_TRUE(janela_->verificarManagerAtivoNFCe());
    // The word is in mixed case here and upper case elsewhere, so the check cannot depend on case.
    manager_.Responde("/ManagerAPIWeb/nfce/modo", "Exception|EspdManException|parado");
    EXPECT_FALSE(janela_->verificarManagerAtivoNFCe());
    // With the manager stopped the connection itself fails, and the answer is still false instead
    // of an exception.
    manager_.Para();
    EXPECT_FALSE(janela_->verificarManagerAtivoNFCe());
}

TEST_F(CupomNFCeTest, ConfiguracaoDoModoVoltaComoVeio)
{
    // Different replies on the two routes show that each method asks its own one and hands the
    // text back unparsed.
    manager_.Responde("/ManagerAPIWeb/nfce/modo?GetConfig=1", "NumeroAutomatico=0");
    manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "NumeroAutomatico=1");
    EXPECT_EQ(janela_->ConsultaFormaEmissaoNFCE(), QStringLiteral("NumeroAutomatico=0"));
    EXPECT_EQ(janela_->ConsultaFormaEmissaoNFE(), QStringLiteral("NumeroAutomatico=1"));
}

TEST_F(CupomNFCeTest, TrocaDeModoDaNFCe)
{
    manager_.Responde("/ManagerAPIWeb/nfce/modo", "OK");
    // The issue type is translated before it is sent: 5 becomes FSDA and 9 becomes 10, while 1
    // passes as it is. Type 2 has no translation and goes out with an empty value.
    for (const auto& [modo, valor] : std::vector<std::pair<const char*, std::string>>{
             {"1", "modo=1"}, {"5", "modo=FSDA"}, {"9", "modo=10"}, {"2", "modo="}}) {
        manager_.LimpaPedidos();
        ScriptedDialogs dialogos;
        janela_->SetarModoManagerNFCe(QString::fromLatin1(modo));
        // Guards the call to front() in the next line and also proves that a change costs a single
        // request.
        ASSERT_EQ(manager_.Pedidos().size(), 1u) << modo;
        EXPECT_EQ(manager_.Pedidos().front().consulta, valor) << modo;
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << modo;
    }
    manager_.Responde("/ManagerAPIWeb/nfce/modo", "EXCEPTION|EspdManException|Modo recusado");
    ScriptedDialogs dialogos;
    // The refusal is shown in a dialog and does not throw, so the caller gets no signal of it.
    EXPECT_NO_THROW(janela_->SetarModoManagerNFCe(QStringLiteral("5")));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Problemas ao alterar Modo!\rEspdManException Modo recusado")});
}

TEST_F(CupomNFCeTest, TrocaDeModoDaNFeSoDizSucessoSemExcecao)
{
    manager_.Responde("/ManagerAPIWeb/nfe/modo", "OK");
    {
        // The inner blocks limit each set of captured dialogs to one call.
        ScriptedDialogs dialogos;
        janela_->AlterarModoNFeParametros(QStringLiteral("FS-DA"));
        // The displayed name loses its hyphen for the service. The parameter is written "Modo"
        // here but "modo" on the NFC-e route.
        EXPECT_EQ(manager_.Pedidos().back().consulta, "Modo=FSDA");
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r")});
    }
    {
        ScriptedDialogs dialogos;
        janela_->AlterarModoNFeParametros(QStringLiteral("Normal"));
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Modo de Emissão alterado com sucesso para Normal")});
    }
    manager_.Responde("/ManagerAPIWeb/nfe/modo", "EXCEPTION|EspdManException|Modo recusado");
    {
        ScriptedDialogs dialogos;
        janela_->AlterarModoNFeParametros(QStringLiteral("EPEC"));
        // No success message may appear beside the problem, hence the comparison with a list of
        // exactly one text.
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Problemas ao alterar Modo!\rEspdManException Modo recusado")});
    }
    // An empty mode is ignored without a request.
    manager_.LimpaPedidos();
    janela_->AlterarModoNFeParametros(QString());
    EXPECT_TRUE(manager_.Pedidos().empty());
}

// ---- PDVs ----

TEST_F(CupomNFCeTest, TipoEmissaoDosPDVsAtivosDaEmpresa)
{
    // PDVs 1 to 4 change, the offline one included, and PDV 2 has its older date and reason
    // replaced. PDV 5 is inactive and 9 belongs to company 2, so they keep type 1. The apostrophe
    // in the reason must be stored unchanged.
    janela_->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcBDE, 1, QStringLiteral("Queda d'água na SEFAZ"),
                                      QDateTime(QDate(2024, 5, 10), QTime(9, 15, 30)));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_pdv || ':' || tipo_emissao || ':' || "
                                   "coalesce(contingencia_data::text, '-') || ':' || coalesce(contingencia_motivo, '-'), "
                                   "' ' ORDER BY sequencial_pdv) FROM korva_pdv.pdv")),
              QStringLiteral("1:9:2024-05-10 09:15:30:Queda d'água na SEFAZ 2:9:2024-05-10 09:15:30:Queda d'água na SEFAZ "
                             "3:9:2024-05-10 09:15:30:Queda d'água na SEFAZ 4:9:2024-05-10 09:15:30:Queda d'água na SEFAZ "
                             "5:1:-:- 9:1:-:-"));
    // Back to normal: date 0 clears the contingency date.
    janela_->AtualizarTipoEmissaoPDVs(QStringLiteral("1"), TTipoConexao::tcBDE, 1, QString(),
                                      QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // Four rows are PDVs 1 to 4; PDV 5 also has type 1 and no date, but the filter on ativo leaves
    // it out.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pdv.pdv WHERE codigo_empresa = 1 AND ativo = 1 "
                                   "AND contingencia_data IS NULL AND tipo_emissao = '1'")),
              QStringLiteral("4"));
}

TEST_F(CupomNFCeTest, FalhaNoMeioDaAtualizacaoDosPDVsNaoGravaNada)
{
    // The failure is tied to PDV 3, in the middle of the four to be updated. A count of zero means
    // that the others are undone with it, so the update is one unit.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_pdv.pdv"), QStringLiteral("NEW.sequencial_pdv = 3"));
    EXPECT_THROW(janela_->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcBDE, 1, QStringLiteral("x"),
                                                   QDateTime(QDate(2024, 5, 10), QTime(9, 0))),
                 std::exception);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pdv.pdv WHERE tipo_emissao = '9'")), QStringLiteral("0"));
}

TEST_F(CupomNFCeTest, LogDoTipoEmissaoPorPDVOnline)
{
    // One row per active online PDV of the company, so 4, 5 and 9 get none. The first argument
    // names the PDV that made the change: its row has the bare reason, while those of 2 and 3 are
    // prefixed with its number. PDV 2 has a contingency date, which becomes the date of its row.
    janela_->InserirLogTipoEmissao(1, 9, 42, 1, QStringLiteral("Sem internet 'geral'"), QStringLiteral("CAIXA1"),
                                   QStringLiteral("OFFLINE"), TTipoConexao::tcBDE);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_pdv || '|' || data || '|' || motivo || '|' || tipo_emissao "
                                   "|| '|' || usuario || '|' || id_usuario || '|' || contingencia_forma, E'\\n' "
                                   "ORDER BY sequencial_pdv) FROM korva_pdv.pdv_log_tipo_emissao")),
              QStringLiteral("1|2024-05-10 10:00:00|Sem internet 'geral'|9|CAIXA1|42|OFFLINE\n"
                             "2|2024-05-09 08:00:00|Tipo Emissão Alterado pelo PDV:  1 Motivo: Sem internet 'geral'|9|"
                             "CAIXA1|42|OFFLINE\n"
                             "3|2024-05-10 10:00:00|Tipo Emissão Alterado pelo PDV:  1 Motivo: Sem internet 'geral'|9|"
                             "CAIXA1|42|OFFLINE"));
    // The ids come from the sequence: a second change adds three new ones.
    janela_->InserirLogTipoEmissao(2, 1, 42, 1, QStringLiteral("Volta"), QStringLiteral("CAIXA2"), QString(),
                                   TTipoConexao::tcBDE);
    // Counting distinct ids also catches a reused one: two changes of three rows must give six.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(DISTINCT id_pdv_log_tipo_emissao) FROM korva_pdv.pdv_log_tipo_emissao")),
              QStringLiteral("6"));
}

TEST_F(CupomNFCeTest, FalhaNoMeioDoLogNaoGravaNenhumaLinha)
{
    // The second insert is refused after the first has gone in, so the final count of zero shows
    // that the first was rolled back.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_pdv.pdv_log_tipo_emissao"),
                                     korva::test::NaEnesimaLinha(2));
    try {
        janela_->InserirLogTipoEmissao(1, 9, 42, 1, QStringLiteral("x"), QStringLiteral("CAIXA1"), QString(),
                                       TTipoConexao::tcBDE);
        FAIL() << "a segunda linha deveria ser recusada";
    } catch (const std::exception& e) {
        // The database's own message must remain readable in the error that reaches the caller.
        EXPECT_TRUE(korva::edoc::TextoDoErro(e).contains(falha.Mensagem()));
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pdv.pdv_log_tipo_emissao")), QStringLiteral("0"));
}

TEST_F(CupomNFCeTest, PDVsPelaConexaoDoCupom)
{
    // A second connection to the test database stands in for the coupon one. tcDBE selects it
    // through ConexaoCupom, where the tests above use tcBDE.
    platform::db::Database cupom(QStringLiteral("Cupom"));
    cupom.SetHandle(korva::test::Connect());
    janela_->ConexaoCupom = &cupom;
    janela_->AtualizarTipoEmissaoPDVs(QStringLiteral("5"), TTipoConexao::tcDBE, 1, QStringLiteral("FS-DA"),
                                      QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    janela_->InserirLogTipoEmissao(3, 5, 1, 1, QStringLiteral("FS-DA"), QStringLiteral("CAIXA3"), QStringLiteral("FSDA"),
                                   TTipoConexao::tcDBE);
    // The window lives until TearDown but this Database is local, so the pointer is cleared before
    // it can dangle.
    janela_->ConexaoCupom = nullptr;
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pdv.pdv WHERE tipo_emissao = '5'")), QStringLiteral("4"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pdv.pdv_log_tipo_emissao")), QStringLiteral("3"));
    // The test opened this connection through SetHandle and closes it itself, after the last use.
    PQfinish(cupom.Handle());
}

TEST_F(CupomNFCeTest, MotivosDeContingenciaDaEmpresa)
{
    // The existing item shows that loading appends and does not clear: 1 + 2 reasons make 3,
    // because the blank piece in the stored text is dropped. No entry is left selected, so the
    // user has to pick one.
    QComboBox combo;
    combo.addItem(QStringLiteral("Já estava"));
    // The company is taken from this field and not from an argument, so it has to be set before
    // loading.
    janela_->EmpresaCupom = 1;
    janela_->CarregarMotivosContingenciaNFCe(&combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Queda da SEFAZ"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Sem internet"));
    EXPECT_EQ(combo.currentIndex(), -1);
}

// ---- The session the point of sale opens ----

TEST_F(CupomNFCeTest, SessaoDoPDVPelaConexaoDoCupom)
{
    // Repeats the PDV operations through the session interface, which receives its connection at
    // creation and therefore takes no connection type in its calls.
    platform::db::Database conexao(QStringLiteral("CupomPDV"));
    conexao.SetHandle(korva::test::Connect());
    {
        // The inner block ends the session before PQfinish closes the connection it uses.
        const auto sessao = korva::edoc::CriaResolucaoCupomPDV(&conexao);
        sessao->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), 1, QStringLiteral("Sem internet"),
                                         QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        sessao->InserirLogTipoEmissao(2, 9, 7, 1, QStringLiteral("Sem internet"), QStringLiteral("CAIXA2"),
                                      QStringLiteral("OFFLINE"));
        QComboBox combo;
        sessao->CarregarMotivosContingenciaNFCe(&combo, 1);
        // The combo starts empty here, so the count is the two reasons alone. The company is
        // passed as an argument instead of being set on a window.
        EXPECT_EQ(combo.count(), 2);
        // A coupon without key is answered at once, with no request.
        EXPECT_FALSE(sessao->ReenviarNFCe(1105, &fita_, {}, QStringLiteral("CAIXA2"), korva::edoc::DocumentoCupom::NFCe, 0));
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pdv.pdv WHERE tipo_emissao = '9'")), QStringLiteral("4"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT motivo FROM korva_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 2")),
              QStringLiteral("Sem internet"));
    // The PDV changes, the reasons and the coupon without key all work without contacting the
    // manager.
    EXPECT_TRUE(manager_.Pedidos().empty());
    PQfinish(conexao.Handle());
}

}  // namespace
