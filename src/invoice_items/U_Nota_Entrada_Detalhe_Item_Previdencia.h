#pragma once

#include "platform/db/DataSource.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TAbaPrevidenciaItem;
}

namespace platform::ui {
class DBCheckBox;
class DBEdit;
}

// The item form's "Previdência" tab: the item's social-security withholding
// (tax and service types, bases, rates, amounts, processes and totals).
class TAbaPrevidenciaItem : public QWidget {
    Q_OBJECT

public:
    // What the tab needs of the item form: the invoice header's columns and
    // the item stored (it stays in edit) before its processes are edited.
    struct Formulario {
        std::function<QVariant(const char* campo)> Cabecalho;
        std::function<void()> GravaItem;
    };

    TAbaPrevidenciaItem(platform::db::DataSource& DS_Item_Entrada, Formulario formulario, QWidget* parent = nullptr);
    ~TAbaPrevidenciaItem() override;

    // The tab as the item stands: enabled with its contribution box, the
    // rates editable when the tax type allows other rates, the totals.
    void Abre(bool PossuiContribuicao);
    // The contribution box clicked (the item being edited).
    void chkPossuiContribuicaoClick(bool Marcada);
    void HabilitaPrevidencia(bool Habilita);

    void edtTipoImpostoExit();
    void edtTipoServicoExit();
    void chkLiberaRetencaoClick(bool Principal);
    // Opens the process list of a kind and takes its total into the item.
    void AbreProcessosPrevidencia(bool Principal);

    platform::ui::DBEdit* edtTipoImposto = nullptr;
    platform::ui::DBEdit* edtPrincipalBase = nullptr;
    platform::ui::DBEdit* edtRetencaoPrincipal = nullptr;
    platform::ui::DBEdit* edtRetencaoAdicional = nullptr;
    platform::ui::DBCheckBox* chkLiberaRetencaoPrincipal = nullptr;
    platform::ui::DBCheckBox* chkLiberaRetencaoAdicional = nullptr;

private:
    platform::db::DataSet* Item() const { return itens_.GetDataSet(); }
    bool ItemEmEdicao() const;
    void AliquotasEditaveis(bool Editaveis);

    platform::db::DataSource& itens_;
    Formulario formulario_;
    std::unique_ptr<Ui::TAbaPrevidenciaItem> ui_;
};
