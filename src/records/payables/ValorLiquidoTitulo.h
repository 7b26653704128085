#pragma once

#include "platform/core/Decimal.h"

#include <QDate>

// The net value of a title payable on a given day: what paying it that day
// costs. The same rule runs on the server as pkg_titulo_pagar.valor_atualizado;
// docs/TITULOS_PAGAR.md writes it down.
namespace korva::registros::pagar {

struct DadosValorLiquido {
    platform::Decimal valor;
    platform::Decimal abatimento;
    platform::Decimal multa;
    platform::Decimal moraDiaria;
    platform::Decimal valorJuros;
    platform::Decimal desconto;
    // DESCONTO is a percentage of VALOR ("%"), else an amount ("$").
    bool descontoPercentual = false;
    platform::Decimal descontoDiario;
    platform::Decimal taxaBoleto;
    QDate dataDesconto;
    QDate vencimentoOriginal;
    QDate dataBaixa;
};

platform::Decimal ValorLiquido(const DadosValorLiquido& titulo, const QDate& hoje);

}  // namespace korva::registros::pagar
