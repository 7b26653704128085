/*
 * Checks how a search field, an operator and typed text become an SQL condition with one bound
 * value. MontaCondicaoPesquisa takes its column names from kColunas and returns the fragment plus
 * the value for :VALOR_PESQUISA, or nothing when the text does not fit the field. OperadorInicial
 * and CamposPesquisa, which give the starting operator and the field labels, are checked on their
 * own.
 */
#include "src/invoice_entry/PesquisaNotaEntrada.h"

#include <gtest/gtest.h>

using namespace korva::nota_entrada;

namespace {

const ColunasPesquisa kColunas{"DOC", "CHAVE", "COD", "CNPJ", "NOME"};

}  // namespace

TEST(PesquisaNotaEntrada, CondicaoPorCampoEOperador)
{
    const struct {
        CampoPesquisa campo;
        const char* operador;
        const char* texto;
        const char* sql;
        // Comparisons on numeric fields bind a double, so " 123 " arrives trimmed as 123.0; the
        // LIKE operators bind text, so "12" stays a string even for the document number.
        QVariant valor;
    } casos[] = {
        {CampoPesquisa::Documento, "=", " 123 ", " AND DOC = CAST(:VALOR_PESQUISA AS NUMERIC)", 123.0},
        {CampoPesquisa::Documento, ">=", "10", " AND DOC >= CAST(:VALOR_PESQUISA AS NUMERIC)", 10.0},
        {CampoPesquisa::Documento, "Contendo", "12", " AND CAST(DOC AS VARCHAR) LIKE '%' || CAST(:VALOR_PESQUISA AS VARCHAR) || '%'", "12"},
        {CampoPesquisa::ChaveAcesso, "=", "5126.0322/3334", " AND CHAVE = CAST(:VALOR_PESQUISA AS VARCHAR)", "512603223334"},
        {CampoPesquisa::CodigoEmitente, "<>", "7", " AND COD <> CAST(:VALOR_PESQUISA AS NUMERIC)", 7.0},
        {CampoPesquisa::CpfCnpjEmitente, "Iniciado", "22.333.444/0001-90", " AND CAST(CNPJ AS VARCHAR) LIKE CAST(:VALOR_PESQUISA AS VARCHAR) || '%'", "22333444000190"},
        {CampoPesquisa::NomeEmitente, "Finalizado", "Vista", " AND CAST(NOME AS VARCHAR) LIKE '%' || CAST(:VALOR_PESQUISA AS VARCHAR)", "Vista"},
        {CampoPesquisa::NomeEmitente, "<", "M'; DROP TABLE x; --", " AND NOME < CAST(:VALOR_PESQUISA AS VARCHAR)", "M'; DROP TABLE x; --"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const auto condicao = MontaCondicaoPesquisa(c.campo, c.operador, c.texto, kColunas);
        ASSERT_TRUE(condicao.has_value());
        // The typed text travels in the value alone: the quote and semicolons of the last row
        // leave the fragment as it is.
        EXPECT_EQ(condicao->sql, c.sql);
        EXPECT_EQ(condicao->valor, c.valor);
    }
}

TEST(PesquisaNotaEntrada, CamposNumericosRecusamTexto)
{
    EXPECT_FALSE(MontaCondicaoPesquisa(CampoPesquisa::Documento, "=", "12a", kColunas).has_value());
    // Letters are refused even with a LIKE operator, which compares the column as text.
    EXPECT_FALSE(MontaCondicaoPesquisa(CampoPesquisa::CodigoEmitente, "Contendo", "abc", kColunas).has_value());
    EXPECT_TRUE(MontaCondicaoPesquisa(CampoPesquisa::NomeEmitente, "=", "abc", kColunas).has_value());
}

TEST(PesquisaNotaEntrada, OperadorForaDaListaNuncaChegaAoSql)
{
    // An unknown operator throws, while unfit text gives an empty result.
    EXPECT_ANY_THROW(MontaCondicaoPesquisa(CampoPesquisa::NomeEmitente, "= 1 OR 1", "x", kColunas));
}

TEST(PesquisaNotaEntrada, OperadorInicialDoCampo)
{
    EXPECT_EQ(OperadorInicial(CampoPesquisa::NomeEmitente), "Contendo");
    EXPECT_EQ(OperadorInicial(CampoPesquisa::ChaveAcesso), "=");
    // The enum's value is the index into the label list, so both must keep the same order.
    EXPECT_EQ(CamposPesquisa().at(int(CampoPesquisa::CpfCnpjEmitente)), "CPF/CNPJ Emitente");
}
