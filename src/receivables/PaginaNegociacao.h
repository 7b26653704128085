#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QVariant>

class QCheckBox;
class QRadioButton;
class QWidget;

namespace platform::ui {
class DBGrid;
}

// Page "Negociação" of a title receivable's detail: the bordero the title
// was negotiated in, read-only; the page is shown only when it has one.
class PaginaNegociacao {
public:
    explicit PaginaNegociacao(QWidget& pagina);

    // The bordero of `bordero` (the title's SEQUENCIAL_BORDERO) read again;
    // false when there is none.
    bool Abre(const QVariant& titulo, const QVariant& bordero);
    // Entering the page: ticks the returned-to-portfolio box (read-only).
    void Entra(bool retornadoCarteira);

    platform::db::Query Q_Bordero;
    platform::db::DataSource DS_Bordero;
    platform::ui::DBGrid* grBordero = nullptr;
    QRadioButton* rbBanco = nullptr;
    QRadioButton* rbFactoring = nullptr;
    QCheckBox* cbRetornadoCarteira = nullptr;
};
