#pragma once

#include <QDate>
#include <QVariant>

namespace korva::titulo_pagar {

// The days from issue to due date a title keeps, against the smallest term
// its collection place asks, which the smallest term of the commitments of
// its stored cost rows replaces when they name one.
struct PrazoTitulo {
    int minimo = 0;
    qint64 prazo = 0;

    bool AbaixoDoMinimo() const { return minimo > 0 && prazo < minimo; }
};

PrazoTitulo PrazoDoTitulo(const QVariant& chave, const QVariant& empresa, const QVariant& empresaLocal,
                          const QDate& emissao, const QDate& vencimento);

}  // namespace korva::titulo_pagar
