/*
 * Checks the window that fills and prints a stored document model chosen by code, against a
 * PostgreSQL test database. A test picks a model, sets its parameters in the generated controls or
 * passes them by name, and previews or prints. List values go to key 1, from which the master
 * query gives one document per row. Doubles for the queue, the print dialog, the report printer
 * and the file opener record the outcome, next to the dialog texts. Report models skip the word
 * processor and go to the registered report printer, which two of the doubles here replace.
 */
#include "src/printing/U_ImprimeDocumento.h"

#include "platform/db/Database.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/printing/documents/FilaImpressao.h"
#include "src/printing/documents/ImpressaoModeloRelatorio.h"
#include "src/printing/layouts/RelatorioModeloDocumento.h"
#include "tests/platform/report/PdfText.h"
#include "tests/printing/documents/PacoteTeste.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace korva::impressao;
using platform::dotmatrix::Destino;
using platform::dotmatrix::PrintOptions;

namespace {

// Records each job as name, printer and copies. The job id is a plain "1" with no printer in it,
// so a warning that names a printer must have the name from the print dialog.
class FilaGravada : public FilaImpressao {
public:
    QStringList enviados;
    bool parada = false;
    QString Envia(const QString& arquivo, const QString& impressora, int copias) override
    {
        enviados << QStringLiteral("%1|%2|%3").arg(QFileInfo(arquivo).fileName(), impressora).arg(copias);
        return QStringLiteral("1");
    }
    bool Pendente(const QString&, const QString&) override { return parada; }
};

// Records the model text and the names of the queries handed over, without opening them. Each name
// is the query's own with RBpp_ before it.
class RelatorioDuble : public ImpressaoModeloRelatorio {
public:
    QStringList chamadas;
    void Visualiza(const QString& modelo, const DadosRelatorio& dados) override
    {
        chamadas << QStringLiteral("V|") + modelo + u'|' + QStringList(dados.keys()).join(u',');
    }
    void Imprime(const QString& modelo, const DadosRelatorio& dados) override
    {
        chamadas << QStringLiteral("I|") + modelo + u'|' + QStringList(dados.keys()).join(u',');
    }
};

// Stand-in for LibreOffice: copies the document to <name>.pdf.
QString Conversor(const QTemporaryDir& pasta)
{
    const QString caminho = pasta.filePath(QStringLiteral("conversor"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    // The arguments are scanned in pairs to find the format and the output folder, and the last
    // one is the input. For termo_1.docx and pdf the copy is termo_1.pdf, still with the bytes of
    // the .docx.
    f.write(R"(#!/bin/sh
fmt=""; out=""; prev=""
for a in "$@"; do
  case "$prev" in --convert-to) fmt="$a";; --outdir) out="$a";; esac
  prev="$a"; last="$a"
done
base=$(basename "$last"); base="${base%.*}"
cp "$last" "$out/$base.$fmt"
)");
    // Closed before use, since a file open for writing cannot be executed on Linux.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return caminho;
}

// Holds the connection, the doubles and the window, and gives each test the same four models: 10
// with queries and parameters, 11 in another user's folder group, 12 without a query and 13 as a
// report.
class ImprimeDocumentoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        // Model 10 covers the cases of interest. Query 100 is its master, 101 a detail of 100, and
        // 102 a search query, marked by its last column, that produces no documents. Its
        // parameters cover a list, two spellings of the text type, a type without a control, a
        // null internal flag and an internal parameter.
        Exec(QStringLiteral(R"SQL(
DELETE FROM korva.clausula_in;
TRUNCATE korva.modelo_documento, korva.modelo_documento_query, korva.modelo_documento_parametro,
         korva.grupo_documento_pasta, korva.grupo_documento_usuario;
INSERT INTO korva.grupo_documento_pasta VALUES (1, 1, 'Contratos'), (2, 2, 'Diretoria');
INSERT INTO korva.grupo_documento_usuario VALUES (1, current_user), (2, 'outro_usuario');
INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, id_grupo_documento_pasta) VALUES
  (10, 'Termo de Compromisso', 'D', '../../termo.docx', 1),
  (11, 'Contrato da diretoria', 'D', 'contrato.docx', 2),
  (12, 'Declaração sem consulta', 'D', 'declaracao.docx', 1),
  (13, 'Relação de cargas', 'R', NULL, 1);
INSERT INTO korva.modelo_documento_query VALUES
  (100, 10, 'ROMANEIOS', 'SELECT C.NUMERO::int AS ROMANEIO, :EMPRESA AS EMPRESA, NULL::text AS OBS, ''A & <B>'' AS NOME
   FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 1 ORDER BY C.NUMERO', NULL, 0),
  (101, 10, 'ITENS', 'SELECT 1 AS ITEM', 100, 0),
  (102, 10, 'PESQ_EMPRESA', 'SELECT 1 CODIGO, ''Matriz'' DESCRICAO', NULL, 1),
  (130, 13, 'CARGAS', 'SELECT 1 AS CARGA', NULL, 0);
INSERT INTO korva.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, valor_default, tamanho, ordem,
                                              pesquisa_descricao, parametro_interno) VALUES
  (10, 'SEQUENCIAL_ROMANEIO', 'Romaneios', 'Lista de Valores', NULL, 120, 1, 0, 0),
  (10, 'EMPRESA', 'Empresa', 'Caracter', 'Matriz', 80, 2, 1, 0),
  (10, 'FILIAL', 'Filial', 'CARACTER', NULL, 80, 3, 0, NULL),
  (10, 'OBSERVACAO', 'Observação', 'Moeda', NULL, 80, 4, 0, 0),
  (10, 'USUARIO_INTERNO', 'Interno', 'Caracter', 'x', 80, 5, 0, 1);
)SQL"));
        // Ties the EMPRESA parameter to search query 102, from which its description is read.
        Exec("UPDATE korva.modelo_documento_parametro SET id_modelo_documento_query = 102 WHERE nome = 'EMPRESA'");
        // The ROMANEIO mark is split over two runs, as word processors often store text. Filling
        // must join the runs to find it.
        const QByteArray termo = korva::teste::DocxCom(
            "<w:p><w:r><w:t>Romaneio &lt;&lt;ROMA</w:t></w:r><w:r><w:t>NEIO&gt;&gt; de &lt;&lt;EMPRESA&gt;&gt;</w:t></w:r></w:p>"
            "<w:p><w:r><w:t>[&lt;&lt;OBS&gt;&gt;] &lt;&lt;NOME&gt;&gt; &lt;&lt;FILIAL&gt;&gt;</w:t></w:r></w:p>");
        korva::sql::Executa(QStringLiteral("UPDATE korva.modelo_documento SET modelo = :M WHERE id_modelo_documento IN (10, 11)"),
                            {{"M", termo}});
        // The model has a mark but no query, so nothing can fill it.
        korva::sql::Executa(QStringLiteral("UPDATE korva.modelo_documento SET modelo = :M WHERE id_modelo_documento = 12"),
                            {{"M", korva::teste::DocxCom("<w:p><w:r><w:t>&lt;&lt;NADA&gt;&gt;</w:t></w:r></w:p>")}});
        korva::sql::Executa(QStringLiteral("UPDATE korva.modelo_documento SET modelo = convert_to('<relatorio/>', 'UTF8') "
                                           "WHERE id_modelo_documento = 13"));
        janela = std::make_unique<TF_ImprimeDocumento>();
        janela->ProgramaConversor = Conversor(pasta);
        janela->Fila = &fila;
        janela->Pausa = [](int) {};
        // The path alone is kept; the tests read the file afterwards, while the window still holds
        // its folder.
        janela->AbreArquivo = [this](const QString& c) {
            abertos << c;
            return true;
        };
        // The window and the fixture share the scripted dialogs, so a test can set an answer after
        // the window exists.
        janela->PrintDialog1.Dialogs = impressoras;
        RegistraImpressaoModeloRelatorio(&relatorio);
    }
    void TearDown() override
    {
        // The registered double is a member of the fixture, so the global pointer is cleared
        // before it dies. The window goes before the connection it works on.
        RegistraImpressaoModeloRelatorio(nullptr);
        janela.reset();
        banco.Close();
    }

    void Exec(const QString& sql)
    {
        // Status and message are read before PQclear frees the result, and an error is thrown with
        // the server's own text.
        PGresult* r = PQexec(banco.Handle(), sql.toUtf8().constData());
        const auto status = PQresultStatus(r);
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(erro);
    }

    QString TextoDocumento(const QString& caminho)
    {
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        return korva::teste::TextoDosParagrafos(korva::teste::ParteDoPacote(f.readAll(), "word/document.xml"), "w:p",
                                                ".//w:t/text()");
    }

    void Escolhe(const QString& codigo)
    {
        // Setting the text does not move the focus, so the exit handler that loads the model is
        // called by hand.
        janela->edtDocumento->setText(codigo);
        janela->edtDocumentoExit();
    }

    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs dialogos;
    std::shared_ptr<platform::dotmatrix::ScriptedPrintDialogs> impressoras =
        std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
    QTemporaryDir pasta;
    FilaGravada fila;
    RelatorioDuble relatorio;
    QStringList abertos;
    std::unique_ptr<TF_ImprimeDocumento> janela;
};

TEST_F(ImprimeDocumentoTeste, KindsChooseTheControlsAndInternalParametersStayHidden)
{
    Escolhe("10");
    EXPECT_EQ(janela->lblDocumento->text(), QString("Termo de Compromisso"));
    auto* lista = qobject_cast<QPlainTextEdit*>(janela->ControleParametro("SEQUENCIAL_ROMANEIO"));
    ASSERT_TRUE(lista);
    // Ctrl+Enter adds an item, as the list's hint says.
    janela->SetActiveControl(lista);
    QTest::keyClicks(lista, QStringLiteral("44"));
    QTest::keyClick(lista, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(lista, QStringLiteral("45"));
    EXPECT_EQ(lista->toPlainText(), QString("44\n45"));
    lista->clear();
    auto* empresa = qobject_cast<QLineEdit*>(janela->ControleParametro("EMPRESA"));
    ASSERT_TRUE(empresa);
    EXPECT_EQ(empresa->text(), QString("Matriz"));
    // The type is stored as 'CARACTER' and still gives an edit, so letter case is ignored. The
    // null internal flag counts as not internal.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(janela->ControleParametro("FILIAL")));
    // A type without a control of its own, here 'Moeda', shows its label but offers nothing to
    // fill in. An internal parameter does not show even the label.
    EXPECT_EQ(janela->ControleParametro("OBSERVACAO"), nullptr);
    EXPECT_TRUE(janela->gbParametros->findChild<QWidget*>("lblOBSERVACAO"));
    EXPECT_EQ(janela->gbParametros->findChild<QWidget*>("lblUSUARIO_INTERNO"), nullptr);
    // A parameter with a described search: its button, and the description
    // of the typed code read from the search query.
    EXPECT_TRUE(janela->gbParametros->findChild<QToolButton*>("psqEMPRESA"));
    auto* descricao = janela->gbParametros->findChild<QLabel*>("lblPsqEMPRESA");
    ASSERT_TRUE(descricao);
    empresa->setText("1");
    // setText does not emit editingFinished, so the signal that looks up the description is
    // emitted here.
    Q_EMIT empresa->editingFinished();
    EXPECT_EQ(descricao->text(), QString("Matriz")) << dialogos->Texts().join("/").toStdString();
    // The whole text is compared as a value, matches no code and clears the earlier description.
    // Were it pasted into the SQL, its condition would hold for any row and "Matriz" would stay.
    empresa->setText("2' OR '1'='1");
    Q_EMIT empresa->editingFinished();
    EXPECT_EQ(descricao->text(), QString());
    EXPECT_EQ(janela->gbParametros->findChild<QToolButton*>("psqFILIAL"), nullptr);
    // Leaving the code edit with the same code keeps what was typed.
    empresa->setText("Filial 2");
    // Loading the model again would bring the default "Matriz" back and lose the typed value, so
    // an unchanged code must not reload it.
    Escolhe("10");
    EXPECT_EQ(qobject_cast<QLineEdit*>(janela->ControleParametro("EMPRESA"))->text(), QString("Filial 2"));
}

TEST_F(ImprimeDocumentoTeste, RefusalsOfTheAction)
{
    // Nothing has been chosen yet, which gives the first of the five expected texts.
    janela->B_VisualizaClick();
    Escolhe("11");
    EXPECT_EQ(janela->ControleParametro("EMPRESA"), nullptr);
    // A model the user may not see is not printed by its code either.
    janela->B_VisualizaClick();
    // A code that does not exist gives the same two messages as hidden model 11, one on leaving
    // the edit and one on the press, so the user cannot tell the two cases apart.
    Escolhe("99");
    janela->B_ImprimeClick();
    EXPECT_EQ(dialogos->Texts(), (QStringList{"Informe um modelo antes !!!",
                                              "Atenção! Documento não localizado. Por favor verifique.",
                                              "Problemas ao buscar o modelo. Verifique o cadastro de modelos!",
                                              "Atenção! Documento não localizado. Por favor verifique.",
                                              "Problemas ao buscar o modelo. Verifique o cadastro de modelos!"}))
        << dialogos->Texts().join(" / ").toStdString();
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(ImprimeDocumentoTeste, TermWithTwoLoadListsPrintsTwoDocumentsWithTheirCopies)
{
    // The answer has to be ready before the call that opens the print dialog. It gives both the
    // printer and the number of copies.
    impressoras->AnswerSetup(true, PrintOptions{Destino{Destino::Tipo::Impressora, "Expedicao"}, 2});
    janela->ImprimeDocumentoSemTela({{"SEQUENCIAL_ROMANEIO", "101\r\n102"}, {"USUARIO_INTERNO", "intruso"}},
                                    janela->B_Visualiza, 10);
    // The list is split at its line ends into 101 and 102, the master query returns a row for
    // each, and each row becomes a file numbered from 1. The printer and the two copies apply to
    // both.
    EXPECT_EQ(fila.enviados, (QStringList{"termo_1.pdf|Expedicao|2", "termo_2.pdf|Expedicao|2"}));
    ASSERT_EQ(janela->Documentos.size(), 2);
    // The stored name "../../termo.docx" lands as a plain name in the private folder.
    EXPECT_EQ(QFileInfo(janela->Documentos[0]).fileName(), QString("termo_1.docx"));
    // A null field, OBS, is filled as empty text, while FILIAL stays as a mark because no field of
    // the query has that name. The "&" and "<B>" must come out as plain text and not break the
    // document's XML.
    EXPECT_EQ(TextoDocumento(janela->Documentos[0]), QString("Romaneio 101 de Matriz\n[] A & <B> <<FILIAL>>"));
    EXPECT_EQ(TextoDocumento(janela->Documentos[1]), QString("Romaneio 102 de Matriz\n[] A & <B> <<FILIAL>>"));
    EXPECT_EQ(korva::sql::Valor("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 1")
                  .toString(),
              QString("101,102"));
    EXPECT_EQ(dialogos->Texts(), QStringList{"Processo Concluído!"});
}

TEST_F(ImprimeDocumentoTeste, ThreeLinesThreeDocumentsOlderKeysGoneAndZeroCopiesGiveOne)
{
    // Keys left by an earlier run. If they were not removed, the query would return five rows and
    // five documents would print.
    korva::sql::Executa("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 900), (1, 901)");
    Escolhe("10");
    qobject_cast<QPlainTextEdit*>(janela->ControleParametro("SEQUENCIAL_ROMANEIO"))->setPlainText("7\n8\n9");
    // The dialog may return zero copies; the job still goes out with one.
    impressoras->AnswerSetup(true, PrintOptions{Destino{Destino::Tipo::Impressora, "HP"}, 0});
    janela->B_ImprimeClick();
    EXPECT_EQ(fila.enviados, (QStringList{"termo_1.pdf|HP|1", "termo_2.pdf|HP|1", "termo_3.pdf|HP|1"}));
    EXPECT_EQ(korva::sql::Valor("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 1")
                  .toString(),
              QString("7,8,9"));
}

TEST_F(ImprimeDocumentoTeste, PreviewOpensTheFilledFilesAndACancelledPrintPrintsNothing)
{
    Escolhe("10");
    qobject_cast<QPlainTextEdit*>(janela->ControleParametro("SEQUENCIAL_ROMANEIO"))->setPlainText("5");
    janela->B_VisualizaClick();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(TextoDocumento(abertos[0]), QString("Romaneio 5 de Matriz\n[] A & <B> <<FILIAL>>"));
    // False stands for a cancelled dialog. The one closing message expected below belongs to the
    // preview, as a cancelled print ends without any.
    impressoras->AnswerSetup(false);
    janela->B_ImprimeClick();
    EXPECT_TRUE(fila.enviados.isEmpty());
    EXPECT_EQ(dialogos->Texts(), QStringList{"Processo Concluído!"});
}

TEST_F(ImprimeDocumentoTeste, ModelWithoutMasterQueryIsOpenedOnceUnchanged)
{
    Escolhe("12");
    janela->B_VisualizaClick();
    ASSERT_EQ(abertos.size(), 1);
    // Without a query there is no row to number, so the name has no "_1", and the mark in the text
    // stays as stored.
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), QString("declaracao.docx"));
    EXPECT_EQ(TextoDocumento(abertos[0]), QString("<<NADA>>"));
}

TEST_F(ImprimeDocumentoTeste, NoConverterShowsTheNoSoftwareBox)
{
    // An empty path means that no word processor was found. Here the run ends at the box, with no
    // closing message and nothing opened.
    janela->ProgramaConversor.clear();
    Escolhe("12");
    janela->B_VisualizaClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{"Não existe nenhum Software necessário para visualizar o documento!\r"
                                             "Verifique a instalação do Microsoft Office ou OpenOffice"});
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(ImprimeDocumentoTeste, ReportModelGoesToTheRendererWithItsPipelines)
{
    Escolhe("13");
    janela->B_VisualizaClick();
    janela->B_ImprimeClick();
    // The preview and the print hand over the same model and query, so the two differ only in the
    // method called.
    EXPECT_EQ(relatorio.chamadas, (QStringList{"V|<relatorio/>|RBpp_CARGAS", "I|<relatorio/>|RBpp_CARGAS"}));
    EXPECT_TRUE(abertos.isEmpty());
}

// The real renderer's pages, kept as a PDF file instead of the preview or
// the print dialog.
class RelatorioEmPdf : public ImpressaoModeloRelatorio {
public:
    explicit RelatorioEmPdf(QString arquivo) : arquivo_(std::move(arquivo)) {}
    void Visualiza(const QString& modelo, const DadosRelatorio& dados) override { Grava(modelo, dados); }
    void Imprime(const QString& modelo, const DadosRelatorio& dados) override { Grava(modelo, dados); }

private:
    // Opening for writing empties the file, so it holds the last report rendered. The file closes
    // when f goes out of scope, after which it can be read.
    void Grava(const QString& modelo, const DadosRelatorio& dados)
    {
        QFile f(arquivo_);
        f.open(QIODevice::WriteOnly);
        f.write(RelatorioModeloEmPdf(modelo, dados));
    }
    QString arquivo_;
};

TEST_F(ImprimeDocumentoTeste, ReportModelIsLaidOutOnTheQueriesBoundToTheEnteredValues)
{
    // Gives report model 13 a query with a bound parameter, the parameter rows behind it, and a
    // template with a title and one line per row.
    Exec(R"SQL(
UPDATE korva.modelo_documento_query SET comando_sql =
  'SELECT C.NUMERO::int AS ROMANEIO, :EMPRESA AS EMPRESA FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 1 ORDER BY 1'
 WHERE id_modelo_documento_query = 130;
INSERT INTO korva.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, valor_default, tamanho, ordem,
                                              pesquisa_descricao, parametro_interno) VALUES
  (13, 'ROMANEIOS', 'Romaneios', 'Lista de Valores', NULL, 120, 1, 0, 0),
  (13, 'EMPRESA', 'Empresa', 'Caracter', 'Matriz', 80, 2, 0, 0);
UPDATE korva.modelo_documento SET modelo = convert_to('<report-template version="1">
 <band kind="title" height="10"><text>Cargas</text></band>
 <band kind="detail" height="6" pipeline="RBpp_CARGAS"><field name="ROMANEIO"/><field name="EMPRESA" left="30"/></band>
</report-template>', 'UTF8') WHERE id_modelo_documento = 13;
)SQL");
    const QString arquivo = pasta.filePath(QStringLiteral("cargas.pdf"));
    RelatorioEmPdf real(arquivo);
    // Takes the place of the recording double for this test. It is a local object, so no report
    // may be asked for after the body ends.
    RegistraImpressaoModeloRelatorio(&real);
    janela->VisualizaDocumentoSemTela({{"ROMANEIOS", "45\n44"}, {"EMPRESA", "Filial Sul"}}, janela->B_Visualiza, 13);
    EXPECT_EQ(dialogos->Texts(), QStringList{}) << dialogos->Texts().join(" / ").toStdString();
    // The values were entered as 45 and 44; the query's ORDER BY puts 44 first. "Filial Sul" in
    // place of the default "Matriz" shows that the passed value was bound.
    EXPECT_EQ(korva::test::PdfToText(arquivo).simplified(), QString("Cargas 44 Filial Sul 45 Filial Sul"));
    // The entered list went to its key; the queries are gone afterwards.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 1")).toInt(), 2);
}

TEST_F(ImprimeDocumentoTeste, AStuckQueueWarnsWithThePrinterAndTheNextDocumentStillGoes)
{
    // The job stays queued and each wait runs to its limit, which takes no time with the empty
    // Pausa. The second document is sent all the same, so there are two warnings.
    fila.parada = true;
    impressoras->AnswerSetup(true, PrintOptions{Destino{Destino::Tipo::Impressora, "Expedicao"}, 1});
    janela->ImprimeDocumentoSemTela({{"SEQUENCIAL_ROMANEIO", "1\n2"}}, janela->B_Visualiza, 10);
    EXPECT_EQ(fila.enviados.size(), 2);
    EXPECT_EQ(dialogos->Texts(), (QStringList{AvisoFilaParada("Expedicao"), AvisoFilaParada("Expedicao"),
                                              "Processo Concluído!"}));
}

TEST_F(ImprimeDocumentoTeste, OldDocModelIsConvertedBeforeFilling)
{
    Exec("UPDATE korva.modelo_documento SET nome_arquivo = 'antigo.doc' WHERE id_modelo_documento = 10");
    janela->VisualizaDocumentoSemTela({{"SEQUENCIAL_ROMANEIO", "44"}}, janela->B_Visualiza, 10);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), QString("antigo_1.docx"));
    EXPECT_EQ(TextoDocumento(abertos[0]), QString("Romaneio 44 de Matriz\n[] A & <B> <<FILIAL>>"));
}

TEST_F(ImprimeDocumentoTeste, AModelThatIsNoDocumentIsReported)
{
    // Four letters instead of a document package. The failure to read it ends the run with a
    // single message, without a closing one.
    Exec("UPDATE korva.modelo_documento SET modelo = 'lixo'::bytea WHERE id_modelo_documento = 12");
    Escolhe("12");
    janela->B_ImprimeClick();
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo "
                           "cadastrado ou se o mesmo não está sendo visualizado!"}));
    EXPECT_TRUE(fila.enviados.isEmpty());
}

TEST_F(ImprimeDocumentoTeste, EveryRowOfEveryMasterQueryIsADocumentAndAllPrint)
{
    // A second query without a master, so its one row is a document of its own, numbered after the
    // two of the first query.
    Exec("INSERT INTO korva.modelo_documento_query VALUES (103, 10, 'OUTRA', 'SELECT 9 AS ROMANEIO, ''Z'' AS NOME', NULL, 0)");
    impressoras->AnswerSetup(true, PrintOptions{Destino{Destino::Tipo::Impressora, "HP"}, 1});
    janela->ImprimeDocumentoSemTela({{"SEQUENCIAL_ROMANEIO", "1\r\n2"}}, janela->B_Visualiza, 10);
    EXPECT_EQ(fila.enviados, (QStringList{"termo_1.pdf|HP|1", "termo_2.pdf|HP|1", "termo_3.pdf|HP|1"}));
    ASSERT_EQ(janela->Documentos.size(), 3);
    // This query returns neither EMPRESA nor OBS, so both marks stay. Compare the other documents,
    // where OBS exists but is null and is filled as empty.
    EXPECT_EQ(TextoDocumento(janela->Documentos[2]), QString("Romaneio 9 de <<EMPRESA>>\n[<<OBS>>] Z <<FILIAL>>"));
}

TEST_F(ImprimeDocumentoTeste, LookupsChooseTheModelAndAddAListLineWithTheOtherParametersBound)
{
    // The search query of the list uses :EMPRESA, so it can give a result only if the value of the
    // other parameter is bound to it.
    Exec("INSERT INTO korva.modelo_documento_query VALUES (104, 10, 'PESQ_ROMANEIO', "
         "'SELECT 55 AS ROMANEIO, ''Carga de '' || :EMPRESA AS DESCRICAO', NULL, 1)");
    Exec("UPDATE korva.modelo_documento_parametro SET pesquisa_descricao = 1, id_modelo_documento_query = 104 "
         "WHERE nome = 'SEQUENCIAL_ROMANEIO'");
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa(platform::ui::CreateForm<TF_PesquisaGlobal5>(nullptr));
    // The search window is reached through this global pointer, while pesquisa owns the object.
    // The pointer is cleared at the end so that it does not outlive the window.
    F_PesquisaGlobal5 = pesquisa.get();
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        // Only the visible models are offered.
        EXPECT_EQ(f.Query.RecordCount(), 3);
        // Places the query on the row to be taken, as a user would by selecting it before
        // confirming.
        f.Query.Locate(QStringLiteral("Código"), 10.0);
        return platform::ui::mrOk;
    });
    janela->btnDocumentoClick();
    EXPECT_EQ(janela->lblDocumento->text(), QString("Termo de Compromisso"));
    // Answers the next opening of the same window, this time from the parameter's button, so it
    // must be set before the click.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        // "Matriz" is the default still standing in the EMPRESA edit.
        EXPECT_EQ(f.Query.Fields(1)->AsString(), QString("Carga de Matriz"));
        return platform::ui::mrOk;
    });
    janela->gbParametros->findChild<QToolButton*>("psqSEQUENCIAL_ROMANEIO")->click();
    // The list was empty, so the code found becomes its first line with no blank one before it.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(janela->ControleParametro("SEQUENCIAL_ROMANEIO"))->toPlainText(), QString("55"));
    F_PesquisaGlobal5 = nullptr;
}

}  // namespace
