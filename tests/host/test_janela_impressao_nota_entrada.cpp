// The host's invoice print window on the demo rows, as a clerk uses it: the
// incoming-invoice library loaded and handed the session as korva-host does,
// an invoice chosen in the window's list and printed through a print entry
// point onto the host's printer component.
#include "host/HostConnection.h"
#include "host/InvoicePrintWindow.h"
#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "tests/support/LoadedLibrary.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace {

using platform::dotmatrix::Destino;
using platform::dotmatrix::MemorySink;
using platform::dotmatrix::PrintSink;
using platform::dotmatrix::ScriptedPrintDialogs;

const QString kSenha = QStringLiteral("Segredo#Impressao118");

// Keeps the jobs and what the print button showed while each was sent.
class SinkGravado : public PrintSink {
public:
    // The sink is made anew for each print and handed over to its caller, so it keeps only
    // references: the jobs and button states land in the fixture's members and can still be read
    // after the sink is gone.
    SinkGravado(MemorySink& destino, QPushButton* botao, std::vector<bool>& botaoAtivo)
        : destino_(destino), botao_(botao), botaoAtivo_(botaoAtivo)
    {
    }
    void Send(const platform::dotmatrix::PrintJob& job) override
    {
        // Recorded before the job is passed on, while the click is still being handled. A null
        // button is recorded as false, the same as a disabled one.
        botaoAtivo_.push_back(botao_ && botao_->isEnabled());
        destino_.Send(job);
    }

private:
    MemorySink& destino_;
    QPushButton* botao_;
    std::vector<bool>& botaoAtivo_;
};

class JanelaImpressaoNotaEntrada : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        korva::test::ExecSql(
            "DO $$ BEGIN"
            "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_teste_impressao118') THEN"
            "    CREATE ROLE korva_teste_impressao118 LOGIN;"
            "  END IF;"
            "END $$;"
            "ALTER ROLE korva_teste_impressao118 LOGIN PASSWORD '" + kSenha.toStdString() + "';"
            "GRANT korva_user TO korva_teste_impressao118;"
            "DO $$ DECLARE t record; BEGIN FOR t IN SELECT schemaname, tablename FROM pg_tables"
            " WHERE schemaname LIKE 'korva%' AND tablename NOT LIKE 'db\\_%' LOOP"
            " EXECUTE format('TRUNCATE %I.%I CASCADE', t.schemaname, t.tablename); END LOOP; END $$");
        // The scripts run in file-name order, so one that needs rows of another must sort after
        // it.
        const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
        for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile arquivo(demo.filePath(nome));
            // A failed ASSERT leaves only this function, with biblioteca_ still null; SetUp checks
            // that pointer again before a test uses it.
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            korva::test::ExecSql(arquivo.readAll().toStdString());
        }
        // One session for the program, handed to the library once, as the host does.
        HostConnection::Settings login;
        login.host = QString::fromUtf8(qgetenv("KORVA_PGHOST"));
        login.port = QString::fromUtf8(qgetenv("KORVA_PGPORT"));
        login.database = QString::fromStdString(korva::test::DatabaseName());
        login.user = QStringLiteral("korva_teste_impressao118");
        login.password = kSenha;
        conexao_ = new HostConnection(login);
        conexao_->Open();
        biblioteca_ = korva::test::LoadedLibrary(KORVA_LIBTARQUEL_2);
        ASSERT_NE(biblioteca_, nullptr) << dlerror();
        // DBSync is called between BeginHandOver and Commit, so statements it runs on this session
        // belong to the hand-over's transaction. Keep the commit after the call.
        platform::db::Transaction entrega = conexao_->BeginHandOver();
        reinterpret_cast<korva::host::DBSyncFn>(dlsym(biblioteca_, "DBSync"))(nullptr, conexao_->Handle(), nullptr);
        entrega.Commit();
    }

    void SetUp() override
    {
        ASSERT_NE(biblioteca_, nullptr);
        // The tests share one database, and the demo rows are loaded once. Without this reset, an
        // "I" left by an earlier test would satisfy the check of a later one that had marked
        // nothing.
        korva::test::ExecSql("UPDATE korva_mat.nota_entrada SET uso_interno = NULL");
    }

    // Looks the print routine up by its exported name and opens a window on it with scripted
    // dialogs. The sink factory captures the fixture, so it reads botao_ when a print starts; that
    // is why the button can be found after the window is built. The window must not outlive the
    // fixture.
    std::unique_ptr<InvoicePrintWindow> Janela(const char* entrada)
    {
        auto rotina = reinterpret_cast<korva::host::InvoicePrintFn>(dlsym(biblioteca_, entrada));
        EXPECT_NE(rotina, nullptr) << entrada;
        auto janela = std::make_unique<InvoicePrintWindow>(
            *conexao_, rotina, QString::fromLatin1(entrada), nullptr, dialogos_,
            [this](const Destino& destino) -> std::unique_ptr<PrintSink> {
                // The chosen destination is only noted down. Whether file or printer was asked
                // for, the job goes to the memory sink, and tests compare destinos_ to see where
                // it would have gone.
                destinos_.push_back(destino);
                return std::make_unique<SinkGravado>(trabalhos_, botao_, botaoAtivo_);
            });
        botao_ = janela->findChild<QPushButton*>(QStringLiteral("Imprimir"));
        return janela;
    }

    // An invoice not yet marked has NULL here, which coalesce turns into an empty string; a
    // printed one gives "I".
    static std::string Impressao(qint64 nota)
    {
        return korva::test::QueryValue("SELECT coalesce(uso_interno, '') FROM korva_mat.nota_entrada"
                                       " WHERE sequencial_nota_entrada = " + std::to_string(nota));
    }

    // Left to the end of the program: the library keeps the session until its LibExit.
    static inline HostConnection* conexao_ = nullptr;
    static inline void* biblioteca_ = nullptr;
    // Shared with the window, so a test can go on queuing answers and counting previews after the
    // window has been built.
    std::shared_ptr<ScriptedPrintDialogs> dialogos_ = std::make_shared<ScriptedPrintDialogs>();
    MemorySink trabalhos_;
    std::vector<Destino> destinos_;
    QPushButton* botao_ = nullptr;
    std::vector<bool> botaoAtivo_;
};

// Covers the whole path of one print: row chosen, file destination, form content, mark in the
// database, button state and the list's own text.
TEST_F(JanelaImpressaoNotaEntrada, APlantInvoiceGoesToAFileOnItsPlantsFormAndIsMarked)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    auto janela = Janela("ex_imprime_nota_entrada_ostrel_continuo");
    ASSERT_TRUE(janela->SelectInvoice(15404));
    janela->findChild<QRadioButton*>(QStringLiteral("Arquivo"))->setChecked(true);
    janela->findChild<QLineEdit*>(QStringLiteral("CaminhoArquivo"))->setText(pasta.filePath(QStringLiteral("lpt1.prn")));
    dialogos_->AnswerSetup(true);  // the first print on the component shows the set-up
    botao_->click();

    ASSERT_EQ(trabalhos_.Jobs().size(), 1u);
    ASSERT_EQ(destinos_.size(), 1u);
    EXPECT_EQ(destinos_[0].tipo, Destino::Tipo::Arquivo);
    EXPECT_EQ(destinos_[0].nome, pasta.filePath(QStringLiteral("lpt1.prn")));
    // The unit's own form (96 lines), its number at row 3, column 120 and again at row 66.
    const auto& impressora = janela->Impressora();
    EXPECT_EQ(impressora.TamanhoQteLinhas(), 96);
    const auto& pagina = impressora.Documento().Pages()[0];
    // mid() counts from 0, so column 120 is index 119. The second copy of the number starts two
    // columns earlier, at index 117.
    EXPECT_EQ(pagina.RowText(3).mid(119, 6), QStringLiteral("005101"));
    EXPECT_EQ(pagina.RowText(66).mid(117, 6), QStringLiteral("005101"));
    EXPECT_EQ(Impressao(15404), "I");
    // Off while the job ran, back afterwards; the list shows the mark.
    EXPECT_EQ(botaoAtivo_, std::vector<bool>{false});
    EXPECT_TRUE(botao_->isEnabled());
    auto* lista = janela->findChild<QTableWidget*>();
    // Read from the widget without reopening the window, so the row itself must have been
    // refreshed after the print.
    EXPECT_EQ(lista->item(lista->currentRow(), 7)->text(), QStringLiteral("Impressa"));
}

TEST_F(JanelaImpressaoNotaEntrada, APrintFromThePreviewAfterAFileGoesToThePrinterAgain)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    auto janela = Janela("ex_ImpressaoNotaEntradaCorvane");
    janela->Impressora().SetTag(1);
    ASSERT_TRUE(janela->SelectInvoice(15401));
    janela->findChild<QRadioButton*>(QStringLiteral("Arquivo"))->setChecked(true);
    janela->findChild<QLineEdit*>(QStringLiteral("CaminhoArquivo"))->setText(pasta.filePath(QStringLiteral("lpt1.prn")));
    botao_->click();
    janela->findChild<QRadioButton*>(QStringLiteral("Visualizar"))->setChecked(true);
    // click() runs the print before it returns, so the answer to the preview has to be queued
    // first, and the results can be checked straight afterwards.
    dialogos_->AnswerPreview(true);
    botao_->click();

    ASSERT_EQ(destinos_.size(), 2u);
    EXPECT_EQ(destinos_[0].tipo, Destino::Tipo::Arquivo);
    // The file path is still in its field at this point; equality with a default Destino shows
    // that neither the file type nor the path was carried over from the first print.
    EXPECT_EQ(destinos_[1], Destino{});  // the system's printer, not the file written before
    EXPECT_EQ(dialogos_->PreviewCount(), 1);
}

TEST_F(JanelaImpressaoNotaEntrada, SeventyItemsRunOverThreeSheetsInThePreview)
{
    auto janela = Janela("ex_ImpressaoNotaEntradaGelvorin");
    ASSERT_TRUE(janela->SelectInvoice(15403));
    janela->Impressora().SetTag(1);
    dialogos_->AnswerPreview(true);
    botao_->click();
    ASSERT_EQ(dialogos_->PreviewCount(), 1);
    // The sheets are counted in the preview, whereas the sink still receives a single job: three
    // pages do not mean three sends.
    EXPECT_EQ(dialogos_->Previews()[0].size(), 3);
    EXPECT_EQ(trabalhos_.Jobs().size(), 1u);
    EXPECT_EQ(Impressao(15403), "I");
}

TEST_F(JanelaImpressaoNotaEntrada, TheClientFormPrintsTheClientOfTheChosenRow)
{
    auto janela = Janela("ex_imprime_nota_entrada_nurvest");
    ASSERT_TRUE(janela->SelectInvoice(15401));
    janela->Impressora().SetTag(1);
    dialogos_->AnswerPreview(true);
    botao_->click();
    ASSERT_EQ(trabalhos_.Jobs().size(), 1u);
    const auto& pagina = janela->Impressora().Documento().Pages()[0];
    // The slice starts at the second column and holds 22 characters. QString counts each "ç" as
    // one, so the length is that of the name as read, not of its UTF-8 bytes.
    EXPECT_EQ(pagina.RowText(14).mid(1, 22), QStringLiteral("Açougue Bom Preço Ltda"));
    EXPECT_EQ(Impressao(15401), "I");
}

// The lists save an invoice before printing it and refuse one whose supplier,
// client or carrier is not an active entity: the demo invoices pass.
TEST_F(JanelaImpressaoNotaEntrada, TheDemoInvoicesPartnersAreActiveEntitiesSoTheListsCanSaveThem)
{
    // The three digits are the active flags of supplier, client and carrier, in that order. The
    // LEFT JOINs with coalesce turn a missing entity into 0, so a carrier without one would give
    // 16701:110. The inner joins drop an invoice that lacks a partner altogether, which also
    // breaks the comparison.
    EXPECT_EQ(korva::test::QueryValue(
                  "SELECT string_agg(n.sequencial_nota_entrada || ':' || coalesce(ef.ativa, 0) || coalesce(ec.ativa, 0)"
                  "                  || coalesce(et.ativa, 0), ',' ORDER BY n.sequencial_nota_entrada)"
                  "  FROM korva_mat.nota_entrada n"
                  "  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor"
                  "  JOIN korva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
                  "  JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora"
                  "  LEFT JOIN korva_ven.entidade ef ON ef.id_entidade = f.id_entidade"
                  "  LEFT JOIN korva_ven.entidade ec ON ec.id_entidade = c.id_entidade"
                  "  LEFT JOIN korva_ven.entidade et ON et.id_entidade = t.id_entidade"
                  " WHERE n.sequencial_nota_entrada IN (16701, 16702)"),
              "16701:111,16702:111");
}

TEST_F(JanelaImpressaoNotaEntrada, TheNumberingFormNumbersTheDemoInvoicesFromTheCompanysSequence)
{
    // Puts the starting point back so that the test can be repeated. Series 1 stands at 41 and the
    // others at 38, so the 42 expected below is 41 + 1 and could not come from the other counter,
    // which would give 39.
    korva::test::ExecSql("UPDATE korva_mat.nota_entrada SET nota_entrada = sequencial_nota_entrada"
                         " WHERE sequencial_nota_entrada IN (16701, 16702);"
                         "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = CASE serie WHEN '1' THEN 41 ELSE 38 END"
                         " WHERE codigo_empresa = 6");
    auto janela = Janela("ex_imprime_nota_entrada_lurdane");
    ASSERT_TRUE(janela->SelectInvoice(16701));
    dialogos_->AnswerPreview(true);
    botao_->click();
    ASSERT_EQ(trabalhos_.Jobs().size(), 1u);
    const auto& pagina = janela->Impressora().Documento().Pages()[0];
    EXPECT_EQ(pagina.RowText(3).mid(129, 2), QStringLiteral("42"));
    // Of the 28 characters, 7 are the code with its dash and space and 21 belong to the name, so
    // the comparison stops one letter before the end of "Ltda".
    EXPECT_EQ(pagina.RowText(11).mid(23, 28), QStringLiteral("15402- Açougue Bom Preço Ltd"));
    EXPECT_EQ(pagina.RowText(46).mid(23, 30), QStringLiteral("Transportadora Serra Azul Ltda"));
    EXPECT_EQ(pagina.RowText(53).mid(77, 28), QStringLiteral("CODIGO DO POSTO FISCAL: 0451"));
    // Number and mark are read together: in SQL, joining with a NULL gives NULL, so an unmarked
    // invoice could not produce "42/I".
    EXPECT_EQ(korva::test::QueryValue("SELECT nota_entrada || '/' || uso_interno FROM korva_mat.nota_entrada"
                                      " WHERE sequencial_nota_entrada = 16701"),
              "42/I");
    auto* lista = janela->findChild<QTableWidget*>();
    EXPECT_EQ(lista->item(lista->currentRow(), 1)->text(), QStringLiteral("42"));

    // The next invoice takes the next number; its 24 items run over two sheets.
    ASSERT_TRUE(janela->SelectInvoice(16702));
    dialogos_->AnswerPreview(true);
    botao_->click();
    ASSERT_EQ(trabalhos_.Jobs().size(), 2u);
    EXPECT_EQ(janela->Impressora().Documento().Pages().size(), 2u);
    EXPECT_EQ(korva::test::QueryValue("SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 16702"),
              "43");
    // The smallest and the largest value being both 43 means that every movement in the range with
    // a document number carries the new one. The range is the invoice's 16702 followed by two
    // digits.
    EXPECT_EQ(korva::test::QueryValue("SELECT min(documento) || '-' || max(documento) FROM korva_mat.conta_corrente_estoque"
                                      " WHERE id_conta_corrente_estoque BETWEEN 1670200 AND 1670299"),
              "43-43");
}

}  // namespace
