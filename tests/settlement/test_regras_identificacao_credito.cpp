/*
 * Checks the rules for identifying bank credits: their situation and filter, the buttons, the
 * refusals before saving or returning a credit, and the amounts of an identified cheque. Most
 * tests walk a table of cases through one function and compare its result. Rows with several
 * faults at once show which check comes first, so moving a check inside a rule changes the
 * expected message.
 */
#include "src/settlement/RegrasChequeIdentificado.h"
#include "src/settlement/RegrasDevolucaoCredito.h"
#include "src/settlement/RegrasIdentificacaoCredito.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korva::liquidacao::credito;
using platform::Decimal;

namespace {

TEST(RegrasIdentificacaoCredito, EstornoPrevaleceSobreIdentificacao)
{
    // The first flag is identified and the second reversed. A reversed credit is shown as such
    // whether or not it was identified.
    EXPECT_EQ(SituacaoDoCredito(false, false), Situacao::Pendente);
    EXPECT_EQ(SituacaoDoCredito(true, false), Situacao::Identificado);
    EXPECT_EQ(SituacaoDoCredito(true, true), Situacao::Estornado);
    EXPECT_EQ(SituacaoDoCredito(false, true), Situacao::Estornado);
    EXPECT_EQ(TextoSituacao(Situacao::Identificado), QStringLiteral("IDENTIFICADO"));
}

TEST(RegrasIdentificacaoCredito, AsSeteCombinacoesDasCaixas)
{
    struct Caso {
        CaixasSituacao caixas;
        bool pendente, identificado, estornado;
    };
    // All the combinations with at least one box checked. The empty one is left out because
    // AposClique never lets it stand.
    const Caso casos[] = {
        {{true, false, false}, true, false, false},  {{false, true, false}, false, true, false},
        {{false, false, true}, false, false, true},  {{true, true, false}, true, true, false},
        {{true, false, true}, true, false, true},    {{false, true, true}, false, true, true},
        {{true, true, true}, true, true, true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(PassaNoFiltro(c.caixas, Situacao::Pendente), c.pendente);
        EXPECT_EQ(PassaNoFiltro(c.caixas, Situacao::Identificado), c.identificado);
        EXPECT_EQ(PassaNoFiltro(c.caixas, Situacao::Estornado), c.estornado);
    }
}

TEST(RegrasIdentificacaoCredito, UmaCaixaFicaSempreMarcada)
{
    const CaixasSituacao nenhuma{false, false, false};
    // Unchecking the last box checks another one: clearing the pending box turns on the identified
    // one, and clearing either of the others turns on the pending one.
    EXPECT_EQ(AposClique(nenhuma, Caixa::Pendentes), (CaixasSituacao{false, true, false}));
    EXPECT_EQ(AposClique(nenhuma, Caixa::Identificados), (CaixasSituacao{true, false, false}));
    EXPECT_EQ(AposClique(nenhuma, Caixa::Estornados), (CaixasSituacao{true, false, false}));
    // Something still checked: the click stands.
    EXPECT_EQ(AposClique({false, false, true}, Caixa::Pendentes), (CaixasSituacao{false, false, true}));
}

TEST(RegrasIdentificacaoCredito, BotaoDeEstorno)
{
    struct Caso {
        Situacao s;
        bool semVinculo, podeAlterar;
        const char* legenda;
        int largura;
        bool habilitado, estornar;
    };
    // Reversing needs a pending credit with nothing linked and the right to change it. Undoing
    // needs only the right, so a link doesn't block it. The wider button makes room for the longer
    // caption, and estornar follows the situation even when the button is disabled.
    const Caso casos[] = {
        {Situacao::Pendente, true, true, "Estornar", 72, true, true},
        {Situacao::Pendente, false, true, "Estornar", 72, false, true},  // a cheque or title is linked
        {Situacao::Pendente, true, false, "Estornar", 72, false, true},  // no update right
        {Situacao::Identificado, true, true, "Estornar", 72, false, true},
        {Situacao::Estornado, false, true, "Desfazer Estorno", 120, true, false},
        {Situacao::Estornado, true, false, "Desfazer Estorno", 120, false, false},
    };
    for (const auto& c : casos) {
        const auto b = EstadoEstorno(c.s, c.semVinculo, c.podeAlterar);
        EXPECT_EQ(b.legenda, QString::fromUtf8(c.legenda));
        EXPECT_EQ(b.largura, c.largura);
        EXPECT_EQ(b.habilitado, c.habilitado) << c.legenda << c.semVinculo << c.podeAlterar;
        EXPECT_EQ(b.estornar, c.estornar);
    }
}

TEST(RegrasIdentificacaoCredito, RecusasAntesDeGravar)
{
    // A history that passes all three checks. The tables below flip its flags to reach each
    // refusal.
    const HistoricoDoCredito bom{true, false, false};
    struct Caso {
        CreditoAGravar c;
        std::optional<QString> recusa;
    };
    // The row with all three flags set is refused for generating credits, so that check comes
    // before the transfer one. A missing species is accepted here, while a return without one is
    // refused. For an existing credit, a type different from the one it was created with needs a
    // change date, unless no creation type was recorded.
    const Caso casos[] = {
        {{true, "I", "", false, bom, QStringLiteral("C")}, std::nullopt},
        {{true, "I", "", false, bom, std::nullopt}, std::nullopt},
        {{true, "I", "", false, {false, false, false}, QStringLiteral("C")}, kHistoricoDebito},
        {{true, "I", "", false, {true, true, true}, QStringLiteral("C")}, kHistoricoGeraCredito},
        {{true, "I", "", false, {true, false, true}, QStringLiteral("C")}, kHistoricoTransferencia},
        {{true, "I", "", false, bom, QStringLiteral("D")}, kEspecieDebito},
        // The history is checked only for a new credit.
        {{false, "I", "I", false, {false, false, false}, QStringLiteral("D")}, std::nullopt},
        {{false, "A", "I", false, bom, QStringLiteral("C")}, kAlteracaoTipoSemData},
        {{false, "A", "I", true, bom, QStringLiteral("C")}, std::nullopt},
        {{false, "A", "", false, bom, QStringLiteral("C")}, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecusaAoGravar(c.c), c.recusa) << c.c.tipo.toStdString() << c.c.tipoCriacao.toStdString();
    EXPECT_TRUE(kHistoricoDebito.endsWith(QStringLiteral("\"DÉBITO\" ")));
}

TEST(RegrasIdentificacaoCredito, MovimentoDeDevolucaoSoUmaVez)
{
    // The movement is needed only for type V and only while none exists, so saving again doesn't
    // create a second one.
    EXPECT_TRUE(PrecisaMovimentoDevolucao("V", false));
    EXPECT_FALSE(PrecisaMovimentoDevolucao("V", true));
    EXPECT_FALSE(PrecisaMovimentoDevolucao("I", false));
}

TEST(RegrasIdentificacaoCredito, TetoEDataDeIdentificacao)
{
    const auto cem = Decimal::Parse(u"100.00");
    // The credit is the ceiling, and reaching it exactly is allowed: 100.01 exceeds 100.00, while
    // 100.00 does not.
    EXPECT_TRUE(TotalUltrapassa(cem, Decimal::Parse(u"100.01")));
    EXPECT_FALSE(TotalUltrapassa(cem, cem));
    EXPECT_FALSE(TotalUltrapassa(cem, Decimal::Parse(u"99.99")));

    // The arguments are the credit, the total identified, whether a return is recorded and whether
    // a date exists. Reaching the full amount sets a missing date but leaves an existing one as it
    // is.
    EXPECT_EQ(NovaDataIdentificacao(cem, cem, false, false), DataIdentificacao::Marcar);
    EXPECT_EQ(NovaDataIdentificacao(cem, cem, false, true), DataIdentificacao::Manter);
    // 60.00 of 100.00 is no longer complete, so the date is cleared.
    EXPECT_EQ(NovaDataIdentificacao(cem, Decimal::Parse(u"60.00"), false, true), DataIdentificacao::Limpar);
    // A return recorded on the credit itself keeps it identified.
    EXPECT_EQ(NovaDataIdentificacao(cem, Decimal::Parse(u"60.00"), true, true), DataIdentificacao::Manter);
    // With a return the credit counts as identified at 60.00 too, so a missing date is set.
    EXPECT_EQ(NovaDataIdentificacao(cem, Decimal::Parse(u"60.00"), true, false), DataIdentificacao::Marcar);
}

TEST(RegrasIdentificacaoCredito, DataAlteracaoComTipoDiferenteDoCriado)
{
    // The same condition that makes RecusaAoGravar ask for the date: the type differs from a
    // creation type that is not empty.
    EXPECT_TRUE(MostraDataAlteracao("A", "I"));
    EXPECT_FALSE(MostraDataAlteracao("I", "I"));
    EXPECT_FALSE(MostraDataAlteracao("A", ""));
}

TEST(RegrasIdentificacaoCredito, NovoEAlteraSoComUmaConta)
{
    struct Caso {
        qint64 conta;
        bool estornado;
        std::optional<QString> novo, altera;
    };
    // Zero and negative account numbers both mean that no single account is chosen. A reversed
    // credit blocks only the change, since RecusaNovo doesn't look at it.
    const Caso casos[] = {
        {10, false, std::nullopt, std::nullopt},
        {10, true, std::nullopt, kContaInvalidaOuEstornado},
        {0, false, kContaInvalida, kContaInvalidaOuEstornado},
        {-1, false, kContaInvalida, kContaInvalidaOuEstornado},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(RecusaNovo(c.conta), c.novo) << c.conta;
        EXPECT_EQ(RecusaAltera(c.conta, c.estornado), c.altera) << c.conta << c.estornado;
    }
    // Both conditions are needed: type M and the flag.
    EXPECT_TRUE(PodeExcluir("M", true));
    EXPECT_FALSE(PodeExcluir("R", true));
    EXPECT_FALSE(PodeExcluir("M", false));
}

TEST(RegrasIdentificacaoCredito, DevolucaoRecusadaNaOrdemDosTestes)
{
    // A return that passes every check. Each case copies it and breaks one or more points, so the
    // refusal can be traced to that change alone.
    const DevolucaoAGravar valida{true, {true, false, false}, QStringLiteral("D"), QStringLiteral("3101"), true};
    struct Caso {
        const char* nome;
        std::function<void(DevolucaoAGravar&)> muda;
        std::optional<QString> recusa;
    };
    // Several rows break a later rule too, to fix the order: the missing account is reported
    // before the history, generating credits before the transfer, and the missing commitment
    // before the inactive one. A commitment made only of blanks counts as missing.
    const Caso casos[] = {
        {"valid", [](DevolucaoAGravar&) {}, std::nullopt},
        {"no account", [](DevolucaoAGravar& d) { d.temConta = false; d.historico = {}; }, kDevolucaoSemConta},
        {"credit history", [](DevolucaoAGravar& d) { d.historico.deEspecieDebito = false; }, kDevolucaoHistoricoCredito},
        {"generates credits", [](DevolucaoAGravar& d) { d.historico.geraCreditoIndefinido = true; d.historico.transferencia = true; },
         kDevolucaoHistoricoGeraCredito},
        {"transfer", [](DevolucaoAGravar& d) { d.historico.transferencia = true; }, kDevolucaoHistoricoTransferencia},
        {"no species", [](DevolucaoAGravar& d) { d.tipoEspecie.reset(); }, kDevolucaoEspecieInvalida},
        {"credit species", [](DevolucaoAGravar& d) { d.tipoEspecie = QStringLiteral("C"); }, kDevolucaoEspecieCredito},
        {"no commitment", [](DevolucaoAGravar& d) { d.empenho = QStringLiteral("  "); d.empenhoFinanceiroAtivo = false; },
         kDevolucaoSemEmpenho},
        {"inactive commitment", [](DevolucaoAGravar& d) { d.empenhoFinanceiroAtivo = false; }, kDevolucaoEmpenhoInvalido},
    };
    for (const auto& c : casos) {
        DevolucaoAGravar d = valida;
        c.muda(d);
        EXPECT_EQ(RecusaDevolucao(d), c.recusa) << c.nome;
    }
    // Under a unified chart of accounts the commitment is spoken of as a ledger account.
    DevolucaoAGravar unificado = valida;
    // The flag alone refuses nothing; it only changes the wording. The commitment is cleared last
    // while still inactive, which shows again that missing is reported before invalid.
    unificado.planoContasUnificado = true;
    EXPECT_EQ(RecusaDevolucao(unificado), std::nullopt);
    unificado.empenhoFinanceiroAtivo = false;
    EXPECT_EQ(RecusaDevolucao(unificado), kDevolucaoContaContabilInvalida);
    unificado.empenho.clear();
    EXPECT_EQ(RecusaDevolucao(unificado), kDevolucaoSemContaContabil);
}

TEST(RegrasIdentificacaoCredito, JuroDoChequeSoComCalculoESuaContaPeloParametro)
{
    const Decimal aberto = Decimal::Parse(u"100.00");
    struct Caso {
        const char* nome;
        bool calcular, moraNoAcrescimo1;
        const char* atualizado;
        const char *liquido, *acrescimo1, *acrescimo2;
    };
    // The interest is the updated amount less the open one, 112.50 - 100.00 = 12.50, and the
    // parameter picks the surcharge that receives it. When interest isn't charged the updated
    // amount is ignored and the net stays at 100.00.
    const Caso casos[] = {
        {"interest in surcharge 1", true, true, "112.50", "112.50", "12.50", "0"},
        {"interest in surcharge 2", true, false, "112.50", "112.50", "0", "12.50"},
        {"no interest charged", false, true, "112.50", "100.00", "0", "0"},
        {"not late", true, true, "100.00", "100.00", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto v = ValoresDoChequeIdentificado({aberto, Decimal::Parse(QString::fromLatin1(c.atualizado)),
                                                    c.calcular, c.moraNoAcrescimo1});
        // The gross stays at the open amount in every case; interest reaches only the net and one
        // surcharge.
        EXPECT_EQ(v.bruto, aberto);
        EXPECT_EQ(v.liquido, Decimal::Parse(QString::fromLatin1(c.liquido)));
        EXPECT_EQ(v.acrescimo1, Decimal::Parse(QString::fromLatin1(c.acrescimo1)));
        EXPECT_EQ(v.acrescimo2, Decimal::Parse(QString::fromLatin1(c.acrescimo2)));
        // A surcharge asks for its account only when it holds an amount, so at most one of the two
        // is set in these cases.
        EXPECT_EQ(v.contaAcrescimo1, v.acrescimo1 > Decimal());
        EXPECT_EQ(v.contaAcrescimo2, v.acrescimo2 > Decimal());
        EXPECT_EQ(v.desconto1 + v.desconto2, Decimal());
    }
}

}  // namespace
