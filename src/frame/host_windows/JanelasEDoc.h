#pragma once

// The host's forms that open the e-document manager on a load list or on a
// cattle purchase order (the NF-e page opens from the invoice list's "e&Doc").
namespace korva::janelas_hospedeiro {

// Asks for the load lists, puts them under key 14 and opens the romaneio page.
void AbreGerenciadorRomaneio(void* reserved, bool Modal);
// Asks for the purchase order and opens its page.
void AbreGerenciadorOrdemCompra(void* reserved, bool Modal);
// Asks for the manifests (ids), puts them under key 16 and opens the MDF-e page.
void AbreGerenciadorMDFe(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
