#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"

#include <QVariant>

class QWidget;

namespace platform::ui {
class DBGrid;
}

// Page "Histórico Recebimento" of a title receivable's detail: the receipt
// history merged from its sources, read-only.
class PaginaHistorico {
public:
    explicit PaginaHistorico(QWidget& pagina);

    // The history of the title read again.
    void Abre(const QVariant& chave);

    platform::db::MemTable Q_Baixa;
    platform::db::DataSource DS_Baixa;
    platform::ui::DBGrid* grBaixa = nullptr;
};
