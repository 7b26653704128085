#pragma once

#include "platform/ui/Form.h"
#include "src/printing/layouts/EdicaoModeloLayout.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// "Gerador de Relatórios": the designer of a layout's template. Bands and
// elements in a tree, the chosen one's properties, the fields of the
// pipelines (a double click puts a field on the chosen band), a preview on
// an invoice. No transaction is held while it is open; closing after
// changes asks "Deseja salvar as alterações?" (Cancel keeps it open).
class TF_GeradorRelatorios : public platform::ui::Form {
    Q_OBJECT

public:
    TF_GeradorRelatorios(qint64 idLayout, QObject* owner = nullptr);
    ~TF_GeradorRelatorios() override;

    korva::impressao::EdicaoModeloLayout& Edicao() { return edicao_; }

    void AdicionaBandaClick();
    void AdicionaElementoClick();
    void ExcluiClick();
    // Moves the chosen element by the step in millimetres.
    void Move(double dxMm, double dyMm);
    // Writes the property edits into the chosen band or element.
    void AplicaPropriedades();
    void CampoDuploClique();
    void VisualizaClick();
    // Whether the designer may close; asks first when the template changed.
    bool DesignerClose();

    QTreeWidget* ArvoreModelo = nullptr;
    QComboBox* cbTipoBanda = nullptr;
    QComboBox* cbPipeline = nullptr;
    QComboBox* cbTipoElemento = nullptr;
    QListWidget* ListaCampos = nullptr;
    QDoubleSpinBox* edEsquerda = nullptr;
    QDoubleSpinBox* edTopo = nullptr;
    QDoubleSpinBox* edLargura = nullptr;
    QDoubleSpinBox* edAltura = nullptr;
    QLineEdit* edTexto = nullptr;
    QLineEdit* edFormato = nullptr;
    QSpinBox* edNotaVisualizacao = nullptr;

protected:
    void FormCloseQuery(bool& canClose) override;

private:
    void Recarrega();
    void MostraCampos();
    void MostraSelecao();
    // Band and element chosen in the tree (element -1: the band itself).
    std::pair<int, int> Selecao() const;
    void Seleciona(int banda, int elemento);

    korva::impressao::EdicaoModeloLayout edicao_;
};
