#include "src/settlement/RegrasLiquidacaoTituloDetalhe.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao;
using platform::Decimal;

namespace {

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

}  // namespace

TEST(RegrasLiquidacaoDetalhe, ValorAcimaDeZeroSemContaRecusaNaOrdemDosSlots)
{
    struct Caso {
        const char* nome;
        LinhaTituloLiquidacao linha;
        const char* mensagem;  // nullptr: accepted
    };
    const Caso casos[] = {
        {"desconto 0.00 sem conta", {}, nullptr},
        {"desconto 0.01 sem conta", {.desconto1 = D("0.01")}, "Falta Conta Desconto 1 !"},
        {"desconto 0.01 conta 0", {.desconto1 = D("0.01"), .contaDesconto1 = 0}, "Falta Conta Desconto 1 !"},
        {"desconto 0.01 com conta", {.desconto1 = D("0.01"), .contaDesconto1 = 31101}, nullptr},
        {"acréscimo 2 e desconto 2", {.acrescimo2 = D("1"), .desconto2 = D("1")}, "Falta Conta Acréscimo 2 !"},
        {"acréscimo 1 primeiro", {.acrescimo1 = D("1"), .desconto1 = D("1")}, "Falta Conta Acréscimo 1 !"},
        {"desconto 2", {.desconto2 = D("3"), .contaDesconto1 = 9}, "Falta Conta Desconto 2 !"},
        {"conta sem valor", {.contaAcrescimo1 = 5}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto recusa = RecusaFaltaConta(c.linha);
        if (c.mensagem)
            EXPECT_EQ(recusa.value_or(QString()), QString::fromUtf8(c.mensagem));
        else
            EXPECT_FALSE(recusa) << recusa->toStdString();
    }
}

TEST(RegrasLiquidacaoDetalhe, ValorBrutoNaoCresceNoPais55ENasUnidadesInteirasFora)
{
    struct Caso {
        const char* pais;
        const char* gravado;
        const char* novo;
        bool recusa;
    };
    const Caso casos[] = {
        {"55", "100.00", "100.01", true},  {"55", "100.00", "100.00", false}, {"55", "100.00", "99.99", false},
        {"595", "100.40", "100.49", false}, {"595", "100.49", "100.51", true}, {"595", "100.00", "100.50", false},
        {"595", "100.00", "101.00", true}, {"", "100.00", "100.01", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pais) + " " + c.gravado + " -> " + c.novo);
        const auto recusa = RecusaValorBruto(QString::fromLatin1(c.pais), D(c.novo), D(c.gravado));
        EXPECT_EQ(recusa.has_value(), c.recusa);
        if (recusa)
            EXPECT_EQ(*recusa, QStringLiteral("Total de Valor Bruto maior que Valor do Título!"));
    }
}

TEST(RegrasLiquidacaoDetalhe, MensagensDasContasPorSlot)
{
    EXPECT_EQ(MensagemContaInativa(SlotConta::Acrescimo2),
              QStringLiteral("ATENÇÃO: Conta Acréscimo 2 não está ativa. Por Favor, selecione outra."));
    EXPECT_EQ(MensagemContaInativa(SlotConta::Desconto1),
              QStringLiteral("ATENÇÃO: Conta Desconto 1 não está ativa. Por Favor, selecione outra."));
    EXPECT_EQ(MensagemContaNaoAnalitica(SlotConta::Acrescimo1), QStringLiteral("Conta Acréscimo não é de último nível !"));
    EXPECT_EQ(MensagemContaNaoAnalitica(SlotConta::Desconto2), QStringLiteral("Conta Desconto não é de último nível !"));
}

TEST(RegrasLiquidacaoDetalhe, TotaisDaLinhaDosTitulosEDoSaldo)
{
    const LinhaTituloLiquidacao l{.acrescimo1 = D("30.00"), .acrescimo2 = D("0.10"), .desconto1 = D("5.00"),
                                  .desconto2 = D("0.01")};
    EXPECT_EQ(Acrescimos(l), D("30.10"));
    EXPECT_EQ(Descontos(l), D("5.01"));
    EXPECT_EQ(TotalTitulos({D("1030.00"), D("500.00")}), D("1530.00"));
    EXPECT_EQ(TotalTitulos({}), D("0"));
    EXPECT_EQ(SaldoAtual(D("1000"), D("200.50"), D("50")), D("849.50"));
}

TEST(RegrasLiquidacaoDetalhe, ModoInternacionalEFiltroDosTiposDeBaixa)
{
    const QString banco = QStringLiteral("AND t.tipo  = 'B' ");
    const QString todos = QStringLiteral("AND t.tipo  IN ('C', 'B', 'N', 'D', 'F', 'V', 'P', 'R', 'CD') ");
    struct Caso {
        const char* nome;
        ConfiguracaoMoedas moedas;
        qint64 indice;
        bool internacional;
        bool soBanco;
    };
    const Caso casos[] = {
        {"nacional", {1, 2, std::nullopt, false}, 1, false, false},
        {"estrangeira 1", {1, 2, std::nullopt, false}, 2, false, false},
        {"outra moeda", {1, 2, std::nullopt, false}, 7, true, true},
        {"estrangeira com conta internacional", {1, 2, 3, true}, 3, true, true},
        {"nacional com conta internacional", {1, 2, 3, true}, 1, false, false},
        {"sem estrangeiras", {1, std::nullopt, std::nullopt, false}, 7, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ModoMoedaInternacional(c.moedas, c.indice), c.internacional);
        EXPECT_EQ(FiltroTiposBaixa(c.moedas, c.indice), c.soBanco ? banco : todos);
    }
}
