// The NF-e texts the system sends, checked against the published NF-e 4.00
// schema: every group the schema makes mandatory (and every optional group
// the text opens) has its mandatory elements.
#include "tests/edocs/NFeFixture.h"
#include "tests/edocs/TabelasEsquema.h"

using namespace teste_edoc::esquema;

namespace {

// Pairs the texts generated by NFeFixture with the schema they are checked against. Where
// MotivoParaPular gives a reason, the tests are reported as skipped, not failed.
class EsquemaNFeTest : public teste_edoc::NFeFixture {
protected:
    void SetUp() override
    {
        NFeFixture::SetUp();
        // The order separates two outcomes. A reason returned here skips the test, and GTEST_SKIP
        // leaves SetUp at once, so Carrega is not tried. With no reason to skip, a schema that
        // does not load is a fatal failure and the test body does not run.
        const QString motivo = MotivoParaPular(PastaPadroes(), ArquivosNFe());
        if (!motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
        QString erro;
        ASSERT_TRUE(esquema_.Carrega(PastaPadroes(), ArquivosNFe(), &erro)) << erro.toStdString();
    }

    // An empty result means nothing is missing. Otherwise each entry reads "group: element", such
    // as "enderEmit: xLgr", so tests can compare the list exactly.
    QStringList Faltas(const QStringList& texto) const { return Confere(esquema_, TabelaNFe(), LeTX2(texto)); }

    // Loaded again for each test, because GoogleTest builds a new fixture object every time.
    Esquema esquema_;
};

// A plain TEST without the fixture, so it still runs on a machine where the fixture would skip.
TEST(EsquemaSemPasta, PulaDizendoPorque)
{
    EXPECT_EQ(MotivoParaPular(QStringLiteral("/nao/existe"), ArquivosNFe()),
              QStringLiteral("os esquemas publicados não estão em /nao/existe (pasta ausente)"));
}

TEST_F(EsquemaNFeTest, VendaNadaFalta)
{
    const QStringList faltas = Faltas(Gera(601).NFe);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
}

// The other kinds the system issues, made from 601: an incoming invoice from
// a producer of another state, an export, a return of goods bought, an
// issuer of the Simples Nacional.
struct TipoNFe {
    const char* nome;
    const char* sql;
    // Compared whole, name and value, so "vICMS_W04=0.00" does not match a line with another
    // value.
    std::vector<const char*> linhas;  // a few lines the kind must carry
};

class TiposNFeTest : public EsquemaNFeTest, public ::testing::WithParamInterface<TipoNFe> {};

TEST_P(TiposNFeTest, NadaFalta)
{
    // The SQL must run before Gera, which builds the text from the rows changed here.
    Executa(QString::fromUtf8(GetParam().sql));
    const QStringList texto = Gera(601).NFe;
    const QStringList faltas = Faltas(texto);
    // EXPECT lets the loop below still run, so one run shows both the missing elements and the
    // wrong lines.
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    for (const char* linha : GetParam().linhas)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha;
}

// Each case changes the rows of 601 and lists lines that prove the change took effect. In
// "entrada" only the first digit of the CFOP is replaced, so 5102 would become 2102; the null
// house number comes out as SN, and 13.123.456-7 loses its punctuation. In "simples" items with
// code 900 are left alone, which keeps the base at 214.50. The lambda turns nome into the test
// name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tipos, TiposNFeTest,
    ::testing::Values(
        TipoNFe{"entrada", R"SQL(
UPDATE korva_ven.entidade SET uf = 'MT', logradouro = 'Fazenda Boa Vista', numero_endereco = NULL, bairro = 'Zona Rural',
       codigo_municipio = 5103403, municipio = 'Cuiabá', cep = '78000000', inscricao_estadual = '13.123.456-7'
 WHERE id_entidade = 21;
UPDATE korva_nfe.nota_fiscal SET tipo_documento = '0', origem = 'ES', natureza_operacao = 'Compra de mercadoria',
       id_entidade_destino = 21, forma_pgto_sefaz = NULL WHERE id_nota_fiscal = 601;
UPDATE korva_nfe.item_nota SET cfop = '2' || substr(cfop, 2), cst_pis = '50', cst_cofins = '50', base_pis = valor_total,
       aliquota_pis = 1.65, base_cofins = valor_total, aliquota_cofins = 7.60 WHERE id_nota_fiscal = 601;
)SQL",
                {"tpNF_B11=0", "idDest_B11a=2", "CPF_E03=12345678909", "nro_E07=SN", "indIEDest_E16a=1",
                 "IE_E17=131234567", "CST_Q06=50", "vPIS_Q09=13.20", "TPAG_YA02=99"}},
        TipoNFe{"exportacao", R"SQL(
INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (2496, 'Estados Unidos', 249);
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf, id_pais, logradouro, numero_endereco, bairro,
                                municipio)
VALUES (24, 1, 'US-EIN-1234', 'Prime Beef Inc', 'EX', 249, '5th Avenue', '350', 'Manhattan', 'New York');
UPDATE korva_nfe.nota_fiscal SET natureza_operacao = 'Exportação', uf_embarque = 'SP', local_embarque = 'Porto de Santos',
       id_entidade_destino = 24 WHERE id_nota_fiscal = 601;
UPDATE korva_nfe.item_nota SET cfop = '7101', cst_icms = '41', cst_pis = '08', cst_cofins = '08'
 WHERE id_nota_fiscal = 601;
)SQL",
                {"idDest_B11a=3", "idEstrangeiro_E03a=US-EIN-1234", "cMun_E10=9999999", "xMun_E11=EXTERIOR",
                 "UF_E12=EX", "cPais_E14=2496", "xPais_E15=ESTADOS UNIDOS", "indIEDest_E16a=9", "CST_N12=41",
                 "vBC_W03=0.00", "vICMS_W04=0.00", "UFSaidaPais_ZA02=SP"}},
        TipoNFe{"devolucao", R"SQL(
UPDATE korva_nfe.nota_fiscal SET finalidade_emissao = 4, id_nota_fiscal_referenciada = 502,
       natureza_operacao = 'Devolução de compra', forma_pgto_sefaz = NULL WHERE id_nota_fiscal = 601;
UPDATE korva_nfe.item_nota SET cfop = '5202' WHERE id_nota_fiscal = 601;
)SQL",
                {"finNFe_B25=4", "refNFe_BA02=35240599888777000166550010000010021000010020", "TPAG_YA02=90",
                 "VPAG_YA03=0.00"}},
        TipoNFe{"simples", R"SQL(
UPDATE korva_fis.empresa SET regime_tributario = 1 WHERE codigo_empresa = 1;
UPDATE korva_nfe.item_nota SET cst_icms = '102' WHERE id_nota_fiscal = 601 AND cst_icms <> '900';
)SQL",
                {"CRT_C21=1", "CSOSN_N12a=102", "vBC_W03=214.50", "vICMS_W04=0.00"}}),
    [](const ::testing::TestParamInfo<TipoNFe>& i) { return std::string(i.param.nome); });

// A Simples Nacional issuer states no ICMS base unless an item is CSOSN 900.
TEST_F(EsquemaNFeTest, SimplesSemCsosn900NaoTemBase)
{
    // Unlike the "simples" case, this update does not spare code 900, so every item becomes 102
    // and the base falls from 214.50 to 0.00.
    Executa(QStringLiteral("UPDATE korva_fis.empresa SET regime_tributario = 1 WHERE codigo_empresa = 1;"
                           "UPDATE korva_nfe.item_nota SET cst_icms = '102' WHERE id_nota_fiscal = 601"));
    const QStringList texto = Gera(601).NFe;
    EXPECT_TRUE(texto.contains(QStringLiteral("vBC_W03=0.00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("vICMS_W04=0.00")));
    EXPECT_TRUE(Faltas(texto).isEmpty()) << Faltas(texto).join(QLatin1Char('\n')).toStdString();
}

// The check itself: a choice counted once, the group a code points to.
TEST_F(EsquemaNFeTest, EscolhasPeloCodigo)
{
    // Wraps the item lines in the smallest text that opens a note and an item. Such a text lacks
    // much else, so the filter keeps only the tax groups; the digit after ICMS admits ICMS00 but
    // leaves out the totals group ICMSTot.
    const auto faltas = [this](const QStringList& item) {
        return Faltas(QStringList{QStringLiteral("INCLUIR"), QStringLiteral("INCLUIRITEM")} + item
                      + QStringList{QStringLiteral("SALVARITEM"), QStringLiteral("SALVAR")})
            .filter(QRegularExpression(QStringLiteral("^(ICMS\\d|ICMSSN|PIS|COFINS|IPI)")));
    };
    // Code 00 selects ICMS00 and code 01 selects PISAliq. The vBC_Q07 line satisfies only the PIS
    // base, so vBC is still missing from ICMS00.
    EXPECT_EQ(faltas({"orig_N11=0", "CST_N12=00", "CST_Q06=01", "vBC_Q07=1.00"}),
              (QStringList{"ICMS00: modBC", "ICMS00: vBC", "ICMS00: pICMS", "ICMS00: vICMS", "PISAliq: pPIS",
                           "PISAliq: vPIS"}));
    // The groups chosen by these codes need nothing beyond the lines given, so no entry is
    // expected.
    EXPECT_EQ(faltas({"orig_N11=0", "CST_N12=40", "CST_Q06=04", "CST_S06=07"}), QStringList{});
    // With neither alternative present, the choice gives the single entry "vBC|qUnid", not one per
    // branch.
    EXPECT_EQ(faltas({"orig_N11=0", "CSOSN_N12a=101", "cEnq_O06=999", "CST_O09=50"}),
              (QStringList{"ICMSSN101: pCredSN", "ICMSSN101: vCredICMSSN", "IPITrib: vBC|qUnid", "IPITrib: vIPI"}));
}

TEST_F(EsquemaNFeTest, SemLogradouroDoEmitente)
{
    QStringList texto = Gera(601).NFe;
    // The prefix includes the equals sign, so only this field is removed. Comparing the full list
    // then shows that one lost line yields exactly one entry.
    texto.removeIf([](const QString& l) { return l.startsWith(QLatin1String("xLgr_C06=")); });
    EXPECT_EQ(Faltas(texto), QStringList{QStringLiteral("enderEmit: xLgr")});
}

}  // namespace
