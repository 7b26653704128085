/*
 * Checks what is typed for a bank receipt and works out which of its fields stay editable. The
 * checks return a message to refuse and nullopt to accept, and they test that a record was found
 * before reading it. The editing rights are derived from the ones passed in, so some of them can
 * carry over.
 */
#include "src/settlement/RegrasRecebimentoBanco.h"

namespace korva::liquidacao::banco {

std::optional<QString> ConfereConta(const std::optional<ContaLida>& conta, qint64 indiceTransacao)
{
    if (!conta)
        return MensagemContaNaoParametrizada();
    if (conta->indice != indiceTransacao)
        return MensagemMoedaConta();
    return std::nullopt;
}

std::optional<QString> ConfereHistorico(const QString& textoDigitado, const std::optional<HistoricoLido>& historico)
{
    if (textoDigitado.trimmed().isEmpty())
        return std::nullopt;
    // An unknown code and a species other than 'C' share one message. A history without species
    // has an empty type and is refused here too.
    if (!historico || historico->tipoEspecie != QLatin1String("C"))
        return MensagemHistoricoNaoCredito();
    // Reached only by a credit history, so a debit one gets the species message even when this
    // flag is set.
    if (historico->geraCreditoIndefinido)
        return MensagemHistoricoCreditoIndefinido();
    return std::nullopt;
}

std::optional<QString> ConfereEspecie(const QString& textoDigitado, const std::optional<QString>& tipoEspecie)
{
    if (textoDigitado.trimmed().isEmpty())
        return std::nullopt;
    if (!tipoEspecie || *tipoEspecie != QLatin1String("C"))
        return MensagemEspecieNaoCredito();
    return std::nullopt;
}

DireitosEdicao DireitosBanco(const DireitosEdicao& atuais, const std::optional<PermissoesPadrao>& padrao,
                             const std::optional<HistoricoLido>& historico)
{
    DireitosEdicao d = atuais;
    // Without a default row both rights stay as in atuais, so a field locked there remains locked.
    if (padrao) {
        d.conta = padrao->alteraConta;
        d.historico = padrao->alteraHistorico;
    }
    // Unlike the two above, the old value is dropped: with no history the species is locked.
    d.especie = historico && historico->permiteAlterarEspecie;
    d.documento = true;
    return d;
}

QString MensagemContaNaoParametrizada()
{
    return QStringLiteral("A conta selecionada não está parametrizada para o Tipo de Baixa selecionado!");
}

QString MensagemMoedaConta()
{
    return QStringLiteral("A moeda do recebimento não pode ser diferente da moeda da conta selecionada!");
}

QString MensagemHistoricoNaoCredito()
{
    return QStringLiteral("ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie de tipo "
                          "'Crédito'. Por favor verifique!");
}

QString MensagemHistoricoCreditoIndefinido()
{
    return QStringLiteral("ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. "
                          "Por favor verifique!");
}

QString MensagemEspecieNaoCredito()
{
    return QStringLiteral("ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Crédito'. Por favor verifique!");
}

}  // namespace korva::liquidacao::banco
