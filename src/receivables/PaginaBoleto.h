#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/receivables/RegrasPaginasTitulo.h"

#include <QVariant>

#include <functional>

class QToolButton;
class QWidget;

namespace platform::ui {
class DBGrid;
}

// Page "Boleto" of a title receivable's detail: the title's boletos, newest
// first, the five boleto buttons and which of them may be used. The window
// plugs its boleto operations in through `OnAcao`.
class PaginaBoleto {
public:
    enum class Acao { Visualiza, Envia, Atualizar, Substituir, Complementar };

    explicit PaginaBoleto(QWidget& pagina);

    // The buttons enabled by the title's species, invoice, origin and
    // supplier authorisation (read from the database for `titulo`).
    void Atualiza(const QVariant& titulo, const QVariant& especieCobranca);
    void Aplica(const korva::titulo_receber::BotoesBoleto& b);

    // The title's boletos read again (the grid's first row is the newest).
    void AbreBoletos(qint64 titulo);

    std::function<void(Acao)> OnAcao;
    platform::db::Query qryTituloReceberBoleto;
    platform::db::DataSource DS_TituloReceberBoleto;
    platform::ui::DBGrid* grBoleto = nullptr;
    QToolButton* b_Visualiza = nullptr;
    QToolButton* b_Envia = nullptr;
    QToolButton* b_Atualizar = nullptr;
    QToolButton* b_Substituir = nullptr;
    QToolButton* b_Complementar = nullptr;
};
