#pragma once

#include "platform/core/Decimal.h"

#include <QVariant>

namespace platform::db {
class DataSet;
}

// The amounts of an incoming invoice's header: the total derived from the
// typed amounts, and the amounts summed from the items.
namespace korva::nota_entrada {

struct ValoresNota {
    platform::Decimal totalProdutos;
    platform::Decimal descontos;
    platform::Decimal frete;
    platform::Decimal despesasAcessorias;
    platform::Decimal valorIpi;
    platform::Decimal substituicaoIcms;
    platform::Decimal valorServico;
};

// TOTAL_PRODUTOS − DESCONTOS + FRETE + DESPESAS_ACESSORIAS + VALOR_IPI +
// SUBSTITUICAO_ICMS + VALOR_SERVICO, exact and not rounded.
platform::Decimal CalculaValorTotal(const ValoresNota& v);

// The header's amounts, nulls as 0.
ValoresNota LeValoresNota(const platform::db::DataSet& cabecalho);

// Puts the header in edit and sets VALOR_TOTAL, except on an import invoice
// under CAT 108, whose total is typed. A failure propagates and leaves the
// total as it was.
void AplicaValorTotal(platform::db::DataSet& cabecalho, bool importacaoCat108);

struct SomasItens {
    platform::Decimal icmsSt;
    platform::Decimal frete;
    platform::Decimal impostoImportacao;
};

// Sums of the invoice's items: ICMS-ST, freight, import tax.
SomasItens SomaItens(const QVariant& sequencialNotaEntrada);

// SUBSTITUICAO_ICMS, FRETE and VALOR_IMPOSTO_IMPORTACAO of the header from
// the items' sums (the header is put in edit; saving it is the caller's).
void AplicaSomasItens(platform::db::DataSet& cabecalho, const SomasItens& somas);

struct PesosNota {
    platform::Decimal bruto;
    platform::Decimal liquido;
};

// The invoice's weights from its items that have a product: net weight (the
// quantity in kilograms or when the product weighs what is shipped, else the
// boxes or pieces times the product's net weight) and gross weight (net plus
// the packaging's tare).
PesosNota PesoNota(const QVariant& sequencialNotaEntrada);

// PESO_BRUTO and PESO_LIQUIDO of the header (which the caller has in edit).
void AplicaPesoNota(platform::db::DataSet& cabecalho, const PesosNota& pesos);

}  // namespace korva::nota_entrada
