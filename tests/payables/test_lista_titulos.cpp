// Which titles an open of the list shows.
#include "tests/payables/TituloPagarFixture.h"

using namespace teste_titulo_pagar;

namespace {

class ListaTitulosTest : public ListaFixture {
protected:
    void SetUp() override
    {
        ListaFixture::SetUp();
        // Today is 10/05/2024: open and not yet due, open and past due,
        // settled after its due date, settled before it.
        GravaTitulo(1, "DATE '2024-05-20'");
        GravaTitulo(2, "DATE '2024-05-01'");
        GravaTitulo(3, "DATE '2024-05-03'", "DATE '2024-05-05'");
        GravaTitulo(4, "DATE '2024-05-25'", "DATE '2024-05-08'");
    }
};

struct Combinacao {
    const char* aberto;
    const char* liquidado;
    const char* vencido;
    QList<qint64> titulos;
};

class StatusTest : public ListaTitulosTest, public ::testing::WithParamInterface<Combinacao> {};

TEST_P(StatusTest, OsTresStatusEscolhemOsTitulos)
{
    const Combinacao& c = GetParam();
    Abre(c.aberto, c.liquidado, c.vencido);
    EXPECT_EQ(Listados(), c.titulos) << c.aberto << c.liquidado << c.vencido;
}

INSTANTIATE_TEST_SUITE_P(OitoCombinacoes, StatusTest,
                         ::testing::Values(Combinacao{"S", "N", "N", {1}}, Combinacao{"S", "S", "N", {1, 3, 4}},
                                           Combinacao{"S", "N", "S", {1, 2}}, Combinacao{"N", "S", "N", {3, 4}},
                                           Combinacao{"N", "S", "S", {2, 3}}, Combinacao{"N", "N", "S", {2}},
                                           Combinacao{"S", "S", "S", {1, 2, 3, 4}},
                                           Combinacao{"N", "N", "N", {1, 2, 3, 4}}));

TEST_F(ListaTitulosTest, AChaveIgnoraOsStatus)
{
    Abre("S", "N", "N", 3);
    EXPECT_EQ(Listados(), QList<qint64>{3});
    Abre("N", "N", "S", 1);
    EXPECT_EQ(Listados(), QList<qint64>{1});
}

TEST_F(ListaTitulosTest, SemFuncionarioOUsuarioVeSoOsSeus)
{
    Executa("UPDATE korva_fin.titulo_pagar SET usuario_criacao = 'OUTRO' WHERE sequencial_titulo_pagar IN (2, 3)");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), (QList<qint64>{1, 2, 3, 4}));

    Executa("UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 0");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), (QList<qint64>{1, 4}));

    Executa("DELETE FROM korva_rh.funcionario");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), (QList<qint64>{1, 4}));
}

TEST_F(ListaTitulosTest, SoEspeciesConcedidasEEmpresasPermitidas)
{
    Executa("UPDATE korva_fin.titulo_pagar SET sequencial_especie_titulo = 3 WHERE sequencial_titulo_pagar = 1");
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_empresa = 3 WHERE sequencial_titulo_pagar = 2");
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_empresa_local = 3 WHERE sequencial_titulo_pagar = 3");
    Abre("S", "S", "S");
    EXPECT_EQ(Listados(), QList<qint64>{4});
    Abre("S", "S", "S", 1);
    EXPECT_TRUE(Listados().isEmpty());
}

TEST_F(ListaTitulosTest, EmpresaDaCaixa)
{
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_empresa = 2 WHERE sequencial_titulo_pagar = 4");
    Abre("S", "S", "S", 0, 2);
    EXPECT_EQ(Listados(), QList<qint64>{4});
}

TEST_F(ListaTitulosTest, ValoresDerivadosDaLinha)
{
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, valor = 200, valor_pago = 50 "
            "WHERE sequencial_titulo_pagar = 4");
    Executa("UPDATE korva_fin.titulo_pagar SET multa = 20, mora_diaria = 1 WHERE sequencial_titulo_pagar = 2");
    Abre("S", "S", "S", 2);
    EXPECT_EQ(Campo("VALOR_LIQUIDO")->AsDecimal(), platform::Decimal(1029));
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), platform::Decimal(1000));
    EXPECT_EQ(Campo("SITUACAO")->AsString(), QStringLiteral("Pendente"));
    EXPECT_EQ(Campo("DESC_TIPO_DESCONTO")->AsString(), QStringLiteral("%"));
    Abre("S", "S", "S", 4);
    // A foreign title, partly paid, at 5.00 a unit.
    EXPECT_EQ(Campo("VALOR_TITULO")->AsDecimal(), platform::Decimal(1000));
    EXPECT_EQ(Campo("VALOR_ATUALIZADO")->AsDecimal(), platform::Decimal(750));
    EXPECT_EQ(Campo("VALOR_ATUALIZADO_DOLAR")->AsDecimal(), platform::Decimal(150));
    EXPECT_EQ(Campo("COTACAO_DIA")->AsString(), QStringLiteral("10/05/2024 - 5.000"));
}

}  // namespace
