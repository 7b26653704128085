/*
 * Checks how the payable titles of an imported freight document are worked out and then shown and
 * edited in the import window. The first tests call the calculation functions on small hand-made
 * documents and rules, with no database. The later ones load a carrier, its instalment rule and
 * two categories into a test database, open the window and leave the category field, which
 * rebuilds the rows of RxMTitulos. Most window tests run for both V3 and V2, whose error reporting
 * differs. Reading the rows moves the table's cursor, so tests position it again before they edit
 * or delete.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "platform/core/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/xml_import/FonteTitulosCargaBanco.h"
#include "src/xml_import/TabelasImportacao.h"
#include "src/xml_import/TitulosImportacao.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/AmostrasXml.h"
#include "tests/xml_import/JanelaDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;
using platform::Decimal;

namespace {

// The road CT-e sample, authorised, billed by one invoice; the second also
// lists the invoice's two duplicates.
const QString kCTeFatura = QStringLiteral("cte/43120178408960000182570010000000041000000047-cte-cobr-fat.xml");
const QString kCTeFaturaDuplicatas = QStringLiteral("cte/43120178408960000182570010000000041000000047-cte-cobr-fat-dup.xml");

Decimal D(const char* texto)
{
    return Decimal::Parse(QString::fromLatin1(texto));
}

// The fields are filled by position, so a new or moved field in ParcelaTransportadora shifts these
// values. The leading true says that the rule generates titles, and ultima is the number of the
// last instalment, the one that takes the rest.
ParcelaTransportadora Parcela(int numero, const char* percentual, int dias, int ultima)
{
    return {true, numero, D(percentual), dias, QStringLiteral("T"), ultima, QStringLiteral("TRANSPORTES")};
}

// value|approved|due|number|sequence of each title.
QStringList Descreve(const std::vector<TituloImportacao>& titulos)
{
    // A missing value prints as "-", which keeps a title without a value apart from one of 0.00.
    QStringList linhas;
    for (const TituloImportacao& t : titulos)
        linhas << (t.valor ? t.valor->ToString() : QStringLiteral("-")) + QLatin1Char('|') + QString::number(t.aprovado)
                      + QLatin1Char('|') + t.dataVencimento.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|')
                      + t.numeroDuplicata + QLatin1Char('|') + QString::number(t.sequencial);
    return linhas;
}

// The default date is the one the expected due dates count from: 10 March plus 30 days is 9 April,
// because March has 31 days.
BaseTitulosCTe Base(const char* total, QDate emissao = QDate(2024, 3, 10))
{
    BaseTitulosCTe base;
    base.numeroNota = QStringLiteral("88");
    base.dataEmissao = emissao;
    base.valorTotal = D(total);
    base.codigoFornecedor = 8211;
    return base;
}

// The collection group is pasted in as raw XML, so a case can leave it out, repeat elements or put
// in a malformed value. The service total stays at 1000.00 whatever the group says.
DocumentoVinculado CTeCobrado(const QByteArray& cobranca, const QByteArray& numero = "88")
{
    return VinculaDocumento(CTe("<ide><nCT>" + numero + "</nCT><dhEmi>2024-03-10T10:00:00-03:00</dhEmi></ide>"
                                "<emit><CNPJ>78408960000182</CNPJ></emit><vPrest><vTPrest>1000.00</vTPrest></vPrest>"
                                "<infCTeNorm>" + cobranca + "</infCTeNorm>"),
                            QStringLiteral("CTE"));
}

}  // namespace

// Every instalment but the last is its percentage of the total, rounded to cents. The last is what
// remains, so the titles add up to the total even when the percentages do not divide evenly.
TEST(ParcelasDaTransportadora, SharesOfTheTotalTheLastTakingTheRest)
{
    struct Caso {
        const char* nome;
        const char* total;
        std::vector<ParcelaTransportadora> parcelas;
        QStringList titulos;
    };
    // For 1000.00 two shares of 33.33 % give 333.30 each and leave 333.40. For 100.01 the last
    // gets 40.01, where its own 40 % would round to 40.00. Shares of 60 and 50 overshoot 100.00,
    // so the rest is negative and makes no title. 12.5 % of 0.20 is 0.025, which rounds to 0.03
    // and leaves 0.17. In the case with a zero share the remaining title has sequence 0 but is not
    // approved, so approval does not simply follow the sequence.
    const Caso casos[] = {
        {"thirds from 10 March, only the first of several approved", "1000.00",
         {Parcela(1, "33.33", 30, 3), Parcela(2, "33.33", 60, 3), Parcela(3, "33.34", 90, 3)},
         {"333.30|1|09/04/2024|88|0", "333.30|0|09/05/2024|88|1", "333.40|0|08/06/2024|88|2"}},
        {"the last is the rest, not its share", "100.01",
         {Parcela(1, "30", 30, 3), Parcela(2, "30", 60, 3), Parcela(3, "40", 90, 3)},
         {"30.00|1|09/04/2024|88|0", "30.00|0|09/05/2024|88|1", "40.01|0|08/06/2024|88|2"}},
        {"one instalment of everything is not approved", "250.00", {Parcela(1, "100", 15, 1)},
         {"250.00|0|25/03/2024|88|0"}},
        {"shares above 100 % leave nothing for the last", "100.00",
         {Parcela(1, "60", 30, 3), Parcela(2, "50", 60, 3), Parcela(3, "10", 90, 3)},
         {"60.00|1|09/04/2024|88|0", "50.00|0|09/05/2024|88|1"}},
        {"a share of nothing makes no title and takes no number", "100.00",
         {Parcela(1, "0", 30, 2), Parcela(2, "100", 60, 2)}, {"100.00|0|09/05/2024|88|0"}},
        {"half a cent goes up", "0.20", {Parcela(1, "12.5", 30, 2), Parcela(2, "87.5", 60, 2)},
         {"0.03|1|09/04/2024|88|0", "0.17|0|09/05/2024|88|1"}},
        {"a rule set without instalments: the total on the issue date", "1000.00",
         {{true, 0, {}, 0, QStringLiteral("T"), 0, QStringLiteral("TRANSPORTES")}}, {"1000.00|0|10/03/2024|88|0"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto titulos = ParcelasDaTransportadora(caso.parcelas, Base(caso.total));
        EXPECT_EQ(Descreve(titulos), caso.titulos);
        // Supplier, carrier name and a zero advance flag are the same on all instalments. The zero
        // matters because TotalAdiantamentos would otherwise count these titles as advances.
        for (const TituloImportacao& t : titulos) {
            EXPECT_EQ(t.fornecedor, 8211);
            EXPECT_EQ(t.razaoSocial, QStringLiteral("TRANSPORTES"));
            EXPECT_EQ(t.adiantamento, 0);
        }
    }
}

// Each fat element makes one title, due on the issue date and numbered from the base data. The
// second case has no nFat and still gets number 88.
TEST(TitulosDaCobranca, OneTitleForTheInvoiceOfTheCollectionGroup)
{
    struct Caso {
        const char* nome;
        QByteArray cobranca;
        QStringList titulos;
    };
    // Without vOrig the title is still made, but with no value, and vLiq is not used in its place.
    // A second fat gives a second title with sequence 1. Duplicates do not create titles, even
    // when no invoice stands beside them.
    const Caso casos[] = {
        {"the invoice alone", "<cobr><fat><nFat>88</nFat><vOrig>1000.00</vOrig></fat></cobr>",
         {"1000.00|0|10/03/2024|88|0"}},
        {"its duplicates are not titles of their own",
         "<cobr><fat><vOrig>1000.00</vOrig></fat><dup><nDup>1</nDup><vDup>500.00</vDup></dup>"
         "<dup><nDup>2</nDup><vDup>500.00</vDup></dup></cobr>",
         {"1000.00|0|10/03/2024|88|0"}},
        {"an invoice without its original value", "<cobr><fat><nFat>88</nFat><vLiq>900.00</vLiq></fat></cobr>",
         {"-|0|10/03/2024|88|0"}},
        {"a later element with an original value", "<cobr><fat><vOrig>600.00</vOrig></fat><fat><vOrig>400.00</vOrig></fat></cobr>",
         {"600.00|0|10/03/2024|88|0", "400.00|0|10/03/2024|88|1"}},
        {"duplicates without an invoice", "<cobr><dup><nDup>1</nDup><vDup>1000.00</vDup></dup></cobr>", {}},
        {"no collection group", "", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const DocumentoVinculado cte = CTeCobrado(caso.cobranca);
        EXPECT_EQ(Descreve(TitulosDaCobranca(cte.documento.Informacoes(), Base("1000.00"), QStringLiteral("TRANSP"))),
                  caso.titulos);
    }
}

TEST(TitulosDaCobranca, AnOriginalValueThatIsNoNumberIsRefused)
{
    // The thousands point and decimal comma are not the XML number format. The value must raise an
    // exception instead of being read in part as 2.3 or turned into zero.
    const DocumentoVinculado cte = CTeCobrado("<cobr><fat><vOrig>2.300,00</vOrig></fat></cobr>");
    EXPECT_THROW(TitulosDaCobranca(cte.documento.Informacoes(), Base("1000.00"), {}), platform::Exception);
}

TEST(TitulosDaCobranca, TheSampleBilledWithDuplicatesGivesOneTitleAndReadingAddsNothing)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // Both samples must give the same single title of 2300.00, so the two duplicates in the second
    // one change nothing.
    for (const QString& amostra : {kCTeFatura, kCTeFaturaDuplicatas}) {
        SCOPED_TRACE(amostra.toStdString());
        const DocumentoVinculado cte = VinculaDocumento(Amostra(amostra), QStringLiteral("CTE"));
        const NoXml inf = cte.documento.Informacoes();
        BaseTitulosCTe base = Base("2300.00", QDate(2012, 1, 6));
        base.numeroNota = QStringLiteral("4");
        EXPECT_EQ(Descreve(TitulosDaCobranca(inf, base, {})), QStringList{"2300.00|0|06/01/2012|4|0"});
        // Asking for a missing node must not create it. The byte comparison that follows proves
        // the same for the whole document, which has to stay exactly as received.
        EXPECT_FALSE(inf.Filho("infCTeNorm/cobr/dup/vOrig").Existe()) << "no value made up for a duplicate";
        EXPECT_EQ(cte.documento.Bytes(), Amostra(amostra));
    }
}

// No rows, or a first row whose flag is false, means the titles come from the document's invoice
// and can be edited. A first row with the flag set means the carrier's instalments, which are
// locked.
TEST(GeraTitulosCTe, TheFirstRuleRowChoosesBetweenTheCarrierAndTheDocument)
{
    const DocumentoVinculado cte = CTeCobrado("<cobr><fat><vOrig>1000.00</vOrig></fat></cobr>", "123456789");
    BaseTitulosCTe base = Base("1000.00");
    base.numeroNota = QStringLiteral("123456789");

    // The number 123456789 has nine digits and is kept as 1234567.
    const TitulosCTe semTransportadora = GeraTitulosCTe(cte.documento.Informacoes(), base, {});
    EXPECT_EQ(Descreve(semTransportadora.titulos), QStringList{"1000.00|0|10/03/2024|1234567|0"})
        << "the number cut to 7 characters";
    EXPECT_EQ(semTransportadora.titulos[0].razaoSocial, QString()) << "an issuer that is no carrier has no carrier name";
    EXPECT_TRUE(semTransportadora.editaveis);

    // The carrier is known but its rule generates nothing. The invoice is still used, and the row
    // serves only to supply the carrier's name.
    ParcelaTransportadora semRegra{false, 0, {}, 0, QStringLiteral("T"), 0, QStringLiteral("TRANSPORTES")};
    const TitulosCTe daFatura = GeraTitulosCTe(cte.documento.Informacoes(), base, {semRegra});
    ASSERT_EQ(daFatura.titulos.size(), 1u);
    EXPECT_EQ(daFatura.titulos[0].razaoSocial, QStringLiteral("TRANSPORTES"));
    EXPECT_TRUE(daFatura.editaveis);

    // Half of 1000.00 falls due 10 days after 10 March and the other half after 20 days. Both
    // carry the shortened number too.
    const TitulosCTe automaticos =
        GeraTitulosCTe(cte.documento.Informacoes(), base, {Parcela(1, "50", 10, 2), Parcela(2, "50", 20, 2)});
    EXPECT_EQ(Descreve(automaticos.titulos), (QStringList{"500.00|1|20/03/2024|1234567|0", "500.00|0|30/03/2024|1234567|1"}));
    EXPECT_FALSE(automaticos.editaveis);
}

// Advances are taken off before the total is shared out: 1000.00 less 100.00 leaves 900.00, so two
// halves are 450.00 each. The invoice path takes off the same amount from its single title.
TEST(GeraTitulosCTe, AdvancesKeptOnTheInvoicePayTheirPartFirst)
{
    const DocumentoVinculado cte = CTeCobrado("<cobr><fat><vOrig>1000.00</vOrig></fat></cobr>");
    const NoXml inf = cte.documento.Informacoes();
    const std::vector<ParcelaTransportadora> regra = {Parcela(1, "50", 10, 2), Parcela(2, "50", 20, 2)};
    BaseTitulosCTe base = Base("1000.00");
    base.adiantamentos = D("100.00");
    EXPECT_EQ(Descreve(GeraTitulosCTe(inf, base, regra).titulos),
              (QStringList{"450.00|1|20/03/2024|88|0", "450.00|0|30/03/2024|88|1"}));
    EXPECT_EQ(Descreve(GeraTitulosCTe(inf, base, {}).titulos), QStringList{"900.00|0|10/03/2024|88|0"});

    // With nothing left to pay there are no titles, but the carrier's rule was still the one
    // chosen, so the list stays locked.
    base.adiantamentos = D("1000.00");
    const TitulosCTe pagos = GeraTitulosCTe(inf, base, regra);
    EXPECT_TRUE(pagos.titulos.empty()) << "advances that pay it all leave nothing";
    EXPECT_FALSE(pagos.editaveis);
}

TEST(TotalAdiantamentos, SumsTheAdvanceRowsOnly)
{
    // Only the first row counts. The second has a value but no advance flag, and the third has the
    // flag but no value, which adds nothing instead of failing.
    std::vector<TituloImportacao> titulos(3);
    titulos[0].adiantamento = 1;
    titulos[0].valor = D("120.50");
    titulos[1].valor = D("300.00");
    titulos[2].adiantamento = 1;  // no value
    EXPECT_EQ(TotalAdiantamentos(titulos), D("120.50"));
}

namespace {

// The carrier of the CT-e sample, with a 30/30/40 rule, and the categories.
constexpr const char* kCadastro = R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf) VALUES
  (8210, '78408960000182', 'KERBER E CIA. LTDA.', 'SC'), (8212, '11111111000111', 'OUTRA', 'SP'),
  (8213, '34128745000152', 'Alimentos Ltda.', 'SP');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade, razao_social) VALUES
  (8211, '78408960000182', 8210, 'KERBER E CIA. LTDA.'), (8212, '11111111000111', 8212, 'OUTRA TRANSPORTADORA'),
  (8213, '34128745000152', 8213, 'ALIMENTOS LTDA.');
INSERT INTO korva_ven.transp_parametros_regras VALUES (8230, 'TRINTA TRINTA QUARENTA', 'S');
INSERT INTO korva_ven.transp_parametros_parcelas VALUES (8230, 1, 30, 30), (8230, 2, 30, 60), (8230, 3, 40, 90);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras)
  VALUES (8231, 'KERBER TRANSPORTES', 8210, 8230);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete) VALUES
  (8220, 'FRETE SOBRE COMPRAS', 1), (8221, 'SERVIÇOS', 0);
INSERT INTO korva.config_korva (id) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;
)SQL";

// Advances offered by the test; the carrier's rules read from the database.
class AdiantamentosDeTeste : public FonteTitulosCarga {
public:
    explicit AdiantamentosDeTeste(platform::db::Database& banco) : banco_(banco) {}
    // A test fills this before it opens the window. Left empty, no advance is offered.
    std::vector<TituloAdiantamento> adiantamentos;
    // Supplier and the other argument are ignored, so the offered advances do not depend on what
    // the window asks for.
    std::vector<TituloAdiantamento> AdiantamentosAbertos(const QString&, qint64) override { return adiantamentos; }
    // Instalments still go through the real query, so the window tests also cover the rules
    // inserted by kCadastro.
    std::vector<ParcelaTransportadora> ParcelasTransportadora(qint64 fornecedor, qint64 categoria) override
    {
        return banco_.ParcelasTransportadora(fornecedor, categoria);
    }

private:
    FonteTitulosCargaBanco banco_;
};

}  // namespace

class TitulosImportacaoBancoTest : public BancoDeTeste {
protected:
    // The base class prepares the database first, then the script fills it. The rows are inserted
    // for every test, so one test may delete or update them without disturbing the next.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        ExecutaScript(banco_, QString::fromUtf8(kCadastro));
    }
};

// Supplier 8211 and carrier 8231 are tied together by entity 8210. The name returned is the
// carrier's, KERBER TRANSPORTES, and not the supplier's own KERBER E CIA. LTDA.
TEST_F(TitulosImportacaoBancoTest, TheCarrierRowsCarryItsNameAndARuleWithoutInstalmentsGivesOneRow)
{
    FonteTitulosCargaBanco fonte(banco_);
    const auto parcelas = fonte.ParcelasTransportadora(8211, 8220);
    ASSERT_EQ(parcelas.size(), 3u);
    EXPECT_EQ(parcelas[0].razaoSocial, QStringLiteral("KERBER TRANSPORTES"));

    // Rule 8230 still exists, only its instalments are gone. The single row has its number equal
    // to the last number, which makes ParcelasDaTransportadora give it the whole total.
    Executa(QStringLiteral("DELETE FROM korva_ven.transp_parametros_parcelas WHERE id_transp_parametros_regras = 8230"));
    const auto semParcelas = fonte.ParcelasTransportadora(8211, 8220);
    ASSERT_EQ(semParcelas.size(), 1u);
    EXPECT_TRUE(semParcelas[0].geraTituloFreteAuto);
    EXPECT_EQ(semParcelas[0].numero, semParcelas[0].ultimaParcela);

    // A row still comes back, with the flag off. That is the case in which GeraTitulosCTe uses the
    // invoice but keeps the carrier's name.
    Executa(QStringLiteral("UPDATE korva_ven.transportadora SET id_transp_parametros_regras = 0"));
    EXPECT_FALSE(fonte.ParcelasTransportadora(8211, 8220).front().geraTituloFreteAuto) << "rule 0 is no rule";
}

// An unknown code gives an empty result, not an exception, so the caller decides how to report it.
TEST_F(TitulosImportacaoBancoTest, SupplierNameByCode)
{
    EXPECT_EQ(RazaoSocialFornecedor(banco_, Decimal(8212)), QStringLiteral("OUTRA TRANSPORTADORA"));
    EXPECT_FALSE(RazaoSocialFornecedor(banco_, Decimal(8299)));
}

class JanelaTitulosTest : public TitulosImportacaoBancoTest {
protected:
    // The window is destroyed before the base class cleans up, while what it was opened with is
    // still there. Deleting a null pointer is harmless if the test opened none.
    void TearDown() override
    {
        delete janela_;
        TitulosImportacaoBancoTest::TearDown();
    }

    // Opens the window in the order the tests rely on: services and import data first, then
    // reading the XML, then filling the invoice fields.
    void Abre(VersaoImportacao versao, const QByteArray& xml, const char* especie = "CTE")
    {
        // Tests that loop over both versions call this twice, so the earlier window has to go
        // first.
        delete janela_;
        if (versao == VersaoImportacao::V3)
            janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
        else
            janela_ = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
        // The window only borrows these pointers. Both objects are members of the fixture and
        // outlive it.
        janela_->Servicos().titulos = &titulos_;
        janela_->Servicos().regras = &regras_;
        janela_->Importacao().codigoEmpresa = 1;
        janela_->Importacao().especie = QString::fromLatin1(especie);
        janela_->Importacao().xml = xml;
        janela_->ExecutaWS(QString::fromLatin1(especie));
        janela_->CarregaDadosNotaFiscal();
        // This date differs from the issue date of 06/01/2012 on purpose for the checks: the
        // expected due dates count from the issue date, not from this field.
        janela_->Tela().edt_Data->setText(QStringLiteral("10/01/2012"));
    }

    // Setting the text alone does not leave the field, so the exit handler is called here. It is
    // what rebuilds the titles.
    void Categoria(const char* categoria)
    {
        janela_->Tela().edt_CategoriaEntrada->setText(QString::fromLatin1(categoria));
        janela_->edt_CategoriaEntradaExit();
    }

    // value|due|number|supplier|name of each row.
    QStringList Titulos()
    {
        // The loop leaves the cursor past the last row. Callers must use First or Last before they
        // touch a row.
        platform::db::MemTable& t = janela_->Tela().RxMTitulos;
        QStringList linhas;
        for (t.First(); !t.Eof(); t.Next())
            linhas << QString::number(t.FieldByName("Valor")->AsFloat(), 'f', 2) + QLatin1Char('|') + t.FieldByName("DataVencimento")->AsString()
                          + QLatin1Char('|') + t.FieldByName("NumeroDuplicata")->AsString() + QLatin1Char('|')
                          + t.FieldByName("Fornecedor")->AsString() + QLatin1Char('|')
                          + t.FieldByName("RazaoSocial")->AsString();
        return linhas;
    }

    // The two buttons, the two menu actions and the grid must agree, or a locked list could still
    // be changed by another route. The answer returned is the state of the insert button.
    bool Editaveis()
    {
        const bool botoes = janela_->Tela().sbInserirTitulo->isEnabled();
        EXPECT_EQ(janela_->Tela().sbExcluirTitulo->isEnabled(), botoes);
        EXPECT_EQ(janela_->Tela().Adiciona1->isEnabled(), botoes);
        EXPECT_EQ(janela_->Tela().Exclui1->isEnabled(), botoes);
        EXPECT_EQ(janela_->Tela().cxGrid2->ReadOnly(), !botoes);
        return botoes;
    }

    // Built from banco_, which belongs to the base class and therefore exists before this member.
    AdiantamentosDeTeste titulos_{banco_};
    RegrasDesligadas regras_;
    TF_Nota_Entrada_DE_PARA_Produtos* janela_ = nullptr;
};

TEST_F(JanelaTitulosTest, TheCategoryRebuildsTheTitlesOfACTeFromItsInvoiceOrTheCarriersRule)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    for (VersaoImportacao versao : {VersaoImportacao::V3, VersaoImportacao::V2}) {
        SCOPED_TRACE(versao == VersaoImportacao::V3 ? "V3" : "V2");
        Abre(versao, Amostra(kCTeFaturaDuplicatas));
        // Category 8221 is not marked as freight, so the carrier's rule does not apply and the
        // invoice gives one title of 2300.00.
        Categoria("8221");
        EXPECT_EQ(Titulos(), QStringList{"2300.00|06/01/2012|4|8211|KERBER TRANSPORTES"});
        EXPECT_TRUE(Editaveis());

        // A title made by hand starts at 0.00 with number 0 and the issue date. It takes the
        // supplier's own name, while the generated title shows the carrier's.
        janela_->Tela().sbInserirTitulo->click();
        EXPECT_EQ(Titulos(), (QStringList{"2300.00|06/01/2012|4|8211|KERBER TRANSPORTES",
                                          "0.00|06/01/2012|0|8211|KERBER E CIA. LTDA."}));
        janela_->Tela().RxMTitulos.Last();
        EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("Adiantamento")->AsString(), QStringLiteral("0"));
        EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("Sequencial")->AsString(), QStringLiteral("0"));
        // The cursor was on the new row. Moving to the first makes the deletion hit the generated
        // title and leave the manual one.
        janela_->Tela().RxMTitulos.First();
        janela_->Tela().Exclui1->trigger();
        EXPECT_EQ(Titulos(), QStringList{"0.00|06/01/2012|0|8211|KERBER E CIA. LTDA."}) << "the current row goes";

        Categoria("8221");
        EXPECT_EQ(Titulos(), QStringList{"2300.00|06/01/2012|4|8211|KERBER TRANSPORTES"})
            << "leaving the category again discards the titles made by hand";

        // Category 8220 is a freight category, so the 30/30/40 rule applies: 30 % of 2300.00 is
        // 690.00 twice, and the last takes 920.00. The dates are 30, 60 and 90 days after 6
        // January 2012, a leap year, so the second is 6 March.
        Categoria("8220");
        EXPECT_EQ(Titulos(), (QStringList{"690.00|05/02/2012|4|8211|KERBER TRANSPORTES",
                                          "690.00|06/03/2012|4|8211|KERBER TRANSPORTES",
                                          "920.00|05/04/2012|4|8211|KERBER TRANSPORTES"}));
        janela_->Tela().RxMTitulos.First();
        EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("Aprovado")->AsInteger(), 1);
        EXPECT_FALSE(Editaveis()) << "the carrier's instalments are not changed by hand";
    }
}

TEST_F(JanelaTitulosTest, AnNFeKeepsItsDuplicatesAndTakesNoTitleByHand)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    Abre(VersaoImportacao::V3, Amostra(kNFeEmitenteCpf), "NFE");
    const QStringList antes = Titulos();
    ASSERT_EQ(antes.size(), 1);
    // The handlers are called directly because a click on a disabled button does nothing. This
    // shows that they refuse by themselves when the document is an NF-e.
    janela_->sbInserirTituloClick();
    // Makes a row current, so the delete handler has something it could remove.
    janela_->Tela().RxMTitulos.First();
    janela_->sbExcluirTituloClick();
    janela_->geraTitulosAutomaticos();
    EXPECT_EQ(Titulos(), antes);
    EXPECT_FALSE(Editaveis());
}

TEST_F(JanelaTitulosTest, ATitlesSupplierMustExist)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    for (VersaoImportacao versao : {VersaoImportacao::V3, VersaoImportacao::V2}) {
        SCOPED_TRACE(versao == VersaoImportacao::V3 ? "V3" : "V2");
        Abre(versao, Amostra(kCTeFatura));
        Categoria("8221");
        platform::db::MemTable& t = janela_->Tela().RxMTitulos;
        t.First();

        platform::ui::testing::ScriptedDialogs dialogos;
        // The answer must be queued before the lookup opens. It picks supplier 8212 in the search
        // window and confirms.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
            f.Query.Locate(QStringLiteral("Código"), 8212);
            return platform::ui::mrOk;
        });
        janela_->cxGrid2DBTableView1FornedeorPropertiesButtonClick();
        EXPECT_EQ(t.FieldByName("RazaoSocial")->AsString(), QStringLiteral("OUTRA TRANSPORTADORA"));
        // Stores the looked-up supplier, so the failed edit below starts from a posted row.
        t.Post();

        t.Edit();
        // Both versions refuse supplier 8299, but V3 raises an exception with the text, while V2
        // shows the text in a dialog and then aborts silently.
        if (versao == VersaoImportacao::V3) {
            try {
                t.FieldByName("Fornecedor")->SetAsInteger(8299);
                ADD_FAILURE() << "an unknown supplier was taken";
            } catch (const platform::EAbort&) {
                ADD_FAILURE() << "the newer window says why";
            } catch (const platform::Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Fornecedor não existe!"));
            }
            EXPECT_EQ(dialogos->Shown().size(), 1u) << "only the lookup";
        } else {
            EXPECT_THROW(t.FieldByName("Fornecedor")->SetAsInteger(8299), platform::EAbort);
            // The first dialog is the supplier lookup, the second the error message.
            ASSERT_EQ(dialogos->Shown().size(), 2u);
            EXPECT_EQ(dialogos->Shown()[1].text, QStringLiteral("4 - Fornecedor não existe!"));
            EXPECT_EQ(dialogos->Shown()[1].caption, QStringLiteral("Títulos"));
        }
        // The refused code stays in the field while the name still belongs to 8212. Code and name
        // therefore disagree until the user corrects or cancels the row.
        EXPECT_EQ(t.FieldByName("Fornecedor")->AsString(), QStringLiteral("8299")) << "the row keeps the code";
        EXPECT_EQ(t.FieldByName("RazaoSocial")->AsString(), QStringLiteral("OUTRA TRANSPORTADORA"));
        t.Cancel();
    }
}

TEST_F(JanelaTitulosTest, AnAdvanceStaysAsItIsAndTheFreightLeftIsProposed)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // One open advance of 300.00 against a freight of 2300.00, which leaves 2000.00 to be proposed
    // as a title.
    titulos_.adiantamentos = {{8240, QStringLiteral("ADT-1"), QDate(2012, 1, 20), D("300.00"), 1}};
    platform::ui::testing::ScriptedDialogs dialogos;
    // Queued before the window opens, so the question is already answered when it is asked.
    dialogos->Answer(platform::ui::mrYes);
    Abre(VersaoImportacao::V3, Amostra(kCTeFatura));
    Categoria("8221");
    EXPECT_EQ(Titulos(), (QStringList{"300.00|20/01/2012|ADT-1|8211|KERBER E CIA. LTDA.",
                                      "2000.00|06/01/2012|4|8211|KERBER TRANSPORTES"}));
    EXPECT_EQ(janela_->TotalAdiantamentos(), D("300.00"));

    platform::db::MemTable& t = janela_->Tela().RxMTitulos;
    t.First();
    // An advance row refuses to enter edit mode at all, and the table remains in browse state. The
    // blue text checked next marks such rows for the user.
    EXPECT_THROW(t.Edit(), platform::EAbort);
    EXPECT_EQ(t.State(), platform::db::DataSetState::Browse);
    EXPECT_EQ(janela_->Tela().cxGrid2->CellStyleAt(0, 0).Foreground, QColor(Qt::blue));
    EXPECT_NE(janela_->Tela().cxGrid2->CellStyleAt(1, 0).Foreground, QColor(Qt::blue));
    t.Next();
    t.Edit();
    // A manual change on the ordinary title is allowed, but it is there to be lost: the next
    // category change rebuilds that title.
    t.FieldByName("Valor")->SetAsInteger(1999);
    t.Post();

    // The advance survives the rebuild and the rule shares only the 2000.00 left: 600.00, 600.00
    // and 800.00. The 1999 typed by hand plays no part.
    Categoria("8220");
    EXPECT_EQ(Titulos(), (QStringList{"300.00|20/01/2012|ADT-1|8211|KERBER E CIA. LTDA.",
                                      "600.00|05/02/2012|4|8211|KERBER TRANSPORTES",
                                      "600.00|06/03/2012|4|8211|KERBER TRANSPORTES",
                                      "800.00|05/04/2012|4|8211|KERBER TRANSPORTES"}));
}

TEST_F(JanelaTitulosTest, F3OnTheSupplierColumnLooksItUpAndTheGridLeavesAnAdvanceAsItIs)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    titulos_.adiantamentos = {{8240, QStringLiteral("ADT-1"), QDate(2012, 1, 20), D("300.00"), 1}};
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrYes);
    Abre(VersaoImportacao::V3, Amostra(kCTeFatura));
    Categoria("8221");
    auto* grade = janela_->Tela().cxGrid2;
    auto* modelo = grade->Model();

    janela_->Tela().RxMTitulos.First();
    // Column 3 is the value. The grid's model has to report the refusal as false, without letting
    // the abort from the table escape into the view.
    EXPECT_FALSE(modelo->setData(modelo->index(0, 3), QStringLiteral("1.00"), Qt::EditRole));
    EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("Valor")->AsFloat(), 300.0) << "the advance keeps its value";

    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
        f.Query.Locate(QStringLiteral("Código"), 8212);
        return platform::ui::mrOk;
    });
    // Selecting the second grid row must also move the table, since the lookup writes to the
    // current record. RecNo counts from 1, so grid row 1 is record 2.
    grade->setCurrentIndex(modelo->index(1, 0));
    QTest::keyClick(grade, Qt::Key_F3);
    EXPECT_EQ(janela_->Tela().RxMTitulos.RecNo(), 2);
    EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("Fornecedor")->AsString(), QStringLiteral("8212"));
    EXPECT_EQ(janela_->Tela().RxMTitulos.FieldByName("RazaoSocial")->AsString(), QStringLiteral("OUTRA TRANSPORTADORA"));
}

TEST_F(JanelaTitulosTest, TheFooterSumsTheTitlesAsTheyChange)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // The formatter is global to the user interface and gives the footer its Brazilian number
    // format.
    platform::ui::SetDisplayFormatter([](const QString& formato, const QVariant& valor) {
        return korva::FormatFloat(formato, valor.toDouble());
    });
    for (VersaoImportacao versao : {VersaoImportacao::V3, VersaoImportacao::V2}) {
        SCOPED_TRACE(versao == VersaoImportacao::V3 ? "V3" : "V2");
        Abre(versao, Amostra(kCTeFatura));
        auto* grade = janela_->Tela().cxGrid2;
        const int valor = grade->Columns().ColumnByFieldName(QStringLiteral("Valor"))->Index();
        // Reads the footer afresh at each call, so every check sees the sum after the latest
        // change.
        auto rodape = [&] { return grade->Footer().Text(valor); };

        Categoria("8220");
        EXPECT_EQ(rodape(), QStringLiteral("2.300,00")) << "the carrier's instalments";
        // Back to the single title of 2300.00. Adding 1234.50 gives 3534.50, and deleting the
        // first row then leaves 1234.50.
        Categoria("8221");
        janela_->Tela().sbInserirTitulo->click();
        platform::db::MemTable& t = janela_->Tela().RxMTitulos;
        t.Last();
        t.Edit();
        t.FieldByName("Valor")->SetAsFloat(1234.5);
        t.Post();
        EXPECT_EQ(rodape(), QStringLiteral("3.534,50")) << "a title typed by hand";
        t.First();
        janela_->Tela().sbExcluirTitulo->click();
        EXPECT_EQ(rodape(), QStringLiteral("1.234,50")) << "a title removed";
        // A column without a total has to show an empty footer, not a zero.
        EXPECT_EQ(grade->Footer().Text(grade->Columns().ColumnByFieldName(QStringLiteral("NumeroDuplicata"))->Index()),
                  QString());
    }
    // Removes the global formatter, so tests that run later in the same process are not affected
    // by it.
    platform::ui::SetDisplayFormatter(nullptr);
}

TEST(TabelaTitulos, TheObservationFollowsTheAdvanceFlagOfTheRow)
{
    platform::db::MemTable t;
    DefineTabelaTitulos(t);
    // The flag 1 comes first, so the first row is the advance and the second the ordinary title.
    for (int adiantamento : {1, 0}) {
        t.Append();
        t.FieldByName("Adiantamento")->SetAsInteger(adiantamento);
        t.Post();
    }
    t.First();
    EXPECT_EQ(t.FieldByName("AdiantamentoDescricao")->AsString(), QStringLiteral("Adiantamento"));
    t.Next();
    EXPECT_EQ(t.FieldByName("AdiantamentoDescricao")->AsString(), QString());
    // The description must be worked out again when an existing row changes, not only when it is
    // appended.
    t.Edit();
    t.FieldByName("Adiantamento")->SetAsInteger(1);
    t.Post();
    EXPECT_EQ(t.FieldByName("AdiantamentoDescricao")->AsString(), QStringLiteral("Adiantamento"));
}
