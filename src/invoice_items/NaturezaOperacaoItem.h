#pragma once

#include "src/invoice_items/DadosNotaItem.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
}

// The nature of operation (CFOP) and the PIS/COFINS code of an incoming
// item: the checks on leaving them and what they fill in.
namespace korva::itens_entrada {

// The CFOP typed: an entry nature, linked to a PIS/COFINS credit base and
// type (filled from the lowest linked codes when the CFOP changed or they
// are empty), and of the kind the states ask for ("DE" within the state,
// "EI" from abroad, "FE" from another state; not for a freight category).
// A company of country 5860 skips the credit and state checks. False after
// the refusal's message: the caller keeps the focus on the CFOP.
bool ValidaNaturezaOperacaoItem(platform::db::DataSet& item, const DadosNotaItem& nota, int PaisEmpresa,
                                bool CfopAlterado);

// The kind of nature the invoice's states ask for: "DE" within the state,
// "EI" from abroad, "FE" from another state; empty for a freight category,
// which takes any entry nature.
QString TipoNaturezaDosEstados(const DadosNotaItem& nota);

// What a PIS/COFINS code brings: the stock cost boxes, the exception to
// the company's base deductions and, for a new code, its default rates by
// the company's incidence (1 or empty non-cumulative, else cumulative).
// False when the code has no row.
bool AplicaSituacaoPisCofins(platform::db::DataSet& item, const DadosNotaItem& nota, bool CodigoAlterado);

}  // namespace korva::itens_entrada
