// What the modality rules read: a bank's default bar-code layout, a layout's
// fields and the totals of a title's rows.
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/payables/LeiturasModalidade.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

class LeiturasModalidade : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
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
    EXPECT_EQ(RetornaTipoCodBarPadrao(999), 0);
}

TEST_F(LeiturasModalidade, CamposDoLeiautePorTipoEOrdem)
{
    const QList<CampoLeiauteBoleto> codigo = CamposLeiauteBoleto(1, LeiauteBoleto::CodigoBarra);
    ASSERT_EQ(codigo.size(), 2);
    EXPECT_EQ(codigo[0].nomeCampo, QStringLiteral("NOSSO_NUMERO"));
    EXPECT_EQ(codigo[0].posicao, 20);
    EXPECT_EQ(codigo[1].nomeCampo, QStringLiteral("VALOR_DOCUMENTO"));
    EXPECT_EQ(codigo[1].tamanho, 10);
    EXPECT_EQ(CamposLeiauteBoleto(1, LeiauteBoleto::LinhaDigitavel).size(), 1);
    EXPECT_TRUE(CamposLeiauteBoleto(2, LeiauteBoleto::CodigoBarra).isEmpty());
}

TEST_F(LeiturasModalidade, TotaisDeixamForaRejeitadasESeparamAsPagas)
{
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
