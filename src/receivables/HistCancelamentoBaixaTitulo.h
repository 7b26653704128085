#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class HistCancelamentoBaixaTitulo;
}
namespace platform::ui {
class DBGrid;
}

// Page "Hist. Cancelamento Baixa" of a title receivable: its write-offs
// that were cancelled, read-only; it follows the title the list stands on.
class HistCancelamentoBaixaTitulo : public QWidget {
public:
    explicit HistCancelamentoBaixaTitulo(QWidget* parent = nullptr);
    ~HistCancelamentoBaixaTitulo() override;

    // The cancelled write-offs of the title `chave` read again.
    void Abre(const QVariant& chave);

    platform::db::Query Q_HistCancelamentoBaixa;
    platform::db::DataSource DS_HistCancelamentoBaixa;
    platform::ui::DBGrid* grHistCancelamentoBaixa = nullptr;

private:
    std::unique_ptr<Ui::HistCancelamentoBaixaTitulo> ui_;
};
