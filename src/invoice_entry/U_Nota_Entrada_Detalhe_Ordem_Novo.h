#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid2.h"

#include <functional>
#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Ordem_Novo;
}

namespace platform::ui {
class DBEdit;
}

namespace korva::nota_entrada {
class OrdensCompraNota;
}

// "Detalhes Ordem Compra": links one purchase order to the invoice by its
// document number, and has the database make the invoice's items from it.
class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // What the subform asks of the detail window.
    struct Detalhe {
        // GERAR_ITEM_ENTRADA is on and the items tab is visible.
        std::function<bool()> GeraItens;
        std::function<void()> ReabreItens;
        // The orders' totals into the header.
        std::function<void()> AtualizaDados;
    };

    explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Ordem_Novo() override;

    void Vincula(platform::db::DataSource& DS_Ordem_Compra_Entregue, korva::nota_entrada::OrdensCompraNota& Ordens,
                 Detalhe detalhe);

    void b_pesquisaClick();
    void DBEdit1Exit();
    void B_GravaClick() override;
    void B_NovoClick() override;
    void GeraItemEntrada();
    void atualizaDados();

    platform::ui::DBEdit* DBEdit1 = nullptr;
    QToolButton* b_pesquisa = nullptr;
    QLabel* lblData = nullptr;
    QLabel* lblProcesso = nullptr;
    QLabel* lblValor = nullptr;

protected:
    void FormShow() override;

private:
    void LimpaRotulos();

    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Ordem_Novo> ui_;
    korva::nota_entrada::OrdensCompraNota* ordens_ = nullptr;
    Detalhe detalhe_;
};
