#pragma once

#include "src/settlement/CaixaLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"

#include <functional>

namespace korva::liquidacao {

// The cash register's part of executing a settlement, the cash register in
// use. Before the settlement the account's cash is locked until the posting
// ends and read once: a closed cash refuses the posting. Without
// authentication: the header row and one '+' row per settled title,
// numbered on from the last number read under the lock, nothing printed.
// With it: the printer reset before the settlement, the header printed and
// its row written after it, the titles left to the authentication window.
class CaixaEfetivacaoLiquidacao : public CaixaDaEfetivacao {
public:
    CaixaEfetivacaoLiquidacao(qint64 contaCaixa, bool autentica, qint64 empresaImpressa, qint64 empresaCabecalho);

    void AntesDeLiquidar(platform::db::Transaction& transacao, qint64 idTransacao) override;
    void DepoisDeLiquidar(platform::db::Transaction& transacao, qint64 idTransacao) override;

    // With authentication: the window that authenticates the titles one by one.
    std::function<void(qint64 idTransacao)> AutenticaTitulos;

private:
    void ImprimeCabecalho(const QString& numeroConta, const QDateTime& momento);

    qint64 conta_;
    QString numeroConta_;
    qint64 ultimoNumero_ = 0;
    bool autentica_;
    qint64 empresaImpressa_;
    qint64 empresaCabecalho_;
};

}  // namespace korva::liquidacao
