#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <QVariant>

#include <functional>
#include <memory>

class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Frete_Novo;
}

namespace platform::ui {
class DBEdit;
}

namespace korva::nota_entrada {
class FretesNota;
}

// "Rateio de Frete": links one invoice whose freight the freight invoice
// pays, found by its supplier and number.
class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Frete_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Frete_Novo() override;

    // The link dataset, its rules and the freight invoice's company.
    void Vincula(platform::db::DataSource& DS_Frete_Nota, korva::nota_entrada::FretesNota& Fretes,
                 std::function<QVariant()> Empresa);

    void b_fornecedorClick();
    void DBEdit1Exit();
    void b_NotaClick();
    void ObtemSequencialNota();
    void B_GravaClick() override;
    void B_NovoClick() override;

    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::DBEdit* DBEdit2 = nullptr;
    QToolButton* b_fornecedor = nullptr;
    QToolButton* b_Nota = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Nota_Entrada_Frete_Novo> ui_;
    korva::nota_entrada::FretesNota* fretes_ = nullptr;
    std::function<QVariant()> empresa_;
};
