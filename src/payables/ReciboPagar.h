#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The rules of a payment receipt that do not depend on its layout's drawing.
namespace korva::titulo_pagar {

enum class LayoutRecibo { A, B, C, D, E, F };

struct EscolhaRecibo {
    LayoutRecibo layout = LayoutRecibo::A;
    // C and D ask the payment date first.
    bool perguntaData = false;
};

// The layout the configuration's IMPRIME_RECIBO_PAGAR names; any other value is A.
EscolhaRecibo EscolheLayoutRecibo(const QString& configuracao);

// The latest payment date of a title over its payments and invoice offsets
// of settlement kinds of titles payable ('B', 'C' or 'D'); none: nothing.
std::optional<QDate> UltimoPagamento(const QVariant& sequencialTituloPagar);

inline const QString kSemPagamentoNaData = QStringLiteral("Não existe Pagamento nesta data!");

// Layouts C and D: the sentence the first payment of the payee on the date
// chooses, given how many payments its title has and when it was settled.
QString FraseReferenteRecibo(int qtdBaixas, const QDate& dataBaixa, const QDate& dataPagamento);

// Layout F's closing: the full quittance only for settled titles.
QString FechamentoLayoutF(bool baixaLiquidada);

// The amount a receipt prints in figures, written out in words.
QString ValorPorExtenso(const platform::Decimal& valor);

}  // namespace korva::titulo_pagar
