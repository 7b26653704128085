#pragma once

class TF_Pagamento_Titulo_Novo;
class TF_Pagamento_Titulo_Novo_Baixa;

namespace korva::pagamento {

// Plugs the received cheques into the write-off dialog: the chosen-cheque
// list with its buttons, menu and keys, its count and total for "&OK", the
// kind 'T' settlement, and the dialog's own cheque reader ("&Leitor",
// "CodBar &Manual", the packets, closed with the dialog).
void LigaChequesRecebidos(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela);

}  // namespace korva::pagamento
