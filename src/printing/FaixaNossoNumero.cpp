/*
 * Warns when an account's range of nosso número has run out or is about to.
 * VerificaFaixaNossoNumero reads the bank and account row through LeFaixaConta, and MostraFaixa
 * passes the text built by MensagemFaixa to the caller's callback. An empty optional means there
 * is nothing to say at either stage: no row found, or no warning due. Standard exceptions are
 * swallowed in the last two functions, while LeFaixaConta lets its own escape.
 */
#include "src/printing/FaixaNossoNumero.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <exception>

namespace korva::impressao {

using platform::Decimal;

// Exhaustion is tested first and ignores flagMensagem; the early warning needs the flag at 1. With
// limit 1000, a current number of 999 makes the next one 1000 and reports the end. At 900 with
// quantidadeResta 100 the sum reaches 1000 and warns, while 899 stays silent. A null
// quantidadeResta counts as zero and so never triggers the early warning.
std::optional<QString> MensagemFaixa(const FaixaConta& f)
{
    // Without a limit or a current number there is nothing to compare.
    if (!f.fim || !f.numeroBoleto)
        return std::nullopt;
    const Decimal proximo = *f.numeroBoleto + Decimal(1);
    const bool porBanco = f.tipoNumeracao == QLatin1String("B");
    const QString conta = QStringLiteral("da conta corrente ") + f.nomeConta;
    QString primeira;
    if (*f.fim <= proximo)
        primeira = porBanco ? QStringLiteral("A faixa de nosso-número acabou!")
                            : QStringLiteral("A faixa de nosso-número ") + conta + QStringLiteral(" acabou!");
    else if (*f.numeroBoleto + f.quantidadeResta.value_or(Decimal()) >= *f.fim && f.flagMensagem == 1)
        primeira = porBanco ? QStringLiteral("A faixa de nosso-número atual está acabando!!")
                            : QStringLiteral("A faixa de nosso-número atual ") + conta + QStringLiteral(" está acabando!!");
    else
        return std::nullopt;
    return QStringList{primeira, QStringLiteral("Nosso-Número: "), QStringLiteral(" Atual  -> ") + proximo.ToString(),
                       QStringLiteral(" Limite -> ") + f.fim->ToString(),
                       QStringLiteral("Entre em contato com o Banco ") + f.nomeBanco + QStringLiteral(", para obter uma nova faixa.")}
        .join(u'\r');
}

// Reads the query's current row, so the caller must have ruled out an empty result. Null numbers
// stay empty instead of turning into zero, which MensagemFaixa relies on to keep quiet.
FaixaConta FaixaDaLinha(platform::db::Query& q)
{
    auto decimal = [&](const char* campo) -> std::optional<Decimal> {
        const auto* f = q.FieldByName(campo);
        return f->IsNull() ? std::nullopt : std::optional<Decimal>(f->AsDecimal());
    };
    FaixaConta f;
    f.tipoNumeracao = q.FieldByName("TIPO_NUMERACAO_BOLETO")->AsString();
    f.numeroBoleto = decimal("NUMERO_BOLETO");
    f.nomeBanco = q.FieldByName("NOME_BANCO")->AsString();
    f.nomeConta = q.FieldByName("NOME_CONTA")->AsString();
    f.fim = decimal("NOSSO_NUMERO_FIM");
    f.flagMensagem = q.FieldByName("FLAG_MENSAGEM")->AsInteger();
    f.quantidadeResta = decimal("QUANTIDADE_RESTA_MSG");
    return f;
}

std::optional<FaixaConta> LeFaixaConta(const QVariant& banco, const QVariant& sequencialConta)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    // Type B takes the bank's counter and type C the account's, a null counter counting as 0 and a
    // null type as B. Any other type yields a null number, hence no message. The joins through
    // agencia return a row only if the account belongs to the given bank.
    q.SQL().SetText(QStringLiteral(R"SQL(/*PRG# 4405*/
SELECT coalesce(b.tipo_numeracao_boleto, 'B') AS tipo_numeracao_boleto,
       CASE coalesce(b.tipo_numeracao_boleto, 'B')
            WHEN 'B' THEN coalesce(b.numero_boleto, 0)
            WHEN 'C' THEN coalesce(c.numero_boleto, 0) END AS numero_boleto,
       b.nome AS nome_banco,
       c.numero_conta || '-' || c.digito_conta || '(' || c.nome || ')' AS nome_conta,
       c.nosso_numero_ini, c.nosso_numero_fim, c.flag_mensagem, c.quantidade_resta_msg
  FROM korva_fin.banco b
  JOIN korva_fin.agencia a ON a.codigo_banco = b.codigo_banco
  JOIN korva_fin.conta_corrente c ON c.sequencial_agencia = a.sequencial_agencia
 WHERE b.codigo_banco = :CODIGO_BANCO
   AND c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE)SQL"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(banco);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(sequencialConta);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return FaixaDaLinha(q);
}

void MostraFaixa(const std::optional<FaixaConta>& faixa, const std::function<void(const QString&)>& mostra)
{
    // The callback runs inside the try as well, so a standard exception thrown while showing the
    // message is also dropped.
    try {
        if (!faixa)
            return;
        if (const auto mensagem = MensagemFaixa(*faixa))
            mostra(*mensagem);
    } catch (const std::exception&) {
        // The check only warns: its failures never reach the boleto.
    }
}

void VerificaFaixaNossoNumero(const QVariant& banco, const QVariant& sequencialConta,
                              const std::function<void(const QString&)>& mostra)
{
    // Declared outside the try so that reading and showing stay separate steps: a failed read
    // returns before the callback can be reached.
    std::optional<FaixaConta> faixa;
    try {
        faixa = LeFaixaConta(banco, sequencialConta);
    } catch (const std::exception&) {
        // The check only warns: its failures never reach the boleto.
        return;
    }
    MostraFaixa(faixa, mostra);
}

}  // namespace korva::impressao
