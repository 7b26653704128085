/*
 * Runs the import's lookup classes and free functions against a test database and checks what they
 * read back. Each test adds its own rows through Executa on top of the suppliers and materials
 * inserted in SetUp, then builds the object under test on the shared banco_ connection.
 * MemoriaMapeamentoBanco answers queries by returning optionals, whereas ResolucaoMaterialBanco
 * fills in a LinhaImportacao in place and throws when the material is refused. That resolver also
 * keeps state: the purchase orders or bulletin defined on it govern the Completa calls that
 * follow, so the order of calls within a test matters.
 */
#include "platform/core/Exceptions.h"
#include "src/xml_import/MemoriaMapeamentoBanco.h"
#include "tests/foundation/BancoDeTeste.h"

using namespace korva::xml;
using platform::Decimal;

// GoogleTest creates a new fixture object and runs SetUp for every test, so the rows below are
// common ground for all of them. Changing a unit, warehouse or classification here shifts expected
// values in several tests.
class MemoriaMapeamentoBancoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before the first Executa call, which relies on what it
        // prepares.
        BancoDeTeste::SetUp();
        Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc) VALUES (801, '12345678000199'), "
                               "(802, '99999999000199')"));
        // The four materials differ on purpose. Material 1 goes to stock with warehouse 10, 2 is
        // of direct application with warehouse 99, 3 has neither warehouse nor fiscal
        // classification, and 4 differs in situacao, 'B', which makes Completa refuse it.
        Executa(QStringLiteral("INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, "
                               "aplicacao_direta, codigo_almoxarifado, id_classificacao_fiscal) VALUES "
                               "(1, 'CARNE AB', 'KG', 'D', 0, 10, 31), (2, 'CARNE CD', 'KG', 'D', 1, 99, 32), "
                               "(3, 'LONGO', 'UN', 'D', 0, NULL, NULL), (4, 'BLOQUEADO', 'KG', 'B', 0, 10, NULL)"));
    }
};

TEST_F(MemoriaMapeamentoBancoTest, SupplierCodesAreLookedUpAsWritten)
{
    // A 60-character code shows that long supplier codes are compared in full, without being cut.
    const QString longo = QString(60, QLatin1Char('X'));
    Executa(QStringLiteral("INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, "
                           "codigo_material) VALUES (801, 'AB-123', 1), (801, 'CD-123', 2), (801, 'ABC', 3), (801, '%1', 3), "
                           "(802, '777', 2)")
                .arg(longo));
    MemoriaMapeamentoBanco memoria(banco_);
    struct Caso {
        QString cnpj, codigo, material;
    };
    // The pairs that expect an empty material matter most: "123" is only the tail of AB-123 and
    // CD-123 and must not match either, and "777" exists but belongs to supplier 802, so asking
    // with the tax number of 801 finds nothing.
    const Caso casos[] = {
        {"12345678000199", "AB-123", "1"}, {"12345678000199", "CD-123", "2"}, {"12345678000199", "ABC", "3"},
        {"12345678000199", longo, "3"},    {"12345678000199", "123", ""},    {"12345678000199", "777", ""},
        {"99999999000199", "777", "2"},
    };
    for (const Caso& caso : casos) {
        const auto achado = memoria.Material(caso.cnpj, caso.codigo);
        EXPECT_EQ(achado ? achado->codigoMaterial : QString(), caso.material) << caso.codigo.toStdString();
    }
    // The classification comes from the material's own row, since the supplier mapping inserted
    // above carries none.
    EXPECT_EQ(memoria.Material(QStringLiteral("12345678000199"), QStringLiteral("AB-123"))->idClassificacaoFiscal, 31);
}

TEST_F(MemoriaMapeamentoBancoTest, CategoryMemoryBelongsToItsCategory)
{
    // The same source code 5102 is mapped under two categories with different targets, so a lookup
    // that ignored the category could not satisfy both expectations. These inserts name no columns
    // and therefore depend on the column order of the tables.
    Executa(QStringLiteral("INSERT INTO korva_mat.depara_natureza_operacao VALUES (7, '5102', '1102'), (8, '5102', '1949')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.depara_situacao_tributaria VALUES (8, '000', '090')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (7, '002', '049')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.depara_st_pis_cofins VALUES (7, '01', '50')"));
    MemoriaMapeamentoBanco memoria(banco_);
    EXPECT_EQ(memoria.NaturezaOperacao(QStringLiteral("5102"), 7), QStringLiteral("1102"));
    EXPECT_EQ(memoria.NaturezaOperacao(QStringLiteral("5102"), 8), QStringLiteral("1949"));
    EXPECT_EQ(memoria.SituacaoIcms(QStringLiteral("000"), 7), std::nullopt) << "another category's memory";
    EXPECT_EQ(memoria.SituacaoIpi(QStringLiteral("002"), 7), QStringLiteral("049"));
    // This test inserts no rates and no company, yet the mapping itself must still be returned.
    EXPECT_EQ(memoria.SituacaoPisCofins(QStringLiteral("01"), 7, 1)->para, QStringLiteral("50"));
}

TEST_F(MemoriaMapeamentoBancoTest, FreightParameterIgnoresCase)
{
    // The IPI rate is left out of the insert, so it has to come back as an empty optional rather
    // than as zero.
    Executa(QStringLiteral("INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, "
                           "sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, cst_icms, "
                           "aliquota_icms, cst_ipi, cst_pis_cofins, aliquota_pis) VALUES (1, 7, 'Frete', 2, 'UN', '020', 12, "
                           "'03', '70', 1.65)"));
    MemoriaMapeamentoBanco memoria(banco_);
    const auto p = memoria.ParametroFrete(7, QStringLiteral("FRETE"));
    // ASSERT ends the test here when nothing is found; the lines below dereference the optional,
    // which would be undefined behaviour if it were empty.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->materialDescricao, QStringLiteral("Frete"));
    EXPECT_EQ(p->codigoMaterial, QStringLiteral("2"));
    EXPECT_EQ(p->aliquotaIcms, Decimal(12));
    EXPECT_EQ(p->aliquotaPis, Decimal::Parse(u"1.65"));
    EXPECT_FALSE(p->aliquotaIpi);
    // The parameter row sets no classification; 32 is that of material 2, which the parameter
    // points to.
    EXPECT_EQ(p->idClassificacaoFiscal, 32);
    EXPECT_FALSE(memoria.ParametroFrete(8, QStringLiteral("FRETE")));
}

TEST_F(MemoriaMapeamentoBancoTest, MaterialOfARow)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('KG', 'Quilo'), ('CX', 'Caixa'), ('UN', 'Unidade')"));
    // One CX of material 1 equals 12 of its stock unit KG.
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (1, 'CX', 12)"));
    // Warehouses 10 and 20 belong to company 1, the one given to the resolver, 99 belongs to
    // company 2 and 30 to none.
    Executa(QStringLiteral("INSERT INTO korva_mat.almoxarifado VALUES (10, 'CENTRAL', 1), (20, 'FILIAL', 1), (30, 'SEM EMPRESA', NULL), "
                           "(99, 'OUTRA', 2)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (2, 30), (2, 20)"));
    ResolucaoMaterialBanco resolucao(banco_, 1);

    // CX has a conversion for material 1, so the row keeps CX as its unit and takes factor 12,
    // while the stock unit stays KG.
    LinhaImportacao caixa;
    caixa.produtoPara = QStringLiteral("1");
    caixa.unidadeMedida = QStringLiteral("CX");
    resolucao.Completa(caixa);
    EXPECT_EQ(caixa.descricaoProdutoPara, QStringLiteral("CARNE AB"));
    EXPECT_EQ(caixa.unidadeMaterial, QStringLiteral("CX"));
    EXPECT_EQ(caixa.unidadeEstoque, QStringLiteral("KG"));
    EXPECT_EQ(caixa.codigoAlmoxarifado, Decimal(10));
    EXPECT_EQ(caixa.aplicacaoDireta, 0);
    EXPECT_EQ(caixa.fatorConversao, Decimal(12));

    LinhaImportacao fardo;
    fardo.produtoPara = QStringLiteral("1");
    fardo.unidadeMedida = QStringLiteral("FD");
    resolucao.Completa(fardo);
    EXPECT_EQ(fardo.unidadeMaterial, QStringLiteral("KG")) << "no conversion: the material's own unit";

    // Material 2's own warehouse 99 is of company 2, so the choice falls to the warehouses with
    // stock of it, 30 and 20, of which only 20 is of company 1.
    LinhaImportacao outraEmpresa;
    outraEmpresa.produtoPara = QStringLiteral("2");
    resolucao.Completa(outraEmpresa);
    EXPECT_EQ(outraEmpresa.codigoAlmoxarifado, Decimal(20)) << "the company's lowest warehouse holding stock";
    EXPECT_EQ(outraEmpresa.aplicacaoDireta, 1);

    // Three ways to be refused with the same message: a blocked material, a code that does not
    // exist and a code that is not a number.
    for (const char* codigo : {"4", "5", "ABC"}) {
        LinhaImportacao bloqueado;
        bloqueado.produtoPara = QString::fromLatin1(codigo);
        // An old description is put in first, so that the check after the catch proves it is
        // cleared and not merely never filled.
        bloqueado.descricaoProdutoPara = QStringLiteral("ANTIGA");
        try {
            resolucao.Completa(bloqueado);
            // ADD_FAILURE records the failure without leaving the function, so the remaining codes
            // are still tried.
            ADD_FAILURE() << codigo;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Material não existe ou está bloqueado!"));
        }
        // The row is changed even though Completa threw: callers get it back without material or
        // description.
        EXPECT_TRUE(bloqueado.produtoPara.isEmpty());
        EXPECT_TRUE(bloqueado.descricaoProdutoPara.isEmpty());
    }
}

TEST_F(MemoriaMapeamentoBancoTest, UnitsMustBeRegistered)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('CX', 'Caixa')"));
    // Only the upper-case CX is registered, so accepting "cx" shows that case does not matter.
    EXPECT_NO_THROW(ValidaUnidadeMedida(banco_, QStringLiteral("cx")));
    try {
        ValidaUnidadeMedida(banco_, QStringLiteral("FD"));
        FAIL();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"));
    }
}

TEST_F(MemoriaMapeamentoBancoTest, TheNewerWindowLooksTheDocumentsUnitUpInUpperCase)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('KG', 'Quilo'), ('CX', 'Caixa')"));
    // The KG row with factor 1 makes the outcomes distinguishable: 12 means the conversion of CX
    // was used, 1 that of KG.
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (1, 'CX', 12), (1, 'KG', 1)"));
    LinhaImportacao nova;
    nova.produtoPara = QStringLiteral("1");
    nova.unidadeMedida = QStringLiteral("cx");
    ResolucaoMaterialBanco(banco_, 1, VersaoImportacao::V3).Completa(nova);
    EXPECT_EQ(nova.unidadeMaterial, QStringLiteral("CX")) << "the unit taken in is the document's, upper-cased";
    EXPECT_EQ(nova.fatorConversao, Decimal(12));

    LinhaImportacao antiga;
    antiga.produtoPara = QStringLiteral("1");
    antiga.unidadeMedida = QStringLiteral("cx");
    ResolucaoMaterialBanco(banco_, 1, VersaoImportacao::V2).Completa(antiga);
    EXPECT_EQ(antiga.fatorConversao, Decimal(1)) << "the older window: the factor of the unit taken in";

    LinhaImportacao semConversao;
    semConversao.produtoPara = QStringLiteral("3");
    semConversao.unidadeMedida = QStringLiteral("FD");
    // Material 3 has no conversion at all, and the preset 5 shows that an existing factor is
    // neither reset nor replaced by 1.
    semConversao.fatorConversao = Decimal(5);
    ResolucaoMaterialBanco(banco_, 1).Completa(semConversao);
    EXPECT_EQ(semConversao.fatorConversao, Decimal(5)) << "no conversion changes nothing";
}

// Orders 2024/15 (direct) and 2024/16 (by requests); the material's own
// warehouse 10 is the company's, material 2's warehouse 99 is not.
TEST_F(MemoriaMapeamentoBancoTest, WarehouseAndApplicationFromTheListedOrders)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.almoxarifado VALUES (10, 'CENTRAL', 1), (40, 'OBRA', 1), (99, 'OUTRA', 2)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, ano_ordem_compra, numero_ordem_compra, "
                           "direta) VALUES (8015, 2024, 15, 1), (8016, 2024, 16, 0)"));
    // Material 1 is in both orders, with application 'A' in 15 and 'E' in 16; material 2 is only
    // in order 16.
    Executa(QStringLiteral("INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
                           "codigo_material, tipo_aplicacao) VALUES (8101, 2024, 15, 1, 'A'), (8102, 2024, 16, 1, 'E'), "
                           "(8103, 2024, 16, 2, 'E')"));
    // The request hangs on item 8102, material 1 in order 16, and brings warehouse 40. Item 8103
    // gets none, which gives the case of an ordered material without a request.
    Executa(QStringLiteral("INSERT INTO korva_mat.solicitacao_compra VALUES (8201, 8102, 2, 40)"));

    ResolucaoMaterialBanco resolucao(banco_, 1);
    // The resolver is captured by reference, so each call works under the orders defined last, and
    // a new row per call keeps values from carrying over.
    auto completa = [&](const char* material) {
        LinhaImportacao linha;
        linha.produtoPara = QString::fromLatin1(material);
        resolucao.Completa(linha);
        return linha;
    };

    resolucao.DefineOrdensCompra({QStringLiteral("2024/15")});
    const LinhaImportacao direta = completa("1");
    EXPECT_EQ(resolucao.ordemCompraDireta(), 1);
    EXPECT_EQ(direta.aplicacaoDireta, 1) << "the order item's application 'A' though the material is of stock";
    EXPECT_EQ(direta.codigoAlmoxarifado, Decimal(10));
    const LinhaImportacao foraDaOrdem = completa("2");
    EXPECT_EQ(foraDaOrdem.aplicacaoDireta, 1) << "not in the order: the material's own application";
    EXPECT_EQ(foraDaOrdem.codigoAlmoxarifado, Decimal()) << "its warehouse belongs to another company";

    // A new list replaces the former one: ordemCompraDireta goes from 1 to 0.
    resolucao.DefineOrdensCompra({QStringLiteral("2024/16")});
    const LinhaImportacao solicitada = completa("1");
    EXPECT_EQ(resolucao.ordemCompraDireta(), 0);
    EXPECT_EQ(solicitada.aplicacaoDireta, 1) << "a request of type 2";
    EXPECT_EQ(solicitada.codigoAlmoxarifado, Decimal(40));
    // Under the order by requests, material 2 keeps its own warehouse 99 even though that is of
    // company 2; under the direct order above, the same material ended up with no warehouse.
    const LinhaImportacao semSolicitacao = completa("2");
    EXPECT_EQ(semSolicitacao.aplicacaoDireta, 1) << "no request: the material's";
    EXPECT_EQ(semSolicitacao.codigoAlmoxarifado, Decimal(99));

    // The quote and the OR must remain part of the value. Read as SQL, they could make the
    // condition true for other orders, and material 1 would then be found in one. A list that
    // matches nothing also differs from no list: the warehouse stays empty instead of becoming the
    // material's own 10.
    resolucao.DefineOrdensCompra({QStringLiteral("2024/16' OR '1'='1")});
    const LinhaImportacao nenhuma = completa("1");
    EXPECT_EQ(nenhuma.aplicacaoDireta, 0) << "the material is in no listed order";
    EXPECT_EQ(nenhuma.codigoAlmoxarifado, Decimal());
}

TEST_F(MemoriaMapeamentoBancoTest, PisCofinsMemoryGivesTheCompanysDefaultRates)
{
    // Situation 50 has four different rates, so each expected value identifies the column it was
    // read from; 70 has none.
    Executa(QStringLiteral("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
                           "aliquota_pis_nao_cumulativo, aliquota_cofins_nao_cumulativo, aliquota_pis_cumulativo, "
                           "aliquota_cofins_cumulativo) VALUES ('50', 'E', 1.65, 7.6, 0.65, 3), ('70', 'E', NULL, NULL, NULL, NULL)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.depara_st_pis_cofins VALUES (8, '01', '50'), (8, '06', '70')"));
    // Here 801 and 802 are companies, unrelated to the suppliers with the same codes. A NULL
    // incidence selects the non-cumulative rates, 1.65 and 7.6, and 2 the cumulative ones, 0.65
    // and 3.
    Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, incidencia_trib_pis_cofins) VALUES (801, NULL), (802, 2)"));
    MemoriaMapeamentoBanco memoria(banco_);
    const auto naoCumulativo = memoria.SituacaoPisCofins(QStringLiteral("01"), 8, 801);
    ASSERT_TRUE(naoCumulativo);
    EXPECT_EQ(naoCumulativo->para, QStringLiteral("50"));
    EXPECT_EQ(naoCumulativo->aliquotaPisPadrao, Decimal::Parse(u"1.65"));
    EXPECT_EQ(naoCumulativo->aliquotaCofinsPadrao, Decimal::Parse(u"7.6"));
    const auto cumulativo = memoria.SituacaoPisCofins(QStringLiteral("01"), 8, 802);
    EXPECT_EQ(cumulativo->aliquotaPisPadrao, Decimal::Parse(u"0.65"));
    EXPECT_EQ(cumulativo->aliquotaCofinsPadrao, Decimal(3));
    // A situation without rates is still a valid mapping: the target code is returned and only the
    // rate is empty.
    const auto semPadrao = memoria.SituacaoPisCofins(QStringLiteral("06"), 8, 801);
    EXPECT_EQ(semPadrao->para, QStringLiteral("70"));
    EXPECT_FALSE(semPadrao->aliquotaPisPadrao);
    EXPECT_FALSE(memoria.SituacaoPisCofins(QStringLiteral("01"), 9, 801)) << "another category's memory";
}

TEST_F(MemoriaMapeamentoBancoTest, AuxiliaryQuantityIsInThePurchaseUnitUnlessTheUserGivesIt)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (1, 'CX', 12)"));
    const Decimal qtde = Decimal::Parse(u"2.5");
    const Decimal convertida = Decimal::Parse(u"31.25");
    // With flag 0 the quantity is multiplied by the unit's factor, 2.5 × 12 = 30, and "cx" finds
    // the conversion stored as CX. The converted quantity 31.25 differs from 30 on purpose, so the
    // result shows which of the two was used.
    EXPECT_EQ(RetornaQtd(banco_, 0, QStringLiteral("1"), qtde, convertida, QStringLiteral("cx")), Decimal(30));
    EXPECT_EQ(RetornaQtd(banco_, 0, QStringLiteral("1"), qtde, convertida, QStringLiteral("KG")), qtde)
        << "a unit without conversion keeps the quantity";
    // With flag 1 the given converted quantity is returned as it is, although CX has a conversion.
    EXPECT_EQ(RetornaQtd(banco_, 1, QStringLiteral("1"), qtde, convertida, QStringLiteral("CX")), convertida);
}

TEST_F(MemoriaMapeamentoBancoTest, ABulletinTakesOnlyItsProducts)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev) VALUES (8300)"));
    // The bulletin reaches its materials through products: item 1 of bulletin 8300 holds product
    // 8301, which is material 2.
    Executa(QStringLiteral("INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (8301, 2)"));
    Executa(QStringLiteral("INSERT INTO korva_ven.boletim_ocorrencia_dev_item "
                           "(id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto) "
                           "VALUES (1, 8300, 8301)"));
    ResolucaoMaterialBanco resolucao(banco_, 1);
    resolucao.DefineBoletim(8300);
    LinhaImportacao doBoletim;
    doBoletim.produtoPara = QStringLiteral("2");
    EXPECT_NO_THROW(resolucao.Completa(doBoletim));
    LinhaImportacao fora;
    fora.produtoPara = QStringLiteral("1");
    // Material 1 is otherwise available, so only the bulletin can cause this refusal.
    EXPECT_THROW(resolucao.Completa(fora), platform::Exception);
    EXPECT_TRUE(fora.produtoPara.isEmpty());
    // Zero lifts the restriction on the same resolver. The material has to be set again because
    // the refused call emptied it.
    resolucao.DefineBoletim(0);
    fora.produtoPara = QStringLiteral("1");
    EXPECT_NO_THROW(resolucao.Completa(fora)) << "no bulletin: any available material";
}
