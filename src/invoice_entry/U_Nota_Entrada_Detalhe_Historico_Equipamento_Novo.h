#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/invoice_entry/AbasDetalheNota.h"

#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
}

namespace platform::ui {
class DBEdit;
class DBMemo;
}

// "Detalhes Histórico do Equipamento": one note of an invoice about one of
// the assets its items were charged to.
class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() override;

    void Vincula(platform::db::DataSource& DS_HistoricoEquip, korva::nota_entrada::DetalheDasAbas& Detalhe);
    // Leaving the asset code: the asset must be one the invoice charged.
    void DBEdit1Exit();
    void FocaBem();

    platform::ui::DBEdit* DBEdit1 = nullptr;  // CODIGO_BEM
    platform::ui::DBMemo* DBMemo1 = nullptr;  // OBSERVACOES
    QToolButton* b_bem = nullptr;

private:
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> ui_;
    platform::db::Query& Cabecalho() const { return detalhe_->CabecalhoNota(); }
    korva::nota_entrada::DetalheDasAbas* detalhe_ = nullptr;
};
