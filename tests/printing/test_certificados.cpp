// The transit guide and sanitary certificate dialog of an outgoing loose
// invoice: what it proposes from the company's parameters, the page each
// configured firm's form takes, the lookup of the firm routine, the edible
// check, and the closing blocks the firm routines print with.
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/dotmatrix/MemorySink.h"
#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/CertificadoInspecao.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/printing/formularios_entrada/RegrasCertificadoGuia.h"
#include "src/printing/formularios_entrada/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "tests/platform/dotmatrix/PrinterFixture.h"
#include "tests/support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace cert = korva::formularios_entrada::certificado;
using platform::dotmatrix::FonteTamanho;
using platform::dotmatrix::QteLPP;
using platform::ui::mrCancel;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Invoice 7001 of company 1 (number 555, issued 10/06/2024, situation 'I')
// for client 300 with two edible products; 7002 of company 2 has the same
// number and a product not edible; 7003 is not issued. Company 1 prints its
// own data and asks for the SIF; the session's company is 2.
class CertificadoFixture : public ::testing::Test {
protected:
    // Rebuilds the data, pins the clock and installs the printer factory before a test creates its
    // first dialog. The connection has to be open first, because Exec works on its handle.
    void SetUp() override
    {
        banco.SetConnInfo(QString::fromStdString(korva::test::ConnInfo()));
        banco.Open();
        // Dependent rows are deleted before the rows they refer to, and inserted after them.
        // PQexec runs the whole string as one implicit transaction, so a failing statement leaves
        // none of it behind. The INSERT guarded by NOT EXISTS makes sure config_korva has a row,
        // since the tests change that table with plain UPDATEs, which would otherwise touch
        // nothing.
        Exec(R"SQL(
DELETE FROM korva_mat.item_nota_servico; DELETE FROM korva_mat.nota_saida; DELETE FROM korva_ven.produto;
DELETE FROM korva_fin.cliente; DELETE FROM korva_fin.cidade; DELETE FROM korva_ven.parametros;
DELETE FROM korva_fis.empresa;
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade, uf, endereco, sif, estabelecimento_origem) VALUES
    (1, 'Frigorífico Alfa Ltda', 'Cuiabá', 'MT', 'Rod. MT 040', '1234', 'FRIGORIFICO ALFA'),
    (2, 'Frigorífico Beta SA', 'Goiânia', 'GO', 'Av. T-9', '9999', 'FRIGORIFICO BETA');
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (52, 'Anápolis', 'GO'), (53, 'Rio Verde', 'GO');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, id_cidade, endereco, numero) VALUES
    (300, 'Mercado Boa Vista', 'GO', 52, 'Rua 7', '70');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_certificado, comestivel, especie_volume) VALUES
    (1, '11', 'CARNE BOVINA CONGELADA', 1, 'CAIXAS'), (2, '12', NULL, 1, 'SACOS'), (3, '13', 'OSSOS', 0, 'BAGS');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao,
                                  data_emissao, marca) VALUES
    (7001, 555, 1, 300, 'I', '2024-06-10', 'BOI BOM'), (7002, 555, 2, 300, 'I', '2024-06-11', NULL),
    (7003, 556, 1, 300, 'C', '2024-06-10', NULL);
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                         descricao, unidade, quantidade, peso) VALUES
    (1, 7001, 11, 'Carne', 'KG', 10, 250.5), (2, 7001, 12, 'Miúdos', 'KG', 4, 40), (3, 7002, 13, 'Ossos', 'KG', 1, 5),
    (4, 7003, 11, 'Carne', 'KG', 1, 1);
INSERT INTO korva_ven.parametros (codigo_empresa, imprime_dados_certificado, serie_certificado, graus_certificado,
                                  vias_certificado, informar_numero_sif) VALUES (1, 1, '7', 4, 2, 1);
UPDATE korva.config_korva SET imprime_guia_transito = NULL, imprime_certificado_inspecao = NULL,
                              calculo_faturamento = NULL;
INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
SELECT set_config('korva.empresa', '2', false);
)SQL");
        // The pinned day, 15/07/2024, differs from the issue date of invoice 7001, 10/06/2024, so
        // a printed date shows which of the two it came from.
        platform::Clock::Pin(QDateTime(QDate(2024, 7, 15), QTime(9, 0)));
        // The factory is static, so it serves each dialog created during the test. It gives the
        // dialog a printer that takes its answers from the scripted dialogs and whose output is
        // forwarded to impressos.
        TF_Rel_Nota_Avulsa_Certificado_Inspecao::CriaImpressora = [this] {
            return std::make_unique<platform::dotmatrix::TRDprint>(
                dialogos, [this](const platform::dotmatrix::Destino&) {
                    return std::make_unique<platform::dotmatrix::test::ForwardingSink>(impressos);
                });
        };
    }

    void TearDown() override
    {
        // The factory captured this fixture by pointer and is static, so it would outlive the
        // fixture; the pinned clock is also undone here for the tests that follow.
        TF_Rel_Nota_Avulsa_Certificado_Inspecao::CriaImpressora = nullptr;
        platform::Clock::Unpin();
        banco.Close();
    }

    // Runs one or more statements and throws on failure, so a broken setup fails the test at once.
    // For several statements PQexec returns the result of the last one, or of the one that failed.
    // Both success codes are accepted because set_config runs as a SELECT and returns a row.
    void Exec(const QString& sql)
    {
        PGresult* r = PQexec(banco.Handle(), sql.toUtf8().constData());
        const auto status = PQresultStatus(r);
        // The message belongs to the result, so it is copied before PQclear frees it.
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(erro);
    }

    // Both columns are written on each call, so a firm configured by an earlier call does not
    // linger. A name that is left out is stored as NULL.
    void Configura(const QString& guia, const QString& certificado = QString())
    {
        Exec(QStringLiteral("UPDATE korva.config_korva SET imprime_guia_transito = NULLIF('%1', ''), "
                            "imprime_certificado_inspecao = NULLIF('%2', '')")
                 .arg(guia, certificado));
    }

    // Just the key and the company vary; the number 555, the company name and the place are fixed.
    // Documento(7003) therefore still says 555 although the row has 556, which does no harm to
    // tests that expect the invoice to be found by its key.
    korva::edoc::DocumentoCertificado Documento(qint64 nota = 7001, qint64 empresa = 1)
    {
        return {nota, 555, empresa, QStringLiteral("Frigorífico Alfa Ltda"), QStringLiteral("Cuiabá - MT")};
    }

    // The dialog shown (FormShow run) on a document.
    std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> Dialogo(qint64 nota = 7001, qint64 empresa = 1)
    {
        // CreateForm returns a raw pointer and the form gets no parent, so the unique_ptr is its
        // owner and destroys it at the end of the block.
        std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> d(
            platform::ui::CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr, Documento(nota, empresa)));
        d->Show();
        return d;
    }

    platform::db::Database banco{QStringLiteral("Data_Base")};
    ScriptedDialogs mensagens;
    // Shared, because each printer made by the factory receives it while the fixture keeps its own
    // reference.
    std::shared_ptr<platform::dotmatrix::ScriptedPrintDialogs> dialogos =
        std::make_shared<platform::dotmatrix::ScriptedPrintDialogs>();
    // Outlives the printers, which belong to dialogs local to a test, so the jobs can still be
    // examined after a click.
    platform::dotmatrix::MemorySink impressos;
};

// --- what the dialog proposes ---------------------------------------------------------

TEST_F(CertificadoFixture, TheDocumentsCompanyProposesItsParametersAndTheSessionsCompanyItsSif)
{
    {
        // The document is of company 1 and the session of company 2. Series 7, 4 degrees and 2
        // copies come from the parameters of company 1, while the SIF 9999 is that of company 2.
        auto d = Dialogo();
        EXPECT_EQ(d->edSerie->text(), "7");
        EXPECT_EQ(d->edGrau1->text(), "4");
        EXPECT_EQ(d->edVias->Value(), 2);
        // isHidden reports the state set on the widget itself and, unlike isVisible, does not
        // depend on its parents being shown.
        EXPECT_FALSE(d->EdtSif->isHidden());
        EXPECT_EQ(d->EdtSif->text(), "9999");
        // -1 stands for no document type chosen yet; 0 is the transit guide and 1 the sanitary
        // certificate.
        EXPECT_EQ(d->TipoDocumento(), -1);
        EXPECT_EQ(d->edGrau2->text(), "GRAUS");
        EXPECT_EQ(d->VarezuDateTimeEdit3->time(), QTime(0, 0));
    }
    {
        SCOPED_TRACE("a session company without SIF: the field shows, empty");
        Exec("UPDATE korva_fis.empresa SET sif = NULL WHERE codigo_empresa = 2");
        auto d = Dialogo();
        EXPECT_FALSE(d->EdtSif->isHidden());
        EXPECT_TRUE(d->EdtSif->text().isEmpty());
    }
    {
        SCOPED_TRACE("a company without parameters: nothing proposed, no SIF");
        // Company 2 has no row in parametros, so the request for the SIF is missing as well and
        // the field is hidden. The block before shows that a missing SIF number alone does not
        // hide it.
        auto d = Dialogo(7002, 2);
        EXPECT_TRUE(d->edSerie->text().isEmpty());
        EXPECT_TRUE(d->edGrau1->text().isEmpty());
        EXPECT_TRUE(d->EdtSif->isHidden());
        EXPECT_TRUE(d->LblSIF->isHidden());
    }
}

TEST_F(CertificadoFixture, ADocumentTypeAndAnIssuedInvoiceWithProductsAreNeeded)
{
    auto d = Dialogo();
    d->B_Visualiza->click();
    EXPECT_EQ(mensagens->Texts(), QStringList{QStringLiteral("Informe o tipo de Documento para imprimir!")});
    // The list of shown texts accumulates, and the next check compares the whole of it.
    mensagens->ClearShown();

    // Invoice 7003 does have an item with a registered product, so the refusal comes from its
    // situation 'C' and not from an absence of items.
    auto cancelada = Dialogo(7003);
    cancelada->SetTipoDocumento(0);
    cancelada->B_Imprime->click();
    EXPECT_EQ(mensagens->Texts(), QStringList{cert::MensagemSemProdutos()});
    EXPECT_FALSE(cancelada->RDprint1().Aberto());
    EXPECT_TRUE(impressos.Jobs().empty());
}

// --- the firm's page and routine ------------------------------------------------------

TEST_F(CertificadoFixture, EachConfiguredFirmSetsItsPageAndEveryNameEndsInTheLookupMessage)
{
    // Each case names a firm, the document type and the page expected after the click. The page is
    // set before the routine is looked up, so it can be checked even though each of these names
    // ends in the message that no routine was found. Blanks around a name are ignored but case
    // counts: the name in capitals gets 44 by 136 where pradonel gets 64 by 160.
    const struct {
        const char* caso;
        const char* guia;
        const char* certificado;
        int tipo;
        qint64 nota, empresa;
        int linhas, colunas;
        QteLPP lpp;
        FonteTamanho fonte;
    } casos[] = {
        {"lunadir, edible products", "ex_impressao_guia_transito_lunadir", "", 0, 7001, 1, 63, 140, QteLPP::Oito, FonteTamanho::S17cpp},
        // The same invoice number in company 2 holds a product that is not edible.
        {"lunadir, the other company's invoice of that number", "ex_impressao_guia_transito_lunadir", "", 0, 7002, 2, 44, 136,
         QteLPP::Seis, FonteTamanho::S17cpp},
        {"pradonel, blanks around", "  ex_impressao_guia_transito_pradonel ", "", 0, 7001, 1, 64, 160, QteLPP::Oito,
         FonteTamanho::S17cpp},
        {"pradonel in capitals is another name", "EX_IMPRESSAO_GUIA_TRANSITO_PRADONEL", "", 0, 7001, 1, 44, 136, QteLPP::Seis,
         FonteTamanho::S17cpp},
        {"dorquena", "ex_impressao_guia_transito_dorquena", "", 0, 7001, 1, 44, 136, QteLPP::Seis, FonteTamanho::S20cpp},
        {"ostrel passeira", "ex_impressao_guia_transito_ostrel_passeira", "", 0, 7001, 1, 57, 155, QteLPP::Oito,
         FonteTamanho::S20cpp},
        {"varnoc: the spacing and font stay", "ex_impressao_guia_transito_varnoc_para", "", 0, 7001, 1, 51, 136, QteLPP::Seis,
         FonteTamanho::S17cpp},
        {"certificate of no firm, first click", "", "ex_impressao_certificado_sanitario_nenhum", 1, 7001, 1, 44, 142,
         QteLPP::Seis, FonteTamanho::S17cpp},
        {"certificate morvida", "", "ex_impressao_certificado_sanitario_morvida", 1, 7001, 1, 64, 133, QteLPP::Oito,
         FonteTamanho::S17cpp},
        {"certificate zelbran: columns stay", "", "ex_impressao_certificado_sanitario_zelbran", 1, 7001, 1, 51, 142,
         QteLPP::Seis, FonteTamanho::S17cpp},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Configura(QLatin1String(c.guia), QLatin1String(c.certificado));
        mensagens->ClearShown();
        // A new dialog for each case, because page settings stay in the dialog from one click to
        // the next and would leak into the following case.
        auto d = Dialogo(c.nota, c.empresa);
        d->SetTipoDocumento(c.tipo);
        d->B_Imprime->click();
        const auto& p = d->RDprint1();
        EXPECT_EQ(p.TamanhoQteLinhas(), c.linhas);
        EXPECT_EQ(p.TamanhoQteColunas(), c.colunas);
        EXPECT_EQ(p.TamanhoQteLPP(), c.lpp);
        EXPECT_EQ(p.FonteTamanhoPadrao(), c.fonte);
        EXPECT_EQ(mensagens->Texts(), QStringList{cert::MensagemRotinaNaoEncontrada(
                                          c.tipo == 0 ? cert::Documento::GuiaTransito : cert::Documento::CertificadoSanitario)});
        // The empty job was closed: nothing sent, nothing left open.
        EXPECT_FALSE(p.Aberto());
        EXPECT_TRUE(impressos.Jobs().empty());
    }
}

TEST_F(CertificadoFixture, AClickKeepsWhatTheLastOneSetAndThePreviewIsTheOnlyDifference)
{
    // dorquena has a page and a font of its own, while the certificate name is known to no firm.
    // What remains after the second click can thus be told from the defaults.
    Configura(QStringLiteral("ex_impressao_guia_transito_dorquena"), QStringLiteral("ex_impressao_certificado_sanitario_x"));
    auto d = Dialogo();
    d->SetTipoDocumento(0);
    d->B_Visualiza->click();
    EXPECT_TRUE(d->RDprint1().OpcoesPreview().Preview);
    // The firm that reads the product's SIF code: for the certificate too, and for the dialog's life.
    EXPECT_NE(d->Q_Relatorio.FindField("CODIGO_PRODUTO_SIF"), nullptr);
    EXPECT_EQ(d->Q_Relatorio.FindField("DATA_EMISSAO"), nullptr);
    // Product code 11 followed by the SIF of the document's company, 1234; the session's company
    // would have given 9999.
    EXPECT_EQ(d->Q_Relatorio.FieldByName("CODIGO_PRODUTO_SIF")->AsString(), "11/1234");
    d->SetTipoDocumento(1);
    d->B_Imprime->click();
    EXPECT_FALSE(d->RDprint1().OpcoesPreview().Preview);
    EXPECT_NE(d->Q_Relatorio.FindField("CODIGO_PRODUTO_SIF"), nullptr);
    // An unknown certificate after a guide keeps the guide's 136 columns.
    EXPECT_EQ(d->RDprint1().TamanhoQteLinhas(), 44);
    // A new dialog with an unknown certificate has 142 columns and the S17cpp font, as in the test
    // before. Here 136 and S20cpp are left from the guide, so the order of the clicks matters.
    EXPECT_EQ(d->RDprint1().TamanhoQteColunas(), 136);
    EXPECT_EQ(d->RDprint1().FonteTamanhoPadrao(), FonteTamanho::S20cpp);
}

TEST_F(CertificadoFixture, TheEdibleCheckReadsTheInvoiceByItsKey)
{
    // The result is 1 for edible and 0 for not edible. Both invoices have the number 555, so a
    // lookup by number alone could not keep them apart.
    EXPECT_EQ(Dialogo(7001)->VerificaProdutoComestivelNaoComestivel(), 1);
    EXPECT_EQ(Dialogo(7002, 2)->VerificaProdutoComestivelNaoComestivel(), 0);
    // Items without a registered product: nothing to print.
    Exec("DELETE FROM korva_ven.produto");
    Configura(QStringLiteral("ex_impressao_guia_transito_quessor"));
    auto d = Dialogo();
    // The items of the invoice remain after the products are deleted, yet the outcome is the same
    // message as for an invoice that is not issued, and no job is left open.
    d->SetTipoDocumento(0);
    d->B_Imprime->click();
    EXPECT_EQ(mensagens->Texts(), QStringList{cert::MensagemSemProdutos()});
    EXPECT_FALSE(d->RDprint1().Aberto());
}

TEST_F(CertificadoFixture, TheReportRowCarriesTheShipmentOfTheInvoice)
{
    auto d = Dialogo();
    d->SetTipoDocumento(1);
    d->B_Imprime->click();
    auto& r = d->Q_Relatorio;
    // One row for each item of invoice 7001. The totals checked below belong to the whole invoice
    // and are read from the first row.
    ASSERT_EQ(r.RecordCount(), 2);
    // By description: the product's certificate description, else the item's.
    EXPECT_EQ(r.FieldByName("DESCRICAO")->AsString(), "CARNE BOVINA CONGELADA");
    EXPECT_EQ(r.FieldByName("NOTAS")->AsString(), "555");
    EXPECT_EQ(r.FieldByName("PONTO_EMBARQUE")->AsString(), "Cuiabá - MT");
    EXPECT_EQ(r.FieldByName("CONSIGNATARIO")->AsString(), "Mercado Boa Vista");
    // Built from the client's city and state, 52 being Anápolis in GO; the address joins street
    // and number, "Rua 7" and "70".
    EXPECT_EQ(r.FieldByName("DESTINO")->AsString(), "Anápolis - GO");
    EXPECT_EQ(r.FieldByName("ENDERECO_DESTINO")->AsString(), "Rua 7 70");
    EXPECT_EQ(r.FieldByName("MARCA")->AsString(), "BOI BOM");
    // 250.5 + 40 = 290.5, compared as a decimal so that no binary rounding enters.
    EXPECT_EQ(r.FieldByName("PESO_TOTAL")->AsDecimal(), platform::Decimal::Parse(QStringLiteral("290.5")));
    // The total is 2, which matches the two items and not the sum of their quantities, 10 + 4 =
    // 14.
    EXPECT_EQ(r.FieldByName("QUANTIDADE_TOTAL")->AsInteger(), 2);
    EXPECT_EQ(r.FieldByName("NATUREZA_VOLUME")->AsString(), "CAIXAS");
    r.Next();
    // Product 12 has a NULL certificate description, so the item's own text takes its place.
    EXPECT_EQ(r.FieldByName("DESCRICAO")->AsString(), "Miúdos");
}

TEST_F(CertificadoFixture, TheRegisteredCertificateOpensTheDialogOnTheDocumentItIsGiven)
{
    // This local hides the fixture member of the same name, which scripts the printer's dialogs
    // and not the modal windows.
    ScriptedDialogs dialogos;
    QString serie, caption;
    // The values are copied out while the window is open, since the dialog is gone once
    // ImprimeCertificado returns. The global pointer must name this dialog during the call and be
    // null again afterwards, so it does not dangle.
    dialogos->AnswerModal<TF_Rel_Nota_Avulsa_Certificado_Inspecao>([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
        serie = d.edSerie->text();
        caption = d.windowTitle();
        EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, &d);
        return mrCancel;
    });
    korva::edoc::CertificadoInspecaoRegistrado().ImprimeCertificado(nullptr, Documento());
    EXPECT_EQ(serie, "7");
    EXPECT_EQ(caption, "Parâmetros de Impressão do Certificado / Guia");
    EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, nullptr);
}

// --- the helpers of the firm routines ---------------------------------------------------

TEST_F(CertificadoFixture, DiversosOnlyWhenConsigneeAndDestinationBothDifferDecidedOnceADialog)
{
    // The row itself holds "Mercado Boa Vista" and "Anápolis - GO". The first case differs in the
    // destination alone, the second in the consignee alone, and the third in both, which is the
    // one that gives DIVERSOS.
    const struct {
        const char* consignatario;
        const char* destino;
        bool diversos;
    } casos[] = {
        {"Mercado Boa Vista", "Rio Verde - GO", false},
        {"Outro Mercado", "Anápolis - GO", false},
        {"Outro Mercado", "Rio Verde - GO", true},
    };
    for (const auto& c : casos) {
        auto d = Dialogo();
        d->SetTipoDocumento(1);
        d->B_Imprime->click();
        d->Consignatario_Ini = QLatin1String(c.consignatario);
        // Decoded as UTF-8 because of the accent in Anápolis; the consignees are plain ASCII, so
        // Latin-1 is enough for them.
        d->Destino_Ini = QString::fromUtf8(c.destino);
        d->VerificaDiversos();
        EXPECT_EQ(d->ImprimeDiversos, c.diversos) << c.consignatario << " / " << c.destino;
        EXPECT_EQ(d->Consignatario_Fim, "Mercado Boa Vista");
        EXPECT_EQ(d->Destino_Fim, "Anápolis - GO");
        // Decided once: a second call only follows the row.
        d->Consignatario_Ini = d->Consignatario_Fim;
        // The consignees now match, so a fresh decision would turn the third case to false; the
        // flag must stay true. Clearing the destination shows that the second call still fills it
        // from the row.
        d->Destino_Fim.clear();
        d->VerificaDiversos();
        EXPECT_EQ(d->ImprimeDiversos, c.diversos);
        EXPECT_EQ(d->Destino_Fim, "Anápolis - GO");
    }
    // Each carriage return and each line feed becomes one blank, so "\r\n" leaves two and the
    // length of the text does not change.
    EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(QStringLiteral("a\r\nb\n")), "a  b ");
}

class BlocosCertificado : public CertificadoFixture {
protected:
    // The dialog ready as a firm routine finds it: the report query on the
    // invoice, the job open.
    std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> Pronto()
    {
        auto d = Dialogo();
        d->SetTipoDocumento(1);
        // The click runs the report query, finds no routine and closes its empty job. The job
        // therefore has to be opened again below before a block can print.
        d->B_Imprime->click();
        // The tallest of the firms' forms.
        d->RDprint1().SetTamanhoQteLinhas(64);
        // The blocks print as far as column 154, the end of the year on the pradonel guide, which
        // would not fit on the certificate's 142 columns. The size is set before Abrir.
        d->RDprint1().SetTamanhoQteColunas(160);
        d->RDprint1().Abrir();
        d->Total_Peso = 1234.567;
        d->Total_Quantidade = 0;
        // Replaces the 2 copies proposed from the parameters, so a printed "03" comes from the
        // field and not from the database.
        d->edVias->SetValue(3);
        d->VarezuDateTimeEdit3->setTime(QTime(8, 5));
        d->edMeioTransporte->setText(QStringLiteral("CAMINHAO"));
        d->edNumeroLacre->setText(QStringLiteral("L-77"));
        d->Consignatario_Ini = QStringLiteral("Mercado Boa Vista");
        return d;
    }
    // Reads tamanho characters of the first page, with lines and columns counted from 1 as in the
    // print commands; mid counts from 0, hence coluna - 1. Em(d, 23, 24, 3) covers columns 24 to
    // 26. Without a page the result is an empty text.
    static QString Em(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d, int linha, int coluna, int tamanho)
    {
        const auto paginas = d.RDprint1().Documento().Pages();
        return paginas.empty() ? QString() : paginas[0].RowText(linha).mid(coluna - 1, tamanho);
    }
    // Needs a printed page, as it takes the first one unchecked. A cell nothing was printed in
    // also gives false, so a negative answer means something just where the text of that cell is
    // checked too.
    static bool Comp17(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d, int linha, int coluna)
    {
        const auto celula = d.RDprint1().Documento().Pages()[0].CellAt(linha, coluna);
        return celula && celula->fonte.testFlag(platform::dotmatrix::Fonte::comp17);
    }
};

TEST_F(BlocosCertificado, TheCertificatePlacesItsItemsByBillingMethodAndTheCompanysOwnData)
{
    {
        SCOPED_TRACE("METODO_C, own data printed");
        // Changed before Pronto, so the dialog and its query run under this method. The method
        // moves some columns: the invoice number starts at 24 here and at 32 in the second block,
        // the copies at 79 and at 87.
        Exec("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'");
        auto d = Pronto();
        d->ImprimeTotaisCertificadoSanitario();
        EXPECT_EQ(Em(*d, 23, 24, 3), "555");
        EXPECT_EQ(Em(*d, 23, 44, 1), "7");
        // Numbers are aligned to the right: nine characters of 1.234,567 after six blanks fill 15
        // columns. The zero quantity on the next line prints as 0,00 and is not left blank.
        EXPECT_EQ(Em(*d, 23, 66, 15), "      1.234,567");
        EXPECT_EQ(Em(*d, 23, 87, 10), "      0,00");
        EXPECT_EQ(Em(*d, 23, 103, 7), "4 GRAUS");
        // Two texts share this line: the shipping point starts at column 31 and the company's own
        // city and state are printed over it from column 37, so just the beginning of the first is
        // still readable.
        EXPECT_EQ(Em(*d, 26, 31, 5), "Cuiab");
        EXPECT_EQ(Em(*d, 26, 37, 11), "Cuiabá - MT");
        EXPECT_EQ(Em(*d, 27, 25, 6), "QUIMEL");
        EXPECT_EQ(Em(*d, 27, 99, 17), "Mercado Boa Vista");
        // The SIF comes from the document's company, 1234, and not from the 9999 proposed in the
        // dialog.
        EXPECT_EQ(Em(*d, 28, 47, 11), "S.I.F. 1234");
        EXPECT_EQ(Em(*d, 29, 39, 21), "Rodoviário - CAMINHAO");
        EXPECT_EQ(Em(*d, 29, 92, 13), "Anápolis - GO");
        EXPECT_EQ(Em(*d, 30, 38, 8), "08:05:00");
        EXPECT_EQ(Em(*d, 30, 89, 4), "L-77");
        EXPECT_EQ(Em(*d, 31, 79, 2), "03");
        // The certificate is dated with the pinned clock, 15 July, and not with the issue date of
        // the invoice, 10 June.
        EXPECT_EQ(Em(*d, 34, 87, 2), "15");
        EXPECT_EQ(Em(*d, 34, 97, 5), "Julho");
        EXPECT_EQ(Em(*d, 34, 122, 4), "2024");
        // Compressed type holds for the item line but not for the date. The date cell does contain
        // text, as checked above, so the false result speaks of its font.
        EXPECT_TRUE(Comp17(*d, 23, 24));
        EXPECT_FALSE(Comp17(*d, 34, 87));
    }
    {
        SCOPED_TRACE("another method, no own data, DIVERSOS");
        Exec("UPDATE korva.config_korva SET calculo_faturamento = NULL;"
             "UPDATE korva_ven.parametros SET imprime_dados_certificado = 0");
        auto d = Pronto();
        // Set by hand, because the consignee given by Pronto equals that of the row and would not
        // lead to DIVERSOS.
        d->ImprimeDiversos = true;
        d->ImprimeTotaisCertificadoSanitario();
        EXPECT_EQ(Em(*d, 23, 32, 3), "555");
        EXPECT_EQ(Em(*d, 26, 31, 10).trimmed(), "");  // no shipping point in this set
        EXPECT_EQ(Em(*d, 26, 37, 11).trimmed(), "");  // no own data
        EXPECT_EQ(Em(*d, 28, 47, 11).trimmed(), "");
        EXPECT_EQ(Em(*d, 27, 103, 8), "DIVERSOS");
        EXPECT_EQ(Em(*d, 26, 95, 17).trimmed(), "");
        // Under this method the means of transport stands alone, without the "Rodoviário - "
        // printed before it in the first block.
        EXPECT_EQ(Em(*d, 29, 35, 8), "CAMINHAO");
        EXPECT_EQ(Em(*d, 29, 96, 8), "DIVERSOS");
        EXPECT_EQ(Em(*d, 31, 87, 2), "03");
    }
}

TEST_F(BlocosCertificado, CardevoDatesTheBlockWithTheIssueDateAndVelmortaItsYearInTwoDigits)
{
    Exec("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'");
    {
        auto d = Pronto();
        d->ImprimeTotaisGuiaTransitoCardevo();
        // 10 June is the issue date of invoice 7001; a date from the clock would read 15 July.
        EXPECT_EQ(Em(*d, 35, 73, 2), "10");
        EXPECT_EQ(Em(*d, 35, 96, 5), "Junho");
        EXPECT_EQ(Em(*d, 35, 121, 4), "2024");
        EXPECT_EQ(Em(*d, 28, 26, 22), "CARDEVO - S.I.F.: 1234");
        // Nothing typed as origin: the establishment and the SIF.
        EXPECT_EQ(Em(*d, 29, 36, 1), "F");
        // The city with its comma takes seven characters and is pushed to the right of a field of
        // 25, after 18 blanks, so that it ends just before the date.
        EXPECT_EQ(Em(*d, 35, 28, 25), "                  Cuiabá,");
    }
    {
        auto d = Pronto();
        d->ImprimeTotaisGuiaTransitoQuimelVelmorta();
        // Three columns are read and trimmed, which would reveal a third digit: the year is 24 and
        // not part of 2024. The day on the next line is 15, so this guide follows the clock.
        EXPECT_EQ(Em(*d, 34, 117, 3).trimmed(), "24");
        EXPECT_EQ(Em(*d, 34, 70, 2), "15");
        // The shipper, with the document company printed over its end (the form's own overlap).
        EXPECT_EQ(Em(*d, 28, 87, 16), "Frigorífico Alfa");
    }
    {
        auto d = Pronto();
        // A new dialog again, since the previous blocks printed on the pages of their own printers
        // and Em reads the first page.
        d->ImprimeTotaisGuiaTransitoPradonel();
        EXPECT_EQ(Em(*d, 38, 25, 3), "555");
        EXPECT_EQ(Em(*d, 43, 41, 11), "S.I.F. 1234");
        EXPECT_EQ(Em(*d, 42, 41, 21), "Frigorífico Alfa Ltda");
        // Columns 151 to 154 exist thanks to the 160 columns set in Pronto.
        EXPECT_EQ(Em(*d, 51, 151, 4), "2024");
    }
}

}  // namespace
