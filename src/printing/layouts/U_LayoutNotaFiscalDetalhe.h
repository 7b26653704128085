#pragma once

#include "src/foundation/forms/C_DetailGrid5.h"

#include <memory>

namespace Ui {
class TF_LayoutNotaFiscalDetalhe;
}

namespace platform::ui {
class DBEdit;
}

class QPushButton;

// "Detalhes Layout Nota Fiscal": a layout's description, and "A&brir Arquivo",
// which saves the layout row first (so it exists before its template) and
// opens the designer "Gerador de Relatórios" on it.
class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_LayoutNotaFiscalDetalhe(QObject* owner = nullptr);
    ~TF_LayoutNotaFiscalDetalhe() override;

    // Binds the edits to the list's data source.
    void Vincula(platform::db::DataSource& DS_Lista);

    void B_AbrirArquivoClick();
    // Opens the designer on the current layout, modally.
    void DesignReport();

    platform::ui::DBEdit* edCodigo = nullptr;
    platform::ui::DBEdit* edDescricao = nullptr;
    QPushButton* B_AbrirArquivo = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_LayoutNotaFiscalDetalhe> ui_;
};
