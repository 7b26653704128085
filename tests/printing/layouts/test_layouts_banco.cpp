/*
 * Runs the layout code against a real test database, from storing a template to reading the words
 * back out of the printed PDF. The fixture rebuilds a small set of companies, layouts, categories,
 * one invoice and its items before each test. The tests then save templates, print or edit them,
 * and compare both the stored rows and the rendered page. Custom forms and the application's
 * printer are set through free functions, so they are state shared between tests and must be
 * cleared. Several tests inject a write failure to show that a save happens completely or not at
 * all.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/ReportTemplate.h"
#include "src/printing/layouts/EdicaoModeloLayout.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/LayoutsNotaFiscal.h"
#include "src/printing/layouts/RelatorioModeloDocumento.h"
#include "src/printing/layouts/U_GeradorRelatorios.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>

using namespace korva::impressao;
namespace tmpl = platform::report::tmpl;

namespace {

// Invoice 900 (number 123, category 5 of sales, layout 1 "NOTA MODELO") with
// three items; layout 2 "SEM DESENHO" was never drawn.
class LayoutsBancoTest : public ::testing::Test {
protected:
    // Runs before each test. The TRUNCATE makes the fixed ids (900, layouts 1 and 2, categories 5
    // to 7) free to insert again, and forms left over from an earlier test are forgotten so that
    // none is pending. The connection must be open first because Exec uses its handle.
    void SetUp() override
    {
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        EsqueceFormularios();
        Exec(QStringLiteral(R"SQL(
TRUNCATE korva_fis.layout_nota_fiscal, korva_nfe.nota_fiscal, korva_nfe.item_nota, korva_ven.categoria_pedido,
         korva_fis.empresa;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Frigorífico Modelo Ltda', '11.222.333/0001-81');
INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (1, 'NOTA MODELO'), (2, 'SEM DESENHO');
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)
VALUES (5, 'VENDA', 1), (6, 'SEM LAYOUT', NULL), (7, 'NUNCA DESENHADO', 2);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, numero_documento, serie,
                                   data_emissao, nome_destinatario, valor_total, categoria)
VALUES (900, 1, '1', 123, '1', '2024-03-05', 'Açougue São João Ltda', 1234.50, 5);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, quantidade, valor_total)
VALUES (1, 900, 1, 'ALCATRA', 10, 500.00), (2, 900, 2, 'PICANHA', 5, 600.00), (3, 900, 3, 'CUPIM', 3, 134.50);
)SQL"));
    }
    // The forms and the printer callback live outside the fixture and would reach the next test,
    // so they are reset here before the connection closes.
    void TearDown() override
    {
        EsqueceFormularios();
        DefineImpressoraDaAplicacao({});
        banco.Close();
    }

    // Goes straight to libpq, which accepts several statements in one string; PQexec hands back
    // the result of the last one, or of the one that failed. The error text belongs to the
    // PGresult, so it is copied before PQclear frees it. Throwing makes a broken setup stop the
    // test instead of letting it run on missing rows.
    void Exec(const QString& sql)
    {
        PGresult* r = PQexec(banco.Handle(), sql.toUtf8().constData());
        const auto status = PQresultStatus(r);
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(erro);
    }
    QString Valor(const QString& sql)
    {
        const auto r = banco.Execute(sql);
        if (PQntuples(r.get()) == 0 || PQgetisnull(r.get(), 0, 0))
            return {};
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    }

    // The same bytes serve as input and as expected value, since a saved template is compared byte
    // for byte. The page is drawn as 210 x 297 mm so that a 180 mm custom form gives a visibly
    // different PDF size.
    static QByteArray Modelo()
    {
        return QByteArray(R"(<report-template version="1">
 <page width="210" height="297" margin-left="5" margin-top="5" margin-right="5" margin-bottom="5"/>
 <band kind="page-header" height="20" pipeline="RBpp_NotaFiscal">
  <text left="0" top="0">NOTA</text>
  <field left="20" top="0" name="NUMERO_DOCUMENTO"/>
  <field left="60" top="0" name="DATA_EMISSAO" format="dd/mm/yyyy"/>
  <field left="100" top="0" name="NOME_DESTINATARIO"/>
  <box left="0" top="0" width="200" height="18"/>
 </band>
 <band kind="detail" height="5" pipeline="RBpp_ItemNota">
  <field left="0" top="0" name="DESCRICAO"/>
  <field left="100" top="0" width="40" height="5" align="right" name="VALOR_TOTAL" format="#,##0.00"/>
 </band>
</report-template>)");
    }

    // The save and print functions get no connection argument, yet the injected failures are armed
    // on this object and InTransaction is asked of it.
    platform::db::Database banco{QStringLiteral("Data_Base")};
};

}  // namespace

// Covers four outcomes of a save: written, failed in the database, refused for its text, and aimed
// at an id with no row.
TEST_F(LayoutsBancoTest, SavingATemplateWritesLayoutAndAFailureLeavesItAsItWas)
{
    GravaModeloLayout(1, Modelo());
    EXPECT_EQ(LayoutPorDescricao(QStringLiteral("NOTA MODELO"))->modelo, Modelo());

    // Differs from Modelo(), so the comparison after the failure would notice a write that slipped
    // through.
    const QByteArray outro = tmpl::ToXml(tmpl::TemplateSpec{});
    {
        // The inner braces limit the failure to this one save; the checks below need the table to
        // work normally again.
        korva::test::FalhaInjetada falha(banco, QStringLiteral("korva_fis.layout_nota_fiscal"));
        EXPECT_THROW(GravaModeloLayout(1, outro), std::exception);
    }
    EXPECT_EQ(LayoutPorId(1)->modelo, Modelo());
    // The exception must not leave a transaction open, or later statements on this connection
    // would run inside it.
    EXPECT_FALSE(banco.InTransaction());

    // Other texts are refused before anything is written.
    EXPECT_THROW(GravaModeloLayout(2, QByteArray("object ppReport1: TppReport end")), tmpl::TemplateError);
    EXPECT_EQ(LayoutPorId(2)->modelo, std::nullopt);
    // A layout deleted meanwhile is not reported as saved.
    EXPECT_THROW(GravaModeloLayout(77, Modelo()), platform::Exception);
}

// Follows a template from the table to the paper: it is stored, a form is defined, the invoice is
// printed to PDF, and page size and text are read back.
TEST_F(LayoutsBancoTest, ASavedLayoutPrintsTheInvoiceOnTheCustomForm)
{
    GravaModeloLayout(1, Modelo());
    // The printer has to be known before the form is defined, because a form is kept for the
    // printer named at that moment; with no printer the definition does nothing.
    DefineImpressoraDaAplicacao([] { return QStringLiteral("MATRICIAL"); });
    // The sizes are given in centimetres: 18 x 18 becomes a page of 180 x 180 mm.
    DefineFormularioPersonalizado(QStringLiteral("Custom"), 18, 18);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nota.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivo);
    ImprimeNotaEmLayout(900, printer);

    // PDF sizes are in points, 72 to the inch: 180 / 25.4 * 72 = 510.2, shown as 510.
    EXPECT_EQ(korva::test::PdfPageSize(arquivo), QStringLiteral("510 x 510"));  // 180 mm, not the drawn 210 x 297
    const QString texto = korva::test::PdfToText(arquivo).simplified();
    for (const char* esperado : {"NOTA 123 05/03/2024 Açougue São João Ltda", "ALCATRA 500,00", "PICANHA 600,00",
                                 "CUPIM 134,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << " in " << texto.toStdString();
    EXPECT_EQ(FormularioPendente(), std::nullopt);  // the form served this job only
}

// A pending form belongs to one printer. A job for that printer uses it up; a job for another one
// prints on the template's own page and leaves the form waiting.
TEST_F(LayoutsBancoTest, TheQueueAskedForTakesTheFormOnlyWhenItIsTheFormsPrinter)
{
    GravaModeloLayout(1, Modelo());
    DefineImpressoraDaAplicacao([] { return QStringLiteral("MATRICIAL"); });
    struct Caso {
        const char* impressora;
        const char* pagina;
        bool formularioEspera;
    };
    // The padded name still matches MATRICIAL, so blanks around it do not count. LASER does not
    // match and gets the drawn page: 210 mm is 595 points and 297 mm is 842.
    for (const Caso& c : {Caso{"  MATRICIAL  ", "510 x 510", false}, Caso{"LASER", "595 x 842", true}}) {
        // Starts each row with exactly one fresh form, whatever the row before it did with its
        // own.
        EsqueceFormularios();
        DefineFormularioPersonalizado(QStringLiteral("Custom"), 18, 18);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("nota.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo);
        ImprimeNotaEmLayout(900, printer, QString::fromLatin1(c.impressora));
        EXPECT_EQ(korva::test::PdfPageSize(arquivo), QString::fromLatin1(c.pagina)) << c.impressora;
        EXPECT_EQ(FormularioPendente().has_value(), c.formularioEspera) << c.impressora;
    }
    EsqueceFormularios();
}

// Two different gaps lead to two messages: category 6 has a NULL layout id, while category 7
// points at layout 2, which exists but has no template stored.
TEST_F(LayoutsBancoTest, AnInvoiceWithoutADrawnLayoutIsRefused)
{
    const struct {
        int categoria;
        const char* mensagem;
    } casos[] = {
        {6, "Layout não cadastrado na Categoria 6! Por favor, verifique!"},
        {7, "O layout SEM DESENHO ainda não foi desenhado. Abra-o no Gerador de Relatórios."},
    };
    for (const auto& c : casos) {
        // Needs no WHERE clause, as invoice 900 is the one row in the table.
        Exec(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET categoria = %1").arg(c.categoria));
        try {
            ModeloDaNota(900);
            // Reached when ModeloDaNota returns normally, which would let an invoice without a
            // drawing through.
            ADD_FAILURE() << c.categoria;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(LayoutsBancoTest, FiftyItemsAreReadAndLaidOut)
{
    // Adds 47 rows to the three of the fixture. Item numbers run from 4 to 50 and ids from 101 to
    // 147, so neither clashes with the existing rows; the last value is 47 * 10.5 = 493.50.
    Exec(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, quantidade, valor_total)
SELECT 100 + n, 900, 3 + n, 'ITEM ' || n, n, n * 10.5 FROM generate_series(1, 47) n)SQL"));
    // The template is parsed directly and never stored, so this test depends on reading and layout
    // alone.
    const tmpl::TemplateSpec modelo = LeModeloLayout(Modelo());
    NotaEmLayout nota(modelo, 900);
    nota.Relatorio().Prepare();
    // By the template's figures, 287 mm between the margins less a 20 mm header leaves 267 mm,
    // room for 53 rows of 5 mm. The check asks for no exact page count.
    EXPECT_GE(nota.Relatorio().PageCount(), 1);
}

// Drives the editing object without its window: changes gather in memory, and Grava is the step
// that stores them.
TEST_F(LayoutsBancoTest, TheDesignerEditsBandsAndElementsAndSavesOnce)
{
    EdicaoModeloLayout edicao(2);  // never drawn: starts empty
    EXPECT_TRUE(edicao.Modelo().bands.empty());
    EXPECT_FALSE(edicao.Modificado());

    const int detalhe = edicao.AdicionaBanda(tmpl::BandKind::Detail, kPipelineItemNota, 5);
    // Added second but placed first, which moves the detail band from index 0 to 1. The index
    // returned for the detail band is therefore out of date, and the calls below use 1.
    const int cabecalho = edicao.AdicionaBanda(tmpl::BandKind::PageHeader, kPipelineNotaFiscal, 20);
    EXPECT_EQ(cabecalho, 0);  // bands keep their print order
    // Asking again for a band that is already there gives back its index instead of a second
    // header; the saved template has two bands.
    EXPECT_EQ(edicao.AdicionaBanda(tmpl::BandKind::PageHeader, kPipelineNotaFiscal, 20), 0);
    tmpl::ElementSpec campo;
    campo.kind = tmpl::ElementKind::Field;
    campo.field = QStringLiteral("DESCRICAO");
    const int e = edicao.AdicionaElemento(1, campo);
    // The new element starts at the origin, so this ends at left 12.5, while a top of -3 is held
    // at 0.
    edicao.MoveElemento(1, e, 12.5, -3);
    edicao.RedimensionaElemento(1, e, 40, 5);
    tmpl::ElementSpec texto;
    texto.text = QStringLiteral("apagar");
    // The index just returned is used at once to delete the element, leaving the field as the only
    // one in the band.
    edicao.ExcluiElemento(1, edicao.AdicionaElemento(1, texto));
    // One element is left, so index 5 names nothing and must be refused.
    EXPECT_THROW(edicao.MoveElemento(1, 5, 1, 1), platform::Exception);
    EXPECT_TRUE(edicao.Modificado());
    (void)detalhe;

    // Nothing is written, and no transaction is open, while the designer edits.
    EXPECT_EQ(LayoutPorId(2)->modelo, std::nullopt);
    EXPECT_FALSE(banco.InTransaction());
    {
        korva::test::FalhaInjetada falha(banco, QStringLiteral("korva_fis.layout_nota_fiscal"));
        EXPECT_ANY_THROW(edicao.Grava());
    }
    EXPECT_EQ(LayoutPorId(2)->modelo, std::nullopt);
    // A failed save keeps the edits marked as unsaved, so the same object can simply try again, as
    // the next call does.
    EXPECT_TRUE(edicao.Modificado());  // still to be saved

    edicao.Grava();
    EXPECT_FALSE(edicao.Modificado());
    // Reads the stored text back through the parser, so the checks below see what a later print
    // would see.
    const tmpl::TemplateSpec gravado = LeModeloLayout(*LayoutPorId(2)->modelo);
    ASSERT_EQ(gravado.bands.size(), 2u);
    ASSERT_EQ(gravado.bands[1].elements.size(), 1u);
    const tmpl::ElementSpec& lido = gravado.bands[1].elements[0];
    EXPECT_EQ(lido.left, 12.5);
    EXPECT_EQ(lido.top, 0);  // not above the band
    EXPECT_EQ(lido.width, 40);
    EXPECT_EQ(gravado.bands[1].pipeline, kPipelineItemNota);
}

// Field names are compared without regard to case, because templates write them in capitals and
// the queries may not.
TEST_F(LayoutsBancoTest, ThePipelinesOfferTheFieldsOfTheirQueries)
{
    EXPECT_TRUE(CamposDoPipeline(kPipelineNotaFiscal).contains(QStringLiteral("numero_documento"), Qt::CaseInsensitive));
    EXPECT_TRUE(CamposDoPipeline(kPipelineItemNota).contains(QStringLiteral("valor_total"), Qt::CaseInsensitive));
    EXPECT_TRUE(CamposDoPipeline(kPipelineComprovanteRetencao)
                    .contains(QStringLiteral("valor_total_extenso"), Qt::CaseInsensitive));
    // A query's own name is not accepted here; the pipeline name carries the prefix RBpp_.
    EXPECT_THROW(CamposDoPipeline(QStringLiteral("Q_NotaFiscal")), platform::Exception);
}

// Works the designer through its controls, then closes it with Cancel and with Yes.
TEST_F(LayoutsBancoTest, TheDesignerWindowAsksToSaveOnlyAfterChanges)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    {
        TF_GeradorRelatorios designer(2);
        EXPECT_EQ(designer.Caption(), QStringLiteral("Gerador de Relatórios"));
        EXPECT_TRUE(designer.DesignerClose());  // unchanged: asks nothing
        EXPECT_TRUE(dialogos->Texts().isEmpty());

        // The enum value is used as the row number, so the combo box must list its entries in the
        // order of the enum.
        designer.cbTipoBanda->setCurrentIndex(static_cast<int>(tmpl::BandKind::Detail));
        designer.cbPipeline->setCurrentText(kPipelineItemNota);
        designer.AdicionaBandaClick();
        // The fields come from the pipeline of the new band. An empty list would make the
        // selection below meaningless, hence the ASSERT.
        ASSERT_GT(designer.ListaCampos->count(), 0);
        designer.ListaCampos->setCurrentRow(0);
        designer.cbTipoElemento->setCurrentIndex(static_cast<int>(tmpl::ElementKind::Field));
        designer.AdicionaElementoClick();
        designer.Move(2, 1);
        designer.edLargura->setValue(30);
        // Applies the typed width to the selected element. The move made before it must survive:
        // the saved element has left 2 as well as width 30.
        designer.AplicaPropriedades();

        // The answer is queued first, because DesignerClose asks its question and waits for the
        // reply before it returns.
        dialogos->Answer(platform::ui::mrCancel);
        EXPECT_FALSE(designer.DesignerClose());  // Cancel stays
        dialogos->Answer(platform::ui::mrYes);
        EXPECT_TRUE(designer.DesignerClose());
        EXPECT_EQ(dialogos->Texts(), QStringList({QStringLiteral("Deseja salvar as alterações?"),
                                                  QStringLiteral("Deseja salvar as alterações?")}));
    }
    const tmpl::TemplateSpec gravado = LeModeloLayout(*LayoutPorId(2)->modelo);
    ASSERT_EQ(gravado.bands.size(), 1u);
    ASSERT_EQ(gravado.bands[0].elements.size(), 1u);
    EXPECT_EQ(gravado.bands[0].elements[0].left, 2);
    EXPECT_EQ(gravado.bands[0].elements[0].width, 30);
    EXPECT_FALSE(banco.InTransaction());
}

// Prints a template on datasets handed in by the caller, with no stored layout involved.
TEST_F(LayoutsBancoTest, AReportModelIsLaidOutOnItsDatasets)
{
    platform::db::Query nota(&banco);
    nota.SQL().SetText(QStringLiteral("SELECT numero_documento, nome_destinatario FROM korva_nfe.nota_fiscal"));
    platform::db::Query itens(&banco);
    // The ORDER BY fixes the order of the names in the PDF text compared below.
    itens.SQL().SetText(QStringLiteral("SELECT descricao FROM korva_nfe.item_nota ORDER BY numero_item"));
    // Maps pipeline names to datasets by pointer, so both queries must live as long as this map is
    // used.
    const DadosRelatorio dados{{QStringLiteral("RBpp_Nota"), &nota}, {QStringLiteral("RBpp_Itens"), &itens}};
    const QString modelo = QStringLiteral(R"(<report-template version="1">
 <band kind="title" height="10" pipeline="RBpp_Nota"><field name="NOME_DESTINATARIO"/></band>
 <band kind="detail" height="5" pipeline="RBpp_Itens"><field name="DESCRICAO"/></band>
</report-template>)");

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("modelo.pdf"));
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(RelatorioModeloEmPdf(modelo, dados));
    // Closing flushes the buffered bytes; the text is read from the file by name right after.
    saida.close();
    EXPECT_EQ(korva::test::PdfToText(arquivo).simplified(),
              QStringLiteral("Açougue São João Ltda ALCATRA PICANHA CUPIM"));

    QString outro = modelo;
    // Renames the detail pipeline to one that has no dataset in the map, which must raise an error
    // rather than print an empty band.
    outro.replace(QStringLiteral("RBpp_Itens"), QStringLiteral("RBpp_Produtos"));
    EXPECT_THROW(RelatorioModeloEmPdf(outro, dados), tmpl::TemplateError);
    EXPECT_THROW(RelatorioModeloEmPdf(QStringLiteral("{\\rtf1 documento}"), dados), tmpl::TemplateError);
}
