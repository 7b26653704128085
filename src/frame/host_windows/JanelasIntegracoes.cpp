/*
 * Opens integration tasks that need at most one key from the user. PedeChave validates the key for
 * the notification and card order entries, which do nothing when it returns 0; the export entry
 * asks for nothing and shows its window modally.
 */
#include "src/frame/host_windows/JanelasIntegracoes.h"

#include "host/host_api.h"
#include "platform/ui/DialogService.h"
#include "src/integrations/PedidoCartaoCaptura.h"
#include "src/integrations/notificacoes/NotificacaoBoleto.h"
#include "platform/ui/Form.h"
#include "src/integrations/shipping/U_ExportacaoProdutosExpedidos.h"

#include <memory>

#include <type_traits>

namespace korva::janelas_hospedeiro {

using namespace platform::ui;

namespace {

// A key typed by the user; 0 when cancelled or not a number.
qint64 PedeChave(const QString& titulo, const QString& pergunta)
{
    QString texto;
    if (!InputQuery(titulo, pergunta, texto))
        return 0;
    bool numero = false;
    const qint64 chave = texto.trimmed().toLongLong(&numero);
    // Blank text and "12a" fail to parse, while "0" and "-5" parse but are refused as well. Every
    // valid key is therefore above zero, which leaves 0 free to mean that there is nothing to do.
    // A cancelled prompt gives the same 0 without this warning.
    if (!numero || chave <= 0) {
        MessageDlg(QStringLiteral("Informe uma chave numérica."), mtWarning, mbOK);
        return 0;
    }
    return chave;
}

}  // namespace

void AbreNotificacaoBoletoTitulo(void* /*reserved*/, bool /*Modal*/)
{
    // The message for a bad key has already been shown, so the test below needs no else.
    const qint64 titulo = PedeChave(QStringLiteral("Boleto por e-mail"), QStringLiteral("Título a receber (chave):"));
    if (titulo > 0)
        integracoes::notificacao::NotificaBoletoTitulo(titulo);
}

void AbrePedidosCartao(void* /*reserved*/, bool /*Modal*/)
{
    const qint64 pedido = PedeChave(QStringLiteral("Pedidos com cartão"), QStringLiteral("Pedido de venda (chave):"));
    if (pedido > 0)
        integracoes::CapturaPedidoCartao(pedido);
}

void AbreExportacaoProdutosExpedidos(void* /*reserved*/, bool /*Modal*/)
{
    std::unique_ptr<TF_ExportacaoProdutosExpedidos> janela(CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr));
    F_ExportacaoProdutosExpedidos = janela.get();
    janela->ShowModal();
}

// These entries are called through FormExportFn, hence the unnamed parameters.
static_assert(std::is_same_v<decltype(&AbreNotificacaoBoletoTitulo), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbrePedidosCartao), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreExportacaoProdutosExpedidos), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
