#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/forms/C_Filter.h"

class QLabel;
class QPushButton;
class TF_Recebimento_Titulo_Conversao_Detalhe;

namespace platform::ui {
class DBGrid;
}

// "Detalhes Recebimento": the receipt of this connection's work rows (one
// customer's titles) by conversion into new titles. Each destination title
// is stored as it is saved in the title dialog; OK records the conversion
// with one item per origin and per destination title.
//
// The caller makes sure the titles are of one customer (ClientesDosTitulos),
// creates it, shows it with ShowModal and, on mrOk, reads its work rows
// again. Cancel deletes the destination titles and the work rows.
class TF_Recebimento_Titulo_Conversao : public TFilter {
    Q_OBJECT

public:
    explicit TF_Recebimento_Titulo_Conversao(QObject* owner = nullptr);
    ~TF_Recebimento_Titulo_Conversao() override;

    // The value proposed for the next destination title.
    platform::Decimal valor_novo_titulo;
    int plano_contas_unificado = 0;

    platform::Decimal TotalOrigem();
    platform::Decimal TotalDestino();

    void b_exclui_origemClick();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_ImprimeClick();
    void B_OKClick() override;
    void B_CancelaClick() override;
    // The conversion written by OK.
    qint64 Conversao = 0;

    platform::db::Query Q_Recebimento_Titulo;
    platform::db::DataSource DS_Recebimento_Titulo;
    platform::db::Query Q_Titulo_Destino;
    platform::db::DataSource DS_Titulo_Destino;
    TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

    QLabel* lbCliente = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    platform::ui::DBGrid* DBGrid2 = nullptr;
    QPushButton* b_exclui_origem = nullptr;
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;
    QPushButton* B_Imprime = nullptr;
    QLabel* lbTotal = nullptr;
    QLabel* lbTotalTitulo = nullptr;

protected:
    void FormShow() override;

private:
    void AtualizaTotais();
    void NovoDestino(platform::db::DataSet& destino);
    void AntesDeGravarDestino(platform::db::DataSet& destino);

    platform::db::UpdateSQL Upd_Recebimento_Titulo;
    platform::db::UpdateSQL Upd_Titulo_Destino;
};

// The dialog while one exists (the settlement window asks whether a receipt
// of this kind is being taken); null otherwise.
extern TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao;
