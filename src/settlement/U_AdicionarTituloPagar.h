#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Filter.h"

#include <QDate>

#include <memory>

class QLabel;
class QPushButton;
namespace Ui {
class TF_AdicionarTituloPagar;
}
namespace platform::ui {
class DBGrid;
}

// "Adicionar Títulos a Pagar": the client's open titles payable that are not
// offset yet; the ticked ones join list 99 on "&OK". The ticks live in the
// dialog's cache and are never written back. What counts for the caller is
// what was added to list 99, not the modal result.
class TF_AdicionarTituloPagar : public TFilter {
    Q_OBJECT

public:
    explicit TF_AdicionarTituloPagar(QObject* owner = nullptr);
    ~TF_AdicionarTituloPagar() override;

    // Set by the caller before showing (0 = any company, any currency).
    double CodigoCliente = 0;
    double Empresa = 0;
    double Moeda = 0;
    QDate dataBase;

    // Reads the candidates with the properties above (on show); warns when
    // there is none and leaves "&OK" enabled exactly when there are rows.
    void Abre();

    void B_OKClick() override;
    void B_CancelaClick() override;
    void B_SelecionarTodosClick() { MarcaTitulos(0, 1); }
    void B_DesmarcarTodosClick() { MarcaTitulos(1, 0); }
    void B_InverterSelecaoClick();

    platform::db::Query Q_TitulosPagar;
    platform::db::DataSource DS_TitulosPagar{&Q_TitulosPagar};
    platform::ui::DBGrid* grdTitulosPagar = nullptr;
    // Shown while the grid has no candidate.
    QLabel* L_SemTitulos = nullptr;
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_InverterSelecao = nullptr;

protected:
    void FormShow() override;

private:
    // SELECIONA := para on every row whose SELECIONA is de, row by row.
    void MarcaTitulos(int de, int para);

    std::unique_ptr<Ui::TF_AdicionarTituloPagar> ui_;
};
