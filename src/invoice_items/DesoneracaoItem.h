#pragma once

#include "src/invoice_items/DadosNotaItem.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// ICMS relief of an incoming item: the relieved amount, its NF-e reason
// (7 SUFRAMA, 8 sale to a public body, 9 other) and the EFD adjustment code,
// by the installation's calculation method (CALCULO_FATURAMENTO).
namespace korva::itens_entrada {

int ExigeBeneficioFiscalICMS(const QVariant& CodigoEmpresa);
int PossuiBeneficioICMS(const QString& Cst, const QVariant& CodigoEmpresa);
QString BuscaCodigoAjusteDesoneracao(const QString& Uf, const QVariant& Categoria);

// What the last recalculation pass knows of the item's ICMS code.
struct SituacaoIcmsItem {
    QString CodigoSituacaoTributaria;
    int Diferimento = 0;
    int TipoReducao = 0;
    int TipoTributacao = 0;
};

// Sets or clears VALOR_DESONERACAO, MOTIVO_DESONERACAO_ICMS and
// COD_AJUSTE_ICMS_DESONERADO. A relief rate of 100 % or more cannot be
// grossed up: a warning, nothing changes, false.
bool CalculaDesoneracaoICMS(platform::db::DataSet& item, const DadosNotaItem& nota, const SituacaoIcmsItem& situacao);

}  // namespace korva::itens_entrada
