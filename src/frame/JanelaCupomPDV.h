#pragma once

// What both point-of-sale coupon sessions (send, resolve) do to their
// e-document window: one set-up, one mapping of the coupon kinds.
#include "src/edocs/U_eDoc.h"
#include "src/edocs/api/CuponsPDV.h"

namespace korva::frame {

inline edoc::TTipoEnvioNFCe TipoEnvioCupom(edoc::DocumentoCupom Documento)
{
    switch (Documento) {
    case edoc::DocumentoCupom::NFe: return edoc::TTipoEnvioNFCe::TeNFE;
    case edoc::DocumentoCupom::CFe: return edoc::TTipoEnvioNFCe::TeCFE;
    default: return edoc::TTipoEnvioNFCe::teNFCE;
    }
}

inline edoc::TFormaEmissao FormaEmissaoCupomDaJanela(const edoc::FormaEmissaoCupom& Forma)
{
    edoc::TFormaEmissao forma;
    forma.codigo = Forma.codigo;
    forma.descricao = Forma.descricao;
    forma.MotivoContingencia = Forma.MotivoContingencia;
    return forma;
}

// ConexaoDoPdv: the window's coupon connection (tcDBE), else the shared one.
inline void ConfiguraJanelaCupom(TF_eDoc& Janela, int Empresa, bool ConexaoDoPdv, double SequencialPDV,
                                 edoc::OrigemCupom Origem)
{
    static const edoc::TOrigemEnvio_Log origens[] = {edoc::TOrigemEnvio_Log::oePDV,
                                                     edoc::TOrigemEnvio_Log::oeGerenciadoreDOC,
                                                     edoc::TOrigemEnvio_Log::oeThreadEnvio};
    Janela.setarParametrosEDocNFCe(Empresa, ConexaoDoPdv ? edoc::TTipoConexao::tcDBE : edoc::TTipoConexao::tcBDE,
                                   SequencialPDV, origens[int(Origem)]);
    Janela.EmpresaCupom = Empresa;
}

}  // namespace korva::frame
