/*
 * Checks the printing of a trip's documents at two levels: the plain rules on hand-built rows,
 * then the window run against a PostgreSQL test database. In the window tests the selected CT-e's
 * are written under key 16, the window reads them, boxes are marked or cleared, and a press of
 * print or preview follows. The results are read from doubles that record what the print queue,
 * the report printer, the e-document form and the file opener were given, and from the dialog
 * texts. While documents are filled, key 17 holds the CT-e in hand, which the model queries read.
 * The doubles are registered through global pointers, so set-up and tear-down must stay paired.
 */
#include "src/printing/U_eDocImpressaoDocumentos.h"
#include "src/printing/api/DocumentosViagem.h"

#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/printing/documents/FilaImpressao.h"
#include "src/printing/documents/ImpressaoModeloRelatorio.h"
#include "src/printing/documents/RegrasDocumentosViagem.h"
#include "src/printing/layouts/RelatorioModeloDocumento.h"
#include "tests/platform/report/PdfText.h"
#include "tests/printing/documents/PacoteTeste.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korva::impressao;
using namespace korva::impressao::viagem;

namespace {

// ---- rules ----

DocumentoViagem Cte(const QString& tipo, const QString& situacao, int forma, const QString& numero)
{
    // Fields not set here, such as the model id, keep their defaults, so the rules can be tested
    // without a database.
    DocumentoViagem d;
    d.tipo = tipo;
    d.situacao = situacao;
    d.formaEmissao = forma;
    d.numeroDocumento = numero;
    return d;
}

TEST(RegrasDocumentosViagem, OnlyANormalEmissionWithoutAuthorisationStopsThePress)
{
    // A row stops the press when its situation is not "A" and its emission form is 1. In the
    // second case the row at fault is the fuel one, so the kind plays no part, and the message
    // carries its document number, 77. The same situation "E" passes with form 2, and an empty
    // list has nothing to stop.
    struct Caso {
        QList<DocumentoViagem> lista;
        std::optional<QString> aviso;
    } casos[] = {
        {{Cte("CO", "A", 1, "76")}, std::nullopt},
        {{Cte("CO", "A", 1, "76"), Cte("AB", "E", 1, "77")},
         QString("O CT-e 77 Não esta com situação Autorizada! Por favor Verifique.")},
        {{Cte("DE", "E", 2, "78")}, std::nullopt},  // contingency
        {{}, std::nullopt},
    };
    // Comparing the optionals checks both whether there is a message and its exact text.
    for (const Caso& c : casos)
        EXPECT_EQ(CteNaoAutorizado(c.lista), c.aviso);
}

TEST(RegrasDocumentosViagem, KindsPresentAndModelRowsChosen)
{
    // One row of a kind is enough to set its flag; the two kinds missing from the list stay false.
    const TiposMarcados t = TiposPresentes({Cte("DE", "A", 1, "1"), Cte("AB", "A", 1, "1")});
    EXPECT_FALSE(t.contrato);
    EXPECT_TRUE(t.declaracao);
    EXPECT_FALSE(t.cartaFrete);
    EXPECT_TRUE(t.abastecimento);
    EXPECT_FALSE(TiposPresentes({}).Algum());
    TiposMarcados soContrato;
    soContrato.contrato = true;
    // A row is produced from a model when its own kind is marked, so with the contract alone
    // marked the declaration row is left out.
    EXPECT_TRUE(ProduzModelo(Cte("CO", "A", 1, "1"), soContrato));
    EXPECT_FALSE(ProduzModelo(Cte("DE", "A", 1, "1"), soContrato));
    // A freight letter is refused even with the four flags set: it has no model, and the
    // e-document form prints it.
    EXPECT_FALSE(ProduzModelo(Cte("CA", "A", 1, "1"), TiposMarcados{true, true, true, true}));
}

TEST(RegrasDocumentosViagem, EveryCteFillsAFileOfItsOwnKeepingTheFormat)
{
    // The CT-e id goes in before the last dot, so "decl.v2.odt" becomes "decl.v2-501.odt" and
    // keeps its format. Without a dot the id is added at the end. Several CT-e's filled from one
    // model thus get different file names.
    const std::pair<const char*, const char*> casos[] = {
        {"contrato.docx", "contrato-501.docx"},
        {"decl.v2.odt", "decl.v2-501.odt"},
        {"semextensao", "semextensao-501"},
    };
    for (const auto& [nome, esperado] : casos)
        EXPECT_EQ(NomeArquivoDoCte(nome, 501), QString(esperado));
}

// ---- the window on a database ----

// The machine's default destination is "Escritorio-Fiscal": a job sent
// without a printer's name is numbered on it.
class FilaGravada : public FilaImpressao {
public:
    QStringList enviados;
    bool parada = false;
    QString Envia(const QString& arquivo, const QString& impressora, int copias) override
    {
        // The folder is dropped because it changes from run to run. A record reads name, printer,
        // copies: "contrato-501_1.pdf||1" is one copy sent without a printer's name.
        enviados << QStringLiteral("%1|%2|%3").arg(QFileInfo(arquivo).fileName(), impressora).arg(copias);
        // The job is counted after it is recorded, so the first one sent without a printer becomes
        // "Escritorio-Fiscal-1". The stuck queue test needs this form, as the printer's name is
        // taken back out of the job id.
        return (impressora.isEmpty() ? QStringLiteral("Escritorio-Fiscal") : impressora) + u'-'
               + QString::number(enviados.size());
    }
    // With parada set the job stays queued and the wait runs to its limit; the empty Pausa set by
    // the fixture keeps that from taking real time.
    bool Pendente(const QString&, const QString&) override { return parada; }
};

// Keeps one line for each report call: V or I, the model text, and the first field of the model's
// CTE query, as in "V|<relatorio/>|77". It can serve only models that have a query named CTE,
// since the query is used without a check.
class RelatorioDuble : public ImpressaoModeloRelatorio {
public:
    QStringList chamadas;
    void Visualiza(const QString& modelo, const DadosRelatorio& dados) override { Registra("V", modelo, dados); }
    void Imprime(const QString& modelo, const DadosRelatorio& dados) override { Registra("I", modelo, dados); }

private:
    void Registra(const char* acao, const QString& modelo, const DadosRelatorio& dados)
    {
        // The CT-e the report reads while it is produced.
        platform::db::Query* q = dados.value(QStringLiteral("RBpp_CTE"));
        // Opening the query here, inside the call, makes it read key 17 as it stands at that
        // moment. The recorded number therefore shows which CT-e the key held while this report
        // was being produced.
        q->Open();
        chamadas << QString(acao) + u'|' + modelo + u'|' + q->Fields(0)->AsString();
        q->Close();
    }
};

// Plays the open e-document form, which prints freight letters and fuel supplies itself. The flag
// ends up as a digit: "CA|1" is a request to print, "CA|0" one to preview. The remaining overrides
// return fixed or empty answers.
class EDocDuble : public korva::edoc::FormularioEDoc {
public:
    QStringList chamadas;
    bool Existe() const override { return true; }
    bool Showing() const override { return true; }
    bool TabSheetNFeVisivel() const override { return false; }
    bool TabSheetNFSeVisivel() const override { return false; }
    void exibirLog(const QString&, unsigned int) override {}
    korva::edoc::ConsultaImpressaoEDoc Q_NotaFiscal() const override { return {}; }
    korva::edoc::ConsultaImpressaoEDoc Q_ItemNota() const override { return {}; }
    void imprimeCartaFrete(bool imprimir) override { chamadas << QStringLiteral("CA|%1").arg(imprimir); }
    void previewAbastecimentoViagem(bool imprimir) override { chamadas << QStringLiteral("AB|%1").arg(imprimir); }
};

// Writes a shell script that takes the word processor's place. It picks up the values after
// --convert-to and --outdir, takes the last argument as the input and copies that file under the
// new extension: contrato-501_1.docx with pdf gives contrato-501_1.pdf. The result has the right
// name but still the bytes of the input, so it is no real PDF.
QString Conversor(const QTemporaryDir& pasta)
{
    const QString caminho = pasta.filePath(QStringLiteral("conversor"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(R"(#!/bin/sh
fmt=""; out=""; prev=""
for a in "$@"; do
  case "$prev" in --convert-to) fmt="$a";; --outdir) out="$a";; esac
  prev="$a"; last="$a"
done
base=$(basename "$last"); base="${base%.*}"
cp "$last" "$out/$base.$fmt"
)");
    // The file must be closed before it is run, as Linux refuses to execute a file that is still
    // open for writing.
    f.close();
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return caminho;
}

// Owns the connection, the doubles and the window. Every test starts from the same rows, so a test
// changes just what it is about and may rely on the ids inserted in SetUp.
class DocumentosViagemTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first, because the inserts below and the window created after them
        // work on the database.
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        // The string goes to the server in one call and so runs as one transaction: if a statement
        // fails, none of the rows stay. Model 22 lies in a folder group granted to another user.
        // Query 200 returns in CHAVES the number of rows under key 17, so a filled contract
        // reading "chaves 1" proves that a single CT-e was listed; query 210 returns a fixed 0
        // there.
        Exec(R"SQL(
DELETE FROM korva.clausula_in;
TRUNCATE korva.modelo_documento, korva.modelo_documento_query, korva.modelo_documento_parametro,
         korva.grupo_documento_pasta, korva.grupo_documento_usuario, korva_ven.documentos_transportadora,
         korva_fis.cte_carta_frete, korva_fis.cte_viagem_abastecimento, korva_fis.cte_viagem, korva_fis.cte,
         korva_ven.parametros, korva_ven.transportadora, korva_ven.entidade, korva_fis.empresa CASCADE;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Frigorífico', '11222333000144');
INSERT INTO korva_ven.parametros (codigo_empresa, id_modelo_documento_contrato) VALUES (1, 20);
-- 7000: an outside carrier; 7100: the company's own fleet.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, cpf_cnpj, nome) VALUES
  (70, 7000, '99888777000166', 'Transportes Terceiro'), (71, 7100, '11222333000144', 'Frota própria');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, id_entidade) VALUES (1, 70), (2, 71);
INSERT INTO korva.grupo_documento_pasta VALUES (1, 1, 'Viagens'), (2, 2, 'Diretoria');
INSERT INTO korva.grupo_documento_usuario VALUES (1, current_user), (2, 'outro_usuario');
INSERT INTO korva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, id_grupo_documento_pasta) VALUES
  (20, 'Contrato de prestação de serviço', 'D', 'contrato.docx', 1),
  (21, 'Declaração da transportadora', 'D', 'declaracao.docx', 1),
  (22, 'Declaração da diretoria', 'D', 'diretoria.docx', 2);
INSERT INTO korva.modelo_documento_query VALUES
  (200, 20, 'CTE', 'SELECT C.NUMERO_DOCUMENTO::int NUMERO, (SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 17) CHAVES
   FROM KORVA.CLAUSULA_IN K JOIN KORVA_FIS.CTE C ON C.ID_CTE = K.NUMERO WHERE K.CHAVE = 17', NULL, 0),
  (210, 21, 'CTE', 'SELECT C.NUMERO_DOCUMENTO::int NUMERO, 0 CHAVES
   FROM KORVA.CLAUSULA_IN K JOIN KORVA_FIS.CTE C ON C.ID_CTE = K.NUMERO WHERE K.CHAVE = 17', NULL, 0);
INSERT INTO korva_ven.documentos_transportadora VALUES (1, 1, 900, 21), (2, 1, 900, 22);
-- 501, 502: subcontracted to the outside carrier, taken by 900; 503 a
-- complement carried by the own fleet; 504 in contingency, not authorised.
INSERT INTO korva_fis.cte (id_cte, numero_documento, situacao, codigo_empresa, tomador_papel, tomador_id_entidade,
                           remetente_id_entidade, tipo_cte, forma_emissao, subcontratado_id_entidade) VALUES
  (501, 77, 'A', 1, 4, 900, 800, 0, 1, 7000),
  (502, 78, 'A', 1, 0, 901, 900, 3, 1, 7000),
  (503, 79, 'A', 1, 4, 900, 800, 1, 1, 7100),
  (504, 80, 'E', 1, 4, 900, 800, 0, 2, 7000);
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte, subcontratacao) VALUES
  (601, 501, 1), (602, 502, 1), (603, 503, 1), (604, 504, 0);
INSERT INTO korva_fis.cte_carta_frete VALUES (1, 501, 100), (2, 503, 100), (3, 504, 100);
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem) VALUES (1, 601), (2, 603);
)SQL");
        // The marks are written as entities because the text sits inside XML; in the document they
        // read <<NUMERO>> and <<CHAVES>>.
        const QByteArray docx = korva::teste::DocxCom(
            "<w:p><w:r><w:t>CT-e &lt;&lt;NUMERO&gt;&gt; chaves &lt;&lt;CHAVES&gt;&gt;</w:t></w:r></w:p>");
        // There is no WHERE: the three models share the same document and can be told apart by
        // file name and query.
        korva::sql::Executa(QStringLiteral("UPDATE korva.modelo_documento SET modelo = :M"), {{"M", docx}});
        janela = std::make_unique<TF_eDocImpressaoDocumentos>();
        janela->ProgramaConversor = Conversor(pasta);
        janela->Fila = &fila;
        // Waiting for the queue costs no time in these tests.
        janela->Pausa = [](int) {};
        // The text is read at the moment of opening and kept with the name, so a test sees what
        // the user would have been shown. Returning true reports the file as opened.
        janela->AbreArquivo = [this](const QString& c) {
            abertos << QFileInfo(c).fileName() + u'|' + TextoDocumento(c);
            return true;
        };
        // These registrations are global and point to members of the fixture, so TearDown has to
        // take them back.
        RegistraImpressaoModeloRelatorio(&relatorio);
        korva::edoc::RegistraFormularioEDoc(&edoc);
    }
    void TearDown() override
    {
        // The pointers go first, as the doubles die with the fixture. The window is destroyed
        // before the connection closes, so that nothing it holds outlives the database it works
        // on.
        korva::edoc::RegistraFormularioEDoc(nullptr);
        RegistraImpressaoModeloRelatorio(nullptr);
        janela.reset();
        banco.Close();
    }

    void Exec(const char* sql)
    {
        // Runs one or more statements and turns a failure into an exception carrying the server's
        // message, which ends the test at that point. The status and the message are copied before
        // PQclear, because the message belongs to the result.
        PGresult* r = PQexec(banco.Handle(), sql);
        const auto status = PQresultStatus(r);
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(erro);
    }

    // The e-document form's selection under key 16, then the window's show.
    void Seleciona(std::initializer_list<int> ctes)
    {
        // Earlier rows are removed first, so a second call in one test replaces the selection
        // instead of adding to it.
        Exec("DELETE FROM korva.clausula_in WHERE chave = 16");
        for (int id : ctes)
            korva::sql::Executa(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (16, :N)"), {{"N", id}});
        // Reading the list also enables and marks the boxes afresh. A test that wants a box
        // cleared must do so after this call, or its change is lost.
        janela->LeDocumentos();
    }

    // Gives the four boxes as one string in the order contract, declaration, freight letter, fuel
    // supply: '-' for a disabled box, 'X' for a marked one and 'o' for one enabled but not marked.
    // "-XX-" means a declaration and a freight letter.
    QString Caixas() const
    {
        QString s;
        for (const QCheckBox* c : {janela->chkContrato, janela->chkDeclaracao, janela->chkCartaFrete, janela->chkAbastecimento})
            s += !c->isEnabled() ? u'-' : c->isChecked() ? u'X' : u'o';
        return s;
    }

    // Takes the main part out of the document package and gathers the text of each paragraph, so
    // text split over several runs is compared as a whole.
    static QString TextoDocumento(const QString& caminho)
    {
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        return korva::teste::TextoDosParagrafos(korva::teste::ParteDoPacote(f.readAll(), "word/document.xml"), "w:p",
                                                ".//w:t/text()");
    }

    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::testing::ScriptedDialogs dialogos;
    QTemporaryDir pasta;
    FilaGravada fila;
    RelatorioDuble relatorio;
    EDocDuble edoc;
    QStringList abertos;
    // Declared last and so destroyed first among the members, before the queue it points to and
    // the fixture its callback captures.
    std::unique_ptr<TF_eDocImpressaoDocumentos> janela;
};

TEST_F(DocumentosViagemTeste, OnlyTheKindsPresentAreEnabledAndMarked)
{
    // CT-e 501 has a subcontracted trip with the outside carrier, a declaration model tied to its
    // taker, a freight letter and a fuel supply, hence the four boxes.
    Seleciona({501});
    EXPECT_EQ(Caixas(), QString("XXXX"));
    // A complement carried by the company's own fleet: no contract, no
    // declaration, no freight letter; its trip's fuel supply only.
    Seleciona({503});
    EXPECT_EQ(Caixas(), QString("---X"));
    // An empty selection disables each box, and the press then stops at the message without
    // touching the queue or the form.
    Seleciona({});
    EXPECT_EQ(Caixas(), QString("----"));
    janela->B_ImprimeClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{"É Necessário Informar um Tipo de Documento!"});
    EXPECT_TRUE(fila.enviados.isEmpty());
    EXPECT_TRUE(edoc.chamadas.isEmpty());
}

TEST_F(DocumentosViagemTeste, EveryDocumentOfThePressIsFilledForItsOwnCteAndAllPrint)
{
    Seleciona({501, 502});
    ASSERT_EQ(janela->Lista.size(), 6) << "CO+DE+CA+AB of 501, CO+DE of 502 (its taker is the sender 900, no trip fuel)";
    janela->B_ImprimeClick();
    // The order is by CT-e and, within it, contract before declaration. The "_1" is the row of the
    // model's query that filled the document; each query gives one row here.
    EXPECT_EQ(fila.enviados, (QStringList{"contrato-501_1.pdf||1", "declaracao-501_1.pdf||1", "contrato-502_1.pdf||1",
                                          "declaracao-502_1.pdf||1"}))
        << dialogos->Texts().join(" / ").toStdString();
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_EQ(janela->Documentos.size(), 4);
    // Key 17 held exactly the CT-e of the document while it was filled.
    EXPECT_EQ(TextoDocumento(janela->Documentos[0]), QString("CT-e 77 chaves 1"));
    EXPECT_EQ(TextoDocumento(janela->Documentos[2]), QString("CT-e 78 chaves 1"));
    // Key 17 still holds the last CT-e after the run. Had the rows piled up instead of being
    // replaced, this would read "501,502" and the contract of 502 would say "chaves 2".
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 17"))
                  .toString(),
              QString("502"));
    // The selection under key 16 belongs to the form and must survive the press.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 16")).toInt(), 2);
    // Both calls come from 501; CT-e 502 has neither a freight letter nor a supply.
    EXPECT_EQ(edoc.chamadas, (QStringList{"CA|1", "AB|1"}));
    EXPECT_EQ(dialogos->Texts(), QStringList{"Processo Concluído!"});
}

TEST_F(DocumentosViagemTeste, PreviewOpensEveryDocumentAndAsksTheFormToPreview)
{
    Seleciona({502});
    janela->B_VisualizaClick();
    // A preview opens the filled .docx itself, not a PDF. The declaration shows "chaves 0" because
    // its query returns that constant, not because key 17 was empty.
    EXPECT_EQ(abertos, (QStringList{"contrato-502_1.docx|CT-e 78 chaves 1", "declaracao-502_1.docx|CT-e 78 chaves 0"}));
    EXPECT_TRUE(fila.enviados.isEmpty());
    EXPECT_TRUE(edoc.chamadas.isEmpty()) << "502 has no freight letter and no fuel supply";
}

TEST_F(DocumentosViagemTeste, UnauthorisedNormalCteStopsThePressContingencyPrints)
{
    // CT-e 502 has emission form 1, so the situation "E" is enough to stop the press.
    Exec("UPDATE korva_fis.cte SET situacao = 'E' WHERE id_cte = 502");
    Seleciona({501, 502});
    // Only the freight letter chosen: the declaration CT-e's state stops it all the same.
    janela->chkContrato->setChecked(false);
    janela->chkDeclaracao->setChecked(false);
    janela->chkAbastecimento->setChecked(false);
    janela->B_ImprimeClick();
    // The message names the document number 78, not the id 502. The check looks at the whole list,
    // marked kinds or not, and comes before any output: even the freight letter of the authorised
    // 501 is held back.
    EXPECT_EQ(dialogos->Texts(), QStringList{"O CT-e 78 Não esta com situação Autorizada! Por favor Verifique."});
    EXPECT_TRUE(edoc.chamadas.isEmpty());

    // The texts pile up over the test, so they are cleared before the second part.
    dialogos->ClearShown();
    // CT-e 504 is in situation "E" as well, but with emission form 2, and goes through.
    Seleciona({504});
    EXPECT_EQ(Caixas(), QString("-XX-")) << "no subcontracted trip: no contract";
    janela->B_ImprimeClick();
    EXPECT_EQ(fila.enviados, QStringList{"declaracao-504_1.pdf||1"});
    EXPECT_EQ(edoc.chamadas, QStringList{"CA|1"});
}

TEST_F(DocumentosViagemTeste, WithoutModelKindsNoWordProcessorIsStarted)
{
    // A missing converter matters only when a row filled from a model is reached. With both such
    // kinds cleared, the press goes straight to the form and finishes normally.
    janela->ProgramaConversor.clear();  // no word processor found
    Seleciona({501});
    janela->chkContrato->setChecked(false);
    janela->chkDeclaracao->setChecked(false);
    janela->B_VisualizaClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{"Processo Concluído!"});
    EXPECT_EQ(edoc.chamadas, (QStringList{"CA|0", "AB|0"}));
    // With them, the no-software box once per model row.
    dialogos->ClearShown();
    // The boxes are marked again without reading the list anew, which would reset them.
    janela->chkContrato->setChecked(true);
    janela->chkDeclaracao->setChecked(true);
    janela->B_VisualizaClick();
    const QString semSoftware = "Não existe nenhum Software necessário para visualizar o documento!\r"
                                "Verifique a instalação do Microsoft Office ou OpenOffice";
    // One box for the contract and one for the declaration of 501. Neither stops the run, so the
    // closing message still appears.
    EXPECT_EQ(dialogos->Texts(), (QStringList{semSoftware, semSoftware, "Processo Concluído!"}));
}

TEST_F(DocumentosViagemTeste, SubstitutedCteHasNoDeclarationAndHiddenModelsDoNotShow)
{
    // The new CT-e 505 names 501 as the one it substitutes. It is not selected itself; its
    // existence alone takes the declaration away from 501.
    Exec("INSERT INTO korva_fis.cte (id_cte, numero_documento, situacao, codigo_empresa, tipo_cte, forma_emissao,"
         " id_cte_substituido) VALUES (505, 81, 'A', 1, 0, 1, 501)");
    Seleciona({501});
    QStringList tipos;
    // The kind and the model id are joined, with 0 for kinds that have no model. "CO20" is the
    // contract set in the company's parameters. The order of the list is checked too.
    for (const DocumentoViagem& d : janela->Lista)
        tipos << d.tipo + QString::number(d.idModelo);
    // The hidden group's declaration (22) never appears.
    EXPECT_EQ(tipos, (QStringList{"AB0", "CA0", "CO20"}));
}

TEST_F(DocumentosViagemTeste, ReportContractPreviewsPerCte)
{
    // Type 'R' sends the model to the report printer instead of the word processor, with its
    // stored bytes passed on as text.
    Exec("UPDATE korva.modelo_documento SET tipo = 'R', modelo = convert_to('<relatorio/>', 'UTF8') WHERE id_modelo_documento = 20");
    Seleciona({501, 502});
    janela->chkDeclaracao->setChecked(false);
    janela->chkCartaFrete->setChecked(false);
    janela->chkAbastecimento->setChecked(false);
    janela->B_VisualizaClick();
    // One call per CT-e, each reading its own number: 77 for 501 and 78 for 502. A single call for
    // the whole selection, or a key 17 left at its old value, would show here.
    EXPECT_EQ(relatorio.chamadas, (QStringList{"V|<relatorio/>|77", "V|<relatorio/>|78"}));
}

TEST_F(DocumentosViagemTeste, AModelThatCannotBeReadIsSkipped)
{
    Seleciona({501, 502});
    // The list was read before the delete, so its rows still name model 21, and the failure comes
    // up only when the press fetches it.
    Exec("DELETE FROM korva.modelo_documento WHERE id_modelo_documento = 21");
    janela->chkCartaFrete->setChecked(false);
    janela->chkAbastecimento->setChecked(false);
    janela->B_ImprimeClick();
    EXPECT_EQ(fila.enviados, (QStringList{"contrato-501_1.pdf||1", "contrato-502_1.pdf||1"}));
    // The message appears once for each declaration row, here two, while the contracts print and
    // the run ends as usual.
    EXPECT_EQ(dialogos->Texts(), (QStringList{"Problemas ao buscar o modelo. Verifique o cadastro de modelos!",
                                              "Problemas ao buscar o modelo. Verifique o cadastro de modelos!",
                                              "Processo Concluído!"}));
}

}  // namespace

namespace {

TEST_F(DocumentosViagemTeste, TwoModelsOfOneNameKeepTheirDocumentsAndASecondTripNoSecondContract)
{
    // Two changes at once: 502 gets a second subcontracted trip, and model 22 becomes visible
    // under the same file name as 21. The contract belongs to the CT-e, so the extra trip must not
    // add another.
    Exec("INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte, subcontratacao) VALUES (605, 502, 1);"
         "UPDATE korva.modelo_documento SET id_grupo_documento_pasta = 1, nome_arquivo = 'declaracao.docx'"
         " WHERE id_modelo_documento = 22");
    Seleciona({502});
    janela->B_VisualizaClick();
    ASSERT_EQ(janela->Documentos.size(), 3) << "one contract, two declarations";
    // 22 has no query: its file once, unchanged, in a folder of its own.
    EXPECT_EQ(QFileInfo(janela->Documentos[2]).fileName(), QString("declaracao-502.docx"));
    // Both models yield the name "declaracao-502.docx" before any row number is added. Separate
    // folders keep one from overwriting the other.
    EXPECT_NE(QFileInfo(janela->Documentos[1]).path(), QFileInfo(janela->Documentos[2]).path());
    // The files must still be there after the run, as the word processor that was given them may
    // read them later.
    for (const QString& d : janela->Documentos)
        EXPECT_TRUE(QFileInfo::exists(d)) << d.toStdString();
}

}  // namespace

namespace {

// The CT-e of a document cannot be written to key 17: its rows are skipped
// with the model message, the other CT-e's documents still print.
TEST_F(DocumentosViagemTeste, AKeyListThatCannotBeWrittenSkipsThatCteOnly)
{
    Seleciona({501, 502});
    janela->chkCartaFrete->setChecked(false);
    janela->chkAbastecimento->setChecked(false);
    {
        // The condition matches just the insert of 501 under key 17, so the selection under key 16
        // and the later 502 are not affected. The press has to stay inside this block, where falha
        // is alive; the checks come after it.
        korva::test::FalhaInjetada falha(banco, QStringLiteral("korva.clausula_in_dados"),
                                         QStringLiteral("TG_OP = 'INSERT' AND NEW.chave = 17 AND NEW.numero = 501"));
        janela->B_ImprimeClick();
    }
    EXPECT_EQ(fila.enviados, (QStringList{"contrato-502_1.pdf||1", "declaracao-502_1.pdf||1"}));
    // Two messages, for the contract and the declaration of 501. Had its rows been filled anyway,
    // they would have used whatever key 17 held before.
    EXPECT_EQ(dialogos->Texts(), (QStringList{"Problemas ao buscar o modelo. Verifique o cadastro de modelos!",
                                              "Problemas ao buscar o modelo. Verifique o cadastro de modelos!",
                                              "Processo Concluído!"}));
}

}  // namespace

namespace {

// As the e-document form opens it: through the registered interface, shown
// modally, its boxes read at the show.
TEST_F(DocumentosViagemTeste, OpenedThroughTheInterfaceReadsTheListAtTheShow)
{
    Seleciona({503});
    QString caixas;
    // The answer is set up before the call because the modal window holds the call until it
    // closes. The boxes are read from j, the window being shown, and not from janela; mrCancel
    // closes it without printing.
    dialogos->AnswerModal<TF_eDocImpressaoDocumentos>([&caixas](TF_eDocImpressaoDocumentos& j) {
        for (const QCheckBox* c : {j.chkContrato, j.chkDeclaracao, j.chkCartaFrete, j.chkAbastecimento})
            caixas += !c->isEnabled() ? u'-' : c->isChecked() ? u'X' : u'o';
        return platform::ui::mrCancel;
    });
    korva::impressao::DocumentosViagemRegistrados().ImprimeDocumentosViagem();
    EXPECT_EQ(caixas, QString("---X"));
}

}  // namespace

namespace {

TEST_F(DocumentosViagemTeste, AStuckQueueWarnsWithTheDefaultPrintersNameAndTheNextDocumentStillGoes)
{
    fila.parada = true;
    Seleciona({502});
    janela->B_ImprimeClick();
    EXPECT_EQ(fila.enviados.size(), 2);
    // No printer was asked for, so the name comes from the job id: "Escritorio-Fiscal-1" without
    // its last dash and number. Each of the two documents gives its own warning.
    EXPECT_EQ(dialogos->Texts(), (QStringList{AvisoFilaParada("Escritorio-Fiscal"), AvisoFilaParada("Escritorio-Fiscal"),
                                              "Processo Concluído!"}));
}

// A model's parameter rows belong to the template-documents window: here a
// query's parameter keeps no default and no type from them.
TEST_F(DocumentosViagemTeste, ParameterRowsOfAModelAreNotUsed)
{
    // The query gets a parameter RODAPE, and the model a parameter row of that name with the
    // default 'do cadastro'. If the row were used, that default would show; "sem valor" proves the
    // parameter arrived as null. The CAST gives it a type within the SQL.
    Exec(R"SQL(
UPDATE korva.modelo_documento_query SET comando_sql =
  'SELECT C.NUMERO_DOCUMENTO::int NUMERO, COALESCE(CAST(:RODAPE AS text), ''sem valor'') CHAVES
   FROM KORVA.CLAUSULA_IN K JOIN KORVA_FIS.CTE C ON C.ID_CTE = K.NUMERO WHERE K.CHAVE = 17'
 WHERE id_modelo_documento_query = 210;
INSERT INTO korva.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, valor_default, tamanho, ordem,
                                              pesquisa_descricao, parametro_interno) VALUES
  (21, 'RODAPE', 'Rodapé', 'Caracter', 'do cadastro', 80, 1, 0, 0);
)SQL");
    Seleciona({502});
    janela->chkContrato->setChecked(false);
    janela->B_VisualizaClick();
    EXPECT_EQ(abertos, QStringList{"declaracao-502_1.docx|CT-e 78 chaves sem valor"})
        << dialogos->Texts().join(" / ").toStdString();
}

// Contract 20 as a report model: a master query of the CT-e's trips and a
// detail query of each trip's fuel supplies. Two trips of CT-e 501 (key 17)
// have supplies of their own; a third has none.
void ModeloDeViagensComAbastecimentos()
{
    // Goes through the shared connection, as a free function cannot reach the fixture's members.
    // Query 221 names 220 as its master and takes ID_CTE_VIAGEM from the master's current row; the
    // master returns the same column again as NUMERO for display. Trips 601, 606 and 607 then have
    // two supplies, one and none.
    PGresult* r = PQexec(korva::BancoCompartilhado().Handle(), R"SQL(
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte, subcontratacao) VALUES (606, 501, 1), (607, 501, 1);
DELETE FROM korva_fis.cte_viagem_abastecimento;
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem) VALUES (11, 601), (12, 601), (13, 606);
UPDATE korva.modelo_documento SET tipo = 'R', modelo = convert_to('<relatorio/>', 'UTF8') WHERE id_modelo_documento = 20;
DELETE FROM korva.modelo_documento_query WHERE id_modelo_documento = 20;
INSERT INTO korva.modelo_documento_query VALUES
  (220, 20, 'VIAGENS', 'SELECT V.ID_CTE_VIAGEM, V.ID_CTE_VIAGEM NUMERO FROM KORVA.CLAUSULA_IN K
   JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE = K.NUMERO WHERE K.CHAVE = 17 ORDER BY 1', NULL, 0),
  (221, 20, 'ITENS', 'SELECT A.ID_CTE_VIAGEM_ABASTECIMENTO ITEM FROM KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A
   WHERE A.ID_CTE_VIAGEM = :ID_CTE_VIAGEM ORDER BY 1', 220, 0);
)SQL");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    // Ends this helper alone, which must return void for it; the failure still counts against the
    // running test.
    ASSERT_TRUE(ok) << erro;
}

// Walks the master as a report does and reads, at every master row, all the
// rows its detail holds then.
class RelatorioMestreDetalhe : public ImpressaoModeloRelatorio {
public:
    QStringList linhas;
    void Visualiza(const QString&, const DadosRelatorio& dados) override { Percorre(dados); }
    void Imprime(const QString&, const DadosRelatorio& dados) override { Percorre(dados); }

private:
    void Percorre(const DadosRelatorio& dados)
    {
        platform::db::Query* itens = dados.value(QStringLiteral("RBpp_ITENS"));
        platform::db::Query* viagens = dados.value(QStringLiteral("RBpp_VIAGENS"));
        // The detail first, as the renderer opens its datasets by name.
        if (!itens->Active())
            itens->Open();
        // The detail is already open when the master opens, so it was read without regard to any
        // particular trip. Its rows are right only if they are read again as the master moves.
        viagens->Open();
        for (viagens->First(); !viagens->Eof(); viagens->Next()) {
            // Started anew for each trip, so a trip without supplies gives a line such as "607:"
            // and any leftover rows of the previous trip would be seen.
            QStringList deste;
            for (itens->First(); !itens->Eof(); itens->Next())
                deste << itens->FieldByName("ITEM")->AsString();
            linhas << viagens->FieldByName("NUMERO")->AsString() + u':' + deste.join(u',');
        }
    }
};

TEST_F(DocumentosViagemTeste, EveryMasterRowOfAReportReadsItsOwnDetailRows)
{
    // Two trips of CT-e 501 (key 17), each with its own fuel supplies; a trip
    // without any reads none, not the previous trip's.
    ModeloDeViagensComAbastecimentos();
    RelatorioMestreDetalhe mestreDetalhe;
    // Replaces the double registered in SetUp. The object is local, so no report may be asked for
    // once the test body ends; TearDown then clears the pointer.
    RegistraImpressaoModeloRelatorio(&mestreDetalhe);
    Seleciona({501});
    janela->chkDeclaracao->setChecked(false);
    janela->chkCartaFrete->setChecked(false);
    janela->chkAbastecimento->setChecked(false);
    janela->B_VisualizaClick();
    EXPECT_EQ(mestreDetalhe.linhas, (QStringList{"601:11,12", "606:13", "607:"}))
        << dialogos->Texts().join(" / ").toStdString();
}

}  // namespace

namespace {

// The real renderer: a master band shows, beside each trip, the first fuel
// supply of that trip; a trip without any shows none.
TEST_F(DocumentosViagemTeste, TheRendererLaysEveryTripOutWithItsOwnSupply)
{
    ModeloDeViagensComAbastecimentos();
    // The band walks the trips, while its second field reads from the detail query. A renderer
    // that did not refresh the detail would repeat the first trip's supply on every line.
    Exec(R"SQL(UPDATE korva.modelo_documento SET modelo = convert_to('<report-template version="1">
 <band kind="detail" height="6" pipeline="RBpp_VIAGENS"><field name="NUMERO"/>
  <field left="40" pipeline="RBpp_ITENS" name="ITEM"/></band>
</report-template>', 'UTF8') WHERE id_modelo_documento = 20)SQL");
    class RelatorioEmPdf : public ImpressaoModeloRelatorio {
    public:
        QByteArray pdf;
        void Visualiza(const QString& modelo, const DadosRelatorio& dados) override { pdf = RelatorioModeloEmPdf(modelo, dados); }
        // Printing yields the same bytes as a preview, so the test needs no print dialog.
        void Imprime(const QString& modelo, const DadosRelatorio& dados) override { Visualiza(modelo, dados); }
    } real;
    RegistraImpressaoModeloRelatorio(&real);
    Seleciona({501});
    janela->chkDeclaracao->setChecked(false);
    janela->chkCartaFrete->setChecked(false);
    janela->chkAbastecimento->setChecked(false);
    janela->B_VisualizaClick();
    // The text reader takes a path, so the rendered bytes have to be written to a file first.
    const QString arquivo = pasta.filePath(QStringLiteral("viagens.pdf"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(real.pdf);
    f.close();
    // Trip 601 has supplies 11 and 12, but a field shows the detail's current row, its first, so
    // only 11 appears. Simplifying the text removes spacing that depends on the layout.
    EXPECT_EQ(korva::test::PdfToText(arquivo).simplified(), QString("601 11 606 13 607"))
        << dialogos->Texts().join(" / ").toStdString();
}

}  // namespace
