/*
 * Holds the field, rate, date and approval rules of a title receivable as functions of their
 * arguments, with nothing stored between calls. PerfilDoTitulo is the entry for field locking and
 * hands titles of origin F or M to PerfilTravado. The approval functions share one-letter states:
 * a request is first refused or not, then worded as a question, and then gives the state to store.
 */
#include "src/receivables/RegrasCamposTituloReceber.h"

#include "src/foundation/core/Formatacao.h"

namespace korva::titulo_receber {

using C = CampoTitulo;

Perfil PerfilTravado(const SituacaoTitulo& s)
{
    // Especie, Multa, Desconto and Despesas are left out on purpose of the map's contract: a field
    // without an entry keeps its state, which differs from an entry of false.
    Perfil p{{C::Numero, false},     {C::Agente, false},     {C::Cliente, false},
             {C::Empenho, false},    {C::ObjetoCusto, false}, {C::Emissao, false},
             {C::VencimentoOriginal, false}, {C::Vencimento, false}, {C::Indice, false},
             {C::Banco, true},       {C::Valor, false},      {C::Empresa, !s.replicacao}};
    // MoraDiaria and EspecieCobranca get an entry only under this default. The exception for
    // origin F comes last because it overwrites locks set just above, and those of Cliente and
    // Agente.
    if (s.especieCobrancaPadraoZero) {
        p[C::MoraDiaria] = false;
        p[C::EspecieCobranca] = false;
        if (s.origem == QLatin1String("F") && s.integradoSistemaAntigo)
            for (C campo : {C::Cliente, C::Agente, C::EspecieCobranca, C::MoraDiaria})
                p[campo] = true;
    }
    return p;
}

Perfil PerfilDoTitulo(const SituacaoTitulo& s)
{
    // A new title is decided before its origin is looked at, so even origin F or M starts with
    // every field writable.
    if (s.novo) {
        Perfil p;
        for (C campo : {C::Numero, C::Cliente, C::Agente, C::Empenho, C::ObjetoCusto, C::Especie, C::EspecieCobranca,
                        C::Banco, C::Empresa, C::Indice, C::Valor, C::Multa, C::MoraDiaria, C::Desconto, C::Despesas,
                        C::Emissao, C::VencimentoOriginal, C::Vencimento})
            p[campo] = true;
        return p;
    }
    if (s.origem == QLatin1String("F") || s.origem == QLatin1String("M"))
        return PerfilTravado(s);
    const bool escreve = s.origem == QLatin1String("P") || s.alterarTitulo;
    Perfil p;
    for (C campo : {C::Numero, C::Agente, C::Empenho, C::ObjetoCusto, C::Indice, C::Valor, C::MoraDiaria,
                    C::EspecieCobranca, C::Emissao, C::VencimentoOriginal, C::Vencimento})
        p[campo] = escreve;
    // Especie is named only when writable; otherwise it has no entry and keeps its state instead
    // of being locked.
    if (escreve)
        p[C::Especie] = true;
    // Origin P makes the other fields writable but locks the client, even for a user who may alter
    // titles.
    p[C::Cliente] = s.origem != QLatin1String("P") && s.alterarTitulo;
    p[C::Empresa] = !s.replicacao;
    return p;
}

TaxasEspecie TaxasDaEspecie(const platform::Decimal& valor, const platform::Decimal& mora,
                            const platform::Decimal& multa, const QString& calculoMora, const QString& calculoMulta)
{
    const platform::Decimal cem(100);
    TaxasEspecie t;
    // A zero rate leaves its result empty, so the caller can tell "no rate" from a computed
    // amount. For a title of 1000 with interest 0.2 and fine 2, METODO_C gives 0.2 and 20, and any
    // other method gives 2 and 2.
    if (!mora.IsZero())
        t.moraDiaria = calculoMora.toUpper() == QLatin1String("METODO_C") ? mora : (valor * mora).Divide(cem, 6, platform::Rounding::HalfEven);
    if (!multa.IsZero())
        t.multa = calculoMulta.toUpper() == QLatin1String("METODO_C") ? (valor * multa).Divide(cem, 6, platform::Rounding::HalfEven) : multa;
    return t;
}

// Both ends belong to the window: 5 days on 10 March accept 5 March through 10 March, and 0 days
// accept today alone.
JanelaEmissao JanelaDataEmissao(const QDate& hoje, int dias) { return {hoje.addDays(-dias), hoje}; }

QString JanelaEmissao::Mensagem() const
{
    return QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre %1 e %2")
        .arg(DateToStr(inicio), DateToStr(fim));
}

platform::Decimal ArredondaDecimais(int casas, const platform::Decimal& valor)
{
    // Ties go to the even digit: at two places 0.125 gives 0.12 and 0.135 gives 0.14.
    return valor.Round(casas, platform::Rounding::HalfEven);
}

bool DataNaFaixa(const QDate& data)
{
    return !data.isValid() || (data >= QDate(1900, 1, 1) && data <= QDate(2099, 12, 31));
}

QString RecusaValorNegativo(const QString& nome, const platform::Decimal& valor)
{
    return valor.IsNegative() ? QStringLiteral("O %1 não pode ser negativo!").arg(nome) : QString();
}

QString RecusaAprovacao(bool baixado, const QString& situacaoAprovacao)
{
    // A settled title is refused whatever its approval state, so this test comes first.
    if (baixado)
        return QStringLiteral("Operação não permitida! O Título já foi baixado.");
    if (situacaoAprovacao == QLatin1String("N"))
        return QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                              "processo de Aprovação para Reabrir e realizar novas alterações!.");
    return {};
}

QString PerguntaAprovacao(const QString& situacaoAprovacao, AcaoAprovacao acao)
{
    // The doubled word is the message users know.
    if (situacaoAprovacao == QLatin1String("A"))
        return QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?");
    return QStringLiteral("Deseja %1 o Título à Receber?")
        .arg(acao == AcaoAprovacao::Enviar ? QStringLiteral("Enviar para Aprovação")
                                           : QStringLiteral("Retornar para Edição"));
}

QString SituacaoAposAprovacao(AcaoAprovacao acao)
{
    // The N stored on sending is the state RecusaAprovacao blocks, so a sent title takes no
    // further request until that state changes.
    return acao == AcaoAprovacao::Enviar ? QStringLiteral("N") : QStringLiteral("P");
}

QString DescricaoSituacao(const QString& situacaoAprovacao)
{
    if (situacaoAprovacao == QLatin1String("P"))
        return QStringLiteral("Pendente");
    if (situacaoAprovacao == QLatin1String("N"))
        return QStringLiteral("Aguardando Aprovação");
    if (situacaoAprovacao == QLatin1String("R"))
        return QStringLiteral("Reprovado");
    return QStringLiteral("Aprovado");
}

}  // namespace korva::titulo_receber
