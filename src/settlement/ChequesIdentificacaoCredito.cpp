/*
 * Finds the cheque a credit is looking for and settles it against that credit without opening the
 * cheque's own dialog. The search gives back a key, or nothing after a message. The identification
 * reads the cheque at the credit's date, fills one ChequeIdentificado and passes it through a row
 * of checks. The write is the last step, so an early return leaves before anything has been
 * stored.
 */
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/ChequesIdentificacaoCredito.h"

#include "platform/ui/DialogService.h"
#include "src/settlement/SQLChequeIdentificado.h"
#include "src/settlement/VerificacaoDataMovimentoCheque.h"

namespace korva::liquidacao::credito {

namespace {

void Recusa(const QString& texto, platform::ui::MsgDlgType tipo = platform::ui::mtError)
{
    platform::ui::MessageDlg(texto, tipo, {platform::ui::mbOK});
}

}  // namespace

std::optional<qint64> LocalizaChequeDoCredito(const sql::PesquisaCheque& pesquisa, qint64 credito)
{
    const auto achado = sql::LocalizaCheque(pesquisa, credito);
    if (!achado) {
        Recusa(sql::kChequeInexistente);
        return std::nullopt;
    }
    if (!achado->mesmaMoeda) {
        Recusa(sql::kMoedaChequeDiferente);
        return std::nullopt;
    }
    return achado->cheque;
}

bool IdentificaChequeRapido(qint64 cheque, const CreditoDoCheque& c, QObject* dono)
{
    const auto lido = sql::LeChequeNaDataDoCredito(c.credito, cheque);
    if (!lido) {
        Recusa(sql::kSemParametrosFinanceiros, platform::ui::mtWarning);
        return false;
    }
    if (DataForaDoIntervalo(c.dataIdentificacao)) {
        Recusa(kDataInvalida);
        return false;
    }
    // Equal dates pass: a credit of 10 March can be identified on 10 March, but 9 March is
    // refused.
    if (c.dataCredito > c.dataIdentificacao) {
        Recusa(QStringLiteral("Data da Identificação não pode ser menor que a data de entrada do crédito!"));
        return false;
    }
    sql::ChequeIdentificado id;
    id.credito = c.credito;
    id.movimento = c.movimento;
    id.cheque = cheque;
    id.tipoBaixa = c.tipoBaixa;
    id.data = c.dataIdentificacao;
    id.valores = ValoresDoChequeIdentificado(lido->valores);
    // The account is copied only when the computed values ask for it. Otherwise it stays empty,
    // and the check below refuses a surcharge above zero.
    if (id.valores.contaAcrescimo1)
        id.contaAcrescimo1 = lido->contaAcrescimo1;
    if (id.valores.contaAcrescimo2)
        id.contaAcrescimo2 = lido->contaAcrescimo2;
    // A surcharge needs its account, as in the cheque's own dialog.
    if (id.valores.acrescimo1 > platform::Decimal() && !id.contaAcrescimo1) {
        Recusa(QStringLiteral("Falta Conta Acréscimo 1 !"));
        return false;
    }
    if (id.valores.acrescimo2 > platform::Decimal() && !id.contaAcrescimo2) {
        Recusa(QStringLiteral("Falta Conta Acréscimo 2 !"));
        return false;
    }
    if (!VerificaDataMovimentoCheque(cheque, id.data, dono)) {
        Recusa(QStringLiteral("Data do movimento inválida. Baixa não efetuada."));
        return false;
    }
    // The ceiling check is optional and needs the final net value, so it runs after the values are
    // filled. It shows its own message, which is why none is given here.
    if (c.ultrapassaCredito && c.ultrapassaCredito(id.valores.liquido))
        return false;
    sql::GravaChequeIdentificado(id);
    return true;
}

}  // namespace korva::liquidacao::credito
