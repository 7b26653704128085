/*
 * Exercises how stored boletos are written to disk, opened, printed and numbered, against a real
 * database and a recording shell. Guarda puts a row into the database at a chosen creation moment,
 * the form turns that row into a file in a private temporary folder, and Le reads the file back to
 * compare its bytes. The print tests then look at what reached the shell, so a refused boleto
 * shows as false with the lists unchanged. Window tests register their modal answer before the
 * call that opens the window. The last tests cover the numbering range and its counters.
 */
#include "tests/printing/BoletoFixture.h"

#include "platform/db/Transaction.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/BoletosArmazenados.h"
#include "src/printing/FaixaNossoNumero.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/U_MensagemNossoNumero.h"
#include "tests/platform/report/PdfText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <sys/stat.h>

using namespace korva::test;
using namespace korva::impressao;
using platform::ui::CreateForm;

namespace {

class BoletosGuardados : public BoletoFixture {
protected:
    // Stores one boleto as if it were created at momento. The moment is set before the transaction
    // and put back after the commit, so what a test does next does not run under the date of this
    // row.
    void Guarda(qint64 titulo, const QString& nome, const QByteArray& conteudo, const QString& momento)
    {
        // The false argument gives the setting session scope, so it is still in force when later
        // statements on that connection write the row.
        Exec(QStringLiteral("SELECT set_config('korva.agora', '%1', false)").arg(momento));
        platform::db::Transaction t(korva::BancoCompartilhado());
        BoletoArmazenado b;
        b.sequencialTituloReceber = titulo;
        b.nomeArquivo = nome;
        b.boletoImpresso = conteudo;
        b.origem = QStringLiteral("M");
        GravaBoletoArmazenado(t, b);
        t.Commit();
        Exec(QStringLiteral("SELECT set_config('korva.agora', '', false)"));
    }
    // A file that cannot be opened gives an empty array, so a missing boleto fails the comparison
    // with its expected bytes and does not stop the run.
    static QByteArray Le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(BoletosGuardados, LaterCreationWinsAndKeepsItsName)
{
    // The newer boleto is stored first and the older one second, so insertion order and creation
    // moment disagree. Picking the last inserted row would give velho.pdf; picking by moment gives
    // novo.pdf.
    Guarda(501, QStringLiteral("novo.pdf"), "segundo", QStringLiteral("2024-02-21 10:00:00"));
    Guarda(501, QStringLiteral("velho.pdf"), "primeiro", QStringLiteral("2024-02-20 10:00:00"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    const QString caminho = f->carregarBoleto(501);
    EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("novo.pdf"));
    EXPECT_EQ(Le(caminho), QByteArray("segundo"));
    // The folder is the user's alone.
    struct stat info {};
    // lstat does not follow links, so a symbolic link standing where the folder should be would
    // fail the S_ISDIR check. The mask 0777 drops the file type bits, which leaves 0700: full
    // access for the owner, none for group and others.
    ASSERT_EQ(lstat(QFileInfo(caminho).absolutePath().toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(f->carregarBoleto(502).isEmpty());
}

// A stored row whose file is empty (a row written without the PDF) is no
// boleto to show: nothing is opened, so the caller makes the boleto again.
TEST_F(BoletosGuardados, LinhaSemArquivoNaoEBoletoGuardado)
{
    Guarda(501, QStringLiteral("vazio.pdf"), QByteArray(), QStringLiteral("2024-02-21 10:00:00"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    EXPECT_TRUE(f->carregarBoleto(501).isEmpty());
    // The same row through the printing entry point: the empty path has to come out as false.
    EXPECT_FALSE(f->ImprimeBoletoGerado(501, true));
}

TEST_F(BoletosGuardados, BlankOrHostileStoredNamesStayPlainNames)
{
    // The row is created at 21/02/2024 10:00:00, while the name expected below carries 20/02/2024
    // 09:30:00, so the moment in a generated name is not taken from the row.
    Guarda(501, QStringLiteral("   "), "sem nome", QStringLiteral("2024-02-21 10:00:00"));
    Guarda(502, QStringLiteral("../../fora.pdf"), "escapa", QStringLiteral("2024-02-21 10:00:00"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    const QString semNome = f->carregarBoleto(501);
    // "Tit", the key, the digits of 20/02/2024 09:30:00.
    EXPECT_EQ(QFileInfo(semNome).fileName(), QStringLiteral("Tit50120022024093000.pdf"));
    EXPECT_EQ(Le(semNome), QByteArray("sem nome"));
    const QString escapa = f->carregarBoleto(502);
    // The directory part of the stored name is dropped: ../../fora.pdf lands beside the file of
    // title 501 and not two levels above it.
    EXPECT_EQ(QFileInfo(escapa).absolutePath(), QFileInfo(semNome).absolutePath());
    EXPECT_EQ(QFileInfo(escapa).fileName(), QStringLiteral("fora.pdf"));
}

TEST_F(BoletosGuardados, ReplacingAFileDoesNotFollowALinkPlantedInItsPlace)
{
    QDir pasta(korva::PastaTemporariaPrivada());
    QFile alvo(QDir::temp().filePath(QStringLiteral("korva_alvo_boleto.txt")));
    ASSERT_TRUE(alvo.open(QIODevice::WriteOnly));
    alvo.write("intacto");
    alvo.close();
    // QFile::link does not replace an existing entry, so whatever an earlier run left under this
    // name has to go first.
    QFile::remove(pasta.filePath(QStringLiteral("link.pdf")));
    // The link bears the name of the stored boleto. Writing through it would put "boleto" into the
    // target; replacing the link leaves "intacto" there, and the two reads below tell these
    // outcomes apart.
    ASSERT_TRUE(QFile::link(alvo.fileName(), pasta.filePath(QStringLiteral("link.pdf"))));
    Guarda(501, QStringLiteral("link.pdf"), "boleto", QStringLiteral("2024-02-21 10:00:00"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    EXPECT_EQ(Le(f->carregarBoleto(501)), QByteArray("boleto"));
    EXPECT_EQ(Le(alvo.fileName()), QByteArray("intacto"));
    alvo.remove();
}

TEST_F(BoletosGuardados, PrintOrOpenTheStoredBoleto)
{
    Guarda(501, QStringLiteral("b.pdf"), "pdf", QStringLiteral("2024-02-21 10:00:00"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    // The two values of the flag lead to different shell calls, one opening and one printing, so
    // each list ends up with one entry.
    EXPECT_TRUE(f->ImprimeBoletoGerado(501, true));
    EXPECT_TRUE(f->ImprimeBoletoGerado(501, false));
    EXPECT_EQ(shell.abertos.size(), 1);
    EXPECT_EQ(shell.impressos.size(), 1);
    // Without a stored boleto, or when reading fails: false and the shell is not called.
    EXPECT_FALSE(f->ImprimeBoletoGerado(502, true));
    // With the table renamed the query fails in the database. The check that follows is an EXPECT,
    // which lets the test go on and rename the table back even when it fails.
    Exec(QStringLiteral("ALTER TABLE korva_fin.titulo_receber_boleto RENAME TO titulo_receber_boleto_fora"));
    EXPECT_FALSE(f->ImprimeBoletoGerado(501, true));
    Exec(QStringLiteral("ALTER TABLE korva_fin.titulo_receber_boleto_fora RENAME TO titulo_receber_boleto"));
    EXPECT_EQ(shell.abertos.size(), 1);
}

TEST_F(BoletosGuardados, MergeFailureReturnsFalseAndOpensNothing)
{
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    QFile quebrado(QDir(korva::PastaTemporariaPrivada()).filePath(QStringLiteral("quebrado.pdf")));
    // The file exists and is closed, hence flushed, before the merge, so the failure comes from
    // its content and not from a missing file.
    ASSERT_TRUE(quebrado.open(QIODevice::WriteOnly));
    quebrado.write("não é PDF");
    quebrado.close();
    EXPECT_FALSE(f->ImprimeBoletosGerados({quebrado.fileName()}));
    EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
}

TEST_F(BoletosGuardados, RangeMessageWindowShowsTheTextAndClosesWithOk)
{
    dialogos->AnswerModal<TF_MensagemNossoNumero>([](TF_MensagemNossoNumero& janela) {
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
        EXPECT_EQ(janela.lblMensagem->text(), QStringLiteral("A faixa acabou!"));
        EXPECT_EQ(janela.B_Sair->text(), QStringLiteral("&Ok"));
        EXPECT_TRUE(janela.lblObservacao->text().contains(QStringLiteral("\"Exibir aviso de término da faixa\".")));
        // The click on the Ok button is what ends the window; the handler itself answers mrNone.
        janela.B_Sair->click();
        return platform::ui::mrNone;
    });
    MostraMensagemNossoNumero(QStringLiteral("A faixa acabou!"));
}

TEST_F(BoletosGuardados, RangeMessageShowsItsFiveLines)
{
    korva::impressao::FaixaConta faixa;
    faixa.tipoNumeracao = QStringLiteral("B");
    // The counter holds 999 and the message shows 1000 as the current number, one past the
    // counter. That equals the limit of 1000, so there is a message to show.
    faixa.numeroBoleto = platform::Decimal(999);
    faixa.fim = platform::Decimal(1000);
    faixa.nomeBanco = QStringLiteral("Itaú");
    const auto mensagem = korva::impressao::MensagemFaixa(faixa);
    ASSERT_TRUE(mensagem.has_value());
    dialogos->AnswerModal<TF_MensagemNossoNumero>([](TF_MensagemNossoNumero& janela) {
        QLabel& rotulo = *janela.lblMensagem;
        EXPECT_EQ(rotulo.text().split(u'\n'),
                  (QStringList{QStringLiteral("A faixa de nosso-número acabou!"), QStringLiteral("Nosso-Número: "),
                               QStringLiteral(" Atual  -> 1000"), QStringLiteral(" Limite -> 1000"),
                               QStringLiteral("Entre em contato com o Banco Itaú, para obter uma nova faixa.")}));
        // Drawn on five lines, not run together on one.
        EXPECT_GE(rotulo.heightForWidth(2000), 5 * rotulo.fontMetrics().lineSpacing() - 2);
        janela.B_Sair->click();
        return platform::ui::mrNone;
    });
    MostraMensagemNossoNumero(*mensagem);
}

TEST_F(BoletosGuardados, RangeCheckReadsThePerAccountCounterAndSwallowsErrors)
{
    Exec(QStringLiteral("UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C'; "
                        "UPDATE korva_fin.conta_corrente SET numero_boleto = 999, nosso_numero_fim = 1000, numero_conta = '12345', "
                        "digito_conta = '6'"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    QStringList mostradas;
    // Replacing the callback collects the text in a list, so no modal window needs an answer here.
    f->MostraMensagemFaixa = [&](const QString& t) { mostradas << t; };
    f->VerificaFaixaNossoNumero(341, 1);
    ASSERT_EQ(mostradas.size(), 1);
    EXPECT_EQ(mostradas.first().split(u'\r').first(),
              QStringLiteral("A faixa de nosso-número da conta corrente 12345-6(CONTA MOVIMENTO) acabou!"));
    f->VerificaFaixaNossoNumero(341, 99);  // no such account
    // Neither call may throw or add a message, which is why the count below is still the 1 from
    // the valid account.
    f->VerificaFaixaNossoNumero(QStringLiteral("abc"), 1);  // a conversion error
    EXPECT_EQ(mostradas.size(), 1);
}

TEST_F(BoletosGuardados, NumberingTakesTheNextOfTheBankAndCommits)
{
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    Exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (10, 501)"));
    {
        platform::db::Transaction aberta(korva::BancoCompartilhado());
        f->Faturamento = 1;
        EXPECT_TRUE(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, false));
        // Destroyed without Commit: the numbering had already committed the connection.
    }
    // Read after the scope has ended: inside it, the same connection would also see uncommitted
    // numbers. The counter of the bank and the title must both hold 101.
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 341")), QStringLiteral("101"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")),
              QStringLiteral("101"));
}
