#pragma once

// The host's forms that reach the notifications and the card checkout.
namespace korva::janelas_hospedeiro {

// "Notificação (título a receber)", the titles-receivable detail's
// notification: asks for the title and opens the notification window for its
// customer with its newest boleto attached.
void AbreNotificacaoBoletoTitulo(void* reserved, bool Modal);

// The e-document window's card-paid orders: asks for the order, reads its
// payment at the checkout and, when the user confirms, captures it.
void AbrePedidosCartao(void* reserved, bool Modal);

// The shipped-goods transfer used on its own: both orders picked by the user.
void AbreExportacaoProdutosExpedidos(void* reserved, bool Modal);

}  // namespace korva::janelas_hospedeiro
