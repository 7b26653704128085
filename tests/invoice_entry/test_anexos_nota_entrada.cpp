// Attachments of an incoming invoice: the rules, the tab and its dialog.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/invoice_entry/AbaAnexosNotaEntrada.h"
#include "src/invoice_entry/AnexosNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;
using Anexos = TF_Nota_Entrada_Detalhe_Anexos_Novo;

namespace {

// Records what would have reached the desktop.
struct ShellDeTeste : korva::ShellArquivos {
    // Paths in the order they were opened. The tests read last(), so each AbreAtual adds its own
    // entry instead of replacing the one before.
    QStringList abertos;
    // Notes the path and reports success, so the caller carries on as if a program had opened the
    // file.
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        return true;
    }
    bool Imprime(const QString&) override { return true; }
};

// A file that cannot be opened gives a marker text instead of an empty array, so a missing file
// fails the comparison visibly and cannot pass for an empty one.
QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não lido>");
}

// Compared as whole texts, both in the rule test and against what the dialog shows, so a change of
// wording must be made here too.
const QString kSemArquivo =
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
const QString kSemDescricao =
    QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");

}  // namespace

// The file is checked before the description: a name of two spaces with "Boleto" gets the file
// message, and "a.pdf" with a one-space description gets the other. Blank text therefore counts as
// absent in both fields.
TEST(RegrasAnexos, RecusaSemArquivoAntesDeSemDescricao)
{
    struct Caso {
        const char* nome;
        const char* descricao;
        // QString() stands for an accepted pair.
        QString recusa;
    };
    const Caso casos[] = {
        {"", "", kSemArquivo},
        {"  ", "Boleto", kSemArquivo},
        {"a.pdf", "", kSemDescricao},
        {"a.pdf", " ", kSemDescricao},
        {"a.pdf", "Boleto", QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaAnexo(QString::fromUtf8(c.nome), QString::fromUtf8(c.descricao)), c.recusa) << c.nome;
}

TEST(RegrasAnexos, ArquivoAbertoFicaNaPastaDaBibliotecaPeloNomeBase)
{
    const QDir pasta(PastaAnexosAbertos());
    // The slash closes the directory name, so a sibling folder that merely starts with the same
    // letters as the temporary directory does not match.
    EXPECT_TRUE(pasta.absolutePath().startsWith(QDir(QDir::tempPath()).absolutePath() + u'/'));
    struct Caso {
        const char* armazenado;
        const char* aberto;  // nullptr: refused
    };
    // Only the last path component survives, with slash and backslash both taken as separators:
    // "../../x" becomes "x" and the Windows path becomes "boleto.pdf". What leaves no usable name
    // is refused, as with "pasta/..", whose last component is "..", and "pasta/", which has
    // nothing after the slash.
    const Caso casos[] = {
        {"nota.pdf", "nota.pdf"},           {"../../x", "x"},           {"C:\\Users\\ana\\boleto.pdf", "boleto.pdf"},
        {"/etc/passwd", "passwd"},          {"pasta/..", nullptr},     {".", nullptr},
        {"..", nullptr},                    {"", nullptr},             {"pasta/", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.armazenado);
        if (!c.aberto) {
            EXPECT_THROW(CaminhoAnexoAberto(QString::fromUtf8(c.armazenado)), platform::Exception);
            continue;
        }
        EXPECT_EQ(CaminhoAnexoAberto(QString::fromUtf8(c.armazenado)), pasta.filePath(QString::fromUtf8(c.aberto)));
    }
}

// Opens invoice 1 with a recording shell in place of the desktop and a temporary folder for the
// files to attach.
class AnexosNotaEntradaTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        // The payable titles are emptied along with the invoice's attachments because the tab
        // lists both, and leftovers would upset the record counts.
        Executa("TRUNCATE korva_mat.nota_entrada_anexos, korva_fin.titulo_pagar_anexos, korva_fin.titulo_pagar, "
                "korva_mat.vencimentos_nota, korva_pec.acerto, korva_pec.acerto_forma_pagamento, "
                "korva_pec.acerto_nota_fiscal");
        GravaNota(1);
        ASSERT_TRUE(pasta_.isValid());
    }

    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. The
    // QFile closes on return, so the content is flushed before the dialog reads the path.
    QString CriaArquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta_.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }

    // Fetches the column as hex and turns it back into bytes, so NUL and other non-text bytes
    // survive the trip through a string: the stored bytes 00 ff travel as "00ff".
    QByteArray Conteudo(qint64 id)
    {
        return QByteArray::fromHex(
            Valor(QStringLiteral("SELECT encode(arquivo, 'hex') FROM korva_mat.nota_entrada_anexos "
                                 "WHERE id_nota_entrada_anexos = %1")
                      .arg(id))
                .toLatin1());
    }

    QTemporaryDir pasta_;
    ShellDeTeste shell_;
    // Declared after shell_ so that it is built later and destroyed earlier; the scope must not
    // outlive the shell it was given.
    korva::ShellScope escopoShell_{shell_};
};

TEST_F(AnexosNotaEntradaTest, AnexoGravadoComConteudoEAlteradoSoNaDescricaoGuardaOArquivo)
{
    // The length is explicit because the fifth byte is NUL: without it the array would stop after
    // "%PDF". The rest covers a control byte, a byte that is not valid UTF-8 and a line end that a
    // text-mode read could change.
    QByteArray binario("%PDF\0\x01\xff\r\n", 9);
    const QString arquivo = CriaArquivo(QStringLiteral("boleto março.pdf"), binario);
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& aba = *d.AbaAnexos;
        EXPECT_EQ(d.Controle<QToolButton>("B_AdicionaAnexos")->toolTip(), "Adiciona Anexo");
        EXPECT_EQ(d.Controle<QToolButton>("B_ModificaAnexos")->toolTip(), "Modifica Anexo");
        EXPECT_EQ(d.Controle<QToolButton>("B_ExcluiAnexos")->toolTip(), "Exclui Anexo");
        // Without a file the row is refused; choosing one lets it through.
        dialogos->AnswerModal<Anexos>([&](Anexos& dlg) {
            dlg.edtDescricao->setPlainText(QStringLiteral("Boleto do fornecedor"));
            // Calls the handler directly, not through click(), so that the exception reaches
            // EXPECT_THROW. The same dialog is then used again, which shows that a refusal leaves
            // it open for correction.
            EXPECT_THROW(dlg.B_GravaClick(), platform::EAbort);
            // The file answer has to be queued before the click, since the click itself asks for
            // the file.
            dialogos->AnswerFile(arquivo);
            dlg.B_Anexo->click();
            EXPECT_EQ(dlg.edtArquivo->text(), "boleto março.pdf");
            dlg.B_GravaClick();
            return platform::ui::mrOk;
        });
        // The dialog script above runs inside this click, so the row is already stored when the
        // next line is reached.
        d.Controle<QToolButton>("B_AdicionaAnexos")->click();
        EXPECT_EQ(dialogos->Texts().first(), kSemArquivo);
        ASSERT_EQ(aba.Q_NotaEntradaAnexos.RecordCount(), 1);
        const qint64 id = aba.Q_NotaEntradaAnexos.FieldByName("ID_ANEXO")->AsLargeInt();
        EXPECT_EQ(Conteudo(id), binario);

        // The description alone changes; the stored file stays byte for byte.
        QFile::remove(arquivo);
        // The source file was deleted just before, so a save that tried to read it again would
        // fail here.
        dialogos->AnswerModal<Anexos>([&](Anexos& dlg) {
            dlg.edtDescricao->setPlainText(QStringLiteral("Boleto pago"));
            dlg.B_GravaClick();
            return platform::ui::mrOk;
        });
        d.Controle<QToolButton>("B_ModificaAnexos")->click();
        EXPECT_EQ(Valor(QStringLiteral("SELECT descricao || '|' || nome_arquivo FROM korva_mat.nota_entrada_anexos")),
                  "Boleto pago|boleto março.pdf");
        EXPECT_EQ(Conteudo(id), binario);

        // Another file replaces content and name.
        const QString outro = CriaArquivo(QStringLiteral("recibo.txt"), "recibo");
        // The description is left alone this time, and the row keeps its id, which is why
        // Conteudo(id) finds the new bytes.
        dialogos->AnswerModal<Anexos>([&](Anexos& dlg) {
            dialogos->AnswerFile(outro);
            dlg.B_Anexo->click();
            dlg.B_GravaClick();
            return platform::ui::mrOk;
        });
        d.Controle<QToolButton>("B_ModificaAnexos")->click();
        EXPECT_EQ(Conteudo(id), "recibo");
        EXPECT_EQ(Valor("SELECT nome_arquivo FROM korva_mat.nota_entrada_anexos"), "recibo.txt");
    });
}

// The chosen path was never created. Choosing it is accepted, the read fails on saving, and the
// count after the window has closed shows that no half-written row remains.
TEST_F(AnexosNotaEntradaTest, ArquivoIlegivelDesfazAGravacao)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<Anexos>([&](Anexos& dlg) {
            dialogos->AnswerFile(pasta_.filePath(QStringLiteral("sumiu.pdf")));
            dlg.B_Anexo->click();
            dlg.edtDescricao->setPlainText(QStringLiteral("Some antes da gravação"));
            EXPECT_THROW(dlg.B_GravaClick(), platform::Exception);
            // Queued before leaving, because the dialog still holds an unsaved row.
            dialogos->Answer(platform::ui::mrNo);
            dlg.B_SairClick();
            return platform::ui::mrCancel;
        });
        d.Controle<QToolButton>("B_AdicionaAnexos")->click();
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_anexos"), "0");
}

TEST_F(AnexosNotaEntradaTest, AnexosDosTitulosSaoListadosAbertosENaoAlterados)
{
    // Title 50 belongs to invoice 1 and title 51 to invoice 2, so attachment 8 must stay out of
    // the list: one attachment of the invoice plus one of its title makes the two rows expected
    // below. Both listed names climb out of the folder, to show that opening keeps just the base
    // name.
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, sequencial_nota_entrada) "
            "VALUES (50, '1234/1', 1), (51, '999', 2);"
            "INSERT INTO korva_fin.titulo_pagar_anexos VALUES "
            "(7, 50, 'Comprovante', '../../comprovante.pdf', 'pago'::bytea), (8, 51, 'Outra nota', 'y.pdf', 'y');"
            "INSERT INTO korva_mat.nota_entrada_anexos VALUES (3, 1, 'Contrato', '../../x', '\\x00ff'::bytea)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& q = d.AbaAnexos->Q_NotaEntradaAnexos;
        ASSERT_EQ(q.RecordCount(), 2);
        auto* modifica = d.Controle<QToolButton>("B_ModificaAnexos");
        auto* exclui = d.Controle<QToolButton>("B_ExcluiAnexos");

        q.First();
        EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "Nota Entrada");
        EXPECT_TRUE(modifica->isEnabled());
        d.AbaAnexos->AbreAtual();
        // Fatal, because last() needs at least one entry.
        ASSERT_EQ(shell_.abertos.size(), 1);
        EXPECT_EQ(shell_.abertos.last(), QDir(PastaAnexosAbertos()).filePath("x"));
        EXPECT_EQ(LeArquivo(shell_.abertos.last()), QByteArray("\x00\xff", 2));

        q.Next();
        EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "Título - 1234/1");
        // Attachments that come from a title are read-only in this tab: changing and deleting are
        // disabled, while opening still works.
        EXPECT_FALSE(modifica->isEnabled());
        EXPECT_FALSE(exclui->isEnabled());
        modifica->click();  // disabled: no dialog
        d.AbaAnexos->AbreAtual();
        EXPECT_EQ(shell_.abertos.last(), QDir(PastaAnexosAbertos()).filePath("comprovante.pdf"));
        EXPECT_EQ(LeArquivo(shell_.abertos.last()), "pago");
    });
}

TEST_F(AnexosNotaEntradaTest, ExcluiPerguntaEApagaSoOAnexoDaNota)
{
    Executa("INSERT INTO korva_mat.nota_entrada_anexos VALUES (3, 1, 'Contrato', 'c.pdf', 'c'), (4, 1, 'Nota', 'n.pdf', 'n')");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& q = d.AbaAnexos->Q_NotaEntradaAnexos;
        // Deletion acts on the current row, so the second attachment is selected first; the
        // remaining "3" then proves that the selection was respected.
        ASSERT_TRUE(q.Locate("ID_ANEXO", 4));
        dialogos->Answer(platform::ui::mrYes);
        d.Controle<QToolButton>("B_ExcluiAnexos")->click();
        EXPECT_EQ(dialogos->Texts().last(), "Deseja excluir registro?");
    });
    EXPECT_EQ(Valor("SELECT string_agg(id_nota_entrada_anexos::text, ',') FROM korva_mat.nota_entrada_anexos"), "3");
}
