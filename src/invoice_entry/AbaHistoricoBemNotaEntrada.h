#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/invoice_entry/AbasDetalheNota.h"

#include <QWidget>

#include <memory>

class QToolButton;
class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

namespace Ui {
class TAbaHistoricoBemNotaEntrada;
}

namespace platform::ui {
class DBGrid;
}

namespace korva::nota_entrada {

// The tab "Histórico do Bem": notes of the invoice about the assets its items
// were charged to, with their dialog.
class TAbaHistoricoBemNotaEntrada : public QWidget {
    Q_OBJECT

public:
    explicit TAbaHistoricoBemNotaEntrada(QWidget* parent = nullptr);
    ~TAbaHistoricoBemNotaEntrada() override;

    void Liga(DetalheDasAbas& Detalhe);
    // The tab is entered: the notes are read again.
    void Abre();

    void b_AdicionaHistoricoClick();
    void b_ModificaHistClick();
    void b_ExcluiHistoricoClick();

    platform::db::Query Q_HistoricoEquip;
    platform::db::UpdateSQL Upd_HistoricoEquip;
    platform::db::DataSource DS_HistoricoEquip{&Q_HistoricoEquip};
    TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;

    QToolButton* b_AdicionaHistorico = nullptr;
    QToolButton* b_ModificaHist = nullptr;
    QToolButton* b_ExcluiHistorico = nullptr;
    platform::ui::DBGrid* grd_HistoricoEquip = nullptr;

private:
    QVariant Chave() const;

    std::unique_ptr<Ui::TAbaHistoricoBemNotaEntrada> ui_;
    DetalheDasAbas* detalhe_ = nullptr;
};

}  // namespace korva::nota_entrada
