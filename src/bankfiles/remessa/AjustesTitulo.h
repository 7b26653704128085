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
    platform::Decimal TaxaBoleto;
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

// The inputs read from the current row of the item query.
DadosAjusteTitulo DadosAjusteDoItem(const platform::db::DataSet& itens);

// The plain sums of the CNAB 240 layout of bank 001: every surcharge of the
// title, and its rebate with the discounts still in force.
struct SomaAjustes {
    platform::Decimal Acrescimos;
    platform::Decimal Deducoes;
};

SomaAjustes SomaAjustesTitulo(const DadosAjusteTitulo& dados, const QDate& dataPagamento, const QDate& hoje);

// The same inputs from columns looked up once, for layouts that read many rows.
class CamposAjusteTitulo {
public:
    explicit CamposAjusteTitulo(const platform::db::DataSet& itens);
    DadosAjusteTitulo Le() const;

private:
    Coluna despesas_, taxaBoleto_, diasAtraso_, multa_, valorMora_, moraDiaria_, abatimento_, desconto_,
        tipoDesconto_, valorBruto_, descontoDiario_, dataDesconto1_, dataVencimentoOriginal_;
};

}  // namespace korva::remessa
