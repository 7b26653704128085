#pragma once

#include "src/receivables/RegrasPaginasTitulo.h"

#include <QVariant>

#include <functional>

class QToolButton;
class QWidget;

// Page "Boleto" of a title receivable's detail: the five boleto buttons and
// which of them may be used. The boleto operations themselves are plugged in
// through `Acao` by the boleto unit; until then a click does nothing.
class PaginaBoleto {
public:
    enum class Acao { Visualiza, Envia, Atualizar, Substituir, Complementar };

    explicit PaginaBoleto(QWidget& pagina);

    // The buttons enabled by the title's species, invoice, origin and
    // supplier authorisation (read from the database for `titulo`).
    void Atualiza(const QVariant& titulo, const QVariant& especieCobranca);
    void Aplica(const korva::titulo_receber::BotoesBoleto& b);

    std::function<void(Acao)> OnAcao;
    QToolButton* b_Visualiza = nullptr;
    QToolButton* b_Envia = nullptr;
    QToolButton* b_Atualizar = nullptr;
    QToolButton* b_Substituir = nullptr;
    QToolButton* b_Complementar = nullptr;
};
