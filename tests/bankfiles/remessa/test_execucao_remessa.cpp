/*
 * Runs the electronic payment remittance against database rows set up by a fixture, answers its
 * dialogs from a script, and checks what the run leaves behind: the dialogs shown, the files in
 * the folder, the payment and counter rows, and the rejection log. Answers are queued before the
 * run starts, because the dialogs open inside it. A payment that was sent goes from situacao A to
 * E, while a refused one stays at A. The last tests put a minimal layout of their own through the
 * same ExecucaoRemessa, so that the rules of the run show apart from those of a real layout.
 */
#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/report/PageItems.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "src/bankfiles/remessa/U_Relatorio_Log_Remessa_Pagfor.h"

#include <QFile>
#include <QFileInfo>

using platform::ui::ModalResult;
using platform::ui::mrOk;

namespace {

// Compared with the whole list of dialog texts, so a refused run has to show this message and
// nothing besides it.
const QString kCancelado = QStringLiteral("Envio do arquivo cancelado !");
// The \r is part of the message and has to match exactly.
const QString kTotal =
    QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");

// Collects the text items of the laid-out pages in page order and skips the other kinds of item.
// Duplicates are kept, so a caller can count how often a message was printed as well as whether it
// was.
QStringList TextosDoRelatorio(platform::report::Report& relatorio)
{
    // A report without pages gives an empty list, which makes the contains() checks of the callers
    // fail.
    QStringList textos;
    for (int pagina = 0; pagina < relatorio.PageCount(); ++pagina)
        for (const auto& item : relatorio.LaidOut(pagina).items)
            if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                textos << texto->text;
    return textos;
}

// Adds to the fixture the scripted answer to the rejection report and short queries on the rows a
// run changes. The report is kept as text because its form can be read while the modal answer
// runs, but the checks come after the run.
class ExecucaoRemessa : public RemessaFixture {
protected:
    // Answers the preview of the rejection log, keeping what it printed.
    void ResponderRelatorio()
    {
        // The explicit std::function names the form class this answer is for and the result it
        // gives. It captures this, so it writes to the fixture's fields later, when the run opens
        // the report.
        dialogos_->AnswerModal(std::function<ModalResult(TF_Relatorio_Log_Remessa_Pagfor&)>(
            [this](TF_Relatorio_Log_Remessa_Pagfor& relatorio) {
                // The texts are copied out here, while the form is open; the reference is not kept
                // beyond the answer.
                textosRelatorio_ = TextosDoRelatorio(relatorio.QuickRep1);
                const QString pdf = pasta_.path() + QStringLiteral("/log.pdf");
                // Exporting runs the report through the PDF output too; the return value is
                // compared with the expected number of pages.
                paginasPdf_ = relatorio.QuickRep1.ExportPdf(pdf);
                // The PDF lies in the same folder as the remittance files, so leaving it there
                // would break the checks that a refused run wrote no file.
                QFile::remove(pdf);
                return mrOk;
            }));
    }

    // The payment number is fixed, so rows of other payments that a test inserts do not disturb
    // the answer.
    QString Situacao() { return Valor("SELECT situacao FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001"); }
    QString Contador(int conta)
    {
        // Reads the counter of one account, so that a test can tell the paying account 10 from
        // account 20, which a run must leave alone.
        return Valor(QStringLiteral("SELECT sequencial_paga_eletronico FROM korva_fin.parametro_pagamento_eletronico"
                                    " WHERE sequencial_conta_corrente = %1")
                         .arg(conta));
    }

    // Stays empty until a preview is answered through ResponderRelatorio().
    QStringList textosRelatorio_;
    int paginasPdf_ = 0;
};

// The normal path from item to sent payment. The file name is stored without its extension, and
// the counter moves from 0 to 1 on paying account 10 while account 20 keeps its 5, which an update
// lacking the account condition would change.
TEST_F(ExecucaoRemessa, EnvioCompletoNomeiaMarcaEContaSoNaPropriaConta)
{
    InsereItemTitulo(1);
    Gera();
    // The list is compared as a whole, so an additional warning fails the test even when the file
    // is right.
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Arquivo ") + Caminho(QStringLiteral("PG180300.REM"))
                                              + QStringLiteral(" gerado !")});
    EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("PG180300.REM")});
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(Valor("SELECT nome_arquivo FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001"),
              "PG180300");
    EXPECT_EQ(Contador(10), "1");
    EXPECT_EQ(Contador(20), "5");
    EXPECT_TRUE(Rejeicoes().isEmpty());
}

// A title with a settlement date is refused before a file exists. The run logs the reason,
// previews the log, shows the cancel message and aborts, leaving payment and counter as they were.
TEST_F(ExecucaoRemessa, TituloLiquidadoRejeitaComRelatorioESemArquivo)
{
    // The second argument overrides columns of the payment item and the third those of the title.
    // The values are SQL expressions, which is why the date carries its own DATE keyword and
    // quotes.
    InsereItemTitulo(1, {}, {{"data_baixa", "DATE '2026-03-10'"}});
    ResponderRelatorio();
    GeraEsperandoAbort();

    // The preview adds no text to this list; only the message after it counts.
    EXPECT_EQ(dialogos_->Texts(), QStringList{kCancelado});
    EXPECT_EQ(Rejeicoes(), QStringList{QStringLiteral("Título já está liquidado!")});
    // Title and supplier are joined in one value, so a single query proves that the row holds the
    // right pair.
    EXPECT_EQ(Valor("SELECT sequencial_titulo_pagar || '/' || codigo_fornecedor FROM korva_fin.log_remessa_pagfor"),
              "5001/1001");
    EXPECT_TRUE(textosRelatorio_.contains(QStringLiteral("Inconsistências Arquivo Remessa Pag-For")));
    EXPECT_TRUE(textosRelatorio_.contains(QStringLiteral("Título já está liquidado!")));
    EXPECT_TRUE(textosRelatorio_.contains(QStringLiteral("4711")));
    EXPECT_TRUE(textosRelatorio_.contains(QStringLiteral("Agropecuária Boa Vista Ltda")));
    EXPECT_TRUE(textosRelatorio_.contains(QStringLiteral("Empresa: Frigorífico Serra Azul Ltda")));
    EXPECT_TRUE(textosRelatorio_.contains(QStringLiteral("Data Pagamento: 20/03/2026")));
    EXPECT_TRUE(textosRelatorio_.contains(QStringLiteral("Número Pagamento: 9001")));
    EXPECT_EQ(paginasPdf_, 1);
    // Depends on ResponderRelatorio() having removed its PDF.
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Contador(10), "0");
}

// A listing that cannot be shown changes nothing of the refusal.
TEST_F(ExecucaoRemessa, RelatorioQueFalhaAindaCancelaOEnvio)
{
    InsereItemTitulo(1, {}, {{"data_baixa", "DATE '2026-03-10'"}});
    // The return type has to be written out: a body that only throws would make the lambda return
    // void, which does not convert to a function returning ModalResult.
    dialogos_->AnswerModal(std::function<ModalResult(TF_Relatorio_Log_Remessa_Pagfor&)>(
        [](TF_Relatorio_Log_Remessa_Pagfor&) -> ModalResult {
            // A standard exception rather than one of the platform's, so the run has to cope with
            // more than its own kind of error. It must still end in the abort and the cancel
            // message.
            throw std::runtime_error("impressora indisponível");
        }));
    GeraEsperandoAbort();

    EXPECT_EQ(dialogos_->Texts(), QStringList{kCancelado});
    // The logged reason survives the failed preview, so the refusal can still be looked up in the
    // table.
    EXPECT_EQ(Rejeicoes(), QStringList{QStringLiteral("Título já está liquidado!")});
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Situacao(), "A");
}

// Checking does not stop at the first fault. Title 1 breaks two rules, title 2 one and the
// transfer one, which makes four log rows. The last row is picked by ctid, the physical row
// position in PostgreSQL, and has to be the transfer's.
TEST_F(ExecucaoRemessa, CadaRecusaDeCadaItemVaiParaOLogEORelatorio)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "NULL"}}, {{"data_baixa", "DATE '2026-03-10'"}});
    InsereItemTitulo(2, {{"codigo_banco_fornecedor", "NULL"}});
    // A modality of blanks is refused with the same message as a NULL one in title 1.
    InsereTransferencia(1, {{"modalidade_pagamento", "' '"}});
    ResponderRelatorio();
    GeraEsperandoAbort();

    // The order matters: both refusals of title 1, then title 2, then the transfer after the
    // titles.
    EXPECT_EQ(Rejeicoes(), (QStringList{QStringLiteral("Título já está liquidado!"),
                                        QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"),
                                        QStringLiteral("Código banco fornecedor incorreto!"),
                                        QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")}));
    // A transfer is logged with no title and the destination account's company.
    EXPECT_EQ(Valor("SELECT sequencial_titulo_pagar || '/' || codigo_fornecedor FROM korva_fin.log_remessa_pagfor"
                    " ORDER BY ctid DESC LIMIT 1"),
              "0/1");
    // One print comes from title 1 and one from the transfer, so equal messages are not merged in
    // the report.
    EXPECT_EQ(textosRelatorio_.count(QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")), 2);
}

// Log rows belong to the run whose id they carry. Rows of another run, even for the same payment,
// must neither appear in this run's report, nor stop it, nor be deleted by it.
TEST_F(ExecucaoRemessa, LogDeOutraExecucaoNemBloqueiaNemEApagado)
{
    // The id -1 stands apart from that of the run under test, while the payment number is the same
    // 9001. Selecting the log by payment instead of by run would therefore show up here.
    Executa(QStringLiteral("INSERT INTO korva_fin.log_remessa_pagfor (sequencial_titulo_pagar, codigo_fornecedor,"
                           " observacao, id_execucao_remessa, sequencial_pagamento, usuario)"
                           " VALUES (77, 1001, 'De outra execução', -1, 9001, 'OUTRO')"));
    InsereItemTitulo(1, {}, {{"data_baixa", "DATE '2026-03-10'"}});
    ResponderRelatorio();
    GeraEsperandoAbort();
    EXPECT_FALSE(textosRelatorio_.contains(QStringLiteral("De outra execução")));

    // The title is corrected: the rows of the refused run stop nothing.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET data_baixa = NULL"));
    // Drops the dialogs of the refused run before the second one starts.
    dialogos_->ClearShown();
    Gera();
    EXPECT_EQ(Situacao(), "E");
    // Two rows are the foreign one and the one from the refused run; the run that succeeded adds
    // none and clears none.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.log_remessa_pagfor"), "2");
    // The foreign -1 and the id of the refused run are the two distinct values.
    EXPECT_EQ(Valor("SELECT count(DISTINCT id_execucao_remessa) FROM korva_fin.log_remessa_pagfor"), "2");
}

// An account without a folder asks once where to write; nothing is written
// in a folder the user never chose.
TEST_F(ExecucaoRemessa, SemDiretorioPerguntaUmaVezOndeGravar)
{
    // NULL and a value made of blanks both have to count as no folder.
    const char* ajustes[] = {
        "UPDATE korva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = NULL",
        "UPDATE korva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '   '",
    };
    for (const char* ajuste : ajustes) {
        // Item 1 is inserted again in each round, so the rows and files of the round before have
        // to go first.
        Limpa();
        InsereItemTitulo(1);
        Executa(QString::fromLatin1(ajuste));
        dialogos_->ClearShown();
        // The name is given in lower case on purpose: the message and the stored name keep that
        // spelling, while the file on disk is in upper case.
        dialogos_->AnswerFile(Caminho(QStringLiteral("escolhido.rem")));
        Gera();
        // An assertion, since the next lines index both dialogs: first the question for a file,
        // then the closing message.
        ASSERT_EQ(dialogos_->Shown().size(), 2u) << ajuste;
        EXPECT_EQ(dialogos_->Shown()[0].kind, platform::ui::DialogKind::OpenFile) << ajuste;
        EXPECT_EQ(dialogos_->Shown()[1].text,
                  QStringLiteral("Arquivo ") + Caminho(QStringLiteral("escolhido.rem")) + QStringLiteral(" gerado !"));
        EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("ESCOLHIDO.REM")}) << ajuste;
        EXPECT_EQ(Situacao(), "E") << ajuste;
        // Stored as the user typed it, with the extension cut off: escolhido.rem gives escolhido.
        EXPECT_EQ(Valor("SELECT nome_arquivo FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001"),
                  "escolhido");
    }
}

// Cancelling the question ends the run by abort with no further message, and neither the payment
// nor the counter moves.
TEST_F(ExecucaoRemessa, SemDiretorioECancelarNaoGravaNada)
{
    Executa("UPDATE korva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = NULL");
    InsereItemTitulo(1);
    // An empty name stands for the user closing the dialog without a choice.
    dialogos_->AnswerFile(QString());
    GeraEsperandoAbort();
    ASSERT_EQ(dialogos_->Shown().size(), 1u);
    EXPECT_EQ(dialogos_->Shown()[0].kind, platform::ui::DialogKind::OpenFile);
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Contador(10), "0");
}

// A file already there under the computed name leads to a warning and then a question for another
// name. Cancelling that question must leave the old file byte for byte as it was.
TEST_F(ExecucaoRemessa, ArquivoExistentePerguntaECancelarInterrompe)
{
    InsereItemTitulo(1);
    {
        // The inner block closes the file before the run, so its content is on disk when the run
        // looks for it.
        QFile antigo(Caminho(QStringLiteral("PG180300.REM")));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    dialogos_->AnswerFile(QString());
    GeraEsperandoAbort();

    ASSERT_EQ(dialogos_->Shown().size(), 2u);
    EXPECT_EQ(dialogos_->Shown()[0].text, QStringLiteral("O arquivo ") + Caminho(QStringLiteral("PG180300.REM"))
                                              + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
    EXPECT_EQ(dialogos_->Shown()[0].type, platform::ui::mtWarning);
    EXPECT_EQ(dialogos_->Shown()[1].kind, platform::ui::DialogKind::OpenFile);
    EXPECT_EQ(Conteudo(QStringLiteral("PG180300.REM")), "antigo");
    EXPECT_EQ(Situacao(), "A");
}

// The question comes back while the chosen name is taken: PG180300.REM exists, OUTRO.REM is chosen
// but exists too, and novo.rem is free.
TEST_F(ExecucaoRemessa, ArquivoExistentePerguntaAteUmNomeLivre)
{
    InsereItemTitulo(1);
    for (const char* nome : {"PG180300.REM", "OUTRO.REM"}) {
        QFile existente(Caminho(QString::fromLatin1(nome)));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    }
    // The answers are used in the order they are queued, so the taken name has to come before the
    // free one.
    dialogos_->AnswerFile(Caminho(QStringLiteral("OUTRO.REM")));
    dialogos_->AnswerFile(Caminho(QStringLiteral("novo.rem")));
    Gera();

    // A warning for each of the two taken names, plus the closing message.
    EXPECT_EQ(dialogos_->Texts().size(), 3);
    EXPECT_EQ(dialogos_->Texts().last(),
              QStringLiteral("Arquivo ") + Caminho(QStringLiteral("novo.rem")) + QStringLiteral(" gerado !"));
    EXPECT_EQ(Linhas(QStringLiteral("NOVO.REM")).size(), 6);
    EXPECT_EQ(Valor("SELECT nome_arquivo FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001"),
              "novo");
}

// The number at the end of the file name follows the highest one already used for the same payment
// date, and starts at 00 when there is none. The older names are found by their data_pagamento:
// they begin with PG1703 and still move the number of a PG1803 name.
TEST_F(ExecucaoRemessa, ContadorDoDiaVemDosNomesDaMesmaDataDePagamento)
{
    // PG170305 leads to 06. With PG170305 and PG170301 it is still 06, so the row inserted last
    // does not decide. PG170399 leads to 100, which takes a third digit instead of wrapping to 00.
    // ESPECIAL has no number to follow, so the count starts at 00.
    const struct {
        const char* nomesAnteriores;
        const char* esperado;
    } casos[] = {
        {"", "PG180300.REM"},
        {"PG170305", "PG180306.REM"},
        {"PG170305,PG170301", "PG180306.REM"},
        {"PG170399", "PG1803100.REM"},
        {"ESPECIAL", "PG180300.REM"},
    };
    InsereItemTitulo(1);
    for (const auto& caso : casos) {
        // Clears the names planted in the round before, which would otherwise raise the number of
        // this one.
        Executa(QStringLiteral("DELETE FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento <> 9001"));
        // Puts the payment back to unsent, and drops its own stored name so that it does not count
        // as an earlier one.
        Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
        // A name of another payment date never counts.
        Executa(QStringLiteral("INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, data_pagamento,"
                               " nome_arquivo) VALUES (100, DATE '2026-03-21', 'PG170350')"));
        // Starts away from 100, the key of the row with another date, and from 9001, the payment
        // itself.
        int chave = 200;
        // Skipping empty parts turns the empty case into no rows; otherwise it would insert one
        // row with an empty name.
        for (const QString& nome : QString::fromLatin1(caso.nomesAnteriores).split(u',', Qt::SkipEmptyParts))
            Executa(QStringLiteral("INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, data_pagamento,"
                                   " nome_arquivo) VALUES (%1, DATE '2026-03-20', '%2')")
                        .arg(chave++)
                        .arg(nome));
        // Cases share expected names, for example PG180306.REM twice in a row. A file left over
        // would make the run ask for another name.
        for (const QString& arquivo : ArquivosNaPasta())
            QFile::remove(Caminho(arquivo));
        dialogos_->ClearShown();
        Gera();
        EXPECT_EQ(ArquivosNaPasta(), QStringList{QString::fromLatin1(caso.esperado)}) << caso.nomesAnteriores;
    }
}

// An error in the middle of writing is shown with its reason. The totals check then adds its own
// message, and the run ends in the abort with nothing marked and nothing counted.
TEST_F(ExecucaoRemessa, FalhaNaGravacaoMostraOMotivoENaoMarcaEnviado)
{
    // A simple-tax DARF without the accumulated gross revenue cannot be written.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'18'"}, {"valor_receita_bruta_acumulada", "0"}});
    GeraEsperandoAbort();

    const QString caminho = Caminho(QStringLiteral("PG180300.REM"));
    // Two texts are needed before either can be indexed.
    ASSERT_EQ(dialogos_->Texts().size(), 2);
    EXPECT_EQ(dialogos_->Texts()[0], QStringLiteral("Erro na gravação do arquivo ") + caminho
                                         + QStringLiteral(":\rO título 4711 não tem a receita bruta acumulada do DARF simples."));
    EXPECT_EQ(dialogos_->Shown()[0].type, platform::ui::mtError);
    // The check still reads what was written; the incomplete file is removed.
    EXPECT_EQ(dialogos_->Texts()[1], kTotal);
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Contador(10), "0");
}

// The folder comes from a table any user can change: only an absolute folder
// that exists is written into.
TEST_F(ExecucaoRemessa, PastaRelativaOuInexistentePedeParametrizacao)
{
    {
        // An ordinary file, used below as if it were a folder.
        QFile comum(Caminho(QStringLiteral("comum.txt")));
        ASSERT_TRUE(comum.open(QIODevice::WriteOnly));
    }
    // An absolute folder that does not exist, a relative one, a Windows path, which is not
    // absolute on Linux, and an ordinary file with a slash after it.
    const QString pastas[] = {
        Diretorio() + QStringLiteral("nao-existe/"),
        QStringLiteral("remessas/"),
        QStringLiteral("C:\\REMESSA\\"),
        Caminho(QStringLiteral("comum.txt")) + u'/',
    };
    InsereItemTitulo(1);
    for (const QString& pasta : pastas) {
        Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '%1'")
                    .arg(pasta));
        // Each round compares the full list of texts, so the messages of the round before have to
        // go.
        dialogos_->ClearShown();
        GeraEsperandoAbort();
        ASSERT_EQ(dialogos_->Texts(),
                  QStringList{QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!")})
            << pasta.toStdString();
        EXPECT_EQ(Situacao(), "A");
    }
    // The ordinary file is still alone, so no round wrote anything into this folder.
    EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("comum.txt")});
}

TEST_F(ExecucaoRemessa, PastaSemBarraFinalRecebeOArquivoDentroDela)
{
    InsereItemTitulo(1);
    // QTemporaryDir gives its path without a final slash. Joining folder and name directly would
    // create a file beside the folder, with both names run together.
    Executa(QStringLiteral("UPDATE korva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '%1'")
                .arg(pasta_.path()));
    Gera();
    EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("PG180300.REM")});
    EXPECT_EQ(dialogos_->Texts().last(),
              QStringLiteral("Arquivo ") + Caminho(QStringLiteral("PG180300.REM")) + QStringLiteral(" gerado !"));
}

// A link planted under the file's name, even one pointing nowhere, counts as
// an existing file and is never written through.
TEST_F(ExecucaoRemessa, LinkNoLugarDoArquivoNaoESeguido)
{
    // A second folder, so that a file written through the link would appear outside the remittance
    // folder.
    QTemporaryDir outra;
    const QString alvo = outra.filePath(QStringLiteral("alvo"));
    // The target is not created, so the link dangles. A plain existence test follows links and
    // would report that nothing is there, letting the run create the target.
    ASSERT_TRUE(QFile::link(alvo, Caminho(QStringLiteral("PG180300.REM"))));
    InsereItemTitulo(1);
    dialogos_->AnswerFile(QString());
    GeraEsperandoAbort();

    ASSERT_EQ(dialogos_->Shown().size(), 2u);
    EXPECT_EQ(dialogos_->Shown()[0].text, QStringLiteral("O arquivo ") + Caminho(QStringLiteral("PG180300.REM"))
                                              + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
    // The target still does not exist, so nothing was written through the link.
    EXPECT_FALSE(QFileInfo::exists(alvo));
    EXPECT_EQ(Situacao(), "A");
}

// Without finalidade_doc the second title falls into no lot, so the sum written is lower than the
// amount to pay. The check after writing finds this, not the item checks.
TEST_F(ExecucaoRemessa, ItemForaDeQualquerLoteImpedeOEnvio)
{
    InsereItemTitulo(1);
    InsereItemTitulo(2, {{"finalidade_doc", "NULL"}});
    // Gera() is used, not the variant expecting an abort: this refusal shows its message and
    // returns normally.
    Gera();

    EXPECT_EQ(dialogos_->Texts(), QStringList{kTotal});
    // A file the check refused is never left for the bank.
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(Contador(10), "0");
}

// A modality the generic layout has no records for is refused in the item checks, before a file is
// created, rather than being left out of the file silently.
TEST_F(ExecucaoRemessa, ModalidadeSemRegistrosNoLeiauteERecusada)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'02'"}});
    ResponderRelatorio();
    GeraEsperandoAbort();
    EXPECT_EQ(Rejeicoes(), QStringList{QStringLiteral("A modalidade de pagamento 02 não é gerada no leiaute CNAB 240 genérico!")});
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
}

// The name of the first file, stored with the same payment date, makes the second one end in 01.
// The account's counter goes up once per sent payment, to 2.
TEST_F(ExecucaoRemessa, DoisEnviosNoMesmoDiaRecebemNumerosSeguidos)
{
    InsereItemTitulo(1);
    Gera();
    Executa(QStringLiteral("INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa,"
                           " data_pagamento, numero_pagamento, sequencial_conta_corrente, situacao, tipo)"
                           " VALUES (9002, 1, DATE '2026-03-20', 2, 10, 'A', 'E')"));
    // Moves the existing item to the new payment, so that the second run has something to write.
    Executa(QStringLiteral("UPDATE korva_fin.item_pagamento_eletronico SET sequencial_pagamento = 9002"));
    janela_.Abre(9002);
    // The generator takes the address of a window pointer, the way the host hands over its own
    // variable.
    korva::host::TF_Enviar_Pagamento_Banco* envio = &janela_;
    dialogos_->ClearShown();
    GeraPagamentoEletronicoCNAB240(&envio, &senha_);
    EXPECT_EQ(ArquivosNaPasta(), (QStringList{QStringLiteral("PG180300.REM"), QStringLiteral("PG180301.REM")}));
    EXPECT_EQ(Contador(10), "2");
}

}  // namespace

namespace {

// A layout of the frame's other form: one 240-character record per item.
class LeiauteVarianteA : public korva::remessa::LeiauteRemessa {
public:
    // Chooses the other form of the run and asks for a modality on titles alone, so a transfer
    // without one passes.
    korva::remessa::OpcoesRemessa Opcoes() const override
    {
        korva::remessa::OpcoesRemessa opcoes;
        opcoes.Variante = korva::remessa::VarianteRemessa::A;
        opcoes.Programa = QStringLiteral("PRG #7326");
        opcoes.Modalidade = korva::remessa::ModalidadeExigida::SomenteTitulos;
        opcoes.MensagemModalidade = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
        return opcoes;
    }
    // Adds no rules of its own, so the rejections seen with this layout come from ExecucaoRemessa.
    void ValidaItem(korva::remessa::ExecucaoRemessa&) override {}
    // Writes one record per item and reports the running sum after each. With no items it writes
    // nothing and reports no value.
    void GravaRegistros(korva::remessa::ExecucaoRemessa& execucao) override
    {
        auto& itens = execucao.Itens();
        std::int64_t total = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            execucao.Grava(QString(240, u'1'));
            // Summed in whole cents, so no rounding error can creep into the total that is
            // compared with the payment.
            total += itens.FieldByName(QStringLiteral("VALOR_BRUTO"))->AsDecimal().ToCents();
            execucao.DefineValorGerado(total);
        }
    }
};

class ExecucaoVarianteA : public ExecucaoRemessa {
protected:
    // Runs the frame directly with the layout above instead of going through a generator function.
    // The layout is a local that lives until Executa returns, and EstadoRemessa() supplies the
    // state.
    void GeraVarianteA()
    {
        janela_.Abre(9001);
        LeiauteVarianteA leiaute;
        korva::remessa::ExecucaoRemessa(janela_, senha_, EstadoRemessa()).Executa(leiaute);
    }

    // Runs expecting the file to be refused by the system: the I/O error's text.
    QString GeraVarianteAEsperandoFalhaDeES()
    {
        // EAbort is caught ahead of the general exception, so that a silent abort cannot pass for
        // the I/O error the test wants.
        try {
            GeraVarianteA();
            ADD_FAILURE() << "the run went on";
        } catch (const platform::EAbort&) {
            ADD_FAILURE() << "an I/O failure is not a silent abort";
        } catch (const platform::Exception& erro) {
            return erro.Message();
        }
        // Reached after one of the failures above; the empty text also fails the caller's
        // comparison with the message prefix.
        return {};
    }
};

// With no items this form simply returns: no abort, no dialog, no file, and the payment stays
// open.
TEST_F(ExecucaoVarianteA, PagamentoSemItensTerminaSemPalavra)
{
    GeraVarianteA();
    EXPECT_TRUE(dialogos_->Shown().empty());
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
    EXPECT_EQ(Situacao(), "A");
}

// Here a chosen file that already exists is accepted and replaced, whereas the generic layout asks
// again until a name is free. The computed name is still protected and leads to the question
// first.
TEST_F(ExecucaoVarianteA, ArquivoEscolhidoQueJaExisteESobrescrito)
{
    InsereItemTitulo(1);
    for (const char* nome : {"PG180300.REM", "OUTRO.REM"}) {
        QFile existente(Caminho(QString::fromLatin1(nome)));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
        existente.write("antigo");
    }
    dialogos_->AnswerFile(Caminho(QStringLiteral("OUTRO.REM")));
    GeraVarianteA();
    EXPECT_EQ(dialogos_->Texts().size(), 2);
    // One record of 240 characters and its line end; nothing of the old content remains.
    EXPECT_EQ(Conteudo(QStringLiteral("OUTRO.REM")), QByteArray(240, '1') + "\r\n");
    EXPECT_EQ(Conteudo(QStringLiteral("PG180300.REM")), "antigo");
    EXPECT_EQ(Valor("SELECT nome_arquivo FROM korva_fin.pagamento_eletronico WHERE sequencial_pagamento = 9001"),
              "OUTRO");
}

// Although this form replaces a chosen file, it must not do so through a symbolic link. The run
// fails with the I/O message and the link's target keeps its content.
TEST_F(ExecucaoVarianteA, ArquivoEscolhidoQueEUmLinkNaoESeguido)
{
    QTemporaryDir outra;
    const QString alvo = outra.filePath(QStringLiteral("alvo"));
    {
        // The target has content, so both truncating and overwriting it would be noticed.
        QFile arquivo(alvo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("intacto");
    }
    // The first link makes the computed name count as taken and brings up the question; the second
    // is the file then chosen.
    for (const char* nome : {"PG180300.REM", "LINK.REM"})
        ASSERT_TRUE(QFile::link(alvo, Caminho(QString::fromLatin1(nome))));
    InsereItemTitulo(1);
    dialogos_->AnswerFile(Caminho(QStringLiteral("LINK.REM")));
    EXPECT_TRUE(GeraVarianteAEsperandoFalhaDeES().startsWith(QStringLiteral("Erro de E/S ao criar o arquivo ")
                                                             + Caminho(QStringLiteral("LINK.REM"))));
    QFile arquivo(alvo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "intacto");
    EXPECT_EQ(Situacao(), "A");
}

// The name is written in upper case: a file of that name the user did not
// choose is not replaced.
TEST_F(ExecucaoVarianteA, SoOArquivoEscolhidoESubstituido)
{
    InsereItemTitulo(1);
    // Two names that differ in case alone, which are separate files on a case-sensitive file
    // system.
    for (const char* nome : {"PG180300.REM", "outro.rem", "OUTRO.REM"}) {
        QFile existente(Caminho(QString::fromLatin1(nome)));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
        existente.write("antigo");
    }
    dialogos_->AnswerFile(Caminho(QStringLiteral("outro.rem")));
    // The user chose outro.rem but the path written is OUTRO.REM, so the error names the
    // upper-case path.
    EXPECT_TRUE(GeraVarianteAEsperandoFalhaDeES().startsWith(QStringLiteral("Erro de E/S ao criar o arquivo ")
                                                             + Caminho(QStringLiteral("OUTRO.REM"))));
    EXPECT_EQ(Conteudo(QStringLiteral("OUTRO.REM")), "antigo");
    EXPECT_EQ(Situacao(), "A");
}

// The check of the tax numbers depends on a configuration flag. The same three items are sent
// while it is off and refused once it is on.
TEST_F(ExecucaoVarianteA, CnpjECpfConferidosQuandoAConfiguracaoPede)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa)"
                           " VALUES (1002, 'João Araújo', '111.111.111-11', 'F')"));
    InsereItemTitulo(1);
    InsereItemTitulo(2, {}, {{"codigo_fornecedor", "1002"}});
    // A transfer needs no modality in this layout.
    InsereTransferencia(1, {{"modalidade_pagamento", "NULL"}});
    // The two numbers the test's password object is to report as invalid.
    senha_.Invalidos = {QStringLiteral("45.997.418/0001-53"), QStringLiteral("111.111.111-11")};

    // Not asked for: nothing is checked.
    GeraVarianteA();
    EXPECT_EQ(Situacao(), "E");

    Executa(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
    Executa(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 1"));
    // The first run left its file under the computed name, and the second run would otherwise ask
    // about it.
    for (const QString& arquivo : ArquivosNaPasta())
        QFile::remove(Caminho(arquivo));
    ResponderRelatorio();
    EXPECT_THROW(GeraVarianteA(), platform::EAbort);
    // The person type of the supplier decides between CNPJ and CPF in the text. The transfer
    // without a modality adds no row.
    EXPECT_EQ(Rejeicoes(), (QStringList{QStringLiteral("CNPJ 45.997.418/0001-53 está inválido!"),
                                        QStringLiteral("CPF 111.111.111-11 está inválido!")}));
}

}  // namespace
