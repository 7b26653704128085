#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QVariant>

class QWidget;

namespace platform::ui {
class DBGrid;
}

// Page "Conversão" of a title receivable's detail: the conversions the title
// takes part in, as origin or destination, read-only.
class PaginaConversao {
public:
    explicit PaginaConversao(QWidget& pagina);

    // Entering the page: the conversions of `titulo` listed in key list 50;
    // "Origem" all their origin titles, "Destino" the destination titles of
    // the last one listed.
    void Abre(const QVariant& titulo);

    platform::db::Query Q_Origem;
    platform::db::Query Q_Destino;
    platform::db::DataSource DS_Origem;
    platform::db::DataSource DS_Destino;
    platform::ui::DBGrid* grOrigem = nullptr;
    platform::ui::DBGrid* grDestino = nullptr;
};
