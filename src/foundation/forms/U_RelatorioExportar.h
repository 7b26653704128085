#pragma once

#include "src/foundation/forms/C_Consult_Form5.h"

class QComboBox;
class QLineEdit;

namespace platform::db {
class Query;
}
namespace platform::report {
class Report;
}

// The export dialog ("Exportar"): the rows of Q_Registro to a spreadsheet
// or the report ppRelatorio to a PDF file, at the path typed or chosen.
// "&Salvar" exports and leaves the dialog open.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT

public:
    explicit TF_RelatorioExportar(QObject* owner = nullptr);
    // Frees the report window it worked through.
    ~TF_RelatorioExportar() override;

    platform::db::Query* Q_Registro = nullptr;
    platform::report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void B_LocalizaClick() override;  // "&Salvar"
    void b_arquivoClick();

    QLineEdit* caminho = nullptr;
    QComboBox* cxComboFormaExportar = nullptr;
    QToolButton* b_arquivo = nullptr;

protected:
    void FormShow() override;
};
