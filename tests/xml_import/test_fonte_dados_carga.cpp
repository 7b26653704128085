/*
 * Checks that the data source finds an issuer, an incoming invoice and an electronic document
 * among rows the tests insert themselves. The fixture adds two entities on top of the base
 * database, one with a supplier record and one without, and the document tests add their own rows
 * before asking. Each test builds its source on the shared connection banco_, checks the returned
 * optional before reading its fields, and ends with a lookup that must find nothing.
 */
#include "src/xml_import/FonteDadosCargaBanco.h"
#include "tests/foundation/BancoDeTeste.h"

using namespace korva::xml;

class FonteDadosCargaBancoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        Executa(QStringLiteral(
            "INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, simples_nacional, consumidor_final) VALUES "
            "(9001, '75335849000115', 'FRIGORÍFICO ÇA', 'PE', 1, 0), (9002, '11111111000111', 'SÓ CLIENTE', 'MT', 0, 1)"));
        // Entity 9002 gets no supplier row, and the codigoFornecedor of 0 expected for it depends
        // on that.
        Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, "
                               "natureza_estabelecimento) VALUES (901, 'FRIGORÍFICO ÇA', '75335849000115', 9001, 2)"));
    }
};

TEST_F(FonteDadosCargaBancoTest, FindsTheIssuerByTaxNumberOrCode)
{
    FonteDadosCargaBanco fonte(banco_);
    const auto porCnpj = fonte.Fornecedor(0, QStringLiteral("75335849000115"));
    ASSERT_TRUE(porCnpj);
    EXPECT_EQ(porCnpj->codigoFornecedor, 901);
    EXPECT_EQ(porCnpj->idEntidade, 9001);
    EXPECT_EQ(porCnpj->nome, QStringLiteral("FRIGORÍFICO ÇA"));
    EXPECT_EQ(porCnpj->uf, QStringLiteral("PE"));
    EXPECT_EQ(porCnpj->naturezaEstabelecimento, 2);
    // Entity 9001 is stored with simples_nacional 1 and consumidor_final 0, which must give 2 in
    // both fields. Entity 9002 has the flags the other way round and gives an enquadramentoCliente
    // of 1.
    EXPECT_EQ(porCnpj->enquadramentoFornecedor, 2);
    EXPECT_EQ(porCnpj->enquadramentoCliente, 2);
    // A non-zero code decides the search by itself: the text beside it matches no stored tax
    // number, yet entity 9001 comes back.
    EXPECT_EQ(fonte.Fornecedor(901, QStringLiteral("ignored"))->idEntidade, 9001);

    const auto cliente = fonte.Fornecedor(0, QStringLiteral("11111111000111"));
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->codigoFornecedor, 0) << "an entity that is not a supplier";
    EXPECT_EQ(cliente->enquadramentoCliente, 1);
    EXPECT_FALSE(fonte.Fornecedor(0, QStringLiteral("75335849000115' OR '1'='1")));
}

TEST_F(FonteDadosCargaBancoTest, FindsAnIncomingInvoiceByKeyInTheCompany)
{
    // codigoModelo lies two steps from the invoice: 9100 names category 9070, which names model
    // 9055, whose code is '55'.
    Executa(QStringLiteral("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (9055, '55')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, id_modelo_documento_efd) "
                           "VALUES (9070, 9055)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
                           "especie, data_emissao, valor_total, sequencial_categoria_entrada, chave_acesso_nfe) VALUES "
                           "(9100, 1, 123, '1', 'NFE', '2024-01-05', 1500, 9070, '35240111111111000111550010000001231000001230')"));
    FonteDadosCargaBanco fonte(banco_);
    const auto nota = fonte.NotaEntradaPorChave(QStringLiteral("35240111111111000111550010000001231000001230"), 1);
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->sequencialNotaEntrada, 9100);
    EXPECT_EQ(nota->documento, QStringLiteral("123"));
    EXPECT_EQ(nota->codigoModelo, QStringLiteral("55"));
    EXPECT_EQ(nota->dataEmissao, QStringLiteral("05/01/2024"));
    // The row belongs to company 1, so the same key asked for company 2 must give an empty result.
    EXPECT_FALSE(fonte.NotaEntradaPorChave(QStringLiteral("35240111111111000111550010000001231000001230"), 2));
}

TEST_F(FonteDadosCargaBancoTest, FindsAnElectronicDocumentByKeyInTheCompany)
{
    Executa(QStringLiteral("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero_documento, "
                           "data_emissao, chave_acesso) VALUES (9200, 1, 'NFE', '2', 456, '2024-02-03', "
                           "'35240111111111000111550020000004561000004560')"));
    FonteDadosCargaBanco fonte(banco_);
    const auto nota = fonte.NotaFiscalPorChave(QStringLiteral("35240111111111000111550020000004561000004560"), 1);
    ASSERT_TRUE(nota);
    // The number is stored as 456 without quotes but comes back as text, just as the date comes
    // back as day/month/year.
    EXPECT_EQ(nota->documento, QStringLiteral("456"));
    EXPECT_EQ(nota->serie, QStringLiteral("2"));
    EXPECT_EQ(nota->dataEmissao, QStringLiteral("03/02/2024"));
    EXPECT_FALSE(fonte.NotaFiscalPorChave(QStringLiteral("35240111111111000111550020000004561000004560"), 3));
}
