// The NF-e conference copy: one copy per invoice under key 5 with its own
// items and instalments, laid out alone and sent from the real window.
#include "tests/edocs/EDocFixture.h"

#include "platform/report/Report.h"
#include "platform/report/Units.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/conferencia/RelatorioConferencia.h"
#include "src/edocs/conferencia/RelatorioConferenciaNFSe.h"
#include "src/edocs/nfetxt/SQLRelatorioNFeTXT.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <variant>

using korva::edoc::conferencia::RelatorioConferencia;
using teste_edoc::EDocFixture;

namespace {

// What the tests need from one laid-out page, copied out as plain values so that it can be
// compared after the report itself is gone.
struct Pagina {
    QStringList textos;
    int imagens = 0;
    double fundo = 0;  // lowest edge of any text, in 1/100 mm
};

// Walks the laid-out items of each page in their stored order, so the order of textos can be used
// to check the order of printed rows.
std::vector<Pagina> Paginas(platform::report::Report& r)
{
    std::vector<Pagina> paginas;
    for (int i = 0; i < r.PageCount(); ++i) {
        Pagina p;
        for (const auto& item : r.LaidOut(i).items)
            if (const auto* t = std::get_if<platform::report::TextItem>(&item.content)) {
                p.textos << t->text;
                // Grows to the lowest text on the page and stays 0 on a page without text. Images
                // do not move it, and an image item counts only if it holds a real picture.
                p.fundo = std::max(p.fundo, item.rect.bottom());
            } else if (const auto* im = std::get_if<platform::report::ImageItem>(&item.content))
                p.imagens += im->image.isNull() ? 0 : 1;
        paginas.push_back(p);
    }
    return paginas;
}

// Takes the place of the real output: it records what the window sends instead of previewing or
// printing it.
class SaidaTeste : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    // The pages are read during the call, so the test does not depend on the report living on
    // after it returns.
    void Envia(platform::report::Report& r, bool visualiza, QObject*) override
    {
        // The flags pile up call after call, while paginas is replaced each time and so shows the
        // last copy sent.
        visualizacoes.push_back(visualiza);
        paginas = Paginas(r);
    }
    std::vector<bool> visualizacoes;
    std::vector<Pagina> paginas;
};

class ConferenciaTest : public EDocFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the statements below update invoice 501 and company 1,
        // and add items to 501 and 502, none of which is created here. The tables are truncated
        // before the inserts so that the fixed ids cannot clash with earlier rows.
        EDocFixture::SetUp();
        // NF-e 501 has two items, an instalment of 0 and two of value; 502 one
        // item and no instalments.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_nfe.item_nota, korva_nfe.nota_fiscal_duplicata, korva_ven.entidade CASCADE;
UPDATE korva_fis.empresa SET nome_fantasia = 'Frigorífico Teste', endereco = 'Rua A', numero = '10',
       bairro = 'Centro', cep = '01000000', fone = '1133334444' WHERE codigo_empresa = 1;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, logradouro, numero_endereco, bairro,
                                municipio, cep, uf, fone, inscricao_estadual)
VALUES (77, 77, 'Mercado Central Ltda', '11222333000181', 'Av. Brasil', '500', 'Jardim', 'Campinas',
        '13000000', 'SP', '1932325555', '123456789');
UPDATE korva_nfe.nota_fiscal SET id_entidade_destino = 77, informacoes_complementares = 'Pedido 4455'
 WHERE id_nota_fiscal = 501;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop,
                                 cst_icms, unidade, unidade_tributavel, quantidade, valor_unitario, valor_total,
                                 base_icms, valor_icms, aliquota_icms) VALUES
    (1, 501, 1, 'CX10', 'Costela bovina', '02012010', '5101', '000', 'KG', 'KG', 120.5, 10, 1205.00, 1205.00,
     144.60, 12),
    (2, 501, 2, 'CX20', 'Picanha', '02013000', '5101', '000', NULL, 'CX', 10, 29.5, 295.00, 295.00, 35.40, 12),
    (3, 502, 1, 'AC01', 'Acém', '02012090', '5102', '040', 'KG', 'KG', 100, 25, 2500.00, NULL, NULL, NULL);
INSERT INTO korva_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero, data_vencimento, valor) VALUES
    (501, '001', DATE '2024-06-10', 750.00),
    (501, '002', DATE '2024-07-10', 750.00),
    (501, '003', DATE '2024-08-10', 0.00);
)SQL"));
    }

    // Replaces the whole content of key 5, so each call starts from nothing and an empty list
    // leaves the key empty. It must run before the report is prepared, since the key chooses the
    // invoices.
    void NaChave5(std::initializer_list<int> notas)
    {
        korva::LimpaClausulaIn(5);
        for (int n : notas)
            korva::InsereClausulaIn(5, n);
    }
};

TEST_F(ConferenciaTest, DuasNotasDaoDuasCopiasComSeusItensEParcelas)
{
    // The ids go in backwards on purpose: the copies must follow the invoice number, 1001 before
    // 1002, not the order of insertion.
    NaChave5({502, 501});
    RelatorioConferencia relatorio;
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = Paginas(relatorio.Relatorio());
    ASSERT_EQ(paginas.size(), 2u);  // one copy each, in number order

    const QStringList& a = paginas[0].textos;
    // QStringList::contains compares whole items, so each caption must match the layout letter for
    // letter, accents included. A caption changed in the layout has to be changed here too.
    for (const char* legenda :
         {"Saída: 1", "Entrada: 2", "No.", "Série:", "NOME/RAZÂO SOCIAL", "ENDEREÇO", "BAIRRO/ DISTRITO", "CEP",
          "MINICIPIO", "FONE/FAX", "UF", "INSCRIÇÃO ESTADUAL", "CNPJ/CPF", "DATA DA EMISSÂO", "DATA DE SAÍDA/ENTRADA",
          "HORA DE SAÍDA", "Fatura / Duplicata", "Cálculo do Imposto", "Transportador / Volumes Transportados",
          "INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO", "Dados do Produto/Serviço", "Cod. Prod.",
          "Descriçao do Produto/Serviço", "NCM/SH", "CST", "CFOP", "Unid.", "Qtd.", "Vlr. Unit.", "Vlr. Total",
          "BC. ICMS", "Vlr. ICMS", "Vlr. IPI", "Aliq.", "Dados Adicionais", "INFORMAÇÔES COMPLEMENTARES",
          "RESERVADO AO FISCO"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(legenda))) << legenda;
    // Issuer, recipient and the invoice's own rows.
    for (const char* texto : {"Frigorífico Teste", "Rua A 10 Centro", "São Paulo - 01000000", "FONE: 1133334444",
                              "1001", "1", "Mercado Central Ltda", "Av. Brasil 500", "Campinas", "11222333000181",
                              "10/05/2024", "10:00:00", "Pedido 4455", "1.500,00", "180,00"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(texto))) << texto;
    // The items of a page print as one text per column, with a line break between rows; an exact
    // match therefore checks the content, the order and the absence of further rows.
    EXPECT_TRUE(a.contains(QStringLiteral("CX10\nCX20")));
    EXPECT_TRUE(a.contains(QStringLiteral("Costela bovina\nPicanha")));
    EXPECT_TRUE(a.contains(QStringLiteral("KG\nCX")));  // the commercial unit, else the unit
    // Quantities carry four decimals and values two: 120.5 prints as 120,5000 and 1205.00 as
    // 1.205,00.
    EXPECT_TRUE(a.contains(QStringLiteral("120,5000\n10,0000")));
    // The rows agree with the totals checked above: 1.205,00 + 295,00 = 1.500,00, and the taxes
    // 144.60 + 35.40 = 180,00.
    EXPECT_TRUE(a.contains(QStringLiteral("1.205,00\n295,00")));
    // The instalment of 0 is left out.
    EXPECT_TRUE(a.contains(QStringLiteral("001\n002")));
    EXPECT_TRUE(a.contains(QStringLiteral("10/06/2024\n10/07/2024")));
    EXPECT_TRUE(a.contains(QStringLiteral("750,00\n750,00")));
    // This sees only an item that is exactly "003". A third row inside the column would read
    // "001\n002\n003" and fail the exact match above.
    EXPECT_FALSE(a.contains(QStringLiteral("003")));

    const QStringList& b = paginas[1].textos;
    EXPECT_TRUE(b.contains(QStringLiteral("1002")));
    EXPECT_TRUE(b.contains(QStringLiteral("AC01")));
    EXPECT_TRUE(b.contains(QStringLiteral("Acém")));
    EXPECT_FALSE(b.contains(QStringLiteral("CX10\nCX20")));
    // The page is joined first because "750,00" would sit inside a multi-line text, which a
    // whole-item search would miss.
    EXPECT_FALSE(b.join(QLatin1Char('|')).contains(QStringLiteral("750,00")));
    // No instalments: the three instalment columns print empty.
    EXPECT_FALSE(b.contains(QStringLiteral("001\n002")));
}

// The departure time of the invoice's load list, else the server's clock; the
// volumes of its outgoing invoice; the type 2 of an incoming invoice.
TEST_F(ConferenciaTest, HoraDeSaidaVolumesETipoDaNota)
{
    // Only 502 is tied to a load list, so it alone may show 14:35:20; the other two invoices keep
    // the clock's time.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.romaneio (sequencial_romaneio, data_saida) VALUES (70, TIMESTAMP '2024-05-09 14:35:20');
UPDATE korva_mat.nota_saida SET sequencial_romaneio = 70, quantidade_volumes = 12, peso_bruto = 1234.5,
       peso_liquido = 1200 WHERE id_nota_fiscal = 502;
)SQL"));
    NaChave5({501, 502, 504});
    RelatorioConferencia relatorio;
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = Paginas(relatorio.Relatorio());
    ASSERT_EQ(paginas.size(), 3u);
    // Rows stand in page order: 501, 502, 504. A null volume means nothing is checked for that
    // page, not that the box must be empty.
    const struct {
        const char* hora;
        const char* volumes;
        const char* pesoBruto;
        const char* tipo;
    } casos[] = {{"10:00:00", nullptr, nullptr, "1"},
                 {"14:35:20", "12,0000", "1.234,5000", "1"},
                 {"10:00:00", nullptr, nullptr, "2"}};
    for (size_t i = 0; i < 3; ++i) {
        const QStringList& t = paginas[i].textos;
        EXPECT_TRUE(t.contains(QString::fromUtf8(casos[i].hora))) << i;
        if (casos[i].volumes) {
            EXPECT_TRUE(t.contains(QString::fromUtf8(casos[i].volumes))) << i;
            EXPECT_TRUE(t.contains(QString::fromUtf8(casos[i].pesoBruto))) << i;
            EXPECT_TRUE(t.contains(QStringLiteral("1.200,0000"))) << i;
        }
        EXPECT_TRUE(t.contains(QString::fromUtf8(casos[i].tipo))) << i;
        // The type box holds just the digit, so "2" has to appear on the incoming invoice and
        // nowhere else. The caption "Entrada: 2" is a different whole item and does not disturb
        // the check.
        EXPECT_EQ(t.contains(QStringLiteral("2")), casos[i].tipo[0] == '2') << i;
    }
}

// The NF-e of an incoming invoice takes its totals and volumes from the
// incoming invoice; an outgoing one (no such row) leaves those boxes empty.
TEST_F(ConferenciaTest, NotaDeEntradaTrazTotaisEVolumesDaEntrada)
{
    // The outgoing invoice 502 gets the same number 880 as the incoming 504. A link made by that
    // number alone would print the incoming totals on both copies, which the loop below would
    // catch.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_nfe.nota_fiscal SET sequencial_nota = 880 WHERE id_nota_fiscal IN (504, 502);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, frete, descontos, despesas_acessorias, valor_ipi,
                                    substituicao_icms, especie_volumes, quantidade_volumes, peso_bruto, peso_liquido)
VALUES (880, 31.10, 4.20, 5.30, 6.40, 7.50, 'CAIXAS', 9, 321.5, 300);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, base_calculo_icms_st)
VALUES (1, 880, 80.25), (2, 880, 20);
)SQL"));
    NaChave5({504, 502});
    RelatorioConferencia relatorio;
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = Paginas(relatorio.Relatorio());
    ASSERT_EQ(paginas.size(), 2u);  // 1002 (outgoing), then 3001 (incoming)
    // Most values are copied from the incoming invoice, but 100,25 is a sum over its items: 80.25
    // + 20.
    const QStringList valores{QStringLiteral("31,10"), QStringLiteral("4,20"),     QStringLiteral("5,30"),
                              QStringLiteral("6,40"),  QStringLiteral("7,50"),     QStringLiteral("100,25"),
                              QStringLiteral("CAIXAS"), QStringLiteral("9,0000"), QStringLiteral("321,5000"),
                              QStringLiteral("300,0000")};
    for (const QString& v : valores) {
        EXPECT_TRUE(paginas[1].textos.contains(v)) << v.toStdString();
        EXPECT_FALSE(paginas[0].textos.contains(v)) << v.toStdString();
    }
}

// The NFS-e copy: one per NFS-e of key 5, each with its own services; a long
// one prints every service once, in order, across its pages.
TEST_F(ConferenciaTest, NFSeDuasCopiasComSeusServicos)
{
    // The new services are numbered 2 to 95, after AC01 as item 1, so S1 to S94 must follow it in
    // that order.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, quantidade,
                                 valor_unitario, valor_total)
SELECT 2000 + g, 502, g + 1, 'S' || g, 'Serviço ' || g, 1, 2, 2 FROM generate_series(1, 94) AS g;
)SQL"));
    NaChave5({502, 501});
    korva::edoc::conferencia::RelatorioConferenciaNFSe relatorio;
    ASSERT_TRUE(relatorio.TemNotas());
    EXPECT_EQ(relatorio.Situacao(), QStringLiteral("D"));  // 1001 comes first
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = Paginas(relatorio.Relatorio());
    // One page for 1001 and at least two for 1002; with fewer, the page break would not be tested.
    ASSERT_GE(paginas.size(), 3u);
    EXPECT_TRUE(paginas[0].textos.contains(QStringLiteral("1001")));
    EXPECT_TRUE(paginas[0].textos.contains(QStringLiteral("CX10\nCX20")));
    EXPECT_TRUE(paginas[0].textos.contains(QStringLiteral("Mercado Central Ltda")));
    QStringList codigos;
    for (size_t i = 1; i < paginas.size(); ++i) {
        EXPECT_TRUE(paginas[i].textos.contains(QStringLiteral("1002"))) << i;
        // Columns are split back into lines, and the anchored pattern takes only codes: "S12"
        // matches, while "Serviço 12" and "SP" do not.
        for (const QString& t : paginas[i].textos)
            for (const QString& linha : t.split(QLatin1Char('\n')))
                if (QRegularExpression(QStringLiteral("^(AC01|S\\d+)$")).match(linha).hasMatch())
                    codigos << linha;
    }
    QStringList esperados{QStringLiteral("AC01")};
    for (int g = 1; g <= 94; ++g)
        esperados << QStringLiteral("S%1").arg(g);
    // Comparing the full lists of 95 codes catches a lost, a repeated and a misplaced service
    // alike.
    EXPECT_EQ(codigos, esperados);

    // With an empty key both the question and the preparation must answer false, so a caller can
    // rely on either.
    NaChave5({});
    korva::edoc::conferencia::RelatorioConferenciaNFSe vazio;
    EXPECT_FALSE(vazio.TemNotas());
    EXPECT_FALSE(vazio.Prepara());
}

// A long invoice prints every item once, in order, across its pages (a band
// taller than a page would lose the items below its foot).
TEST_F(ConferenciaTest, NotaLongaImprimeTodosOsItensEmOrdem)
{
    // Same shape as the long NFS-e: AC01 stays item 1 and L1 to L94 become items 2 to 95.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade,
                                 quantidade, valor_unitario, valor_total)
SELECT 1000 + g, 502, g + 1, 'L' || g, 'Item ' || g, 'KG', 1, 1, 1 FROM generate_series(1, 94) AS g;
)SQL"));
    NaChave5({502});
    RelatorioConferencia relatorio;
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = Paginas(relatorio.Relatorio());
    ASSERT_GE(paginas.size(), 2u);
    // A code column is recognised by its first characters, then split into rows. A column
    // continued on a new page starts with an L code, so it is found too. Any other text on the
    // sheet that starts with a capital L would also be collected and break the comparison.
    QStringList codigos;
    for (const auto& p : paginas)
        for (const QString& t : p.textos)
            if (t.startsWith(QStringLiteral("AC01")) || t.startsWith(QStringLiteral("L")))
                codigos << t.split(QLatin1Char('\n'));
    QStringList esperados{QStringLiteral("AC01")};
    for (int g = 1; g <= 94; ++g)
        esperados << QStringLiteral("L%1").arg(g);
    EXPECT_EQ(codigos, esperados);
    // The additional data closes the copy once, on its last page.
    int rodapes = 0;
    for (const auto& p : paginas)
        rodapes += p.textos.count(QStringLiteral("Dados Adicionais"));
    // The count over all pages is 1, and the next check places that one on the last page; neither
    // says so alone.
    EXPECT_EQ(rodapes, 1);
    EXPECT_TRUE(paginas.back().textos.contains(QStringLiteral("Dados Adicionais")));
    // The issuer heads every page, and no text runs past the sheet's bottom margin.
    for (const auto& p : paginas) {
        EXPECT_TRUE(p.textos.contains(QStringLiteral("1002")));
        // 29700 is the A4 height in 1/100 mm and 635 the 6.35 mm margin; the extra 1 allows for
        // rounding, so text may reach down to 29066.
        EXPECT_LE(p.fundo, 29700 - 635 + 1);
    }
}

TEST_F(ConferenciaTest, EmpresaSemLogotipoImprimeSemImagem)
{
    NaChave5({501});
    RelatorioConferencia relatorio;
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = Paginas(relatorio.Relatorio());
    ASSERT_EQ(paginas.size(), 1u);
    // The count ignores null pictures, so an empty image item in the heading would still pass.
    EXPECT_EQ(paginas[0].imagens, 0);
}

TEST_F(ConferenciaTest, LogotipoDaEmpresaNoCabecalho)
{
    QImage logo(20, 10, QImage::Format_RGB32);
    // A QImage built from a size has undefined pixels until it is filled.
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // Hex lets the PNG bytes travel inside the SQL text, and decode turns them back into binary.
    // The logo is stored before the report is built.
    Executa(QStringLiteral("UPDATE korva_fis.empresa SET logotipo = decode('%1', 'hex')")
                .arg(QString::fromLatin1(png.toHex())));
    NaChave5({501, 502});
    RelatorioConferencia relatorio;
    ASSERT_TRUE(relatorio.Prepara());
    const auto paginas = Paginas(relatorio.Relatorio());
    ASSERT_EQ(paginas.size(), 2u);
    // Exactly one per page: the logo is repeated for each invoice and not only on the first copy.
    EXPECT_EQ(paginas[0].imagens, 1);
    EXPECT_EQ(paginas[1].imagens, 1);
}

TEST_F(ConferenciaTest, ChaveVaziaNaoTemCopia)
{
    NaChave5({});
    RelatorioConferencia relatorio;
    EXPECT_FALSE(relatorio.Prepara());
    // The report can still be asked for after Prepara has refused; it then has no pages.
    EXPECT_EQ(relatorio.Relatorio().PageCount(), 0);
}

// The texts of the first page's heading (not empty), with their boxes.
std::vector<std::pair<QString, QRectF>> TextosDoCabecalho(platform::report::Report& r)
{
    // The heading band is 30 mm tall, under the 6.35 mm margin.
    const double fundo = platform::report::MmToUnits(6.35 + 30);
    std::vector<std::pair<QString, QRectF>> textos;
    // Reads page 0 without checking that it exists, so call it only after Prepara has returned
    // true. An item belongs to the heading by its top edge, so a text that starts in the band and
    // runs below it is included.
    for (const auto& item : r.LaidOut(0).items)
        if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
            if (!t->text.isEmpty() && item.rect.top() < fundo)
                textos.push_back({t->text, item.rect});
    return textos;
}

// The place under the number holds the caller's own texts: the window's copy
// its three heading lines, the NF-e text file's print the issuer's CNPJ, the
// payment form and the NF-e record id; no two heading texts overlap.
TEST_F(ConferenciaTest, CabecalhoDeCadaCopiaSoComOQueSeuChamadorPede)
{
    using Cabecalho = RelatorioConferencia::Cabecalho;
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET forma_pagamento = 1 WHERE id_nota_fiscal = 501"));
    // The expected CNPJ is formatted by the database function, so the test follows its format
    // instead of fixing one.
    const QString cnpj = Valor(QStringLiteral(
        "SELECT korva.formata_cnpj(cnpj_emit) FROM korva_nfe.vw_nfe2 WHERE id_nota_fiscal = 501"));
    // An empty value would spoil the checks below: the heading list leaves out empty texts, so
    // "must be absent" would hold without proving anything.
    ASSERT_FALSE(cnpj.isEmpty());
    const QStringList tresLinhas{QStringLiteral("Documento"), QStringLiteral("para"), QString::fromUtf8("Conferência")};
    // The record id is padded with zeros to eight digits: 501 prints as 00000501.
    const QStringList arquivoTexto{cnpj, QStringLiteral("PAGAMENTO A PRAZO"), QStringLiteral("00000501")};
    // The second row swaps the two lists, so each caller's texts are required in its own copy and
    // forbidden in the other's.
    const struct {
        const char* caso;
        bool arquivoTexto;
        QStringList mostra, omite;
    } casos[] = {{"janela", false, tresLinhas, arquivoTexto}, {"arquivo texto", true, arquivoTexto, tresLinhas}};
    for (const auto& c : casos) {
        std::unique_ptr<RelatorioConferencia> relatorio;
        // The two callers differ in query and key: the text file's print reads key 2 through its
        // own SQL, the window's copy reads key 5 with the defaults.
        if (c.arquivoTexto) {
            korva::LimpaClausulaIn(2);
            korva::InsereClausulaIn(2, 501);
            relatorio = std::make_unique<RelatorioConferencia>(korva::edoc::nfetxt::sql::Relatorio(), Cabecalho::ArquivoTexto);
        } else {
            NaChave5({501});
            relatorio = std::make_unique<RelatorioConferencia>();
        }
        ASSERT_TRUE(relatorio->Prepara()) << c.caso;
        const auto textos = TextosDoCabecalho(relatorio->Relatorio());
        QStringList lidos;
        for (const auto& [texto, caixa] : textos)
            lidos << texto;
        for (const QString& t : c.mostra)
            EXPECT_TRUE(lidos.contains(t)) << c.caso << ": " << t.toStdString();
        for (const QString& t : c.omite)
            EXPECT_FALSE(lidos.contains(t)) << c.caso << ": " << t.toStdString();
        // The invoice number belongs to both headings, whichever texts stand under it.
        EXPECT_TRUE(lidos.contains(QStringLiteral("1001"))) << c.caso;
        // Starting j after i compares each pair once and never a box with itself.
        // QRectF::intersects is false for boxes that merely touch, so adjoining texts are allowed.
        for (size_t i = 0; i < textos.size(); ++i)
            for (size_t j = i + 1; j < textos.size(); ++j)
                EXPECT_FALSE(textos[i].second.intersects(textos[j].second))
                    << c.caso << ": \"" << textos[i].first.toStdString() << "\" / \"" << textos[j].first.toStdString()
                    << "\"";
    }
    // The cancelled stamp's lines change the window's copy only.
    korva::LimpaClausulaIn(2);
    korva::InsereClausulaIn(2, 501);
    RelatorioConferencia arquivo(korva::edoc::nfetxt::sql::Relatorio(), Cabecalho::ArquivoTexto);
    // The lines are set before Prepara, when they could still reach the layout; the text file's
    // heading must leave them out all the same.
    arquivo.DefineCabecalho(QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
    ASSERT_TRUE(arquivo.Prepara());
    for (const auto& [texto, caixa] : TextosDoCabecalho(arquivo.Relatorio()))
        EXPECT_NE(texto, QStringLiteral("Cancelado"));
}

// The window's entry sends the laid-out copy to its output, previewed or printed.
TEST_F(ConferenciaTest, JanelaEnviaACopiaDaChave5)
{
    // Declared before the window, which keeps a plain pointer to it, and still alive when the
    // window is deleted at the end.
    SaidaTeste saida;
    TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
    janela->SaidaConferencia = &saida;

    NaChave5({});
    // With nothing to print the entry returns false and must not call the output at all, so no
    // empty preview opens.
    EXPECT_FALSE(janela->imprimeConferencia(true));
    EXPECT_TRUE(saida.visualizacoes.empty());

    NaChave5({501, 502});
    EXPECT_TRUE(janela->imprimeConferencia(true));
    EXPECT_TRUE(janela->imprimeConferencia(false));
    // The argument reaches the output unchanged and in call order: preview first, then print.
    EXPECT_EQ(saida.visualizacoes, (std::vector<bool>{true, false}));
    // These pages come from the second call, the printed one, since each call overwrites the pages
    // of the one before.
    ASSERT_EQ(saida.paginas.size(), 2u);
    EXPECT_TRUE(saida.paginas[0].textos.contains(QStringLiteral("Costela bovina\nPicanha")));
    EXPECT_TRUE(saida.paginas[1].textos.contains(QStringLiteral("AC01")));
    // The form was created without an owner, so the test has to delete it.
    delete janela;
}

}  // namespace
