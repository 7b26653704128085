#pragma once

// The pre-printed invoice layouts, which no export shows.
namespace korva::janelas_hospedeiro {

// "Layouts de Nota Fiscal (Gerador de Relatórios)": the list of layouts,
// whose detail window opens the designer.
void AbreGeradorLayouts(void* reserved, bool Modal);
// "Nota Fiscal em formulário pré-impresso": asks for an invoice's key, sets
// the 18 x 18 cm form, confirms the invoice's number and prints it on its
// category's layout.
void AbreImpressaoNotaPreImpressa(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
