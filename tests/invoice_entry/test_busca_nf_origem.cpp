/*
 * Checks how BuscaNFOrigem walks from a complementary invoice back to the invoice at the start of
 * its chain. Nota stores rows linked by number, Registro builds in memory the record the walk
 * starts from, and the tests compare the record that comes back.
 */
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "src/invoice_entry/RetornoNFOrigem.h"

using namespace teste_nota_entrada;
using korva::nota_entrada::BuscaNFOrigem;
using korva::nota_entrada::TRetornoNFOrigem;

class BuscaNFOrigemTest : public NotaEntradaFixture {
protected:
    // An invoice of supplier 100 with its number, complementing another one.
    void Nota(int chave, int numero, int complementa)
    {
        // The row has to exist before the UPDATE, which would otherwise match nothing and leave
        // the chain without its link.
        GravaNota(chave);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET nota_entrada = %1, nota_complemento = %2, "
                               "serie_complemento = '1' WHERE sequencial_nota_entrada = %3")
                    .arg(numero)
                    .arg(complementa)
                    .arg(chave));
    }

    static TRetornoNFOrigem Registro(int chave, int numero, int complementa)
    {
        TRetornoNFOrigem r;
        r.codigo_empresa = 1;
        r.sequencial_nota_entrada = chave;
        r.cod_cli_for = 100;
        r.Nota_Entrada = numero;
        r.Serie = QStringLiteral("1");
        r.Nota_Complemento = complementa;
        r.Serie_Complemento = QStringLiteral("1");
        return r;
    }
};

TEST_F(BuscaNFOrigemTest, SegueACadeiaAteAPrimeiraNota)
{
    Nota(1, 10, 0);
    Nota(2, 11, 10);
    Nota(3, 12, 11);
    // Number 12 points to 11 and 11 to 10; invoice 10 points to 0, a number no row has, so the
    // walk ends at key 1.
    const TRetornoNFOrigem origem = BuscaNFOrigem(Registro(3, 12, 11));
    EXPECT_EQ(origem.sequencial_nota_entrada, 1);
    EXPECT_EQ(origem.Nota_Entrada, 10);
    EXPECT_EQ(origem.Serie, "1");
    EXPECT_EQ(origem.cod_cli_for, 100);
    EXPECT_EQ(origem.devolucao, 0);
}

TEST_F(BuscaNFOrigemTest, NotaQueNaoComplementaNenhumaVoltaComoVeio)
{
    Nota(1, 10, 0);
    // Neither this record nor a number 49 is stored, so the result can only be the argument.
    const TRetornoNFOrigem registro = Registro(5, 50, 49);
    const TRetornoNFOrigem origem = BuscaNFOrigem(registro);
    EXPECT_EQ(origem.sequencial_nota_entrada, 5);
    EXPECT_EQ(origem.Nota_Entrada, 50);
}

TEST_F(BuscaNFOrigemTest, SoSegueNotasDoMesmoParceiroEDaMesmaEmpresa)
{
    Nota(1, 10, 0);
    Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 103 WHERE sequencial_nota_entrada = 1");
    EXPECT_EQ(BuscaNFOrigem(Registro(2, 11, 10)).sequencial_nota_entrada, 2);
    // Now the partner agrees with the stored row and only the company differs.
    TRetornoNFOrigem outraEmpresa = Registro(2, 11, 10);
    outraEmpresa.codigo_empresa = 2;
    outraEmpresa.cod_cli_for = 103;
    EXPECT_EQ(BuscaNFOrigem(outraEmpresa).sequencial_nota_entrada, 2);
}

TEST_F(BuscaNFOrigemTest, CicloDeComplementosTermina)
{
    Nota(1, 20, 21);
    Nota(2, 21, 22);
    Nota(3, 22, 20);
    const TRetornoNFOrigem origem = BuscaNFOrigem(Registro(1, 20, 21));
    // The walk stops before an invoice comes back: at the last one not yet seen.
    EXPECT_EQ(origem.sequencial_nota_entrada, 3);
}

TEST_F(BuscaNFOrigemTest, NotaQueComplementaASiMesmaTermina)
{
    // Shortest cycle: the starting invoice must count as seen before the first step.
    Nota(1, 30, 30);
    EXPECT_EQ(BuscaNFOrigem(Registro(1, 30, 30)).sequencial_nota_entrada, 1);
}
