#pragma once

#include "src/settlement/CaixaLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"

#include <functional>

namespace korva::liquidacao {

// The cash register's part of executing a settlement, the cash register in
// use. Without authentication: the header row and one '+' row per settled
// title, numbered on from the account's last number, nothing printed. With
// it: the printer reset before the settlement, the header printed and its
// row written after it, the titles left to the authentication window.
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
    bool autentica_;
    qint64 empresaImpressa_;
    qint64 empresaCabecalho_;
};

}  // namespace korva::liquidacao
