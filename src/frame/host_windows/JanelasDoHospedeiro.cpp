// The host's window plugin: stands in for the host ERP's own forms that open
// library windows no export opens. It has its own copy of the platform
// layers, so it attaches to the host's session as a library does.
#include "host/host_api.h"
#include "src/frame/host_windows/JanelasEDoc.h"
#include "src/frame/host_windows/JanelasBoletos.h"
#include "src/frame/host_windows/JanelasFinanceiro.h"
#include "src/frame/host_windows/JanelasLayouts.h"
#include "src/frame/host_windows/JanelasImportacaoXml.h"
#include "src/frame/host_windows/JanelasIntegracoes.h"
#include "src/frame/host_windows/JanelasTitulosReceber.h"
#include "src/frame/host_windows/JanelasIdentificacaoCredito.h"
#include "src/frame/host_windows/JanelaDevolucaoProdutos.h"
#include "src/frame/host_windows/JanelaPontoVenda.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"

#include <array>
#include <type_traits>

namespace {

// The loader runs this while the library is being loaded, so frame::LibInit is done before the
// host can call an export. A constructor with no priority has no dependable order against static
// objects of other units, so nothing reached from LibInit may count on those being ready.
__attribute__((constructor)) void CarregaPlugin() { frame::LibInit(); }

// Each entry holds an identifier, the caption and the function that opens the window. The array's
// size is deduced from the entries, so a new window needs only its header and one more entry;
// korva_host_windows reports the new count by itself. An identifier need not match the class that
// opens: F_eDoc_CTe and F_eDoc_MDFe both create a TF_eDoc, while F_eDoc_Boletos creates a
// TF_eDocImpressaoBoleto. Keep the identifiers distinct, as they are now.
constexpr std::array kJanelas = {
    korva::host::HostWindow{"F_Importacao_XML_Arquivo", "Importação de XML de NF-e/CT-e (arquivo)",
                            korva::janelas_hospedeiro::AbreImportacaoXmlArquivo},
    korva::host::HostWindow{"F_Titulo_Receber_Boleto_Email", "Boleto de título a receber por e-mail",
                            korva::janelas_hospedeiro::AbreBoletoTituloEmail},
    korva::host::HostWindow{"F_Notify", "Notificação (título a receber)",
                            korva::janelas_hospedeiro::AbreNotificacaoBoletoTitulo},
    korva::host::HostWindow{"F_Pedidos_Cartao", "Pedidos com cartão (captura)",
                            korva::janelas_hospedeiro::AbrePedidosCartao},
    korva::host::HostWindow{"F_eDoc_Romaneio", "Gerenciador e-Doc: Romaneio",
                            korva::janelas_hospedeiro::AbreGerenciadorRomaneio},
    korva::host::HostWindow{"F_eDoc_OrdemCompra", "Gerenciador e-Doc: Ordem de Compra",
                            korva::janelas_hospedeiro::AbreGerenciadorOrdemCompra},
    korva::host::HostWindow{"F_eDoc_CTe", "Gerenciador e-Doc: CTe", korva::janelas_hospedeiro::AbreGerenciadorCTe},
    korva::host::HostWindow{"F_eDoc_Viagem", "Gerenciador e-Doc: Viagem",
                            korva::janelas_hospedeiro::AbreGerenciadorViagem},
    korva::host::HostWindow{"F_eDoc_MDFe", "Gerenciador e-Doc: MDF-e", korva::janelas_hospedeiro::AbreGerenciadorMDFe},
    korva::host::HostWindow{"F_eDoc_NotaFiscal", "Gerenciador e-Doc: Nota Fiscal",
                            korva::janelas_hospedeiro::AbreGerenciadorNotaFiscal},
    korva::host::HostWindow{"F_eDoc_NFSe", "Gerenciador e-Doc: NFS-e", korva::janelas_hospedeiro::AbreGerenciadorNFSe},
    korva::host::HostWindow{"F_PDV_Cupom", "Ponto de Venda: Cupom (NFC-e / CF-e SAT)",
                            korva::janelas_hospedeiro::AbreCupomPontoVenda},
    korva::host::HostWindow{"F_Titulo_Receber_Novo", "Títulos a Receber", korva::janelas_hospedeiro::AbreTitulosReceber},
    korva::host::HostWindow{"F_eDoc_Boletos", "Boletos das notas de saída (e-Doc)",
                            korva::janelas_hospedeiro::AbreBoletosNotasSaida},
    korva::host::HostWindow{"F_eDoc_Duplicatas", "Duplicatas das notas de saída (e-Doc)",
                            korva::janelas_hospedeiro::AbreDuplicatasNotasSaida},
    korva::host::HostWindow{"F_Titulo_Receber_Boleto", "Boleto do título a receber",
                            korva::janelas_hospedeiro::AbreBoletoTituloReceber},
    korva::host::HostWindow{"F_ConfiguracaoPlugBoleto", "Configuração do serviço de boletos",
                            korva::janelas_hospedeiro::AbreConfiguracaoServicoBoletos},
    korva::host::HostWindow{"F_Dados_XML_Novo", "Dados XML (NF-e/CT-e da nota de entrada)",
                            korva::janelas_hospedeiro::AbreDadosXml},
    korva::host::HostWindow{"F_LayoutNotaFiscal", "Layouts de Nota Fiscal (Gerador de Relatórios)",
                            korva::janelas_hospedeiro::AbreGeradorLayouts},
    korva::host::HostWindow{"F_eDoc_NotaPreImpressa", "Nota Fiscal em formulário pré-impresso",
                            korva::janelas_hospedeiro::AbreImpressaoNotaPreImpressa},
    korva::host::HostWindow{"F_ExportacaoProdutosExpedidos", "Exportação de Produtos Expedidos",
                            korva::janelas_hospedeiro::AbreExportacaoProdutosExpedidos},
    korva::host::HostWindow{"F_DevolucaoMercadoria", "Devolução de Produtos",
                            korva::janelas_hospedeiro::AbreDevolucaoProdutos},
    korva::host::HostWindow{"F_Identificacao_Credito", "Identificação de Créditos",
                            korva::janelas_hospedeiro::AbreIdentificacaoCreditos},
    korva::host::HostWindow{"F_IntegracaoMonitoramentoViagens", "Integração Monitoramento de Viagens (romaneio)",
                            korva::janelas_hospedeiro::AbreMonitoramentoViagem},
};

}  // namespace

KORVA_EXPORT void DBSync(void* ignored1, PGconn* hostHandle, void* ignored2)
{
    // The frame:: qualifier matters: a plain DBSync here would name this very function and
    // recurse. The connection handle is passed on as received, neither opened nor closed here, and
    // the two ignored parameters keep the signature the host expects.
    frame::DBSync(ignored1, hostHandle, ignored2);
}

// The counterpart of the LibInit call in CarregaPlugin. Loading triggers that one by itself, but
// no destructor function is declared here, so the host has to call this one.
KORVA_EXPORT void LibExit() { frame::LibExit(); }

// Writes the number of entries through count without testing the pointer, so the caller must pass
// a valid address. Pointer and count belong together: the table has no closing entry, and a reader
// stops after index count - 1.
KORVA_EXPORT const korva::host::HostWindow* korva_host_windows(size_t* count)
{
    *count = kJanelas.size();
    // The table stays the library's own static storage: the caller must not free it, nor use it
    // after the library is unloaded.
    return kJanelas.data();
}

// The host calls the three exports through these pointer types, so a mismatch has to fail the
// build instead of corrupting a call. CarregaPlugin needs no such check, as the loader is what
// runs it.
static_assert(std::is_same_v<decltype(&DBSync), korva::host::DBSyncFn>);
static_assert(std::is_same_v<decltype(&LibExit), korva::host::LibExitFn>);
static_assert(std::is_same_v<decltype(&korva_host_windows), korva::host::HostWindowsFn>);
