#pragma once

#include "src/foundation/forms/C_EntryGrid5.h"

#include <memory>

namespace Ui {
class TF_LayoutNotaFiscal;
}

class TF_LayoutNotaFiscalDetalhe;

// "Layout Nota Fiscal": the list of pre-printed invoice layouts (code and
// description); new, change and delete go through its detail window, which
// opens the designer. Its two paper-form operations serve the e-document
// form's printing.
class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
    Q_OBJECT

public:
    explicit TF_LayoutNotaFiscal(QObject* owner = nullptr);
    ~TF_LayoutNotaFiscal() override;

    // The form of Width x Height centimetres becomes the page of the
    // application's next job on its printer (no printer: nothing).
    void SetCustomForm(const QString& FormName, int Width, int Height);
    // A form defined earlier becomes the page of the next job.
    void SetFormToPrinter(const QString& FormName);

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

    platform::ui::DBGrid* cxGrid1 = nullptr;
    TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

protected:
    void FormCreate() override;
    void FormShow() override;
    // Gives the new record its key from the layouts' sequence.
    void MainTableAfterInsert();

private:
    std::unique_ptr<Ui::TF_LayoutNotaFiscal> ui_;
};
