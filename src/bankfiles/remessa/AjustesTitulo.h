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

AjustesTitulo CalculaAjustesTitulo(const DadosAjusteTitulo& dados, const QDate& dataPagamento, const QDate& hoje);

// The columns of those inputs in the item query, looked up once per run;
// Le reads them from the current row.
struct CamposAjusteTitulo {
    using F = const platform::db::Field*;
    F Despesas, DiasAtraso, Multa, ValorMora, MoraDiaria, Abatimento, Desconto, TipoDesconto, ValorBruto,
        DescontoDiario, DataDesconto1, DataVencimentoOriginal;

    static CamposAjusteTitulo Resolve(const platform::db::DataSet& itens);
    DadosAjusteTitulo Le() const;
};

// The inputs read from the current row of the item query.
DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens);

}  // namespace korva::remessa
