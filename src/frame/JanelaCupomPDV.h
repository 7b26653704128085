#pragma once

// What the point-of-sale coupon sessions (send, resolve, cancel and print,
// CF-e SAT) do to their e-document window: one window made over the point of
// sale's connection, one set-up, one mapping of the coupon kinds, and one
// registration of the session's factory.
#include "platform/ui/Form.h"
#include "src/edocs/U_eDoc.h"
#include "src/edocs/api/CuponsPDV.h"

#include <memory>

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

// The window of a point-of-sale session: over the point of sale's connection
// (tcDBE) when there is one, else the shared one (tcBDE); its sends logged as
// the point of sale's.
inline std::unique_ptr<TF_eDoc> JanelaDoPdv(platform::db::Database* Conexao)
{
    std::unique_ptr<TF_eDoc> janela(platform::ui::CreateForm<TF_eDoc>(nullptr));
    janela->ConexaoCupom = Conexao;
    janela->FtipoConexao = Conexao ? edoc::TTipoConexao::tcDBE : edoc::TTipoConexao::tcBDE;
    janela->fOrigemEnvioNota = edoc::TOrigemEnvio_Log::oePDV;
    return janela;
}

// While it lives, Registra holds the factory that makes a Sessao over the
// point of sale's connection; at the end the factory is taken back.
template <class Sessao, auto Registra>
struct RegistroSessaoPdv {
    RegistroSessaoPdv()
    {
        Registra([](platform::db::Database* conexao) { return std::make_unique<Sessao>(conexao); });
    }
    ~RegistroSessaoPdv() { Registra(nullptr); }
};

}  // namespace korva::frame
