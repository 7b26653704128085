/*
 * Checks which cheque printer a workstation gets and how the number of a receivable title is
 * built, both from rows in a test database. The printer fixture runs the base setup, then inserts
 * one general configuration row and four workstation rows. The title fixture inserts nothing, so
 * its tests add the configuration row themselves when they need it.
 */
#include "src/foundation/data/RotinasFinanceiro.h"

#include "tests/foundation/BancoDeTeste.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

class ImpressoraCheque : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // This row is the fallback. BEMATECH and COM2 occur in no workstation row, so seeing them
        // proves that the fallback answered.
        Executa("INSERT INTO korva.config_korva (id, marca_impressora_cheque, porta_impressao_cheque)"
                " VALUES (1, 'BEMATECH', 'COM2')");
        Executa("INSERT INTO korva_fin.parametro_impressao_cheque (estacao_trabalho, marca_impressora, porta_impressao)"
                " VALUES ('CAIXA01', 'TSP', 'COM1'), ('CAIXA02', 'TSP', 'COM4'), ('CAIXA02', 'SCHALTER', 'COM3'),"
                " ('CAIXA03', NULL, 'LPT1')");
    }
};

TEST_F(ImpressoraCheque, EstacaoComLinhaPropria)
{
    // The blanks around the name must not stop it from matching CAIXA01.
    const auto impressora = RetornaImpressoraCheque(" CAIXA01 ");
    EXPECT_EQ(impressora.MarcaImpressora, "TSP");
    EXPECT_EQ(impressora.PortaImpressao, "COM1");
}

TEST_F(ImpressoraCheque, VariasLinhasDaAPrimeiraMarca)
{
    const auto impressora = RetornaImpressoraCheque("CAIXA02");
    // SCHALTER was inserted after TSP but sorts before it, so the order of brands decides, and the
    // port comes from the same row.
    EXPECT_EQ(impressora.MarcaImpressora, "SCHALTER");
    EXPECT_EQ(impressora.PortaImpressao, "COM3");
}

TEST_F(ImpressoraCheque, LinhaDaEstacaoSemMarcaAindaGanha)
{
    const auto impressora = RetornaImpressoraCheque("CAIXA03");
    // A NULL brand reads as empty text and is not filled from the general row.
    EXPECT_EQ(impressora.MarcaImpressora, "");
    EXPECT_EQ(impressora.PortaImpressao, "LPT1");
}

TEST_F(ImpressoraCheque, SemLinhaPropriaUsaAConfiguracao)
{
    // The quotes in the last name are data: run as SQL, its condition would match a workstation
    // row.
    for (const char* estacao : {"OUTRA", "", "CAIXA01' OR '1'='1"}) {
        const auto impressora = RetornaImpressoraCheque(estacao);
        EXPECT_EQ(impressora.MarcaImpressora, "BEMATECH") << estacao;
        EXPECT_EQ(impressora.PortaImpressao, "COM2") << estacao;
    }
}

TEST_F(ImpressoraCheque, NadaConfiguradoDaVazio)
{
    Executa("DELETE FROM korva.config_korva");
    const auto impressora = RetornaImpressoraCheque("OUTRA");
    EXPECT_EQ(impressora.MarcaImpressora, "");
    EXPECT_EQ(impressora.PortaImpressao, "");
}

class NumeroTituloReceber : public BancoDeTeste {};

TEST_F(NumeroTituloReceber, NumeroDaParcelaPeloBanco)
{
    Executa("INSERT INTO korva.config_korva (id) VALUES (1)");
    EXPECT_EQ(FormataNumeroTituloReceber("12345", "", "", 1, 2), "12345/02");
    // The blank after 12345 is dropped, and 3 under the mask FM000 becomes 003.
    EXPECT_EQ(FormataNumeroTituloReceber("12345 ", "-", "FM000", 1, 3), "12345-003");
}

TEST_F(NumeroTituloReceber, SemConfiguracaoDaVazio)
{
    EXPECT_EQ(FormataNumeroTituloReceber("12345", "", "", 1, 2), "");
}

}  // namespace
