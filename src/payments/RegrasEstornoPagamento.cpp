/*
 * Decides whether a payment may be reversed or its cheque swapped, and builds the questions and
 * error texts shown around those steps. The refusal functions test their rules in a fixed order
 * and return the message of the first one that fails, so an empty string means the step may go on.
 * They keep no state and run no query; everything they judge arrives in the arguments. The swap
 * check relies on the length count and the number parsing defined here, while the date check takes
 * its range from the write-off row rules.
 */
#include "src/payments/RegrasEstornoPagamento.h"

#include "src/foundation/core/Formatacao.h"
#include "src/payments/RegrasLinhaBaixa.h"

namespace korva::pagamento {

QString RecusaHistoricoEstorno(const std::optional<HistoricoEstorno>& h)
{
    // Must stay first, because the checks below dereference the optional.
    if (!h)
        return QStringLiteral("Histórico não cadastrado! Por favor Verifique.");
    // The match is exact, so an empty type or a lower-case "c" is refused too.
    if (h->tipo != QLatin1String("C") && h->tipo != QLatin1String("M"))
        return QStringLiteral("O Histórico só pode ser do tipo Crédito ou Demostrativo! Por favor Verifique.");
    if (h->gerarMovimentoBancario == 1)
        return QStringLiteral("O Histórico não pode estar marcado que \"Gerar Movimento Bancário Correspondente\"! Por favor Verifique.");
    if (h->transferencia == 1)
        return QStringLiteral("O Histórico não pode ter parametrização de \"Transferência Manual\"! Por favor Verifique.");
    if (h->transferenciaAutomatica == 1)
        return QStringLiteral("O Histórico não pode ter parametrização de \"Transferência Automática\"! Por favor Verifique.");
    if (h->geraMovimentoContrapartida == 1)
        return QStringLiteral("O Histórico não pode estar marcado que \"Gera Contra-Partida\"! Por favor Verifique.");
    if (h->geraCreditoIndefinido == 1)
        return QStringLiteral("O Histórico não pode estar marcado que \"Gera Crédito Indefinido\"! Por favor Verifique.");
    return {};
}

QString RecusaEspecieEstorno(const QString& especie, const std::optional<QString>& tipo)
{
    if (!tipo)
        return QStringLiteral("Espécie ") + especie + QStringLiteral(" não cadastrada!");
    if (*tipo != QLatin1String("C") && *tipo != QLatin1String("M"))
        return QStringLiteral("Espécie ") + especie + QStringLiteral(" não é do tipo \"Crédito\" ou \"Demonstrativo\"!");
    return {};
}

QString PerguntaEstorno(bool pagamentoPorCheque)
{
    return pagamentoPorCheque ? QStringLiteral("Este pagamento esta vinculado a um cheque e assim todos Títulos ligados ao "
                                               "mesmo serão estornados. Deseja estornar os pagamentos?")
                              : QStringLiteral("Deseja estornar o pagamento do título ?");
}

QString RecusaDataEstorno(const QDate& data)
{
    // The range test answers false for an invalid date, so without this check a missing date would
    // come back as accepted.
    if (!data.isValid())
        return QStringLiteral("Informe a data do estorno! Por favor Verifique.");
    return DataForaDoIntervalo(data) ? QString::fromUtf8(kDataInvalida) : QString();
}

int ComprimentoJustificativa(const QString& texto)
{
    QString t = texto;
    // CR LF pairs are folded to LF first, so a break counts two in either form: "ab", break, "cd"
    // is five characters with one LF, giving 6.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return int(t.size() + t.count(QLatin1Char('\n')));
}

std::optional<qint64> NumeroCheque(const QString& texto)
{
    const QString t = texto.trimmed();
    // Any eighteen-digit number fits a qint64, whose maximum has nineteen digits, so the
    // conversion at the end cannot overflow.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    // isDigit also accepts digits of other scripts, hence the ASCII bound. A sign, a point or an
    // inner space refuses the text as well, so the result is never negative.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    return t.toLongLong();
}

QString RecusaTrocaCheque(const QString& justificativa, const QString& numeroNovo, const QString& documentoAtual)
{
    if (justificativa.trimmed().isEmpty())
        return QStringLiteral("Atenção! Prencher a Justificativa para Trocar o Cheque.");
    // The untrimmed text is measured, so outer blanks count. A length of 15 is refused and 16
    // passes: fourteen letters with one line break give 14 + 2 = 16.
    if (ComprimentoJustificativa(justificativa) <= 15)
        return QStringLiteral("Atenção! A Justificativa precisa ter mais de 15 Caracteres. Verifique!");
    if (numeroNovo.trimmed().isEmpty())
        return QStringLiteral("Atenção! Prencher O Número Novo do Cheque para Trocar o Cheque.");
    // The comparison below is between numbers, not texts: "000123" typed against the current
    // document "123" is the same cheque and is refused.
    const std::optional<qint64> novo = NumeroCheque(numeroNovo);
    if (!novo)
        return QStringLiteral("Atenção! O Número Novo do Cheque não é um numero válido. Verifique!");
    // A document that is no number (a dash) never equals the new number.
    if (const std::optional<qint64> atual = NumeroCheque(documentoAtual); atual && *atual == *novo)
        return QStringLiteral("Atenção! O Número Novo do Cheque informado é o mesmo Número do Movimento Atual. Verifique!");
    return {};
}

QString RecusaPeriodoEstornos(const QDate& inicial, const QDate& final_)
{
    // Either end may be left open and equal dates pass.
    return inicial.isValid() && final_.isValid() && final_ < inicial
               ? QStringLiteral("Data Inicial não pode ser maior que Data Final !")
               : QString();
}

QString PerguntaDesfazerEstorno(qint64 movimento)
{
    return QStringLiteral("Deseja desfazer o estorno da baixa para a chave %1 ?").arg(movimento);
}

QString ErroDesfazerEstorno(const QString& motivo)
{
    return QStringLiteral("Ocorreu o erro no processo de desfazer o estorno\r") + motivo + QStringLiteral(".");
}

QString ErroOperacaoCancelada(const QString& motivo) { return motivo + QStringLiteral("\r\r") + QStringLiteral("Operação cancelada!"); }

QString LinhaAvisoAdiantamento(const QString& razaoSocial, const platform::Decimal& saldo)
{
    // The name is cut or padded to exactly 40 characters so the balances line up. The balance is
    // padded on the left to 12 but not cut, so a longer amount widens the line.
    return QStringLiteral("  ") + razaoSocial.left(40).leftJustified(40) + QStringLiteral("Saldo: R$ ") +
           korva::FormatFloat(QStringLiteral("#,###,###,##0.00"), saldo).rightJustified(12);
}

}  // namespace korva::pagamento
