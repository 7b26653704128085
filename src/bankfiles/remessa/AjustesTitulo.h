#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

namespace platform::db {
class DataSet;
class Field;
}  // namespace platform::db

// Surcharges and deductions of a title item, computed alike by the layouts
// that carry them (title items only; transfers carry none).
namespace korva::remessa {

struct DadosAjusteTitulo {
    platform::Decimal Despesas;
    int DiasAtraso = 0;
    platform::Decimal Multa;
    platform::Decimal ValorMora;
    platform::Decimal MoraDiaria;
    platform::Decimal Abatimento;
    platform::Decimal Desconto;
    QString TipoDesconto;  // "P": Desconto is a percentage of ValorBruto
    platform::Decimal ValorBruto;
    platform::Decimal DescontoDiario;
    QDate DataDesconto1;           // invalid: never reaches the payment date
    QDate DataVencimentoOriginal;  // the same
};

struct AjustesTitulo {
    platform::Decimal PrimeiroAcrescimo;
    platform::Decimal SegundoAcrescimo;
    platform::Decimal PrimeiraDeducao;
    platform::Decimal SegundaDeducao;

    platform::Decimal Acrescimos() const { return PrimeiroAcrescimo + SegundoAcrescimo; }
    platform::Decimal Deducoes() const { return PrimeiraDeducao + SegundaDeducao; }
};

// When the daily discount applies without a rebate. Always: while the
// original due date reaches the payment date. AntesDoVencimento: and only
// while today is before that due date.
enum class DescontoDiarioSemAbatimento { Sempre, AntesDoVencimento };

AjustesTitulo CalculaAjustesTitulo(const DadosAjusteTitulo& dados, const QDate& dataPagamento, const QDate& hoje,
                                   DescontoDiarioSemAbatimento diario = DescontoDiarioSemAbatimento::Sempre);

// The item query's columns these amounts are read from, looked up once for
// an opened query.
struct CamposAjusteTitulo {
    explicit CamposAjusteTitulo(const platform::db::DataSet& itens);

    const platform::db::Field* Despesas;
    const platform::db::Field* DiasAtraso;
    const platform::db::Field* Multa;
    const platform::db::Field* ValorMora;
    const platform::db::Field* MoraDiaria;
    const platform::db::Field* Abatimento;
    const platform::db::Field* Desconto;
    const platform::db::Field* TipoDesconto;
    const platform::db::Field* ValorBruto;
    const platform::db::Field* DescontoDiario;
    const platform::db::Field* DataDesconto1;
    const platform::db::Field* DataVencimentoOriginal;
};

// The inputs read from the current row of the item query.
DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens);
DadosAjusteTitulo DadosAjusteDoItem(const CamposAjusteTitulo& campos);

}  // namespace korva::remessa
