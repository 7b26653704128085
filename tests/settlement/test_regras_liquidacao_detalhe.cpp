/*
 * Exercises the rules of the settlement detail: accounts required per surcharge and discount slot,
 * the limit on gross value, totals, currency handling, the header check and compensation against
 * payable titles. Each rule takes a plain structure or values and answers with a result or an
 * optional refusal, where empty means accepted. The case tables mark acceptance with a null
 * message, so the loops test that pointer before they build the expected text. Currency settings
 * feed three separate rules: the international mode, the filter of settlement types and the
 * visible controls.
 */
#include "src/settlement/RegrasLiquidacaoTituloDetalhe.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao;
using platform::Decimal;

namespace {

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

}  // namespace

// Surcharges are looked at before discounts, so a line lacking both accounts reports the
// surcharge. Account 0 counts as missing, and an account in discount 1 does not cover a value in
// discount 2. An account without a value is no reason to refuse.
TEST(RegrasLiquidacaoDetalhe, ValorAcimaDeZeroSemContaRecusaNaOrdemDosSlots)
{
    struct Caso {
        const char* nome;
        // The cases name just the fields they need, and the rest keep their defaults. Designated
        // initializers must follow the declaration order of LinhaTituloLiquidacao, so moving its
        // fields breaks the build here.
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
        // Expected messages are read as UTF-8 because they hold accents; the Latin-1 reading used
        // in D suits plain digits only.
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
    // For "55" a single cent more is refused. For "595" whole units are compared after rounding:
    // 100.40 to 100.49 stays at 100, while 100.49 to 100.51 goes from 100 to 101. The new value
    // 100.50 still counts as 100 and passes. With an empty country the same increase is accepted.
    const Caso casos[] = {
        {"55", "100.00", "100.01", true},  {"55", "100.00", "100.00", false}, {"55", "100.00", "99.99", false},
        {"595", "100.40", "100.49", false}, {"595", "100.49", "100.51", true}, {"595", "100.00", "100.50", false},
        {"595", "100.00", "101.00", true}, {"", "100.00", "100.01", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pais) + " " + c.gravado + " -> " + c.novo);
        // The new value goes before the stored one, the reverse of the table's columns; swapped,
        // increases would pass and decreases be refused.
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
    // Unlike the inactive account message, this one leaves out the slot number.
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
    // No titles must give zero, not an error.
    EXPECT_EQ(TotalTitulos({}), D("0"));
    // The second amount is taken off and the third added: 1000 - 200.50 + 50 = 849.50.
    EXPECT_EQ(SaldoAtual(D("1000"), D("200.50"), D("50")), D("849.50"));
}

TEST(RegrasLiquidacaoDetalhe, ModoInternacionalEFiltroDosTiposDeBaixa)
{
    // These fragments are compared character by character, so the double space after tipo and the
    // trailing space are part of the expected result.
    const QString banco = QStringLiteral("AND t.tipo  = 'B' ");
    const QString todos = QStringLiteral("AND t.tipo  IN ('C', 'B', 'N', 'D', 'F', 'V', 'P', 'R', 'CD') ");
    struct Caso {
        const char* nome;
        ConfiguracaoMoedas moedas;
        qint64 indice;
        bool internacional;
        bool soBanco;
    };
    // International mode and the bank-only filter are not the same test. Currency 7 turns on both
    // when a foreign currency is configured, but with none configured the mode is on and the
    // filter still lists every type. The national currency stays out of both even with an
    // international account.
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

TEST(RegrasLiquidacaoDetalhe, CabecalhoRecusaContaSoComCaixaOuChequeEConfereCompensacao)
{
    struct Caso {
        const char* nome;
        CabecalhoAConferir cabecalho;
        const char* mensagem;  // nullptr: accepted
        bool aviso;
    };
    // A missing account matters just when cash or a cheque is involved. Compensation without
    // payable titles is refused as a warning. The sums are compared when a return note is present:
    // 10 against 20 passes in a common compensation, while 1529.5 against 1530 is refused on a
    // return. The message shows amounts with a decimal comma and no padding zeros.
    const Caso casos[] = {
        {"sem conta, sem caixa, sem cheque", {}, nullptr, false},
        {"sem conta com caixa", {.caixaEmUso = true}, "Número de Conta Corrente Inválido !", false},
        {"sem conta com cheque", {.tiposChequeOuConversao = 1}, "Número de Conta Corrente Inválido !", false},
        {"conta com caixa e cheque", {.contaEncontrada = true, .caixaEmUso = true, .tiposChequeOuConversao = 2}, nullptr,
         false},
        {"compensação sem títulos a pagar", {.contaEncontrada = true, .compensacao = true},
         "Não existe Titulos a Pagar selecionados, verifique!", true},
        {"compensação comum com soma diferente",
         {.contaEncontrada = true, .compensacao = true, .titulosPagar = 1, .totalTitulosPagar = D("10"),
          .totalTitulos = D("20")},
         nullptr, false},
        {"devolução que confere",
         {.compensacao = true, .titulosPagar = 2, .notaDevolucao = 1, .totalTitulosPagar = D("20"),
          .totalTitulos = D("20.00")},
         nullptr, false},
        {"devolução que não confere",
         {.compensacao = true, .titulosPagar = 1, .notaDevolucao = 1, .totalTitulosPagar = D("1529.5"),
          .totalTitulos = D("1530")},
         "Para Compensação utilizando Títulos a Pagar de Devolução, a Soma do(s) Título(s) a Pagar (R$)1529,5 deve  "
         "conferir com  o valor do(s) Título(s) a Receber Selecionado(s) (R$) 1530",
         true},
    };
    for (const Caso& c : casos) {
        const auto recusa = RecusaCabecalho(c.cabecalho);
        if (!c.mensagem) {
            EXPECT_FALSE(recusa) << c.nome;
            continue;
        }
        // Stops the test before the optional is read below, since reading an empty one is
        // undefined behaviour.
        ASSERT_TRUE(recusa) << c.nome;
        EXPECT_EQ(recusa->texto, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(recusa->aviso, c.aviso) << c.nome;
    }
}

TEST(RegrasLiquidacaoDetalhe, ControlesDaMoedaSeguemAConfiguracaoEOModoInternacional)
{
    const ConfiguracaoMoedas comDolar{1, 2, std::nullopt, false};
    const ConfiguracaoMoedas semEstrangeira{1, std::nullopt, std::nullopt, false};
    // Same currencies as comDolar, with the last flag alone changed, so the two dollar cases show
    // what the flag does: the exchange control goes off and the rate becomes 1.
    const ConfiguracaoMoedas noExterior{1, 2, std::nullopt, true};
    struct Caso {
        const char* nome;
        ContextoMoeda contexto;
        bool rotulo, campos, cambio;
        const char* tcValor;  // nullptr: the stored rate stays
    };
    // The numbers after the settings are the currency of the titles, that of the transaction and
    // the count of currency symbols; a final true marks a cancellation. With title currency 3
    // outside the settings, the rate of the selection, 5.2, is taken over. Two symbols turn the
    // exchange control off but keep that rate, and a cancellation leaves the stored rate alone.
    const Caso casos[] = {
        {"títulos e transação em reais", {comDolar, 1, 1, 1}, true, true, false, nullptr},
        {"títulos e transação em dólar", {comDolar, 2, 2, 1}, true, true, true, nullptr},
        {"título em moeda não configurada, transação em reais", {comDolar, 3, 1, 1}, true, true, true, "5.2"},
        {"a mesma com duas cifras", {comDolar, 3, 1, 2}, true, true, false, "5.2"},
        {"a mesma num cancelamento", {comDolar, 3, 1, 1, true}, true, true, true, nullptr},
        {"sem estrangeira, título de outra moeda", {semEstrangeira, 2, 1, 1}, true, true, true, "5.2"},
        {"sem estrangeira, transação na moeda dos títulos com duas cifras", {semEstrangeira, 2, 2, 2}, true, false,
         false, "5.2"},
        {"sem estrangeira, tudo em reais", {semEstrangeira, 1, 1, 1}, false, false, false, nullptr},
        {"conta no exterior, dólar", {noExterior, 2, 2, 1}, true, true, false, "1"},
    };
    // Taken by copy because the table is const and the selection rate is filled in here, the same
    // for each case.
    for (Caso c : casos) {
        c.contexto.tcValorSelecao = D("5.2");
        const ControlesMoeda r = ControlesDaMoeda(c.contexto);
        EXPECT_EQ(r.rotuloMoeda, c.rotulo) << c.nome;
        EXPECT_EQ(r.camposMoeda, c.campos) << c.nome;
        EXPECT_EQ(r.cambio, c.cambio) << c.nome;
        ASSERT_EQ(r.tcValor.has_value(), c.tcValor != nullptr) << c.nome;
        if (c.tcValor)
            EXPECT_EQ(*r.tcValor, D(c.tcValor)) << c.nome;
    }
}

TEST(RegrasLiquidacaoDetalhe, CompensacaoPedeOMesmoClienteEmpresaEMoedaDoPrimeiroTitulo)
{
    struct Caso {
        const char* nome;
        std::vector<TituloDaCompensacao> titulos;
        const char* recusa;  // nullptr: accepted
    };
    // The fields are client, company and currency. In the client case the second title already
    // differs in company and currency, yet the third title's client is what gets reported: clients
    // are compared over the whole list before the other two.
    const Caso casos[] = {
        {"um título", {{100, 1, 1}}, nullptr},
        {"iguais", {{100, 1, 1}, {100, 1, 1}}, nullptr},
        {"outro cliente", {{100, 1, 1}, {100, 2, 2}, {102, 1, 1}},
         "Operação não permitida! Os Títulos selecionados não são do mesmo Cliente!"},
        {"outra empresa", {{100, 1, 1}, {100, 2, 1}}, "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!"},
        {"outra moeda", {{100, 1, 1}, {100, 1, 2}}, "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!"},
    };
    for (const Caso& c : casos) {
        const auto recusa = RecusaCompensacao(c.titulos);
        // An accepted list is compared as empty text, so an unexpected refusal shows its message
        // in the failure.
        EXPECT_EQ(recusa.value_or(QString()), c.recusa ? QString::fromUtf8(c.recusa) : QString()) << c.nome;
    }
    EXPECT_EQ(PerguntaCompensacao(100, QStringLiteral("SILVA CARNES LTDA")),
              QStringLiteral("Identificamos que o Cliente 100 - SILVA CARNES LTDA possui Títulos a Pagar abertos. "
                             "Deseja compensá-los?"));
}
