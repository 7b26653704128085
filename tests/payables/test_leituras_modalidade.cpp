// What the modality rules read: a bank's default bar-code layout, a layout's
// fields and the totals of a title's rows.
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/payables/LeiturasModalidade.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// Each test opens its own connection and truncates the tables first, so the fixed keys in the
// inserts cannot collide with rows left by an earlier test.
class LeiturasModalidade : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        // Bank 237 has one default among two layouts, 341 has two and bank 1 has none. Field rows
        // 10 and 11 are stored against their ordem, and row 10 has its name in lower case, so the
        // sorting and the upper-casing both show in the results.
        korva::test::ExecSql(R"SQL(
TRUNCATE korva_fin.tipo_codbar, korva_fin.config_boleto, korva_fin.titulo_pagar_modalidade,
         korva_fin.item_pagamento_eletronico, korva_fin.pagamento_titulo CASCADE;
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
    (1, 237, 'Bradesco padrão', 1), (2, 237, 'Bradesco antigo', 0),
    (3, 341, 'Itaú A', 1), (4, 341, 'Itaú B', 1), (5, 1, 'Brasil', 0);
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, descricao, posicao, tamanho, tipo) VALUES
    (10, 1, 2, 'valor_documento', 'Valor', 10, 10, 0),
    (11, 1, 1, 'NOSSO_NUMERO', 'Nosso número', 20, 11, 0),
    (12, 1, 1, 'NOSSO_NUMERO', 'Nosso número', 11, 10, 1);
)SQL");
    }

    void TearDown() override
    {
        // LibExit comes first, while the connection handed to Data_Base is still open; the fixture
        // opened that connection and closes it itself.
        frame::LibExit();
        PQfinish(conexao_);
    }

    PGconn* conexao_ = nullptr;
};

TEST_F(LeiturasModalidade, TipoPadraoDoBanco)
{
    EXPECT_EQ(RetornaTipoCodBarPadrao(237), 1);
    EXPECT_EQ(RetornaTipoCodBarPadrao(341), 3);  // two defaults: the first
    EXPECT_EQ(RetornaTipoCodBarPadrao(1), 0);    // none marked
    // An unknown bank gives 0 just like a known bank without a default, so the result alone does
    // not tell the two apart.
    EXPECT_EQ(RetornaTipoCodBarPadrao(999), 0);
}

TEST_F(LeiturasModalidade, CamposDoLeiautePorTipoEOrdem)
{
    const QList<CampoLeiauteBoleto> codigo = CamposLeiauteBoleto(1, LeiauteBoleto::CodigoBarra);
    ASSERT_EQ(codigo.size(), 2);
    EXPECT_EQ(codigo[0].nomeCampo, QStringLiteral("NOSSO_NUMERO"));
    // Position 20 marks row 11. Row 12 has the same name and ordem but tipo 1, and would show 11
    // here.
    EXPECT_EQ(codigo[0].posicao, 20);
    EXPECT_EQ(codigo[1].nomeCampo, QStringLiteral("VALOR_DOCUMENTO"));
    EXPECT_EQ(codigo[1].tamanho, 10);
    EXPECT_EQ(CamposLeiauteBoleto(1, LeiauteBoleto::LinhaDigitavel).size(), 1);
    // Layout 2 exists but has no field rows, which gives an empty list.
    EXPECT_TRUE(CamposLeiauteBoleto(2, LeiauteBoleto::CodigoBarra).isEmpty());
}

TEST_F(LeiturasModalidade, TotaisDeixamForaRejeitadasESeparamAsPagas)
{
    // Title 50 has 600 + 250 + 150. Row 2 came back 'R' and drops out, leaving 750; row 1 has no
    // electronic item and still counts. Row 3 has a payment, so its 150 is the settled part and
    // stays in the total too. Row 4 belongs to title 51 and must not add its 999.
    korva::test::ExecSql(R"SQL(
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor) VALUES
    (1, 50, 600.00), (2, 50, 250.00), (3, 50, 150.00), (4, 51, 999.00);
INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, id_titulo_pagar_modalidade, retorno)
    VALUES (1, 2, 'R'), (2, 3, 'A');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, id_titulo_pagar_modalidade)
    VALUES (1, 50, 3);
)SQL");
    const TotaisModalidade totais = TotaisModalidadeDoTitulo(50);
    EXPECT_EQ(totais.valorTotal, platform::Decimal::Parse(u"750.00"));
    EXPECT_EQ(totais.valorModalidadeBaixada, platform::Decimal::Parse(u"150.00"));
    EXPECT_TRUE(TotaisModalidadeDoTitulo(52).valorTotal.IsZero());
}

}  // namespace

namespace {

// Santander's payee bank without the account credit: the row's own, else the
// supplier's, else the first active account of the supplier's entity.
TEST_F(LeiturasModalidade, BancoDoFavorecidoSemCreditoSantander)
{
    // Supplier 2 has no bank, so entity 20's accounts decide: account 1 (bank 104) is inactive,
    // and of the active ones account 2 comes before 3, giving "1". Supplier 3 has neither a bank
    // nor an account.
    korva::test::ExecSql(R"SQL(
TRUNCATE korva_fin.titulo_pagar, korva_mat.fornecedor, korva_fin.conta_corrente_entidade CASCADE;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, codigo_banco) VALUES
    (1, 'Com banco', 10, '341'), (2, 'Sem banco', 20, NULL), (3, 'Nada', 30, NULL);
INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
                                               codigo_banco, ativa) VALUES
    (1, 20, 20, 104, 0), (2, 20, 20, 1, 1), (3, 20, 20, 237, 1);
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor) VALUES (1, 1), (2, 2), (3, 3);
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
                                               codigo_banco_fornecedor) VALUES (50, 1, '756');
)SQL");
    struct Caso {
        const char* modalidade;
        const char* titulo;
        // A title that exists but leads to no bank gives an empty string; a title that is not
        // there (9) gives nullopt. Qt treats null and empty strings as equal, so only nullopt is
        // told apart here.
        std::optional<QString> banco;
    };
    const Caso casos[] = {
        {"50", "1", QStringLiteral("756")},
        {"", "1", QStringLiteral("341")},
        {"", "2", QStringLiteral("1")},
        {"", "3", QString()},
        {"", "9", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BancoFavorecidoSemCreditoSantander(QLatin1String(c.modalidade), QLatin1String(c.titulo)), c.banco)
            << c.modalidade << "/" << c.titulo;
}

}  // namespace
