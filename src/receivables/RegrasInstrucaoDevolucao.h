#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

#include <optional>

// The rules of the instructions given to the titles of a goods return: the
// complement each title is offered, the instruction a new collection kind
// brings, and the check of the full-return total when the window closes.
// Nothing here reads the database or a window.
namespace korva::titulo_receber {

// What the instruction window reads of the return in progress (the
// goods-return window's values, handed over by the wizard).
struct ContextoDevolucao {
    // 0 "Devolução" ... 8 "Devolução com Abatimento Outra Venda".
    int tipoDevolucao = 0;
    // Extent "Integral" (else "Parcial").
    bool integral = false;
    // "Quebra de Peso" ticked.
    bool quebraPeso = false;
    // 1: the returned order was invoiced through an order distribution.
    int pedidoAgrupado = 0;
    qint64 sequencialPedido = 0;
    qint64 idDevolucaoPedido = 0;
    // Commission composition of the return's representative ('O' has its own rule).
    QString composicao;
    // codigo_instrucao_integral of the return's parameters row.
    QVariant codigoInstrucaoIntegral;
    // Totals of the returned items.
    platform::Decimal totalDesconto;
    platform::Decimal totalDesconto2;
    platform::Decimal totalValorIcmsSt;
    platform::Decimal totalGeral;
    platform::Decimal descontoSobrepreco;
};

// Whole part and two decimals, one cent more when the third decimal is 5 or
// more (the digits after it do not count): 1.235 gives 1.24, 1.2349 1.23.
platform::Decimal Truncar(const platform::Decimal& valor);

// The title a complement is proposed for.
struct TituloProposta {
    platform::Decimal valor;
    platform::Decimal abatimento;
    platform::Decimal valorAberto;
};

// The complement the return proposes for one title.
platform::Decimal ComplementoProposto(const ContextoDevolucao& devolucao, const TituloProposta& titulo);

// A complement as stored: a plain number with two decimals, point separated,
// no thousands separators ("1234.50").
QString TextoComplemento(const platform::Decimal& valor);

// The column of the financial parameters whose instruction a new collection
// kind brings in return mode; empty when none applies.
QString ColunaInstrucaoDaEspecie(const ContextoDevolucao& devolucao, bool cobrancaEletronica);

// Whether closing the window checks the full-return instruction total.
bool ConfereTotalAoFechar(const ContextoDevolucao& devolucao);
// The question asked when the instructed sum differs from the returned total;
// empty when they agree.
QString DivergenciaTotalDevolucao(const platform::Decimal& somaInstrucoes, const platform::Decimal& totalDevolucao);

// The numeric complement typed in the line dialog: its value, or why it is refused.
struct ComplementoNumerico {
    std::optional<platform::Decimal> valor;
    QString recusa;
};
ComplementoNumerico LeComplementoNumerico(const QString& texto);

}  // namespace korva::titulo_receber
