/*
 * Turns the facts of an unidentified credit into its situation, and from that situation into list
 * filtering and the state of the reversal button. Separate functions refuse a save, cap the
 * identified total and settle the identification date. Nothing is stored here, so callers apply
 * each result themselves.
 */
#include "src/settlement/RegrasIdentificacaoCredito.h"

namespace korva::liquidacao::credito {

Situacao SituacaoDoCredito(bool identificado, bool estornado)
{
    // Reversal wins over identification: a credit with both flags is Estornado.
    if (estornado)
        return Situacao::Estornado;
    return identificado ? Situacao::Identificado : Situacao::Pendente;
}

QString TextoSituacao(Situacao s)
{
    switch (s) {
    case Situacao::Pendente:
        return QStringLiteral("PENDENTE");
    case Situacao::Identificado:
        return QStringLiteral("IDENTIFICADO");
    case Situacao::Estornado:
        return QStringLiteral("ESTORNADO");
    }
    return {};
}

CaixasSituacao AposClique(CaixasSituacao depois, Caixa clicada)
{
    if (depois.pendentes || depois.identificados || depois.estornados)
        return depois;
    // The counterpart is checked, not the clicked box, so the user's unchecking still takes
    // effect: clearing Pendentes as the last box leaves Identificados alone.
    if (clicada == Caixa::Pendentes)
        depois.identificados = true;
    else
        depois.pendentes = true;
    return depois;
}

bool PassaNoFiltro(const CaixasSituacao& caixas, Situacao s)
{
    switch (s) {
    case Situacao::Pendente:
        return caixas.pendentes;
    case Situacao::Identificado:
        return caixas.identificados;
    case Situacao::Estornado:
        return caixas.estornados;
    }
    return false;
}

BotaoEstorno EstadoEstorno(Situacao s, bool semVinculo, bool podeAlterar)
{
    BotaoEstorno b;
    switch (s) {
    case Situacao::Estornado:
        b.legenda = QStringLiteral("Desfazer Estorno");
        b.largura = 120;
        b.estornar = false;
        b.habilitado = podeAlterar;
        break;
    case Situacao::Pendente:
        b.legenda = QStringLiteral("Estornar");
        // A pending credit may already have titles or cheques linked to it; any link blocks the
        // reversal.
        b.habilitado = podeAlterar && semVinculo;
        break;
    // Stays disabled through the default of habilitado, whatever the user's rights.
    case Situacao::Identificado:
        b.legenda = QStringLiteral("Estornar");
        break;
    }
    return b;
}

std::optional<QString> RecusaAoGravar(const CreditoAGravar& c)
{
    if (!c.tipoCriacao.isEmpty() && c.tipo != c.tipoCriacao && !c.temDataAlteracaoTipo)
        return kAlteracaoTipoSemData;
    // An existing credit answers only for the change of kind above; history and species are
    // checked on new ones.
    if (!c.novo)
        return std::nullopt;
    if (!c.historico.deEspecieCredito)
        return kHistoricoDebito;
    if (c.historico.geraCreditoIndefinido)
        return kHistoricoGeraCredito;
    if (c.historico.transferencia)
        return kHistoricoTransferencia;
    // A species without a row passes; only a known type other than C is refused.
    if (c.tipoEspecie && *c.tipoEspecie != QLatin1String("C"))
        return kEspecieDebito;
    return std::nullopt;
}

bool PrecisaMovimentoDevolucao(const QString& tipo, bool temMovimentoDevolucao)
{
    return tipo == QLatin1String("V") && !temMovimentoDevolucao;
}

// A total equal to the credit passes.
bool TotalUltrapassa(const platform::Decimal& valorCredito, const platform::Decimal& totalIdentificado)
{
    // Both are exact decimals: no rounding noise to absorb.
    return valorCredito < totalIdentificado;
}

DataIdentificacao NovaDataIdentificacao(const platform::Decimal& valorCredito,
                                        const platform::Decimal& totalIdentificado, bool temMovimentoDevolucao,
                                        bool temDataIdentificacao)
{
    // Equality is judged at two decimals, so 100.004 matches 100.00 here, while TotalUltrapassa
    // compares unrounded values.
    const bool iguais = valorCredito.Round(2, platform::Rounding::HalfAwayFromZero)
                       == totalIdentificado.Round(2, platform::Rounding::HalfAwayFromZero);
    // Credit 100.00 with 60.00 identified clears the date, unless a return movement exists.
    if (!iguais && !temMovimentoDevolucao)
        return DataIdentificacao::Limpar;
    // A date already set is kept, so later changes do not move it.
    return temDataIdentificacao ? DataIdentificacao::Manter : DataIdentificacao::Marcar;
}

bool MostraDataAlteracao(const QString& tipo, const QString& tipoCriacao)
{
    // With no creation kind there is nothing to compare, so the date stays hidden.
    return !tipoCriacao.isEmpty() && tipo != tipoCriacao;
}

}  // namespace korva::liquidacao::credito
