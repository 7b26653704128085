// What the e-document window does around a load's send: the carriers'
// notices, the customers' expedition files, the trips and the credit service,
// through the real window on its own database.
#include "tests/edocs/EDocFixture.h"

#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/integrations/api/MonitoramentoViagens.h"
#include "src/integrations/api/RemessaSafeTrace.h"
#include "src/integrations/api/ViagemMonitoramentoSoap.h"
#include "src/integrations/api/WebhookReclassificacao.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include <QPushButton>
#include "tests/support/FalhaInjetada.h"

#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

using namespace platform::ui;

namespace {

// The trip-monitoring window as the send uses it: every load list it was
// given, its answer set by the test.
class MonitoramentoFalso : public korva::integracoes::ServicoMonitoramentoViagens {
public:
    // Keeps a reference to the service that made it, which must outlive it. What was sent is noted
    // in the service, because the window may be gone by the time the test looks.
    struct Janela : korva::integracoes::JanelaMonitoramentoViagens {
        explicit Janela(MonitoramentoFalso& d) : dono(d) {}
        void SetCodigoEmpresa(double) override {}
        void SetSequencialRomaneio(double r) override { romaneio = r; }
        void SetForm(const QString&) override {}
        void FormShow() override {}
        void btn_EnviaClick() override
        {
            // Noted before the raise, so a load whose step fails still counts as tried.
            dono.enviados.push_back(romaneio);
            if (romaneio == dono.falhaEm)
                throw platform::Exception(QStringLiteral("Servidor fora do ar"));
        }
        bool vViagemFaturada() const override { return dono.faturada; }
        QString memoRetorno() const override { return dono.retorno; }
        MonitoramentoFalso& dono;
        double romaneio = 0;
    };
    // Registers itself for as long as the object lives, so the service must be declared before the
    // call under test. The destructor registers null again, which keeps a dead object from being
    // reached by a later test.
    MonitoramentoFalso() { korva::integracoes::RegistraServicoMonitoramentoViagens(this); }
    ~MonitoramentoFalso() override { korva::integracoes::RegistraServicoMonitoramentoViagens(nullptr); }
    std::unique_ptr<korva::integracoes::JanelaMonitoramentoViagens> CriaJanela() override
    {
        return std::make_unique<Janela>(*this);
    }
    // Load numbers in the order of the clicks; comparing the whole vector shows skipped loads and
    // repeated ones alike.
    std::vector<double> enviados;
    // The trip's answer, and the load list whose form step raises.
    bool faturada = true;
    QString retorno = QStringLiteral("Viagem 99 registrada");
    // No load has the number -1, so nothing raises until a test names one.
    double falhaEm = -1;
};

// The layout-R monitoring service: the load lists sent and cancelled; an id
// of 0 answers a refusal. Its log lines go to the window's log as they come.
class ViagemSoapFalsa : public korva::integracoes::ServicoViagemMonitoramentoSoap {
public:
    // Registration follows the object's life here too: the destructor takes the service out again,
    // so each test that needs it declares its own.
    ViagemSoapFalsa() { korva::integracoes::RegistraServicoViagemMonitoramentoSoap(this); }
    ~ViagemSoapFalsa() override { korva::integracoes::RegistraServicoViagemMonitoramentoSoap(nullptr); }
    // The hook runs first, then the load is noted, then the call raises or answers. A test can
    // thus act in the middle of a send, and a load that fails still appears in the list.
    korva::integracoes::RetornoViagemSoap EnviaViagemRavex(bool, double romaneio, double) override
    {
        if (aoEnviar)
            aoEnviar();
        enviados.push_back(romaneio);
        if (romaneio == falhaEm)
            throw platform::Exception(QStringLiteral("Tempo esgotado"));
        // The answer's id and text go together: 7, the default, gives "200 - Viagem recebida",
        // while 0 gives the "500" refusal.
        return {{}, {}, id, id > 0 ? QStringLiteral("200 - Viagem recebida") : QStringLiteral("500 - Placa inválida")};
    }
    korva::integracoes::RetornoViagemSoap CancelaViagemRavex(int protocolo, const QString& romaneio, const QString&,
                                                           bool, double) override
    {
        // Written as load and protocol, such as "72/555", so a test sees that the right protocol
        // went with the right load.
        cancelados.push_back(romaneio + u'/' + QString::number(protocolo));
        if (romaneio.toDouble() == falhaEm)
            throw platform::Exception(QStringLiteral("Tempo esgotado"));
        return {{}, {}, idCancelamento, idCancelamento > 0 ? QStringLiteral("200 - Cancelada")
                                                           : QStringLiteral("404 - Viagem desconhecida")};
    }
    // The colour asked for is ignored, so colour checks make sense only for lines the window
    // writes itself.
    void AdicionaLogRavex(QTextEdit* log, const QString& texto, const QColor&) override { log->append(texto); }
    // Empty by default; a test sets it to look at the window, or click in it, while a send is
    // under way.
    std::function<void()> aoEnviar;
    std::vector<double> enviados;
    QStringList cancelados;
    int id = 7;
    // Separate from the send's id, so a cancel can be refused while sends are still accepted: 1
    // answers "200 - Cancelada", 0 answers "404".
    int idCancelamento = 1;
    // The load list whose send or cancel raises.
    double falhaEm = -1;
};

// The traceability remittance: the load lists sent; one of them raises.
class SafeTraceFalsa : public korva::integracoes::RemessaSafeTrace {
public:
    // Must exist before enviarRomaneioSafeTrace() is called, and it withdraws itself at the end of
    // the test's scope.
    SafeTraceFalsa() { korva::integracoes::RegistraRemessaSafeTrace(this); }
    ~SafeTraceFalsa() override { korva::integracoes::RegistraRemessaSafeTrace(nullptr); }
    // Notes the load before it may raise, and fails the test if the window ever calls with the
    // second argument false.
    void EnviaRomaneioSafeTrace(QString&, bool grava, double romaneio, double) override
    {
        enviados.push_back(romaneio);
        EXPECT_TRUE(grava);
        if (romaneio == falhaEm)
            throw platform::Exception(QStringLiteral("Falha no envio do XML. Erro: recusado"));
    }
    void AdicionaLogSafeTrace(QTextEdit* log, const QString& texto, const QColor&) override { log->append(texto); }
    std::vector<double> enviados;
    double falhaEm = -1;
};

// Fills the tables shared by the tests of this file and opens the window on them. The derived
// fixtures call this SetUp first and then add their own rows, so those rows come after the window
// has been created.
class IntegracoesEnvioTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Invoice 1000+g has number 6000+g and order 700+g: g = 21 gives invoice 1021, number
        // 6021, order 721. Carrier 3 of load 44 is marked for mail and carrier 4 of load 45 is
        // not, though both point to entity 31 and text 90. The markers in the texts mix upper and
        // lower case on purpose for the replacement, and entity 30 has one invoicing address
        // twice.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.romaneio, korva_ven.transportadora, korva_ven.entidade, korva_ven.entidade_email, korva.auto_texto,
         korva.processo_notificacao, korva.notificacao, korva.notificacao_anexo, korva_fin.cliente,
         korva_ven.layout_exp_rec_campos, korva_ven.layout_arquivo_exp_rec, korva_ven.pedido, korva_ven.item_pedido,
         korva_ven.item_pedido_lote, korva_ven.produto, korva_fin.tipo_analise_credito,
         korva_ven.supplier_pay_movimento CASCADE;
UPDATE korva_fis.empresa SET mail_faturamento_saida = 'faturamento@frigo.com' WHERE codigo_empresa = 1;
INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES
    (30, 1, 'Mercado Expedição'), (31, 1, 'Transportes Rápidos'), (32, 1, 'Cliente Parado'),
    (40, 1, 'Cliente Recusado'), (41, 1, 'Cliente Aceito');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 31, 'FA', 'frota@rapidos.com'), (2, 31, 'CO', 'dono@rapidos.com'),
    (3, 30, 'FA', 'compras@mercado.com'), (4, 30, 'FA', 'compras@mercado.com'), (5, 30, 'FA', 'cd@mercado.com'),
    (6, 30, 'CO', 'outro@mercado.com');
INSERT INTO korva.processo_notificacao VALUES (5, 'Transportadoras', NULL), (7, 'Expedição', 'expedicao@frigo.com');
INSERT INTO korva.auto_texto VALUES
    (90, 5, 'Romaneio <SEQUENCIAL_ROMANEIO> - <placa_veiculo>',
     E'<Razao_Social_Transportadora>, notas de <razao_social_empresa>:\r\n<LISTA_DADOS_NOTAS>'),
    (91, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.');
UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 91 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, enviar_email_transportadora,
                                      id_auto_texto) VALUES
    (3, 'Transportes Rápidos', 31, 1, 90), (4, 'Transportes Calados', 31, 0, 90);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, placa_veiculo, codigo_empresa) VALUES
    (44, 3, 'ABC1D23', 1), (45, 4, 'XYZ9A88', 1);
-- Load 44: 23 invoices, only the first authorised; load 45: a silent carrier.
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, numero_documento, data_emissao,
                                   chave_acesso)
SELECT 1000 + g, 0, CASE WHEN g = 1 THEN 'A' ELSE 'D' END, 1, 6000 + g, DATE '2024-05-10', 'CHAVE' || g
  FROM generate_series(1, 23) g
UNION ALL SELECT 1030, 0, 'A', 1, 6030, DATE '2024-05-10', 'CHAVE30';
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal,
                                  sequencial_romaneio, sequencial_pedido, peso_bruto, valor_total)
SELECT 1000 + g, 6000 + g, 1, 1000 + g, 44, 700 + g, 12.5, 1500 FROM generate_series(1, 23) g
UNION ALL SELECT 1030, 6030, 1, 1030, 45, 730, 1, 1;
)SQL"));
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base fixture clears up, so its queries do not outlive what
        // they work on.
        delete janela_;
        EDocFixture::TearDown();
    }

    // The selection as the send hands it: the invoices' situation, company,
    // recipient and number.
    std::unique_ptr<platform::db::Query> Selecao(const QString& ids)
    {
        // The caller owns the query and must keep it alive during the send, which takes it by
        // reference.
        auto q = std::make_unique<platform::db::Query>(&Data_Base());
        // The ids are put into the text as they come, so pass a plain list such as "1001, 1030".
        // The order by id fixes the order of the log lines that the tests compare.
        q->SQL().SetText(QStringLiteral("SELECT id_nota_fiscal, situacao, codigo_empresa, id_entidade_destino AS "
                                        "id_entidade_dest, numero_documento FROM korva_nfe.nota_fiscal "
                                        "WHERE id_nota_fiscal IN (%1) ORDER BY id_nota_fiscal")
                             .arg(ids));
        q->Open();
        return q;
    }
    QString Log() const { return janela_->RichProgresso->toPlainText(); }
    // The colour of the first log line that reads so ("" when there is none).
    QString Cor(const QString& linha) const
    {
        // Each append to the log starts a new block, so a block is a line. Only the first
        // fragment's colour is read, which is enough for a line written in one colour. The whole
        // text must match, not a part of it.
        for (QTextBlock b = janela_->RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (b.text() == linha)
                return b.begin().fragment().charFormat().foreground().color().name();
        return QString();
    }
    // Meant for count queries: a result that is not a number would read as 0, just like an empty
    // table.
    int Conta(const QString& sql) { return Valor(sql).toInt(); }

    // Owned by the fixture: created at the end of SetUp and deleted in TearDown, so a test must
    // not delete it.
    TF_eDoc* janela_ = nullptr;
};

// One authorised invoice in the selection is enough to bring in its whole load, the unauthorised
// invoices included. Load 44 has 23, which go out as 10, 10 and 3. Load 45 adds nothing, because
// its carrier is not marked for mail.
TEST_F(IntegracoesEnvioTest, CarrierGetsEveryInvoiceOfTheLoadTenPerMail)
{
    auto selecao = Selecao(QStringLiteral("1001, 1030"));
    janela_->EnviarEmailTransportadora(*selecao);

    // Three mails for the one FA/CO address pair each: 10 + "CONTINUE...", 10 + "CONTINUE...", 3.
    ASSERT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 6);
    // Two of the three parts end with the continuation mark, for two addresses each: 2 x 2 = 4,
    // which leaves two closing mails.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao WHERE mensagem LIKE '%CONTINUE...'")), 4);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(DISTINCT destinatario) FROM korva.notificacao")), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT assunto, '|') FROM korva.notificacao")),
              u"Romaneio 44 - ABC1D23");
    // Picks a closing mail, which holds the last three invoices. It therefore starts at the 21st,
    // order 721 and number 6021, and it repeats the heading with the carrier's and the company's
    // names.
    const QString mensagem = Valor(QStringLiteral(
        "SELECT mensagem FROM korva.notificacao WHERE mensagem NOT LIKE '%CONTINUE...' ORDER BY id_notificacao LIMIT 1"));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Transportes Rápidos, notas de Frigorífico Teste Ltda:\r\n"
                                                   "     Pedido: 721\r\n     Nota: 6021\r\n")))
        << mensagem.toStdString();
    // DISTINCT over the joined columns yields a single string only if all six rows agree in each
    // of them.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT remetente || ' ' || tabela || ' ' || chave || ' ' || "
                                   "codigo_empresa || ' ' || id_processo_notificacao || ' ' || enviado || ' ' || "
                                   "data_criacao, '|') FROM korva.notificacao")),
              u"faturamento@frigo.com KORVA_NFE.NOTA_FISCAL 1030 1 5 0 2024-05-10 00:00:00");
    // Three lines for six notifications: a line stands for one part of the load, not for one
    // address.
    EXPECT_EQ(Log(), QStringLiteral("Enviando e-mail para Transportadora ...\n"
                                    "E-mail do Romaneio (44) enviado para Transportadora (3).\n"
                                    "E-mail do Romaneio (44) enviado para Transportadora (3).\n"
                                    "E-mail do Romaneio (44) enviado para Transportadora (3).\n"
                                    "Envio de email para Transportadora finalizado."));
}

// Three reasons to send nothing, and none of them writes to the log: no authorised invoice, a
// selection that is not open, and a carrier with its flag at 0.
TEST_F(IntegracoesEnvioTest, CarrierNotMarkedOrNoAuthorisedInvoiceGetsNothing)
{
    // No invoice of the selection is authorised: no load is looked at.
    auto digitadas = Selecao(QStringLiteral("1002, 1003"));
    janela_->EnviarEmailTransportadora(*digitadas);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
    EXPECT_EQ(Log(), u"");
    // A send of another family has no NF-e selection open.
    platform::db::Query fechada(&Data_Base());
    EXPECT_NO_THROW(janela_->EnviarEmailTransportadora(fechada));
    EXPECT_NO_THROW(janela_->enviarArquivosExpedicao(fechada));
    // Authorised, but its carrier is not mailed (flag 0): nothing, not even a line.
    auto autorizada = Selecao(QStringLiteral("1030"));
    janela_->EnviarEmailTransportadora(*autorizada);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
    EXPECT_EQ(Log(), u"");
}

TEST_F(IntegracoesEnvioTest, CarrierWithoutTemplateOrAddressIsLoggedAndAFailedInsertGoesOn)
{
    // Moves invoices 1004 to 1023 to load 45, which leaves three in load 44, so that load needs
    // one mail. Carrier 4 is now marked but points to text 999, which was not seeded.
    Executa(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_romaneio = 45 WHERE id_nota_fiscal > 1003 AND "
                           "id_nota_fiscal < 1030; UPDATE korva_ven.transportadora SET enviar_email_transportadora = 1, "
                           "id_auto_texto = 999 WHERE sequencial_transportadora = 4"));
    auto selecao = Selecao(QStringLiteral("1001, 1030"));
    {
        // Inserts into the notification table fail only within this block, so the count below runs
        // undisturbed.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.notificacao"));
        janela_->EnviarEmailTransportadora(*selecao);
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
    EXPECT_TRUE(Log().contains(QStringLiteral("Texto de E-mail da Transportadora (4) não configurado!"))) << Log().toStdString();
    // The error line is followed directly by the closing line: the run ended in the normal way
    // although nothing could be stored.
    EXPECT_TRUE(Log().contains(
        QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário\nEnvio de email")));
    // The line that reports success must come after the insert, not before it.
    EXPECT_FALSE(Log().contains(QStringLiteral("enviado para Transportadora")));
}

// Both addresses in the seed for carriers belong to entity 31. Moving carrier 4 to entity 32
// leaves its template in place and takes away its addresses, so the log must name the address and
// not the text as the missing part.
TEST_F(IntegracoesEnvioTest, CarrierWithoutAnAddressRowIsLoggedAndGetsNoMail)
{
    // Carrier 4 mailed, with its template, but its entity has no address.
    Executa(QStringLiteral("UPDATE korva_ven.transportadora SET enviar_email_transportadora = 1, id_entidade = 32 "
                           "WHERE sequencial_transportadora = 4"));
    auto selecao = Selecao(QStringLiteral("1030"));
    janela_->EnviarEmailTransportadora(*selecao);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
    EXPECT_EQ(Log(), QStringLiteral("Enviando e-mail para Transportadora ...\n"
                                    "Nenhum e-mail da Transportadora (4) configurado!\n"
                                    "Envio de email para Transportadora finalizado."));
}

// Adds four layouts and two customers for the expedition file. Layout 1 can be used, 2 is
// inactive, 3 is not of the expedition kind, and 4 has the lower-case form 'x'. Customer 30 has
// layout 1; customer 32 has layout 2 and does not ask for mail.
class ExpedicaoTest : public IntegracoesEnvioTest {
protected:
    void SetUp() override
    {
        IntegracoesEnvioTest::SetUp();
        // Invoices 2001 and 2002 share order 800, whose two lots become the two lines of the file.
        // The fixed text contains a semicolon, the same character that separates the fields, to
        // see what becomes of it.
        Executa(QStringLiteral(R"SQL(
UPDATE korva_ven.exp_expedicao_campos SET descricao = 'Peso "Líquido"' WHERE campo = 'PESO';
INSERT INTO korva_ven.layout_arquivo_exp_rec VALUES (1, 'Mercado', 1, 1, 'P'), (2, 'Parado', 0, 1, 'P'),
                                                    (3, 'Recepção', 1, 0, 'P'), (4, 'Minúsculo', 1, 1, 'x');
INSERT INTO korva_ven.layout_exp_rec_campos VALUES
    (1, 1, 'NUMERO_NOTA', '000000000', 1), (2, 1, 'DESCRICAO_PRODUTO', 'XXXXXXXXXX', 2),
    (3, 1, 'PESO', '9999,99', 3), (4, 1, 'DATA_PRODUCAO', 'yymm', 4), (5, 1, 'TEXTO_FIXO', 'FRIGO;SP', 5),
    (6, 2, 'NUMERO_NOTA', '000000000', 1), (7, 3, 'NUMERO_NOTA', '000000000', 1), (8, 4, 'NUMERO_NOTA', '0', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec)
VALUES (1, 30, 1, 1), (2, 32, 0, 2);
INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_produto) VALUES (950, 'Picanha', '1001');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (800, 1);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (8001, 800, 950);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, data_producao, peso)
VALUES (1, 8001, 501, DATE '2024-05-10', 12.5), (2, 8001, 502, DATE '2024-04-02', 9.25);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, numero_documento, data_emissao,
                                   id_entidade_destino) VALUES
    (2001, 0, 'A', 1, 7001, DATE '2024-05-10', 30), (2002, 0, 'A', 1, 7002, DATE '2024-05-10', 32);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (2001, 7001, 1, 2001, 800), (2002, 7002, 1, 2002, 800);
)SQL"));
    }
};

// Follows one invoice through layout 1 to the stored notification and its attachment, with a check
// on the addresses, the file name and the bytes.
TEST_F(ExpedicaoTest, FileOfTheLayoutGoesToEachInvoicingAddressOnce)
{
    auto selecao = Selecao(QStringLiteral("2001"));
    janela_->enviarArquivosExpedicao(*selecao);

    EXPECT_EQ(Log(), QStringLiteral("Configurando Layout Da Expedição para envio de email...\n"
                                    "Carregando parâmetros...\n"
                                    "Envio de email com o Layout da Expedição finalizado."));
    // Entity 30 has four address rows. The duplicate is taken once and the 'CO' row is not used,
    // which leaves two notifications.
    ASSERT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(destinatario, ',' ORDER BY destinatario) FROM korva.notificacao")),
              u"cd@mercado.com,compras@mercado.com");
    // The sender comes from process 7, not from the company's invoicing address that the carrier
    // mails use.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT remetente || ' ' || chave || ' ' || tabela || ' ' || "
                                   "id_processo_notificacao || ' ' || data_criacao, '|') FROM korva.notificacao")),
              u"expedicao@frigo.com 2001 KORVA_NFE.NOTA_FISCAL 7 2024-05-10 10:00:00");
    // Joined to the notifications, so an attachment that points to no notification would not be
    // counted.
    ASSERT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao_anexo a JOIN korva.notificacao n "
                                   "ON n.id_notificacao = a.id_notificacao")),
              2);
    // The name is made from the invoice's number, 7001, not from its id, 2001.
    EXPECT_EQ(Valor(QStringLiteral("SELECT DISTINCT nome_arquivo FROM korva.notificacao_anexo")), u"EXPEDICAO_NF7001.txt");
    // Number 7001 is filled up to nine digits and 12.5 gets a decimal comma; "yymm" turns May 2024
    // into 2405. "Picanha" is not padded to its mask's ten places. The semicolon inside the fixed
    // text becomes a space, so it cannot be taken for a field separator, and each line ends in CR
    // LF.
    EXPECT_EQ(Valor(QStringLiteral("SELECT DISTINCT encode(anexo, 'escape') FROM korva.notificacao_anexo")),
              QStringLiteral("000007001;Picanha;12,5;2405;FRIGO SP\r\n000007001;Picanha;9,25;2404;FRIGO SP\r\n"));
}

// Three invoices with three different ends. The layout is checked even for customer 32, who gets
// no mail. Form 'x' passes both layout checks, then produces no file, no closing line and no
// error.
TEST_F(ExpedicaoTest, InactiveOrReceptionLayoutIsLoggedEvenWithoutMailAndLowerCaseFormMakesNothing)
{
    // Entity 41 gets an invoicing address and an order with lots, so layout 4 is the only thing
    // left that can keep invoice 2004 from being mailed.
    Executa(QStringLiteral("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, enviar_arquivo_expedicao_email, "
                           "id_layout_arquivo_exp_rec) VALUES (3, 40, 1, 3), (4, 41, 1, 4); "
                           "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, "
                           "numero_documento, id_entidade_destino) VALUES (2003, 0, 'A', 1, 7003, 40), "
                           "(2004, 0, 'A', 1, 7004, 41); INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, "
                           "id_nota_fiscal, sequencial_pedido) VALUES (2004, 2004, 800); "
                           "INSERT INTO korva_ven.entidade_email VALUES (9, 41, 'FA', 'a@b.com')"));
    auto selecao = Selecao(QStringLiteral("2002, 2003, 2004"));
    janela_->enviarArquivosExpedicao(*selecao);
    // The lines follow the order of the selection: 2002, 2003, 2004. The two refusals name the
    // layout and the entity, so the user knows which preference to correct.
    EXPECT_EQ(Log(), QStringLiteral("Arquivo Expedição não enviado porque o Layout 2 parametrizado nas Preferências do "
                                    "Cliente 32 não está Ativo.\n"
                                    "Arquivo Expedição não enviado porque o Layout 3 parametrizado nas Preferências do "
                                    "Cliente 40 não é do tipo Expedição.\n"
                                    "Configurando Layout Da Expedição para envio de email...\n"
                                    "Carregando parâmetros..."));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
}

// The file's insert is made to fail; the notification it belongs to must not stay behind, or a
// mail would go out without its file.
TEST_F(ExpedicaoTest, AFailedAttachmentLeavesNoNotification)
{
    auto selecao = Selecao(QStringLiteral("2001"));
    QString mensagem;
    {
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva.notificacao_anexo"));
        // The text is copied while the injected failure still exists, because the check comes
        // after it has gone.
        mensagem = falha.Mensagem();
        janela_->enviarArquivosExpedicao(*selecao);
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao_anexo")), 0);
    EXPECT_TRUE(Log().contains(
        QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")))
        << Log().toStdString();
    // The database's own message follows the fixed text, so the cause can be read in the log.
    EXPECT_TRUE(Log().contains(mensagem)) << Log().toStdString();
}

// Takes three obstacles in turn, each of which must be the last word of its run, or at least be
// named in it. The same open selection serves all three calls.
TEST_F(ExpedicaoTest, NoAddressNoDataOrABadMaskIsLoggedAndClearsTheFinalLine)
{
    // The addresses stay away for the rest of the test, so the format and missing-data messages
    // below do not depend on there being anyone to write to.
    Executa(QStringLiteral("DELETE FROM korva_ven.entidade_email WHERE id_entidade = 30"));
    auto selecao = Selecao(QStringLiteral("2001"));
    janela_->enviarArquivosExpedicao(*selecao);
    // endsWith also proves that the closing line is missing.
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, "
                                              "para o recebimento do documento 7001!")))
        << Log().toStdString();

    // Cleared between the runs; otherwise a line left by an earlier run could satisfy a later
    // check.
    janela_->RichProgresso->clear();
    // Fixed width: the text column goes through the number mask, which it cannot take.
    Executa(QStringLiteral("UPDATE korva_ven.layout_exp_rec_campos SET formato = '999' WHERE id_layout_exp_rec_campos = 2; "
                           "UPDATE korva_ven.layout_arquivo_exp_rec SET formato = 'F' WHERE id_layout_arquivo_exp_rec = 1"));
    janela_->enviarArquivosExpedicao(*selecao);
    // The message names the field by its position and its description in the catalogue, then the
    // value that failed: field 2, "Picanha".
    EXPECT_TRUE(Log().contains(QStringLiteral(
        "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo "
        "2 - Descrição do Produto com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo "
        "Expedição/Recepção! \"Picanha\" não é um número válido.")))
        << Log().toStdString();

    janela_->RichProgresso->clear();
    // Without lots the order has no expedition data, which is reported as its own case and not as
    // an empty file.
    Executa(QStringLiteral("DELETE FROM korva_ven.item_pedido_lote"));
    janela_->enviarArquivosExpedicao(*selecao);
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de "
                                              "Expedição por Leitora para envio do Arquivo por E-mail!")));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
}

// The file can be made here, but there is no text to send it with. Nothing may be stored in that
// case, neither a notification nor a file.
TEST_F(ExpedicaoTest, MissingMailTextIsLoggedRedForEachAddressAndDropsTheFinalLine)
{
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = NULL WHERE codigo_empresa = 1"));
    auto selecao = Selecao(QStringLiteral("2001"));
    janela_->enviarArquivosExpedicao(*selecao);
    // Kept in one variable because it is compared three ways: as a whole log, as a coloured line
    // and as the end of a second run.
    const QString falta = QStringLiteral(
        "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, "
        "verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
    // One line per invoicing address; the data were found, yet no closing line.
    EXPECT_EQ(Log(), QStringLiteral("Configurando Layout Da Expedição para envio de email...\nCarregando parâmetros...\n") +
                         falta + u'\n' + falta);
    // Cor() compares whole lines, so this finds the first of the two identical ones.
    EXPECT_EQ(Cor(falta), QStringLiteral("#ff0000"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);

    // A text of another process is no mail text either.
    janela_->RichProgresso->clear();
    // Text 90 exists but belongs to process 5, the carriers' one. The search has to match the
    // process as well as the id.
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 90 WHERE codigo_empresa = 1"));
    janela_->enviarArquivosExpedicao(*selecao);
    EXPECT_TRUE(Log().endsWith(falta)) << Log().toStdString();
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
}

// The order number comes from the load list's open query. The test runs once with that query open
// on load 46 and once with it closed.
TEST_F(ExpedicaoTest, OrderNumberOfTheLoadListPageFillsSubjectAndMessageInAnyCase)
{
    // The load list page shows load 46, whose order is 800.
    Executa(QStringLiteral("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (46, 1); "
                           "UPDATE korva_mat.nota_saida SET sequencial_romaneio = 46 WHERE id_nota_fiscal = 2001; "
                           "UPDATE korva.auto_texto SET assunto = 'Pedido <Numero_Pedido> e <numero_pedido>' "
                           "WHERE id_auto_texto = 91"));
    // List 14 is filled with load numbers and list 1, elsewhere, with invoice ids. Clearing comes
    // first, so loads left from an earlier use do not mix in.
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 46);
    // The query read its list when it was opened, so it has to be closed and opened again to see
    // load 46.
    janela_->Q_Romaneio.Close();
    janela_->Q_Romaneio.Open();
    auto selecao = Selecao(QStringLiteral("2001"));
    janela_->enviarArquivosExpedicao(*selecao);
    ASSERT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 2) << Log().toStdString();
    // Three spellings of the marker, two in the subject and one in the message, all become 800.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT assunto || '|' || mensagem, ',') FROM korva.notificacao")),
              u"Pedido 800 e 800|Segue o arquivo do pedido 800.");

    // No load list page open: the marker gives way to nothing.
    Executa(QStringLiteral("TRUNCATE korva.notificacao, korva.notificacao_anexo CASCADE"));
    // With the query closed the mail is still sent. Each marker leaves an empty place, which
    // accounts for the two spaces in the expected subject.
    janela_->Q_Romaneio.Close();
    janela_->enviarArquivosExpedicao(*selecao);
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT assunto || '|' || mensagem, ',') FROM korva.notificacao")),
              u"Pedido  e |Segue o arquivo do pedido .");
}

// Each invoice's mail names its own order, whatever row of the page is current.
TEST_F(ExpedicaoTest, EachInvoicesMailNamesItsOwnOrder)
{
    // Two invoices for the same customer in the same load but from different orders, 800 and 801.
    // A number taken from whichever row is current would give both mails the same order.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (46, 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (801, 1);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (8011, 801, 950);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, data_producao, peso)
VALUES (3, 8011, 601, DATE '2024-05-10', 7.5);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, codigo_empresa, numero_documento, data_emissao,
                                   id_entidade_destino) VALUES (2003, 0, 'A', 1, 7003, DATE '2024-05-10', 30);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido,
                                  sequencial_romaneio) VALUES (2003, 7003, 1, 2003, 801, 46);
UPDATE korva_mat.nota_saida SET sequencial_romaneio = 46 WHERE id_nota_fiscal = 2001;
UPDATE korva.auto_texto SET assunto = 'Pedido <NUMERO_PEDIDO>' WHERE id_auto_texto = 91;
)SQL"));
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 46);
    janela_->Q_Romaneio.Close();
    janela_->Q_Romaneio.Open();
    // Moves the page to its last row, so a number taken simply from the current row would be wrong
    // for one of the two invoices.
    janela_->Q_Romaneio.Last();
    // Kept to show that the send puts the page back on the row the user was on.
    const QString atual = janela_->Q_Romaneio.FieldByName("ID_NOTA_FISCAL")->AsString();
    auto selecao = Selecao(QStringLiteral("2001, 2003"));
    janela_->enviarArquivosExpedicao(*selecao);
    // Two addresses for each invoice make four notifications; DISTINCT folds them into one entry
    // per invoice.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(DISTINCT chave || ':' || assunto, ',') FROM korva.notificacao")),
              u"2001:Pedido 800,2003:Pedido 801")
        << Log().toStdString();
    EXPECT_EQ(janela_->Q_Romaneio.FieldByName("ID_NOTA_FISCAL")->AsString(), atual);
}

TEST_F(ExpedicaoTest, ACatalogueFieldTheViewLacksIsRefusedNotSpliced)
{
    // The new field has a catalogue entry and a place in layout 1, so it gets as far as a normal
    // field would. Its name is no column of the expedition data, and the run must stop on that
    // with a line that names it.
    Executa(QStringLiteral(R"SQL(INSERT INTO korva_ven.exp_expedicao_campos VALUES ('1 FROM pg_user --', 'Injetado', 0);
INSERT INTO korva_ven.layout_exp_rec_campos VALUES (9, 1, '1 FROM pg_user --', 'XXX', 6))SQL"));
    auto selecao = Selecao(QStringLiteral("2001"));
    janela_->enviarArquivosExpedicao(*selecao);
    EXPECT_TRUE(Log().contains(QStringLiteral("O campo 1 FROM pg_user -- do Layout não existe nos dados da Expedição.")))
        << Log().toStdString();
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
}

// Sets up the credit service with one customer it refuses and one it accepts. The tests then look
// at what the window does with each answer for invoicing, boletos, pre-authorisation and
// cancellation.
class SupplierPayTest : public IntegracoesEnvioTest {
protected:
    void SetUp() override
    {
        IntegracoesEnvioTest::SetUp();
        // The text in supplier_pay_recusa makes the service refuse that customer with that text;
        // NULL lets it through. Invoice 3001 is therefore refused and 3002 accepted. Invoice 3003
        // has the accepting customer but is in 'D', so only its state can hold it back.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.tipo_analise_credito VALUES (1, 'Supplier Pay', 2, 0);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, id_tipo_analise_credito, supplier_pay_recusa) VALUES
    (10, 40, 1, 'Crédito recusado pelo Supplier Pay'), (11, 41, 1, NULL);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, especie,
                                   numero_documento, id_entidade_destino) VALUES
    (3001, 0, 'A', 1, 1, 'NFE', 8001, 40), (3002, 0, 'A', 1, 1, 'NFE', 8002, 41), (3003, 0, 'D', 1, 1, 'NFE', 8003, 41);
)SQL"));
        // List 1 holds the invoices the window works on. It is emptied first, because ids from
        // another test would add lines to the log.
        korva::LimpaClausulaIn(1);
        for (int id : {3001, 3002, 3003})
            korva::InsereClausulaIn(1, id);
    }
};

// The refusal of 3001 is logged and moves that invoice from A to P; 3002 is still sent. Invoice
// 3003 is not tried, so it has neither a log line nor a movement.
TEST_F(SupplierPayTest, AFailedInvoicingPutsThatInvoiceInProcessingAndTheLoopGoesOn)
{
    janela_->enviarFaturamentoSupplierPay();
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_nota_fiscal || situacao, ',' ORDER BY id_nota_fiscal) "
                                   "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal > 3000")),
              u"3001P,3002A,3003D");
    // A movement is written only for an accepted call, so the refused invoice leaves no row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_nota_fiscal || operacao, ',') FROM korva_ven.supplier_pay_movimento")),
              u"3002FATURAMENTO");
    EXPECT_EQ(Log(), QStringLiteral("Supplier Pay - Enviando Faturamento ...NFE 8001\n"
                                    "Crédito recusado pelo Supplier Pay\n"
                                    "Supplier Pay - Enviando Faturamento ...NFE 8002\n"
                                    "Supplier Pay - Faturamento OK"));
}

// Joins two rules: a refused pre-authorisation raises instead of being logged, and a cancellation
// is asked for only if the invoice went through the service.
TEST_F(SupplierPayTest, PreAuthorisationRaisesAndCancellationOnlyForTheServicesInvoice)
{
    // Invoice 3001 comes first and is refused, so the run ends before 3002 could write a movement.
    EXPECT_THROW(janela_->validarPreAutorizacoesSupplierPay(), std::exception);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_ven.supplier_pay_movimento")), 0);
    janela_->RichProgresso->clear();

    // Gives 3002 what a cancellation needs: an order with the service's transaction code, the
    // state 'C' and a cancellation date.
    Executa(QStringLiteral("INSERT INTO korva_ven.pedido (sequencial_pedido, supplier_codigo_transacao) VALUES (900, 'TX1'); "
                           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) "
                           "VALUES (3002, 3002, 900); UPDATE korva_nfe.nota_fiscal SET situacao = 'C', "
                           "data_cancelamento = DATE '2024-05-10' WHERE id_nota_fiscal = 3002"));
    // Invoice 3003 has no order with a transaction code, so the call returns before it even writes
    // its opening line.
    janela_->cancelarFaturamentoSupplierPay(3003);
    EXPECT_EQ(Log(), u"");
    janela_->cancelarFaturamentoSupplierPay(3002);
    EXPECT_EQ(Log(), QStringLiteral("Supplier Pay - Solicitando Cancelamento ...\nSupplier Pay - Cancelamento Ok"));
    // The moment of the service's cancellation is stored on the invoice; that is what makes the
    // second call below do nothing.
    EXPECT_EQ(Valor(QStringLiteral("SELECT supplier_pay_data_cancelada FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 3002")),
              u"2024-05-10 10:00:00");
    // Done once: the invoice no longer qualifies.
    janela_->RichProgresso->clear();
    janela_->cancelarFaturamentoSupplierPay(3002);
    EXPECT_EQ(Log(), u"");
}

// Like the invoicing, this logs a refusal and goes on to the next invoice, but it does not touch
// the state of the one refused. Invoice 3003 is in 'D' and is not asked for.
TEST_F(SupplierPayTest, BoletosAreAskedForTheAuthorisedAndARefusalIsLoggedRedWithoutStoppingTheLoop)
{
    janela_->solicitarBoletosSupplierPay();
    EXPECT_EQ(Log(), QStringLiteral("Supplier Pay - Solicitando Boletos ...NFE 8001\n"
                                    "Crédito recusado pelo Supplier Pay\n"
                                    "Supplier Pay - Solicitando Boletos ...NFE 8002\n"
                                    "Supplier Pay - Boletos Ok"));
    // Looks for the service's own text as a line of its own, so the refusal must not be joined to
    // the line before it.
    EXPECT_EQ(Cor(QStringLiteral("Crédito recusado pelo Supplier Pay")), QStringLiteral("#ff0000"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_nota_fiscal || operacao, ',') FROM korva_ven.supplier_pay_movimento")),
              u"3002BOLETOS");
    // A refused boleto leaves the invoice as it was.
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")), u"A");
}

// Shows which states count as authorised. 'A' passes for both forms of issue. 'P' passes only for
// form 5 with the switch of the analysis type at 1, and 'D' is refused even then.
TEST_F(SupplierPayTest, AuthorisedFilterTakesFsdaInvoicesByTheAnalysisTypesSwitch)
{
    struct Caso {
        int formaEmissao;
        int envioFsda;
        const char* situacao;
        bool enviada;
    };
    // The fourth and fifth cases differ only in the switch: form 5 in state 'P' is left out at 0
    // and sent at 1. The second case has the switch on with form 1 and shows that the switch alone
    // is not enough.
    const Caso casos[] = {
        {1, 0, "A", true},  {1, 1, "P", false}, {5, 0, "A", true},  {5, 0, "P", false},
        {5, 1, "P", true},  {5, 1, "A", true},  {5, 1, "D", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "forma " << c.formaEmissao << " FS-DA " << c.envioFsda << " " << c.situacao);
        // The movements are emptied on each pass, so the count below can be only this case's
        // result. The analysis type is updated without a filter, since there is a single row.
        Executa(QStringLiteral("TRUNCATE korva_ven.supplier_pay_movimento; "
                               "UPDATE korva_fin.tipo_analise_credito SET supplier_envio_nfe_fsda = %1; "
                               "UPDATE korva_nfe.nota_fiscal SET forma_emissao = %2, situacao = '%3' "
                               "WHERE id_nota_fiscal = 3002")
                    .arg(c.envioFsda)
                    .arg(c.formaEmissao)
                    .arg(QLatin1String(c.situacao)));
        janela_->solicitarBoletosSupplierPay();
        // Filtered to 3002, because invoices 3001 and 3003 are in the list as well and are not
        // what the case varies.
        EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_ven.supplier_pay_movimento WHERE id_nota_fiscal = 3002")),
                  c.enviada ? 1 : 0);
    }
    // The pre-authorisation takes every invoice of the service, whatever its state.
    Executa(QStringLiteral("TRUNCATE korva_ven.supplier_pay_movimento; UPDATE korva_fin.cliente SET supplier_pay_recusa = NULL"));
    // The last case left 3002 in 'D', and 3003 has been in 'D' from the start, yet both are
    // revalidated. The refusal had to be lifted first, or the run would have ended at 3001.
    janela_->validarPreAutorizacoesSupplierPay();
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_nota_fiscal || operacao, ',' ORDER BY id_nota_fiscal) "
                                   "FROM korva_ven.supplier_pay_movimento")),
              u"3001REVALIDAR,3002REVALIDAR,3003REVALIDAR");
}

// The customers' answers are swapped here: 3001 passes and 3002 is refused, which shows a run that
// stops halfway.
TEST_F(SupplierPayTest, PreAuthorisationLogsEachOkAndARefusalStopsWithTheServicesText)
{
    Executa(QStringLiteral("UPDATE korva_fin.cliente SET supplier_pay_recusa = NULL WHERE codigo_cliente = 10; "
                           "UPDATE korva_fin.cliente SET supplier_pay_recusa = 'Limite excedido' WHERE codigo_cliente = 11"));
    try {
        janela_->validarPreAutorizacoesSupplierPay();
        // Reached only if nothing was raised; without it the test would pass when the refusal went
        // unnoticed.
        ADD_FAILURE() << "a refusal must raise";
    } catch (const platform::Exception& erro) {
        // The service's text arrives unchanged, with no words added by the window.
        EXPECT_EQ(erro.Message(), QStringLiteral("Limite excedido"));
    }
    // 3001 passed; 3002 refused; 3003 never tried.
    EXPECT_EQ(Log(), QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NFE 8001\n\n"
                                    "Supplier Pay - Pré-Autorizações - Ok\n"
                                    "Supplier Pay - Validando Pré-Autorizações...NFE 8002"));
    // Success is written in dark green, whereas refusals and failures are expected in red
    // elsewhere in these tests.
    EXPECT_EQ(Cor(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok")), QColor(Qt::darkGreen).name());
    // The movement of 3001 stays although the run ended with an exception: what was accepted
    // before the refusal is not taken back.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_nota_fiscal || operacao, ',') FROM korva_ven.supplier_pay_movimento")),
              u"3001REVALIDAR");
}

// Invoice 3001 belongs to the refusing customer. The refusal does three things: the state goes
// from C to P, the date of the service's cancellation stays empty and the text is raised to the
// caller.
TEST_F(SupplierPayTest, ARefusedCancellationPutsTheInvoiceInProcessingAndRaisesTheServicesText)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.pedido (sequencial_pedido, supplier_codigo_transacao) VALUES (901, 'TX2'); "
                           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido) "
                           "VALUES (3001, 3001, 901); UPDATE korva_nfe.nota_fiscal SET situacao = 'C', "
                           "data_cancelamento = DATE '2024-05-10' WHERE id_nota_fiscal = 3001"));
    try {
        janela_->cancelarFaturamentoSupplierPay(3001);
        ADD_FAILURE() << "a refusal must raise";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), QStringLiteral("Crédito recusado pelo Supplier Pay"));
    }
    // The opening line is the last one: the refusal is raised and not written to the log here.
    EXPECT_EQ(Log(), u"Supplier Pay - Solicitando Cancelamento ...");
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao || '/' || COALESCE(supplier_pay_data_cancelada::text, '-') "
                                   "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")),
              u"P/-");
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_ven.supplier_pay_movimento")), 0);
}

// Load 63 raises in its form step and load 64 gets an answer that says the trip was not
// registered. Both end up in the log in red, in different words, and the first does not stop the
// second.
TEST_F(IntegracoesEnvioTest, TrafegusLogsARefusedTripRedAndAFailedFormStepGoesOnToTheNextLoad)
{
    MonitoramentoFalso monitoramento;
    Executa(QStringLiteral(R"SQL(
UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T' WHERE codigo_empresa = 1;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento) VALUES (63, 1, 'P'), (64, 1, '0');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, situacao) VALUES (6301, 63, 'I'), (6401, 64, 'I');
)SQL"));
    korva::LimpaClausulaIn(14);
    for (int r : {63, 64})
        korva::InsereClausulaIn(14, r);
    // With this flag off the window's answer is treated as an error: the log shows it after "Erro:
    // " instead of the line that reports success.
    monitoramento.faturada = false;
    monitoramento.retorno = QStringLiteral("Placa sem rastreador");
    monitoramento.falhaEm = 63;
    janela_->enviarIntegracaoTrafegus();
    // Load 63 appears although it raised, because the double notes a load before it fails.
    EXPECT_EQ(monitoramento.enviados, (std::vector<double>{63, 64}));
    const QString falha =
        QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 63. Erro: Servidor fora do ar");
    // The failure line names the load and the cause. The blank line after it separates it from the
    // next load's result.
    EXPECT_EQ(Log(), QStringLiteral("Iniciando Integração Trafegus\n\n") + falha +
                         QStringLiteral("\n\nErro: Placa sem rastreador"));
    EXPECT_EQ(Cor(falha), QStringLiteral("#ff0000"));
    EXPECT_EQ(Cor(QStringLiteral("Erro: Placa sem rastreador")), QStringLiteral("#ff0000"));
}

// Of five loads two are sent. Load 80 is on two invoices but goes once, and 81 follows it. Load 82
// has customer 40, whose flag is 0; 83 has its note in 'F' instead of 'I'; invoice 1005 of load 84
// is not in the list.
TEST_F(IntegracoesEnvioTest, SafeTraceSendsOnlyApprovedLoadsOfItsCustomersAndAFailedListIsDropped)
{
    SafeTraceFalsa remessa;
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, ativo_safe_trace) VALUES (20, 41, 1), (21, 40, 0);
UPDATE korva_nfe.nota_fiscal SET id_entidade_destino = CASE WHEN id_nota_fiscal = 1003 THEN 40 ELSE 41 END
 WHERE id_nota_fiscal BETWEEN 1001 AND 1005;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (80, 1), (81, 1), (82, 1), (83, 1), (84, 1);
-- 80 twice (sent once), 81 approved, 82 of a customer off Safe Trace, 83 not approved, 1005 not selected.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, id_nota_fiscal, situacao) VALUES
    (8001, 80, 1001, 'I'), (8002, 80, 1002, 'I'), (8003, 81, 1002, 'I'), (8004, 82, 1003, 'I'), (8005, 83, 1004, 'F'),
    (8006, 84, 1005, 'I');
)SQL"));
    korva::LimpaClausulaIn(1);
    for (int id : {1001, 1002, 1003, 1004})
        korva::InsereClausulaIn(1, id);
    // The first load raises, so the test shows that the loop reaches 81. The expected log has no
    // line of its own for the failure, only the missing "Concluído" after 80.
    remessa.falhaEm = 80;
    janela_->enviarRomaneioSafeTrace();
    EXPECT_EQ(remessa.enviados, (std::vector<double>{80, 81}));
    // The blank line before the first list leaves nothing in an empty log.
    EXPECT_EQ(Log(), QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 80\n\n"
                                    "Iniciando o envio do XML da Safe Trace... Romaneio: 81\nEnvio do XML Concluído!"));
}

// Load 60 is a transhipment and is sent under its master's number, 59. Load 61 has one note in 'I'
// and one in 'G', and a single pending note is enough to hold the load back.
TEST_F(IntegracoesEnvioTest, TrafegusSendsTheMasterOfATranshipmentAndSkipsALoadWithPendingInvoices)
{
    MonitoramentoFalso monitoramento;
    Executa(QStringLiteral(R"SQL(
UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T' WHERE codigo_empresa = 1;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, transbordo_carga, codigo_empresa,
                                status_monitoramento) VALUES
    (60, 59, 1, 1, NULL), (61, NULL, 0, 1, 'P'), (62, NULL, 0, 1, 'A');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, situacao) VALUES
    (6001, 60, 'I'), (6002, 61, 'I'), (6003, 61, 'G'), (6004, 62, 'I');
)SQL"));
    korva::LimpaClausulaIn(14);
    // Load 62 is left out at first, because its status would end the run before the normal result
    // could be checked.
    for (int r : {60, 61})
        korva::InsereClausulaIn(14, r);
    janela_->enviarIntegracaoTrafegus();
    EXPECT_EQ(monitoramento.enviados, std::vector<double>{59});
    // The service's answer follows the line that reports success, each on its own line.
    EXPECT_EQ(Log(), QStringLiteral("Iniciando Integração Trafegus\n\nEnvio da Integração da Viagem Concluída!\n"
                                    "Viagem 99 registrada"));

    // A status that does not read as a number ends the run; the send logs it.
    korva::InsereClausulaIn(14, 62);
    EXPECT_THROW(janela_->enviarIntegracaoTrafegus(), std::exception);
}

// Sends and cancels are chosen from the same invoices by status. Load 70 is sent, under master 69,
// while 71 waits for its note in 'G'. Loads 72 and 73 have protocols, so they are candidates for a
// cancel, but 73 still has a note in 'I' and is left alone.
TEST_F(IntegracoesEnvioTest, MonitoringSendsPendingLoadsOfTheSelectionAndCancelsOnlyThoseWithoutInvoicesInI)
{
    ViagemSoapFalsa servico;
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) VALUES (8, 'Monitorada', 1);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, transbordo_carga, sequencial_transportadora,
                                status_monitoramento, protocolo_envio_moni) VALUES
    (70, 69, 1, 8, NULL, NULL), (71, NULL, 0, 8, 'P', NULL), (72, NULL, 0, 8, 'A', 555), (73, NULL, 0, 8, 'M', 556);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, id_nota_fiscal, situacao) VALUES
    (7001, 70, 1001, 'F'), (7002, 71, 1002, 'G'), (7003, 72, 1003, 'F'), (7004, 73, 1004, 'I');
)SQL"));
    // These methods start from invoices in list 1 and find the loads through the notes, unlike the
    // Trafegus send, which is given load numbers in list 14.
    korva::LimpaClausulaIn(1);
    for (int id : {1001, 1002, 1003, 1004})
        korva::InsereClausulaIn(1, id);
    janela_->enviarViagemMonitoramento();
    // The transhipment under its master; the load with an invoice in G stays.
    EXPECT_EQ(servico.enviados, std::vector<double>{69});
    EXPECT_EQ(Log(), QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 69\nEnvio do XML Concluído!\n"
                                    "200 - Viagem recebida"));
    janela_->RichProgresso->clear();
    // Turns the service's answer into a refusal: nothing is raised, yet the text must appear as an
    // error.
    servico.id = 0;
    janela_->enviarViagemMonitoramento();
    EXPECT_TRUE(Log().endsWith(QStringLiteral("Erro: 500 - Placa inválida")));

    janela_->cancelarViagemMonitoramento();
    // The cancel passes the stored protocol, 555, which the service needs along with the load's
    // number.
    EXPECT_EQ(servico.cancelados, QStringList{QStringLiteral("72/555")});
}

// Four loads, two for each direction: 71 and 74 are pending and are sent, 72 and 75 have protocols
// and are cancelled. In each pair the first raises, to show that the second still gets its turn.
TEST_F(IntegracoesEnvioTest, MonitoringFailureOfOneLoadIsLoggedRedAndTheNextFollowsAndCancelLogsItsAnswer)
{
    ViagemSoapFalsa servico;
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) VALUES (8, 'Monitorada', 1);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, status_monitoramento, protocolo_envio_moni) VALUES
    (71, 8, 'P', NULL), (74, 8, 'P', NULL), (72, 8, 'A', 555), (75, 8, 'M', 557);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, id_nota_fiscal, situacao) VALUES
    (7002, 71, 1002, 'F'), (7005, 74, 1005, 'F'), (7003, 72, 1003, 'F'), (7006, 75, 1006, 'F');
)SQL"));
    korva::LimpaClausulaIn(1);
    for (int id : {1002, 1003, 1005, 1006})
        korva::InsereClausulaIn(1, id);
    // Load 71 comes first in the run, so a loop that stopped at the failure would never reach 74.
    servico.falhaEm = 71;
    janela_->enviarViagemMonitoramento();
    EXPECT_EQ(servico.enviados, (std::vector<double>{71, 74}));
    const QString falha =
        QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: 71. Erro: Tempo esgotado");
    EXPECT_EQ(Log(), QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 71\n") + falha +
                         QStringLiteral("\n\nIniciando o envio do XML da Viagem... Romaneio: 74\n"
                                        "Envio do XML Concluído!\n200 - Viagem recebida"));
    EXPECT_EQ(Cor(falha), QStringLiteral("#ff0000"));

    // Cancel: 72 raises (its line, then 75 follows), 75 is cancelled.
    janela_->RichProgresso->clear();
    // The same switch serves both directions: the double compares it with the load on a send and
    // on a cancel.
    servico.falhaEm = 72;
    janela_->cancelarViagemMonitoramento();
    EXPECT_EQ(servico.cancelados, (QStringList{QStringLiteral("72/555"), QStringLiteral("75/557")}));
    const QString falhaCancela =
        QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: 72. Erro: Tempo esgotado");
    // An accepted cancel shows the answer twice, once at the end of the line that reports success
    // and once alone. The opening line is written for each load, the failed one included.
    EXPECT_EQ(Log(), QStringLiteral("Iniciando o cancelamento da Integração da Viagem...\n") + falhaCancela +
                         QStringLiteral("\n\nIniciando o cancelamento da Integração da Viagem...\n"
                                        "Integração Viagem Cancelada! 200 - Cancelada\n200 - Cancelada"));
    EXPECT_EQ(Cor(falhaCancela), QStringLiteral("#ff0000"));

    // A refused cancel: "Erro: " and the answer.
    janela_->RichProgresso->clear();
    // The raise has to be switched off, or load 72 would still fail before it could get the
    // refused answer.
    servico.falhaEm = -1;
    servico.idCancelamento = 0;
    janela_->cancelarViagemMonitoramento();
    EXPECT_TRUE(Log().endsWith(QStringLiteral("...\nErro: 404 - Viagem desconhecida"))) << Log().toStdString();
}

// The load is ready to be sent, so the answer "no" is the only thing that keeps the service from
// being called.
TEST_F(IntegracoesEnvioTest, MonitoringButtonAsksFirst)
{
    ViagemSoapFalsa servico;
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) VALUES (8, 'Monitorada', 1);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora) VALUES (71, 8);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, id_nota_fiscal, situacao) VALUES (7002, 71, 1002, 'F');
)SQL"));
    // Enabled by hand, because click() does nothing on a disabled button and the question would
    // never appear.
    janela_->btnMonitoramento->setEnabled(true);
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrNo);
    janela_->btnMonitoramento->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?")});
    EXPECT_TRUE(servico.enviados.empty());
}

// "Monitoramento" waits while the trips go: a click that comes meanwhile sends
// nothing a second time.
TEST_F(IntegracoesEnvioTest, MonitoringButtonWaitsWhileItSends)
{
    ViagemSoapFalsa servico;
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento) VALUES (8, 'Monitorada', 1);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora) VALUES (71, 8);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, id_nota_fiscal, situacao) VALUES (7002, 71, 1002, 'F');
)SQL"));
    // Puts the NF-e page and its open record in place by hand, since no user has worked through
    // the window here. The button's state after the send is checked in that setting.
    janela_->PageControl1->setTabVisible(janela_->PageControl1->indexOf(janela_->TabSheetNFe), true);
    janela_->Q_NFe.Close();
    janela_->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(1002);
    janela_->Q_NFe.Open();
    janela_->btnMonitoramento->setEnabled(true);
    // Starts as true, so the test also fails if the hook is never called.
    bool habilitadoDurante = true;
    // Runs inside the service's call, in the middle of the send. The state is read before the
    // click, and the click on the disabled button must have no effect; otherwise load 71 would be
    // noted twice.
    servico.aoEnviar = [this, &habilitadoDurante] {
        habilitadoDurante = janela_->btnMonitoramento->isEnabled();
        janela_->btnMonitoramento->click();
    };
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrYes);
    janela_->btnMonitoramento->click();
    EXPECT_FALSE(habilitadoDurante);
    EXPECT_EQ(servico.enviados, (std::vector<double>{71}));
    // The button must be released when the send is over, or the user could not send again without
    // reopening the window.
    EXPECT_TRUE(janela_->btnMonitoramento->isEnabled());
}

// The reclassification webhook: what it was posted and what it answers.
class WebhookFalso : public korva::integracoes::WebhookReclassificacao {
public:
    // Follows the same registration rule as the other doubles: in force from construction, and
    // taken out again by the destructor.
    WebhookFalso() { korva::integracoes::RegistraWebhookReclassificacao(this); }
    ~WebhookFalso() override { korva::integracoes::RegistraWebhookReclassificacao(nullptr); }
    QString Post_Reclassificacao(const QString& id, const QString& operacao, const QString& json,
                                 const QString& tipo) override
    {
        // The four arguments are joined with bars, so one string such as "44/D/N/FAT" checks their
        // values and their order.
        postados << id + u'/' + operacao + u'/' + json + u'/' + tipo;
        return resposta;
    }
    QStringList postados;
    // The answer the window takes as success; the last step of the test sets another text to
    // obtain a refusal.
    QString resposta = QStringLiteral("OK");
};

// A post needs both parts: lots in the load and the resource registered for the webhook. The steps
// add them one at a time, and only the third call has both.
TEST_F(IntegracoesEnvioTest, UndoneBillingPostsTheReclassificationOnlyWithBatchesAndTheResource)
{
    WebhookFalso webhook;
    // Builds the chain that links load 44 to a lot: order 810, item 8101, lot 81, product 951 and
    // its material 77. Load 45 gets nothing of this and serves as the load without lots.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.conta_corrente_produto, korva_mat.material, korva_fis.tipo_item_efd, korva_mat.integracao_api,
         korva_mat.integracao_recurso CASCADE;
INSERT INTO korva_fis.tipo_item_efd (id_tipo_item_efd) VALUES (1);
INSERT INTO korva_mat.material (codigo_material, id_tipo_item_efd) VALUES (77, 1);
INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_material) VALUES (951, 'Carcaça', 77);
INSERT INTO korva_ven.conta_corrente_produto (sequencial_conta_corrente, operacao, sequencial_produto) VALUES (5, 'E', 951);
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_romaneio) VALUES (810, 44);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (8101, 810, 951);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                        sequencial_conta_corrente) VALUES (81, 8101, 951, 5);
)SQL"));
    // Without the resource: nothing posted, nothing raised.
    EXPECT_NO_THROW(janela_->enviarReclassificacaoRomaneio(QStringLiteral("44"), QStringLiteral("D")));
    EXPECT_TRUE(webhook.postados.isEmpty());

    // Registers the resource under its API. The address in the row is not contacted by this test,
    // because the double takes the post itself.
    Executa(QStringLiteral("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES "
                           "(1, 'MarvessaWebhooks', 'http://127.0.0.1:1'); INSERT INTO korva_mat.integracao_recurso "
                           "(id_integracao_recurso, id_integracao_api, nome_recurso) VALUES (1, 1, 'Reclassificacao')"));
    // The resource now exists, but load 45 has no lots, so there is still nothing to post.
    janela_->enviarReclassificacaoRomaneio(QStringLiteral("45"), QStringLiteral("D"));
    EXPECT_TRUE(webhook.postados.isEmpty());
    janela_->enviarReclassificacaoRomaneio(QStringLiteral("44"), QStringLiteral("D"));
    EXPECT_EQ(webhook.postados, QStringList{QStringLiteral("44/D/N/FAT")});

    // An answer other than the accepted one is raised with its text after a carriage return, so
    // the caller can show the reason.
    webhook.resposta = QStringLiteral("Recusado");
    try {
        janela_->enviarReclassificacaoRomaneio(QStringLiteral("44"), QStringLiteral("D"));
        ADD_FAILURE() << "a refusal must raise";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), QStringLiteral("Erro ao comunicar com o WebHooks \rRecusado"));
    }
}

}  // namespace
