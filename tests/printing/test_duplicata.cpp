/*
 * Checks the duplicata report of TF_eDocImpressaoBoleto against the fixture's database: which
 * titles get a page, what the pages print and when the preview opens. Each test changes rows
 * first, then creates a form and either exports the report to PDF, walks Q_Duplicata directly or
 * calls VisualizaDuplicatas. The list in korva.clausula_in decides what the query finds, so SetUp
 * fills it before a test body runs.
 */
#include "tests/printing/BoletoFixture.h"

#include "src/foundation/forms/U_Preview.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "tests/platform/report/PdfText.h"

#include <QTemporaryDir>

using namespace korva::test;
using platform::ui::CreateForm;

namespace {

class Duplicatas : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        // Without this row the query finds nothing, which NoRowShowsNothing brings about by
        // deleting it.
        Exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (8, 500)"));
    }
    QString Texto(TF_eDocImpressaoBoleto& f)
    {
        // Closing first makes Open run the query again instead of keeping rows from an earlier
        // open.
        f.Q_Duplicata->Close();
        f.Q_Duplicata->Open();
        const QString caminho = pasta.filePath(QStringLiteral("d.pdf"));
        paginas = f.ppRpDuplicata->Relatorio().ExportPdf(caminho);
        // With zero pages the text is empty and the PDF is not read.
        return paginas ? PdfToText(caminho) : QString();
    }
    QTemporaryDir pasta;
    int paginas = 0;
};

}  // namespace

TEST_F(Duplicatas, ThreeInstalmentsGiveThreePagesOfTwoCopies)
{
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    const QString texto = Texto(*f);
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(texto.count(QStringLiteral("1ª Via")), 3);
    EXPECT_EQ(texto.count(QStringLiteral("2ª Via")), 3);
    EXPECT_TRUE(texto.contains(QStringLiteral("**mil, duzentos e trinta e quatro reais e cinquenta centavos**")));
    // Three pages by two copies give six.
    EXPECT_EQ(texto.count(QStringLiteral("Modelo Ltda., ou à sua ordem")), 6) << texto.toStdString();
    // Ordered by due date within the customer and invoice.
    EXPECT_LT(texto.indexOf(QStringLiteral("5120/1")), texto.indexOf(QStringLiteral("5120/2")));
    EXPECT_LT(texto.indexOf(QStringLiteral("5120/2")), texto.indexOf(QStringLiteral("5120/3")));
}

TEST_F(Duplicatas, OrderLinkedTitleShowsTheInvoiceTotal)
{
    // Title 503 loses its link to the invoice and hangs on order 900, which the invoice now
    // carries too. It then shows the invoice's total, 3 x 1234.50 = 3703.50, while the other two
    // keep their own 1234.50.
    Exec(QStringLiteral(
        "INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente) VALUES (900, 77, 10); "
        "UPDATE korva_mat.nota_saida SET sequencial_pedido = 900; "
        "UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = NULL, sequencial_pedido = 900 "
        " WHERE sequencial_titulo_receber = 503"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    f->Q_Duplicata->Open();
    QStringList valores;
    for (f->Q_Duplicata->First(); !f->Q_Duplicata->Eof(); f->Q_Duplicata->Next())
        valores << f->Q_Duplicata->FieldByName("NUMERO_DUPLICATA")->AsString() + u'=' +
                       f->Q_Duplicata->FieldByName("VALOR_DUPLICATA")->AsString() + u'|' +
                       f->Q_Duplicata->FieldByName("VALOR_EXTENSO")->AsString();
    EXPECT_EQ(valores, (QStringList{
                           QStringLiteral("5120/1=1234.50|**mil, duzentos e trinta e quatro reais e cinquenta centavos**"),
                           QStringLiteral("5120/2=1234.50|**mil, duzentos e trinta e quatro reais e cinquenta centavos**"),
                           QStringLiteral("5120/3=3703.50|**três mil, setecentos e três reais e cinquenta centavos**")}));
}

TEST_F(Duplicatas, TitlesWithoutKindOrOfAnotherCompanyGiveNoPage)
{
    // 501 has no kind and 502 belongs to company 2, while the user is granted company 1 alone, so
    // 503 is the one page left.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_especie_cobranca = NULL WHERE sequencial_titulo_receber = 501; "
                        "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Outra'); "
                        "UPDATE korva_fin.titulo_receber SET codigo_empresa = 2 WHERE sequencial_titulo_receber = 502; "
                        "INSERT INTO korva.permissao_usuario_empresa (login, codigo_empresa) VALUES (korva.usuario(), 1)"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    Texto(*f);
    EXPECT_EQ(paginas, 1);
}

TEST_F(Duplicatas, NoRowShowsNothing)
{
    Exec(QStringLiteral("DELETE FROM korva.clausula_in"));
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    EXPECT_FALSE(f->VisualizaDuplicatas());
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(Duplicatas, RowsAreShownInThePreview)
{
    auto f = std::unique_ptr<TF_eDocImpressaoBoleto>(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
    // The answer must be in place before the preview opens. Cancelling the preview still counts as
    // having shown it, so the call returns true.
    dialogos->AnswerModal<TF_Preview>([](TF_Preview& previa) {
        EXPECT_TRUE(previa.Executed());
        return platform::ui::mrCancel;
    });
    EXPECT_TRUE(f->VisualizaDuplicatas());
}
