#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid5.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_ExportarXml;
}

namespace platform::ui {
class DBGrid;
class DateEdit;
struct CellStyle;
struct GridCell;
}  // namespace platform::ui

// "Exportar XML": the stored XML files of the checked incoming invoices,
// written under the company's base folder by tax number and month of entry.
class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_ExportarXml(QObject* owner = nullptr);
    ~TF_Nota_Entrada_ExportarXml() override;

    // Puts the company box on the list's company and reopens the invoices.
    void AtualizaDados();
    // The company of the invoice list the window was opened from.
    qint64 EmpresaDaLista = 0;
    // The list's number formats, applied at every reopen of the invoices.
    std::function<void(platform::db::Query&)> FormatosDaLista;

    void B_GravaClick() override;
    void Combo_EmpresaCloseUp();
    void marcaTodos(int Valor);
    void inverteSelecao() { marcaTodos(-1); }
    int quantidadeSelecionadas();
    void view_NotasEntradaCustomDrawCell(const platform::ui::GridCell& Cell, platform::ui::CellStyle& Style);

    platform::db::Query Q_Empresa;
    platform::db::Query Q_Nota_Entrada;
    platform::db::DataSource DS_Nota_Entrada{&Q_Nota_Entrada};

    QComboBox* Combo_Empresa = nullptr;
    platform::ui::DateEdit* DataInicialEd = nullptr;
    platform::ui::DateEdit* DataFinalEd = nullptr;
    QLabel* lbCaminho = nullptr;
    platform::ui::DBGrid* grd_NotasEntrada = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    QLabel* lbAbertas = nullptr;
    QLabel* lbAdvertencias = nullptr;
    QLabel* lbDivergentes = nullptr;
    QLabel* lbCanceladas = nullptr;
    QLabel* lbDenegadas = nullptr;
    QLabel* lbFechadas = nullptr;

protected:
    void FormShow() override;

private:
    void AbreNotas();
    void MostraCaminho();
    std::unique_ptr<Ui::TF_Nota_Entrada_ExportarXml> ui_;
};
