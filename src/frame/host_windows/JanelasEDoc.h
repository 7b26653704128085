#pragma once

#include <QString>

// The host's forms that open the e-document manager on a load list, a
// cattle purchase order, CT-e or trips (the NF-e page opens from the invoice
// list's "e&Doc"). Each offers its documents in the library's lookup (of the
// companies the user may work with, newest first); a cancelled lookup opens nothing.
namespace korva::janelas_hospedeiro {

// The lookups' lists; the first column is the key a page opens on.
QString SqlEscolhaRomaneios();
QString SqlEscolhaOrdensCompra();
QString SqlEscolhaCTe();
QString SqlEscolhaViagens();
QString SqlEscolhaMDFe();
// NF-e, or service invoices (NFS-e) when Servico.
QString SqlEscolhaNotasFiscais(bool Servico);

// The load lists chosen go under key 14 and the romaneio page opens.
void AbreGerenciadorRomaneio(void* reserved, bool Modal);
// The purchase order chosen opens its page.
void AbreGerenciadorOrdemCompra(void* reserved, bool Modal);
// The CT-e chosen go under key 15 and the CT-e page opens.
void AbreGerenciadorCTe(void* reserved, bool Modal);
// The trips chosen go under key 14 and the trip page opens.
void AbreGerenciadorViagem(void* reserved, bool Modal);
// The manifests chosen go under key 16 and the MDF-e page opens.
void AbreGerenciadorMDFe(void* reserved, bool Modal);
// The NF-e page opens on the invoice chosen: the print panel for a company
// issuing no NF-e.
void AbreGerenciadorNotaFiscal(void* reserved, bool Modal);
// The service invoices chosen go under key 17 and the NFS-e page opens.
void AbreGerenciadorNFSe(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
