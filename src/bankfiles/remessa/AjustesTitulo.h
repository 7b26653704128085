#pragma once

#include "platform/core/Decimal.h"
#include "src/bankfiles/remessa/CamposRemessa.h"

#include <QDate>
#include <QString>

namespace platform::db {
class DataSet;
}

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

// The inputs read from the current row of the item query.
DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens);

// The same inputs through columns looked up once per opening of the items.
class ColunasAjusteTitulo {
public:
    ColunasAjusteTitulo() = default;
    explicit ColunasAjusteTitulo(const platform::db::DataSet& itens);
    DadosAjusteTitulo Le() const;

private:
    Coluna despesas_, diasAtraso_, multa_, valorMora_, moraDiaria_, abatimento_, desconto_, tipoDesconto_,
        valorBruto_, descontoDiario_, dataDesconto1_, dataVencimentoOriginal_;
};

}  // namespace korva::remessa
