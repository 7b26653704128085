#include "platform/db/Query.h"
#include "src/xml_import/PesquisasImportacao.h"
#include "tests/foundation/BancoDeTeste.h"

using namespace korva::xml;

class PesquisasImportacaoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        Executa(QStringLiteral("INSERT INTO korva_mat.material (codigo_material, nome, situacao, codigo_produto_importacao) VALUES "
                               "(1, 'CAIXA', 'D', 'P1'), (2, 'FITA', 'D', NULL), (3, 'BLOQUEADO', 'B', NULL), (4, 'SACO', 'D', NULL)"));
        Executa(QStringLiteral("INSERT INTO korva_mat.item_compra VALUES (1, 2024, 15, 2, 'A'), (2, 2024, 16, 4, 'E'), "
                               "(3, 2024, 16, 3, 'E'), (4, 2024, 17, 1, 'E')"));
        Executa(QStringLiteral("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
                               "VALUES (1102, 'COMPRA', 'E', 'DE'), (2102, 'COMPRA FORA', 'E', 'FE'), (1949, 'OUTRA', 'E', 'DE'), "
                               "(5102, 'VENDA', 'S', 'DE')"));
    }

    QStringList Linhas(const ConsultaPesquisa& consulta, int colunas = 1)
    {
        platform::db::Query q(&banco_);
        q.SQL().SetText(consulta.sql);
        for (const auto& [nome, valor] : consulta.parametros)
            q.ParamByName(nome)->SetValue(valor);
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList colunasLinha;
            for (int i = 0; i < colunas; ++i)
                colunasLinha << q.Fields(i)->AsString();
            linhas << colunasLinha.join(QLatin1Char('|'));
        }
        return linhas;
    }
};

TEST_F(PesquisasImportacaoTest, MaterialsOfTheListedOrdersComeFirst)
{
    EstadoPesquisa estado;
    estado.ordensCompra = {QStringLiteral("2024/15"), QStringLiteral("2024/16")};
    const auto consulta = MontaConsultaPesquisa(TipoPesquisa::Material, estado);
    ASSERT_TRUE(consulta);
    EXPECT_EQ(Linhas(*consulta, 2), (QStringList{"2|2024/15", "4|2024/16", "1|", "2|", "4|"}));

    estado.ordensCompra = {QStringLiteral("2024/15' OR '1'='1")};
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::Material, estado), 2), (QStringList{"1|", "2|", "4|"}));

    estado.ordensCompra.clear();
    const auto todos = MontaConsultaPesquisa(TipoPesquisa::Material, estado);
    EXPECT_EQ(todos->colunaPadrao, 3);
    EXPECT_EQ(Linhas(*todos, 2), (QStringList{"1|P1", "2|", "4|"}));
    estado.versaoNova = false;
    EXPECT_EQ(MontaConsultaPesquisa(TipoPesquisa::Material, estado)->colunaPadrao, 2);
}

TEST_F(PesquisasImportacaoTest, EntryCfopsFollowTheSuppliersCfop)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (7001, '12345678000199')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (7001, '12345678000199', 'SP', 7001)"));
    Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MT') "
                           "ON CONFLICT (codigo_empresa) DO UPDATE SET uf = 'MT'"));
    EstadoPesquisa estado;
    estado.cnpjEmitente = QStringLiteral("12345678000199");
    estado.codigoEmpresa = 1;
    estado.cfopDe = QStringLiteral("5102");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"1102", "1949"}));
    estado.cfopDe = QStringLiteral("6102");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"2102"}));
    estado.cfopDe = QStringLiteral("1102");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"2102"}))
        << "no rule: natures for outside the state, the supplier being in another";
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET uf = 'MT' WHERE codigo_fornecedor = 7001"));
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"1102", "1949"}));
}

TEST_F(PesquisasImportacaoTest, UnitsAndWarehousesOfTheMaterial)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.unidade_medida VALUES ('CX', 'Caixa'), ('KG', 'Quilo'), ('PC', 'Peça')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.conversao_unidade_material VALUES (1, 'CX', 12), (1, 'PC', 1), (2, 'KG', 1)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.almoxarifado VALUES (10, 'A', 1), (20, 'B', 1), (30, 'C', 2)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (1, 20), (1, 30), (2, 10)"));
    EstadoPesquisa estado;
    estado.codigoMaterial = QStringLiteral("1");
    estado.codigoEmpresa = 1;
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::UnidadeMaterial, estado)), (QStringList{"CX", "PC"}));
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::Almoxarifado, estado)), (QStringList{"20"}));
}
