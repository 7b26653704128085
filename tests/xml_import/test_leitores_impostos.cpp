/*
 * Feeds small tax groups, wrapped into whole NF-e or CT-e documents, through the parser and
 * compares the fields the tax readers fill. The NF-e tests go through DocumentoFiscalXml::Le and
 * LeItensNFe and look at the items' taxes, while the CT-e test hands the imp node straight to
 * LeICMSCTe. Values are compared as text, so 12 and 12.00 count as different. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include "src/xml_import/DadosDocumento.h"
#include "src/xml_import/LeitoresImpostos.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;

namespace {

// Items whose ICMS group is the given XML.
std::vector<ItemDocumento> ItensComIcms(std::initializer_list<QByteArray> grupos)
{
    QByteArray dets;
    // Items are numbered from 1 in the order of the groups, so the group at index 0 becomes nItem
    // 1 and comes back at position 0.
    int n = 1;
    for (const QByteArray& grupo : grupos)
        dets += "<det nItem=\"" + QByteArray::number(n++) + "\"><prod><cProd>P</cProd><vProd>10.00</vProd></prod>"
              + "<imposto><ICMS>" + grupo + "</ICMS></imposto></det>";
    return LeItensNFe(DocumentoFiscalXml::Le(NFe(dets), TipoDocumentoFiscal::NFe));
}

// at(0) throws when no item was read, so an empty result fails the test instead of reading past
// the end.
ImpostoICMS Icms(const QByteArray& grupo)
{
    return ItensComIcms({grupo}).at(0).icms;
}

}  // namespace

TEST(LeICMSNFe, EachValueLandsInItsOwnField)
{
    // Fields a row leaves out of esperado keep their defaults and are still compared, so a value
    // that lands in the wrong field fails as surely as a missing one.
    struct Caso {
        const char* nome;
        QByteArray grupo;
        ImpostoICMS esperado;
    };
    // The expected cst joins orig and CST: origin 1 with CST 40 gives 140. A CSOSN stands alone,
    // so origin 0 with 500 stays 500. In the last row the ICMS00 has no CST, so reading goes on to
    // ICMS60 and gives 2 + 60 = 260.
    const Caso casos[] = {
        {"ICMS00", "<ICMS00><orig>0</orig><CST>00</CST><pICMS>18.00</pICMS><vBC>100.00</vBC><vICMS>18.00</vICMS></ICMS00>",
         {.cst = "000", .aliquota = "18.00", .base = "100.00", .valor = "18.00"}},
        {"ICMS40 relieved amount is not ICMS",
         "<ICMS40><orig>1</orig><CST>40</CST><vICMSDeson>7.50</vICMSDeson><motDesICMS>9</motDesICMS></ICMS40>",
         {.cst = "140", .valorDesonerado = "7.50"}},
        {"ICMS30 ST reduction",
         "<ICMS30><orig>0</orig><CST>30</CST><pRedBCST>25</pRedBCST><vBCST>80</vBCST><pICMSST>12</pICMSST>"
         "<vICMSST>9.60</vICMSST></ICMS30>",
         {.cst = "030", .aliquotaSt = "12", .baseSt = "80", .valorSt = "9.60", .reducaoBaseSt = "25"}},
        {"ICMSSN500 retained ST as ST",
         "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>6.00</vICMSSTRet></ICMSSN500>",
         {.cst = "500", .baseSt = "50.00", .valorSt = "6.00"}},
        {"ICMSSN101 credit",
         "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.5</pCredSN><vCredICMSSN>0.25</vCredICMSSN></ICMSSN101>",
         {.cst = "101", .aliquota = "2.5", .valor = "0.25"}},
        {"ICMSST not read", "<ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>1</vBCSTRet></ICMSST>", {}},
        {"group without CST skipped", "<ICMS00><orig>0</orig></ICMS00><ICMS60><orig>2</orig><CST>60</CST></ICMS60>",
         {.cst = "260"}},
    };
    for (const Caso& caso : casos) {
        const ImpostoICMS lido = Icms(caso.grupo);
        const ImpostoICMS& e = caso.esperado;
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(lido.cst, e.cst);
        EXPECT_EQ(lido.aliquota, e.aliquota);
        EXPECT_EQ(lido.base, e.base);
        EXPECT_EQ(lido.valor, e.valor);
        // No row expects a plain reduction, so this catches the pRedBCST of ICMS30 ending up here
        // instead of in reducaoBaseSt.
        EXPECT_EQ(lido.reducaoBase, e.reducaoBase);
        EXPECT_EQ(lido.aliquotaSt, e.aliquotaSt);
        EXPECT_EQ(lido.baseSt, e.baseSt);
        EXPECT_EQ(lido.valorSt, e.valorSt);
        EXPECT_EQ(lido.reducaoBaseSt, e.reducaoBaseSt);
        EXPECT_EQ(lido.valorDesonerado, e.valorDesonerado);
    }
}

TEST(LeICMSNFe, AReductionDoesNotCarryOverToTheNextItem)
{
    // Both items sit in one document, because the point is what is left from the first (10) when
    // the second, which has no pRedBC, is read.
    const auto itens = ItensComIcms({
        "<ICMS20><orig>0</orig><CST>20</CST><pRedBC>10</pRedBC><pICMS>12</pICMS><vBC>90</vBC><vICMS>10.80</vICMS></ICMS20>",
        "<ICMS00><orig>0</orig><CST>00</CST><pICMS>12</pICMS><vBC>100</vBC><vICMS>12</vICMS></ICMS00>",
    });
    EXPECT_EQ(itens.at(0).icms.reducaoBase, QStringLiteral("10"));
    EXPECT_EQ(itens.at(1).icms.reducaoBase, QString());
}

TEST(LeICMSCTe, ReductionAndCreditOfICMS90AreNotICMSST)
{
    // LeICMSCTe is given the imp node, the parent of ICMS, and finds the group below it by itself.
    const auto ler = [](const QByteArray& grupo) {
        return LeICMSCTe(DocumentoFiscalXml::Le(CTe("<imp><ICMS>" + grupo + "</ICMS></imp>"), TipoDocumentoFiscal::CTe)
                             .Informacoes()
                             .Filho("imp"));
    };
    const ImpostoICMS icms90 = ler("<ICMS90><CST>90</CST><pRedBC>20</pRedBC><vBC>80</vBC><pICMS>12</pICMS>"
                                   "<vICMS>9.60</vICMS><vCred>1.20</vCred></ICMS90>");
    // A CT-e group has no orig, so the situation keeps two digits, unlike the three of an NF-e.
    EXPECT_EQ(icms90.cst, QStringLiteral("90"));
    EXPECT_EQ(icms90.base, QStringLiteral("80"));
    EXPECT_EQ(icms90.reducaoBase, QStringLiteral("20"));
    EXPECT_EQ(icms90.valorCredito, QStringLiteral("1.20"));
    // The joined text is empty only if all three ST fields are.
    EXPECT_EQ(icms90.aliquotaSt + icms90.baseSt + icms90.valorSt, QString());

    const ImpostoICMS icms45 = ler("<ICMS45><CST>40</CST></ICMS45>");
    EXPECT_EQ(icms45.cst, QStringLiteral("40"));
    // Rate, base and amount are absent from ICMS45 and come out as "0" each, which joined reads
    // 000.
    EXPECT_EQ(icms45.aliquota + icms45.base + icms45.valor, QStringLiteral("000"));
    // The ICMSSN group of a CT-e is not read, even though it has a CST.
    EXPECT_EQ(ler("<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>").cst, QString());
}

TEST(LeitoresContribuicoes, GroupsAreTriedInOrder)
{
    struct Caso {
        const char* nome;
        QByteArray imposto;
        // The braces below fill ImpostoSimples by position: situation, rate, base, amount.
        ImpostoSimples pis, cofins, ipi;
    };
    // COFINSQtde is taxed by quantity: its quantity 2 and unit rate 1 do not go into base or rate,
    // and only the amount 2.00 is read. A zero in PISOutr stays "0", while an absent group leaves
    // its fields empty.
    const Caso casos[] = {
        {"aliq", "<PIS><PISAliq><CST>01</CST><vBC>100</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>"
                 "<COFINS><COFINSAliq><CST>01</CST><vBC>100</vBC><pCOFINS>7.6</pCOFINS><vCOFINS>7.60</vCOFINS></COFINSAliq></COFINS>"
                 "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100</vBC><pIPI>5</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>",
         {"01", "1.65", "100", "1.65"}, {"01", "7.6", "100", "7.60"}, {"50", "5", "100", "5.00"}},
        {"nt and qtde", "<PIS><PISNT><CST>06</CST></PISNT></PIS>"
                        "<COFINS><COFINSQtde><CST>03</CST><qBCProd>2</qBCProd><vAliqProd>1</vAliqProd><vCOFINS>2.00</vCOFINS></COFINSQtde></COFINS>"
                        "<IPI><IPINT><CST>53</CST></IPINT></IPI>",
         {"06", "", "", ""}, {"03", "", "", "2.00"}, {"53", "", "", ""}},
        {"outr and none", "<PIS><PISOutr><CST>99</CST><vBC>0</vBC><pPIS>0</pPIS><vPIS>0</vPIS></PISOutr></PIS>",
         {"99", "0", "0", "0"}, {}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QByteArray det = "<det nItem=\"1\"><prod/><imposto>" + caso.imposto + "</imposto></det>";
        const ItemDocumento item = LeItensNFe(DocumentoFiscalXml::Le(NFe(det), TipoDocumentoFiscal::NFe)).at(0);
        // Only the first element names std::pair; the list type is deduced from it and the other
        // braces convert to it.
        for (const auto& [lido, esperado] : {std::pair{item.pis, caso.pis}, {item.cofins, caso.cofins}, {item.ipi, caso.ipi}}) {
            EXPECT_EQ(lido.cst, esperado.cst);
            EXPECT_EQ(lido.aliquota, esperado.aliquota);
            EXPECT_EQ(lido.base, esperado.base);
            EXPECT_EQ(lido.valor, esperado.valor);
        }
    }
}
