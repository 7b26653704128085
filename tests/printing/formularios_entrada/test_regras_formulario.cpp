// The forms' formatting rules and their pagers, without a database: the
// masks, the tax-number rule, the observation slices, the amount in words,
// and where items, carry lines and observations fall on continuous and
// two-area forms.
#include "src/printing/formularios_entrada/FormatosFormulario.h"
#include "src/printing/formularios_entrada/PaginacaoContinua.h"
#include "src/printing/formularios_entrada/PaginacaoDuasAreas.h"
#include "src/printing/formularios_entrada/PaginacaoTransporte.h"
#include "src/printing/formularios_entrada/NumeracaoNotaEntrada.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <tuple>
#include <ostream>

using namespace korva::formularios_entrada;
using platform::Decimal;

namespace korva::formularios_entrada {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// EventoContinuo rather than in the anonymous one below. A failed comparison of events then shows
// their fields instead of raw bytes.
void PrintTo(const EventoContinuo& e, std::ostream* os)
{
    *os << "{tipo " << static_cast<int>(e.tipo) << ", folha " << e.folha << ", linha " << e.linha << ", indice "
        << e.indice << ", total " << e.total.ToString().toStdString() << "}";
}
}  // namespace korva::formularios_entrada

namespace {

// Amounts are parsed from text, so a literal such as 1234.56 never passes through binary floating
// point before it reaches the code under test.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

TEST(FormatosFormulario, MasksWriteBrazilianNumbersWhateverTheMachinesLocale)
{
    // This has to run before the table, because the table's initialisers already call the masks.
    // Under the US locale, a mask that followed the default locale would give 1,234.50 where
    // 1.234,50 is expected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The rows pin down padding against cutting. Quantidade fills the whole part to three digits
    // and shows decimals only where there are some: 20 gives 020 and 2.5 gives 002,5. NumeroNota
    // fills to six digits but leaves 1234567 whole, while NumeroNotaParcial does not fill and
    // keeps the last six digits, so 12345678 gives 345678.
    const struct {
        QString atual;
        const char* esperado;
    } casos[] = {
        {Valor(D("1234.5")), "1.234,50"},
        {Valor(D("0")), "0,00"},
        {Valor(D("-12.3")), "-12,30"},
        {ValorDireita(D("1")), "      1,00"},              // six blanks first: the last character on column + 9
        {ValorDireita(D("12345678.9")), "12.345.678,90"},  // longer than the width: whole
        {ValorDireita(D("1234.56"), 7), "1.234,56"},
        {ValorTransporte(D("1234567.5")), "1.234.567,50"},
        {Quantidade(D("500")), "500"},
        {Quantidade(D("20")), "020"},
        {Quantidade(D("2.5")), "002,5"},
        {QuantidadeDireita(D("20"), 10), "     20,00"},
        {Aliquota(QStringLiteral("#0.0"), D("12")), "12,0"},
        {Aliquota(QStringLiteral("#0"), D("12")), "12"},
        {Aliquota(QStringLiteral("##0.00"), D("0")), "0,00"},
        {NumeroNota(D("123")), "000123"},
        {NumeroNota(D("1234567")), "1234567"},
        {NumeroNotaParcial(D("123")), "123"},
        {NumeroNotaParcial(D("12345678")), "345678"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.atual.toStdString(), c.esperado);
    // The default locale belongs to the whole process, so it is put back to C for the tests that
    // run after this one. EXPECT_EQ does not leave the function on failure, so a wrong mask does
    // not skip this line.
    QLocale::setDefault(QLocale::c());
}

TEST(FormatosFormulario, TaxNumbersPrintAsCnpjOrCpfByTheirDigits)
{
    // Fourteen digits take the CNPJ mask; the other lengths listed take the CPF mask. That mask
    // writes its punctuation even where digits run out: 1234 fills the first group with 123 and
    // the second with 4, giving 123.4.-, and an empty number leaves just the marks.
    const struct {
        const char* guardado;
        const char* impresso;
    } casos[] = {
        {"12345678901", "123.456.789-01"},
        {"12345678000195", "12.345.678/0001-95"},
        {"", "..-"},
        {"1234", "123.4.-"},
        // Stored with its punctuation: the digits count, not their positions.
        {"12.345.678/0001-95", "12.345.678/0001-95"},
        {"123.456.789-01", "123.456.789-01"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DocumentoFiscal(QString::fromLatin1(c.guardado)).toStdString(), c.impresso) << c.guardado;
}

TEST(FormatosFormulario, ObservationsCutIntoTheFormsSlicesAndLines)
{
    // Three slices of 80 hold 240 characters, so the last 10 of these 250 are dropped.
    const QString texto(250, u'x');
    EXPECT_EQ(Fatias(texto, 80, 3), (QStringList{QString(80, u'x'), QString(80, u'x'), QString(80, u'x')}));
    // The list is filled up with empty strings to the number of slices asked for, so a caller can
    // index every slice even when the text is short.
    EXPECT_EQ(Fatias(QStringLiteral("abc"), 80, 3), (QStringList{QStringLiteral("abc"), QString(), QString()}));
    // The row count rounds up: 261 characters at 130 a row need a third row for a single
    // character, while 260 fill two exactly.
    EXPECT_EQ(LinhasNecessarias(QString(261, u'a'), 130), 3);
    EXPECT_EQ(LinhasNecessarias(QString(260, u'a'), 130), 2);
    EXPECT_EQ(LinhasNecessarias(QString(), 130), 0);
    // Both kinds of line break separate lines, and a break at the very end does not add an empty
    // line after it.
    EXPECT_EQ(LinhasGuardadas(QStringLiteral("um\r\ndois\nlinha três\r\n")),
              (QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("linha três")}));
    // An empty line between two others is kept, since it takes up a row of its own on the form.
    EXPECT_EQ(LinhasGuardadas(QStringLiteral("um\n\ndois")), (QStringList{"um", "", "dois"}));
    EXPECT_TRUE(LinhasGuardadas(QString()).isEmpty());
}

TEST(FormatosFormulario, TheAmountInWordsIsInPlainCapitals)
{
    EXPECT_EQ(ExtensoEmFatias(D("3"), 80, 1).first().toStdString(), "TRES REAIS");
    EXPECT_EQ(ExtensoEmFatias(D("1201.25"), 80, 1).first().toStdString(),
              "MIL DUZENTOS E UM REAIS E VINTE E CINCO CENTAVOS");
    // A million and three cents: no small and no accented letter left.
    const QString milhao = ExtensoEmFatias(D("3000000.03"), 80, 1).first();
    EXPECT_TRUE(milhao.startsWith(QStringLiteral("TRES MILHOES"))) << milhao.toStdString();
    EXPECT_EQ(milhao, milhao.toUpper());
    // Longer words run on into the next slices; past the last one nothing prints.
    const QStringList fatias = ExtensoEmFatias(D("987654321.99"), 20, 3);
    EXPECT_EQ(fatias.size(), 3);
    EXPECT_EQ(fatias[0].size(), 20);
    EXPECT_EQ(fatias[1].size(), 20);
}

// The values are 11, 12, 13 and so on, all different, so a carried total shows how many items went
// into it. The first n add up to 10n + n(n+1)/2, which is 575 for 25 items. A quantity of 0 gives
// an empty list.
std::vector<Decimal> Valores(int quantidade)
{
    std::vector<Decimal> v;
    for (int i = 1; i <= quantidade; ++i)
        v.push_back(Decimal(10 + i));
    return v;
}

// Sheet after sheet: the rows of the items and of the carry lines.
struct Folha {
    int primeiroItem = 0, ultimoItem = 0, itens = 0;
    // Rows left at 0 mean that the sheet has no such line.
    int linhaPrimeiroItem = 0, linhaUltimoItem = 0;
    int linhaTransporta = 0, linhaDeTransporte = 0;
};

// Groups the planner's flat list of events by sheet. Sheets are numbered from 1, so an event with
// folha 0 would index before the start of the vector. No events give an empty vector, and a caller
// may then not use front() or back().
std::vector<Folha> Folhas(const std::vector<EventoContinuo>& eventos)
{
    std::vector<Folha> folhas;
    for (const auto& e : eventos) {
        if (static_cast<int>(folhas.size()) < e.folha)
            folhas.resize(static_cast<size_t>(e.folha));
        Folha& f = folhas[static_cast<size_t>(e.folha - 1)];
        switch (e.tipo) {
        case EventoContinuo::Tipo::Item:
            // The counter is tested before it goes up, so the first row is stored once per sheet,
            // while the last row is overwritten by each item that follows.
            if (f.itens++ == 0) {
                f.primeiroItem = e.indice + 1;
                f.linhaPrimeiroItem = e.linha;
            }
            f.ultimoItem = e.indice + 1;
            f.linhaUltimoItem = e.linha;
            break;
        case EventoContinuo::Tipo::ATransportar:
            f.linhaTransporta = e.linha;
            break;
        case EventoContinuo::Tipo::DeTransporte:
            f.linhaDeTransporte = e.linha;
            break;
        // Observation events still make the list of sheets grow, but they are not counted as
        // items.
        default:
            break;
        }
    }
    return folhas;
}

TEST(PaginacaoContinua, SheetsHoldTheirLimitWithTheBroughtForwardLineCounted)
{
    // The first sheet holds limite items and later ones one fewer, because the brought-forward
    // line takes a row: 48 items at 24 fall as 24, 23 and 1. Observations must fit below the last
    // item. Ten items and 16 lines need 26 rows where 25 exist, so the tenth item moves to sheet
    // two: row 28 brings the total forward and the item lands on row 29.
    const struct {
        const char* caso;
        int linhaAntes, limite, itens, observacao;
        std::vector<int> itensPorFolha;
        int linhaUltimoItem;  // of the last sheet
    } casos[] = {
        {"Continuo, 25 items", 27, 25, 25, 0, {25}, 52},
        {"Continuo, 26 items", 27, 25, 26, 0, {25, 1}, 29},
        {"Continuo, 10 items and 16 observation lines", 27, 25, 10, 16, {9, 1}, 29},
        {"Passeira, 48 items", 27, 24, 48, 0, {24, 23, 1}, 29},
        {"Quelvora, 50 items", 25, 25, 50, 0, {25, 24, 1}, 27},
        {"70 items on 32 lines", 23, 32, 70, 0, {32, 31, 7}, 31},
        {"32 items, no observations", 23, 32, 32, 0, {32}, 55},
        {"32 items and one observation line", 23, 32, 32, 1, {31, 1}, 25},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto folhas = Folhas(PlanejaFolhasContinuas(c.linhaAntes, c.limite, Valores(c.itens), c.observacao));
        std::vector<int> itens;
        for (const auto& f : folhas)
            itens.push_back(f.itens);
        // Comparing whole vectors checks the number of sheets as well as the items on each.
        EXPECT_EQ(itens, c.itensPorFolha);
        EXPECT_EQ(folhas.back().linhaUltimoItem, c.linhaUltimoItem);
        // The last sheet carries nothing forward, so the loop stops one short of it. Writing i + 1
        // on the left avoids subtracting from an unsigned size.
        for (size_t i = 0; i + 1 < folhas.size(); ++i) {
            // The carry-forward line takes the row the next item would have had;
            // the next sheet opens with the brought-forward line.
            EXPECT_EQ(folhas[i].linhaTransporta, folhas[i].linhaUltimoItem + 1);
            EXPECT_EQ(folhas[i + 1].linhaDeTransporte, c.linhaAntes + 1);
            EXPECT_EQ(folhas[i + 1].linhaPrimeiroItem, c.linhaAntes + 2);
        }
        // Nothing is brought forward to the first sheet, so its items start one row higher than on
        // later sheets.
        EXPECT_EQ(folhas.front().linhaPrimeiroItem, c.linhaAntes + 1);
    }
}

TEST(PaginacaoContinua, TheCarriedTotalIsTheSumOfTheItemsPlacedBeforeTheBreak)
{
    const auto eventos = PlanejaFolhasContinuas(27, 25, Valores(26), 0);
    const auto transporta = std::find_if(eventos.begin(), eventos.end(),
                                         [](const auto& e) { return e.tipo == EventoContinuo::Tipo::ATransportar; });
    // A fatal check, because the iterator is dereferenced right below.
    ASSERT_NE(transporta, eventos.end());
    // The 25 items fill rows 28 to 52, so the carry line falls on row 53, one past the item limit.
    EXPECT_EQ(transporta->linha, 53);
    EXPECT_EQ(transporta->total, Decimal(575));  // 11 + 12 + ... + 35
    const auto de = std::find_if(eventos.begin(), eventos.end(),
                                 [](const auto& e) { return e.tipo == EventoContinuo::Tipo::DeTransporte; });
    ASSERT_NE(de, eventos.end());
    EXPECT_EQ(de->total, Decimal(575));
    EXPECT_EQ(de->linha, 28);
}

TEST(PaginacaoContinua, ObservationsFollowTheLastItemOnlyAndNeverWithoutItems)
{
    const auto eventos = PlanejaFolhasContinuas(27, 25, Valores(10), 16);
    // Relies on the planner giving the observations last, in order, one event for each line.
    const std::vector<EventoContinuo> observacoes(eventos.end() - 16, eventos.end());
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(observacoes[static_cast<size_t>(i)].tipo, EventoContinuo::Tipo::Observacao);
        EXPECT_EQ(observacoes[static_cast<size_t>(i)].folha, 2);
        // On sheet two the brought-forward line has row 28 and the tenth item row 29, so the
        // observations run from row 30 to row 45.
        EXPECT_EQ(observacoes[static_cast<size_t>(i)].linha, 30 + i);
    }
    // Without items there are no events at all, not even for the five observation lines asked for.
    EXPECT_TRUE(PlanejaFolhasContinuas(27, 25, {}, 5).empty());
}

// The two-area form: a case is the products' and services' values; the
// expected rows per sheet come from the form's rules.
struct Area {
    std::vector<int> linhasProdutos, linhasServicos;
    int transportaProdutos = 0, transportaServicos = 0, deTransporteProdutos = 0, deTransporteServicos = 0;
};

std::vector<Area> Areas(const PlanoDuasAreas& plano)
{
    // Starts with one sheet, so a plan without events still gives an empty sheet to look at,
    // unlike Folhas.
    std::vector<Area> areas(1);
    using Tipo = EventoDuasAreas::Tipo;
    for (const auto& e : plano.eventos) {
        if (static_cast<int>(areas.size()) < e.folha)
            areas.resize(static_cast<size_t>(e.folha));
        Area& a = areas[static_cast<size_t>(e.folha - 1)];
        switch (e.tipo) {
        case Tipo::Produto: a.linhasProdutos.push_back(e.linha); break;
        case Tipo::Servico: a.linhasServicos.push_back(e.linha); break;
        case Tipo::TransportaProdutos: a.transportaProdutos = e.linha; break;
        case Tipo::TransportaServicos: a.transportaServicos = e.linha; break;
        case Tipo::DeTransporteProdutos: a.deTransporteProdutos = e.linha; break;
        case Tipo::DeTransporteServicos: a.deTransporteServicos = e.linha; break;
        // The sheet number comes from each event's folha, so the new-sheet event has nothing to
        // record here.
        case Tipo::NovaFolha: break;
        }
    }
    return areas;
}

// Both ends are included: Faixa(26, 35) is ten rows. If ate is below de the result is empty.
std::vector<int> Faixa(int de, int ate)
{
    std::vector<int> v;
    for (int i = de; i <= ate; ++i)
        v.push_back(i);
    return v;
}

TEST(PaginacaoDuasAreas, ProductsAndServicesFillTheirAreasSheetBySheet)
{
    // The default areas give the rows expected below: products from row 26 and services from row
    // 42.
    const AreasFormulario areas;
    {
        SCOPED_TRACE("10 products, 5 services: one sheet");
        const auto plano = PlanejaDuasAreas(areas, Valores(10), Valores(5));
        const auto a = Areas(plano);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].linhasProdutos, Faixa(26, 35));
        EXPECT_EQ(a[0].linhasServicos, Faixa(42, 46));
        // Ten rows used from row 26 on leave row 36 as the first free one.
        EXPECT_EQ(plano.linhasProdutosUltimaFolha, 10);  // observations from row 36
    }
    {
        SCOPED_TRACE("11 products, no services");
        const auto plano = PlanejaDuasAreas(areas, Valores(11), {});
        const auto a = Areas(plano);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].linhasProdutos, Faixa(26, 35));
        EXPECT_EQ(a[0].transportaProdutos, 36);
        // The carry line belongs to its own area: with no services there is no total to carry
        // there, and the row stays 0.
        EXPECT_EQ(a[0].transportaServicos, 0);
        EXPECT_EQ(a[1].deTransporteProdutos, 26);
        EXPECT_EQ(a[1].linhasProdutos, std::vector<int>{27});
    }
    {
        SCOPED_TRACE("no products, 14 services");
        const auto a = Areas(PlanejaDuasAreas(areas, {}, Valores(14)));
        ASSERT_EQ(a.size(), 2u);
        // Thirteen services fill rows 42 to 54 and the carry line takes row 55. The fourteenth
        // goes below the brought-forward line on the next sheet, on row 43.
        EXPECT_EQ(a[0].linhasServicos, Faixa(42, 54));
        EXPECT_EQ(a[0].transportaServicos, 55);
        EXPECT_EQ(a[0].transportaProdutos, 0);
        EXPECT_EQ(a[1].deTransporteServicos, 42);
        EXPECT_EQ(a[1].linhasServicos, std::vector<int>{43});
    }
    {
        // Sheet one takes ten products and keeps its service area empty. On sheet two the products
        // start on row 27, below their brought-forward line, but the service starts on row 42
        // itself, since no service was placed earlier.
        SCOPED_TRACE("15 products, 1 service: the service waits for the last product");
        const auto a = Areas(PlanejaDuasAreas(areas, Valores(15), Valores(1)));
        ASSERT_EQ(a.size(), 2u);
        EXPECT_TRUE(a[0].linhasServicos.empty());
        EXPECT_EQ(a[1].linhasProdutos, Faixa(27, 31));
        EXPECT_EQ(a[1].linhasServicos, std::vector<int>{42});
    }
}

TEST(PaginacaoDuasAreas, RunawayCasesEnd)
{
    const AreasFormulario areas;
    {
        // The wait works the other way too. Sheet one holds 13 services and no product; sheet two
        // takes the other 7 on rows 43 to 49 together with the single product, which gets row 26
        // because no product total precedes it.
        SCOPED_TRACE("the last product waits for 20 services");
        const auto plano = PlanejaDuasAreas(areas, Valores(1), Valores(20));
        const auto a = Areas(plano);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].linhasServicos, Faixa(42, 54));
        EXPECT_TRUE(a[0].linhasProdutos.empty());
        EXPECT_EQ(a[1].linhasProdutos, std::vector<int>{26});
        EXPECT_EQ(a[1].linhasServicos, Faixa(43, 49));
    }
    {
        // Products worth nothing carry no total: the new sheet's product area
        // still starts afresh, ten products a sheet.
        SCOPED_TRACE("25 products of zero value");
        const std::vector<Decimal> zeros(25, Decimal(0));
        const auto plano = PlanejaDuasAreas(areas, zeros, {});
        const auto a = Areas(plano);
        ASSERT_EQ(a.size(), 3u);
        EXPECT_EQ(a[0].linhasProdutos, Faixa(26, 35));
        EXPECT_EQ(a[1].linhasProdutos, Faixa(26, 35));
        EXPECT_EQ(a[2].linhasProdutos, Faixa(26, 30));
        // No row is taken by a brought-forward line, which is why the second sheet starts on row
        // 26 again and not on row 27.
        EXPECT_EQ(a[1].deTransporteProdutos, 0);
    }
    // Every mix ends with every item placed once.
    for (int produtos = 0; produtos <= 40; ++produtos)
        for (int servicos = 0; servicos <= 40; ++servicos) {
            const auto plano = PlanejaDuasAreas(areas, Valores(produtos), Valores(servicos));
            int p = 0, s = 0;
            for (const auto& e : plano.eventos) {
                // The comparison adds 1 when it holds and 0 otherwise.
                p += e.tipo == EventoDuasAreas::Tipo::Produto;
                s += e.tipo == EventoDuasAreas::Tipo::Servico;
                if (e.tipo == EventoDuasAreas::Tipo::Produto) {
                    EXPECT_LE(e.linha, 35) << produtos << "/" << servicos;
                }
                if (e.tipo == EventoDuasAreas::Tipo::Servico) {
                    EXPECT_LE(e.linha, 55) << produtos << "/" << servicos;
                }
            }
            EXPECT_EQ(p, produtos);
            EXPECT_EQ(s, servicos);
        }
}

}  // namespace

// --- sheets that carry their running total (the numbering forms) -------------

namespace {

// Here primeiroItem and ultimoItem are rows on the sheet, while in Folha the same names hold item
// numbers. 0 means that the sheet has none.
struct FolhaTransporte {
    int itens = 0;
    int primeiroItem = 0, ultimoItem = 0;
    int deTransporte = 0, aTransportar = 0;
};

// Sheets are split by the NovaFolha events alone. An empty plan therefore gives one empty sheet,
// and a plan that ends on a break gives an empty last sheet.
std::vector<FolhaTransporte> FolhasTransporte(const std::vector<EventoTransporte>& eventos)
{
    std::vector<FolhaTransporte> folhas(1);
    for (const EventoTransporte& e : eventos) {
        FolhaTransporte& f = folhas.back();
        switch (e.tipo) {
        case EventoTransporte::Tipo::Item:
            if (f.itens++ == 0)
                f.primeiroItem = e.linha;
            f.ultimoItem = e.linha;
            break;
        case EventoTransporte::Tipo::DeTransporte:
            f.deTransporte = e.linha;
            break;
        case EventoTransporte::Tipo::ATransportar:
            f.aTransportar = e.linha;
            break;
        case EventoTransporte::Tipo::NovaFolha:
            // Adding a sheet may move the vector's storage and leave f dangling, so f is not
            // touched after this; the next round takes back() afresh.
            folhas.emplace_back();
            break;
        }
    }
    return folhas;
}

// The table below shows their effect. Lurdane's first sheet opens on row 19 and Pelvaro's on row
// 22; brought-forward lines fall on rows 19 and 23. A first sheet takes up to 20 or 15 items when
// they are all there is, but breaks after 19 or 14 when more follow.
const ParametrosTransporte kLurdane{18, 18, 19, 20};
const ParametrosTransporte kPelvaro{21, 22, 14, 15};

}  // namespace

TEST(PaginacaoTransporte, ItemsCarryLinesAndBroughtForwardLinesFallWhereTheFormsPutThem)
{
    // With 21 Lurdane items, 19 take rows 19 to 37 and the carry line row 38; sheet two brings the
    // total forward on row 19 and puts the other two on rows 20 and 21. With 37 items the second
    // sheet is filled by its 18, so it breaks although nothing is left: the third sheet is empty,
    // without even a brought-forward line.
    const struct {
        const char* caso;
        ParametrosTransporte p;
        int itens;
        std::vector<int> itensPorFolha;
        std::vector<int> primeiros, ultimos, deTransporte, aTransportar;  // per sheet, 0: none
    } casos[] = {
        {"Lurdane, 20 items", kLurdane, 20, {20}, {19}, {38}, {0}, {0}},
        {"Lurdane, 21 items", kLurdane, 21, {19, 2}, {19, 20}, {37, 21}, {0, 19}, {38, 0}},
        {"Lurdane, 37 items", kLurdane, 37, {19, 18, 0}, {19, 20, 0}, {37, 37, 0}, {0, 19, 0}, {38, 38, 0}},
        {"Lurdane, 38 items", kLurdane, 38, {19, 18, 1}, {19, 20, 20}, {37, 37, 20}, {0, 19, 19}, {38, 38, 0}},
        {"Lurdane, no items", kLurdane, 0, {0}, {0}, {0}, {0}, {0}},
        {"Pelvaro, 15 items", kPelvaro, 15, {15}, {22}, {36}, {0}, {0}},
        {"Pelvaro, 16 items", kPelvaro, 16, {14, 2}, {22, 24}, {35, 25}, {0, 23}, {36, 0}},
        {"Pelvaro, 27 items", kPelvaro, 27, {14, 13, 0}, {22, 24, 0}, {35, 36, 0}, {0, 23, 0}, {36, 37, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto folhas = FolhasTransporte(PlanejaFolhasComTransporte(c.p, Valores(c.itens)));
        // Fatal, because the loop below indexes the expected vectors by sheet.
        ASSERT_EQ(folhas.size(), c.itensPorFolha.size());
        for (size_t i = 0; i < folhas.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(folhas[i].itens, c.itensPorFolha[i]);
            EXPECT_EQ(folhas[i].primeiroItem, c.primeiros[i]);
            EXPECT_EQ(folhas[i].ultimoItem, c.ultimos[i]);
            EXPECT_EQ(folhas[i].deTransporte, c.deTransporte[i]);
            EXPECT_EQ(folhas[i].aTransportar, c.aTransportar[i]);
        }
    }
}

TEST(PaginacaoTransporte, EveryFullSheetBreaksSoNoItemFallsOnTheTotals)
{
    // The sheets' count at 20 (15) items a sheet would run out from 199 (105)
    // items on; every full sheet still breaks.
    // Items never below row 37 (Lurdane) or 36 (Pelvaro), carry lines right after.
    for (const auto& [p, itens, ultimaLinha] : {std::tuple{kLurdane, 250, 37}, std::tuple{kLurdane, 200, 37},
                                               std::tuple{kPelvaro, 120, 36}, std::tuple{kPelvaro, 105, 36}}) {
        // Each of these counts is beyond what one sheet can take, so the rows a lone full sheet
        // may use, 38 and 36, play no part in Lurdane's limit of 37.
        SCOPED_TRACE(itens);
        const auto eventos = PlanejaFolhasComTransporte(p, Valores(itens));
        int colocados = 0;
        for (const EventoTransporte& e : eventos)
            if (e.tipo == EventoTransporte::Tipo::Item) {
                ++colocados;
                EXPECT_LE(e.linha, ultimaLinha) << "item " << e.indice;
            } else if (e.tipo == EventoTransporte::Tipo::ATransportar) {
                // The carry line may sit one row below the lowest item row. Pelvaro reaches that
                // on later sheets, with items down to row 36 and the line on row 37; its first
                // sheet ends a row higher.
                EXPECT_LE(e.linha, ultimaLinha + 1);
            }
        EXPECT_EQ(colocados, itens);
    }
}

TEST(PaginacaoTransporte, TheCarriedTotalIsEverythingPlacedSoFarAndZeroBringsNothingForward)
{
    {
        const auto eventos = PlanejaFolhasComTransporte(kPelvaro, Valores(30));
        std::vector<Decimal> transportes, trazidos;
        for (const EventoTransporte& e : eventos) {
            if (e.tipo == EventoTransporte::Tipo::ATransportar)
                transportes.push_back(e.total);
            if (e.tipo == EventoTransporte::Tipo::DeTransporte)
                trazidos.push_back(e.total);
        }
        // Items worth 11 to 40: 14 on the first sheet (11 + ... + 24), 13 more on the second (... + 37).
        EXPECT_EQ(transportes, (std::vector<Decimal>{Decimal(245), Decimal(648)}));
        // Every total carried off a sheet comes back unchanged at the top of the next one, in the
        // same order.
        EXPECT_EQ(trazidos, transportes);
    }
    {
        // The 29 items are all worth zero and fall as 14, 14 and 1. With values above zero the
        // brought-forward line would take row 23 and leave the second sheet 13 items.
        const auto folhas = FolhasTransporte(
            PlanejaFolhasComTransporte(kPelvaro, std::vector<Decimal>(29, Decimal())));
        // Nothing brought forward: the sheet starts on row 23 and holds 14.
        ASSERT_EQ(folhas.size(), 3u);
        EXPECT_EQ(folhas[1].deTransporte, 0);
        EXPECT_EQ(folhas[1].primeiroItem, 23);
        EXPECT_EQ(folhas[1].itens, 14);
    }
}

TEST(NumeracaoNotaEntrada, TheSixDigitRuleNeverLeavesSixZerosAtTheEnd)
{
    // A number is raised by one only when it has more than six digits and the last six are all
    // zeros: 1000000 becomes 1000001. 1000100 ends in 000100 and stays, and so does 0, which has
    // no six digits to begin with.
    const struct {
        const char* candidato;
        const char* numero;
    } casos[] = {{"42", "42"},           {"999999", "999999"},   {"1000000", "1000001"}, {"1000001", "1000001"},
                 {"2000000", "2000001"}, {"10000000", "10000001"}, {"1000100", "1000100"}, {"0", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(RegraSeisDigitos(D(c.candidato)).Normalized().ToString(), QLatin1String(c.numero)) << c.candidato;
}
