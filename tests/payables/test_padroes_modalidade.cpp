// What a new modality row of the four banks with modality lists gets when its
// launch form changes, on a row kept in a map.
#include "src/payables/PadroesModalidadeBanco.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/payables/LinhaEmMapa.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// Plays the supplier's record for the default routine: a fixed key for CHAVE_PIX and "02" for any
// other column. A "02" in TIPO_CHAVE therefore shows that the value was taken from the supplier.
QString Fornecedor(const QString& coluna)
{
    return coluna == u"CHAVE_PIX" ? QStringLiteral("fornecedor@exemplo.com") : QStringLiteral("02");
}

// Runs the default routine for `codigo` after `anterior` on a new row.
EfeitosPadraoModalidade Muda(int banco, LinhaEmMapa& linha, const char* codigo, QString& anterior)
{
    // The routine gets the code through the row, not as an argument. `anterior` is passed by
    // reference and carries the last code from one call to the next, so tests that reuse it
    // exercise a change of modality.
    linha.colunas["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(codigo);
    return IniciaCamposModalidade(banco, linha, true, anterior, Fornecedor);
}

TEST(NaLista, EntradaInteiraApenas)
{
    EXPECT_TRUE(NaLista("03", "01, 03, 05"));
    EXPECT_TRUE(NaLista("COB", "CAB, COB"));
    // "0" and "3" both occur inside "03", so a plain text search would accept them; only a whole
    // entry between the separators counts.
    EXPECT_FALSE(NaLista("0", "01, 03"));
    EXPECT_FALSE(NaLista("3", "01, 03"));
    EXPECT_FALSE(NaLista("", "01, 03"));
}

TEST(PadroesBanrisul, TipoDeCodigoDeBarrasSoCaiQuandoVemDeOutraFamilia)
{
    QString anterior;
    LinhaEmMapa linha;
    linha.colunas["ID_TIPO_CODBAR"] = "7";
    // The first call has no previous code and leaves "30" in `anterior`, which makes the next call
    // a change between families.
    Muda(41, linha, "30", anterior);
    EXPECT_EQ(anterior, "30");
    const EfeitosPadraoModalidade efeitos = Muda(41, linha, "01", anterior);
    EXPECT_TRUE(linha.colunas["ID_TIPO_CODBAR"].isEmpty());
    EXPECT_TRUE(efeitos.limpaRotulosBanco);

    // Starts again without a previous code. Going from "03" to "01" stays within one family, so
    // type 7 survives and the labels are not reset.
    anterior.clear();
    linha.colunas["ID_TIPO_CODBAR"] = "7";
    Muda(41, linha, "03", anterior);
    EXPECT_FALSE(Muda(41, linha, "01", anterior).limpaRotulosBanco);
    EXPECT_EQ(linha.colunas["ID_TIPO_CODBAR"], "7");
}

// Three outcomes are possible: "01" empties the clearing code and leaves it open, "03", "10", "41"
// and "43" set it and lock it, and "45" sets 009 but leaves it open.
TEST(PadroesBanrisul, CamaraDeCompensacaoPorCodigo)
{
    const struct {
        const char* codigo;
        const char* camara;
        bool habilitada;
    } casos[] = {{"01", "", true}, {"03", "700", false}, {"10", "018", false},
                 {"41", "018", false}, {"43", "018", false}, {"45", "009", true}};
    for (const auto& caso : casos) {
        QString anterior;
        LinhaEmMapa linha;
        // A value that no case expects, so each result proves that the routine overwrote it, even
        // where the outcome is empty.
        linha.colunas["CODIGO_COMPENSACAO"] = "999";
        const EfeitosPadraoModalidade efeitos = Muda(41, linha, caso.codigo, anterior);
        EXPECT_EQ(linha.colunas["CODIGO_COMPENSACAO"], QString::fromLatin1(caso.camara)) << caso.codigo;
        EXPECT_EQ(efeitos.camaraHabilitada, caso.habilitada) << caso.codigo;
        EXPECT_EQ(linha.colunas["INDICATIVO_FORMA_PAGAMENTO"], "01") << caso.codigo;
    }
}

TEST(PadroesBanrisul, PixPorChaveTomaAChaveDoFornecedorSalvoDadosBancarios)
{
    QString anterior;
    LinhaEmMapa linha;
    // With key type "01" the supplier's key and type replace what the row had, and the account is
    // emptied because the key takes its place.
    linha.colunas = {{"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "11999999999"}, {"CONTA_CORRENTE_FORNECEDOR", "123"}};
    EXPECT_TRUE(Muda(41, linha, "45", anterior).clicaTipoChave);
    EXPECT_EQ(linha.colunas["CHAVE_PIX"], "fornecedor@exemplo.com");
    EXPECT_EQ(linha.colunas["TIPO_CHAVE"], "02");
    EXPECT_TRUE(linha.colunas["CONTA_CORRENTE_FORNECEDOR"].isEmpty());

    // Type "05" stands for payment by bank details, so type and account stay as they are. The
    // empty key is still filled from the supplier.
    linha.colunas = {{"TIPO_CHAVE", "05"}, {"CHAVE_PIX", ""}, {"CONTA_CORRENTE_FORNECEDOR", "123"}};
    Muda(41, linha, "45", anterior);
    EXPECT_EQ(linha.colunas["TIPO_CHAVE"], "05");
    EXPECT_EQ(linha.colunas["CONTA_CORRENTE_FORNECEDOR"], "123");
    EXPECT_EQ(linha.colunas["CHAVE_PIX"], "fornecedor@exemplo.com");
}

TEST(PadroesBancos, ForaDasFamiliasSoOPrimeiroPassoELinhaEmEdicaoNada)
{
    QString anterior;
    LinhaEmMapa linha;
    linha.colunas = {{"CODIGO_COMPENSACAO", "700"}, {"CODIGO_BANCO_FORNECEDOR", "0"}};
    // Code "05" belongs to no family of bank 41: the clearing code stays, and only the first step
    // runs, setting person and taxpayer type and emptying a supplier bank of "0". `anterior` stays
    // empty, so such a code does not count as a previous one.
    Muda(41, linha, "05", anterior);
    EXPECT_EQ(linha.colunas["CODIGO_COMPENSACAO"], "700");
    EXPECT_EQ(linha.colunas["TIPO_PESSOA_FAVORECIDO"], "F");
    EXPECT_EQ(linha.colunas["TIPO_CONTRIBUINTE"], "2");
    EXPECT_TRUE(linha.colunas["CODIGO_BANCO_FORNECEDOR"].isEmpty());
    EXPECT_TRUE(anterior.isEmpty());

    LinhaEmMapa editada;
    editada.colunas = {{"MODALIDADE_PAGAMENTO", "03"}};
    IniciaCamposModalidade(41, editada, false, anterior, Fornecedor);
    // With the new-row flag off not a single column may be added. The size is compared because
    // reading a column with [] would itself create it.
    EXPECT_EQ(editada.colunas.size(), 1);
}

TEST(PadroesBancos, SofisaESicoobFixamACamaraEEscrevemOsPadroesSempre)
{
    for (const int banco : {637, 756}) {
        QString anterior;
        LinhaEmMapa linha;
        linha.colunas = {{"FINALIDADE_DOC", "99"}};
        Muda(banco, linha, "03", anterior);
        EXPECT_EQ(linha.colunas["CODIGO_COMPENSACAO"], "700") << banco;
        // The 99 already in the row gives way to 20: these two banks write their defaults over
        // filled columns.
        EXPECT_EQ(linha.colunas["FINALIDADE_DOC"], "20") << banco;
        // The same code "05" that leaves the clearing code alone for bank 41 empties it for these
        // two.
        Muda(banco, linha, "05", anterior);
        EXPECT_TRUE(linha.colunas["CODIGO_COMPENSACAO"].isEmpty()) << banco;
    }
    QString anterior;
    LinhaEmMapa linha;
    Muda(637, linha, "44", anterior);
    EXPECT_EQ(linha.colunas["CODIGO_COMPENSACAO"], "018");
    Muda(756, linha, "44", anterior);  // not a Sicoob credit code: untouched
    EXPECT_EQ(linha.colunas["CODIGO_COMPENSACAO"], "018");
}

TEST(PadroesBancos, TributoEBoletoLimpamAsOutrasFamilias)
{
    QString anterior;
    LinhaEmMapa linha;
    linha.colunas = {{"NUMERO_REFERENCIA_TRIBUTO", "R1"}, {"CODIGO_COMPENSACAO", "018"}, {"ID_TIPO_CODBAR", "4"},
                     {"CODIGO_PARAMETRO_PAG_INSS", "2100"}};
    // "16" is a tax code for bank 756: the tax columns stay, while the clearing code and barcode
    // type of the other families are emptied.
    Muda(756, linha, "16", anterior);
    EXPECT_EQ(linha.colunas["NUMERO_REFERENCIA_TRIBUTO"], "R1");
    EXPECT_EQ(linha.colunas["CODIGO_PARAMETRO_PAG_INSS"], "2100");
    EXPECT_TRUE(linha.colunas["CODIGO_COMPENSACAO"].isEmpty());
    EXPECT_TRUE(linha.colunas["ID_TIPO_CODBAR"].isEmpty());
    // The same row moves to a payment slip code, and now it is the tax columns that must go.
    Muda(637, linha, "22", anterior);
    EXPECT_TRUE(linha.colunas["NUMERO_REFERENCIA_TRIBUTO"].isEmpty());
    EXPECT_TRUE(linha.colunas["CODIGO_PARAMETRO_PAG_INSS"].isEmpty());
    EXPECT_EQ(linha.colunas["FINALIDADE_DOC"], "3");

    linha.colunas = {{"CODIGO_RECEITA_TRIBUTO", "0561"}, {"COMP_TIPO_SERVICO", "01"}};
    Muda(41, linha, "20", anterior);
    EXPECT_TRUE(linha.colunas["CODIGO_RECEITA_TRIBUTO"].isEmpty());
    EXPECT_TRUE(linha.colunas["COMP_TIPO_SERVICO"].isEmpty());
    EXPECT_EQ(anterior, "20");
}

TEST(PadroesSafra, FamiliasDeLetras)
{
    QString anterior;
    LinhaEmMapa linha;
    linha.colunas = {{"FINALIDADE_DOC", "01"}, {"ID_TIPO_CODBAR", "3"}, {"COMP_TIPO_SERVICO", "01"}};
    // "DOC" empties the purpose, where banks 637 and 756 write 20 for a transfer, and leaves the
    // barcode type alone.
    Muda(422, linha, "DOC", anterior);
    EXPECT_TRUE(linha.colunas["FINALIDADE_DOC"].isEmpty());
    EXPECT_EQ(linha.colunas["ID_TIPO_CODBAR"], "3");
    EXPECT_EQ(linha.colunas["TIPO_DOCUMENTO"], "OUT");
    EXPECT_EQ(linha.colunas["INDICATIVO_FORMA_PAGAMENTO"], "01");
    // Going on to "COB" with the same row clears the barcode type that "DOC" had kept, and the
    // service type with it.
    Muda(422, linha, "COB", anterior);
    EXPECT_TRUE(linha.colunas["ID_TIPO_CODBAR"].isEmpty());
    EXPECT_TRUE(linha.colunas["COMP_TIPO_SERVICO"].isEmpty());
    EXPECT_EQ(anterior, "COB");
}

}  // namespace
