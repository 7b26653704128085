/*
 * Decides how receipt kinds behave, from arguments alone and with no state kept between calls. The
 * titles' currency picks a filter that becomes SQL text, the kind's letter picks a panel, and a
 * row's key and amount pick what posting does. The remaining functions compare totals, check
 * currencies and choose the document and account of a bank receipt.
 */
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"

namespace korva::liquidacao::tipos {

QString TextoFiltro(FiltroTipos filtro)
{
    // The texts begin with AND and name the alias t, so the list's statement needs a condition
    // before the marker and a kinds table under that alias.
    switch (filtro) {
    case FiltroTipos::Todos:
        return QStringLiteral("AND t.tipo  IN ('C', 'B', 'N', 'D', 'F', 'V', 'P', 'R', 'CD') ");
    case FiltroTipos::SemCompensacao:
        return QStringLiteral("AND t.tipo  IN ('C', 'B', 'N', 'D', 'F', 'V', 'P') ");
    case FiltroTipos::SoBanco:
        return QStringLiteral("AND t.tipo  = 'B' ");
    }
    return {};
}

FiltroTipos FiltroDaMoeda(qint64 indiceTitulos, qint64 nacional, qint64 estrangeira1, qint64 estrangeira2,
                          bool contaMoedaInternacional)
{
    // Tested before the configured currencies are compared, so with this setting even a configured
    // foreign currency is bank only.
    if (contaMoedaInternacional && indiceTitulos != nacional)
        return FiltroTipos::SoBanco;
    if (!estrangeira1 && !estrangeira2)
        return FiltroTipos::Todos;
    // An unset foreign currency is 0; the guards keep a title index of 0 from matching it.
    const bool conhecida = indiceTitulos == nacional || (estrangeira1 && indiceTitulos == estrangeira1)
        || (estrangeira2 && indiceTitulos == estrangeira2);
    return conhecida ? FiltroTipos::Todos : FiltroTipos::SoBanco;
}

Painel PainelDoTipo(const QString& tipo, bool recebimentoGraos)
{
    if (tipo == QLatin1String("B"))
        return Painel::Banco;
    if (tipo == QLatin1String("C"))
        return Painel::Cheque;
    if (tipo == QLatin1String("V") || tipo == QLatin1String("P"))
        return Painel::Conversao;
    if (tipo == QLatin1String("D"))
        return recebimentoGraos ? Painel::Graos : Painel::Nenhum;
    if (tipo == QLatin1String("R"))
        return Painel::Retencao;
    if (tipo == QLatin1String("CD"))
        return Painel::TitulosPagar;
    if (tipo == QLatin1String("N"))
        return Painel::Cancelamento;
    return Painel::Nenhum;
}

bool PainelTravado(bool semLinhasDeDetalhe, const platform::Decimal& valor)
{
    return semLinhasDeDetalhe && valor.IsZero();
}

Lancamento ClassificaLancamento(qint64 idTransacaoTipoBaixa, const platform::Decimal& valor)
{
    // Key 0 stands for a row not stored yet: key 0 with 50 is Novo, key 7 with 50 is Alterado, key
    // 7 with 0 is Removido.
    if (idTransacaoTipoBaixa == 0)
        return valor.IsZero() ? Lancamento::Nenhum : Lancamento::Novo;
    return valor.IsZero() ? Lancamento::Removido : Lancamento::Alterado;
}

QString DocumentoRecebimentoBanco(bool geraDocSequencial, qint64 movimentoBancario, int quantidadeTitulos,
                                  const QString& numeroUltimoTitulo)
{
    if (geraDocSequencial)
        return QString::number(movimentoBancario);
    // A count of 0 also takes the number passed in.
    return quantidadeTitulos < 2 ? numeroUltimoTitulo : QStringLiteral("DIVERSOS");
}

bool ConfereMoeda(const QString& tipo, const platform::Decimal& valor, bool temMoedaEstrangeira1)
{
    const bool tipoConferido =
        tipo == QLatin1String("N") || tipo == QLatin1String("V") || tipo == QLatin1String("P");
    return tipoConferido && valor.Sign() > 0 && temMoedaEstrangeira1;
}

QString MensagemMoedaDiferente()
{
    return QStringLiteral(
        "Atenção! A moeda do cancelamento deve ser igual a moeda do(s) título(s) selecionado(s)!");
}

bool OkHabilitado(const platform::Decimal& totalRecebido, const platform::Decimal& totalTitulos)
{
    return totalRecebido == totalTitulos;
}

bool MoedaRecebimentoEditavel(const platform::Decimal& totalRecebido)
{
    return totalRecebido.Sign() <= 0;
}

platform::Decimal ValorCompensacao(const platform::Decimal& totalTitulosPagar, const platform::Decimal& totalTitulos)
{
    // Against titles of 100, payables of 80 give 80 and payables of 120 give 100, so the offset
    // does not exceed the titles' total.
    return totalTitulosPagar < totalTitulos ? totalTitulosPagar : totalTitulos;
}

std::optional<Conta> ContaRecebimentoBanco(const std::optional<Conta>& contaPadrao,
                                           const std::optional<Conta>& contaTransacao,
                                           qint64 moedaContaTransacao, qint64 moedaTransacao)
{
    // A default with sequencial 0 counts as no account and falls through to the transaction's; a
    // real one keeps its own codigoHistorico.
    if (contaPadrao && contaPadrao->sequencial != 0)
        return contaPadrao;
    if (contaTransacao && contaTransacao->sequencial != 0 && moedaContaTransacao == moedaTransacao) {
        Conta conta = *contaTransacao;
        conta.codigoHistorico = 0;  // the history comes from the company then
        return conta;
    }
    return std::nullopt;
}

}  // namespace korva::liquidacao::tipos
