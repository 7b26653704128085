#pragma once

#include "platform/db/DataSource.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"

#include <QObject>

#include <functional>
#include <optional>

class QPushButton;

namespace korva::liquidacao {

class ListaRecebimentos;

// The buttons "Adiciona", "Modifica" and "Exclui" of the cheque list of the
// settlement detail window: each opens the cheque dialog on the list and
// reads the list and its total again afterwards.
class EntradaChequesLiquidacao : public QObject {
    Q_OBJECT

public:
    // contexto: the current cheque kind and what its cheques take from the
    // window; none while no kind row is current.
    EntradaChequesLiquidacao(ListaRecebimentos& lista,
                             std::function<std::optional<cheque::ContextoCheque>()> contexto);

    void b_novo_chequeClick();
    void b_modifica_chequeClick();
    void b_exclui_chequeClick();

    QPushButton* b_novo_cheque = nullptr;
    QPushButton* b_modifica_cheque = nullptr;
    QPushButton* b_exclui_cheque = nullptr;

private:
    enum class Acao { Novo, Altera, Exclui };
    void Executa(QPushButton* botao, Acao acao);

    ListaRecebimentos& lista_;
    std::function<std::optional<cheque::ContextoCheque>()> contexto_;
    platform::db::DataSource fonte_;
};

}  // namespace korva::liquidacao
