// The rules of a payment receipt.
#include "tests/payables/ComplementosFixture.h"

#include "src/payables/ReciboPagar.h"

namespace {

using namespace korva::titulo_pagar;

TEST(ReciboPagar, LayoutPelaConfiguracao)
{
    const struct {
        const char* configuracao;
        LayoutRecibo layout;
        bool perguntaData;
    } casos[] = {{"LAYOUT_B", LayoutRecibo::B, false}, {"LAYOUT_C", LayoutRecibo::C, true},
                 {"LAYOUT_D", LayoutRecibo::D, true},  {"LAYOUT_E", LayoutRecibo::E, false},
                 {"LAYOUT_F", LayoutRecibo::F, false}, {"", LayoutRecibo::A, false},
                 {"LAYOUT_Z", LayoutRecibo::A, false}};
    for (const auto& caso : casos) {
        const EscolhaRecibo escolha = EscolheLayoutRecibo(QLatin1String(caso.configuracao));
        EXPECT_EQ(escolha.layout, caso.layout) << caso.configuracao;
        EXPECT_EQ(escolha.perguntaData, caso.perguntaData) << caso.configuracao;
    }
}

TEST(ReciboPagar, FraseDoPrimeiroPagamentoEFechamentoDoLayoutF)
{
    const QDate dia(2024, 5, 10);
    const struct {
        int qtd;
        QDate baixa;
        const char* frase;
    } casos[] = {{1, dia, "referente ao pagamento total do(s):"},
                 {1, dia.addDays(1), "referente ao pagamento parcial do(s):"},
                 {1, QDate(), "referente ao pagamento parcial do(s):"},
                 {2, dia, "referente ao pagamento final do(s):"},
                 {3, QDate(), "referente ao pagamento parcial do(s):"},
                 {0, dia, ""}};
    for (const auto& caso : casos)
        EXPECT_EQ(FraseReferenteRecibo(caso.qtd, caso.baixa, dia), QString::fromUtf8(caso.frase)) << caso.qtd;
    EXPECT_EQ(FechamentoLayoutF(true), QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                                      "irrevogável quitação, nada mais tendo a receber. "));
    EXPECT_EQ(FechamentoLayoutF(false), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
    EXPECT_EQ(ValorPorExtenso(platform::Decimal::Parse(QStringLiteral("1250.40"))),
              QStringLiteral("mil duzentos e cinquenta reais e quarenta centavos"));
}

class UltimoPagamentoTest : public teste_titulo_pagar::ComplementosFixture {};

// Only settlements of titles payable of kinds B, C and D count.
TEST_F(UltimoPagamentoTest, MaiorDataEntrePagamentosECompensacoes)
{
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.pagamento_titulo, korva_fin.pagamento_fatura, korva_fin.tipo_baixa;
INSERT INTO korva_fin.tipo_baixa VALUES (1, 'Banco', 1, 'B'), (2, 'Fatura', 1, 'D'), (3, 'Outra', 1, 'X'),
                                        (4, 'Receber', 0, 'B');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento,
                                        codigo_tipo_baixa) VALUES
    (1, 60, DATE '2024-05-02', 1), (2, 60, DATE '2024-05-09', 3), (3, 60, DATE '2024-05-08', 4);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa) VALUES
    (1, 60, DATE '2024-05-04', 2);
)SQL"));
    EXPECT_EQ(UltimoPagamento(60), QDate(2024, 5, 4));
    EXPECT_EQ(UltimoPagamento(61), std::nullopt);
}

}  // namespace
