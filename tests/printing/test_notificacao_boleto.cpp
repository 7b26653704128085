// The boleto e-mail: one notification recorded for the customer's financial
// addresses with the title's placeholders and the boleto attached, and what
// is told when a sender, recipients or the company's data are missing.
#include "tests/printing/BoletoFixture.h"

#include "platform/core/Exceptions.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/frame/host_windows/JanelasBoletos.h"
#include "src/printing/U_EdocImpressaoBoleto.h"

#include <QFile>
#include <QTemporaryDir>

using namespace korva::test;
using platform::ui::CreateForm;

namespace {

// Plays the e-document form for the notification code: it reports itself existing and showing,
// with the NFe tab visible and the NFSe tab hidden, and keeps log lines in memory so that a test
// can compare them. It has no effect until a test hands it to RegistraFormularioEDoc; SetUp does
// not do that.
class EDocAberto : public korva::edoc::FormularioEDoc {
public:
    bool Existe() const override { return true; }
    bool Showing() const override { return true; }
    bool TabSheetNFeVisivel() const override { return true; }
    bool TabSheetNFSeVisivel() const override { return false; }
    void exibirLog(const QString& texto, unsigned int cor) override
    {
        // Text and colour go into parallel lists, so entry i of cores is the colour of entry i of
        // log. Clear both if a later check compares both.
        log << texto;
        cores << cor;
    }
    void imprimeCartaFrete(bool) override {}
    void previewAbastecimentoViagem(bool) override {}
    korva::edoc::ConsultaImpressaoEDoc Q_NotaFiscal() const override { return {}; }
    korva::edoc::ConsultaImpressaoEDoc Q_ItemNota() const override { return {}; }
    QStringList log;
    QList<unsigned int> cores;
};

// The number 5120 and series 1 come from the nota_fiscal row inserted in SetUp, so a change to
// that row must be made in both texts here.
const QString kSemDestinatario = QStringLiteral(
    "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe 5120 série 1");
const QString kSemRemetente = QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe 5120 série 1");

// Adds the e-mail side to the boleto fixture: sender, text template, customer entity with its
// addresses and an authorised invoice. Tests then remove or blank one of these to reach a given
// refusal.
class NotificacaoBoleto : public BoletoFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the SQL below updates rows of cliente and nota_saida that it
        // does not insert itself; without them the updates would match nothing.
        BoletoFixture::SetUp();
        Exec(QStringLiteral(R"SQL(
TRUNCATE korva.auto_texto, korva.processo_notificacao, korva_ven.entidade, korva_ven.entidade_email, korva.notificacao,
         korva.notificacao_anexo, korva_nfe.nota_fiscal;
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto, id_auto_texto) VALUES (1, 1, 1);
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (1, 'Boletos', 'financeiro@frigorifico.com.br');
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (1, 1, 'Boleto <CLIENTE_RAZAO_SOCIAL>', 'Vence em <TITULO_DATA_VENCIMENTO>, NF <TITULO_NUMERO_NOTA>.<CLIENTE_TOTAL_VENCER> Anexo: <LISTA_ANEXO>');
UPDATE korva_fin.cliente SET id_entidade = 100;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (100, 10, 'Açougue São João Ltda');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (1, 100, 'FI', 'a@x.com'), (2, 100, 'CO', 'compras@x.com'), (3, 100, 'FI', 'b@x.com');
UPDATE korva_mat.nota_saida SET situacao = 'I', id_nota_fiscal = 900;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, serie, numero_documento) VALUES (900, 'A', '1', 5120);
)SQL"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to write
        // its PDF into a folder that was not created.
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override
    {
        // The registration holds the address of the fixture's own member edoc, and the tests that
        // register it leave it registered. It is taken back here, before the fixture is destroyed,
        // or the next test would reach a dead object.
        korva::edoc::RegistraFormularioEDoc(nullptr);
        BoletoFixture::TearDown();
    }
    // Returns a form without parent, owned by the caller. Its MostraMensagemFaixa callback is
    // replaced by one that does nothing, so texts sent that way do not appear in what the tests
    // compare.
    std::unique_ptr<TF_eDocImpressaoBoleto> Formulario()
    {
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->MostraMensagemFaixa = [](const QString&) {};
        return f;
    }
    // Writes a small file with known bytes into the test's folder and returns its full path. The
    // file is closed when arquivo goes out of scope, so its content is on disk before the caller
    // passes the path on. Using a name twice overwrites the first file.
    QString Pdf(const QString& nome)
    {
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write("%PDF-1.4 boleto");
        return caminho;
    }
    // Deleted with its content when the fixture goes, so a path from Pdf() is good for the running
    // test only.
    QTemporaryDir pasta;
    EDocAberto edoc;
};

}  // namespace

TEST_F(NotificacaoBoleto, OneNotificationForEveryFinancialAddressWithTheBoletoAttached)
{
    auto f = Formulario();
    // The last argument asks for the notification; with false the call returns true and records
    // nothing, as a later test shows.
    EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(501, Pdf(QStringLiteral("Tit_5120-1.pdf")), true));
    // With one row string_agg adds no comma, so a notification per address instead of one with
    // both addresses joined by ";" would change this text. A NULL in any of the columns would also
    // show, because || then gives NULL for the whole row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(destinatario || '|' || remetente || '|' || tabela || '|' || chave || '|' || tipo || '|' "
                                   "|| enviado || '|' || codigo_empresa || '|' || id_processo_notificacao, ',') FROM korva.notificacao")),
              QStringLiteral("a@x.com;b@x.com|financeiro@frigorifico.com.br|KORVA_FIN.TITULO_RECEBER|501|E|0|1|1"));
    // The template reads "<TITULO_NUMERO_NOTA>.<CLIENTE_TOTAL_VENCER> Anexo: <LISTA_ANEXO>". Here
    // CLIENTE_TOTAL_VENCER is replaced by nothing, which leaves "5120. Anexo:", and LISTA_ANEXO
    // becomes the file's name without its folder.
    EXPECT_EQ(Valor(QStringLiteral("SELECT assunto || '|' || mensagem FROM korva.notificacao")),
              QStringLiteral("Boleto Açougue São João Ltda|Vence em 15/03/2024, NF 5120. Anexo: Tit_5120-1.pdf"));
    // The row holds the file's bytes and its bare name, not the temporary path, so the attachment
    // does not depend on the file still being there.
    EXPECT_EQ(Valor(QStringLiteral("SELECT nome_arquivo || '|' || convert_from(anexo, 'UTF8') FROM korva.notificacao_anexo")),
              QStringLiteral("Tit_5120-1.pdf|%PDF-1.4 boleto"));
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(NotificacaoBoleto, WithoutAPathTheStoredBoletoGoesAndWithoutOneNothingIsAttached)
{
    auto f = Formulario();
    // This overload takes no path. Title 501 has no stored boleto at this point, and the call
    // still returns true: a missing attachment does not prevent the notification.
    EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(501, true));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao_anexo")), 0);
    // A placeholder that nothing fills stays as written.
    EXPECT_TRUE(Valor(QStringLiteral("SELECT mensagem FROM korva.notificacao")).endsWith(QStringLiteral("Anexo: <LISTA_ANEXO>")));

    Exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, "
                        "boleto_impresso, data_criacao) VALUES (1, 502, 'Armazenado.pdf', convert_to('%PDF armazenado', 'UTF8'), now())"));
    // The stored boleto belongs to 502, and the call for 501 attached nothing, so a single name in
    // the table can only come from this call.
    EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(502, true));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(nome_arquivo, ',') FROM korva.notificacao_anexo")), QStringLiteral("Armazenado.pdf"));
    // A path given is attached instead of the stored boleto.
    EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(502, Pdf(QStringLiteral("Novo.pdf")), true));
    // Two names after three calls: the last call added the given file alone and did not attach the
    // stored boleto a second time.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(nome_arquivo, ',' ORDER BY id_notificacao_anexo) FROM korva.notificacao_anexo")),
              QStringLiteral("Armazenado.pdf,Novo.pdf"));
}

TEST_F(NotificacaoBoleto, NothingIsDoneWhenNotAskedOrTheCompanyDoesNotEmail)
{
    auto f = Formulario();
    // Both reasons for doing nothing return true, so a caller cannot take false to mean that no
    // notification was wanted. The count further down covers both calls at once.
    EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(501, Pdf(QStringLiteral("a.pdf")), false));
    Exec(QStringLiteral("UPDATE korva_fin.parametros SET enviar_email_boleto = 0"));
    EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(501, Pdf(QStringLiteral("a.pdf")), true));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(NotificacaoBoleto, AMissingRecipientIsLoggedOncePerForm)
{
    korva::edoc::RegistraFormularioEDoc(&edoc);
    // The CO address stays in the table, which shows that it is not used when no FI address is
    // left.
    Exec(QStringLiteral("DELETE FROM korva_ven.entidade_email WHERE tipo_mail = 'FI'"));
    auto f = Formulario();
    EXPECT_FALSE(f->GerarNotificacaoEnvioBoleto(501, Pdf(QStringLiteral("a.pdf")), true));
    // The second title fails as well but adds no line: what was already told is remembered by the
    // form, not by title.
    EXPECT_FALSE(f->GerarNotificacaoEnvioBoleto(502, Pdf(QStringLiteral("b.pdf")), true));
    EXPECT_EQ(edoc.log, QStringList{kSemDestinatario});
    EXPECT_EQ(edoc.cores, QList<unsigned int>{korva::edoc::kCorLogVermelho});
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);

    // A new form tells it again; without sender both lines, the sender's first.
    f.reset();
    // Only the texts are compared from here on, so cores keeps its entry from the first form.
    edoc.log.clear();
    // Two spaces instead of NULL: a blank sender has to count as missing.
    Exec(QStringLiteral("UPDATE korva.processo_notificacao SET remetente_default = '  '"));
    auto g = Formulario();
    EXPECT_FALSE(g->GerarNotificacaoEnvioBoleto(501, true));
    EXPECT_EQ(edoc.log, (QStringList{kSemRemetente, kSemDestinatario}));
}

TEST_F(NotificacaoBoleto, ATitleWithoutAuthorisedInvoiceNamesNone)
{
    korva::edoc::RegistraFormularioEDoc(&edoc);
    // Deleting the addresses provokes the message, and changing the invoice from 'A' to 'C' takes
    // its number and series out of it. They become empty strings, hence the two spaces after "NFe"
    // and the space at the end of the expected text.
    Exec(QStringLiteral("DELETE FROM korva_ven.entidade_email; UPDATE korva_nfe.nota_fiscal SET situacao = 'C'"));
    auto f = Formulario();
    EXPECT_FALSE(f->GerarNotificacaoEnvioBoleto(501, true));
    EXPECT_EQ(edoc.log, QStringList{QStringLiteral(
                            "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe  série ")});
}

TEST_F(NotificacaoBoleto, MissingDataIsToldByCaller)
{
    // The title's customer is gone: no data to notify with.
    Exec(QStringLiteral("DELETE FROM korva_fin.cliente"));
    // One text, three ways of telling it: the exception and the box put "ATENÇÃO! " before it, the
    // e-document log does not.
    const QString texto = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
    {
        auto f = Formulario();
        // With this flag set, the missing data is raised as an exception instead of being shown or
        // logged.
        f->ImpressaoBoletoPelaTelaTituloReceber = true;
        try {
            f->GerarNotificacaoEnvioBoleto(501, true);
            // FAIL records the failure and returns from the test, so the catch below is reached
            // only by the exception under test.
            FAIL() << "accepted";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("ATENÇÃO! ") + texto);
        }
    }
    {
        auto f = Formulario();
        // Without the flag and without an e-document form the text goes to a box, and the call
        // returns true although nothing was recorded.
        EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(501, true));
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("ATENÇÃO! ") + texto});
    }
    // Registered only now, because the box in the block above appears when no e-document form is
    // there to take the line.
    korva::edoc::RegistraFormularioEDoc(&edoc);
    {
        auto f = Formulario();
        EXPECT_TRUE(f->GerarNotificacaoEnvioBoleto(501, true));
        EXPECT_EQ(edoc.log, QStringList{texto});
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva.notificacao")), 0);
}

TEST_F(NotificacaoBoleto, AnEmailRunRecordsEachTitlesNotificationWithItsBoleto)
{
    ListaNota();
    auto f = Formulario();
    f->Faturamento = 1;
    EXPECT_TRUE(f->GerenciarGeracaoBoleto(TF_eDocImpressaoBoleto::TOperacaoBoleto::opEnviar, true, false));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 3);
    // The file names are generated during the run, so the expected text reads them back from the
    // stored boletos. The join drops a notification without attachment, which would show here as a
    // missing key.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(n.chave || ':' || a.nome_arquivo, ',' ORDER BY n.chave) FROM korva.notificacao n "
                                   "JOIN korva.notificacao_anexo a ON a.id_notificacao = n.id_notificacao")),
              QStringLiteral("501:") + Valor(QStringLiteral("SELECT nome_arquivo FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 501"))
                  + QStringLiteral(",502:")
                  + Valor(QStringLiteral("SELECT nome_arquivo FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 502"))
                  + QStringLiteral(",503:")
                  + Valor(QStringLiteral("SELECT nome_arquivo FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 503")));
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(NotificacaoBoleto, TheHostsEmailEntryRecordsTheTitlesNotificationAndTellsTheOutcome)
{
    korva::edoc::RegistraFormularioEDoc(nullptr);  // the titles screen's road: no e-document form
    // The answer is queued before the call, since the entry point asks for the title's key while
    // it runs.
    dialogos->AnswerInput(QStringLiteral("501"));
    korva::janelas_hospedeiro::AbreBoletoTituloEmail(nullptr, true);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT destinatario || '|' || chave FROM korva.notificacao")),
              QStringLiteral("a@x.com;b@x.com|501"));

    // Without a financial address nothing is recorded and the failure is told.
    Exec(QStringLiteral("DELETE FROM korva_ven.entidade_email WHERE tipo_mail = 'FI'"));
    // Shown boxes accumulate, so they are cleared to let the next comparison see the second
    // attempt alone.
    dialogos->ClearShown();
    dialogos->AnswerInput(QStringLiteral("501"));
    korva::janelas_hospedeiro::AbreBoletoTituloEmail(nullptr, true);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Falha ao gerar Notificação de Envio de E-mail.")});
    // The one row left is from the first, successful call.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva.notificacao")), QStringLiteral("1"));

    // A key that is no title is refused before anything is read.
    dialogos->ClearShown();
    dialogos->AnswerInput(QStringLiteral("abc"));
    EXPECT_THROW(korva::janelas_hospedeiro::AbreBoletoTituloEmail(nullptr, true), platform::Exception);
}
