#include "src/printing/SubstituicoesObservacao.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace korva::impressao;
using platform::Decimal;

namespace {

class FonteFixa : public FonteObservacao {
public:
    QString nota = QStringLiteral("5120"), pedido, cliente = QStringLiteral("77"), agente = QStringLiteral("7");
    bool falhaNota = false;
    QString NumeroNota(qint64) override
    {
        if (falhaNota)
            throw platform::Exception(QStringLiteral("sem conexão"));
        return nota;
    }
    QString NumeroPedido(qint64) override { return pedido; }
    QString CodigoCliente(qint64) override { return cliente; }
    QString CodigoAgente(qint64) override { return agente; }
};

ValoresObservacao Valores()
{
    ValoresObservacao v;
    v.sequencialTitulo = 1;
    v.descontoAbatimento = Decimal(1500);
    v.valorMulta = Decimal::Parse(u"1234.5");
    v.multa = Decimal(2);
    v.moraDiaria = Decimal::Parse(u"0.33");
    v.percentualMoraDiaria = Decimal::Parse(u"0.1");
    v.valorDesconto = Decimal::Parse(u"12.3");
    v.desconto = Decimal(1);
    v.diasProtesto = 5;
    v.dataDesconto = QStringLiteral("10/03/2024");
    v.dataProtesto = QStringLiteral("20/03/2024 00:00:00");
    return v;
}

}  // namespace

TEST(SubstituicoesObservacao, EachPlaceholderTakesItsValue)
{
    struct Caso {
        const char* texto;
        int chave;
        int opcaoValor;
        const char* abatimento;
        const char* esperado;
    };
    const Caso casos[] = {
        {"<valor abatimento>", 1, 0, "1500", " Conceder Abatimento de R$1.500,00 sobre o Valor do Título"},
        {"<valor abatimento>", 0, 0, "1500", "1.500,00"},
        {"[<valor abatimento>]", 1, 0, "0", "[]"},
        {"[<valor abatimento>]", 1, 1, "1500", "[]"},
        {"<dias protesto>", 1, 0, "0", "Sujeito a Protesto após 5 dias do Vencimento"},
        {"<dias protesto>", 0, 0, "0", "5"},
        {"<valor_multa>|<valor multa>", 0, 0, "0", "1234,50|1234,50"},
        {"<multa>/<percentual multa>", 0, 0, "0", "2,00/2,00"},
        {"<valor mora diaria> <percentual mora diaria>", 0, 0, "0", "0,33 0,10"},
        {"<valor desconto> <percentual desconto>", 0, 0, "0", "12,30 1,00"},
        {"até <data desconto>, protesto <data protesto>", 0, 0, "0", "até 10/03/2024, protesto 20/03/2024"},
        {"NF <numero nota> cli <codigo cliente> rep <codigo agente>", 0, 0, "0", "NF 5120 cli 77 rep 7"},
        {"pedido <numero pedido>.", 0, 0, "0", "pedido ."},
        {"<Valor Multa> <valor  multa> <VALOR_MULTA>", 0, 0, "0", "<Valor Multa> <valor  multa> <VALOR_MULTA>"},
        {"<valor_multa> e <valor_multa>", 0, 0, "0", "1234,50 e 1234,50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        FonteFixa fonte;
        ValoresObservacao v = Valores();
        v.gerarObsPadraoVariaveis = c.chave;
        v.opcaoValor = c.opcaoValor;
        v.descontoAbatimento = Decimal::Parse(QString::fromLatin1(c.abatimento));
        EXPECT_EQ(SubstituiObservacao(QString::fromUtf8(c.texto), v, fonte).texto, QString::fromUtf8(c.esperado));
    }
}

TEST(SubstituicoesObservacao, FlagsTellWhichPlaceholdersOccurred)
{
    FonteFixa fonte;
    ValoresObservacao v = Valores();
    v.gerarObsPadraoVariaveis = 1;
    v.descontoAbatimento = Decimal();
    const auto removido = SubstituiObservacao(QStringLiteral("x<valor abatimento>"), v, fonte);
    EXPECT_EQ(removido.texto, QStringLiteral("x"));
    EXPECT_EQ(removido.observacaoValorAbatimento, 1);
    EXPECT_EQ(removido.observacaoDiasProtesto, 0);

    const auto protesto = SubstituiObservacao(QStringLiteral("<dias protesto>"), v, fonte);
    EXPECT_EQ(protesto.observacaoValorAbatimento, 0);
    EXPECT_EQ(protesto.observacaoDiasProtesto, 1);

    const auto nada = SubstituiObservacao(QStringLiteral("Pague em dia."), v, fonte);
    EXPECT_EQ(nada.texto, QStringLiteral("Pague em dia."));
    EXPECT_EQ(nada.observacaoValorAbatimento, 0);
    EXPECT_EQ(nada.observacaoDiasProtesto, 0);
}

TEST(SubstituicoesObservacao, FailingRoutineKeepsItsTextAndTheOthersGoOn)
{
    FonteFixa fonte;
    fonte.falhaNota = true;
    ValoresObservacao v = Valores();
    v.dataDesconto = QStringLiteral("31/02/2024");  // no date: that routine keeps its text
    EXPECT_EQ(SubstituiObservacao(QStringLiteral("<numero nota> <valor_multa> <data desconto>"), v, fonte).texto,
              QStringLiteral("<numero nota> 1234,50 <data desconto>"));
}
