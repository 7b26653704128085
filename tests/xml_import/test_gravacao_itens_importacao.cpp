/*
 * Checks how the item rows of an imported document become rows of korva_mat.item_entrada. The
 * early tests give AgrupaItens hand-built rows or rows read by LeItensGravacao, and check how they
 * merge into one item per material. The middle ones pass a working row through MontaItemEntrada
 * and read the resulting SQL columns by name, with no database involved. Under the automatic rules
 * the ICMS is computed first and put back into the row, since MontaItemEntrada works from what the
 * row holds. The last tests insert such columns through InsereItemEntrada and GravaParametroCte
 * into a test database and query the result.
 */
#include "platform/db/Transaction.h"
#include "src/xml_import/ItensGravacaoImportacao.h"
#include "src/xml_import/TabelasImportacao.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

// Amounts are given as text so that cents such as 1.10 or 100.005 reach Decimal exactly, without
// passing through a double.
Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

// Gives a row with the material, its codes and equal document and converted quantities; taxes,
// freight and warehouse stay at their defaults. A test that needs the two quantities to differ
// overwrites quantidadeConvertida afterwards.
ItemGravacao Item(const char* material, const char* valor, const char* quantidade, bool agrupar = false)
{
    ItemGravacao l;
    l.produtoPara = QString::fromLatin1(material);
    l.produtoValor = D(valor);
    l.produtoQtde = D(quantidade);
    l.quantidadeConvertida = D(quantidade);
    l.agrupar = agrupar;
    l.cfopPara = QStringLiteral("1102");
    l.icmsPara = QStringLiteral("000");
    l.ipiPara = QStringLiteral("049");
    l.cofinsPara = QStringLiteral("50");
    l.descricoes << QStringLiteral("ITEM");
    return l;
}

// Reads a numeric column whether it was stored as a Decimal or as an integer, so flags and amounts
// compare alike. A null or a text is recorded as a failure and gives a default Decimal.
// ADD_FAILURE does not stop the test, so the comparison after it still runs.
Decimal Dec(const ColunasSql& colunas, const char* coluna)
{
    const ValorSql v = ValorColuna(colunas, QString::fromLatin1(coluna));
    if (const auto* d = std::get_if<Decimal>(&v))
        return *d;
    if (const auto* i = std::get_if<qint64>(&v))
        return Decimal(*i);
    ADD_FAILURE() << coluna << " is not a number";
    return {};
}

// Looks for the empty alternative of ValorSql, which tells a null from a 0; Dec would report a
// null as a failure.
bool Nulo(const ColunasSql& colunas, const char* coluna)
{
    return std::holds_alternative<std::monostate>(ValorColuna(colunas, QString::fromLatin1(coluna)));
}

}  // namespace

// The value is summed in both cases, 60.00 + 40.00 = 100, and the unit value is that sum over the
// group's quantity. Unmarked rows give 6 + 4 = 10 and a unit value of 10. With the second row
// marked, its 4 stands for the whole group, so the unit value is 100 / 4 = 25.
TEST(AgrupamentoItensGravacao, RowsOfAMaterialBecomeOneItem)
{
    struct Caso {
        const char* nome;
        bool segundaMarcada;
        Decimal quantidade, unitario;
    };
    const Caso casos[] = {
        {"quantities added", false, Decimal(10), Decimal(10)},
        {"marked row keeps its own quantity", true, Decimal(4), Decimal(25)},
    };
    for (const Caso& caso : casos) {
        std::vector<ItemGravacao> linhas{Item("100", "60.00", "6"), Item("100", "40.00", "4", caso.segundaMarcada)};
        const ItensAgrupados g = AgrupaItens(linhas, {});
        ASSERT_EQ(g.itens.size(), 1u) << caso.nome;
        EXPECT_EQ(g.itens[0].produtoValor, Decimal(100)) << caso.nome;
        EXPECT_EQ(g.itens[0].produtoQtde, caso.quantidade) << caso.nome;
        EXPECT_EQ(g.itens[0].quantidadeConvertida, caso.quantidade) << caso.nome;
        EXPECT_EQ(g.itens[0].produtoUnitario, caso.unitario) << caso.nome;
    }
}

// Under apontamentoRemessa the outgoing invoice number is part of the grouping key, so one
// material with remittances 7 and 8 gives two items, each keeping its number.
TEST(AgrupamentoItensGravacao, RemittancesSplitAMaterialOnlyWhenTheItemsReturnThem)
{
    std::vector<ItemGravacao> linhas{Item("100", "60", "6"), Item("100", "40", "4")};
    linhas[0].sequencialNotaSaida = 7;
    linhas[1].sequencialNotaSaida = 8;
    RegrasAgrupamento regras;
    regras.apontamentoRemessa = true;
    const ItensAgrupados g = AgrupaItens(linhas, regras);
    ASSERT_EQ(g.itens.size(), 2u);
    EXPECT_EQ(g.itens[0].sequencialNotaSaida, 7);
    EXPECT_EQ(g.itens[1].sequencialNotaSaida, 8);
    // The same rows without the rule: the item must carry 0, not the 7 or 8 of one of its rows.
    regras.apontamentoRemessa = false;
    EXPECT_EQ(AgrupaItens(linhas, regras).itens[0].sequencialNotaSaida, 0) << "not written without remittance returns";
}

TEST(AgrupamentoItensGravacao, FreightAndTaxesAreSummedOverTheGroup)
{
    std::vector<ItemGravacao> linhas{Item("100", "60", "6"), Item("100", "40", "4")};
    linhas[0].valorFrete = D("5.00");
    linhas[1].valorFrete = D("7.50");
    linhas[0].valorIpi = D("3");
    linhas[1].valorIpi = D("2");
    // Discount and expenses are each set on a single row, so the sum must take a row without a
    // value as 0: 1 + 0 and 0 + 2.
    linhas[0].descontoItem = D("1");
    linhas[1].despesasAcessorias = D("2");
    linhas[0].valorIcmsStRetido = D("1.10");
    linhas[1].valorIcmsStRetido = D("0.90");
    // Copies the item out, because the ItensAgrupados that at(0) refers into is a temporary that
    // ends with this statement. at also throws if no item came back.
    const ItemGravacao g = AgrupaItens(linhas, {}).itens.at(0);
    EXPECT_EQ(g.valorFrete, D("12.50")) << "the freight of every row, not the last row's";
    EXPECT_EQ(g.valorIpi, Decimal(5));
    EXPECT_EQ(g.descontoItem, Decimal(1));
    EXPECT_EQ(g.despesasAcessorias, Decimal(2));
    EXPECT_EQ(g.valorIcmsStRetido, Decimal(2));
    // No row sets a format here; the 1 comes from the grouping itself.
    EXPECT_EQ(g.formatoIcmsStRetido, Decimal(1)) << "withheld ST without automatic rules";
}

// The row of material 200 follows the group of 100 with a different format and no rates. That
// shows whether a group's values are taken before the next group's first row is read, and whether
// anything is carried over from one group to the next.
TEST(AgrupamentoItensGravacao, WithheldStRatesAndFormatComeFromTheGroupsOwnRows)
{
    std::vector<ItemGravacao> linhas{Item("100", "60", "6"), Item("100", "40", "4"), Item("200", "10", "1")};
    for (int i : {0, 1}) {
        linhas[i].aliquotaIcmsStRetido = D("18");
        linhas[i].aliquotaRedIcmsStRetido = D("10");
        linhas[i].formatoIcmsStRetido = D("2");
    }
    linhas[2].formatoIcmsStRetido = D("3");
    RegrasAgrupamento regras;
    regras.regrasAutomaticas = true;
    const ItensAgrupados g = AgrupaItens(linhas, regras);
    ASSERT_EQ(g.itens.size(), 2u);
    // Both rows hold 18, so adding them up would give 36.
    EXPECT_EQ(g.itens[0].aliquotaIcmsStRetido, D("18")) << "a rate, not a sum of rates";
    EXPECT_EQ(g.itens[0].aliquotaRedIcmsStRetido, D("10"));
    EXPECT_EQ(g.itens[0].formatoIcmsStRetido, D("2")) << "not the next group's";
    EXPECT_EQ(g.itens[1].formatoIcmsStRetido, D("3"));
    EXPECT_FALSE(g.itens[1].aliquotaIcmsStRetido);
}

// The two rows differ in each rate, so the result shows which row it came from. For an NF-e the
// ICMS and PIS rates are those of the last row, 7 and 0.65; for a CT-e those of the first, 12 and
// 1.65.
TEST(AgrupamentoItensGravacao, RatesOfACteComeFromItsFirstRowOfAnNfeFromItsLast)
{
    std::vector<ItemGravacao> linhas{Item("100", "60", "6"), Item("100", "40", "4")};
    linhas[0].aliquotaIcms = D("12");
    linhas[1].aliquotaIcms = D("7");
    linhas[0].aliquotaPis = D("1.65");
    linhas[1].aliquotaPis = D("0.65");
    linhas[0].reducaoIcms = D("10");
    linhas[1].reducaoIcms = D("20");
    RegrasAgrupamento regras;
    const ItemGravacao nfe = AgrupaItens(linhas, regras).itens.at(0);
    EXPECT_EQ(nfe.aliquotaIcms, D("7"));
    EXPECT_EQ(nfe.aliquotaPis, D("0.65"));
    EXPECT_EQ(nfe.reducaoIcms, D("20"));
    regras.cte = true;
    const ItemGravacao cte = AgrupaItens(linhas, regras).itens.at(0);
    EXPECT_EQ(cte.aliquotaIcms, D("12"));
    EXPECT_EQ(cte.aliquotaPis, D("1.65"));
    EXPECT_EQ(cte.reducaoIcms, D("20")) << "the reduction is the last row's for both kinds";
}

TEST(AgrupamentoItensGravacao, ZeroPisAndCofinsAreComputedFromTheirRates)
{
    std::vector<ItemGravacao> linhas{Item("100", "100", "1")};
    linhas[0].aliquotaPis = D("1.65");
    linhas[0].baseCalculoPis = D("100");
    linhas[0].aliquotaCofins = D("7.6");
    linhas[0].baseCalculoCofins = D("100");
    linhas[0].valorCofins = D("7.00");
    const ItemGravacao g = AgrupaItens(linhas, {}).itens.at(0);
    EXPECT_EQ(g.valorPis, D("1.65"));
    EXPECT_EQ(g.valorCofins, D("7.00")) << "a value given is kept";
}

// A group of quantity 0 is refused only when exigeQuantidade is on and the row is not marked. The
// other two cases must go through, which also means that the unit value of 60 over quantity 0 must
// not throw.
TEST(AgrupamentoItensGravacao, AGroupWithoutQuantityIsRefused)
{
    struct Caso {
        const char* nome;
        bool agrupar, exige, recusa;
    };
    const Caso casos[] = {
        {"no quantity", false, true, true},
        {"marked row", true, true, false},
        {"return or complement", false, false, false},
    };
    for (const Caso& caso : casos) {
        std::vector<ItemGravacao> linhas{Item("100", "60", "0", caso.agrupar)};
        RegrasAgrupamento regras;
        regras.exigeQuantidade = caso.exige;
        if (caso.recusa) {
            try {
                AgrupaItens(linhas, regras);
                ADD_FAILURE() << caso.nome;
            } catch (const QuantidadeNaoInformada& e) {
                // The whole text is compared, line break included, so a change of wording in the
                // message has to be made here too.
                EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o "
                                                      "item é necessário que a quantidade esteja preenchida! Por Favor "
                                                      "Verifique os itens!"));
            }
        } else {
            EXPECT_NO_THROW(AgrupaItens(linhas, regras)) << caso.nome;
        }
    }
}

// Material 200 comes last, so its warehouse 5 is the one returned beside the items. Cost rows
// without a warehouse need such a fallback, which GravaCustosItens takes as its last argument.
TEST(AgrupamentoItensGravacao, TheLastWarehouseIsRememberedForCostRows)
{
    std::vector<ItemGravacao> linhas{Item("100", "60", "6"), Item("200", "40", "4")};
    linhas[0].codigoAlmoxarifado = Decimal(3);
    linhas[1].codigoAlmoxarifado = Decimal(5);
    EXPECT_EQ(AgrupaItens(linhas, {}).almoxarifado, Decimal(5));
}

// The order is by material, then remittance, then mark, and rows equal in all three keep their
// table order. Material 100 without remittance gives row 4 and then the marked row 3; remittance 7
// gives 2 and 5; material 200 gives row 1.
TEST(LeituraItensGravacao, RowsOfAMaterialAndRemittanceComeTogetherUnmarkedFirst)
{
    platform::db::MemTable t;
    DefineTabelaItens(t);
    struct Linha {
        const char* material;
        int remessa;
        const char* marca;
        int id;
    };
    // The rows are deliberately out of order, and the marked row 3 stands before the unmarked row
    // 4 of the same key, so plain table order cannot pass.
    const Linha linhas[] = {{"200", 0, "", 1}, {"100", 7, "", 2}, {"100", 0, "1", 3}, {"100", 0, "", 4}, {"100", 7, "", 5}};
    for (const Linha& l : linhas) {
        t.Append();
        t.FieldByName("ProdutoPara")->SetAsString(QString::fromLatin1(l.material));
        // A remittance of 0 is left unset, so the sort is also tried with an empty field, which
        // has to come before 7.
        if (l.remessa)
            t.FieldByName("SequencialNotaSaida")->SetAsInteger(l.remessa);
        if (*l.marca)
            t.FieldByName("AgruparMaterial")->SetAsString(QString::fromLatin1(l.marca));
        t.FieldByName("id_item")->SetAsInteger(l.id);
        t.Post();
    }
    std::vector<int> ordem;
    for (const ItemGravacao& l : LeItensGravacao(t))
        ordem.push_back(l.idItem);
    EXPECT_EQ(ordem, (std::vector<int>{4, 3, 2, 5, 1}));
    // The rules are given by position, so a change in the order of the members of
    // RegrasAgrupamento changes what this line switches on. The three items are 100 without
    // remittance, 100 with remittance 7, and 200.
    const ItensAgrupados g = AgrupaItens(LeItensGravacao(t), {false, false, true, false});
    EXPECT_EQ(g.itens.size(), 3u) << "one item per material and remittance";
}

// An unknown text such as X counts as a mark, while an empty or blank text, 0, N and False do not.
// The mark decides whose quantity a group takes, so a misread value changes the saved quantity.
TEST(LeituraItensGravacao, MarksOfGrouping)
{
    for (const char* marcado : {"1", "S", "True", "true", "X"})
        EXPECT_TRUE(AgrupamentoMarcado(QString::fromLatin1(marcado))) << marcado;
    for (const char* livre : {"", " ", "0", "N", "False"})
        EXPECT_FALSE(AgrupamentoMarcado(QString::fromLatin1(livre))) << livre;
}

// An IPI situation of type 2 clears the credit, the base and the rate of the NF-e columns, yet
// VALOR_IPI keeps the 12.00. The newer window adds it to the total, 100.00 + 12.00 = 112.00; the
// older one leaves the total at 100.00.
TEST(LinhaItemEntrada, IpiOfASituationNotTaxedStillAddsToTheTotalInTheNewerWindow)
{
    ItemGravacao w = Item("100", "100.00", "10");
    w.ipiPara = QStringLiteral("50");
    w.valorIpi = D("12.00");
    w.aliquotaIpi = D("12");
    SituacoesItem s;
    s.ipi = SituacaoTributaria{2, false, false};
    ContextoItemEntrada c;
    // MontaItemEntrada writes into the row it is given, so each call gets a fresh copy of w.
    // Reusing one row would feed the results of the first call into the second.
    ItemGravacao copia = w;
    const ColunasSql v3 = MontaItemEntrada(copia, s, c);
    EXPECT_EQ(Dec(v3, "VALOR_MERCADORIA"), D("100.00"));
    EXPECT_EQ(Dec(v3, "VALOR_TOTAL"), D("112.00"));
    EXPECT_EQ(Dec(v3, "VALOR_IPI"), D("12.00"));
    EXPECT_EQ(Dec(v3, "CREDITA_IPI"), Decimal(0));
    EXPECT_EQ(Dec(v3, "BASE_CALCULO_IPI"), Decimal(0));
    EXPECT_EQ(Dec(v3, "ALIQUOTA_IPI_NFE"), Decimal(0));
    c.versao = VersaoImportacao::V2;
    copia = w;
    EXPECT_EQ(Dec(MontaItemEntrada(copia, s, c), "VALOR_TOTAL"), D("100.00")) << "the older window adds no IPI";
}

// The document's 9.99 differs by a cent from 100 * 10 % = 10, which keeps the two columns apart.
// VALOR_IPI and the total use the document's value, 100.00 + 9.99 = 109.99, and only VALOR_IPI_NFE
// takes the computed 10.
TEST(LinhaItemEntrada, TaxedIpiIsRecomputedFromItsBaseButTheBoundValueStays)
{
    ItemGravacao w = Item("100", "100.00", "10");
    w.baseCalculoIpi = D("100");
    w.aliquotaIpi = D("10");
    w.valorIpi = D("9.99");
    const ColunasSql c = MontaItemEntrada(w, {}, {});
    EXPECT_EQ(Dec(c, "VALOR_IPI"), D("9.99"));
    EXPECT_EQ(Dec(c, "VALOR_IPI_NFE"), D("10"));
    EXPECT_EQ(Dec(c, "CREDITA_IPI"), Decimal(1)) << "a situation not registered is credited";
    EXPECT_EQ(Dec(c, "VALOR_TOTAL"), D("109.99"));
}

// The amounts end on half a cent on purpose. Adding them first gives 104.015, and rounding half up
// gives 100.01 - 1.12 + 2.00 + 3.13, so both ways end at 104.02 and not at the expected 104.00.
TEST(LinhaItemEntrada, BasesByDocumentKind)
{
    ItemGravacao w = Item("100", "100.005", "10");
    w.descontoItem = D("1.115");
    w.despesasAcessorias = D("2");
    w.valorFrete = D("3.125");
    w.baseCalculoPis = D("50");
    ItemGravacao nfe = w;
    const ColunasSql n = MontaItemEntrada(nfe, {}, {});
    // Each part rounded half to even first: 100.00 - 1.12 + 2.00 + 3.12.
    EXPECT_EQ(Dec(n, "BASE_CALCULO_ICMS"), D("104.00"));
    EXPECT_EQ(Dec(n, "BASE_CALCULO_IPI"), D("104.00"));
    EXPECT_EQ(Dec(n, "BASE_CALCULO_PIS"), D("50")) << "a base given is kept";
    EXPECT_EQ(nfe.baseCalculoIcms, D("104.00")) << "stored back into the working row";

    ContextoItemEntrada cte;
    cte.cte = true;
    cte.totalDocumento = D("350.00");
    // Starts again from w, because the row nfe now holds the bases stored by the first call.
    ItemGravacao frete = w;
    const ColunasSql c = MontaItemEntrada(frete, {}, cte);
    // For a CT-e the document total replaces all four bases, even the PIS base of 50 that was
    // given and that an NF-e keeps.
    for (const char* base : {"BASE_CALCULO_ICMS", "BASE_CALCULO_IPI", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"})
        EXPECT_EQ(Dec(c, base), D("350.00")) << base;
}

// SituacoesItem is filled by position: IPI, ICMS, PIS/COFINS. An empty entry is a situation not
// registered, which credits ICMS and PIS/COFINS but not ST. A registered one credits only if its
// type is 1 and, for PIS/COFINS, it is not marked as rate zero.
TEST(LinhaItemEntrada, CreditDecisionsBySituation)
{
    struct Caso {
        const char* nome;
        SituacoesItem situacoes;
        int creditaIcms, creditaSt, creditaPis;
        // One number serves for both rate and value, because the base is 100: 12 % of it is 12 and
        // 1.65 % is 1.65.
        Decimal icms, pis;
    };
    const Caso casos[] = {
        {"not registered", {}, 1, 0, 1, D("12"), D("1.65")},
        {"ICMS taxed with ST", {std::nullopt, SituacaoTributaria{1, true, false}, std::nullopt}, 1, 1, 1, D("12"), D("1.65")},
        {"ICMS of type 2", {std::nullopt, SituacaoTributaria{2, false, false}, std::nullopt}, 0, 0, 1, Decimal(), D("1.65")},
        {"PIS/COFINS at rate zero", {std::nullopt, std::nullopt, SituacaoTributaria{1, false, true}}, 1, 0, 0, D("12"), Decimal()},
        {"PIS/COFINS not taxed", {std::nullopt, std::nullopt, SituacaoTributaria{3, false, false}}, 1, 0, 0, D("12"), Decimal()},
    };
    for (const Caso& caso : casos) {
        ItemGravacao w = Item("100", "100", "1");
        w.aliquotaIcms = D("12");
        w.valorIcms = D("12");
        w.aliquotaPis = D("1.65");
        w.aliquotaCofins = D("7.6");
        // Five cents below the computed 1.65, so a value merely copied from the document is
        // noticed.
        w.valorPis = D("1.60");
        const ColunasSql c = MontaItemEntrada(w, caso.situacoes, {});
        EXPECT_EQ(Dec(c, "CREDITA_ICMS"), Decimal(caso.creditaIcms)) << caso.nome;
        EXPECT_EQ(Dec(c, "CREDITA_ICMS_ST"), Decimal(caso.creditaSt)) << caso.nome;
        EXPECT_EQ(Dec(c, "ICMS"), caso.icms) << caso.nome;
        EXPECT_EQ(Dec(c, "ALIQUOTA_ICMS_NFE"), caso.icms) << caso.nome;
        EXPECT_EQ(Dec(c, "VALOR_ICMS_NFE"), caso.icms) << caso.nome;
        EXPECT_EQ(Dec(c, "CREDITA_PIS"), Decimal(caso.creditaPis)) << caso.nome;
        EXPECT_EQ(Dec(c, "CREDITA_COFINS"), Decimal(caso.creditaPis)) << caso.nome;
        EXPECT_EQ(Dec(c, "ALIQUOTA_PIS"), caso.pis) << caso.nome;
        // A credited PIS is the rate on the base, whatever the document said.
        EXPECT_EQ(Dec(c, "VALOR_PIS_NFE"), caso.pis) << caso.nome;
        EXPECT_EQ(Dec(c, "VALOR_COFINS_NFE"), caso.creditaPis ? D("7.6") : Decimal()) << caso.nome;
        // The ICMS base stays at 100 even where the ICMS is not credited, unlike the IPI base,
        // which goes to 0 when IPI is not taxed.
        EXPECT_EQ(Dec(c, "BASE_CALCULO_ICMS"), Decimal(100)) << caso.nome;
    }
}

// QUANTIDADE is the converted quantity and divides the value: 100 / 8 = 12.5. A converted quantity
// of 0 gives the whole value, 100, as the unit value instead of a division by zero.
TEST(LinhaItemEntrada, QuantitiesAndUnitValues)
{
    struct Caso {
        const char* nome;
        VersaoImportacao versao;
        const char* convertida;
        Decimal quantidade, conversao, unitario;
    };
    // The document quantity is 10 throughout. The windows differ only when nothing was converted:
    // the newer one writes 0 to QUANTIDADE_CONVERSAO, the older one still writes the 10.
    const Caso casos[] = {
        {"converted", VersaoImportacao::V3, "8", Decimal(8), Decimal(10), D("12.5")},
        {"converted 0", VersaoImportacao::V3, "0", Decimal(0), Decimal(0), Decimal(100)},
        {"older window", VersaoImportacao::V2, "0", Decimal(0), Decimal(10), Decimal(100)},
    };
    for (const Caso& caso : casos) {
        ItemGravacao w = Item("100", "100", "10");
        w.quantidadeConvertida = D(caso.convertida);
        ContextoItemEntrada c;
        c.versao = caso.versao;
        const ColunasSql col = MontaItemEntrada(w, {}, c);
        EXPECT_EQ(Dec(col, "QUANTIDADE"), caso.quantidade) << caso.nome;
        EXPECT_EQ(Dec(col, "QUANTIDADE_CONVERSAO"), caso.conversao) << caso.nome;
        EXPECT_EQ(Dec(col, "VALOR_UNITARIO"), caso.unitario) << caso.nome;
    }
}

// The row carries rule 41 both times, but the key is written only while regrasAutomaticas is on.
// The release flag goes the other way: 1 without the rules, 0 with them.
TEST(LinhaItemEntrada, RuleKeysAndReleaseFlagsFollowTheAutomaticRules)
{
    ItemGravacao w = Item("100", "100", "1");
    w.idRegraIcms = Decimal(41);
    ContextoItemEntrada c;
    ItemGravacao copia = w;
    ColunasSql manual = MontaItemEntrada(copia, {}, c);
    EXPECT_TRUE(Nulo(manual, "ID_PARAMETRO_IMP_ENT_ICMS"));
    EXPECT_EQ(Dec(manual, "LIBERADO_VALOR_ICMS_NFE"), Decimal(1));
    c.regrasAutomaticas = true;
    copia = w;
    ColunasSql regras = MontaItemEntrada(copia, {}, c);
    EXPECT_EQ(Dec(regras, "ID_PARAMETRO_IMP_ENT_ICMS"), Decimal(41));
    EXPECT_EQ(Dec(regras, "LIBERADO_VALOR_ICMS_NFE"), Decimal(0));
}

// The ICMS routine's database answers: no tax in the price, nothing to apportion.
class FonteIcmsSemBanco : public korva::FonteICMSItemEntrada {
public:
    // Fails the test if the calculation asks for an apportionment, which would change the amounts
    // through the reference parameters and make the expected figures meaningless.
    void AjustaRateio(double&, double&, double, double, double, double) override { ADD_FAILURE() << "apportioned"; }
    bool ImpostoContidoNoPreco() override { return false; }
    bool NotaEmMoedaNacional(double) override { return false; }
};

// The four calls depend on their order: IcmsDaRegraAutomatica collects the input from the row,
// CalculaICMSItemEntrada fills in the result, TomaIcmsCalculado puts it into the row, and
// MontaItemEntrada writes the columns. The document's 12.00 must not come out in any case. In the
// reduced case 100 less 20 % is 80.00, and 7 % of that is 5.60. For the CT-e 7 % of 350.00 would
// be 24.50, while the expected 7.00 is 7 % of the component's 100.
TEST(LinhaItemEntrada, UnderTheAutomaticRulesTheIcmsIsComputedAtTheRulesRate)
{
    struct Caso {
        const char* nome;
        const char* base;  // the document's, 0 when it gives none
        const char* reducao;
        std::optional<SituacaoTributaria> icms;
        bool cte;
        Decimal baseGravada, aliquota, valor;
    };
    const Caso casos[] = {
        {"the document's base is kept", "100.00", "0", std::nullopt, false, D("100.00"), D("7"), D("7.00")},
        // Goods 100 less 10 discount, 5 expenses, 5 freight: 100, less 20 %.
        {"no base: goods, expenses and freight, reduced", "0", "20", SituacaoTributaria{1, false, false}, false,
         D("80.00"), D("7"), D("5.60")},
        {"a situation not taxed gives no ICMS", "0", "20", SituacaoTributaria{2, false, false}, false, D("100.00"),
         Decimal(), Decimal()},
        // The row keeps the document total as its base; the value is its component's.
        {"a CT-e's component", "0", "0", std::nullopt, true, D("350.00"), D("7"), D("7.00")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ItemGravacao w = Item("100", "100", "1");
        w.descontoItem = D("10");
        w.despesasAcessorias = D("5");
        w.valorFrete = D("5");
        w.aliquotaIcms = D("7");  // the rule's; the document charged 12
        w.valorIcms = D("12.00");
        w.baseCalculoIcms = D(caso.base);
        w.reducaoIcms = D(caso.reducao);
        ContextoItemEntrada c;
        c.regrasAutomaticas = true;
        c.cte = caso.cte;
        c.totalDocumento = D("350.00");
        // The same situations go to the calculation and to MontaItemEntrada; if they differed, one
        // could treat the item as taxed and the other not.
        const SituacoesItem situacoes{std::nullopt, caso.icms, std::nullopt};
        korva::DadosICMSItemEntrada icms = IcmsDaRegraAutomatica(w, situacoes, c);
        FonteIcmsSemBanco fonte;
        korva::CalculaICMSItemEntrada(fonte, icms);
        TomaIcmsCalculado(w, icms);
        const ColunasSql colunas = MontaItemEntrada(w, situacoes, c);
        EXPECT_EQ(Dec(colunas, "BASE_CALCULO_ICMS"), caso.baseGravada);
        EXPECT_EQ(Dec(colunas, "ALIQUOTA_ICMS_NFE"), caso.aliquota);
        EXPECT_EQ(Dec(colunas, "VALOR_ICMS_NFE"), caso.valor);
    }
}

class GravacaoItensBancoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // CFOP 1102 gets two credit types, with 8502 entered before 8501, so the lookup has to
        // choose; the test below expects the lower one. Material 8500 has the IPI flag set to 1,
        // which tells a value read from the material from a plain 0.
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, destaca_ipi_base_calculo_icms)
  VALUES (8500, 'FRETE', 'UN', 'D', 1);
INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (8501, 'A'), (8502, 'B');
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (8503, 'C');
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 8502), (1102, 8501);
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 8503);
)SQL"));
    }

    // Raises the counter before using it, so the first row built in a test is item 8501 and the
    // second 8502. The queries name these numbers, so an extra call placed before them shifts the
    // rows they look for.
    ColunasSql Colunas(ItemGravacao& w, VersaoImportacao versao = VersaoImportacao::V3)
    {
        ContextoItemEntrada c;
        c.versao = versao;
        c.sequencialNota = 8500;
        c.sequencialItem = ++item_;
        return MontaItemEntrada(w, {}, c);
    }

    // GoogleTest builds a new fixture object for each test, so the count starts again from 8500
    // every time.
    int item_ = 8500;
};

// The statement itself looks up the credit type and base by CFOP and the IPI flag by material,
// none of which the test sets in the row.
TEST_F(GravacaoItensBancoTest, TheItemRowCarriesWhatTheStatementReads)
{
    ItemGravacao w = Item("8500", "100", "10");
    w.unidadeMaterial = QStringLiteral("UN");
    // Not committed before the queries, so Valor finds the new rows only by reading on the same
    // connection. Both inserts share this transaction.
    platform::db::Transaction transacao(banco_);
    InsereItemEntrada(transacao, Colunas(w), VersaoImportacao::V3);
    EXPECT_EQ(Valor("SELECT codigo_tipo_credito || '/' || codigo_base_credito || '/' || destaca_ipi_base_calculo_icms "
                    "|| '/' || valor_mercadoria || '/' || situacao_tributaria_icms FROM korva_mat.item_entrada "
                    "WHERE sequencial_item_entrada = 8501"),
              QStringLiteral("8501/8503/1/100.00/000"));
    // CFOP 1949 has no credit rows, and the item must still be inserted, with a null credit type.
    // Saved as V2 it gets flag 0 although the material has 1.
    ItemGravacao semCredito = Item("8500", "100", "10");
    semCredito.cfopPara = QStringLiteral("1949");
    InsereItemEntrada(transacao, Colunas(semCredito, VersaoImportacao::V2), VersaoImportacao::V2);
    EXPECT_EQ(Valor("SELECT coalesce(codigo_tipo_credito::text, 'null') || '/' || destaca_ipi_base_calculo_icms "
                    "FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8502"),
              QStringLiteral("null/0"));
}

// A parameter is looked up by category and description without regard to case, and a new one is
// stored in capitals. So FRETE finds the stored Frete of 8501, Frete Peso becomes FRETE PESO for
// 8502, and for 8503 the second call finds what the first one stored.
TEST_F(GravacaoItensBancoTest, EachSaveOfACategoryWithoutParameterLearnsOne)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, "
                           "sequencial_categoria_entrada, material_descricao_de, codigo_material) VALUES (8500, 8501, 'Frete', 1)"));
    ItemGravacao w = Item("8500", "100", "1");
    w.unidadeMaterial = QStringLiteral("UN");
    w.icmsPara = QStringLiteral("090");
    w.aliquotaIcms = D("12");
    w.aliquotaPis = D("1.65");
    const ColunasSql colunas = Colunas(w);
    GravaParametroCte(8501, QStringLiteral("FRETE"), colunas);
    GravaParametroCte(8502, QStringLiteral("Frete Peso"), colunas);
    GravaParametroCte(8503, QStringLiteral("FRETE"), colunas);
    GravaParametroCte(8503, QStringLiteral("frete"), colunas);
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_categoria_entrada || ':' || material_descricao_de, ',' "
                    "ORDER BY sequencial_categoria_entrada) FROM korva_mat.parametro_import_xml_cte"),
              QStringLiteral("8501:Frete,8502:FRETE PESO,8503:FRETE"))
        << "a stored 'Frete' is not learned again; every category without one learns its own";
    // The learned parameter takes its codes and rates from the item's columns. The 50 is the
    // COFINS code set by Item, and the trailing zeros of 12.00 and 1.6500 come from the scale of
    // the table's columns.
    EXPECT_EQ(Valor("SELECT codigo_material || '/' || unidade_medida || '/' || cst_icms || '/' || aliquota_icms || '/' "
                    "|| cst_pis_cofins || '/' || aliquota_pis FROM korva_mat.parametro_import_xml_cte "
                    "WHERE sequencial_categoria_entrada = 8502"),
              QStringLiteral("8500/UN/090/12.00/50/1.6500"));
}
