#pragma once

// The host's forms that open the e-document manager on a load list, a
// cattle purchase order, CT-e or trips (the NF-e page opens from the invoice list's "e&Doc").
namespace korva::janelas_hospedeiro {

// Asks for the load lists, puts them under key 14 and opens the romaneio page.
void AbreGerenciadorRomaneio(void* reserved, bool Modal);
// Asks for the purchase order and opens its page.
void AbreGerenciadorOrdemCompra(void* reserved, bool Modal);
// Asks for the CT-e (their ids), puts them under key 15 and opens the CT-e page.
void AbreGerenciadorCTe(void* reserved, bool Modal);
// Asks for the trips, puts them under key 14 and opens the trip page.
void AbreGerenciadorViagem(void* reserved, bool Modal);
// Asks for the manifests (ids), puts them under key 16 and opens the MDF-e page.
void AbreGerenciadorMDFe(void* reserved, bool Modal);
// Asks for an invoice (its id) and opens the NF-e page on it: the print panel
// for a company issuing no NF-e.
void AbreGerenciadorNotaFiscal(void* reserved, bool Modal);
// Asks for the service invoices (ids), puts them under key 17 and opens the NFS-e page.
void AbreGerenciadorNFSe(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
