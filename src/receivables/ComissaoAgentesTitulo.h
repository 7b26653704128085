#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class ComissaoAgentesTitulo;
}
namespace platform::ui {
class DBGrid;
}

// The agents' commissions of a title receivable (page "Comissão"),
// read-only; it follows the title the list stands on.
class ComissaoAgentesTitulo : public QWidget {
public:
    explicit ComissaoAgentesTitulo(QWidget* parent = nullptr);
    ~ComissaoAgentesTitulo() override;

    // The commissions of the title `chave` read again.
    void Abre(const QVariant& chave);

    platform::db::Query Q_Comissao;
    platform::db::DataSource DS_Comissao;
    platform::ui::DBGrid* grComissao = nullptr;

private:
    std::unique_ptr<Ui::ComissaoAgentesTitulo> ui_;
};
