#pragma once

#include "platform/core/Decimal.h"

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
namespace platform::db {
class Query;
class Transaction;
}

// The currency and exchange rate of the settlement detail window's
// transaction: the lookup, leaving the currency and leaving the rate. An
// accepted change is stored at once and the server converts the titles.
namespace korva::liquidacao {

class MoedaTransacaoLiquidacao {
public:
    struct Campos {
        QLineEdit* moeda = nullptr;
        QToolButton* pesquisa = nullptr;
        QLabel* descricao = nullptr;
        QLabel* rotuloCambio = nullptr;
        QLineEdit* cambio = nullptr;
    };
    MoedaTransacaoLiquidacao(platform::db::Query& cabecalho, platform::db::Query& titulos, Campos campos);

    // When the transaction opens: its key, the mode, whether no selection
    // window stands behind it, how to read the selection window's rate, and
    // the header's currency as the last one applied.
    void Abre(qint64 idTransacao, bool internacional, bool cancelamento, std::function<platform::Decimal()> tcSelecao);

    // "..." of the currency (F3 on the currency and rate edits).
    void PesquisaClick();
    // Leaving the currency edit; a refusal shows its box, puts the focus back
    // and aborts.
    void MoedaExit();
    // Leaving the rate edit (international-currency mode only).
    void CambioExit();

    qint64 UltimaAplicada() const { return ultimaAplicada_; }

private:
    // Posts and stores the header, converts the titles on the server
    // (`converte`), reopens both.
    void Aplica(const std::function<void(platform::db::Transaction&)>& converte);
    void MostraCabecalho();

    platform::db::Query& cabecalho_;
    platform::db::Query& titulos_;
    Campos campos_;
    qint64 id_ = 0;
    bool internacional_ = false;
    bool cancelamento_ = false;
    std::function<platform::Decimal()> tcSelecao_;
    qint64 ultimaAplicada_ = 0;
};

}  // namespace korva::liquidacao
