#pragma once

#include "src/foundation/forms/C_Print_Form5.h"

#include <memory>

class QCheckBox;

namespace Ui {
class TF_eDoc_Impressao_Comprovantes;
}

// "Impressão Comprovantes": which delivery documents of the selected NF-e to
// print (the receipt, the stub list) and whether to preview them. The caller
// reads the modal result, the two boxes and vVisualiza.
class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TF_eDoc_Impressao_Comprovantes(QObject* owner = nullptr);
    ~TF_eDoc_Impressao_Comprovantes() override;

    void B_ImprimeClick() override;
    void B_VisualizaClick() override;
    void B_SairClick() override;

    // True when the user chose preview, false for print.
    bool vVisualiza = false;
    QCheckBox *cbxComprovanteEntrega = nullptr, *cbxRelacaoCanhotos = nullptr;

protected:
    void FormShow() override;

private:
    // Closes with OK when a box is ticked; otherwise warns and stays open.
    void Confirma(bool Visualiza);

    std::unique_ptr<Ui::TF_eDoc_Impressao_Comprovantes> ui_;
};
