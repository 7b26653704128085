#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// The social-security withholding of an item (the "Previdência" tab): the
// amounts the server computes, the totals, the tax type's rates and the
// processes that suspend part of the withholding. Each routine works on the
// item record and needs no window.
namespace korva::itens_entrada {

// Principal = withheld − subcontractors − processes; additional = withheld −
// processes; general = both totals (empty columns read 0, no rounding).
void CalculaTotaisPrevidencia(platform::db::DataSet& item);

// The withheld amounts as the server computes them from the bases and rates,
// each kept as typed while its release box is ticked; then the totals. Only
// while the item is being edited.
void CalculaImpostosPrevidencia(platform::db::DataSet& item);

// What the tax type chosen for the item allows.
struct TipoImpostoPrevidencia {
    bool Encontrado = false;
    bool PermiteAliquotasDiversas = false;
};

// The tax type typed into the item (CODIGO_TIPO_IMPOSTO): among the entry
// withholding types the invoice's category may use; its description and
// rates (the gross-revenue rate for a supplier that contributes on gross
// revenue) go into the item, empty bases become 0 and the amounts are
// recalculated. Not found: the description is cleared and the warning shown.
TipoImpostoPrevidencia AplicaTipoImpostoPrevidencia(platform::db::DataSet& item, const QVariant& CategoriaEntrada,
                                                    const QVariant& CodigoFornecedor);

// The service type typed into the item (CODIGO_TIPO_SERVICO): its
// description from the REINF classification; an unknown code clears it with
// the warning "Código tipo serviço informado não foi encontrado.". Whether
// the code was found (an empty code counts as found).
bool AplicaTipoServicoPrevidencia(platform::db::DataSet& item);

// The base filled when the contribution box is ticked on an item whose base
// is 0: goods value plus accessory expenses, less the invoice discount unless
// the item ignores discounts in its taxes.
void PreencheBasePrevidencia(platform::db::DataSet& item);

// Kind letter of a process list: principal 'P', additional 'A'.
QString RetornaTipoProcesso(bool Principal);

// A process row may be stored: a row with a process and a value not above 0
// raises "O valor retido não foi informado".
void ChecaProcessoPrevidencia(const QVariant& NumeroProcesso, const platform::Decimal& Valor);

// Sum of the amounts not withheld of the item's processes of one kind.
platform::Decimal TotalProcessosPrevidencia(const QVariant& SequencialItemEntrada, const QString& Tipo);

}  // namespace korva::itens_entrada
