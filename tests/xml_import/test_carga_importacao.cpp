/*
 * Loads NF-e and CT-e documents, nearly all built in memory, and checks the supplier, titles and
 * referenced documents that CarregaDocumento derives from them. No database or window takes part:
 * one double answers the data queries and another answers the questions about advances. A test
 * fills in the doubles through Cenario, runs Carrega, and then reads both the result and what the
 * doubles recorded. The NF-e tests centre on duplicates and advances, the CT-e tests on carrier
 * parcels, invoices and referenced keys, and several cases are repeated with V2 because the older
 * window follows other rules.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Exceptions.h"
#include "src/xml_import/CargaImportacao.h"
#include "tests/xml_import/AmostrasXml.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

// Implements both data interfaces, so one object can be passed for the two source parameters of
// CarregaDocumento. Its answers are public fields that a test sets before loading; advances and
// parcels are returned whatever the arguments, while invoices are looked up by key.
class FonteDupla : public FonteDadosCarga, public FonteTitulosCarga {
public:
    std::optional<FornecedorImportacao> fornecedor = FornecedorImportacao{55, 900, "FRIGORÍFICO AÇO", "SP", 2, 0, 0};
    std::vector<TituloAdiantamento> adiantamentos;
    std::vector<ParcelaTransportadora> parcelas;
    std::map<QString, DocumentoEncontrado> notas;
    QString cnpjPedido;
    // Starts at a value no test passes as a supplier code, so a query that was not made can be
    // told from one made with 0.
    qint64 codigoPedido = -1;

    std::optional<FornecedorImportacao> Fornecedor(qint64 codigo, const QString& cnpj) override
    {
        codigoPedido = codigo;
        cnpjPedido = cnpj;
        return fornecedor;
    }
    QString UfEmpresa(qint64) override { return QStringLiteral("MT"); }
    std::vector<TituloAdiantamento> AdiantamentosAbertos(const QString&, qint64) override { return adiantamentos; }
    std::vector<ParcelaTransportadora> ParcelasTransportadora(qint64, qint64) override { return parcelas; }
    std::optional<DocumentoEncontrado> NotaEntradaPorChave(const QString& chave, qint64) override
    {
        const auto it = notas.find(chave);
        return it == notas.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<DocumentoEncontrado> NotaFiscalPorChave(const QString& chave, qint64 empresa) override
    {
        // Both invoice lookups share the same map, so these tests do not tell which of them found
        // a key.
        return NotaEntradaPorChave(chave, empresa);
    }
};

// Stands in for the user. Both methods raise perguntas, so a count of 0 proves that nothing was
// asked at all, neither the yes/no question nor the choice among several advances.
class EscolhaDupla : public EscolhaAdiantamentos {
public:
    bool resposta = true;
    int perguntas = 0;
    std::vector<TituloAdiantamento> escolhidos;
    bool AdicionaAdiantamento() override
    {
        ++perguntas;
        return resposta;
    }
    std::vector<TituloAdiantamento> Escolhe(const std::vector<TituloAdiantamento>&, const Decimal&) override
    {
        ++perguntas;
        return escolhidos;
    }
};

// Builds the inside of a NF-e with its total and one dup per value, numbered 001, 002 and so on;
// the fixed "00" keeps three digits up to nine values. The total is independent of the values, so
// a test has to pass amounts that agree. An empty list gives a cobr without duplicates.
QByteArray Duplicatas(const QByteArray& total, std::initializer_list<const char*> valores)
{
    QByteArray dups;
    int n = 1;
    for (const char* valor : valores)
        dups += "<dup><nDup>00" + QByteArray::number(n++) + "</nDup><dVenc>2024-02-10</dVenc><vDup>" + valor + "</vDup></dup>";
    return "<ide><nNF>10</nNF><dhEmi>2024-01-10T08:00:00-03:00</dhEmi></ide><emit><CNPJ>12345678000199</CNPJ></emit>"
           "<total><ICMSTot><vNF>" + total + "</vNF></ICMSTot></total><cobr>" + dups + "</cobr>";
}

std::vector<std::optional<Decimal>> Valores(const ImportacaoCarregada& carga)
{
    std::vector<std::optional<Decimal>> valores;
    for (const TituloImportacao& t : carga.titulos)
        valores.push_back(t.valor);
    return valores;
}

// Returns an optional because a title's valor is one: a title may have no value, and that must
// stay distinct from zero.
std::optional<Decimal> D(const char* texto)
{
    return Decimal::Parse(QString::fromLatin1(texto));
}

// One load with its doubles and parameters. The defaults are the newer window, a known supplier,
// no advances and no parcels; a test changes what it needs before calling Carrega. The doubles
// live on between calls, so perguntas adds up over repeated loads.
struct Cenario {
    FonteDupla fonte;
    EscolhaDupla escolha;
    ParametrosCarga parametros{VersaoImportacao::V3, 1, 0, 7};

    ImportacaoCarregada Carrega(const QByteArray& bytes, const char* especie = "NFE")
    {
        return CarregaDocumento(VinculaDocumento(bytes, QString::fromLatin1(especie)), parametros, fonte, fonte, escolha);
    }
};

}  // namespace

TEST(CarregaDocumento, DuplicatesWithoutAdvance)
{
    Cenario c;
    const ImportacaoCarregada carga = c.Carrega(NFe(Duplicatas("600.00", {"300.00", "300.00"})));
    // The supplier is searched by the digits of the issuer's CNPJ as written in the document.
    EXPECT_EQ(c.fonte.cnpjPedido, QStringLiteral("12345678000199"));
    EXPECT_EQ(carga.fornecedor.codigoFornecedor, 55);
    EXPECT_EQ(carga.ufDestinatario, QStringLiteral("MT"));
    ASSERT_EQ(carga.titulos.size(), 2u);
    EXPECT_EQ(carga.titulos[0].numeroDuplicata, QStringLiteral("001"));
    EXPECT_EQ(carga.titulos[0].dataVencimento, QDate(2024, 2, 10));
    EXPECT_EQ(carga.titulos[0].razaoSocial, QStringLiteral("FRIGORÍFICO AÇO"));
    EXPECT_EQ(carga.titulos[1].sequencial, 2);
    // With no open advance there is nothing to offer, so the user must not be disturbed.
    EXPECT_EQ(c.escolha.perguntas, 0);
}

// The advance becomes the first title, limited to the invoice total, and is then consumed by the
// duplicates from the first on. With 450 against three of 300, the first drops to 0 and stays
// listed, the second takes the remaining 150 and the third keeps its 300. When 500 meets an
// invoice of 300, the advance row is 300 and no duplicate row follows.
TEST(CarregaDocumento, AnAdvanceIsTakenOnceOffTheDuplicatesInOrder)
{
    struct Caso {
        const char* nome;
        QByteArray total;
        // The arrays behind these lists live as long as casos because its rows are initialised in
        // place with braces. A list kept beyond the table would dangle.
        std::initializer_list<const char*> dups;
        const char* aberto;
        std::vector<std::optional<Decimal>> esperado;  // the advance row first
    };
    const Caso casos[] = {
        {"advance above the invoice", "300.00", {"300.00"}, "500.00", {D("300")}},
        {"three duplicates", "900.00", {"300.00", "300.00", "300.00"}, "100.00", {D("100"), D("200"), D("300"), D("300")}},
        {"advance over two duplicates", "900.00", {"300.00", "300.00", "300.00"}, "450.00", {D("450"), D("0"), D("150"), D("300")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Cenario c;
        c.fonte.adiantamentos = {{4242, "ADT-1", QDate(2024, 1, 5), Decimal::Parse(QString::fromLatin1(caso.aberto)), 1}};
        const ImportacaoCarregada carga = c.Carrega(NFe(Duplicatas(caso.total, caso.dups)));
        EXPECT_EQ(Valores(carga), caso.esperado);
        EXPECT_EQ(carga.titulos.front().adiantamento, 1);
        // An advance row carries the identifier of the advance it came from, not a position in the
        // list.
        EXPECT_EQ(carga.titulos.front().sequencial, 4242);
        EXPECT_EQ(carga.titulos.front().AdiantamentoDescricao(), QStringLiteral("Adiantamento"));
        if (carga.titulos.size() > 1)
            EXPECT_EQ(carga.titulos[1].sequencial, 1) << "the counter is not moved by the advance";
    }
}

TEST(CarregaDocumento, AdvanceOffers)
{
    // A refused offer leaves the duplicates untouched.
    Cenario declinado;
    declinado.escolha.resposta = false;
    declinado.fonte.adiantamentos = {{1, "A", {}, Decimal(100), 0}};
    EXPECT_EQ(Valores(declinado.Carrega(NFe(Duplicatas("300", {"300"})))), (std::vector{D("300")}));

    // With two advances open, the one picked through Escolhe is used: 50 comes off the 300 and
    // leaves 250, and the other advance is not touched.
    Cenario varios;
    varios.fonte.adiantamentos = {{1, "A", {}, Decimal(100), 0}, {2, "B", {}, Decimal(50), 0}};
    varios.escolha.escolhidos = {{2, "B", {}, Decimal(50), 0}};
    EXPECT_EQ(Valores(varios.Carrega(NFe(Duplicatas("300", {"300"})))), (std::vector{D("50"), D("250")}));

    // The older window ignores open advances without asking, and leaves the recipient's state
    // empty where the newer one fills it from the company.
    Cenario antiga;
    antiga.parametros.versao = VersaoImportacao::V2;
    antiga.fonte.adiantamentos = {{1, "A", {}, Decimal(100), 0}};
    EXPECT_EQ(Valores(antiga.Carrega(NFe(Duplicatas("300", {"300"})))), (std::vector{D("300")}));
    EXPECT_EQ(antiga.escolha.perguntas, 0);
    EXPECT_EQ(antiga.Carrega(NFe(Duplicatas("300", {}))).ufDestinatario, QString());
}

// A supplier that cannot be found ends the load with an exception instead of a partial result. The
// code given in the parameters must have reached the query before that.
TEST(CarregaDocumento, UnknownIssuerStopsTheLoad)
{
    Cenario c;
    c.fonte.fornecedor.reset();
    c.parametros.codigoFornecedor = 31;
    try {
        c.Carrega(NFe(Duplicatas("1", {})));
        FAIL();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Entidade não cadastrada"));
    }
    EXPECT_EQ(c.fonte.codigoPedido, 31);
}

namespace {

// A CT-e worth 1000.00 with components of 800.00 and 200.00, issued on 2024-03-01. The three
// amounts differ so that a title's value reveals where it was taken from; extra goes after vPrest.
QByteArray CTeCobrado(const QByteArray& extra)
{
    return CTe("<ide><nCT>77</nCT><dhEmi>2024-03-01T10:00:00-03:00</dhEmi></ide><emit><CNPJ>1</CNPJ></emit>"
               "<vPrest><vTPrest>1000.00</vTPrest><vRec>1000.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>800.00</vComp></Comp>"
               "<Comp><xNome>PEDÁGIO</xNome><vComp>200.00</vComp></Comp></vPrest>"
               + extra);
}

}  // namespace

// Parcels of 30, 30 and 40 percent split 1000.00 into 300, 300 and 400. Criterion S approves the
// first title and T approves none, with the same values in both. Titles made from the carrier's
// rule are not editable.
TEST(CarregaDocumento, CarrierRuleSplitsTheFreight)
{
    struct Caso {
        const char* criterio;
        std::vector<std::optional<Decimal>> valores;
        std::vector<int> aprovados;
    };
    for (const Caso& caso : {Caso{"S", {D("300"), D("300"), D("400")}, {1, 0, 0}},
                             Caso{"T", {D("300"), D("300"), D("400")}, {0, 0, 0}}}) {
        SCOPED_TRACE(caso.criterio);
        Cenario c;
        const QString criterio = QString::fromLatin1(caso.criterio);
        c.fonte.parcelas = {{true, 1, Decimal(30), 30, criterio, 3, {}},
                            {true, 2, Decimal(30), 60, criterio, 3, {}},
                            {true, 3, Decimal(40), 90, criterio, 3, {}}};
        const ImportacaoCarregada carga = c.Carrega(CTeCobrado({}), "CTE");
        EXPECT_EQ(Valores(carga), caso.valores);
        std::vector<int> aprovados;
        for (const auto& t : carga.titulos)
            aprovados.push_back(t.aprovado);
        EXPECT_EQ(aprovados, caso.aprovados);
        // Due dates count from the issue date: 1 March plus 90 days is 30 May.
        EXPECT_EQ(carga.titulos[2].dataVencimento, QDate(2024, 5, 30));
        EXPECT_EQ(carga.titulos[0].numeroDuplicata, QStringLiteral("77"));
        EXPECT_FALSE(carga.titulosEditaveis);
    }
}

// A parcel of 0 percent is left out and does not use up a number, so the second parcel becomes
// title 1 with the full 1000.
TEST(CarregaDocumento, ParcelOfNothingAddsNoTitle)
{
    Cenario c;
    c.fonte.parcelas = {{true, 1, Decimal(0), 30, "T", 2, {}}, {true, 2, Decimal(100), 60, "T", 2, {}}};
    const ImportacaoCarregada carga = c.Carrega(CTeCobrado({}), "CTE");
    ASSERT_EQ(carga.titulos.size(), 1u);
    EXPECT_EQ(carga.titulos[0].sequencial, 1);
    EXPECT_EQ(carga.titulos[0].valor, D("1000"));
}

// The parcel row here has its first flag off, so the carrier's rule does not apply and the
// document's own invoice gives the title.
TEST(CarregaDocumento, CTeTitleFromItsInvoice)
{
    Cenario c;
    c.fonte.parcelas = {{false, 0, {}, 0, "T", 0, {}}};
    const QByteArray fatura = "<infCTeNorm><cobr><fat><nFat>9</nFat><vOrig>950.00</vOrig><vLiq>950.00</vLiq></fat>"
                              "<dup><nDup>1</nDup><vDup>950.00</vDup></dup></cobr></infCTeNorm>";
    const ImportacaoCarregada carga = c.Carrega(CTeCobrado(fatura), "CTE");
    EXPECT_EQ(Valores(carga), (std::vector{D("950")})) << "the dup after the fat is not a second title";
    // Neither the fat nor the dup has a due date, so the title falls due on the issue date.
    EXPECT_EQ(carga.titulos[0].dataVencimento, QDate(2024, 3, 1));
    EXPECT_TRUE(carga.titulosEditaveis);

    const ImportacaoCarregada semValor =
        c.Carrega(CTeCobrado("<infCTeNorm><cobr><fat><nFat>9</nFat></fat></cobr></infCTeNorm>"), "CTE");
    EXPECT_EQ(Valores(semValor), (std::vector{D("800")})) << "first component when the invoice has no value";
    c.parametros.versao = VersaoImportacao::V2;
    // The older window has no fallback to a component and leaves the value unset. The vector type
    // is spelled out because deduction from nullopt alone would give a vector of nullopt_t.
    EXPECT_EQ(Valores(c.Carrega(CTeCobrado("<infCTeNorm><cobr><fat><nFat>9</nFat></fat></cobr></infCTeNorm>"), "CTE")),
              (std::vector<std::optional<Decimal>>{std::nullopt}));
}

// A key found in the source takes its fields from the stored invoice. For one not found, they are
// cut from the key: after the first 20 digits come model 55, series 003 and number 000045678.
TEST(CarregaDocumento, ReferencedDocumentsOfACTe)
{
    const QString conhecida = QStringLiteral("35240111111111000111550010000001231000001230");
    const QString desconhecida = QStringLiteral("35240122222222000122550030000456781000045670");
    Cenario c;
    c.fonte.notas[conhecida] = {812, "NFE", "1", "123", "05/01/2024", "1500.00", "55"};
    const QByteArray docs = "<infCTeNorm><infDoc><infNFe><chave>" + conhecida.toLatin1() + "</chave></infNFe><infNFe><chave>"
                          + desconhecida.toLatin1() + "</chave></infNFe></infDoc></infCTeNorm>";
    const ImportacaoCarregada carga = c.Carrega(CTeCobrado(docs), "CTE");
    ASSERT_EQ(carga.documentos.size(), 2u);
    EXPECT_EQ(carga.documentos[0].sequencialNotaEntrada, 812);
    EXPECT_EQ(carga.documentos[0].nota, QStringLiteral("123"));
    EXPECT_EQ(carga.documentos[0].notaEntradaNaoEncontrada, 0);
    const DocumentoRelacionado& faltante = carga.documentos[1];
    EXPECT_EQ(faltante.notaEntradaNaoEncontrada, 1);
    // The series keeps its zeros while the number loses them.
    EXPECT_EQ(faltante.serie, QStringLiteral("003"));
    EXPECT_EQ(faltante.nota, QStringLiteral("45678"));
    EXPECT_EQ(faltante.mod, QStringLiteral("55"));
    EXPECT_EQ(faltante.especie, QStringLiteral("NFe"));
    EXPECT_EQ(faltante.chaveAcesso, desconhecida);
}

TEST(CarregaDocumento, NFeHasNoReferencedDocuments)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    Cenario c;
    EXPECT_TRUE(c.Carrega(Amostra(kNFeIcms40)).documentos.empty());
}

// The older window also lists paper invoices, with the species chosen by model: 04 gives NFP and
// 01 gives NF. The date is turned round to day/month/year, whereas the value stays as the document
// wrote it.
TEST(CarregaDocumento, OlderWindowListsPaperInvoicesThenElectronicOnes)
{
    const QString chave = QStringLiteral("35240111111111000111550010000001231000001230");
    Cenario c;
    c.parametros.versao = VersaoImportacao::V2;
    c.fonte.notas[chave] = {0, "NFE", "1", "123", "05/01/2024", "", ""};
    const QByteArray docs = "<infCTeNorm><infDoc><infNF><mod>04</mod><serie>2</serie><nDoc>55</nDoc><dEmi>2024-01-02</dEmi>"
                            "<vNF>80.00</vNF></infNF><infNF><mod>01</mod><serie>1</serie><nDoc>56</nDoc></infNF>"
                            "<infNFe><chave>" + chave.toLatin1() + "</chave></infNFe>"
                            "<infNFe><chave>35240122222222000122550030000456781000045670</chave></infNFe></infDoc></infCTeNorm>";
    const ImportacaoCarregada carga = c.Carrega(CTeCobrado(docs), "CTE");
    ASSERT_EQ(carga.documentos.size(), 4u);
    EXPECT_EQ(carga.documentos[0].especie, QStringLiteral("NFP"));
    EXPECT_EQ(carga.documentos[0].dataEmissao, QStringLiteral("02/01/2024"));
    EXPECT_EQ(carga.documentos[0].valor, QStringLiteral("80.00"));
    EXPECT_EQ(carga.documentos[1].especie, QStringLiteral("NF"));
    EXPECT_EQ(carga.documentos[2].nota, QStringLiteral("123"));
    // The stored invoice has an empty model here, and the row still says NFe.
    EXPECT_EQ(carga.documentos[2].mod, QStringLiteral("NFe"));
    EXPECT_EQ(carga.documentos[3].nota, QString()) << "not found: nothing cut from the key here";
    // The older window does not flag a missing invoice, unlike the newer one, which sets this to
    // 1.
    EXPECT_EQ(carga.documentos[3].notaEntradaNaoEncontrada, 0);
}
