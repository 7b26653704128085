/*
 * Checks the searches that the import windows open, by building each query from a search type and
 * a state object and running it on seeded rows. MontaConsultaPesquisa gives the SQL, its
 * parameters and a default column, or nothing when the window has no such search; the fixture's
 * Linhas runs the result and flattens it to text. EstadoPesquisa carries what the window knows at
 * that moment, such as listed orders, material, company, CFOP or window version, so a test usually
 * changes one field and compares the two lists. Most seeds include rows that fail a single
 * condition, so that a lost filter shows up as an extra line.
 */
#include "platform/db/Query.h"
#include "src/xml_import/PesquisasImportacao.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using korva::xml::teste::ExecutaScript;

class PesquisasImportacaoTest : public BancoDeTeste {
protected:
    // These rows are common to the whole fixture. Base setup comes first, since Executa needs its
    // database.
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // Material 3 is the blocked one ('B') and should stay out of the lists; material 1 alone
        // has an import product code, which tells the two meanings of the second column apart.
        Executa(QStringLiteral("INSERT INTO korva_mat.material (codigo_material, nome, situacao, codigo_produto_importacao) VALUES "
                               "(1, 'CAIXA', 'D', 'P1'), (2, 'FITA', 'D', NULL), (3, 'BLOQUEADO', 'B', NULL), (4, 'SACO', 'D', NULL)"));
        // Order 2024/16 holds a free material (4) and the blocked one (3), while 2024/17 is an
        // order the tests never list.
        Executa(QStringLiteral("INSERT INTO korva_mat.item_compra VALUES (1, 2024, 15, 2, 'A'), (2, 2024, 16, 4, 'E'), "
                               "(3, 2024, 16, 3, 'E'), (4, 2024, 17, 1, 'E')"));
        // Operation 'S' marks 5102 as an exit nature, which an entry search must not offer. Of the
        // entry natures, 'DE' are those given within the state and 'FE' those given from outside
        // it.
        Executa(QStringLiteral("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
                               "VALUES (1102, 'COMPRA', 'E', 'DE'), (2102, 'COMPRA FORA', 'E', 'FE'), (1949, 'OUTRA', 'E', 'DE'), "
                               "(5102, 'VENDA', 'S', 'DE')"));
    }

    // Returns the first columns of each row, joined by "|". Columns are read by position, so the
    // column order of the SELECT matters to these tests, unlike its captions.
    QStringList Linhas(const ConsultaPesquisa& consulta, int colunas = 1)
    {
        platform::db::Query q(&banco_);
        q.SQL().SetText(consulta.sql);
        // Binding by name also proves that the SQL and its parameter list agree, as a name in one
        // and not in the other could not be matched here.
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

// With orders listed, the result has two blocks: materials of those orders with the order number,
// then the general list with an empty second column. Materials 2 and 4 therefore appear twice, and
// the blocked 3 in neither block although 2024/16 contains it.
TEST_F(PesquisasImportacaoTest, MaterialsOfTheListedOrdersComeFirst)
{
    EstadoPesquisa estado;
    estado.ordensCompra = {QStringLiteral("2024/15"), QStringLiteral("2024/16")};
    const auto consulta = MontaConsultaPesquisa(TipoPesquisa::Material, estado);
    ASSERT_TRUE(consulta);
    EXPECT_EQ(Linhas(*consulta, 2), (QStringList{"2|2024/15", "4|2024/16", "1|", "2|", "4|"}));

    // This text equals no order number, so the first block is empty and the general list is
    // unchanged; read as SQL, its OR would have filled the block.
    estado.ordensCompra = {QStringLiteral("2024/15' OR '1'='1")};
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::Material, estado), 2), (QStringList{"1|", "2|", "4|"}));

    // Without orders the second column changes its meaning, from order number to import product
    // code ("P1" for material 1). The default column then depends on the window version: 3 in the
    // newer, 2 in the older.
    estado.ordensCompra.clear();
    const auto todos = MontaConsultaPesquisa(TipoPesquisa::Material, estado);
    EXPECT_EQ(todos->colunaPadrao, 3);
    EXPECT_EQ(Linhas(*todos, 2), (QStringList{"1|P1", "2|", "4|"}));
    estado.versaoNova = false;
    EXPECT_EQ(MontaConsultaPesquisa(TipoPesquisa::Material, estado)->colunaPadrao, 2);
}

// The supplier is in SP and the company in MT. A CFOP of 5102 still gives the in-state natures and
// 6102 the out-of-state one, so the supplier's CFOP is stronger than the two addresses.
TEST_F(PesquisasImportacaoTest, EntryCfopsFollowTheSuppliersCfop)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (7001, '12345678000199')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (7001, '12345678000199', 'SP', 7001)"));
    // Company 1 may already have a row in the test database, so the insert turns into an update
    // and the state is MT either way.
    Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MT') "
                           "ON CONFLICT (codigo_empresa) DO UPDATE SET uf = 'MT'"));
    EstadoPesquisa estado;
    estado.cnpjEmitente = QStringLiteral("12345678000199");
    estado.codigoEmpresa = 1;
    estado.cfopDe = QStringLiteral("5102");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"1102", "1949"}));
    estado.cfopDe = QStringLiteral("6102");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"2102"}));
    // 1102 has no conversion of its own, so the states of supplier and company decide instead.
    estado.cfopDe = QStringLiteral("1102");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"2102"}))
        << "no rule: natures for outside the state, the supplier being in another";
    // With the supplier moved to MT, the same state object gives the in-state list, which shows
    // that the states are read from the database when the query runs.
    Executa(QStringLiteral("UPDATE korva_mat.fornecedor SET uf = 'MT' WHERE codigo_fornecedor = 7001"));
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, estado)), (QStringList{"1102", "1949"}));
}

// KG is a unit of material 2 only, so it is missing from the list of material 1. Of the
// warehouses, 30 has stock of material 1 but is company 2's, and 10 is company 1's but stocks
// material 2; warehouse 20 meets both conditions.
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

// Two conditions have to hold for the exception: the category permits interstate freight and the
// state is on its exception list. Both categories list MT, so 7011 fails on its flag alone, and
// 7010 fails for SP on the list alone.
TEST_F(PesquisasImportacaoTest, InterstateExceptionAndCTeStatesDecideTheEntryCfops)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (7002, '22345678000199')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (7002, '22345678000199', 'SP', 7002)"));
    Executa(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MT') "
                           "ON CONFLICT (codigo_empresa) DO UPDATE SET uf = 'MT'"));
    // A second out-of-state nature with another first digit, needed to tell shipments from another
    // state from those of 'EX' in the table below.
    Executa(QStringLiteral("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
                           "VALUES (3102, 'IMPORTACAO', 'E', 'FE')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, permitir_transp_interestadual) "
                           "VALUES (7010, 1), (7011, 0)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.categoria_excecao_uf_cfop VALUES (7010, 'MT'), (7011, 'MT')"));
    EXPECT_TRUE(ExcecaoInterestadual(banco_, 7010, QStringLiteral("MT")));
    EXPECT_FALSE(ExcecaoInterestadual(banco_, 7010, QStringLiteral("SP"))) << "not an exception state";
    EXPECT_FALSE(ExcecaoInterestadual(banco_, 7011, QStringLiteral("MT"))) << "the category carries no interstate freight";

    // An NF-e takes the states from the supplier and company rows. CFOP 1102 has no conversion, so
    // the state filter is at work and its removal by the exception becomes visible.
    EstadoPesquisa nfe;
    nfe.cnpjEmitente = QStringLiteral("22345678000199");
    nfe.codigoEmpresa = 1;
    nfe.cfopDe = QStringLiteral("1102");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, nfe)), (QStringList{"2102", "3102"}));
    nfe.excecaoInterestadual = true;
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, nfe)), (QStringList{"1102", "1949", "2102", "3102"}))
        << "the state filter is left out";
    // The exception flag stays set while the version changes, so the shorter list comes from the
    // version alone.
    nfe.versaoNova = false;
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, nfe)), (QStringList{"2102", "3102"}))
        << "the older window always filters by state";

    // For a CT-e the natures are finer than in or out of state: from SP the result is 2102, from
    // 'EX' it is 3102. An NF-e from SP gave both.
    struct Caso {
        const char* origem;
        const char* destino;
        bool excecao;
        QStringList cfops;
    } const casos[] = {
        {"SP", "MT", false, {"2102"}},
        {"EX", "MT", false, {"3102"}},
        {"MT", "MT", false, {"1102", "1949"}},
        {"MT", "MT", true, {"1102", "1949", "2102", "3102"}},
    };
    for (const Caso& c : casos) {
        // Neither issuer nor company is set, because with documentoNFe off the two states given
        // here take the place of the registered addresses.
        EstadoPesquisa cte;
        cte.documentoNFe = false;
        cte.ufOrigem = QString::fromLatin1(c.origem);
        cte.ufDestinatario = QString::fromLatin1(c.destino);
        cte.excecaoInterestadual = c.excecao;
        EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, cte)), c.cfops) << c.origem << c.excecao;
    }
}

// IPI and PIS/COFINS situations carry an operation, and those with 'S' are left out. The ICMS rows
// are seeded without one and are listed in full. IPI '49' is inserted after '50' and comes second,
// behind '00'.
TEST_F(PesquisasImportacaoTest, TaxSituationsOfEntry)
{
    Executa(QStringLiteral("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES "
                           "('000', 'TRIBUTADA'), ('090', 'OUTRAS')"));
    Executa(QStringLiteral("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao) VALUES "
                           "('00', 'E', 'CREDITO'), ('50', 'S', 'SAIDA'), ('49', 'E', 'OUTRAS')"));
    Executa(QStringLiteral("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, descricao) "
                           "VALUES ('50', 'E', 'CREDITO'), ('01', 'S', 'SAIDA')"));
    const EstadoPesquisa estado;
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::SituacaoIcms, estado), 2), (QStringList{"000|TRIBUTADA", "090|OUTRAS"}));
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::SituacaoIpi, estado)), (QStringList{"00", "49"}));
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::SituacaoPisCofins, estado)), (QStringList{"50"}));
}

// The bulletin leads to materials through its items' products: 7021 to material 4 and 7022 to the
// blocked material 3, so one line remains.
TEST_F(PesquisasImportacaoTest, ABulletinNarrowsTheMaterialsToItsProducts)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev) VALUES (7020)"));
    Executa(QStringLiteral("INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (7021, 4), (7022, 3)"));
    Executa(QStringLiteral("INSERT INTO korva_ven.boletim_ocorrencia_dev_item "
                           "(id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_produto) "
                           "VALUES (1, 7020, 7021), (2, 7020, 7022)"));
    EstadoPesquisa estado;
    // The narrowing needs both the flag and a bulletin number; with the flag set and number 0, the
    // end of this test gets the full list again.
    estado.solicitaBoletim = true;
    estado.idBoletim = 7020;
    const auto consulta = MontaConsultaPesquisa(TipoPesquisa::Material, estado);
    EXPECT_EQ(consulta->colunaPadrao, 3);
    EXPECT_EQ(Linhas(*consulta), (QStringList{"4"})) << "a blocked material is not offered";
    estado.idBoletim = 0;
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::Material, estado)), (QStringList{"1", "2", "4"}));
}

// Two filters meet here: objects must be active and linked to the employee of the current database
// user, and the account may narrow them further. Object 7044 fails the first as inactive, and 7045
// as another employee's.
TEST_F(PesquisasImportacaoTest, CostObjectsOfTheUserAndTheAccount)
{
    // The username is taken from korva.usuario(), so employee 7030 is whoever runs the tests; the
    // search finds its user by the same session.
    Executa(QStringLiteral("INSERT INTO korva_rh.funcionario (codigo_funcionario, username) VALUES (7030, korva.usuario()), "
                           "(7031, 'OUTRO')"));
    Executa(QStringLiteral("INSERT INTO korva_ger.objeto_custo VALUES (7041, 'A', 1), (7042, 'B', 1), (7043, 'C', 1), "
                           "(7044, 'INATIVO', 0), (7045, 'DE OUTRO', 1)"));
    Executa(QStringLiteral("INSERT INTO korva_ger.objeto_custo_funcionario VALUES (7030, 7041), (7030, 7042), (7030, 7043), "
                           "(7030, 7044), (7031, 7045)"));
    // The row holds the commitment code; the account is the ledger account of
    // that number kept by the company or by the company it is a branch of.
    ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES
  (7050, 1, '3101'), (7051, 9, '3102'), (7052, 2, '3103');
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (9, 1);
INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (7050, 7041), (7051, 7042), (7051, 7043), (7052, 7042), (7052, 7043);
)SQL"));
    // An account narrows the list only from two linked objects on. Account 3101 has one, 7041, and
    // the user still sees all three, while 3102 has two and shows just those.
    struct Caso {
        const char* conta;
        QStringList objetos;
        const char* porque;
    } const casos[] = {
        {"3101", {"7041", "7042", "7043"}, "an account with one cost object lists all of the user's"},
        {"3102", {"7042", "7043"}, "the head office's account allows two"},
        {"3103", {"7041", "7042", "7043"}, "another company's account is not the row's"},
        {"", {"7041", "7042", "7043"}, "no account yet"},
    };
    // The company stays 1 in all cases. Account 3102 is kept by company 9, which counts because 1
    // is its branch; company 2 has no such tie, so 3103 narrows nothing.
    EstadoPesquisa estado;
    estado.codigoEmpresa = 1;
    for (const Caso& c : casos) {
        estado.contaContabil = QString::fromLatin1(c.conta);
        EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::ObjetoCusto, estado)), c.objetos) << c.porque;
    }
}

// A material gets its accounts through its group, by one of three routes: all expense accounts if
// the group permits them, its list, or its own single account.
TEST_F(PesquisasImportacaoTest, AccountsOfTheMaterialsGroup)
{
    Executa(QStringLiteral("INSERT INTO korva_ger.grupo_empenho VALUES (7060, 'DESPESA', 'D'), (7061, 'RECEITA', 'R')"));
    // Account 3.3 is inactive and 4.1 belongs to the income group 'R'; each would appear if its
    // filter were missing.
    Executa(QStringLiteral("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, codigo_grupo_empenho) VALUES "
                           "('3.1', 'CONSUMO', 1, 7060), ('3.2', 'MANUTENCAO', 1, 7060), ('3.3', 'INATIVA', 0, 7060), "
                           "('4.1', 'RECEITA', 1, 7061)"));
    // Group 3 has account 3.1 as well as the permission for all, and the expected two accounts
    // show that the permission wins.
    Executa(QStringLiteral("INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, codigo_empenho, "
                           "permite_todas_contas_consumo) VALUES (1, 1, '3.1', 0), (1, 2, NULL, 0), (1, 3, '3.1', 1)"));
    Executa(QStringLiteral("INSERT INTO korva_mat.grupo_objeto_empenho VALUES (1, 2, '3.2'), (1, 2, '4.1')"));
    // Group number is set equal to material code, so materials 1, 2 and 3 stand for the three
    // groups. Material 4 is left without one and must get an empty list.
    Executa(QStringLiteral("UPDATE korva_mat.material SET codigo_familia = 1, codigo_grupo = codigo_material "
                           "WHERE codigo_material IN (1, 2, 3)"));
    struct Caso {
        const char* material;
        QStringList contas;
    } const casos[] = {
        {"1", {"3.1"}},                  // the group's own account
        {"2", {"3.2"}},                  // the group's list, an income account left out
        {"3", {"3.1", "3.2"}},           // every active expense account
        {"4", {}},                       // no group
    };
    for (const Caso& c : casos) {
        EstadoPesquisa estado;
        estado.codigoMaterial = QString::fromLatin1(c.material);
        EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::ContaContabil, estado)), c.contas) << c.material;
    }
}

// Only notes 500 and 501 meet every condition. The other four fail on one each: 502 has situation
// 'C', 503 comes from a sales order, 504 went to a customer of another entity, and 505 carries
// material 2.
TEST_F(PesquisasImportacaoTest, StorageRemittancesToTheSupplierWithTheMaterial)
{
    Executa(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (7070, '70700000000170')"));
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, id_entidade) VALUES (7071, '70700000000170', 7070)"));
    // The supplier is reached as a customer through the shared entity 7070; customer 7073 points
    // to another entity, so its note does not count.
    Executa(QStringLiteral("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade) VALUES (7072, 7070), (7073, 9999)"));
    Executa(QStringLiteral("INSERT INTO korva_ven.categoria_pedido VALUES (7074, 'ARMAZENAGEM', 1), (7075, 'VENDA', 0)"));
    Executa(QStringLiteral("INSERT INTO korva_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) VALUES "
                           "(7080, 7074), (7081, 7075)"));
    Executa(QStringLiteral("INSERT INTO korva_ven.produto (sequencial_produto, codigo_material) VALUES (7090, 1), (7091, 2)"));
    // Note 501 is inserted before 500 but has the later date, so the expected order cannot come
    // from the insertion order.
    Executa(QStringLiteral(
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, codigo_cliente, situacao, "
        "sequencial_pedido) VALUES (7100, 501, '2024-02-02', 7072, 'I', 7080), (7101, 500, '2024-01-01', 7072, 'I', 7080), "
        "(7102, 502, '2024-01-03', 7072, 'C', 7080), (7103, 503, '2024-01-04', 7072, 'I', 7081), "
        "(7104, 504, '2024-01-05', 7073, 'I', 7080), (7105, 505, '2024-01-06', 7072, 'I', 7080)"));
    Executa(QStringLiteral("INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto) VALUES "
                           "(7100, 7090), (7101, 7090), (7102, 7090), (7103, 7090), (7104, 7090), (7105, 7091)"));
    EstadoPesquisa estado;
    estado.codigoFornecedor = 7071;
    estado.codigoMaterial = QStringLiteral("1");
    EXPECT_EQ(Linhas(*MontaConsultaPesquisa(TipoPesquisa::NotaRemessa, estado)), (QStringList{"500", "501"}))
        << "issued, a storage order, to the supplier's entity, with the material; by date";
    // The older window has no search of this type, so the builder returns an empty optional, which
    // callers must test before they use it.
    estado.versaoNova = false;
    EXPECT_FALSE(MontaConsultaPesquisa(TipoPesquisa::NotaRemessa, estado));
}
