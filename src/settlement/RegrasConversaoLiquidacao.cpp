/*
 * Decides what a conversion title or promissory note proposes and whether it may be stored. The
 * functions keep no state and look nothing up: they work on values the caller has already
 * gathered.
 */
#include "src/settlement/RegrasConversaoLiquidacao.h"

namespace korva::liquidacao::conversao {

QString RotuloEmpenho(int planoContasUnificado)
{
    return planoContasUnificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
}

std::optional<qint64> EspecieDoTipo(const QString& tipo, qint64 especieConversao, qint64 especiePromissoria)
{
    if (tipo == QLatin1String("V"))
        return especieConversao;
    if (tipo == QLatin1String("P"))
        return especiePromissoria;
    return std::nullopt;
}

platform::Decimal ValorQueFalta(const platform::Decimal& valorTipo, const platform::Decimal& totalRecebido)
{
    // Not clamped: 100.00 with 120.00 already received gives -20.00.
    return valorTipo - totalRecebido;
}

std::optional<QString> RecusaConversao(const FatosConversao& f)
{
    // An empty commitment gets the same message as one outside the accepted groups, so the checks
    // below run with a filled commitment.
    if (f.empenhoVazio || !f.empenhoDeReceita)
        return f.planoContasUnificado != 0
                   ? QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                   : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
    // Emitente 0 is refused for this line of business alone.
    if (f.ramoAtividade == QLatin1String("ESCO") && f.emitente == 0)
        return QStringLiteral("O emitente deve ser preenchido !");
    if (f.planoContasUnificado == 1 && !f.empenhoVazio && !f.contaContabilValida)
        return QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! ");
    return std::nullopt;
}

// The sign does not matter: a negative discount also lets the date stay.
bool DataDescontoPermitida(const platform::Decimal& desconto) { return !desconto.IsZero(); }

}  // namespace korva::liquidacao::conversao
