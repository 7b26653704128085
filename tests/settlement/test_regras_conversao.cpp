/*
 * Checks when a conversion in a settlement is refused and with which message, along with the small
 * rules on kind, label, missing amount and discount date. Each refusal case fills a FatosConversao
 * by hand and passes it to RecusaConversao, so the order of the checks can be seen without a
 * database.
 */
#include "src/settlement/RegrasConversaoLiquidacao.h"

#include <gtest/gtest.h>

using namespace korva::liquidacao::conversao;
using platform::Decimal;

namespace {

// The messages are compared character by character, including the space before the exclamation
// mark and the one that ends kContaInvalida.
const char* const kEmpenho = "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !";
const char* const kContaGrupo = "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !";
const char* const kEmitente = "O emitente deve ser preenchido !";
const char* const kContaInvalida =
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la "
    "no cadastro de Plano de Contas! ";

}  // namespace

TEST(RegrasConversao, RecusasNaOrdemDasConferencias)
{
    struct Caso {
        const char* nome;
        FatosConversao fatos;
        const char* recusa;  // nullptr = stored
    };
    auto fatos = [](int plano, bool vazio, bool receita, const char* ramo, qint64 emitente, bool contaValida) {
        FatosConversao f;
        f.planoContasUnificado = plano;
        f.empenhoVazio = vazio;
        f.empenhoDeReceita = receita;
        f.ramoAtividade = QString::fromLatin1(ramo);
        f.emitente = emitente;
        f.contaContabilValida = contaValida;
        return f;
    };
    // Rows with two faults fix the order: group, then issuer, then account. Any plan value tried
    // other than 0 switches the group message to the ledger account wording, but the account
    // itself is checked only for 1, so plan 2 passes with an invalid account.
    const Caso casos[] = {
        {"receita aceita", fatos(0, false, true, "FRIG", 0, false), nullptr},
        {"empenho vazio", fatos(0, true, false, "FRIG", 0, false), kEmpenho},
        {"empenho de despesa", fatos(0, false, false, "FRIG", 0, false), kEmpenho},
        {"plano unificado muda a mensagem", fatos(1, true, false, "FRIG", 0, false), kContaGrupo},
        {"plano diferente de 0 e 1 também", fatos(2, false, false, "FRIG", 0, true), kContaGrupo},
        {"escola sem emitente", fatos(0, false, true, "ESCO", 0, false), kEmitente},
        {"escola com emitente", fatos(0, false, true, "ESCO", 100, false), nullptr},
        {"grupo antes do emitente", fatos(0, false, false, "ESCO", 0, false), kEmpenho},
        {"conta fora da empresa", fatos(1, false, true, "FRIG", 0, false), kContaInvalida},
        {"conta válida", fatos(1, false, true, "FRIG", 0, true), nullptr},
        {"emitente antes da conta", fatos(1, false, true, "ESCO", 0, false), kEmitente},
        {"conta só com plano 1", fatos(2, false, true, "FRIG", 0, false), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto recusa = RecusaConversao(c.fatos);
        if (!c.recusa)
            EXPECT_FALSE(recusa.has_value()) << recusa.value_or(QString()).toStdString();
        else
            EXPECT_EQ(recusa.value_or(QString()), QString::fromUtf8(c.recusa));
    }
}

TEST(RegrasConversao, EspecieRotuloValorEDataDoDesconto)
{
    // V takes the first id and P the second; C has none.
    EXPECT_EQ(EspecieDoTipo(QStringLiteral("V"), 31, 32), std::optional<qint64>(31));
    EXPECT_EQ(EspecieDoTipo(QStringLiteral("P"), 31, 32), std::optional<qint64>(32));
    EXPECT_FALSE(EspecieDoTipo(QStringLiteral("C"), 31, 32).has_value());
    EXPECT_EQ(RotuloEmpenho(1), QStringLiteral("Conta Contábil"));
    EXPECT_EQ(RotuloEmpenho(0), QStringLiteral("Empenho"));
    // 1530.00 less the 1000.50 already entered leaves 529.50.
    EXPECT_EQ(ValorQueFalta(Decimal::Parse(u"1530.00"), Decimal::Parse(u"1000.50")), Decimal::Parse(u"529.50"));
    // A discount date needs a discount above zero, and one cent is enough.
    EXPECT_FALSE(DataDescontoPermitida(Decimal()));
    EXPECT_TRUE(DataDescontoPermitida(Decimal::Parse(u"0.01")));
}
