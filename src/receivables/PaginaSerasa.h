#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class QToolButton;

namespace platform::ui {
class DBGrid;
}

namespace Ui {
class PaginaSerasa;
}

// Page "Serasa/PEFIN" of a title receivable's detail: the credit-bureau
// items communicated with a boleto that cover the title, read-only.
class PaginaSerasa : public QWidget {
public:
    // Lays itself out inside the window's page `aba`.
    explicit PaginaSerasa(QWidget& aba);
    ~PaginaSerasa() override;

    // Entering the page: both grids re-read for `titulo`; "Visualiza" only
    // when the title has a boleto item.
    void Abre(const QVariant& titulo);

    platform::db::Query Q_OrigemSerasa;
    platform::db::Query Q_BoletoSerasa;
    platform::db::DataSource DS_OrigemSerasa;
    platform::db::DataSource DS_BoletoSerasa;
    platform::ui::DBGrid* grOrigemSerasa = nullptr;
    platform::ui::DBGrid* grBoletoSerasa = nullptr;
    QToolButton* btnVisualizaBoletoSerasa = nullptr;

private:
    std::unique_ptr<Ui::PaginaSerasa> ui_;
};
