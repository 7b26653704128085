/*
 * Runs MapeiaItens on XML text and checks the LinhaImportacao rows it produces, with in-memory
 * doubles for the learned mappings, the tax rules and the material lookup. Mapeamento holds the
 * doubles, a context and the result: a test fills the maps, adjusts the context, calls Mapeia and
 * then reads the rows, the recorded lookups and the other result fields. The context decides
 * between the older window (V2) and the newer one (V3) and whether the rules apply. Tests that map
 * twice with one Mapeamento reset the result in between. The CFOP digit and start date functions
 * are tested directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Exceptions.h"
#include "src/xml_import/MapeamentoItens.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

// Answers from plain maps, where a missing key means nothing was learned. The ids and the supplier
// are ignored, so a test using this class cannot notice a wrong one being passed.
class MemoriaDupla : public MemoriaMapeamento {
public:
    std::map<QString, MaterialFornecedor> materiais;
    std::map<QString, QString> cfops, icms, ipi;
    std::map<QString, PisCofinsMemoria> pisCofins;
    std::map<QString, ParametroCTe> parametros;
    std::map<QString, QString> ultimoIpi;
    // IPI situations in the order they were asked for. They are noted before the search, so
    // lookups that find nothing appear too.
    QStringList ipiPedidos;

    std::optional<MaterialFornecedor> Material(const QString&, const QString& codigo) override { return Acha(materiais, codigo); }
    std::optional<QString> NaturezaOperacao(const QString& cfop, qint64) override { return Acha(cfops, cfop); }
    std::optional<QString> SituacaoIcms(const QString& cst, qint64) override { return Acha(icms, cst); }
    std::optional<QString> SituacaoIpi(const QString& cst, qint64) override
    {
        ipiPedidos << cst;
        return Acha(ipi, cst);
    }
    std::optional<PisCofinsMemoria> SituacaoPisCofins(const QString& cst, qint64, qint64) override { return Acha(pisCofins, cst); }
    std::optional<ParametroCTe> ParametroFrete(qint64, const QString& descricao) override
    {
        // The description is upper-cased before the search, so a test must store its parameter
        // under an upper-case key such as FRETE.
        return Acha(parametros, descricao.toUpper());
    }
    std::optional<QString> UltimaSituacaoIpi(const QString& material, const QString&, const QString& cfop) override
    {
        // The key joins the mapped material and the mapped CFOP, as in 4711/1102. If either is
        // still empty, an entry stored for both is not found.
        return Acha(ultimoIpi, material + QLatin1Char('/') + cfop);
    }

private:
    template <typename T>
    static std::optional<T> Acha(const std::map<QString, T>& mapa, const QString& chave)
    {
        const auto it = mapa.find(chave);
        // The optional is spelled out because nullopt and a bare T have no common type for the
        // conditional. An empty string stored in the map still counts as found.
        return it == mapa.end() ? std::nullopt : std::optional<T>(it->second);
    }
};

// Gives the same three rules whatever is asked. They are public members, so a test can replace one
// with {}, which the mapping takes as no rule found.
class RegrasDuplas : public RegrasImpostoEntrada {
public:
    // The ids 31, 32 and 33 differ so that a row shows which rule reached it. The ICMS rule brings
    // CFOP 1102 and situation 000, and its last value, 2, is the retained ST format.
    RegraICMS icms{31, "1102", "000", Decimal(12), Decimal(0), Decimal(2)};
    RegraIPI ipi{32, "049", Decimal(0)};
    RegraPISCOFINS pisCofins{33, "50", Decimal::Parse(u"1.65"), Decimal::Parse(u"7.6")};
    // Stays -1 until the ICMS rule is asked for, then holds the value of the latest request.
    int enquadramentoPedido = -1;
    bool Ativas() override { return true; }
    QDate Inicio() override { return QDate(2024, 1, 1); }
    RegraICMS ICMS(qint64, const QString&, const QString&, int, int enquadramento, qint64, const QDate&) override
    {
        enquadramentoPedido = enquadramento;
        return icms;
    }
    RegraIPI IPI(qint64, qint64, qint64, const QDate&) override { return ipi; }
    RegraPISCOFINS PISCOFINS(qint64, qint64, int, qint64, const QDate&) override { return pisCofins; }
};

// Completes the row in place from the code already in produtoPara, or throws for a code listed in
// bloqueados.
class MaterialDuplo : public ResolucaoMaterial {
public:
    QStringList bloqueados;
    void Completa(LinhaImportacao& linha) override
    {
        if (bloqueados.contains(linha.produtoPara)) {
            // The code is cleared before the throw, so the caller's row does not keep a blocked
            // material.
            linha.produtoPara.clear();
            throw platform::Exception(QStringLiteral("Material não existe ou está bloqueado!"));
        }
        linha.descricaoProdutoPara = QStringLiteral("MATERIAL ") + linha.produtoPara;
        linha.unidadeMaterial = linha.unidadeEstoque = QStringLiteral("KG");
    }
};

// By default it maps in the newer window with the rules off, for category 7, which is not a
// return, with a supplier in SP and the entry in MT on 2024-03-01. That date lies after the start
// of RegrasDuplas, so switching the rules on is enough for them to apply.
struct Mapeamento {
    MemoriaDupla memoria;
    RegrasDuplas regras;
    MaterialDuplo material;
    ContextoMapeamento contexto{VersaoImportacao::V3, {7, "COMPRA", false}, QDate(2024, 3, 1), false, 1, "MT",
                                "12345678000199", {55, 900, "FRIGORÍFICO", "SP", 2, 1, 2}};
    ResultadoMapeamento resultado;

    // Returns a reference into resultado, so the rows change with it; a test that needs a row
    // beyond the next reset copies it. If the mapping throws, nothing is returned and the rows
    // done so far are read from resultado.
    const std::vector<LinhaImportacao>& Mapeia(const QByteArray& bytes, const char* especie = "NFE")
    {
        MapeiaItens(VinculaDocumento(bytes, QString::fromLatin1(especie)), contexto, memoria, regras, material, resultado);
        return resultado.linhas;
    }
};

// The net value is 100 - 10 + 5 = 95, the base of the taxes below: IPI 10 % = 9.50, PIS 1.65 % =
// 1.57, COFINS 7.6 % = 7.22. The ICMS ST is 120 at 18 % less the own 11.40, so 10.20. PIS and
// COFINS have different situations (01 and 02), which shows which of them the mapping uses, and
// the IPI situation is a single digit.
const QByteArray kItem =
    "<det nItem=\"1\"><prod><cProd>AÇO-1</cProd><xProd>PEÇA DE CARNE</xProd><CFOP>5102</CFOP><uCom>CX</uCom>"
    "<qCom>2.0000</qCom><vUnCom>50.00</vUnCom><vProd>100.00</vProd><vDesc>10.00</vDesc><vOutro>5.00</vOutro>"
    "<vFrete>7.00</vFrete><xPed>2024/15</xPed></prod><imposto>"
    "<ICMS><ICMS10><orig>0</orig><CST>10</CST><vBC>95</vBC><pICMS>12</pICMS><vICMS>11.40</vICMS>"
    "<pRedBCST>5</pRedBCST><vBCST>120</vBCST><pICMSST>18</pICMSST><vICMSST>10.20</vICMSST></ICMS10></ICMS>"
    "<IPI><cEnq>999</cEnq><IPITrib><CST>2</CST><vBC>95</vBC><pIPI>10</pIPI><vIPI>9.50</vIPI></IPITrib></IPI>"
    "<PIS><PISAliq><CST>01</CST><vBC>95</vBC><pPIS>1.65</pPIS><vPIS>1.57</vPIS></PISAliq></PIS>"
    "<COFINS><COFINSAliq><CST>02</CST><vBC>95</vBC><pCOFINS>7.6</pCOFINS><vCOFINS>7.22</vCOFINS></COFINSAliq></COFINS>"
    "</imposto></det>";

}  // namespace

TEST(MapeiaItens, NFeItemFromMemoryAndDocument)
{
    Mapeamento m;
    m.memoria.materiais[QStringLiteral("AÇO-1")] = {QStringLiteral("4711"), 3};
    m.memoria.cfops[QStringLiteral("5102")] = QStringLiteral("1102");
    m.memoria.icms[QStringLiteral("010")] = QStringLiteral("090");
    m.memoria.ipi[QStringLiteral("002")] = QStringLiteral("049");
    // Found under 02, the COFINS situation, although the row shows the PIS situation 01 as
    // cofinsDe. The two empty rates mean that no company default was stored.
    m.memoria.pisCofins[QStringLiteral("02")] = {QStringLiteral("50"), {}, {}};
    const auto& linhas = m.Mapeia(NFe(kItem));
    ASSERT_EQ(linhas.size(), 1u);
    const LinhaImportacao& l = linhas[0];
    EXPECT_EQ(l.produtoDe, QStringLiteral("AÇO-1"));
    EXPECT_EQ(l.produtoDescricao, QStringLiteral("PEÇA DE CARNE"));
    EXPECT_EQ(l.produtoPara, QStringLiteral("4711"));
    EXPECT_EQ(l.descricaoProdutoPara, QStringLiteral("MATERIAL 4711"));
    EXPECT_EQ(l.cfopPara, QStringLiteral("1102"));
    // Origin 0 and CST 10 make the three-digit 010, which is also the key used in memory above.
    EXPECT_EQ(l.icmsDe, QStringLiteral("010"));
    EXPECT_EQ(l.icmsPara, QStringLiteral("090"));
    EXPECT_EQ(m.memoria.ipiPedidos, QStringList{QStringLiteral("002")}) << "IPI 2 is looked up as 002";
    EXPECT_EQ(l.ipiDe, QStringLiteral("2"));
    EXPECT_EQ(l.ipiPara, QStringLiteral("049"));
    EXPECT_EQ(l.cofinsDe, QStringLiteral("01")) << "the PIS situation is shown";
    EXPECT_EQ(l.cofinsPara, QStringLiteral("50"));
    EXPECT_EQ(l.aliquotaIcms, Decimal(12));
    EXPECT_EQ(l.valorIcmsSt, Decimal::Parse(u"10.20"));
    // The newer window fills the retained ST from the document's ST group: the amount from vICMSST
    // and the reduction from pRedBCST. Without a rule the format is 1.
    EXPECT_EQ(l.valorIcmsStRetido, Decimal::Parse(u"10.20"));
    EXPECT_EQ(l.aliquotaRedIcmsStRetido, Decimal(5));
    EXPECT_EQ(l.formatoIcmsStRetido, Decimal(1));
    EXPECT_EQ(l.valorIpi, Decimal::Parse(u"9.50"));
    EXPECT_EQ(l.produtoValorLiquido, Decimal::Parse(u"104.50")) << "100 - 10 + 5, plus the IPI";
    // The base is the row's net value with the IPI, not the 95 given as vBC in the document.
    EXPECT_EQ(l.baseCalculoPis, Decimal::Parse(u"104.50"));
    // The freight has its own field and is not part of the 104.50.
    EXPECT_EQ(l.valorFrete, Decimal(7));
    EXPECT_FALSE(l.idRegraIcms);
    // The purchase order comes from the item's xPed and is collected on the result, not on the
    // row.
    EXPECT_EQ(m.resultado.ordensCompra, QStringList{QStringLiteral("2024/15")});
    EXPECT_FALSE(m.resultado.mostraRegras);
}

// Memory holds other answers for CFOP (1949) and ICMS (090), so the expected 1102 and 000 can only
// come from the rules.
TEST(MapeiaItens, RulesWinOverMemoryAndKeepTheDocumentsNumbersOut)
{
    Mapeamento m;
    m.contexto.regrasAutomaticas = true;
    m.contexto.categoria.devolucao = true;
    m.memoria.cfops[QStringLiteral("5102")] = QStringLiteral("1949");
    m.memoria.icms[QStringLiteral("010")] = QStringLiteral("090");
    const LinhaImportacao l = m.Mapeia(NFe(kItem)).at(0);
    EXPECT_EQ(l.cfopPara, QStringLiteral("1102"));
    EXPECT_EQ(l.icmsPara, QStringLiteral("000"));
    EXPECT_EQ(l.ipiPara, QStringLiteral("049"));
    EXPECT_EQ(l.cofinsPara, QStringLiteral("50"));
    EXPECT_EQ(l.aliquotaCofins, Decimal::Parse(u"7.6"));
    EXPECT_EQ(l.idRegraIcms, Decimal(31));
    EXPECT_EQ(l.formatoIcmsStRetido, Decimal(2));
    // With the rules on, the document's base and amounts are left empty instead of zero, so they
    // cannot pass for figures worked out from the rule.
    EXPECT_FALSE(l.baseCalculoIcms);
    EXPECT_FALSE(l.valorIpi);
    EXPECT_FALSE(l.valorPis);
    EXPECT_EQ(l.valorIcmsStRetido, Decimal::Parse(u"10.20")) << "the retained ST still comes from the document";
    // With no IPI amount on the row, the net value stays 100 - 10 + 5 = 95, against 104.50 when
    // the rules are off.
    EXPECT_EQ(l.produtoValorLiquido, Decimal(95));
    EXPECT_EQ(m.regras.enquadramentoPedido, 1) << "a return is framed as the customer";
    EXPECT_TRUE(m.resultado.mostraRegras);
}

TEST(MapeiaItens, AMissingRuleStopsTheMappingAndKeepsTheRowsBefore)
{
    Mapeamento m;
    m.contexto.regrasAutomaticas = true;
    int chamadas = 0;
    struct RegrasQueAcabam : RegrasDuplas {
        // A pointer, because a local class cannot use the automatic variables of the function
        // around it. It must be set before the mapping starts.
        int* chamadas;
        RegraICMS ICMS(qint64 a, const QString& b, const QString& c, int d, int e, qint64 f, const QDate& g) override
        {
            // The ICMS rule is asked for once per item here, so item 1 gets a rule and item 2 gets
            // the empty one that stands for none found.
            return ++*chamadas == 1 ? RegrasDuplas::ICMS(a, b, c, d, e, f, g) : RegraICMS{};
        }
    } regras;
    regras.chamadas = &chamadas;
    ResultadoMapeamento resultado;
    QByteArray dois = kItem;
    // replace changes the array it is called on, so it works on a copy of kItem.
    dois += QByteArray(kItem).replace("nItem=\"1\"", "nItem=\"2\"");
    try {
        // Called directly, since Mapeia would pass the RegrasDuplas held in m and not the one that
        // runs out.
        MapeiaItens(VinculaDocumento(NFe(dois), QStringLiteral("NFE")), m.contexto, m.memoria, regras, m.material, resultado);
        FAIL() << "no error";
    } catch (const platform::Exception& e) {
        const QString CR = QStringLiteral("\r");
        // The lines are parted by a bare carriage return with no line feed. No material was
        // learned, so the code before the dash is empty and two spaces remain after "Produto:".
        // The date is written day first: 2024-03-01 becomes 01/03/2024.
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: ") + CR
                                   + QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: ")
                                   + CR + QStringLiteral(" Produto:  - PEÇA DE CARNE") + CR
                                   + QStringLiteral(" Categoria: 7 - COMPRA") + CR + QStringLiteral(" UF Origem: SP") + CR
                                   + QStringLiteral(" UF Destino: MT") + CR + QStringLiteral(" Natureza: 2") + CR
                                   + QStringLiteral(" Enquadramento: Simples Nacional") + CR
                                   + QStringLiteral(" Data Entrada: 01/03/2024"));
    }
    // The row of item 1 was added before the error and stays; the failing item adds none.
    ASSERT_EQ(resultado.linhas.size(), 1u);
    EXPECT_EQ(resultado.linhas[0].idItem, 1);
}

// The exception from Completa reaches the caller with its message unchanged, and the row is not
// added, because the material is completed before the row joins the result.
TEST(MapeiaItens, ABlockedMaterialStopsTheMapping)
{
    Mapeamento m;
    m.memoria.materiais[QStringLiteral("AÇO-1")] = {QStringLiteral("13"), 0};
    m.material.bloqueados << QStringLiteral("13");
    try {
        m.Mapeia(NFe(kItem));
        FAIL();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Material não existe ou está bloqueado!"));
    }
    EXPECT_TRUE(m.resultado.linhas.empty());
}

TEST(MapeiaItens, NoIpiGroupTakesTheLastEntryOfTheLearnedMaterial)
{
    // Cuts from the start of <IPI> to the end of </IPI>; the 6 is the length of the closing tag,
    // without which the tag would stay and break the XML.
    const QByteArray semIpi = QByteArray(kItem).replace(QByteArray(kItem).mid(kItem.indexOf("<IPI>"), kItem.indexOf("</IPI>") + 6 - kItem.indexOf("<IPI>")), "");
    Mapeamento m;
    m.memoria.cfops[QStringLiteral("5102")] = QStringLiteral("1102");
    m.memoria.ultimoIpi[QStringLiteral("4711/1102")] = QStringLiteral("03");
    // The CFOP is mapped to 1102 but the material is empty, so the entry under 4711/1102 is not
    // reached.
    EXPECT_EQ(m.Mapeia(NFe(semIpi)).at(0).ipiPara, QString()) << "without a learned material";
    m.memoria.materiais[QStringLiteral("AÇO-1")] = {QStringLiteral("4711"), 0};
    // Drops the row of the first mapping, so that at(0) is the row made with the learned material.
    m.resultado = {};
    EXPECT_EQ(m.Mapeia(NFe(semIpi)).at(0).ipiPara, QStringLiteral("03"));
}

TEST(MapeiaItens, CompanyDefaultPisCofinsRates)
{
    Mapeamento m;
    // A zero rate counts as no default: PIS takes the stored 1.65, while COFINS falls back to the
    // 7.6 of the document.
    m.memoria.pisCofins[QStringLiteral("02")] = {QStringLiteral("50"), Decimal::Parse(u"1.65"), Decimal(0)};
    const LinhaImportacao l = m.Mapeia(NFe(kItem)).at(0);
    EXPECT_EQ(l.aliquotaPis, Decimal::Parse(u"1.65"));
    EXPECT_EQ(l.valorPis, Decimal::Parse(u"1.57")) << "1.65 % of 95";
    EXPECT_EQ(l.aliquotaCofins, Decimal::Parse(u"7.6")) << "no default: the document's";
    EXPECT_TRUE(m.resultado.permiteAlterarAliquotaPisCofins);
}

namespace {

// The two components, 700 and 300, add up to the total of 1000. The total and the parts therefore
// tell the one-row window from the one that makes a row per component.
const QByteArray kCTe =
    "<ide><CFOP>6353</CFOP><nCT>4</nCT></ide><emit><CNPJ>12345678000199</CNPJ></emit>"
    "<vPrest><vTPrest>1000.00</vTPrest><Comp><xNome>FRETE VALOR</xNome><vComp>700.00</vComp></Comp>"
    "<Comp><xNome>PEDÁGIO</xNome><vComp>300.00</vComp></Comp></vPrest>"
    "<imp><ICMS><ICMS00><CST>00</CST><vBC>1000.00</vBC><pICMS>12.00</pICMS><vICMS>120.00</vICMS></ICMS00></ICMS></imp>";

}  // namespace

// The newer window makes one row named FRETE with the total and quantity 1; the older one makes a
// row per component under the component's own name. The second component has idItem 1, whereas in
// an NF-e that is the number of the first item.
TEST(MapeiaItens, CTeRowsByWindow)
{
    Mapeamento v3;
    const auto& uma = v3.Mapeia(CTe(kCTe), "CTE");
    ASSERT_EQ(uma.size(), 1u);
    EXPECT_EQ(uma[0].produtoDescricao, QStringLiteral("FRETE"));
    EXPECT_EQ(uma[0].produtoValor, Decimal(1000));
    EXPECT_EQ(uma[0].produtoQtde, Decimal(1));

    Mapeamento v2;
    v2.contexto.versao = VersaoImportacao::V2;
    const auto& duas = v2.Mapeia(CTe(kCTe), "CTE");
    ASSERT_EQ(duas.size(), 2u);
    EXPECT_EQ(duas[1].produtoDescricao, QStringLiteral("PEDÁGIO"));
    EXPECT_EQ(duas[1].produtoValor, Decimal(300));
    EXPECT_EQ(duas[1].idItem, 1);
}

TEST(MapeiaItens, CTeWithoutParameterAndWithoutRules)
{
    Mapeamento m;
    // The key has two digits because the ICMS of a CT-e carries no origin.
    m.memoria.icms[QStringLiteral("00")] = QStringLiteral("090");
    const LinhaImportacao l = m.Mapeia(CTe(kCTe), "CTE").at(0);
    EXPECT_EQ(l.ipiDe, QString()) << "a CT-e has no IPI group";
    // The empty situation is filled up to three digits for the lookup, while the row goes on
    // showing it as empty.
    EXPECT_EQ(m.memoria.ipiPedidos, QStringList{QStringLiteral("000")});
    EXPECT_EQ(l.aliquotaIpi, Decimal(0));
    // One comparison for two fields: the joined text is empty only if both are.
    EXPECT_EQ(l.cofinsDe + l.cofinsPara, QString());
    EXPECT_EQ(l.aliquotaPis, Decimal(0));
    EXPECT_EQ(l.valorCofins, Decimal(0));
    EXPECT_EQ(l.icmsPara, QStringLiteral("090"));
    EXPECT_EQ(l.aliquotaIcms, Decimal(12));
    EXPECT_EQ(l.produtoPara, QString());
    EXPECT_FALSE(l.valorIcmsStRetido);
}

// A CT-e without a parameter has no IPI: the newer window leaves its IPI DE
// empty and takes the IPI learned for the empty situation ("000"); the older
// one gives it 053 and takes what was learned for 053. With the rules in
// force the IPI DE is the same, the rule deciding the PARA.
TEST(MapeiaItens, CTeWithoutParameterLooksItsIpiUpByWindow)
{
    const struct {
        VersaoImportacao versao;
        bool regras;
        const char* ipiDe;
        const char* pedido;
        const char* ipiPara;
    } casos[] = {
        {VersaoImportacao::V3, false, "", "000", "002"},
        {VersaoImportacao::V2, false, "053", "053", "050"},
        {VersaoImportacao::V3, true, "", "000", "049"},
        {VersaoImportacao::V2, true, "053", "053", "049"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.versao == VersaoImportacao::V3 ? "newer" : "older")
                     + (caso.regras ? " window, rules on" : " window, rules off"));
        Mapeamento m;
        m.contexto.versao = caso.versao;
        m.contexto.regrasAutomaticas = caso.regras;
        m.memoria.ipi[QStringLiteral("000")] = QStringLiteral("002");
        // Both keys have an answer, and the answers differ, so ipiPara also shows which key was
        // used. With the rules on, memory is still asked but the rule's 049 wins.
        m.memoria.ipi[QStringLiteral("053")] = QStringLiteral("050");
        const LinhaImportacao l = m.Mapeia(CTe(kCTe), "CTE").at(0);
        EXPECT_EQ(l.ipiDe, QString::fromLatin1(caso.ipiDe));
        // Without this the loop below would pass when nothing was looked up at all.
        ASSERT_FALSE(m.memoria.ipiPedidos.isEmpty());
        for (const QString& pedido : m.memoria.ipiPedidos)
            EXPECT_EQ(pedido, QString::fromLatin1(caso.pedido)) << "the older window asks once per component";
        EXPECT_EQ(l.ipiPara, QString::fromLatin1(caso.ipiPara));
        EXPECT_EQ(l.aliquotaIpi, Decimal(0));
    }
}

TEST(MapeiaItens, CTeParameterGivesMaterialAndTaxesButIcmsMemoryWins)
{
    Mapeamento m;
    ParametroCTe p;
    p.materialDescricao = QStringLiteral("Frete");
    p.codigoMaterial = QStringLiteral("900");
    p.unidadeMedida = QStringLiteral("UN");
    p.cstIcms = QStringLiteral("020");
    p.cstIpi = QStringLiteral("03");
    p.cstPisCofins = QStringLiteral("70");
    p.aliquotaIcms = Decimal(7);
    // The newer window asks for its single row by the name FRETE, in upper case, while
    // materialDescricao keeps its own spelling and reaches the row unchanged.
    m.memoria.parametros[QStringLiteral("FRETE")] = p;
    const LinhaImportacao semMemoria = m.Mapeia(CTe(kCTe), "CTE").at(0);
    EXPECT_EQ(semMemoria.produtoPara, QStringLiteral("900"));
    EXPECT_EQ(semMemoria.descricaoProdutoPara, QStringLiteral("Frete")) << "the name as stored";
    EXPECT_EQ(semMemoria.icmsPara, QStringLiteral("020"));
    EXPECT_EQ(semMemoria.ipiPara, QStringLiteral("03"));
    EXPECT_EQ(semMemoria.cofinsPara, QStringLiteral("70"));
    // The parameter's rate of 7 takes precedence over the 12 in the document.
    EXPECT_EQ(semMemoria.aliquotaIcms, Decimal(7));

    // The ICMS situation is the one value here where memory beats the parameter: 090 replaces 020
    // once it has been learned for 00.
    m.memoria.icms[QStringLiteral("00")] = QStringLiteral("090");
    m.resultado = {};
    EXPECT_EQ(m.Mapeia(CTe(kCTe), "CTE").at(0).icmsPara, QStringLiteral("090"));
}

// Category code 0 means none was chosen; the mapping then returns without rows and without an
// error.
TEST(MapeiaItens, NothingWithoutACategory)
{
    Mapeamento m;
    m.contexto.categoria.codigo = 0;
    EXPECT_TRUE(m.Mapeia(NFe(kItem)).empty());
}

TEST(MapeiaItens, RealSampleMapsEveryItem)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    Mapeamento m;
    const auto& linhas = m.Mapeia(Amostra(kNFeEmitenteCpf));
    ASSERT_EQ(linhas.size(), 6u);
    // Only the last two digits, the CST, are compared, so the origin digit in front may vary
    // between items.
    for (const LinhaImportacao& l : linhas)
        EXPECT_EQ(l.icmsDe.right(2), QStringLiteral("00"));
}

// The supplier's exit digits 5, 6 and 7 become the entry digits 1, 2 and 3. A code that is already
// an entry, or an empty one, gives no digit.
TEST(DigitoCfopEntradaNFe, FollowsTheSuppliersFirstDigit)
{
    EXPECT_EQ(DigitoCfopEntradaNFe(QStringLiteral("5102")), 1);
    EXPECT_EQ(DigitoCfopEntradaNFe(QStringLiteral("6102")), 2);
    EXPECT_EQ(DigitoCfopEntradaNFe(QStringLiteral("7102")), 3);
    EXPECT_EQ(DigitoCfopEntradaNFe(QStringLiteral("1102")), std::nullopt);
    EXPECT_EQ(DigitoCfopEntradaNFe(QString()), std::nullopt);
}

// The start day itself counts: 2024-01-01 is in force and the day before is not. Ativas is true in
// this double, so the date alone decides.
TEST(RegrasEmVigor, FromTheirStartDate)
{
    RegrasDuplas regras;
    EXPECT_TRUE(RegrasEmVigor(regras, QDate(2024, 1, 1)));
    EXPECT_FALSE(RegrasEmVigor(regras, QDate(2023, 12, 31)));
}

TEST(DigitoCfopEntradaCTe, FollowsTheStatesOfTheFreight)
{
    struct Caso {
        const char* origem;
        const char* destino;
        bool excecao;
        std::optional<int> digito;
    };
    // Origin EX, abroad, gives 3, different states give 2 and the same state gives 1. The
    // exception flag takes the digit away for MT to MT, but SP to MT keeps its 2.
    for (const Caso& c : {Caso{"SP", "MT", false, 2}, Caso{"EX", "MT", false, 3}, Caso{"MT", "MT", false, 1},
                          Caso{"MT", "MT", true, std::nullopt}, Caso{"SP", "MT", true, 2}}) {
        EXPECT_EQ(DigitoCfopEntradaCTe(QString::fromLatin1(c.origem), QString::fromLatin1(c.destino), c.excecao), c.digito)
            << c.origem << " " << c.destino << " " << c.excecao;
    }
}

namespace {

// Has no IPI group as it stands; the test below inserts one for its first mapping. There is no
// discount or other charge, so the net value before IPI is exactly 100.
const QByteArray kItemComIpi =
    "<det nItem=\"1\"><prod><cProd>AÇO-1</cProd><xProd>PEÇA</xProd><CFOP>5102</CFOP><uCom>CX</uCom>"
    "<qCom>1</qCom><vUnCom>100.00</vUnCom><vProd>100.00</vProd></prod><imposto>"
    "<ICMS><ICMS10><orig>0</orig><CST>10</CST><vBC>100</vBC><pICMS>12</pICMS><vICMS>12.00</vICMS>"
    "<vBCST>120</vBCST><pICMSST>18</pICMSST><vICMSST>9.60</vICMSST></ICMS10></ICMS>"
    "<PIS><PISAliq><CST>01</CST><vBC>100</vBC><pPIS>1.65</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>"
    "<COFINS><COFINSAliq><CST>02</CST><vBC>100</vBC><pCOFINS>7.6</pCOFINS><vCOFINS>7.60</vCOFINS></COFINSAliq></COFINS>"
    "</imposto></det>";

}  // namespace

// The older window takes the document's figures as they stand; the newer one
// adds the IPI, keeps the retained ST and applies the company's defaults.
TEST(MapeiaItens, EachWindowHasItsOwnNFeRules)
{
    // The closing tag occurs once, since the inner group ends in </ICMS10> and the amount in
    // </vICMS>, so the IPI goes in once, after the whole ICMS group.
    const QByteArray comIpi = QByteArray(kItemComIpi).replace(
        "</ICMS>", "</ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100</vBC><pIPI>5</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>");
    const QByteArray semIpi = kItemComIpi;
    struct Caso {
        VersaoImportacao versao;
        Decimal liquido, basePis, aliquotaPis;
        bool retido;
        QString ipiSemGrupo;
    };
    // Older window: net 100, the document's PIS rate of 1.65, no retained ST and no use of the
    // last IPI entry. Newer window: 100 + 5 = 105 as net value and PIS base, the default rate of
    // 2, retained ST, and 03 from the last entry.
    const Caso casos[] = {
        {VersaoImportacao::V2, Decimal::Parse(u"100.00"), Decimal(100), Decimal::Parse(u"1.65"), false, QString()},
        {VersaoImportacao::V3, Decimal::Parse(u"105.00"), Decimal(105), Decimal(2), true, QStringLiteral("03")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao == VersaoImportacao::V2 ? "older window" : "newer window");
        Mapeamento m;
        m.contexto.versao = c.versao;
        m.memoria.materiais[QStringLiteral("AÇO-1")] = {QStringLiteral("4711"), 0};
        m.memoria.cfops[QStringLiteral("5102")] = QStringLiteral("1102");
        m.memoria.ultimoIpi[QStringLiteral("4711/1102")] = QStringLiteral("03");
        m.memoria.pisCofins[QStringLiteral("02")] = {QStringLiteral("50"), Decimal(2), Decimal(0)};
        const LinhaImportacao l = m.Mapeia(NFe(comIpi)).at(0);
        EXPECT_EQ(l.produtoValorLiquido, c.liquido);
        EXPECT_EQ(l.valorIpi, Decimal(5));
        // An empty base is compared as zero, so a missing value shows up as a failed comparison.
        EXPECT_EQ(l.baseCalculoPis.value_or(Decimal()), c.basePis);
        EXPECT_EQ(l.aliquotaPis, c.aliquotaPis);
        EXPECT_EQ(l.valorIcmsStRetido.has_value(), c.retido);
        EXPECT_EQ(l.formatoIcmsStRetido.has_value(), c.retido);

        m.resultado = {};
        EXPECT_EQ(m.Mapeia(NFe(semIpi)).at(0).ipiPara, c.ipiSemGrupo) << "the last entry's IPI situation";
    }
}

TEST(MapeiaItens, TheOlderWindowMapsOnPastAMissingRuleAndKeepsWhatItMissed)
{
    Mapeamento m;
    m.contexto.versao = VersaoImportacao::V2;
    m.contexto.regrasAutomaticas = true;
    // The empty rule stands for no IPI rule found, while ICMS and PIS/COFINS still have theirs.
    m.regras.ipi = {};
    QByteArray dois = kItem;
    dois += QByteArray(kItem).replace("nItem=\"1\"", "nItem=\"2\"");
    const auto& linhas = m.Mapeia(NFe(dois));
    ASSERT_EQ(linhas.size(), 2u) << "every item is mapped";
    EXPECT_EQ(linhas[1].icmsPara, QStringLiteral("000")) << "the rules found still apply";
    EXPECT_EQ(linhas[1].cofinsPara, QStringLiteral("50"));
    EXPECT_EQ(linhas[1].ipiPara, QString());
    // One failure per item, as each of the two lacks only its IPI rule.
    ASSERT_EQ(m.resultado.falhasRegras.size(), 2u);
    const QString CR = QStringLiteral("\r");
    // Only the start is compared, because the product's details follow it.
    EXPECT_TRUE(m.resultado.falhasRegras[0].aviso.startsWith(
        QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: ") + CR));
    EXPECT_EQ(m.resultado.falhasRegras[0].erro,
              QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de IPI: ") + CR + QStringLiteral("Operação abortada."));

    Mapeamento nova;  // the newer window stops at the first
    nova.contexto.regrasAutomaticas = true;
    nova.regras.ipi = {};
    EXPECT_THROW(nova.Mapeia(NFe(dois)), platform::Exception);
    // In the newer window the exception is the only report; the failure is not listed as well.
    EXPECT_TRUE(nova.resultado.falhasRegras.empty());
}

TEST(MapeiaItens, ARememberedCTeComponentKeepsItsUnitInTheOlderWindow)
{
    for (const auto versao : {VersaoImportacao::V2, VersaoImportacao::V3}) {
        SCOPED_TRACE(versao == VersaoImportacao::V2 ? "older window" : "newer window");
        Mapeamento m;
        m.contexto.versao = versao;
        ParametroCTe p;
        p.materialDescricao = QStringLiteral("FRETE VALOR");
        p.codigoMaterial = QStringLiteral("900");
        p.unidadeMedida = QStringLiteral("UN");
        m.memoria.parametros[QStringLiteral("FRETE VALOR")] = p;
        // Stored under both names, because the older window asks by component (FRETE VALOR) and
        // the newer one by its single row (FRETE).
        m.memoria.parametros[QStringLiteral("FRETE")] = p;
        const LinhaImportacao l = m.Mapeia(CTe(kCTe), "CTE").at(0);
        EXPECT_EQ(l.produtoPara, QStringLiteral("900"));
        // Material and parameter are found in both windows, yet the newer one leaves the unit of
        // the row empty.
        EXPECT_EQ(l.unidadeMedida, versao == VersaoImportacao::V2 ? QStringLiteral("UN") : QString());
    }
}

TEST(MapeiaItens, TheOlderWindowsIcmsRuleGivesNoRetainedFormatNorACTeReduction)
{
    for (const auto versao : {VersaoImportacao::V2, VersaoImportacao::V3}) {
        const bool antiga = versao == VersaoImportacao::V2;
        SCOPED_TRACE(antiga ? "older window" : "newer window");
        Mapeamento nfe;
        nfe.contexto.versao = versao;
        nfe.contexto.regrasAutomaticas = true;
        const LinhaImportacao item = nfe.Mapeia(NFe(kItem)).at(0);
        // The rule offers format 2 in both windows, but only the newer one puts it on the row.
        EXPECT_EQ(item.formatoIcmsStRetido.has_value(), !antiga);
        EXPECT_EQ(item.reducaoIcms, Decimal(0));

        Mapeamento cte;
        cte.contexto.versao = versao;
        cte.contexto.regrasAutomaticas = true;
        const LinhaImportacao frete = cte.Mapeia(CTe(kCTe), "CTE").at(0);
        EXPECT_EQ(frete.icmsPara, QStringLiteral("000"));
        // The rule's reduction is 0 and this CT-e states none, so has_value is what tells a
        // reduction of zero from one that was not filled in. For the NF-e above, both windows fill
        // in the 0.
        EXPECT_EQ(frete.reducaoIcms.has_value(), !antiga);
    }
}
