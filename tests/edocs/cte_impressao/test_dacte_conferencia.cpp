// The DACTE conference's data and its two layouts, laid out alone.
#include "tests/edocs/cte_impressao/DacteConferenciaFixture.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/ReportElements.h"
#include "src/edocs/cte_impressao/RelatorioDacteConferencia.h"
#include "src/edocs/cte_impressao/SQLDacteConferencia.h"

#include <QBuffer>
#include <QImage>

using namespace korva::edoc::cte_impressao;
using platform::Decimal;

namespace {

// Adds to the seeded CT-e what these tests vary: the company's logo, the taker's role and the
// sheet counter.
class DacteConferenciaTest : public teste_dacte::DacteFixture {
protected:
    // Draws a plain picture and stores it as a BMP held in memory. Its size serves as a marker: a
    // report holding a 4 by 3 image must have loaded the one written with that size.
    void GravaLogotipo(const QSize& tamanho)
    {
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "BMP");
        GravaBytesDoLogotipo(bytes);
    }
    // Stores the bytes as they are, so a test can also store something that is no image.
    void GravaBytesDoLogotipo(const QByteArray& bytes)
    {
        platform::db::Query q(&Data_Base());
        q.SQL() << "UPDATE korva_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 1";
        q.ParamByName("logo")->SetAsBytes(bytes);
        q.ExecSQL();
    }
    // Sets the role on CT-e 31, then runs the report's own query over key list 5 and returns the
    // taker's name from its first row. The role stays changed afterwards, so each call must set
    // the one it needs.
    QString Tomador(int papel)
    {
        Executa(QStringLiteral("UPDATE korva_fis.cte SET tomador_papel = %1 WHERE id_cte = 31").arg(papel));
        NaChave(5, {31});
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(sql::DacteConferencia());
        q.ParamByName("chave")->SetAsInteger(5);
        q.Open();
        return q.FieldByName("toma_nome")->AsString();
    }
    // Shared by the reports of one test and carried from run to run. Googletest builds a new
    // fixture object for each test, so it starts at 0 every time.
    int contador_ = 0;
};

TEST_F(DacteConferenciaTest, DocumentosNaOrdemComChaveOuSerieENumero)
{
    // Document 3101 comes first although it was inserted after 3102.
    const auto docs = DocumentosDacte(Data_Base(), 31);
    ASSERT_EQ(docs.size(), 2);
    const QString chave = QStringLiteral("51240522333444000155550010000001231000001230");
    EXPECT_EQ(docs[0].chave, chave);
    // The number is padded with zeros to nine digits, so 123 becomes 000000123.
    EXPECT_EQ(docs[0].descDocNfe, QStringLiteral("CHAVE: ") + chave + QStringLiteral(" NF 000000123"));
    EXPECT_EQ(docs[0].tipoDoc, QStringLiteral("NFe"));
    // The paper invoice has no key, so both key texts stay empty and it is identified by series
    // and number, "2/777", with the tax number of its pickup place.
    EXPECT_EQ(docs[1].chave, QString());
    EXPECT_EQ(docs[1].descDocNfe, QString());
    EXPECT_EQ(docs[1].tipoDoc, QStringLiteral("NF"));
    EXPECT_EQ(docs[1].descNf, QStringLiteral("2/777"));
    EXPECT_EQ(docs[1].retiradaCnpj, QStringLiteral("12345678909"));
    // A CT-e without documents gives an empty list, not an error.
    EXPECT_TRUE(DocumentosDacte(Data_Base(), 33).isEmpty());
}

TEST_F(DacteConferenciaTest, ComponentesEATarifaPelaCargaEmQuilos)
{
    const auto servicos = ServicosDacte(Data_Base(), 31);
    // Two stored components plus the tariff, which is calculated and placed after them.
    ASSERT_EQ(servicos.size(), 3);
    EXPECT_EQ(servicos[0].nome, QStringLiteral("FRETE PESO"));
    EXPECT_EQ(servicos[0].valor, Decimal::Parse(u"600"));
    EXPECT_EQ(servicos[1].nome, QStringLiteral("PEDAGIO"));
    EXPECT_EQ(servicos[2].nome, QStringLiteral("TARIFA"));
    EXPECT_EQ(servicos[2].valor, Decimal::Parse(u"50"));  // 1,000.00 over 20 t; the boxes (unit 03) left out

    // CT-e 33 has a total of 50.00 but no cargo. The tariff line is still there, with the value
    // zero, since there is no weight to divide by.
    const auto semCarga = ServicosDacte(Data_Base(), 33);
    ASSERT_EQ(semCarga.size(), 1);
    EXPECT_EQ(semCarga[0].nome, QStringLiteral("TARIFA"));
    EXPECT_TRUE(semCarga[0].valor.IsZero());
}

TEST_F(DacteConferenciaTest, VeiculosDistintosComATracaoPrimeiro)
{
    const auto veiculos = VeiculosDacte(Data_Base(), 31);
    // Three rows are stored, but the trailer REB1A23 appears twice and counts once.
    ASSERT_EQ(veiculos.size(), 2);
    // The tractor has vehicle type 0 and the trailers type 1; it leads although it was stored
    // between them.
    EXPECT_EQ(veiculos[0].placa, QStringLiteral("CAV2B34"));
    EXPECT_EQ(veiculos[1].placa, QStringLiteral("REB1A23"));
    EXPECT_EQ(veiculos[1].rntrcProprietario, QStringLiteral("87654321"));
}

TEST_F(DacteConferenciaTest, TomadorPeloSeuPapel)
{
    // Roles 0 to 3 point to the sender, shipper, receiver and recipient of the CT-e. Only role 4
    // uses the separate taker column, which holds 7006 throughout, so a query that always read
    // that column would fail the first four cases.
    const struct {
        int papel;
        const char* nome;
    } casos[] = {{0, "Frigorífico Remetente"}, {1, "Expedidor Ltda"}, {2, "Recebedor Ltda"},
                 {3, "Mercado Destino"},       {4, "Tomador Terceiro"}};
    for (const auto& c : casos)
        EXPECT_EQ(Tomador(c.papel), QString::fromUtf8(c.nome)) << c.papel;
}

TEST_F(DacteConferenciaTest, DoisCTeNumeramAsFolhasPeloContadorDaJanela)
{
    // Two CT-e of one page each, so the pages follow the order of the CT-e.
    NaChave(5, {31, 32});
    RelatorioDacteConferencia relatorio(LayoutDacte::DacteConferencia, contador_);
    ASSERT_TRUE(relatorio.Prepara());
    auto paginas = teste_dacte::TextosPorPagina(relatorio.Relatorio());
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("1/1")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("1031")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("1/2")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("1032")));
    // The report has advanced the fixture's own variable, once for each page. That number is the
    // second part of the sheet text, which is why the second CT-e shows "1/2".
    EXPECT_EQ(contador_, 2);

    // Not set back to 0: the next run goes on counting.
    ASSERT_TRUE(relatorio.Prepara());
    // The pages are laid out anew after the second Prepara; the counter was at 2, so they take 3
    // and 4.
    paginas = teste_dacte::TextosPorPagina(relatorio.Relatorio());
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("1/3")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("1/4")));
}

TEST_F(DacteConferenciaTest, ValoresDocumentosEVeiculosDeCadaCTe)
{
    NaChave(5, {31, 32});
    RelatorioDacteConferencia relatorio(LayoutDacte::DacteConferencia, contador_);
    // Both CT-e are in one report, so the checks also show that the details of one do not spill
    // over to the other's page.
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = teste_dacte::TextosPorPagina(relatorio.Relatorio());
    ASSERT_EQ(paginas.size(), 2u);
    const QStringList& p1 = paginas[0];
    // "#,0.00" columns
    EXPECT_TRUE(p1.contains(QStringLiteral("182.400,50")));
    EXPECT_TRUE(p1.contains(QStringLiteral("12,00")));
    // The base reduction of CT-e 31 is 0 and prints as a number, not as a blank.
    EXPECT_TRUE(p1.contains(QStringLiteral("0,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("120,00")));
    EXPECT_EQ(p1.count(QStringLiteral("1.000,00")), 3);  // base, total of the service, to receive
    // components and TARIFA
    EXPECT_TRUE(p1.contains(QStringLiteral("FRETE PESO\nPEDAGIO\nTARIFA")));
    // A column is a single text with one line per entry, so names and values must keep the same
    // order to line up: 600,00 belongs to FRETE PESO and 50,00 to TARIFA.
    EXPECT_TRUE(p1.contains(QStringLiteral("600,00\n400,00\n50,00")));
    // the taker of role 0 is the sender
    EXPECT_EQ(p1.count(QStringLiteral("Frigorífico Remetente")), 2);
    // documents: the key line shows the key only, the paper one its CNPJ and series/number
    EXPECT_TRUE(p1.contains(
        QStringLiteral("CHAVE: 51240522333444000155550010000001231000001230 NF 000000123")));
    // For a document with a key, the series and number are left out.
    EXPECT_FALSE(p1.contains(QStringLiteral("1/123")));
    EXPECT_TRUE(p1.contains(QStringLiteral("2/777")));
    EXPECT_TRUE(p1.contains(QStringLiteral("12345678909")));
    EXPECT_TRUE(p1.contains(QStringLiteral("NFe")));
    // The search compares whole texts, so the "NFe" of the other document cannot satisfy it.
    EXPECT_TRUE(p1.contains(QStringLiteral("NF")));
    // vehicles, traction first
    EXPECT_TRUE(p1.contains(QStringLiteral("Tração\nReboque")));
    // Wheel type '03' gives the first line and '00' the second, in the same order as the plates
    // below.
    EXPECT_TRUE(p1.contains(QStringLiteral("Cavalo Mecânico\nNão Aplicável")));
    EXPECT_TRUE(p1.contains(QStringLiteral("CAV2B34\nREB1A23")));

    const QStringList& p2 = paginas[1];
    EXPECT_TRUE(p2.contains(QStringLiteral("1.234,56")));  // the substituted CT-e's value
    EXPECT_TRUE(p2.contains(QStringLiteral("7,00")));
    EXPECT_TRUE(p2.contains(QStringLiteral("10,00")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Tomador Terceiro")));
    // CT-e 32 has one component and no cargo, and still gets its tariff line.
    EXPECT_TRUE(p2.contains(QStringLiteral("FRETE VALOR\nTARIFA")));
    EXPECT_FALSE(p2.contains(QStringLiteral("2/777")));  // no document of 31 on 32's page
    EXPECT_FALSE(p2.contains(QStringLiteral("CAV2B34\nREB1A23")));
}

TEST_F(DacteConferenciaTest, ManualLeAChave25)
{
    // Both lists are filled, so finding 1033 without 1031 proves that this layout reads list 25
    // and ignores list 5.
    NaChave(5, {31});
    NaChave(25, {33});
    RelatorioDacteConferencia manual(LayoutDacte::RCT, contador_);
    ASSERT_TRUE(manual.Prepara());
    const auto paginas = teste_dacte::TextosPorPagina(manual.Relatorio());
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("CONHECIMENTO DE TRANSPORTE")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("1033")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("1031")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("1/1")));

    // With the list emptied, Prepara reports that there is nothing to print by returning false.
    NaChave(25, {});
    EXPECT_FALSE(manual.Prepara());
}

TEST_F(DacteConferenciaTest, LogotipoCarregadoUmaVezEmCadaLayout)
{
    // Makes company 1 the current one of the session, the same row the logo is written to.
    NaSessao(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    GravaLogotipo(QSize(4, 3));
    NaChave(5, {31});
    NaChave(25, {33});
    for (LayoutDacte layout : {LayoutDacte::DacteConferencia, LayoutDacte::RCT}) {
        // Written again for each layout, because the previous pass leaves the 5 by 5 picture
        // behind.
        GravaLogotipo(QSize(4, 3));
        RelatorioDacteConferencia relatorio(layout, contador_);
        ASSERT_TRUE(relatorio.Prepara());
        EXPECT_TRUE(relatorio.LogotipoCarregado());
        EXPECT_EQ(relatorio.Logotipo().Image().size(), QSize(4, 3));
        GravaLogotipo(QSize(5, 5));
        // The stored logo is now 5 by 5, but the same report object prepares again with the 4 by 3
        // one it already holds.
        ASSERT_TRUE(relatorio.Prepara());
        EXPECT_EQ(relatorio.Logotipo().Image().size(), QSize(4, 3)) << "read once";
    }
}

TEST_F(DacteConferenciaTest, LogotipoIlegivelOuOcultoNaoImpedeAImpressao)
{
    NaSessao(QStringLiteral("CALL pkg_korva.set_empresa(1)"));
    // Plain text in place of a picture: decoding fails, the image stays null, and the report is
    // still prepared with its one page.
    GravaBytesDoLogotipo("isto nao e imagem");
    NaChave(5, {31});
    RelatorioDacteConferencia relatorio(LayoutDacte::DacteConferencia, contador_);
    ASSERT_TRUE(relatorio.Prepara());
    EXPECT_TRUE(relatorio.Logotipo().Image().isNull());
    EXPECT_EQ(relatorio.Relatorio().PageCount(), 1);

    // A hidden logo is not loaded.
    GravaLogotipo(QSize(4, 3));
    RelatorioDacteConferencia oculto(LayoutDacte::DacteConferencia, contador_);
    // Must be set before Prepara, as that is when the logo would be loaded. A readable logo is
    // stored, so its absence comes from the hidden element alone.
    oculto.Logotipo().SetEnabled(false);
    ASSERT_TRUE(oculto.Prepara());
    EXPECT_FALSE(oculto.LogotipoCarregado());
}

}  // namespace
