#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace korva::liquidacao {

class ImpressoraAutenticacao;

// A settled (or cancelled) title of a transaction, as it is authenticated.
struct TituloAutenticavel {
    qint64 idTransacaoTitulo = 0;
    qint64 sequencialTitulo = 0;
    QString numeroTitulo;
    qint64 cliente = 0;
    platform::Decimal valor;
};

// Walks a transaction's titles once, in order, authenticating each any number
// of times: the first row '+' (or '-' when cancelling) with the account's next
// number taken under its lock, the repeats '*' with the same number.
class AutenticacaoTitulos {
public:
    AutenticacaoTitulos(qint64 idTransacao, qint64 empresa, bool cancelando);

    const std::vector<TituloAutenticavel>& Titulos() const { return titulos_; }
    int Atual() const { return atual_; }
    bool Ultimo() const { return atual_ + 1 >= int(titulos_.size()); }
    bool AtualAutenticado() const { return numeroAtual_ != 0; }
    qint64 NumeroAtual() const { return numeroAtual_; }
    void Proximo();

    // Prints and writes the current title's row in one transaction: a printer
    // that cannot be reached leaves no row (ErroImpressora passes on).
    void Autentica(ImpressoraAutenticacao& impressora);

    // The closing block: the total and the totals per settlement-type letter.
    QString Totais() const;

private:
    qint64 idTransacao_;
    qint64 empresa_;
    bool cancelando_;
    qint64 conta_ = 0;
    QString usuario_;
    QDate data_;
    std::vector<TituloAutenticavel> titulos_;
    int atual_ = 0;
    qint64 numeroAtual_ = 0;
};

}  // namespace korva::liquidacao
