// The page, controls and clearing house a modality code of banks 41, 422, 637
// and 756 gets when configured, and the bill entry's read-only states.
#include "src/payables/ConfiguracaoModalidadeBanco.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/payables/LinhaEmMapa.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// compensacao is what CODIGO_COMPENSACAO holds afterwards. The row starts at "999", so "999" means
// that the column was left alone or given that same value, and "" that it was emptied.
struct Caso {
    int banco;
    const char* codigo;
    EstadoLinha estado;
    const char* pagina;
    const char* compensacao;  // from "999"
};

TEST(ConfiguracaoModalidade, PaginaECamaraPorBancoCodigoEEstado)
{
    const auto E = EstadoLinha::Edicao, I = EstadoLinha::Insercao, C = EstadoLinha::Consulta;
    // State matters as much as code. Bank 41 with "01" empties the column on insert but keeps it
    // on edit; 637 with "03" gets "700" on edit and "999" on insert. In Consulta the two rows
    // listed end up empty. An unknown code such as "99" gives no page.
    const Caso casos[] = {
        {41, "05", E, "tabBanrisulContaCorrente", "700"},
        {41, "05", I, "tabBanrisulContaCorrente", "700"},
        {41, "43", E, "tabBanrisulContaCorrente", "018"},
        {41, "01", I, "tabBanrisulContaCorrente", ""},  // a new row starts without one
        {41, "01", E, "tabBanrisulContaCorrente", "999"},
        {41, "45", E, "tabBanrisulContaCorrente", "009"},
        {41, "30", E, "tabBanrisulTT", "999"},
        {41, "99", E, "", "999"},
        {637, "03", E, "tabSofisaContaCorrente", "700"},
        {637, "03", I, "tabSofisaContaCorrente", "999"},  // the defaults wrote it
        {637, "50", C, "tabSofisaContaCorrente", ""},
        {637, "47", E, "tabSofisaPIX", "999"},
        {756, "41", E, "TbSCreditoCCSicoob", "018"},
        {756, "05", C, "TbSCreditoCCSicoob", ""},
        {756, "11", E, "TbSContasTributosComCodigoBarrasSicoob", "999"},
        {422, "TED", E, "tabSafraContaCorrente", "02"},
        {422, "CC", E, "tabSafraContaCorrente", "03"},
        {422, "COB", E, "tabSafraTitulo", "999"},
    };
    for (const Caso& caso : casos) {
        // The configuration writes into the row that it reads, so each case starts from a new one;
        // otherwise one case's clearing house would leak into the next.
        LinhaEmMapa linha;
        linha.colunas = {{"MODALIDADE_PAGAMENTO", caso.codigo}, {"CODIGO_COMPENSACAO", "999"}};
        const TelaModalidadeBanco tela = ConfiguraModalidadeBanco(caso.banco, linha, caso.estado, false);
        EXPECT_EQ(tela.pagina, QString::fromLatin1(caso.pagina)) << caso.banco << " " << caso.codigo;
        EXPECT_EQ(linha.colunas["CODIGO_COMPENSACAO"], QString::fromLatin1(caso.compensacao))
            << caso.banco << " " << caso.codigo << " " << int(caso.estado);
    }
}

TEST(ConfiguracaoModalidade, SafraChequeEscondeACamaraETributosAjustamOExercicio)
{
    LinhaEmMapa linha;
    linha.colunas = {{"MODALIDADE_PAGAMENTO", "CHQ"}};
    TelaModalidadeBanco tela = ConfiguraModalidadeBanco(422, linha, EstadoLinha::Edicao, false);
    EXPECT_FALSE(tela.camaraVisivel);
    EXPECT_EQ(tela.tituloPagina, QStringLiteral("Cheque Administrativo"));
    // Besides describing the window, the call stores a document type in the row, so a caller must
    // expect the row to change.
    EXPECT_EQ(linha.colunas["TIPO_DOCUMENTO"], "OUT");

    for (const auto& [codigo, rotulo, tamanho, referencia] :
         {std::tuple{"16", "Exercício (DDMMAAAA)", 8, true}, {"17", "Exercício (MMAAAA)", 6, false},
          {"18", "Exercício (DDMMAAAA)", 8, false}}) {
        // Replaces all the columns, including the TIPO_DOCUMENTO written for the cheque above. The
        // expected length matches the pattern in the label: 8 for DDMMAAAA and 6 for MMAAAA.
        linha.colunas = {{"MODALIDADE_PAGAMENTO", codigo}};
        tela = ConfiguraModalidadeBanco(41, linha, EstadoLinha::Edicao, false);
        EXPECT_EQ(tela.rotuloExercicio, QString::fromUtf8(rotulo)) << codigo;
        EXPECT_EQ(tela.tamanhoExercicio, tamanho) << codigo;
        EXPECT_EQ(tela.referenciaTributoVisivel, referencia) << codigo;
        EXPECT_FALSE(tela.painelNomeVisivel);
    }
}

// The result is optional: bank 1 gets none, and its fields are not governed here. Otherwise the
// second argument chooses which entry is open, the whole code or the four blocks, never both in
// the cases below.
TEST(ContaCodigoBarraCampos, CodigoOuBlocosEVencimentoTravadoQuandoOCodigoTemData)
{
    const QString codigo = QStringLiteral("85850000001234512342027011512345678901234567");
    const QDate emissao(2026, 12, 1);
    EXPECT_FALSE(HabilitaCamposCodigoBarra(1, false, codigo, emissao));
    const auto porCodigo = HabilitaCamposCodigoBarra(756, false, codigo, emissao);
    ASSERT_TRUE(porCodigo);
    EXPECT_TRUE(porCodigo->codigoBarraEditavel);
    EXPECT_FALSE(porCodigo->blocosEditaveis);
    // The code holds 20270115, later than the issue of 2026-12-01, so the due date comes from it
    // and is locked. With an issue of 2027-02-01 the same date does not count and the user has to
    // be able to type one.
    EXPECT_TRUE(porCodigo->vencimentoSomenteLeitura);
    EXPECT_TRUE(porCodigo->valorSomenteLeitura);
    const auto porLinha = HabilitaCamposCodigoBarra(33, true, codigo, QDate(2027, 2, 1));
    ASSERT_TRUE(porLinha);
    EXPECT_FALSE(porLinha->codigoBarraEditavel);
    EXPECT_TRUE(porLinha->blocosEditaveis);
    EXPECT_FALSE(porLinha->vencimentoSomenteLeitura);  // its date is before the issue
}

}  // namespace
