#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoReal.h"
#include "src/foundation/core/DigitosVerificadores.h"

#include <QFile>

namespace {

const QString kArquivo = QStringLiteral("PG180300.REM");

class LeiauteReal : public RemessaFixture {
protected:
    void SetUp() override
    {
        RemessaFixture::SetUp();
        UsaBanco(356, QStringLiteral("Banco Real"), QStringLiteral("CNAB 240"), GeraPagamentoEletronicoReal);
    }

    static QString Segmentos(const QStringList& linhas)
    {
        QString letras;
        for (const QString& linha : linhas) {
            if (linha[7] == u'3')
                letras += linha[13];
        }
        return letras;
    }
};

TEST_F(LeiauteReal, TituloDeCreditoBateComOArquivoDeReferencia)
{
    InsereItemTitulo(1);
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/real_modalidade01.rem"));
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Pos(linhas[0], 33, 52), "30010123456PG       ");
    EXPECT_EQ(Pos(linhas[0], 103, 132).trimmed(), "ABN AMRO REAL S.A.");
    EXPECT_EQ(Pos(linhas[1], 14, 16), "030");
    EXPECT_EQ(Segmentos(linhas), "AB");
    EXPECT_EQ(Pos(linhas[2], 9, 13), "00001");
    EXPECT_EQ(Pos(linhas[3], 9, 13), "00002");
    EXPECT_EQ(Pos(linhas[4], 18, 23), "000004");
    EXPECT_EQ(Pos(linhas[5], 18, 35), "000001000006000000");
}

TEST_F(LeiauteReal, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    const QString referencia = QStringLiteral("real_modalidade01.rem");
    const struct {
        int linha;
        int posicao;
        QString mensagem;
    } casos[] = {
        {5, 23, kMensagemQuantidade},
        {5, 41, kMensagemTotal},
        {-1, 23, kMensagemQuantidade},
        {-1, 29, kMensagemQuantidade},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, caso.linha, caso.posicao), QStringList{caso.mensagem})
            << caso.linha << ":" << caso.posicao;
}

TEST_F(LeiauteReal, SegmentosPorModalidade)
{
    const struct {
        const char* nome;
        Colunas modalidade;
        QString segmentos;
        QString versao;
    } casos[] = {
        {"FGTS 11", {{"modalidade_pagamento", "'11'"}, {"pagamento_fgts", "1"}, {"id_fgts", "'FG-1'"},
                     {"numero_lacre_conect_social", "'123456789'"}, {"digito_lacre_conect_social", "'07'"}},
         "OW", "010"},
        {"conta 11 sem FGTS", {{"modalidade_pagamento", "'11'"}}, "O", "010"},
        {"DARF 19 sem campos próprios", {{"modalidade_pagamento", "'19'"}}, "N", "010"},
        {"IPVA 26", {{"modalidade_pagamento", "'26'"}, {"placa", "'ABC1234'"}}, "N", "010"},
        {"TED 03", {{"modalidade_pagamento", "'03'"}}, "AB", "030"},
        {"boleto 31", {{"modalidade_pagamento", "'31'"}}, "J", "030"},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, caso.modalidade);
        const QStringList linhas = GeraComSucesso(kArquivo, 240);
        ASSERT_GE(linhas.size(), 4) << caso.nome;
        EXPECT_EQ(Segmentos(linhas), caso.segmentos) << caso.nome;
        EXPECT_EQ(Pos(linhas[1], 14, 16), caso.versao) << caso.nome;
        EXPECT_EQ(Pos(linhas[linhas.size() - 2], 18, 23).toInt(), caso.segmentos.size() + 2) << caso.nome;
        if (caso.segmentos == "OW") {
            EXPECT_EQ(Pos(linhas[3], 9, 13), "00002");
            EXPECT_EQ(Pos(linhas[3], 177, 227), "01" + QString(22, u' ') + "FG-1" + QString(12, u' ') + "12345678907");
        }
        if (caso.nome == QStringLiteral("IPVA 26"))
            EXPECT_EQ(Pos(linhas[2], 155, 161), "0001234");
    }
}

TEST_F(LeiauteReal, BoletoAtrasadoComMultaEMora)
{
    // Five days late at 0.30 a day: interest 1.50, fine 2.00, charges 3.50.
    InsereItemTitulo(1,
                     {{"modalidade_pagamento", "'31'"}, {"codigo_banco_fornecedor", "'341'"},
                      {"campo_livre", "'1091234567812345678901230'"}, {"digito_codigo_barra", "'7'"},
                      {"fator_vencimento", "'1124'"}, {"valor_documento", "1250.75"}},
                     {{"data_vencimento_original", "DATE '2026-03-15'"}, {"multa", "2.00"}, {"mora_diaria", "0.30"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    const QString& j = linhas[2];
    EXPECT_EQ(Pos(j, 18, 61), "34197112400001250751091234567812345678901230");
    EXPECT_EQ(Pos(j, 100, 114), "000000000124725");
    EXPECT_EQ(Pos(j, 115, 129), "000000000000000");
    EXPECT_EQ(Pos(j, 130, 144), "000000000000350");
    EXPECT_EQ(Pos(j, 153, 167), "000000000125075");
    // The lot sums the computed values; the file check the gross amounts.
    EXPECT_EQ(Pos(linhas[3], 24, 41), "000000000000124725");
}

TEST_F(LeiauteReal, CodigoDeBarrasRefeitoSemValorDoDocumento)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'30'"}, {"codigo_banco_fornecedor", "'341'"},
                         {"campo_livre", "'1091234567812345678901230'"}, {"valor_documento", "0"},
                         {"valor", "350.00"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    const QString barras = Pos(linhas[2], 18, 61);
    EXPECT_EQ(Pos(barras, 6, 19), "13910000035000");
    EXPECT_TRUE(korva::ValidaCodigoBarras(barras)) << barras.toStdString();
}

TEST_F(LeiauteReal, DarfSimplesLevaReceitaEPercentual)
{
    // 1,250.75 paid on 50,030.00 of revenue: 2.50%.
    InsereItemTitulo(1, {{"modalidade_pagamento", "'18'"}, {"valor_receita_bruta_acumulada", "50030.00"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 240);
    ASSERT_GE(linhas.size(), 4);
    EXPECT_EQ(linhas[2][13], u'N');
    EXPECT_EQ(Pos(linhas[2], 133, 134), "18");
    EXPECT_EQ(Pos(linhas[2], 143, 164), "0000000050030000000250");
}

}  // namespace

namespace {

// Segment B shows the title's rebate column apart from the reductions it is
// part of: a discount without a rebate goes into the rebate share, a discount
// beside a rebate into the discount share.
TEST_F(LeiauteReal, AbatimentoEDescontoNasReducoesDoSegmentoB)
{
    const struct {
        const char* nome;
        Colunas titulo;
        const char* abatimento;  // 151-165
        const char* reducoes;    // 166-180
        const char* calculado;   // A 120-134
    } casos[] = {
        {"desconto sem abatimento", {{"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-25'"}},
         "000000000000000", "000000000001000", "000000000126075"},
        {"desconto e abatimento",
         {{"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-25'"}, {"abatimento", "5.00"}},
         "000000000000500", "000000000001500", "000000000126575"},
        {"desconto vencido antes do pagamento", {{"desconto", "10.00"}, {"data_desconto", "DATE '2026-03-19'"}},
         "000000000000000", "000000000000000", "000000000125075"},
    };
    for (const auto& caso : casos) {
        Limpa();
        InsereItemTitulo(1, {{"modalidade_pagamento", "'01'"}}, caso.titulo);
        const QStringList linhas = GeraComSucesso(kArquivo, 240);
        ASSERT_EQ(linhas.size(), 6) << caso.nome;
        EXPECT_EQ(Pos(linhas[3], 151, 165), caso.abatimento) << caso.nome;
        EXPECT_EQ(Pos(linhas[3], 166, 180), caso.reducoes) << caso.nome;
        EXPECT_EQ(Pos(linhas[2], 120, 134), caso.calculado) << caso.nome;
    }
}

}  // namespace
