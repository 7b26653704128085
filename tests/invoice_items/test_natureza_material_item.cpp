// The CFOP and PIS/COFINS code of an item, and what typing a material
// fills in: its data, warehouse, automatic tax rules and remittance.
#include "src/invoice_items/EntradaMaterialItem.h"
#include "src/invoice_items/NaturezaOperacaoItem.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/invoice_items/ItemFixture.h"

using namespace korva::itens_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Typing a CFOP, a PIS/COFINS code or a material into an invoice item should fill or refuse other
// fields, and these tests check what. Fixtures seed their own tables, then Linha opens a one-row
// dataset with the columns the function under test needs. The function edits that row in place and
// the test reads it back through Campo. Facts of the invoice, such as states, company, category
// and supplier, travel separately in a DadosNotaItem made by small static helpers. Messages are
// collected by ScriptedDialogs, and their exact text and number are often part of the check.
struct CasoCfop {
    const char* caso;
    const char *ufEmpresa, *ufFornecedor;
    int cfop;
    // Goes into EhFrete; 1 makes the call skip the state checks and leave the description alone.
    int frete;
    // In these cases 5860 turns the state checks off and 55 leaves them on.
    int pais;
    QString mensagem;  // empty: accepted
    // Expected description after the call; "antiga" is the starting value, so it means the field
    // was not touched.
    const char* descricao;
    friend void PrintTo(const CasoCfop& c, std::ostream* os) { *os << c.caso; }
};

// Serves both TEST_P and TEST_F. The plain tests have no parameter, so they must not call
// GetParam.
class CfopTest : public ItemFixture, public ::testing::WithParamInterface<CasoCfop> {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // 1102 gets a higher base (2) and type (3) beside the lower ones it is expected to have
        // already, so the choice of the lowest link can be tested. 1103 gets no links, which makes
        // it the nature without credits.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
    (3102, 'Compra do exterior', 'E', 'EI'), (1103, 'Sem créditos', 'E', 'DE');
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'Insumo');
INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (3, 'Terceiro');
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (2102, 2), (3102, 2), (1102, 2);
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (2102, 2), (3102, 2), (1102, 3)
)SQL"));
    }
    // The descriptions start as 'x' and 'antiga' so that a test can tell a field left alone from
    // one cleared or filled. The codes are pasted as SQL text, which lets the default be NULL.
    void Item(int cfop, const char* base = "NULL", const char* tipo = "NULL")
    {
        Linha(QStringLiteral("%1::numeric codigo_natureza_operacao, %2::numeric codigo_base_credito, "
                             "'x'::varchar descricao_base_credito, %3::numeric codigo_tipo_credito, "
                             "'x'::varchar descricao_tipo_credito, 'antiga'::varchar descricao_natureza_operacao")
                  .arg(cfop)
                  .arg(QLatin1String(base), QLatin1String(tipo)));
    }
    static DadosNotaItem Nota(const char* ufEmpresa, const char* ufFornecedor, int frete = 0)
    {
        DadosNotaItem n;
        n.UfEmpresa = QLatin1String(ufEmpresa);
        n.UfClienteFornecedor = QLatin1String(ufFornecedor);
        n.EhFrete = frete;
        return n;
    }
};

TEST_P(CfopTest, NatureAgainstTheStates)
{
    const auto& c = GetParam();
    Item(c.cfop);
    ScriptedDialogs dialogs;
    // The last argument says that the CFOP has changed. The call must succeed exactly when the
    // case has no message.
    EXPECT_EQ(ValidaNaturezaOperacaoItem(*linha_, Nota(c.ufEmpresa, c.ufFornecedor, c.frete), c.pais, true),
              c.mensagem.isEmpty());
    // Comparing the whole list also catches a second message, or one shown for an accepted CFOP.
    EXPECT_EQ(dialogs->Texts(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    // The expected texts have accented letters in UTF-8; fromLatin1 would turn each of those into
    // two characters.
    EXPECT_EQ(Campo("DESCRICAO_NATUREZA_OPERACAO")->AsString(), QString::fromUtf8(c.descricao));
}

// Equal states need a nature of type DE, supplier state EX needs EI, and two different states need
// FE. So MT against SP refuses 1102 and accepts 2102. 1103 has the right type within the state and
// fails only for its missing credit links. The unknown CFOP uses country 5860 to show that
// existence is checked even where the state checks are skipped.
INSTANTIATE_TEST_SUITE_P(
    Casos, CfopTest,
    ::testing::Values(
        CasoCfop{"within the state", "MT", "MT", 1102, 0, 55, {}, "Compra para comercialização"},
        CasoCfop{"same state, nature FE", "MT", "MT", 2102, 0, 55,
                 QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"), "antiga"},
        CasoCfop{"from abroad, nature DE", "MT", "EX", 1102, 0, 55,
                 QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"), "antiga"},
        CasoCfop{"from abroad, nature EI", "MT", "EX", 3102, 0, 55, {}, "Compra do exterior"},
        CasoCfop{"another state, nature DE", "MT", "SP", 1102, 0, 55,
                 QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"), "antiga"},
        CasoCfop{"another state, nature FE", "MT", "SP", 2102, 0, 55, {}, "Compra de outro estado"},
        // Freight skips the state checks and keeps the description.
        CasoCfop{"freight category", "MT", "MT", 2102, 1, 55, {}, "antiga"},
        CasoCfop{"IVA country skips the checks", "MT", "MT", 2102, 0, 5860, {}, "Compra de outro estado"},
        CasoCfop{"no credit links", "MT", "MT", 1103, 0, 55,
                 QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
                                "Natureza de Operação, para o CFOP 1103! Por favor, verifique!"),
                 "antiga"},
        CasoCfop{"unknown CFOP", "MT", "MT", 1999, 0, 5860, QStringLiteral("CFOP inexistente !"), "antiga"}));

TEST_F(CfopTest, ChangedCfopTakesTheLowestLinkedCreditsTheSameOneKeepsThem)
{
    // Base 2 and type 3 are both linked to 1102, so they are valid values and there is no need to
    // correct them when the CFOP stays the same.
    Item(1102, "2", "3");
    ASSERT_TRUE(ValidaNaturezaOperacaoItem(*linha_, Nota("MT", "MT"), 55, false));
    EXPECT_EQ(Campo("CODIGO_BASE_CREDITO")->AsInteger(), 2);
    EXPECT_EQ(Campo("CODIGO_TIPO_CREDITO")->AsInteger(), 3);
    // Same row, now as a changed CFOP: 2 and 3 give way to 1 and 1 although they were still valid,
    // and the description follows the new code.
    ASSERT_TRUE(ValidaNaturezaOperacaoItem(*linha_, Nota("MT", "MT"), 55, true));
    EXPECT_EQ(Campo("CODIGO_BASE_CREDITO")->AsInteger(), 1);
    EXPECT_EQ(Campo("DESCRICAO_BASE_CREDITO")->AsString(), QStringLiteral("Aquisição de bens para revenda"));
    EXPECT_EQ(Campo("CODIGO_TIPO_CREDITO")->AsInteger(), 1);
}

TEST_F(CfopTest, CreditsClearedWhenTheNatureHasNone)
{
    Item(1103, "2", "3");
    ScriptedDialogs dialogs;
    // The refusal does not leave the row as it was: codes 2 and 3 and their descriptions are
    // emptied too.
    EXPECT_FALSE(ValidaNaturezaOperacaoItem(*linha_, Nota("MT", "MT"), 55, true));
    EXPECT_TRUE(Campo("CODIGO_BASE_CREDITO")->IsNull());
    EXPECT_TRUE(Campo("DESCRICAO_TIPO_CREDITO")->IsNull());
}

class PisCofinsTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Code '50' is updated and not inserted, so it has to exist in the base data. Company 72
        // has no incidence and company 73 has 2, which gives one company for each pair of rates.
        Sql(QStringLiteral(R"SQL(UPDATE korva_fis.situacao_tributaria_pis_cofins SET aliquota_pis_nao_cumulativo = 1.65,
    aliquota_cofins_nao_cumulativo = 7.6, aliquota_pis_cumulativo = 0.65, aliquota_cofins_cumulativo = 3, incide_custo_medio = 1,
    possui_excecao_base_pis_cofins = 1, deduz_icms_base_pis = 1 WHERE codigo_situacao_tributaria = '50';
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, incidencia_trib_pis_cofins) VALUES (72, 'Não cumulativa', NULL),
    (73, 'Cumulativa', 2)
)SQL"));
        // The rates start at 9.99 and the flags at 0, values that the seeded code does not have,
        // so a change made by the call is visible.
        Linha(QStringLiteral("'50'::varchar situacao_tributaria_pis, 9.99::numeric(9,4) aliquota_percentual_pis, "
                             "9.99::numeric(9,4) aliquota_percentual_cofins, 0::numeric(1) credita_pis, "
                             "0::numeric(1) credita_cofins, 0::numeric(1) possui_excecao_base_pis_cofins, "
                             "0::numeric(1) deduz_icms_base_pis"));
    }
    static DadosNotaItem Empresa(int codigo)
    {
        DadosNotaItem n;
        n.CodigoEmpresa = codigo;
        return n;
    }
};

TEST_F(PisCofinsTest, NewCodeTakesTheDefaultRatesOfTheCompanysIncidence)
{
    // An empty incidence is treated as non-cumulative: company 72 gets 1.65 and 7.6, while company
    // 73 gets 0.65 and 3.
    ASSERT_TRUE(AplicaSituacaoPisCofins(*linha_, Empresa(72), true));
    EXPECT_EQ(Campo("ALIQUOTA_PERCENTUAL_PIS")->AsDecimal(), D("1.65"));
    EXPECT_EQ(Campo("ALIQUOTA_PERCENTUAL_COFINS")->AsDecimal(), D("7.6"));
    EXPECT_EQ(Campo("CREDITA_PIS")->AsInteger(), 1);
    EXPECT_EQ(Campo("DEDUZ_ICMS_BASE_PIS")->AsInteger(), 1);
    // Runs on the row already filled for company 72, so the rates must be replaced and not just
    // filled when empty.
    ASSERT_TRUE(AplicaSituacaoPisCofins(*linha_, Empresa(73), true));
    EXPECT_EQ(Campo("ALIQUOTA_PERCENTUAL_PIS")->AsDecimal(), D("0.65"));
    EXPECT_EQ(Campo("ALIQUOTA_PERCENTUAL_COFINS")->AsDecimal(), D("3"));
}

TEST_F(PisCofinsTest, TheSameCodeKeepsTheRates)
{
    // With false the typed rates of 9.99 stay, yet the credit flags are still taken from the code.
    ASSERT_TRUE(AplicaSituacaoPisCofins(*linha_, Empresa(72), false));
    EXPECT_EQ(Campo("ALIQUOTA_PERCENTUAL_PIS")->AsDecimal(), D("9.99"));
    EXPECT_EQ(Campo("CREDITA_COFINS")->AsInteger(), 1);
}

// Materials 7201 (blocked) and 7202 of NCM 72, warehouses of companies 1 and 2.
class MaterialTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Material 7202 has its default warehouse, 7210, in company 2, and stock in two active
        // warehouses of company 1 and an inactive one. Material 7201 has a default warehouse of
        // company 1, and 7203 has neither default nor stock. These three situations drive the
        // warehouse tests below.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (72, '0201.30.00');
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG7', 'Quilo') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
    (7210, 'Outra empresa', 2), (7211, 'Câmara 2', 1), (7212, 'Câmara 1', 1), (7213, 'Sem estoque', 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, id_classificacao_fiscal,
    codigo_almoxarifado) VALUES (7201, 'Bloqueado', 'KG7', 'B', 72, 7211), (7202, 'Picanha', 'KG7', 'D', 72, 7210),
    (7203, 'Sem almoxarifado', 'KG7', 'D', NULL, NULL);
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
    (7202, 7210, 1), (7202, 7211, 1), (7202, 7212, 1), (7202, 7213, 0);
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES (7202, 'CX7', 20)
)SQL"));
    }
    // Leaves the row in insert state, as for an item being typed in, with only the material
    // filled.
    void Item(int material)
    {
        Linha(QStringLiteral("%1::numeric codigo_material, NULL::varchar nome_material, NULL::varchar unidade_entrada, "
                             "NULL::varchar desc_unidade_entrada, NULL::varchar codigo_ncm, NULL::varchar ncm, "
                             "NULL::numeric id_classificacao_fiscal, NULL::varchar codigo_unidade_medida, "
                             "NULL::numeric codigo_almoxarifado, NULL::varchar nome_almoxarifado")
                  .arg(material));
        // The row opened by Linha only supplies the columns. Its edit is dropped and a new record
        // started, whose fields are empty, so the material has to be set again afterwards.
        linha_->Cancel();
        linha_->Insert();
        Campo("CODIGO_MATERIAL")->SetAsInteger(material);
    }
    // Company 1 and invoice 720001 match the warehouses, receptions and reports seeded in this
    // fixture and its tests.
    static DadosNotaItem Nota()
    {
        DadosNotaItem n;
        n.CodigoEmpresa = 1;
        n.SequencialNotaEntrada = 720001;
        return n;
    }
};

TEST_F(MaterialTest, UnknownMaterialIsRefusedABlockedOneOnlyInforms)
{
    ScriptedDialogs dialogs;
    EXPECT_FALSE(ValidaMaterial(7299));
    // A blocked material still returns true, so its message is only information. 7202 gives no
    // message, which leaves exactly two, in the order of the calls.
    EXPECT_TRUE(ValidaMaterial(7201));
    EXPECT_TRUE(ValidaMaterial(7202));
    EXPECT_EQ(dialogs->Texts(), (QStringList{QStringLiteral("Código Informado não é um material cadastrado!"),
                                             QStringLiteral("Código informado pertence a um material Bloqueado, verifique!")}));
}

TEST_F(MaterialTest, MaterialDataUnitAndWarehouseOfTheCompany)
{
    Item(7202);
    PreencheDadosMaterial(*linha_, Nota().SequencialNotaEntrada);
    EXPECT_EQ(Campo("NOME_MATERIAL")->AsString(), QStringLiteral("Picanha"));
    EXPECT_EQ(Campo("DESC_UNIDADE_ENTRADA")->AsString(), QStringLiteral("Quilo"));
    // The classification was stored as 0201.30.00; the item gets the digits without the dots.
    EXPECT_EQ(Campo("NCM")->AsString(), QStringLiteral("02013000"));
    EXPECT_EQ(Campo("ID_CLASSIFICACAO_FISCAL")->AsInteger(), 72);
    PropoeUnidadeCompra(*linha_, Nota());
    // The proposal is the unit of the material's conversion, CX7, and not its own unit KG7.
    EXPECT_EQ(Campo("CODIGO_UNIDADE_MEDIDA")->AsString(), QStringLiteral("CX7"));
    // Its default warehouse is another company's: the lowest active one of this company.
    ASSERT_TRUE(PropoeAlmoxarifado(*linha_, Nota()));
    // 7210 belongs to company 2 and 7213 is inactive, which leaves 7211 and 7212.
    EXPECT_EQ(Campo("CODIGO_ALMOXARIFADO")->AsInteger(), 7211);
    EXPECT_EQ(Campo("NOME_ALMOXARIFADO")->AsString(), QStringLiteral("Câmara 2"));
}

// A returned export is named as the order's products went out: the export
// description of a product packed in the order's containers, else the
// billing one; without a report of this invoice, the material's name.
TEST_F(MaterialTest, ReturnedProductNamesTheMaterial)
{
    struct Caso {
        const char* caso;
        // Ties the return report to an invoice. The item's invoice stays 720001, so 720002 means
        // the report belongs to another one.
        int notaDoBoletim;
        // A SQL literal with its own quotes, or a bare NULL; the same goes for the billing
        // description.
        const char* exportacao;
        const char* faturamento;
        // Whether product 7261, the one of the item's material, is packed in the order's
        // containers.
        bool container;
        const char* esperado;
    };
    const Caso casos[] = {
        {"packed export", 720001, "'BEEF PICANHA'", "'Picanha fatiada'", true, "BEEF PICANHA"},
        {"export not packed in the order", 720001, "'BEEF PICANHA'", "'Picanha fatiada'", false, "Picanha fatiada"},
        {"no export description", 720001, "NULL", "'Picanha fatiada'", true, "Picanha fatiada"},
        {"no description at all", 720001, "NULL", "NULL", true, "Picanha"},
        {"report of another invoice", 720002, "'BEEF PICANHA'", "'Picanha fatiada'", true, "Picanha"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Runs again for each case, so it deletes the fixed keys first, detail rows before the
        // rows they hang on. Product 7262 belongs to material 7201, comes first in the report and
        // is always packed, so a lookup that ignored the material would return 'OTHER' or 'Outro'.
        // The first arg call takes the billing text before the export one, the reverse of their
        // order in Caso.
        Sql(QStringLiteral(R"SQL(DELETE FROM korva_ven.container_produto;
DELETE FROM korva_ven.boletim_ocorrencia_dev_item;
DELETE FROM korva_ven.boletim_ocorrencia_dev;
DELETE FROM korva_ven.produto WHERE sequencial_produto IN (7261, 7262);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, descricao_faturamento, descricao_exportacao)
    VALUES (7261, 7202, %1, %2), (7262, 7201, 'Outro', 'OTHER');
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada)
    VALUES (7270, 7280, %3);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
    sequencial_produto) VALUES (7271, 7270, 7262), (7272, 7270, 7261);
INSERT INTO korva_ven.container_produto (id_container_produto, sequencial_pedido, sequencial_produto)
    SELECT 7290, 7280, 7261 WHERE %4;
INSERT INTO korva_ven.container_produto (id_container_produto, sequencial_pedido, sequencial_produto)
    VALUES (7291, 7280, 7262)
)SQL")
                .arg(QLatin1String(c.faturamento), QLatin1String(c.exportacao))
                .arg(c.notaDoBoletim)
                .arg(c.container ? QStringLiteral("true") : QStringLiteral("false")));
        Item(7202);
        // The result is read from a row made anew for each case, so a name from the previous one
        // cannot pass by chance.
        PreencheDadosMaterial(*linha_, 720001);
        EXPECT_EQ(Campo("NOME_MATERIAL")->AsString(), QString::fromLatin1(c.esperado));
    }
}

// The reception of invoice 720001 (number 55, series 1, company 1) put
// material 7202 away in warehouse 7212.
TEST_F(MaterialTest, WarehouseMustBeTheReceptions)
{
    // Two receptions carry the same company, number and series and differ only in the entity, 7255
    // or 7299. Just the first is of this invoice's supplier, so material 7203, stored by the
    // second, counts as not received. Material 7202 appears twice in the first reception, in 7212
    // and then in 7211, and the earlier item is the one expected to decide.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (7255, 'Fornecedor');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (7255, 'Fornecedor', 7255);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa, codigo_fornecedor,
    data_emissao) VALUES (720001, 55, '1', 1, 7255, '2026-03-09');
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, numero_nota_entrada,
    serie, id_entidade) VALUES (7295, 1, 'N', 55, '1', 7255), (7296, 1, 'N', 55, '1', 7299);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material,
    codigo_almoxarifado) VALUES (72951, 7295, 7201, 7213), (72952, 7295, 7202, 7212), (72953, 7295, 7202, 7211),
    (72961, 7296, 7203, 7210)
)SQL"));
    struct Caso {
        const char* caso;
        // Kept as text so that one case can pass NULL.
        const char* material;
        int almoxarifado;
        bool aceito;
    };
    // Only a known material with a different warehouse in the reception is refused. With nothing
    // to compare against, as for 7203 or an empty material, the warehouse is accepted.
    const Caso casos[] = {
        {"the reception's warehouse", "7202", 7212, true},
        {"another warehouse", "7202", 7211, false},
        {"material the reception did not store", "7203", 7211, true},
        {"no material", "NULL", 7211, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The invoice key is a column of the row here, as the function receives no DadosNotaItem.
        Linha(QStringLiteral("%1::numeric codigo_material, 720001::numeric sequencial_nota_entrada, "
                             "%2::numeric codigo_almoxarifado, 'Câmara 2'::varchar nome_almoxarifado")
                  .arg(QLatin1String(c.material))
                  .arg(c.almoxarifado));
        ScriptedDialogs dialogs;
        EXPECT_EQ(ValidaNotaAlmoxarifado(*linha_), c.aceito);
        // The expected text names 7211, so a new refused case with another warehouse would need
        // its own message. The item's warehouse name is the one in the row, and the invoice date
        // 2026-03-09 is shown as 09/03/2026.
        EXPECT_EQ(dialogs->Texts(),
                  c.aceito ? QStringList{}
                           : QStringList{QStringLiteral(
                                 "O Almoxarifado: 7211 - Câmara 2 está Divergente do Almoxarifado 7212 - Câmara 1 "
                                 "Informado nos Itens da Nota: 55 Série: 1 Emitida Dia: 09/03/2026 Por Favor, "
                                 "Verifique o Almoxarifado!")});
    }
}

TEST_F(MaterialTest, FuelIsTheFleetsGroupAndFamilyOfTheCompany)
{
    // Both companies use group 5 and differ only in the family, 6 or 7. Matching the group alone
    // would make all of the first three checks true.
    Sql(QStringLiteral(R"SQL(UPDATE korva_mat.material SET codigo_grupo = 5, codigo_familia = 6 WHERE codigo_material = 7202;
UPDATE korva_mat.material SET codigo_grupo = 5, codigo_familia = 7 WHERE codigo_material = 7201;
INSERT INTO korva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel)
    VALUES (1, 5, 6), (2, 5, 7)
)SQL"));
    EXPECT_TRUE(MaterialFamiliaCombustivel(7202, 1));
    EXPECT_FALSE(MaterialFamiliaCombustivel(7201, 1));  // another family
    EXPECT_FALSE(MaterialFamiliaCombustivel(7202, 2));  // another company's fuel
    // Having no settings row counts as not being fuel and is not an error.
    EXPECT_FALSE(MaterialFamiliaCombustivel(7202, 3));  // a company without fleet settings
}

TEST_F(MaterialTest, IvaDefaultsOnlyWhenAllFiveAreSet)
{
    // Both materials get all five values, and the next statement takes one away from 7201. The two
    // then differ only in the rate, so that alone explains the refusal.
    Executa(QStringLiteral("UPDATE korva_mat.material SET iva_codigo_cfop = 1102, iva_rubro = '020', iva_inciso = 'A', "
                           "iva_caixa = '12', iva_aliquota = 22 WHERE codigo_material IN (7201, 7202)"));
    Executa(QStringLiteral("UPDATE korva_mat.material SET iva_aliquota = NULL WHERE codigo_material = 7201"));
    // A template for both materials. ICMS starts at 5, which differs from the 22 of the defaults
    // and shows whether the rate was written.
    const QString colunas = QStringLiteral("%1::numeric codigo_material, NULL::numeric codigo_natureza_operacao, "
                                           "NULL::varchar codigo_situacao_tributaria, NULL::varchar iva_inciso, "
                                           "NULL::varchar iva_caixa, 5::numeric(7,2) icms");
    Linha(colunas.arg(7202));
    EXPECT_TRUE(AplicaParametrosIva(*linha_));
    // Joins the four fields so that one comparison shows all of them when it fails. The material's
    // rubro lands in the tax situation field.
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4")
                  .arg(Campo("CODIGO_NATUREZA_OPERACAO")->AsString(), Campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                       Campo("IVA_INCISO")->AsString(), Campo("IVA_CAIXA")->AsString()),
              QStringLiteral("1102|020|A|12"));
    EXPECT_EQ(Campo("ICMS")->AsDecimal(), D("22"));
    Linha(colunas.arg(7201));
    ScriptedDialogs dialogs;
    // Four of the five values are present, and still the call refuses and names the material.
    EXPECT_FALSE(AplicaParametrosIva(*linha_));
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("ATENÇÃO! \rO Produto informado 7201 - Bloqueado\r não possui "
                                                           "Parametros IVA cadastrado para o mesmo! Por favor, verifique!")});
    // The rate typed before remains after a refusal.
    EXPECT_EQ(Campo("ICMS")->AsDecimal(), D("5"));
}

TEST_F(MaterialTest, DefaultWarehouseOfTheCompanyWinsAndNoneIsRefused)
{
    Item(7201);
    // The default warehouse is of company 1 and is taken directly; this fixture seeds no stock row
    // for 7201.
    ASSERT_TRUE(PropoeAlmoxarifado(*linha_, Nota()));
    EXPECT_EQ(Campo("CODIGO_ALMOXARIFADO")->AsInteger(), 7211);
    Item(7203);
    ScriptedDialogs dialogs;
    // 7203 has no default warehouse and no stock to fall back on, so the call gives false and one
    // message.
    EXPECT_FALSE(PropoeAlmoxarifado(*linha_, Nota()));
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Este material não possui almoxarifado !")});
}

// The company's cost discount reaches a new item through the product kept in
// the material's unit; substituted PIS/COFINS gives none.
TEST_F(MaterialTest, AutomaticCostDiscountOfTheCompany)
{
    struct Caso {
        const char* caso;
        int automatico;
        // Copied to the product's substituicao_pis_cofins; 1 makes the discount zero even when the
        // company has it on.
        int substituicao;
        // The material is kept in KG7. A product in CX7 is not the one the discount is looked up
        // through, so that case changes nothing.
        const char* unidadeProduto;
        const char* esperado;  // "" = untouched
    };
    const Caso casos[] = {
        {"discount on", 1, 0, "KG7", "2.5"},
        {"substituted PIS/COFINS", 1, 1, "KG7", "0"},
        {"discount off", 0, 0, "KG7", ""},
        {"product of another unit", 1, 0, "CX7", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The product is deleted and inserted again for each case. The company's settings row is
        // one per company and may already exist, so it is inserted or updated in place. The unit
        // is quoted inside the SQL, which is why the cases give it without quotes.
        Sql(QStringLiteral(R"SQL(DELETE FROM korva_ven.produto WHERE sequencial_produto = 7260;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_unidade_medida, substituicao_pis_cofins)
    VALUES (7260, 7202, '%1', %2);
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, desconto_automatico_custo, percentual_desconto_custo)
    VALUES (1, %3, 2.5)
    ON CONFLICT (codigo_empresa) DO UPDATE SET desconto_automatico_custo = EXCLUDED.desconto_automatico_custo,
                                               percentual_desconto_custo = EXCLUDED.percentual_desconto_custo)SQL")
                .arg(QLatin1String(c.unidadeProduto))
                .arg(c.substituicao)
                .arg(c.automatico));
        Linha(QStringLiteral("7202::numeric codigo_material, NULL::numeric(7,2) percentual_desconto"));
        // Same change to insert state as in Item, since the discount is meant for a new item; the
        // material is set again because the new record is empty.
        linha_->Cancel();
        linha_->Insert();
        Campo("CODIGO_MATERIAL")->SetAsInteger(7202);
        AplicaDescontoAutomaticoCusto(*linha_, Nota());
        // Compared as text because a field left null reads as "" while a discount written as zero
        // reads as "0". As numbers the two would look alike.
        EXPECT_EQ(Campo("PERCENTUAL_DESCONTO")->AsString(), QString::fromLatin1(c.esperado));
    }
}

TEST_F(MaterialTest, SuppliersOwnCodeFindsTheMaterial)
{
    // Two suppliers use the same code for different materials, so the code finds a material only
    // together with its supplier.
    Executa(QStringLiteral("INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, "
                           "codigo_material) VALUES (7250, 'PCH-01', 7202), (7251, 'PCH-01', 7201)"));
    const MaterialFornecedor achado = LocalizaMaterialFornecedor(7250, QStringLiteral("PCH-01"));
    EXPECT_EQ(achado.CodigoMaterial.toInt(), 7202);
    EXPECT_EQ(achado.Nome, QStringLiteral("Picanha"));
    ScriptedDialogs dialogs;
    // The code exists for two other suppliers, yet 7252 gets a null material and a message.
    EXPECT_TRUE(LocalizaMaterialFornecedor(7252, QStringLiteral("PCH-01")).CodigoMaterial.isNull());
    EXPECT_EQ(dialogs->Texts(), QStringList{QStringLiteral("Código Material Fornecedor não Cadastrado !")});
}

TEST_F(MaterialTest, DirectApplicationByTheMaterialsType)
{
    // 7201 is made the type for which direct application is refused. The row starts with the box
    // ticked, so clearing it can be seen.
    Executa(QStringLiteral("UPDATE korva_mat.material SET tipo_material = 'P' WHERE codigo_material = 7201"));
    Executa(QStringLiteral("UPDATE korva_mat.material SET tipo_material = 'M', aplicacao_direta = 1 WHERE codigo_material = 7202"));
    Linha(QStringLiteral("7201::numeric codigo_material, 720001::numeric sequencial_nota_entrada, "
                         "1::numeric(1) aplicacao_direta"));
    // Passed by reference and set by the call: it tells the screen whether the user may change the
    // box.
    bool habilita = true;
    {
        // Has its own scope so that this collector is gone before the second material is checked.
        ScriptedDialogs dialogs;
        EXPECT_FALSE(ValidaAplicacaoDireta(*linha_, habilita));
        EXPECT_EQ(dialogs->Texts().size(), 1);
        // A refusal also unticks the box, from 1 to 0.
        EXPECT_EQ(Campo("APLICACAO_DIRETA")->AsInteger(), 0);
    }
    // A material of direct application, not bought on an approved order: ticked and locked.
    Campo("CODIGO_MATERIAL")->SetAsInteger(7202);
    // Starts from the 0 left by the refusal, so the tick that follows comes from the material's
    // own setting.
    EXPECT_TRUE(ValidaAplicacaoDireta(*linha_, habilita));
    EXPECT_EQ(Campo("APLICACAO_DIRETA")->AsInteger(), 1);
    EXPECT_FALSE(habilita);
}

// One rule per tax for category 901 from SP to MT and NCM 72; the IPI and
// PIS/COFINS rules only for the supplier's entity 7250.
class RegrasMaterialTest : public MaterialTest {
protected:
    void SetUp() override
    {
        MaterialTest::SetUp();
        // Adds to the rows of MaterialTest, whose classification 72 the IPI and PIS/COFINS rules
        // use. The ICMS rule names neither entity nor classification, so it fits on category and
        // states alone. Its reduction is left NULL on purpose for the test of empty elements.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,
    uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
    aliquota_diferencial, credita_icms, aliquota_origem, aliquota_icms_interno) VALUES
    (7201, 901, 'SP', 'MT', 2102, '000', 12, NULL, 6, 1, 12, 18);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
    id_classificacao_fiscal, codigo_situacao_tributaria, aliquota, credita_ipi) VALUES (7201, 901, 7250, 72, '00', 5, 1);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, codigo_base_credito,
    codigo_tipo_credito, credita_pis, credita_cofins) VALUES (7201, 901, 7250, 72, '50', 1.65, 7.6, 1, 1, 1, 1)
)SQL"));
        // Lists the fields that the three rules may fill, nearly all starting NULL. Only
        // reducao_icms starts with a value, 3, to show what an empty rule element does to it.
        Linha(QStringLiteral("72::numeric id_classificacao_fiscal, NULL::numeric id_parametro_imp_ent_icms, "
                             "NULL::numeric id_parametro_imp_ent_ipi, NULL::numeric id_parametro_imp_ent_piscofins, "
                             "NULL::numeric codigo_natureza_operacao, NULL::varchar codigo_situacao_tributaria, "
                             "NULL::numeric(7,2) icms, 3::numeric(7,2) reducao_icms, NULL::numeric(7,2) diferencial_aliquota, "
                             "NULL::numeric(7,2) aliquota_estado_origem, NULL::numeric(7,2) aliquota_icms_interno, "
                             "NULL::numeric credita_icms, NULL::numeric credita_icms_st, NULL::numeric credita_diferencial_aliquota, "
                             "NULL::varchar situacao_tributaria_ipi, NULL::numeric(7,2) ipi, NULL::numeric credita_ipi, "
                             "NULL::varchar situacao_tributaria_pis, NULL::varchar situacao_tributaria_cofins, "
                             "NULL::numeric(9,4) aliquota_percentual_pis, NULL::numeric(9,4) aliquota_percentual_cofins, "
                             "NULL::numeric codigo_base_credito, NULL::numeric codigo_tipo_credito, "
                             "NULL::numeric credita_pis, NULL::numeric credita_cofins"));
    }
    // The supplier's state is the origin and the company's state the destination, matching the SP
    // to MT rule. The entity is left to the caller because it decides which IPI and PIS/COFINS
    // rules fit.
    static DadosNotaItem NotaSpMt(qint64 entidade)
    {
        DadosNotaItem n;
        n.Categoria = 901;
        n.UfClienteFornecedor = QStringLiteral("SP");
        n.UfEmpresa = QStringLiteral("MT");
        n.DataEntrada = QDate(2026, 3, 10);
        n.IdEntidade = entidade;
        return n;
    }
};

TEST_F(RegrasMaterialTest, EveryRuleFoundFillsAndLocksItsFields)
{
    // Completas is true only because a rule was found for each of the three taxes. The returned
    // object also carries the names of the fields to lock.
    const RegrasAplicadas r = AplicaRegrasImposto(*linha_, NotaSpMt(7250));
    EXPECT_TRUE(r.Completas());
    EXPECT_EQ(Campo("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 2102);
    EXPECT_EQ(Campo("ICMS")->AsInteger(), 12);
    // An empty element leaves the field as it was, and unlocked.
    EXPECT_EQ(Campo("REDUCAO_ICMS")->AsInteger(), 3);
    EXPECT_FALSE(r.CamposBloqueados.contains(QStringLiteral("REDUCAO_ICMS")));
    EXPECT_EQ(Campo("ALIQUOTA_ICMS_INTERNO")->AsInteger(), 18);
    EXPECT_EQ(Campo("SITUACAO_TRIBUTARIA_IPI")->AsString(), QStringLiteral("00"));
    // The rule has a single situation code for both contributions, and '50' reaches the COFINS
    // field as well.
    EXPECT_EQ(Campo("SITUACAO_TRIBUTARIA_COFINS")->AsString(), QStringLiteral("50"));
    EXPECT_EQ(Campo("CREDITA_PIS")->AsInteger(), 1);
    // The key of the rule used is kept in the item.
    EXPECT_EQ(Campo("ID_PARAMETRO_IMP_ENT_PISCOFINS")->AsInteger(), 7201);
    EXPECT_TRUE(r.CamposBloqueados.contains(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
    EXPECT_TRUE(r.CamposBloqueados.contains(QStringLiteral("CREDITA_IPI")));
}

TEST_F(RegrasMaterialTest, TheSuppliersEntityChoosesTheIpiRule)
{
    // Another supplier's rule of the same NCM, with a lower key, serves only
    // when the supplier has none of its own.
    Executa(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
                           "id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) "
                           "VALUES (7200, 901, 7251, 72, '03', 0)"));
    // Rule 7200 has the lower key but belongs to entity 7251, so 7201 of the supplier's own entity
    // wins and gives '00'.
    AplicaRegrasImposto(*linha_, NotaSpMt(7250));
    EXPECT_EQ(Campo("SITUACAO_TRIBUTARIA_IPI")->AsString(), QStringLiteral("00"));
    // Entity 7252 has no rule of its own, and the one with the lowest key, 7200, serves instead.
    // It also replaces the '00' that the first call left in the row.
    AplicaRegrasImposto(*linha_, NotaSpMt(7252));
    EXPECT_EQ(Campo("SITUACAO_TRIBUTARIA_IPI")->AsString(), QStringLiteral("03"));
}

TEST_F(RegrasMaterialTest, OnlyTheMissingRuleIsReported)
{
    // Empties the whole IPI table, since another supplier's rule would otherwise be used in place
    // of the missing one.
    Executa(QStringLiteral("DELETE FROM korva_fis.parametro_imp_ent_ipi"));
    const RegrasAplicadas r = AplicaRegrasImposto(*linha_, NotaSpMt(7250));
    // Each tax has its own flag, so one missing rule does not mark the other two as missing.
    EXPECT_FALSE(r.FaltaICMS);
    EXPECT_TRUE(r.FaltaIPI);
    EXPECT_FALSE(r.FaltaPISCOFINS);
}

class RemessaTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Four outgoing invoices carry the same product of material 7202, and only 7201 meets all
        // the conditions. 7202 went to another customer, 7203 has situation 'C', and 7204 comes
        // from an order whose category is not for storage. Supplier and customer are joined
        // through entity 7250, which both of them share.
        Sql(QStringLiteral(R"SQL(INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (7250, 'Armazém'), (7251, 'Outro');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (7250, 'Armazém', 7250);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade) VALUES (7250, 7250), (7251, 7251);
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES
    (7201, 'Remessa para armazenagem', 1), (7202, 'Venda', 0);
INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) VALUES (7201, 7201), (7202, 7202);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (7201, 7202);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, situacao, sequencial_pedido) VALUES
    (7201, 720101, 7250, 'I', 7201), (7202, 720102, 7251, 'I', 7201), (7203, 720103, 7250, 'C', 7201),
    (7204, 720104, 7250, 'I', 7202);
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto) VALUES
    (7201, 7201), (7202, 7201), (7203, 7201), (7204, 7201)
)SQL"));
    }
};

TEST_F(RemessaTest, OnlyAPendingStorageRemittanceToTheSupplierWithTheMaterial)
{
    DadosNotaItem nota;
    nota.CodigoFornecedor = 7250;
    // The search takes the invoice number, 720101, and returns the invoice's key, 7201.
    EXPECT_EQ(LocalizaNotaRemessa(720101, 7202, nota).toInt(), 7201);
    // Each number fails on a single condition, so a condition dropped from the search makes
    // exactly one of them be found.
    for (int numero : {720102, 720103, 720104}) {
        // Created inside the loop so that the text list holds the message of this number alone.
        ScriptedDialogs dialogs;
        EXPECT_TRUE(LocalizaNotaRemessa(numero, 7202, nota).isNull()) << numero;
        EXPECT_EQ(dialogs->Texts(),
                  QStringList{QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique.")});
    }
    ScriptedDialogs dialogs;
    // The invoice that was found before is not found for material 7203, as none of its products is
    // of that material.
    EXPECT_TRUE(LocalizaNotaRemessa(720101, 7203, nota).isNull());
}

}  // namespace
