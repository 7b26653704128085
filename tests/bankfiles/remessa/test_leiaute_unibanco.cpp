#include "tests/bankfiles/remessa/RemessaFixture.h"

#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"

#include <QFile>

namespace {

const QString kArquivo = QStringLiteral("PG180300.REM");

class LeiauteUnibanco : public RemessaFixture {
protected:
    void SetUp() override
    {
        RemessaFixture::SetUp();
        UsaBanco(409, QStringLiteral("Unibanco"), QStringLiteral("CNAB 320"), GeraPagamentoEletronicoUnibanco);
    }

};

// A TED to an account at Unibanco itself.
const RemessaFixture::Colunas kTed{{"modalidade_pagamento", "'02'"}, {"codigo_banco_fornecedor", "'409'"},
                                   {"codigo_compensacao", "'7'"}, {"finalidade_doc", "'3'"}};

TEST_F(LeiauteUnibanco, TedBateComOArquivoDeReferencia)
{
    InsereItemTitulo(1, kTed);
    const QStringList linhas = GeraComSucesso(kArquivo, 320);
    EsperaIgualAReferencia(kArquivo, QStringLiteral("remessa/unibanco_modalidade02.rem"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(Pos(linhas[0], 315, 320), "000001");
    EXPECT_EQ(Pos(linhas[1], 315, 320), "000002");
    EXPECT_EQ(Pos(linhas[1], 307, 311), "00617");
    EXPECT_EQ(Pos(linhas[2], 2, 7), "000001");
    EXPECT_EQ(Pos(linhas[2], 8, 20), "0000000125075");
    EXPECT_EQ(Pos(linhas[2], 21, 26), "000003");
    EXPECT_EQ(Pos(linhas[2], 315, 320), "000003");
    // (0409 4410 0000998877 + 125075) x 7
    EXPECT_EQ(Pos(linhas[1], 263, 280), "286608700007867664");
}

TEST_F(LeiauteUnibanco, FinalidadeDoDoc)
{
    const struct {
        const char* finalidade;
        QString codigo;
    } casos[] = {{"1", "00610"}, {"2", "00636"}, {"4", "00606"}, {"5", "     "}};
    for (const auto& caso : casos) {
        Limpa();
        RemessaFixture::Colunas ted = kTed;
        ted["finalidade_doc"] = QStringLiteral("'%1'").arg(caso.finalidade);
        InsereItemTitulo(1, ted);
        const QStringList linhas = GeraComSucesso(kArquivo, 320);
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(Pos(linhas[1], 307, 311), caso.codigo) << caso.finalidade;
    }
}

TEST_F(LeiauteUnibanco, NumeroDeControle)
{
    const struct {
        const char* dados;
        std::int64_t valor;
        const char* operacao;
        std::optional<QString> esperado;
    } casos[] = {
        {"040944100000998877", 125075, "7", QStringLiteral("286608700007867664")},
        {"000000000000000000", 125075, "0", QStringLiteral("000000000000000000")},
        {"000000000000000000", 125075, "5", QStringLiteral("000000000000625375")},
        // Nineteen digits: the last eighteen.
        {"999999999999999990", 9999999999999, "9", QStringLiteral("000089999999999901")},
        {"0409A4100000998877", 125075, "7", std::nullopt},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(korva::remessa::NumeroControleUnibanco(QString::fromLatin1(caso.dados), caso.valor,
                                                         QString::fromLatin1(caso.operacao)),
                  caso.esperado)
            << caso.dados;
}

TEST_F(LeiauteUnibanco, CreditoSemCamaraDeCompensacaoEDigitoDeDoisCaracteres)
{
    InsereItemTitulo(1, {{"codigo_compensacao", "NULL"}, {"digito_conta_fornecedor", "'3X'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 320);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(Pos(linhas[1], 263, 280), "000000000000000000");
    EXPECT_EQ(Pos(linhas[1], 41, 50), "0009988773");
    EXPECT_EQ(Pos(linhas[1], 314, 314), "X");
}

TEST_F(LeiauteUnibanco, TributoSimplesUsaOsProprioDados)
{
    // An earlier credit must not lend its favoured data to the tax item.
    InsereItemTitulo(1, {{"codigo_compensacao", "'7'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'05'"}, {"codigo_compensacao", "'5'"},
                         {"valor_receita_bruta_acumulada", "50030.00"}, {"id_contribuinte", "'11.222.333/0001-81'"}});
    const QStringList linhas = GeraComSucesso(kArquivo, 320);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(Pos(linhas[2], 33, 45), "0000005003000");
    EXPECT_EQ(Pos(linhas[2], 46, 50), "00250");
    EXPECT_EQ(Pos(linhas[2], 263, 280), "000000000000625375");
    EXPECT_EQ(Pos(linhas[3], 8, 20), "0000000250150");
}

TEST_F(LeiauteUnibanco, RecusasDoLeiaute)
{
    InsereItemTitulo(1, {{"modalidade_pagamento", "'30'"}, {"nosso_numero", "'123'"},
                         {"campo_livre", "'5091234567812345678901230'"}});
    InsereItemTitulo(2, {{"modalidade_pagamento", "'45'"}});
    InsereItemTitulo(3, {{"modalidade_pagamento", "'05'"}});
    InsereItemTitulo(4, {{"modalidade_pagamento", "'02'"}, {"codigo_compensacao", "'3'"}});
    EXPECT_EQ(GeraRecusado(),
              (QStringList{
                  "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem "
                  "registro!",
                  "O item 8002 tem a modalidade de pagamento 45, que não é gerada no leiaute Unibanco!",
                  "O item 8003 da modalidade 05 não tem a receita bruta acumulada!",
                  "Para esta modalidade 02 o banco do favorecido deve ser 409-Unibanco!",
                  "Para esta modalidade 02 deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!",
              }));
}

TEST_F(LeiauteUnibanco, ArquivoComUmaContagemOuTotalAlteradoERecusado)
{
    const QString referencia = QStringLiteral("unibanco_modalidade02.rem");
    EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, 2, 100), QStringList{});
    const struct {
        int linha;
        int posicao;
        QStringList mensagens;
    } casos[] = {
        {-1, 20, {kMensagemTotal}},
        {2, 67, {kMensagemTotal}},
        {-1, 7, {kMensagemQuantidade}},
        {-1, 26, {kMensagemQuantidade}},
        {2, 320, {kMensagemQuantidade}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ConfereReferenciaAlterada(referencia, kArquivo, caso.linha, caso.posicao), caso.mensagens)
            << caso.linha << ":" << caso.posicao;
}

}  // namespace
